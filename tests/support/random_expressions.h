// Random byte strings for tests that show an expression reader ends and stays
// in bounds on any input.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace k36 {

// Mostly the characters expressions are made of, so that token and literal
// paths are reached; every fourth string is arbitrary bytes. Fixed seed: the
// same strings on every run.
inline std::vector<std::string> randomExpressions(int count) {
  const std::string_view alphabet = "hmadyno12348+\"\" :&A#\x80\xFF";
  std::mt19937 random(36);
  std::uniform_int_distribution<std::size_t> length(0, 24);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::vector<std::string> expressions;
  for (int i = 0; i < count; ++i) {
    std::string expression;
    for (std::size_t n = length(random); n > 0; --n) {
      expression += i % 4 == 0 ? static_cast<char>(anyByte(random)) : alphabet[pick(random)];
    }
    expressions.push_back(std::move(expression));
  }
  return expressions;
}

}  // namespace k36

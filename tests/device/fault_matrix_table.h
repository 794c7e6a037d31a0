// The fault matrix as a Markdown table for the documentation: one row per
// fault, one column per operation, each cell the outcome with the time it
// took against the sum of the time-outs of the exchanges it made.
#pragma once

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace k36::test {

struct MatrixCell {
  std::string outcome;
  std::chrono::milliseconds took{0};
  std::chrono::milliseconds limit{0};
  bool recovered = false;  // a good transfer afterwards got through
};

class MatrixTable {
 public:
  MatrixTable(std::vector<std::string> faults, std::vector<std::string> operations)
      : m_faults(std::move(faults)), m_operations(std::move(operations)) {}

  void add(std::size_t fault, std::size_t operation, MatrixCell cell) {
    m_cells[{fault, operation}] = std::move(cell);
  }
  bool empty() const { return m_cells.empty(); }

  std::string markdown() const {
    std::string table = "| Fault |";
    std::string rule = "|---|";
    for (const std::string& operation : m_operations) {
      table += " " + operation + " |";
      rule += "---|";
    }
    table += "\n" + rule + "\n";
    int recovered = 0;
    for (std::size_t fault = 0; fault < m_faults.size(); ++fault) {
      table += "| " + m_faults[fault] + " |";
      for (std::size_t operation = 0; operation < m_operations.size(); ++operation) {
        const auto found = m_cells.find({fault, operation});
        table +=
            " " + (found == m_cells.end() ? std::string("not run") : shown(found->second)) + " |";
        if (found != m_cells.end() && found->second.recovered) ++recovered;
      }
      table += "\n";
    }
    return table + "\nA good transfer afterwards got through after " + std::to_string(recovered) +
           " of " + std::to_string(m_cells.size()) + " cells.\n";
  }

 private:
  static std::string seconds(std::chrono::milliseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(duration.count()) / 1000.0);
    return text;
  }

  static std::string shown(const MatrixCell& cell) {
    return cell.outcome + "<br>" + seconds(cell.took) + " of " + seconds(cell.limit) +
           (cell.recovered ? "" : "<br>**no good transfer afterwards**");
  }

  std::vector<std::string> m_faults;
  std::vector<std::string> m_operations;
  std::map<std::pair<std::size_t, std::size_t>, MatrixCell> m_cells;
};

}  // namespace k36::test

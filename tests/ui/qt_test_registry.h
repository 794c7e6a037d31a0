// The Qt Test classes of one test executable, run one after another by its main.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

namespace k36::test {

using QtTestFactory = std::unique_ptr<QObject> (*)();

std::vector<QtTestFactory>& qtTests();

// Used as `const bool kRegistered = registerQtTest<MyTest>();` in the test's file.
template <class Test>
bool registerQtTest() {
  qtTests().push_back([]() -> std::unique_ptr<QObject> { return std::make_unique<Test>(); });
  return true;
}

}  // namespace k36::test

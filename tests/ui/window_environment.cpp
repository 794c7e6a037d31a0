// The application object every window test runs in: the program's own, so a
// test can start the program the way main() does. Offscreen unless the caller
// chose another platform.
#include <gtest/gtest.h>

#include <memory>

#include "app/application.h"

namespace {

class WindowEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<k36::CMyK36VodexApp>(m_argc, m_argv);
  }
  void TearDown() override { m_app.reset(); }

 private:
  int m_argc = 1;
  char m_name[24] = "k36_ui_window_tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<k36::CMyK36VodexApp> m_app;
};

[[maybe_unused]] const ::testing::Environment* const kWindow =
    ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

}  // namespace

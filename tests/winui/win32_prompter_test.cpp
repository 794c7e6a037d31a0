// What the prompter hands the system's file dialogs.
#include "winui/win32_prompter.h"

#include <gtest/gtest.h>

namespace k36::winui {
namespace {

TEST(Win32PrompterTest, SeparatesAFiltersPartsWithZeros) {
  using namespace std::string_literals;
  EXPECT_EQ(systemFilter(fileTypeFilter("Abdrucke", "*.pce")), L"Abdrucke\0*.pce\0\0"s);
  // The module's names are Windows-1252: "Empreintes gravées".
  EXPECT_EQ(systemFilter("Empreintes grav\xE9"
                         "es|*.pcr|"),
            L"Empreintes grav\u00E9es\0*.pcr\0\0"s);
}

}  // namespace
}  // namespace k36::winui

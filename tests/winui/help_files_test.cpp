// The help pages written out of a module: where the pages link them, with the
// bytes they were built from.
#include "winui/help_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32_text.h"
#include "shared/resource_ids.h"
#include "support/temp_dir.h"
#include "winui/module_paths.h"

namespace k36::winui {
namespace {

// Loads the module of the third entry of kModuleLanguages, the one whose pages are expected under
// fr.
ResourceModule french() {
  std::optional<ResourceModule> module = ResourceModule::load(
      test::moduleFolder() + L"\\" + moduleFileName(kModuleLanguages[2]), kModuleLanguages[2]);
  EXPECT_TRUE(module);
  return std::move(*module);
}

TEST(HelpFilesTest, WritesThePagesTheirStyleAndPicturesAsTheyWereBuilt) {
  const ResourceModule module = french();
  test::TempDir dir;
  // The temporary path comes as UTF-8 with forward slashes; it is widened and turned to
  // backslashes, and out is a subfolder that does not exist yet.
  std::wstring folder = platform::widenUtf8(dir.path()) + L"\\out\\";
  std::replace(folder.begin(), folder.end(), L'/', L'\\');
  // Twice: the second run finds every file in place.
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(writeHelpFiles(module, folder));
  const std::wstring source = test::resourceFolder() + L"\\";
  struct Case {
    const wchar_t* written;
    const wchar_t* from;
  };
  // Pages come from the language's own folder, the style sheet from the shared help folder, and
  // picture 267 from the icons folder, copied into img.
  for (const Case c : {Case{L"help\\index.html", L"fr\\help\\index.html"},
                       Case{L"help\\10500.html", L"fr\\help\\10500.html"},
                       Case{L"help\\style.css", L"help\\style.css"},
                       Case{L"help\\img\\267.svg", L"icons\\267.svg"}})
    EXPECT_EQ(test::fileBytes(folder + c.written), test::fileBytes(source + c.from))
        << platform::narrowUtf8(c.written);
}

TEST(HelpFilesTest, OpensAContextsOwnPageOrTheStartPage) {
  const ResourceModule module = french();
  EXPECT_EQ(helpPagePath(module, kHelpStart), L"help\\index.html");
  EXPECT_EQ(helpPagePath(module, kHelpMainWindow), L"help\\10100.html");
  EXPECT_EQ(helpPagePath(module, kHelpPortSettings), L"help\\10501.html");
  // A context without a page of its own, such as 4711, falls back to the start page.
  EXPECT_EQ(helpPagePath(module, 4711), L"help\\index.html");
}

TEST(HelpFilesTest, KeepsEachLanguageInAFolderOfItsOwn) {
  const std::wstring folder = helpFolder(french());
  // 19 characters are exactly "\K36 Vodex easy\fr\": the program's folder, then the language code.
  EXPECT_EQ(folder.substr(folder.size() - 19), L"\\K36 Vodex easy\\fr\\");
}

}  // namespace
}  // namespace k36::winui

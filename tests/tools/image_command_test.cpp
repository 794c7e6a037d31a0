// k36 image: the device image of an imprint file, or one line saying why not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "device/image_encoder.h"
#include "storage/save_load.h"
#include "support/imprint_files.h"
#include "support/temp_dir.h"
#include "tools/cli_run.h"

namespace k36 {
namespace {

using test::runK36;

TEST(ImageCommand, WritesTheHexImageTheTelegramCarries) {
  test::TempDir dir;
  test::writeFile(dir.file("set.pce"), test::kExampleSetTwoImprints);
  const test::CliRun run = runK36({"image", dir.file("set.pce"), "-o", dir.file("set.pcr")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string image = test::readFile(dir.file("set.pcr"));
  // The written image is exactly kHexImageSize characters long and starts with "RA01".
  ASSERT_EQ(image.size(), kHexImageSize);
  EXPECT_EQ(image.substr(0, 4), "RA01");
  ImageEncoder encoder;
  SaveLoad file;
  std::vector<std::string> lines;
  ASSERT_TRUE(file.readAllLines(dir.file("set.pce"), lines));
  // Encoding the file's lines after the first one directly must give the same hex image the
  // command wrote.
  ASSERT_TRUE(encoder.encode({lines.begin() + 1, lines.end()}).ok());
  EXPECT_EQ(image, encoder.hexImage());
}

TEST(ImageCommand, RefusesWhatCannotBeEncodedWithOneLine) {
  const std::string damaged = test::damagedExampleSet();
  const std::string crowded = test::crowdedExampleSet();
  struct Case {
    const char* name;
    std::string content;  // empty: no file
    std::string error;    // after "<path>: "
  };
  const Case cases[] = {
      {"no file", "", "cannot be read"},
      {"no imprint file", "hello\r\n", "not an imprint file"},
      {"damaged imprint", damaged, "imprint 28 is damaged"},
      {"too many descriptors", crowded, "imprint 29 needs 21 descriptors, the stamp holds 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.file("set.pce");
    // Empty content means the file is never written, which gives the "cannot be read" case.
    if (!c.content.empty()) test::writeFile(path, c.content);
    const test::CliRun run = runK36({"image", path, "-o", dir.file("set.pcr")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path + ": " + c.error + "\n");
    // A refused file leaves no image file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("set.pcr")));
  }
}

}  // namespace
}  // namespace k36

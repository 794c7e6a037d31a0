// Mounting binary resource files under roots of their own.
#include "language/mounted_resource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <utility>

#include "support/temp_dir.h"

namespace k36 {
namespace {

// The same module file is mounted several times, so every mount competes for the same contents.
const QString kModule = QStringLiteral(K36_MODULE_DIR "/Deutsch.rcc");
const QString kStrings = QStringLiteral("strings.txt");

// Two mounts of one file must give different paths that both exist; once the scope ends, the first
// mount's path must be gone, so destruction unmounts.
TEST(MountedResourceTest, EachMountGetsItsOwnRootAndLeavesWithItsOwner) {
  QString firstPath;
  {
    const MountedResource first(kModule);
    const MountedResource second(kModule);
    ASSERT_TRUE(first.isMounted());
    ASSERT_TRUE(second.isMounted());
    firstPath = first.path(kStrings);
    EXPECT_NE(firstPath, second.path(kStrings));
    EXPECT_TRUE(QFile::exists(firstPath));
    EXPECT_TRUE(QFile::exists(second.path(kStrings)));
  }
  EXPECT_FALSE(QFile::exists(firstPath));
}

// Move construction leaves the source unmounted; move assignment drops the target's own mount
// first and takes over the moved one, which then lasts until the target ends.
TEST(MountedResourceTest, MovingHandsTheMountOverOnce) {
  MountedResource original(kModule);
  const QString path = original.path(kStrings);
  MountedResource moved(std::move(original));
  EXPECT_TRUE(moved.isMounted());
  EXPECT_FALSE(original.isMounted());  // so its destruction unmounts nothing
  {
    MountedResource target(kModule);
    const QString targetPath = target.path(kStrings);
    target = std::move(moved);
    EXPECT_FALSE(QFile::exists(targetPath));  // the mount it held before is gone
    EXPECT_TRUE(QFile::exists(path));
  }
  EXPECT_FALSE(QFile::exists(path));
}

// Neither a non-resource file nor a missing path throws; each gives an object that reports it is
// not mounted.
TEST(MountedResourceTest, MountsNothingFromAMissingOrForeignFile) {
  const test::TempDir dir;
  test::writeFile(dir.file("Deutsch.rcc"), "this is no resource file");
  EXPECT_FALSE(MountedResource(QString::fromStdString(dir.file("Deutsch.rcc"))).isMounted());
  EXPECT_FALSE(MountedResource(QString::fromStdString(dir.file("missing.rcc"))).isMounted());
}

}  // namespace
}  // namespace k36

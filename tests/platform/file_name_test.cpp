// The file's own name in a path, as messages show it: after the last
// separator the platform knows, Windows' "\" as well as "/".
#include <gtest/gtest.h>

#include <string>

#include "platform/file_access.h"

namespace k36::platform {
namespace {

TEST(FileNameTest, NameFollowsTheLastSeparator) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"/home/anna/stempel.pce", "stempel.pce"},
      {"stempel.pce", "stempel.pce"},
      {"/home/anna/", ""},
      {"", ""},
      {"a/b.c/d", "d"},
#ifdef _WIN32
      {"C:\\Users\\Anna\\stempel.pce", "stempel.pce"},
      {"C:\\Users/Anna\\stempel.pce", "stempel.pce"},
      {"Z:/home/anna\\stempel.pce", "stempel.pce"},
      {"\\\\server\\share\\a.pce", "a.pce"},
#else
      // A backslash is an ordinary character of a name here.
      {"/home/anna/alt\\stempel.pce", "alt\\stempel.pce"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fileNameOf(c.path), c.name);
    EXPECT_EQ(fileNameStart(c.path), std::string(c.path).size() - std::string(c.name).size());
  }
}

}  // namespace
}  // namespace k36::platform

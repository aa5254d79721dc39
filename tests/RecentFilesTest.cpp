// The list "Zuletzt geöffnet": newest first, each file once, at most eight.

#include <gtest/gtest.h>

#include "RecentFiles.h"

namespace {

using tList = std::vector<std::string>;

// The functions return a new list instead of changing the one passed in, hence the assignments.
// Removing a path that is not listed gives back an equal list.
TEST(RecentFilesTest, TheNewestComesFirstAndARepeatMovesUp) {
  tList list;
  list = WithRecentFile(list, "/a.velmora3d");
  list = WithRecentFile(list, "/b.velmora3d");
  EXPECT_EQ(list, (tList{"/b.velmora3d", "/a.velmora3d"}));
  list = WithRecentFile(list, "/a.velmora3d");
  EXPECT_EQ(list, (tList{"/a.velmora3d", "/b.velmora3d"}));
  EXPECT_EQ(WithoutRecentFile(list, "/a.velmora3d"), tList{"/b.velmora3d"});
  EXPECT_EQ(WithoutRecentFile(list, "/c.velmora3d"), list);
}

// Ten paths go in, so "/1" and "/2" fall off the end and "/10" down to "/3" remain.
TEST(RecentFilesTest, TheOldestDropsOutBeyondEight) {
  tList list;
  for (int i = 1; i <= 10; ++i) list = WithRecentFile(list, "/" + std::to_string(i));
  ASSERT_EQ(list.size(), MaxRecentFiles);
  EXPECT_EQ(list.front(), "/10");
  EXPECT_EQ(list.back(), "/3");
}

TEST(RecentFilesTest, AStoredListIsCleanedOfEmptiesRepeatsAndExcess) {
  // Eleven entries: without the empty one and the second "/a" nine are left, and "/i" is one too
  // many.
  tList stored{"", "/a", "/b", "/a", "/c", "/d", "/e", "/f", "/g", "/h", "/i"};
  EXPECT_EQ(CleanRecentFiles(stored), (tList{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

}  // namespace

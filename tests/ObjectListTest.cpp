// The object list: grouping, check marks, and the selection by name.

#include <gtest/gtest.h>

#include "ObjectList.h"
#include "UTarvoObjectProcedures.h"

namespace {

std::vector<tString> Texts(const tObjectList& list) {
  std::vector<tString> texts;
  for (int32_t i = 0; i < list.Count(); ++i) texts.push_back(list.Row(i).Text);
  return texts;
}

// A table in mixed order: screen, wall, exciter (disabled), prism, exciter.
tObjectTable MixedTable() {
  tObjectTable objects;
  AddScreen(objects, u"Schirm", true, 0, 50, 100, 50, 1);
  AddLinearWall(objects, u"Wand", 10, 0, 0, 0, 10, 10, true);
  AddSingleExciter(objects, u"E1", 0, 50, 50, 50, 40, 0, false);
  Add3SidedPrism(objects, u"Prisma", 4, true, 50, 20, 20, 70, 80, 70);
  AddDropExciter(objects, u"E2", 1, 50, 10, 10, 1000, true, 10, true);
  return objects;
}

struct tClickCounter {
  int clicks = 0;
  void Attach(tObjectList& list) {
    list.OnClick = [this] { ++clicks; };
  }
};

}  // namespace

TEST(ObjectList, RowsAreTankThenExcitersWallsPrismsScreens) {
  const tObjectTable objects = MixedTable();
  tObjectList list;
  list.AddRow(u"alt", false);
  list.SetSelectedRow(0);
  UpdateObjectList(list, objects);
  EXPECT_EQ(Texts(list),
            (std::vector<tString>{TankRowText, u"E1", u"E2", u"Wand", u"Prisma", u"Schirm"}));
  EXPECT_EQ(list.SelectedRow(), -1);  // the rebuild drops the selection
  EXPECT_TRUE(list.Row(0).Checked);
  EXPECT_FALSE(list.Row(1).Checked);  // E1 is disabled
  EXPECT_TRUE(list.Row(2).Checked);
}

TEST(ObjectList, SelectedIndexIsThatOfTheLastObjectNamedLikeTheRow) {
  tObjectTable objects = MixedTable();
  AddSingleExciter(objects, u"Wand", 0, 50, 1, 1, 40, 0, true);  // a file can do this
  tObjectList list;
  UpdateObjectList(list, objects);
  EXPECT_EQ(GetSelectedObjectIndex(list, objects), -1);  // nothing selected
  list.SetSelectedRow(0);
  EXPECT_EQ(GetSelectedObjectIndex(list, objects), -1);  // the tank row
  list.SetSelectedRow(2);                                // "E2"
  EXPECT_EQ(GetSelectedObjectIndex(list, objects), 4);
  SelectObjectInList(list, objects, 1);  // "Wand": both rows match, the last wins
  EXPECT_EQ(list.SelectedRow(), 4);
  EXPECT_EQ(GetSelectedObjectIndex(list, objects), 5);
}

TEST(ObjectList, SelectingAndClearingRunTheClickHandler) {
  const tObjectTable objects = MixedTable();
  tObjectList list;
  tClickCounter counter;
  counter.Attach(list);
  UpdateObjectList(list, objects);

  SelectObjectInList(list, objects, -1);
  EXPECT_EQ(list.SelectedRow(), 0);
  EXPECT_EQ(list.Row(0).Text, u"Wellenwanne / Szene ");
  EXPECT_EQ(counter.clicks, 1);

  SelectObjectInList(list, objects, 3);
  EXPECT_EQ(list.Row(list.SelectedRow()).Text, u"Prisma");
  EXPECT_EQ(counter.clicks, 2);

  tObjectTable renamed = objects;
  renamed[3].Name = u"nicht in der Liste";
  SelectObjectInList(list, renamed, 3);  // no row matches: selection stays, handler runs
  EXPECT_EQ(list.Row(list.SelectedRow()).Text, u"Prisma");
  EXPECT_EQ(counter.clicks, 3);

  ClearObjectListSelection(list);
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(GetSelectedObjectIndex(list, objects), -1);
  EXPECT_EQ(counter.clicks, 4);
}

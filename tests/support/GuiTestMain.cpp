// main() of the test programs that need a Qt application: a real window system
// (Xvfb in CI) and Mesa's software OpenGL.

#include <gtest/gtest.h>

#include <QApplication>

#include "AppStyle.h"
#include "Language.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setStyle(new tAppStyle);  // as the program runs
  UseLanguage(tLanguage::German);         // as the program starts with nothing stored
  return RUN_ALL_TESTS();
}

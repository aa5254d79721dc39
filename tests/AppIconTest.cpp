// The application icon as the program uses it for its windows.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "AppIcon.h"

TEST(AppIcon, HasASharpPixmapForEveryRenderedSize) {
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  QList<QSize> expected;
  for (int size : ApplicationIconSizes()) expected.append(QSize(size, size));
  EXPECT_EQ(icon.availableSizes(), expected);
  for (int size : ApplicationIconSizes())
    EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size)) << size;
  // 48 x 48 is the size every icon theme must have.
  EXPECT_TRUE(expected.contains(QSize(48, 48)));
}

TEST(AppIcon, ShowsWaterInARoundedTank) {
  const QImage image = ApplicationIcon().pixmap(QSize(128, 128), 1.0).toImage();
  ASSERT_EQ(image.size(), QSize(128, 128));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // rounded corner: transparent
  // Blue water between the two exciters' rings, on the left edge of the tank.
  const QColor water = image.pixelColor(20, 100);
  EXPECT_EQ(water.alpha(), 255);
  EXPECT_GT(water.blue(), water.red() + 60);
  // The yellow exciter at (44, 64).
  const QColor exciter = image.pixelColor(44, 64);
  EXPECT_GT(exciter.red(), 200);
  EXPECT_LT(exciter.blue(), 120);
}

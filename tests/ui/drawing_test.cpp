// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing.h"

#include <gtest/gtest.h>

namespace shuhai {
namespace {

TEST(Drawing, LinesOfItemsWithZonesAndColours) {
    Drawing d;
    d.endLine(); // an empty line
    d.setColour(colours::red);
    d.print(" 6 ");
    d.print("! = 720 ");
    d.endLine();
    d.setColour(colours::blue);
    d.print("sin 30  = .5 ");
    d.print("cos 30  = .866025403784439 ", true);
    d.endLine();
    ASSERT_EQ(d.lines().size(), 3u);
    EXPECT_TRUE(d.lines()[0].items.empty());
    EXPECT_EQ(d.lines()[1].items[1].colour, colours::red);
    EXPECT_EQ(d.lines()[2].items[0].colour, colours::blue);
    // plainText puts a newline between lines, so the empty first line becomes the leading newline;
    // items of a line are joined directly, with a tab where the item printed with true begins.
    EXPECT_EQ(d.plainText(), "\n 6 ! = 720 \nsin 30  = .5 \tcos 30  = .866025403784439 ");
    d.clear();
    d.print("No Root!");
    d.endLine();
    // clear drops the earlier lines as well, so the one new line comes out with no newline before
    // it.
    EXPECT_EQ(d.plainText(), "No Root!");
}

} // namespace
} // namespace shuhai

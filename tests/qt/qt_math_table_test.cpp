// SPDX-License-Identifier: GPL-3.0-or-later
// The math table on the Qt desktop: its number box in a monospaced face, and the program's
// icon at the top-left corner once the box is revealed.

#include "tools/tool_windows.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"

#include <QFontInfo>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace shuhai {
namespace {

// Pixels of the top-left corner in the blue of the icon's tile.
int iconPixels(QWidget* canvas) {
    const QImage shot = canvas->grab().toImage();
    int blue = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QColor c = shot.pixelColor(x, y);
            blue += c.blue() > 100 && c.blue() > c.red() + 60;
        }
    return blue;
}

TEST(QtMathTable, TheNumberBoxIsMonospacedAndTheIconShowsAfterTheReveal) {
    qt::QtDesktop desktop;
    registerToolWindows(desktop);
    Form& table = *desktop.open("mathtable");
    qt::FormWindow* window = desktop.windowOf(table);
    auto* box = qobject_cast<QLineEdit*>(window->widgetOf("Text1"));
    ASSERT_NE(box, nullptr);
    const QFontInfo face(box->font());
    EXPECT_TRUE(face.fixedPitch()) << face.family().toStdString();
    EXPECT_TRUE(face.bold());

    QWidget* canvas = window->centralWidget();
    EXPECT_EQ(iconPixels(canvas), 0);
    Timer& reveal = table.timer("Timer1");
    for (int second = 0; second < 9; ++second)
        reveal.tick(reveal.generation());
    ASSERT_TRUE(box->isVisibleTo(window));
    EXPECT_GT(iconPixels(canvas), 64);
}

} // namespace
} // namespace shuhai

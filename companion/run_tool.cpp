// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/run_tool.h"

#include "companion/companion_tools.h"
#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QDate>
#include <QFont>

namespace shuhai::companion {

void useToolFont() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(10);
    QApplication::setFont(font);
}

int runTool(int argc, char* argv[], const char* program) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(program));
    QApplication::setQuitOnLastWindowClosed(false);
    useToolFont();

    // The desktop knows the time of day but not the date; the day-of-week tool gets it here.
    const QDate today = QDate::currentDate();
    qt::QtDesktop desktop;
    registerCompanionTools(desktop, {today.year(), today.month(), today.day()});
    bool opened = false;
    desktop.dispatch([&] { opened = desktop.open(program) != nullptr; });
    if (!opened || desktop.ended())
        return opened ? 0 : 1;
    return QApplication::exec();
}

} // namespace shuhai::companion

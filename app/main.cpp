// 数海飞鹰: makes the Qt desktop, registers every window and opens the main panel.

#include "drills/drill_windows.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/form.h"
#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("shuhai"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(10);
    QApplication::setFont(font);

    shuhai::qt::QtDesktop desktop;
    shuhai::registerShellWindows(desktop);
    shuhai::registerDrillWindows(desktop);
    shuhai::registerToolWindows(desktop);
    desktop.dispatch([&desktop] { desktop.open("Main"); });
    if (desktop.ended())
        return 0;
    // The cues load once the first window is on screen.
    QTimer::singleShot(0, &app, [&desktop] { desktop.firstWindowShown(); });
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// 数海飞鹰: makes the Qt desktop, registers every window and opens the main panel.

#include "learning/learning_windows.h"
#include "learning/record_access.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/form.h"
#include "ui/qt/qt_desktop.h"
#include "ui/window_names.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QStyleHints>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Runs a piece of start-up work once the first window has been painted and the event loop has
// nothing left to do, so that it never delays the first frame; at the latest after a second,
// should no window be painted.
class AfterFirstFrame final : public QObject {
public:
    explicit AfterFirstFrame(std::function<void()> work) : work_(std::move(work)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // The paint is sent to the display when the loop is about to wait.
            connect(
                QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { QTimer::singleShot(0, this, [this] { run(); }); },
                Qt::SingleShotConnection);
        }
        return false;
    }

private:
    void run() {
        if (!work_)
            return;
        qApp->removeEventFilter(this);
        std::exchange(work_, nullptr)();
    }

    std::function<void()> work_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("shuhai"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(10);
    QApplication::setFont(font);
    // A caret turns on or off at most once a second, no faster than the program's own timers:
    // a drill counting down then wakes the program once a second instead of twice. A desktop
    // that has turned blinking off keeps it off.
    QStyleHints* hints = QGuiApplication::styleHints();
    if (hints->cursorFlashTime() > 0 && hints->cursorFlashTime() < 2000)
        hints->setCursorFlashTime(2000);

    // The windows write to the record until they are gone: the desktop, which holds them, goes
    // first.
    auto owner = std::make_unique<shuhai::qt::QtDesktop>();
    shuhai::qt::QtDesktop& desktop = *owner;
    shuhai::RecordAccess record(desktop);
    shuhai::registerShellWindows(desktop);
    shuhai::registerLearningWindows(desktop, record);
    shuhai::registerToolWindows(desktop);
    // The cues load once the first window is on screen; a cue asked for before waits for them.
    AfterFirstFrame loadCues([&desktop] { desktop.firstWindowShown(); });
    desktop.dispatch([&desktop] { desktop.open(shuhai::windows::mainPanel); });
    const int status = desktop.ended() ? 0 : QApplication::exec();
    owner.reset();
    return status;
}

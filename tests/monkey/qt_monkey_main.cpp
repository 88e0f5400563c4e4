// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the Qt monkey and the fault tests on Qt's offscreen platform. A window closing never
// ends the event loop by itself: the program decides when it ends.

#include <QApplication>

#include <csignal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A "full disk" is a file size limit here; writing past it must fail, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

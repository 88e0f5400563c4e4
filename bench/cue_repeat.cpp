// SPDX-License-Identifier: GPL-3.0-or-later
// cue_repeat: plays one cue many times through the program's cue player and prints the
// resident memory and the number of live sound effects as it goes, so that a leak per play
// shows. First every play cuts off the one before (a cue every 40 ms), then each plays to its
// end (every 800 ms). Run it beside the sound folder, with a sound server (bench/cue_repeat.sh).
//
//     cue_repeat [cut-off plays] [whole plays]

#include "ui/qt/cue_player.h"
#include "ui/qt/resource_paths.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int cutOff = argc > 1 ? std::atoi(argv[1]) : 500;
    const int whole = argc > 2 ? std::atoi(argv[2]) : 50;

    shuhai::qt::CuePlayer player(shuhai::qt::ResourceFolders::standard().data);
    player.preload();
    int plays = 0;
    QTimer timer;
    auto report = [&] {
        std::printf("%5d plays  VmRSS %6ld KiB  live effects %3lld\n", plays, residentKiB(),
                    static_cast<long long>(player.findChildren<QSoundEffect*>().size()));
        std::fflush(stdout);
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (plays == cutOff + whole) {
            timer.stop();
            // Let the last cue end and its effect go before the last report.
            QTimer::singleShot(1500, [&] {
                report();
                QApplication::quit();
            });
            return;
        }
        if (plays == cutOff)
            timer.setInterval(800);
        player.play("sound\\right.wav");
        ++plays;
        if (plays % 50 == 0 || plays == 1)
            report();
    });
    // The cues load first, as they do after the program's first window.
    QTimer::singleShot(1000, [&] {
        report();
        timer.start(40);
    });
    return app.exec();
}

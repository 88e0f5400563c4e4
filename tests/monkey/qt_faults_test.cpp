// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the machine under the real Qt desktop, with real files in a scratch folder: the
// preference file missing, a directory, read-only, in a read-only folder, on a full disk, or
// huge garbage; tool programs missing or not executable; no sound folder, or cues that cannot
// be played. Nothing ends the program, and the preference file is written whole or not at all.

#include "ui/qt/qt_desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace shuhai {
namespace {

const char* const kOld = "\"0\"\r\n";
const char* const kNew = "\"2.71828\"\r\n";

// A full disk: no file of the process may grow beyond a few bytes while it lasts.
struct FullDisk {
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

struct QtDesktopFaults : ::testing::Test {
    QtDesktopFaults() {
        before = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    ~QtDesktopFaults() override {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QDir::setCurrent(before);
    }
    QString path(const char* name) const { return folder.path() + "/" + name; }
    void put(const char* name, const QByteArray& content) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    std::optional<std::string> content(const char* name) const {
        QFile f(path(name));
        if (!QFileInfo(path(name)).isFile() || !f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll().toStdString();
    }

    QTemporaryDir folder;
    QString before;
    // Cues, the preference file and the tool programs are looked for in the scratch folder only.
    qt::QtDesktop desktop{{{folder.path()}, {folder.path()}, {folder.path()}, folder.path()}};
};

TEST_F(QtDesktopFaults, ThePreferenceFileIsWrittenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::function<void(QtDesktopFaults&)> prepare;
        bool readable;
        bool fullDisk = false;
    };
    const Case cases[] = {
        {"missing", [](QtDesktopFaults&) {}, false},
        {"a directory", [](QtDesktopFaults& t) { QDir(t.folder.path()).mkdir("Kestrel.SWC"); },
         false},
        {"read-only",
         [](QtDesktopFaults& t) {
             t.put("Kestrel.SWC", kOld);
             QFile::setPermissions(t.path("Kestrel.SWC"), QFileDevice::ReadOwner);
         },
         true},
        {"in a read-only folder",
         [](QtDesktopFaults& t) {
             t.put("Kestrel.SWC", kOld);
             QFile::setPermissions(t.folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         true},
        {"huge garbage",
         [](QtDesktopFaults& t) { t.put("Kestrel.SWC", QByteArray(1 << 20, '\xff')); }, true},
        {"on a full disk", [](QtDesktopFaults& t) { t.put("Kestrel.SWC", kOld); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("Kestrel.SWC")).removeRecursively();
        QFile::remove(path("Kestrel.SWC"));
        c.prepare(*this);
        const auto old = content("Kestrel.SWC");
        const auto read = desktop.readFile("Kestrel.SWC");
        EXPECT_EQ(read.has_value(), c.readable);
        EXPECT_LE(read.value_or("").size(), 64u * 1024u);
        std::optional<FullDisk> full;
        if (c.fullDisk)
            full.emplace();
        const bool written = desktop.writeFile("Kestrel.SWC", kNew);
        full.reset();
        // Whatever the permissions say (root may write anyway), the file is old or new, whole.
        EXPECT_EQ(content("Kestrel.SWC"), written ? std::optional<std::string>(kNew) : old);
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Kestrel.SWC"})
            << "no scratch file is left behind";
    }
}

TEST_F(QtDesktopFaults, ProgramsThatCannotRunAreRefusedNotFatal) {
    QDir(folder.path()).mkdir("partmathtools");
    put("partmathtools/sieve.exe", "not a program");
    QFile::setPermissions(path("partmathtools/sieve.exe"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    put("partmathtools/goldseq.exe", "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path("partmathtools/goldseq.exe"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    EXPECT_FALSE(desktop.startProgram("partmathtools\\sieve.exe"));
    EXPECT_FALSE(desktop.startProgram("partmathtools\\termview.exe"));
    EXPECT_FALSE(desktop.startProgram("calc.exe"));
    EXPECT_TRUE(desktop.startProgram("partmathtools\\goldseq.exe"));
    qputenv("PATH", path);
}

TEST_F(QtDesktopFaults, MissingOrUnplayableCuesAreSilent) {
    // No sound folder here or beside the test program.
    desktop.playCue("sound\\Tada.wav");
    desktop.firstWindowShown();
    desktop.playCue("sound\\1.wav");
    QDir(folder.path()).mkdir("sound");
    put("sound/right.wav", "RIFF but no sound at all");
    put("sound/wrong.wav", QByteArray());
    for (const char* cue : {"sound\\right.wav", "sound\\wrong.wav", "sound\\right.wav"})
        desktop.playCue(cue);
    QEventLoop loop; // let the player try, and fail, in its own time
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(desktop.ended());
}

} // namespace
} // namespace shuhai

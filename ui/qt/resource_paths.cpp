// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/resource_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace shuhai::qt {

// The data and settings lists put the current directory first, so a file there wins over one
// beside the program or in the installed folders. The program list never includes the current
// directory. The last settings folder is the same folder as newSettings, so a settings file
// created there is found on the next start. The share and libexec folders are resolved from the
// program's own directory, so they are found wherever the installation tree is moved.
ResourceFolders ResourceFolders::standard() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QDir program(programDir);
    const QString config =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("shuhai"));
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("shuhai"));
    return {
        .data = {QDir::currentPath(), programDir,
                 program.filePath(QStringLiteral("../share/shuhai"))},
        .programs = {programDir, program.filePath(QStringLiteral("../libexec/shuhai"))},
        .settings = {QDir::currentPath(), programDir, config},
        .newSettings = config,
        .recordData = data,
    };
}

QString nativeRelative(std::string_view path) {
    QString text = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    // Backslashes become forward slashes, which QDir and QFileInfo accept on every platform, so
    // "sound\Tada.wav" resolves to sound/Tada.wav under a base folder.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

QString findIn(const QStringList& folders, std::string_view path) {
    const QString relative = nativeRelative(path);
    // An absolute path is checked as it stands and the folders are not searched. It counts only if
    // it names an existing regular file, not a directory.
    if (QFileInfo(relative).isAbsolute())
        return QFileInfo(relative).isFile() ? relative : QString();
    // Folders are tried in list order, and the first existing file wins.
    for (const QString& base : folders) {
        const QString candidate = QDir(base).filePath(relative);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QStringList findPrograms(const QStringList& folders, std::string_view path) {
    QStringList found;
    const QString asWritten = findIn(folders, path);
    if (!asWritten.isEmpty())
        found << asWritten;
#ifndef Q_OS_WIN
    constexpr std::string_view exe = ".exe";
    // On builds other than Windows, "tools\x.exe" also tries "tools\x", and both hits are returned
    // with the exact name first. The path must be longer than ".exe", so ".exe" alone is never
    // stripped to nothing.
    if (path.size() > exe.size() && path.substr(path.size() - exe.size()) == exe) {
        const QString bare = findIn(folders, path.substr(0, path.size() - exe.size()));
        if (!bare.isEmpty())
            found << bare;
    }
#endif
    return found;
}

} // namespace shuhai::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/resource_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace shuhai::qt {

QString nativeRelative(std::string_view path) {
    QString text = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

QStringList searchFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(), programDir,
            QDir(programDir).filePath(QStringLiteral("../share/shuhai")),
            QDir(programDir).filePath(QStringLiteral("../libexec/shuhai"))};
}

QString findExisting(std::string_view path) {
    const QString relative = nativeRelative(path);
    if (QFileInfo(relative).isAbsolute())
        return QFileInfo::exists(relative) ? relative : QString();
    for (const QString& base : searchFolders()) {
        const QString candidate = QDir(base).filePath(relative);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QStringList findPrograms(std::string_view path) {
    QStringList found;
    const QString asWritten = findExisting(path);
    if (!asWritten.isEmpty())
        found << asWritten;
#ifndef Q_OS_WIN
    constexpr std::string_view exe = ".exe";
    if (path.size() > exe.size() && path.substr(path.size() - exe.size()) == exe) {
        const QString bare = findExisting(path.substr(0, path.size() - exe.size()));
        if (!bare.isEmpty())
            found << bare;
    }
#endif
    return found;
}

} // namespace shuhai::qt

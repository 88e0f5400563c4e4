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

QString findExisting(std::string_view path) {
    const QString relative = nativeRelative(path);
    if (QFileInfo(relative).isAbsolute())
        return QFileInfo::exists(relative) ? relative : QString();
    for (const QString& base : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString candidate = QDir(base).filePath(relative);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace shuhai::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/whole_file.h"

#include <QSaveFile>

namespace shuhai::qt {

bool writeWholeFile(const QString& path, std::string_view content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(content.size());
    // The content goes to disk before the commit: a write that fails there (a full disk)
    // would otherwise go unnoticed by the commit, which would put a cut file in place.
    if (file.write(content.data(), size) != size || !file.flush())
        return false;
    return file.commit();
}

} // namespace shuhai::qt

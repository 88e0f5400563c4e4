// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the program's relative paths ("sound\Tada.wav", "Kestrel.SWC"): backslashes become the
// platform's separator, and the current directory is searched before the program's own.

#include <QString>
#include <QStringList>

#include <string_view>

namespace shuhai::qt {

// The path as written, with the platform's separator.
QString nativeRelative(std::string_view path);
// Where relative paths are looked for, in order: the current directory, the program's own
// directory, and the installed data and helper-program folders beside it.
QStringList searchFolders();
// The first existing file for the relative path, or an empty string.
QString findExisting(std::string_view path);
// The existing files a program's relative path may name: the path as written, and where
// programs carry no ".exe" also the same name without it.
QStringList findPrograms(std::string_view path);

} // namespace shuhai::qt

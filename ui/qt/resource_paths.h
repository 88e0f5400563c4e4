// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the program's relative paths ("sound\Tada.wav", "partmathtools\sieve.exe",
// "Kestrel.SWC"): backslashes become the platform's separator, and each kind of file has its own
// folders to look in.

#include <QString>
#include <QStringList>

#include <string_view>

namespace shuhai::qt {

// Where the program's files are looked for, in order, per kind of file.
struct ResourceFolders {
    // Cues: the current directory, the program's own directory, the installed data folder.
    QStringList data;
    // Tool programs: the program's own directory and the installed helper-program folder. Never
    // the current directory: where the program was started from must not choose what it runs.
    QStringList programs;
    // The preference file: an existing one in the current directory or beside the program (a
    // portable copy), otherwise the one in the desktop's configuration folder.
    QStringList settings;
    // Where a preference file found nowhere is created: $XDG_CONFIG_HOME/shuhai.
    QString newSettings;
    // The learning record's folder: $XDG_DATA_HOME/shuhai. Empty: the record is kept in memory
    // only (tests that give their own folders and none for the record).
    QString recordData{};

    // The folders of the running program.
    static ResourceFolders standard();
};

// The path as written, with the platform's separator.
QString nativeRelative(std::string_view path);
// The first existing file for the path in the folders (an absolute path as it stands), or an
// empty string.
QString findIn(const QStringList& folders, std::string_view path);
// The existing files a program's relative path may name in the folders: the path as written,
// and where programs carry no ".exe" also the same name without it.
QStringList findPrograms(const QStringList& folders, std::string_view path);

} // namespace shuhai::qt

#pragma once
// Finds the program's relative paths ("sound\Tada.wav", "Kestrel.SWC"): backslashes become the
// platform's separator, and the current directory is searched before the program's own.

#include <QString>

#include <string_view>

namespace shuhai::qt {

// The path as written, with the platform's separator.
QString nativeRelative(std::string_view path);
// The first existing file for the relative path, or an empty string.
QString findExisting(std::string_view path);

} // namespace shuhai::qt

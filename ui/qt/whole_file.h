// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole or not at all: the preference file and the files a learner saves.

#include <QString>

#include <string_view>

namespace shuhai::qt {

// Replaces the file's content only once the new content is completely on disk; false when it
// could not be written, and then the old file (if any) is left as it was.
bool writeWholeFile(const QString& path, std::string_view content);

} // namespace shuhai::qt

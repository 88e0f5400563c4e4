// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tip_preference.h"

#include "ui/desktop.h"

namespace shuhai {

// For example, `  "3.1416"\r\n` yields 3.1416, and `0,x` yields 0. A quote that is never closed
// makes find return npos, so the rest of the content is kept.
std::string firstField(std::string_view content) {
    std::size_t i = 0;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t'))
        ++i;
    content.remove_prefix(i);
    if (!content.empty() && content.front() == '"') {
        content.remove_prefix(1);
        const auto end = content.find('"');
        return std::string(content.substr(0, end));
    }
    const auto end = content.find_first_of(",\r\n");
    return std::string(content.substr(0, end));
}

std::string readTipPreference(Desktop& desktop) {
    const auto content = desktop.readFile(kTipFile);
    if (!content)
        return kTipNextStart;
    std::string value = firstField(*content);
    // Only the two known values are returned as read; anything else, including an empty field, is
    // treated as the next-start value.
    if (value == kTipEveryStart || value == kTipNever)
        return value;
    return kTipNextStart;
}

bool writeTipPreference(Desktop& desktop, const std::string& value) {
    // The value is quoted and ended with CR LF, so firstField reads it back through its quoted
    // branch.
    return desktop.writeFile(kTipFile, "\"" + value + "\"\r\n");
}

} // namespace shuhai

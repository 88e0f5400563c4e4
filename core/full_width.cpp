// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/full_width.h"

namespace shuhai {

// Walks the text byte by byte: a lead byte 0xEF or 0xE3 with two more bytes after it is decoded as
// a three-byte sequence and becomes one ASCII byte when it maps. For example "１" is EF BC 91, code
// 0xFF11, and 0xFF11 − 0xFF01 + 0x21 = 0x31, which is '1'.
std::string toHalfWidth(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // Every character of interest is three bytes long in UTF-8.
        if (i + 2 < s.size() && (b0 == 0xEF || b0 == 0xE3)) {
            const auto b1 = static_cast<unsigned char>(s[i + 1]);
            const auto b2 = static_cast<unsigned char>(s[i + 2]);
            // The code is computed before the continuation bytes are checked, but it is used only
            // once the check below passes.
            const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
                char ascii = 0;
                if (code >= 0xFF01 && code <= 0xFF5E)
                    ascii = static_cast<char>(code - 0xFF01 + 0x21);
                else if (code == 0x3000)
                    ascii = ' ';
                else if (code == 0x3002)
                    ascii = '.';
                if (ascii) {
                    out.push_back(ascii);
                    i += 3;
                    continue;
                }
            }
        }
        // A byte that starts no mapped sequence is copied alone, so a character that does not map
        // passes through unchanged, one byte per turn.
        out.push_back(s[i]);
        ++i;
    }
    return out;
}

} // namespace shuhai

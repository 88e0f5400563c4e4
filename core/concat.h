// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Joins pieces of text into one string, sized once. Use it instead of a chain that starts with
// a literal or a named string and goes on with a temporary (`"(" + text() + ")"`): each step
// of such a chain inserts at the front of the temporary, and GCC 12 at -O3 reports the inlined
// copies as overlapping (a false -Wrestrict).

#include <string>
#include <string_view>

namespace shuhai {

template <typename... Pieces> std::string concat(const Pieces&... pieces) {
    const std::string_view views[] = {std::string_view(pieces)...};
    std::size_t size = 0;
    for (std::string_view v : views)
        size += v.size();
    std::string text;
    text.reserve(size);
    for (std::string_view v : views)
        text += v;
    return text;
}

} // namespace shuhai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/full_width.h"

#include <gtest/gtest.h>

namespace shuhai {
namespace {

// Full-width digits, signs, Ｅ and the ideographic full stop become their ASCII forms, and the
// ideographic space becomes a plain space. Other text, including an empty string, comes back
// unchanged.
TEST(FullWidth, NumberTextBecomesAscii) {
    const std::pair<const char*, const char*> cases[] = {
        {"１２３．５", "123.5"},
        {"－３７", "-37"},
        {"＋５", "+5"},
        {"１Ｅ３", "1E3"},
        {"３。５", "3.5"},
        {"１　２", "1 2"},
        {"12", "12"},
        {"答案", "答案"},
        {"", ""},
        {"\xEF\xBC", "\xEF\xBC"}, // a cut-off character stays as it is
    };
    for (const auto& [typed, ascii] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(toHalfWidth(typed), ascii);
    }
}

} // namespace
} // namespace shuhai

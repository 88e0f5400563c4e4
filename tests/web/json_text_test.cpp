// SPDX-License-Identifier: GPL-3.0-or-later
// The state the page receives must parse back, in the page's own JSON.parse, to the very text
// the form holds: quotes, backslashes, line ends, control characters and Chinese alike.

#include "ui/web/json_text.h"

#include <cstdlib>
#include <emscripten.h>
#include <gtest/gtest.h>
#include <string>

namespace shuhai::web {
namespace {

// clang-format off
EM_JS(char*, parsedBack, (const char* json), {
    const value = JSON.parse(UTF8ToString(json));
    const text = typeof value === "string" ? value : JSON.stringify(value);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

std::string throughJavaScript(const std::string& json) {
    // parsedBack allocates its copy with the module's _malloc, so the text is copied into a
    // std::string before std::free releases it.
    char* text = parsedBack(json.c_str());
    std::string result = text;
    std::free(text);
    return result;
}

TEST(JsonText, StringsParseBackUnchanged) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"plain", "Start"},
        {"Chinese and full-width signs", "请输入 -32768 到 32767 之间的数！（错题重练）"},
        {"quotes and backslashes", R"(无法启动“Windows计算器”: "calc.exe" \ sound\Tada.wav)"},
        {"line ends of a multi-line label", "祝您练习愉快！\r\n数海飞鹰 增强版 V2.0\n"},
        {"tab and other control characters", std::string("a\tb\x01\x1f"
                                                         "c")},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // jsonString has to escape every character JSON forbids raw inside a string, such as the
        // line ends and the bytes 0x01 and 0x1f, or JSON.parse throws; beyond that the parsed text
        // must match the input byte for byte, Chinese included, after the UTF-8 round trip through
        // the page.
        EXPECT_EQ(throughJavaScript(jsonString(c.text)), c.text);
    }
}

TEST(JsonText, ObjectsParseWithEveryKindOfField) {
    const std::string json = JsonObject()
                                 .text("caption", "加法口算练习")
                                 .number("width", 560)
                                 .number("x", -0.5)
                                 .flag("visible", true)
                                 .raw("back", jsonColour({236, 233, 216}))
                                 .raw("items", jsonStrings({"加数≤100", "\"自定\""}))
                                 .raw("none", "null")
                                 .done();
    // Non-string values come back through JSON.stringify, so the comparison sees the compact form
    // in insertion order: 560 keeps no fraction, 236, 233, 216 give #ece9d8, and the inner quotes
    // are escaped again by the page.
    EXPECT_EQ(throughJavaScript(json),
              R"({"caption":"加法口算练习","width":560,"x":-0.5,"visible":true,)"
              R"("back":"#ece9d8","items":["加数≤100","\"自定\""],"none":null})");
}

} // namespace
} // namespace shuhai::web

// SPDX-License-Identifier: GPL-3.0-or-later
// The math table's page for any typed text: it never throws, has its sixteen lines (or the
// single remark after four empty ones for a number above 1E+20), and shows no "inf" or "nan"
// and only valid UTF-8.

#include "fuzz/fuzz_check.h"
#include "tools/math_table_page.h"
#include "ui/drawing.h"

#include <cstdint>
#include <string>

using namespace shuhai;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Rgb colour{0x40, 0x40, 0x40};
    const std::vector<DrawnLine> page = mathTablePage(text, colour);
    check(page.size() == 16 || page.size() == 5, "a page has its lines", text);
    Drawing drawing;
    for (const DrawnLine& line : page) {
        for (const DrawnItem& item : line.items) {
            check(fuzz::validUtf8(item.text), "an item is valid UTF-8", item.text);
            check(!fuzz::showsNanOrInf(item.text), "no item shows inf or nan", item.text);
            drawing.setColour(item.colour);
            drawing.print(item.text, item.toNextZone);
        }
        drawing.endLine();
    }
    if (page.size() == 5)
        for (std::size_t i = 0; i < 4; ++i)
            check(page[i].items.empty(), "the remark comes after four empty lines", text);
    check(!fuzz::showsNanOrInf(drawing.plainText()), "the drawing shows no inf or nan", text);
    return 0;
}

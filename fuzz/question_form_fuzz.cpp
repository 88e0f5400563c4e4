// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a question kept in the learning record: reading never goes astray, and a
// question that reads writes one form, which reads back as the same question, answers bit for
// bit.

#include "drills/question_form.h"
#include "fuzz/fuzz_check.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

using namespace shuhai;
using fuzz::check;

namespace {

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto question = questionFromForm(text);
    if (!question)
        return 0;
    const std::string form = questionForm(*question);
    const auto back = questionFromForm(form);
    check(back.has_value(), "a written form reads", form);
    check(back->texts == question->texts && back->displays == question->displays &&
              back->spoken == question->spoken && sameBits(back->answers, question->answers),
          "a written form reads back as the same question", form);
    check(questionForm(*back) == form, "a question has one written form", form);
    return 0;
}

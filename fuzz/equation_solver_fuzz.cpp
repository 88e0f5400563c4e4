// SPDX-License-Identifier: GPL-3.0-or-later
// The equation solver with any coefficient texts: the input's lines go into the coefficient
// boxes, and every solve and check button is pressed. Whatever the coefficients, the solver
// answers with a root in its fixed-point or complex form or with a message, never with "inf"
// or "nan", and never by crashing.

#include "fuzz/fuzz_check.h"
#include "tools/tool_windows.h"
#include "ui/form.h"
#include "ui/testing/test_desktop.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace shuhai;
using fuzz::check;

namespace {

// The coefficient boxes: the linear, quadratic and cubic equations, then the system row by row.
const char* const kBoxes[] = {"Text1",  "Text2",  "Text4",  "Text5",  "Text6",  "Text10", "Text11",
                              "Text13", "Text14", "Text15", "Text9",  "Text16", "Text17", "Text18",
                              "Text25", "Text19", "Text20", "Text21", "Text26"};
const char* const kResults[] = {"Text3", "Text7", "Text8", "Text12", "Text22", "Text23", "Text24"};
// Each solve button, then its check button, and the reset at the end.
const char* const kButtons[] = {"Command1", "Command6", "Command2",  "Command7", "Command3",
                                "Command8", "Command4", "Command5",  "Command6", "Command7",
                                "Command8", "Command5", "mnuFileNew"};

bool isPattern(const std::string& t) {
    std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    const std::size_t point = t.find('.');
    return point != std::string::npos && point > i &&
           t.find_first_not_of("0123456789", i) == point &&
           t.find_first_not_of("0123456789", point + 1) == std::string::npos;
}

bool isComplex(const std::string& t) {
    return t.size() > 2 && t.substr(t.size() - 2) == " i" &&
           (t.find(" + ") != std::string::npos || t.find(" - ") != std::string::npos);
}

void checkWindow(const Form& form, const testing::TestDesktop& desktop) {
    for (const auto& c : form.controls())
        check(!fuzz::showsNanOrInf(c->text()) || c->kind() == ControlKind::TextBox,
              "no caption shows inf or nan", c->text());
    for (const char* name : kResults) {
        const std::string& t = form.control(name).text();
        check(t.empty() || t == "0" || isPattern(t) || isComplex(t), "a root in its form", t);
        check(!fuzz::showsNanOrInf(t), "no root shows inf or nan", t);
    }
    for (const auto& m : desktop.messages)
        check(!fuzz::showsNanOrInf(m.text), "no message shows inf or nan", m.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (texts.size() < std::size(kBoxes) && start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        texts.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    testing::TestDesktop desktop;
    registerHubWindows(desktop);
    Form& solver = *desktop.start("equation");
    for (std::size_t i = 0; i < texts.size(); ++i)
        desktop.type(solver, kBoxes[i], texts[i]);
    for (const char* button : kButtons) {
        desktop.click(solver, button);
        checkWindow(solver, desktop);
    }
    return 0;
}

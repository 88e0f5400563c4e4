// SPDX-License-Identifier: GPL-3.0-or-later
// The tip preference file with any bytes in it: reading takes its first field and acts on one
// of the three values; start-up shows the tip window exactly when the value asks for it; a
// choice written afterwards is one whole line that reads back as chosen.

#include "fuzz/fuzz_check.h"
#include "shell/shell_windows.h"
#include "shell/tip_preference.h"
#include "ui/form.h"
#include "ui/testing/test_desktop.h"

#include <cstdint>
#include <string>

using namespace shuhai;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string field = firstField(content);
    check(field.size() <= content.size() && content.find(field) != std::string::npos,
          "the first field is a piece of the file", content);

    testing::TestDesktop desktop;
    registerShellWindows(desktop);
    desktop.files[kTipFile] = content;
    const std::string value = readTipPreference(desktop);
    check(value == kTipEveryStart || value == kTipNextStart || value == kTipNever,
          "the preference is one of the three values", content);
    check(value == kTipNextStart || value == field, "a known value is taken as written", content);

    Form& main = *desktop.start("Main");
    Form* tip = desktop.find("kaishi");
    check((tip != nullptr) == (value != kTipNever), "the tip window follows the preference",
          content);
    check(main.visible() == (tip == nullptr), "the panel waits behind the tip window", content);
    if (!tip)
        return 0;
    check(tip->control("Command4").visible() == (value == kTipEveryStart),
          "only the start button after 3.1416", content);
    check(desktop.files[kTipFile] == content, "reading leaves the file alone", content);

    if (value != kTipEveryStart) {
        desktop.click(*tip, "Command1");
        check(desktop.files[kTipFile] == "\"2.71828\"\r\n", "a choice is one whole line", content);
        check(readTipPreference(desktop) == kTipNever, "the choice reads back", content);
        check(main.visible(), "the panel comes back", content);
    }
    return 0;
}

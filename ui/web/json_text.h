// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JSON object written field by field: how the web desktop hands a window's or a control's
// state to the page in one call.

#include "ui/colour.h"

#include <string>
#include <string_view>
#include <vector>

namespace shuhai::web {

// Text as a JSON string, quotes included; UTF-8 passes through unchanged.
std::string jsonString(std::string_view text);
std::string jsonColour(Rgb colour);
std::string jsonStrings(const std::vector<std::string>& texts);

class JsonObject {
public:
    JsonObject& text(std::string_view key, std::string_view value);
    JsonObject& number(std::string_view key, double value);
    JsonObject& flag(std::string_view key, bool value);
    // A value that is JSON already: an object, an array or null.
    JsonObject& raw(std::string_view key, std::string_view json);
    std::string done() const { return json_ + "}"; }

private:
    void key(std::string_view key);
    std::string json_ = "{";
};

} // namespace shuhai::web

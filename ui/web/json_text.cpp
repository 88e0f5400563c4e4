// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/json_text.h"

#include <cstdio>

namespace shuhai::web {

// Builds JSON text by hand. jsonString quotes and escapes a string, and jsonStrings builds its
// arrays from it. JsonObject appends "key":value pairs to a buffer that starts as "{" and gets its
// closing brace from done(). Each member call goes through key(), which puts a comma before every
// pair after the first, so fields appear in call order. raw inserts its value unchanged.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string jsonColour(Rgb colour) {
    char text[10];
    // A quote, '#', six hex digits and a quote, plus the terminator, fill the ten bytes exactly;
    // e.g. r=255, g=0, b=16 gives "#ff0010".
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour.r, colour.g, colour.b);
    return text;
}

std::string jsonStrings(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const auto& t : texts) {
        // A size above 1 means an element already follows the bracket, so each element after the
        // first is preceded by a comma.
        if (out.size() > 1)
            out += ',';
        out += jsonString(t);
    }
    return out + "]";
}

void JsonObject::key(std::string_view key) {
    if (json_.size() > 1)
        json_ += ',';
    json_ += jsonString(key);
    json_ += ':';
}

JsonObject& JsonObject::text(std::string_view k, std::string_view value) {
    key(k);
    json_ += jsonString(value);
    return *this;
}

JsonObject& JsonObject::number(std::string_view k, double value) {
    key(k);
    char text[32];
    // %.17g gives enough digits to read the same double back, and whole numbers such as 3 come out
    // as plain 3.
    std::snprintf(text, sizeof text, "%.17g", value);
    json_ += text;
    return *this;
}

JsonObject& JsonObject::flag(std::string_view k, bool value) {
    key(k);
    json_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::raw(std::string_view k, std::string_view json) {
    key(k);
    json_ += json;
    return *this;
}

} // namespace shuhai::web

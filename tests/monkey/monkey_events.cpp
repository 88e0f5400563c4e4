// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/monkey_events.h"

#include "companion_catalogue.h"

#include <istream>
#include <sstream>
#include <stdexcept>

namespace shuhai::monkey {

namespace {

// Pairs each kind with the word that names it in a journal line; format() and parse() both look
// names up in kKinds.
struct KindName {
    Kind kind;
    const char* name;
};

constexpr KindName kKinds[] = {
    {Kind::Start, "start"},    {Kind::Click, "click"},         {Kind::Paste, "paste"},
    {Kind::Key, "key"},        {Kind::Backspace, "backspace"}, {Kind::Enter, "enter"},
    {Kind::CloseBox, "close"}, {Kind::Advance, "advance"},     {Kind::WindowState, "state"},
    {Kind::Fault, "fault"},
};

// Entry n names bit n of a fault mask, so bit 0 is "reads".
constexpr const char* kFaultNames[] = {"reads", "writes", "some-programs", "all-programs"};

// Checks that each lead byte's length fits in the text and is followed by that many continuation
// bytes: 0xE4 >> 4 is 14, so it opens a three-byte character.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int length = b < 0x80         ? 1
                           : (b >> 5) == 6  ? 2
                           : (b >> 4) == 14 ? 3
                           : (b >> 3) == 30 ? 4
                                            : 0;
        if (length == 0 || i + length > s.size())
            return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Escapes quote, backslash and common control characters by name, and other control bytes and DEL
// as \xHH, so the text never breaks the line and parse() reads back the same bytes.
std::string quoted(const std::string& s) {
    // Decided once for the whole text: valid UTF-8 keeps its high bytes as they are; otherwise
    // every byte of 0x80 or more is written as \xHH, so a lone 0xE4 becomes \xe4.
    const bool rawHigh = validUtf8(s);
    std::string out = "\"";
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && !rawHigh)) {
            const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

// The repeat count follows the closing quote only when it is not 1: unit "9" with repeat 3 gives
// "9"*3.
std::string format(const Text& t) {
    std::string out = quoted(t.unit);
    if (t.repeat != 1) {
        out += '*';
        out += std::to_string(t.repeat);
    }
    return out;
}

namespace {

// Names the set bits in bit order, comma-separated: 5 (bits 0 and 2) gives "reads,some-programs",
// and no bit gives "-". Bits above 3 are not written.
std::string faultList(int faults) {
    std::string out;
    for (int bit = 0; bit < 4; ++bit)
        if (faults & (1 << bit)) {
            if (!out.empty())
                out += ',';
            out += kFaultNames[bit];
        }
    return out.empty() ? "-" : out;
}

// Reads a line's tokens: words, and quoted texts with an optional repeat count.
class Tokens {
public:
    // Holds a reference to the line, which must outlive the tokens; copies share the line but keep
    // their own position.
    explicit Tokens(const std::string& line) : line_(line) {}

    // A word runs to the next space; only spaces separate tokens.
    std::string word() {
        skipBlanks();
        const std::size_t start = pos_;
        while (pos_ < line_.size() && line_[pos_] != ' ')
            ++pos_;
        if (start == pos_)
            fail("a word");
        return line_.substr(start, pos_ - start);
    }

    std::int64_t number() {
        const std::string w = word();
        try {
            // stoll reads a leading number and ignores the rest of the word, so "12x" gives 12; a
            // word with no leading number fails.
            return std::stoll(w);
        } catch (const std::exception&) {
            fail("a number");
        }
    }

    // Reads the escapes quoted() writes; any other escaped character stands for itself.
    Text text() {
        skipBlanks();
        if (pos_ >= line_.size() || line_[pos_] != '"')
            fail("a quoted text");
        ++pos_;
        Text t;
        for (;;) {
            if (pos_ >= line_.size())
                fail("the closing quote");
            const char c = line_[pos_++];
            if (c == '"')
                break;
            if (c != '\\') {
                t.unit += c;
                continue;
            }
            if (pos_ >= line_.size())
                fail("an escape");
            const char e = line_[pos_++];
            switch (e) {
            case 'n':
                t.unit += '\n';
                break;
            case 'r':
                t.unit += '\r';
                break;
            case 't':
                t.unit += '\t';
                break;
            case 'x': {
                if (pos_ + 2 > line_.size())
                    fail("two hex digits");
                // The two characters after \x are read as one byte in hexadecimal, so \xe4 gives
                // 0xE4.
                t.unit += static_cast<char>(std::stoi(line_.substr(pos_, 2), nullptr, 16));
                pos_ += 2;
                break;
            }
            default:
                t.unit += e;
            }
        }
        // A '*' directly after the closing quote, with no space, starts the repeat count.
        if (pos_ < line_.size() && line_[pos_] == '*') {
            ++pos_;
            t.repeat = static_cast<int>(number());
        }
        return t;
    }

    // Each error names what was expected and quotes the whole line.
    [[noreturn]] void fail(const char* wanted) const {
        throw std::runtime_error("expected " + std::string(wanted) + " in: " + line_);
    }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_] == ' ')
            ++pos_;
    }
    const std::string& line_;
    std::size_t pos_ = 0;
};

// Splits the list at commas and maps each name to its bit; an unknown name fails through the
// line's tokens, so the error shows the line.
int readFaults(const std::string& list, Tokens& tokens) {
    if (list == "-")
        return 0;
    int faults = 0;
    std::stringstream in(list);
    std::string name;
    while (std::getline(in, name, ',')) {
        int bit = 0;
        while (bit < 4 && name != kFaultNames[bit])
            ++bit;
        if (bit == 4)
            tokens.fail("a fault name");
        faults |= 1 << bit;
    }
    return faults;
}

} // namespace

std::string Text::str() const {
    std::string out;
    // A repeat of 0 or less gives an empty text.
    out.reserve(unit.size() * static_cast<std::size_t>(repeat > 0 ? repeat : 0));
    for (int i = 0; i < repeat; ++i)
        out += unit;
    return out;
}

// Writes one line for the event with the fields its kind uses, then one indented answer line per
// answer, the layout parse() reads back.
std::string format(const Event& e) {
    std::string line;
    for (const KindName& k : kKinds)
        if (k.kind == e.kind)
            line = k.name;
    switch (e.kind) {
    case Kind::Start:
        // A Start line holds keep, none or the quoted content, then the number and the fault list.
        line += e.file == StartFile::Keep   ? " keep"
                : e.file == StartFile::None ? " none"
                                            : " " + format(e.text);
        line += " " + std::to_string(e.number) + " " + faultList(e.faults);
        break;
    case Kind::Click:
    case Kind::Backspace:
        line += " " + e.form + " " + e.control;
        break;
    case Kind::Paste:
    case Kind::Key:
        line += " " + e.form + " " + e.control + " " + format(e.text);
        break;
    case Kind::Enter:
    case Kind::CloseBox:
        line += " " + e.form;
        break;
    case Kind::Advance:
        line += " " + std::to_string(e.number);
        break;
    case Kind::WindowState:
        line += " " + e.form + " " + std::to_string(e.number);
        break;
    case Kind::Fault:
        line += " " + faultList(e.faults);
        break;
    }
    line += "\n";
    for (const Text& answer : e.answers)
        line += "  answer " + format(answer) + "\n";
    return line;
}

std::string format(const std::vector<Event>& events) {
    std::string out;
    for (const Event& e : events)
        out += format(e);
    return out;
}

std::vector<Event> parse(std::istream& in) {
    std::vector<Event> events;
    std::string line;
    // Lines may end in CR LF; blank lines and lines starting with '#' are skipped.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#')
            continue;
        Tokens tokens(line);
        const std::string name = tokens.word();
        // An answer line belongs to the event read just before it.
        if (name == "answer") {
            if (events.empty())
                tokens.fail("an event before the answer");
            events.back().answers.push_back(tokens.text());
            continue;
        }
        Event e;
        bool known = false;
        // Each name appears once in kKinds, so at most one entry matches.
        for (const KindName& k : kKinds)
            if (name == k.name) {
                e.kind = k.kind;
                known = true;
            }
        if (!known)
            tokens.fail("an event name");
        switch (e.kind) {
        case Kind::Start: {
            // The copy peeks at the next word without moving tokens on; only keep or none is taken
            // as a word, and anything else must be a quoted text.
            Tokens probe = tokens;
            const std::string file = probe.word();
            if (file == "keep" || file == "none") {
                tokens.word();
                e.file = file == "keep" ? StartFile::Keep : StartFile::None;
            } else {
                e.file = StartFile::Content;
                e.text = tokens.text();
            }
            e.number = tokens.number();
            e.faults = readFaults(tokens.word(), tokens);
            break;
        }
        case Kind::Click:
        case Kind::Backspace:
            e.form = tokens.word();
            e.control = tokens.word();
            break;
        case Kind::Paste:
        case Kind::Key:
            e.form = tokens.word();
            e.control = tokens.word();
            e.text = tokens.text();
            break;
        case Kind::Enter:
        case Kind::CloseBox:
            e.form = tokens.word();
            break;
        case Kind::Advance:
            e.number = tokens.number();
            break;
        case Kind::WindowState:
            e.form = tokens.word();
            e.number = tokens.number();
            break;
        case Kind::Fault:
            e.faults = readFaults(tokens.word(), tokens);
            break;
        }
        events.push_back(std::move(e));
    }
    return events;
}

const std::vector<std::string>& toolPrograms() {
    // Built once, on first use: calc.exe first, then each companion tool's hub path in catalogue
    // order.
    static const std::vector<std::string> programs = [] {
        std::vector<std::string> all{"calc.exe"};
        for (const CompanionTool& tool : kCompanionTools)
            all.emplace_back(tool.hubPath);
        return all;
    }();
    return programs;
}

// The all-programs bit removes every program; the some-programs bit removes those at odd indices,
// so of five programs the second and fourth go.
std::vector<std::string> missingPrograms(int faults) {
    std::vector<std::string> missing;
    const auto& all = toolPrograms();
    for (std::size_t i = 0; i < all.size(); ++i)
        if ((faults & kAllProgramsGone) || ((faults & kSomeProgramsGone) && i % 2 == 1))
            missing.push_back(all[i]);
    return missing;
}

} // namespace shuhai::monkey

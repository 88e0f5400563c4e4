// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/question_form.h"

#include "core/bit_cast.h"

#include <cstdint>
#include <vector>

namespace shuhai {

// The form: "q1" and then each piece as its length in decimal, ":" and its bytes. A list is its
// count as a piece, then its items; an answer is the 16 hex digits of the double's bits.
namespace {

// questionFromForm refuses any text that does not begin with this tag.
constexpr std::string_view kTag = "q1";
constexpr std::string_view kHex = "0123456789abcdef";

// The length prefix lets a piece hold ':' or digits. For example, "ab" is written as "2:ab".
void piece(std::string& out, std::string_view text) {
    out.append(std::to_string(text.size())).push_back(':');
    out.append(text);
}

// The count goes out as a piece of its own. For example, {"3", "+"} becomes "1:21:31:+".
void list(std::string& out, const std::vector<std::string>& items) {
    piece(out, std::to_string(items.size()));
    for (const std::string& item : items)
        piece(out, item);
}

// Writes the 64 bits most significant nibble first, filling the string from index 15 down while
// shifting right. The exact value comes back on reading; for example, 1.0 gives
// "3ff0000000000000".
std::string hexBits(double value) {
    auto bits = bitCast<std::uint64_t>(value);
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, bits >>= 4)
        hex[static_cast<std::size_t>(i)] = kHex[bits & 15];
    return hex;
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // Reads decimal digits up to ':'. A tenth digit is refused, so the length cannot overflow. An
    // empty length, a missing colon, or a length longer than what is left is also refused. On
    // refusal nothing is consumed.
    std::optional<std::string_view> piece() {
        std::size_t length = 0;
        std::size_t i = 0;
        for (; i < rest_.size() && rest_[i] != ':'; ++i) {
            const char c = rest_[i];
            if (c < '0' || c > '9' || i >= 9)
                return std::nullopt;
            length = length * 10 + static_cast<std::size_t>(c - '0');
        }
        // The subtraction cannot wrap: at this point i is less than rest_.size().
        if (i == 0 || i >= rest_.size() || rest_.size() - i - 1 < length)
            return std::nullopt;
        const std::string_view bytes = rest_.substr(i + 1, length);
        rest_.remove_prefix(i + 1 + length);
        return bytes;
    }

    // The count must be a piece of one to four digits, so a list never claims more than 9999
    // items.
    std::optional<std::size_t> count() {
        const auto text = piece();
        if (!text || text->empty() || text->size() > 4)
            return std::nullopt;
        std::size_t n = 0;
        for (char c : *text) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        return n;
    }

    std::optional<std::vector<std::string>> list() {
        const auto n = count();
        if (!n)
            return std::nullopt;
        std::vector<std::string> items;
        for (std::size_t k = 0; k < *n; ++k) {
            const auto item = piece();
            if (!item)
                return std::nullopt;
            items.emplace_back(*item);
        }
        return items;
    }

    // Trailing bytes after the last piece make the whole form refused.
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Only exactly 16 lowercase digits are accepted, because kHex holds no uppercase letters.
std::optional<double> fromHexBits(std::string_view hex) {
    if (hex.size() != 16)
        return std::nullopt;
    std::uint64_t bits = 0;
    for (char c : hex) {
        const std::size_t digit = kHex.find(c);
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << 4 | digit;
    }
    return bitCast<double>(bits);
}

} // namespace

// Writes texts, answers, displays, then spoken. questionFromForm reads the pieces back in the same
// order.
std::string questionForm(const Question& question) {
    std::string out(kTag);
    list(out, question.texts);
    std::vector<std::string> answers;
    answers.reserve(question.answers.size());
    for (double a : question.answers)
        answers.push_back(hexBits(a));
    list(out, answers);
    list(out, question.displays);
    piece(out, question.spoken);
    return out;
}

std::optional<Question> questionFromForm(std::string_view form) {
    if (!form.starts_with(kTag))
        return std::nullopt;
    Reader reader(form.substr(kTag.size()));
    Question q;
    auto texts = reader.list();
    auto answers = reader.list();
    auto displays = reader.list();
    // A single malformed list refuses the whole form.
    if (!texts || !answers || !displays)
        return std::nullopt;
    const auto spoken = reader.piece();
    if (!spoken || !reader.done())
        return std::nullopt;
    // Answers are decoded only after the whole structure has been read. Any answer that is not 16
    // hex digits refuses the question.
    for (const std::string& hex : *answers) {
        const auto value = fromHexBits(hex);
        if (!value)
            return std::nullopt;
        q.answers.push_back(*value);
    }
    q.texts = std::move(*texts);
    q.displays = std::move(*displays);
    q.spoken = std::string(*spoken);
    return q;
}

} // namespace shuhai

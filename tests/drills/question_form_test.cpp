// SPDX-License-Identifier: GPL-3.0-or-later
// A question written as text reads back exactly as it was drawn, and text that is not such a
// question reads as nothing.

#include "core/bit_cast.h"
#include "drills/question_form.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace shuhai {
namespace {

// Turns each answer into its bit pattern, so that comparisons see -0.0 and 0.0 as different and
// compare NaNs by their bits; plain double equality would call the zeros equal and any NaN unequal
// to itself.
std::vector<std::uint64_t> bits(const std::vector<double>& values) {
    std::vector<std::uint64_t> out;
    for (double v : values)
        out.push_back(bitCast<std::uint64_t>(v));
    return out;
}

// Checks all four fields of the question, with the answers compared bit for bit.
void expectSame(const Question& back, const Question& q) {
    EXPECT_EQ(back.texts, q.texts);
    EXPECT_EQ(bits(back.answers), bits(q.answers));
    EXPECT_EQ(back.displays, q.displays);
    EXPECT_EQ(back.spoken, q.spoken);
}

struct Kind {
    const char* name;
    const DrillKind& kind;
};

const Kind kKinds[] = {
    {"addition", additionDrill()},
    {"subtraction", subtractionDrill()},
    {"multiplication", multiplicationDrill()},
    {"division", divisionDrill()},
    {"power", powerDrill()},
    {"square root", squareRootDrill()},
    {"factorial", factorialDrill()},
    {"permutation", permutationDrill()},
    {"quadratic", quadraticDrill()},
};

// A fixed seed makes each draw repeat from run to run, so a failing kind and seed can be traced
// again; the limits come from the kind's preset2.
Question drawnQuestion(const DrillKind& kind, std::uint64_t seed) {
    MixingRandom random(seed);
    return kind.draw(random, {kind.preset2.operandLimit, kind.preset2.rootOffset});
}

TEST(QuestionForm, AQuestionOfEveryKindReadsBackExactly) {
    for (const Kind& k : kKinds) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(k.name) + " seed " + std::to_string(seed));
            const Question q = drawnQuestion(k.kind, seed);
            // Guards against an empty draw, which would make the round trip prove nothing about
            // answers.
            ASSERT_FALSE(q.answers.empty());
            const auto back = questionFromForm(questionForm(q));
            ASSERT_TRUE(back.has_value());
            expectSame(*back, q);
        }
    }
}

// These questions are built by hand rather than drawn, to cover what no drill gives. They include
// -0.0, the smallest denormal, negative infinity, a NaN with set payload bits and -1e308 among the
// answers. Among the texts are empty strings, pieces holding ':' or "q1", an embedded NUL byte and
// non-ASCII text, and one question is wholly empty.
TEST(QuestionForm, AnswersKeepEveryBitAndTextsKeepEveryByte) {
    const Question cases[] = {
        {{"1", "÷", "3"}, {1.0 / 3, -0.0, 0.0}, {"0.333333333333333", "-0", "0"}, "1 ÷ 3 ="},
        {{"", "12:3", "q1"},
         {std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity(),
          bitCast<double>(std::uint64_t{0x7ff8000000000123})},
         {"", ":", "0:"},
         "2:ab"},
        {{}, {}, {}, ""},
        {{std::string("a\0b", 3)}, {-1e308}, {"解方程（暂停）"}, "√225 ="},
    };
    for (const Question& q : cases) {
        const std::string form = questionForm(q);
        // On failure, the trace prints the written form itself.
        SCOPED_TRACE(form);
        const auto back = questionFromForm(form);
        ASSERT_TRUE(back.has_value());
        expectSame(*back, q);
    }
}

TEST(QuestionForm, TextThatIsNotAWrittenQuestionReadsAsNothing) {
    // The tag rows below swap this form's first two bytes and keep the rest.
    const std::string good = questionForm(drawnQuestion(quadraticDrill(), 7));
    ASSERT_TRUE(questionFromForm(good).has_value());
    const std::string hex(16, '0');
    // Each row is meant to differ from a readable form in one respect: the tag, bytes after the
    // end, the hex digits of an answer (lowercase and exactly sixteen), a length or count that is
    // too long, malformed or past 2^64, or a missing piece.
    const struct {
        const char* name;
        std::string form;
    } rows[] = {
        {"empty", ""},
        {"the tag alone", "q1"},
        {"another tag", "q2" + good.substr(2)},
        {"a capital tag", "Q1" + good.substr(2)},
        {"trailing bytes", good + "x"},
        {"a trailing piece", good + "0:"},
        {"a capital hex digit", "q11:01:116:" + std::string(15, '0') + "A1:00:"},
        {"a hex digit past f", "q11:01:116:" + std::string(15, '0') + "g1:00:"},
        {"fifteen hex digits", "q11:01:115:" + std::string(15, '0') + "1:00:"},
        {"seventeen hex digits", "q11:01:117:" + std::string(17, '0') + "1:00:"},
        {"a length longer than the rest", "q199:1"},
        {"a length of ten digits", "q11234567890:1"},
        {"a length past 2^64 that would wrap to one", "q118446744073709551617:01:01:00:"},
        {"a length of nine digits", "q1999999999:1"},
        {"a count of five digits", "q15:10000" + std::string(10000, ':')},
        {"a count with no items", "q14:99991:0"},
        {"a count that is no number", "q11:x1:01:01:0"},
        {"an empty count", "q10:1:01:00:"},
        {"a negative length", "q1-1:1:01:01:0"},
        {"a length without its colon", "q11"},
        {"no spoken text", "q11:01:01:0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // EXPECT rather than ASSERT, so that every row that wrongly reads is reported.
        EXPECT_FALSE(questionFromForm(r.form).has_value());
    }
    // The rows above stand next to a good form of the same shape.
    EXPECT_TRUE(questionFromForm("q11:01:116:" + hex + "1:00:").has_value());
}

TEST(QuestionForm, EveryCutOrChangedByteOfAFormIsReadSafely) {
    const std::string good = questionForm(drawnQuestion(permutationDrill(), 5));
    // Every proper prefix, the empty one included, must fail to read.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(questionFromForm(good.substr(0, length)).has_value());
    }
    // A changed byte may still make a question (the form does not insist on one spelling of a
    // length), but reading must never go astray: the sanitizer build watches the reads.
    for (std::size_t i = 0; i < good.size(); ++i) {
        // The replacement bytes are a NUL, a digit, the colon, a lowercase hex letter and a high
        // byte.
        for (char c : {'\0', '9', ':', 'f', '\xff'}) {
            std::string changed = good;
            changed[i] = c;
            const auto back = questionFromForm(changed);
            // When a changed form still reads, writing that question and reading it again must
            // give it back unchanged; value() throws if the second read fails, and the test then
            // fails.
            if (back)
                expectSame(questionFromForm(questionForm(*back)).value(), *back);
        }
    }
}

} // namespace
} // namespace shuhai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one kind of drill question supplies to the shared drill window: its texts and presets,
// its question row, how a question is drawn, and the few switches in which kinds differ.

#include "core/random_source.h"
#include "ui/colour.h"
#include "ui/control.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shuhai {

class Form;

struct DrillTexts {
    std::string caption;          // window caption when opened
    std::string pausedCaption;    // caption while paused
    std::string continuedCaption; // caption set by Continue
    std::string intro;            // Label5
    std::string option1Label;     // Label1(9)
    std::string option2Label;     // Label1(11)
    std::string rangePrompt;      // first custom input box
    std::string rangeDefault = "50";
};

struct Preset {
    std::int16_t operandLimit;
    int count;
    int timeLimit;
    std::int16_t rootOffset = 0;
};

// Countdown remarks: white "Take it easy." above easyAbove, yellow "冷静作答。" down to
// greenUpTo + 1, green box down to hurryUpTo + 1, then red with the hurry remark and cue.
struct CountdownBands {
    int easyAbove = 30;
    int greenUpTo = 10;
    int hurryUpTo = 3;
    std::string hurryRemark = "快速作答！！！";
};

// Time-limit remarks: "虎" up to fastUpTo, good luck below doubtFrom, doubt below boldFrom.
struct TimeLimitBands {
    double fastUpTo = 2;
    double doubtFrom = 90;
    double boldFrom = 180;
};

// The values that a question draw reads.
struct DrawSettings {
    std::int16_t operandLimit = 0;
    std::int16_t rootOffset = 0;
};

// A kind's question row as its build function made it. The engine reaches the row only
// through these handles.
struct QuestionArea {
    Control* answer = nullptr; // Text5
    Control* second = nullptr; // Text6, for a kind answered with two roots
    // What Start shows.
    std::vector<Control*> shown;
    // The labels a question writes, in the order of Question::texts.
    std::vector<Control*> texts;
    // Turned red while a failed question comes back, blue again on the next question.
    std::vector<Control*> retryLabels;
};

// A drawn question: the texts of its area's labels by position, the expected answer of each
// answer box with the text shown when the answer is given, and the question as a screen reader
// reads it.
struct Question {
    std::vector<std::string> texts;
    std::vector<double> answers;
    std::vector<std::string> displays;
    std::string spoken;
};

struct DrillKind {
    std::string window; // the window's name, "kjia"
    DrillTexts texts;
    Preset preset1;
    Preset preset2;
    CountdownBands countdown;
    TimeLimitBands timeLimits;

    // The window's width: the multiplication window is a little narrower, its layout the same.
    int width = 560;

    bool remarkStartsEmpty = false;
    bool choosePromptLabel = true;  // Label1(13) "请选择："
    bool customOptionApart = false; // Option3 hidden in the design, shown on load
    bool yellowBeforeNext = false;
    bool roundCustomPenalty = true;
    // A failed question comes back (retry timer) instead of a new one.
    bool retry = false;
    Rgb retryAnswerBack = colours::green;
    // Where the intro stands, when the question row needs it elsewhere.
    std::optional<Geometry> introAt;

    // Adds the question row (hidden until Start) and returns its handles.
    std::function<QuestionArea(Form&)> buildQuestionArea;
    // What a kind does to its question area besides showing it when Start shows it; it
    // matters when Start is refused and the area stays as it is.
    std::function<void(const QuestionArea&)> prepareQuestionArea;
    std::function<Question(RandomSource&, const DrawSettings&)> draw;
    // A custom range that this kind cannot draw from, answered in words; nullopt if it can.
    std::function<std::optional<std::string>(std::int16_t range)> refuseRange;
};

// The texts of a drill called "<name>口算练习": its captions and intro; the option labels,
// range prompt and default are the kind's own.
DrillTexts practiceTexts(const std::string& name, std::string option1Label,
                         std::string option2Label, std::string rangePrompt,
                         std::string rangeDefault = "50");

// The nine kinds.
const DrillKind& additionDrill();
const DrillKind& subtractionDrill();
const DrillKind& multiplicationDrill();
const DrillKind& divisionDrill();
const DrillKind& powerDrill();
const DrillKind& squareRootDrill();
const DrillKind& factorialDrill();
const DrillKind& permutationDrill();
const DrillKind& quadraticDrill();

} // namespace shuhai

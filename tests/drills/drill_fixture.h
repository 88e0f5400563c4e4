// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drill window opened from the main panel on the test desktop, with helpers to script the
// drawn operands and to answer questions.

#include "drills/drill_window.h"
#include "tests/shell/shell_fixture.h"

#include <string>
#include <vector>

namespace shuhai {

struct DrillFixture : ShellFixture {
    // Opens the drill behind the main panel's button.
    DrillWindow& openDrill(const char* button = "Command4");
    // The random value that draws the operand `value` from 1..limit.
    static float drawing(int value, int limit);
    // The random value that draws `value` from 0..limit.
    static float drawingFromZero(int value, int limit) { return drawing(value + 1, limit + 1); }
    // Scripts the operands of the next questions: pairs for a binary drill.
    void script(const std::vector<int>& operands, int limit);
    // Custom settings through the menu: range, count, time limit, penalty.
    void customise(const std::vector<std::string>& answers);
    // The drill window's own controls, by what they are.
    Control& startButton() const { return drill->control("Command1"); }
    Control& nextButton() const { return drill->control("Command2"); }
    Control& answerBox() const { return drill->control("Text5"); }
    Control& secondBox() const { return drill->control("Text6"); } // the second root
    Control& remarkBox() const { return drill->control("Text7"); }
    Control& countBox() const { return drill->control("Text8"); }
    Control& limitBox() const { return drill->control("Text2"); }
    Control& numberBox() const { return drill->control("Text9"); }
    Control& secondsBox() const { return drill->control("Text1"); }
    Control& scoreBox() const { return drill->control("Text10"); }
    Control& intro() const { return drill->control("Label5"); }
    // What the learner does with them.
    void pressStart() { desktop.click(*drill, "Command1"); }
    void returnToMain() { desktop.click(*drill, "mnuFileExit"); }
    void requestAnswer() { desktop.click(*drill, "mnuFileKey"); }
    void pause() { desktop.click(*drill, "mnuFilePause"); }
    void resume() { desktop.click(*drill, "mnuFileContinue"); }
    // A question label of the kind, by its name in the window.
    std::string text(const char* control) const { return drill->control(control).text(); }
    Rgb colour(const char* control) const { return drill->control(control).foreColour(); }
    void answer(const std::string& typed);
    // Answers the shown question right (or wrong) and presses Enter.
    void answerRight();
    void answerWrong();
    // Counts how many cues with this name were played.
    int cueCount(const std::string& cue) const;

    Form* main = nullptr;
    DrillWindow* drill = nullptr;
};

} // namespace shuhai

// SPDX-License-Identifier: GPL-3.0-or-later
// The drill window's controls, menu and timers in their design state.

#include "drills/drill_window.h"
#include "ui/layout.h"

namespace shuhai {

using namespace layout;

namespace {
constexpr Rgb kBack{236, 233, 216};
} // namespace

// The body runs build() before connect() because every handler that connect() installs goes
// through a pointer that build() stores. Reversing the two calls would dereference controls and
// timers that do not exist yet.
DrillWindow::DrillWindow(Desktop& desktop, const DrillKind& kind)
    : Form(desktop, kind.window), kind_(kind) {
    build();
    connect();
}

// Builds every control, the menu and the timers in a hidden design state. load() later enables the
// parts that start disabled. start() and render() switch controls on and off during a run.
void DrillWindow::build() {
    setCaption(kind_.texts.caption);
    // The size has to be set before the rows are built. buildSettingsRows and buildRunRows place
    // the dividing line, the buttons, the intro and the remark box from width().
    setSize(kind_.width, 320);
    setBackColour(kBack);
    setStyle({.titleBarButtons = false,
              .minimiseButton = false,
              .maximiseButton = false,
              .movable = true,
              .centred = true});
    buildSettingsRows();
    buildRunRows();
    // The drill kind builds its own question area. Its answer box becomes answer_, and its second
    // box becomes second_. second_ may be null, which is why the run code checks it everywhere
    // before use.
    area_ = kind_.buildQuestionArea(*this);
    answer_ = area_.answer;
    second_ = area_.second;
    buildMenu();

    // countdownTick takes one second off the seconds box on each tick of the first timer. The
    // other two timers bring the next question or the retry after a judged question. retryTimer_
    // exists only for kinds that retry, so connect() checks it before wiring it.
    countdown_ = &addTimer("Timer1", 1000);
    questionTimer_ = &addTimer("Timer2", 3000);
    if (kind_.retry)
        retryTimer_ = &addTimer("Timer3", 3000);

    // Tab order: Option1, Option2, Option3, Text8, Text2, Command1, Text5, (Text6), Command2.
    Control* order[] = {options_[0],  options_[1], options_[2], count_,     limit_,
                        startButton_, answer_,     second_,     nextButton_};
    // Tab indices count from 1 and skip null entries. For example, with no second_ the nine slots
    // give Command2 index 8 rather than 9, so the indices stay contiguous.
    int index = 1;
    for (Control* c : order)
        if (c)
            c->setTabIndex(index++);
}

// Builds the difficulty row and the count and time-limit row. The custom option (Option3) starts
// disabled, and its label starts hidden. load() shows and enables both.
void DrillWindow::buildSettingsRows() {
    label(*this, "Label1(8)", "请选择难度：", {12, 12, 100, 22});
    options_[0] = &option(*this, "Option1", {112, 12, 20, 22});
    label(*this, "Label1(9)", kind_.texts.option1Label, {134, 12, 110, 22});
    options_[1] = &option(*this, "Option2", {250, 12, 20, 22});
    label(*this, "Label1(11)", kind_.texts.option2Label, {272, 12, 110, 22});
    // With customOptionApart the custom option sits at (440,150) and stays hidden until load().
    // Otherwise it sits at (390,12) in the row. Its label always follows 22 to the right, at x 462
    // or 412 respectively.
    const Geometry customAt =
        kind_.customOptionApart ? Geometry{440, 150, 20, 22} : Geometry{390, 12, 20, 22};
    options_[2] = &option(*this, "Option3", customAt);
    options_[2]->setEnabled(false);
    options_[2]->setVisible(!kind_.customOptionApart);
    customLabel_ =
        &label(*this, "Label1(10)", "自定", {customAt.x + 22, customAt.y, 50, customAt.h});
    customLabel_->setVisible(false);
    options_[0]->setAccessibleName(kind_.texts.option1Label);
    options_[1]->setAccessibleName(kind_.texts.option2Label);
    options_[2]->setAccessibleName("自定");

    // The optional prompt label pushes the whole row right. For example, the count box sits at x
    // 134 with the prompt and at x 62 without it.
    const int left = kind_.choosePromptLabel ? 84 : 12;
    if (kind_.choosePromptLabel)
        label(*this, "Label1(13)", "请选择：", {12, 46, 70, 22});
    label(*this, "Label1(6)", "共练习", {left, 46, 50, 22});
    count_ = &textBox(*this, "Text8", {left + 50, 44, 56, 26});
    label(*this, "Label1(7)", "题", {left + 110, 46, 20, 22});
    label(*this, "Label1(2)", "每题限时", {left + 150, 46, 66, 22});
    limit_ = &textBox(*this, "Text2", {left + 218, 44, 56, 26});
    label(*this, "Label1(3)", "秒", {left + 278, 46, 20, 22});
    // Both boxes are locked. They are filled by applyPreset() and customSettings(), and their
    // change handlers decide whether Start can be pressed.
    for (Control* box : {count_, limit_}) {
        box->setLocked(true);
        box->setBackColour(colours::white);
        box->setAlign(Align::Centre);
    }
    count_->setAccessibleName("题数");
    limit_->setAccessibleName("每题限时");

    line(*this, "Line1", {8, 80, width() - 16, 0}, colours::grey);
}

// The buttons keep to the right edge; the intro and the remark box fill the width left.
void DrillWindow::buildRunRows() {
    // The buttons are 120 wide at width() - 140, leaving a 20 margin. For example, a width of 600
    // puts them at 460 to 580. The remark box then ends at 448, 12 short of them.
    const int right = width() - 140;
    label(*this, "Label1(4)", "第", {12, 94, 20, 22});
    number_ = &textBox(*this, "Text9", {34, 92, 50, 26});
    label(*this, "Label1(5)", "题", {88, 94, 20, 22});
    label(*this, "Label1(0)", "剩余", {130, 94, 36, 22});
    seconds_ = &textBox(*this, "Text1", {168, 92, 56, 26});
    label(*this, "Label1(1)", "秒", {228, 94, 20, 22});
    // The question number and the seconds left are read-only displays, so they are kept out of the
    // tab order.
    for (Control* box : {number_, seconds_}) {
        box->setLocked(true);
        box->setForeColour(colours::white);
        box->setBackColour(colours::black);
        box->setAlign(Align::Centre);
        box->setTabStop(false);
    }
    number_->setAccessibleName("题号");
    seconds_->setAccessibleName("剩余秒数");
    seconds_->setLiveRegion(kCountdownRegion);
    startButton_ = &button(*this, "Command1", "Start", {right, 90, 120, 32});

    // The intro spans the window width until start() hides it. A kind may move it with introAt.
    intro_ = &label(*this, "Label5", kind_.texts.intro, {12, 140, width() - 30, 48});
    intro_->setFont({12, true});
    intro_->setMultiLine(true);
    if (kind_.introAt)
        intro_->setGeometry(*kind_.introAt);

    remark_ = &textBox(*this, "Text7", {12, 214, right - 24, 64});
    remark_->setMultiLine(true);
    remark_->setLocked(true);
    remark_->setForeColour(colours::yellow);
    remark_->setBackColour(colours::black);
    remark_->setFont({12, true});
    remark_->setTabStop(false);
    remark_->setText(kind_.remarkStartsEmpty ? "" : "祝你好运！\r\n");
    remark_->setAccessibleName("提示");
    remark_->setLiveRegion(kVerdictRegion);

    // Next starts disabled and out of the tab order. render() enables it only while a question is
    // asked. As the default button, it also receives the form's default-key press.
    nextButton_ = &button(*this, "Command2", "Next", {right, 214, 120, 44});
    nextButton_->setEnabled(false);
    nextButton_->setTabStop(false);
    setDefaultButton(nextButton_);

    // The score label and the score box start hidden. The run writes the score into the box after
    // each step.
    label(*this, "Label1(12)", "得分：", {right, 264, 50, 22}).setVisible(false);
    scoreBox_ = &textBox(*this, "Text10", {right + 50, 262, 70, 26});
    scoreBox_->setVisible(false);
    scoreBox_->setEnabled(false);
    scoreBox_->setText("0");
    scoreBox_->setTabStop(false);
    scoreBox_->setAccessibleName("得分");

    add(ControlKind::StatusBar, "sbStatusBar");
}

// The pause entry starts disabled and the answer entry hidden until load(). The return entry stays
// disabled until load() or the Finished phase. The continue entry replaces the pause entry only
// while paused.
void DrillWindow::buildMenu() {
    menu(*this, "mnuFile", "控制器(&C)");
    pauseEntry_ = &entry(*this, "mnuFile", "mnuFilePause", "暂停(&P)", "Ctrl+P");
    pauseEntry_->setEnabled(false);
    continueEntry_ = &entry(*this, "mnuFile", "mnuFileContinue", "继续(&C)", "Ctrl+C");
    continueEntry_->setVisible(false);
    separator(*this, "mnuFile", "mnuSep1");
    answerEntry_ = &entry(*this, "mnuFile", "mnuFileKey", "请求答案(&K)", "Ctrl+K");
    answerEntry_->setVisible(false);
    settingsEntry_ = &entry(*this, "mnuFile", "mnus", "设置(&S)", "Ctrl+S");
    separator(*this, "mnuFile", "mnuSep2");
    exitEntry_ = &entry(*this, "mnuFile", "mnuFileExit", "返回(&X)", "Ctrl+X");
    exitEntry_->setEnabled(false);
}

// Options 1 and 2 load fixed presets. Option 3 runs the custom prompts with a sound. The settings
// entry runs the same prompts without the sound, then disables all three options.
void DrillWindow::connect() {
    startButton_->onClick = [this] { start(); };
    nextButton_->onClick = [this] { next(); };
    countdown_->onTick = [this] { countdownTick(); };
    questionTimer_->onTick = [this] { questionStep(); };
    if (retryTimer_)
        retryTimer_->onTick = [this] { retryStep(); };
    options_[0]->onClick = [this] { applyPreset(kind_.preset1); };
    options_[1]->onClick = [this] { applyPreset(kind_.preset2); };
    options_[2]->onClick = [this] { customSettings(false); };
    settingsEntry_->onClick = [this] { customSettings(true); };
    count_->onChange = [this] { countChanged(); };
    limit_->onChange = [this] { timeLimitChanged(); };
    pauseEntry_->onClick = [this] { pause(); };
    continueEntry_->onClick = [this] { resume(); };
    answerEntry_->onClick = [this] { requestAnswer(); };
    exitEntry_->onClick = [this] { leave(RunEnd::Returned); };
}

// Turns on the parts that build() left disabled or hidden: the return and answer entries, the
// custom option with its label, and pausing.
void DrillWindow::load() {
    exitEntry_->setEnabled(true);
    answerEntry_->setVisible(true);
    options_[2]->setEnabled(true);
    options_[2]->setVisible(true);
    customLabel_->setVisible(true);
    pauseEntry_->setEnabled(true);
}

} // namespace shuhai

// SPDX-License-Identifier: GPL-3.0-or-later
// 蹲蹲站站游戏: numbers 1, 2, 3 ... come one per beat; the learner squats (蹲) for each multiple
// of the chosen number or number containing its digit, and stands (站) for every other one.
// A wrong press or a missed beat ends the round; the count reached is the score.

#include "companion/choice_row.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <algorithm>

namespace shuhai::companion {
namespace {

using namespace layout;

// Colour of the shown number while it waits for an answer.
constexpr Rgb kWaiting{30, 30, 30};
// Colour after a correct answer in the current beat.
constexpr Rgb kRight{20, 140, 60};
// Colour of the number that ended the round.
constexpr Rgb kWrong{190, 20, 20};
// Indexed by speed_'s choice; beats_[i] is made with kBeats[i].
constexpr int kBeats[] = {2000, 1400, 900}; // slow, middle, fast, in milliseconds

// For example, with 7 chosen, 14 squats as a multiple, 17 squats for its digit, and 15 stands. '0'
// + chosen gives the digit because chosen runs from 3 to 9.
bool squats(int number, int chosen) {
    return number % chosen == 0 ||
           std::to_string(number).find(static_cast<char>('0' + chosen)) != std::string::npos;
}

// Why a number squats or stands.
std::string ruleText(int number, int chosen) {
    // Repeats the two tests of squats separately, so the message names which ones held.
    const std::string n = std::to_string(number);
    const std::string k = std::to_string(chosen);
    const bool multiple = number % chosen == 0;
    const bool digit = n.find(static_cast<char>('0' + chosen)) != std::string::npos;
    if (multiple && digit)
        return n + " 是 " + k + " 的倍数，又含有数字 " + k + "，应该蹲";
    if (multiple)
        return n + " 是 " + k + " 的倍数，应该蹲";
    if (digit)
        return n + " 含有数字 " + k + "，应该蹲";
    return n + " 既不是 " + k + " 的倍数，也不含数字 " + k + "，应该站";
}

class SquatPlayWindow : public ToolWindow {
public:
    explicit SquatPlayWindow(Desktop& desktop) : ToolWindow(desktop, "squatplay", 560, 296) {
        label(*this, "numberLabel", "选定的数：", {16, 17, 80, 22});
        // The seven choices map to 3 to 9 through chosenNumber.
        chosen_.emplace(*this, "number",
                        std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9"},
                        Geometry{96, 12, 40, 30}, 4);
        chosen_->onChoose = [this] { showRule(); };
        label(*this, "speedLabel", "节拍：", {16, 55, 80, 22});
        speed_.emplace(*this, "speed", std::vector<std::string>{"慢", "中", "快"},
                       Geometry{96, 50, 60, 30}, 4);
        // The middle speed is chosen at start.
        speed_->choose(1);
        start_ = &button(*this, "start", "开始", {322, 50, 110, 30});
        start_->onClick = [this] { startRound(); };
        setDefaultButton(start_);

        rule_ = &label(*this, "rule", "", {16, 90, 528, 22});
        shown_ = &label(*this, "shown", "", {16, 116, 528, 80});
        shown_->setFont({36, true});
        shown_->setAlign(Align::Centre);
        squat_ = &button(*this, "squat", "蹲 (D)", {110, 204, 150, 44});
        stand_ = &button(*this, "stand", "站 (Z)", {300, 204, 150, 44});
        // The answer buttons stay disabled until setPlaying(true).
        for (Control* c : {squat_, stand_}) {
            c->setFont({14, true});
            c->setEnabled(false);
        }
        squat_->onClick = [this] { press(true); };
        stand_->onClick = [this] { press(false); };

        // Keys for the two answers, through a menu as every window's shortcuts are.
        menu(*this, "gameMenu", "游戏(&G)");
        // The keys go through click, so a key press and a mouse press pass the same checks in
        // press.
        entry(*this, "gameMenu", "squatKey", "蹲", "D").onClick = [this] { squat_->click(); };
        entry(*this, "gameMenu", "standKey", "站", "Z").onClick = [this] { stand_->click(); };

        scoreLabel_ = &label(*this, "score", "", {16, 264, 260, 22});
        bestLabel_ = &label(*this, "best", "", {284, 264, 260, 22});
        bestLabel_->setAlign(Align::Right);
        // One timer per speed, made once. startRound enables only the chosen one, and endRound
        // disables all three.
        for (int i = 0; i < 3; ++i) {
            beats_[i] = &addTimer("beat" + std::to_string(i), kBeats[i]);
            beats_[i]->onTick = [this] { beat(); };
        }
        showRule();
        showScore();
        tell("选好数字和节拍，按“开始”。每个数字出现后，要在下一拍之前按“蹲”或“站”。");
    }

private:
    // Choice 0 is "3".
    int chosenNumber() const { return chosen_->chosen() + 3; }

    void showRule() {
        const std::string k = std::to_string(chosenNumber());
        rule_->setText("规则：是 " + k + " 的倍数或含有数字 " + k + " 的按“蹲”，其余的按“站”。");
    }

    void showScore() {
        scoreLabel_->setText("本局：" + std::to_string(score_));
        bestLabel_->setText("本次最好成绩：" + std::to_string(best_));
    }

    void setPlaying(bool playing) {
        playing_ = playing;
        squat_->setEnabled(playing);
        stand_->setEnabled(playing);
        start_->setEnabled(!playing);
        // The number and speed rows are locked during a round, so neither the rule nor the beat
        // changes partway.
        for (ChoiceRow* row : {&*chosen_, &*speed_})
            for (Control* c : row->buttons())
                c->setEnabled(!playing);
    }

    // The round opens on 1, and the first answer is due before the first tick.
    void startRound() {
        tell("");
        number_ = 1;
        answered_ = false;
        score_ = 0;
        showScore();
        showNumber(kWaiting);
        setPlaying(true);
        beats_[speed_->chosen()]->setEnabled(true);
    }

    void showNumber(Rgb colour) {
        shown_->setForeColour(colour);
        shown_->setText(std::to_string(number_));
    }

    void press(bool squat) {
        // Ignores a second press within the same beat and any press outside a round.
        if (!playing_ || answered_)
            return;
        if (squats(number_, chosenNumber()) != squat) {
            endRound("按错了：" + ruleText(number_, chosenNumber()) + "。");
            return;
        }
        answered_ = true;
        // The score is the last number answered correctly: answering 1 to 5 and then missing 6
        // scores 5.
        score_ = number_;
        showNumber(kRight);
        showScore();
    }

    // Each tick ends the round if the current number went unanswered; otherwise it moves to the
    // next number and waits again.
    void beat() {
        if (!answered_) {
            endRound("漏了一拍：" + ruleText(number_, chosenNumber()) + "。");
            return;
        }
        // answered_ is reset with the new number, so each beat needs its own press.
        ++number_;
        answered_ = false;
        showNumber(kWaiting);
    }

    void endRound(const std::string& why) {
        for (Timer* t : beats_)
            t->setEnabled(false);
        showNumber(kWrong);
        setPlaying(false);
        start_->setText("再来一局");
        // Taken before best_ is raised, so a tie with the best is not called a record.
        const bool record = score_ > best_;
        best_ = std::max(best_, score_);
        showScore();
        refuse(why + "本局数到 " + std::to_string(score_) + "。" +
               (record ? "这是本次的最好成绩！" : ""));
    }

    std::optional<ChoiceRow> chosen_;
    std::optional<ChoiceRow> speed_;
    Control* start_;
    Control* rule_;
    Control* shown_;
    Control* squat_;
    Control* stand_;
    Control* scoreLabel_;
    Control* bestLabel_;
    Timer* beats_[3];
    bool playing_ = false;
    bool answered_ = false;
    int number_ = 0;
    int score_ = 0;
    int best_ = 0;
};

} // namespace

std::unique_ptr<Form> makeSquatPlay(Desktop& desktop) {
    return std::make_unique<SquatPlayWindow>(desktop);
}

} // namespace shuhai::companion

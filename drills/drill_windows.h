// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the nine drill windows with a desktop by their names, and with a question source
// the nine mistakes drills: each kind's own window asking the questions the source hands out.

#include "drills/drill_kind.h"
#include "drills/drill_run_observer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shuhai {

class Desktop;

// The questions of a mistakes drill, handed out one at a time.
class QuestionSource {
public:
    virtual ~QuestionSource() = default;
    // The next question; nullopt: none left, draw one at random.
    virtual std::optional<Question> next(RandomSource& random) = 0;
    // A run begins: the next question asked is its first.
    virtual void runBegins() {}
};

struct DrillWindowExtras {
    // A listener for each drill window that opens (none when empty or when it gives none).
    std::function<std::unique_ptr<DrillRunObserver>(const DrillKind&)> observer;
    // The questions for a kind's mistakes drill; the mistakes drills are registered only when
    // this is given.
    std::function<std::unique_ptr<QuestionSource>(const DrillKind&)> mistakes;
};

void registerDrillWindows(Desktop& desktop, DrillWindowExtras extras = {});

// The window name of a kind's mistakes drill: "kjia" gives "kjia错题".
std::string mistakesWindow(std::string_view kind);
// What a mistakes drill's caption carries after the kind's caption.
inline constexpr std::string_view kMistakesCaption = "（错题重练）";
// A kind's texts with its captions marked as the mistakes drill's, paused or not.
DrillTexts mistakesTexts(DrillTexts texts);

} // namespace shuhai

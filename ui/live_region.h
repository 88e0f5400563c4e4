// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a screen reader hears a control's new text while the learner's focus is elsewhere: not
// at all, once it falls silent, or at once; a countdown only in its last seconds.

#include <charconv>
#include <string_view>

namespace shuhai {

enum class Liveness { Off, Polite, Assertive };

struct LiveRegion {
    Liveness liveness = Liveness::Off;
    // A countdown speaks only while it shows a whole number from 1 to this many; 0: every
    // text but the empty one.
    int lastSeconds = 0;

    // Whether a control that comes to show this text has it announced.
    bool announces(std::string_view text) const {
        if (liveness == Liveness::Off || text.empty())
            return false;
        if (lastSeconds == 0)
            return true;
        int seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        return error == std::errc() && end == text.data() + text.size() && seconds >= 1 &&
               seconds <= lastSeconds;
    }

    friend bool operator==(const LiveRegion&, const LiveRegion&) = default;
};

// The remark that answers the learner (the verdict, a refusal, "时间到！"): heard at once.
inline constexpr LiveRegion kVerdictRegion{Liveness::Assertive, 0};
// The seconds left of a timed question: heard only when a few are left, never each second of
// a long limit.
inline constexpr LiveRegion kCountdownRegion{Liveness::Polite, 5};

} // namespace shuhai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the monkey types, pastes and answers: blanks, letters, signs, huge and tiny numbers,
// numbers at the 16-bit edges, 10,000-character pastes, full-width digits and Chinese text,
// drawn from a seeded generator.

#include "tests/monkey/monkey_events.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace shuhai::monkey {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // A whole number from 0 to n - 1.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool chance(double p) { return static_cast<double>(engine_() >> 11) * 0x1p-53 < p; }
    template <typename C> const auto& pick(const C& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937_64 engine_;
};

// A text for a text box or an input box.
Text anyText(Dice& dice);
// One typed character.
Text anyKey(Dice& dice);
// An answer for an input box with this default text; an empty answer is Cancel.
Text anyAnswer(Dice& dice, const std::string& defaultText);
// The content of a preference file: the three values, other spellings, garbage, huge files.
Text anyPreference(Dice& dice);
// A time step in milliseconds: a moment, a tick, a question step, half a minute, many minutes.
std::int64_t anyPause(Dice& dice);

} // namespace shuhai::monkey

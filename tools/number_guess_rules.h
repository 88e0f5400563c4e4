// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the number-guessing game that depend on numbers alone: the seconds granted per
// halving step for a range width, the halving steps a range needs, the assessment of a win and
// the closeness remark for a guess.

namespace shuhai {

// The widest range the game takes: the width classes of the time limit end here.
inline constexpr double kWidestRange = 999999999;

// Seconds per halving step by the width class of the range, from 1 (up to 10) to 9.
double secondsPerStep(double rangeWidth);
// The base-2 logarithm of the width, rounded half up.
double idealGuessCount(double rangeWidth);
// The remark on a win in guessCount guesses where ideal halving steps would do.
const char* winAssessment(double guessCount, double idealGuessCount);
// How close a guess came, as a fraction of the range width; nullptr when it came within 5%,
// and the message area keeps its text.
const char* closenessRemark(double guessDistance, double rangeWidth);

} // namespace shuhai

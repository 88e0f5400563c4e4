// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of each companion tool, made fresh for a desktop.

#include "companion/civil_date.h"
#include "ui/form.h"

#include <memory>

namespace shuhai::companion {

// Each of these factories hands the caller sole ownership of the window it builds. makeThreeSide
// and makeWeekFind build a new window on every call.
std::unique_ptr<Form> makeChooseNk(Desktop& desktop);
std::unique_ptr<Form> makeSieve(Desktop& desktop);
std::unique_ptr<Form> makeTermView(Desktop& desktop);
std::unique_ptr<Form> makeMirrorPoint(Desktop& desktop);
std::unique_ptr<Form> makeThreeSide(Desktop& desktop);
// The week tool alone also takes today's date. The window keeps that date and measures every
// queried date against it for as long as it is open.
std::unique_ptr<Form> makeWeekFind(Desktop& desktop, CivilDate today);
std::unique_ptr<Form> makePlaneLength(Desktop& desktop);
std::unique_ptr<Form> makeGoldSeq(Desktop& desktop);
std::unique_ptr<Form> makeGcdLcm(Desktop& desktop);
std::unique_ptr<Form> makeSinCos(Desktop& desktop);
std::unique_ptr<Form> makeSquatPlay(Desktop& desktop);
std::unique_ptr<Form> makePyTriple(Desktop& desktop);
std::unique_ptr<Form> makeMeanSum(Desktop& desktop);

} // namespace shuhai::companion

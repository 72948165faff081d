// What a user can read on the stage.
#pragma once

#include "platform/display/DisplayStage.h"

namespace tessary {

// Every text and atlas picture that is on the stage and neither hidden nor transparent, in drawing order,
// with its bounds on the stage.
std::vector<Appearance> sightsOn(const DisplayStage& stage);

// The topmost one that `what` names: a whole text without its surrounding blanks, or "@" and a picture's
// name.
std::optional<Appearance> findSight(const DisplayStage& stage, const QString& what);

// One line of JSON.
QString toJson(const std::vector<Appearance>& sights);

} // namespace tessary

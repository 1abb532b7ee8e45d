// AnalyticsManager.h — one operation per analytics event of the game.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class AnalyticsManager : public engine::Component {};

}  // namespace zaridid

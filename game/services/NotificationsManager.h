// NotificationsManager.h — local reminders scheduled when the player leaves.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class NotificationsManager : public engine::Component {};

}  // namespace zaridid

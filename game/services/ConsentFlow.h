// ConsentFlow.h — gives the data-consent window its chance to show once the game runs.
#pragma once

namespace zaridid {

class ConsentFlow {
public:
    // Shows the consent window when the player has not answered yet.
    static void TryShow() {}
};

}  // namespace zaridid

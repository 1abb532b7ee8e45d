// TutorialGating.h — which parts of the game a planet's tutorial stage lets the player see.
//
//   TutorialGates g = TutorialGates::For(planet.TutorSave.tutorialStage);
//   tabs.SetTabActive("Store", g.storeTab);
//
// Applied once when the game screen starts; later the script opens each part itself at the
// moment it introduces it.
#pragma once

namespace zaridid {

struct TutorialGates {
    bool mainTab = true;
    bool map = false;              // the Map tab and its missions
    bool adsTab = false;
    bool detailsButtons = false;   // of the first three manufactures of stage 1
    bool firstDetailsButton = false;
    bool upgradeTab = false;       // with the coins' go-to-store button
    bool popupStoreButtons = false;  // of the card and manufacture details windows
    bool storeTab = false;         // with the gems' and experience's go-to-store buttons
    bool cardsTab = false;
    bool firstStageTabOnly = true;

    static TutorialGates For(int stage) {
        TutorialGates g;
        g.map = stage >= 800;
        g.adsTab = stage >= 950;
        g.firstDetailsButton = stage >= 1500;
        g.detailsButtons = stage >= 1700;
        g.upgradeTab = stage > 1701;
        g.popupStoreButtons = stage >= 2000;
        g.storeTab = stage >= 2000;
        g.cardsTab = stage >= 2200;
        g.firstStageTabOnly = stage <= 2400;
        return g;
    }
};

}  // namespace zaridid

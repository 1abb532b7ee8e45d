// LockedTexts.h — what a stage not open yet says about what opens it: the planet level its
// tab waits for, or the amount its lock panel asks to collect.
//
//   std::string why = LockedTexts::Stage(Core::Localizator(), stageData, config, planet);
//   if (!why.empty()) hint.SetText(why);            // "Opens at level 3"
//
// A stage waits first for the level of its first manufacture, then (its tab open) for the
// amount of that manufacture's unlock price. Texts come from the table when there is one,
// else they read as their keys. Nothing here changes the model.
#pragma once

#include <string>

namespace zaridid {

class Localization;
class PlanetSave;
class GameData;
struct StageResourceData;

namespace LockedTexts {

// "Opens at level {level}".
std::string OpensAtLevel(const Localization* text, int level);
// Why the stage is not open yet; empty once it is (or when nothing can open it).
std::string Stage(const Localization* text, const StageResourceData& stage, const GameData& config,
                  const PlanetSave& planet);

}  // namespace LockedTexts

}  // namespace zaridid

// SaveDocument.h — the save file's JSON document: the player data written out and read back.
//
//   std::string text = SaveDocument::Write(*Core::Player());      // fills the text mirrors first
//   auto loaded = std::make_unique<PlayerData>();
//   SaveDocument::Read(text, *loaded);                             // throws on a bad document
//
// Every object is written with its keys in the order the save format fixes, amounts as the
// decimal text of their mirrors, and the mission rewards with a first "$type" key
// ("Zaridid.Reward, Zaridid" and the like). Reading (from SaveJson's one-pass form, no tree
// of the JSON library) applies the keys present in document order on freshly constructed
// objects (a key given twice: its last value at its first place), ignores keys it does not
// know, and runs every object's after-read step; it neither migrates, repairs nor initialises (that is the
// loader's job). The text comes from disk and is untrusted: NUL bytes, nesting deeper than
// any save, malformed JSON, a value of the wrong JSON type, an amount that is not a decimal
// integer, a missing planet amount, an unknown "$type", two planets with one id or a
// current planet that is not there each fail the whole read with a ConfigError naming the
// member. The classes stay plain: the whole file form lives in SaveDocument.cpp.
#pragma once

#include <string>

#include "game/config/Reward.h"

namespace zaridid {

class PlayerData;

namespace SaveDocument {

// Far deeper than any save nests (a mission reward sits 9 levels down).
inline constexpr int kMaxDepth = 32;
// A save is tens of kilobytes; anything near this is not one.
inline constexpr size_t kMaxBytes = size_t(16) << 20;

std::string Write(PlayerData& player);
// `out` must be a new player data; `resource` names the file in error messages.
void Read(const std::string& text, PlayerData& out, const std::string& resource = "save");

// The file form of a reward list declared as IReward (the mission rewards): a JSON array
// whose items carry their class in "$type", read back by the reward-type rule.
std::string WriteTaggedRewards(const RewardList& rewards);
RewardList ReadTaggedRewards(const std::string& text, const std::string& resource = "save");

}  // namespace SaveDocument
}  // namespace zaridid

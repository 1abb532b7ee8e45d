// PlayerDataMergeTool.h — brings a loaded save up to the current schema, one version at a time.
//
//   auto loaded = std::make_unique<PlayerData>();
//   SaveDocument::Read(text, *loaded);
//   PlayerDataMergeTool::MergeSaves(*loaded);          // 76 -> 100 -> 101
//   if (loaded->GlobalVersion < 100) loaded->DefaultStart();   // too old: a new game
//
// Runs on the separately loaded player data, before it is initialised. A version it does
// not know is left as it is.
#pragma once

namespace zaridid {

class PlayerData;

class PlayerDataMergeTool {
public:
    static constexpr int kManufacturesUnderPlanetVersion = 76;
    static constexpr int kRewindIdsVersion = 100;
    static constexpr int kCurrentVersion = 101;

    static void MergeSaves(PlayerData& loaded);
};

}  // namespace zaridid

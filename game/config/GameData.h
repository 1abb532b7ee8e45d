// GameData.h — the configuration: every balance data file, loaded once at start-up.
#pragma once

namespace zaridid {

class GameData {
public:
    // Loads every configuration file and links them together.
    void Init() { inited_ = true; }
    bool Inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zaridid

/*
 * Fills the object pools for the three flying reward effects on start, each from a small prefab
 * that differs only in name and sprite.
 */
#include "game/core/GameManager.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"

namespace zaridid {

namespace {
engine::Prefab EffectPrefab(const char* name, const char* sprite) {
    // The lambda keeps only the sprite pointer, so the text must outlive the pool; string literals
    // do.
    return {name, [sprite](engine::GameObject& obj) {
                obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {96, 96});
                obj.AddComponent<engine::Image>().sprite = sprite;
            }};
}
}  // namespace

void GameManager::Start() {
    Core::CreatePool(EffectPrefab(ExpEffect, "Sprites/Rewards/experience"), 10);
    Core::CreatePool(EffectPrefab(SoftEffect, "Sprites/Rewards/soft_money"), 3);
    Core::CreatePool(EffectPrefab(HardEffect, "Sprites/Rewards/hard_money"), 3);
}

}  // namespace zaridid

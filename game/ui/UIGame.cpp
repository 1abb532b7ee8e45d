#include "game/ui/UIGame.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Palette.h"

namespace zaridid {

UIGame& UIGame::Build(engine::GameObject& root) {
    using namespace engine;
    GameObject& win = root.CreateChild("Game");
    win.rect.Stretch();

    auto& bg = win.CreateChild("Background").AddComponent<Image>();
    bg.sprite = "Sprites/UI/game_background";
    bg.gameObject().rect.Stretch();

    GameObject& planet = win.CreateChild("Planet");
    planet.rect.SetFixed({0.5f, 0.42f}, {0, 0}, {760, 760});
    planet.AddComponent<Image>().sprite = "Sprites/Planets/planet_1";

    return win.AddComponent<UIGame>();
}

}  // namespace zaridid

/*
 * Draws the planet map with its regions, mission pins and panels, the next level button and two
 * reward bubbles. Build makes a fixed set of widgets, and Update then refreshes them from the
 * current planet's save instead of creating or destroying any. Bubble state lives in bubbles_,
 * which is updated even while the window is closed; the widgets only mirror it. Taps lead to the
 * mission details, the next level window or TapBubble, which ends in Fly once a reward is paid.
 * Fly raises a hold count on the planet so that the top counter waits for the flight, and a timer
 * lowers it again.
 */
#include "game/ui/map/UIMap.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/LevelUp.h"
#include "game/rules/missions/MissionRules.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/GameManager.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/Widgets.h"
#include "game/ui/levelup/UINextLevelWindow.h"
#include "game/ui/main/TopPanel.h"
#include "game/ui/map/UIRewardedResourcesPopup.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/UIRewardDetails.h"

namespace zaridid {

using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;

namespace {

// The planet and its regions are drawn in a square of this side (the art's 512 units).
constexpr float kPlanetSide = 800;
// Points given in art units are divided by this and multiplied by kPlanetSide, so markers stay on
// their regions if the drawn size changes.
constexpr float kArt = 512;
constexpr float kMarker = 110;

// Where each region's marker sits, in the art's units: the visual centre of its patch.
constexpr Vec2 kRegionPoints[PlanetSave::kRegionsCount] = {
    {256, 254}, {239, 145}, {317, 157}, {359, 223}, {365, 300},
    {309, 352}, {233, 369}, {170, 325}, {140, 252}, {172, 183}};

// Null until the player is initialised. Callers look the planet up again each time rather than
// keep the pointer.
PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

// The picture of a mission: what its first goal counts.
std::string MissionSprite(const MissionSave& mission) {
    // The switch below needs a first goal, so a mission without goals leaves here with the
    // question mark.
    if (mission.goalsData.empty()) return "Sprites/Icons/question";
    const MissionGoalData& goal = mission.goalsData.front();
    switch (goal.goalItemType) {
        case ProductType::Manufacture: return "Sprites/Manufactures/m_" + std::to_string(goal.itemId);
        // Both types take their id as that of a stage resource, so they share one set of pictures.
        case ProductType::StageResource:
        case ProductType::Exchange: return "Sprites/Resources/r_" + std::to_string(goal.itemId) + "_stroke";
        case ProductType::MoneySoft: return "Sprites/Icons/soft_small";
        case ProductType::MoneyExperience: return "Sprites/Icons/experience";
        case ProductType::MoneyHard: return "Sprites/Icons/hard_small";
        case ProductType::Card: return "Sprites/Icons/cards_small";
        default: return "Sprites/Icons/question";
    }
}

}  // namespace

UIMap& UIMap::Build(GameObject& parent, IRewardedVideo* rewardedVideo) {
    GameObject& win = parent.CreateChild("Map");
    win.rect.Stretch();

    // ---- the planet, its regions and what sits on them ----
    GameObject& planet = win.CreateChild("Planet");
    // The centre lies at 20 + 400 = 420, so the planet's square runs from 20 to 820 below the
    // window's top.
    planet.rect.SetFixed({0.5f, 0}, {0, 20 + kPlanetSide / 2}, {kPlanetSide, kPlanetSide});
    auto& body = planet.AddComponent<Image>();
    body.sprite = "Sprites/Planets/planet_1";
    // The planet, regions, frame and pins are pictures only; they are kept out of hit testing so
    // that they don't take taps meant for the bubbles.
    body.raycastTarget = false;
    std::array<Image*, 10> regions{};
    for (int id = 1; id <= PlanetSave::kRegionsCount; ++id) {
        GameObject& region = planet.CreateChild("Region_" + std::to_string(id));
        region.rect.Stretch();
        auto& image = region.AddComponent<Image>();
        image.sprite = "Sprites/Map/region_" + std::to_string(id);
        image.raycastTarget = false;
        // Starts invisible; RefreshRegions raises the alpha with the progress.
        image.color.a = 0;
        regions[size_t(id - 1)] = &image;
    }
    GameObject& frame = planet.CreateChild("Frame");
    frame.rect.Stretch();
    auto& frameImage = frame.AddComponent<Image>();
    frameImage.sprite = "Sprites/Map/map_frame";
    frameImage.raycastTarget = false;

    // Added before the buttons because their handlers capture its address. The buttons are
    // children of the same window, so they belong to the tree that holds the component.
    auto& w = win.AddComponent<UIMap>();
    w.rewardedVideo = rewardedVideo;
    w.planet_ = &planet;
    w.regions_ = regions;
    // Markers belong to mission slots, not to regions: slot n has pin n + 1, and RefreshSlots
    // moves it to the region of whatever mission the slot holds.
    for (int n = 0; n < kSlots; ++n) {
        GameObject& marker = planet.CreateChild("Marker_" + std::to_string(n + 1));
        marker.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {kMarker, kMarker});
        auto& pin = marker.AddComponent<Image>();
        pin.sprite = "Sprites/Map/marker";
        pin.raycastTarget = false;
        Text& number = Widgets::Label(marker, "Number", std::to_string(n + 1), 34, "outline_ink");
        number.gameObject().rect.SetFixed({0.5f, 0}, {0, 40}, {60, 50});
        marker.SetActive(false);
        w.markers_[size_t(n)] = &marker;
    }
    // Both bubbles share one layout. The rewarded one adds the ad badge, and the captured flag
    // tells TapBubble which of the two was tapped.
    for (bool isFree : {true, false}) {
        auto& button = Widgets::IconButton(planet, isFree ? "BubbleFree" : "BubbleRewarded", "Sprites/Effects/fx_bubble");
        button.gameObject().rect.SetFixed({0.5f, 0.5f}, {0, 0}, {170, 170});
        if (GameObject* icon = button.gameObject().Find("Icon")) icon->rect.SetFixed({0.5f, 0.5f}, {0, -8}, {150, 150});
        Image& money = Widgets::Picture(button.gameObject(), "Money", "Sprites/Icons/soft_small", {0.5f, 0.5f}, {0, -12}, {84, 84});
        Text& amount = Widgets::Label(button.gameObject(), "Amount", "", 34);
        amount.gameObject().rect.SetFixed({0.5f, 1}, {0, 8}, {220, 50});
        if (!isFree) Widgets::Picture(button.gameObject(), "Ad", "Sprites/Icons/ads", {1, 0}, {-22, 22}, {64, 64});
        button.onClick.Add([m = &w, isFree] { m->TapBubble(isFree); });
        button.gameObject().SetActive(false);
        Bubble& b = isFree ? w.free_ : w.rewarded_;
        b.root = &button.gameObject();
        b.icon = &money;
        b.amount = &amount;
    }

    // ---- the next level and the end of the planet ----
    GameObject& next = Widgets::Panel(win, "NextLevel", Skin::PanelInner);
    // Centred at 750 and 180 high, the panel covers 660 to 840 and so lies over the planet's lower
    // edge.
    next.rect.SetFixed({0.5f, 0}, {0, 20 + kPlanetSide - 70}, {720, 180});
    auto& nextButton = Widgets::TextButton(next, "Button", popups::Localized("map_next_level_btn"), ButtonStyle::Accent, 60);
    nextButton.gameObject().rect.SetFixed({0.5f, 0.5f}, {0, 0}, {640, Widgets::kButtonHeight});
    nextButton.onClick.Add([m = &w] { m->OnNextLevel(); });
    next.SetActive(false);
    w.nextLevel_ = &next;
    Text& done = Widgets::Label(win, "AllDone", popups::Localized("map_all_done"), 46, "accent_lime");
    done.gameObject().rect.SetFixed({0.5f, 0}, {0, 20 + kPlanetSide - 60}, {900, 120});
    done.gameObject().SetActive(false);
    w.allDone_ = &done.gameObject();

    // ---- the mission panels ----
    GameObject& list = win.CreateChild("Missions");
    // The list begins at 20 + 800 + 24 = 844, clear of the planet's square.
    list.rect.Stretch(0, 20 + kPlanetSide + 24, 0, 0);
    Text& title = Widgets::Label(list, "Title", popups::Localized("map_missions_title"), 44, "text_secondary",
                                 engine::TextAlign::Left);
    title.gameObject().rect.SetFixed({0, 0}, {300, 24}, {520, 56});
    constexpr float kPanelH = 150, kGap = 14, kTop = 60;
    for (int n = 0; n < kSlots; ++n) {
        // Centre of row n: 60 + 75 = 135 for the first, then 164 further down for each next one,
        // giving 299 and 463.
        const float y = kTop + n * (kPanelH + kGap) + kPanelH / 2;
        // The placeholder takes the same place as the mission panel. RefreshSlots shows at most
        // one of the two, depending on whether the slot holds a mission.
        GameObject& holder = Widgets::Panel(list, "Placeholder_" + std::to_string(n + 1), Skin::PanelInner);
        holder.rect.SetFixed({0.5f, 0}, {0, y}, {1020, kPanelH});
        Widgets::Picture(holder, "Icon", "Sprites/Icons/question", {0, 0.5f}, {90, 0}, {96, 96}).color.a = 90;
        holder.GetComponent<Image>()->color.a = 120;

        auto& panelButton = Widgets::TextButton(list, "Panel_" + std::to_string(n + 1), "", ButtonStyle::Secondary);
        GameObject& panel = panelButton.gameObject();
        panel.rect.SetFixed({0.5f, 0}, {0, y}, {1020, kPanelH});
        panelButton.playClickSound = true;
        panelButton.onClick.Add([m = &w, n] { m->OpenMission(n); });
        Slot& s = w.slots_[size_t(n)];
        s.root = &panel;
        s.placeholder = &holder;
        s.icon = &Widgets::Picture(panel, "Icon", "", {0, 0.5f}, {90, 0}, {108, 108});
        GameObject& badge = Widgets::Badge(panel, "Number", std::to_string(n + 1));
        badge.rect.SetFixed({0, 0}, {40, 34}, {60, 60});
        s.goal = &Widgets::Label(panel, "Goal", "", 40, "text_primary", engine::TextAlign::Left);
        // Label and bar are placed by their centres; 475 - 300 and 465 - 290 both put the left
        // edge at 175. The bar ends at 755, before the Claim button, which starts at 1020 - 130 -
        // 110 = 780.
        s.goal->gameObject().rect.SetFixed({0, 0}, {175 + 300, 44}, {600, 60});
        auto bar = Widgets::ProgressBar(panel, "Progress");
        bar.root->rect.SetFixed({0, 1}, {175 + 290, -42}, {580, 52});
        s.fill = bar.fill;
        s.caption = bar.caption;
        auto& claim = Widgets::TextButton(panel, "Claim", popups::Localized("ui_claim"), ButtonStyle::Accent, 46);
        claim.gameObject().rect.SetFixed({1, 0.5f}, {-130, 0}, {220, 132});
        // Claim does the same as tapping the panel: the reward itself is not given here.
        claim.onClick.Add([m = &w, n] { m->OpenMission(n); });
        claim.gameObject().SetActive(false);
        s.claim = &claim;
        panel.SetActive(false);
    }
    return w;
}

void UIMap::BindTo(UICore& ui) { ui.map.Set(this); }

Vec2 UIMap::RegionPoint(int regionId) {
    // Ids start at 1 while the table starts at 0. An id outside the range gives the centre of the
    // art, so a bad id still yields a point on the planet.
    if (regionId < 1 || regionId > PlanetSave::kRegionsCount) return {kArt / 2, kArt / 2};
    return kRegionPoints[regionId - 1];
}

// Turns art units into an offset from the planet's centre. Region 2 at {239, 145} gives (239 / 512
// - 0.5) * 800, about -26.6, and (145 / 512 - 0.5) * 800, about -173.4. The object has to be a
// child of the planet for this to fit.
void UIMap::PlaceOnRegion(GameObject& obj, int regionId, Vec2 offset) {
    Vec2 p = RegionPoint(regionId);
    // Read before SetFixed overwrites the offsets. The difference equals the size only because
    // these objects have both anchors at one point.
    Vec2 size{obj.rect.offsetMax.x - obj.rect.offsetMin.x, obj.rect.offsetMax.y - obj.rect.offsetMin.y};
    obj.rect.SetFixed({0.5f, 0.5f}, {(p.x / kArt - 0.5f) * kPlanetSide + offset.x, (p.y / kArt - 0.5f) * kPlanetSide + offset.y},
                      size);
}

void UIMap::Show() {
    // A repeated Show changes nothing and does not update the missions again.
    if (Active()) return;
    UIBase::Show();
    // The missions are brought up to date before the first drawing, so the window does not open on
    // an older list.
    if (PlanetSave* planet = CurrentPlanet()) MissionRules::UpdateLevelMissions(*planet);
    RefreshRegions();
    RefreshSlots();
}

// Stricter than Active(): the map also counts as unseen while a reward or level-up window covers
// it. Without a UI there is nothing to cover it, so being active is enough.
bool UIMap::MapSeen() const {
    if (!Active()) return false;
    UICore* ui = Core::UI();
    if (!ui) return true;
    for (UIBase* cover : {ui->rewardPopup.Window(), ui->rankLevelUpWindow.Window(), ui->cardLevelUpWindow.Window()})
        if (cover && cover->Active()) return false;
    return true;
}

void UIMap::Update(float dt) {
    PlanetSave* planet = CurrentPlanet();
    if (!planet) return;
    // Comes before the check for an open window, so the bubbles get the elapsed time while the map
    // is closed too, with MapSeen() false.
    bubbles_.Update(*planet, MapSeen(), dt);
    if (!Active()) return;
    RefreshRegions();
    RefreshSlots();
    RefreshBubbles();
}

void UIMap::RefreshRegions() {
    PlanetSave* planet = CurrentPlanet();
    if (!planet) return;
    for (int id = 1; id <= PlanetSave::kRegionsCount; ++id) {
        const RegionSave* save = planet->GetRegion(id);
        // A region without a save counts as empty. The clamp keeps the product below within a
        // byte, since a value outside 0 to 1 would not fit uint8_t.
        float p = save ? std::clamp(save->value, 0.0f, 1.0f) : 0;
        // A region fills in as its mission goes; a done one is solid.
        regions_[size_t(id - 1)]->color.a = uint8_t(255 * (p >= 1 ? 1.0f : 0.9f * p));
    }
    if (GameObject* n = nextLevel_.Get()) n->SetActive(MissionRules::CanLevelUp(*planet));
    // Reaching the last level is not enough: the message waits until no mission is active any
    // more.
    if (GameObject* d = allDone_.Get())
        d->SetActive(planet->currentLevel >= LevelUp::kMaxLevel && planet->missions.activeMissions.empty());
}

void UIMap::RefreshSlots() {
    PlanetSave* planet = CurrentPlanet();
    if (!planet) return;
    const auto& active = planet->missions.activeMissions;
    const int max = MissionRules::MaxActiveMissions(planet->currentLevel);
    const int levelCount = MissionRules::LevelMissionCount(*planet);
    // Counts the missions not yet finished, the active ones included, which is why it can be
    // compared with a slot index below. The max guards against more finished missions than the
    // level lists.
    const int left = std::max(0, levelCount - int(planet->missions.finishedMissions.size()));
    for (int n = 0; n < kSlots; ++n) {
        Slot& s = slots_[size_t(n)];
        GameObject* root = s.root.Get();
        // A slot gets a mission only within both the list and the level's limit. With a limit of
        // 3, 2 missions left and 1 active, the first slot shows its panel, the second a
        // placeholder and the third nothing.
        MissionSave* mission = n < int(active.size()) && n < max ? active[size_t(n)].get() : nullptr;
        if (root) root->SetActive(mission != nullptr);
        // Empty slots the level could still fill show a placeholder.
        if (GameObject* holder = s.placeholder.Get()) holder->SetActive(!mission && n < std::min(max, left));
        if (GameObject* marker = markers_[size_t(n)].Get()) {
            marker->SetActive(mission && mission->regionId > 0);
            // Raises the pin by 110 * 0.37, about 41 units, so that it stands above the region's
            // point instead of being centred on it.
            if (mission && mission->regionId > 0) PlaceOnRegion(*marker, mission->regionId, {0, -kMarker * 0.37f});
        }
        if (!mission) {
            // Forgetting the id makes the slot redraw in full when a mission next appears in it.
            s.shownId.clear();
            continue;
        }
        // By save id: a new mission may take the memory of the one it replaces.
        const bool changed = s.shownId != mission->missionSaveId;
        // Picture and goal text are written once per mission; the progress part below then runs as
        // well, because changed also gets past the early exit.
        if (changed) {
            s.shownId = mission->missionSaveId;
            s.icon->sprite = MissionSprite(*mission);
            s.goal->SetText(mission->GetMissionGoalName());
        }
        // The bar and its text change with the progress only.
        if (!changed && mission->Value() == s.shownValue && s.shownNotation == NUtils::NotationChanges()) continue;
        s.shownValue = mission->Value();
        s.shownNotation = NUtils::NotationChanges();
        const float progress = mission->GetMissionProgress();
        s.fill->fillAmount = progress;
        // The caption shows the first goal only. A mission without goals gets 1, so there is still
        // a number to write after the slash.
        const BigInt goal = mission->goalsData.empty() ? BigInt(1) : mission->goalsData.front().value;
        // The shown value is capped at the goal: 12 of 10 reads "10 / 10".
        if (s.caption)
            s.caption->SetText(NUtils::FormatMoney(std::min(s.shownValue, goal)) + " / " + NUtils::FormatMoney(goal));
        s.claim->gameObject().SetActive(progress >= 1.0f);
    }
}

void UIMap::RefreshBubbles() {
    for (bool isFree : {true, false}) {
        const MapBubbles::Bubble& b = isFree ? bubbles_.free : bubbles_.rewarded;
        Bubble& view = isFree ? free_ : rewarded_;
        GameObject* root = view.root.Get();
        if (!root) continue;
        const bool shown = b.active && b.regionIndex >= 0;
        // Picture, amount and place are written at the moment the bubble appears, not on each
        // refresh. It compares the bubble's own flag with the wanted state, so the pulse plays
        // once per appearance.
        if (root->ActiveSelf() != shown) {
            root->SetActive(shown);
            if (shown) {
                PlanetSave* planet = CurrentPlanet();
                // regionIndex is a position in the planet's list, while PlaceOnRegion wants an id,
                // hence the lookup. An index past the end falls back to region 1.
                int regionId = planet && b.regionIndex < int(planet->regions.size())
                                   ? planet->regions[size_t(b.regionIndex)]->id
                                   : 1;
                PlaceOnRegion(*root, regionId, {0, 30});
                view.icon->sprite = b.money == MoneyType::Experience ? "Sprites/Icons/experience" : "Sprites/Icons/soft_small";
                view.amount->SetText(b.money == MoneyType::Experience ? b.reward.ToString() : NUtils::FormatMoney(b.reward));
                PulseOnce(*root, 1.15f, 0.12f);
            }
        }
    }
}

void UIMap::OpenMission(int slot) {
    PlanetSave* planet = CurrentPlanet();
    UICore* ui = Core::UI();
    // The index is checked against the current list, since the slot number was fixed when the
    // button was built and the list may have shrunk.
    if (!planet || !ui || slot < 0 || slot >= int(planet->missions.activeMissions.size())) return;
    MissionSave& mission = *planet->missions.activeMissions[size_t(slot)];
    if (UIRewardDetails* details = ui->rewardDetailsPopup.Get()) details->ShowMission(mission);
    // Listeners hear only of a completed mission in the first slot, after its details were asked
    // to open; other taps just open the details.
    if (slot == 0 && mission.isCompleted) OnRewardButtonClickedAction.Raise(mission);
}

// Returns a zero point when the button does not exist. It does not check visibility;
// IsNextLevelButtonShown answers that.
engine::Vec2 UIMap::GetNextLevelButtonPoint() const {
    const GameObject* panel = nextLevel_.Get();
    const GameObject* button = panel ? panel->Find("Button") : nullptr;
    return button ? Widgets::EdgePoint(*button, {0, 0}) : engine::Vec2{};
}

bool UIMap::IsNextLevelButtonShown() const {
    const GameObject* panel = nextLevel_.Get();
    // Looks at the whole hierarchy, so a closed map gives false even if the panel's own flag is
    // still on.
    return panel && panel->ActiveInHierarchy();
}

engine::Vec2 UIMap::GetMissionItemPanelPoint(int slot) const {
    if (slot < 0 || slot >= kSlots) return {};
    const Slot& s = slots_[size_t(slot)];
    // Prefers the Claim button while it can be seen, and otherwise falls back to a point on the
    // mission's panel.
    if (s.claim && s.claim->gameObject().ActiveInHierarchy()) return Widgets::EdgePoint(s.claim->gameObject(), {0, 0});
    const GameObject* root = s.root.Get();
    return root ? Widgets::EdgePoint(*root, {-1, 0}, 2) : engine::Vec2{};
}

void UIMap::OnNextLevel() {
    PlanetSave* planet = CurrentPlanet();
    UICore* ui = Core::UI();
    // The rule is checked again at the tap, because the button's visibility dates from the last
    // refresh.
    if (!planet || !ui || !MissionRules::CanLevelUp(*planet)) return;
    UINextLevelWindow* window = ui->nextLevelPopup.Get();
    if (!window) return;
    window->Show();
    // Raised after Show, so listeners find the window already open; if the window is missing they
    // hear nothing.
    OnNextlevelButtonClicked.Raise();
}

void UIMap::TapBubble(bool isFree) {
    PlayerData* player = Core::Player();
    if (!player) return;
    MapBubbles::Bubble& b = isFree ? bubbles_.free : bubbles_.rewarded;
    Bubble& view = isFree ? free_ : rewarded_;
    // Copied because b refers to live bubble state, while the flight and the popup's callbacks
    // need the values after Tap, some of them much later.
    const MoneyType money = b.money;
    const BigInt reward = b.reward;
    switch (bubbles_.Tap(b, *player)) {
        case MapBubbles::Tapped::Paid:
            if (GameObject* root = view.root.Get()) Fly(money, reward, *root);
            break;
        case MapBubbles::Tapped::AskForVideo: {
            UICore* ui = Core::UI();
            UIRewardedResourcesPopup* popup = ui ? ui->rewardedResourcesPopup.Get() : nullptr;
            if (!popup) {
                // With no popup there will be no onHidden, so the dialog is reported closed at
                // once.
                bubbles_.DialogClosed();
                break;
            }
            if (!popup->rewardedVideo) popup->rewardedVideo = rewardedVideo;
            // Both callbacks are set before Show and replace those of an earlier tap. They capture
            // this, so the map must live as long as the popup can call them.
            popup->onHidden = [this] { bubbles_.DialogClosed(); };
            popup->onAdsFinished = [this, money, reward] {
                // The player is looked up anew, as time has passed since the tap. The flight then
                // starts from the planet, not from the bubble.
                if (PlayerData* p = Core::Player()) bubbles_.VideoWatched(*p);
                if (GameObject* root = planet_.Get()) Fly(money, reward, *root);
            };
            popup->Show(money, reward);
            break;
        }
        case MapBubbles::Tapped::Nothing: break;
    }
}

void UIMap::Fly(MoneyType money, const BigInt& amount, GameObject& from) {
    PlanetSave* planet = CurrentPlanet();
    UICore* ui = Core::UI();
    UIGame* game = ui ? ui->game.Get() : nullptr;
    TopPanel* top = game ? game->GetTopPanel() : nullptr;
    GameObject* layer = game ? game->GetExpFXParent() : nullptr;
    // Leaves before the hold is taken, so an empty amount does not freeze the counter.
    if (!planet || amount.Sign() <= 0) return;
    const bool xp = money == MoneyType::Experience;
    // The counter holds what it shows until the flight has landed, then catches up.
    (xp ? planet->ExpSyncHoldersCount : planet->SoftSyncHoldersCount) += 1;
    // Kept by value because the release runs seconds later, when another planet may be current.
    // The release then looks the planet up again and leaves a different one's count alone.
    const int planetId = planet->planetId;
    auto release = [planetId, xp] {
        PlanetSave* held = CurrentPlanet();
        if (!held || held->planetId != planetId) return;
        int& count = xp ? held->ExpSyncHoldersCount : held->SoftSyncHoldersCount;
        // Keeps the count from going below zero if it was reset in the meantime.
        if (count > 0) count -= 1;
    };
    // The hold ends by time, not by the landing. Without a Core to run the timer it is released at
    // once, otherwise the counter would stay frozen.
    if (Core* core = Core::Instance()) core->WaitBefore(3.0f, release);
    else release();
    GameObject* target = top ? (xp ? top->ExperienceTarget() : top->SoftTarget()) : nullptr;
    // Checked only after the release is arranged, so the hold still ends when there is nowhere to
    // draw the flight.
    if (!layer || !target) return;
    if (xp) {
        FlyExperience(*layer, PixelCentre(from), CounterIconPoint(*target), amount);
        return;
    }
    // Soft money flies as three effects whose last argument steps through 0, 0.1 and 0.2; their
    // number does not depend on the amount.
    for (int i = 0; i < 3; ++i)
        FlyEffect(GameManager::SoftEffect, *layer, PixelCentre(from), CounterIconPoint(*target), 0.7f, {}, 0.1f * float(i));
}

}  // namespace zaridid

/*
 * Shows the current period's card offers in a grid of cells under a countdown. SetupTime renews a
 * period that has ended, UpdateUI fills the slots and matches them to cells, and Tick rewrites the
 * countdown. Update drives all three, and calls SetupTime before UpdateUI so that the slots are
 * filled for the new period, not the ended one. The period's start and its cards live in the
 * planet's save; the block itself keeps just its widgets, the cells and the timing of its updates.
 */
#include "game/ui/store/UICardStoreBlock.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/ui/Layout.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/CardStoreRules.h"
#include "game/startup/Core.h"
#include "game/ui/UIAccess.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/store/UIStoreCardCell.h"

namespace zaridid {

using engine::GameObject;

namespace {

constexpr float kTitleHeight = 96;
constexpr int kColumns = 3;

// Points into the game data, which keeps ownership; null until that data is there.
const CardsStoreBlockSettings* Settings() {
    const GameData* data = Core::GameData();
    return data ? &data->CardsStoreBlockSettings : nullptr;
}

}  // namespace

UICardStoreBlock& UICardStoreBlock::Build(GameObject& parent, IRewardedVideo* video) {
    GameObject& obj = parent.CreateChild("CardStore");
    obj.rect.pivot = {0.5f, 0};
    // The height of 0 is a placeholder: fitToContent below sizes the block to its title and cells.
    obj.rect.SetFixed({0, 0}, {0, 0}, {1032, 0});
    auto& column = obj.AddComponent<engine::VerticalLayoutGroup>();
    column.controlChildWidth = true;
    column.fitToContent = true;
    column.spacing = 8;
    column.padding = {0, 0, 0, 16};

    engine::Text& title = Widgets::Label(obj, "Title", "", 44, "text_secondary");
    title.autoSize = true;
    title.minFontSize = 28;
    title.gameObject().rect.SetFixed({0, 0}, {0, 0}, {1032, kTitleHeight});

    GameObject& slots = obj.CreateChild("Slots");
    slots.rect.pivot = {0.5f, 0};
    auto& grid = slots.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {UIStoreCardCell::kWidth, UIStoreCardCell::kHeight};
    grid.spacing = {16, 24};
    grid.constraintCount = kColumns;
    grid.childAlignment = engine::Align::UpperCenter;
    grid.fitToContent = true;

    auto& block = obj.AddComponent<UICardStoreBlock>();
    block.video_ = video;
    block.title_ = &title;
    block.slots_ = &slots;
    return block;
}

std::string UICardStoreBlock::FormatTimeLeft(int64_t secondsLeft, std::string_view hours, std::string_view minutes,
                                             std::string_view seconds) {
    // Without the clamp, an overdue period would print negative parts. 93784 s is 26 h 3 min 4 s
    // and reads as 2, 03 and 04.
    const int64_t left = std::max<int64_t>(0, secondsLeft);
    // The hours of the day part only: a period longer than a day shows its days nowhere.
    return fmt::format("{} {} : {:02} {} : {:02} {}", left / 3600 % 24, hours, left / 60 % 60, minutes, left % 60,
                       seconds);
}

// Changes nothing in the save while the period still runs, so it can be called on each showing of
// the store. Setting built_ keeps Update from doing the first setup again.
void UICardStoreBlock::SetupTime() {
    built_ = true;
    PlanetSave* planet = ReadyPlanet();
    if (!planet || !planet->IsCurrentCardOfferOver()) return;
    planet->ResetCardOfferStartTime();
    planet->ClearCardStoreItems();
}

void UICardStoreBlock::UpdateUI() {
    built_ = true;
    PlanetSave* planet = ReadyPlanet();
    const CardsStoreBlockSettings* settings = Settings();
    const GameData* data = Core::GameData();
    if (!planet || !settings || !data) return;
    const std::vector<CardStoreItemSave*> filled =
        CardStoreRules::FillSlots(*planet, *settings, data->Cards, Core::Context().random);

    // All cells are hidden first and the filled ones switched back on below, so a slot that is no
    // longer filled does not keep showing its old card.
    for (const auto& handle : cells_)
        if (UIStoreCardCell* cell = handle.Get()) cell->gameObject().SetActive(false);
    std::vector<std::pair<int, UIStoreCardCell*>> shown;
    for (CardStoreItemSave* save : filled) {
        auto slot = std::find_if(settings->items.begin(), settings->items.end(),
                                 [id = save->id](const CardStoreItemData& item) { return item.id == id; });
        // A saved card whose slot id is not in the settings gets no cell.
        if (slot == settings->items.end()) continue;
        UIStoreCardCell& cell = CellFor(slot->id);
        cell.gameObject().SetActive(true);
        cell.UpdateData(*slot, *save);
        shown.emplace_back(slot->order, &cell);
    }
    // The row reads in the slots' order, whatever order they were filled in.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Going up from 0 puts the shown cells first, with the hidden ones behind them. Slots of order
    // 3, 1 and 2 end up at indices 2, 0 and 1; equal orders keep the order they were filled in.
    for (size_t i = 0; i < shown.size(); ++i) shown[i].second->gameObject().SetSiblingIndex(i);
    // Writes the title at once instead of leaving it until the next second.
    Tick();
}

UIStoreCardCell* UICardStoreBlock::Cell(int slotId) const {
    // A cell that has been destroyed leaves an empty handle, which is passed over here; CellFor
    // then builds a new cell for that slot.
    for (const auto& handle : cells_)
        if (UIStoreCardCell* cell = handle.Get(); cell && cell->SlotId() == slotId) return cell;
    return nullptr;
}

UIStoreCardCell& UICardStoreBlock::CellFor(int slotId) {
    if (UIStoreCardCell* cell = Cell(slotId)) return *cell;
    UIStoreCardCell& cell = UIStoreCardCell::Build(*slots_, slotId, video_);
    cells_.emplace_back(&cell);
    return cell;
}

void UICardStoreBlock::Update(float dt) {
    // Runs on the first update if neither SetupTime nor UpdateUI has been called before.
    if (!built_) {
        SetupTime();
        UpdateUI();
        return;
    }
    sinceTick_ += dt;
    if (sinceTick_ < 1) return;
    // The part beyond one second is dropped. The countdown does not drift from this, because Tick
    // works it out from the clock and not from dt.
    sinceTick_ = 0;
    PlanetSave* planet = ReadyPlanet();
    if (planet && planet->IsCurrentCardOfferOver()) {
        SetupTime();
        UpdateUI();
        return;
    }
    Tick();
}

void UICardStoreBlock::Tick() {
    PlanetSave* planet = ReadyPlanet();
    const CardsStoreBlockSettings* settings = Settings();
    if (!planet || !settings) return;
    // Start plus period minus now, in seconds: 1000 + 7200 - 5000 leaves 3200, shown as 0 h : 53
    // min : 20 sec.
    const int64_t left = planet->cardOfferTimerStartSec + settings->updatePeriodSec - engine::Clock::UnixSeconds();
    title_->SetText(popups::Localized("shop_microbes_appear_after") + " " +
                    FormatTimeLeft(left, popups::Localized("infection_acceleration_hours"),
                                   popups::Localized("infection_acceleration_minutes"),
                                   popups::Localized("infection_acceleration_seconds")));
}

}  // namespace zaridid

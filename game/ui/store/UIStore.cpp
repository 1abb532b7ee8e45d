/*
 * Builds the store page once, then keeps its changing parts current. Build creates the groups from
 * a table, fills them with cells and records them in the scroll view, which finds groups by id to
 * scroll to them and switches their cells for the tutorial. Show and the offers manager's change
 * event both lead to UpdateData, which throws the carousel away and builds it again from the
 * active offers, while Hide empties it. The tab's badge works apart from the page, polling the
 * planet's save on its own timer.
 */
#include "game/ui/store/UIStore.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/ChestRules.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/PinnedGroupTitle.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/rules/offers/OffersManager.h"
#include "game/ui/PagginatorPoint.h"
#include "game/ui/store/UICardStoreBlock.h"
#include "game/ui/store/UIStoreOfferCell.h"
#include "game/ui/store/UIStoreCells.h"

namespace zaridid {

using engine::GameObject;
using popups::Localized;

namespace {
constexpr float kSnapDelay = 0.2f;
constexpr float kOfferHeight = 620;
constexpr int kColumns = 3;

// What the store sells, and for how much: the screen's own table, as a designer sets it.
constexpr int kTutorialChest = 5;   // the free chest the tutorial hands out
constexpr int kVideoChest = 5;      // the chest a video pays for, once per cool-down
// The order here is the order on screen; the object names carry the chest id, not the position, so
// the second cell is Chest_7.
constexpr int kStoreChests[] = {1, 7, 2, 3, 4};
constexpr int kFreeGems = 10;
// Cells are named by position from 1, so inserting a pack in the middle renames the objects after
// it.
constexpr const char* kGemPacks[] = {"zaridid.gems_tiny", "zaridid.gems_small", "zaridid.gems_medium",
                                     "zaridid.gems_large", "zaridid.gems_huge"};
constexpr RewindCellData kRewinds[] = {
    {3600, 40, RewardType::RewindTimeBronse, 1},
    {4 * 3600, 120, RewardType::RewindTimeSilver, 2},
    {24 * 3600, 500, RewardType::RewindTimeGold, 3},
};
constexpr const char* kCoinPacks[] = {"soft_pack_small", "soft_pack_big"};
struct SciencePack {
    int hardPrice, experience;
};
constexpr SciencePack kSciencePacks[] = {{50, 250}, {250, 1500}, {800, 6000}};

struct GroupDef {
    UIStoreGroups id;
    const char* name;
    const char* titleKey;
};
// Order sets the order in the list and under the pinned title. Build dereferences Items() for each
// of these six ids without a check, so removing an entry also means removing the code that fills
// it.
constexpr GroupDef kGroups[] = {
    {UIStoreGroups::Offers, "Offers", "store_group_offers"},
    {UIStoreGroups::Cards, "Cards", "store_group_cards"},
    {UIStoreGroups::Chests, "Chests", "store_group_chests"},
    {UIStoreGroups::HardMoney, "HardMoney", "store_group_gems"},
    {UIStoreGroups::TimeRewind, "TimeRewind", "store_group_rewind"},
    {UIStoreGroups::Experience, "Experience", "store_group_xp"},
};

// Turns a group's item object into a three-column grid that grows with its cells. The chest group
// shows six cells in two rows, and a third row appears when the tutorial's free chest is switched
// on.
GameObject& CellGrid(GameObject& items) {
    auto& grid = items.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {UIStoreCell::kWidth, UIStoreCell::kHeight};
    grid.spacing = {14, 18};
    grid.constraintCount = kColumns;
    grid.childAlignment = engine::Align::UpperCenter;
    grid.fitToContent = true;
    return items;
}

// A cell's button presses go through SetAllButtonsInteractable too.
template <class T>
T& Keep(std::vector<engine::Handle<UIStoreCell>>& cells, T& cell) {
    // Only cells passed through here are reached by SetAllButtonsInteractable; the offer cards and
    // the card store block are not among them.
    cells.push_back(&cell);
    return cell;
}
}  // namespace

// ---- the grouped list ----

GameObject* UIStoreScrollView::Group(UIStoreGroups group) const {
    for (const GroupParts& g : groups_)
        if (g.id == group) return g.root.Get();
    return nullptr;
}

GameObject* UIStoreScrollView::Items(UIStoreGroups group) const {
    for (const GroupParts& g : groups_)
        if (g.id == group) return g.items.Get();
    return nullptr;
}

// Only records the request; Update carries it out. A second call before then replaces the group
// and restarts the delay, so the last request wins.
void UIStoreScrollView::SnapTo(UIStoreGroups group) {
    pendingGroup_ = group;
    pendingIn_ = kSnapDelay;
}

void UIStoreScrollView::ScrollToNormalizedPosition(float position) {
    if (engine::ScrollRect* scroll = scroll_.Get()) {
        scroll->StopMovement();
        // The scroll rect counts from the top down, the reverse of this method's argument:
        // position 1 becomes 0, the top, and position 0 becomes 1, the bottom.
        scroll->SetNormalizedPosition({0, 1 - position});
    }
}

void UIStoreScrollView::PlaceAt(UIStoreGroups group) {
    engine::ScrollRect* scroll = scroll_.Get();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    GameObject* root = Group(group);
    // An offers group hidden for want of offers ends up here as well, since UpdateData deactivates
    // its root.
    if (!content || !root || !root->ActiveInHierarchy()) {
        ScrollToNormalizedPosition(0);
        return;
    }
    // The rectangles read below are only right once pending layout changes have been applied.
    engine::LayoutGroup::RebuildAll();
    const engine::CanvasLayout layout = engine::CanvasLayout::Current();
    const engine::Rect top = engine::Canvas::ResolveRect(*content, layout);
    const engine::Rect at = engine::Canvas::ResolveRect(*root, layout);
    // ResolveRect gives output pixels while the scroll position is in layout units, so the
    // distance is divided by the scale. A scale of zero or less would make that division
    // meaningless.
    const engine::Vec2 unit = engine::Canvas::UnitScale(scroll->gameObject(), layout);
    if (unit.y <= 0) return;
    // The content's rest position is 0 (its top at the view's top); the list keeps it in range.
    scroll->StopMovement();
    // With the content's top at -300, the group's at 900 and a scale of 1.5, the result is -(900 +
    // 300) / 1.5 = -800. Measuring from the content's own top makes the result independent of how
    // far the list is scrolled now. The horizontal position is kept.
    scroll->SetPosition({content->rect.AnchoredPosition().x, -(at.y - top.y) / unit.y});
}

void UIStoreScrollView::Update(float dt) {
    // A negative value means nothing is pending. The countdown may step past zero, say from 0.05
    // to -0.01, and still falls through to the snap once; setting -1 afterwards returns it to
    // idle.
    if (pendingIn_ < 0) return;
    pendingIn_ -= dt;
    if (pendingIn_ > 0) return;
    pendingIn_ = -1;
    PlaceAt(pendingGroup_);
}

void UIStoreScrollView::SetAllButtonsInteractable(bool interactable) {
    for (const auto& handle : cells_)
        if (UIStoreCell* cell = handle.Get()) cell->SetInteractable(interactable);
}

void UIStoreScrollView::SetScrollEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = scroll_.Get()) {
        scroll->StopMovement();
        scroll->vertical = enabled;
    }
}

void UIStoreScrollView::SetFreeChestActive(bool active) {
    if (UIStoreChestCell* cell = freeChest_.Get()) cell->gameObject().SetActive(active);
}

void UIStoreScrollView::SetAdsChestActive(bool active) {
    if (UIStoreChestCell* cell = adsChest_.Get()) cell->gameObject().SetActive(active);
}

UIStoreChestCell* UIStoreScrollView::GetFreeChestCell() const { return freeChest_.Get(); }

engine::Vec2 UIStoreScrollView::GetFreeChestPoint(engine::Vec2 edge, float multiplier) const {
    UIStoreChestCell* cell = freeChest_.Get();
    const engine::Button* button = cell ? cell->Button() : nullptr;
    return button ? Widgets::EdgePoint(button->gameObject(), edge, multiplier) : engine::Vec2{};
}

// ---- the page ----

void UIStore::BindTo(UICore& ui) { ui.store.Set(this); }

void UIStore::Show() {
    UIBase::Show();
    UpdateData();
    // The card store is set up only once here, on the first show; unlike the carousel, later shows
    // leave it as it is.
    if (!shownOnce_)
        if (UICardStoreBlock* cards = cardStore_.Get()) {
            cards->SetupTime();
            cards->UpdateUI();
        }
    shownOnce_ = true;
}

void UIStore::Hide() {
    Clean();
    UIBase::Hide();
}

void UIStore::Clean() {
    // Out of the layout at once, gone at the end of the frame.
    for (auto* list : {&offerCells_, &dotObjects_}) {
        for (auto& handle : *list)
            if (GameObject* obj = handle.Get()) {
                obj->SetActive(false);
                engine::Engine::Get().Destroy(obj);
            }
        list->clear();
    }
}

void UIStore::UpdateData() {
    // Runs before the checks below, so old pages and dots go away even when the method then
    // returns early.
    Clean();
    UIStoreScrollView* list = list_.Get();
    engine::ScrollRect* carousel = carousel_.Get();
    IOffersManager* manager = Core::OffersManager();
    if (!list || !carousel) return;
    std::vector<OfferData> offers;
    // False asks only for the offers the store lists; one that the offer popup has yet to present
    // stays out. Without a manager the list is empty and the group is hidden.
    if (manager) offers = manager->GetActiveOffers(false);
    for (size_t i = 0; i < offers.size(); ++i) {
        GameObject& page = Widgets::AddPage({carousel, carousel->content.Get()}, "Page_" + std::to_string(i));
        UIStoreOfferCell::Build(page, "Offer_" + std::to_string(i)).UpdateData(offers[i]);
        offerCells_.push_back(&page);
    }
    // A single offer has nothing to page through, so dots appear from two offers up.
    if (offers.size() > 1)
        for (size_t i = 0; i < offers.size(); ++i)
            dotObjects_.push_back(&PagginatorPoint::Build(*dots_.Get(), "Dot_" + std::to_string(i)).gameObject());
    if (GameObject* group = list->Group(UIStoreGroups::Offers)) group->SetActive(!offers.empty());
    // The new pages need their places before the carousel can be put on the first one. That jump
    // is not animated, and the first dot is lit directly instead of relying on a page-change
    // event.
    engine::LayoutGroup::RebuildAll();
    carousel->SetPage(0, false);
    LightDot(0);
}

void UIStore::LightDot(int page) {
    // Dot i stands for page i, so at most one is lit; a page outside the range turns them all off.
    for (size_t i = 0; i < dotObjects_.size(); ++i)
        if (GameObject* obj = dotObjects_[i].Get())
            if (auto* dot = obj->GetComponent<PagginatorPoint>()) dot->SetActive(int(i) == page);
}

void UIStore::Init() {
    UIBase::Init();
    if (IOffersManager* manager = Core::OffersManager())
        offersToken_ = manager->OffersStateChanged.Add([this] {
            // A hidden page skips the change, because the next Show rebuilds the carousel anyway.
            if (Active()) UpdateData();
        });
}

// The subscription captures this directly, so it has to be removed before the page goes. The token
// stays at its default if Init found no manager, and then there is nothing to remove.
void UIStore::OnDestroy() {
    if (IOffersManager* manager = Core::OffersManager(); manager && offersToken_)
        manager->OffersStateChanged.Remove(offersToken_);
}

void UIStore::ScrollToNormalizedPosition(float position) {
    if (UIStoreScrollView* list = list_.Get()) list->ScrollToNormalizedPosition(position);
}

engine::Vec2 UIStore::GetFreeChestPoint(engine::Vec2 edge, float multiplier) const {
    UIStoreScrollView* list = list_.Get();
    return list ? list->GetFreeChestPoint(edge, multiplier) : engine::Vec2{};
}

UIStore& UIStore::Build(UIGame& game, IRewardedVideo* video) {
    GameObject& area = UIGame::AddPageArea(game.gameObject(), "StorePage");
    GameObject& page = area.CreateChild("Store");
    page.rect.Stretch();

    auto parts = Widgets::VerticalList(page, "List", 20);
    auto& column = *parts.content->GetComponent<engine::VerticalLayoutGroup>();
    column.padding = {24, 8, 24, 48};
    auto& list = parts.scroll->gameObject().AddComponent<UIStoreScrollView>();
    list.scroll_ = parts.scroll;
    PinnedGroupTitle& pin = PinnedGroupTitle::Build(*parts.scroll, UIStoreScrollView::kTitleHeight);

    // Has to come before any cells are built: the code below asks the list for each group's items,
    // and the list finds them in groups_, filled here.
    for (const GroupDef& def : kGroups) {
        const std::string title = Localized(def.titleKey);
        GameObject& group = Widgets::ListGroup(*parts.content, def.name, title, UIStoreScrollView::kTitleHeight);
        GameObject& items = group.CreateChild("Items");
        // With the pivot at the top edge, the items grow downwards as their layout fits itself to
        // the cells.
        items.rect.pivot = {0.5f, 0};
        list.groups_.push_back({def.id, &group, &items});
        pin.AddGroup(group, title);
    }

    auto& cells = list.cells_;
    GameObject& offersItems = *list.Items(UIStoreGroups::Offers);
    auto& offersLayout = offersItems.AddComponent<engine::VerticalLayoutGroup>();
    offersLayout.controlChildWidth = true;
    offersLayout.fitToContent = true;
    offersLayout.spacing = 12;
    Widgets::ScrollParts carousel = Widgets::Pager(offersItems, "Carousel");
    carousel.scroll->gameObject().rect.SetFixed({0, 0}, {0, 0}, {1000, kOfferHeight});
    GameObject& dots = offersItems.CreateChild("Dots");
    dots.rect.SetFixed({0, 0}, {0, 0}, {1000, 36});
    auto& dotsRow = dots.AddComponent<engine::HorizontalLayoutGroup>();
    dotsRow.spacing = 18;
    dotsRow.childAlignment = engine::Align::MiddleCenter;
    GameObject& cardsItems = *list.Items(UIStoreGroups::Cards);
    auto& cardsLayout = cardsItems.AddComponent<engine::VerticalLayoutGroup>();
    cardsLayout.controlChildWidth = true;
    cardsLayout.fitToContent = true;
    UICardStoreBlock& cardStore = UICardStoreBlock::Build(cardsItems, video);
    GameObject& chests = CellGrid(*list.Items(UIStoreGroups::Chests));
    // Only the currency type is set; the value keeps its default.
    InGamePrice free;
    free.type = ProductType::MoneyHard;
    UIStoreChestCell& freeChest = Keep(cells, UIStoreChestCell::Build(chests, "FreeChest", kTutorialChest, free));
    freeChest.gameObject().SetActive(false);  // the tutorial's gift only
    list.freeChest_ = &freeChest;
    // The cast makes Keep return the base type, which the list's handle stores. This way
    // SetAdsChestActive can treat the video chest like the free one.
    list.adsChest_ = &Keep(cells, static_cast<UIStoreChestCell&>(UIStoreFreeChestCell::Build(chests, "AdsChest", kVideoChest)));
    for (int id : kStoreChests) Keep(cells, UIStoreChestCell::Build(chests, "Chest_" + std::to_string(id), id));

    GameObject& gems = CellGrid(*list.Items(UIStoreGroups::HardMoney));
    Keep(cells, UIStoreFreeHardMoneyCell::Build(gems, "FreeGems", BigInt(kFreeGems), video));
    for (size_t i = 0; i < std::size(kGemPacks); ++i)
        Keep(cells, AppStoreButton::Build(gems, "Gems_" + std::to_string(i + 1), kGemPacks[i]));

    GameObject& rewinds = CellGrid(*list.Items(UIStoreGroups::TimeRewind));
    for (size_t i = 0; i < std::size(kRewinds); ++i) {
        UIStoreRewindCell& cell = Keep(cells, UIStoreRewindCell::Build(rewinds, "Rewind_" + std::to_string(i + 1), kRewinds[i]));
        // The warp's sparkle: the list's icon pulses where the time went.
        cell.OnRewind.Add([ptr = &cell] {
            if (GameObject* icon = ptr->gameObject().Find("Icon")) PulseOnce(*icon, 1.35f, 0.15f);
        });
    }
    for (size_t i = 0; i < std::size(kCoinPacks); ++i)
        Keep(cells, InGameProductButton::Build(rewinds, "Coins_" + std::to_string(i + 1), kCoinPacks[i]));

    GameObject& science = CellGrid(*list.Items(UIStoreGroups::Experience));
    for (size_t i = 0; i < std::size(kSciencePacks); ++i)
        Keep(cells, UIStoreScienceCell::Build(science, "Xp_" + std::to_string(i + 1), BigInt(kSciencePacks[i].hardPrice),
                                              BigInt(kSciencePacks[i].experience)));

    auto& store = page.AddComponent<UIStore>();
    store.list_ = &list;
    store.cardStore_ = &cardStore;
    store.carousel_ = carousel.scroll;
    store.dots_ = &dots;
    // The carousel holds a handle, so a page change reported after the store is gone does nothing.
    carousel.scroll->onPageChanged.Add([ptr = engine::Handle<UIStore>(&store)](int page) {
        if (UIStore* s = ptr.Get()) s->LightDot(page);
    });
    if (TabBar* tabs = game.GetTabBar()) {
        // The tab drives the page: selecting it runs Show, which rebuilds the offers, and leaving
        // it runs Hide, which empties them.
        tabs->AddTab(kTab, "Sprites/Icons/store", "tab_store", [ptr = &store] { ptr->Show(); },
                     [ptr = &store] { ptr->Hide(); });
        StoreTabBadge::Attach(*tabs);
    }
    return store;
}

// ---- the tab's badge ----

StoreTabBadge& StoreTabBadge::Attach(TabBar& bar) { return bar.gameObject().AddComponent<StoreTabBadge>(); }

void StoreTabBadge::Update(float dt) {
    // Cool-downs run in whole seconds: a few looks a second are plenty.
    wait_ -= dt;
    // The wait starts at 0, so the first update looks at once; after that the badge looks about
    // every quarter of a second.
    if (wait_ > 0) return;
    wait_ = 0.25f;
    PlanetSave* planet = ReadyPlanet();
    const GameData* data = Core::GameData();
    const TimeManager* time = Core::Time();
    // Stays 0 until the planet, the configuration and the server clock are all there, which hides
    // the badge for the time being.
    int count = 0;
    if (planet && data && time && time->Initialized()) {
        const int64_t now = time->serverTime();
        count += ChestRules::FreeChestReady(*planet, data->Gameplay, now);
        count += ChestRules::CooldownReady(planet->lastFreeMoneyTakenTicks, data->Gameplay, now);
    }
    // shown_ starts at -1, which no count equals, so the first result is written to the tab even
    // when it is 0. After that the tab is touched only on a change.
    if (count == shown_) return;
    TabBar* bar = gameObject().GetComponent<TabBar>();
    AdvancedButton* tab = bar ? bar->Tab(UIStore::kTab) : nullptr;
    // Leaves before shown_ is updated, so a tab that is missing now is tried again at the next
    // look.
    if (!tab) return;
    shown_ = count;
    tab->SetNotificationText(std::to_string(count));
    tab->SetNotificationActive(count > 0);
}

// ---- jumps from prices elsewhere ----

UIGoToStoreButton& UIGoToStoreButton::Attach(GameObject& over, ProductType type) {
    GameObject& area = over.CreateChild("GoToStore");
    area.rect.Stretch();
    area.AddComponent<engine::HitArea>();
    auto& button = area.AddComponent<engine::Button>();
    GameObject& plus = area.CreateChild("Plus");
    // The centre sits 36 in from the right edge; with a width of 56 the mark covers the strip from
    // 64 to 8 before that edge.
    plus.rect.SetFixed({1, 0.5f}, {-36, 0}, {56, 56});
    auto& image = plus.AddComponent<engine::Image>();
    Skin::Apply(image, Skin::IconPlus);
    // Lets a press on the mark through to the area beneath it, which carries the button.
    image.raycastTarget = false;
    auto& go = area.AddComponent<UIGoToStoreButton>();
    go.type_ = type;
    // The click uses its own copy of the type; type_ only serves Type().
    button.onClick.Add([type] { GoToStore::ForProduct(type); });
    return go;
}

}  // namespace zaridid

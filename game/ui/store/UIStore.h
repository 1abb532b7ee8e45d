// UIStore.h — the Store tab: the timed offers in a snapping carousel, then the groups of the
// store's list — offers, cards (the card store), chests, gems, time warps, experience — under
// a pinned title that names the group in view.
//
//   UIStore& store = UIStore::Build(game, &video);          // the page and its tab
//   GoToStore::Open(UIStoreGroups::HardMoney);              // from a price elsewhere
//   store.GetStoreScrollView()->SnapTo(UIStoreGroups::Chests);
//
// The carousel is rebuilt on every show and whenever the offers change, and emptied when the
// page hides; with more than one offer a row of dots follows its page. The card store block
// is built on the first show. What each cell does is in UIStoreCells.h and the card store's
// own header.
//
// Object paths (below the UI root, in the main screen):
//   UI/Game/StorePage/Store                                  the page (this component)
//   UI/Game/StorePage/Store/List                             the list (UIStoreScrollView)
//   UI/Game/StorePage/Store/List/PinnedTitle/Text            the pinned group title
//   UI/Game/StorePage/Store/List/Content/<Group>/Title       Offers, Cards, Chests, HardMoney,
//   UI/Game/StorePage/Store/List/Content/<Group>/Items       TimeRewind, Experience
//   .../Offers/Items/Carousel/Content/Page_<i>/Offer_<i>     an offer (UIStoreOfferCell)
//   .../Offers/Items/Dots/Dot_<i>                            its page dot (PagginatorPoint)
//   .../Cards/Items/CardStore                                the card store (UICardStoreBlock)
//   .../Chests/Items/FreeChest, AdsChest, Chest_<id>         chest cells
//   .../HardMoney/Items/FreeGems, Gems_<n>                   free gems, gem packs
//   .../TimeRewind/Items/Rewind_<n>, Coins_<n>               time warps, coin packs
//   .../Experience/Items/Xp_<n>                              experience packs
//   UI/Game/TabBar/Store                                     the tab ("Badge": free things ready)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "game/config/GameTypes.h"
#include "game/ui/UIBase.h"
#include "game/ui/store/GoToStore.h"

namespace zaridid {

class IRewardedVideo;
class PinnedGroupTitle;
class TabBar;
class UICardStoreBlock;
class UIGame;
class UIStoreCell;
class UIStoreChestCell;

class UIStoreScrollView : public engine::Component {
public:
    static constexpr float kTitleHeight = 96;

    // The group's object, or null when the list has no such group.
    engine::GameObject* Group(UIStoreGroups group) const;
    // Where the group's cells go.
    engine::GameObject* Items(UIStoreGroups group) const;

    // Brings the group's top to the top of the view 0.2 s from now (the layout settles
    // first); a group that is not shown scrolls the list to its bottom.
    void SnapTo(UIStoreGroups group);
    // 1 is the top of the list, 0 its bottom.
    void ScrollToNormalizedPosition(float position);
    engine::ScrollRect* Scroll() const { return scroll_.Get(); }

    // For the tutorial.
    void SetAllButtonsInteractable(bool interactable);
    void SetScrollEnabled(bool enabled);
    void SetFreeChestActive(bool active);
    void SetAdsChestActive(bool active);
    UIStoreChestCell* GetFreeChestCell() const;
    // A point on the free chest cell's button, in output pixels (Widgets::EdgePoint).
    engine::Vec2 GetFreeChestPoint(engine::Vec2 edge, float multiplier) const;

protected:
    void Update(float dt) override;

private:
    friend class UIStore;
    void PlaceAt(UIStoreGroups group);

    struct GroupParts {
        UIStoreGroups id{};
        engine::Handle<engine::GameObject> root, items;
    };
    std::vector<GroupParts> groups_;
    std::vector<engine::Handle<UIStoreCell>> cells_;
    engine::Handle<engine::ScrollRect> scroll_;
    engine::Handle<UIStoreChestCell> freeChest_, adsChest_;
    UIStoreGroups pendingGroup_{};
    float pendingIn_ = -1;
};

class UIStore : public UIBase {
public:
    static constexpr const char* kTab = "Store";
    // The page under the main screen and its tab at the bar's right end.
    static UIStore& Build(UIGame& game, IRewardedVideo* video);

    void Show() override;
    void Hide() override;
    void UpdateData();
    void ScrollToNormalizedPosition(float position);
    UIStoreScrollView* GetStoreScrollView() const { return list_.Get(); }
    engine::Vec2 GetFreeChestPoint(engine::Vec2 edge, float multiplier) const;

    void BindTo(UICore& ui) override;
    // The dots follow the carousel's page.
    void LightDot(int page);

    // Rebuilds the carousel whenever the offers change while the page is open.
    void Init() override;

protected:
    void OnDestroy() override;

private:
    void Clean();

    bool shownOnce_ = false;
    engine::Handle<UIStoreScrollView> list_;
    engine::Handle<UICardStoreBlock> cardStore_;
    engine::Handle<engine::ScrollRect> carousel_;
    engine::Handle<engine::GameObject> dots_;
    std::vector<engine::Handle<engine::GameObject>> offerCells_, dotObjects_;
    engine::EventToken offersToken_{};
};

// The Store tab's badge: how many free things (the video chest, the video gems) are ready.
class StoreTabBadge : public engine::Component {
public:
    static StoreTabBadge& Attach(TabBar& bar);

protected:
    void Update(float dt) override;

private:
    int shown_ = -1;
    float wait_ = 0;
};

// A button over a price or a counter that takes the player to where more of it is sold
// (GoToStore::ForProduct): a transparent press area over `over` with a "+" mark at its
// right end. Object: <over>/GoToStore.
class UIGoToStoreButton : public engine::Component {
public:
    static UIGoToStoreButton& Attach(engine::GameObject& over, ProductType type);
    ProductType Type() const { return type_; }

private:
    ProductType type_{};
};

}  // namespace zaridid

// The offer card: its time text, what it shows of an offer, its rebuilds, and its purchase
// (answered by a store the test holds); and the analytics content of the popup's offer.
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/UIDriver.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/ui/store/UIEventOfferPopup.h"
#include "game/ui/store/UIStoreOfferCell.h"
#include "tests/support/EconomyUiFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

// Checks the offer card apart from the full game, with its surroundings supplied by the test:
// these short words replace the text tables, and a held store replaces the real one. The fixture
// builds one card on a page, hands it the store and an event dispatcher, and records the offers
// announced as bought. A test fills the card with UpdateData, runs a frame, then reads texts or
// clicks by path. A purchase stays open until the test calls Answer, which makes the time in
// between observable. The two text tests call their functions directly.
std::string Words(const char* key) {
    const std::string k = key;
    if (k == "offer_timer_day") return "d";
    if (k == "offer_timer_hour") return "h";
    if (k == "offer_timer_minutes") return "min";
    return "?";
}

// A store that keeps the purchase waiting until the test answers it.
class HeldStore : public PurchaseService {
public:
    // Keeps only the latest callback, so a second purchase before the answer would replace the
    // first; the list of ids would reveal it.
    void Buy(const std::string& productId, Done done) override {
        asked.push_back(productId);
        done_ = std::move(done);
    }
    bool GrantsOnReceipt() const override { return true; }
    // Needs an earlier Buy that is still unanswered. The stored callback is emptied before it
    // runs, so a purchase started from inside it would keep its own callback.
    void Answer(bool bought) { std::exchange(done_, nullptr)(bought); }
    std::vector<std::string> asked;

private:
    Done done_;
};

class UIStoreOfferCellTest : public testing_support::EconomyUiTest {
protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        NewGame();
        page_ = &ui_->CreateChild("Page");
        page_->rect.SetFixed({0.5f, 0.5f}, {0, 0}, {1000, 600});
        cell_ = &UIStoreOfferCell::Build(*page_, "Offer");
        // The card gets plain pointers to the fixture's own store and dispatcher, so a click on
        // Buy ends in objects the test can inspect.
        cell_->store = &store_;
        cell_->broadcaster = &dispatcher_;
        dispatcher_.Register(UIEvent::UIBuyOffer, this, [this](void*, const EventArgsGeneric<EventArgsArray>& e) {
            // The event's first argument must hold an OfferData itself; any_cast throws for
            // another type.
            bought_.push_back(std::any_cast<OfferData>(e.Object1.front()).Uid);
        });
    }
    // The uid doubles as the product id, so what the store was asked for and what was announced as
    // bought can be compared with the same string. The price is fixed at 4, and each reward has id
    // 1.
    static OfferData Offer(const std::string& uid, std::vector<std::pair<RewardType, int>> rewards) {
        OfferData o;
        o.Uid = o.ProductId = uid;
        o.Name = uid + "_name";
        o.Description = uid + "_desc";
        o.StorePrice.value = BigInt(4);
        for (const auto& [type, amount] : rewards) o.Consumables.push_back(std::make_shared<Reward>(1, type, BigInt(amount)));
        return o;
    }
    // The path is relative to the card and must exist, since the found object is dereferenced
    // unchecked.
    std::string Text(const std::string& path) { return std::string(UI::TextOf(*UI::Find("UI/Page/Offer/" + path))); }

    engine::GameObject* page_ = nullptr;
    UIStoreOfferCell* cell_ = nullptr;
    HeldStore store_;
    UIDispatcher dispatcher_;
    std::vector<std::string> bought_;
};

}  // namespace

TEST(OfferTimeTextTest, DaysWithAColumnBelowThatHoursAndMinutesAndDashesWithoutTime) {
    // Smaller units are cut off, not rounded: 90061 s is 1 day and 1 hour with 61 s dropped, and
    // 86399 s stays at 23 h 59 min. 59 s still counts as time left and reads as zeros, while 0, a
    // negative value and no value give dashes.
    const std::pair<std::optional<int64_t>, const char*> cases[] = {
        {90061, "01 d : 01 h"},   {86400, "01 d : 00 h"},    {86399, "23 h:59 min"},
        {3661, "01 h:01 min"},    {59, "00 h:00 min"},      {10 * 86400 + 5 * 3600, "10 d : 05 h"},
        {0, "--:--"},             {-5, "--:--"},            {std::nullopt, "--:--"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds ? std::to_string(*seconds) : "no timer");
        EXPECT_EQ(OfferTimeText(seconds, Words), text);
    }
}

TEST(OfferContentTextTest, MoneyRewardsByKindAndAmountOthersEmptyJoinedBySlashes) {
    // A reward without text keeps its place between the slashes. Hard money, a chest and
    // experience give one text and two empty ones, hence the two slashes at the end; experience
    // counts among the empty ones despite its name.
    const std::pair<std::vector<Reward>, const char*> cases[] = {
        {{Reward(RewardType::MoneyHard, BigInt(300))}, "MoneyHard_300"},
        {{Reward(RewardType::MoneyHard, BigInt(300)), Reward(RewardType::Chest, BigInt(1)),
          Reward(RewardType::MoneyExperience, BigInt(500))},
         "MoneyHard_300//"},
        {{Reward(RewardType::Chest, BigInt(1)), Reward(RewardType::MoneySoft, BigInt(1000))}, "/MoneySoft_1000"},
        {{}, ""},
    };
    for (const auto& [rewards, text] : cases) EXPECT_EQ(OfferContentText(rewards), text);
}

TEST_F(UIStoreOfferCellTest, ShowsTheOfferAndRebuildsItsItems) {
    // Three rewards first, then one: the second update must remove the views of the first, so
    // Item0 changes from the chest to the 5 and Item1 is gone.
    cell_->UpdateData(Offer("x", {{RewardType::Chest, 1}, {RewardType::RewindTimeSilver, 2}, {RewardType::MoneyExperience, 300}}));
    Frames(1);
    EXPECT_EQ(Text("Title"), "x_name");
    EXPECT_EQ(Text("Description"), "x_desc");
    EXPECT_EQ(Text("Buy"), "4");
    EXPECT_EQ(Text("Timer/Text"), "--:--") << "no countdown without the offers manager";
    EXPECT_EQ(Text("Items/Item2/Amount"), "300");
    EXPECT_FALSE(UI::IsShown(*UI::Find("UI/Page/Offer/Close")));

    cell_->UpdateData(Offer("y", {{RewardType::RewindTimeGold, 5}}));
    Frames(1);
    EXPECT_EQ(Text("Items/Item0/Amount"), "5");
    EXPECT_EQ(UI::Find("UI/Page/Offer/Items/Item1"), nullptr) << "the old views are gone";

    int closed = 0;
    cell_->Close.Add([&] { ++closed; });
    // The close button is hidden until asked for, so the click below works only after this call
    // and a frame.
    cell_->ShowCloseButton(true);
    Frames(1);
    ASSERT_TRUE(UI::Click("UI/Page/Offer/Close"));
    EXPECT_EQ(closed, 1);
}

TEST_F(UIStoreOfferCellTest, BuyingAsksTheStoreOnceAndRaisesTheBoughtOfferOnlyOnAYes) {
    cell_->UpdateData(Offer("x", {{RewardType::Chest, 1}}));
    Frames(1);
    // The refusal comes first, to show that it frees the card for another purchase; the second
    // round could not reach the store otherwise.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        store_.asked.clear();
        ASSERT_TRUE(UI::Click("UI/Page/Offer/Buy"));
        // The second click arrives while the first purchase is unanswered and must not reach the
        // store.
        ASSERT_TRUE(UI::Click("UI/Page/Offer/Buy"));
        EXPECT_EQ(store_.asked, std::vector<std::string>{"x"}) << "one purchase at a time";
        store_.Answer(yes);
        EXPECT_FALSE(cell_->Purchasing());
    }
    // Two rounds reached the store, but only the accepted one may be announced, so the list holds
    // a single x.
    EXPECT_EQ(bought_, std::vector<std::string>{"x"});
}

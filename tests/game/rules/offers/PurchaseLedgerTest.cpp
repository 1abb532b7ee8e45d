// Real-money purchases through the stand-in store: each outcome, the receipts left at start,
// a store that delivers a receipt twice, and a save that fails. A purchase is granted once
// and in one save with its receipt id, and the receipt is acknowledged only after that save.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "game/config/AppStoreData.h"
#include "game/config/OffersConfig.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/offers/PurchaseLedger.h"
#include "game/rules/offers/StandInStore.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;

namespace {

constexpr int kGems = 80;
const std::string kProduct = "zaridid.gems_tiny";
// A timed offer: its catalogue product pays 300 gems, its own contents a chest, two bronze
// time warps and 500 experience (and soft money, which an offer's contents never give).
const std::string kOffer = "zaridid.offer_test";
// kChest is the uid of the chest, of which the offer gives one; the other three are amounts.
constexpr int kOfferGems = 300, kChest = 3, kWarps = 2, kOfferXp = 500;

RewardInfo Row(RewardType type, int uid, int value) {
    RewardInfo row;
    row.RewardType = type;
    row.Uid = uid;
    row.Value = std::to_string(value);
    return row;
}

// The save and the receipts file are real files in the test's folder, so what survives a restart
// is what was actually written.
class PurchaseLedgerTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        NewGame();
        AppStoreProduct gems;
        gems.id = kProduct;
        Reward reward(RewardType::MoneyHard, BigInt(kGems));
        // The text and the number carry the same amount, so either form gives the same reward.
        reward.valueStr = std::to_string(kGems);
        gems.rewards = {reward};
        AppStoreProduct offerProduct;
        offerProduct.id = kOffer;
        Reward offerGems(RewardType::MoneyHard, BigInt(kOfferGems));
        offerGems.valueStr = std::to_string(kOfferGems);
        offerProduct.rewards = {offerGems};
        catalogue_.inAppProducts = {gems, offerProduct};
        OfferInfo offer;
        // The offer shares its key with the catalogue product, which is how one receipt leads to
        // both the product's gems and the offer's contents.
        offer.uid = offer.ProductKey = kOffer;
        offer.Rewards = {Row(RewardType::Chest, kChest, 1), Row(RewardType::RewindTimeBronse, 1, kWarps),
                         Row(RewardType::MoneyExperience, 0, kOfferXp), Row(RewardType::MoneySoft, 0, 1000)};
        offers_._offers = {offer};
        // Hard money saves at once, as in the game.
        Core::Context().saveNow = [this] {
            // This really writes the save, as well as counting. If granting gems triggered it, the
            // disk would for a moment hold the gems without the receipt id, and a run ending there
            // would grant them again at the next start.
            ++rewardSaves_;
            saver().SaveLocal();
        };
        // Puts an empty player on disk, so a restart has a save to load even when the tested
        // purchase was never saved.
        ASSERT_TRUE(saver().SaveLocal());
        store_ = std::make_unique<StandInStore>(ReceiptsPath());
        store_->deliver = [this](const Receipt& r, StoreReceipts& file) { return Ledger().Grant(r, file); };
    }

    std::string ReceiptsPath() const { return folder().Path(StandInStore::kReceiptsFile); }
    // Built anew for each use, so it takes the current player; one kept across NewGame or
    // FreshPlayer could still refer to the old one.
    PurchaseLedger Ledger() {
        return {player(), catalogue_,
                [this] {
                    ++ledgerSaves_;
                    return saver().SaveLocal();
                },
                &offers_};
    }
    // A new run: the save loaded into a fresh player, then the start-up's recovery.
    void Restart() {
        // The save must be loaded before the pending receipts are granted, since its list of
        // granted ids decides which of them are new. The receipts are read again from the file, as
        // a new process would do.
        FreshPlayer();
        saver().LoadLocal();
        StoreReceipts receipts(ReceiptsPath());
        Ledger().GrantPending(receipts);
    }
    BigInt Gems() { return player().MoneyHard(); }
    // Opens the file afresh, so it counts what is on disk and not what the store holds in memory.
    size_t Pending() { return StoreReceipts(ReceiptsPath()).Pending().size(); }

    // What a bought offer left with the player: gems, chests, warps, experience, soft money.
    std::vector<BigInt> OfferContents() {
        return {Gems(), GetItemCount(player().PlayerInventory, kChest, RewardType::Chest),
                GetItemCount(player().PlayerInventory, 1, RewardType::RewindTimeBronse), player().MoneyExperience(),
                player().MoneySoft()};
    }

    AppStoreData catalogue_;
    OffersConfig offers_;
    std::unique_ptr<StandInStore> store_;
    int rewardSaves_ = 0;
    int ledgerSaves_ = 0;
};

TEST_F(PurchaseLedgerTest, EachOutcomeGrantsOnlyAConfirmedPurchaseOnceInOneSave) {
    struct Case {
        PurchaseOutcome outcome;
        bool bought;
        int gems;
    };
    const Case cases[] = {
        {PurchaseOutcome::Confirm, true, kGems},
        {PurchaseOutcome::Cancel, false, 0},
        {PurchaseOutcome::Fail, false, 0},
        {PurchaseOutcome::Pending, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        NewGame();
        // Overwrites the previous case's save, whose gems the restart below would otherwise load.
        ASSERT_TRUE(saver().SaveLocal());
        rewardSaves_ = ledgerSaves_ = 0;
        // A list tells a purchase that was never answered from one answered with false.
        std::vector<bool> answers;
        store_->Complete(kProduct, c.outcome, OnlyOnce([&](bool bought) { answers.push_back(bought); }));
        EXPECT_EQ(answers, std::vector<bool>{c.bought});
        EXPECT_EQ(Pending(), 0u) << "acknowledged, or never a receipt";
        EXPECT_EQ(rewardSaves_, 0) << "no save holds half a purchase";
        EXPECT_EQ(ledgerSaves_, c.bought ? 1 : 0);
        // Drops the player in memory, so the gems checked next can only come from the disk or from
        // a second grant.
        Restart();
        EXPECT_EQ(Gems(), BigInt(c.gems)) << "on disk with its receipt, and not granted again";
        EXPECT_EQ(player().PlayerConfig.GrantedReceipts.size(), c.bought ? 1u : 0u);
    }
    // The pending purchase of the last case was kept by the store until it is approved.
    EXPECT_EQ(store_->Deferred(), std::vector<std::string>{kProduct});
    // The player is the one restarted after the pending case, with no gems, so approval brings the
    // total to exactly 80.
    store_->ApproveDeferred();
    EXPECT_EQ(Gems(), BigInt(kGems));
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(store_->Deferred().empty());
}

TEST_F(PurchaseLedgerTest, AtStartAReceiptIsGrantedOnlyWhenTheSaveLacksIt) {
    struct Case {
        const char* what;
        bool inSave;
        int gems;
    };
    const Case cases[] = {
        {"killed before the grant's save", false, kGems},
        {"killed after the save, before the acknowledgement", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        StoreReceipts receipts(ReceiptsPath());
        // Adding a receipt without granting it leaves the file as it would be if the run had ended
        // between payment and grant.
        std::optional<Receipt> receipt = receipts.Add(kProduct);
        ASSERT_TRUE(receipt);
        // Only the id goes into the save, without any gems. The expected total of 0 then shows
        // that the id alone stops the grant.
        if (c.inSave) player().PlayerConfig.GrantedReceipts.push_back(receipt->id);
        ASSERT_TRUE(saver().SaveLocal());
        Restart();
        EXPECT_EQ(Gems(), BigInt(c.gems));
        EXPECT_EQ(Pending(), 0u) << "acknowledged either way";
        // The receipt is acknowledged by now, so the gems can only be loaded. This second start
        // therefore also proves that the recovery saved what it granted.
        Restart();
        EXPECT_EQ(Gems(), BigInt(c.gems)) << "and never again";
    }
}

TEST_F(PurchaseLedgerTest, ABoughtOfferGivesItsContentsWithItsProductOnceWhereverTheRunEnds) {
    const std::vector<BigInt> none = {BigInt(0), BigInt(0), BigInt(0), BigInt(0), BigInt(0)};
    // The last value is soft money: the offer lists 1000 of it and the player is expected to get
    // 0.
    const std::vector<BigInt> once = {BigInt(kOfferGems), BigInt(1), BigInt(kWarps), BigInt(kOfferXp), BigInt(0)};
    struct Case {
        const char* what;
        std::function<void()> buy;
    };
    const std::vector<Case> cases = {
        {"bought and saved", [this] { store_->Complete(kOffer, PurchaseOutcome::Confirm, OnlyOnce({})); }},
        {"killed before the grant's save", [this] { ASSERT_TRUE(StoreReceipts(ReceiptsPath()).Add(kOffer)); }},
        {"killed after the save, before the acknowledgement",
         [this] {
             StoreReceipts receipts(ReceiptsPath());
             std::optional<Receipt> receipt = receipts.Add(kOffer);
             ASSERT_TRUE(receipt);
             // The save is written; the run ends before the store hears of it.
             PurchaseLedger dying{player(), catalogue_, [this] { return !saver().SaveLocal(); }, &offers_};
             // The save callback above writes the file and then negates the success, so the ledger
             // believes the save failed and leaves the receipt pending. That gives the wanted
             // state: the id is on disk and the receipt is still unacknowledged.
             ASSERT_EQ(dying.Grant(*receipt, receipts), PurchaseLedger::Result::GrantedUnsaved);
             ASSERT_EQ(Pending(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        ASSERT_TRUE(saver().SaveLocal());
        ASSERT_EQ(OfferContents(), none);
        c.buy();
        // Each case reaches the same contents by its own way: loaded from the save, granted by the
        // recovery, or loaded while the recovery skips a known id.
        Restart();
        EXPECT_EQ(OfferContents(), once) << "the product and the offer's contents, from one save";
        EXPECT_EQ(Pending(), 0u);
        Restart();
        EXPECT_EQ(OfferContents(), once) << "and never again";
    }
}

TEST_F(PurchaseLedgerTest, AReceiptDeliveredTwiceIsGrantedOnce) {
    StoreReceipts& receipts = store_->Receipts();
    const Receipt receipt = *receipts.Add(kProduct);
    EXPECT_EQ(Ledger().Grant(receipt, receipts), PurchaseLedger::Result::Granted);
    // The first grant has already acknowledged the receipt, but the same object is handed in
    // again. The id remembered by the player is what recognises it, not the pending list.
    EXPECT_EQ(Ledger().Grant(receipt, receipts), PurchaseLedger::Result::AlreadyGranted);
    EXPECT_EQ(Gems(), BigInt(kGems));
}

TEST_F(PurchaseLedgerTest, AFailedSaveLeavesTheReceiptPendingForTheNextStart) {
    // Makes each write fail at its temporary-file step, so the previous save on disk stays as it
    // was. The hook is static and stays in force until it is cleared.
    UserDataManager::SetWriteFaultForTests([](UserDataManager::WriteStep s) { return s == UserDataManager::WriteStep::Temp; });
    bool bought = false;
    store_->Complete(kProduct, PurchaseOutcome::Confirm, [&](bool b) { bought = b; });
    EXPECT_TRUE(bought) << "paid for, and the player has it in this run";
    EXPECT_EQ(Gems(), BigInt(kGems));
    EXPECT_EQ(Pending(), 1u);
    // Cleared before the restart, because the recovery has to save its own grant.
    UserDataManager::SetWriteFaultForTests(nullptr);
    // The disk still holds the player from SetUp with 0 gems, so granting the pending receipt
    // gives 80. The 80 granted in memory before the restart are lost with that player, and the
    // total is not 160.
    Restart();
    EXPECT_EQ(Gems(), BigInt(kGems)) << "the save on disk lacked it: granted at start, once";
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(PurchaseLedgerTest, AProductNobodyCanGiveStaysPendingAndGivesNothing) {
    StoreReceipts& receipts = store_->Receipts();
    const Receipt receipt = *receipts.Add("zaridid.no_such_product");
    // An unknown product is neither acknowledged nor remembered. Noting its id would make any
    // later delivery of the receipt count as already granted.
    EXPECT_EQ(Ledger().Grant(receipt, receipts), PurchaseLedger::Result::Unknown);
    EXPECT_EQ(Gems(), BigInt(0));
    EXPECT_TRUE(player().PlayerConfig.GrantedReceipts.empty());
    EXPECT_EQ(Pending(), 1u);
}

TEST_F(PurchaseLedgerTest, TheSaveKeepsOnlyTheLastGrantedReceipts) {
    const size_t kept = PlayerConfig::kGrantedReceiptsKept;
    StoreReceipts receipts("");  // in memory: the list's bound is the point, not the disk
    // The save callback only reports success, so the loop touches no disk, and no offers are
    // passed because the product is a plain one.
    PurchaseLedger inMemory{player(), catalogue_, [] { return true; }};
    std::string last;
    // Five receipts more than the save keeps, so the five oldest ids have to drop out.
    for (size_t i = 0; i < kept + 5; ++i) {
        const Receipt r = *receipts.Add(kProduct);
        inMemory.Grant(r, receipts);
        last = r.id;
    }
    ASSERT_TRUE(saver().SaveLocal());
    Restart();
    const auto& ids = player().PlayerConfig.GrantedReceipts;
    EXPECT_EQ(ids.size(), kept);
    // New ids go to the end and old ones leave from the front. Dropping an id takes nothing back,
    // so the gems of all the purchases remain.
    EXPECT_EQ(ids.back(), last);
    EXPECT_EQ(Gems(), BigInt(int64_t(kept + 5) * kGems));
}

TEST_F(PurchaseLedgerTest, AnOldSaveWithoutReceiptsLoadsWithNone) {
    Put("save", save_test::Fixture("good.json"));
    FreshPlayer();
    saver().LoadLocal();
    // Checked first, because a save that failed to load would also leave the list empty.
    ASSERT_TRUE(player().Initialized());
    EXPECT_TRUE(player().PlayerConfig.GrantedReceipts.empty());
}

// A receipts file that is a folder or a pipe is neither read (a pipe would block) nor
// written over: nothing is sold that could not be remembered.
TEST_F(PurchaseLedgerTest, AReceiptsFileThatIsNotARegularFileSellsNothing) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder().Path(std::string("receipts-") + c.what);
        c.make(path);
        StandInStore store(path);
        store.deliver = [this](const Receipt& r, StoreReceipts& file) { return Ledger().Grant(r, file); };
        // Starts without a value, so the comparison with false also fails if the store never
        // answers.
        std::optional<bool> bought;
        store.Buy(kProduct, [&](bool b) { bought = b; });
        EXPECT_EQ(bought, false);
        EXPECT_TRUE(store.Receipts().Pending().empty());
        EXPECT_EQ(Gems(), BigInt(0));
    }
}

TEST_F(PurchaseLedgerTest, TheDevelopersSettingsFileTurnsAConfirmIntoFailOrPending) {
    struct Case {
        const char* text;
        // No value means that the file does not override the outcome. This covers an explicit
        // "confirm" as well as text that cannot be parsed.
        std::optional<PurchaseOutcome> outcome;
    };
    const Case cases[] = {
        {R"({"outcome": "fail"})", PurchaseOutcome::Fail},
        {R"({"outcome": "pending"})", PurchaseOutcome::Pending},
        {R"({"outcome": "confirm"})", std::nullopt},
        {"not json", std::nullopt},
    };
    const std::string path = folder().Path(StandInStore::kSettingsFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Put(StandInStore::kSettingsFile, c.text);
        EXPECT_EQ(StandInStore::ReadDeveloperOutcome(path), c.outcome);
    }
    StandInStore store(ReceiptsPath(), path);
    store.deliver = store_->deliver;
    // The store was built while the file still held "not json", so the failure shows that the
    // settings are read at the purchase and not once at construction.
    Put(StandInStore::kSettingsFile, R"({"outcome": "fail"})");
    std::optional<bool> bought;
    store.Buy(kProduct, [&](bool b) { bought = b; });
    EXPECT_EQ(bought, false);
    EXPECT_EQ(Gems(), BigInt(0));
    // The file has to go first, since a directory cannot be created over it.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(StandInStore::ReadDeveloperOutcome(path), std::nullopt) << "a folder is no settings";
}

}  // namespace

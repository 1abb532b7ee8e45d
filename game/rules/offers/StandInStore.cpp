/*
 * Turns each way a purchase can end into an answer and, when it is confirmed, a recorded receipt.
 * Buy and direct calls to Complete share one switch, where a confirmed outcome reaches Confirm at
 * once and a pending one is queued for ApproveDeferred to confirm later. Confirm adds the receipt
 * before it delivers it, so the grant always works on a receipt that is already recorded.
 */
#include "game/rules/offers/StandInStore.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace zaridid {

StandInStore::StandInStore(std::string receiptsPath, std::string settingsPath)
    : receipts_(std::move(receiptsPath)), settingsPath_(std::move(settingsPath)) {}

std::optional<PurchaseOutcome> StandInStore::ReadDeveloperOutcome(const std::string& path) {
    if (path.empty()) return std::nullopt;
    struct stat st{};
    // Opening a pipe would wait for a writer, and a folder has no text.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    auto text = engine::Files::ReadText(path, 4096);
    if (!text) return std::nullopt;
    // With exceptions off, broken text parses to a discarded value, which is not an object, so a
    // malformed file forces no outcome.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("outcome") || !doc["outcome"].is_string()) return std::nullopt;
    const std::string name = doc["outcome"].get<std::string>();
    if (name == "fail") return PurchaseOutcome::Fail;
    if (name == "pending") return PurchaseOutcome::Pending;
    return std::nullopt;
}

void StandInStore::Complete(const std::string& productId, PurchaseOutcome chosen, Done done) {
    // The settings are read again at every confirm, so an edit applies to the next purchase
    // without a restart.
    if (chosen == PurchaseOutcome::Confirm) chosen = ReadDeveloperOutcome(settingsPath_).value_or(chosen);
    bool bought = false;
    switch (chosen) {
        case PurchaseOutcome::Confirm: bought = Confirm(productId); break;
        case PurchaseOutcome::Pending: deferred_.push_back(productId); break;
        case PurchaseOutcome::Cancel:
        case PurchaseOutcome::Fail: break;
    }
    if (done) done(bought);
}

void StandInStore::ApproveDeferred() {
    // The queue is emptied before the loop, so a product deferred during a delivery waits for the
    // next call and cannot disturb the vector being walked.
    for (const std::string& productId : std::exchange(deferred_, {})) Confirm(productId);
}

bool StandInStore::Confirm(const std::string& productId) {
    std::optional<Receipt> receipt = receipts_.Add(productId);
    if (!receipt) return false;
    // Paid for: a receipt the game cannot grant now stays pending for the next start.
    if (deliver) deliver(*receipt, receipts_);
    return true;
}

}  // namespace zaridid

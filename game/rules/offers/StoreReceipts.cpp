/*
 * Keeps the pending receipts by a cycle of read, change and write. Add and Acknowledge load the
 * whole contents into a local copy, alter it and store it back, in the file or, without a path, in
 * memory_. When the read fails, both give up before writing, so receipts they could not see are
 * not replaced.
 */
#include "game/rules/offers/StoreReceipts.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <random>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace zaridid {

namespace {
// A few hundred receipts at most; a larger file is not ours.
constexpr size_t kMaxBytes = 1u << 20;

std::string DeviceTag() {
    // Drawn once for each StoreReceipts object and not stored, so one file can hold ids with
    // different tags. The width is fixed: a draw of 255 gives 000000ff.
    std::random_device device;
    return fmt::format("{:08x}", uint32_t(device()));
}
}  // namespace

StoreReceipts::StoreReceipts(std::string path) : path_(std::move(path)), tag_(DeviceTag()) {}

bool StoreReceipts::Read(Contents& out) const {
    out = Contents();
    if (path_.empty()) {
        out = memory_;
        return true;
    }
    struct stat st{};
    // Only a missing file counts as an empty one. Any other stat error, such as a denied folder,
    // is a failed read.
    if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT;
    // Opening a pipe would wait for a writer, and a folder has no text.
    if (!S_ISREG(st.st_mode)) {
        engine::Log::Error("[Store] {} is not a regular file; the receipts are not read", path_);
        return false;
    }
    auto text = engine::Files::ReadText(path_, kMaxBytes);
    if (!text) return false;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        out.next = doc.at("next").get<uint64_t>();
        for (const auto& r : doc.at("pending"))
            out.pending.push_back({r.at("id").get<std::string>(), r.at("product").get<std::string>()});
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("[Store] the receipts in {} cannot be read: {}", path_, e.what());
        // A bad entry can throw after earlier ones were added, so the half-filled list is dropped.
        out = Contents();
        return false;
    }
    return true;
}

bool StoreReceipts::Write(const Contents& c) const {
    nlohmann::ordered_json doc;
    doc["next"] = c.next;
    doc["pending"] = nlohmann::ordered_json::array();
    for (const Receipt& r : c.pending) doc["pending"].push_back({{"id", r.id}, {"product", r.productId}});
    std::string error;
    if (engine::Files::WriteAtomic(path_, doc.dump(1), &error)) return true;
    engine::Log::Error("[Store] the receipts could not be written to {}: {}", path_, error);
    return false;
}

std::optional<Receipt> StoreReceipts::Add(const std::string& productId) {
    Contents c;
    if (!Read(c)) return std::nullopt;
    // With next at 7 and the tag 0000ab12 the id is T7-0000ab12, and the same write stores 8 as
    // the next number.
    Receipt receipt{fmt::format("T{}-{}", c.next, tag_), productId};
    ++c.next;
    c.pending.push_back(receipt);
    if (path_.empty()) {
        memory_ = std::move(c);
    } else if (!Write(c)) {
        return std::nullopt;
    }
    return receipt;
}

bool StoreReceipts::Acknowledge(const std::string& id) {
    Contents c;
    if (!Read(c)) return false;
    auto it = std::find_if(c.pending.begin(), c.pending.end(), [&](const Receipt& r) { return r.id == id; });
    // An unknown id needs no write, so acknowledging a receipt twice succeeds both times.
    if (it == c.pending.end()) return true;
    c.pending.erase(it);
    if (path_.empty()) {
        memory_ = std::move(c);
        return true;
    }
    return Write(c);
}

std::vector<Receipt> StoreReceipts::Pending() {
    Contents c;
    // A failed read leaves the contents empty, so the caller then sees nothing pending.
    Read(c);
    return c.pending;
}

}  // namespace zaridid

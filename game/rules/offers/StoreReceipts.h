// StoreReceipts.h — the stand-in store's own file of confirmed purchases the game has not
// acknowledged yet, as a platform store keeps unfinished transactions.
//
//   StoreReceipts receipts(DataFolder::File("store_receipts.json"));
//   std::optional<Receipt> r = receipts.Add("zaridid.gems_tiny");   // on disk, or nothing
//   for (const Receipt& p : receipts.Pending()) ...;
//   receipts.Acknowledge(r->id);                                     // gone from the file
//
// The file is {"next": N, "pending": [{"id": ..., "product": ...}]}, written atomically
// (temp file, fsync, rename, fsync folder) and read again before every change, so several
// holders of one path never write back a stale list. A receipt id is "T<N>-<device tag>":
// N counts up in the file with the receipt it names, and the random tag keeps ids unique
// should the file ever be lost. A missing file has nothing pending; one that is not a
// regular file (a pipe, a folder) or does not parse is not read, and then is not written
// over either: Add fails, so that nothing is sold that could not be remembered. With an
// empty path the receipts live in memory only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/offers/PurchaseService.h"

namespace zaridid {

class StoreReceipts {
public:
    explicit StoreReceipts(std::string path);

    // A new pending receipt for `productId`, on disk before it is returned.
    std::optional<Receipt> Add(const std::string& productId);
    // Removes the receipt; true when it is no longer on disk (or never was).
    bool Acknowledge(const std::string& id);
    // The receipts on disk now, oldest first.
    std::vector<Receipt> Pending();

    const std::string& Path() const { return path_; }

private:
    struct Contents {
        uint64_t next = 1;
        std::vector<Receipt> pending;
    };
    // The file's contents; false for a file that exists but cannot be read as receipts.
    bool Read(Contents& out) const;
    bool Write(const Contents& c) const;

    std::string path_;
    std::string tag_;
    Contents memory_;
};

}  // namespace zaridid

/*
 * Turns a reward list into concrete rewards, drawing cards for its template entries. ExpandRewards
 * generates ordinary entries in list order and sets the templates aside for GenerateCards, whose
 * cards come last. There each template gets its own TemplateDraw, while all of them append to one
 * list of copies and share one pool of Common cards. The PlayerData overloads just look up the
 * table, level and random source. All draws use the same generator, so changing their order
 * changes the result for a given seed.
 */
#include "game/rules/cards/RewardModel.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace {

int CurrentPlanetLevel(const PlayerData& player) {
    const PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    return planet ? planet->currentLevel : 0;
}

const CardsData& CardTable(const PlayerData& player) {
    // Static because a reference is returned, which must outlive the call.
    static const CardsData kNoCards;
    const GameData* data = player.Context().data;
    return data ? data->Cards : kNoCards;
}

std::vector<int> OpenCards(const CardsData& cards, Rarity rarity, int planetLevel) {
    std::vector<int> ids;
    for (const CardData& card : cards.cards)
        if (card.rarity == rarity && card.openOnLevel <= planetLevel) ids.push_back(card.id);
    return ids;
}

template <class List>
int PickFrom(const List& ids, engine::Random& rng) {
    // `ids` must not be empty: the index has to lie between 0 and size - 1. Callers test for this
    // or rely on the budget rule in Run.
    return ids[size_t(rng.Range(0, int(ids.size())))];
}

// The draw of one template. `drawn` keeps its insertion order so that a pick among the
// drawn cards is reproducible with the same seed.
class TemplateDraw {
public:
    TemplateDraw(const CardRewardSettings& t, const CardsData& cards, int planetLevel, engine::Random& rng,
                 std::vector<int>& commonPool, std::vector<int>& out)
        : t_(t), cards_(cards), level_(planetLevel), rng_(rng), commonPool_(commonPool), out_(out) {}

    void Run() {
        const std::vector<int> eligible = OpenCards(cards_, t_.rarity, level_);
        if (eligible.empty()) return;  // not even the extra card
        // The budget is how many different cards this template may give. A maximum below 1 counts
        // as 1, and the value rounded up caps it: a maximum of 5 with value 2.25 gives 3, leaving
        // room for two guaranteed cards and the extra one.
        int budget = std::max(t_.maxDifferentCardsCount, 1);
        budget = int(std::min<double>(budget, std::ceil(t_.value)));

        const double guaranteed = std::floor(t_.value);
        for (double i = 0; i < guaranteed; ++i) {
            if (budget > 0) {
                const int id = PickFrom(eligible, rng_);
                out_.push_back(id);
                // Drawing a card again costs no budget. The budget can reach 0 in this loop only
                // after a new card was recorded, so `drawn_` is never empty when the other branch
                // picks from it.
                if (AddDrawn(id)) --budget;
                // The pool outlives this template, so that a later one that loses its extra draw
                // can repeat a Common card already given.
                if (t_.rarity == Rarity::Common && !Contains(commonPool_, id)) commonPool_.push_back(id);
            } else {
                out_.push_back(PickFrom(drawn_, rng_));
            }
        }

        const int chance = CardRewardGenerator::ExtraCardChance(t_.value);
        // A whole value such as 2.0 ends here without using a random number.
        if (chance < 1) return;
        if (rng_.Range(0, 10000) <= chance) {
            // The extra card follows the same budget: any eligible card while some is left,
            // otherwise a repeat of one already drawn.
            if (budget > 0) {
                const int id = PickFrom(eligible, rng_);
                out_.push_back(id);
                AddDrawn(id);
            } else if (!drawn_.empty()) {
                out_.push_back(PickFrom(drawn_, rng_));
            }
            return;
        }
        // Lost the extra draw: a Common card instead, preferably one this call already gave.
        if (!commonPool_.empty()) {
            out_.push_back(PickFrom(commonPool_, rng_));
            return;
        }
        // No Common card was pooled, so any open one will do. If none is open, the lost draw gives
        // nothing.
        const std::vector<int> common = OpenCards(cards_, Rarity::Common, level_);
        if (!common.empty()) out_.push_back(PickFrom(common, rng_));
    }

private:
    static bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    bool AddDrawn(int id) {
        if (Contains(drawn_, id)) return false;
        drawn_.push_back(id);
        return true;
    }

    const CardRewardSettings& t_;
    const CardsData& cards_;
    int level_;
    engine::Random& rng_;
    std::vector<int>& commonPool_;
    std::vector<int>& out_;
    std::vector<int> drawn_;
};

}  // namespace

int CardRewardGenerator::ExtraCardChance(double value) {
    // The fraction of the value in ten-thousandths: 2.25 becomes 22500, and the remainder 2500 is
    // the chance. A negative value leaves no positive remainder and gives 0.
    const double f = std::fmod(value * 10000.0, 10000.0);
    return f > 0 ? int(f) : 0;
}

std::vector<Reward> CardRewardGenerator::GenerateCards(const std::vector<CardRewardSettings>& templates,
                                                       const PlayerData& player) {
    return GenerateCards(templates, CardTable(player), CurrentPlanetLevel(player), player.Context().random);
}

std::vector<Reward> CardRewardGenerator::GenerateCards(const std::vector<CardRewardSettings>& templates,
                                                       const CardsData& cards, int planetLevel, engine::Random& rng) {
    std::vector<const CardRewardSettings*> ordered;
    for (const CardRewardSettings& t : templates) ordered.push_back(&t);
    // Lower rarities run first, so guaranteed Common cards are in the pool before a rarer template
    // can lose its extra draw. The stable sort keeps the given order within a rarity, and with it
    // the sequence of draws.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CardRewardSettings* a, const CardRewardSettings* b) { return a->rarity < b->rarity; });

    std::vector<int> commonPool;
    std::vector<int> copies;
    // A fresh object per template starts with no drawn cards, so the limit on different cards
    // applies to each template separately.
    for (const CardRewardSettings* t : ordered) TemplateDraw(*t, cards, planetLevel, rng, commonPool, copies).Run();

    std::vector<Reward> merged;
    for (int id : copies) {
        // Copies 7, 3, 7 become card 7 with count 2 and then card 3 with count 1, in order of
        // first draw.
        auto same = std::find_if(merged.begin(), merged.end(), [id](const Reward& r) { return r.id == id; });
        if (same != merged.end()) same->SetCount(same->Count() + BigInt(1));
        else merged.emplace_back(id, RewardType::CardsRangeByRarity, BigInt(1));
    }
    return merged;
}

std::vector<Reward> ExpandRewards(const RewardList& rewards, const PlayerData& player) {
    return ExpandRewards(rewards, CardTable(player), CurrentPlanetLevel(player), player.Context().random);
}

std::vector<Reward> ExpandRewards(const RewardList& rewards, const CardsData& cards, int planetLevel,
                                  engine::Random& rng) {
    std::vector<Reward> out;
    std::vector<CardRewardSettings> templates;
    for (const auto& item : rewards) {
        if (!item) continue;
        if (item->GetRewardType() == RewardType::CardsRangeByRarity) {
            // A concrete card reward in a list is a data fault; handing it over as it
            // stands loses nothing, where dropping it would.
            if (const auto* t = dynamic_cast<const CardRewardSettings*>(item.get())) {
                templates.push_back(*t);
                continue;
            }
        }
        for (Reward& r : item->GenerateReward(rng)) out.push_back(std::move(r));
    }
    // Drawn in one call after the loop, so that templates from different places in the list share
    // the Common pool and have equal cards merged.
    for (Reward& r : CardRewardGenerator::GenerateCards(templates, cards, planetLevel, rng)) out.push_back(std::move(r));
    return out;
}

}  // namespace zaridid

/*
 * Checks which picture RewardSpriteProvider names for a reward kind and id, and that the named
 * .svg can be found. One provider holds the loaded settings and one has none. Exact names are
 * compared for the one without, while the names from both have to lead to an existing file.
 */
#include "game/rules/cards/RewardSpriteProvider.h"

#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "game/config/GameSettings.h"

using namespace zaridid;

namespace {

// Every kind of reward, with and without the game's settings asset, names a picture the game
// ships: nothing a player is given shows without one.
TEST(RewardSpriteProviderTest, EveryKindHasAPictureThatExists) {
    std::unique_ptr<GameSettings> settings = GameSettings::Load();
    if (!settings) GTEST_SKIP() << "no settings asset";
    // The lookups of all icon sets are built before the provider is asked for a sprite.
    for (size_t i = 0; i < size_t(GameSettings::IconSet::Count); ++i) settings->BuildLookup(GameSettings::IconSet(i));
    // withSettings gets a raw pointer and the unique_ptr keeps ownership, so settings has to live
    // as long as the provider.
    const RewardSpriteProvider withSettings(settings.get()), without;
    struct Case {
        RewardType type;
        int id;
        const char* expected;  // without the settings
    };
    // Id 0 stands for no particular item: manufacture 3 has its own m_3, while manufacture 0 falls
    // back to the general reward picture, and chests do the same.
    const Case cases[] = {
        {RewardType::Manufacture, 3, "Sprites/Manufactures/m_3"},
        {RewardType::Manufacture, 0, "Sprites/Rewards/manufacture"},
        {RewardType::Resource, 2, "Sprites/Resources/r_2"},
        {RewardType::MoneySoft, 0, "Sprites/Icons/soft_small"},
        {RewardType::MoneyExperienceRandom, 0, "Sprites/Icons/experience"},
        {RewardType::MoneyExperience, 0, "Sprites/Icons/experience"},
        {RewardType::MoneyHard, 0, "Sprites/Icons/hard_small"},
        {RewardType::Exchange, 0, "Sprites/Rewards/exchange"},
        {RewardType::CardsRangeByRarity, 0, "Sprites/Icons/card_reward"},
        {RewardType::CardById, 101, "Sprites/Icons/card_reward"},
        {RewardType::Chest, 6, "Sprites/Chests/chest_6"},
        {RewardType::Chest, 0, "Sprites/Rewards/chest"},
        {RewardType::RewindTimeBronse, 1, "Sprites/Rewind/rewind_1_bronze"},
        {RewardType::RewindTimeSilver, 2, "Sprites/Rewind/rewind_2_silver"},
        {RewardType::RewindTimeGold, 3, "Sprites/Rewind/rewind_3_gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.type) << ", id " << c.id);
        EXPECT_EQ(without.GetSprite(c.type, c.id), c.expected);
        for (const std::string& sprite : {without.GetSprite(c.type, c.id), withSettings.GetSprite(c.type, c.id)})
            EXPECT_TRUE(engine::Resources::FindFile(sprite, {".svg"}).has_value()) << sprite;
    }
}

}  // namespace

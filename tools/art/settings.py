"""Writes data/Data/GameSettings.json: every sprite, effect template and sound name."""
import json
import os

import manufactures
import resources_chests
import cards
from icons import BUTTONS

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "Data", "GameSettings.json")

REWARD = {
    1: "Sprites/Rewards/manufacture",
    2: "Sprites/Rewards/resource",
    3: "Sprites/Rewards/soft_money",
    4: "Sprites/Rewards/experience_random",
    5: "Sprites/Rewards/hard_money",
    6: "Sprites/Rewards/exchange",
    7: "Sprites/Rewards/cards_by_rarity",
    8: "Sprites/Rewards/chest",
    9: "Sprites/Rewards/experience",
    10: "Sprites/Rewards/card",
    11: "Sprites/Rewind/rewind_1_bronze",
    12: "Sprites/Rewind/rewind_2_silver",
    13: "Sprites/Rewind/rewind_3_gold",
}
REWIND = {1: "Sprites/Rewind/rewind_1_bronze", 2: "Sprites/Rewind/rewind_2_silver", 3: "Sprites/Rewind/rewind_3_gold"}
UPGRADES = {1: "upgrade_1_automatization", 2: "upgrade_2_exchange_boost", 3: "upgrade_3_income", 4: "upgrade_4_discount",
            5: "upgrade_5_all_automatization", 6: "upgrade_6_all_exchange_boost", 7: "upgrade_7_all_discount"}
RARITY = {1: "rarity_1_common", 2: "rarity_2_rare", 3: "rarity_3_epic", 4: "rarity_4_legendary"}
SLOTS = {0: "slot_0_soft_1", 1: "slot_1_soft_2", 2: "slot_2_spin", 3: "slot_3_hard", 4: "slot_4_creature_1", 5: "slot_5_creature_2"}


def icon_set(pairs):
    return {"icons": [{"id": i, "icon": p} for i, p in pairs]}


def settings():
    icons = {
        "SoftMoneySmall": "Sprites/Icons/soft_small",
        "SoftMoneyBig": "Sprites/Icons/soft_big",
        "SoftMoneyDisabled": "Sprites/Icons/soft_disabled",
        "AdsButtonIcon": "Sprites/Icons/ads",
        "ExperienceIcon": "Sprites/Icons/experience",
        "HardMoneySmall": "Sprites/Icons/hard_small",
        "HardMoneyBig": "Sprites/Icons/hard_big",
        "CardsSmall": "Sprites/Icons/cards_small",
        "CreatureBoxIcon": "Sprites/Icons/creature_box",
        "QuestionMark": "Sprites/Icons/question",
        "IncomeBoosterX4": "Sprites/Icons/income_x4",
        "IncomeBoosterX2": "Sprites/Icons/income_x2",
        "SpeedIcon": "Sprites/Icons/speed",
        "PowerIcon": "Sprites/Icons/power",
        "DiscountIcon": "Sprites/Icons/discount",
        "CardGlobalBonusIcon": "Sprites/Icons/card_global_bonus",
        "CardRewardIcon": "Sprites/Icons/card_reward",
        "ChestRewardIcons": [{"rewardType": t, "icon": p} for t, p in REWARD.items()],
        "SlotItemIcons": [{"slotItem": i, "icon": "Sprites/Icons/Slots/" + n} for i, n in SLOTS.items()],
    }
    # The clips are made by tools/sfx, which writes this mapping with `zaridid_sfx --names`.
    audio = json.load(open(os.path.join(HERE, "..", "sfx", "names.json")))
    m_ids = sorted(manufactures.MANUFACTURES)
    r_ids = sorted(resources_chests.RESOURCES)
    c_ids = sorted(cards.card_table())
    ch_ids = sorted(resources_chests.CHESTS)
    doc = {
        "Links": {
            "vk": "https://vk.com/zaridid",
            "fb": "https://www.facebook.com/zaridid",
            "line": "https://line.me/R/ti/p/@zaridid",
            "naver": "https://blog.naver.com/zaridid",
            "instagram": "https://www.instagram.com/zaridid",
        },
        "Icons": icons,
        "Audio": audio,
        "Colors": {},
        "bubbleOpenParticlePrefab": {"name": "BubbleOpenParticle", "sprite": "Sprites/Effects/fx_bubble"},
        "expFX": {"name": "ExpEffect", "sprite": "Sprites/Effects/fx_experience"},
        "softFX": {"name": "SoftEffect", "sprite": "Sprites/Effects/fx_soft"},
        "hardFX": {"name": "HardEffect", "sprite": "Sprites/Effects/fx_hard"},
        "manufactureIcons": icon_set((i, "Sprites/Manufactures/m_%d" % i) for i in m_ids),
        "manufactureIconsStroke": icon_set((i, "Sprites/Manufactures/m_%d_stroke" % i) for i in m_ids),
        "stageResourceIcons": icon_set((i, "Sprites/Resources/r_%d" % i) for i in r_ids),
        "stageResourceIconsStroke": icon_set((i, "Sprites/Resources/r_%d_stroke" % i) for i in r_ids),
        "cardIcons": icon_set((i, "Sprites/Cards/card_%d" % i) for i in c_ids),
        "cardUpgradeIcons": icon_set((i, "Sprites/Icons/Upgrades/" + n) for i, n in UPGRADES.items()),
        "rarityFrameIcons": icon_set((i, "Sprites/Cards/Frames/" + n) for i, n in RARITY.items()),
        "rewardIcons": icon_set(REWARD.items()),
        "chestIcons": icon_set((i, "Sprites/Chests/chest_%d" % i) for i in ch_ids),
        "resourceButtons": icon_set((t, "Sprites/Resources/Buttons/button_%d_%s" % (t, n)) for t, (n, _) in BUTTONS.items()),
        "rewindIcons": icon_set(REWIND.items()),
    }
    return doc


def dump(doc):
    """Indented JSON with every small record (an icon entry) on one line."""
    def enc(v, ind):
        pad = "  " * ind
        if isinstance(v, dict):
            if not v:
                return "{}"
            if all(not isinstance(x, (dict, list)) for x in v.values()) and len(v) <= 3:
                return "{ " + ", ".join("%s: %s" % (json.dumps(k), json.dumps(x, ensure_ascii=False)) for k, x in v.items()) + " }"
            return "{\n" + ",\n".join("%s  %s: %s" % (pad, json.dumps(k), enc(x, ind + 1)) for k, x in v.items()) + "\n" + pad + "}"
        if isinstance(v, list):
            if all(not isinstance(x, (dict, list)) for x in v):
                return "[" + ", ".join(json.dumps(x) for x in v) + "]"
            return "[\n" + ",\n".join("%s  %s" % (pad, enc(x, ind + 1)) for x in v) + "\n" + pad + "]"
        return json.dumps(v, ensure_ascii=False)
    return enc(doc, 0) + "\n"


if __name__ == "__main__":
    text = dump(settings())
    json.loads(text)
    with open(OUT, "w") as fh:
        fh.write(text)
    print("wrote", OUT)

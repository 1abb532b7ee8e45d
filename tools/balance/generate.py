#!/usr/bin/env python3
"""Builds the balance data files from the growth rules below (developer aid).

    python3 tools/balance/generate.py              # writes data/Data/*.json, data/Configs/OffersConfig.json
    python3 tools/balance/generate.py --check      # builds and reports, writes nothing
    python3 tools/balance/generate.py --notes DIR  # also writes DIR/loc/content-en.tsv and DIR/content-ids.md

Hand-set tables (stages, manufactures, cards, chests, store, offers) come from the formulas
and constants of this file; mission goals and the stage unlock amounts are calibrated with
the pacing model (zmodel.py): for every mission the model player is run ahead from the moment
the mission becomes active to its target time on the level's time curve, and the goal is the
amount the model player reaches there, rounded down to a "nice" number. data/README.md explains
the model and lists the resulting timings. Not run by the tests; Python standard library only.
"""

from __future__ import annotations

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content  # noqa: E402
import zmodel as zm  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PLACEHOLDER = str(10 ** 60)  # a goal nobody reaches, until calibration sets the real one

# ---------------------------------------------------------------- growth rules

STAGES = 5
TIERS = 6
# level from which a stage can be opened (the tab of its first manufacture unlocks)
STAGE_INTRO_LEVEL = {1: 1, 2: 3, 3: 3, 4: 4, 5: 5}
# level from which a tier's cells appear: tiers 1-4 with the stage, 5 on planet 2, 6 on planet 3
TIER_LEVEL = {1: 1, 2: 1, 3: 1, 4: 2, 5: 11, 6: 21}
# soft money per second per exchange level of each stage (defaultUpgradeIncome)
STAGE_SOFT = {1: 1, 2: 4, 3: 15, 4: 60, 5: 250}
# experience per experience level a manufacture of the stage reaches (counts 10, 100, ...)
STAGE_XP = {1: 2, 2: 3, 3: 5, 4: 8, 5: 12}
# tier-1 cycle seconds per stage; each tier above takes TIME_GROWTH times longer
STAGE_TIME = {1: 1.0, 2: 1.5, 3: 2.0, 4: 2.5, 5: 3.0}
TIME_GROWTH = 4.0
# tier-1 yield of the stage resource per unit and cycle; higher tiers yield 1 unit below
STAGE_YIELD = {1: 5, 2: 3, 3: 3, 4: 3, 5: 3}
# unit price: the stage resource part grows SR_GROWTH per tier, the soft part SOFT_GROWTH
# (the Spore Puffer's 8 Spores: the tutorial asks for a purchase at 10 Spores, and a price
# shows green only when the balance is above it)
STAGE_SR_PRICE = {1: 8, 2: 10, 3: 10, 4: 10, 5: 10}
SR_GROWTH = 30
STAGE_SOFT_PRICE = {1: 3, 2: 15, 3: 80, 4: 400, 5: 2000}
SOFT_GROWTH = 6
# a stage opens with what the stage before it saves in this many minutes once it is online
UNLOCK_WAIT_MINUTES = 4.0
# tier k (k >= 2) opens when UNLOCK_OWN[k] units of tier k - 1 are owned
UNLOCK_OWN = {2: 5, 3: 5, 4: 10, 5: 10, 6: 20}


def mid(stage, tier):
    return 10 * (stage - 1) + tier


def nice_floor(x: float) -> int:
    """Rounds down to two significant digits (so 2 468 becomes 2 400)."""
    if x < 1:
        return 1
    if x < 100:
        return int(math.floor(x + 1e-9))
    e = int(math.floor(math.log10(x))) - 1
    return int(math.floor(x / 10 ** e + 1e-9)) * 10 ** e


def price(ptype, rid, value):
    return {"resourceId": rid, "type": ptype, "valueStr": str(int(value)), "inAppId": ""}


def money_price(ptype, value):
    return {"resourceId": 0, "type": ptype, "valueStr": str(int(value)), "inAppId": ""}


# ---------------------------------------------------------------- tables


def build_stage_resources():
    res = []
    for s in range(1, STAGES + 1):
        res.append({
            "id": s,
            "name": f"stage_resource_{s}",
            "manufactures": [mid(s, k) for k in range(1, TIERS + 1)],
            "rank": s,
            "defaultUpgradeIncome": STAGE_SOFT[s],
            "experienceRewardPerGoal": STAGE_XP[s],
            "defaultCountStr": "0",
            "upgradeGoalsStr": [str(5000 * 1000 ** i) for i in range(10)],
        })
    return {"resources": res}


def build_manufactures(stage_unlock):
    out = []
    for s in range(1, STAGES + 1):
        for k in range(1, TIERS + 1):
            m = mid(s, k)
            t = STAGE_TIME[s] * TIME_GROWTH ** (k - 1)
            sr_price = STAGE_SR_PRICE[s] * SR_GROWTH ** (k - 1)
            soft_price = STAGE_SOFT_PRICE[s] * SOFT_GROWTH ** (k - 1)
            if k == 1:
                products = [{"productId": s, "type": zm.P_STAGE, "basicIncomeStr": str(STAGE_YIELD[s])}]
                if s == 1:
                    prices = [price(zm.P_STAGE, 1, sr_price), money_price(zm.P_SOFT, soft_price)]
                    unlock = [price(zm.P_STAGE, 1, 0)]
                else:
                    prev_price = stage_unlock[s] // 20  # a twentieth of the amount that opens the stage
                    prices = [price(zm.P_STAGE, s - 1, max(prev_price, 10)),
                              price(zm.P_STAGE, s, sr_price), money_price(zm.P_SOFT, soft_price)]
                    unlock = [price(zm.P_STAGE, s - 1, stage_unlock[s])]
                level = STAGE_INTRO_LEVEL[s]
            else:
                products = [{"productId": mid(s, k - 1), "type": zm.P_MANUFACTURE, "basicIncomeStr": "1"}]
                prices = [price(zm.P_STAGE, s, sr_price), price(zm.P_MANUFACTURE, mid(s, k - 1), 1),
                          money_price(zm.P_SOFT, soft_price)]
                unlock = [price(zm.P_MANUFACTURE, mid(s, k - 1), UNLOCK_OWN[k])]
                level = max(STAGE_INTRO_LEVEL[s], TIER_LEVEL[k])
            out.append({
                "id": m,
                "name": f"manufacture_{m}",
                "rank": k,
                "basicTime": round(t, 3),
                "defaultCountStr": "1" if m == 1 else "0",
                "unlockAtLevel": level,
                "unlockPrice": unlock,
                "products": products,
                "price": prices,
            })
    return {"manufactures": out}


def manuf_intro_level(m):
    s, k = (m - 1) // 10 + 1, (m - 1) % 10 + 1
    return max(STAGE_INTRO_LEVEL[s], TIER_LEVEL[k])


def build_cards():
    cards = []
    order = 0

    def add(cid, rarity, open_on, item_type, item, kind):
        nonlocal order
        order += 1
        cards.append({"id": cid, "name": f"card_{cid}", "rarity": rarity, "order": order, "openOnLevel": open_on,
                      "upgrade": {"upgradableItemType": item_type, "upgradableItemId": item, "upgradeType": kind}})

    for s in range(1, STAGES + 1):
        intro = STAGE_INTRO_LEVEL[s]
        for k in range(1, TIERS + 1):
            m = mid(s, k)
            # tier 5 is Rare so that the rank window of level 11 has a Rare card to show
            rarity = 1 if k <= 2 else (2 if k <= 5 else 3)
            add(100 + m, rarity, manuf_intro_level(m), zm.P_MANUFACTURE, m, zm.C_AUTO)
        add(20 + s, 2, intro, zm.P_STAGE, s, zm.C_EXCH)
        add(30 + s, 2, max(intro, 2), zm.P_STAGE, s, zm.C_POWER)
        add(40 + s, 3, max(intro + 1, 3), zm.P_STAGE, s, zm.C_DISC)
    add(51, 4, 6, zm.P_STAGE, 1, zm.C_ALL_AUTO)
    add(61, 4, 8, zm.P_STAGE, 1, zm.C_ALL_EXCH)
    add(71, 4, 10, zm.P_STAGE, 1, zm.C_ALL_DISC)
    return {"cards": cards}


def r_plain(rt, value, rid=0):
    return {"rewardType": rt, "id": rid, "valueStr": str(int(value))}


def r_cards(rarity, value, max_different=1):
    return {"rewardType": zm.R_CARDS, "id": 0, "value": value, "rarity": rarity,
            "maxDifferentCardsCount": max_different}


def r_exp_range(lo, hi):
    return {"rewardType": zm.R_EXP_RANDOM, "id": 0, "min": lo, "max": hi}


def build_chests():
    hard = zm.P_HARD
    chests = [
        # the mutagen sink: a Petri Box costs experience
        (1, 1, money_price(zm.P_EXP, 1500), [r_cards(1, 4, 2), r_cards(2, 0.5, 1)]),
        (2, 2, money_price(hard, 120), [r_cards(1, 5, 3), r_cards(2, 2, 1), r_exp_range(60, 121)]),
        (3, 3, money_price(hard, 350), [r_cards(1, 8, 4), r_cards(2, 4, 2), r_cards(3, 1.25, 1),
                                        r_exp_range(200, 401)]),
        (4, 4, money_price(hard, 900), [r_cards(2, 8, 3), r_cards(3, 3, 2), r_cards(4, 1.1, 1),
                                        r_exp_range(600, 1201)]),
        # the free chest cell opens it for an advertisement whatever this price says
        (5, 1, money_price(hard, 30), [r_cards(1, 2, 2), r_cards(2, 0.3, 1), r_exp_range(10, 31)]),
        (6, 2, money_price(hard, 150), [r_cards(1, 5, 3), r_cards(2, 2, 2), r_cards(3, 0.5, 1),
                                        r_cards(4, 0.05, 1), r_exp_range(40, 81)]),
        # the tutorial's first level-up prize: the second Spore Puffer automation copy (its
        # first upgrade is taught right after) and enough experience to pay for it
        (7, 1, money_price(hard, 60), [r_plain(zm.R_CARD_ID, 1, 101), r_plain(zm.R_CARD_ID, 1, 104),
                                       r_plain(zm.R_EXP, 40), r_cards(1, 1, 1)]),
        (8, 2, money_price(hard, 100), [r_cards(1, 3, 2), r_cards(2, 1, 1), r_exp_range(50, 101)]),
        (9, 3, money_price(hard, 400), [r_cards(2, 4, 2), r_cards(3, 2, 1), r_cards(4, 0.5, 1),
                                        r_plain(zm.R_HARD, 50), r_exp_range(300, 601)]),
        # the tutorial's second level-up prize: the first cards of the second stage's cells
        (10, 2, money_price(hard, 120), [r_plain(zm.R_CARD_ID, 1, 102), r_plain(zm.R_CARD_ID, 1, 103),
                                         r_cards(1, 2, 2), r_cards(2, 1, 1), r_plain(zm.R_EXP, 60),
                                         r_plain(zm.R_HARD, 20)]),
    ]
    return {"chests": [{"id": cid, "name": f"chest_{cid}", "rarity": rar, "storePrice": sp, "rewards": rw}
                       for cid, rar, sp, rw in chests]}


def build_gameplay():
    return {
        "baseSoftIncomeTime": 1.0,
        "cardUpgradeGoals": [2, 4, 8, 15, 25, 40, 60, 90, 130, 180, 250, 350, 500, 700, 1000],
        "cardRarityUpgradeBasePrice": [{"rarity": 1, "price": 20}, {"rarity": 2, "price": 60},
                                       {"rarity": 3, "price": 200}, {"rarity": 4, "price": 600}],
        "minMissionsPerLevelCount": 6,
        "showRateUsOnLevels": [3, 6, 12],
        "mapEventFreeBubbleIntervalSec": 90,
        "mapEventRewardedBubbleIntervalSec": 150,
        "mapEventRewardedBubbleWithNoAdsIntervalSec": 120,
        "mapEventBubbleDurationSec": 20,
        "isRewardBubbleActive": True,
        "rewardedBubbleSoftIncomeSec": 300,
        "freeBubbleSoftIncomeSec": 60,
        "hardToExpExchangeRate": {"fromType": zm.P_HARD, "toType": zm.P_EXP, "rate": 0.25},
        "freeBubbleExpRange": [{"min": 0, "max": 5, "value": 4}, {"min": 6, "max": 10, "value": 8},
                               {"min": 11, "max": 20, "value": 15}, {"min": 21, "max": 40, "value": 30},
                               {"min": 41, "max": 99, "value": 60}],
        "rewardedBubbleExpRange": [{"min": 0, "max": 5, "value": 15}, {"min": 6, "max": 10, "value": 30},
                                   {"min": 11, "max": 20, "value": 60}, {"min": 21, "max": 40, "value": 120},
                                   {"min": 41, "max": 99, "value": 250}],
        "freeChestTimerInSec": 7200,
        "adsWindowBoostSec": 1800,
        "adsWindowBoostMultiplier": 2.0,
        "nextLevelRewardChestid": 6,
        "timeAdsTimerFinished": 60,
        "incomeX2Seconds": 3600,
        "incomeX4Seconds": 1800,
        "SocialsBonusActiveFromCreature": 3,
        "spinsOfferTimeMinutes": 30,
        "spinsOfferBonus1": 10,
        "spinsOfferBonus2": 25,
        "spinsOfferThreshold1": 5,
        "spinsOfferThreshold2": 15,
        "spinsOfferThreshold3": 30,
    }


OFFER_PRODUCT_HARD = {"zaridid.offer_starter": 300, "zaridid.offer_warp": 200,
                      "zaridid.offer_mutagen": 400, "zaridid.offer_legend": 800}


def build_app_store():
    hard = zm.R_HARD

    def product(pid, rewards):
        return {"id": pid, "rewards": rewards}

    in_app = [
        product("zaridid.gems_tiny", [r_plain(hard, 80)]),
        product("zaridid.gems_small", [r_plain(hard, 500)]),
        product("zaridid.gems_medium", [r_plain(hard, 1200)]),
        product("zaridid.gems_large", [r_plain(hard, 2600)]),
        product("zaridid.gems_huge", [r_plain(hard, 7000)]),
        product("velmorash.doubleincome", [r_plain(hard, 150)]),
        product("interstitialoffer", [r_plain(hard, 250)]),
        product("zaridid.card_slot", [r_plain(hard, 30)]),
    ]
    for uid, _, _ in content.OFFERS:
        in_app.append(product(uid, [r_plain(hard, OFFER_PRODUCT_HARD[uid])]))
    in_game = [
        {"id": "soft_pack_small", "price": {"priceType": 2, "priceValueStr": "20"},
         "rewards": [r_plain(zm.R_SOFT, 2000)]},
        {"id": "soft_pack_big", "price": {"priceType": 2, "priceValueStr": "90"},
         "rewards": [r_plain(zm.R_SOFT, 12000)]},
        {"id": "exp_pack_small", "price": {"priceType": 2, "priceValueStr": "40"},
         "rewards": [r_plain(zm.R_EXP, 160)]},
    ]
    return {
        "inAppProducts": in_app,
        "inGameProducts": in_game,
        "hardAdsBonusReward": r_plain(hard, 5),
        "boosters": [{"price": {"priceType": 2, "priceValueStr": "50"}, "durationSeconds": 3600},
                     {"price": {"priceType": 2, "priceValueStr": "200"}, "durationSeconds": 14400}],
        "vip": {"hardMoneyBonus": 0.1, "softMoneyIncomeBonus": 2, "hardMoneyDailyBonus": 20},
    }


def build_card_store():
    return {
        "updatePeriodSec": 14400,
        "items": [
            {"id": 1, "count": [5, 2], "order": 0, "priority": 3, "possibleRarity": [1, 2],
             "onlyMissingCards": False, "price": money_price(zm.P_EXP, 60)},
            {"id": 2, "count": [3, 2], "order": 1, "priority": 2, "possibleRarity": [2, 3],
             "onlyMissingCards": True, "price": money_price(zm.P_ADS, 0)},
            {"id": 3, "count": [2, 1], "order": 2, "priority": 1, "possibleRarity": [3, 4],
             "onlyMissingCards": True,
             "price": {"resourceId": 0, "type": zm.P_REAL, "valueStr": "2", "inAppId": "zaridid.card_slot"}},
        ],
    }


def build_interstitial():
    def ir(rt, value, weight, rid=0):
        r = r_plain(rt, value, rid)
        r["weight"] = weight
        r["ReverseWeight"] = 0
        return r
    return {
        "rewardsX2Unactive": [ir(zm.R_HARD, 5, 50), ir(zm.R_EXP, 20, 35), ir(zm.R_CHEST, 1, 15, 1)],
        "rewardsX2Active": [ir(zm.R_HARD, 10, 50), ir(zm.R_EXP, 40, 35), ir(zm.R_CHEST, 1, 15, 2)],
        "rewardsForChoose": [ir(zm.R_HARD, 15, 30), ir(zm.R_EXP, 60, 40), ir(zm.R_CHEST, 1, 20, 1),
                             ir(11, 1, 10, 1)],  # 11: a bronze time warp
    }


def build_welcome_back():
    return {"MinSecondsToFire": 86400.0, "MoneyBoxMultiplayer": 2.0}


def build_offers():
    def reward(name, uid, value, rt):
        return {"editorName": name, "Uid": uid, "Value": str(value), "RewardType": rt}
    offers = [
        (content.OFFERS[0], 86400, False, "3",
         [reward("Bio Vault", 3, 1, zm.R_CHEST), reward("Bronze warp", 1, 2, 11), reward("Mutagen", 0, 300, zm.R_EXP)]),
        (content.OFFERS[1], 43200, True, "2",
         [reward("Silver warp", 2, 2, 12), reward("Gold warp", 3, 1, 13)]),
        (content.OFFERS[2], 43200, True, "4",
         [reward("Culture Crate", 2, 1, zm.R_CHEST), reward("Mutagen", 0, 1500, zm.R_EXP)]),
        (content.OFFERS[3], 21600, True, "10",
         [reward("Legend Capsule", 4, 1, zm.R_CHEST), reward("Mutagen", 0, 5000, zm.R_EXP)]),
    ]
    out = []
    for (uid, _, _), life, rot, cost, rewards in offers:
        key = uid.split(".")[1]
        out.append({"editorName": key, "uid": uid, "NameLocaleKey": f"{key}_name",
                    "DescriptionLocaleKey": f"{key}_desc", "ProductKey": uid, "LifeTimeSec": life,
                    "Price": {"resourceId": 0, "type": zm.P_REAL, "valueStr": cost, "inAppId": uid},
                    "CanBeRotated": rot, "Rewards": rewards})
    return {"_nextOfferTime": 3600, "_cooldownAfterBuyTime": 172800, "_offers": out}


# ---------------------------------------------------------------- missions

def level_minutes(level: int) -> float:
    """The target time curve: how long the model player should need for a level."""
    fixed = {1: 22.0, 2: 28.0, 3: 40.0}
    if level in fixed:
        return fixed[level]
    return 40.0 * (1 + 0.3 * (level - 3)) ** 1.2


class Plan:
    """One mission before calibration: what it asks, when the model player should get there."""

    def __init__(self, kind, item=0, at=1.0, value=None, rewards=None):
        self.kind = kind      # own_m, own_sr, collect_sr, exchange, upgrade, unlock
        self.item = item
        self.at = at          # target, as a fraction of the level's minutes
        self.value = value    # a fixed goal, or None to calibrate
        self.rewards = rewards or []


def goal_of(plan: Plan):
    k = plan.kind
    if k == "own_m":
        return zm.G_OWN, zm.P_MANUFACTURE, plan.item
    if k == "own_tier":  # the tier is chosen when the mission is calibrated
        return zm.G_OWN, zm.P_MANUFACTURE, mid(plan.item, 1)
    if k == "own_sr":
        return zm.G_OWN, zm.P_STAGE, plan.item
    if k == "collect_sr":
        return zm.G_COLLECT, zm.P_STAGE, plan.item
    if k == "exchange":
        return zm.G_COLLECT, zm.P_EXCHANGE, plan.item
    if k == "upgrade":
        return zm.G_UPGRADE, zm.P_CARD, 0
    if k == "unlock":
        return zm.G_UNLOCK, zm.P_STAGE, plan.item
    raise ValueError(k)


def exp_reward(level, j, n):
    """Experience of mission j of n on a level: grows with the level as a power, not
    exponentially, so that card levels (which double in price) stay bounded."""
    base = 10 + 8 * (level - 1) ** 1.25
    return nice_floor(base * (1 + 0.5 * j / max(1, n - 1)))


def stages_open_at(level):
    return [s for s in range(1, STAGES + 1) if STAGE_INTRO_LEVEL[s] <= level]


def top_tier_at(level, stage):
    return max(k for k in range(1, TIERS + 1) if max(STAGE_INTRO_LEVEL[stage], TIER_LEVEL[k]) <= level)


def new_cards_at(level):
    """Cards handed out by the missions of a level: the exchange card of a stage that opens
    there and the automation cards of the cells that appear there, so that the cards that
    matter most do not depend on luck."""
    exch = [20 + s for s in range(1, STAGES + 1) if STAGE_INTRO_LEVEL[s] == level and level >= 4]
    return exch + [100 + m for m in sorted(content.MANUFACTURES) if manuf_intro_level(m) == level]


def level_plans(level):
    R = zm
    if level == 1:
        return [
            Plan("own_m", 2, at=2.5 / 22, rewards=[r_plain(R.R_CARD_ID, 1, 101), r_plain(R.R_EXP, 10),
                                                   r_plain(R.R_SOFT, 30)]),
            Plan("own_m", 3, at=7 / 22, rewards=[r_plain(R.R_CARD_ID, 1, 102), r_plain(R.R_EXP, 15)]),
            Plan("collect_sr", 1, at=14 / 22, rewards=[r_plain(R.R_EXP, 20), r_plain(R.R_SOFT, 100)]),
            Plan("own_m", 3, at=1.0, rewards=[r_plain(R.R_EXP, 25), r_plain(R.R_HARD, 10)]),
        ]
    if level == 2:
        return [
            Plan("own_m", 1, at=4 / 28, rewards=[r_plain(R.R_EXP, 20), r_plain(R.R_SOFT, 100)]),
            Plan("own_sr", 1, value=5000, rewards=[r_plain(R.R_EXP, 25)]),
            Plan("exchange", 1, value=1, rewards=[r_plain(R.R_CARD_ID, 1, 21), r_plain(R.R_EXP, 30)]),
            Plan("own_m", 4, at=1.0, rewards=[r_plain(R.R_EXP, 35), r_plain(R.R_HARD, 10)]),
        ]
    if level == 3:
        return [
            Plan("own_m", 4, at=6 / 40, rewards=[r_plain(R.R_EXP, 30), r_cards(1, 1)]),
            Plan("collect_sr", 1, at=12 / 40, rewards=[r_plain(R.R_EXP, 35)]),
            # keeps the amount that opens the second stage, whose lock panel is taught next
            Plan("own_sr", 1, value="stage2", rewards=[r_plain(R.R_EXP, 40)]),
            Plan("unlock", 2, value=1, rewards=[r_plain(R.R_CARD_ID, 1, 111), r_plain(R.R_CARD_ID, 1, 112),
                                                r_plain(R.R_CARD_ID, 1, 22), r_plain(R.R_EXP, 40)]),
            Plan("unlock", 3, at=0.5, rewards=[r_plain(R.R_CARD_ID, 1, 121), r_plain(R.R_CARD_ID, 1, 122),
                                               r_plain(R.R_CARD_ID, 1, 23), r_plain(R.R_EXP, 50)]),
            Plan("collect_sr", 2, at=1.0, rewards=[r_plain(R.R_EXP, 60), r_plain(R.R_HARD, 15)]),
        ]
    stages = stages_open_at(level)
    newest = max(stages)
    rot = level % len(stages)
    a = stages[rot]
    b = stages[(rot + 2) % len(stages)]
    c = stages[(rot + 1) % len(stages)]
    d = stages[(rot + 3) % len(stages)]
    e = stages[(rot + 4) % len(stages)] if len(stages) > 4 else stages[(rot + 1) % len(stages)]
    intro = [s for s in stages if STAGE_INTRO_LEVEL[s] == level]
    first = Plan("unlock", intro[0], at=0.2) if intro else Plan("collect_sr", a, at=0.2)
    collects = [x for x in (d, e, c, b) if x != a]
    plans = [
        first,
        # a card upgrade on even levels: the copies decide when, so it is an early, easy one
        Plan("upgrade", 0, at=0.35) if level % 2 == 0 else Plan("own_tier", c, at=0.35),
        Plan("exchange", b, at=0.5),
        Plan("own_tier", newest, at=0.6),
        Plan("collect_sr", collects[0], at=0.8),
        Plan("own_tier", a, at=1.0),
        Plan("own_tier", c if level % 2 == 0 else b, at=1.1),
        Plan("collect_sr", collects[1], at=1.25),
    ]
    # rewards: experience, the automation cards of the new cells, cards and gems
    n = len(plans)
    cards = new_cards_at(level)
    for j, sp in enumerate(plans):
        sp.rewards.append(r_plain(zm.R_EXP, exp_reward(level, j, n)))
        if j < len(cards):
            sp.rewards.append(r_plain(zm.R_CARD_ID, 1, cards[j]))
    # and one copy of a card in a fixed rotation over the open cards, so that most copies a
    # player collects do not depend on luck (the level-up chest stays a lottery)
    rotation = [c["id"] for c in build_cards()["cards"] if c["openOnLevel"] <= level and c["rarity"] <= 3]
    for j, sp in enumerate(plans):
        k = ((level * 8 + j) * 7) % len(rotation)
        while any(r["rewardType"] == zm.R_CARD_ID and r["id"] == rotation[k] for r in sp.rewards):
            k = (k + 1) % len(rotation)
        sp.rewards.append(r_plain(zm.R_CARD_ID, 1, rotation[k]))
    plans[3].rewards.append(r_cards(1, 1.5, 1))
    plans[5].rewards.append(r_plain(zm.R_HARD, 5 + level // 5))
    if level % 10 == 0:
        plans[5].rewards.append(r_plain(zm.R_CHEST, 1, 9))
    elif level % 3 == 0:
        plans[6].rewards.append(r_plain(zm.R_CHEST, 1, 8))
    return plans


def fix_collect_hubs(level, plans):
    """Two active missions on the same stage hub would double a Collect goal's progress; below
    level 4 only one mission is active at a time."""
    if level < 4:
        return
    used = {}
    for sp in plans:
        if sp.kind in ("collect_sr", "own_sr"):
            if sp.item in used and (sp.kind == "collect_sr" or used[sp.item] == "collect_sr"):
                raise ValueError(f"two missions on the hub of stage {sp.item}")
            used[sp.item] = sp.kind


def build_missions(max_level):
    missions = []
    plans_by_id = {}
    mid_counter = 0
    for level in range(1, max_level + 1):
        plans = level_plans(level)
        fix_collect_hubs(level, plans)
        for order, sp in enumerate(plans, start=1):
            mid_counter += 1
            gt, it, iid = goal_of(sp)
            value = sp.value if isinstance(sp.value, int) else PLACEHOLDER
            missions.append({
                # an internal label: the mission panels show the goal text, never this name
                "id": mid_counter, "name": f"level {level} mission {order}: {sp.kind}", "level": level,
                "order": order,
                "rewards": sp.rewards,
                "goals": [{"itemId": iid, "valueStr": str(value), "goalItemType": it, "goalType": gt}],
            })
            plans_by_id[mid_counter] = sp
    return {"missions": missions}, plans_by_id


# ---------------------------------------------------------------- calibration

def quantity(sim: zm.Sim, sp: Plan, base):
    """The amount a mission's goal measures, since the mission became active."""
    k = sp.kind
    if k == "own_m":
        return sim.count[sp.item]
    if k == "own_tier":
        return tuple(sim.count[mid(sp.item, t)] for t in range(1, TIERS + 1))
    if k == "own_sr":
        # the player keeps what is produced from the moment the mission shows
        return base["held"] + sim.prod_total[sp.item] - base["prod"]
    if k == "collect_sr":
        return sim.prod_total[sp.item] - base["prod"]
    if k == "exchange":
        return sim.exchanges_done[sp.item] - base["exch"]
    if k == "upgrade":
        return sim.card_upgrades_done - base["upg"]
    raise ValueError(k)


def choose_tier(counts, now, top):
    """Which cell of the stage a count mission asks for.

    A cell's count grows from the purchases of the cell itself and from everything the cells
    above it produce: the top cell grows in proportion to the soft money spent on it (so the
    time to a goal moves one to one with the player's income, and with card luck), a cell k
    places lower grows like t^(k+1) and its time to a goal hardly moves. So the mission asks
    for a cell two below the top when that one clearly grows while the mission is shown."""
    order = list(range(max(1, top - 2), 0, -1)) + list(range(max(1, top - 2) + 1, top + 1))
    for tier in order:
        if counts[tier - 1] >= 25 and counts[tier - 1] >= 1.5 * now[tier - 1] + 5:
            return tier
    return max(range(1, top + 1), key=lambda t: (counts[t - 1] + 1) / (now[t - 1] + 1))


def stage_online(sim: zm.Sim, stage):
    first = mid(stage, 1)
    return sim.stage_open[stage] and not sim.locked[first]


class Calibrator:
    """Sets the goals of missions, and the amounts that open stages, as they become active."""

    def __init__(self, plans_by_id, stage_unlock, log):
        self.plans = plans_by_id
        self.stage_unlock = stage_unlock
        self.log = log
        self.data = None

    def hook(self, sim: zm.Sim, new):
        if sim.level == 3 and self.stage_unlock[2] >= int(PLACEHOLDER):
            self.calibrate_stage(sim, 2)
        todo = []
        for ms in new:
            sp = self.plans[ms["id"]]
            if sp.kind == "unlock":
                if self.stage_unlock[sp.item] >= int(PLACEHOLDER):
                    self.calibrate_stage(sim, sp.item)
                self.set_goal(ms, 1)
                if sim.stage_open.get(sp.item):
                    ms["done"] = True
                continue
            if sp.value == "stage2":
                self.set_goal(ms, self.stage_unlock[2])
            elif sp.value is None and ms["goals"][0]["valueStr"] == PLACEHOLDER:
                todo.append(ms)
        if todo:
            self.calibrate_goals(sim, todo)

    def set_goal(self, ms, value):
        ms["goals"][0]["valueStr"] = str(value)
        ms["target"] = float(value)

    def calibrate_goals(self, sim, todo):
        level = sim.level
        minutes = level_minutes(level)
        horizon = []
        for ms in todo:
            at = sim.level_start + self.plans[ms["id"]].at * minutes * 60
            horizon.append(max(at, sim.t + 0.08 * minutes * 60))
        ahead = sim.snapshot()
        ids = {ms["id"] for ms in todo}
        for ms in ahead.active:
            if ms["id"] in ids:
                ms["target"] = float(PLACEHOLDER)
        bases = {}
        for ms in todo:
            sp = self.plans[ms["id"]]
            bases[ms["id"]] = {"prod": sim.prod_total.get(sp.item, 0.0), "held": sim.sr.get(sp.item, 0.0),
                               "exch": sim.exchanges_done.get(sp.item, 0), "upg": sim.card_upgrades_done}
        best = {ms["id"]: (0.0,) * TIERS if self.plans[ms["id"]].kind == "own_tier" else 0.0 for ms in todo}
        dt = zm.step_for_level(level, minutes)
        end, limit = max(horizon), sim.t + 3 * minutes * 60
        while True:
            ahead.step(dt)
            late = False
            for ms, at in zip(todo, horizon):
                sp = self.plans[ms["id"]]
                q = quantity(ahead, sp, bases[ms["id"]])
                if ahead.t <= at and sp.kind == "own_tier":
                    best[ms["id"]] = tuple(max(x, y) for x, y in zip(best[ms["id"]], q))
                elif ahead.t <= at:
                    best[ms["id"]] = max(best[ms["id"]], q)
                elif sp.kind in ("exchange", "upgrade") and best[ms["id"]] < 1:
                    # nothing by the target time: the first one, whenever it comes
                    best[ms["id"]] = 1 if q >= 1 else 0
                if sp.kind in ("exchange", "upgrade") and best[ms["id"]] < 1:
                    late = True
            if (ahead.t >= end and not late) or ahead.t > limit:
                break
        for ms in todo:
            sp = self.plans[ms["id"]]
            q = best[ms["id"]]
            if sp.kind == "own_tier":
                now = tuple(sim.count[mid(sp.item, t)] for t in range(1, TIERS + 1))
                tier = choose_tier(q, now, top_tier_at(level, sp.item))
                ms["goals"][0]["itemId"] = mid(sp.item, tier)
                value = nice_floor(q[tier - 1])
            elif sp.kind in ("exchange", "upgrade"):
                # each exchange level costs 1000 times the one before and card upgrades wait for
                # copies: a count above 3 would make the mission a matter of luck
                value = min(3, max(1, int(q)))
            elif sp.kind == "own_sr":
                value = nice_floor(0.8 * q)
            else:
                value = nice_floor(q)
                if sp.kind in ("own_m", "own_tier"):
                    value = max(2, value)  # a cell that has just opened owns 1
            self.set_goal(ms, value)

    def calibrate_stage(self, sim, stage):
        """What the stage before saves in UNLOCK_WAIT_MINUTES once it is online."""
        prev = stage - 1
        ahead = sim.snapshot()
        for ms in ahead.active:
            ms["target"] = float(PLACEHOLDER)
        dt = zm.step_for_level(sim.level, 10)
        limit = sim.t + 3 * level_minutes(sim.level) * 60
        while not stage_online(ahead, prev) and ahead.t < limit:
            ahead.step(dt)
        start_t, start_prod, start_held = ahead.t, ahead.prod_total[prev], ahead.sr[prev]
        while ahead.t < start_t + UNLOCK_WAIT_MINUTES * 60:
            ahead.step(dt)
        saved = start_held + ahead.prod_total[prev] - start_prod
        value = nice_floor(0.8 * saved)
        self.stage_unlock[stage] = value
        first = self.data.manuf[mid(stage, 1)]
        first.unlock = (zm.P_STAGE, prev, float(value))
        first.price[0] = (zm.P_STAGE, prev, float(max(value // 20, 10)))
        self.log(f"  stage {stage} opens with {value} of stage resource {prev} "
                 f"({(start_t - sim.level_start) / 60:.1f} min into level {sim.level} the stage before is online)")


def assemble(stage_unlock, missions):
    return {
        "AppStore": build_app_store(),
        "Gameplay": build_gameplay(),
        "Missions": missions,
        "Chests": build_chests(),
        "CardsStoreBlock": build_card_store(),
        "InstertialRewards": build_interstitial(),
        "WelcomeBack": build_welcome_back(),
        "StageResources": build_stage_resources(),
        "Manufactures": build_manufactures(stage_unlock),
        "Cards": build_cards(),
    }


# The model player whose run sets the goals draws its cards at random with this seed: even
# luck (every card equally often) levels cards up faster than any real player would.
CALIBRATION_SEED = 11


def calibrate(max_level, log):
    missions, plans = build_missions(max_level)
    stage_unlock = {s: int(PLACEHOLDER) for s in range(2, STAGES + 1)}
    files = assemble(stage_unlock, missions)
    cal = Calibrator(plans, stage_unlock, log)
    data = zm.Data(files)
    cal.data = data
    sim = zm.Sim(data, zm.Profile(), seed=CALIBRATION_SEED)
    sim.on_mission_activated = cal.hook
    cal.hook(sim, list(sim.active))
    for level in range(1, max_level + 1):
        minutes = level_minutes(level)
        ok = sim.run_level(zm.step_for_level(level, minutes), limit=4 * minutes * 60)
        took = (sim.t - sim.level_start) / 60
        log(f"level {level:2d}: {took:7.1f} min (target {minutes:.1f}){'' if ok else '  STUCK'}")
        if not ok or level == max_level:
            break
        sim.level_up()
    # write the calibrated amounts back into the file form
    files = assemble(stage_unlock, missions)
    return files, sim


# ---------------------------------------------------------------- output

def write_json(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def loc_lines():
    lines = []
    for pid, first, last, name, _ in content.PLANETS:
        lines.append((f"planet_{pid}", name))
    for sid, name, _ in content.STAGE_RESOURCES:
        lines.append((f"stage_resource_{sid}", name))
    for m, (name, _) in sorted(content.MANUFACTURES.items()):
        lines.append((f"manufacture_{m}", name))
    for c, (name, _) in sorted(content.CARD_NAMES.items()):
        lines.append((f"card_{c}", name))
    for c, (name, _) in sorted(content.CHESTS.items()):
        lines.append((f"chest_{c}", name))
    for uid, name, desc in content.OFFERS:
        key = uid.split(".")[1]
        lines.append((f"{key}_name", name))
        lines.append((f"{key}_desc", desc))
    return lines


def write_notes(notes_dir, files):
    os.makedirs(os.path.join(notes_dir, "loc"), exist_ok=True)
    lines = loc_lines()
    with open(os.path.join(notes_dir, "loc", "content-en.tsv"), "w", encoding="utf-8") as f:
        for k, v in lines:
            assert "\t" not in v and "\n" not in v
            f.write(f"{k}\t{v}\n")
    card_kind = {1: "automation (speed) of", 2: "exchange boost (soft income) of", 3: "power (income) of",
                 4: "discount on", 5: "automation speed of every manufacture", 6: "exchange boost of every stage",
                 7: "discount on every manufacture"}
    rar = {1: "Common", 2: "Rare", 3: "Epic", 4: "Legendary"}
    names = {f"manufacture_{m}": n for m, (n, _) in content.MANUFACTURES.items()}
    names.update({f"stage_resource_{s}": n for s, n, _ in content.STAGE_RESOURCES})
    out = ["# Content ids that need a sprite", "",
           "Generated by tools/balance/generate.py from tools/balance/content.py. One line per id:",
           "id, English name, what it looks like. Icon sets are keyed by these ids (Data/GameSettings).", "",
           "## Planets (map picture per planet; planet N covers the levels shown)", ""]
    for pid, first, last, name, look in content.PLANETS:
        out.append(f"- planet {pid} — {name} (levels {first}–{last}): {look}")
    out += ["", "## Stage resources (stageResourceIcons and stageResourceIconsStroke, by id)", ""]
    for sid, name, look in content.STAGE_RESOURCES:
        out.append(f"- {sid} — {name}: {look}")
    out += ["", "## Manufactures (manufactureIcons and manufactureIconsStroke, by id)", ""]
    for m, (name, look) in sorted(content.MANUFACTURES.items()):
        out.append(f"- {m} — {name}: {look}")
    out += ["", "## Cards (cardIcons, by id; the frame comes from the rarity)", ""]
    cards = {c["id"]: c for c in files["Cards"]["cards"]}
    for c, (name, look) in sorted(content.CARD_NAMES.items()):
        cd = cards[c]
        up = cd["upgrade"]
        target = "" if up["upgradeType"] >= 5 else " " + names[
            ("manufacture_" if up["upgradableItemType"] == 1 else "stage_resource_") + str(up["upgradableItemId"])]
        out.append(f"- {c} — {name} ({rar[cd['rarity']]}, {card_kind[up['upgradeType']]}{target}): {look}")
    out += ["", "## Card upgrade kinds (cardUpgradeIcons, by CardUpgradeType)", "",
            "- 1 — Automation: a small gear with a clock hand",
            "- 2 — Exchange boost: a coin with an up arrow",
            "- 3 — Power: a flexed arm / lightning fist",
            "- 4 — Discount: a price tag with a percent sign",
            "- 5 — Automation of everything: the gear with a globe behind it",
            "- 6 — Exchange boost of everything: the coin with a globe behind it",
            "- 7 — Discount on everything: the price tag with a globe behind it",
            "", "## Rarities (rarityFrameIcons, by Rarity)", ""]
    for rid, name, look in content.RARITIES:
        out.append(f"- {rid} — {name}: {look}")
    out += ["", "## Chests (chestIcons, by id)", ""]
    for c, (name, look) in sorted(content.CHESTS.items()):
        out.append(f"- {c} — {name}: {look}")
    out += ["", "## Reward kinds (rewardIcons / ChestRewardIcons, by RewardType)", ""]
    for rid, name, look in content.REWARD_TYPES:
        out.append(f"- {rid} — {name}: {look}")
    out += ["", "## Rewind items (rewindIcons, by item id)", ""]
    for rid, name, look in content.REWIND_ITEMS:
        out.append(f"- {rid} — {name}: {look}")
    out.append("")
    with open(os.path.join(notes_dir, "content-ids.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="build and report, write nothing")
    ap.add_argument("--levels", type=int, default=99, help="levels to calibrate (default 99)")
    ap.add_argument("--notes", help="also write loc/content-en.tsv and content-ids.md into this folder")
    ap.add_argument("--root", default=ROOT, help="project root (default: this checkout)")
    args = ap.parse_args()
    files, sim = calibrate(args.levels, lambda s: print(s, flush=True))
    if args.check:
        return
    for name, obj in files.items():
        write_json(os.path.join(args.root, "data", "Data", f"{name}.json"), obj)
    write_json(os.path.join(args.root, "data", "Configs", "OffersConfig.json"), build_offers())
    planets = {"planets": [{"id": pid, "name": f"planet_{pid}", "firstLevel": first, "lastLevel": last}
                           for pid, first, last, _, _ in content.PLANETS]}
    write_json(os.path.join(args.root, "data", "Data", "Planets.json"), planets)
    if args.notes:
        write_notes(args.notes, files)
    print("written", flush=True)


if __name__ == "__main__":
    main()

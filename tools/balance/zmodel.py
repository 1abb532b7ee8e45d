"""Pacing model of the economy rules, for tuning the balance data (developer aid).

The model replays, in continuous time, what the game's economy does every frame:
production cycles (manual and automated, card speed and income multipliers, the ads
booster), unlocking of manufactures, stage unlocks through the lock panel, soft income per
exchange level, manufacture experience, card upgrades, missions with their scheduling and
rewards, chests and the card draw, and planet level-ups with their reset. A simple model
player (`Profile`) taps, buys, upgrades and claims. Only Python's standard library is used.

It reads the data in the shipped file format (the parsed JSON of data/Data/*.json), so the
same code checks the generated data (generate.py) and the files as they ship (pacing.py).

It is a model, not the game: purchases and production are integrated with a fixed step,
amounts are floats, and the player is idealised. Use it to compare settings, not to predict
to the second.
"""

from __future__ import annotations

import copy
import math
import random
import struct
from dataclasses import dataclass, field

TICKS_PER_SECOND = 10_000_000
FRAME_TICKS = TICKS_PER_SECOND // 60  # the model runs at 60 frames per second

# ProductType
P_MANUFACTURE, P_STAGE, P_SOFT, P_EXP, P_HARD, P_EXCHANGE, P_CARD, P_CHEST, P_REAL, P_ADS = range(1, 11)
# CardUpgradeType
C_AUTO, C_EXCH, C_POWER, C_DISC, C_ALL_AUTO, C_ALL_EXCH, C_ALL_DISC = range(1, 8)
# GoalType
G_OWN, G_COLLECT, G_SPEND, G_UPGRADE, G_UNLOCK = range(1, 6)
# RewardType
R_MANUF, R_RES, R_SOFT, R_EXP_RANDOM, R_HARD, R_EXCH, R_CARDS, R_CHEST, R_EXP, R_CARD_ID = range(1, 11)

PROBE = 1e50  # a goal this large marks a mission whose goal is still being calibrated
TUTORIAL_CHEST_LEVEL_2 = 7   # the tutorial sets the first level-up prize
TUTORIAL_CHEST_LEVEL_3 = 10  # and the second


def f32(x: float) -> float:
    return struct.unpack("f", struct.pack("f", x))[0]


def basic_ticks(basic_time: float) -> int:
    """Cycle length in ticks, multiplied in single precision and truncated as the game does."""
    return int(f32(f32(basic_time) * f32(float(TICKS_PER_SECOND))))


def auto_cycles_per_second(t_ticks: int) -> float:
    """Cycles an automated manufacture delivers per second at 60 frames per second.

    A cycle is delivered on the first frame strictly after its end; with cycles shorter than a
    frame the whole cycles of the frame are delivered and the rest is lost.
    """
    if t_ticks <= 0:
        raise ZeroDivisionError("cycle shorter than one tick: the game would divide by zero")
    if t_ticks < FRAME_TICKS:
        return (FRAME_TICKS // t_ticks) * 60.0
    frames = t_ticks // FRAME_TICKS + 1
    return 60.0 / frames


def digits(x: float) -> int:
    if x < 1:
        return 0
    return int(math.floor(math.log10(x) + 1e-12)) + 1


def goal_of_exchange(k: int) -> float:
    """StageResourceData.GetGoal: 5000 x 1000^(k - 1)."""
    return 5000.0 * 1000.0 ** (k - 1)


# ---------------------------------------------------------------- configuration


@dataclass
class Manuf:
    id: int
    stage: int
    tier: int
    basic_time: float
    default_count: float
    unlock_at_level: int
    unlock: tuple  # (type, resourceId, value)
    products: list  # [(type, productId, income)]
    price: list  # [(type, resourceId, value)]
    xp_per_goal: int = 0
    cards: dict = field(default_factory=dict)  # upgrade type -> card id


@dataclass
class Stage:
    id: int
    manufactures: list
    default_upgrade_income: int
    xp_per_goal: int
    default_count: float
    cards: dict = field(default_factory=dict)


def _amount(text) -> float:
    return float(int(text)) if text not in (None, "") else 0.0


class Data:
    """The configuration, read from the parsed data files (resource name -> JSON object)."""

    def __init__(self, files: dict):
        gp = files["Gameplay"]
        self.base_soft_time = float(gp["baseSoftIncomeTime"])
        self.card_goals = list(gp["cardUpgradeGoals"])
        self.rarity_price = {}
        for r in gp["cardRarityUpgradeBasePrice"]:
            self.rarity_price[r["rarity"]] = r["price"]
        self.min_missions = gp["minMissionsPerLevelCount"]
        self.boost_sec = gp["adsWindowBoostSec"]
        self.boost_mult = int(gp["adsWindowBoostMultiplier"])
        self.free_chest_sec = gp["freeChestTimerInSec"]
        self.next_level_chest = gp["nextLevelRewardChestid"]
        self.free_bubble_interval = gp["mapEventFreeBubbleIntervalSec"]
        self.bubble_duration = gp["mapEventBubbleDurationSec"]
        self.free_bubble_soft_sec = gp["freeBubbleSoftIncomeSec"]
        self.free_bubble_exp = gp["freeBubbleExpRange"]

        self.stages = []
        for s in files["StageResources"]["resources"]:
            self.stages.append(Stage(
                id=s["id"], manufactures=list(s["manufactures"]),
                default_upgrade_income=s.get("defaultUpgradeIncome", 1),
                xp_per_goal=s.get("experienceRewardPerGoal", 0),
                default_count=_amount(s.get("defaultCountStr", "0"))))
        self.stage_by_id = {s.id: s for s in self.stages}

        self.manuf = {}
        for m in files["Manufactures"]["manufactures"]:
            up = m["unlockPrice"][0]
            self.manuf[m["id"]] = Manuf(
                id=m["id"], stage=0, tier=0, basic_time=float(m["basicTime"]),
                default_count=_amount(m.get("defaultCountStr", "1")),
                unlock_at_level=m.get("unlockAtLevel", 0),
                unlock=(up["type"], up.get("resourceId", 0), _amount(up.get("valueStr", "0"))),
                products=[(p.get("type", 0) or P_MANUFACTURE, p["productId"], _amount(p["basicIncomeStr"]))
                          for p in m["products"]],
                price=[(p["type"], p.get("resourceId", 0), _amount(p.get("valueStr", "0"))) for p in m["price"]])
        for s in self.stages:  # StageResourcesData.Init
            for tier, mid in enumerate(s.manufactures, start=1):
                self.manuf[mid].xp_per_goal = s.xp_per_goal
                self.manuf[mid].stage = s.id
                self.manuf[mid].tier = tier

        self.cards = []
        self.card_by_id = {}
        for c in files["Cards"]["cards"]:
            up = c["upgrade"]
            card = dict(id=c["id"], rarity=c.get("rarity", 1), open=c.get("openOnLevel", 1),
                        order=c.get("order", 0), item_type=up["upgradableItemType"],
                        item=up["upgradableItemId"], kind=up["upgradeType"], name=c["name"])
            self.cards.append(card)
            self.card_by_id[card["id"]] = card
        for c in self.cards:  # CardsData.Init
            kind = c["kind"]
            if c["item_type"] == P_MANUFACTURE:
                self.manuf[c["item"]].cards[kind] = c["id"]
                continue
            st = self.stage_by_id.get(c["item"])
            if st is not None:
                st.cards[kind] = c["id"]
            if kind in (C_POWER, C_DISC) and st is not None:
                for mid in st.manufactures:
                    self.manuf[mid].cards[kind] = c["id"]
            elif kind in (C_ALL_AUTO, C_ALL_DISC):
                for s2 in self.stages:
                    for mid in s2.manufactures:
                        self.manuf[mid].cards[kind] = c["id"]
            elif kind == C_ALL_EXCH:
                for s2 in self.stages:
                    s2.cards[kind] = c["id"]

        ms = sorted(files["Missions"]["missions"], key=lambda m: (m.get("order", 0), m["id"]))
        self.missions = ms
        self.missions_by_level = {}
        for m in ms:
            self.missions_by_level.setdefault(m["level"], []).append(m)

        self.chests = {c["id"]: c for c in files["Chests"]["chests"]}
        self.card_store = files["CardsStoreBlock"]

    def missions_for_level(self, level):
        return self.missions_by_level.get(level, [])

    def upgrade_price(self, card_id, level):
        return self.rarity_price[self.card_by_id[card_id]["rarity"]] * 2 ** level

    def card_goal(self, level):
        return self.card_goals[min(level, len(self.card_goals) - 1)]


# ---------------------------------------------------------------- player model


@dataclass
class Profile:
    """How the model player plays."""
    name: str = "engaged"
    tap_latency: float = 1.0      # seconds between the end of a manual cycle and the next tap
    decide_every: float = 2.0     # seconds between two shopping rounds
    exp_reserve: float = 3.0      # buys an experience-priced chest when holding this many prices
    watches_ads: bool = False     # re-starts the ads booster and takes the free chest by ad
    tutorial: bool = True         # the tutorial's free booster, free chest and card 21


@dataclass
class CardState:
    count: int = 0
    level: int = 0


class EvenLuck:
    """A stand-in for random.Random with every draw as average as it gets: an equidistributed
    (golden-ratio) sequence, so each card, and each chance, comes up at its expected rate."""

    def __init__(self):
        self.x = 0.0

    def randrange(self, a, b=None):
        lo, hi = (0, a) if b is None else (a, b)
        self.x = (self.x + 0.6180339887498949) % 1.0
        return lo + int(self.x * (hi - lo))

    def choice(self, seq):
        return seq[self.randrange(len(seq))]


class Sim:
    """One planet, from a new game, played by a Profile. seed None plays with even luck."""

    def __init__(self, data: Data, profile: Profile, seed=None):
        self.d = data
        self.p = profile
        self.rng = EvenLuck() if seed is None else random.Random(seed)
        self.t = 0.0                 # total seconds played
        self.level_start = 0.0
        self.level = 1
        self.soft = 0.0
        self.exp = 0.0
        self.hard = 0.0
        self.sr = {s.id: s.default_count for s in data.stages}
        self.stage_open = {s.id: s.id == 1 for s in data.stages}
        self.goal_index = {s.id: 1 for s in data.stages}
        self.count = {mid: m.default_count for mid, m in data.manuf.items()}
        self.locked = {mid: True for mid in data.manuf}
        self.exp_level = {mid: 1 for mid in data.manuf}
        self.cards = {c["id"]: CardState() for c in data.cards}
        self.booster_until = -1.0
        self.free_chest_at = 0.0      # next time the free chest is ready (ads profile)
        self.card_store_at = 0.0
        self.bubble_clock = 0.0
        self.active = []              # mission dicts with runtime fields
        self.finished = set()
        self.events = []              # (time, text)
        self.first_purchase = None
        self.level_times = []         # (level reached, total seconds)
        self.stage_first_open = {1: 0.0}
        self.manuf_first_unlock = {}
        self.online_log = []          # (level, stage, seconds into the level) its first cell opens
        self.summaries = []           # the state at the end of every level (pacing.py --state)
        self.tutorial_booster_done = False
        self.tutorial_chest_done = False
        self.tutorial_card21_done = False
        self.exchanges_done = {s.id: 0 for s in data.stages}
        self.card_upgrades_done = 0
        self.cards_collected = 0
        self.prod_total = {s.id: 0.0 for s in data.stages}  # SR produced this level (Collect)
        self.next_decision = 0.0
        self.pots = {}                # soft money the model player keeps per cell
        self.on_mission_activated = None  # hook: fn(sim, [missions]) used by the generator
        self._schedule_missions()

    # ---- small rules ------------------------------------------------------------------
    def x2(self, card_id):
        if card_id is None:
            return 1
        c = self.cards[card_id]
        return 1 if (c.count == 0 and c.level == 0) else 2 ** (c.level + 1)

    def x10(self, card_id):
        if card_id is None:
            return 1
        c = self.cards[card_id]
        return 1 if (c.count == 0 and c.level == 0) else 10 ** (c.level + 1)

    def booster_on(self):
        return self.t <= self.booster_until

    def held(self, ptype, rid):
        if ptype == P_MANUFACTURE:
            return self.count[rid]
        if ptype == P_STAGE:
            return self.sr[rid]
        if ptype == P_SOFT:
            return self.soft
        if ptype == P_EXP:
            return self.exp
        if ptype == P_HARD:
            return self.hard
        return 0.0

    def speed(self, m: Manuf):
        return self.x2(m.cards.get(C_AUTO)) * self.x2(m.cards.get(C_ALL_AUTO))

    def automated(self, m: Manuf):
        c = m.cards.get(C_AUTO)
        return c is not None and self.cards[c].count > 0

    def discount(self, m: Manuf):
        return self.x10(m.cards.get(C_DISC)) * self.x10(m.cards.get(C_ALL_DISC))

    def max_affordable(self, m: Manuf, reserve=None, soft_cap=None):
        d = self.discount(m)
        best = None
        for ptype, rid, value in m.price:
            unit = value if ptype == P_SOFT else math.floor(value / d)
            unit = max(unit, 1.0)
            have = self.held(ptype, rid)
            if ptype == P_SOFT and soft_cap is not None:
                have = min(have, soft_cap)
            if reserve and (ptype, rid) in reserve:
                have = max(0.0, have - reserve[(ptype, rid)])
            if ptype not in (P_MANUFACTURE, P_STAGE, P_SOFT):
                return 0
            n = math.floor(have / unit)
            if n <= 0:
                return 0
            best = n if best is None else min(best, n)
        return best or 0

    def spend(self, m: Manuf, n):
        d = self.discount(m)
        for ptype, rid, value in m.price:
            unit = value if ptype == P_SOFT else math.floor(value / d)
            unit = max(unit, 1.0)
            if ptype == P_MANUFACTURE:
                self.count[rid] -= unit * n
            elif ptype == P_STAGE:
                self.sr[rid] -= unit * n
            elif ptype == P_SOFT:
                self.soft -= unit * n

    def soft_income(self):
        total = 0.0
        for s in self.d.stages:
            if not self.stage_open[s.id]:
                continue
            ex = self.x2(s.cards.get(C_EXCH)) * self.x2(s.cards.get(C_ALL_EXCH))
            total += ex * s.default_upgrade_income * self.goal_index[s.id]
        return total

    # ---- production -------------------------------------------------------------------
    def produce(self, dt):
        boost = self.d.boost_mult if self.booster_on() else 1
        deltas = {}
        for s in self.d.stages:
            if not self.stage_open[s.id]:
                continue
            power = self.x2(s.cards.get(C_POWER))
            for mid in s.manufactures:
                m = self.d.manuf[mid]
                if self.locked[mid] or self.count[mid] <= 0:
                    continue
                t = basic_ticks(m.basic_time) // self.speed(m)
                if self.automated(m):
                    rate = auto_cycles_per_second(t)
                else:
                    # a manual cycle waits for the frame after its end, then for the tap
                    rate = 1.0 / ((t // FRAME_TICKS + 1) * FRAME_TICKS / TICKS_PER_SECOND + self.p.tap_latency)
                cycles = rate * dt * boost
                for ptype, pid, income in m.products:
                    amount = self.count[mid] * income * cycles * power
                    deltas[(ptype, pid)] = deltas.get((ptype, pid), 0.0) + amount
        for (ptype, pid), amount in deltas.items():
            if ptype == P_MANUFACTURE:
                self.count[pid] += amount
            elif ptype == P_STAGE:
                self.sr[pid] += amount
                self.prod_total[pid] += amount
            elif ptype == P_SOFT:
                self.soft += amount
        # soft income is paid once per baseSoftIncomeTime; in the model it accrues evenly
        self.soft += self.soft_income() * dt / self.d.base_soft_time

    def unlock_pass(self):
        for s in self.d.stages:
            if not self.stage_open[s.id]:
                continue
            for mid in s.manufactures:
                m = self.d.manuf[mid]
                if not self.locked[mid] or self.level < m.unlock_at_level:
                    continue
                ptype, rid, value = m.unlock
                if self.held(ptype, rid) >= value:
                    self.locked[mid] = False
                    if self.count[mid] <= 0:
                        self.count[mid] = 1.0
                    if mid == s.manufactures[0]:
                        self.online_log.append((self.level, s.id, self.t - self.level_start))
                    if mid not in self.manuf_first_unlock:
                        self.manuf_first_unlock[mid] = self.t
                        self.events.append((self.t, f"manufacture {mid} unlocked (level {self.level})"))

    def collect_experience(self):
        for mid, m in self.d.manuf.items():
            if self.locked[mid]:
                continue
            r = max(self.exp_level[mid], digits(self.count[mid]))
            if r > self.exp_level[mid]:
                self.exp += (r - self.exp_level[mid]) * m.xp_per_goal
                self.exp_level[mid] = r

    # ---- the model player -------------------------------------------------------------
    def pending_goals(self):
        """What active missions ask for, so the player can aim at it."""
        own_m, own_sr = {}, {}
        for ms in self.active:
            if ms["done"] or ms["target"] >= PROBE:
                continue
            g = ms["goals"][0]
            if g["goalType"] == G_OWN and g["goalItemType"] == P_MANUFACTURE:
                own_m[g["itemId"]] = max(own_m.get(g["itemId"], 0), ms["target"])
            elif g["goalType"] == G_OWN and g["goalItemType"] == P_STAGE:
                own_sr[g["itemId"]] = max(own_sr.get(g["itemId"], 0), ms["target"])
        return own_m, own_sr

    def stage_unlock_price(self, s: Stage):
        first = self.d.manuf[s.manufactures[0]]
        return first.unlock_at_level, first.unlock

    def tutorial_allows_stage(self, sid):
        if not self.p.tutorial or sid != 2:
            return True
        # the second stage's lock panel is taught after more than two missions of level 3
        return self.level > 3 or (self.level == 3 and len(self.finished) > 2)

    def saving_targets(self):
        """Amounts the player keeps instead of spending: close mission and unlock goals."""
        reserve = {}
        own_m, own_sr = self.pending_goals()
        for sid, v in own_sr.items():
            if self.sr[sid] >= 0.5 * v:
                reserve[(P_STAGE, sid)] = max(reserve.get((P_STAGE, sid), 0), v)
        for s in self.d.stages:
            first = self.d.manuf[s.manufactures[0]]
            if self.level < first.unlock_at_level or not self.locked[first.id]:
                continue
            if s.id != 1 and not self.stage_open[s.id] and not self.tutorial_allows_stage(s.id):
                continue
            ptype, rid, value = first.unlock
            if ptype == P_STAGE and self.held(ptype, rid) >= 0.5 * value:
                reserve[(ptype, rid)] = max(reserve.get((ptype, rid), 0), value)
        return reserve

    def exchange_allowed(self):
        if not self.p.tutorial or self.level >= 3:
            return True
        if self.level == 2:
            # the upgrades page opens once mission 7 is the first active mission
            return any(ms["id"] == 7 for ms in self.active) or 7 in self.finished
        return False  # the tutorial hides the upgrades page on level 1

    def decide(self):
        # stage unlocks through the lock panel
        for s in self.d.stages:
            if self.stage_open[s.id]:
                continue
            lvl, (ptype, rid, value) = self.stage_unlock_price(s)
            if self.level >= lvl and self.tutorial_allows_stage(s.id) and self.held(ptype, rid) >= value:
                self.stage_open[s.id] = True
                self.stage_first_open.setdefault(s.id, self.t)
                self.events.append((self.t, f"stage {s.id} unlocked (level {self.level})"))
        self.unlock_pass()
        reserve = self.saving_targets()
        # exchange upgrades
        if self.exchange_allowed():
            for s in self.d.stages:
                if not self.stage_open[s.id]:
                    continue
                while True:
                    g = goal_of_exchange(self.goal_index[s.id])
                    keep = reserve.get((P_STAGE, s.id), 0)
                    if self.sr[s.id] - g < keep or self.sr[s.id] < g:
                        break
                    self.sr[s.id] -= g
                    self.goal_index[s.id] += 1
                    self.exchanges_done[s.id] += 1
                    self.on_progress("exchange", s.id, 1)
        # manufactures: the model player splits its soft money evenly over the cells it can
        # buy (each cell saves in its own pot) and pays the other parts of a price as it can
        self.buy_manufactures(reserve)
        self.collect_experience()
        self.upgrade_cards()
        self.card_store()
        self.buy_exp_chests()

    def buy_manufactures(self, reserve):
        open_ids = [mid for s in self.d.stages if self.stage_open[s.id]
                    for mid in s.manufactures if not self.locked[mid]]
        if not open_ids:
            return
        for mid in list(self.pots):
            if mid not in open_ids:
                del self.pots[mid]
        free = self.soft - sum(self.pots.values())
        if free > 0:
            share = free / len(open_ids)
            for mid in open_ids:
                self.pots[mid] = self.pots.get(mid, 0.0) + share
        for mid in reversed(open_ids):  # the higher cells first for the other price parts
            m = self.d.manuf[mid]
            n = self.max_affordable(m, reserve, soft_cap=self.pots[mid])
            if n > 0:
                soft_unit = sum(v for t, _, v in m.price if t == P_SOFT)
                self.buy(m, n)
                self.pots[mid] = max(0.0, self.pots[mid] - soft_unit * n)

    def buy(self, m, n):
        self.spend(m, n)
        self.count[m.id] += n
        if self.first_purchase is None:
            self.first_purchase = self.t
            self.events.append((self.t, f"first purchase: {n} x manufacture {m.id}"))

    def upgrade_cards(self):
        if self.level < 2 and self.p.tutorial:
            return
        while True:
            best = None
            for cid, c in self.cards.items():
                card = self.d.card_by_id[cid]
                if card["open"] > self.level or c.count < self.d.card_goal(c.level):
                    continue
                price = self.d.upgrade_price(cid, c.level)
                if price <= self.exp and (best is None or price < best[0]):
                    best = (price, cid)
            if best is None:
                return
            self.exp -= best[0]
            self.cards[best[1]].level += 1
            self.card_upgrades_done += 1
            self.on_progress("upgrade", best[1], 1)

    def card_store(self):
        """Buys the experience-priced card store slots once per period when affordable."""
        if self.level < 3 or self.t < self.card_store_at:
            return
        self.card_store_at = self.t + self.d.card_store["updatePeriodSec"]
        for item in self.d.card_store["items"]:
            price = item["price"]
            if price["type"] == P_ADS and not self.p.watches_ads:
                continue
            if price["type"] not in (P_EXP, P_ADS):
                continue
            open_cards = [c for c in self.d.cards if c["open"] <= self.level and c["rarity"] in item["possibleRarity"]]
            if not open_cards:
                break
            card = self.rng.choice(open_cards)
            cnt = item["count"][item["possibleRarity"].index(card["rarity"])]
            if price["type"] == P_EXP:
                cost = _amount(price["valueStr"])
                if self.exp < cost * 3:  # keeps enough for upgrades
                    continue
                self.exp -= cost
            self.add_card(card["id"], cnt)

    def buy_exp_chests(self):
        """Spends spare experience on the store's experience-priced chests (store from level 3)."""
        if self.level < 3 and self.p.tutorial:
            return
        for cid, chest in self.d.chests.items():
            sp = chest["storePrice"]
            if sp["type"] != P_EXP or cid in (5,):
                continue
            cost = _amount(sp["valueStr"])
            while cost > 0 and self.exp >= self.p.exp_reserve * cost:
                self.exp -= cost
                self.grant(chest["rewards"])

    # ---- rewards ----------------------------------------------------------------------
    def add_card(self, cid, n):
        self.cards[cid].count += n
        self.cards_collected += n
        self.on_progress("cards", 0, n)

    def generate_cards(self, templates):
        """CardRewardGenerator.GenerateCards."""
        out = []
        pool = []
        templates = sorted(templates, key=lambda t: t["rarity"])
        for tpl in templates:
            eligible = [c["id"] for c in self.d.cards if c["rarity"] == tpl["rarity"] and c["open"] <= self.level]
            drawn = []
            value = float(tpl["value"])
            budget = min(max(tpl.get("maxDifferentCardsCount", 1), 1), math.ceil(value))
            for _ in range(int(math.floor(value))):
                if not eligible:
                    break
                if budget > 0:
                    cid = eligible[self.rng.randrange(len(eligible))]
                    out.append(cid)
                    if cid not in drawn:
                        drawn.append(cid)
                        budget -= 1
                    if tpl["rarity"] == 1:
                        pool.append(cid)
                else:
                    out.append(drawn[self.rng.randrange(len(drawn))])
            f = int((value * 10000) % 10000)
            if f >= 1 and eligible:
                r = self.rng.randrange(10000)
                if r <= f:
                    if budget > 0:
                        cid = eligible[self.rng.randrange(len(eligible))]
                        drawn.append(cid)
                        out.append(cid)
                    else:
                        out.append(drawn[self.rng.randrange(len(drawn))])
                else:
                    commons = pool or [c["id"] for c in self.d.cards if c["rarity"] == 1 and c["open"] <= self.level]
                    if commons:
                        out.append(commons[self.rng.randrange(len(commons))])
        return out

    def grant(self, rewards, expand_chests=True):
        templates = []
        for r in rewards:
            rt = r.get("rewardType", r.get("RewardType"))
            amount = _amount(r.get("valueStr")) if r.get("valueStr") not in (None, "") else 1.0
            if rt == R_CARDS:
                templates.append(r)
            elif rt == R_CHEST and expand_chests:
                self.grant(self.d.chests[r["id"]]["rewards"], expand_chests=False)
            elif rt == R_SOFT:
                self.soft += amount
            elif rt in (R_EXP, ):
                self.exp += amount
            elif rt == R_EXP_RANDOM:
                self.exp += self.rng.randrange(r["min"], r["max"]) if r["max"] > r["min"] else r["min"]
            elif rt == R_HARD:
                self.hard += amount
            elif rt == R_CARD_ID:
                self.add_card(r["id"], int(amount))
            elif rt == R_MANUF:
                self.count[r["id"]] += amount
            elif rt == R_RES:
                self.sr[r["id"]] += amount
        for cid in self.generate_cards(templates):
            self.add_card(cid, 1)

    # ---- missions ---------------------------------------------------------------------
    def max_active(self):
        return 1 if self.level < 4 else 3

    def _schedule_missions(self):
        new = []
        for m in self.d.missions_for_level(self.level):
            if len(self.active) >= self.max_active():
                break
            if m["id"] in self.finished or any(a["id"] == m["id"] for a in self.active):
                continue
            g = m["goals"][0]
            ms = dict(id=m["id"], goals=m["goals"], rewards=m["rewards"], progress=0.0, done=False,
                      target=_amount(g.get("valueStr", "1")), start=self.t)
            self.active.append(ms)
            new.append(ms)
            if g["goalType"] == G_UNLOCK and self.stage_open.get(g["itemId"]):
                ms["done"] = True
        if new and self.on_mission_activated:
            self.on_mission_activated(self, new)

    def on_progress(self, kind, item, delta):
        for ms in self.active:
            if ms["done"]:
                continue
            g = ms["goals"][0]
            if kind == "exchange" and g["goalItemType"] == P_EXCHANGE and g["itemId"] == item:
                ms["progress"] += delta
            elif kind == "upgrade" and g["goalType"] == G_UPGRADE:
                ms["progress"] += delta
            elif kind == "cards" and g["goalItemType"] == P_CARD and g["goalType"] == G_COLLECT:
                ms["progress"] += delta

    def check_missions(self):
        claimed = False
        for ms in list(self.active):
            g = ms["goals"][0]
            gt, it, iid = g["goalType"], g["goalItemType"], g["itemId"]
            if not ms["done"]:
                if gt == G_OWN:
                    ms["done"] = self.held(it, iid) >= ms["target"]
                elif gt == G_COLLECT and it == P_STAGE:
                    ms["done"] = self.prod_total[iid] - ms.setdefault("base", self.prod_total[iid]) >= ms["target"]
                elif gt == G_UNLOCK:
                    ms["done"] = bool(self.stage_open.get(iid))
                else:
                    ms["done"] = ms["progress"] >= ms["target"]
            if ms["done"]:
                self.active.remove(ms)
                self.finished.add(ms["id"])
                self.events.append((self.t, f"mission {ms['id']} done (level {self.level}, "
                                            f"{(self.t - self.level_start) / 60:.1f} min into the level)"))
                self.grant(ms["rewards"])
                self.after_claim(ms)
                claimed = True
        if claimed:
            self._schedule_missions()

    def after_claim(self, ms):
        if not self.p.tutorial:
            return
        if ms["id"] == 1 and not self.tutorial_booster_done:
            # the tutorial starts the ads booster for free right after the first reward
            self.booster_until = self.t + self.d.boost_sec
            self.tutorial_booster_done = True
        if self.level == 3 and len(self.finished) >= 2 and not self.tutorial_chest_done:
            self.tutorial_chest_done = True  # the store lesson's free chest
            self.grant(self.d.chests[5]["rewards"]) if 5 in self.d.chests else None
            self.free_chest_at = self.t + self.d.free_chest_sec
        if self.level == 3 and len(self.finished) >= 2 and not self.tutorial_card21_done:
            self.tutorial_card21_done = True  # the cards lesson tops card 21 up and upgrades it
            c = self.cards.get(21)
            if c is not None:
                c.count = max(c.count, self.d.card_goal(c.level))
                self.exp = max(self.exp, self.d.upgrade_price(21, c.level))
                self.exp -= self.d.upgrade_price(21, c.level)
                c.level += 1

    def level_done(self):
        """The map offers the next level (below 99); on level 99, when every mission is done."""
        n = len(self.d.missions_for_level(self.level))
        if self.level >= 99:
            return len(self.finished) >= n
        return len(self.finished) >= min(self.d.min_missions, n)

    def level_up(self):
        old = self.level
        self.level_times.append((old, self.t - self.level_start))
        levels = sorted(c.level for c in self.cards.values())
        self.summaries.append(dict(level=old, exchange=dict(self.goal_index), card_max=levels[-1],
                                   card_median=levels[len(levels) // 2], soft_per_sec=self.soft_income(),
                                   largest=max(self.sr.values())))
        self.events.append((self.t, f"level {old} -> {old + 1} after {(self.t - self.level_start) / 60:.1f} min"))
        self.level += 1
        self.level_start = self.t
        self.soft = 1.0
        for mid in self.count:
            self.count[mid] = 0.0
            self.locked[mid] = True
            self.exp_level[mid] = 1
        self.count[1] = 1.0
        for sid in self.sr:
            self.sr[sid] = 0.0
            self.goal_index[sid] = 1
            self.prod_total[sid] = 0.0
        self.sr[1] = 100.0
        self.active = []
        self.finished = set()
        self.pots = {}
        chest = self.d.next_level_chest
        if self.p.tutorial and old == 1:
            chest = TUTORIAL_CHEST_LEVEL_2
        elif self.p.tutorial and old == 2:
            chest = TUTORIAL_CHEST_LEVEL_3
        self.grant(self.d.chests[chest]["rewards"])
        self._schedule_missions()

    # ---- the loop ---------------------------------------------------------------------
    def bubbles(self, dt):
        """Free map bubbles from level 3, counted at their expected value."""
        if self.level < 3:
            return
        self.bubble_clock += dt
        period = self.d.free_bubble_interval + self.d.bubble_duration / 2
        while self.bubble_clock >= period:
            self.bubble_clock -= period
            exp_value = 0
            for r in self.d.free_bubble_exp:
                if r["min"] <= self.level <= r["max"]:
                    exp_value = r["value"]
                    break
            self.exp += (exp_value + 1.5) / 3
            self.soft += self.soft_income() * self.d.free_bubble_soft_sec / 3

    def ads(self):
        if not self.p.watches_ads:
            return
        if self.tutorial_booster_done and not self.booster_on():
            self.booster_until = self.t + self.d.boost_sec
        if self.level >= 3 and self.tutorial_chest_done and self.t >= self.free_chest_at and 5 in self.d.chests:
            self.grant(self.d.chests[5]["rewards"])
            self.free_chest_at = self.t + self.d.free_chest_sec

    def step(self, dt):
        self.produce(dt)
        self.t += dt
        self.bubbles(dt)
        if self.t >= self.next_decision:
            self.next_decision = self.t + self.p.decide_every
            self.decide()
            self.ads()
        else:
            self.unlock_pass()
            self.collect_experience()
        self.check_missions()

    def run_level(self, dt, limit):
        """Plays the current level until it can be left; returns False at the time limit."""
        start = self.t
        while not self.level_done():
            if self.t - start > limit:
                return False
            self.step(dt)
        return True

    def snapshot(self):
        """A copy to run ahead with; it shares the (read-only) configuration."""
        hook, data = self.on_mission_activated, self.d
        self.on_mission_activated, self.d = None, None
        try:
            c = copy.deepcopy(self)
        finally:
            self.on_mission_activated, self.d = hook, data
        c.d = data
        return c


def step_for_level(level: int, minutes: float) -> float:
    """Integration step: fine while manual taps matter, coarser on long levels."""
    if level <= 3:
        return 0.5
    return max(1.0, minutes * 60 / 2500)

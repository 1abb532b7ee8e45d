#!/usr/bin/env python3
"""Plays the shipped balance data with the pacing model and prints the timings (developer aid).

    python3 tools/balance/pacing.py                 # data/Data of this checkout, levels 1-30
    python3 tools/balance/pacing.py --levels 99 --profile casual --missions

Reads data/Data/*.json, runs zmodel.Sim from a new game with a model player, and reports the
first purchase, every manufacture and stage unlock, every level-up and (with --missions) every
mission. Profiles: "engaged" (taps and shops every 2 s, no ads after the tutorial), "casual"
(shops every 20 s, slow taps) and "ads" (engaged, and watches every booster and free chest ad).
Not run by the tests; Python standard library only.
"""

from __future__ import annotations

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import zmodel as zm  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RESOURCES = ["AppStore", "Gameplay", "Missions", "Chests", "CardsStoreBlock", "InstertialRewards",
             "WelcomeBack", "StageResources", "Manufactures", "Cards"]

PROFILES = {
    "engaged": zm.Profile(name="engaged"),
    "casual": zm.Profile(name="casual", tap_latency=4.0, decide_every=20.0),
    "ads": zm.Profile(name="ads", watches_ads=True),
}


def load_files(root):
    files = {}
    for name in RESOURCES:
        with open(os.path.join(root, "data", "Data", name + ".json"), encoding="utf-8") as f:
            files[name] = json.load(f)
    return files


def fmt_time(seconds):
    if seconds < 120:
        return f"{seconds:.0f} s"
    if seconds < 7200:
        return f"{seconds / 60:.1f} min"
    return f"{seconds / 3600:.2f} h"


def play(files, profile, levels, seed=None, log=print):
    """Plays `levels` levels from a new game; returns the model and (level, seconds, finished)."""
    data = zm.Data(files)
    sim = zm.Sim(data, profile, seed=seed)
    results = []
    hint = 30.0  # minutes: the integration step follows the length of the level before
    for level in range(1, levels + 1):
        ok = sim.run_level(zm.step_for_level(level, hint), limit=max(8 * hint, 120) * 60)
        took = sim.t - sim.level_start
        hint = took / 60 * 1.2
        results.append((level, took, ok))
        if not ok:
            log(f"level {level}: not finished after {fmt_time(took)} - missions left: "
                f"{[m['id'] for m in sim.active]}")
            break
        if level < levels:
            sim.level_up()
    return sim, results


def lint(files):
    """What the model relies on and the loader cannot see: hubs shared by two active missions,
    and the ids and amounts the tutorial script expects."""
    problems = []
    missions = files["Missions"]["missions"]
    by_id = {m["id"]: m for m in missions}
    by_level = {}
    for m in missions:
        by_level.setdefault(m["level"], []).append(m)
    for level, ms in by_level.items():
        if level < 4:
            continue  # one active mission at a time
        hubs = {}
        for m in ms:
            g = m["goals"][0]
            if g["goalItemType"] in (zm.P_STAGE, zm.P_EXCHANGE, zm.P_CARD) or g["goalType"] == zm.G_UPGRADE:
                hub = ("upgrade",) if g["goalType"] == zm.G_UPGRADE else (g["goalItemType"], g["itemId"], g["goalType"] == zm.G_UNLOCK)
                hubs.setdefault(hub, []).append((m["id"], g["goalType"]))
        for hub, users in hubs.items():
            if len(users) > 1 and any(gt in (zm.G_COLLECT, zm.G_SPEND, zm.G_UPGRADE) for _, gt in users):
                problems.append(f"level {level}: missions {[u for u, _ in users]} share a goal hub; "
                                f"a Collect, Spend or Upgrade goal there would count twice")
    def goal(mid):
        return by_id[mid]["goals"][0] if mid in by_id else None
    g1 = goal(1)
    if not g1 or g1["goalItemType"] != zm.P_MANUFACTURE or g1["itemId"] != 2:
        problems.append("mission 1 should ask to own manufacture 2 (the tutorial points at its buy button)")
    for mid, level in ((5, 2), (7, 2)):
        if mid not in by_id or by_id[mid]["level"] != level:
            problems.append(f"mission {mid} must be on level {level}")
    g6, g7 = goal(6), goal(7)
    if not g6 or (g6["goalType"], g6["goalItemType"], g6["itemId"]) != (zm.G_OWN, zm.P_STAGE, 1) or int(g6["valueStr"]) < 5000:
        problems.append("mission 6 should have the player hold at least 5000 of stage resource 1 (first exchange level)")
    if not g7 or g7["goalItemType"] != zm.P_EXCHANGE or g7["itemId"] != 1:
        problems.append("mission 7 should be the first exchange upgrade of stage 1 (the upgrades page lesson)")
    manuf = {m["id"]: m for m in files["Manufactures"]["manufactures"]}
    if len(manuf[2]["price"]) < 3:
        problems.append("manufacture 2 needs three price entries (tutorial_phrase_6)")
    first2 = manuf[files["StageResources"]["resources"][1]["manufactures"][0]]
    level3 = by_level.get(3, [])
    if len(level3) < 4:
        problems.append("level 3 needs more than 3 missions (the second stage is taught after 3)")
    own_sr1 = [int(m["goals"][0]["valueStr"]) for m in level3[:3]
               if (m["goals"][0]["goalType"], m["goals"][0]["goalItemType"], m["goals"][0]["itemId"]) == (zm.G_OWN, zm.P_STAGE, 1)]
    if first2["unlockAtLevel"] > 3:
        problems.append("the second stage's first manufacture must unlock by level 3")
    if not own_sr1 or own_sr1[-1] < int(first2["unlockPrice"][0]["valueStr"]):
        problems.append("a level-3 mission before the lesson should keep the amount that opens stage 2")
    cards = {c["id"]: c for c in files["Cards"]["cards"]}
    if 21 not in cards or cards[21].get("openOnLevel", 1) > 3:
        problems.append("card 21 must be open by level 3")
    chests = {c["id"]: c for c in files["Chests"]["chests"]}
    for cid in (7, 10):
        if cid not in chests:
            problems.append(f"chest {cid} is missing")
    if 7 in chests:
        gp = files["Gameplay"]
        copies = sum(int(r.get("valueStr", "1")) for r in chests[7]["rewards"]
                     if r["rewardType"] == zm.R_CARD_ID and r["id"] == 101)
        copies += sum(int(r.get("valueStr", "1")) for m in by_level.get(1, []) for r in m["rewards"]
                      if r["rewardType"] == zm.R_CARD_ID and r["id"] == 101)
        if copies < gp["cardUpgradeGoals"][0]:
            problems.append("level 1 and chest 7 must give the copies of card 101 its first upgrade needs (lesson 1600)")
    return problems


def report(sim, results, log=print, missions=False):
    log(f"first purchase: {fmt_time(sim.first_purchase or 0)}")
    for t, e in sim.events:
        if "unlocked" in e or ("mission" in e and missions):
            log(f"  {fmt_time(t):>9}  {e}")
    online = {}
    for level, stage, sec in sim.online_log:
        online.setdefault(level, []).append(f"{stage}@{fmt_time(sec)}")
    total = 0.0
    for level, took, ok in results:
        total += took
        log(f"level {level:2d}: {fmt_time(took):>9}  (total {fmt_time(total)}){'' if ok else '  NOT FINISHED'}"
            f"   stages online: {' '.join(online.get(level, []))}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--levels", type=int, default=30)
    ap.add_argument("--profile", choices=sorted(PROFILES), default="engaged")
    ap.add_argument("--seed", type=int, default=None,
                    help="random seed of the card draws; without it every draw is average (even luck)")
    ap.add_argument("--missions", action="store_true", help="also list every mission")
    ap.add_argument("--state", action="store_true", help="also print exchange and card levels per level")
    args = ap.parse_args()
    files = load_files(args.root)
    problems = lint(files)
    for p in problems:
        print("data problem:", p)
    sim, results = play(files, PROFILES[args.profile], args.levels, seed=args.seed)
    report(sim, results, missions=args.missions)
    if args.state:
        for st in sim.summaries:
            print(f"end of level {st['level']:2d}: exchange levels {list(st['exchange'].values())}, "
                  f"card levels max {st['card_max']} median {st['card_median']}, "
                  f"soft {st['soft_per_sec']:.3g}/s, largest stage amount {st['largest']:.3g}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Tells whether a saved game adds up: every coin spent went into a part of a building or a feature's building, and
the player's level and XP are what that spending reached. Prints what does not, and exits with 1."""
import csv
import json
import re
import sqlite3
import sys
from pathlib import Path

CHARACTERS = ["Hero", "Policemen", "Doctor", "Spy", "Sportsmen", "OldWomen", "Kid", "Farmer", "Baker", "Mechanic",
              "Builder", "Pirate", "Tourist", "Skier", "Cowboy", "Clown", "Teacher", "Mayor"]


def main(save, content):
    blocks = dict(sqlite3.connect(f"file:{save}?mode=ro", uri=True).execute("select key, value from preferences"))
    # Killed before its first write, a new game has nothing of the player yet.
    user = json.loads(blocks.get("UserData", "{}"))
    town = json.loads(blocks.get("TownMapData", '{"Datas": []}'))

    parts = {}
    with open(content / "tables" / "buildings.csv", newline="") as table:
        for row in csv.DictReader(table):
            parts.setdefault(row["Character"], []).append((int(row["Part"]), int(row["Cost"])))
    settings = (content / "configs" / "game.yaml").read_text()
    price = {name: int(re.search(rf"^_{name}: (\d+)", settings, re.M).group(1))
             for name in ("dailyFeaturePrice", "questFeaturePrice")}

    built = 0
    for building in town["Datas"]:
        character = CHARACTERS[building["CharacterId"]]
        built += sum(cost for part, cost in parts.get(character, []) if part <= building.get("Stady", 0))
    for key, name in (("DailyQuestData", "dailyFeaturePrice"), ("QuestsData", "questFeaturePrice")):
        if key in blocks and json.loads(blocks[key]).get("Bought"):
            built += price[name]

    with open(content / "tables" / "player-levels.csv", newline="") as table:
        thresholds = {int(row["Level"]): int(row["Spend"]) for row in csv.DictReader(table)}
    level, xp, spent = user.get("PlayerLevel", 0), user.get("XP", 0), user.get("MoneySpend", 0)
    reached = sum(thresholds[n] for n in range(1, level + 1))

    faults = []
    if spent != built:
        faults.append(f"{spent} coins were spent, but the town's parts cost {built}")
    if reached + xp != spent:
        faults.append(f"level {level} with {xp} XP stands for {reached + xp} coins spent, not {spent}")
    if level + 1 in thresholds and xp >= thresholds[level + 1]:
        faults.append(f"{xp} XP should have reached level {level + 1}")
    for currency in ("Coins", "Gems", "Energy"):
        if user.get(currency, 0) < 0:
            faults.append(f"{currency} is {user[currency]}")
    for fault in faults:
        print(f"{save}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))

#!/usr/bin/env python3
"""A scripted headless run through the menus (tests/ui/scripts/shop_flow.input): buys a
vehicle and a skin in the shop, buys LV1 in the map selection, plays it and comes back. The
store must hold the bought flags and the right balance, and the next run must use the new
vehicle and skin. Usage: scripted_shop_run.py WRECKRIDE"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
START_GOLD = 10000
SPENT = 2500 + 3000 + 1000  # Trail Wagon, Sky Diver, Green Hills


def run(game, data, *args):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
    report = os.path.join(data, "report.json")
    subprocess.run([game, "--headless", "--data-dir", data, "--report", report, *args], check=True, env=env,
                   stdout=subprocess.DEVNULL)
    with open(report) as f:
        return json.load(f)


def stored(data):
    db = sqlite3.connect(os.path.join(data, "settings.sqlite3"))
    values = {k: v for k, v in db.execute("SELECT key, value FROM settings")}
    db.close()
    return values


def main():
    game = sys.argv[1]
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="wr-shop-run-") as data:
        db = sqlite3.connect(os.path.join(data, "settings.sqlite3"))
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
        db.execute("INSERT INTO settings VALUES('money', 'int', ?)", (START_GOLD,))
        # The levels' first-time previews have been seen: the flow is about the menus.
        for build_index in range(2, 17):
            db.execute("INSERT INTO settings VALUES(?, 'int', 1)", ("CameraCenimatic_%d" % build_index,))
        db.commit()
        db.close()
        first = run(game, data, "--scene", "MainGamePlay", "--frames", "1700", "--input",
                    os.path.join(HERE, "scripts", "shop_flow.input"))
        s = stored(data)
        check(first["scene"] == "MainGamePlay", "the run ends back in the start scene, not %s" % first["scene"])
        check(s.get("Car_isBuyedcar_suv") == 1, "the vehicle is stored as bought")
        check(s.get("Car_Equipcar_suv") == 1, "the vehicle is stored as equipped")
        check(s.get("skin_spidermanIsBuyed") == 1, "the skin is stored as bought")
        check(s.get("skin_spidermanEquiped") == 1, "the skin is stored as equipped")
        check(s.get("Maps_Green Hills_map_1") == 1, "LV1 is stored as bought")
        reward = s.get("money", -1) - (START_GOLD - SPENT)
        check(s.get("money") == first["gold_after"], "the stored balance is the one the report shows")
        check(0 < reward < 5000, "the balance is the start minus the three prices plus the run's gold (%d)" % reward)
        check(not [l for l in first["log"] if l.startswith("error")], "no error lines: %s" % first["log"])
        second = run(game, data, "--scene", "LV1", "--frames", "30")
        check(second["garage"] == {"vehicle": "car_suv", "skin": "skin_spiderman"},
              "the next run rides the new vehicle and skin: %s" % second["garage"])
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Adds a level LV15 to a temporary copy of the content exactly as docs/CONTRIBUTING.md says
(one level script copied from lv10.py, one map record like LV14.json), regenerates the content
with make_all.py, checks every name the content uses, and plays the new level headless to its
end with the built game pointed at the copy. The game itself is not rebuilt: a level is data.
Usage: add_level_as_documented.py WRECKRIDE BUILD_RESOURCES_DIR"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
NEW = 15
FRAME_LIMIT = 90 * 60


def fail(message):
    print("add a level: " + message)
    sys.exit(1)


def copy_tree(root, build_resources):
    """The content generators and the resources (with the build's synthesised sounds) under root."""
    shutil.copytree(os.path.join(REPO, "tools", "content"), os.path.join(root, "tools", "content"),
                    ignore=shutil.ignore_patterns("__pycache__"))
    shutil.copytree(os.path.join(REPO, "resources"), os.path.join(root, "resources"))
    shutil.copytree(os.path.join(build_resources, "Sounds"), os.path.join(root, "resources", "Sounds"))


def write_level_script(root):
    """Step 1: copy a level script and set its NAME."""
    scenes = os.path.join(root, "tools", "content", "scenes")
    with open(os.path.join(scenes, "lv10.py")) as f:
        text = f.read()
    text, named = re.subn(r'^NAME = "LV10"$', 'NAME = "LV%d"' % NEW, text, flags=re.M)
    if named != 1:
        fail('lv10.py has no line NAME = "LV10" to change, as the steps say')
    with open(os.path.join(scenes, "lv%d.py" % NEW), "w") as f:
        f.write(text)


def write_map_record(root):
    """Step 2: the map record, like LV14.json."""
    maps = os.path.join(root, "resources", "Maps")
    with open(os.path.join(maps, "LV14.json")) as f:
        record = json.load(f)
    record.update(IDMAP="map_%d" % NEW, ID=NEW, MapName="Newcomer Range", MapImage="sprites/maps/LV%d" % NEW,
                  LockImage="sprites/maps/LV%d_locked" % NEW, Prices=record["Prices"] + 5000)
    record["MapMission"]["ID"] = "mission_%d" % NEW
    with open(os.path.join(maps, "LV%d.json" % NEW), "w") as f:
        json.dump(record, f, indent=2)


def regenerate(root):
    """Step 3: every generator; the build list gains the level by itself."""
    subprocess.run([sys.executable, os.path.join(root, "tools", "content", "make_all.py")], check=True,
                   stdout=subprocess.DEVNULL)
    resources = os.path.join(root, "resources")
    with open(os.path.join(resources, "scenes", "build_list.json")) as f:
        build_list = json.load(f)
    levels = [name for name in build_list if re.fullmatch(r"LV\d+", name)]
    if levels[-1] != "LV%d" % NEW or build_list[-1] != "Loading":
        fail("the build list does not end with LV%d and the loading scene: %s" % (NEW, build_list))
    for written in ["scenes/LV%d.json" % NEW, "sprites/maps/LV%d.json" % NEW, "sprites/maps/LV%d_locked.json" % NEW]:
        if not os.path.isfile(os.path.join(resources, written)):
            fail("make_all.py did not write " + written)
    subprocess.run([sys.executable, os.path.join(REPO, "tools", "content", "check_references.py"), resources],
                   check=True)


def play(game, root):
    """Step 4: the new level headless, the gas held, to the end of the run."""
    data = os.path.join(root, "data")
    os.makedirs(data)
    script = os.path.join(root, "gas.txt")
    with open(script, "w") as f:
        f.write("0.5 press gas\n")
    report = os.path.join(root, "report.json")
    env = dict(os.environ, WR_RESOURCES=os.path.join(root, "resources"), SDL_VIDEODRIVER="offscreen",
               SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
    subprocess.run([game, "--headless", "--mute", "--ads", "none", "--scene", "LV%d" % NEW, "--seed", "7",
                    "--frames", str(FRAME_LIMIT), "--until-end", "--input", script, "--data-dir", data,
                    "--report", report], check=True, env=env, stdout=subprocess.DEVNULL)
    with open(report) as f:
        return json.load(f)


def check_run(r):
    if r.get("scene") != "LV%d" % NEW:
        fail("the run played %s, not LV%d" % (r.get("scene"), NEW))
    if r.get("state") != "after_gameplay" or r.get("frames", FRAME_LIMIT) >= FRAME_LIMIT:
        fail("the run did not end by itself: state %s after %s frames" % (r.get("state"), r.get("frames")))
    if r.get("missions", 0) < 1:
        fail("holding the gas reaches no road-map step of the copied level: %s" % json.dumps(r.get("stats")))
    errors = [line for line in r.get("log", []) if line.startswith("error")]
    if errors:
        fail("the run logged errors: %s" % errors)


def main():
    if len(sys.argv) != 3:
        fail("usage: add_level_as_documented.py WRECKRIDE BUILD_RESOURCES_DIR")
    with tempfile.TemporaryDirectory(prefix="wr-add-level-") as root:
        copy_tree(root, sys.argv[2])
        write_level_script(root)
        write_map_record(root)
        regenerate(root)
        check_run(play(sys.argv[1], root))
    print("LV%d added as documented and played to its end" % NEW)


if __name__ == "__main__":
    main()

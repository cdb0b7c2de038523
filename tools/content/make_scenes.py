#!/usr/bin/env python3
"""Writes the game's scenes and build list (resources/scenes/) from the scene scripts in
scenes/: every module there with a NAME and a build() is one scene, one with a TEMPLATE
and a build() is a UI template shared by scenes (e.g. UI/ShopPanel), and one with TEMPLATES
and a build() returning {path: root} writes several templates (e.g. the custom levels' kit). A new level is a new
module (scenes/lvN.py); the build list names the order the game loads them by index: the menus,
then every level script present in number order, then the loading scene.
Run from anywhere:  python3 tools/content/make_scenes.py [--out RESOURCES_DIR]"""
import importlib
import json
import os
import pkgutil
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content_paths import resources_dir  # noqa: E402
from scenes.common import GENERATED, save, save_template  # noqa: E402
import scenes  # noqa: E402

LEVEL_SCRIPT = re.compile(r"^lv(\d+)$")


def level_names():
    """LV0, LV1, ... for every scenes/lvN.py present, in number order."""
    numbers = [int(m.group(1)) for m in (LEVEL_SCRIPT.match(i.name) for i in pkgutil.iter_modules(scenes.__path__)) if m]
    return ["LV%d" % n for n in sorted(numbers)]


def build_list():
    return ["MainGamePlay", "SelectMap"] + level_names() + ["Loading"]


def scene_modules():
    """Every scene script of the scenes package, in name order."""
    for info in sorted(pkgutil.iter_modules(scenes.__path__), key=lambda m: m.name):
        module = importlib.import_module("scenes." + info.name)
        if (hasattr(module, "NAME") or hasattr(module, "TEMPLATE") or hasattr(module, "TEMPLATES")) and hasattr(module, "build"):
            yield module


def level_contracts(modules):
    """Every level's contract (scenes/contract.py) with what the level asks of the player: the
    first paragraph of its script's docstring."""
    levels = []
    for module in modules:
        if getattr(module, "NAME", "").startswith("LV") and hasattr(module, "CONTRACT"):
            about = " ".join((module.__doc__ or "").strip().split("\n\n")[0].split())
            levels.append(dict(level=int(module.NAME[2:]), about=about, **module.CONTRACT))
    return {"comment": GENERATED, "levels": sorted(levels, key=lambda c: c["level"])}


def main():
    resources = resources_dir(__doc__.splitlines()[0])
    out = os.path.join(resources, "scenes")
    os.makedirs(out, exist_ok=True)
    modules = list(scene_modules())
    for module in modules:
        if hasattr(module, "TEMPLATES"):
            for path, root in module.build().items():
                save_template(resources, path, root)
        elif hasattr(module, "TEMPLATE"):
            save_template(resources, module.TEMPLATE, module.build())
        else:
            save(out, module.NAME, module.build())
    with open(os.path.join(out, "build_list.json"), "w") as f:
        json.dump(build_list(), f, indent=1)
    with open(os.path.join(out, "level_contracts.json"), "w") as f:
        json.dump(level_contracts(modules), f, indent=1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Runs every content generator in order (scenes, vehicles, riders, UI parts, world templates,
art, props), writing into resources/ or into --out DIR.
Run from anywhere:  python3 tools/content/make_all.py [--out RESOURCES_DIR]"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Every generator, in the order they must run (later ones read nothing earlier ones write, but
# keep new generators at the end unless they do).
GENERATORS = ["make_scenes.py", "make_vehicle_templates.py", "make_riders.py", "make_progression_ui.py",
              "make_world_templates.py", "make_skin_art.py", "make_map_art.py", "make_world_props.py"]


def run_all(extra_args, quiet=False):
    """Runs each generator with extra_args; raises CalledProcessError naming the one that failed."""
    for script in GENERATORS:
        subprocess.run([sys.executable, os.path.join(HERE, script)] + extra_args, check=True,
                       stdout=subprocess.DEVNULL if quiet else None)


if __name__ == "__main__":
    run_all(sys.argv[1:])

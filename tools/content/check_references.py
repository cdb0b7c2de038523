#!/usr/bin/env python3
"""Checks that every sprite, template, data record, animation, material, sound and scene named
in a resources folder exists, so no picture, copy or sound goes missing at run time.
python3 tools/content/check_references.py RESOURCES_DIR
RESOURCES_DIR is a game resources folder with its synthesised Sounds/ (the build tree's
resources/). Prints one line per missing name ("FILE: FIELD: missing KIND "NAME"") and exits 1
when any is missing."""
import json
import os
import sys

# Fields whose text names a resource, by kind. A field is named alone when the name means the
# same in every component and record, or as (component type, field) when it does not.
SPRITE = {"sprite", "SpriteCpn", "SpriteOn", "SpriteOff", "Banner", "SpriteName", "icon", "Icon",
          "ImgSpecialSkill", "_IconSkin", "_IconVehicle", "MapImage", "LockImage"}
TEMPLATE = {"template", "ArrowTemplate", "PlayerTemplate", "PlayerTemplateMotor", "ParticleEffect",
            "ParticleSmokoEffect", "PrefLuaQuanhnguoi", "PrefParticle", "PrefSelect", "objectTemplates",
            "pref", "prefBtnAchie", "dailyRewardTemplate", "soundInstanceTemplate",
            ("GoalKeeper", "Point"), ("Ro", "Point"), ("TargetChildScript", "point")}
RECORD = {"CarInfoObj", "MyCarInfo", "InfoSkin", "MyMapInfo", "MapInfo", ("RiderPreview", "skin")}
ANIMATION = {("Animator", "clip"), ("Animator", "controller")}
MATERIAL = {"material"}
SOUND = {"nameAudioStart", ("AudioSource", "clip")}

SKIPPED_FOLDERS = {"project", "Sounds"}  # engine settings; the synthesised bank itself


def sprite_file(root, name):
    # Records name pictures "sprites/<path>", components "<path>": both live under sprites/.
    if name.startswith("sprites/"):
        name = name[len("sprites/"):]
    return os.path.join(root, "sprites", name + ".json")


KINDS = [
    ("sprite", SPRITE, sprite_file),
    ("template", TEMPLATE, lambda root, name: os.path.join(root, name + ".json")),
    ("record", RECORD, lambda root, name: os.path.join(root, name + ".json")),
    ("animation", ANIMATION, lambda root, name: os.path.join(root, name + ".json")),
    ("material", MATERIAL, lambda root, name: os.path.join(root, "materials", name + ".json")),
    ("sound", SOUND, lambda root, name: os.path.join(root, "Sounds", name + ".wav")),
]


def kind_of(component, field, name):
    for kind, fields, where in KINDS:
        if field in fields or (component, field) in fields:
            return kind, where
    # A picture named by its resource path is a picture whatever field holds it (a new field
    # not yet in the table above).
    if name.startswith("sprites/"):
        return "sprite", sprite_file
    return None, None


def valid_name(name):
    return ".." not in name.split("/") and not os.path.isabs(name)


def named_resources(doc, component=None, field=None):
    """Yields (component type, field, text) for every text value of a loaded JSON document."""
    if isinstance(doc, dict):
        here = doc["type"] if isinstance(doc.get("type"), str) else component
        for key, value in doc.items():
            yield from named_resources(value, here, key)
    elif isinstance(doc, list):
        for value in doc:
            yield from named_resources(value, component, field)
    elif isinstance(doc, str) and doc:
        yield component, field, doc


def json_files(root):
    for folder, subfolders, files in os.walk(root, followlinks=True):
        if os.path.relpath(folder, root) == ".":
            subfolders[:] = [s for s in subfolders if s not in SKIPPED_FOLDERS]
        subfolders.sort()
        for name in sorted(files):
            if name.endswith(".json"):
                yield os.path.join(folder, name)


def check_file(root, path, doc, problems):
    rel = os.path.relpath(path, root)
    for component, field, name in named_resources(doc):
        kind, where = kind_of(component, field, name)
        if kind and (not valid_name(name) or not os.path.isfile(where(root, name))):
            problems.append('%s: %s: missing %s "%s"' % (rel, field, kind, name))


def check_scenes(root, problems):
    """The build list names scenes; each map record's level "LV<ID>" must be one of them."""
    listed = os.path.join(root, "scenes", "build_list.json")
    if not os.path.isfile(listed):
        problems.append("scenes/build_list.json: missing")
        return
    with open(listed) as f:
        scenes = json.load(f)
    for name in scenes:
        if not valid_name(name) or not os.path.isfile(os.path.join(root, "scenes", name + ".json")):
            problems.append('scenes/build_list.json: missing scene "%s"' % name)
    maps = os.path.join(root, "Maps")
    for file in sorted(os.listdir(maps)) if os.path.isdir(maps) else []:
        with open(os.path.join(maps, file)) as f:
            level = "LV%s" % json.load(f).get("ID", 0)
        if level not in scenes:
            problems.append('Maps/%s: ID: missing scene "%s" in the build list' % (file, level))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    root = os.path.abspath(sys.argv[1])
    problems = []
    for path in json_files(root):
        try:
            with open(path) as f:
                doc = json.load(f)
        except ValueError as e:
            problems.append("%s: not valid JSON: %s" % (os.path.relpath(path, root), e))
            continue
        check_file(root, path, doc, problems)
    check_scenes(root, problems)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

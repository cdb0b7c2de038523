"""LV8, Shark Bay: the valley floor drops into a pool where two sharks wait; fly through the
ring, splash into the bay and make it to the far shore."""
from scenes.props import *

NAME = "LV8"

LOOK = theme(backdrop="coast", trees=[0.55, 0.85, 0.6, 1], ground=[0.98, 0.92, 0.75, 1], earth=("#E9D8A6", "#B08A55"), grass="#F2E2B3")
PROFILE = pit_profile(56, 96)


def build():
    props = (rings("Ring", [44]) + pool("Bay", 56) + [finish_flag("Far Shore", 120)] +
             enemies("Swimmer", [(x, FLOOR + ENEMY_CLEARANCE) for x in (104, 108, 112)]))
    return level_scene(LOOK, props, distance_goal("Cross the bay", 0.035, (450, 900, 1350)), 1.4, [],
                       with_boxes=False, profile=PROFILE)

"""LV8, Shark Bay: the valley floor drops into a pool where two sharks wait; fly through the
ring, splash into the bay and make it to the far shore."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV8"

LOOK = theme(backdrop="coast", trees=[0.55, 0.85, 0.6, 1], ground=[0.98, 0.92, 0.75, 1], earth=("#E9D8A6", "#B08A55"), grass="#F2E2B3")
PROFILE = pit_profile(56, 96)


def build():
    props = (rings("Ring", [44]) + pool("Bay", 56) + [finish_flag("Far Shore", 120)] +
             enemies("Swimmer", [(x, FLOOR + ENEMY_CLEARANCE) for x in (104, 108, 112)]))
    return level_scene(LOOK, props, distance_goal("Cross the bay", 0.035, (450, 900, 1350)), 1.4, [],
                       with_boxes=False, profile=PROFILE)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_monster_truck", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("skill-4", "car_dark", seed=2)])

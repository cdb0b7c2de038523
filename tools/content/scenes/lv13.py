"""LV13, Shark Reef: catch the rocket, ride it over the reef and dive into the shark pool
when it blows up on the sea floor; swim for the far shore."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV13"

LOOK = theme(backdrop="coast", trees=[0.5, 0.75, 0.6, 1], ground=[0.98, 0.9, 0.72, 1], earth=("#E9D8A6", "#B08A55"), grass="#F2E2B3")
PROFILE = pit_profile(140, 180)


def build():
    x = 42
    props = (rocket("Rocket", [x, round(flight_y(x), 2)], [(80, 10), (130, 8), (158, FLOOR - 4), (160, FLOOR - 20)]) +
             pool("Reef", 140, sharks=3) + [finish_flag("Far Shore", 200)] +
             enemies("Diver", [(x, FLOOR + ENEMY_CLEARANCE) for x in (110, 114, 190)]))
    next(o for o in props if o.get("name") == "Rocket")["components"].append(comp("FlagMision21", layer=RIDER))
    return level_scene(LOOK, props, distance_goal("Survive the reef", 0.025, (600, 1200, 1800)), 1.65, [],
                       with_boxes=False, profile=PROFILE)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("random-1", "super_motor", seed=1, preview_seen=False)])

"""LV13, Shark Reef: a short ramp and a second wall out over the
valley; catch the rocket, ride it over the reef and dive into the shark pool when it blows up on the sea floor; the current carries
you to the far shore."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV13"

LOOK = theme(backdrop="coast", trees=[0.5, 0.75, 0.6, 1], ground=[0.98, 0.9, 0.72, 1], earth=("#E9D8A6", "#B08A55"), grass="#F2E2B3")
PROFILE = pit_profile(140, 180)
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=28.5, apex_y=9.7, vx=11.0)
LAUNCH = dict(deck=14, outer_wall=(33, 6, 2))


def build():
    x = 34
    # A diver dropped into the reef's middle is carried to its far end.
    props = (rocket("Rocket", [x, round(flight_y(x, **FLIGHT) - 0.6, 2)],
                    [(80, 10), (130, 8), (158, FLOOR - 4), (160, FLOOR - 20)]) +
             [current("Reef Current", (163, FLOOR - 7), "right", (22, 10))] +
             pool("Reef", 140, sharks=3) +
             # An upwelling at the reef's far end lifts a diver out onto the far shore.
             [current("Upwelling", (175, FLOOR - 6.5), "up", (9, 12)), finish_flag("Far Shore", 184)] +
             enemies("Diver", [(x, FLOOR + ENEMY_CLEARANCE) for x in (110, 114, 190)]))
    next(o for o in props if o.get("name") == "Rocket")["components"].append(comp("FlagMision21", layer=RIDER))
    return level_scene(LOOK, props, distance_goal("Survive the reef", 0.0019, (9900, 12100, 14300)), 1.65, [],
                       with_boxes=False, profile=PROFILE, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_sport", seed=3)])

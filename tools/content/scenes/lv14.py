"""LV14, Grand Finale: an uphill run and a second wall out over the valley; the ring, a rocket
waiting above the plain flight (an aimed jump catches it) that carries you to a target board
high above a shark pool, a crew on the floor, bombs, a spinner and a bubble."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV14"

LOOK = theme(backdrop="storm", trees=[0.45, 0.45, 0.5, 1], ground=[0.8, 0.75, 0.8, 1])
PROFILE = pit_profile(104, 144)
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=31.6, apex_y=11.8, vx=11.0)
LAUNCH = dict(bridge=(11, 2), run_up=[(2, 0), (11, 2)], outer_wall=(36, 9, 2.5))


def build():
    x = 50
    props = (rings("Ring", [44], **FLIGHT) +
             # The rocket waits above the gas-held flight: only a higher, aimed jump catches it.
             rocket("Rocket", [x, round(flight_y(x, **FLIGHT) + 7, 2)], [(80, 6), (112, 14), (130, 14)]) +
             [target_board("Target", [126, 14], 3)] + pool("Pit", 104, sharks=2) +
             [spinner("Spinner", (90, FLOOR + 5))] + bubbles("Bubble", [(96, FLOOR + 1.5)]) +
             tnts("TNT", [(150, FLOOR), (156, FLOOR)]) + [finish_flag("Flag", 185)] +
             enemies("Guard", enemy_row(160, FLOOR, 4)) + lookout_tower("Lookout", 98, FLOOR, 2))
    rocket_obj = next(o for o in props if o.get("name") == "Rocket")
    rocket_obj["components"].append(comp("FlagMision21", layer=RIDER))
    return level_scene(LOOK, props, distance_goal("Finish the finale", 0.0013, (11900, 14500, 17200)), 1.7,
                       [], with_boxes=False, profile=PROFILE, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_monster_truck", seed=3),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "gas-early", "car_optimus", seed=2),
                    earners=[top_earner("gas-early", "car_optimus", seed=2)])

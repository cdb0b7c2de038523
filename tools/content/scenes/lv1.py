"""LV1, Green Hills: a downhill run to a low ramp; the gas alone flies high into a lookout and a
signboard and drops among a few guards; an aimed jump flies flat under them, bursts the
spinning crew and lands among the camp and its bombs."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV1"

LOOK = theme(backdrop="meadow")
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=33.0, apex_y=6.5, vx=11.0)
LAUNCH = dict(bridge=(10, -3), run_up=[(1, 0), (10, -3)])


def hills_sign():
    """The level's name on a sign by the start; hold the right mouse button and drag to turn it."""
    return obj("Hills Sign", [-14, 4], [comp("TextRenderer", text="GREEN HILLS", fontSize=0.9, color="#2D6A4F",
                                             sortingLayerName="Midground", sortingOrder=4),
                                        comp("BasicRotation", speed=5)])


def build():
    # A lookout on a perch and a signboard hang in the high flight the gas alone gives: the
    # board stops the rider and drops it on a few guards. An aimed jump flies flat under both,
    # bursts the spinning crew below the board and lands among the crew and its bombs.
    hazards = (perches("Flyer", enemy_arc(44, -1.6, 1, **FLIGHT)) +
               [post("Signboard", 50, -9, -1, width=0.7, color="#A1887F")] +
               enemies("Guard", enemy_row(45.6, FLOOR, 4)) +
               enemies("Crew", enemy_row(60.5, FLOOR, 4) + enemy_row(66.2, FLOOR, 4) + enemy_row(71.9, FLOOR, 4)) +
               tnts("Crew TNT", [(65.3, FLOOR), (71, FLOOR)]) +
               spinning_crew("Spinner", (56, -23), (2, 3), count=4, speed=2) +
               [hills_sign()])
    return level_scene(LOOK, hazards, mission_goal("enemies", "Knock down the crew", 0.2), 0.8,
                       [kill_mission((3, 7, 8))], with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=3),
                    witness(1, "gas", "car_standart", seed=3),
                    witness(2, "gas", "car_standart", seed=2),
                    witness(3, "aim-1.2", "car_standart", seed=2),
                    earners=[top_earner("random-1", "super_motor", seed=1, preview_seen=False)])

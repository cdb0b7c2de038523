"""LV0: the first level, a flight over the valley with crates to smash: three flags mark its
steps, and the last one (100 m) asks for an aimed jump off the wall."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV0"
GM = "GameManager"


# What the preview shows: the launch ramp, the crate stacks in the valley, the 100 m goal.
TOUR = [(17, 3, 9), (55, -44, 16), (118, -44, 14, 1.6)]
# The landing: the valley floor from the first crates on, framed wide while the rider lands.
LANDING = (72, -40, 17)


def camera_zones():
    return [camera_zone("Camera Zone Crates", [34, -7], [8, 54], (80, -44)),
            camera_state_zone("Camera Zone Landing", [80, FLOOR + 4], [80, 8]),
            boulders(40, 296, FLOOR)]


def build():
    return with_camera_tour(level(), TOUR)


def level():
    return [camera([0, 3], states=[LANDING])] + world() + camera_zones() + [
    obj("GameManager", None, [comp("GameManager", endCountdownSeconds=0), comp("btnRunGame")]),
    obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor",
                                    ArrowTemplate="Arrow/ArrowDirection")]),
    obj("RaceStatsManager", None, [comp("RaceStatsManager", levelMoneyModifier=0.3)]),
    obj("MapEditorManager", None, [comp("MapEditorManager")]),
    obj("LevelGoalManager", None, [comp("Level0GoalManager", goal={"goalName": "distance", "goalReward": 0.1,
                                                              "goalDisplayName": "Fly 100 m"},
                                        Coin1Val=200, Coin2Val=250, Coin3Val=300)]),
    obj("InputManager", None, [comp("InputManager")]),
    # The effects pool (it survives scene loads; a later copy removes itself).
    # The special box on a shelf high above the valley, out of the rider's way: a tank shot
    # over the bridge wall knocks it off for points.
    shelf("Box Shelf", [100, 12.5]),
    special_box("Special Box", [100, 13.1]),
    # The three steps: past the first flag (the gas alone), the second, and beyond the last,
    # 100 m out (an aimed jump).
    step_flag("First Flag", 50), step_flag("Second Flag", 82), step_flag("Last Flag", 109),
    obj("Missions", None, [comp("AIMove")]),
    {"template": "UI/LevelCanvas", "name": "Canvas", "children": [road_map()]},
]


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    witness(3, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("aim-1.2", "car_dark", seed=1, preview_seen=False)])

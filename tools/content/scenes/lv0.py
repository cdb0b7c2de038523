"""LV0: the first level, a flight over the valley with crates to smash."""
from scenes.common import *

NAME = "LV0"
GM = "GameManager"


def build():
    return [camera([0, 3])] + world() + [
    obj("GameManager", None, [comp("GameManager", endCountdownSeconds=0), comp("btnRunGame")]),
    obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor",
                                    ArrowTemplate="Arrow/ArrowDirection")]),
    obj("RaceStatsManager", None, [comp("RaceStatsManager", levelMoneyModifier=1)]),
    obj("MapEditorManager", None, [comp("MapEditorManager")]),
    obj("LevelGoalManager", None, [comp("Level0GoalManager", goal={"goalName": "distance", "goalReward": 1,
                                                              "goalDisplayName": "Fly 100 m"},
                                        Coin1Val=5, Coin2Val=10, Coin3Val=20)]),
    obj("InputManager", None, [comp("InputManager")]),
    # The effects pool (it survives scene loads; a later copy removes itself).
    {"template": "Effects/SimplePool", "name": "SimplePool"},
    # The special box on a shelf high above the valley, out of the rider's way: a tank shot
    # over the bridge wall knocks it off for points.
    shelf("Box Shelf", [100, 12.5]),
    special_box("Special Box", [100, 13.1]),
    {"template": "UI/LevelCanvas", "name": "Canvas"},
]

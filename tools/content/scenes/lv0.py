"""LV0: the first level, a flight over the valley with crates to smash."""
from scenes.common import *

NAME = "LV0"
GM = "GameManager"


# What the preview shows: the launch ramp, the crate stacks in the valley, the 100 m goal.
TOUR = [(17, 3, 9), (55, -44, 16), (118, -44, 14, 1.6)]


def build():
    return with_camera_tour(level(), TOUR)


def level():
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
    {"template": "UI/LevelCanvas", "name": "Canvas"},
]

"""LV1: Green Hills, the first map bought with gold (the same valley until its own level lands)."""
from scenes.common import *

NAME = "LV1"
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
    {"template": "UI/LevelCanvas", "name": "Canvas"},
]

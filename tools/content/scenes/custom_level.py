"""CustomLevel: the shell every custom level plays in. It holds what every level has and a
level file cannot change: the camera with its backdrop, the plateau the run starts on, the
valley floor, the zones the rider leaves the vehicle in, the end walls, the run's managers and
the level interface with its road map. The level's own pieces (the launch bridge among them),
its goal and its steps are added by the game when it opens a level file
(src/editor/LevelScene.cpp); World/Kit/Backdrops holds the camera of each backdrop theme."""
from scenes.common import *

NAME = "CustomLevel"
# Pieces may stand from x = -60 to x = 1000 (src/editor/LevelFile.h): the valley floor and
# the world's edges reach past that.
FAR_END = 1010


def ground():
    plateau_ground = obj("Plateau", [0, 0], [comp("BoxCollider2D", size=[86, 50], offset=[-17, -25], friction=0.8),
                                             comp("SpriteRenderer", sprite="world/Plateau", sortingLayerName="Default", sortingOrder=5)],
                         tag="Ground", layer="Ground")
    width = FAR_END - CLIFF_X
    valley = obj("Valley", [0, 0], [comp("BoxCollider2D", size=[width, 12], offset=[CLIFF_X + width / 2, FLOOR - 6], friction=0.8),
                                    comp("MeshFilter", vertices=[[CLIFF_X, FLOOR], [FAR_END, FLOOR], [FAR_END, FLOOR - 12], [CLIFF_X, FLOOR - 12]],
                                         triangles=[0, 1, 2, 0, 2, 3], colors=["#6AB04C", "#6AB04C", "#74492F", "#74492F"]),
                                    comp("MeshRenderer", sortingLayerName="Default", sortingOrder=5)],
                 tag="Ground", layer="Ground")
    return [plateau_ground, valley]


def build():
    objects = [camera([0, 3]), effects_pool()] + ground() + [
        sprite("Start Flag", "world/StartFlag", [-6, 0], "Default", 1),
        static_box("OutCar Zone", [7.5, 4], [38, 8], tag="OUTCAR", trigger=True),
        static_box("CheckOutCar Zone", [7.0, 4.5], [37, 9], tag="CheckOutCar", trigger=True),
        static_box("Wall Start", [-40, 6], [2, 12], tag="WALL", layer="Obstacle", spr="world/EndWall", order=4),
        obj("GameManager", None, [comp("GameManager", endCountdownSeconds=0), comp("btnRunGame")]),
        obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor",
                                        ArrowTemplate="Arrow/ArrowDirection")]),
        # A custom level pays the same small gold for every run, and nothing for its goal or
        # steps: it can never be a gold mine.
        obj("RaceStatsManager", None, [comp("RaceStatsManager", levelMoneyModifier=1, fixedGold=25)]),
        obj("MapEditorManager", None, [comp("MapEditorManager")]),
        obj("LevelGoalManager", None, [distance_goal("Fly 100 m", 0, (0, 0, 0))]),
        obj("Missions", None, [comp("AIMove")]),
        obj("InputManager", None, [comp("InputManager")]),
        {"template": "UI/LevelCanvas", "name": "Canvas", "children": [road_map()]},
        static_box("World Edge West", [-64, 290], [4, 1420], tag="Ground", layer="Ground"),
        static_box("World Edge", [FAR_END + 2, 290], [4, 1420], tag="Ground", layer="Ground"),
        static_box("World Bottom", [(FAR_END - 64) / 2, -420], [FAR_END + 80, 4], tag="Ground", layer="Ground"),
    ]
    return objects

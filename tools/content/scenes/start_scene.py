"""MainGamePlay: the start scene, a demo ride behind the start menu."""
from scenes.common import *
from scenes.replays_list import replays_ui

NAME = "MainGamePlay"

menu_ui = obj("Canvas", None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, sortingOrder=1),
                               comp("UIStartScene"),
                               comp("UIKeyShortcut", button="gas", onPress=[target("Canvas", "LoadPlayGame", "UIStartScene")]),
                               comp("UIKeyShortcut", key="Return", onPress=[target("Canvas", "LoadPlayGame", "UIStartScene")])], [
    obj("Title", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -40], sizeDelta=[0, 140]),
                        text("WRECKRIDE", 110, "#FFFFFF", raycastTarget=False, shadowColor=[0.1, 0.12, 0.2, 0.65])]),
    obj("Subtitle", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -172], sizeDelta=[0, 50]),
                           text("ramp it, wall it, fly it", 30, "#1E2430", raycastTarget=False)]),
    button("StartButton", dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 110], sizeDelta=[340, 110]),
           "PLAY", "#E55039", [target("Canvas", "LoadPlayGame", "UIStartScene")], 52, 40),
    obj("Hint", None, [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 60], sizeDelta=[600, 36]),
                       text("press Enter or gas to play", 22, "#1E2430", raycastTarget=False)]),
] + replays_ui())
def build():
    return [camera([0, 3])] + world(with_boxes=True) + [
    obj("GameManager", None, [comp("GameManager")]),
    obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor")]),
    menu_ui,
]

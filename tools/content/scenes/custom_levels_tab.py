"""The map selection's CUSTOM LEVELS tab: the button beside the title and the list of the level
files in the data folder's levels/ it opens (UICustomLevelList), each row with the level's name,
its best score and PLAY."""
from scenes.common import *

LIST = "Canvas/CustomLevels"
ROWS = 5


def _row(i):
    return obj("Row%d" % i, None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -i * 72], sizeDelta=[0, 64]),
                                   comp("UIImage", color=[1, 1, 1, 0.08], cornerRadius=10)], [
        obj("Label", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[18, 10], sizeDelta=[-180, 30]),
                            text("", 22, "#FFFFFF", "MiddleLeft", wrap=False, raycastTarget=False, bestFit=True, minSize=13, maxSize=22)]),
        obj("Note", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[18, -16], sizeDelta=[-180, 20]),
                           text("", 15, "#F6B93B", "MiddleLeft", wrap=False, raycastTarget=False, bestFit=True, minSize=10, maxSize=15)]),
        button("Play", dict(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-10, 0], sizeDelta=[130, 48]),
               "PLAY", "#E55039", [target(LIST, "Play", "UICustomLevelList", str(i))], 22, 12),
    ])


def custom_levels_ui():
    """The tab button (top left of the map selection, beside BACK) and the list it opens."""
    opener = button("CustomLevelsButton", dict(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[24 + 150 + 10, -24],
                                               sizeDelta=[230, 56]),
                    "CUSTOM LEVELS", "#3C6382", [target(LIST, "Show", "UICustomLevelList", "true")], 22, 18)
    card = obj("Card", None, [rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[900, 560]),
                              comp("UIImage", color="#111827F0", cornerRadius=22)], [
        obj("Title", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -18], sizeDelta=[0, 50]),
                            text("CUSTOM LEVELS", 40, "#F6B93B", raycastTarget=False)]),
        obj("Rows", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -84], sizeDelta=[-48, 370])],
            [_row(i) for i in range(ROWS)]),
        obj("Empty", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], sizeDelta=[-60, 80])],
            [label("Text", "", 20, "#C9D1DE")]),
        button("Previous", dict(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[24, 22], sizeDelta=[70, 52]),
               "◀", "#57606F", [target(LIST, "PreviousPage", "UICustomLevelList")], 24, 14),
        button("Next", dict(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[104, 22], sizeDelta=[70, 52]),
               "▶", "#57606F", [target(LIST, "NextPage", "UICustomLevelList")], 24, 14),
        button("Close", dict(anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0], anchoredPosition=[-24, 22], sizeDelta=[150, 52]),
               "CLOSE", "#E55039", [target(LIST, "Show", "UICustomLevelList", "false")], 24, 14),
    ])
    lst = obj("List", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("UIImage", color="#0B1220B0"),
                             comp("UIMenuPanel", firstFocus=LIST + "/List/Card/Rows/Row0/Play")], [card])
    return [opener, obj("CustomLevels", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("UICustomLevelList")], [lst])]

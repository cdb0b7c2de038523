"""The start scene's replays list: a REPLAYS button and the list panel it opens; each row
renames, plays or deletes its replay, and SHOW filters by daily challenge or by level."""
from scenes.common import *

LIST = "Canvas/Replays"
ROWS = 6


NAME_LENGTH = 40  # the longest name the rename field takes


def _name_field(i):
    """The rename field over the row's label: shown while that row is renamed."""
    return obj("Name", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[10, 8], sizeDelta=[-340, 34]),
                              comp("UIImage", color="#0B1220", cornerRadius=8),
                              comp("UITextField", maxLength=NAME_LENGTH)], [
        obj("Text", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-20, 0]),
                           text("", 20, "#FFFFFF", "MiddleLeft", wrap=False, raycastTarget=False)]),
    ], active=False)


def _row(i):
    top = -i * 64
    return obj("Row%d" % i, None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, top], sizeDelta=[0, 58]),
                                   comp("UIImage", color=[1, 1, 1, 0.08], cornerRadius=10)], [
        obj("Label", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[18, 8], sizeDelta=[-360, 30]),
                            text("", 20, "#FFFFFF", "MiddleLeft", wrap=False, raycastTarget=False, bestFit=True, minSize=13, maxSize=20)]),
        obj("Note", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[18, -16], sizeDelta=[-360, 20]),
                           text("", 14, "#F6B93B", "MiddleLeft", wrap=False, raycastTarget=False)]),
        _name_field(i),
        button("Rename", dict(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-224, 0], sizeDelta=[104, 44]),
               "RENAME", "#3C6382", [target(LIST, "Rename", "UIReplayList", str(i))], 18, 12),
        button("Play", dict(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-112, 0], sizeDelta=[104, 44]),
               "PLAY", "#E55039", [target(LIST, "Play", "UIReplayList", str(i))], 20, 12),
        button("Delete", dict(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-8, 0], sizeDelta=[96, 44]),
               "DELETE", "#57606F", [target(LIST, "Delete", "UIReplayList", str(i))], 18, 12),
    ])


def replays_ui():
    """The REPLAYS button (top left of the start menu, under AWARDS and DAILY) and the list it opens."""
    opener = button("ReplaysButton", dict(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[24, -176], sizeDelta=[190, 64]),
                    "REPLAYS", "#3C6382", [target(LIST, "Show", "UIReplayList", "true")], 26, 18)
    card = obj("Card", None, [rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[980, 560]),
                              comp("UIImage", color="#111827F0", cornerRadius=22)], [
        obj("Title", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -18], sizeDelta=[0, 50]),
                            text("REPLAYS", 40, "#F6B93B", raycastTarget=False)]),
        obj("Rows", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -84], sizeDelta=[-48, 390])],
            [_row(i) for i in range(ROWS)]),
        button("Previous", dict(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[24, 22], sizeDelta=[70, 52]),
               "◀", "#57606F", [target(LIST, "PreviousPage", "UIReplayList")], 24, 14),
        button("Next", dict(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[104, 22], sizeDelta=[70, 52]),
               "▶", "#57606F", [target(LIST, "NextPage", "UIReplayList")], 24, 14),
        button("Filter", dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 22], sizeDelta=[380, 52]),
               "SHOW: ALL", "#3C6382", [target(LIST, "NextFilter", "UIReplayList")], 20, 14),
        button("Close", dict(anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0], anchoredPosition=[-24, 22], sizeDelta=[150, 52]),
               "CLOSE", "#E55039", [target(LIST, "Show", "UIReplayList", "false")], 24, 14),
    ])
    # Right of the title, clear of the SHOW button along the bottom.
    page = obj("Page", None, [rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], anchoredPosition=[300, 237], sizeDelta=[300, 30]),
                              text("", 18, "#C9D1DE", raycastTarget=False, bestFit=True, minSize=12, maxSize=18)])
    # A menu panel: keys and the pad move among the list's controls, Escape closes it.
    lst = obj("List", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("UIImage", color="#0B1220B0"),
                             comp("UIMenuPanel", firstFocus=LIST + "/List/Card/Rows/Row0/Play")], [card, page])
    return [opener, obj("Replays", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("UIReplayList")], [lst])]

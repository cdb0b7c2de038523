"""Editor: the level editor. The level lies on a grid drawn by the editor itself (LevelEditor);
the palette of pieces down the left (one button per kind, made from UI/EditorPaletteButton when
the editor opens), the tools along the top, the selected piece's and the level's properties on
the right, the status line at the foot, and the dialog that asks before unsaved changes are
left behind."""
from scenes.common import *
from scenes.menu_parts import *

NAME = "Editor"
HOST = "Canvas"
EDITOR = "Editor"
PANEL = "#1E2430E6"
ROW_HEIGHT = 27

# The property panel's rows: (name, shown label). The piece's rows show while a piece is
# selected; its setting rows take the labels of the kind's settings.
PIECE_ROWS = [("x", "X (M)"), ("y", "Y (M)"), ("angle", "ANGLE"), ("scale", "SCALE"),
              ("setting0", ""), ("setting1", ""), ("setting2", "")]
LEVEL_ROWS = [("theme", "THEME"), ("goal", "GOAL"), ("target", "TARGET"),
              ("step0", "STEP 1"), ("step0target", "STEP 1 TARGET"),
              ("step1", "STEP 2"), ("step1target", "STEP 2 TARGET"),
              ("step2", "STEP 3"), ("step2target", "STEP 3 TARGET"), ("vehicle", "VEHICLE")]


def step(row, way):
    return [target(EDITOR, "Step", "LevelEditor", "%s:%d" % (row, way))]


def tool(name, t, x, width, op, color="#3C6382", edge=0):
    return button(name, dict(anchorMin=[edge, 0.5], anchorMax=[edge, 0.5], pivot=[edge, 0.5], anchoredPosition=[x, 0], sizeDelta=[width, 40]),
                  t, color, [target(EDITOR, op, "LevelEditor")], 16, 10)


def top_bar():
    """The title, the level's name and the tools; BACK keeps to the right edge, so the bar fits
    an 800 x 600 window too."""
    tools = [("Undo", "UNDO", 72, "Undo"), ("Redo", "REDO", 72, "Redo"), ("Duplicate", "COPY", 72, "Duplicate"),
             ("Delete", "DELETE", 82, "Delete"), ("Ride", "TEST RIDE (T)", 140, "TestRide"), ("Save", "SAVE", 72, "Save")]
    children, x = [], 384
    for name, t, width, op in tools:
        children.append(tool(name, t, x, width, op, ACCENT if name == "Ride" else "#3C6382"))
        x += width + 6
    children.append(tool("Back", "BACK", -12, 80, "Leave", "#57606F", edge=1))
    return obj("Top", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 56]),
                             comp("UIImage", color=PANEL)], [
        caption("Title", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[14, 0], sizeDelta=[110, 40]),
                "EDITOR", 24, color=GOLD, align="MiddleLeft", bestFit=True, minSize=12, maxSize=24),
        obj("Name", None, [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[130, 0], sizeDelta=[244, 40]),
                           comp("UIImage", color="#0B1220", cornerRadius=8),
                           comp("UITextField", maxLength=40, onSubmit=[target(EDITOR, "Rename", "LevelEditor")])], [
            obj("Text", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-20, 0]),
                               text("", 20, "#FFFFFF", "MiddleLeft", wrap=False, raycastTarget=False)])]),
    ] + children)


def palette():
    return obj("Palette", None, [rect(anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[0, -56], sizeDelta=[170, -96]),
                                 comp("UIImage", color=PANEL)], [
        caption("Title", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -4], sizeDelta=[0, 26]),
                "PIECES", 17, color=TEAL),
        # The buttons go here, one per kind, top to bottom.
        obj("Buttons", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -30], sizeDelta=[0, -30])]),
    ])


def row(name, shown, i, top):
    y = top - i * ROW_HEIGHT
    small = dict(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], sizeDelta=[30, 23])
    return obj(name, None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, y], sizeDelta=[-12, ROW_HEIGHT - 3]),
                            comp("UIImage", color=[1, 1, 1, 0.06], cornerRadius=6)], [
        # The label ends where the value starts, so a long translation shrinks instead of
        # running under it.
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.45, 1], sizeDelta=[-10, 0], anchoredPosition=[3, 0]), shown, 14,
                color="#C8D6E5", align="MiddleLeft", bestFit=True, minSize=10, maxSize=14),
        caption("Value", rect(anchorMin=[0.45, 0], anchorMax=[1, 1], sizeDelta=[-70, 0], anchoredPosition=[-35, 0]), "", 15,
                color="#FFFFFF", bestFit=True, minSize=10, maxSize=15),
        button("Minus", dict(small, anchoredPosition=[-36, 0]), "<", "#57606F", step(name, -1), 16, 6),
        button("Plus", dict(small, anchoredPosition=[-2, 0]), ">", "#57606F", step(name, 1), 16, 6),
    ])


def properties():
    rows = [caption("PieceTitle", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -4], sizeDelta=[0, 24]),
                    "NO PIECE SELECTED", 16, color=TEAL)]
    rows += [row(n, s, i, -30) for i, (n, s) in enumerate(PIECE_ROWS)]
    level_top = -36 - len(PIECE_ROWS) * ROW_HEIGHT
    rows.append(caption("LevelTitle", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, level_top], sizeDelta=[0, 24]),
                        "LEVEL", 16, color=TEAL))
    rows += [row(n, s, i, level_top - 26) for i, (n, s) in enumerate(LEVEL_ROWS)]
    return obj("Properties", None, [rect(anchorMin=[1, 0], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[0, -56], sizeDelta=[300, -96]),
                                    comp("UIImage", color=PANEL)], rows)


def status_bar():
    return obj("Status", None, [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 40]),
                                comp("UIImage", color=PANEL)], [
        caption("Text", rect(anchorMin=[0, 0], anchorMax=[0.42, 1], sizeDelta=[-20, 0], anchoredPosition=[6, 0]), "", 16,
                color="#FFFFFF", align="MiddleLeft", bestFit=True, minSize=10, maxSize=16, wrap=False),
        caption("Keys", rect(anchorMin=[0.42, 0], anchorMax=[1, 1], sizeDelta=[-20, 0]),
                "arrows move  Q/E turn  Z/X scale  Tab select  Del delete  Ctrl+D/Z/Y/S copy/undo/redo/save  drag or WASD pan  wheel zoom",
                12, color="#C8D6E5", align="MiddleRight", bestFit=True, minSize=7, maxSize=12),
    ])


def leave_dialog():
    return dialog("LeavePn", "UNSAVED CHANGES", [
        caption("Body", rect(anchorMin=[0, 0.42], anchorMax=[1, 0.78], sizeDelta=[-60, 0]),
                "This level has changes that are not saved.", 22),
        menu_button("Save", corner(0.5, 0, -170, 30, 150, 64), "SAVE", TEAL, [target(EDITOR, "SaveAndLeave", "LevelEditor")], 24),
        menu_button("Leave", corner(0.5, 0, 0, 30, 150, 64), "LEAVE", ACCENT, [target(EDITOR, "LeaveNow", "LevelEditor")], 24),
        menu_button("Stay", corner(0.5, 0, 170, 30, 150, 64), "STAY", "#8D99AE", [target(EDITOR, "Stay", "LevelEditor")], 24),
    ], width=620, height=300)


def build():
    cam = obj("Main Camera", [12, 2], [comp("Camera", orthographicSize=12, backgroundColor="#2B3A4A")], tag="MainCamera")
    return [cam,
            obj(EDITOR, None, [comp("LevelEditor", paletteButton="UI/EditorPaletteButton", palette=HOST + "/Palette/Buttons",
                                    properties=HOST + "/Properties", title=HOST + "/Top/Name", status=HOST + "/Status/Text",
                                    leaveDialog=HOST + "/LeavePn")]),
            obj(HOST, None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, sortingOrder=1)], [
                top_bar(), palette(), properties(), status_bar(), leave_dialog()])]

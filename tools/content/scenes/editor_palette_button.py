"""UI/EditorPaletteButton: one kind of piece in the level editor's palette; the editor makes one
per kind, names it after the kind and places a piece of that kind when it is pressed."""
from scenes.common import *

TEMPLATE = "UI/EditorPaletteButton"


def build():
    return obj("PaletteButton", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[-16, 31]),
                                       comp("UIImage", color="#3C6382", cornerRadius=8),
                                       comp("UIButton")], [label("Text", "", 14)])

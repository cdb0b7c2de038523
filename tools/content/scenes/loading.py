"""Loading: the screen shown while the next scene loads."""
from scenes.common import *

NAME = "Loading"


def build():
    return [
    obj("Main Camera", [0, 0], [comp("Camera", orthographicSize=5, backgroundColor="#1E2430")], tag="MainCamera"),
    obj("Canvas", None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5), comp("UILoading")], [
        obj("Text", None, [rect(anchorMin=[0, 0.4], anchorMax=[1, 0.6], sizeDelta=[0, 0]), text("LOADING...", 56, "#F2C14E", raycastTarget=False)]),
    ]),
]

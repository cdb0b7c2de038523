"""Loading: the screen shown while the next scene loads."""
from scenes.common import *

NAME = "Loading"


def build():
    return [
    obj("Main Camera", [0, 0], [comp("Camera", orthographicSize=5, backgroundColor="#1E2430")], tag="MainCamera"),
    obj("Canvas", None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5),
                         comp("UILoading", Destination="Canvas/Destination", Progress="Canvas/Bar/Fill")], [
        obj("Text", None, [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.62], sizeDelta=[0, 0]), text("LOADING...", 56, "#F2C14E", raycastTarget=False)]),
        obj("Destination", None, [rect(anchorMin=[0, 0.42], anchorMax=[1, 0.5], sizeDelta=[0, 0]), text("", 28, "#FFFFFF", raycastTarget=False)]),
        obj("Bar", None, [rect(anchorMin=[0.5, 0.34], anchorMax=[0.5, 0.34], sizeDelta=[520, 22]), comp("UIImage", color="#3A4256", cornerRadius=11)], [
            obj("Fill", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                               comp("UIImage", color="#F2C14E", cornerRadius=11, imageType="Filled", fillAmount=0)])]),
    ]),
]

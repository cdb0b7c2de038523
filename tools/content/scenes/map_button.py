"""UI/MapButton: one map of the map selection (number, name, picture, lock, outline); the map
selection's grid makes one per map."""
from scenes.common import *
from scenes.menu_parts import *

TEMPLATE = "UI/MapButton"


def build():
    return obj("MapButton", None, [
        rect(sizeDelta=[160, 112]),
        comp("UIImage", color="#FFFFFF", cornerRadius=14, shadowColor=[0, 0, 0, 0.2]),
        comp("UIButton"),
        comp("UIBtnSelectMap", UIMapName="Name", UINumberName="Number/Text", BGMap="Picture", BGLock="Lock",
             ImgLock="Lock/Picture", Outline="Outline", MyButton=".")], [
        image("Outline", fill(sizeDelta=[10, 10]), "#E55039", 18, raycastTarget=False),
        image("Face", fill(), "#FFFFFF", 14, raycastTarget=False),
        image("Picture", rect(anchorMin=[0, 0.26], anchorMax=[1, 1], sizeDelta=[-12, -10], anchoredPosition=[0, -1]), "#FFFFFF",
              raycastTarget=False),
        caption("Name", rect(anchorMin=[0, 0], anchorMax=[1, 0.27], sizeDelta=[-10, 0]), "", 17, bestFit=True, minSize=11, maxSize=17),
        obj("Lock", None, [fill()], [
            image("Picture", rect(anchorMin=[0, 0.26], anchorMax=[1, 1], sizeDelta=[-12, -10], anchoredPosition=[0, -1]), "#FFFFFF",
                  raycastTarget=False),
            obj("Padlock", None, [rect(anchorMin=[0.5, 0.62], anchorMax=[0.5, 0.62], sizeDelta=[38, 40]),
                                  comp("UISelectMapCheckBuyMap", imglock="Lock/Padlock"),
                                  comp("Animator", controller="Animations/UI/LockCanOpen", updateMode="UnscaledTime")], [
                image("Shackle", rect(anchorMin=[0.18, 0.45], anchorMax=[0.82, 1], sizeDelta=[0, 0]), "#1E2430", 12, raycastTarget=False),
                image("Hole", rect(anchorMin=[0.32, 0.5], anchorMax=[0.68, 0.86], sizeDelta=[0, 0]), "#C8CCD4", 6, raycastTarget=False),
                image("Body", rect(anchorMin=[0, 0], anchorMax=[1, 0.6], sizeDelta=[0, 0]), "#1E2430", 6, raycastTarget=False),
                image("Key", rect(anchorMin=[0.42, 0.14], anchorMax=[0.58, 0.42], sizeDelta=[0, 0]), "#F2C14E", 3, raycastTarget=False)]),
        ]),
        obj("Number", None, [rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[-6, 8], sizeDelta=[40, 40]),
                             comp("UIImage", color="#E55039", cornerRadius=20, raycastTarget=False, shadowColor=[0, 0, 0, 0.25])], [
            caption("Text", fill(), "", 22, color="#FFFFFF")]),
    ])

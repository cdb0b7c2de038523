"""UI/SettingsPanel: the settings screen of the start scene and of the levels' pause panel:
music and effects volumes, fullscreen and vsync, and the controls, each action rebindable for
the keyboard and for the gamepad, with a reset to defaults. Hidden until opened (Open on its
UISettingsPanel)."""
from scenes.common import *
from scenes.menu_parts import *

TEMPLATE = "UI/SettingsPanel"
ROOT = "."
CARD = "Card"
ACTIONS = [("gas", "Gas"), ("brake", "Brake"), ("Direc", "Aim the throw (hold)"), ("Reset", "Restart")]
ROW_STEP = 54


def slider(name, y, path):
    return obj(name, None, [corner(0, 1, 30, y, 380, 46)], [
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.36, 1], sizeDelta=[0, 0]), name.upper(), 20, align="MiddleLeft"),
        obj("Slider", None, [rect(anchorMin=[0.4, 0.5], anchorMax=[1, 0.5], sizeDelta=[0, 22]),
                             comp("UIImage", color="#C9C2B4", cornerRadius=11),
                             comp("UISlider", minValue=0, maxValue=1, value=1, fillRect=path + "/Slider/Fill",
                                  handleRect=path + "/Slider/Handle", highlightedColor="#FFFFFF")], [
            image("Fill", fill(), TEAL, 11, raycastTarget=False),
            image("Handle", rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], sizeDelta=[36, 36]), "#FFFFFF", 18,
                  shadowColor=[0, 0, 0, 0.3], raycastTarget=False)]),
    ])


def toggle(name, text_, y, path, op):
    return obj(name, None, [corner(0, 1, 30, y, 380, 46), comp("UIImage", color="#00000000"),
                            comp("UIToggle", isOn=False, graphic=path + "/Box/Check",
                                 onValueChanged=[target(ROOT, op, "UISettingsPanel")])], [
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.7, 1], sizeDelta=[0, 0]), text_, 20, align="MiddleLeft"),
        image("Box", corner(1, 0.5, 0, 0, 40, 40), "#FFFFFF", 10, [
            image("Check", fill(sizeDelta=[-12, -12]), ACCENT, 6, raycastTarget=False)], raycastTarget=False),
    ])


def binding(name, action, device, rt, path):
    return obj(name, None, [rt, comp("UIImage", color="#FFFFFF", cornerRadius=12, shadowColor=[0, 0, 0, 0.15]),
                            comp("UIButton", onClick=[target(path, "Listen", "UIBindingButton")]),
                            comp("UIBindingButton", action=action, device=device, label=path + "/Text")], [
        caption("Text", fill(sizeDelta=[-10, 0]), "", 18, bestFit=True, minSize=11, maxSize=18)])


def controls():
    rows = [obj("Head", None, [corner(0, 1, 0, 0, 440, 30)], [
        caption("Keyboard", rect(anchorMin=[0.38, 0], anchorMax=[0.69, 1], sizeDelta=[0, 0]), "KEYBOARD", 16, color="#6B7280"),
        caption("Gamepad", rect(anchorMin=[0.69, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), "GAMEPAD", 16, color="#6B7280")])]
    for i, (action, label_) in enumerate(ACTIONS):
        base = "%s/Controls/%s" % (CARD, action)
        rows.append(obj(action, None, [corner(0, 1, 0, -38 - i * ROW_STEP, 440, 46)], [
            caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.37, 1], sizeDelta=[0, 0]), label_, 18, align="MiddleLeft",
                    bestFit=True, minSize=12, maxSize=18),
            binding("Keys", action, "Keyboard", rect(anchorMin=[0.38, 0], anchorMax=[0.68, 1], sizeDelta=[0, 0]), base + "/Keys"),
            binding("Pad", action, "Gamepad", rect(anchorMin=[0.7, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), base + "/Pad"),
        ]))
    hint_y = -38 - len(ACTIONS) * ROW_STEP - 6
    rows.append(caption("Hint", corner(0, 1, 0, hint_y, 440, 26), "press a binding, then the new key or button", 15, color="#6B7280"))
    return obj("Controls", None, [corner(1, 1, -30, -120, 440, -hint_y + 30)], rows)


def build():
    card = obj(CARD, None, [rect(sizeDelta=[960, 520]), comp("UIImage", color="#F4F1EA", cornerRadius=26, shadowColor=[0, 0, 0, 0.4])], [
        caption("Title", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -18], sizeDelta=[-40, 56]), "SETTINGS", 42),
        caption("SoundTitle", corner(0, 1, 30, -84, 380, 28), "SOUND AND SCREEN", 17, color="#6B7280", align="MiddleLeft"),
        caption("ControlsTitle", corner(1, 1, -30, -84, 440, 28), "CONTROLS", 17, color="#6B7280", align="MiddleLeft"),
        slider("Music", -120, CARD + "/Music"),
        slider("Effects", -178, CARD + "/Effects"),
        toggle("Fullscreen", "Fullscreen", -236, CARD + "/Fullscreen", "SetFullscreen"),
        toggle("Vsync", "Vertical sync", -294, CARD + "/Vsync", "SetVsync"),
        controls(),
        menu_button("Reset", corner(0, 0, 30, 26, 300, 64), "RESET CONTROLS", "#5C677D", [target(ROOT, "ResetControls", "UISettingsPanel")], 22),
        menu_button("Close", corner(1, 0, -30, 26, 200, 64), "CLOSE", ACCENT, [target(ROOT, "Close", "UISettingsPanel")], 26),
    ])
    return obj("SettingsPanel", None, [
        fill(), comp("UIImage", color=SHADE), comp("CanvasGroup"),
        comp("UIMenuPanel", backButton=CARD + "/Close", firstFocus=CARD + "/Music/Slider"),
        comp("UIVolumeSliders", musicSlider=CARD + "/Music/Slider", effectsSlider=CARD + "/Effects/Slider"),
        comp("UISettingsPanel", Panel=ROOT, fullscreenToggle=CARD + "/Fullscreen", vsyncToggle=CARD + "/Vsync")], [card], active=False)

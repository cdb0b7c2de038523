"""UI/SettingsPanel: the settings screen of the start scene and of the levels' pause panel:
music and effects volumes, fullscreen and vsync, reduced motion, colour-safe damage, the language
and the text size, and the controls, each action rebindable for the keyboard and for the gamepad,
with a reset to defaults. Hidden until opened (Open on its UISettingsPanel)."""
from scenes.common import *
from scenes.menu_parts import *

TEMPLATE = "UI/SettingsPanel"
ROOT = "."
CARD = "Card"
ACTIONS = [("gas", "Gas"), ("brake", "Brake"), ("Direc", "Aim the throw (hold)"), ("Reset", "Restart")]
ROW_STEP = 54
LEFT_STEP = 42  # between the rows of the left column
LEFT_TOP = -104


def left_row(i):
    return LEFT_TOP - i * LEFT_STEP


def slider(name, y, path):
    return obj(name, None, [corner(0, 1, 30, y, 380, 38)], [
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.36, 1], sizeDelta=[0, 0]), name.upper(), 20, align="MiddleLeft",
                bestFit=True, minSize=11, maxSize=20),
        obj("Slider", None, [rect(anchorMin=[0.4, 0.5], anchorMax=[1, 0.5], sizeDelta=[0, 22]),
                             comp("UIImage", color="#C9C2B4", cornerRadius=11),
                             comp("UISlider", minValue=0, maxValue=1, value=1, fillRect=path + "/Slider/Fill",
                                  handleRect=path + "/Slider/Handle", highlightedColor="#FFFFFF")], [
            image("Fill", fill(), TEAL, 11, raycastTarget=False),
            image("Handle", rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], sizeDelta=[36, 36]), "#FFFFFF", 18,
                  shadowColor=[0, 0, 0, 0.3], raycastTarget=False)]),
    ])


def toggle(name, text_, y, path, op):
    return obj(name, None, [corner(0, 1, 30, y, 380, 38), comp("UIImage", color="#00000000"),
                            comp("UIToggle", isOn=False, graphic=path + "/Box/Check",
                                 onValueChanged=[target(ROOT, op, "UISettingsPanel")])], [
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.86, 1], sizeDelta=[0, 0]), text_, 20, align="MiddleLeft",
                bestFit=True, minSize=11, maxSize=20),
        image("Box", corner(1, 0.5, 0, 0, 34, 34), "#FFFFFF", 10, [
            image("Check", fill(sizeDelta=[-12, -12]), ACCENT, 6, raycastTarget=False)], raycastTarget=False),
    ])


def choice(name, text_, y, path, op):
    """A row whose button shows the chosen value; pressing it moves to the next value."""
    return obj(name, None, [corner(0, 1, 30, y, 380, 38)], [
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.46, 1], sizeDelta=[0, 0]), text_, 20, align="MiddleLeft",
                bestFit=True, minSize=11, maxSize=20),
        obj("Value", None, [rect(anchorMin=[0.48, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            comp("UIImage", color="#FFFFFF", cornerRadius=12, shadowColor=[0, 0, 0, 0.15]),
                            comp("UIButton", onClick=[target(ROOT, op, "UISettingsPanel")])], [
            caption("Text", fill(sizeDelta=[-14, 0]), "", 18, bestFit=True, minSize=10, maxSize=18)]),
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
    rows.append(prompt(caption("Hint", corner(0, 1, 0, hint_y, 440, 26), "press a binding, then the new key or button", 15,
                               color="#6B7280", bestFit=True, minSize=9, maxSize=15),
                       "A on a binding, then the new button  -  B to go back"))
    return obj("Controls", None, [corner(1, 1, -30, -120, 440, -hint_y + 30)], rows)


def build():
    card = obj(CARD, None, [rect(sizeDelta=[960, 520]), comp("UIImage", color="#F4F1EA", cornerRadius=26, shadowColor=[0, 0, 0, 0.4])], [
        caption("Title", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -18], sizeDelta=[-40, 56]), "SETTINGS", 42),
        caption("SoundTitle", corner(0, 1, 30, -76, 380, 26), "SOUND AND SCREEN", 17, color="#6B7280", align="MiddleLeft",
                bestFit=True, minSize=9, maxSize=17),
        caption("ControlsTitle", corner(1, 1, -30, -76, 440, 26), "CONTROLS", 17, color="#6B7280", align="MiddleLeft",
                bestFit=True, minSize=9, maxSize=17),
        slider("Music", left_row(0), CARD + "/Music"),
        slider("Effects", left_row(1), CARD + "/Effects"),
        toggle("Fullscreen", "Fullscreen", left_row(2), CARD + "/Fullscreen", "SetFullscreen"),
        toggle("Vsync", "Vertical sync", left_row(3), CARD + "/Vsync", "SetVsync"),
        toggle("ReduceMotion", "Reduce motion (no shakes or flashes)", left_row(4), CARD + "/ReduceMotion", "SetReduceMotion"),
        toggle("ColourSafe", "Colour-safe damage colours", left_row(5), CARD + "/ColourSafe", "SetColourSafeDamage"),
        choice("Language", "Language", left_row(6), CARD + "/Language", "NextLanguage"),
        choice("TextSize", "Text size", left_row(7), CARD + "/TextSize", "NextTextSize"),
        controls(),
        menu_button("Reset", corner(0, 0, 30, 20, 300, 56), "RESET CONTROLS", "#5C677D", [target(ROOT, "ResetControls", "UISettingsPanel")], 22),
        menu_button("Close", corner(1, 0, -30, 20, 200, 56), "CLOSE", ACCENT, [target(ROOT, "Close", "UISettingsPanel")], 26),
    ])
    return obj("SettingsPanel", None, [
        fill(), comp("UIImage", color=SHADE), comp("CanvasGroup"),
        comp("UIMenuPanel", backButton=CARD + "/Close", firstFocus=CARD + "/Music/Slider"),
        comp("UIVolumeSliders", musicSlider=CARD + "/Music/Slider", effectsSlider=CARD + "/Effects/Slider"),
        comp("UISettingsPanel", Panel=ROOT, fullscreenToggle=CARD + "/Fullscreen", vsyncToggle=CARD + "/Vsync",
             reduceMotionToggle=CARD + "/ReduceMotion", colourSafeToggle=CARD + "/ColourSafe",
             languageText=CARD + "/Language/Value/Text", textSizeText=CARD + "/TextSize/Value/Text")], [card], active=False)

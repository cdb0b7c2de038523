"""UI pieces shared by the menu scenes and templates: colours, filled rectangles, images,
captions, coins, buttons and the gold counter."""
from scenes.common import *

INK = "#1E2430"
CARD = "#F4F1EA"
PAGE = "#E6E0D4"
ACCENT = "#E55039"
GOLD = "#F2C14E"
TEAL = "#2EC4B6"
SHADE = "#0B1220B0"


def fill(**kw):
    d = dict(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    d.update(kw)
    return rect(**d)


def image(name, rt, color, radius=0, children=None, **kw):
    return obj(name, None, [rt, comp("UIImage", color=color, cornerRadius=radius, **kw)], children)


def caption(name, rt, t, size, color=INK, align="MiddleCenter", **kw):
    return obj(name, None, [rt, text(t, size, color, align, raycastTarget=False, **kw)])


def prompt(o, pad_text):
    """A caption whose text follows the device played last: its own text for the keyboard,
    `pad_text` after a gamepad press."""
    keyboard = next(c for c in o["components"] if c["type"] == "UIText")["text"]
    o["components"].append(comp("UIDevicePrompt", keyboardText=keyboard, padText=pad_text))
    return o


def coin(name, rt):
    return image(name, rt, GOLD, 100, [image("Inner", fill(anchorMin=[0.2, 0.2], anchorMax=[0.8, 0.8]), "#E0A526", 100,
                                             raycastTarget=False)], raycastTarget=False)


def corner(ax, ay, x, y, w, h):
    """A rectangle anchored at a corner or edge point (ax, ay in 0..1) with its pivot there."""
    return rect(anchorMin=[ax, ay], anchorMax=[ax, ay], pivot=[ax, ay], anchoredPosition=[x, y], sizeDelta=[w, h])


def gold_counter(path, rt):
    """The balance with a coin (object at `path`); counts to every new balance and shakes when
    gold is short."""
    name = path.split("/")[-1]
    return obj(name, None, [rt, comp("UIImage", color="#1E2430CC", cornerRadius=26, raycastTarget=False),
                            comp("UIBGGoldpn", Anim=path),
                            comp("Animator", controller="Animations/UI/GoldShake", updateMode="UnscaledTime")], [
        coin("Coin", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], anchoredPosition=[28, 0], sizeDelta=[36, 36])),
        obj("Amount", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-64, 0], anchoredPosition=[26, 0]),
                             text("0", 28, GOLD, "MiddleRight", raycastTarget=False), comp("UItxtGoldTopRight")]),
    ])


def menu_button(name, rt, t, color, onclick, size=30, radius=22, children=None):
    o = button(name, rt, t, color, onclick, size, radius)
    if children:
        o["children"] = o["children"] + children
    return o


def dialog(name, title, body_children, width=560, height=330, active=False):
    """A centred card over a shade, hidden until opened; it takes the menu focus while shown."""
    p = panel(name, [
        obj("Card", None, [rect(sizeDelta=[width, height]), comp("UIImage", color=CARD, cornerRadius=26, shadowColor=[0, 0, 0, 0.4])], [
            caption("Title", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -18], sizeDelta=[-40, 50]),
                    title, 36)] + body_children)], color=SHADE, active=active)
    p["components"].append(comp("UIMenuPanel"))
    return p



def save_notice(root="", edge=1, y=-24, x=0):
    """The strip that says the player's progress is not being saved (another copy of the game
    holds the data folder, the file cannot be written); hidden while saving works. `root` is the
    path of the canvas it sits in ("Canvas/" in a scene, "" in a template); the strip hangs from
    the top (`edge` 1) or stands on the bottom (0) of the screen, `y` from that edge and `x` from
    the middle."""
    at = root + "SaveNotice/Strip"
    strip = image("Strip", corner(0.5, edge, x, y, 600, 56), "#B3261EE6", 14, [
        caption("Text", fill(sizeDelta=[-24, -8]), "", 18, color="#FFFFFF", bestFit=True, minSize=12, maxSize=18),
    ], raycastTarget=False)
    strip["active"] = False
    return obj("SaveNotice", None, [fill(), comp("UISaveNotice", Strip=at, Label=at + "/Text")], [strip])

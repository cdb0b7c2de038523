"""SelectMap: the map selection. Every map as a button in ID order, the selected map's details
with its three road-map missions, play / unlock / free trial, the CUSTOM LEVELS tab, the
purchase confirmation and the not-enough-gold panel with its videos-needed note."""
from scenes.common import *
from scenes.menu_parts import *
from scenes.custom_levels_tab import custom_levels_ui

NAME = "SelectMap"
HOST = "Canvas"


def mission_row(i):
    return obj("Mission%d" % i, None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -(i - 1) * 54],
                                            sizeDelta=[0, 46]), comp("UIImage", color="#FFFFFF", cornerRadius=14, raycastTarget=False)], [
        image("Step", corner(0, 0.5, 10, 0, 30, 30), TEAL, 15, [caption("Text", fill(), str(i), 18, color="#FFFFFF")], raycastTarget=False),
        caption("Text", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-150, 0], anchoredPosition=[-25, 0]), "", 18, align="MiddleLeft",
                bestFit=True, minSize=11, maxSize=18),
        coin("Coin", corner(1, 0.5, -74, 0, 24, 24)),
        caption("Reward", corner(1, 0.5, -10, 0, 64, 40), "", 20, align="MiddleRight"),
    ])


def details():
    play = [target("Canvas/Details/Play", "click", "UIBtnMapPlay")]
    return obj("Details", None, [
        rect(anchorMin=[0.64, 0], anchorMax=[1, 1], sizeDelta=[-30, -150], anchoredPosition=[-20, -50]),
        comp("UIImage", color=CARD, cornerRadius=24, shadowColor=[0, 0, 0, 0.3], raycastTarget=False),
        comp("BGSelectMapsInfo", MyMapInfo="Maps/LV00",
             txtContentMission1="Canvas/Details/Missions/Mission1/Text", txtContentMission2="Canvas/Details/Missions/Mission2/Text",
             txtContentMission3="Canvas/Details/Missions/Mission3/Text",
             txtReward1="Canvas/Details/Missions/Mission1/Reward", txtReward2="Canvas/Details/Missions/Mission2/Reward",
             txtReward3="Canvas/Details/Missions/Mission3/Reward",
             txtGold="Canvas/Details/Price/Text", txtLevelVal="Canvas/Details/Level/Number", txtNameGoal="Canvas/Details/MapName",
             BtnFreeTrial="Canvas/Details/Buttons/FreeTrial", BtnUnLock="Canvas/Details/Buttons/Unlock",
             BtnPlayGame="Canvas/Details/Buttons/Play", PriceTag="Canvas/Details/Price")], [
        obj("Level", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -16], sizeDelta=[-40, 34])], [
            caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.5, 1], sizeDelta=[0, 0]), "LEVEL", 24, color="#6B7280", align="MiddleRight"),
            caption("Number", rect(anchorMin=[0.5, 0], anchorMax=[1, 1], sizeDelta=[-10, 0], anchoredPosition=[5, 0]), "1", 28,
                    color=ACCENT, align="MiddleLeft")]),
        caption("MapName", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -52], sizeDelta=[-30, 48]), "", 36,
                bestFit=True, minSize=20, maxSize=36),
        caption("MissionsTitle", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -104], sizeDelta=[-40, 28]),
                "ROAD-MAP MISSIONS", 18, color="#6B7280", align="MiddleLeft"),
        obj("Missions", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -136], sizeDelta=[-40, 160])],
            [mission_row(i) for i in (1, 2, 3)]),
        caption("BestTitle", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -300], sizeDelta=[-40, 24]),
                "YOUR BEST RUNS", 16, color="#6B7280", align="MiddleLeft"),
        obj("Best", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -326], sizeDelta=[-40, 84]),
                           text("", 16, INK, "UpperLeft", raycastTarget=False, bestFit=True, minSize=11, maxSize=16),
                           comp("UIMapHighscores", MyMapInfo="Maps/LV00")]),
        obj("Price", None, [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 104], sizeDelta=[220, 44]),
                            comp("UIImage", color="#FFFFFF", cornerRadius=22, raycastTarget=False)], [
            coin("Coin", corner(0, 0.5, 10, 0, 28, 28)),
            caption("Text", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-50, 0], anchoredPosition=[20, 0]), "", 24)]),
        obj("Buttons", None, [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 20], sizeDelta=[-40, 72])], [
            menu_button("Play", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), "PLAY", ACCENT, [], 36),
            menu_button("Unlock", rect(anchorMin=[0, 0], anchorMax=[0.5, 1], sizeDelta=[-8, 0], anchoredPosition=[-4, 0]), "UNLOCK", "#F77F00", [], 28),
            # The play symbol says the trial is a video.
            menu_button("FreeTrial", rect(anchorMin=[0.5, 0], anchorMax=[1, 1], sizeDelta=[-8, 0], anchoredPosition=[4, 0]),
                        "\u25B6 TRIAL", "#3A86FF", [], 26),
        ]),
    ])


def build():
    d = details()
    buttons = d["children"][-1]["children"]
    buttons[0]["components"].append(comp("UIBtnMapPlay", MapInfo="Maps/LV00"))
    buttons[1]["components"].append(comp("btnUnlockMap"))
    buttons[2]["components"].append(comp("btnFreeTrial"))
    confirm = dialog("BGBuyMap", "UNLOCK MAP", [
        caption("Question", rect(anchorMin=[0, 0.4], anchorMax=[1, 0.8], sizeDelta=[-60, 0]), "", 26),
        menu_button("Ok", corner(0.5, 0, -110, 30, 200, 70), "BUY", ACCENT, [target("Canvas/BGBuyMap", "BtnOk_Click", "UIBGBuyMap")]),
        menu_button("X", corner(0.5, 0, 110, 30, 200, 70), "CANCEL", "#8D99AE", [target("Canvas/BGBuyMap", "BtnX_Click", "UIBGBuyMap")]),
    ])
    confirm["components"].append(comp("UIBGBuyMap", Question="Canvas/BGBuyMap/Card/Question"))
    not_enough = dialog("BGNotEnough", "NOT ENOUGH GOLD", [
        caption("Body", rect(anchorMin=[0, 0.56], anchorMax=[1, 0.78], sizeDelta=[-60, 0]), "This map costs more gold than you have.", 22),
        obj("Note", None, [rect(anchorMin=[0, 0.36], anchorMax=[1, 0.56], sizeDelta=[-60, 0])], [
            caption("Before", rect(anchorMin=[0, 0], anchorMax=[0.42, 1], sizeDelta=[0, 0]), "Watch", 22, align="MiddleRight"),
            caption("Number", rect(anchorMin=[0.42, 0], anchorMax=[0.54, 1], sizeDelta=[0, 0]), "1", 30, color=ACCENT),
            caption("After", rect(anchorMin=[0.54, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), "videos (500 gold each)", 22, align="MiddleLeft")]),
        menu_button("Watch", corner(0.5, 0, -110, 30, 200, 70), "+500", "#3A86FF", [target("Canvas/BGNotEnough/Card/Watch", "watch", "UIWatchVideoEnoughtpn")]),
        menu_button("Close", corner(0.5, 0, 110, 30, 200, 70), "CLOSE", "#8D99AE", [target(HOST, "SetBGNotEnough", "UIBGSelect", "false")]),
    ], height=360)
    not_enough["children"][0]["children"][3]["components"].append(comp("UIWatchVideoEnoughtpn"))
    # The note listens from the always active canvas: the panel it sits on opens only after the
    # unlock button has posted the map.
    note = comp("UINote", Note="Canvas/BGNotEnough/Card/Note", textnumber="Canvas/BGNotEnough/Card/Note/Number")
    loading = panel("LoaddingPn", [caption("Text", fill(), "LOADING...", 56, color=GOLD)], color="#1E2430F0")
    loading["components"].append(comp("UIMenuPanel"))
    canvas = obj(HOST, None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, sortingOrder=1),
                              comp("UIBGSelect", BGBuyMap="Canvas/BGBuyMap", BGNotEnough="Canvas/BGNotEnough", LoaddingPn="Canvas/LoaddingPn"),
                              comp("UIMenuNavigator", firstFocus="Canvas/Details/Buttons/Play", onEscape=[target(HOST, "back", "UIBGSelect")]), note], [
        # Clear of BACK and CUSTOM LEVELS on the left (and as far from the right edge, where the
        # gold counter and the video button take less), so a long translation shrinks instead of
        # running under them.
        caption("Title", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -18],
                              sizeDelta=[-2 * (24 + 150 + 10 + 230 + 16), 70]),
                "SELECT MAP", 56, color="#FFFFFF", shadowColor=[0.1, 0.12, 0.2, 0.65]),
        menu_button("Back", corner(0, 1, 24, -24, 150, 62), "BACK", "#8D99AE", [target(HOST, "back", "UIBGSelect")], 28),
        gold_counter("Canvas/Gold", corner(1, 1, -110, -24, 230, 56)),
        obj("Video", None, [corner(1, 1, -24, -24, 76, 56), comp("UIImage", color="#3A86FF", cornerRadius=24, shadowColor=[0, 0, 0, 0.3]),
                            comp("UIButton", onClick=[target("Canvas/Video", "BtnWatchVideo_Click", "UIBtnWatchvideo")]),
                            comp("UIBtnWatchvideo")], [label("Text", "+500", 20)]),
        obj("Maps", None, [rect(anchorMin=[0, 0], anchorMax=[0.64, 1], sizeDelta=[-40, -150], anchoredPosition=[10, -50]),
                           comp("UIImage", color="#FFFFFF33", cornerRadius=24, raycastTarget=False),
                           comp("UIGrid", cellSize=[160, 112], spacing=[14, 16], padding=[16, 20]),
                           comp("UISelectMapController", PrefSelect="UI/MapButton")]),
        d,
    ] + custom_levels_ui() + [
        confirm,
        not_enough,
        loading,
        save_notice(HOST + "/", edge=0, y=10, x=-220),
    ])
    return [
        obj("Main Camera", [0, 0], [comp("Camera", orthographicSize=5, backgroundColor="#5AA9E6")], tag="MainCamera"),
        obj("AdsManager", None, [comp("AdsManager")]),
        canvas,
    ]

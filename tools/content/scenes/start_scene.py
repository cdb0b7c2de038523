"""MainGamePlay: the start scene, a demo ride behind the start menu: play, shop, settings, the
gold counter with its video button, today's daily challenge, the sound switch, more games and
quit. The top-left corner is kept free for the achievements button."""
from scenes.common import *
from scenes.progression_panels import progression_panels
from scenes.menu_parts import *
from scenes.replays_list import replays_ui

NAME = "MainGamePlay"
HOST = "Canvas"


def hud(command):
    return [target(HOST, "setButtonShop", "UIHUDStartScene", command)]


def shop():
    close = menu_button("Close", corner(1, 1, -26, -104, 62, 56), "X", "#8D99AE", hud("back"), 32)
    return obj("ShopPn", None, [fill(), comp("CanvasGroup"), comp("UIMenuPanel", firstFocus="Canvas/ShopPn/Shop/Card/BtnVehicle")],
               [dict({"template": "UI/ShopPanel", "name": "Shop"}), close], active=False)


def not_enough():
    card = dialog("EnoughPn", "NOT ENOUGH GOLD", [
        caption("Body", rect(anchorMin=[0, 0.42], anchorMax=[1, 0.78], sizeDelta=[-60, 0]),
                "Watch a short video to earn 500 gold.", 24),
        menu_button("Watch", corner(0.5, 0, -110, 30, 200, 70), "+500", "#3A86FF",
                    [target("Canvas/EnoughPn/Card/Watch", "watch", "UIWatchVideoEnoughtpn")]),
        menu_button("Close", corner(0.5, 0, 110, 30, 200, 70), "CLOSE", "#8D99AE", hud("back-iap-Enough")),
    ], height=300)
    card["children"][0]["children"][2]["components"].append(comp("UIWatchVideoEnoughtpn"))
    return card


def daily_challenge():
    """Today's challenge on the right, below the title's row: its day, level, vehicle and skin,
    the reward still to win, RIDE, and arrows through past days."""
    path = HOST + "/Challenge"
    op = lambda name: [target(path, name, "UIDailyChallenge")]
    return obj("Challenge", None, [corner(1, 1, -24, -256, 340, 178), comp("UIImage", color="#1E2430D9", cornerRadius=22),
                                   comp("UIDailyChallenge", dayText=path + "/Day", detailsText=path + "/Details",
                                        rewardText=path + "/Reward")], [
        caption("Day", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -10], sizeDelta=[-24, 28]),
                "DAILY CHALLENGE", 19, color=GOLD, bestFit=True, minSize=12, maxSize=19),
        caption("Details", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -42], sizeDelta=[-24, 30]),
                "", 20, color="#FFFFFF", bestFit=True, minSize=12, maxSize=20),
        caption("Reward", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -76], sizeDelta=[-24, 24]),
                "", 16, color=TEAL, bestFit=True, minSize=11, maxSize=16),
        menu_button("Earlier", corner(0, 0, 14, 14, 58, 52), "<", "#5C677D", op("Earlier"), 28, 18),
        menu_button("Ride", corner(0.5, 0, 0, 14, 170, 60), "RIDE", ACCENT, op("Ride"), 30, 22),
        menu_button("Later", corner(1, 0, -14, 14, 58, 52), ">", "#5C677D", op("Later"), 28, 18),
    ])


# The buttons that open the progression and replays panels sit with the menu's own buttons,
# under every panel; the panels they open come last, over everything.
OPENERS = {"TrophyButton", "DailyButton", "ReplaysButton"}
# The side buttons' width and margins, on both sides of the title.
TITLE_MARGIN = 2 * (24 + 190 + 16)


def menu_ui():
    play = [target(HOST, "LoadPlayGame", "UIStartScene")]
    extras = progression_panels() + replays_ui()
    openers = [o for o in extras if o["name"] in OPENERS]
    panels = [o for o in extras if o["name"] not in OPENERS]
    return obj(HOST, None, [
        comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, sortingOrder=1),
        comp("UIStartScene", moreGamesButton=HOST + "/MoreGames"),
        comp("UIHUDStartScene", ShopPn="Canvas/ShopPn", VehiclePn="Canvas/ShopPn/Shop/Card/Vehicles",
             Outfitpn="Canvas/ShopPn/Shop/Card/Outfits", EnoughPn="Canvas/EnoughPn",
             btnVehicle="Canvas/ShopPn/Shop/Card/BtnVehicle", btnOutfit="Canvas/ShopPn/Shop/Card/BtnAvatar",
             vehicleon="Canvas/ShopPn/Shop/Card/BtnVehicle/On", vehicleoff="Canvas/ShopPn/Shop/Card/BtnVehicle/Off",
             outfiton="Canvas/ShopPn/Shop/Card/BtnAvatar/On", outfitoff="Canvas/ShopPn/Shop/Card/BtnAvatar/Off"),
        comp("UIMenuNavigator", firstFocus="Canvas/Menu/StartButton")], [
        # Below the row of the gold counter (and the achievements button), so narrow screens
        # keep them apart; clear of the side buttons, so a long translation shrinks instead.
        caption("Title", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -86], sizeDelta=[-TITLE_MARGIN, 130]),
                "WRECKRIDE", 110, color="#FFFFFF", shadowColor=[0.1, 0.12, 0.2, 0.65]),
        caption("Subtitle", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -216], sizeDelta=[-TITLE_MARGIN, 50]),
                "ramp it, wall it, fly it", 30),
        obj("Menu", None, [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 96], sizeDelta=[900, 120])], [
            menu_button("ShopButton", corner(0, 0.5, 0, 0, 230, 90), "SHOP", "#F77F00", hud("Shop"), 38, children=[
                obj("Badge", None, [corner(1, 1, 8, 8, 28, 28), comp("UICheckBuy", checkcar=True, checkskin=True)],
                    [image("Dot", fill(), TEAL, 14, raycastTarget=False)])]),
            menu_button("StartButton", corner(0.5, 0.5, 0, 0, 340, 110), "PLAY", ACCENT, play, 52, 40, children=[
                obj("Badge", None, [corner(1, 1, 8, 8, 30, 30), comp("UINoteCheckBuymap", note="Canvas/Menu/StartButton/Badge/Dot")],
                    [image("Dot", fill(), TEAL, 15, raycastTarget=False)])]),
            menu_button("SettingsButton", corner(1, 0.5, 0, 0, 230, 90), "SETTINGS", "#5C677D",
                        [target("Canvas/SettingsPn", "Open", "UISettingsPanel")], 34),
        ]),
        prompt(caption("Hint", rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 50], sizeDelta=[560, 36]),
                       "Enter to play  -  arrows to choose  -  Esc to go back", 20, bestFit=True, minSize=14, maxSize=20),
               "A to play  -  d-pad to choose  -  B to go back"),
        obj("Sound", None, [corner(0, 0, 24, 24, 64, 64), comp("UIImage", color="#1E2430CC", cornerRadius=32),
                            comp("UIButton", onClick=[target("Canvas/Sound", "CheckSound", "BtnSound")]),
                            comp("BtnSound", ImgSound="Canvas/Sound", OnMark="Canvas/Sound/On", OffMark="Canvas/Sound/Off")], [
            caption("On", fill(), "SND", 20, color="#FFFFFF"),
            caption("Off", fill(), "MUTE", 18, color="#FF8A80")]),
        menu_button("MoreGames", corner(0, 0, 104, 24, 180, 64), "MORE GAMES", "#1E2430CC",
                    [target(HOST, "moregame", "UIStartScene")], 22),
        menu_button("Quit", corner(1, 0, -24, 24, 140, 64), "QUIT", "#8D99AE", [target(HOST, "QuitGame", "UIStartScene")], 26),
        daily_challenge(),
    ] + openers + [
        shop(),
        not_enough(),
        {"template": "UI/SettingsPanel", "name": "SettingsPn"},
        # Top-left stays free for the achievements button; top-right: gold and its video, over
        # the panels so the balance shows while shopping.
        gold_counter("Canvas/Gold", corner(1, 1, -110, -24, 230, 56)),
        obj("Video", None, [corner(1, 1, -24, -24, 76, 56), comp("UIImage", color="#3A86FF", cornerRadius=24, shadowColor=[0, 0, 0, 0.3]),
                            comp("UIButton", onClick=[target("Canvas/Video", "BtnWatchVideo_Click", "UIBtnWatchvideo")]),
                            comp("UIBtnWatchvideo")], [label("Text", "+500", 20)]),
    ] + panels + [save_notice(HOST + "/")])


def build():
    # The demo ride's flight over the valley zooms out to show the crates below.
    return [camera([0, 3])] + world(with_boxes=True) + [
        camera_zone("Camera Zone Crates", [34, -7], [8, 54], (80, -44)),
        obj("GameManager", None, [comp("GameManager")]),
        obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor")]),
        obj("AdsManager", None, [comp("AdsManager")]),
        menu_ui(),
    ]

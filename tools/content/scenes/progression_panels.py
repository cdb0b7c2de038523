"""The start scene's progression pieces, self-contained: the trophy button with its star and the
achievement list, the daily-reward button and its window (opened by itself when a reward is
due). start_scene.py adds progression_panels() to the menu canvas."""
from scenes.common import comp, obj, rect, text, label, target, button

GOLD = "#F2C14E"
INK = "#1E2430"
CANVAS = "Canvas"


def fill(amin=(0, 0), amax=(1, 1), size=(0, 0), pivot=(0.5, 0.5), offsetMin=None, offsetMax=None, **kw):
    """A rectangle between anchors; offsetMin/offsetMax move its lower-left and upper-right
    edges from the anchors, in reference pixels."""
    if offsetMin is not None:
        (l, b), (r, t) = offsetMin, offsetMax
        size = [r - l, t - b]
        kw["anchoredPosition"] = [l * (1 - pivot[0]) + r * pivot[0], b * (1 - pivot[1]) + t * pivot[1]]
    return rect(anchorMin=list(amin), anchorMax=list(amax), pivot=list(pivot), sizeDelta=list(size), **kw)


def corner_button(name, y, caption, color, onclick, children=()):
    b = button(name, dict(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[24, y], sizeDelta=[190, 64]),
               caption, color, onclick, 28, 32)
    b["children"] += list(children)
    return b


def card(name, size, title, close_target, children, panel_components=()):
    """A dimmed full-screen panel (hidden at first) holding a centred card with a title and a
    close button."""
    body = obj("Card", None, [fill(amin=[0.5, 0.5], amax=[0.5, 0.5], size=size),
                              comp("UIImage", color="#F4F6FA", cornerRadius=28, shadowColor=[0, 0, 0, 0.35])],
               [obj("Title", None, [fill(amin=[0, 1], amax=[1, 1], pivot=[0.5, 1], size=[0, 80]),
                                    text(title, 44, INK, raycastTarget=False)]),
                button("Close", dict(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-16, -16], sizeDelta=[56, 56]),
                       "X", "#E55039", [target(close_target, "Hide", "UIPanelFade")], 30, 28)] + children)
    # A modal panel: keys and the pad move only among its controls, Escape presses its close.
    modal = comp("UIMenuPanel", backButton=close_target + "/Card/Close")
    o = obj(name, None, [fill(), comp("UIImage", color="#0B1220B8"), comp("CanvasGroup"), comp("UIPanelFade"), modal]
            + list(panel_components), [body])
    o["active"] = False
    return o


def achievement_panel():
    path = CANVAS + "/AchievementPanel"
    content = path + "/Card/List/Content"
    return card("AchievementPanel", [860, 620], "ACHIEVEMENTS", path, [
        obj("List", None, [fill(offsetMin=[30, 24], offsetMax=[-30, -96]), comp("UIMask"),
                           comp("UIScrollView", content=content, vertical=True, horizontal=False)],
            [obj("Content", None, [fill(amin=[0, 1], amax=[1, 1], pivot=[0.5, 1], size=[0, 0]),
                                   comp("UIGrid", cellSize=[760, 104], spacing=[0, 12], columns=1, fitContent=True),
                                   comp("UIAchievemtController", prefBtnAchie="UI/AchievementEntry")])])])


def daily_window():
    path = CANVAS + "/DailyRewardWindow"
    card_path = path + "/Card"
    reward = card_path + "/Reward"
    return card("DailyRewardWindow", [1180, 560], "DAILY REWARD", path, [
        obj("Days", None, [fill(amin=[0.5, 0.5], amax=[0.5, 0.5], size=[1122, 190], anchoredPosition=[0, 30]),
                           comp("UIGrid", cellSize=[150, 190], spacing=[12, 12], columns=7)]),
        obj("TimeDue", None, [fill(amin=[0, 0], amax=[1, 0], pivot=[0.5, 0], size=[0, 56], anchoredPosition=[0, 124]),
                              text("", 30, INK, raycastTarget=False)]),
        # Shown while today's reward waits; a click on the day's tile claims it too.
        button("Claim", dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 34], sizeDelta=[280, 76]),
               "CLAIM", "#27AE60", [target(card_path, "BtnClaim_Click", "DailyRewardsInterface")], 34, 36),
        # Over the window once claimed: Escape or GREAT! closes it, leaving the window open.
        obj("Reward", None, [fill(), comp("UIImage", color="#1E2430F0", cornerRadius=28), comp("CanvasGroup"),
                             comp("UIMenuPanel", backButton=reward + "/Ok")],
            [obj("Day", None, [fill(amin=[0, 1], amax=[1, 1], pivot=[0.5, 1], size=[0, 90], anchoredPosition=[0, -70]),
                               text("", 48, "#FFFFFF", raycastTarget=False)]),
             obj("Coin", None, [fill(amin=[0.5, 0.5], amax=[0.5, 0.5], size=[120, 120], anchoredPosition=[0, 40]),
                                comp("UIImage", color="#FFFFFF", raycastTarget=False)]),
             obj("Amount", None, [fill(amin=[0, 0.5], amax=[1, 0.5], size=[0, 70], anchoredPosition=[0, -70]),
                                  text("", 56, GOLD, raycastTarget=False)]),
             button("Ok", dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 40], sizeDelta=[240, 80]),
                    "GREAT!", "#27AE60", [target(card_path, "ClosePanelReward", "DailyRewardsInterface")], 34, 36)],
            active=False),
    ])


def progression_panels():
    """The pieces to append to the start scene's canvas children."""
    achievements = CANVAS + "/AchievementPanel"
    daily = CANVAS + "/DailyRewardWindow"
    window = daily_window()
    card_obj = window["children"][0]
    card_obj["components"].append(comp("DailyRewardsInterface", dailyRewardTemplate="UI/DailyRewardTile",
                                       dailyRewardsGroup=daily + "/Card/Days", textTimeDue=daily + "/Card/TimeDue",
                                       textDayReward=daily + "/Card/Reward/Day", textReward=daily + "/Card/Reward/Amount",
                                       imageReward=daily + "/Card/Reward/Coin", panelReward=daily + "/Card/Reward",
                                       claimButton=daily + "/Card/Claim",
                                       # the demo ride behind the menu is scenery: it runs on
                                       stopsGameBehind=False))
    star = obj("Star", None, [fill(amin=[0, 1], amax=[0, 1], size=[34, 34], anchoredPosition=[6, -6]),
                              comp("UIImage", color=GOLD, cornerRadius=17, raycastTarget=False, shadowColor=[0, 0, 0, 0.4])],
               [label("Text", "!", 24, INK)], active=False)
    trophy = corner_button("TrophyButton", -24, "AWARDS", "#4A69BD", [target(achievements, "Show", "UIPanelFade")], [star])
    trophy["components"].append(comp("UIBtnAchievement", star=CANVAS + "/TrophyButton/Star"))
    daily_button = corner_button("DailyButton", -100, "DAILY", "#E58E26", [target(daily, "Show", "UIPanelFade")])
    popup = obj("DailyRewardPopup", None, [rect(), comp("UIDailyRewardPopup", window=daily)])
    return [trophy, daily_button, achievement_panel(), window, popup]

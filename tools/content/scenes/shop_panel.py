"""UI/ShopPanel: the vehicle and skin shop, one template for the start scene and the levels.
Every vehicle and skin record of the catalogue gets its icon button; the host scene adds the
close button and the gold counter."""
import glob
import json
import os

from scenes.common import *
from scenes.menu_parts import *

TEMPLATE = "UI/ShopPanel"

RESOURCES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))), "resources")
SEGMENT = TEAL


def records(folder):
    """Resource paths of a catalogue folder's records, in file order (the catalogue's order)."""
    files = sorted(glob.glob(os.path.join(RESOURCES, folder, "*.json")))
    return [folder + "/" + os.path.basename(f)[:-5] for f in files]


def icon_button(kind, i, path, base):
    """One grid cell: background, icon, name, lock and affordable mark."""
    rec_field, mark_field = ("CarInfoObj", "CheckBuyUI") if kind == "UIBtnCar" else ("InfoSkin", "UIiconcheckbuy")
    return obj("Item%d" % i, None, [
        rect(sizeDelta=[150, 120]),
        comp("UIImage", color="#FFFFFF", cornerRadius=14, shadowColor=[0, 0, 0, 0.18]),
        comp("UIButton"),
        comp(kind, **{"MyButton": base, "BGLock": base + "/Lock", "BGColor": base, "Avatar": base + "/Icon", mark_field: base + "/Mark",
                      "Caption": base + "/Name", rec_field: path,
                      "ColorEquip": "#9FE3DC", "ColorPress": "#FFC9A8", "ColoNormal": "#FFFFFF"})], [
        image("Icon", rect(anchorMin=[0, 0.28], anchorMax=[1, 1], sizeDelta=[-20, -12], anchoredPosition=[0, -2]), "#FFFFFF",
              raycastTarget=False),
        caption("Name", rect(anchorMin=[0, 0], anchorMax=[1, 0.3], sizeDelta=[-8, 0]), "", 17, bestFit=True, minSize=11, maxSize=17),
        obj("Lock", None, [rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-6, -6], sizeDelta=[30, 30])], [
            image("Shackle", rect(anchorMin=[0.2, 0.45], anchorMax=[0.8, 1], sizeDelta=[0, 0]), "#5C677D", 9, raycastTarget=False),
            image("Hole", rect(anchorMin=[0.33, 0.5], anchorMax=[0.67, 0.86], sizeDelta=[0, 0]), "#FFFFFF", 5, raycastTarget=False),
            image("Body", rect(anchorMin=[0, 0], anchorMax=[1, 0.6], sizeDelta=[0, 0]), "#5C677D", 5, raycastTarget=False)]),
        obj("Mark", None, [rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[6, -6], sizeDelta=[26, 26])], [
            coin("Coin", fill())], active=False),
    ])


def stat_bar(name, state, y):
    segs = [image("Seg%d" % k, rect(anchorMin=[k * 0.2, 0], anchorMax=[(k + 1) * 0.2, 1], sizeDelta=[-6, -8]), SEGMENT, 5,
                  raycastTarget=False) for k in range(5)]
    return obj(name, None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, y], sizeDelta=[0, 26])], [
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.36, 1], sizeDelta=[0, 0]), name.upper(), 17, align="MiddleLeft"),
        obj("Bar", None, [rect(anchorMin=[0.36, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                          comp("UIImage", color="#C9C2B4", cornerRadius=8, raycastTarget=False),
                          comp("UIHealCars", _State=state)], segs)])


def page(name, kind, folder, grid_kind, info_kind, details_kind, buy_kind, vehicles):
    paths = records(folder)
    rec = "Car" if vehicles else "Skin"
    # The chosen vehicle's or outfit's picture; holding the right mouse button and moving
    # the mouse sideways turns it round to show it off.
    banner = image("Banner", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -8], sizeDelta=[-30, 150]),
                   "#FFFFFF", raycastTarget=False)
    banner["components"].append(comp("BasicRotation"))
    info_children = [
        banner,
        caption("Name", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -162], sizeDelta=[-20, 40]),
                "", 32, shadowColor=[0, 0, 0, 0.0]),
        caption("Description", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -202], sizeDelta=[-30, 52]),
                "", 17, color="#4A5060", bestFit=True, minSize=12, maxSize=17),
    ]
    if vehicles:
        info_children.append(obj("Stats", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -258],
                                                      sizeDelta=[-40, 124])],
                                 [stat_bar("Speed", "Speed", 0), stat_bar("Mass", "Mass", -32),
                                  stat_bar("Suspension", "Supension", -64), stat_bar("Power", "Power", -96)]))
    else:
        info_children.append(obj("Skill", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -262],
                                                      sizeDelta=[-40, 60])], [
            image("Icon", rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[56, 56]), "#FFFFFF", raycastTarget=False)]))
    info = "Card/%s/Info" % name
    buy_fields = {"txtGold": info + "/Row/Buy/Text", "BackGroundLock": info + "/Row/Buy/Lock", "MyBtnBuy": info + "/Row/Buy"}
    if not vehicles:
        buy_fields["CarShopImages"] = [info + "/Row/Buy/Coin"]
    # On the skin side the coin decoration sits left of the label.
    buy_children = [caption("Text", fill() if vehicles else fill(sizeDelta=[-44, 0], anchoredPosition=[16, 0]), "BUY", 28,
                            color="#FFFFFF", bestFit=True, minSize=16, maxSize=28),
                    image("Lock", fill(), "#8D99AE", 22, raycastTarget=False)]
    if not vehicles:
        buy_children.insert(0, coin("Coin", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], anchoredPosition=[24, 0], sizeDelta=[26, 26])))
    # The lock background sits under the label.
    buy_children = [c for c in buy_children if c["name"] == "Lock"] + [c for c in buy_children if c["name"] != "Lock"]
    info_children.append(obj("Row", None, [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 16], sizeDelta=[-30, 64])], [
        # Wide enough for "STATUS: IN USE" when the price tag beside "PRICE:" is hidden.
        caption("Label", rect(anchorMin=[0, 0], anchorMax=[0.6, 1], sizeDelta=[0, 0]), "PRICE:", 22, align="MiddleLeft"),
        obj("Price", None, [rect(anchorMin=[0.28, 0.1], anchorMax=[0.6, 0.9], sizeDelta=[0, 0]),
                            comp("UIImage", color="#FFFFFF", cornerRadius=20, raycastTarget=False)], [
            coin("Coin", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], anchoredPosition=[24, 0], sizeDelta=[28, 28])),
            caption("Text", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-44, 0], anchoredPosition=[18, 0]), "", 24)]),
        obj("Buy", None, [rect(anchorMin=[0.62, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                          comp("UIImage", color=ACCENT, cornerRadius=22, shadowColor=[0, 0, 0, 0.3]),
                          comp("UIButton"), comp(buy_kind, **buy_fields)], buy_children),
    ]))
    info_comps = [rect(anchorMin=[0.6, 0], anchorMax=[1, 1], sizeDelta=[-10, -10], anchoredPosition=[-5, 0]),
                  comp("UIImage", color="#FFFFFF", cornerRadius=18, raycastTarget=False),
                  comp(info_kind, AvartarBanner=info + "/Banner", NameCar=info + "/Name", GoldCar=info + "/Row/Price", txtGold=info + "/Row/Price/Text"),
                  comp(details_kind, CarDetails=info + "/Description", txtPrice=info + "/Row/Label",
                       **({} if vehicles else {"IconSkillSpecial": info + "/Skill/Icon"}))]
    grid_field = "MyUIBtnCars" if vehicles else "MyUIBtnSkins"
    return obj(name, None, [fill(anchorMax=[1, 1], sizeDelta=[-24, -96], anchoredPosition=[0, -36])], [
        obj("Grid", None, [rect(anchorMin=[0, 0], anchorMax=[0.6, 1], sizeDelta=[-10, -10], anchoredPosition=[5, 0]),
                           comp("UIImage", color=PAGE, cornerRadius=18, raycastTarget=False),
                           comp("UIGrid", cellSize=[150, 120], spacing=[12, 12], padding=[14, 14]),
                           comp(grid_kind, **{grid_field: ["Card/%s/Grid/Item%d" % (name, i) for i in range(len(paths))]})],
            [icon_button(kind, i, p, "Card/%s/Grid/Item%d" % (name, i)) for i, p in enumerate(paths)]),
        obj("Info", None, info_comps, info_children),
    ])


def tab(name, label, x, check):
    return obj(name, None, [rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[x, -14], sizeDelta=[220, 58]),
                            comp("UIImage", color="#00000000", cornerRadius=20),
                            comp("UIButton", onClick=[target(".", "BtnVehicle_Click" if name == "BtnVehicle" else "BtnAvatark_Click", "UIShopPn")])], [
        image("Off", fill(), "#CFC7B8", 20, raycastTarget=False),
        image("On", fill(), ACCENT, 20, raycastTarget=False),
        caption("Text", fill(), label, 26, color="#FFFFFF"),
        obj("Badge", None, [rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-6, -6], sizeDelta=[24, 24]),
                            comp("UICheckBuy", **{check: True})], [
            image("Dot", fill(), "#2EC4B6", 12, raycastTarget=False)]),
    ])


def build():
    return obj("ShopPanel", None, [
        fill(),
        comp("UIShopPn", BtnVehicle="Card/BtnVehicle", BtnAvatar="Card/BtnAvatar", BGCarsPn="Card/Vehicles", BGAvatarPn="Card/Outfits",
             ImgVehicleOn="Card/BtnVehicle/On", ImgVehicleOff="Card/BtnVehicle/Off",
             ImgOutfitOn="Card/BtnAvatar/On", ImgOutfitOff="Card/BtnAvatar/Off",
             BGImage="Card", VehicleColor=CARD, AvatarColor="#EEF1F6")], [
        image("Shade", fill(), "#0B1220B0"),
        obj("Card", None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-60, -130], anchoredPosition=[0, -40]),
                           comp("UIImage", color=CARD, cornerRadius=26, shadowColor=[0, 0, 0, 0.35], raycastTarget=True)], [
            tab("BtnVehicle", "VEHICLES", 22, "checkcar"),
            tab("BtnAvatar", "OUTFITS", 256, "checkskin"),
            page("Vehicles", "UIBtnCar", "Car/Carinfo", "UICarContent", "UICarInfoPn", "UIBtnCarDetails", "UIBtnGold", True),
            page("Outfits", "UIBtnSkin", "skins", "UISkinContent", "UISkinInfo", "UIBtnSkinDetails", "UIBtnGoldBuySkin", False),
        ]),
    ])

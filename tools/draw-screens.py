#!/usr/bin/env python3
"""Draws the pictures of the screens around the battle: the almanac's book, cover, ground pictures and
cards, and the store's room, shelf, goods and the shopkeeper. Flat shapes outlined in ink, in the
palette of res/assets/README.md (the game's loader draws no gradients, <use> or patterns). Run it from
the repository root; it rewrites the files under res/assets/image/almanac and image/store.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "assets", "image")
INK = "#2B2118"
C = {
    "grass_dark": "#3F8F2F", "grass": "#5DB347", "grass_light": "#86CC5E", "leaf": "#4CAF50",
    "leaf_dark": "#2F7D32", "leaf_light": "#8BD66B", "soil": "#7B5233", "soil_dark": "#553820",
    "stone_dark": "#5E6470", "stone": "#8A909C", "stone_light": "#B9BEC7",
    "water_dark": "#1F6FA8", "water": "#3F9BD6", "water_light": "#9ED7F5", "ice": "#8FD8FF",
    "wood": "#8B5A2B", "wood_light": "#C08A4B", "paper": "#F3E5C0", "text": "#3A2A1A",
    "sun_core": "#FFE14D", "sun_glow": "#FFB300", "sun_light": "#FFF6B0", "red": "#C0392B",
    "green": "#6DBE45", "night_sky": "#1C2340", "night_grass": "#2E5A3A", "roof_red": "#B3322A",
    "nut": "#B77B3E", "nut_dark": "#7A4A24", "nut_light": "#E0B06B", "berry": "#8E4FB8",
    "skin": "#9DB78E", "eye": "#FFFDF5", "pupil": "#1A1410", "cheek": "#F28C8C", "coat": "#5B4A3A",
    "metal": "#9AA1A9", "metal_dark": "#5A5F66", "metal_light": "#D5DADF", "shirt": "#D8D2C0",
    "trousers": "#3F4B5C", "petal_orange": "#F5A623", "sky": "#A8DCF0",
}


def svg(path, w, h, body):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=3):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}"/>\n')


def plain(x, y, w, h, fill, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"/>\n'


def circle(cx, cy, r, fill, stroke=INK, sw=3):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=3):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}"/>\n')


def path(d, fill, stroke=INK, sw=3):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>\n'


def book(cover_only):
    b = rect(14, 14, 772, 572, C["nut_dark"], 26, sw=4)
    b += plain(24, 24, 752, 552, C["wood"], 20)
    if cover_only:
        b += rect(80, 50, 640, 500, C["leaf_dark"], 18, sw=4)
        b += rect(100, 70, 600, 460, C["leaf"], 14)
        b += rect(180, 80, 440, 90, C["paper"], 10)
        for x in (120, 680):
            for y in (100, 500):
                b += circle(x, y, 10, C["sun_core"])
        # A leaf and a grave on the cover, the book's two halves.
        b += path("M150 360 C150 300 210 280 240 280 C240 330 210 360 150 360 Z", C["leaf_light"])
        b += path("M150 360 L210 310", "none", sw=3)
        b += path("M570 360 L570 310 C570 280 640 280 640 310 L640 360 Z", C["stone"])
        b += path("M590 315 L620 315 M605 302 L605 340", "none", sw=3)
        return b
    for x in (36, 404):
        b += rect(x, 32, 360, 536, C["paper"], 12)
        b += plain(x + 8, 40, 344, 4, "#E6D3A3")
    b += plain(396, 28, 8, 544, C["nut_dark"])
    b += rect(40, 92, 352, 436, "#EADBB0", 8, sw=2)
    return b


def ground(name, sky, far, near, extra=""):
    g = plain(0, 0, 200, 200, sky)
    g += plain(0, 80, 200, 120, far)
    g += path("M0 110 C50 100 150 100 200 110 L200 200 L0 200 Z", near, stroke="none", sw=0)
    g += extra
    g += rect(1.5, 1.5, 197, 197, "none", 6, sw=3)
    svg(f"almanac/Almanac_Ground{name}.svg", 200, 200, g)


def tufts(color, ys=(140, 176)):
    out = ""
    for y in ys:
        for x in range(14, 200, 46):
            out += path(f"M{x} {y} l4 -10 l4 10 l4 -8 l4 8", "none", stroke=color, sw=2)
    return out


def grounds():
    ground("Day", C["sky"], C["grass_dark"], C["grass"], tufts(C["grass_light"]) +
           circle(170, 28, 14, C["sun_core"], sw=2))
    ground("Night", C["night_sky"], "#244A30", C["night_grass"], tufts("#3F7A4E") +
           circle(166, 30, 12, C["sun_light"], sw=2) + circle(40, 24, 2, C["sun_light"], sw=0) +
           circle(90, 40, 2, C["sun_light"], sw=0))
    water = plain(0, 120, 200, 80, C["water"]) + "".join(
        path(f"M{x} {y} q8 -5 16 0", "none", stroke=C["water_light"], sw=2)
        for x in range(10, 190, 44) for y in (146, 178))
    ground("Pool", C["sky"], C["grass_dark"], C["grass"], water)
    night_water = plain(0, 120, 200, 80, C["water_dark"]) + plain(0, 40, 200, 30, "#C9D3DC")
    ground("NightPool", C["night_sky"], "#244A30", C["night_grass"], night_water)
    ice = plain(0, 128, 200, 72, C["ice"]) + path("M0 150 L200 150", "none", stroke="#FFFFFF", sw=3)
    ground("Ice", "#DCEFF8", "#EAF6FB", "#FFFFFF", ice)
    shingles = "".join(rect(x + (12 if r % 2 else 0) - 12, 96 + r * 26, 24, 26, C["roof_red"], 3, sw=2)
                       for r in range(4) for x in range(0, 224, 24))
    ground("Roof", C["sky"], C["roof_red"], C["roof_red"], shingles)


def cards():
    c = rect(2, 2, 46, 66, C["stone_light"], 5, sw=3) + plain(6, 6, 38, 44, "#CFD4DA", 3)
    c += plain(6, 52, 38, 12, C["stone"], 2)
    svg("almanac/almanac_zombie_card.svg", 50, 70, c)
    n = plain(0, 0, 200, 200, C["paper"]) + rect(40, 30, 120, 110, "#E6D3A3", 12, sw=3)
    n += path("M80 70 C80 50 120 50 120 70 C120 86 100 86 100 102", "none", sw=8)
    n += circle(100, 120, 5, INK, sw=0)
    n += rect(1.5, 1.5, 197, 197, "none", 6, sw=3)
    svg("almanac/almanac_not_seen.svg", 200, 200, n)


def store_room():
    r = plain(0, 0, 800, 600, "#6B4A2E")
    for x in range(0, 800, 40):
        r += plain(x, 0, 3, 600, "#5E3F26")
    r += plain(0, 470, 800, 130, C["nut_dark"]) + plain(0, 470, 800, 8, INK)
    # The shelf: a frame with four boards, two rows of goods per page.
    r += rect(250, 60, 520, 420, C["wood"], 10, sw=4)
    r += plain(266, 76, 488, 388, "#4A3220", 6)
    for y in (250, 440):
        r += rect(258, y, 504, 22, C["wood_light"], 4)
    r += rect(330, 14, 360, 54, C["wood_light"], 10, sw=4)
    svg("store/store_room.svg", 800, 600, r)
    # The counter he stands behind, drawn over him.
    counter = rect(12, 14, 226, 166, C["wood"], 8, sw=4) + rect(2, 4, 246, 22, C["wood_light"], 6)
    counter += rect(40, 50, 170, 100, C["nut"], 6, sw=3) + circle(125, 100, 16, C["sun_core"], sw=3)
    counter += path("M118 100 L132 100 M125 92 L125 108", "none", sw=3)
    svg("store/store_counter.svg", 250, 184, counter)
    tag = path("M6 4 L84 4 L94 17 L84 30 L6 30 Z", C["paper"]) + circle(16, 17, 4, C["wood"], sw=2)
    svg("store/price_tag.svg", 100, 34, tag)


def goods():
    packet = rect(20, 14, 60, 80, C["paper"], 6) + rect(30, 24, 40, 40, C["leaf_light"], 4, sw=2)
    packet += path("M50 30 L50 58 M36 44 L64 44", "none", stroke=C["leaf_dark"], sw=6)
    packet += rect(26, 70, 48, 16, C["sun_core"], 3, sw=2)
    svg("store/goods_more_card.svg", 100, 100, packet)
    purple = rect(22, 12, 56, 78, "#B58AD8", 6) + rect(30, 20, 40, 44, "#E8DAF4", 4, sw=2)
    purple += path("M50 24 L56 40 L72 42 L60 52 L64 68 L50 60 L36 68 L40 52 L28 42 L44 40 Z",
                   C["sun_core"], sw=2)
    svg("store/goods_purple_card.svg", 100, 100, purple)
    page = rect(14, 24, 72, 56, C["grass"], 6) + path("M14 60 C40 50 60 50 86 60 L86 80 L14 80 Z",
                                                     C["grass_dark"], sw=2)
    page += rect(40, 8, 20, 22, C["paper"], 3, sw=2) + circle(70, 38, 7, C["sun_core"], sw=2)
    svg("store/goods_garden_page.svg", 100, 100, page)
    sprout = path("M28 56 L72 56 L66 92 L34 92 Z", C["roof_red"]) + rect(24, 50, 52, 10, C["nut"], 3, sw=2)
    sprout += path("M50 50 L50 28", "none", stroke=C["leaf_dark"], sw=4)
    sprout += path("M50 34 C38 20 26 26 28 34 C36 40 46 38 50 34 Z", C["leaf_light"], sw=2)
    sprout += path("M50 30 C60 14 74 20 72 28 C64 36 54 34 50 30 Z", C["leaf"], sw=2)
    svg("store/goods_sprout.svg", 100, 100, sprout)
    owned = rect(4, 4, 92, 30, C["green"], 8) + path("M18 19 L26 27 L40 11", "none", stroke="#FFFFFF", sw=4)
    svg("store/owned_ribbon.svg", 100, 38, owned)


def shopkeeper():
    # Drawn facing right, feet at the bottom centre, 160 x 260; his body and head are separate parts so
    # the talk clip can nod the head and open the jaw.
    body = path("M40 250 L50 130 C60 110 100 110 110 130 L120 250 Z", C["coat"])
    body += path("M70 118 L80 170 L90 118 Z", C["shirt"], sw=2)
    body += path("M34 150 C20 180 24 210 36 220", "none", stroke=INK, sw=14)
    body += path("M34 150 C20 180 24 210 36 220", "none", stroke=C["coat"], sw=9)
    body += path("M126 150 C140 170 140 190 128 204", "none", stroke=INK, sw=14)
    body += path("M126 150 C140 170 140 190 128 204", "none", stroke=C["coat"], sw=9)
    body += circle(38, 222, 9, C["nut_light"]) + circle(126, 206, 9, C["nut_light"])
    body += rect(52, 244, 24, 12, C["trousers"], 3, sw=2) + rect(86, 244, 24, 12, C["trousers"], 3, sw=2)
    svg("store/shopkeeper_body.svg", 160, 260, body)
    head = ellipse(80, 70, 40, 46, C["nut_light"])
    # Brown hair at the sides, a green flat cap with its peak to the front, a broad moustache.
    head += path("M40 66 C34 50 38 40 46 36 L50 70 Z", C["nut_dark"], sw=2)
    head += path("M120 66 C126 50 122 40 114 36 L110 70 Z", C["nut_dark"], sw=2)
    head += path("M36 44 C36 14 124 10 126 40 Z", C["leaf_dark"])
    head += path("M96 40 C112 34 140 36 148 46 C132 50 110 48 96 46 Z", C["leaf"], sw=3)
    head += circle(78, 16, 5, C["leaf"], sw=2)
    head += circle(66, 66, 9, C["eye"], sw=2) + circle(68, 67, 4, C["pupil"], sw=0)
    head += circle(98, 64, 10, C["eye"], sw=2) + circle(100, 65, 4, C["pupil"], sw=0)
    head += path("M58 52 L74 55 M90 53 L106 49", "none", sw=3)
    head += circle(54, 84, 6, C["cheek"], sw=0) + circle(110, 82, 6, C["cheek"], sw=0)
    head += path("M60 88 C70 80 94 80 104 88 C96 94 68 94 60 88 Z", C["nut_dark"], sw=2)
    svg("store/shopkeeper_head.svg", 160, 120, head)
    jaw = path("M68 0 C76 14 100 14 108 0 Z", C["red"], sw=3)
    svg("store/shopkeeper_jaw.svg", 176, 20, jaw)
    bubble = path("M20 10 L320 10 C334 10 340 16 340 30 L340 100 C340 114 334 120 320 120 L70 120 "
                  "L30 150 L44 120 L20 120 C6 120 0 114 0 100 L0 30 C0 16 6 10 20 10 Z", "#FFFDF5")
    svg("store/speech_bubble.svg", 344, 154, bubble)


if __name__ == "__main__":
    grounds()
    cards()
    svg("almanac/almanac_book.svg", 800, 600, book(False))
    svg("almanac/almanac_cover.svg", 800, 600, book(True))
    store_room()
    goods()
    shopkeeper()

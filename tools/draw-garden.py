#!/usr/bin/env python3
"""Draws the garden's pictures: the greenhouse, mushroom-garden and aquarium pages, the toolbar and its
slots, the eight tools, the land and water pots with their glows, the need bubble with its icons, the
watering can's reticle and the aquarium's standing mark. Flat shapes outlined in ink, light from the top
left, in the palette of res/assets/README.md. Run it from the repository root; it rewrites the files
under res/assets/image/garden.
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "assets", "image", "garden")
INK = "#2B2118"
C = {
    "grass_dark": "#3F8F2F", "grass": "#5DB347", "grass_light": "#86CC5E", "leaf": "#4CAF50",
    "leaf_dark": "#2F7D32", "leaf_light": "#8BD66B", "soil": "#7B5233", "soil_dark": "#553820",
    "stone_dark": "#5E6470", "stone": "#8A909C", "stone_light": "#B9BEC7",
    "water_dark": "#1F6FA8", "water": "#3F9BD6", "water_light": "#9ED7F5",
    "wood": "#8B5A2B", "wood_light": "#C08A4B", "wood_dark": "#6A4220", "paper": "#F3E5C0",
    "sun_core": "#FFE14D", "sun_glow": "#FFB300", "sun_light": "#FFF6B0", "red": "#C0392B",
    "green": "#6DBE45", "night_sky": "#1C2340", "night_grass": "#2E5A3A", "mushroom": "#9B6FD1",
    "nut": "#B77B3E", "nut_dark": "#7A4A24", "nut_light": "#E0B06B", "berry": "#8E4FB8",
    "metal": "#9AA1A9", "metal_dark": "#5A5F66", "metal_light": "#D5DADF", "eye": "#FFFDF5",
    "clay": "#C8653A", "clay_dark": "#94452A", "clay_light": "#E58C5E", "glass": "#D9F1F7",
    "sand": "#E3C98F", "sand_dark": "#C2A66A", "petal": "#F5A623", "cheek": "#F28C8C",
}


def svg(name, w, h, body):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=3):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>\n')


def plain(x, y, w, h, fill, rx=0, opacity=1.0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" opacity="{opacity}"/>\n'


def circle(cx, cy, r, fill, stroke=INK, sw=2.5):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>\n'


def dot(cx, cy, r, fill, opacity=1.0):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" opacity="{opacity}"/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=2.5, opacity=1.0):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}" opacity="{opacity}"/>\n')


def path(d, fill, stroke=INK, sw=2.5, opacity=1.0):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" '
            f'stroke-linecap="round" opacity="{opacity}"/>\n')


def glow(cx, cy, rx, ry, colour, name):
    return (f'<defs><radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="0.85"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>\n'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{name})"/>\n')


# Pages -------------------------------------------------------------------------------------------------

def green_house():
    b = plain(0, 0, 800, 600, "#BFE3EE")
    # The glass roof: panes between white-painted wooden bars, lighter at the top left.
    for i in range(10):
        x = i * 80
        b += plain(x + 4, 0, 72, 128, "#D6EEF5" if i % 2 else "#CBE8F1")
        b += plain(x + 8, 6, 20, 60, "#EAF7FB", opacity=0.7)
    b += path("M0 0 L800 0 L800 130 L0 130 Z", "none", sw=4)
    for i in range(11):
        b += plain(i * 80 - 3, 0, 6, 132, "#F2F2EA")
    b += plain(0, 124, 800, 10, "#F2F2EA")
    # The back wall of brick below the glass.
    b += plain(0, 134, 800, 466, "#C98A5E")
    for row in range(0, 24):
        y = 134 + row * 20
        off = 0 if row % 2 else 20
        for col in range(-1, 21):
            b += plain(col * 40 + off + 2, y + 2, 36, 16, "#D49A6C" if (row + col) % 3 else "#BF7F54", 2)
    # Three wooden shelves the pots stand on (at the cells' ground points).
    for y in (228, 356, 484):
        b += rect(30, y, 740, 18, C["wood"], 4, sw=3)
        b += plain(34, y + 3, 732, 4, C["wood_light"])
        b += plain(40, y + 18, 12, 60, C["wood_dark"])
        b += plain(748, y + 18, 12, 60, C["wood_dark"])
    # A floor of flagstones under the lowest shelf.
    b += plain(0, 560, 800, 40, C["stone"])
    for x in range(0, 800, 100):
        b += rect(x + 4, 564, 92, 34, C["stone_light"], 6, stroke=C["stone_dark"], sw=1.5)
    # Hanging leaves at the top corners.
    for x, flip in ((30, 1), (770, -1)):
        for k in range(4):
            lx = x + flip * k * 18
            ly = 136 + k * 16
            b += path(f"M{lx} {ly} q{flip * 18} 6 {flip * 8} 24 q{-flip * 14} -8 {-flip * 8} -24 Z",
                      C["leaf"], sw=2)
    return b


def mushroom_garden():
    b = plain(0, 0, 800, 600, C["night_sky"])
    # A night sky with a round moon and a few stars.
    b += glow(660, 70, 110, 90, "#F6F0C8", "moonglow")
    b += circle(660, 70, 34, "#F3EDC4", sw=2)
    b += dot(648, 60, 8, "#E2DBAF")
    b += dot(672, 82, 6, "#E2DBAF")
    for x, y in ((80, 40), (160, 90), (260, 30), (360, 70), (470, 40), (540, 110), (740, 150), (120, 150)):
        b += dot(x, y, 2.5, "#FFF6B0")
    # Far trees, flat and dark.
    b += path("M0 210 Q60 150 120 200 Q170 140 240 196 Q300 150 360 200 Q430 140 500 196 Q560 150 620 200 "
              "Q690 150 800 190 L800 240 L0 240 Z", "#23402F", stroke="none")
    # The ground: dark grass with two rows of soil beds.
    b += plain(0, 230, 800, 370, C["night_grass"])
    for x in range(0, 800, 36):
        b += path(f"M{x + 10} 250 l4 -10 l4 10", "none", stroke="#3E7550", sw=1.5)
    for y in (300, 450):
        b += rect(110, y, 580, 56, "#4A3322", 18, sw=3)
        b += plain(124, y + 6, 552, 8, "#5E4330", 4)
    # Glowing mushrooms along the edge, for light.
    for x, y, s in ((60, 420, 1.0), (740, 300, 0.8), (720, 520, 1.1), (40, 560, 0.7)):
        b += glow(x, y - 10 * s, 40 * s, 30 * s, "#C9A8F0", f"shroom{x}")
        b += path(f"M{x - 6 * s} {y} L{x - 4 * s} {y - 14 * s} L{x + 4 * s} {y - 14 * s} L{x + 6 * s} {y} Z",
                  "#E8E0D0", sw=2)
        b += path(f"M{x - 18 * s} {y - 12 * s} Q{x} {y - 40 * s} {x + 18 * s} {y - 12 * s} Z", C["mushroom"], sw=2)
        b += dot(x - 6 * s, y - 24 * s, 3 * s, "#D9C6F5")
    return b


def aquarium():
    b = plain(0, 0, 800, 600, C["water"])
    # Water darkest under its top edge, clear in the middle; light rays from the top left.
    b += plain(0, 0, 800, 70, C["water_dark"])
    b += plain(0, 70, 800, 60, "#3085C0")
    for x in (80, 260, 440):
        b += path(f"M{x} 0 L{x + 90} 0 L{x + 260} 600 L{x + 170} 600 Z", "#7FC6EC", stroke="none", opacity=0.25)
    # Wave crests along the top.
    b += path("M0 28 " + " ".join(f"q20 -10 40 0" for _ in range(20)), "none", stroke=C["water_light"], sw=3)
    # Bubbles.
    for x, y, r in ((120, 180, 6), (132, 150, 4), (640, 200, 7), (652, 168, 4), (420, 120, 5), (700, 320, 5)):
        b += circle(x, y, r, "none", stroke=C["water_light"], sw=2)
        b += dot(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFFFFF", 0.7)
    # Sand with two terraces where the plants stand.
    b += path("M0 330 Q200 300 400 320 Q600 340 800 310 L800 600 L0 600 Z", C["sand"], stroke="none")
    for y in (388, 548):
        b += path(f"M90 {y} Q400 {y - 26} 710 {y} L710 {y + 14} Q400 {y - 12} 90 {y + 14} Z", C["sand_dark"],
                  stroke="none")
    for x, y in ((60, 420), (300, 470), (520, 430), (760, 500), (180, 560), (640, 580)):
        b += ellipse(x, y, 10, 6, C["stone_light"], stroke=C["stone_dark"], sw=1.5)
    # Weed at the sides.
    for x in (30, 770):
        for k in range(3):
            sx = x + (k - 1) * 12
            b += path(f"M{sx} 600 Q{sx - 14} 520 {sx} 460 Q{sx + 14} 400 {sx} 340", "none", stroke=C["leaf_dark"],
                      sw=5)
            b += path(f"M{sx} 600 Q{sx - 14} 520 {sx} 460 Q{sx + 14} 400 {sx} 340", "none", stroke=C["leaf"], sw=2.5)
    return b


# Toolbar ----------------------------------------------------------------------------------------------

def toolbar():
    b = rect(3, 3, 594, 74, C["wood"], 14, sw=3)
    b += plain(10, 8, 580, 6, C["wood_light"], 3)
    b += plain(10, 64, 580, 6, C["wood_dark"], 3)
    for x in (14, 580):
        b += circle(x, 40, 4, C["metal"], sw=1.5)
    return b


def tool_slot(hover):
    fill = "#E9D9A8" if hover else C["paper"]
    b = rect(3, 3, 58, 58, C["wood_dark"], 10, sw=3)
    b += rect(8, 8, 48, 48, fill, 7, stroke=C["wood_light"], sw=1.5)
    return b


# Tools, 56 x 56, centred ------------------------------------------------------------------------------

def watering_can():
    b = path("M14 22 L40 22 L44 46 L10 46 Z", C["leaf"])
    b += path("M16 24 L22 24 L20 44 L13 44 Z", C["leaf_light"], stroke="none")
    b += path("M40 28 L54 14", "none", sw=6)
    b += path("M40 28 L54 14", "none", stroke=C["leaf"], sw=3)
    b += ellipse(54, 13, 4, 3, C["metal"], sw=2)
    b += path("M16 22 Q27 4 38 22", "none", sw=4)
    b += path("M16 22 Q27 4 38 22", "none", stroke=C["leaf_dark"], sw=1.5)
    return b


def fertilizer():
    b = path("M12 14 L44 14 L48 50 L8 50 Z", C["nut_light"])
    b += path("M12 14 Q28 4 44 14", C["nut"])
    b += rect(16, 26, 24, 16, C["paper"], 3, sw=2)
    b += path("M22 38 Q28 26 34 38", C["leaf"], sw=1.5)
    b += path("M28 38 L28 30", "none", stroke=C["leaf_dark"], sw=1.5)
    b += plain(12, 18, 4, 28, "#F1CE8E")
    return b


def bug_spray():
    b = rect(16, 18, 24, 34, C["red"], 5)
    b += plain(19, 22, 5, 26, "#E06656", 2)
    b += rect(20, 8, 16, 10, C["metal"], 2, sw=2)
    b += rect(34, 8, 10, 5, C["metal_dark"], 1, sw=1.5)
    b += path("M46 10 l6 -3 M46 12 l7 0 M46 14 l6 3", "none", stroke=C["metal_light"], sw=2)
    b += circle(28, 36, 7, C["paper"], sw=2)
    b += path("M24 32 L32 40 M32 32 L24 40", "none", sw=2)
    return b


def phonograph():
    b = rect(8, 38, 34, 14, C["wood"], 3)
    b += plain(11, 41, 28, 3, C["wood_light"])
    b += ellipse(25, 38, 16, 4, "#2E2A26", sw=2)
    b += path("M30 36 L36 22", "none", sw=3)
    b += path("M34 26 Q40 6 54 4 Q50 18 54 30 Q44 24 34 26 Z", C["sun_glow"])
    b += path("M38 22 Q44 12 50 8", "none", stroke=C["sun_light"], sw=2)
    return b


def chocolate():
    b = rect(10, 14, 36, 30, "#6B3E22", 4)
    for x in (10, 22, 34):
        for y in (14, 29):
            b += rect(x + 2, y + 2, 8, 11, "#85502D", 2, stroke="#4E2C17", sw=1.5)
    b += path("M30 44 L46 28 L46 46 L30 46 Z", C["paper"], sw=2)
    b += path("M34 46 L46 34", "none", stroke=C["red"], sw=2)
    return b


def glove():
    b = path("M14 50 L14 26 Q14 20 19 20 L19 12 Q19 7 23 7 Q27 7 27 12 L27 9 Q27 4 31 4 Q35 4 35 9 L35 12 "
             "Q35 8 39 8 Q43 8 43 13 L43 36 Q43 46 36 50 Z", C["petal"])
    b += path("M14 30 Q8 24 6 18 Q10 14 14 20", C["petal"])
    b += path("M20 18 L20 30 M28 12 L28 30 M36 14 L36 30", "none", stroke="#C7831A", sw=1.5)
    b += rect(12, 46, 28, 8, C["green"], 3, sw=2)
    b += plain(17, 10, 3, 8, "#F8C874", 1.5)
    return b


def money_sign():
    b = path("M27 54 L27 26", "none", stroke=C["wood_dark"], sw=5)
    b += rect(8, 6, 40, 26, C["paper"], 4)
    b += path("M34 12 Q28 8 23 12 Q19 16 26 19 Q34 21 31 26 Q26 30 20 25", "none", stroke=C["green"], sw=3)
    b += path("M27 8 L27 30", "none", stroke=C["green"], sw=2)
    return b


def wheel_barrow():
    b = path("M6 20 L46 20 L40 38 L14 38 Z", C["red"])
    b += plain(10, 23, 30, 4, "#E06656")
    b += path("M40 32 L54 44", "none", sw=4)
    b += path("M14 38 L12 50", "none", sw=3)
    b += circle(34, 44, 8, C["stone"], sw=2.5)
    b += dot(34, 44, 2.5, INK)
    return b


# Pots and needs ---------------------------------------------------------------------------------------

def pot(water):
    if water:
        b = path("M6 8 L58 8 L52 34 L12 34 Z", C["glass"], stroke=C["water_dark"], sw=2.5, opacity=0.9)
        b += path("M9 16 L55 16 L52 34 L12 34 Z", C["water_light"], stroke="none", opacity=0.8)
        b += path("M14 18 L18 18 L16 30 L13 30 Z", "#FFFFFF", stroke="none", opacity=0.6)
        b += rect(3, 3, 58, 8, C["water"], 3, stroke=C["water_dark"], sw=2.5)
        return b
    b = path("M8 10 L56 10 L50 36 L14 36 Z", C["clay"])
    b += path("M11 12 L19 12 L17 34 L15 34 Z", C["clay_light"], stroke="none")
    b += path("M46 12 L53 12 L49 34 L44 34 Z", C["clay_dark"], stroke="none")
    b += rect(4, 3, 56, 10, C["clay"], 3)
    b += plain(8, 5, 24, 3, C["clay_light"], 1.5)
    b += ellipse(32, 6, 22, 2.5, C["soil_dark"], stroke="none")
    return b


def bubble():
    b = path("M6 4 L38 4 Q44 4 44 10 L44 28 Q44 34 38 34 L20 34 L12 42 L13 34 L6 34 Q0 34 0 28 L0 10 Q0 4 6 4 Z",
             C["eye"], sw=2.5)
    return '<g transform="translate(1.5 1.5)">' + b + "</g>\n"


def waterdrop():
    b = path("M12 2 Q22 14 20 20 Q18 26 12 26 Q6 26 4 20 Q2 14 12 2 Z", C["water"])
    b += path("M9 14 Q8 18 10 21", "none", stroke=C["water_light"], sw=2)
    return b


def need_fertilizer():
    b = path("M5 6 L19 6 L21 24 L3 24 Z", C["nut_light"], sw=2)
    b += path("M9 20 Q12 12 15 20", C["leaf"], sw=1.5)
    return b


def need_bug_spray():
    b = rect(7, 8, 11, 17, C["red"], 3, sw=2)
    b += rect(9, 3, 7, 5, C["metal"], 1, sw=1.5)
    b += path("M19 6 l4 -2 M19 8 l4 1", "none", stroke=C["metal_dark"], sw=1.5)
    return b


def need_phonograph():
    b = path("M4 20 L12 12", "none", sw=2.5)
    b += path("M10 14 Q14 2 23 2 Q20 10 23 18 Q16 14 10 14 Z", C["sun_glow"], sw=2)
    b += ellipse(8, 22, 6, 2.5, "#2E2A26", sw=1.5)
    return b


def reticle():
    b = ellipse(55, 14, 52, 11, "none", stroke=C["sun_core"], sw=3, opacity=0.9)
    b += ellipse(55, 14, 44, 7, "none", stroke=C["sun_light"], sw=1.5, opacity=0.7)
    return b


def plant_shadow():
    return ellipse(30, 10, 28, 8, "#FFFFFF", stroke=C["water_light"], sw=2, opacity=0.35)


def main():
    svg("bg_green_house", 800, 600, green_house())
    svg("bg_mushroom_garden", 800, 600, mushroom_garden())
    svg("bg_aquarium", 800, 600, aquarium())
    svg("toolbar", 600, 80, toolbar())
    svg("tool_slot", 64, 64, tool_slot(False))
    svg("tool_slot_hover", 64, 64, tool_slot(True))
    for name, draw in (("tool_watering_can", watering_can), ("tool_fertilizer", fertilizer),
                       ("tool_bug_spray", bug_spray), ("tool_phonograph", phonograph),
                       ("tool_chocolate", chocolate), ("tool_glove", glove), ("tool_money_sign", money_sign),
                       ("tool_wheel_barrow", wheel_barrow)):
        svg(name, 56, 56, draw())
    svg("flower_pot", 64, 40, pot(False))
    svg("water_pot", 64, 40, pot(True))
    svg("PotGlow", 100, 70, glow(50, 35, 48, 32, C["sun_core"], "potglow"))
    svg("PotGlow2", 100, 70, glow(50, 35, 48, 32, C["water_light"], "potglow2"))
    svg("Plantspeechbubble", 48, 46, bubble())
    svg("Waterdrop", 24, 28, waterdrop())
    svg("ZenNeedIcons", 24, 28, need_fertilizer())
    svg("ZenNeedIcons2", 24, 28, need_bug_spray())
    svg("ZenNeedIcons3", 24, 28, need_phonograph())
    svg("ZenGoldToolReticleResult", 110, 28, reticle())
    svg("Plantshadow", 60, 20, plant_shadow())


if __name__ == "__main__":
    main()

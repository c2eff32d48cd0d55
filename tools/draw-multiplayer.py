#!/usr/bin/env python3
"""Draws the pictures of the two-player mode: the menu's backdrop (the plants' lawn and the zombies'
street meeting at a fence), the zombie side's bank and the two players' lawn cursors. Flat shapes outlined
in ink, in the palette of res/assets/README.md. Run it from the repository root; it rewrites
image/multiplayer/, image/card/zombie_card_slot_bg.svg and the cursor frames in image/ui/.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
draw = __import__("draw-screens")
C, INK, svg, rect, plain, circle, path = draw.C, draw.INK, draw.svg, draw.rect, draw.plain, draw.circle, draw.path


def menu_backdrop():
    r = plain(0, 0, 800, 600, C["sky"])
    r += plain(400, 0, 400, 600, C["night_sky"])
    # A moon over the zombies' half, the sun over the plants'.
    r += circle(90, 80, 38, C["sun_core"]) + circle(90, 80, 24, C["sun_light"], sw=0)
    r += circle(705, 82, 34, "#E8E4C8") + circle(716, 72, 8, "#CFCAA8", sw=0)
    # The plants' lawn and the zombies' grey street.
    r += plain(0, 430, 400, 170, C["grass"]) + plain(0, 430, 400, 10, C["grass_dark"])
    for x in range(12, 400, 36):
        r += path(f"M{x} 470 l6 -16 l6 16", C["grass_light"], C["grass_dark"], 1.5)
    r += plain(400, 430, 400, 170, C["night_grass"]) + plain(400, 430, 400, 10, "#234630")
    r += rect(460, 540, 310, 40, C["stone_dark"], 6, sw=2.5)
    for x in range(480, 770, 60):
        r += plain(x, 558, 28, 5, C["stone_light"], 2)
    # The fence where the two sides meet.
    for x in range(370, 436, 16):
        r += rect(x, 510, 12, 80, C["nut_light"], 3, sw=2.5)
    r += rect(362, 525, 80, 10, C["nut"], 2, sw=2.5) + rect(362, 565, 80, 10, C["nut"], 2, sw=2.5)
    # The settings sit on a parchment board in a wooden frame.
    r += rect(120, 70, 560, 430, C["wood"], 14, sw=4)
    r += rect(136, 86, 528, 398, C["paper"], 8, sw=1.5, stroke=C["wood_light"])
    svg("multiplayer/multiplayer_menu_bg.svg", 800, 600, r)


def zombie_bank():
    # The zombie side's bank: weathered grey-green boards in place of the plants' wood.
    r = rect(1.5, 1.5, 597, 84, "#5A6A5C", 8)
    r += path("M80 10 Q300 6 590 10", "none", C["skin"], 1.5)
    for x in (140, 300, 460):
        r += path(f"M{x} 20 l6 40", "none", "#46554A", 1.5)
    svg("card/zombie_card_slot_bg.svg", 600, 87, r)


def selector(name, colour, light):
    # A square frame with notched corners, open in its middle so the cell shows through.
    r = ""
    for d in (f"M6 6 H74 V74 H6 Z M16 16 V64 H64 V16 Z",):
        r += f'<path d="{d}" fill="{colour}" fill-rule="evenodd" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    for x, y in ((6, 6), (62, 6), (6, 62), (62, 62)):
        r += rect(x, y, 12, 12, light, 2, sw=2)
    svg(f"ui/{name}.svg", 80, 80, r)


if __name__ == "__main__":
    menu_backdrop()
    zombie_bank()
    selector("board_selector", C["sun_core"], C["sun_light"])
    selector("board_selector_BLUE", C["water"], C["water_light"])

#!/usr/bin/env python3
"""Draws the lawn's items as SVG files: the tombstones (five looks, each with its mound of earth), the
cloud of the static fog, the ice road's strip, the ladder and the four looks of the passion ground.

Run it from the repository root after changing a picture; it rewrites the files under
res/assets/image/item (tombstone/, ice_road.svg, ladder.svg), res/assets/image/fog/fog_cloud.svg and
res/assets/reanim/passion_fruit_ground*.svg. A stone picture is 64 x 84 and stands on its bottom middle; a mound
is 76 x 24 and lies on its bottom middle, in front of the stone's foot. Palette and outlines follow
res/assets/README.md: ink outlines of 2.5 px, light from the top left, shades towards the colour's hue.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "assets", "image", "item")
INK = "#2B2118"
STONE = {"dark": "#5E6470", "base": "#8A909C", "light": "#B9BEC7"}
MOSS = {"dark": "#2F7D32", "base": "#4CAF50"}
SOIL = {"dark": "#553820", "base": "#7B5233", "light": "#9C7150"}


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (w, h, w, h, "".join("  %s\n" % s for s in body)))


def p(d, fill="none", stroke=INK, width=2.5, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, stroke, width, extra))


# Each look: the stone's outline, its lit edge (upper left), its shaded edge (lower right) and marks.
def rounded():
    outline = "M 8 82 L 8 30 Q 8 6 32 6 Q 56 6 56 30 L 56 82 Z"
    light = "M 13 78 L 13 31 Q 13 12 30 11"
    shade = "M 51 32 L 51 80 L 20 80"
    marks = [p("M 24 34 L 40 34 M 32 26 L 32 52", stroke=STONE["dark"], width=3),
             p("M 20 62 L 44 62 M 22 70 L 38 70", stroke=STONE["dark"], width=1.5)]
    return outline, light, shade, marks


def cross():
    outline = "M 24 82 L 24 36 L 8 36 L 8 22 L 24 22 L 24 6 L 40 6 L 40 22 L 56 22 L 56 36 L 40 36 L 40 82 Z"
    light = "M 12 32 L 12 26 L 28 26 L 28 10 L 35 10"
    shade = "M 52 27 L 52 32 L 36 32 L 36 78 L 29 78"
    marks = [p("M 30 48 L 34 56 L 31 64", stroke=STONE["dark"], width=1.5)]
    return outline, light, shade, marks


def slab():
    outline = "M 6 82 L 10 16 L 30 10 L 56 14 L 58 82 Z"
    light = "M 11 78 L 14 20 L 30 15"
    shade = "M 53 19 L 54 78 L 18 78"
    marks = [p("M 20 32 L 44 32 M 20 42 L 40 42 M 20 52 L 42 52", stroke=STONE["dark"], width=1.5),
             p("M 44 62 L 38 70 L 42 76", stroke=STONE["dark"], width=1.5)]
    return outline, light, shade, marks


def arched():
    outline = "M 10 82 L 10 40 Q 10 28 20 24 Q 22 8 32 8 Q 42 8 44 24 Q 54 28 54 40 L 54 82 Z"
    light = "M 15 78 L 15 40 Q 15 31 23 28 Q 25 13 32 13"
    shade = "M 49 40 L 49 78 L 22 78"
    marks = [p("M 32 20 m -5 0 a 5 5 0 1 0 10 0 a 5 5 0 1 0 -10 0", stroke=STONE["dark"], width=1.5),
             p("M 22 46 L 42 46 M 24 54 L 40 54 M 26 62 L 38 62", stroke=STONE["dark"], width=1.5)]
    return outline, light, shade, marks


def broken():
    outline = "M 8 82 L 8 28 Q 8 10 24 8 L 30 20 L 38 12 L 46 22 L 52 16 Q 56 22 56 30 L 56 82 Z"
    light = "M 13 78 L 13 29 Q 13 15 22 13"
    shade = "M 51 30 L 51 78 L 20 78"
    marks = [p("M 30 20 L 28 34 L 34 44 L 30 56", stroke=STONE["dark"], width=1.5),
             p("M 20 64 L 42 64", stroke=STONE["dark"], width=1.5)]
    return outline, light, shade, marks


LOOKS = [rounded, cross, slab, arched, broken]


def stone(look, moss):
    outline, light, shade, marks = look()
    body = [p(outline, fill=STONE["base"]),
            p(light, stroke=STONE["light"], width=3),
            p(shade, stroke=STONE["dark"], width=3, extra=' stroke-opacity="0.7"')]
    body += marks
    if moss:
        body.append(p("M 10 82 Q 14 70 20 74 Q 24 66 30 76 Q 34 72 36 82 Z", fill=MOSS["base"],
                      stroke=MOSS["dark"], width=1.5))
    body.append(p(outline))
    return svg(64, 84, body)


def mound(k):
    bumps = [(18, 10), (38, 6), (58, 11)]
    top = "M 2 22 Q 6 %d %d %d" % (14 - k, bumps[0][0], bumps[0][1])
    top += " Q 28 %d %d %d" % (2 + k, bumps[1][0], bumps[1][1])
    top += " Q 48 %d %d %d" % (4, bumps[2][0], bumps[2][1])
    top += " Q 70 %d 74 22 Z" % (14 + k % 2)
    body = [p(top, fill=SOIL["base"]),
            p("M 8 18 Q 14 %d 22 12" % (10 - k % 3), stroke=SOIL["light"], width=2),
            p("M 50 20 Q 60 18 68 20", stroke=SOIL["dark"], width=2),
            '<circle cx="%d" cy="16" r="2.5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (30 + 4 * k, SOIL["dark"], INK),
            p(top)]
    return svg(76, 24, body)


def fog_cloud():
    """A soft cloud of the fog bank's colour, 130 x 120, fading out at its rim (no outline: it is air)."""
    grad = ('<defs><radialGradient id="cloud" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#C3CDE2" stop-opacity="0.92"/>'
            '<stop offset="0.6" stop-color="#AEB9D2" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#AEB9D2" stop-opacity="0"/></radialGradient></defs>')
    blobs = ['<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="url(#cloud)"/>' % b
             for b in ((65, 60, 62, 56), (40, 48, 38, 34), (90, 44, 36, 32), (62, 82, 44, 34))]
    return svg(130, 120, [grad] + blobs)


ICE = {"dark": "#3F93C4", "base": "#8FD8FF", "light": "#D2F0FF"}
WOOD = {"dark": "#5E3B1C", "base": "#8B5A2B", "light": "#C08A4B"}
BERRY = {"dark": "#5F3182", "base": "#8E4FB8", "light": "#B882DA"}


def ice_road():
    """An 800 x 36 strip of packed ice, cracked and shining; the road shows its right-hand part."""
    body = [p("M 0 4 L 800 4 L 800 32 L 0 32 Z", fill=ICE["base"], stroke=ICE["dark"], width=2.5)]
    for x in range(10, 800, 46):
        body.append(p("M %d 9 L %d 9" % (x, x + 22), stroke=ICE["light"], width=3))
        body.append(p("M %d 26 L %d 20 L %d 24" % (x + 28, x + 34, x + 40), stroke=ICE["dark"], width=1.5))
    return svg(800, 36, body)


def ladder():
    """A wooden ladder leaning on a plant: two rails and five rungs, 44 x 96."""
    body = []
    for y in (84, 68, 52, 36, 20):
        body.append(p("M 10 %d L 34 %d" % (y, y - 2), stroke=INK, width=6))
        body.append(p("M 10 %d L 34 %d" % (y, y - 2), stroke=WOOD["light"], width=3))
    for x0, x1 in ((6, 12), (38, 32)):
        body.append(p("M %d 94 L %d 4" % (x0, x1), stroke=INK, width=8))
        body.append(p("M %d 94 L %d 4" % (x0, x1), stroke=WOOD["base"], width=4.5))
        body.append(p("M %d 90 L %d 8" % (x0 - 1, x1 - 1), stroke=WOOD["light"], width=1.5))
    return svg(44, 98, body)


def passion_ground(k):
    """A splash of purple poison soaked into the ground, 76 x 30; four shapes."""
    shapes = ["M 6 16 Q 10 4 30 6 Q 50 2 66 8 Q 74 16 64 24 Q 40 30 18 26 Q 4 24 6 16 Z",
              "M 4 14 Q 14 2 36 8 Q 52 0 70 10 Q 74 20 58 26 Q 36 28 14 26 Q 2 22 4 14 Z",
              "M 8 18 Q 6 6 24 8 Q 40 2 52 8 Q 72 6 70 18 Q 66 28 40 26 Q 16 30 8 18 Z",
              "M 6 12 Q 20 2 40 6 Q 62 4 70 14 Q 70 26 50 26 Q 30 30 12 24 Q 2 20 6 12 Z"]
    body = [p(shapes[k], fill=BERRY["base"], stroke=BERRY["dark"], width=2, extra=' fill-opacity="0.8"'),
            p("M 18 12 Q 30 8 42 11", stroke=BERRY["light"], width=2.5)]
    for i, (x, y) in enumerate(((24, 18), (48, 16), (58, 21))):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="1.5"/>'
                    % (x + 2 * k, y, 3 - i % 2, BERRY["light"], BERRY["dark"]))
    return svg(76, 30, body)


def main():
    with open(os.path.join(ROOT, "ice_road.svg"), "w") as out:
        out.write(ice_road())
    with open(os.path.join(ROOT, "ladder.svg"), "w") as out:
        out.write(ladder())
    reanim = os.path.join(ROOT, "..", "..", "reanim")
    for k, stem in enumerate(("passion_fruit_ground2", "passion_fruit_ground3", "passion_fruit_ground4",
                              "passion_fruit_ground")):
        with open(os.path.join(reanim, stem + ".svg"), "w") as out:
            out.write(passion_ground(k))
    with open(os.path.join(ROOT, "..", "fog", "fog_cloud.svg"), "w") as out:
        out.write(fog_cloud())
    folder = os.path.join(ROOT, "tombstone")
    os.makedirs(folder, exist_ok=True)
    for k, look in enumerate(LOOKS):
        with open(os.path.join(folder, "tombstone_%d.svg" % k), "w") as out:
            out.write(stone(look, moss=k % 2 == 0))
        with open(os.path.join(folder, "mound_%d.svg" % k), "w") as out:
            out.write(mound(k))


if __name__ == "__main__":
    main()

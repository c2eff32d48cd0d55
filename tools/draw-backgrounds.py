#!/usr/bin/env python3
"""Draws the battle backgrounds, the house doors, the pool and the fog banks as SVG files.

The scenes repeat many small shapes (mown stripes, shingles, tiles, tufts) that SVG cannot repeat
for us: the game's loader draws no <use> or patterns. So the repeated shapes are written out here
and the rest is drawn by hand in the functions below, one per scene. Run it from the repository root
after changing a scene; it rewrites the files under res/assets/image/background and image/fog.

The geometry follows the battle layouts (res/scenes/main_game/*.json): a background is 1400 x 600
and stands at global x -330, so picture x = global x + 330. The lawn starts at picture (260, 80) and
is nine columns of 80 px; the house stands left of it and the street right of it (from x 980).
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "assets", "image")
BG = os.path.join(ROOT, "background")
FOG = os.path.join(ROOT, "fog")

W, H = 1400, 600
LAWN_X, LAWN_Y, LAWN_RIGHT, LAWN_BOTTOM = 260, 80, 980, 580
CELL_W = 80

INK = "#2B2118"

# The palette of res/assets/README.md.
C = {
    "grass_dark": "#3F8F2F", "grass": "#5DB347", "grass_light": "#86CC5E",
    "leaf_dark": "#2F7D32", "leaf": "#4CAF50", "leaf_light": "#8BD66B", "leaf_shine": "#C8F08F",
    "soil": "#7B5233", "soil_dark": "#553820",
    "stone_dark": "#5E6470", "stone": "#8A909C", "stone_light": "#B9BEC7",
    "water_dark": "#1F6FA8", "water": "#3F9BD6", "water_light": "#9ED7F5",
    "metal_dark": "#5A5F66", "metal": "#9AA1A9", "metal_light": "#D5DADF",
    "nut_dark": "#7A4A24", "nut": "#B77B3E", "nut_light": "#E0B06B",
    "wood": "#8B5A2B", "wood_light": "#C08A4B", "paper": "#F3E5C0",
    "sun_core": "#FFE14D", "sun_glow": "#FFB300", "sun_light": "#FFF6B0",
    "petal_red": "#E2483D", "petal_orange": "#F5A623", "berry": "#8E4FB8",
    "night_sky": "#1C2340", "night_grass": "#2E5A3A", "roof_red": "#B3322A",
}


def rgb(colour):
    h = C.get(colour, colour).lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def to_hex(c):
    return "#" + "".join("%02X" % max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """a towards b by t (0..1)."""
    ca, cb = rgb(a), rgb(b)
    return to_hex([x + (y - x) * t for x, y in zip(ca, cb)])


def shade(a, f):
    """Lighter (f > 0, towards white) or darker (f < 0, towards the colour's own deep hue)."""
    if f >= 0:
        return mix(a, "#FFFFFF", f)
    r, g, b = rgb(a)
    deep = to_hex([r * 0.55, g * 0.6, b * 0.75])
    return mix(a, deep, -f)


def lit(colour, x, y):
    """A colour under the scene's light from the top left, at picture (x, y) of the lawn: shapes take
    their lit colour instead of a gradient laid over them (big gradients are slow to rasterise)."""
    f = 0.1 - 0.22 * (0.6 * (x - LAWN_X) / (LAWN_RIGHT - LAWN_X) + 0.4 * (y - LAWN_Y) / (LAWN_BOTTOM - LAWN_Y))
    return shade(colour, f)


class Look:
    """The light of a scene: by day colours are as drawn; by night they take the blue night cast."""

    def __init__(self, night=False):
        self.night = night

    def __call__(self, colour):
        colour = C.get(colour, colour)
        if not self.night:
            return colour
        r, g, b = rgb(colour)
        sky = rgb(C["night_sky"])
        # Moonlight: warm channels sink, the sky's blue fills the shadows.
        out = [r * 0.42 + sky[0] * 0.3, g * 0.5 + sky[1] * 0.28, b * 0.55 + sky[2] * 0.55]
        return to_hex(out)


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


GEOMETRY = {"x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "d"}


def shape_d(tag, kw):
    """A shape's outline as path data, so shapes of one style can share one path."""
    g = {k: float(kw[k]) for k in GEOMETRY - {"d"} if k in kw}
    if tag == "path":
        return kw["d"]
    if tag == "rect":
        return "M%s %sh%sv%sh%sZ" % tuple(fmt(v) for v in (g["x"], g["y"], g["width"], g["height"], -g["width"]))
    rx, ry = (g["r"], g["r"]) if tag == "circle" else (g["rx"], g["ry"])
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % tuple(
        fmt(v) for v in (g["cx"] - rx, g["cy"], rx, ry, 2 * rx, rx, ry, -2 * rx))


class Svg:
    """An SVG picture built shape by shape. The game's loader rasterises each shape over every row it
    spans, so shapes of the same style are merged into one path: consecutive ones always, and ones
    drawn under a common `batch` name wherever they come (the batch is drawn where its last shape is, so
    details laid over a row of fills stay on top of all of them)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []  # text, or [style attributes, list of path data] for a shape
        self.ids = set()
        self.batches = {}
        self.last = None

    def attrs(self, kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
        return " ".join(out)

    def el(self, tag, batch=None, **kw):
        style = {k: v for k, v in kw.items() if k not in GEOMETRY and v is not None}
        mergeable = True
        key = (batch, tuple(sorted((k, str(v)) for k, v in style.items())))
        d = shape_d(tag, kw)
        if mergeable and batch and key in self.batches:
            entry = self.batches[key]
            entry[1].append(d)
            self.body.remove(entry)
            self.body.append(entry)
            self.last = None
            return
        if mergeable and not batch and self.last is not None and self.last[0] == key:
            self.last[1][1].append(d)
            return
        entry = [style, [d]]
        self.body.append(entry)
        self.last = (key, entry) if mergeable else None
        if mergeable and batch:
            self.batches[key] = entry

    def rect(self, x, y, w, h, fill, **kw):
        self.el("rect", x=x, y=y, width=w, height=h, fill=fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)

    def path(self, d, fill="none", **kw):
        self.el("path", d=d, fill=fill, **kw)

    def line(self, x1, y1, x2, y2, stroke, width, **kw):
        self.el("path", d="M%s %sL%s %s" % tuple(fmt(v) for v in (x1, y1, x2, y2)), fill="none", stroke=stroke,
                stroke_width=width, stroke_linecap=kw.pop("stroke_linecap", "round"), **kw)

    def outline(self, d, fill, width=2, stroke=INK, **kw):
        self.path(d, fill, stroke=stroke, stroke_width=width, stroke_linejoin="round", stroke_linecap="round", **kw)

    def open_group(self, **kw):
        self.body.append("<g %s>" % self.attrs(kw))
        self.last = None

    def close_group(self):
        self.body.append("</g>")
        self.last = None

    def _stops(self, stops):
        out = []
        for s in stops:
            offset, colour = s[0], s[1]
            opacity = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' %
                       (fmt(float(offset)), colour, "" if opacity == 1 else ' stop-opacity="%s"' % fmt(float(opacity))))
        return "".join(out)

    def linear(self, gid, x1, y1, x2, y2, stops):
        if gid not in self.ids:
            self.ids.add(gid)
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="userSpaceOnUse">'
                             '%s</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def box_rect(self, x, y, w, h, across, stops, name):
        """A rectangle with a gradient left to right (across=True) or top to bottom over its own box. The
        loader draws gradients in user space only, so each box gets its own."""
        gid = "%s_%s_%s" % (name, fmt(float(x)).replace(".", "p").replace("-", "m"),
                            fmt(float(y)).replace(".", "p").replace("-", "m"))
        fill = self.linear(gid, x, y, x + w, y, stops) if across else self.linear(gid, x, y, x, y + h, stops)
        self.rect(x, y, w, h, fill)

    def radial(self, gid, cx, cy, r, stops):
        if gid not in self.ids:
            self.ids.add(gid)
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse">%s'
                             '</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), self._stops(stops)))
        return "url(#%s)" % gid

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        body = []
        for entry in self.body:
            if isinstance(entry, str):
                body.append(entry)
            else:
                style, ds = entry
                body.append('<path d="%s" %s/>' % ("".join(ds), self.attrs(style)))
        return "\n".join([head, defs] + body + ["</svg>", ""])

    def save(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(self.text())


def pts(points):
    return " ".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


def poly(points, close=True):
    return "M" + pts(points[:1]) + "L" + pts(points[1:]) + ("Z" if close else "")


# The loader rasterises each shape over every row it spans, so tall shapes that share a fill are drawn
# as one path of many pieces rather than as many shapes.
def rects(boxes):
    return "".join("M%s %sh%sv%sh%sZ" % (fmt(float(x)), fmt(float(y)), fmt(float(w)), fmt(float(h)), fmt(float(-w)))
                   for x, y, w, h in boxes)


def segments(lines):
    return "".join("M%s %sL%s %s" % tuple(fmt(float(v)) for v in seg) for seg in lines)


# ---------------------------------------------------------------- shared pieces


def sky(s, look, top, bottom, y0=0, y1=200, gid="sky", clip=None):
    """A sky from `top` to `bottom` colour; `clip` (x0, x1, y) leaves out the part below y between x0 and x1
    that the scene covers anyway."""
    fill = s.linear(gid, 0, y0, 0, y1, [(0, look(top)), (1, look(bottom))])
    if clip:
        x0, x1, y = clip
        s.path(poly([(0, y0), (W, y0), (W, y1), (x1, y1), (x1, y), (x0, y), (x0, y1), (0, y1)]), fill)
    else:
        s.rect(0, y0, W, y1 - y0, fill)


def cloud(s, look, x, y, k=1.0, opacity=1.0):
    """A puffy cloud lit from the top left: a body, a shaded belly and a bright cap."""
    body = look("#FFFFFF")
    belly = look("#D3E4F0")
    parts = [(0, 0, 34, 20), (30, -12, 30, 24), (62, -4, 30, 20), (88, 4, 24, 14), (-26, 6, 22, 13)]
    s.open_group(opacity=opacity)
    for dx, dy, rx, ry in parts:
        s.ellipse(x + dx * k, y + dy * k + 4 * k, rx * k, ry * k, belly)
    for dx, dy, rx, ry in parts:
        s.ellipse(x + dx * k - 2 * k, y + dy * k, rx * k * 0.94, ry * k * 0.86, body)
    s.ellipse(x + 22 * k, y - 18 * k, 16 * k, 8 * k, look("#FFFFFF"), opacity=0.9)
    s.close_group()


def stars(s, rnd, x0, x1, y0, y1, n):
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.choice((1.0, 1.2, 1.5, 2.0))
        s.circle(x, y, r, "#FFF6D8", opacity=rnd.choice((0.55, 0.8, 1.0)), batch="stars")
        if r >= 2.0:
            s.path("M%s %sL%s %sM%s %sL%s %s" % tuple(fmt(v) for v in (x - 5, y, x + 5, y, x, y - 5, x, y + 5)),
                   stroke="#FFF6D8", stroke_width=1, stroke_opacity=0.6, batch="stars")


def moon(s, x, y, r, gid="moon"):
    s.circle(x, y, r * 2.6, s.radial(gid + "_halo", x, y, r * 2.6,
                                     [(0, "#DDE6FF", 0.35), (0.4, "#9FB2E8", 0.12), (1, "#9FB2E8", 0)]))
    s.circle(x, y, r, s.radial(gid, x - r * 0.35, y - r * 0.35, r * 1.3,
                               [(0, "#FFFDF0"), (0.6, "#F3EBC8"), (1, "#D9CC9C")]), stroke="#B8AE86", stroke_width=2)
    for dx, dy, cr in ((0.3, -0.2, 0.18), (-0.25, 0.3, 0.13), (0.1, 0.45, 0.09), (-0.35, -0.3, 0.08)):
        s.circle(x + dx * r, y + dy * r, cr * r, "#D9CC9C", opacity=0.7)


def sun(s, x, y, r):
    s.circle(x, y, r * 2.4, s.radial("sun_halo", x, y, r * 2.4,
                                     [(0, C["sun_light"], 0.7), (0.45, C["sun_core"], 0.25), (1, C["sun_core"], 0)]))
    s.circle(x, y, r, s.radial("sun_disc", x - r * 0.3, y - r * 0.3, r * 1.2,
                               [(0, C["sun_light"]), (0.6, C["sun_core"]), (1, C["sun_glow"])]),
             stroke=C["sun_glow"], stroke_width=2.5)


def tree_line(s, look, rnd, x0, x1, base, height, colour, gid):
    """Far round tree crowns: flat colour, a lighter top-left rim, no outline (far things are soft)."""
    x = x0
    crowns = []
    while x < x1:
        r = rnd.uniform(0.55, 1.0) * height
        crowns.append((x, base - r * 0.6, r))
        x += r * rnd.uniform(0.9, 1.3)
    light = shade(look(colour), 0.18)
    for cx, cy, r in crowns:
        s.circle(cx, cy, r, look(colour))
    for cx, cy, r in crowns:
        s.circle(cx - r * 0.22, cy - r * 0.25, r * 0.6, light, opacity=0.55)
    s.rect(x0 - height, base - height * 0.3, x1 - x0 + 2 * height, height * 0.3 + 2, look(colour))


def hedge(s, look, rnd, x0, x1, top, bottom, gid="hedge"):
    """A clipped hedge: a body in leaf shades, round bumps on top, leaf dabs, a dark foot."""
    fill = s.linear(gid, 0, top, 0, bottom, [(0, look("leaf_light")), (0.35, look("leaf")), (1, look("leaf_dark"))])
    d = ["M%s %s" % (fmt(x0), fmt(bottom))]
    x = x0
    d.append("L%s %s" % (fmt(x0), fmt(top + 10)))
    while x < x1:
        step = rnd.uniform(26, 38)
        d.append("Q%s %s %s %s" % (fmt(x + step / 2), fmt(top - rnd.uniform(4, 10)), fmt(min(x + step, x1)),
                                   fmt(top + 8)))
        x += step
    d.append("L%s %sZ" % (fmt(x1), fmt(bottom)))
    s.outline("".join(d), fill, 2, stroke=look(INK))
    for _ in range(int((x1 - x0) / 9)):
        lx, ly = rnd.uniform(x0 + 6, x1 - 6), rnd.uniform(top + 8, bottom - 6)
        up = ly < (top + bottom) / 2
        s.ellipse(lx, ly, 5, 3, look("leaf_shine" if up else "leaf_dark"), opacity=0.5 if up else 0.45,
                  batch=gid)
    s.rect(x0, bottom - 5, x1 - x0, 5, look("leaf_dark"), opacity=0.8)


def lawn(s, look, rnd, rows, x0=LAWN_X, y0=LAWN_Y, x1=LAWN_RIGHT, colours=("grass", "grass_light"), tufts=True,
         prefix="lawn", skip_rows=()):
    """Mown grass: column stripes, each lane a little lighter or darker than the next, soft cell edges,
    a sheen from the top left, tufts and a few daisies. `rows` are the lanes' (top, bottom)."""
    a, b = look(colours[0]), look(colours[1])
    columns = int((x1 - x0) / CELL_W)
    soft = [(0, INK, 0), (0.5, INK, 0.12), (1, INK, 0)]
    soft_v = [(0, INK, 0), (0.5, INK, 0.1), (1, INK, 0)]
    # Whole columns at a time (each runs of adjacent lanes is one block): few large shapes rasterise fast.
    blocks = []
    for r, lane in enumerate(rows):
        if r in skip_rows:
            continue
        if blocks and blocks[-1][-1][0] == r - 1:
            blocks[-1].append((r, lane))
        else:
            blocks.append([(r, lane)])
    for block in blocks:
        top, bottom = block[0][1][0], block[-1][1][1]
        h = bottom - top
        # Stripes run with the lanes' length, one per column, in two shades; lanes alternate a shade; each
        # cell takes the light where it lies. The mower's passes are two faint light bands down each column.
        for c in range(columns):
            for r, (lt, lb) in block:
                base = shade(b if c % 2 else a, 0.07 if r % 2 else 0)
                s.rect(x0 + c * CELL_W, lt, CELL_W, lb - lt, lit(base, x0 + (c + 0.5) * CELL_W, (lt + lb) / 2))
        s.path(rects([(x0 + c * CELL_W + dx, top, w, h) for c in range(columns) for dx, w in ((14, 10), (50, 8))]),
               "#FFFFFF", opacity=0.05)
        for c in range(1, columns):
            s.box_rect(x0 + c * CELL_W - 7, top, 14, h, True, soft_v, prefix + "_edge_v")
        for r, (lt, lb) in block[1:]:
            s.box_rect(x0, lt - 7, x1 - x0, 14, False, soft, prefix + "_edge_h")
    if not tufts:
        return
    for r, (t, bt) in enumerate(rows):
        if r in skip_rows:
            continue
        for _ in range(int((x1 - x0) / 48)):
            tx, ty = rnd.uniform(x0 + 6, x1 - 16), rnd.uniform(t + 10, bt - 4)
            tuft(s, look, tx, ty, rnd.uniform(0.7, 1.1))
        for _ in range(2):
            dx, dy = rnd.uniform(x0 + 10, x1 - 10), rnd.uniform(t + 12, bt - 8)
            daisy(s, look, dx, dy)


def tuft(s, look, x, y, k=1.0):
    d = "M{0} {1}q{2} {3} {4} {5}q{6} {7} {8} {9}q{10} {11} {12} {13}q{14} {15} {16} {17}Z".format(
        fmt(x), fmt(y), fmt(1 * k), fmt(-9 * k), fmt(3 * k), fmt(-1 * k), fmt(1 * k), fmt(-11 * k), fmt(4 * k),
        fmt(0 * k), fmt(2 * k), fmt(-8 * k), fmt(4 * k), fmt(1 * k), fmt(-1 * k), fmt(2 * k), fmt(-11 * k), fmt(0))
    s.path(d, look("grass_dark"), opacity=0.75, batch="tufts")
    s.path("M%s %sq%s %s %s %s" % (fmt(x + 4 * k), fmt(y - 1), fmt(0.5 * k), fmt(-6 * k), fmt(2 * k), fmt(-9 * k)),
           stroke=look("leaf_shine"), stroke_width=1.2, stroke_linecap="round", opacity=0.55, batch="tufts")


def daisy(s, look, x, y):
    for a in range(0, 360, 72):
        s.circle(x + 3 * math.cos(math.radians(a)), y + 3 * math.sin(math.radians(a)), 2.4, look("#FFFDF5"),
                 batch="daisies")
    s.circle(x, y, 1.6, look("sun_core"), batch="daisies")


def flower_bed(s, look, rnd, x0, x1, y0, y1, gid="bed"):
    s.rect(x0, y0, x1 - x0, y1 - y0, s.linear(gid, x0, 0, x1, 0, [(0, look("soil_dark")), (1, look("soil"))]))
    for _ in range(int((y1 - y0) / 9)):
        s.ellipse(rnd.uniform(x0 + 3, x1 - 3), rnd.uniform(y0 + 3, y1 - 3), 2.5, 1.5, look("soil_dark"), opacity=0.6)
    for y in range(int(y0) + 30, int(y1) - 10, 46):
        x = rnd.uniform(x0 + 8, x1 - 8)
        s.path("M%s %sq-6 -6 -9 -2M%s %sq6 -7 9 -3" % (fmt(x), fmt(y + 8), fmt(x), fmt(y + 8)),
               look("leaf"), stroke=look("leaf_dark"), stroke_width=1.2)
        colour = look(rnd.choice(("petal_red", "petal_orange", "berry", "#FFFDF5")))
        for a in range(0, 360, 60):
            s.circle(x + 3.5 * math.cos(math.radians(a)), y + 3.5 * math.sin(math.radians(a)), 2.8, colour,
                     stroke=look(INK), stroke_width=0.8)
        s.circle(x, y, 2, look("sun_core"))


def stone_edge(s, look, x0, y0, x1, y1, vertical=False, size=40):
    """Edging stones along a lawn: slabs with a light top-left rim and a dark joint."""
    s.rect(x0, y0, x1 - x0, y1 - y0, look("stone"))
    if vertical:
        y = y0
        while y < y1:
            h = min(size, y1 - y)
            s.rect(x0 + 1, y + 1, x1 - x0 - 2, h - 2, look("stone"), stroke=look("stone_dark"), stroke_width=1.5)
            s.line(x0 + 3, y + 3, x0 + 3, y + h - 4, look("stone_light"), 2)
            y += size
    else:
        x = x0
        while x < x1:
            w = min(size, x1 - x)
            s.rect(x + 1, y0 + 1, w - 2, y1 - y0 - 2, look("stone"), stroke=look("stone_dark"), stroke_width=1.5)
            s.line(x + 3, y0 + 3, x + w - 4, y0 + 3, look("stone_light"), 2)
            x += size


# ---------------------------------------------------------------- the front house and street


def front_house(s, look, rnd, night):
    wall = look("#E9D6AE")
    wall_dark = look("#CDB78C")
    trim = look("#FFFDF5")
    # The wall in clapboards, lit from the left.
    s.rect(0, 70, 226, 530, s.linear("wall", 0, 0, 226, 0, [(0, shade(wall, 0.12)), (0.7, wall), (1, wall_dark)]))
    for y in range(86, 600, 18):
        s.line(0, y, 226, y, wall_dark, 2)
        s.line(0, y + 2, 226, y + 2, shade(wall, 0.3), 1, opacity=0.6)
    # Corner board and the downpipe at the lawn side.
    s.outline(poly([(206, 60), (226, 60), (226, 600), (206, 600)]), trim, 2, stroke=look(INK))
    s.line(210, 64, 210, 596, look("#D8D2C0"), 2)
    s.outline(poly([(186, 40), (196, 40), (196, 560), (204, 572), (204, 592), (192, 592), (192, 576), (186, 566)]),
              look("metal"), 2, stroke=look(INK))
    s.line(189, 44, 189, 560, look("metal_light"), 2)
    # The roof overhang with its shingles.
    roof = look("roof_red")
    s.outline(poly([(-10, 0), (244, 0), (252, 58), (236, 74), (-10, 74)]),
              s.linear("roof", 0, 0, 0, 74, [(0, shade(roof, -0.3)), (0.6, roof), (1, shade(roof, -0.2))]), 2.5,
              stroke=look(INK))
    for y in (16, 34, 52):
        s.line(-10, y, 246 + y * 0.1, y, shade(roof, -0.35), 2)
        for x in range(-4 + (y // 18) * 11, 244, 22):
            s.line(x, y, x, y + 16, shade(roof, -0.35), 1.5)
    s.outline(poly([(-10, 66), (244, 66), (252, 58), (236, 80), (-10, 80)]), look("#FFFDF5"), 2, stroke=look(INK))
    # Upper window with curtains; by night it glows.
    win_glass = s.linear("win_glass", 40, 130, 150, 250,
                         [(0, "#FFE9A8"), (1, "#F5B44A")] if night else [(0, "#D6F0FF"), (0.5, "#9ED7F5"), (1, "#5FA9D8")])
    s.outline(poly([(34, 126), (158, 126), (158, 256), (34, 256)]), trim, 2.5, stroke=look(INK))
    s.rect(44, 136, 104, 110, win_glass, stroke=look(INK), stroke_width=2)
    if not night:
        s.path("M52 144L90 144L56 200Z", "#FFFFFF", opacity=0.45)
    s.outline("M44 136L74 136Q64 190 48 246L44 246Z", look("petal_red"), 1.5, stroke=look(INK))
    s.outline("M148 136L118 136Q128 190 144 246L148 246Z", look("petal_red"), 1.5, stroke=look(INK))
    s.line(96, 136, 96, 246, trim, 4)
    s.line(44, 190, 148, 190, trim, 4)
    s.outline(poly([(28, 254), (164, 254), (168, 266), (24, 266)]), trim, 2, stroke=look(INK))
    if night:
        s.ellipse(96, 190, 120, 110, s.radial("win_glow", 96, 190, 120, [(0, "#FFD27A", 0.35), (1, "#FFD27A", 0)]))
    # Porch roof on two posts.
    s.outline(poly([(20, 270), (236, 270), (246, 292), (10, 292)]), look("#FFFDF5"), 2.5, stroke=look(INK))
    s.line(14, 289, 242, 289, look("#D8D2C0"), 3)
    for px in (28, 214):
        s.outline(poly([(px - 7, 292), (px + 7, 292), (px + 7, 452), (px - 7, 452)]), trim, 2, stroke=look(INK))
        s.line(px - 3, 296, px - 3, 448, look("#FFFFFF"), 2, opacity=0.8)
        s.line(px + 4, 296, px + 4, 448, look("#D8D2C0"), 2)
    # The door's surround; the door itself is the overlay and mask sprites at (80, 300).
    s.outline(poly([(72, 292), (178, 292), (178, 452), (72, 452)]), look("#FFFDF5"), 2.5, stroke=look(INK))
    s.rect(80, 300, 90, 150, look("soil_dark"))
    # Porch lamp.
    s.outline(poly([(184, 318), (196, 318), (198, 342), (182, 342)]), look("#FFE9A8") if night else look("metal_light"),
              2, stroke=look(INK))
    if night:
        s.circle(190, 330, 46, s.radial("lamp_glow", 190, 330, 46, [(0, "#FFE08A", 0.55), (1, "#FFE08A", 0)]))
    # Porch floor and steps.
    s.outline(poly([(0, 452), (238, 452), (238, 470), (0, 470)]), look("nut_light"), 2, stroke=look(INK))
    for x in range(20, 238, 30):
        s.line(x, 454, x, 468, look("nut"), 1.5)
    s.outline(poly([(0, 470), (232, 470), (232, 600), (0, 600)]), look("#C9A27A"), 2, stroke=look(INK))
    # Brick foundation under the porch.
    for y in range(478, 600, 14):
        off = 0 if (y // 14) % 2 else 14
        for x in range(-14 + off, 232, 28):
            s.rect(x + 1, y, 26, 12, look("#B5654A"), stroke=look("#7E3F2C"), stroke_width=1)
    s.rect(0, 470, 232, 8, look(INK), opacity=0.25)
    s.outline(poly([(86, 452), (170, 452), (176, 470), (80, 470)]), look("stone_light"), 2, stroke=look(INK))


def street(s, look, rnd, x0=986, night=False):
    """Pavement slabs, a kerb and the road, running top to bottom at the right of the lawn."""
    kerb_x = x0 + 92
    s.rect(x0, 0, kerb_x - x0, H, look("stone_light"))
    for y in range(-20, H, 48):
        for i, x in enumerate(range(x0, kerb_x, 46)):
            yy = y + (24 if i % 2 else 0)
            s.rect(x + 1, yy + 1, 44, 46, look("#C9CDD4"), stroke=look("stone"), stroke_width=1.5)
            s.line(x + 4, yy + 4, x + 40, yy + 4, look("#E4E7EB"), 2)
    s.rect(x0, 0, 6, H, look(INK), opacity=0.18)
    # Kerb.
    s.rect(kerb_x, 0, 14, H, look("stone"))
    s.line(kerb_x + 2, 0, kerb_x + 2, H, look("stone_light"), 3)
    s.line(kerb_x + 14, 0, kerb_x + 14, H, look(INK), 2.5)
    for y in range(0, H, 60):
        s.line(kerb_x, y, kerb_x + 14, y, look("stone_dark"), 1.5)
    # Road.
    road_x = kerb_x + 15
    s.rect(road_x - 1, 0, W - road_x + 1, H, s.linear("road", road_x, 0, W, H, [(0, look("#6A7078")), (1, look("#4F545B"))]))
    s.line(kerb_x + 14, 0, kerb_x + 14, H, look(INK), 2.5)
    s.rect(road_x, 0, 16, H, look(INK), opacity=0.18)
    for _ in range(70):
        s.circle(rnd.uniform(road_x + 4, W), rnd.uniform(0, H), rnd.uniform(1, 2.2),
                 look(rnd.choice(("#7C828A", "#464B52"))), opacity=0.7, batch="specks")
    lane = road_x + 150
    for y in range(10, H, 70):
        s.rect(lane, y, 8, 40, look("#F3E5C0"), opacity=0.9)
    s.path("M%s 120l18 24l-6 30l14 22" % fmt(road_x + 60), stroke=look("#3D4147"), stroke_width=1.5)
    # A drain in the kerb.
    s.rect(road_x + 2, 400, 22, 40, look("metal_dark"), stroke=look(INK), stroke_width=1.5)
    for y in range(404, 440, 6):
        s.line(road_x + 5, y, road_x + 21, y, look("#2F3338"), 2)


def lamp_post(s, look, x, y_top, y_base, night):
    if night:
        s.circle(x + 24, y_top + 12, 90, s.radial("street_glow", x + 24, y_top + 12, 90,
                                                  [(0, "#FFE6A0", 0.5), (0.5, "#FFE6A0", 0.12), (1, "#FFE6A0", 0)]))
    s.outline("M%s %sL%s %sQ%s %s %s %sL%s %s" % tuple(fmt(v) for v in (
        x - 4, y_base, x - 4, y_top + 20, x - 4, y_top, x + 18, y_top, x + 18, y_top + 6)), "none", 7,
        stroke=look(INK))
    s.path("M%s %sL%s %sQ%s %s %s %sL%s %s" % tuple(fmt(v) for v in (
        x - 4, y_base, x - 4, y_top + 20, x - 4, y_top, x + 18, y_top, x + 18, y_top + 6)), stroke=look("metal_dark"),
        stroke_width=3.5, stroke_linecap="round")
    s.outline(poly([(x + 8, y_top + 6), (x + 40, y_top + 6), (x + 34, y_top + 18), (x + 14, y_top + 18)]),
              look("metal"), 2, stroke=look(INK))
    s.ellipse(x + 24, y_top + 19, 9, 3, "#FFE9A8" if night else look("metal_light"))
    s.outline(poly([(x - 12, y_base - 14), (x + 4, y_base - 14), (x + 6, y_base), (x - 14, y_base)]), look("metal"), 2,
              stroke=look(INK))


def front(night):
    look = Look(night)
    rnd = random.Random(11)
    s = Svg(W, H)
    if night:
        sky(s, look, "#0F1530", "#2C3A6A", 0, 130, "sky")
        stars(s, rnd, 240, 1400, 2, 60, 70)
        moon(s, 1240, 30, 20)
    else:
        sky(s, look, "#6EC0EE", "#CDEFFF", 0, 130)
        sun(s, 1300, 26, 20)
        cloud(s, look, 420, 22, 0.7, 0.95)
        cloud(s, look, 780, 14, 0.55, 0.9)
        cloud(s, look, 1120, 30, 0.8, 0.95)
    s.rect(200, 80, 62, 520, look("soil_dark"))
    tree_line(s, look, rnd, 236, 1000, 58, 34, "#6FA86A" if not night else "#3E6E55", "far_trees")
    # A low wooden fence behind the hedge.
    fence = look("#F3EBD8")
    for x in range(240, 980, 22):
        s.outline(poly([(x, 70), (x, 40), (x + 7, 32), (x + 14, 40), (x + 14, 70)]), fence, 1.5, stroke=look(INK))
        s.line(x + 11, 40, x + 11, 68, look("#CDBF9F"), 2)
    s.rect(236, 46, 748, 5, look("#CDBF9F"), stroke=look(INK), stroke_width=1)
    hedge(s, look, rnd, 236, 988, 56, 84)
    lawn(s, look, rnd, [(80 + 100 * r, 180 + 100 * r) for r in range(5)])
    s.rect(LAWN_X, LAWN_Y, LAWN_RIGHT - LAWN_X, 7, look("leaf_dark"), opacity=0.35)
    flower_bed(s, look, rnd, 232, 260, 80, 580)
    stone_edge(s, look, 232, 580, 986, 600)
    stone_edge(s, look, 976, 80, 986, 580, vertical=True, size=50)
    street(s, look, rnd, night=night)
    lamp_post(s, look, 1050, 40, 170, night)
    front_house(s, look, rnd, night)
    if night:
        fireflies(s, rnd, 12)
    return s


def fireflies(s, rnd, n):
    """Fireflies over the night lawn: a warm glow with a bright core, one unit glow stretched into place."""
    glow = s.radial("firefly", 0, 0, 1, [(0, "#FFF3A0", 0.7), (0.3, "#FFE066", 0.3), (1, "#FFE066", 0)])
    for _ in range(n):
        x, y, r = rnd.uniform(300, 960), rnd.uniform(100, 560), rnd.uniform(7, 11)
        s.circle(0, 0, 1, glow, transform="matrix(%s 0 0 %s %s %s)" % (fmt(r), fmt(r), fmt(x), fmt(y)))
        s.circle(x, y, 1.4, "#FFFBD6", batch="firefly_cores")



# ---------------------------------------------------------------- the back yard and the pool

POOL_TOP, POOL_BOTTOM = 80 + 2 * 500 / 6, 80 + 4 * 500 / 6  # lanes 2 and 3 of the back yard
POOL_END = 1150  # the water runs on past the lawn, to the far end where the zombies wade in


def water_colours(night):
    if night:
        return "#123E66", "#1D5C8C", "#4F8DB8"
    return C["water_dark"], C["water"], C["water_light"]


def water_depth(night):
    """The water's colour from the top coping down: shaded under the edge, clear in the middle."""
    dark, mid, _ = water_colours(night)
    return [(0, mix(dark, "#000000", 0.25)), (0.12, mid), (0.85, mid), (1, dark)]


def back_house(s, look, rnd, night):
    wall = look("#B9CBD6")
    wall_dark = look("#8FA6B5")
    trim = look("#FFFDF5")
    s.rect(0, 60, 226, 540, s.linear("bwall", 0, 0, 226, 0, [(0, shade(wall, 0.15)), (0.7, wall), (1, wall_dark)]))
    for y in range(76, 600, 16):
        s.line(0, y, 226, y, wall_dark, 2)
    s.outline(poly([(206, 52), (226, 52), (226, 600), (206, 600)]), trim, 2, stroke=look(INK))
    roof = look("#6B4A3A")
    s.outline(poly([(-10, 0), (240, 0), (250, 52), (-10, 52)]),
              s.linear("broof", 0, 0, 0, 52, [(0, shade(roof, -0.3)), (1, roof)]), 2.5, stroke=look(INK))
    for y in (14, 30):
        s.line(-10, y, 244, y, shade(roof, -0.4), 2)
    s.outline(poly([(-10, 50), (250, 50), (250, 62), (-10, 62)]), trim, 2, stroke=look(INK))
    # A wide kitchen window.
    glass = s.linear("bglass", 30, 110, 160, 230,
                     [(0, "#FFE9A8"), (1, "#F0A848")] if night else [(0, "#D6F0FF"), (0.6, "#9ED7F5"), (1, "#5FA9D8")])
    s.outline(poly([(26, 104), (170, 104), (170, 232), (26, 232)]), trim, 2.5, stroke=look(INK))
    s.rect(36, 114, 124, 108, glass, stroke=look(INK), stroke_width=2)
    s.line(98, 114, 98, 222, trim, 4)
    if not night:
        s.path("M44 120L84 120L48 180Z", "#FFFFFF", opacity=0.45)
    else:
        s.ellipse(98, 168, 130, 100, s.radial("bglow", 98, 168, 130, [(0, "#FFD27A", 0.3), (1, "#FFD27A", 0)]))
    # Window box of flowers.
    s.outline(poly([(30, 232), (166, 232), (160, 250), (36, 250)]), look("wood"), 2, stroke=look(INK))
    for x in range(42, 160, 16):
        s.circle(x, 228, 6, look(rnd.choice(("petal_red", "petal_orange", "#FFFDF5"))), stroke=look(INK),
                 stroke_width=1)
    # The back door's surround and a striped awning.
    s.outline(poly([(72, 292), (178, 292), (178, 452), (72, 452)]), trim, 2.5, stroke=look(INK))
    s.rect(80, 300, 90, 150, look("soil_dark"))
    for i, x in enumerate(range(56, 196, 20)):
        s.outline(poly([(x, 262), (x + 20, 262), (x + 22, 284), (x - 2, 284)]),
                  look("petal_red" if i % 2 else "#FFFDF5"), 1.5, stroke=look(INK))
    s.outline(poly([(54, 258), (198, 258), (198, 264), (54, 264)]), look("metal"), 1.5, stroke=look(INK))
    # Deck.
    s.outline(poly([(0, 452), (240, 452), (240, 600), (0, 600)]), look("nut"), 2, stroke=look(INK))
    for x in range(0, 240, 24):
        s.line(x, 454, x, 600, look("nut_dark"), 2)
        s.line(x + 3, 456, x + 3, 598, look("nut_light"), 1.5, opacity=0.7)
    s.outline(poly([(86, 452), (170, 452), (176, 468), (80, 468)]), look("stone_light"), 2, stroke=look(INK))
    # Patio chair.
    s.outline("M20 520L20 486L56 486L56 520M14 506L62 506", "none", 3, stroke=look(INK))
    s.path("M20 520L20 486L56 486L56 520M14 506L62 506", stroke=look("#FFFDF5"), stroke_width=1.5)


def coping(s, look, x0, x1, y0, y1):
    """The tiled edge around the pool: light stone tiles with grout and a dark lip at the water."""
    s.rect(x0, y0, x1 - x0, y1 - y0, look("#E8E2D4"), stroke=look(INK), stroke_width=1.5)
    for x in range(int(x0), int(x1), 20):
        s.line(x, y0, x, y1, look("#BDB5A3"), 1.2)
    s.line(x0, y0 + 2, x1, y0 + 2, look("#FFFFFF"), 1.5, opacity=0.8)


def pool_water(s, look, night, x0, y0, x1, y1, gid, rounded_end=False):
    dark, mid, light = water_colours(night)
    fill = s.linear(gid, 0, y0, 0, y1, water_depth(night))
    if rounded_end:
        r = (y1 - y0) / 2
        s.path("M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % tuple(fmt(float(v)) for v in (
            x0, y0, x1 - r, y0, r, r, x1 - r, y1, x0, y1)), fill, stroke=look(INK), stroke_width=2)
    else:
        s.rect(x0, y0, x1 - x0, y1 - y0, fill)


def pool_floor(night):
    """pool_base: the water body over the tiled floor, as wide as the pool's lanes."""
    look = Look(False)
    s = Svg(720, 167)
    dark, mid, light = water_colours(night)
    s.rect(0, 0, 720, 167, s.linear("depth", 0, 0, 0, 167, water_depth(night)))
    for x in range(0, 721, 24):
        s.line(x, 8, x, 160, light, 1, opacity=0.18)
    for y in range(14, 160, 24):
        s.line(0, y, 720, y, light, 1, opacity=0.18)
    # The lane stripe on the floor and the shade under the top edge.
    s.rect(0, 79, 720, 8, dark, opacity=0.5)
    s.rect(0, 0, 720, 14, "#000000", opacity=0.18)
    s.rect(0, 160, 720, 7, "#000000", opacity=0.12)
    return s


def pool_surface(night):
    """pool: the lit surface: wave highlights and rings of ripples, mostly clear."""
    s = Svg(720, 167)
    rnd = random.Random(5 if night else 3)
    dark, mid, light = water_colours(night)
    s.rect(0, 0, 720, 167, s.linear("sheen", 0, 0, 720, 167,
                                    [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0.02)]))
    for _ in range(26):
        x, y = rnd.uniform(10, 690), rnd.uniform(14, 156)
        w = rnd.uniform(18, 34)
        s.path("M%s %sq%s %s %s 0t%s 0" % (fmt(x), fmt(y), fmt(w / 4), fmt(-4), fmt(w / 2), fmt(w / 2)),
               stroke="#FFFFFF" if not night else light, stroke_width=2, stroke_linecap="round",
               opacity=rnd.uniform(0.45, 0.8))
    for _ in range(6):
        x, y = rnd.uniform(40, 680), rnd.uniform(30, 140)
        for k, op in ((1.0, 0.5), (1.8, 0.28)):
            s.ellipse(x, y, 12 * k, 4 * k, "none", stroke=light, stroke_width=1.5, opacity=op)
    return s


def back_yard(night):
    look = Look(night)
    rnd = random.Random(23)
    s = Svg(W, H)
    if night:
        sky(s, look, "#0E1430", "#26345E", 0, 110)
        stars(s, rnd, 240, 1400, 2, 40, 50)
        moon(s, 1180, 22, 14)
    else:
        sky(s, look, "#6EC0EE", "#CDEFFF", 0, 110)
        cloud(s, look, 560, 16, 0.55, 0.9)
        cloud(s, look, 1000, 10, 0.6, 0.9)
    tree_line(s, look, rnd, 236, 1400, 40, 40, "#5E9C5A", "bk_trees")
    # A tall wooden fence along the top of the yard.
    for i, x in enumerate(range(236, 1400, 26)):
        board = look("#B98A5A" if i % 2 else "#AD7E50")
        s.outline(poly([(x, 82), (x, 36), (x + 13, 30), (x + 26, 36), (x + 26, 82)]), board, 1.5, stroke=look(INK))
        s.line(x + 4, 38, x + 4, 80, look("#D3A878"), 2, opacity=0.8)
    s.rect(236, 48, 1164, 6, look("nut_dark"), opacity=0.7)
    s.rect(236, 70, 1164, 6, look("nut_dark"), opacity=0.7)
    # Grass beyond the lawn, where the zombies come through the yard.
    s.rect(980, 80, 420, 520, s.linear("yard", 980, 80, 1400, 600, [(0, look("grass")), (1, look("grass_dark"))]))
    for _ in range(40):
        tuft(s, look, rnd.uniform(990, 1390), rnd.uniform(90, 595), rnd.uniform(0.8, 1.2))
    rows = [(80 + r * 500 / 6, 80 + (r + 1) * 500 / 6) for r in range(6)]
    lawn(s, look, rnd, rows, skip_rows=(2, 3))
    s.rect(LAWN_X, LAWN_Y, LAWN_RIGHT - LAWN_X, 7, look("leaf_dark"), opacity=0.35)
    # The pool: water (drawn again by the pool sprites over the lawn's part), coping all round.
    s.rect(200, 80, 60, 520, look("soil_dark"))
    coping(s, look, 222, POOL_END + 10, POOL_TOP - 12, POOL_TOP)
    coping(s, look, 222, POOL_END + 10, POOL_BOTTOM, POOL_BOTTOM + 12)
    s.rect(222, POOL_TOP, 38, POOL_BOTTOM - POOL_TOP, look("#E8E2D4"))
    for y in range(int(POOL_TOP), int(POOL_BOTTOM), 20):
        s.line(222, y, 260, y, look("#BDB5A3"), 1.2)
    s.rect(252, POOL_TOP - 12, 8, POOL_BOTTOM - POOL_TOP + 24, look("#E8E2D4"), stroke=look(INK), stroke_width=1.5)
    pool_water(s, look, night, 260, POOL_TOP, POOL_END, POOL_BOTTOM, "far_water", rounded_end=True)
    for x in range(1000, POOL_END - 60, 24):
        s.line(x, POOL_TOP + 8, x, POOL_BOTTOM - 8, water_colours(night)[2], 1, opacity=0.18)
    for _ in range(8):
        x, y = rnd.uniform(990, POOL_END - 90), rnd.uniform(POOL_TOP + 14, POOL_BOTTOM - 14)
        s.path("M%s %sq6 -4 12 0t12 0" % (fmt(x), fmt(y)), stroke="#FFFFFF", stroke_width=2, stroke_linecap="round",
               opacity=0.6)
    # A float ring drifting on the far water.
    s.outline("M1010 %sa26 16 0 1 0 52 0a26 16 0 1 0 -52 0ZM1024 %sa12 7 0 1 1 24 0a12 7 0 1 1 -24 0Z" % (
        fmt(POOL_TOP + 60), fmt(POOL_TOP + 60)), look("petal_red"), 2, stroke=look(INK), fill_rule="evenodd")
    for a0, a1 in ((200, 250), (290, 340), (20, 70), (110, 160)):
        xa, ya = 1036 + 19 * math.cos(math.radians(a0)), POOL_TOP + 60 + 11.5 * math.sin(math.radians(a0))
        xb, yb = 1036 + 19 * math.cos(math.radians(a1)), POOL_TOP + 60 + 11.5 * math.sin(math.radians(a1))
        s.path("M%s %sA19 11.5 0 0 1 %s %s" % tuple(fmt(v) for v in (xa, ya, xb, yb)), stroke=look("#FFFDF5"),
               stroke_width=8)
    s.path("M1016 %sa22 12 0 0 1 20 -10" % fmt(POOL_TOP + 56), stroke="#FFFFFF", stroke_width=2, opacity=0.7,
           stroke_linecap="round")
    # A ladder at the far end.
    for dx in (0, 26):
        s.outline("M%s %sL%s %sQ%s %s %s %s" % tuple(fmt(float(v)) for v in (
            1090 + dx, POOL_TOP + 30, 1090 + dx, POOL_TOP - 18, 1090 + dx, POOL_TOP - 30, 1102 + dx, POOL_TOP - 26)),
            "none", 4, stroke=look("metal_light"))
    for y in (POOL_TOP + 6, POOL_TOP + 20):
        s.line(1090, y, 1116, y, look("metal"), 3)
    flower_bed(s, look, rnd, 232, 260, 80, POOL_TOP - 12, "bed1")
    flower_bed(s, look, rnd, 232, 260, POOL_BOTTOM + 12, 580, "bed2")
    stone_edge(s, look, 232, 580, 1400, 600)
    # Bushes and a garden gnome-less path in the far yard.
    for bx, by, r in ((1240, 150, 40), (1300, 500, 46), (1180, 520, 30)):
        s.circle(bx, by, r, look("leaf"), stroke=look(INK), stroke_width=2)
        s.circle(bx - r * 0.25, by - r * 0.3, r * 0.55, look("leaf_light"), opacity=0.6)
        s.ellipse(bx, by + r * 0.85, r * 0.9, r * 0.2, "#000000", opacity=0.2)
    back_house(s, look, rnd, night)
    return s


def fog_panel():
    """The fog bank that rolls over the lawn from the street side: soft banks of elongated puffs, lit on
    their upper left, thin at the leading (left) edge and thick towards the street. It stands at the
    fog's origin (global x 280) and runs past the lawn's end."""
    rnd = random.Random(41)
    s = Svg(760, 600)
    body = "#C3CDE2"
    s.rect(0, 0, 760, 600, s.linear("veil", 0, 0, 760, 0, [(0, body, 0), (0.18, body, 0.45), (1, body, 0.65)]))
    # One unit puff of each kind, stretched into place: the loader draws radial gradients in user space.
    puff = s.radial("puff", 0, 0, 1, [(0, body, 0.7), (0.6, body, 0.45), (1, body, 0)])
    lit = s.radial("lit", 0, 0, 1, [(0, "#F2F5FB", 0.45), (1, "#F2F5FB", 0)])
    foot = s.radial("foot", 0, 0, 1, [(0, "#6F7FA6", 0.3), (1, "#6F7FA6", 0)])

    def blob(x, y, rx, ry, fill):
        # Thin at the leading edge, so the bank has no hard front.
        s.circle(0, 0, 1, fill, transform="matrix(%s 0 0 %s %s %s)" % (fmt(rx), fmt(ry), fmt(x), fmt(y)),
                 opacity=min(1.0, max(0.0, (x - rx * 0.5) / 150.0)))

    for band, y in enumerate(range(40, 640, 84)):
        x = rnd.uniform(60, 120) + (band % 2) * 50
        while x < 800:
            rx, ry = rnd.uniform(80, 130), rnd.uniform(38, 56)
            cy = y + rnd.uniform(-10, 10)
            blob(x, cy + ry * 0.6, rx * 0.9, ry * 0.5, foot)
            blob(x, cy, rx, ry, puff)
            blob(x - rx * 0.25, cy - ry * 0.35, rx * 0.55, ry * 0.45, lit)
            x += rx * rnd.uniform(1.1, 1.5)
    return s


# ---------------------------------------------------------------- the roof


def slope_y(x):
    """The roof's rise over the lawn's flat y at picture x: 40 px at the house end, flat from x 580."""
    return -40.0 * (580 - x) / 320 if x < 580 else 0.0


def roof_line(x0, x1, y):
    xs = [x0] + ([580] if x0 < 580 < x1 else []) + [x1]
    return [(x, y + slope_y(x)) for x in xs]


def roof(night, moon_night=False):
    look = Look(night)
    rnd = random.Random(31 if not moon_night else 37)
    s = Svg(W, H)
    if night:
        sky(s, look, "#0B1026", "#33407A", 0, 600, clip=(0, 1000, 100))
        stars(s, rnd, 0, 1400, 2, 300, 140 if moon_night else 80)
        if moon_night:
            moon(s, 860, 40, 72, "big_moon")
        else:
            moon(s, 1200, 60, 22)
    else:
        sky(s, look, "#5DB5EA", "#D8F2FF", 0, 600, clip=(0, 1000, 100))
        sun(s, 1250, 60, 26)
        for x, y, k in ((300, 30, 0.8), (700, 18, 0.6), (1060, 120, 1.0), (1260, 260, 0.8), (880, 300, 0.6)):
            cloud(s, look, x, y, k, 0.95)
    # The town far below the eaves: roofs and tree tops, soft and pale.
    far = look("#8FB4C9") if not night else look("#2D3A66")
    for i, x in enumerate(range(990, 1400, 70)):
        top = 360 + (i % 3) * 30
        s.path(poly([(x, 600), (x, top + 30), (x + 35, top), (x + 70, top + 30), (x + 70, 600)]), far)
        s.rect(x + 20, top + 60, 14, 16, look("#FFE9A8") if night else shade(far, 0.3))
    tree_line(s, look, rnd, 990, 1400, 560, 50, "#6E9E74" if not night else "#2F4F4A", "town_trees")
    # The roof: courses of shingles following the slope, two reds alternating, a joint every 24 px.
    # Red clay by day; the moon night's roof is slate, which the moonlight turns blue-grey.
    tile = look("#7D8898" if moon_night else "#B25B44")
    tile2 = look("#6E7888" if moon_night else "#A14F3B")
    dark = shade(tile, -0.5)
    ridge = 62
    x_end = 1000
    course = 20
    s.path(poly(roof_line(0, x_end, ridge) + [(x_end, 600), (0, 600)]), tile)
    # Upper courses lie over lower ones, so the courses are laid from the eaves up.
    courses = list(range(int((600 + 60 - ridge) / course)))

    def tab_bottom(x, y):
        return y + course + 4 + slope_y(x)

    def scallops(xs, y):
        return "".join("Q%s %s %s %s" % (fmt((xa + xb) / 2.0), fmt(y + course + 10 + slope_y((xa + xb) / 2.0)),
                                         fmt(float(xb)), fmt(tab_bottom(xb, y))) for xa, xb in zip(xs, xs[1:]))

    # The fills first, from the eaves up; then every course's edges, joints and lit rims together, which no
    # fill covers. The slope at the house end faces the light, the flat run beyond lies in shade.
    for k in reversed(courses):
        y = ridge + k * course
        off = 12 * (k % 2)
        grid = list(range(x_end - 24 + off, 0, -24))
        colour = tile if k % 2 else tile2
        # The slope is laid in short runs, each rasterised over only the rows it spans.
        for lo, hi, light in ((580, x_end, -0.08), (435, 580, 0.1), (290, 435, 0.1), (145, 290, 0.1), (0, 145, 0.1)):
            xs = [hi] + [x for x in grid if lo < x < hi] + [lo]
            top = roof_line(lo, hi, y)
            d = "M" + pts(top[:1]) + "L" + pts(top[1:]) + "L%s %s" % (fmt(float(hi)), fmt(tab_bottom(hi, y)))
            s.path(d + scallops(xs, y) + "Z", shade(colour, light))
    for k in reversed(courses):
        y = ridge + k * course
        off = 12 * (k % 2)
        xs = [x_end] + list(range(x_end - 24 + off, 0, -24)) + [0]
        for xa, xb in zip(xs, xs[1:]):
            if rnd.random() < 0.16:
                mid = (xa + xb) / 2
                s.path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % tuple(fmt(float(v)) for v in (
                    xb, y + 6 + slope_y(xb), xb, tab_bottom(xb, y), mid, y + course + 10 + slope_y(mid),
                    xa, tab_bottom(xa, y), xa, y + 6 + slope_y(xa))),
                    rnd.choice((shade(tile, -0.35), shade(tile, 0.25))), opacity=0.45, batch="tabs")
        s.path("".join("M%s %sl0 -13" % (fmt(float(x)), fmt(tab_bottom(x, y))) for x in xs[1:-1]), stroke=dark,
               stroke_width=1.5, opacity=0.7, batch="joints")
        s.path("M%s %s" % (fmt(float(x_end)), fmt(tab_bottom(x_end, y))) + scallops(xs, y), stroke=dark,
               stroke_width=2, stroke_linejoin="round", opacity=0.9, batch="edges")
        rim = roof_line(0, x_end, y + 8)
        s.path("M" + pts(rim[:1]) + "L" + pts(rim[1:]), stroke=shade(tile, 0.35), stroke_width=1.5, opacity=0.5,
               batch="rims")
    s.line(580, ridge + 4, 580, 600, shade(tile, -0.5), 3, opacity=0.6)
    s.line(583, ridge + 4, 583, 600, shade(tile, 0.4), 1.5, opacity=0.6)
    # Ridge cap along the top.
    cap = roof_line(0, x_end, ridge)
    s.outline("M" + pts(cap[:1]) + "L" + pts(cap[1:]), "none", 12, stroke=look(INK))
    s.path("M" + pts(cap[:1]) + "L" + pts(cap[1:]), stroke=shade(tile, -0.2), stroke_width=8)
    s.path("M" + pts(cap[:1]) + "L" + pts(cap[1:]), stroke=shade(tile, 0.3), stroke_width=2, transform="translate(0 -2)")
    # Moss in the shade of the tabs, a vent pipe and an aerial on the ridge.
    for _ in range(14):
        mx, my = rnd.uniform(600, 990), rnd.uniform(ridge + 40, 590)
        s.ellipse(mx, my, rnd.uniform(8, 16), rnd.uniform(3, 5), look("#6F8F3A"), opacity=0.55, batch="moss")
        s.ellipse(mx - 3, my - 1.5, 5, 2, look("#A3C25A"), opacity=0.5, batch="moss")
    s.outline(poly([(700, ridge - 34), (712, ridge - 34), (712, ridge + 2), (700, ridge + 2)]), look("metal"), 2,
              stroke=look(INK))
    s.outline(poly([(694, ridge - 40), (718, ridge - 40), (716, ridge - 32), (696, ridge - 32)]), look("metal_dark"), 2,
              stroke=look(INK))
    s.line(703, ridge - 30, 703, ridge - 2, look("metal_light"), 2)
    s.outline("M900 %sL900 %sM884 %sL916 %sM888 %sL912 %s" % tuple(fmt(float(v)) for v in (
        ridge, ridge - 52, ridge - 44, ridge - 44, ridge - 34, ridge - 34)), "none", 3, stroke=look("metal_dark"))
    # Chimney on the upper roof at the house end.
    brick = look("#B5654A")
    s.outline(poly([(120, 0), (200, 0), (200, 120), (120, 120)]), brick, 2.5, stroke=look(INK))
    for y in range(8, 120, 14):
        off = 0 if (y // 14) % 2 else 10
        for x in range(110 + off, 200, 20):
            s.rect(max(x, 121), y, min(18, 199 - max(x, 121)), 12, brick, stroke=look("#7E3F2C"), stroke_width=1)
    s.rect(122, 2, 20, 116, "#FFFFFF", opacity=0.12)
    # Light from the top left over the whole roof, and the lanes' soft cell edges.
    for c in range(1, 9):
        x = LAWN_X + c * CELL_W
        s.line(x, 80 + slope_y(x) + 4, x, 576, dark, 2, opacity=0.18)
    for r in range(1, 5):
        line = roof_line(LAWN_X, LAWN_RIGHT, 80 + 100 * r)
        s.path("M" + pts(line[:1]) + "L" + pts(line[1:]), stroke=dark, stroke_width=3, opacity=0.22)
    # The eaves at the far end: fascia board and gutter.
    s.outline(poly([(x_end - 6, ridge - 4), (x_end + 12, ridge - 4), (x_end + 12, 600), (x_end - 6, 600)]),
              look("#FFFDF5"), 2.5, stroke=look(INK))
    s.outline(poly([(x_end + 12, ridge + 6), (x_end + 26, ridge + 6), (x_end + 26, 600), (x_end + 12, 600)]),
              look("metal"), 2, stroke=look(INK))
    s.line(x_end + 16, ridge + 10, x_end + 16, 598, look("metal_light"), 2)
    # The roof hatch at the house end: a little dormer over the door the zombies would go through.
    s.outline(poly([(60, 262), (130, 214), (200, 262), (190, 270), (130, 228), (70, 270)]), look("#8C3A2C"), 2.5,
              stroke=look(INK))
    s.outline(poly([(72, 268), (130, 230), (188, 268), (188, 460), (72, 460)]), look("#E9D6AE"), 2.5, stroke=look(INK))
    s.rect(80, 300, 90, 150, look("soil_dark"))
    s.outline(poly([(68, 456), (192, 456), (196, 470), (64, 470)]), look("#FFFDF5"), 2, stroke=look(INK))
    return s

# ---------------------------------------------------------------- indoors: cellar, stair, garage


def stone_wall(s, look, rnd, x0, y0, x1, y1, colour="stone", block=(44, 26), gid="swall"):
    base = look(colour)
    s.rect(x0, y0, x1 - x0, y1 - y0, s.linear(gid, x0, y0, x1, y1, [(0, shade(base, 0.1)), (1, shade(base, -0.3))]))
    bw, bh = block
    row = 0
    y = y0
    while y < y1:
        off = 0 if row % 2 else bw / 2
        x = x0 - off
        while x < x1:
            w = bw * rnd.uniform(0.85, 1.1)
            fill = shade(base, rnd.choice((-0.12, -0.04, 0.04, 0.12)))
            xa, xb = max(x, x0), min(x + w - 3, x1)
            if xb > xa + 2:
                s.rect(xa, y, xb - xa, min(bh - 3, y1 - y), fill, stroke=shade(base, -0.5), stroke_width=1.2,
                       batch=gid)
                s.line(xa + 2, y + 2, xb - 3, y + 2, shade(base, 0.3), 1.5, opacity=0.7, batch=gid)
            x += w
        y += bh
        row += 1


def soil_beds(s, look, rnd, rows, x0=LAWN_X, x1=LAWN_RIGHT):
    """Cellar beds: dark tilled earth with furrows and moss, each lane a bed edged in boards."""
    earth = look("#6E4B34")
    for r, (top, bottom) in enumerate(rows):
        for c in range(int((x1 - x0) / CELL_W)):
            base = lit(earth if (c + r) % 2 == 0 else shade(earth, 0.08), x0 + (c + 0.5) * CELL_W, (top + bottom) / 2)
            s.rect(x0 + c * CELL_W, top, CELL_W, bottom - top, base)
        # Three raked ridges a bed, lit on their upper side.
        for i in range(3):
            y = top + (bottom - top) * (i + 0.5) / 3
            s.rect(x0, y - 9, x1 - x0, 9, shade(earth, 0.22), opacity=0.5)
            s.rect(x0, y, x1 - x0, 6, look("soil_dark"), opacity=0.55)
        for _ in range(28):
            px, py = rnd.uniform(x0 + 4, x1 - 4), rnd.uniform(top + 6, bottom - 6)
            s.ellipse(px, py, rnd.uniform(2, 4), rnd.uniform(1.5, 2.5), look(rnd.choice(("stone", "stone_light", "soil_dark"))),
                      opacity=0.8, batch="pebbles")
        for _ in range(10):
            mx, my = rnd.uniform(x0 + 10, x1 - 20), rnd.uniform(top + 10, bottom - 10)
            s.ellipse(mx, my, rnd.uniform(10, 18), rnd.uniform(4, 7), look("#5F7F34"), opacity=0.85, batch="moss")
            s.ellipse(mx - 3, my - 2, 6, 2.5, look("#A3C25A"), opacity=0.8, batch="moss")
        for _ in range(6):
            tuft(s, look, rnd.uniform(x0 + 8, x1 - 16), rnd.uniform(top + 14, bottom - 4), 0.8)
    for c in range(1, 9):
        s.box_rect(x0 + c * CELL_W - 6, rows[0][0], 12, rows[-1][1] - rows[0][0], True,
                   [(0, INK, 0), (0.5, INK, 0.25), (1, INK, 0)], "bed_edge_v")
    for r, (top, bottom) in enumerate(rows):
        s.outline(poly([(x0, top - 4), (x1, top - 4), (x1, top + 4), (x0, top + 4)]), look("nut"), 1.5,
                  stroke=look(INK))
        s.line(x0 + 2, top - 2, x1 - 2, top - 2, look("nut_light"), 1.5)
    s.outline(poly([(x0, rows[-1][1] - 4), (x1, rows[-1][1] - 4), (x1, rows[-1][1] + 4), (x0, rows[-1][1] + 4)]),
              look("nut"), 1.5, stroke=look(INK))


def light_cone(s, x_top, w_top, x_bot, w_bot, y0, y1, colour, opacity, gid):
    s.path(poly([(x_top, y0), (x_top + w_top, y0), (x_bot + w_bot, y1), (x_bot, y1)]),
           s.linear(gid, 0, y0, 0, y1, [(0, colour, opacity), (1, colour, 0)]))


def bulb(s, look, x, y, gid):
    s.line(x, 0, x, y - 8, look(INK), 2)
    s.circle(x, y, 70, s.radial(gid, x, y, 70, [(0, "#FFE6A0", 0.55), (1, "#FFE6A0", 0)]))
    s.outline(poly([(x - 5, y - 10), (x + 5, y - 10), (x + 5, y - 4), (x - 5, y - 4)]), look("metal"), 1.5,
              stroke=look(INK))
    s.circle(x, y + 2, 7, "#FFF3C4", stroke=look(INK), stroke_width=1.5)


def house_door_wall(s, look, rnd, wall_colour, frame_colour, gid):
    """The house end indoors: a wall with the door into the house and a step before it."""
    s.rect(226, 80, 34, 520, look(shade(wall_colour, -0.35)))
    stone_wall(s, look, rnd, 0, 0, 236, 600, wall_colour, gid=gid)
    s.outline(poly([(70, 290), (180, 290), (180, 452), (70, 452)]), look(frame_colour), 2.5, stroke=look(INK))
    s.rect(80, 300, 90, 150, look("soil_dark"))
    s.outline(poly([(60, 452), (190, 452), (196, 476), (54, 476)]), look("stone_light"), 2, stroke=look(INK))
    s.rect(226, 0, 10, 600, look(INK), opacity=0.25)


def cellar():
    look = Look(False)
    rnd = random.Random(51)
    s = Svg(W, H)
    stone_wall(s, look, rnd, 0, 0, W, 84, "stone", gid="cwall")
    # Small high windows with daylight falling in.
    for x in (420, 760, 1120):
        s.outline(poly([(x, 10), (x + 70, 10), (x + 70, 48), (x, 48)]), look("nut_dark"), 2.5, stroke=look(INK))
        s.rect(x + 5, 15, 60, 28, s.linear("cwin%d" % x, 0, 15, 0, 43, [(0, "#CDEFFF"), (1, "#86CC5E")]))
        s.line(x + 35, 15, x + 35, 43, look("nut_dark"), 3)
        light_cone(s, x + 5, 60, x - 50, 150, 48, 420, "#FFF6D0", 0.28, "cone%d" % x)
    # Pipes along the wall.
    s.outline("M240 62L1400 62", "none", 9, stroke=look(INK))
    s.path("M240 62L1400 62", stroke=look("metal"), stroke_width=6)
    s.line(240, 60, 1400, 60, look("metal_light"), 1.5)
    for x in range(300, 1400, 180):
        s.outline(poly([(x, 55), (x + 10, 55), (x + 10, 69), (x, 69)]), look("metal_dark"), 1.5, stroke=look(INK))
    s.rect(236, 80, 1164, 520, look("soil_dark"))
    rows = [(80 + 100 * r, 180 + 100 * r) for r in range(5)]
    soil_beds(s, look, rnd, rows)
    # The far end: flagstones, barrels and the open bulkhead doors at the top right.
    s.rect(984, 84, 416, 516, look("stone_dark"))
    for y in range(84, 600, 44):
        for i, x in enumerate(range(984, 1400, 58)):
            yy = y + (22 if i % 2 else 0)
            s.rect(x + 2, yy + 2, 54, 40, shade(look("stone"), rnd.choice((-0.2, -0.1, 0.0))),
                   stroke=look("#3F434B"), stroke_width=1.5, batch="flags")
    light_cone(s, 1150, 150, 1060, 300, 84, 600, "#FFF6D0", 0.3, "bulk_cone")
    for bx, by in ((1250, 460), (1300, 520), (1230, 540)):
        s.outline(poly([(bx - 24, by - 50), (bx + 24, by - 50), (bx + 28, by), (bx - 28, by)]), look("nut"), 2,
                  stroke=look(INK))
        for yy in (by - 40, by - 12):
            s.line(bx - 26, yy, bx + 26, yy, look("metal_dark"), 3)
        s.line(bx - 14, by - 46, bx - 16, by - 4, look("nut_light"), 2)
    bulb(s, look, 500, 60, "b1")
    bulb(s, look, 860, 60, "b2")
    s.rect(236, 84, 1164, 10, "#000000", opacity=0.25)
    house_door_wall(s, look, rnd, "#9A8F84", "nut", "chouse")
    # Wooden stairs up to the door.
    for i in range(4):
        s.outline(poly([(60 + i * 6, 476 + i * 28), (196 - i * 6 + 30, 476 + i * 28), (196 - i * 6 + 30, 504 + i * 28),
                        (60 + i * 6, 504 + i * 28)]), look("nut_light" if i % 2 else "nut"), 2, stroke=look(INK))
    # The cellar's far corners sink into the dark.
    s.rect(0, 520, W, 80, s.linear("dark_floor", 0, 520, 0, 600, [(0, "#000000", 0), (1, "#000000", 0.35)]))
    s.rect(1240, 0, 160, 520, s.linear("dark_end", 1240, 0, 1400, 0, [(0, "#000000", 0), (1, "#000000", 0.35)]))
    return s


def stair():
    look = Look(False)
    rnd = random.Random(61)
    s = Svg(W, H)
    sky(s, look, "#6EC0EE", "#CDEFFF", 0, 90)
    cloud(s, look, 600, 20, 0.6, 0.9)
    tree_line(s, look, rnd, 236, 1400, 62, 40, "#5E9C5A", "st_trees")
    # A stone balustrade along the top.
    s.rect(236, 40, 1164, 44, look("stone_light"))
    for x in range(240, 1400, 28):
        s.outline("M%s 80L%s 54Q%s 46 %s 54L%s 80Z" % tuple(fmt(float(v)) for v in (x + 4, x + 6, x + 12, x + 18, x + 20)),
                  look("#E3E0D8"), 1.5, stroke=look(INK))
    s.outline(poly([(236, 36), (1400, 36), (1400, 46), (236, 46)]), look("#E3E0D8"), 2, stroke=look(INK))
    s.outline(poly([(236, 78), (1400, 78), (1400, 86), (236, 86)]), look("stone"), 2, stroke=look(INK))
    # Two wide flights of steps, one per lane; each column is a tread, its riser at the left.
    rows = [(80, 330), (330, 580)]
    for r, (top, bottom) in enumerate(rows):
        for c in range(9):
            x = LAWN_X + c * CELL_W
            tread = lit(shade(look("#CFC6B4"), 0.06 if c % 2 else -0.02), x + 40, (top + bottom) / 2)
            # Each tread is lit at its front edge and darkens towards the next riser.
            s.box_rect(x, top, CELL_W, bottom - top, True,
                       [(0, shade(tread, 0.25)), (0.6, tread), (1, shade(tread, -0.18))], "tread")
            s.box_rect(x, top, 12, bottom - top, True,
                       [(0, shade(look("#CFC6B4"), -0.15)), (1, shade(look("#CFC6B4"), -0.4))], "riser")
            s.line(x + 12, top, x + 12, bottom, look("#FFFFFF"), 2.5, opacity=0.7)
            for _ in range(2):
                cx, cy = rnd.uniform(x + 20, x + 70), rnd.uniform(top + 20, bottom - 20)
                s.path("M%s %sl6 8l-3 10" % (fmt(cx), fmt(cy)), stroke=shade(tread, -0.3), stroke_width=1.2)
            s.box_rect(x + 12, top, 14, bottom - top, True, [(0, INK, 0.22), (1, INK, 0)], "nosing")
            s.line(x, top, x, bottom, look(INK), 2.5, opacity=0.8)
        # A runner down the middle of the flight.
        mid = (top + bottom) / 2
        s.rect(LAWN_X, mid - 44, LAWN_RIGHT - LAWN_X, 88, look("#B3322A"), opacity=0.9)
        s.line(LAWN_X, mid - 38, LAWN_RIGHT, mid - 38, look("sun_core"), 2.5, opacity=0.8)
        s.line(LAWN_X, mid + 38, LAWN_RIGHT, mid + 38, look("sun_core"), 2.5, opacity=0.8)
        for c in range(9):
            x = LAWN_X + c * CELL_W
            s.rect(x, mid - 44, 12, 88, "#000000", opacity=0.3)
            s.rect(x + 12, mid - 44, 30, 88, "#FFFFFF", opacity=0.1)
            s.outline(poly([(x + 10, mid - 47), (x + 15, mid - 47), (x + 15, mid + 47), (x + 10, mid + 47)]),
                      look("sun_glow"), 1.2, stroke=look(INK))
            # A baluster of the banister at the side of each step.
            for by in (top + 6, bottom - 6):
                s.circle(x + 40, by, 5, look("#E3E0D8"), stroke=look(INK), stroke_width=1.5)
    # The side walls of the flights, seen from the front: their tops step up with the treads, so the
    # stair reads as rising from the house to the landing.
    s.rect(236, 570, W - 236, 30, look("stone_dark"))
    for base in (336, 600):
        top = base - 14
        steps = [(236, top + 2)]
        for c in range(9):
            x = LAWN_X + c * CELL_W
            rise = top - c * 2.5
            steps += [(x, rise + 2.5), (x, rise)]
        steps += [(LAWN_RIGHT, top - 22.5), (LAWN_RIGHT + 20, top - 22.5), (LAWN_RIGHT + 20, base), (236, base)]
        s.outline(poly(steps), look("stone"), 2, stroke=look(INK))
        s.path("M" + pts(steps[:1]) + "L" + pts(steps[1:-3]), stroke=look("stone_light"), stroke_width=2,
               transform="translate(2 3)")
    s.rect(LAWN_RIGHT + 20, 578, W - LAWN_RIGHT - 20, 22, look("stone"), stroke=look(INK), stroke_width=2)
    # Top landing at the far end with a garden gate onto the street.
    s.rect(980, 86, 420, 492, s.linear("landing", 980, 86, 1400, 578, [(0, look("#D8D0BF")), (1, look("#B3A994"))]))
    for y in range(86, 578, 40):
        s.line(980, y, 1400, y, look("#9C927E"), 1.5)
    for x in (1120, 1240):
        s.outline(poly([(x, 90), (x + 20, 90), (x + 20, 570), (x, 570)]), look("stone_light"), 2, stroke=look(INK))
    for y in range(120, 560, 30):
        s.line(1140, y, 1240, y, look(INK), 3)
    s.line(1140, 96, 1240, 96, look(INK), 4)
    for bx, by in ((1040, 160), (1040, 480)):
        s.outline(poly([(bx - 26, by), (bx + 26, by), (bx + 20, by + 44), (bx - 20, by + 44)]), look("#C46A3E"), 2,
                  stroke=look(INK))
        s.circle(bx, by - 16, 28, look("leaf"), stroke=look(INK), stroke_width=2)
        s.circle(bx - 8, by - 24, 14, look("leaf_light"), opacity=0.7)
    house_door_wall(s, look, rnd, "#C9B79A", "#FFFDF5", "shouse")
    return s


def garage():
    look = Look(False)
    rnd = random.Random(71)
    s = Svg(W, H)
    # The back wall: pegboard with tools and a shelf.
    s.rect(0, 0, W, 84, s.linear("gwall", 0, 0, 0, 84, [(0, look("#C9C2B2")), (1, look("#A99F8A"))]))
    s.rect(300, 8, 560, 62, look("#C8A577"), stroke=look(INK), stroke_width=2)
    for x in range(312, 860, 14):
        for y in range(16, 66, 14):
            s.circle(x, y, 1.6, look("nut_dark"), opacity=0.8)
    # Tools on the board.
    s.outline("M340 20L340 60M330 20L350 20L350 30L330 30Z", look("metal"), 2.5, stroke=look(INK))
    s.outline(poly([(380, 18), (440, 18), (440, 30), (390, 60), (380, 60)]), look("metal_light"), 2, stroke=look(INK))
    s.outline(poly([(380, 18), (394, 18), (394, 30), (380, 30)]), look("petal_red"), 2, stroke=look(INK))
    s.outline("M470 18a8 8 0 1 0 0.1 0M470 26L470 62", "none", 5, stroke=look(INK))
    s.path("M470 26L470 62", stroke=look("metal"), stroke_width=3)
    s.outline(poly([(500, 16), (516, 16), (516, 46), (500, 46)]), look("sun_glow"), 2, stroke=look(INK))
    s.line(508, 46, 508, 64, look("metal_dark"), 3)
    s.outline("M560 60Q540 30 570 20Q600 30 580 60Z", look("leaf"), 2, stroke=look(INK))
    s.outline(poly([(640, 40), (840, 40), (840, 48), (640, 48)]), look("nut"), 2, stroke=look(INK))
    for x, col in ((650, "petal_red"), (690, "water"), (730, "sun_core"), (790, "leaf")):
        s.outline(poly([(x, 18), (x + 30, 18), (x + 30, 40), (x, 40)]), look(col), 2, stroke=look(INK))
        s.rect(x + 4, 20, 6, 18, "#FFFFFF", opacity=0.35)
    # Concrete floor: one slab per cell with a sawn joint at each edge.
    lane_h = 125
    rows = [(80 + lane_h * r, 80 + lane_h * (r + 1)) for r in range(4)]
    s.rect(236, 80, W - 236, 520, look("#A8A59E"))
    for r, (top, bottom) in enumerate(rows):
        for c in range(9):
            x = LAWN_X + c * CELL_W
            s.rect(x, top, CELL_W, lane_h, lit(shade(look("#B5B2AA"), 0.06 if (c + r) % 2 else -0.03), x + 40, top + 62))
            for _ in range(5):
                s.circle(rnd.uniform(x + 4, x + 76), rnd.uniform(top + 4, bottom - 4), rnd.uniform(1, 2.2),
                         look("#8E8B84"), opacity=0.6)
    joint = [(0, INK, 0), (0.5, INK, 0.3), (1, INK, 0)]
    for c in range(1, 9):
        s.box_rect(LAWN_X + c * CELL_W - 4, 80, 8, 500, True, joint, "joint_v")
    for r in range(1, 4):
        s.box_rect(LAWN_X, 80 + lane_h * r - 4, 720, 8, False, joint, "joint_h")
    # Painted bay lines along the lanes, oil stains and tyre marks.
    for r in range(1, 4):
        y = 80 + lane_h * r
        for x in range(LAWN_X + 10, LAWN_RIGHT, 60):
            s.rect(x, y - 3, 40, 6, look("sun_core"), opacity=0.85)
    for ox, oy, rx in ((420, 270, 30), (700, 420, 38), (880, 160, 24)):
        s.ellipse(ox, oy, rx, rx * 0.55, "#3A3632", opacity=0.35)
        s.ellipse(ox - 6, oy - 3, rx * 0.5, rx * 0.25, "#2A2622", opacity=0.3)
    for y in (300, 360):
        s.path("M%s %sC600 %s 800 %s 1000 %s" % (fmt(LAWN_X + 300), fmt(y), fmt(y - 20), fmt(y + 30), fmt(y)),
               stroke="#3A3632", stroke_width=10, opacity=0.12)
    s.rect(236, 80, W - 236, 10, "#000000", opacity=0.2)
    # The open garage door at the far end, the driveway in daylight beyond.
    s.rect(1000, 84, 300, 516, s.linear("drive", 1000, 0, 1300, 0, [(0, look("#C9CDD4")), (1, mix("#E4E7EB", "#FFF6D0", 0.4))]))
    for y in range(84, 600, 64):
        s.line(1000, y, 1400, y, look("stone"), 1.5)
    s.rect(1300, 84, 100, 516, look("grass"))
    s.outline(poly([(990, 0), (1010, 0), (1010, 600), (990, 600)]), look("#E4E1D8"), 2, stroke=look(INK))
    s.outline(poly([(990, 0), (1400, 0), (1400, 30), (990, 30)]), look("#E4E1D8"), 2, stroke=look(INK))
    for y in (8, 16, 24):
        s.line(996, y, 1400, y, look("#B9B4A8"), 1.5)
    s.rect(1010, 30, 390, 14, "#000000", opacity=0.2)
    house_door_wall(s, look, rnd, "#C9C2B2", "#FFFDF5", "ghouse")
    # A workbench against the house wall and steps to the door.
    for i in range(2):
        s.outline(poly([(54 - i * 8, 476 + i * 24), (196 + i * 8, 476 + i * 24), (196 + i * 8, 500 + i * 24),
                        (54 - i * 8, 500 + i * 24)]), look("stone_light" if i else "#D8D4CC"), 2, stroke=look(INK))
    return s

# ---------------------------------------------------------------- the house doors


def door_overlay(night, wallpaper, floor):
    """The inside seen through the open door (drawn under the zombies that walk in)."""
    look = Look(night)
    s = Svg(90, 150)
    s.rect(8, 8, 74, 140, look(shade(wallpaper, -0.45)))
    for x in range(12, 82, 12):
        s.rect(x, 8, 5, 104, look(shade(wallpaper, -0.3)), opacity=0.8)
    s.rect(8, 112, 74, 36, look(floor))
    for x in range(8, 82, 18):
        s.line(x, 112, x - 8, 148, look(shade(floor, -0.3)), 1.5)
    s.line(8, 112, 82, 112, INK, 1.5)
    # A picture on the wall and the light of a lamp further in.
    s.outline(poly([(30, 40), (60, 40), (60, 64), (30, 64)]), look("nut_light"), 1.5)
    s.rect(34, 44, 22, 16, look("water_light"))
    s.circle(45, 30, 40, s.radial("in_light", 45, 30, 40,
                                  [(0, "#FFE6A0", 0.45 if night else 0.25), (1, "#FFE6A0", 0)]))
    s.rect(8, 8, 74, 10, "#000000", opacity=0.3)
    s.rect(8, 8, 74, 140, "none", stroke=INK, stroke_width=2.5)
    return s


def door_mask(night, frame, door=None):
    """The door frame drawn over the zombies walking in, with the opened door leaf against the jamb."""
    look = Look(night)
    s = Svg(90, 150)
    f = look(frame)
    s.outline("M0 0L90 0L90 150L80 150L80 10L10 10L10 150L0 150Z", f, 2.5)
    s.path("M3 147L3 3L87 3", stroke=shade(f, 0.4), stroke_width=1.5, stroke_linecap="round",
           stroke_linejoin="round")
    s.line(86, 12, 86, 146, shade(f, -0.3), 2)
    if door:
        d = look(door)
        s.outline(poly([(0, 12), (8, 16), (8, 146), (0, 150)]), d, 1.5)
    s.outline(poly([(0, 140), (90, 140), (90, 150), (0, 150)]), look("stone"), 2.5)
    s.line(2, 142, 88, 142, look("stone_light"), 1.5)
    return s


DOORS = {
    # name: (night, frame colour, door leaf) for masks; overlays by their interior.
    "Background1GameoverMask": (False, "#FFFDF5", "petal_red"),
    "Background2GameoverMask": (True, "#FFFDF5", "petal_red"),
    "Background3GameoverMask": (False, "#FFFDF5", "water"),
    "Background4GameoverMask": (True, "#FFFDF5", "water"),
    "Background5GameoverMask": (False, "#E9D6AE", "nut"),
    "Background5GameoverMask2": (False, "#B77B3E", "nut_dark"),
    "Background5GameoverMask3": (False, "#FFFDF5", "nut"),
    "Background5GameoverMask4": (True, "#E9D6AE", "nut"),
    "Background5GameoverMask5": (False, "#FFFDF5", "stone"),
}

OVERLAYS = {
    "Background1GameoverInteriorOverlay": (False, "#E8C9A0", "nut"),
    "Background2GameoverInteriorOverlay": (True, "#E8C9A0", "nut"),
    "Background3GameoverInteriorOverlay": (False, "#CFE3D0", "stone_light"),
    "Background4GameoverInteriorOverlay": (True, "#CFE3D0", "stone_light"),
    "Background4GameoverInteriorOverlay2": (False, "#C9B08A", "nut_dark"),
    "Background4GameoverInteriorOverlay3": (False, "#B7A48A", "nut"),
    "Background4GameoverInteriorOverlay4": (True, "#C9B08A", "nut_dark"),
    "Background4GameoverInteriorOverlay6": (False, "#D8D2C0", "stone"),
}


def stair_foreground():
    """The stair's banister in front of the lower flight, over the 800 x 600 screen: drawn over the lawn
    once the battle's words are done, so the lower lane's zombies walk behind it."""
    look = Look(False)
    s = Svg(800, 600)
    # A soft shadow the rail throws on the steps behind it.
    s.box_rect(0, 528, 800, 20, False, [(0, INK, 0), (1, INK, 0.25)], "rail_shadow")
    # Balusters, vase-shaped, every 40 px, their light from the top left.
    for x in range(20, 800, 40):
        d = "M%s 600L%s 582Q%s 574 %s 566Q%s 560 %s 556L%s 556Q%s 560 %s 566Q%s 574 %s 582L%s 600Z" % tuple(
            fmt(float(v)) for v in (x - 7, x - 7, x - 11, x - 5, x - 3, x - 4, x + 4, x + 3, x + 5, x + 11, x + 7, x + 7))
        s.outline(d, lit(look("#E3E0D8"), x - 20, 560), 2, stroke=look(INK), batch="balusters")
        s.line(x - 3, 586, x - 3, 598, look("stone_light"), 2, opacity=0.8)
    # The handrail, lit along its top edge.
    s.box_rect(0, 544, 800, 14, True, [(0, look("stone_light")), (0.5, look("#D8D2C0")), (1, look("stone"))], "rail")
    s.line(0, 544, 800, 544, look(INK), 2.5)
    s.line(0, 558, 800, 558, look(INK), 2.5)
    s.line(0, 547, 800, 547, "#FFFFFF", 1.5, opacity=0.6)
    # The newel post at the house end, with its cap.
    s.outline(poly([(0, 530), (30, 530), (30, 600), (0, 600)]), look("stone_light"), 2.5, stroke=look(INK))
    s.outline(poly([(-4, 522), (34, 522), (34, 532), (-4, 532)]), look("#E3E0D8"), 2.5, stroke=look(INK))
    s.line(6, 536, 6, 596, "#FFFFFF", 2, opacity=0.5)
    return s


def main():
    front(False).save(BG, "background1.svg")
    front(True).save(BG, "background2.svg")
    back_yard(False).save(BG, "background3.svg")
    back_yard(True).save(BG, "background4.svg")
    roof(False).save(BG, "background5.svg")
    roof(True, moon_night=True).save(BG, "background6boss.svg")
    cellar().save(BG, "background7.svg")
    stair().save(BG, "background8.svg")
    stair_foreground().save(BG, "stair_foreground.svg")
    garage().save(BG, "background9.svg")
    pool_floor(False).save(BG, "pool_base.svg")
    pool_floor(True).save(BG, "pool_base_night.svg")
    pool_surface(False).save(BG, "pool.svg")
    pool_surface(True).save(BG, "pool_night.svg")
    for name, (night, frame, leaf) in DOORS.items():
        door_mask(night, frame, leaf).save(BG, name + ".svg")
    for name, (night, wallpaper, floor) in OVERLAYS.items():
        door_overlay(night, wallpaper, floor).save(BG, name + ".svg")
    fog_panel().save(FOG, "fog_panel.svg")


if __name__ == "__main__":
    main()

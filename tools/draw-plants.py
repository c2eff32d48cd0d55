#!/usr/bin/env python3
"""Draws the plants' rigs: their parts as SVG files, their rig.json and their animation clips.

Every part is drawn in its plant's own space: the origin is the cell's ground point, y grows
downwards and the plant faces right. The tool crops each picture to what it draws (its outlines
included) and sets the part's pivot from its joint, so a part's rest position is simply its joint
less its parent's joint. Run it from the repository root after changing a plant; it rewrites the
plant's parts under res/assets/reanim/ and its rig folder under res/assets/anim/<kind>/.

Style: res/assets/README.md (palette, 2.5 px ink silhouettes, 1.5 px inner lines, light from the
top left as a crescent on round shapes and a shade along the lower right).
"""
import json
import math
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "assets")
REANIM = os.path.join(ROOT, "reanim")
ANIM = os.path.join(ROOT, "anim")

INK = "#2B2118"
PUPIL = "#1A1410"
EYE = "#FFFDF5"
WHITE = "#FFFFFF"

# The palette of res/assets/README.md, with the shades the plants need.
C = {
    "leaf_dark": "#2F7D32", "leaf": "#4CAF50", "leaf_light": "#8BD66B", "leaf_shine": "#C8F08F",
    "stem": "#3E8E41", "pea": "#7CCB3A", "cheek": "#F28C8C",
    "ice_dark": "#3F93C4", "ice": "#8FD8FF", "ice_light": "#D2F0FF",
    "nut_dark": "#7A4A24", "nut": "#B77B3E", "nut_light": "#E0B06B",
    "cap_dark": "#6B45A3", "cap": "#9B6FD1", "cap_light": "#C9A9EE",
    "stalk_dark": "#C9B99A", "stalk": "#F1E6CC", "stalk_light": "#FFF9EA",
    "sun_glow": "#FFB300", "sun_core": "#FFE14D", "sun_light": "#FFF6B0",
    "petal_red": "#E2483D", "petal_red_dark": "#A8302A", "petal_red_light": "#F27D70",
    "petal_orange": "#F5A623", "berry": "#8E4FB8", "berry_dark": "#5F3182", "berry_light": "#B882DA",
    "water_dark": "#1F6FA8", "water": "#3F9BD6", "water_light": "#9ED7F5",
    "metal_dark": "#5A5F66", "metal": "#9AA1A9", "metal_light": "#D5DADF",
    "stone_dark": "#5E6470", "stone": "#8A909C", "stone_light": "#B9BEC7",
    "soil_dark": "#553820", "soil": "#7B5233", "night_sky_deep": "#10142A", "pumpkin_dark": "#C47A12",
    "fire": "#FF7A1A",
}

NUM = re.compile(r"-?\d+(?:\.\d+)?")


def f(v):
    """A number as the files write it: at most two decimals, no trailing zeros."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---------------------------------------------------------------------------------------------
# Shapes: an SVG fragment and the box it covers (outlines included).


class Shape:
    def __init__(self, svg, box):
        self.svg = svg
        self.box = box  # (x0, y0, x1, y1)


def union(boxes):
    boxes = [b for b in boxes if b]
    if not boxes:
        return None
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def grow(box, d):
    return (box[0] - d, box[1] - d, box[2] + d, box[3] + d)


def _paint(fill, stroke, width, opacity=None, fill_opacity=None, extra=""):
    a = 'fill="%s"' % (fill or "none")
    if fill_opacity is not None:
        a += ' fill-opacity="%s"' % f(fill_opacity)
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
    if opacity is not None:
        a += ' opacity="%s"' % f(opacity)
    return a + extra


def path(d, fill=None, stroke=INK, width=2.5, **kw):
    """A path of absolute M, L, Q, C and Z commands: its points bound the curve."""
    n = [float(v) for v in NUM.findall(d)]
    xs, ys = n[0::2], n[1::2]
    box = grow((min(xs), min(ys), max(xs), max(ys)), (width / 2 if stroke else 0) + 0.5)
    return Shape('<path d="%s" %s/>' % (d, _paint(fill, stroke, width, **kw)), box)


def line(d, colour, width=1.5, **kw):
    """An open stroke: inner lines, highlights and shades."""
    return path(d, None, colour, width, **kw)


def circle(cx, cy, r, fill, stroke=INK, width=2.5, **kw):
    box = grow((cx - r, cy - r, cx + r, cy + r), (width / 2 if stroke else 0) + 0.5)
    return Shape('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, width, **kw)), box)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=2.5, rotate=0, **kw):
    rot = ' transform="rotate(%s %s %s)"' % (f(rotate), f(cx), f(cy)) if rotate else ""
    r = max(rx, ry) if rotate else None
    ex, ey = (r, r) if rotate else (rx, ry)
    box = grow((cx - ex, cy - ey, cx + ex, cy + ey), (width / 2 if stroke else 0) + 0.5)
    return Shape('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s%s/>' % (f(cx), f(cy), f(rx), f(ry),
                 _paint(fill, stroke, width, **kw), rot), box)


def shift(dx, dy, shapes):
    """Shapes drawn in a picture of their own, placed with its top left at (dx, dy)."""
    inner = "".join(s.svg for s in shapes)
    b = union([s.box for s in shapes])
    return Shape('<g transform="translate(%s %s)">%s</g>' % (f(dx), f(dy), inner), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))


def ball(cx, cy, r, base, light, dark, spot=True, width=2.5):
    """A round, lit body: the fill, a crescent of light on the upper left, a shade on the lower right."""
    out = [circle(cx, cy, r, base, width=width)]
    out.append(line("M%s %s Q%s %s %s %s" % (f(cx - 0.74 * r), f(cy + 0.1 * r), f(cx - 0.72 * r), f(cy - 0.72 * r),
                                             f(cx - 0.05 * r), f(cy - 0.76 * r)), light, max(2.0, 0.18 * r)))
    out.append(line("M%s %s Q%s %s %s %s" % (f(cx + 0.8 * r), f(cy + 0.12 * r), f(cx + 0.68 * r), f(cy + 0.7 * r),
                                             f(cx + 0.12 * r), f(cy + 0.8 * r)), dark, max(2.0, 0.15 * r)))
    if spot:
        out.append(circle(cx - 0.42 * r, cy - 0.46 * r, max(1.2, 0.09 * r), WHITE, None, fill_opacity=0.7))
    return out


def eye(cx, cy, rx, ry, look=(1.6, 0.8), pupil=0.48):
    return [
        ellipse(cx, cy, rx, ry, EYE),
        ellipse(cx + look[0], cy + look[1], rx * pupil, ry * pupil, PUPIL, None),
        circle(cx - rx * 0.35, cy - ry * 0.42, max(1.2, rx * 0.27), WHITE, None, fill_opacity=0.7),
    ]


def shut_eye(cx, cy, rx):
    """A sleeping eye: a lid curve with a short lash line."""
    return [line("M%s %s Q%s %s %s %s" % (f(cx - rx), f(cy), f(cx), f(cy + rx * 0.7), f(cx + rx), f(cy)), INK, 2)]


def brow(x0, y0, x1, y1, bend=-2, width=2):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + bend
    return line("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(mx), f(my), f(x1), f(y1)), INK, width)


def leaf(x0, y0, x1, y1, bulge, base="leaf", light="leaf_light", dark="leaf_dark"):
    """A leaf from its base (x0, y0) to its tip (x1, y1), bulging sideways by bulge."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    nx, ny = -dy / n * bulge, dx / n * bulge
    a = (x0 + dx * 0.45 + nx, y0 + dy * 0.45 + ny)
    b = (x0 + dx * 0.55 - nx * 0.45, y0 + dy * 0.55 - ny * 0.45)
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x0), f(y0), f(a[0]), f(a[1]), f(x1), f(y1), f(b[0]), f(b[1]), f(x0), f(y0))
    vein = "M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(x0 + dx * 0.5 + nx * 0.15), f(y0 + dy * 0.5 + ny * 0.15),
                                    f(x0 + dx * 0.85), f(y0 + dy * 0.85))
    rim = "M%s %s Q%s %s %s %s" % (f(x0 + dx * 0.2 + nx * 0.4), f(y0 + dy * 0.2 + ny * 0.4), f(a[0]), f(a[1]),
                                   f(x0 + dx * 0.75 + nx * 0.35), f(y0 + dy * 0.75 + ny * 0.35))
    return [path(d, C[base]), line(rim, C[light], 2), line(vein, C[dark], 1.5)]


def svg_text(shapes, box):
    """The picture of shapes cropped to box (whole pixels); also its top left in plant space."""
    x0, y0 = math.floor(box[0]), math.floor(box[1])
    w, h = math.ceil(box[2]) - x0, math.ceil(box[3]) - y0
    body = "".join("    %s\n" % s.svg for s in shapes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <g transform="translate(%s %s)">\n%s  </g>\n</svg>\n' % (w, h, w, h, f(-x0), f(-y0), body)), (x0, y0)


# ---------------------------------------------------------------------------------------------
# Rigs and clips.


class Part:
    def __init__(self, name, joint, looks=None, parent=None, z=0, visible=True, rotation=0.0, scale=None):
        self.name = name
        self.joint = joint
        self.looks = looks or {}  # picture name -> shapes; the first is the rest look
        self.parent = parent
        self.z = z
        self.visible = visible
        self.rotation = rotation
        self.scale = scale


class Rig:
    ROOT = "Body/BodyCorrect"

    def __init__(self, kind):
        self.kind = kind
        self.parts = []
        self.by_name = {}
        self.clips = {}

    def add(self, name, joint, looks=None, parent=None, z=0, visible=True, rotation=0.0, scale=None):
        """A part; looks maps picture stems (without .svg) to shapes, or a bare list draws one picture
        named as the part."""
        if isinstance(looks, list):
            looks = {name: looks}
        p = Part(name, joint, looks, parent, z, visible, rotation, scale)
        self.parts.append(p)
        self.by_name[name] = p
        return p

    def marker(self, name, joint, parent=None):
        return self.add(name, joint, None, parent)

    def path(self, name):
        if name == "BodyCorrect":
            return self.ROOT
        if name == "Body":
            return "Body"
        p = self.by_name[name]
        return (self.path(p.parent) if p.parent else self.ROOT) + "/" + name

    def rest(self, name):
        p = self.by_name[name]
        parent = self.by_name[p.parent].joint if p.parent else (0, 0)
        return [p.joint[0] - parent[0], p.joint[1] - parent[1]]

    def pos(self, name, dx=0.0, dy=0.0):
        r = self.rest(name)
        return [round(r[0] + dx, 2), round(r[1] + dy, 2)]

    def texture(self, stem):
        return "res://assets/reanim/%s.svg" % stem

    def clip(self, name, length, loop=False):
        c = Clip(self, length, loop)
        self.clips[name] = c
        return c

    def write(self):
        rig_parts = []
        for p in self.parts:
            entry = {"name": p.name, "parent": self.path(p.parent) if p.parent else self.ROOT}
            if p.looks:
                box = union([union([s.box for s in shapes]) for shapes in p.looks.values()])
                origin = None
                for stem, shapes in p.looks.items():
                    text, origin = svg_text(shapes, box)
                    with open(os.path.join(REANIM, stem + ".svg"), "w") as out:
                        out.write(text)
                first = next(iter(p.looks))
                entry["texture"] = self.texture(first)
                entry["pivot"] = [round(p.joint[0] - origin[0], 2), round(p.joint[1] - origin[1], 2)]
            entry["position"] = self.rest(p.name)
            if p.rotation:
                entry["rotation"] = p.rotation
            if p.scale:
                entry["scale"] = p.scale
            if p.z:
                entry["z"] = p.z
            if not p.visible:
                entry["visible"] = False
            rig_parts.append(entry)
        folder = os.path.join(ANIM, self.kind)
        os.makedirs(folder, exist_ok=True)
        lines = ",\n".join("\t\t" + compact(e) for e in rig_parts)
        with open(os.path.join(folder, "rig.json"), "w") as out:
            out.write('{\n\t"format": 1,\n\t"parts": [\n%s\n\t]\n}\n' % lines)
        for name, c in self.clips.items():
            with open(os.path.join(folder, name + ".json"), "w") as out:
                out.write(c.text())


def compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


class Clip:
    def __init__(self, rig, length, loop):
        self.rig = rig
        self.length = length
        self.loop = loop
        self.tracks = []
        self.methods = []

    def track(self, part, prop, keys):
        """keys: (time, value) or (time, value, ease)."""
        out = []
        for k in keys:
            key = {"time": k[0], "value": k[1]}
            if len(k) > 2:
                key["ease"] = k[2]
            out.append(key)
        self.tracks.append({"path": self.rig.path(part), "property": prop, "keys": out})
        return self

    def move(self, part, keys):
        """Position keys as offsets from the part's rest position."""
        return self.track(part, "position", [(k[0], self.rig.pos(part, *k[1])) + tuple(k[2:]) for k in keys])

    def looks(self, part, keys):
        return self.track(part, "texture", [(t, self.rig.texture(stem)) for t, stem in keys])

    def call(self, time, method, path=None):
        m = {"time": time, "method": method}
        if path:
            m["path"] = path
        self.methods.append(m)
        return self

    def text(self):
        head = '{\n\t"format": 1,\n\t"length": %s,\n' % f(self.length)
        if self.loop:
            head += '\t"loop": true,\n'
        tracks = ",\n".join('\t\t{"path": "%s", "property": "%s",\n\t\t "keys": %s}' % (
            t["path"], t["property"], compact(t["keys"])) for t in self.tracks)
        body = head + '\t"tracks": [\n%s\n\t]' % tracks
        if self.methods:
            body += ',\n\t"methods": [\n%s\n\t]' % ",\n".join("\t\t" + compact(m) for m in self.methods)
        return body + "\n}\n"


# Attack calls: the shots are the attack component's, the other calls the plant's own.
SHOOT = ("_shoot_bullet", "AttackComponent")
SHOOT_2 = ("_shoot_bullet_2", "AttackComponent")


def shoot_call(clip, time, method=SHOOT):
    clip.call(time, method[0], method[1])


def breathe(clip, part, amount=(0.03, -0.03), at=None):
    """The idle's slow squash of a part: wider as it settles, taller as it rises."""
    half = clip.length / 2
    clip.track(part, "scale", [(0.0, [1, 1], "sine_in_out"), (half, [1 + amount[0], 1 + amount[1]], "sine_in_out"),
                               (clip.length, [1, 1])])


def sway(clip, part, lift=3, turn=0.04, rest_turn=0.0):
    half = clip.length / 2
    clip.move(part, [(0.0, (0, 0), "sine_in_out"), (half, (-1, -lift), "sine_in_out"), (clip.length, (0, 0))])
    clip.track(part, "rotation", [(0.0, rest_turn + turn, "sine_in_out"), (half, rest_turn - turn, "sine_in_out"),
                                  (clip.length, rest_turn + turn)])


def wilt(rig, head="Head", length=0.8):
    """Death: the head droops back, the plant sinks and fades into the ground."""
    c = rig.clip("death", length)
    c.track(head, "rotation", [(0.0, 0.0), (length * 0.5, -0.5, "quad_out"), (length, -0.7)])
    c.track("BodyCorrect", "scale", [(0.0, [1, 1]), (length * 0.2, [1.1, 0.9], "quad_out"), (length, [0.7, 0.15], "quad_in")])
    c.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (length * 0.4, [1, 1, 1, 1]), (length, [0.6, 0.5, 0.4, 0])])
    return c


# ---------------------------------------------------------------------------------------------
# The peashooter family: a lit round head on a curved stem, a snout that pops, two leaves.


def stem(x0, y0, x1, y1, bend=-5, colour="stem"):
    d = "M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(x0 + bend), f((y0 + y1) / 2), f(x1), f(y1))
    hl = "M%s %s Q%s %s %s %s" % (f(x0 - 1.5), f(y0 - 8), f(x0 + bend - 1), f((y0 + y1) / 2), f(x1 - 1), f(y1 + 6))
    return [line(d, INK, 9), line(d, C[colour], 4.5), line(hl, C["leaf_light"], 1.5)]


def foot_leaves(y=-2, span=26, base="leaf", light="leaf_light", dark="leaf_dark"):
    return (leaf(0, y, -span, y - 7, 14, base, light, dark) + leaf(0, y, span, y - 7, -14, base, light, dark))


def pea_head(cx, cy, r, base, light, dark, crest=None):
    """The round head with the tuft at its back and one big eye looking ahead."""
    tuft = crest if crest is not None else [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - r * 0.7), f(cy - r * 0.55), f(cx - r * 1.15), f(cy - r * 0.95), f(cx - r * 1.05), f(cy - r * 1.15),
        f(cx - r * 0.6), f(cy - r * 1.05), f(cx - r * 0.45), f(cy - r * 0.78)), C["leaf"])]
    return tuft + ball(cx, cy, r, base, light, dark, spot=False)


def snout(x0, cy, length, rim_r, base, dark, light):
    """The tube the peas leave by: from inside the head (x0) to its open rim."""
    x1 = x0 + length
    tube = "M%s %s L%s %s L%s %s L%s %s Z" % (f(x0), f(cy - rim_r * 0.72), f(x1), f(cy - rim_r * 0.82),
                                              f(x1), f(cy + rim_r * 0.82), f(x0), f(cy + rim_r * 0.72))
    return [path(tube, base), line("M%s %s L%s %s" % (f(x0 + 3), f(cy - rim_r * 0.5), f(x1 - 3), f(cy - rim_r * 0.55)), light, 2),
            ellipse(x1 + 1, cy, rim_r * 0.6, rim_r, base),
            ellipse(x1 + 2, cy, rim_r * 0.32, rim_r * 0.62, dark, INK, 1.5)]


PEA = ("pea", "leaf_shine", "leaf_dark")


def pea_shooter_rig(kind, owner, colours=PEA, leaf_colours=("leaf", "leaf_light", "leaf_dark"), head_extra=None,
                    brows=None, crest=None, snout_len=22):
    """The single peashooter's build, shared by its family: stem, leaves, a head joint with the head and its
    snout, and the muzzle at the snout's rim."""
    base, light, dark = (C[c] for c in colours)
    r = rig_of_kind(kind)
    r.add("%s_stem" % owner if owner != "PeaShooter" else "PeaShooter_stem", (0, -4), stem(0, -4, 1, -40))
    r.add("%s_leaves" % owner, (0, -2), foot_leaves(-2, 26, *leaf_colours), z=1)
    head = r.add("Head", (2, -40), z=2)
    hx, hy, hr = 3, -59, 19
    face = pea_head(hx, hy, hr, base, light, dark, crest)
    face += eye(hx + 6, hy - 6, 6, 7.5)
    face += brows or [brow(hx - 1, hy - 15, hx + 11, hy - 14)]
    face += head_extra or []
    r.add("%s_mouth" % owner, (16, -60), snout(15, -59, snout_len, 8.5, base, dark, light), parent="Head", z=-1)
    r.add("%s_head" % owner, (2, -40), face, parent="Head")
    r.marker("Muzzle0", (16 + snout_len + 8, -59), parent="Head")
    del head
    return r


def pea_idle(r, extra=None):
    c = r.clip("idle", 2.0, loop=True)
    sway(c, "Head")
    breathe(c, next(p.name for p in r.parts if p.name.endswith("_leaves")), (0.05, -0.05))
    return c


def pea_shoot(r, mouth, volleys=1, length=0.6, method=SHOOT):
    """Each volley: the head draws back, the snout swells and the pea leaves at its release."""
    c = r.clip("shoot", length)
    step = length / (volleys + 1) if volleys > 1 else length
    head_keys, mouth_keys = [(0.0, (0, 0))], [(0.0, [1, 1])]
    for i in range(volleys):
        t0 = 0.02 + i * step * (1.0 if volleys > 1 else 0)
        release = round(t0 + (0.13 if volleys == 1 else min(0.1, step * 0.55)), 2)
        back = round(release + min(0.1, step * 0.4), 2)
        head_keys += [(round(t0, 2), (0, 0)), (release, (-6, 0), "back_out"), (back, (-2, 0))]
        mouth_keys += [(round(t0, 2), [1, 1]), (release, [1.25, 0.85], "quad_out"), (back, [1.05, 0.95])]
        shoot_call(c, release, method)
    head_keys.append((length, (0, 0)))
    mouth_keys.append((length, [1, 1]))
    c.move("Head", head_keys)
    c.track(mouth, "scale", mouth_keys)
    return c


RIGS = {}


def rig_of_kind(kind):
    r = Rig(kind)
    RIGS[kind] = r
    return r


def pea_shooter_single():
    r = pea_shooter_rig("pea_shooter_single", "PeaShooter")
    pea_idle(r)
    pea_shoot(r, "PeaShooter_mouth")
    wilt(r)


ICE_HEAD = ("ice", "ice_light", "ice_dark")
ICE_LEAF = ("ice", "ice_light", "ice_dark")


def ice_crest(cx, cy, r):
    """Three shards of ice at the back of the snow pea's head."""
    out = []
    for a, size in ((200, 0.75), (232, 0.95), (262, 0.7)):
        t = math.radians(a)
        bx, by = cx + math.cos(t) * r * 0.8, cy + math.sin(t) * r * 0.8
        tx, ty = cx + math.cos(t) * r * (1 + size * 0.75), cy + math.sin(t) * r * (1 + size * 0.75)
        px, py = -math.sin(t) * r * 0.24, math.cos(t) * r * 0.24
        out.append(path("M%s %s L%s %s L%s %s Z" % (f(bx - px), f(by - py), f(tx), f(ty), f(bx + px), f(by + py)), C["ice_light"]))
        out.append(line("M%s %s L%s %s" % (f(bx), f(by), f((bx + tx) / 2), f((by + ty) / 2)), WHITE, 1.5, opacity=0.8))
    return out


def snow_pea():
    r = pea_shooter_rig("snow_pea", "SnowPea", ICE_HEAD, ICE_LEAF, crest=ice_crest(3, -59, 19),
                        brows=[brow(3, -75, 15, -72, -1, 2.2)],
                        head_extra=[circle(-8, -50, 2.2, C["ice_light"], None), circle(-3, -44, 1.6, C["ice_light"], None)])
    pea_idle(r)
    pea_shoot(r, "SnowPea_mouth")
    wilt(r)


def leaf_crest(cx, cy, r):
    """The repeater's bushy crest: two leaves swept back over its head."""
    return (leaf(cx - r * 0.2, cy - r * 0.9, cx - r * 1.45, cy - r * 1.35, -12) +
            leaf(cx - r * 0.6, cy - r * 0.5, cx - r * 1.6, cy - r * 0.3, -10))


def pea_shooter_double():
    r = pea_shooter_rig("pea_shooter_double", "PeaShooterDouble", ("leaf", "leaf_light", "leaf_dark"),
                        ("leaf_dark", "leaf", "stem"), crest=leaf_crest(3, -59, 19),
                        brows=[brow(1, -75, 15, -70, 0, 2.5)])
    pea_idle(r)
    pea_shoot(r, "PeaShooterDouble_mouth", volleys=2, length=0.7)
    wilt(r)


def helmet(cx, cy, r):
    """The gatling pea's helmet: a dome over the head's top with a brim and a strap."""
    top = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - r * 1.1), f(cy - r * 0.25), f(cx - r * 1.0), f(cy - r * 1.35), f(cx + r * 0.1), f(cy - r * 1.3),
        f(cx + r * 1.15), f(cy - r * 1.2), f(cx + r * 1.2), f(cy - r * 0.3), f(cx), f(cy - r * 0.5), f(cx - r * 1.1), f(cy - r * 0.25))
    return [path(top, C["leaf_dark"]),
            line("M%s %s Q%s %s %s %s" % (f(cx - r * 0.8), f(cy - r * 0.5), f(cx - r * 0.7), f(cy - r * 1.1), f(cx), f(cy - r * 1.15)), C["leaf"], 3),
            line("M%s %s Q%s %s %s %s" % (f(cx - r * 1.15), f(cy - r * 0.22), f(cx), f(cy - r * 0.48), f(cx + r * 1.25), f(cy - r * 0.3)), INK, 2.5),
            circle(cx - r * 0.15, cy - r * 0.9, 2.2, C["metal_light"], INK, 1.5)]


def gatling_barrel(x0, cy, length, rim):
    """Four barrels bound in a drum: the gatling pea's snout."""
    x1 = x0 + length
    out = [path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0), f(cy - rim * 0.8), f(x1), f(cy - rim), f(x1), f(cy + rim), f(x0), f(cy + rim * 0.8)), C["pea"]),
           line("M%s %s L%s %s" % (f(x0 + 2), f(cy - rim * 0.55), f(x1 - 3), f(cy - rim * 0.7)), C["leaf_shine"], 2),
           line("M%s %s L%s %s" % (f(x0 + length * 0.45), f(cy - rim * 0.9), f(x0 + length * 0.45), f(cy + rim * 0.9)), C["leaf_dark"], 2.5),
           ellipse(x1 + 1, cy, rim * 0.55, rim, C["pea"])]
    for dy in (-0.5, 0.0, 0.5):
        out.append(ellipse(x1 + 1.5, cy + dy * rim, 1.6, 2.2, C["leaf_dark"], INK, 1.5))
    return out


def gatling_pea():
    r = pea_shooter_rig("gatling_pea", "GatlingPea", PEA, crest=[], head_extra=helmet(3, -59, 19),
                        brows=[brow(3, -73, 15, -70, 0, 2.2)])
    mouth = r.by_name["GatlingPea_mouth"]
    mouth.looks = {"GatlingPea_mouth": gatling_barrel(15, -59, 20, 10)}
    r.by_name["Muzzle0"].joint = (16 + 20 + 6, -59)
    pea_idle(r)
    c = pea_shoot(r, "GatlingPea_mouth", volleys=4, length=0.9)
    c.track("GatlingPea_mouth", "rotation", [(0.0, 0.0), (0.45, 0.05), (0.9, 0.0)])
    wilt(r)


def small_pea_head(r, name, parent, centre, radius, neck, owner="ThreePeater"):
    """One of the threepeater's heads, on its own joint so each can bob apart."""
    cx, cy = centre
    joint = r.add(name, neck, parent=parent, z=2)
    face = pea_head(cx, cy, radius, C["pea"], C["leaf_shine"], C["leaf_dark"])
    face += eye(cx + radius * 0.3, cy - radius * 0.3, radius * 0.32, radius * 0.4)
    face += [brow(cx - radius * 0.05, cy - radius * 0.8, cx + radius * 0.6, cy - radius * 0.75)]
    which = name[len("Head"):].lower()
    mouth = "%s_mouth_%s" % (owner, which)
    r.add(mouth, (cx + radius * 0.65, cy), snout(cx + radius * 0.6, cy, radius * 1.0, radius * 0.42, C["pea"], C["leaf_dark"], C["leaf_shine"]),
          parent=name, z=-1)
    r.add("%s_head_%s" % (owner, which), neck, face, parent=name)
    del joint
    return (cx + radius * 1.6 + radius * 0.4, cy)


def three_peater():
    r = rig_of_kind("three_peater")
    necks = [(-3, -40), (4, -38), (-2, -26)]
    r.add("ThreePeater_stem", (0, -4), stem(0, -4, -5, -72, -6) + stem(0, -4, 9, -50, 4)[:2] + stem(0, -4, -7, -30, -3)[:2])
    r.add("ThreePeater_leaves", (0, -2), foot_leaves(-2, 28), z=1)
    heads = [("HeadMiddle", (9, -57), 13.5, necks[1]), ("HeadUpper", (-5, -82), 12.5, necks[0]), ("HeadLower", (-7, -33), 12, necks[2])]
    muzzles = []
    for name, centre, radius, neck in heads:
        muzzles.append((name, small_pea_head(r, name, None, centre, radius, centre)))
    for i, (name, at) in enumerate(muzzles):
        r.marker("Muzzle%d" % i, at, parent=name)
    r.by_name["HeadMiddle"].z = 3
    c = r.clip("idle", 2.0, loop=True)
    for i, (name, _, _, _) in enumerate(heads):
        c.move(name, [(0.0, (0, 0), "sine_in_out"), (0.7 + i * 0.3, (-1, -2.5), "sine_in_out"), (2.0, (0, 0))])
    breathe(c, "ThreePeater_leaves", (0.05, -0.05))
    s = r.clip("shoot", 0.6)
    for name, _, _, _ in heads:
        s.move(name, [(0.0, (0, 0)), (0.15, (-5, 0), "back_out"), (0.6, (0, 0))])
        s.track("ThreePeater_mouth_" + name[len("Head"):].lower(), "scale", [(0.0, [1, 1]), (0.15, [1.25, 0.85], "quad_out"), (0.6, [1, 1])])
    shoot_call(s, 0.15)
    d = wilt(r, "HeadUpper")
    d.track("HeadLower", "rotation", [(0.0, 0.0), (0.5, 0.4, "quad_out")])


def split_pea():
    r = pea_shooter_rig("split_pea", "SplitPea", PEA, crest=[], brows=[brow(4, -75, 16, -72)])
    back = r.add("HeadBack", (-4, -44), parent=None, z=3)
    del back
    bx, by, br = -19, -61, 14
    face = ball(bx, by, br, C["pea"], C["leaf_shine"], C["leaf_dark"], spot=False)
    face += eye(bx - 4, by - 4, 4.2, 5.2, look=(-1.4, 0.6))
    face += [brow(bx - 10, by - 11, bx - 1, by - 12, -1)]
    r.add("SplitPea_backmouth", (bx - 9, by), [path("M%s %s L%s %s L%s %s L%s %s Z" % (f(bx - 9), f(by - 4.5), f(bx - 19), f(by - 5.5), f(bx - 19), f(by + 5.5), f(bx - 9), f(by + 4.5)), C["pea"]),
                                          ellipse(bx - 20, by, 3.6, 6.5, C["pea"]), ellipse(bx - 21, by, 1.9, 3.9, C["leaf_dark"], INK, 1.5)],
          parent="HeadBack", z=-1)
    r.add("SplitPea_backhead", (-6, -42), face, parent="HeadBack")
    r.marker("Muzzle1", (bx - 25, by), parent="HeadBack")
    r.by_name["Head"].z = 4
    pea_idle(r)
    c = r.clips["idle"]
    c.move("HeadBack", [(0.0, (0, 0), "sine_in_out"), (1.0, (1, -2), "sine_in_out"), (2.0, (0, 0))])
    pea_shoot(r, "SplitPea_mouth")
    b = r.clip("shoot_back", 0.6)
    b.move("HeadBack", [(0.0, (0, 0)), (0.15, (5, 0), "back_out"), (0.6, (0, 0))])
    b.track("SplitPea_backmouth", "scale", [(0.0, [1, 1]), (0.15, [1.25, 0.85], "quad_out"), (0.6, [1, 1])])
    shoot_call(b, 0.15, SHOOT_2)
    d = wilt(r)
    d.track("HeadBack", "rotation", [(0.0, 0.0), (0.5, 0.5, "quad_out")])


# ---------------------------------------------------------------------------------------------
# The mushrooms: a spotted cap over a pale stalk that carries the face. They sleep by day: their
# clips set the eyes' picture each time, so a waking mushroom opens them again.

CAP = ("cap", "cap_light", "cap_dark")
STALK = ("stalk", "stalk_light", "stalk_dark")


def cap(cx, yb, w, h, colours=CAP, spots=((-0.22, 0.55, 0.11), (0.18, 0.72, 0.09), (0.3, 0.38, 0.07))):
    """A dome from its rim (at yb, w wide) up h high, lit on the upper left, with pale spots."""
    base, light, dark = (C[c] for c in colours)
    x0, x1 = cx - w / 2, cx + w / 2
    d = "M%s %s C%s %s %s %s %s %s Q%s %s %s %s Z" % (f(x0), f(yb), f(x0 + w * 0.02), f(yb - h * 1.33), f(x1 - w * 0.02), f(yb - h * 1.33),
                                                      f(x1), f(yb), f(cx), f(yb + h * 0.22), f(x0), f(yb))
    out = [path(d, base)]
    out.append(line("M%s %s Q%s %s %s %s" % (f(x0 + w * 0.1), f(yb - h * 0.3), f(x0 + w * 0.14), f(yb - h * 0.85), f(cx - w * 0.05), f(yb - h * 0.95)), light, max(2.5, h * 0.12)))
    out.append(line("M%s %s Q%s %s %s %s" % (f(x1 - w * 0.12), f(yb - h * 0.62), f(x1 - w * 0.06), f(yb - h * 0.25), f(x1 - w * 0.2), f(yb + h * 0.02)), dark, max(2.0, h * 0.1)))
    for sx, sy, sr in spots:
        out.append(ellipse(cx + sx * w, yb - sy * h, sr * w, sr * w * 0.75, C["stalk_light"], dark, 1.5))
    out.append(line("M%s %s Q%s %s %s %s" % (f(x0 + w * 0.1), f(yb + h * 0.05), f(cx), f(yb + h * 0.25), f(x1 - w * 0.1), f(yb + h * 0.05)), dark, 1.5))
    return out


def stalk(cx, cy, rx, ry, colours=STALK):
    base, light, dark = (C[c] for c in colours)
    return [ellipse(cx, cy, rx, ry, base),
            line("M%s %s Q%s %s %s %s" % (f(cx - rx * 0.7), f(cy + ry * 0.3), f(cx - rx * 0.75), f(cy - ry * 0.5), f(cx - rx * 0.2), f(cy - ry * 0.8)), light, 2.5),
            line("M%s %s Q%s %s %s %s" % (f(cx + rx * 0.75), f(cy + ry * 0.1), f(cx + rx * 0.65), f(cy + ry * 0.65), f(cx + rx * 0.1), f(cy + ry * 0.85)), dark, 2)]


def zzz():
    """The sleeper's Zs: three letters of growing size, drawn as strokes."""
    out = []
    for x, y, size in ((0, 0, 5), (7, -9, 7), (16, -21, 9)):
        d = "M%s %s L%s %s L%s %s L%s %s" % (f(x), f(y), f(x + size), f(y), f(x), f(y + size), f(x + size), f(y + size))
        out += [line(d, INK, 4.5), line(d, C["stalk_light"], 2)]
    return out


def eyes_pair(points, rx, ry, look=(1.2, 0.6)):
    out = []
    for x, y in points:
        out += eye(x, y, rx, ry, look)
    return out


def shut_pair(points, rx):
    out = []
    for x, y in points:
        out += shut_eye(x, y, rx)
    return out


class Mushroom:
    """What the mushroom clips need to know of a mushroom's rig."""

    def __init__(self, rig, owner, body="Head", zzz_at=(10, -40)):
        self.rig = rig
        self.owner = owner
        self.body = body
        self.eyes = owner + "_eyes"
        r = rig
        r.add("Mushroom_zzz", zzz_at, [shift(zzz_at[0], zzz_at[1], zzz())], z=5, visible=False)

    def awake(self, clip):
        clip.looks(self.eyes, [(0.0, self.eyes)])
        clip.track("Mushroom_zzz", "visible", [(0.0, False)])

    def idle(self, length=1.6):
        c = self.rig.clip("idle", length, loop=True)
        self.awake(c)
        breathe(c, self.body, (0.05, -0.05))
        return c

    def sleep(self):
        c = self.rig.clip("sleep", 2.4, loop=True)
        c.looks(self.eyes, [(0.0, self.eyes + "_sleep")])
        breathe(c, self.body, (0.08, -0.08))
        c.track("Mushroom_zzz", "visible", [(0.0, True)])
        c.move("Mushroom_zzz", [(0.0, (0, 6)), (2.4, (4, -6))])
        c.track("Mushroom_zzz", "modulate", [(0.0, [1, 1, 1, 0]), (0.5, [1, 1, 1, 1]), (1.8, [1, 1, 1, 1]), (2.4, [1, 1, 1, 0])])
        return c

    def shoot(self, mouth, release=0.25, length=0.6, squash=(1.12, 0.88), method=SHOOT, calls=None):
        c = self.rig.clip("shoot", length)
        self.awake(c)
        c.track(self.body, "scale", [(0.0, [1, 1]), (release - 0.1, [squash[0], squash[1]], "quad_out"),
                                     (release, [2 - squash[0], 2 - squash[1]], "back_out"), (length, [1, 1])])
        if mouth:
            c.track(mouth, "scale", [(0.0, [1, 1]), (release - 0.1, [0.85, 0.9]), (release, [1.3, 1.2], "quad_out"), (length, [1, 1])])
        for t, m, p in calls or [(release,) + method]:
            c.call(t, m, p)
        return c

    def death(self):
        c = wilt(self.rig, self.body)
        c.looks(self.eyes, [(0.0, self.eyes + "_sleep")])
        c.track("Mushroom_zzz", "visible", [(0.0, False)])
        return c


def mushroom_rig(kind, owner, stalk_shape, cap_shape, eye_points, eye_size, mouth=None, muzzle=None, extra=None, zzz_at=(10, -40)):
    """The common build: a Head joint at the ground with the stalk, the eyes (awake and asleep), the cap
    and the snout below it."""
    r = rig_of_kind(kind)
    r.add("Head", (0, 0))
    r.add(owner + "_body", (0, 0), stalk_shape, parent="Head")
    if mouth:
        r.add(owner + "_mouth", mouth[0], mouth[1], parent="Head", z=-1)
    r.add(owner + "_eyes", (0, 0), {owner + "_eyes": eyes_pair(eye_points, *eye_size), owner + "_eyes_sleep": shut_pair(eye_points, eye_size[0])},
          parent="Head", z=1)
    r.add(owner + "_cap", (0, 0), cap_shape, parent="Head", z=2)
    for name, shapes, z in extra or []:
        r.add(name, (0, 0), shapes, parent="Head", z=z)
    if muzzle:
        r.marker("Muzzle0", muzzle, parent="Head")
    return r, Mushroom(r, owner, zzz_at=zzz_at)


def puff_shroom():
    r, m = mushroom_rig("puff_shroom", "PuffShroom", stalk(0, -12, 10, 12), cap(0, -17, 40, 19),
                        [(-1, -12), (5.5, -12)], (2.8, 3.6),
                        mouth=((7, -6), snout(7, -6, 7, 4.2, C["stalk"], C["stalk_dark"], C["stalk_light"])),
                        muzzle=(19, -6), zzz_at=(18, -44))
    m.idle()
    m.shoot("PuffShroom_mouth")
    m.sleep()
    m.death()


def sea_shroom():
    ripple = [ellipse(0, -1, 24, 5, C["water_light"], C["water_dark"], 1.5, fill_opacity=0.6),
              line("M-16 -1 Q0 3 16 -1", WHITE, 1.5, opacity=0.8)]
    r, m = mushroom_rig("sea_shroom", "SeaShroom", stalk(0, -13, 10, 12, ("water_light", "stalk_light", "water")),
                        cap(0, -18, 42, 19, ("water", "water_light", "water_dark"), ((-0.24, 0.5, 0.1), (0.12, 0.75, 0.1), (0.3, 0.35, 0.07))),
                        [(-1, -13), (5.5, -13)], (2.8, 3.6),
                        mouth=((7, -7), snout(7, -7, 7, 4.2, C["water_light"], C["water"], C["stalk_light"])),
                        muzzle=(19, -7), extra=[("SeaShroom_ripple", ripple, -2)], zzz_at=(18, -44))
    m.idle()
    m.shoot("SeaShroom_mouth")
    m.sleep()
    m.death()


def horn(x0, cy, length, neck, rim, colours=STALK):
    """A flaring horn: the fume-shroom's snout."""
    base, light, dark = (C[c] for c in colours)
    x1 = x0 + length
    d = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (f(x0), f(cy - neck), f(x1 - length * 0.3), f(cy - neck), f(x1), f(cy - rim),
                                                      f(x1), f(cy + rim), f(x1 - length * 0.3), f(cy + neck), f(x0), f(cy + neck))
    return [path(d, base), line("M%s %s Q%s %s %s %s" % (f(x0 + 2), f(cy - neck + 2.5), f(x1 - length * 0.35), f(cy - neck + 2), f(x1 - 2), f(cy - rim + 3)), light, 2),
            ellipse(x1, cy, rim * 0.42, rim, base), ellipse(x1 + 1, cy, rim * 0.24, rim * 0.7, C["cap_dark"], INK, 1.5)]


def fume_shroom():
    r, m = mushroom_rig("fume_shroom", "FumeShroom", stalk(-3, -21, 18, 21), cap(-2, -33, 62, 33),
                        [(-8, -25), (4, -25)], (4.6, 6.2),
                        mouth=((10, -16), horn(10, -16, 22, 5, 11)), muzzle=(36, -16), zzz_at=(22, -74))
    m.idle(2.0)
    m.shoot("FumeShroom_mouth", release=0.3, length=1.0,
            calls=[(0.3, "_start_shoot", None), (0.3,) + SHOOT, (0.75, "_end_shoot", None)])
    m.sleep()
    m.death()
    puff_picture("fume_puff", C["cap_light"], C["cap"])


def vent(cx, cy, angle, length=9, width=6):
    """One of the gloom-shroom's chimneys, pointing out at angle (degrees, 0 is right)."""
    t = math.radians(angle)
    ux, uy = math.cos(t), math.sin(t)
    px, py = -uy * width / 2, ux * width / 2
    tx, ty = cx + ux * length, cy + uy * length
    d = "M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - px), f(cy - py), f(tx - px * 1.2), f(ty - py * 1.2), f(tx + px * 1.2), f(ty + py * 1.2), f(cx + px), f(cy + py))
    return [path(d, C["berry"]), ellipse(tx, ty, width * 0.62, width * 0.38, C["berry_dark"], INK, 2, rotate=angle + 90)]


def gloom_shroom():
    vents = []
    for cx, cy, a in ((-24, -46, 215), (-8, -60, 260), (12, -60, 290), (26, -44, 330)):
        vents += vent(cx, cy, a)
    body_cap = cap(0, -24, 66, 38, ("berry", "berry_light", "berry_dark"),
                   ((-0.25, 0.6, 0.08), (0.05, 0.85, 0.07), (0.28, 0.55, 0.09), (-0.02, 0.45, 0.06)))
    r, m = mushroom_rig("gloom_shroom", "GloomShroom", stalk(0, -13, 22, 13, ("cap_light", "stalk_light", "cap")), body_cap,
                        [(-6, -14), (8, -14)], (4.2, 5.2),
                        extra=[("GloomShroom_vents", vents, -3),
                               ("GloomShroom_frown", [brow(-11, -22, -2, -19, 1, 2.2), brow(3, -19, 13, -22, 1, 2.2),
                                                      line("M-3 -5 Q3 -8 9 -5", INK, 2)], 3)],
                        zzz_at=(24, -76))
    m.idle(2.0)
    c = m.shoot(None, release=0.35, length=0.9, squash=(0.9, 1.12), calls=[(0.35, "attack_once", None)])
    c.track("GloomShroom_vents", "scale", [(0.0, [1, 1]), (0.25, [0.92, 0.92]), (0.35, [1.15, 1.15], "back_out"), (0.9, [1, 1])])
    m.sleep()
    m.death()
    puff_picture("gloom_puff", C["berry_light"], C["berry_dark"])


def held(clip, values):
    """Keys that hold parts at their rest pose through a clip, so it undoes what another clip moved."""
    for part, prop, value in values:
        clip.track(part, prop, [(0.0, value)])


def scaredy_shroom():
    r = rig_of_kind("scaredy_shroom")
    r.add("Head", (0, 0))
    r.add("ScaredyShroom_body", (0, 0), stalk(0, -30, 11, 29), parent="Head")
    r.add("Face", (0, -44), parent="Head", z=1)
    pts = [(-3, -45), (6, -45)]
    r.add("ScaredyShroom_mouth", (7, -37), snout(7, -37, 11, 3.8, C["stalk"], C["stalk_dark"], C["stalk_light"]), parent="Face", z=-1)
    scared = []
    for x, y in pts:
        scared.append(line("M%s %s L%s %s L%s %s" % (f(x - 3), f(y - 3), f(x + 2), f(y), f(x - 3), f(y + 3)), INK, 2))
    r.add("ScaredyShroom_eyes", (0, -44), {"ScaredyShroom_eyes": eyes_pair(pts, 4, 5.4, (0.8, -0.6)) + [brow(-6, -54, 1, -52, 1, 1.8), brow(3, -52, 10, -54, 1, 1.8)],
                                           "ScaredyShroom_eyes_sleep": shut_pair(pts, 3.6),
                                           "ScaredyShroom_eyes_scared": scared}, parent="Face")
    r.marker("Muzzle0", (24, -37), parent="Face")
    r.add("Cap", (0, -56), parent="Head", z=2)
    r.add("ScaredyShroom_cap", (0, -56), cap(0, -56, 38, 19), parent="Cap")
    m = Mushroom(r, "ScaredyShroom", zzz_at=(16, -74))
    rest = [("ScaredyShroom_body", "scale", [1, 1]), ("Face", "position", r.pos("Face")), ("Face", "scale", [1, 1]),
            ("Cap", "position", r.pos("Cap")), ("Cap", "rotation", 0.0)]
    for clip in (m.idle(), m.shoot("ScaredyShroom_mouth"), m.sleep(), m.death()):
        held(clip, rest)
    low = [(0.0, 0.0), (0.4, 1.0)]

    def crouch(clip, keys, eyes):
        a, b = keys[0][1], keys[1][1]
        t0, t1 = keys[0][0], keys[1][0]
        clip.track("ScaredyShroom_body", "scale", [(t0, [1 + 0.2 * a, 1 - 0.7 * a], "quad_out"), (t1, [1 + 0.2 * b, 1 - 0.7 * b])])
        clip.move("Face", [(t0, (0, 34 * a), "quad_out"), (t1, (0, 34 * b))])
        clip.track("Face", "scale", [(t0, [1 - 0.3 * a, 1 - 0.3 * a]), (t1, [1 - 0.3 * b, 1 - 0.3 * b])])
        clip.move("Cap", [(t0, (0, 38 * a), "back_out"), (t1, (0, 38 * b))])
        clip.looks("ScaredyShroom_eyes", eyes)
        clip.track("Mushroom_zzz", "visible", [(0.0, False)])

    hide = r.clip("hide", 0.4)
    crouch(hide, low, [(0.0, "ScaredyShroom_eyes_scared")])
    hide.track("Cap", "rotation", [(0.0, 0.0)])
    hidden = r.clip("hidden", 0.3, loop=True)
    crouch(hidden, [(0.0, 1.0), (0.3, 1.0)], [(0.0, "ScaredyShroom_eyes_scared")])
    hidden.track("Cap", "rotation", [(0.0, -0.04), (0.08, 0.04), (0.15, -0.04), (0.23, 0.04), (0.3, -0.04)])
    unhide = r.clip("unhide", 0.4)
    crouch(unhide, [(0.0, 1.0), (0.4, 0.0)], [(0.0, "ScaredyShroom_eyes_scared"), (0.3, "ScaredyShroom_eyes")])
    unhide.track("Cap", "rotation", [(0.0, 0.0)])


def brave_mushroom():
    band = [path("M-13 -31 Q0 -35 13 -31 L13 -25 Q0 -29 -13 -25 Z", C["petal_red"]),
            line("M-11 -30 Q0 -33 11 -30", C["petal_red_light"], 1.5),
            path("M-12 -29 Q-20 -34 -25 -30 Q-21 -27 -12 -27 Z", C["petal_red"], INK, 2),
            path("M-12 -28 Q-19 -24 -23 -19 Q-16 -21 -12 -26 Z", C["petal_red"], INK, 2)]
    brows = [brow(-8, -25, -1, -22, 0, 2.4), brow(3, -22, 10, -25, 0, 2.4), line("M1 -8 Q5 -6 9 -9", INK, 2)]
    r, m = mushroom_rig("brave_mushroom", "BraveMushroom", stalk(0, -16, 13, 16), cap(0, -30, 52, 26, ("petal_orange", "sun_light", "nut")),
                        [(-4, -17), (6, -17)], (3.6, 4.6),
                        mouth=((10, -10), snout(10, -10, 9, 5, C["stalk"], C["stalk_dark"], C["stalk_light"])),
                        muzzle=(26, -10), extra=[("BraveMushroom_band", band, 3), ("BraveMushroom_brows", brows, 2)],
                        zzz_at=(20, -52))
    m.idle()
    m.shoot("BraveMushroom_mouth")
    m.sleep()
    m.death()


def cactus():
    r = rig_of_kind("cactus")
    body = [path("M-12 -2 Q-15 -22 -12 -42 L12 -42 Q15 -22 12 -2 Q0 2 -12 -2 Z", C["leaf"]),
            line("M-8 -6 Q-10 -22 -8 -40", C["leaf_light"], 3), line("M4 -4 Q5 -22 4 -40", C["leaf_dark"], 1.5),
            line("M9 -6 Q11 -22 9 -38", C["leaf_dark"], 2.5)]
    for y in (-10, -22, -34):
        body += [line("M-13 %s L-17 %s" % (y, y - 2), INK, 1.5), line("M13 %s L17 %s" % (y + 4, y + 2), INK, 1.5)]
    arms = [path("M-11 -20 Q-22 -20 -22 -30 L-22 -38 Q-22 -42 -18 -42 Q-15 -42 -15 -38 L-15 -30 Q-15 -26 -11 -26 Z", C["leaf"]),
            path("M11 -16 Q22 -16 22 -25 L22 -32 Q22 -36 18 -36 Q15 -36 15 -32 L15 -25 Q15 -22 11 -22 Z", C["leaf"]),
            line("M-20 -32 L-20 -38", C["leaf_light"], 2), line("M-23 -34 L-27 -36 M22 -28 L26 -30", INK, 1.5)]
    r.add("Cactus_arms", (0, -20), arms, z=-1)
    r.add("Cactus_body", (0, 0), body)
    r.add("Head", (0, -40), z=1)
    head = [path("M-12 -38 L-12 -66 Q-12 -80 0 -80 Q12 -80 12 -66 L12 -38 Z", C["leaf"]),
            line("M-8 -42 L-8 -66 Q-8 -75 -1 -76", C["leaf_light"], 3), line("M9 -44 L9 -66", C["leaf_dark"], 2.5)]
    for y in (-50, -64):
        head += [line("M-13 %s L-17 %s" % (y, y - 2), INK, 1.5), line("M13 %s L17 %s" % (y - 4, y - 6), INK, 1.5)]
    for a in range(0, 360, 72):
        t = math.radians(a - 90)
        head.append(ellipse(1 + math.cos(t) * 5, -81 + math.sin(t) * 5, 4.2, 3, C["cheek"], INK, 1.5, rotate=a))
    head += [circle(1, -81, 2.6, C["sun_core"], INK, 1.5)]
    head += eyes_pair([(-3, -63), (5, -63)], 3.4, 4.4)
    head += [brow(-6, -70, 0, -69, -1, 1.8)]
    r.add("Cactus_head", (0, -40), head, parent="Head")
    r.add("Cactus_mouth", (10, -50), [ellipse(13, -50, 4.5, 4, C["leaf"]), ellipse(14.5, -50, 2.2, 2.2, C["leaf_dark"], INK, 1.5)], parent="Head", z=1)
    r.marker("Muzzle0", (20, -50), parent="Head")
    rise = 38.0

    def pose(clip, high):
        held(clip, [("Cactus_body", "scale", [1, 1 + rise / 42 * high])])

    def idle(name, high):
        c = r.clip(name, 2.0, loop=True)
        pose(c, high)
        c.move("Head", [(0.0, (0, -rise * high), "sine_in_out"), (1.0, (0, -rise * high - 2), "sine_in_out"), (2.0, (0, -rise * high))])
        c.track("Cactus_arms", "rotation", [(0.0, 0.0, "sine_in_out"), (1.0, 0.05, "sine_in_out"), (2.0, 0.0)])

    def shoot(name, high):
        c = r.clip(name, 0.6)
        pose(c, high)
        c.move("Head", [(0.0, (0, -rise * high)), (0.12, (-4, -rise * high), "back_out"), (0.6, (0, -rise * high))])
        c.track("Cactus_mouth", "scale", [(0.0, [1, 1]), (0.12, [1.35, 1.35], "quad_out"), (0.6, [1, 1])])
        shoot_call(c, 0.12)

    def move(name, a, b):
        c = r.clip(name, 0.5)
        c.track("Cactus_body", "scale", [(0.0, [1, 1 + rise / 42 * a], "back_out"), (0.5, [1, 1 + rise / 42 * b])])
        c.move("Head", [(0.0, (0, -rise * a), "back_out"), (0.5, (0, -rise * b))])
        c.call(0.0, "anim_rise_start")
        c.call(0.5, "anim_rise_end")

    idle("idle", 0)
    shoot("shoot", 0)
    idle("idle_high", 1)
    shoot("shoot_high", 1)
    move("rise", 0, 1)
    move("lower", 1, 0)
    d = wilt(r)
    pose(d, 0)


def star(cx, cy, outer, inner, turn=-90):
    pts = []
    for i in range(10):
        t = math.radians(turn + i * 36)
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + math.cos(t) * rad, cy + math.sin(t) * rad))
    d = "M%s %s" % (f((pts[0][0] + pts[1][0]) / 2), f((pts[0][1] + pts[1][1]) / 2))
    for i in range(10):
        a, b = pts[(i + 1) % 10], pts[(i + 2) % 10]
        if (i + 1) % 2 == 0:  # round the points, keep the notches crisp
            d += " Q%s %s %s %s" % (f(a[0]), f(a[1]), f((a[0] + b[0]) / 2), f((a[1] + b[1]) / 2))
        else:
            d += " L%s %s L%s %s" % (f(a[0]), f(a[1]), f((a[0] + b[0]) / 2), f((a[1] + b[1]) / 2))
    return d + " Z", pts


def star_fruit():
    r = rig_of_kind("star_fruit")
    r.add("StarFruit_leaves", (0, -2), foot_leaves(-2, 20), z=-1)
    r.add("Head", (0, -36))
    d, pts = star(0, -36, 31, 15)
    body = [path(d, C["sun_core"])]
    inner, _ = star(0, -36, 22, 11)
    body.append(path(inner, None, C["sun_light"], 2.5))
    body.append(line("M%s %s L%s %s" % (f(pts[3][0] - 1), f(pts[3][1] - 1), f(pts[4][0] - 3), f(pts[4][1] - 6)), C["sun_glow"], 2.5))
    body += eyes_pair([(-5, -40), (6, -40)], 4.2, 5.4)
    body += [line("M-4 -29 Q1 -24 6 -29", INK, 2), ellipse(-10, -31, 2.6, 1.6, C["cheek"], None), ellipse(11, -31, 2.6, 1.6, C["cheek"], None)]
    r.add("StarFruit_body", (0, -36), body, parent="Head")
    r.marker("Muzzle0", (0, -36), parent="Head")
    c = r.clip("idle", 2.0, loop=True)
    c.track("Head", "rotation", [(0.0, 0.06, "sine_in_out"), (1.0, -0.06, "sine_in_out"), (2.0, 0.06)])
    c.track("Head", "scale", [(0.0, [1, 1]), (1.0, [1.03, 0.97]), (2.0, [1, 1])])
    s = r.clip("shoot", 0.6)
    s.track("Head", "scale", [(0.0, [1, 1]), (0.12, [1.12, 0.86], "quad_out"), (0.2, [0.9, 1.12], "back_out"), (0.6, [1, 1])])
    s.track("Head", "rotation", [(0.0, 0.0), (0.2, 0.3, "quad_out"), (0.6, 0.0)])
    shoot_call(s, 0.2)
    wilt(r)


def lychee(cx, cy, rad, stage):
    """The litch's fruit: a bumpy red shell lit from the top left; stage 1 and 2 crack it open."""
    # A scalloped rim of small knobs, slightly pointed at the top like the fruit.
    knobs = 20
    pts = []
    for i in range(knobs * 2 + 1):
        t = math.radians(-90 + i * 180 / knobs)
        top = max(0.0, -math.sin(t)) ** 4 * 0.08
        rr = rad * ((1.0 + top) if i % 2 == 0 else (1.09 + top))
        pts.append((cx + math.cos(t) * rr, cy + math.sin(t) * rr))
    shell = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(1, len(pts) - 1, 2):
        shell += " Q%s %s %s %s" % (f(pts[i][0]), f(pts[i][1]), f(pts[i + 1][0]), f(pts[i + 1][1]))
    shell += " Z"
    out = [path(shell, C["cheek"])] + ball(cx, cy, rad, C["cheek"], C["petal_red_light"], C["petal_red"], spot=False)[1:]
    for row in range(-3, 4):
        for col in range(-3, 4):
            bx, by = cx + col * rad * 0.27 + (row % 2) * rad * 0.135, cy + row * rad * 0.25
            if math.hypot(bx - cx, by - cy) > rad * 0.82:
                continue
            out.append(line("M%s %s L%s %s L%s %s" % (f(bx - 2.6), f(by + 1.2), f(bx), f(by - 1.8), f(bx + 2.6), f(by + 1.2)), C["petal_red_dark"], 1.5))
    out.append(circle(cx - rad * 0.45, cy - rad * 0.5, 2, WHITE, None, fill_opacity=0.7))
    if stage >= 1:
        out.append(line("M%s %s L%s %s L%s %s L%s %s" % (f(cx + rad * 0.2), f(cy - rad * 0.98), f(cx + rad * 0.05), f(cy - rad * 0.6),
                                                     f(cx + rad * 0.3), f(cy - rad * 0.35), f(cx + rad * 0.15), f(cy - rad * 0.05)), INK, 1.8))
        out.append(line("M%s %s L%s %s L%s %s" % (f(cx - rad * 0.98), f(cy + rad * 0.1), f(cx - rad * 0.65), f(cy + rad * 0.2),
                                               f(cx - rad * 0.5), f(cy + rad * 0.45)), INK, 1.8))
    if stage >= 2:
        flesh = "M%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % (f(cx + rad * 0.55), f(cy + rad * 0.2), f(cx + rad * 0.35), f(cy + rad * 0.45),
                                                               f(cx + rad * 0.55), f(cy + rad * 0.6), f(cx + rad * 0.3), f(cy + rad * 0.85),
                                                               f(cx + rad * 1.0), f(cy + rad * 0.75), f(cx + rad * 0.97), f(cy + rad * 0.25))
        out.append(path(flesh, C["stalk_light"], INK, 2))
        out.append(line("M%s %s Q%s %s %s %s" % (f(cx + rad * 0.6), f(cy + rad * 0.65), f(cx + rad * 0.75), f(cy + rad * 0.5), f(cx + rad * 0.85), f(cy + rad * 0.55)), C["stalk_dark"], 1.5))
        out.append(line("M%s %s L%s %s L%s %s" % (f(cx - rad * 0.3), f(cy - rad * 0.95), f(cx - rad * 0.15), f(cy - rad * 0.6), f(cx - rad * 0.4), f(cy - rad * 0.4)), INK, 1.8))
    return out


def litch():
    r = rig_of_kind("litch")
    r.add("Head", (0, 0))
    cx, cy, rad = 0, -30, 25
    r.add("Litch_leaf", (0, 0), [line("M1 -55 Q2 -60 0 -64", C["stem"], 3)] + leaf(1, -60, 15, -68, -5), parent="Head", z=-1)
    r.add("Litch_body", (0, 0), {"Litch_body": lychee(cx, cy, rad, 0), "Litch_cracked1": lychee(cx, cy, rad, 1),
                                 "Litch_cracked2": lychee(cx, cy, rad, 2)}, parent="Head")
    face = eyes_pair([(-4, -34), (8, -34)], 4.4, 5.6) + [line("M-1 -21 Q3 -17 8 -21", INK, 2),
                                                         ellipse(-11, -24, 3, 1.8, C["cheek"], None), ellipse(14, -25, 3, 1.8, C["cheek"], None)]
    r.add("Litch_face", (0, 0), face, parent="Head", z=1)
    c = r.clip("idle", 1.8, loop=True)
    breathe(c, "Head", (0.04, -0.04))
    s = r.clip("shoot", 0.7)
    s.track("Head", "scale", [(0.0, [1, 1]), (0.2, [0.88, 0.88], "quad_in"), (0.28, [1.2, 1.2], "back_out"), (0.7, [1, 1])])
    s.call(0.28, "attack_once")
    # The burst's shell pieces, hidden until one of the two fragment clips throws them out.
    shard = shift(0, -30, [path("M-7 -3 Q-2 -9 6 -6 Q9 0 4 5 Q-4 6 -7 -3 Z", C["cheek"], INK, 2),
                           line("M-4 -3 Q-1 -6 3 -5", C["petal_red_light"], 1.5), path("M0 1 Q3 -1 5 1 Q3 4 0 1 Z", C["stalk_light"], None)])
    r.add("Fragments", (0, -30), z=3)
    pieces = 5
    for i in range(pieces):
        r.add("Litch_fragment%d" % i, (0, -30), {"Litch_fragment": [shard]}, parent="Fragments", visible=False)
    for name, turn in (("fragments_done", 0.0), ("fragments_done2", 36.0)):
        f_clip = r.clip(name, 0.6)
        for i in range(pieces):
            t = math.radians(turn + i * 360 / pieces - 90)
            dx, dy = math.cos(t) * 46, math.sin(t) * 34
            part = "Litch_fragment%d" % i
            f_clip.track(part, "visible", [(0.0, True), (0.6, False)])
            f_clip.move(part, [(0.0, (0, 0)), (0.3, (dx * 0.7, dy * 0.7 - 14), "quad_out"), (0.6, (dx, dy + 18), "quad_in")])
            f_clip.track(part, "rotation", [(0.0, 0.0), (0.6, round((3 if i % 2 else -3) + turn / 40, 2))])
            f_clip.track(part, "modulate", [(0.0, [1, 1, 1, 1]), (0.4, [1, 1, 1, 1]), (0.6, [1, 1, 1, 0])])
    wilt(r)


def bonk_choy():
    r = rig_of_kind("bonk_choy")
    r.add("Head", (0, 0))
    leaves = (leaf(-4, -40, -25, -74, 22, "leaf_dark", "leaf", "stem") + leaf(4, -40, 24, -76, -22, "leaf_dark", "leaf", "stem") +
              leaf(0, -42, -1, -84, 18))
    r.add("BonkChoy_leaves", (0, -40), leaves, parent="Head", z=-1)
    stalk_d = "M-13 -4 Q-18 -24 -10 -44 L10 -44 Q18 -24 13 -4 Q0 1 -13 -4 Z"
    body = [path(stalk_d, C["stalk"]), line("M-9 -8 Q-13 -24 -7 -40", C["stalk_light"], 3), line("M9 -8 Q13 -24 8 -40", C["stalk_dark"], 2.5),
            line("M0 -4 L0 -18", C["stalk_dark"], 1.5)]
    body += eyes_pair([(-4, -33), (6, -33)], 3.8, 4.8)
    body += [brow(-8, -40, -1, -37, 0, 2.4), brow(3, -37, 10, -40, 0, 2.4), path("M0 -24 Q5 -20 10 -25 Q5 -22 0 -24 Z", C["petal_red_dark"], INK, 1.8)]
    r.add("BonkChoy_body", (0, 0), body, parent="Head")

    def fist(cx, cy, rad):
        side = 1 if cx > 0 else -1
        cuff = cx - side * rad * 0.95
        return ([path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cuff - side * 3), f(cy - rad * 0.55), f(cuff + side * 2), f(cy - rad * 0.6),
                                                         f(cuff + side * 2), f(cy + rad * 0.6), f(cuff - side * 3), f(cy + rad * 0.55)), C["stalk_light"], INK, 2)] +
                ball(cx, cy, rad, C["petal_red"], C["petal_red_light"], C["petal_red_dark"]) +
                [path("M%s %s Q%s %s %s %s" % (f(cx - side * rad * 0.2), f(cy - rad * 0.35), f(cx + side * rad * 0.4), f(cy - rad * 0.75),
                                              f(cx + side * rad * 0.6), f(cy - rad * 0.2)), C["petal_red"], INK, 1.5)])

    r.add("ArmBack", (-8, -26), parent="Head", z=-2)
    r.add("BonkChoy_arm_back", (-8, -26), [line("M-8 -26 Q-14 -22 -18 -26", INK, 6), line("M-8 -26 Q-14 -22 -18 -26", C["leaf"], 3)] + fist(-22, -28, 7.5),
          parent="ArmBack")
    r.add("ArmFront", (8, -22), parent="Head", z=2)
    r.add("BonkChoy_arm_front", (8, -22), [line("M8 -22 Q14 -16 18 -20", INK, 6), line("M8 -22 Q14 -16 18 -20", C["leaf"], 3)] + fist(23, -21, 8.5),
          parent="ArmFront")
    c = r.clip("idle", 1.0, loop=True)
    c.move("Head", [(0.0, (0, 0), "sine_in_out"), (0.5, (0, -2.5), "sine_in_out"), (1.0, (0, 0))])
    c.move("ArmFront", [(0.0, (0, 0), "sine_in_out"), (0.5, (2, -2), "sine_in_out"), (1.0, (0, 0))])
    c.move("ArmBack", [(0.0, (0, -2), "sine_in_out"), (0.5, (0, 0), "sine_in_out"), (1.0, (0, -2))])
    c.track("Head", "scale", [(0.0, [1, 1])])
    for name, arm, reach in (("punch_right", "ArmFront", 18), ("punch_left", "ArmBack", -20)):
        p = r.clip(name, 0.5)
        p.move(arm, [(0.0, (0, 0)), (0.12, (-reach * 0.3, 1), "quad_out"), (0.2, (reach, -2), "expo_out"), (0.32, (reach, -2)), (0.5, (0, 0))])
        p.track("Head", "scale", [(0.0, [1, 1]), (0.12, [0.95, 1.04]), (0.2, [1.06, 0.95], "back_out"), (0.5, [1, 1])])
        p.move("Head", [(0.0, (0, 0)), (0.2, (reach * 0.15, 0)), (0.5, (0, 0))])
        p.call(0.2, "attack_once")
        p.call(0.2, "play_sound")
    wilt(r)


# ---------------------------------------------------------------------------------------------
# Walls: a lit body whose picture a hit-point stage swaps for a cracked one; the face is its own part
# so it stays whatever the stage.

PARTICLES = os.path.join(ROOT, "image", "particles")


def picture(name, shapes, defs=""):
    """An effect picture under image/particles, cropped to what it draws; defs holds its gradients."""
    text, _ = svg_text(shapes, union([x.box for x in shapes]))
    if defs:
        text = text.replace("\n  <g ", "\n  <defs>%s</defs>\n  <g " % defs, 1)
    with open(os.path.join(PARTICLES, name + ".svg"), "w") as out:
        out.write(text)


def soft(name, inner, outer):
    """A radial gradient over a shape's box, from inner at the centre to nothing at its rim."""
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" stop-opacity="0.9"/>'
            '<stop offset="0.55" stop-color="%s" stop-opacity="0.6"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient>' % (name, inner, outer, outer))


def puff_picture(name, inner, outer):
    """A soft cloud of three blobs, for the particles of a mushroom's fume."""
    blobs = [circle(0, 0, 14, "url(#puff)", None), circle(12, -5, 11, "url(#puff)", None), circle(9, 8, 10, "url(#puff)", None)]
    picture(name, blobs, soft("puff", inner, outer))


def nut_shell(cx, cy, rx, ry, stage, colours=("nut", "nut_light", "nut_dark"), bites=False):
    """An upright nut (or bulb) lit from the top left; stages 1 and 2 crack it (or bite it) more."""
    base, light, dark = (C[c] for c in colours)
    out = [ellipse(cx, cy, rx, ry, base)]
    out.append(line("M%s %s Q%s %s %s %s" % (f(cx - rx * 0.78), f(cy + ry * 0.2), f(cx - rx * 0.8), f(cy - ry * 0.62), f(cx - rx * 0.1), f(cy - ry * 0.84)), light, max(3, rx * 0.16)))
    out.append(line("M%s %s Q%s %s %s %s" % (f(cx + rx * 0.82), f(cy + ry * 0.05), f(cx + rx * 0.72), f(cy + ry * 0.72), f(cx + rx * 0.05), f(cy + ry * 0.88)), dark, max(2.5, rx * 0.12)))
    for k in (-0.45, 0.45):
        out.append(line("M%s %s Q%s %s %s %s" % (f(cx + rx * k * 0.6), f(cy - ry * 0.9), f(cx + rx * k * 1.05), f(cy), f(cx + rx * k * 0.6), f(cy + ry * 0.9)), dark, 1.5, opacity=0.6))
    out.append(circle(cx - rx * 0.42, cy - ry * 0.5, max(1.6, rx * 0.08), WHITE, None, fill_opacity=0.7))
    out += cracks(stage, "M%s %s L%s %s L%s %s L%s %s" % (f(cx + rx * 0.35), f(cy - ry * 0.95), f(cx + rx * 0.2), f(cy - ry * 0.7),
                                                         f(cx + rx * 0.45), f(cy - ry * 0.55), f(cx + rx * 0.3), f(cy - ry * 0.35)),
                  "M%s %s L%s %s L%s %s L%s %s" % (f(cx - rx * 0.98), f(cy + ry * 0.1), f(cx - rx * 0.7), f(cy + ry * 0.2),
                                                   f(cx - rx * 0.75), f(cy + ry * 0.45), f(cx - rx * 0.5), f(cy + ry * 0.6)),
                  "M%s %s L%s %s L%s %s L%s %s Z" % (f(cx + rx * 0.93), f(cy + ry * 0.2), f(cx + rx * 0.6), f(cy + ry * 0.35),
                                                     f(cx + rx * 0.75), f(cy + ry * 0.55), f(cx + rx * 0.8), f(cy + ry * 0.55)), dark, 2)
    return out


def cracks(stage, first, second, chip=None, chip_colour=None, width=1.8):
    """A hit-point stage's damage: a crack at stage 1, a second one (and a chipped-off piece) at stage 2."""
    out = []
    if stage >= 1:
        out.append(line(first, INK, width))
    if stage >= 2:
        out.append(line(second, INK, width))
        if chip:
            out.append(path(chip, chip_colour, INK, 1.5))
    return out


def stage_looks(owner, draw):
    return {owner + "_body": draw(0), owner + "_cracked1": draw(1), owner + "_cracked2": draw(2)}


def wall_clips(r, body="Head", length=2.4):
    c = r.clip("idle", length, loop=True)
    c.track(body, "rotation", [(0.0, 0.0, "sine_in_out"), (length * 0.25, 0.03, "sine_in_out"), (length * 0.75, -0.03, "sine_in_out"), (length, 0.0)])
    c.track(body, "scale", [(0.0, [1, 1], "sine_in_out"), (length / 2, [1.02, 0.98], "sine_in_out"), (length, [1, 1])])
    return c


def look_around(clip, face, shift=2.0):
    length = clip.length
    clip.move(face, [(0.0, (0, 0)), (length * 0.3, (0, 0), "sine_in_out"), (length * 0.4, (shift, 0)), (length * 0.7, (shift, 0), "sine_in_out"),
                     (length * 0.8, (0, 0)), (length, (0, 0))])


def nut_face(cx, cy, spread, size, worried=False):
    out = eyes_pair([(cx - spread, cy), (cx + spread, cy)], size, size * 1.25)
    out += [line("M%s %s Q%s %s %s %s" % (f(cx - spread * 0.6), f(cy + size * 2.4), f(cx), f(cy + size * (1.9 if worried else 2.9)),
                                          f(cx + spread * 0.8), f(cy + size * 2.4)), INK, 2)]
    return out


def wall_nut():
    r = rig_of_kind("wall_nut")
    r.add("Head", (0, 0))
    r.add("WallNut_body", (0, 0), stage_looks("WallNut", lambda st: nut_shell(0, -34, 27, 33, st)), parent="Head")
    r.add("WallNut_face", (0, 0), nut_face(2, -40, 8, 5), parent="Head", z=1)
    c = wall_clips(r)
    look_around(c, "WallNut_face")
    wilt(r)


def tall_nut():
    r = rig_of_kind("tall_nut")
    r.add("Head", (0, 0))
    r.add("TallNut_body", (0, 0), stage_looks("TallNut", lambda st: nut_shell(0, -50, 27, 49, st)), parent="Head")
    r.add("TallNut_face", (0, 0), nut_face(2, -64, 8, 5) + [brow(-10, -74, -1, -73, -1), brow(5, -73, 14, -74, -1)], parent="Head", z=1)
    c = wall_clips(r, length=3.0)
    look_around(c, "TallNut_face")
    wilt(r)


def pumpkin_shell(part, stage):
    """The pumpkin's shell in two halves: the back rises behind the plant inside, the front covers its foot."""
    base, light, dark = C["petal_orange"], C["sun_core"], C["pumpkin_dark"]
    if part == "back":
        d = "M-36 -10 Q-40 -52 -12 -56 Q0 -60 12 -56 Q40 -52 36 -10 Z"
        out = [path(d, dark), line("M-30 -16 Q-33 -46 -12 -50", base, 3), line("M-12 -54 Q-14 -30 -12 -14 M12 -54 Q14 -30 12 -14", INK, 1.5, opacity=0.5),
               path("M-4 -57 Q-2 -66 4 -68 Q6 -64 3 -57 Z", C["leaf_dark"], INK, 2)]
        return out + cracks(stage, "M22 -50 L18 -42 L24 -36", "M-26 -46 L-20 -38 L-26 -30")
    d = "M-38 -30 Q-40 -2 -22 1 Q0 4 22 1 Q40 -2 38 -30 Q20 -22 0 -22 Q-20 -22 -38 -30 Z"
    out = [path(d, base), line("M-33 -24 Q-34 -8 -22 -4", light, 3), line("M32 -20 Q32 -6 20 -2", dark, 2.5),
           line("M-14 -22 Q-16 -10 -12 0 M14 -22 Q16 -10 12 0", dark, 1.5), line("M-2 -22 Q-1 -10 0 2", dark, 1.5, opacity=0.7)]
    return out + cracks(stage, "M26 -25 L22 -16 L28 -10 L24 -4", "M-30 -26 L-24 -18 L-30 -10", "M4 -22 L8 -14 L12 -22 Z", C["nut_dark"], 2)


def pumpkin():
    r = rig_of_kind("pumpkin")
    r.add("Pumpkin_back", (0, 0), {"Pumpkin_back": pumpkin_shell("back", 0), "Pumpkin_back_cracked1": pumpkin_shell("back", 1),
                                   "Pumpkin_back_cracked2": pumpkin_shell("back", 2)})
    r.add("Pumpkin_front", (0, 0), {"Pumpkin_front": pumpkin_shell("front", 0), "Pumpkin_front_cracked1": pumpkin_shell("front", 1),
                                    "Pumpkin_front_cracked2": pumpkin_shell("front", 2)}, z=1)
    c = r.clip("idle", 2.4, loop=True)
    for part in ("Pumpkin_back", "Pumpkin_front"):
        c.track(part, "scale", [(0.0, [1, 1], "sine_in_out"), (1.2, [1.02, 0.98], "sine_in_out"), (2.4, [1, 1])])
    d = r.clip("death", 0.6)
    for part in ("Pumpkin_back", "Pumpkin_front"):
        d.track(part, "scale", [(0.0, [1, 1]), (0.15, [1.1, 0.9], "quad_out"), (0.6, [0.7, 0.2], "quad_in")])
    d.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.25, [1, 1, 1, 1]), (0.6, [0.6, 0.5, 0.4, 0])])


def garlic_bulb(stage):
    base, light, dark = C["stalk_light"], WHITE, C["stalk_dark"]
    d = "M0 -62 Q6 -56 8 -48 Q30 -40 26 -18 Q22 -2 0 -2 Q-22 -2 -26 -18 Q-30 -40 -8 -48 Q-6 -56 0 -62 Z"
    out = [path(d, base), line("M-20 -16 Q-24 -34 -8 -44", light, 3.5), line("M22 -16 Q18 -6 6 -4", dark, 3),
           line("M-10 -46 Q-16 -24 -10 -4 M10 -46 Q16 -24 10 -4", C["berry_light"], 1.5), line("M0 -48 L0 -6", dark, 1.5, opacity=0.6),
           line("M-3 -62 Q0 -70 4 -72", C["stem"], 3)]
    if stage >= 1:
        out.append(path("M26 -24 Q20 -26 20 -20 Q16 -18 22 -12 Q24 -16 26 -18 Z", C["stalk"], INK, 1.8))
    if stage >= 2:
        out.append(path("M-25 -30 Q-18 -28 -19 -22 Q-14 -18 -22 -12 Q-26 -20 -25 -30 Z", C["stalk"], INK, 1.8))
        out.append(path("M6 -3 Q8 -9 14 -7 Q14 -3 10 -2 Z", C["stalk"], INK, 1.8))
    return out


def garlic():
    r = rig_of_kind("garlic")
    r.add("Head", (0, 0))
    r.add("Garlic_body", (0, 0), stage_looks("Garlic", garlic_bulb), parent="Head")
    face = eyes_pair([(-5, -30), (6, -30)], 4, 5) + [line("M-3 -17 Q2 -21 7 -17", INK, 2), brow(-9, -37, -1, -38, -1, 1.8), brow(3, -38, 11, -37, -1, 1.8)]
    r.add("Garlic_face", (0, 0), face, parent="Head", z=1)
    c = wall_clips(r)
    look_around(c, "Garlic_face", 1.5)
    wilt(r)


# ---------------------------------------------------------------------------------------------
# Bombs: an `explode` clip swells the plant until its blast frame, where it calls `_explode`; the blast
# itself is an effect picture under image/particles.


def blast(cx, cy, rad, colours, rays=9, seed=0):
    """A burst: a ragged star of flame around a bright core, with a few flying bits."""
    outer, mid, core = colours
    out = []
    for k, (rr, col) in enumerate(((1.0, outer), (0.72, mid), (0.42, core))):
        d = ""
        n = rays * 2
        for i in range(n):
            t = math.radians(i * 360 / n + k * 11 + seed)
            rad_i = rad * rr * (1.0 if i % 2 == 0 else 0.7 + 0.08 * ((i * 7 + seed) % 3))
            x, y = cx + math.cos(t) * rad_i, cy + math.sin(t) * rad_i
            d += ("M" if i == 0 else " L") + "%s %s" % (f(x), f(y))
        out.append(path(d + " Z", col, INK if k == 0 else None, 2.5))
    for i in range(6):
        t = math.radians(i * 60 + 25 + seed)
        x, y = cx + math.cos(t) * rad * 1.15, cy + math.sin(t) * rad * 1.15
        out.append(circle(x, y, rad * 0.06, mid, INK, 1.5))
    return out


def bomb_clip(r, body, length=0.9, blast_at=None, swell=1.35, tint=(1.6, 0.8, 0.7)):
    c = r.clip("explode", length)
    at = blast_at if blast_at is not None else length
    keys = [(0.0, [1, 1])]
    steps = 6
    for i in range(1, steps + 1):
        t = round(at * i / steps, 3)
        k = 1 + (swell - 1) * i / steps
        wobble = 0.05 * (1 if i % 2 else -1)
        keys.append((t, [round(k + wobble, 3), round(k - wobble, 3)]))
    c.track(body, "scale", keys)
    c.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (at, list(tint) + [1])])
    c.call(at, "_explode")
    return c


def cherry(cx, cy, rad, look):
    out = ball(cx, cy, rad, C["petal_red"], C["petal_red_light"], C["petal_red_dark"])
    out += eyes_pair([(cx - rad * 0.32 + look, cy - rad * 0.15), (cx + rad * 0.32 + look, cy - rad * 0.15)], rad * 0.22, rad * 0.28)
    out += [brow(cx - rad * 0.55 + look, cy - rad * 0.6, cx - rad * 0.1 + look, cy - rad * 0.42, 0, 2.2),
            brow(cx + rad * 0.1 + look, cy - rad * 0.42, cx + rad * 0.55 + look, cy - rad * 0.6, 0, 2.2),
            line("M%s %s Q%s %s %s %s" % (f(cx - rad * 0.3 + look), f(cy + rad * 0.45), f(cx + look), f(cy + rad * 0.3), f(cx + rad * 0.3 + look), f(cy + rad * 0.45)), INK, 2)]
    return out


def cherry_bomb():
    r = rig_of_kind("cherry_bomb")
    r.add("Head", (0, -30))
    stems = [line("M-14 -36 Q-10 -58 2 -68", C["stem"], 3.5), line("M16 -32 Q12 -56 2 -68", C["stem"], 3.5)] + leaf(2, -68, 20, -76, -6)
    r.add("CherryBomb_stems", (0, -30), stems, parent="Head", z=-1)
    r.add("CherryBomb_back", (0, -30), cherry(-14, -30, 17, -2), parent="Head")
    r.add("CherryBomb_front", (0, -30), cherry(14, -24, 18, 2), parent="Head", z=1)
    c = r.clip("idle", 1.0, loop=True)
    c.track("Head", "scale", [(0.0, [1, 1], "sine_in_out"), (0.5, [1.04, 0.96], "sine_in_out"), (1.0, [1, 1])])
    bomb_clip(r, "Head", 0.9)
    wilt(r)
    picture("cherry_bomb_explosion", blast(0, 0, 110, (C["petal_orange"], C["sun_core"], C["sun_light"])))


def jalapeno():
    r = rig_of_kind("jalapeno")
    r.add("Head", (0, 0))
    d = "M-6 -66 Q12 -68 14 -48 Q16 -20 4 -4 Q-2 2 -6 -4 Q-16 -22 -16 -44 Q-16 -62 -6 -66 Z"
    body = [path(d, C["petal_red"]), line("M-12 -26 Q-14 -44 -9 -58", C["petal_red_light"], 3), line("M11 -40 Q10 -20 2 -8", C["petal_red_dark"], 3),
            path("M-10 -64 Q-4 -72 6 -66 Q10 -64 8 -62 Q0 -60 -10 -64 Z", C["leaf"], INK, 2), line("M-2 -67 Q0 -76 6 -78", C["stem"], 3)]
    body += eyes_pair([(-6, -44), (4, -44)], 3.6, 4.6) + [brow(-11, -50, -3, -47, 0, 2.4), brow(0, -47, 8, -50, 0, 2.4),
                                                         line("M-5 -32 Q0 -36 5 -32", INK, 2)]
    r.add("Jalapeno_body", (0, 0), body, parent="Head")
    c = r.clip("idle", 1.0, loop=True)
    c.track("Head", "scale", [(0.0, [1, 1], "sine_in_out"), (0.5, [0.97, 1.04], "sine_in_out"), (1.0, [1, 1])])
    bomb_clip(r, "Head", 0.9, swell=1.3)
    wilt(r)
    flame = [path("M-36 0 Q-42 -40 -20 -70 Q-18 -46 -6 -40 Q-8 -76 14 -96 Q12 -62 28 -52 Q32 -70 26 -84 Q46 -58 38 -22 Q36 -4 24 0 Z", C["fire"]),
             path("M-24 0 Q-28 -30 -14 -50 Q-10 -30 0 -28 Q0 -56 14 -70 Q14 -44 26 -36 Q30 -14 18 0 Z", C["petal_orange"], None),
             path("M-12 0 Q-14 -18 -4 -30 Q0 -16 8 -14 Q12 -6 8 0 Z", C["sun_core"], None)]
    picture("jalapeno_fire", flame)


def potato_mine():
    r = rig_of_kind("potato_mine")
    mound = [path("M-32 0 Q-30 -12 -14 -14 Q0 -18 14 -14 Q30 -12 32 0 Z", C["soil"]), line("M-24 -6 Q-20 -11 -12 -12", C["nut_light"], 2),
             circle(-18, -4, 1.6, C["soil_dark"], None), circle(10, -6, 1.4, C["soil_dark"], None), circle(22, -3, 1.6, C["soil_dark"], None)]
    r.add("PotatoMine_mound", (0, 0), mound, z=2)
    r.add("Head", (0, 0))
    body = nut_shell(0, -20, 22, 18, 0, ("nut_light", "stalk_light", "nut"))
    body += [circle(-10, -14, 1.6, C["nut"], None), circle(12, -24, 1.4, C["nut"], None), circle(6, -10, 1.2, C["nut"], None)]
    body += eyes_pair([(-4, -24), (7, -24)], 3.6, 4.6) + [line("M-1 -14 Q3 -11 8 -14", INK, 2)]
    r.add("PotatoMine_body", (0, 0), body, parent="Head")
    r.add("PotatoMine_antenna", (0, -36), [line("M1 -36 L2 -46", C["metal_dark"], 2.5), line("M1 -36 L2 -46", C["metal"], 1.5)], parent="Head", z=-1)
    r.add("PotatoMine_light", (2, -48), {"PotatoMine_light": [circle(2, -48, 3.6, C["petal_red_dark"])],
                                         "PotatoMine_light_on": [circle(2, -48, 6, C["petal_red_light"], None, fill_opacity=0.5), circle(2, -48, 3.6, C["petal_red"]),
                                                                 circle(1, -49.5, 1.2, WHITE, None, fill_opacity=0.8)]}, parent="Head", z=1)
    low = 0.3  # buried: the head squashed into the mound, only the light peeping out
    peep = [r.rest("PotatoMine_light")[0], round(-24 / low, 2)]

    def buried(clip):
        held(clip, [("Head", "scale", [1, low]), ("PotatoMine_light", "scale", [1, round(1 / low, 3)]), ("PotatoMine_light", "position", peep)])
        clip.looks("PotatoMine_light", [(0.0, "PotatoMine_light")])

    def risen(clip):
        held(clip, [("Head", "scale", [1, 1]), ("PotatoMine_light", "scale", [1, 1]), ("PotatoMine_light", "position", r.pos("PotatoMine_light"))])

    c = r.clip("idle", 2.0, loop=True)
    buried(c)
    c.track("PotatoMine_mound", "scale", [(0.0, [1, 1]), (1.0, [1.02, 0.98]), (2.0, [1, 1])])
    a = r.clip("arm", 0.8)
    a.track("Head", "scale", [(0.0, [1, low]), (0.2, [1, low]), (0.55, [0.92, 1.1], "back_out"), (0.8, [1, 1])])
    a.track("PotatoMine_light", "scale", [(0.0, [1, round(1 / low, 3)]), (0.2, [1, round(1 / low, 3)]), (0.55, [1, 1])])
    a.track("PotatoMine_light", "position", [(0.0, peep), (0.2, peep), (0.55, r.pos("PotatoMine_light"))])
    a.track("PotatoMine_mound", "scale", [(0.0, [1, 1]), (0.3, [1.15, 0.8], "quad_out"), (0.8, [1, 1])])
    a.looks("PotatoMine_light", [(0.0, "PotatoMine_light"), (0.6, "PotatoMine_light_on")])
    a.call(0.8, "_rise_end")
    ai = r.clip("armed_idle", 1.0, loop=True)
    risen(ai)
    ai.move("Head", [(0.0, (0, 0)), (0.5, (0, -1.5)), (1.0, (0, 0))])
    ai.looks("PotatoMine_light", [(0.0, "PotatoMine_light_on"), (0.5, "PotatoMine_light")])
    e = bomb_clip(r, "Head", 0.3, swell=1.2)
    held(e, [("PotatoMine_light", "scale", [1, 1]), ("PotatoMine_light", "position", r.pos("PotatoMine_light"))])
    e.looks("PotatoMine_light", [(0.0, "PotatoMine_light_on")])
    risen(wilt(r))
    spuds = blast(0, -20, 60, (C["nut_light"], C["sun_core"], C["sun_light"]), rays=11, seed=7)
    picture("potato_mine_explosion", spuds)


def ice_shroom():
    shards = []
    for x, y, h in ((-14, -40, 9), (-2, -46, 11), (10, -44, 9), (20, -36, 7)):
        shards.append(path("M%s %s L%s %s L%s %s Z" % (f(x - 3.5), f(y + 2), f(x), f(y - h), f(x + 3.5), f(y + 2)), C["ice_light"], INK, 2))
    r, m = mushroom_rig("ice_shroom", "IceShroom", stalk(0, -14, 15, 14, ("ice_light", "stalk_light", "ice")),
                        cap(0, -24, 56, 28, ("ice", "ice_light", "ice_dark"), ((-0.25, 0.55, 0.09), (0.15, 0.75, 0.08), (0.3, 0.35, 0.07))),
                        [(-5, -15), (6, -15)], (3.8, 4.8), extra=[("IceShroom_shards", shards, 3)], zzz_at=(22, -58))
    m.idle()
    c = bomb_clip(r, "Head", 0.9, tint=(0.8, 1.3, 1.8))
    m.awake(c)
    m.sleep()
    m.death()
    frost = blast(0, 0, 120, (C["ice"], C["ice_light"], WHITE), rays=12, seed=4)
    for i in range(6):
        t = math.radians(i * 60)
        frost.append(line("M0 0 L%s %s" % (f(math.cos(t) * 70), f(math.sin(t) * 70)), C["ice_dark"], 3))
    picture("ice_shroom_burst", frost)


def doom_shroom():
    veins = [line("M-14 -30 Q-10 -40 -16 -52 M4 -32 Q8 -44 2 -58 M18 -30 Q22 -40 20 -48", C["berry_light"], 2)]
    r, m = mushroom_rig("doom_shroom", "DoomShroom", stalk(0, -14, 16, 14, ("berry_light", "stalk_light", "berry")),
                        cap(0, -24, 62, 34, ("berry_dark", "berry", "night_sky_deep"), ((-0.22, 0.62, 0.07), (0.2, 0.7, 0.06))),
                        [(-6, -15), (7, -15)], (4, 5), extra=[("DoomShroom_veins", veins, 3),
                                                              ("DoomShroom_frown", [brow(-11, -22, -2, -19, 1, 2.4), brow(3, -19, 12, -22, 1, 2.4),
                                                                                    line("M-4 -5 Q1 -8 6 -5", INK, 2)], 2)], zzz_at=(24, -66))
    m.idle()
    c = bomb_clip(r, "Head", 1.2, swell=1.45, tint=(1.4, 0.9, 1.5))
    m.awake(c)
    m.sleep()
    m.death()
    cloud = [ellipse(0, 0, 24, 140, C["soil"], INK, 2.5, fill_opacity=0.9)]
    cloud += blast(0, -120, 130, (C["soil"], C["fire"], C["sun_core"]), rays=10, seed=13)
    cloud += [ellipse(0, 120, 170, 40, C["soil"], INK, 2.5), ellipse(-20, 112, 120, 22, C["nut_light"], None, fill_opacity=0.6)]
    picture("doom_shroom_explosion", cloud)


def spikes(n, width, height, colours, base_y=0):
    base, light, dark = (C[c] for c in colours)
    out = []
    for i in range(n):
        x = -width / 2 + width * (i + 0.5) / n
        h = height * (0.8 + 0.2 * ((i * 5) % 3) / 2)
        out.append(path("M%s %s L%s %s L%s %s Z" % (f(x - 5), f(base_y - 2), f(x + 1), f(base_y - h), f(x + 5), f(base_y - 2)), base, INK, 2))
        out.append(line("M%s %s L%s %s" % (f(x - 2.5), f(base_y - 4), f(x + 0.5), f(base_y - h + 3)), light, 1.5))
    return out


def spike_clips(r, body):
    c = r.clip("idle", 2.0, loop=True)
    c.track(body, "scale", [(0.0, [1, 1], "sine_in_out"), (1.0, [1.03, 0.97], "sine_in_out"), (2.0, [1, 1])])
    a = r.clip("attack", 0.5)
    a.track("Spikes", "scale", [(0.0, [1, 1]), (0.1, [1.05, 0.6], "quad_out"), (0.2, [0.95, 1.5], "back_out"), (0.5, [1, 1])])
    a.call(0.2, "_attack_once")
    d = r.clip("death", 0.6)
    d.track(body, "scale", [(0.0, [1, 1]), (0.6, [1.2, 0.2], "quad_in")])
    d.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.6, [0.6, 0.5, 0.4, 0])])


def caltrop():
    r = rig_of_kind("caltrop")
    r.add("Head", (0, 0))
    vine = [path("M-34 -2 Q-20 -8 0 -6 Q20 -8 34 -2 Q20 2 0 0 Q-20 2 -34 -2 Z", C["leaf"]), line("M-28 -4 Q-14 -8 0 -6", C["leaf_light"], 2)]
    r.add("Caltrop_vine", (0, 0), vine, parent="Head", z=1)
    r.add("Spikes", (0, -2), parent="Head")
    r.add("Caltrop_spikes", (0, -2), spikes(7, 62, 14, ("stem", "leaf_light", "leaf_dark"), -2), parent="Spikes")
    spike_clips(r, "Head")


def spike_rock():
    r = rig_of_kind("spike_rock")
    r.add("Head", (0, 0))

    def rock(stage):
        out = [path("M-36 -1 Q-34 -14 -18 -16 Q0 -20 18 -16 Q34 -14 36 -1 Q0 3 -36 -1 Z", C["stone"]),
               line("M-28 -6 Q-24 -13 -12 -14", C["stone_light"], 2.5), line("M28 -4 Q24 -1 16 -1", C["stone_dark"], 2)]
        return out + cracks(stage, "M8 -18 L5 -10 L10 -5", "M-20 -15 L-16 -8 L-22 -3", "M24 -12 L30 -10 L28 -5 Z", C["stone_dark"])

    r.add("SpikeRock_body", (0, 0), stage_looks("SpikeRock", rock), parent="Head", z=1)
    r.add("Spikes", (0, -14), parent="Head")
    r.add("SpikeRock_spikes", (0, -14), spikes(6, 60, 20, ("stone_dark", "stone_light", "stone_dark"), -12), parent="Spikes")
    spike_clips(r, "Head")


KINDS = {
    "pea_shooter_single": pea_shooter_single,
    "snow_pea": snow_pea,
    "pea_shooter_double": pea_shooter_double,
    "gatling_pea": gatling_pea,
    "three_peater": three_peater,
    "split_pea": split_pea,
    "puff_shroom": puff_shroom,
    "sea_shroom": sea_shroom,
    "fume_shroom": fume_shroom,
    "gloom_shroom": gloom_shroom,
    "scaredy_shroom": scaredy_shroom,
    "brave_mushroom": brave_mushroom,
    "cactus": cactus,
    "star_fruit": star_fruit,
    "litch": litch,
    "bonk_choy": bonk_choy,
    "wall_nut": wall_nut,
    "tall_nut": tall_nut,
    "pumpkin": pumpkin,
    "garlic": garlic,
    "cherry_bomb": cherry_bomb,
    "jalapeno": jalapeno,
    "potato_mine": potato_mine,
    "ice_shroom": ice_shroom,
    "doom_shroom": doom_shroom,
    "caltrop": caltrop,
    "spike_rock": spike_rock,
}


def main(names):
    for name in names or KINDS:
        KINDS[name]()
        RIGS[name].write()


if __name__ == "__main__":
    main(sys.argv[1:])

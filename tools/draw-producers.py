#!/usr/bin/env python3
"""Draws the sun and coin producers' rigs and the walls and bomb that belong with them (mango,
coriander, lava) with the plant tool's pens (tools/draw-plants.py): the same space (the cell's ground
point at the origin, y down, facing right), cropping, pivots, clips and style. Run it from the
repository root after changing one of them; it rewrites that plant's parts under res/assets/reanim/ and
its rig folder under res/assets/anim/<kind>/.

The producers make their suns and coins by their components' timers and glow by their body's tint,
so their `produce` clips only nod; the gold magnet's `attract` calls `attack_once` and the sunbean's
`shine` calls `sun_shine` at the frame where they act.
"""
import importlib.util
import math
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "draw_plants", os.path.join(os.path.dirname(os.path.abspath(__file__)), "draw-plants.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

C, INK, WHITE, f = P.C, P.INK, P.WHITE, P.f
path, line, circle, ellipse, ball, eye, brow, leaf = P.path, P.line, P.circle, P.ellipse, P.ball, P.eye, P.brow, P.leaf

GOLD = {"gold_dark": "#C98A00", "gold": "#FFC928", "gold_light": "#FFF0A0"}
C.update(GOLD)
C.update({"lava_dark": "#3A2620", "lava": "#5E4034", "lava_light": "#8A6A58"})


# ---------------------------------------------------------------------------------------------
# Flowers: a ring of petals round a face, on a stem with its foot leaves.


def petals(cx, cy, inner, outer, count, base, light, dark, width, turn=0.0):
    """A ring of rounded petals from radius inner to outer, the upper-left ones lit."""
    out = []
    for i in range(count):
        t = math.radians(turn + i * 360.0 / count)
        mx, my = cx + math.cos(t) * (inner + outer) / 2, cy + math.sin(t) * (inner + outer) / 2
        rx = (outer - inner) / 2 + 2
        out.append(ellipse(mx, my, rx, width, C[base], rotate=math.degrees(t)))
    for i in range(count):
        t = math.radians(turn + i * 360.0 / count)
        if math.cos(t) + math.sin(t) < -0.4:  # the petals facing the light
            x0, y0 = cx + math.cos(t) * (inner + 3), cy + math.sin(t) * (inner + 3)
            x1, y1 = cx + math.cos(t) * (outer - 2), cy + math.sin(t) * (outer - 2)
            out.append(line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), C[light], 2))
        elif math.cos(t) + math.sin(t) > 0.6:
            x0, y0 = cx + math.cos(t) * (inner + 3), cy + math.sin(t) * (inner + 3)
            x1, y1 = cx + math.cos(t) * (outer - 3), cy + math.sin(t) * (outer - 3)
            out.append(line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), C[dark], 2))
    return out


def smile(cx, cy, w, depth=4, width=2):
    return line("M%s %s Q%s %s %s %s" % (f(cx - w / 2), f(cy), f(cx), f(cy + depth), f(cx + w / 2), f(cy)), INK, width)


def flower_face(cx, cy, r, base="nut", light="nut_light", dark="nut_dark", look=1.2):
    out = ball(cx, cy, r, C[base], C[light], C[dark], spot=False)
    out += P.eyes_pair([(cx - r * 0.3, cy - r * 0.2), (cx + r * 0.35, cy - r * 0.22)], r * 0.2, r * 0.27, (look, 0.5))
    out += [smile(cx + r * 0.05, cy + r * 0.3, r * 0.7, r * 0.28)]
    out += [circle(cx - r * 0.62, cy + r * 0.2, r * 0.12, C["cheek"], None, fill_opacity=0.8),
            circle(cx + r * 0.7, cy + r * 0.18, r * 0.12, C["cheek"], None, fill_opacity=0.8)]
    return out


def nod(r, head, length=2.0, turn=0.05):
    c = r.clip("idle", length, loop=True)
    P.sway(c, head, 2, turn)
    leaves = next((p.name for p in r.parts if p.name.endswith("_leaves")), None)
    if leaves:
        P.breathe(c, leaves, (0.05, -0.05))
    return c


def produce(r, heads, length=1.0):
    """The production's look: each head lifts, beams and settles (the sun itself is the component's)."""
    c = r.clip("produce", length)
    for head in heads:
        c.move(head, [(0.0, (0, 0)), (length * 0.4, (0, -4), "quad_out"), (length * 0.6, (0, -4), "quad_in"), (length, (0, 0))])
        c.track(head, "scale", [(0.0, [1, 1]), (length * 0.4, [1.1, 1.1], "back_out"), (length * 0.7, [1.08, 1.08]), (length, [1, 1])])
    return c


def flower_rig(kind, owner, head_at, draw_head, stem_bend=-5):
    r = P.rig_of_kind(kind)
    r.add(owner + "_stem", (0, -4), P.stem(0, -4, head_at[0] - 1, head_at[1] + 6, stem_bend))
    r.add(owner + "_leaves", (0, -2), P.foot_leaves(-2, 26), z=1)
    r.add("Head", head_at, z=2)
    r.add(owner + "_head", head_at, draw_head(head_at), parent="Head")
    return r


def sun_flower():
    r = flower_rig("sun_flower", "SunFlower", (2, -50), lambda at: (
        petals(at[0], at[1], 11, 27, 14, "sun_core", "sun_light", "sun_glow", 6.5) + flower_face(at[0], at[1], 14)))
    nod(r, "Head")
    produce(r, ["Head"])
    P.wilt(r)


def twin_sun_flower():
    r = P.rig_of_kind("twin_sun_flower")
    r.add("TwinSunFlower_stem", (0, -4), P.stem(0, -4, -2, -34, -3) + [line("M-1 -30 Q-10 -36 -14 -44", INK, 8),
                                                                      line("M-1 -30 Q-10 -36 -14 -44", C["stem"], 4),
                                                                      line("M-1 -30 Q10 -40 14 -52", INK, 8),
                                                                      line("M-1 -30 Q10 -40 14 -52", C["stem"], 4)])
    r.add("TwinSunFlower_leaves", (0, -2), P.foot_leaves(-2, 28), z=1)
    for name, at, rad in (("HeadBack", (-16, -50), 10.5), ("Head", (15, -60), 11.5)):
        r.add(name, at, z=2 if name == "Head" else 1)
        r.add("TwinSunFlower_" + ("head_back" if name == "HeadBack" else "head"), at,
              petals(at[0], at[1], rad * 0.78, rad * 1.9, 13, "sun_core", "sun_light", "sun_glow", 5) + flower_face(at[0], at[1], rad),
              parent=name)
    c = nod(r, "Head")
    P.sway(c, "HeadBack", 2, -0.05)
    produce(r, ["Head", "HeadBack"])
    P.wilt(r)


def gold_bloom():
    """A golden tulip cup that holds a face, with a glint on its rim."""
    def head(at):
        x, y = at
        cup = path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
            f(x - 20), f(y - 8), f(x - 20), f(y + 16), f(x), f(y + 18), f(x + 20), f(y + 16), f(x + 20), f(y - 8),
            f(x + 11), f(y - 2), f(x + 6), f(y - 16), f(x), f(y - 6), f(x - 8), f(y - 18), f(x - 14), f(y - 4)), C["gold"])
        out = [path("M%s %s L%s %s L%s %s Z" % (f(x - 20), f(y - 8), f(x - 8), f(y - 18), f(x - 14), f(y - 4)), C["gold_dark"])]
        out.append(cup)
        out.append(line("M%s %s Q%s %s %s %s" % (f(x - 16), f(y - 4), f(x - 17), f(y + 9), f(x - 8), f(y + 14)), C["gold_light"], 3))
        out.append(line("M%s %s Q%s %s %s %s" % (f(x + 17), f(y - 4), f(x + 17), f(y + 8), f(x + 10), f(y + 13)), C["gold_dark"], 2.5))
        out += P.eyes_pair([(x - 6, y + 2), (x + 6, y + 1)], 3, 4, (1.2, 0.6))
        out.append(smile(x + 1, y + 9, 9, 3))
        for sx, sy, s in ((x - 24, y - 16, 3.5), (x + 24, y - 18, 2.5), (x + 2, y - 24, 3)):
            out.append(path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
                f(sx), f(sy - s), f(sx + s * 0.3), f(sy - s * 0.3), f(sx + s), f(sy), f(sx + s * 0.3), f(sy + s * 0.3),
                f(sx), f(sy + s), f(sx - s * 0.3), f(sy + s * 0.3), f(sx - s), f(sy), f(sx - s * 0.3), f(sy - s * 0.3)), C["sun_light"], INK, 1.2))
        return out
    r = flower_rig("gold_bloom", "GoldBloom", (2, -48), head)
    nod(r, "Head")
    produce(r, ["Head"])
    P.wilt(r)


def mari_gold():
    def head(at):
        x, y = at
        out = petals(x, y, 7, 24, 12, "petal_orange", "sun_core", "pumpkin_dark", 7.5)
        out += petals(x, y, 6, 18, 10, "petal_red", "petal_red_light", "petal_red_dark", 6, 18)
        out += flower_face(x, y, 10, "sun_core", "sun_light", "sun_glow")
        return out
    r = flower_rig("mari_gold", "MariGold", (2, -46), head)
    nod(r, "Head", 1.8)
    produce(r, ["Head"])
    P.wilt(r)


# ---------------------------------------------------------------------------------------------
# The sun-shroom: a small mushroom with a sun's cap that grows to full size. Its `Grow` joint carries the
# size, which every clip sets (small clips 0.75, `_grown` clips 1), so a loaded grown shroom is grown in
# whatever clip it plays; `grow` plays the change once.

SUN_CAP = ("sun_glow", "sun_core", "pumpkin_dark")
SMALL = 0.75  # big enough to read in its cell, still plainly a sprout beside the grown one


def sun_shroom():
    r = P.rig_of_kind("sun_shroom")
    r.add("Grow", (0, 0), scale=[SMALL, SMALL])
    r.add("Head", (0, 0), parent="Grow")
    r.add("SunShroom_body", (0, 0), P.stalk(0, -13.5, 13, 14), parent="Head")
    pts = [(-4.6, -13.4), (5.2, -13.4)]
    r.add("SunShroom_eyes", (0, 0), {"SunShroom_eyes": P.eyes_pair(pts, 3.7, 4.5) + [smile(1, -5.6, 7.5, 2.5)],
                                     "SunShroom_eyes_sleep": P.shut_pair(pts, 3.7) + [smile(1, -5.6, 5.5, 1.5)]},
          parent="Head", z=1)
    rays = []
    for i in range(7):
        t = math.radians(200 + i * 23.3)
        x0, y0 = math.cos(t) * 25, -22 + math.sin(t) * 23
        x1, y1 = math.cos(t) * 32, -22 + math.sin(t) * 30
        rays += [line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), INK, 5), line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), C["sun_core"], 2.5)]
    r.add("SunShroom_cap", (0, 0), rays + P.cap(0, -20, 48, 22, SUN_CAP,
                                               spots=((-0.22, 0.55, 0.1), (0.17, 0.7, 0.08), (0.3, 0.35, 0.07))), parent="Head", z=2)
    m = P.Mushroom(r, "SunShroom", zzz_at=(18, -46))

    def sized(c, size):
        c.track("Grow", "scale", [(0.0, [size, size])])

    for suffix, size in (("_grown", 1.0), ("", SMALL)):
        made = [m.idle(), m.sleep(), produce(r, ["Head"], 1.0)]
        m.awake(made[2])
        for c in made:
            sized(c, size)
        if suffix:
            for name in ("idle", "sleep", "produce"):
                r.clips[name + suffix] = r.clips.pop(name)
    g = r.clip("grow", 1.2)
    m.awake(g)
    swell = SMALL + (1 - SMALL) * 0.4
    g.track("Grow", "scale", [(0.0, [SMALL, SMALL]), (0.5, [swell, swell * 0.96], "quad_out"), (0.8, [1.1, 1.05], "back_out"), (1.2, [1, 1])])
    sized(m.death(), 1.0)
    r.clips["death_grown"] = r.clips.pop("death")
    sized(m.death(), SMALL)


# ---------------------------------------------------------------------------------------------
# The gold magnet: a golden horseshoe on a stalk that calls the lawn's coins; the sunbean.


def gold_magnet():
    r = P.rig_of_kind("gold_magnet")
    r.add("Head", (0, 0))
    r.add("GoldMagnet_body", (0, 0), P.stalk(0, -14, 13, 15) + P.eyes_pair([(-4, -16), (5, -16)], 3.2, 4.2) + [smile(1, -8, 7, 2.5)], parent="Head")
    shoe = "M-22 -36 Q-24 -66 0 -68 Q24 -66 22 -36 L12 -36 Q13 -56 0 -57 Q-13 -56 -12 -36 Z"
    magnet = [path(shoe, C["gold"]),
              line("M-18 -42 Q-19 -60 -4 -63", C["gold_light"], 3),
              line("M18 -44 Q19 -56 10 -62", C["gold_dark"], 2.5),
              path("M-22 -36 L-12 -36 L-12 -28 L-22 -28 Z", C["metal"]),
              path("M12 -36 L22 -36 L22 -28 L12 -28 Z", C["metal"]),
              line("M-20 -34 L-20 -30", C["metal_light"], 2), line("M14 -34 L14 -30", C["metal_light"], 2)]
    r.add("Magnet", (0, -30), parent="Head", z=2)
    r.add("GoldMagnet_magnet", (0, -30), magnet, parent="Magnet")
    r.marker("Marker2DCoin", (0, -48), parent="Magnet")
    c = r.clip("idle", 2.0, loop=True)
    P.breathe(c, "Head", (0.04, -0.04))
    c.track("Magnet", "rotation", [(0.0, -0.05, "sine_in_out"), (1.0, 0.05, "sine_in_out"), (2.0, -0.05)])
    a = r.clip("attract", 0.8)
    a.track("Magnet", "scale", [(0.0, [1, 1]), (0.2, [0.9, 1.1], "quad_out"), (0.3, [1.2, 1.2], "back_out"), (0.8, [1, 1])])
    a.track("Magnet", "modulate", [(0.0, [1, 1, 1, 1]), (0.3, [1.6, 1.5, 1.1, 1]), (0.8, [1, 1, 1, 1])])
    a.call(0.3, "attack_once")
    P.wilt(r)


def sunbean():
    r = P.rig_of_kind("sunbean")
    r.add("Head", (0, 0))
    sprout = [P.line("M2 -40 Q0 -50 6 -56", INK, 6), P.line("M2 -40 Q0 -50 6 -56", C["stem"], 3)] + leaf(6, -56, 20, -60, -5) + leaf(5, -55, -6, -64, 5)
    r.add("Sunbean_sprout", (0, 0), sprout, parent="Head", z=-1)
    bean = "M-18 -20 Q-22 -40 -4 -42 Q10 -44 16 -34 Q22 -24 14 -12 Q4 -2 -8 -4 Q-16 -8 -18 -20 Z"
    body = [path(bean, C["sun_core"]), line("M-14 -20 Q-16 -34 -4 -38", C["sun_light"], 3.5),
            line("M17 -26 Q16 -14 6 -8", C["sun_glow"], 3),
            circle(-8, -33, 1.8, WHITE, None, fill_opacity=0.7)]
    body += P.eyes_pair([(-5, -26), (5, -27)], 3.2, 4.2, (1.2, 0.5)) + [smile(0, -17, 8, 3)]
    r.add("Sunbean_body", (0, 0), body, parent="Head")
    rays = []
    for i in range(8):
        t = math.radians(i * 45 + 10)
        x0, y0 = math.cos(t) * 26, -24 + math.sin(t) * 26
        x1, y1 = math.cos(t) * 34, -24 + math.sin(t) * 34
        rays += [line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), C["sun_glow"], 4), line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), C["sun_light"], 2)]
    r.add("Sunbean_glow", (0, 0), rays, parent="Head", z=1, visible=False)
    c = r.clip("idle", 1.6, loop=True)
    P.breathe(c, "Head", (0.05, -0.05))
    c.track("Sunbean_glow", "visible", [(0.0, False)])
    s = r.clip("shine", 1.2)
    s.track("Head", "scale", [(0.0, [1, 1]), (0.4, [0.9, 1.1], "quad_out"), (0.6, [1.15, 1.15], "back_out"), (1.2, [1, 1])])
    s.track("Head", "modulate", [(0.0, [1, 1, 1, 1]), (0.6, [1.7, 1.6, 1.2, 1]), (1.2, [1, 1, 1, 1])])
    s.track("Sunbean_glow", "visible", [(0.0, False), (0.5, True), (1.1, False)])
    s.track("Sunbean_glow", "scale", [(0.5, [0.7, 0.7]), (1.1, [1.3, 1.3], "quad_out")])
    s.call(0.6, "sun_shine")
    P.wilt(r)


# ---------------------------------------------------------------------------------------------
# Walls that answer the bite: the mango and the coriander; and the lava rock that bursts at its death.


def mango_fruit(stage):
    out = P.nut_shell(0, -32, 26, 30, stage, ("sun_glow", "sun_core", "pumpkin_dark"))
    out.insert(1, ellipse(12, -22, 11, 13, C["petal_red"], None, fill_opacity=0.45))
    return out


def mango():
    r = P.rig_of_kind("mango")
    r.add("Head", (0, 0))
    r.add("Mango_leaf", (0, 0), leaf(-2, -60, 18, -72, -6) + [line("M-2 -60 L-4 -66", INK, 4), line("M-2 -60 L-4 -66", C["nut_dark"], 2)], parent="Head", z=-1)
    r.add("Mango_body", (0, 0), P.stage_looks("Mango", mango_fruit), parent="Head")
    r.add("Mango_face", (0, 0), P.nut_face(3, -38, 8, 4.6), parent="Head", z=1)
    c = P.wall_clips(r)
    P.look_around(c, "Mango_face")
    P.wilt(r)


def coriander_bush(stage):
    """Round, lobed leaves on thin stalks; bites take the outer ones."""
    clumps = [(-20, -30, 11), (20, -32, 11), (-12, -52, 12), (14, -54, 12), (0, -66, 11), (0, -36, 16)]
    gone = {1: [0], 2: [0, 3]}.get(stage, [])
    out = []
    for i, (x, y, rad) in enumerate(clumps):
        if i in gone:
            continue
        out.append(line("M0 -2 Q%s %s %s %s" % (f(x * 0.3), f(y * 0.5), f(x), f(y + rad * 0.6)), C["stem"], 2.5))
    for i, (x, y, rad) in enumerate(clumps):
        if i in gone:
            continue
        d = ""
        for k in range(6):  # scalloped: a rounded lobe between each two notches
            t0, t1 = math.radians(k * 60), math.radians(k * 60 + 60)
            tm = (t0 + t1) / 2
            if k == 0:
                d = "M%s %s" % (f(x + math.cos(t0) * rad * 0.72), f(y + math.sin(t0) * rad * 0.72))
            d += " Q%s %s %s %s" % (f(x + math.cos(tm) * rad * 1.35), f(y + math.sin(tm) * rad * 1.35),
                                    f(x + math.cos(t1) * rad * 0.72), f(y + math.sin(t1) * rad * 0.72))
        out.append(path(d + " Z", C["leaf"]))
        out.append(line("M%s %s Q%s %s %s %s" % (f(x - rad * 0.6), f(y + rad * 0.1), f(x - rad * 0.6), f(y - rad * 0.6), f(x), f(y - rad * 0.7)), C["leaf_light"], 2))
        out.append(line("M%s %s L%s %s" % (f(x), f(y + rad * 0.5), f(x), f(y - rad * 0.3)), C["leaf_dark"], 1.5))
    if stage >= 1:
        out.append(path("M22 -44 L26 -40 L21 -38 Z", C["leaf_dark"], INK, 1.5))
    if stage >= 2:
        out.append(path("M-24 -44 L-18 -42 L-22 -38 Z", C["leaf_dark"], INK, 1.5))
    return out


def coriander():
    r = P.rig_of_kind("coriander")
    r.add("Head", (0, 0))
    r.add("Coriander_body", (0, 0), P.stage_looks("Coriander", coriander_bush), parent="Head")
    r.add("Coriander_face", (0, 0), P.eyes_pair([(-5, -39), (6, -39)], 3.4, 4.4) + [smile(1, -30, 9, 3)], parent="Head", z=1)
    c = P.wall_clips(r, length=2.0)
    P.look_around(c, "Coriander_face")
    P.wilt(r)


def lava_rock(glow):
    rock = "M-30 -2 Q-34 -22 -18 -34 Q-4 -44 12 -38 Q30 -30 30 -12 Q30 0 -30 -2 Z"
    out = [path(rock, C["lava"]), line("M-24 -10 Q-26 -24 -12 -32", C["lava_light"], 3), line("M26 -20 Q26 -6 16 -3", C["lava_dark"], 3)]
    cracks = "M-16 -6 L-10 -18 L-14 -26 M-10 -18 L2 -22 L8 -32 M2 -22 L12 -12 L22 -16 M12 -12 L8 -4"
    out += [line(cracks, INK, 5.5), line(cracks, C["fire"], 3), line(cracks, C["sun_core"] if glow else C["petal_orange"], 1.4)]
    out += P.eyes_pair([(-6, -28), (6, -29)], 3.4, 4.2, (1.2, 0.5))
    out += [brow(-11, -35, -2, -33, -1), brow(2, -34, 11, -36, -1)]
    return out


def lava():
    r = P.rig_of_kind("lava")
    r.add("Head", (0, 0))
    r.add("Lava_body", (0, 0), {"Lava_body": lava_rock(False), "Lava_body_glow": lava_rock(True)}, parent="Head")
    c = P.wall_clips(r, length=1.6)
    c.looks("Lava_body", [(0.0, "Lava_body"), (0.8, "Lava_body_glow")])
    d = r.clip("death", 0.9)
    d.looks("Lava_body", [(0.0, "Lava_body_glow")])
    keys = [(0.0, [1, 1])]
    for i in range(1, 7):
        k = 1 + 0.3 * i / 6
        w = 0.05 * (1 if i % 2 else -1)
        keys.append((round(0.9 * i / 6, 3), [round(k + w, 3), round(k - w, 3)]))
    d.track("Head", "scale", keys)
    d.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.9, [1.8, 1.0, 0.6, 1])])
    P.picture("lava_explosion", P.blast(0, 0, 60, (C["fire"], C["petal_orange"], C["sun_core"]), rays=11, seed=7))


KINDS = {
    "sun_flower": sun_flower,
    "twin_sun_flower": twin_sun_flower,
    "gold_bloom": gold_bloom,
    "mari_gold": mari_gold,
    "sun_shroom": sun_shroom,
    "gold_magnet": gold_magnet,
    "sunbean": sunbean,
    "mango": mango,
    "coriander": coriander,
    "lava": lava,
}


def main(names):
    for name in names or KINDS:
        KINDS[name]()
        P.RIGS[name].write()


if __name__ == "__main__":
    main(sys.argv[1:])

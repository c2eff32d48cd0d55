#!/usr/bin/env python3
"""Draws the rigs of the plants that eat, grab and support (the chompers, the squash, the hypno-shroom,
the magnet-shroom, the coffee bean, the flower pot, the lily pad, the tangle kelp, the imitater, the mint
and the sprout) with the plant tool's pens (tools/draw-plants.py): the same space (the cell's ground
point at the origin, y down, facing right), cropping, pivots, clips and style. Run it from the
repository root after changing one of them; it rewrites that plant's parts under res/assets/reanim/ and
its rig folder under res/assets/anim/<kind>/.

The clips call the plant at the frame where it acts: the chompers' `bite` calls `_eat_zombie` as the
jaws close, the squash's `jump` calls `jump_up_start`, `squash_all_area_zombie` and `judge_jump_pool`,
and the one-shot helpers (`awake_up_plant`, `let_cell_plant_faster`, `update_imitater`) call theirs at
the end of their single clip.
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
C.update({"gold_dark": "#C98A00", "gold": "#FFC928", "gold_light": "#FFF0A0",
          "squash_dark": "#5E8F2A", "squash": "#8CC63F", "squash_light": "#C5E88A",
          "clay_dark": "#8A3F1F", "clay": "#C8653A", "clay_light": "#E99A6F",
          "bean_dark": "#4A2C17", "bean": "#7A4B2A", "bean_light": "#B07A4E",
          "mint_dark": "#1E8C6E", "mint": "#4FD1A5", "mint_light": "#B4F2DC",
          "grey_dark": "#6E6E6E", "grey": "#B4B4B4", "grey_light": "#E6E6E6"})


# ---------------------------------------------------------------------------------------------
# The chompers: a big lidded head on a stem, its upper jaw hinged at the back; the bite lunges,
# opens wide and snaps shut on the zombie in front.


def teeth(x0, x1, y, n, down):
    out = []
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        tip = y + (6 if down else -6)
        out.append(path("M%s %s L%s %s L%s %s Z" % (f(a + 1), f(y), f(a + step / 2), f(tip), f(a + step - 1), f(y)), WHITE, INK, 1.6))
    return out


def chomper_rig(kind, owner, colours, spots, size=1.0):
    base, light, dark = (C[c] for c in colours)
    r = P.rig_of_kind(kind)
    r.add(owner + "_stem", (0, -4), P.stem(0, -4, -6, -40, bend=8))
    r.add(owner + "_leaves", (0, -2), P.foot_leaves(-2, 28), z=1)
    r.add("Head", (-8, -44), z=2)
    s = size
    hx, hy = -8, -48  # the hinge
    upper = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(hx - 6 * s), f(hy), f(hx - 6 * s), f(hy - 40 * s), f(hx + 20 * s), f(hy - 38 * s), f(hx + 44 * s), f(hy - 34 * s),
        f(hx + 44 * s), f(hy - 4 * s), f(hx + 20 * s), f(hy + 2), f(hx - 6 * s), f(hy)), base)]
    upper += [line("M%s %s Q%s %s %s %s" % (f(hx - 1 * s), f(hy - 8 * s), f(hx), f(hy - 32 * s), f(hx + 18 * s), f(hy - 33 * s)), light, 3)]
    upper += [line("M%s %s Q%s %s %s %s" % (f(hx + 40 * s), f(hy - 24 * s), f(hx + 42 * s), f(hy - 8 * s), f(hx + 30 * s), f(hy - 3)), dark, 3)]
    upper += [circle(hx + sx * s, hy + sy * s, sr * s, C[spots], None) for sx, sy, sr in ((6, -24, 4), (20, -28, 3), (28, -16, 3.5), (12, -12, 2.5))]
    upper += teeth(hx + 6 * s, hx + 42 * s, hy - 1, 5, True)
    lower = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(hx - 6 * s), f(hy), f(hx + 20 * s), f(hy + 2), f(hx + 42 * s), f(hy - 2), f(hx + 40 * s), f(hy + 16 * s),
        f(hx + 20 * s), f(hy + 20 * s), f(hx - 4 * s), f(hy + 16 * s), f(hx - 6 * s), f(hy)), base)]
    lower += [line("M%s %s Q%s %s %s %s" % (f(hx + 34 * s), f(hy + 10 * s), f(hx + 24 * s), f(hy + 18 * s), f(hx + 6 * s), f(hy + 15 * s)), dark, 3)]
    lower += teeth(hx + 8 * s, hx + 38 * s, hy + 1, 4, False)
    mouth = [ellipse(hx + 18 * s, hy, 24 * s, 9 * s, C["petal_red_dark"]), ellipse(hx + 22 * s, hy + 1, 10 * s, 4 * s, C["petal_red_light"], None)]
    r.add(owner + "_mouth", (hx, hy), mouth, parent="Head", z=-1)
    r.add("Jaw_lower", (hx, hy), parent="Head")
    r.add(owner + "_lower", (hx, hy), lower, parent="Jaw_lower")
    r.add("Jaw_upper", (hx, hy), parent="Head", z=1)
    r.add(owner + "_upper", (hx, hy), upper, parent="Jaw_upper")
    leafs = P.leaf(hx - 4, hy - 4, hx - 26, hy - 18, 7) + P.leaf(hx - 4, hy + 2, hx - 24, hy + 12, -6)
    r.add(owner + "_ruff", (hx, hy), leafs, parent="Head", z=-2)

    c = r.clip("idle", 2.0, loop=True)
    P.sway(c, "Head", lift=2, turn=0.05)
    c.track("Jaw_upper", "rotation", [(0.0, 0.0, "sine_in_out"), (1.0, -0.08, "sine_in_out"), (2.0, 0.0)])
    c.track("Jaw_lower", "rotation", [(0.0, 0.0, "sine_in_out"), (1.0, 0.05, "sine_in_out"), (2.0, 0.0)])
    b = r.clip("bite", 0.7)
    b.move("Head", [(0.0, (0, 0)), (0.25, (-6, -4), "quad_out"), (0.36, (26, 6), "quad_in"), (0.5, (22, 6)), (0.7, (0, 0), "quad_in_out")])
    b.track("Jaw_upper", "rotation", [(0.0, 0.0), (0.25, -0.85, "quad_out"), (0.36, 0.0, "quad_in"), (0.7, 0.0)])
    b.track("Jaw_lower", "rotation", [(0.0, 0.0), (0.25, 0.5, "quad_out"), (0.36, 0.0, "quad_in"), (0.7, 0.0)])
    b.call(0.36, "_eat_zombie")
    w = r.clip("chew", 0.8, loop=True)
    w.track("Head", "scale", [(0.0, [1, 1], "sine_in_out"), (0.2, [1.1, 0.92], "sine_in_out"), (0.4, [1, 1], "sine_in_out"),
                              (0.6, [1.06, 0.95], "sine_in_out"), (0.8, [1, 1])])
    w.track("Jaw_upper", "rotation", [(0.0, 0.0), (0.2, -0.12), (0.4, 0.0), (0.6, -0.1), (0.8, 0.0)])
    w.track("Jaw_lower", "rotation", [(0.0, 0.0), (0.2, 0.08), (0.4, 0.0), (0.6, 0.06), (0.8, 0.0)])
    sw = r.clip("swallow", 0.6)
    sw.track("Head", "scale", [(0.0, [1, 1]), (0.2, [0.9, 1.15], "quad_out"), (0.4, [1.08, 0.92], "quad_in"), (0.6, [1, 1])])
    sw.move("Head", [(0.0, (0, 0)), (0.2, (0, -6), "quad_out"), (0.6, (0, 0), "quad_in")])
    P.wilt(r)
    return r


def chomper():
    chomper_rig("chomper", "Chomper", ("berry", "berry_light", "berry_dark"), "berry_dark")


def super_chomper():
    chomper_rig("super_chomper", "SuperChomper", ("cap_dark", "cap_light", "night_sky_deep"), "gold", size=1.15)


# ---------------------------------------------------------------------------------------------
# The squash: a heavy gourd that crouches, leaps, hangs and slams down.


def squash():
    r = P.rig_of_kind("squash")
    r.add("Head", (0, 0))
    d = "M-4 -76 Q8 -78 10 -70 Q30 -64 30 -34 Q30 -2 0 -2 Q-30 -2 -30 -34 Q-30 -64 -10 -70 Q-12 -78 -4 -76 Z"
    body = [path(d, C["squash"]), line("M-24 -20 Q-28 -46 -14 -62", C["squash_light"], 3.5), line("M26 -26 Q24 -8 8 -5", C["squash_dark"], 3),
            line("M-12 -66 Q-20 -36 -12 -6 M12 -66 Q20 -36 12 -6", C["squash_dark"], 1.5, opacity=0.7),
            path("M-6 -74 Q-4 -86 4 -90 Q6 -84 2 -74 Z", C["stem"], INK, 2)]
    face = P.eyes_pair([(-8, -40), (8, -40)], 4.2, 4.6) + [brow(-15, -51, -3, -45, 0, 2.8), brow(3, -45, 15, -51, 0, 2.8),
                                                          line("M-7 -26 Q0 -30 7 -26", INK, 2.2)]
    r.add("Squash_body", (0, 0), body, parent="Head")
    r.add("Squash_face", (0, 0), face, parent="Head", z=1)
    r.add("Squash_leaves", (0, -2), P.foot_leaves(-2, 30), z=-1)
    c = r.clip("idle", 2.0, loop=True)
    P.breathe(c, "Head", (0.04, -0.04))
    P.look_around(c, "Squash_face", 1.5)
    j = r.clip("jump", 1.3)
    j.move("Head", [(0.0, (0, 0)), (0.2, (0, 0)), (0.3, (0, -20), "quad_out"), (0.55, (0, -70), "quad_out"), (0.65, (0, -70)),
                    (0.75, (0, 0), "quad_in"), (1.3, (0, 0))])
    j.track("Head", "scale", [(0.0, [1, 1]), (0.2, [1.18, 0.8], "quad_out"), (0.3, [0.9, 1.15], "back_out"), (0.65, [0.95, 1.08]),
                              (0.75, [1, 1], "quad_in"), (0.82, [1.35, 0.55], "quad_out"), (1.3, [1.35, 0.55])])
    j.move("Squash_face", [(0.0, (0, 0)), (0.3, (3, -2)), (0.65, (0, 4)), (0.75, (0, 0))])
    j.track("Squash_leaves", "modulate", [(0.0, [1, 1, 1, 1]), (0.3, [1, 1, 1, 0])])
    j.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (1.0, [1, 1, 1, 1]), (1.3, [1, 1, 1, 0])])
    j.call(0.3, "jump_up_start")
    j.call(0.75, "squash_all_area_zombie")
    j.call(0.8, "judge_jump_pool")
    P.wilt(r)


# ---------------------------------------------------------------------------------------------
# Mushrooms of this set: the hypno-shroom's swirled cap and the magnet-shroom's horseshoe.


def swirl(cx, cy, rad, colour, turns=2.2, width=2.2):
    d = ""
    n = 28
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        rr = rad * t
        d += ("M" if i == 0 else " L") + "%s %s" % (f(cx + math.cos(a) * rr), f(cy + math.sin(a) * rr * 0.6))
    return line(d, colour, width)


def hypno_shroom():
    spots = ((-0.26, 0.55, 0.08), (0.24, 0.62, 0.07))
    cap = P.cap(0, -26, 50, 34, ("petal_red", "petal_orange", "berry_dark"), spots)
    cap += [swirl(-2, -40, 12, C["sun_core"]), swirl(14, -34, 6, C["cap_light"], 1.6, 1.8), swirl(-16, -33, 6, C["cap_light"], 1.6, 1.8)]
    r, m = P.mushroom_rig("hypno_shroom", "HypnoShroom", P.stalk(0, -13, 13, 13, ("cap_light", "stalk_light", "cap")), cap,
                          [(-5, -15), (6, -15)], (3.6, 4.6), zzz_at=(20, -62))
    m.idle()
    m.sleep()
    m.death()


def horseshoe(cx, cy, rad, glow):
    """The magnet on the cap: a red horseshoe, open upwards, with bright metal tips."""
    w = rad * 0.42
    d = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - rad), f(cy - rad), f(cx - rad), f(cy), f(cx - rad), f(cy + rad), f(cx), f(cy + rad), f(cx + rad), f(cy + rad), f(cx + rad), f(cy),
        f(cx + rad), f(cy - rad), f(cx + rad - w), f(cy - rad), f(cx + rad - w), f(cy + rad - w), f(cx), f(cy + rad - w),
        f(cx - rad + w), f(cy + rad - w), f(cx - rad + w), f(cy - rad))
    out = [path(d, C["petal_red"])]
    out += [line("M%s %s L%s %s Q%s %s %s %s" % (f(cx - rad + 2), f(cy - rad + 8), f(cx - rad + 2), f(cy), f(cx - rad + 3), f(cy + rad * 0.7),
                                                f(cx - rad * 0.2), f(cy + rad - 2)), C["petal_red_light"], 2.2)]
    for x in (cx - rad + w / 2, cx + rad - w / 2):
        out.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - w / 2), f(cy - rad), f(x + w / 2), f(cy - rad), f(x + w / 2), f(cy - rad - 7),
                                                          f(x - w / 2), f(cy - rad - 7)), C["metal_light"] if glow else C["metal"]))
    if glow:
        out += [line("M%s %s Q%s %s %s %s" % (f(cx - rad - 4), f(cy - rad - 12), f(cx), f(cy - rad - 20), f(cx + rad + 4), f(cy - rad - 12)),
                     C["ice_light"], 2, opacity=0.8)]
    return out


def magnet_shroom():
    spots = ((-0.3, 0.5, 0.07), (0.3, 0.5, 0.07))
    cap = P.cap(0, -24, 50, 26, ("cap", "cap_light", "cap_dark"), spots)
    r, m = P.mushroom_rig("magnet_shroom", "MagnetShroom", P.stalk(0, -12, 13, 12), cap, [(-5, -13), (6, -13)], (3.4, 4.4), zzz_at=(22, -66))
    r.add("MagnetShroom_magnet", (0, -44), {"MagnetShroom_magnet": horseshoe(0, -50, 13, True),
                                           "MagnetShroom_magnet_used": horseshoe(0, -50, 13, False)}, parent="Head", z=3)
    c = m.idle()
    c.looks("MagnetShroom_magnet", [(0.0, "MagnetShroom_magnet")])
    c.track("MagnetShroom_magnet", "rotation", [(0.0, -0.06, "sine_in_out"), (0.8, 0.06, "sine_in_out"), (1.6, -0.06)])
    u = r.clip("used", 2.0, loop=True)
    m.awake(u)
    u.looks("MagnetShroom_magnet", [(0.0, "MagnetShroom_magnet_used")])
    P.breathe(u, "Head", (0.02, -0.02))
    u.track("MagnetShroom_magnet", "rotation", [(0.0, 0.0)])
    s = m.sleep()
    s.looks("MagnetShroom_magnet", [(0.0, "MagnetShroom_magnet_used")])
    m.death()


# ---------------------------------------------------------------------------------------------
# Helpers that act once: an `act` clip that calls the plant's method as it ends.


def act_clip(r, body, method, length=1.0):
    a = r.clip("act", length)
    a.track(body, "scale", [(0.0, [1, 1]), (length * 0.3, [1.15, 0.85], "quad_out"), (length * 0.6, [0.85, 1.2], "back_out"),
                            (length * 0.85, [1.1, 0.9]), (length, [0.2, 1.6], "quad_in")])
    a.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (length * 0.8, [1, 1, 1, 1]), (length, [1, 1, 1, 0])])
    a.call(round(length * 0.8, 2), method)
    return a


def coffee_bean():
    r = P.rig_of_kind("coffee_bean")
    r.add("Head", (0, -20))
    bean = [ellipse(0, -20, 13, 17, C["bean"], rotate=-15), line("M-3 -34 Q6 -22 -2 -6", C["bean_dark"], 2.5),
            line("M-9 -28 Q-12 -18 -7 -10", C["bean_light"], 2.2)]
    bean += P.eyes_pair([(-6, -22), (5, -24)], 2.8, 3.4) + [line("M-4 -13 Q1 -10 5 -14", INK, 1.8)]
    steam = [line("M-4 -42 Q-8 -48 -4 -54 Q0 -60 -4 -66 M5 -42 Q1 -48 5 -54", WHITE, 2.2, opacity=0.8)]
    r.add("CoffeeBean_body", (0, -20), bean, parent="Head")
    r.add("CoffeeBean_steam", (0, -42), steam, parent="Head", z=1)
    c = r.clip("idle", 1.2, loop=True)
    P.breathe(c, "Head", (0.05, -0.05))
    c.track("CoffeeBean_steam", "modulate", [(0.0, [1, 1, 1, 0.3]), (0.6, [1, 1, 1, 1]), (1.2, [1, 1, 1, 0.3])])
    a = act_clip(r, "Head", "awake_up_plant")
    a.move("Head", [(0.0, (0, 0)), (0.3, (0, -18), "quad_out"), (0.6, (0, -6), "quad_in"), (1.0, (0, 4))])
    P.wilt(r)


def mint():
    r = P.rig_of_kind("mint")
    r.add("Head", (0, 0))
    leaves = P.leaf(0, -4, -20, -34, 9, "mint", "mint_light", "mint_dark") + P.leaf(0, -4, 20, -36, -9, "mint", "mint_light", "mint_dark")
    leaves += P.leaf(0, -8, 0, -50, 10, "mint", "mint_light", "mint_dark")
    face = P.eyes_pair([(-4, -28), (5, -28)], 2.6, 3.2) + [line("M-3 -20 Q1 -17 5 -20", INK, 1.8)]
    r.add("Mint_leaves", (0, 0), leaves, parent="Head")
    r.add("Mint_face", (0, 0), face, parent="Head", z=1)
    c = r.clip("idle", 1.6, loop=True)
    P.sway(c, "Head", lift=1, turn=0.06)
    a = act_clip(r, "Head", "let_cell_plant_faster")
    a.track("Head", "rotation", [(0.0, 0.0), (0.5, 3.14), (1.0, 6.28)])
    P.wilt(r)


def pot_shape(cx, top, w, h):
    d = "M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - w / 2), f(top), f(cx + w / 2), f(top), f(cx + w * 0.36), f(top + h), f(cx - w * 0.36), f(top + h))
    rim = "M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - w / 2 - 3), f(top - 6), f(cx + w / 2 + 3), f(top - 6), f(cx + w / 2 + 3), f(top + 2),
                                             f(cx - w / 2 - 3), f(top + 2))
    return [path(d, C["clay"]), line("M%s %s L%s %s" % (f(cx - w * 0.38), f(top + 6), f(cx - w * 0.3), f(top + h - 4)), C["clay_light"], 3),
            line("M%s %s L%s %s" % (f(cx + w * 0.36), f(top + 6), f(cx + w * 0.28), f(top + h - 4)), C["clay_dark"], 3),
            path(rim, C["clay"]), line("M%s %s L%s %s" % (f(cx - w / 2), f(top - 3), f(cx + w / 2 - 4), f(top - 3)), C["clay_light"], 2),
            ellipse(cx, top - 5, w / 2 - 1, 2.5, C["soil"], INK, 1.5)]


def flower_pot():
    r = P.rig_of_kind("flower_pot")
    r.add("Head", (0, 0))
    r.add("FlowerPot_body", (0, 0), pot_shape(0, -22, 46, 22), parent="Head")
    c = r.clip("idle", 2.0, loop=True)
    c.track("Head", "scale", [(0.0, [1, 1]), (2.0, [1, 1])])
    d = r.clip("death", 0.6)
    d.track("Head", "scale", [(0.0, [1, 1]), (0.2, [1.1, 0.9], "quad_out"), (0.6, [0.8, 0.2], "quad_in")])
    d.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.6, [0.6, 0.5, 0.4, 0])])


def lily_pad():
    r = P.rig_of_kind("lily_pad")
    r.add("Head", (0, 0))
    d = "M0 -6 L30 -12 Q42 -4 30 4 Q0 12 -30 4 Q-42 -4 -30 -10 Z"
    pad = [ellipse(0, 2, 40, 7, C["water_light"], C["water_dark"], 1.5, fill_opacity=0.6), path(d, C["leaf"]),
           line("M-26 -6 Q-12 -10 -2 -6", C["leaf_light"], 2.5), line("M0 -6 L-18 4 M0 -6 L14 6 M0 -6 L28 -2", C["leaf_dark"], 1.5),
           line("M26 4 Q10 8 -6 8", C["leaf_dark"], 2.5)]
    r.add("LilyPad_body", (0, 0), pad, parent="Head")
    c = r.clip("idle", 2.4, loop=True)
    c.track("Head", "rotation", [(0.0, 0.0, "sine_in_out"), (1.2, 0.03, "sine_in_out"), (2.4, 0.0)])
    d = r.clip("death", 0.6)
    d.track("Head", "scale", [(0.0, [1, 1]), (0.6, [0.6, 0.6], "quad_in")])
    d.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.6, [1, 1, 1, 0])])


def kelp_fronds(y0, spread, height, n=4):
    out = []
    for i in range(n):
        x = -spread / 2 + spread * i / (n - 1)
        h = height * (0.75 + 0.25 * ((i * 3) % 4) / 3)
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(x - 3), f(y0), f(x - 9), f(y0 - h * 0.5), f(x + 2), f(y0 - h),
                                                  f(x + 6), f(y0 - h * 0.5), f(x + 3), f(y0))
        out += [path(d + " Z", C["leaf_dark"] if i % 2 else C["stem"]), line("M%s %s Q%s %s %s %s" % (f(x), f(y0 - 2), f(x - 4), f(y0 - h * 0.5), f(x + 1), f(y0 - h + 4)),
                                                                               C["leaf_light"], 1.5)]
    return out


def tangle_kelp():
    r = P.rig_of_kind("tangle_kelp")
    r.add("Head", (0, 0))
    body = kelp_fronds(0, 36, 38) + P.eyes_pair([(-5, -18), (6, -18)], 3, 3.6) + [brow(-10, -24, -2, -22, 0, 2), brow(2, -22, 10, -24, 0, 2)]
    water = [ellipse(0, -2, 34, 6, C["water_light"], C["water_dark"], 1.5, fill_opacity=0.7), line("M-24 -3 Q-10 -6 4 -4", WHITE, 1.5, opacity=0.7)]
    r.add("TangleKelp_body", (0, 0), body, parent="Head")
    r.add("TangleKelp_water", (0, 0), water, z=2)
    c = r.clip("idle", 1.8, loop=True)
    c.track("Head", "rotation", [(0.0, -0.05, "sine_in_out"), (0.9, 0.05, "sine_in_out"), (1.8, -0.05)])
    P.breathe(c, "Head", (0.04, -0.06))
    P.wilt(r)
    grab = kelp_fronds(0, 70, 90, 6)
    grab += [line("M-34 -30 Q0 -50 34 -34 M-30 -60 Q0 -40 30 -64", C["stem"], 5), line("M-34 -30 Q0 -50 34 -34", C["leaf_light"], 1.5)]
    P.picture("tangle_kelp_grab", grab)


def imitater_head():
    d = "M0 -58 Q22 -56 24 -30 Q24 -4 0 -2 Q-24 -4 -24 -30 Q-22 -56 0 -58 Z"
    out = [path(d, C["grey"]), line("M-18 -14 Q-22 -34 -10 -50", C["grey_light"], 3.5), line("M20 -22 Q16 -6 4 -4", C["grey_dark"], 3),
           path("M-4 -58 Q0 -70 10 -68 Q6 -60 2 -57 Z", C["grey_dark"], INK, 2)]
    out += P.eyes_pair([(-7, -34), (7, -34)], 4, 5.5) + [brow(-13, -44, -2, -41, -1, 2), brow(2, -41, 13, -44, -1, 2), line("M-5 -18 Q0 -15 5 -18", INK, 2)]
    return out


def imitater():
    r = P.rig_of_kind("imitater")
    r.add("Imitater_leaves", (0, -2), P.foot_leaves(-2, 24, "grey", "grey_light", "grey_dark"), z=-1)
    r.add("Head", (0, 0))
    r.add("Imitater_body", (0, 0), imitater_head(), parent="Head")
    c = r.clip("idle", 1.6, loop=True)
    P.breathe(c, "Head", (0.04, -0.04))
    t = r.clip("transform", 1.0)
    t.track("Head", "scale", [(0.0, [1, 1]), (0.25, [1.2, 0.8], "quad_out"), (0.45, [0.8, 1.25], "back_out"), (0.65, [1.25, 0.8]),
                              (0.9, [0.3, 1.8], "quad_in"), (1.0, [0.1, 2.0])])
    t.track("Head", "rotation", [(0.0, 0.0), (0.3, -0.15), (0.5, 0.15), (0.7, -0.15), (0.9, 0.0)])
    t.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.8, [1.4, 1.4, 1.4, 1]), (1.0, [1.6, 1.6, 1.6, 0])])
    t.call(0.9, "update_imitater")
    P.wilt(r)
    puff = []
    for i in range(7):
        a = math.radians(i * 360 / 7 + 10)
        puff.append(circle(math.cos(a) * 24, math.sin(a) * 18, 14, C["grey_light"], C["grey_dark"], 2))
    puff.append(circle(0, 0, 18, WHITE, None))
    P.picture("imitater_puff", puff)


def sprout():
    r = P.rig_of_kind("sprout")
    r.add("Sprout_soil", (0, 0), [ellipse(0, -4, 28, 8, C["soil"]), line("M-20 -6 Q-8 -11 4 -10", C["nut_light"], 2)], z=-1)
    r.add("Head", (0, -4))
    shoot = [line("M0 -4 Q-3 -20 1 -36", INK, 7), line("M0 -4 Q-3 -20 1 -36", C["stem"], 3.5)]
    shoot += P.leaf(1, -32, -24, -48, 10) + P.leaf(1, -35, 24, -54, -10)
    shoot += P.eyes_pair([(-5, -20), (5, -20)], 2.4, 3) 
    r.add("Sprout_body", (0, -4), shoot, parent="Head")
    c = r.clip("idle", 2.0, loop=True)
    P.sway(c, "Head", lift=1, turn=0.06)
    P.wilt(r)


KINDS = {
    "chomper": chomper,
    "super_chomper": super_chomper,
    "squash": squash,
    "hypno_shroom": hypno_shroom,
    "magnet_shroom": magnet_shroom,
    "coffee_bean": coffee_bean,
    "mint": mint,
    "flower_pot": flower_pot,
    "lily_pad": lily_pad,
    "tangle_kelp": tangle_kelp,
    "imitater": imitater,
    "sprout": sprout,
}


def main(names):
    for name in names or KINDS:
        KINDS[name]()
        P.RIGS[name].write()


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Draws the rigs of the plants that lob, track, aim and change shots (torchwood, the pults, the
umbrella leaf, the cattail, the launchers, the grass, the bowling nuts) and of the shooters drawn with
them (reverse repeater, snow-queen pea, snow fume-shroom), with the plant tool's pens
(tools/draw-plants.py): the same space (the cell's ground point at the origin, y down, facing right),
cropping, pivots, clips and style. Run it from the repository root after changing one of them; it
rewrites that plant's parts under res/assets/reanim/ and its rig folder under res/assets/anim/<kind>/.

A pult's `shoot` swings its arm back and flings it forward; the shell leaves the cup (`Muzzle0`) at the
release frame (`_shoot_bullet`).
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
          "melon_dark": "#2E6B2A", "melon": "#5FA83A", "melon_light": "#A6DA6A",
          "cabbage_dark": "#4F8F3A", "cabbage": "#9BD46A", "cabbage_light": "#D9F5B0",
          "butter": "#FFE066", "butter_light": "#FFF5C2", "butter_dark": "#D9A825",
          "bark_dark": "#5C3A1E", "bark": "#8B5A2B", "bark_light": "#B98550",
          "flame_core": "#FFE14D"})


def mirror(r):
    """Turns a rig drawn facing right to face left: every top part hangs from a joint scaled (-1, 1).
    Call it before any clip, so the clips' paths go through the joint."""
    r.parts.insert(0, P.Part("Mirror", (0, 0), None, None, 0, True, 0.0, [-1, 1]))
    r.by_name["Mirror"] = r.parts[0]
    for p in r.parts[1:]:
        if p.parent is None:
            p.parent = "Mirror"


# ---------------------------------------------------------------------------------------------
# Shooters drawn with these: the reverse repeater, the snow-queen pea, the snow fume-shroom.


def pea_shooter_double_reverse():
    r = P.pea_shooter_rig("pea_shooter_double_reverse", "PeaShooterDoubleReverse", ("leaf", "leaf_light", "leaf_dark"),
                          ("leaf_dark", "leaf", "stem"), crest=P.leaf_crest(3, -59, 19),
                          brows=[brow(1, -76, 15, -69, 1, 2.5)],
                          head_extra=[line("M8 -47 Q12 -44 16 -47", INK, 1.8)])
    mirror(r)
    P.pea_idle(r)
    P.pea_shoot(r, "PeaShooterDoubleReverse_mouth", volleys=2, length=0.7)
    P.wilt(r)


def ice_crown(cx, cy, r):
    """The snow-queen pea's crown: three ice points on a gold band over the head."""
    band_y = cy - r * 0.78
    out = []
    for dx, h in ((-0.55, 0.7), (0.0, 1.0), (0.55, 0.7)):
        x = cx + dx * r
        out.append(path("M%s %s L%s %s L%s %s Z" % (f(x - r * 0.28), f(band_y), f(x), f(band_y - r * h), f(x + r * 0.28), f(band_y)), C["ice_light"]))
        out.append(line("M%s %s L%s %s" % (f(x - r * 0.08), f(band_y - 2), f(x), f(band_y - r * h + 4)), WHITE, 1.5))
    band = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - r * 0.9), f(band_y + 1), f(cx), f(band_y - 3), f(cx + r * 0.9), f(band_y + 1),
        f(cx + r * 0.85), f(band_y + 6), f(cx), f(band_y + 2), f(cx - r * 0.85), f(band_y + 6))
    out.append(path(band, C["gold"]))
    out.append(circle(cx, band_y + 1.5, 2.4, C["ice"], INK, 1.5))
    return out


def snow_queen_pea():
    hx, hy, hr = 3, -59, 19
    r = P.pea_shooter_rig("snow_queen_pea", "SnowQueenPea", P.ICE_HEAD, P.ICE_LEAF, crest=P.ice_crest(hx, hy, hr),
                          brows=[brow(4, -74, 15, -73, -2, 2)],
                          head_extra=ice_crown(hx + 2, hy, hr) + [line("M8 -47 Q12 -49 16 -47", INK, 1.6),
                                                                 circle(-8, -50, 2.2, C["ice_light"], None)])
    P.pea_idle(r)
    P.pea_shoot(r, "SnowQueenPea_mouth")
    P.wilt(r)


def snow_fume_shroom():
    ice_stalk = ("ice_light", "stalk_light", "ice")
    r, m = P.mushroom_rig("snow_fume_shroom", "SnowFumeShroom", P.stalk(-3, -21, 18, 21, ice_stalk),
                          P.cap(-2, -33, 62, 33, ("ice", "ice_light", "ice_dark"),
                                ((-0.22, 0.55, 0.11), (0.18, 0.72, 0.09), (0.3, 0.38, 0.07))),
                          [(-8, -25), (4, -25)], (4.6, 6.2),
                          mouth=((10, -16), P.horn(10, -16, 22, 5, 11, ice_stalk)), muzzle=(36, -16),
                          extra=[("SnowFumeShroom_icicles", [path("M-24 -33 L-21 -24 L-18 -33 Z", C["ice_light"], INK, 1.5),
                                                             path("M-8 -31 L-5 -20 L-2 -31 Z", C["ice_light"], INK, 1.5),
                                                             path("M14 -32 L17 -25 L20 -32 Z", C["ice_light"], INK, 1.5)], 3)],
                          zzz_at=(22, -74))
    m.idle(2.0)
    m.shoot("SnowFumeShroom_mouth", release=0.3, length=1.0,
            calls=[(0.3, "_start_shoot", None), (0.3,) + P.SHOOT, (0.75, "_end_shoot", None)])
    m.sleep()
    m.death()
    P.puff_picture("snow_fume_puff", C["ice_light"], C["ice"])


# ---------------------------------------------------------------------------------------------
# Torchwood: a hollow stump with a face, a fire burning in its top.


def flame(cx, yb, w, h):
    out = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - w / 2), f(yb), f(cx - w * 0.6), f(yb - h * 0.5), f(cx - w * 0.2), f(yb - h * 0.75),
        f(cx - w * 0.05), f(yb - h * 0.45), f(cx + w * 0.05), f(yb - h),
        f(cx + w * 0.35), f(yb - h * 0.55), f(cx + w * 0.3), f(yb - h * 0.35),
        f(cx + w * 0.65), f(yb - h * 0.4), f(cx + w / 2), f(yb)), C["fire"])]
    out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - w * 0.28), f(yb), f(cx - w * 0.25), f(yb - h * 0.45), f(cx + w * 0.02), f(yb - h * 0.62),
        f(cx + w * 0.3), f(yb - h * 0.35), f(cx + w * 0.28), f(yb)), C["flame_core"], INK, 1.5))
    return out


def torch_wood():
    r = P.rig_of_kind("torch_wood")
    r.add("Head", (0, 0))
    trunk = [path("M-24 -2 Q-26 -30 -22 -58 L22 -58 Q26 -30 24 -2 Q0 4 -24 -2 Z", C["bark"]),
             line("M-16 -10 Q-18 -30 -15 -50", C["bark_light"], 3), line("M16 -8 Q18 -30 15 -52", C["bark_dark"], 2.5),
             line("M-6 -14 Q-4 -24 -7 -32", C["bark_dark"], 1.5)]
    rim = [ellipse(0, -58, 22, 7, C["bark_light"]), ellipse(0, -58, 15, 4, C["bark_dark"], INK, 1.5)]
    face = P.eye(-8, -38, 4, 5, look=(1.4, 0.6)) + P.eye(8, -38, 4, 5, look=(1.4, 0.6))
    face += [brow(-13, -47, -3, -44, 1, 2.4), brow(3, -44, 13, -47, 1, 2.4), line("M-6 -24 Q0 -20 6 -24", INK, 2.2)]
    r.add("TorchWood_body", (0, 0), trunk + face, parent="Head")
    r.add("Flame", (0, -58), parent="Head", z=-1)
    r.add("TorchWood_flame", (0, -58), flame(0, -56, 34, 40), parent="Flame")
    r.add("TorchWood_rim", (0, -58), rim, parent="Head", z=1)
    c = r.clip("idle", 0.8, loop=True)
    c.track("Flame", "scale", [(0.0, [1, 1], "sine_in_out"), (0.2, [0.9, 1.15], "sine_in_out"), (0.45, [1.08, 0.92], "sine_in_out"),
                               (0.65, [0.95, 1.08], "sine_in_out"), (0.8, [1, 1])])
    c.track("Flame", "modulate", [(0.0, [1, 1, 1, 1]), (0.4, [1.2, 1.1, 1, 1]), (0.8, [1, 1, 1, 1])])
    P.breathe(c, "Head", (0.02, -0.02))
    d = r.clip("death", 0.8)
    d.track("Flame", "scale", [(0.0, [1, 1]), (0.4, [0.2, 0.2], "quad_in")])
    d.track("Head", "scale", [(0.0, [1, 1]), (0.2, [1.08, 0.92], "quad_out"), (0.8, [0.8, 0.2], "quad_in")])
    d.track("BodyCorrect", "modulate", [(0.0, [1, 1, 1, 1]), (0.3, [1, 1, 1, 1]), (0.8, [0.6, 0.5, 0.4, 0])])


# ---------------------------------------------------------------------------------------------
# The pults: a body with a face on its foot leaves and a catapult arm from its back, the shell in the
# arm's cup. Their `shoot` winds the arm back and flings it; the shell leaves at the release.

RELEASE = 0.45


def cabbage_ball(cx, cy, r, colours=("cabbage", "cabbage_light", "cabbage_dark")):
    base, light, dark = (C[c] for c in colours)
    out = ball(cx, cy, r, base, light, dark, spot=False)
    for a in (-60, 0, 60):
        t = math.radians(a - 90)
        out.append(line("M%s %s Q%s %s %s %s" % (f(cx), f(cy + r * 0.2), f(cx + math.cos(t) * r * 0.5), f(cy + math.sin(t) * r * 0.6),
                                               f(cx + math.cos(t) * r * 0.85), f(cy + math.sin(t) * r * 0.9)), dark, 1.5))
    return out


def kernel_shape(cx, cy, r):
    return [ellipse(cx, cy, r * 0.8, r, C["gold"]), line("M%s %s Q%s %s %s %s" % (f(cx - r * 0.4), f(cy - r * 0.3), f(cx - r * 0.3), f(cy - r * 0.7), f(cx), f(cy - r * 0.8)), C["gold_light"], 1.5)]


def butter_shape(cx, cy, w, h):
    return [path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - w / 2), f(cy - h / 2 + 2), f(cx + w / 2 - 2), f(cy - h / 2), f(cx + w / 2), f(cy + h / 2), f(cx - w / 2 + 2), f(cy + h / 2)), C["butter"]),
            line("M%s %s L%s %s" % (f(cx - w / 2 + 3), f(cy - h / 2 + 3), f(cx + w / 2 - 4), f(cy - h / 2 + 2)), C["butter_light"], 2)]


def melon_ball(cx, cy, r, colours=("melon", "melon_light", "melon_dark")):
    base, light, dark = (C[c] for c in colours)
    out = ball(cx, cy, r, base, light, dark, spot=False)
    for dx in (-0.5, 0.0, 0.5):
        out.append(line("M%s %s Q%s %s %s %s" % (f(cx + dx * r * 0.6), f(cy - r * 0.92), f(cx + dx * r * 1.3), f(cy), f(cx + dx * r * 0.6), f(cy + r * 0.92)), dark, 2))
    return out


def cup(cx, cy, colours=("bark", "bark_light", "bark_dark")):
    base, light, dark = (C[c] for c in colours)
    return [path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (f(cx - 13), f(cy - 2), f(cx - 12), f(cy + 9), f(cx), f(cy + 9),
                                                            f(cx), f(cy + 9), f(cx + 12), f(cy + 9), f(cx + 13), f(cy - 2)), base),
            line("M%s %s Q%s %s %s %s" % (f(cx - 9), f(cy + 3), f(cx - 6), f(cy + 7), f(cx), f(cy + 7)), light, 1.5)]


def pult_rig(kind, owner, body_shapes, shell, arm_colour="stem", shell_r=9, extra_cup=None):
    """A pult's rig: foot leaves, the body (Head joint) with its face, the arm from the back with the cup,
    the shell in it (shell(cx, cy) draws it round its middle) and the muzzle at the shell's middle; an
    extra cup piece is drawn likewise."""
    r = P.rig_of_kind(kind)
    r.add(owner + "_leaves", (0, -2), P.foot_leaves(-2, 28), z=1)
    r.add("Head", (0, -6), z=2)
    r.add(owner + "_body", (0, -6), body_shapes, parent="Head")
    ax, ay = -8, -40
    cx, cy = -34, -62
    r.add("Arm", (ax, ay), z=3)
    arm = [line("M%s %s Q%s %s %s %s" % (f(ax), f(ay), f(ax - 16), f(ay - 4), f(cx + 6), f(cy + 8)), INK, 8),
           line("M%s %s Q%s %s %s %s" % (f(ax), f(ay), f(ax - 16), f(ay - 4), f(cx + 6), f(cy + 8)), C[arm_colour], 4)]
    r.add(owner + "_arm", (ax, ay), arm + cup(cx, cy), parent="Arm")
    sx, sy = cx, cy - shell_r + 2
    r.add(owner + "_shell", (sx, sy), shell(sx, sy), parent="Arm", z=1)
    for name, draw in extra_cup or []:
        r.add(name, (sx, sy), draw(sx, sy), parent="Arm", z=2, visible=False)
    r.marker("Muzzle0", (cx, cy - shell_r + 2), parent="Arm")
    return r


def pult_clips(r, owner, calls_before=()):
    c = r.clip("idle", 2.0, loop=True)
    P.breathe(c, "Head", (0.04, -0.04))
    c.track("Arm", "rotation", [(0.0, 0.0, "sine_in_out"), (1.0, -0.06, "sine_in_out"), (2.0, 0.0)])
    s = r.clip("shoot", 0.8)
    s.track("Arm", "rotation", [(0.0, 0.0), (0.3, -0.55, "quad_out"), (RELEASE, 1.5, "back_out"), (0.8, 0.0, "sine_in_out")])
    s.track("Head", "scale", [(0.0, [1, 1]), (0.3, [1.06, 0.94]), (RELEASE, [0.96, 1.05], "back_out"), (0.8, [1, 1])])
    s.track(owner + "_shell", "visible", [(0.0, True), (RELEASE, False), (0.75, True)])
    for t, method, where in calls_before:
        s.call(t, method, where)
    P.shoot_call(s, RELEASE)
    d = P.wilt(r, "Head")
    d.track("Arm", "rotation", [(0.0, 0.0), (0.5, -0.9, "quad_out")])


def pult_face(cx, cy, size=1.0):
    return (P.eye(cx - 6 * size, cy, 4 * size, 5 * size) + P.eye(cx + 7 * size, cy, 4 * size, 5 * size) +
            [line("M%s %s Q%s %s %s %s" % (f(cx - 4 * size), f(cy + 9 * size), f(cx + 1), f(cy + 13 * size), f(cx + 6 * size), f(cy + 9 * size)), INK, 2)])


def cabbage_pult():
    body = cabbage_ball(2, -26, 20) + pult_face(6, -28)
    r = pult_rig("cabbage_pult", "CabbagePult", body, lambda x, y: cabbage_ball(x, y, 9))
    pult_clips(r, "CabbagePult")


def corn_body():
    cob = [path("M-14 -6 Q-20 -30 -6 -54 Q4 -62 12 -52 Q22 -30 14 -6 Q0 0 -14 -6 Z", C["gold"])]
    for y in (-46, -36, -26, -16):
        cob.append(line("M%s %s Q0 %s %s %s" % (f(-12 + (y + 46) * 0.05), f(y), f(y + 3), f(12 - (y + 46) * 0.03), f(y)), C["gold_dark"], 1.5))
    cob.append(line("M-9 -48 Q-12 -30 -8 -14", C["gold_light"], 2.5))
    husk = P.leaf(-2, -4, -22, -36, 8, "leaf", "leaf_light", "leaf_dark") + P.leaf(2, -4, 22, -34, -8, "leaf", "leaf_light", "leaf_dark")
    return cob + husk + pult_face(1, -34, 0.9)


def corn_pult():
    r = pult_rig("corn_pult", "CornPult", corn_body(), lambda x, y: kernel_shape(x, y, 7), shell_r=7,
                 extra_cup=[("CornPult_butter", lambda x, y: butter_shape(x, y - 1, 20, 12))])
    pult_clips(r, "CornPult", calls_before=[(0.0, "random_choose_butter_or_corn", "AttackComponent")])
    s = r.clips["shoot"]
    s.track("CornPult_butter", "visible", [(RELEASE, False)])


def melon_body(colours=("melon", "melon_light", "melon_dark")):
    out = P.leaf(0, -4, -28, -30, 10, "leaf", "leaf_light", "leaf_dark") + P.leaf(0, -4, 28, -32, -10, "leaf", "leaf_light", "leaf_dark")
    base, light, dark = (C[c] for c in colours)
    out += ball(0, -30, 22, base, light, dark, spot=False)
    out += [line("M-14 -44 Q-22 -30 -14 -14", dark, 2), line("M0 -52 Q-4 -30 0 -8", dark, 2), line("M14 -44 Q22 -30 14 -14", dark, 2)]
    return out + pult_face(4, -32)


def melon_pult():
    r = pult_rig("melon_pult", "MelonPult", melon_body(), lambda x, y: melon_ball(x, y, 12), shell_r=12)
    pult_clips(r, "MelonPult")


def frost(cx, cy, r):
    out = []
    for a in (20, 140, 260):
        t = math.radians(a)
        x, y = cx + math.cos(t) * r * 0.55, cy + math.sin(t) * r * 0.55
        out += [line("M%s %s L%s %s" % (f(x - 3), f(y), f(x + 3), f(y)), WHITE, 1.5), line("M%s %s L%s %s" % (f(x), f(y - 3), f(x), f(y + 3)), WHITE, 1.5)]
    return out


def winter_melon():
    ice = ("ice", "ice_light", "ice_dark")
    r = pult_rig("winter_melon", "WinterMelon", melon_body(ice) + frost(0, -30, 22),
                 lambda x, y: melon_ball(x, y, 12, ice) + frost(x, y, 12), arm_colour="ice_dark", shell_r=12)
    pult_clips(r, "WinterMelon")


# ---------------------------------------------------------------------------------------------
# The umbrella leaf: a small sprout holding a wide leaf over itself; the leaf opens when it stops a shell.


def umbrella_leaf():
    r = P.rig_of_kind("umbrella_leaf")
    r.add("UmbrellaLeaf_leaves", (0, -2), P.foot_leaves(-2, 22), z=1)
    r.add("Head", (0, -6), z=2)
    body = P.stem(0, -4, 2, -44) + ball(0, -22, 13, C["leaf"], C["leaf_light"], C["leaf_dark"], spot=False) + pult_face(1, -24, 0.8)
    r.add("UmbrellaLeaf_body", (0, -6), body, parent="Head")
    canopy = [path("M-40 -46 Q-36 -76 0 -80 Q36 -76 40 -46 Q30 -52 20 -46 Q10 -52 0 -46 Q-10 -52 -20 -46 Q-30 -52 -40 -46 Z", C["leaf"])]
    canopy += [line("M0 -79 L0 -48", C["leaf_dark"], 2), line("M0 -70 Q-16 -62 -28 -52", C["leaf_dark"], 1.5),
               line("M0 -70 Q16 -62 28 -52", C["leaf_dark"], 1.5), line("M-30 -62 Q-20 -74 -4 -76", C["leaf_light"], 2.5)]
    r.add("Umbrella", (0, -46), parent="Head", z=1)
    r.add("UmbrellaLeaf_umbrella", (0, -46), canopy, parent="Umbrella")
    c = r.clip("idle", 2.0, loop=True)
    P.sway(c, "Umbrella", lift=2, turn=0.05)
    P.breathe(c, "Head", (0.03, -0.03))
    u = r.clip("umbrella", 0.8)
    u.track("Umbrella", "scale", [(0.0, [1, 1]), (0.15, [1.5, 1.35], "back_out"), (0.6, [1.45, 1.3]), (0.8, [1, 1], "quad_in")])
    u.move("Umbrella", [(0.0, (0, 0)), (0.15, (0, -8), "back_out"), (0.6, (0, -8)), (0.8, (0, 0))])
    u.call(0.8, "activate_umbrella_once")
    P.wilt(r, "Head")


# ---------------------------------------------------------------------------------------------
# The cattail: a round pod with a face on a lily pad, a spiked reed tail curling up behind it.


def cattail():
    r = P.rig_of_kind("cattail")
    pad = [ellipse(0, -2, 34, 8, C["leaf"]), line("M-26 -3 Q0 3 26 -3", C["leaf_light"], 2), line("M0 -2 L14 -8", C["leaf_dark"], 2)]
    r.add("Cattail_pad", (0, -2), pad, z=-1)
    r.add("Head", (0, -8), z=1)
    pod = ball(2, -28, 18, C["cap"], C["cap_light"], C["cap_dark"], spot=False)
    pod += [path("M-6 -46 L-3 -52 L0 -46 Z", C["cap_light"], INK, 1.5), path("M6 -46 L9 -53 L12 -45 Z", C["cap_light"], INK, 1.5)]
    pod += P.eye(-2, -30, 3.6, 4.6) + P.eye(9, -30, 3.6, 4.6) + [line("M0 -19 Q5 -16 10 -19", INK, 2)]
    r.add("Cattail_body", (0, -8), pod, parent="Head")
    r.add("Tail", (-14, -20), parent="Head", z=-1)
    tail = [line("M-14 -20 Q-34 -26 -30 -54 Q-28 -66 -16 -70", INK, 8), line("M-14 -20 Q-34 -26 -30 -54 Q-28 -66 -16 -70", C["nut"], 4)]
    tail += [path("M-16 -74 L-8 -70 L-16 -66 Z", C["stalk_light"], INK, 1.5)]
    r.add("Cattail_tail", (-14, -20), tail, parent="Tail")
    r.marker("Muzzle0", (-8, -70), parent="Tail")
    c = r.clip("idle", 2.0, loop=True)
    P.breathe(c, "Head", (0.04, -0.04))
    c.track("Tail", "rotation", [(0.0, 0.0, "sine_in_out"), (1.0, 0.08, "sine_in_out"), (2.0, 0.0)])
    sh = r.clip("shoot", 0.5)
    sh.track("Tail", "rotation", [(0.0, 0.0), (0.12, -0.3, "quad_out"), (0.2, 0.25, "back_out"), (0.5, 0.0)])
    sh.track("Head", "scale", [(0.0, [1, 1]), (0.12, [1.08, 0.92]), (0.2, [0.95, 1.06]), (0.5, [1, 1])])
    P.shoot_call(sh, 0.2)
    P.wilt(r, "Head")


# ---------------------------------------------------------------------------------------------
# The aimed launchers. Their clips: `idle` (loaded, the shell shown), `shoot` (the shell leaves at
# `shoot_bullet`), `idle_empty` (unloaded), `charge` (the shell grows back; `charge_end` at its end).


def launcher_clips(r, body, shell, release=0.25, recoil=("Barrel", 0.12)):
    c = r.clip("idle", 2.0, loop=True)
    P.breathe(c, body, (0.03, -0.03))
    c.track(shell, "visible", [(0.0, True)])
    c.track(shell, "scale", [(0.0, [1, 1])])
    e = r.clip("idle_empty", 2.0, loop=True)
    P.breathe(e, body, (0.03, -0.03))
    e.track(shell, "visible", [(0.0, False)])
    s = r.clip("shoot", 0.7)
    part, turn = recoil
    s.track(part, "rotation", [(0.0, 0.0), (release - 0.1, turn, "quad_out"), (release, -turn, "back_out"), (0.7, 0.0)])
    s.track(body, "scale", [(0.0, [1, 1]), (release - 0.1, [1.04, 0.95]), (release, [0.97, 1.04]), (0.7, [1, 1])])
    s.track(shell, "visible", [(0.0, True), (release, False)])
    s.call(release, "shoot_bullet")
    g = r.clip("charge", 1.0)
    g.track(shell, "visible", [(0.0, True)])
    g.track(shell, "scale", [(0.0, [0.2, 0.2]), (0.8, [1.1, 1.1], "back_out"), (1.0, [1, 1])])
    g.call(1.0, "charge_end")
    d = P.wilt(r, body)
    d.track(shell, "visible", [(0.0, False)])


def cob_cannon():
    r = P.rig_of_kind("cob_cannon")
    base = P.leaf(-30, -4, 20, -12, -10, "leaf", "leaf_light", "leaf_dark") + P.leaf(110, -4, 50, -14, 10, "leaf", "leaf_light", "leaf_dark")
    base += [path("M-26 -6 Q40 -24 106 -6 Q40 4 -26 -6 Z", C["leaf_dark"])]
    r.add("CobCannon_base", (40, -6), base, z=1)
    r.add("Head", (40, -12), z=2)
    r.add("Barrel", (20, -20), parent="Head")
    husk = [path("M-6 -10 Q30 -48 84 -66 Q92 -58 86 -50 Q40 -26 8 -4 Q-4 -2 -6 -10 Z", C["leaf"]),
            line("M0 -12 Q34 -40 80 -60", C["leaf_light"], 2.5), line("M8 -6 Q40 -26 84 -52", C["leaf_dark"], 2)]
    husk += [ellipse(4, -6, 14, 10, C["nut"]), ellipse(4, -6, 6, 4, C["nut_dark"], INK, 1.5)]
    r.add("CobCannon_husk", (20, -20), husk, parent="Barrel")
    cob = [path("M14 -24 Q44 -52 80 -62 Q86 -56 80 -50 Q46 -34 20 -14 Q12 -16 14 -24 Z", C["gold"])]
    for i in range(6):
        x = 24 + i * 9
        y = -26 - i * 5.6
        cob.append(line("M%s %s L%s %s" % (f(x - 3), f(y - 4), f(x + 4), f(y + 5)), C["gold_dark"], 1.5))
    cob.append(line("M20 -22 Q46 -44 76 -56", C["gold_light"], 2))
    r.add("CobCannon_cob", (46, -38), cob, parent="Barrel", z=1)
    face = P.eye(-2, -16, 3.5, 4.5, look=(1.4, -0.4)) + P.eye(10, -20, 3.5, 4.5, look=(1.4, -0.4))
    r.add("CobCannon_face", (20, -20), face + [brow(-6, -24, 2, -24, 1, 2), brow(6, -28, 14, -29, 1, 2)], parent="Barrel", z=2)
    r.marker("Marker2DBullet", (92, -66), parent="Barrel")
    launcher_clips(r, "Head", "CobCannon_cob", recoil=("Barrel", -0.1))


def banana():
    r = P.rig_of_kind("banana")
    r.add("Banana_leaves", (0, -2), P.foot_leaves(-2, 28), z=1)
    r.add("Head", (0, -6), z=2)
    trunk = [path("M-8 -4 Q-10 -30 -4 -52 L6 -52 Q10 -30 8 -4 Z", C["nut"]), line("M-5 -10 Q-6 -30 -2 -48", C["nut_light"], 2)]
    trunk += P.leaf(0, -50, -30, -66, 10, "leaf", "leaf_light", "leaf_dark") + P.leaf(0, -50, 30, -70, -10, "leaf", "leaf_light", "leaf_dark")
    trunk += P.eye(-3, -32, 3.5, 4.5) + P.eye(6, -32, 3.5, 4.5) + [line("M-2 -22 Q2 -19 6 -22", INK, 2)]
    r.add("Banana_body", (0, -6), trunk, parent="Head")
    r.add("Barrel", (0, -52), parent="Head", z=1)
    fruit = [path("M-6 -54 Q6 -76 24 -80 Q18 -74 14 -64 Q6 -58 -6 -54 Z", C["sun_core"]),
             line("M0 -58 Q8 -70 18 -76", C["sun_light"], 2), path("M23 -82 L27 -80 L24 -77 Z", C["nut_dark"], INK, 1.5)]
    r.add("Banana_banana", (8, -66), fruit, parent="Barrel")
    r.marker("Marker2DBullet", (24, -80), parent="Barrel")
    launcher_clips(r, "Head", "Banana_banana", recoil=("Barrel", 0.15))


# ---------------------------------------------------------------------------------------------
# The grass: a tuft of blades round a small face; it sways as it swallows a shot.


def blade(x0, x1, top, bend, colours=("leaf", "leaf_light", "leaf_dark")):
    base, light, dark = (C[c] for c in colours)
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x0 - 4), f(-2), f((x0 + x1) / 2 + bend), f(top * 0.55), f(x1), f(top),
                                              f((x0 + x1) / 2 + bend + 5), f(top * 0.5), f(x0 + 4), f(-2))
    return [path(d, base), line("M%s %s Q%s %s %s %s" % (f(x0 - 1), f(-6), f((x0 + x1) / 2 + bend), f(top * 0.55), f(x1 - 1), f(top + 4)), light, 1.5)]


def grass():
    r = P.rig_of_kind("grass")
    r.add("Head", (0, -2), z=1)
    back = blade(-14, -26, -46, -4) + blade(14, 28, -44, 4) + blade(0, 4, -58, 2, ("leaf_dark", "leaf", "stem"))
    r.add("Grass_back", (0, -2), back, parent="Head")
    front = blade(-8, -16, -34, -3, ("leaf_light", "leaf_shine", "leaf")) + blade(8, 16, -36, 3, ("leaf_light", "leaf_shine", "leaf"))
    face = P.eye(-5, -22, 3.4, 4.2) + P.eye(6, -22, 3.4, 4.2) + [line("M-3 -13 Q1 -10 5 -13", INK, 2)]
    r.add("Grass_front", (0, -2), front + face, parent="Head", z=1)
    c = r.clip("idle", 2.0, loop=True)
    P.sway(c, "Head", lift=1, turn=0.05)
    s = r.clip("soak", 0.5)
    s.track("Head", "scale", [(0.0, [1, 1]), (0.15, [1.12, 0.85], "quad_out"), (0.3, [0.92, 1.1], "back_out"), (0.5, [1, 1])])
    s.track("Head", "rotation", [(0.0, 0.0), (0.15, -0.12), (0.3, 0.08), (0.5, 0.0)])
    P.wilt(r, "Head")


# ---------------------------------------------------------------------------------------------
# The bowling nuts: a round wall-nut ready to roll (the explosive one red with a fuse, the big one
# twice the size); their rolling nuts in image/bullet are the same faces.


BULLETS = os.path.join(P.ROOT, "image", "bullet")


def bowling_nut(kind, owner, radius, colours, extra=None, number=1001):
    r = P.rig_of_kind(kind)
    r.add("Head", (0, 0))
    body = P.nut_shell(0, -radius, radius, radius, 0, colours) + (extra or [])
    face = P.nut_face(2, -radius - 4, radius * 0.3, radius * 0.19)
    r.add(owner + "_body", (0, 0), body, parent="Head")
    r.add(owner + "_face", (0, 0), face, parent="Head", z=1)
    P.wall_clips(r)
    P.wilt(r)
    # The rolling nut: the same nut, its middle at the picture's middle.
    shapes = P.nut_shell(0, 0, radius, radius, 0, colours) + P.nut_face(2, -4, radius * 0.3, radius * 0.19)
    box = P.grow((-radius, -radius, radius, radius), 2)
    text, _ = P.svg_text(shapes, box)
    with open(os.path.join(BULLETS, "bullet_%d_%s.svg" % (number, kind.replace("wall_nut_", ""))), "w") as out:
        out.write(text)


def wall_nut_bowling():
    bowling_nut("wall_nut_bowling", "WallNutBowling", 26, ("nut", "nut_light", "nut_dark"))


def wall_nut_bowling_bomb():
    fuse = [line("M4 -52 Q10 -62 6 -68", INK, 4), line("M4 -52 Q10 -62 6 -68", C["nut_light"], 2),
            path("M6 -68 L10 -76 L4 -72 L2 -78 L0 -70 Z", C["fire"], INK, 1.5)]
    bowling_nut("wall_nut_bowling_bomb", "WallNutBowlingBomb", 26, ("petal_red", "petal_red_light", "petal_red_dark"), fuse, 1002)


def wall_nut_bowling_big():
    bowling_nut("wall_nut_bowling_big", "WallNutBowlingBig", 44, ("nut", "nut_light", "nut_dark"), number=1003)


def berry(cx, cy, r, colours=("petal_red", "petal_red_light", "petal_red_dark")):
    base, light, dark = (C[c] for c in colours)
    return ball(cx, cy, r, base, light, dark, spot=True) + [path("M%s %s L%s %s L%s %s Z" % (f(cx - 2), f(cy - r + 1), f(cx), f(cy - r - 4), f(cx + 2), f(cy - r + 1)), C["leaf"], INK, 1.2)]


def poison_bomb(cx, cy, r):
    return berry(cx, cy, r, ("berry", "berry_light", "berry_dark")) + [
        line("M%s %s L%s %s M%s %s L%s %s" % (f(cx - 3), f(cy - 3), f(cx + 3), f(cy + 3), f(cx + 3), f(cy - 3), f(cx - 3), f(cy + 3)), C["leaf_shine"], 2)]


def cranberry():
    body = ([path("M-20 -8 Q-26 -30 -10 -44 Q4 -52 16 -42 Q28 -28 20 -8 Q0 0 -20 -8 Z", C["petal_red"])] +
            [line("M-14 -14 Q-20 -30 -8 -40", C["petal_red_light"], 3), line("M14 -12 Q20 -26 12 -38", C["petal_red_dark"], 2.5)] +
            pult_face(2, -30))
    r = pult_rig("cranberry", "Cranberry", body, lambda x, y: berry(x, y, 8), shell_r=8,
                 extra_cup=[("Cranberry_preview_bomb", lambda x, y: poison_bomb(x, y, 8))])
    pult_clips(r, "Cranberry", calls_before=[(0.0, "random_choose_bomb_or_bullet", "AttackComponent")])
    r.clips["shoot"].track("Cranberry_preview_bomb", "visible", [(RELEASE, False)])


KINDS = {
    "pea_shooter_double_reverse": pea_shooter_double_reverse,
    "snow_queen_pea": snow_queen_pea,
    "snow_fume_shroom": snow_fume_shroom,
    "torch_wood": torch_wood,
    "cabbage_pult": cabbage_pult,
    "corn_pult": corn_pult,
    "melon_pult": melon_pult,
    "winter_melon": winter_melon,
    "umbrella_leaf": umbrella_leaf,
    "cattail": cattail,
    "cob_cannon": cob_cannon,
    "banana": banana,
    "grass": grass,
    "cranberry": cranberry,
    "wall_nut_bowling": wall_nut_bowling,
    "wall_nut_bowling_bomb": wall_nut_bowling_bomb,
    "wall_nut_bowling_big": wall_nut_bowling_big,
}


def main(names):
    for name in names or KINDS:
        KINDS[name]()
        P.RIGS[name].write()


if __name__ == "__main__":
    main(sys.argv[1:])

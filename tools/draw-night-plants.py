#!/usr/bin/env python3
"""Draws the rigs of the plants that act on the lawn's states: the grave buster, the plantern and the
blover. It uses the shapes, rigs and clips of tools/draw-plants.py (same style, same output folders);
run it from the repository root after changing one of them, optionally naming the kinds to redraw.
"""
import importlib.util
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "draw_plants", os.path.join(os.path.dirname(os.path.abspath(__file__)), "draw-plants.py"))
dp = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(dp)

C, INK = dp.C, dp.INK
path, line, circle, ellipse, leaf, ball = dp.path, dp.line, dp.circle, dp.ellipse, dp.leaf, dp.ball


def grave_buster():
    """A thorny bramble that grips the stone and chews it down: a bulb of vine with a wide jaw."""
    r = dp.rig_of_kind("grave_buster")
    r.add("Head", (0, -30))
    vines = [path("M-30 -4 Q-34 -30 -18 -50 Q-26 -28 -14 -10 Z", C["leaf_dark"]),
             path("M30 -4 Q34 -30 18 -50 Q26 -28 14 -10 Z", C["leaf_dark"])]
    for x, y in ((-30, -22), (-24, -40), (30, -22), (24, -40)):
        vines.append(path("M%d %d L%d %d L%d %d Z" % (x, y, x + (-6 if x < 0 else 6), y - 4, x, y - 7), C["leaf_light"], INK, 1.5))
    r.add("GraveBuster_vines", (0, 0), vines, z=-1)
    body = ball(0, -30, 24, C["leaf"], C["leaf_light"], C["leaf_dark"])
    body += [path("M-20 -30 Q0 -12 20 -30 Q0 -4 -20 -30 Z", C["petal_red_dark"], INK, 2)]
    for x in (-14, -7, 0, 7, 14):
        body.append(path("M%d -27 L%d -21 L%d -25 Z" % (x - 3, x, x + 3), dp.EYE, INK, 1.2))
    body += dp.eyes_pair([(-8, -42), (8, -42)], 4.5, 5.5) + [dp.brow(-14, -50, -4, -46, 0, 2.4), dp.brow(4, -46, 14, -50, 0, 2.4)]
    r.add("GraveBuster_body", (0, -30), body, parent="Head")
    idle = r.clip("idle", 1.2, loop=True)
    idle.track("Head", "scale", [(0.0, [1, 1], "sine_in_out"), (0.6, [1.04, 0.96], "sine_in_out"), (1.2, [1, 1])])
    eat = r.clip("eat", 4.0)
    keys = []
    for i in range(9):
        t = round(i * 0.5, 2)
        keys.append((t, [1.0, 1.0] if i % 2 == 0 else [1.12, 0.86], "sine_in_out"))
    eat.track("Head", "scale", keys)
    eat.move("Head", [(0.0, (0, 0)), (4.0, (0, 12), "quad_in")])
    eat.call(4.0, "_end_eat_grave")
    dp.wilt(r)


def plantern():
    """A lantern fruit on a short stalk, glowing from inside."""
    r = dp.rig_of_kind("plantern")
    r.add("Plantern_stalk", (0, 0), dp.stem(0, -2, 2, -36, -3) + dp.foot_leaves(), z=0)
    r.add("Head", (2, -52), z=1)
    glow = [circle(2, -52, 34, C["sun_light"], None, fill_opacity=0.35)]
    lamp = [path("M-20 -52 Q-20 -78 2 -80 Q24 -78 24 -52 Q24 -28 2 -26 Q-20 -28 -20 -52 Z", C["sun_glow"]),
            path("M-12 -52 Q-12 -70 2 -72 Q16 -70 16 -52 Q16 -34 2 -32 Q-12 -34 -12 -52 Z", C["sun_core"], None),
            line("M-14 -60 Q-12 -72 -4 -75", C["sun_light"], 3),
            path("M-6 -82 L10 -82 L8 -88 L-4 -88 Z", C["stem"], INK, 2)]
    lamp += dp.eyes_pair([(-4, -54), (8, -54)], 3.2, 4.2) + [line("M-2 -44 Q2 -41 6 -44", INK, 1.8)]
    r.add("Plantern_lamp", (2, -52), glow + lamp, parent="Head")
    idle = r.clip("idle", 2.0, loop=True)
    idle.track("Head", "rotation", [(0.0, 0.05, "sine_in_out"), (1.0, -0.05, "sine_in_out"), (2.0, 0.05)])
    idle.track("Plantern_lamp", "modulate", [(0.0, [1, 1, 1, 1], "sine_in_out"), (1.0, [1.25, 1.2, 1.05, 1], "sine_in_out"), (2.0, [1, 1, 1, 1])])
    dp.wilt(r)


def blover():
    """A four-leafed clover on a stem that spins its leaves into a gale."""
    r = dp.rig_of_kind("blover")
    r.add("Blover_stem", (0, 0), dp.stem(0, -2, 0, -40, -4) + dp.foot_leaves(), z=0)
    r.add("Head", (0, -48), z=1)
    petals = []
    for dx, dy in ((-13, -13), (13, -13), (13, 13), (-13, 13)):
        petals += [circle(dx, -48 + dy, 13, C["leaf"]), line("M%d %d Q%d %d %d %d" % (dx - 6, -48 + dy - 4, dx - 4, -48 + dy - 9, dx + 1, -48 + dy - 10), C["leaf_light"], 2.5)]
    petals += [circle(0, -48, 7, C["leaf_dark"], INK, 2)]
    r.add("Blover_leaves", (0, -48), petals, parent="Head")
    face = dp.eyes_pair([(-5, -50), (5, -50)], 2.4, 3.0) + [circle(0, -44, 2.4, C["petal_red_dark"], INK, 1.5)]
    r.add("Blover_face", (0, -48), face, parent="Head", z=1)
    idle = r.clip("idle", 1.6, loop=True)
    idle.track("Blover_leaves", "rotation", [(0.0, -0.08, "sine_in_out"), (0.8, 0.08, "sine_in_out"), (1.6, -0.08)])
    blow = r.clip("blow", 2.0)
    blow.track("Blover_leaves", "rotation", [(0.0, 0.0, "quad_in"), (0.6, 6.28), (1.2, 18.85), (2.0, 31.4)])
    blow.track("Head", "scale", [(0.0, [1, 1]), (0.3, [1.15, 0.9], "quad_out"), (0.6, [1.05, 1.05]), (2.0, [1, 1])])
    blow.call(0.6, "blow_away_fog")
    dp.wilt(r)


KINDS = {"grave_buster": grave_buster, "plantern": plantern, "blover": blover}


def main(names):
    for name in names or KINDS:
        KINDS[name]()
        dp.RIGS[name].write()


if __name__ == "__main__":
    main(sys.argv[1:])

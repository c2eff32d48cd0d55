#!/usr/bin/env python3
"""Draws the catapult cart, the vacuum sweeper zombie, the dancing zombie and its back-up dancer, and the
passion fruit with its shot, with the plant tool's pens (tools/draw-plants.py). Run it from the
repository root after changing one of them; it rewrites their parts under res/assets/reanim/, their rig
folders under res/assets/anim/<kind>/ and the shot's pictures under res/assets/image/bullet/.

The sweeper and the dancers are the normal zombie's walker frame (res/assets/anim/zombie_norm/rig.json,
without its pool dress) with their own clothes and props; the cart is a rig of its own. Zombies face
left (the house), so a part's front is its -x side. Style: res/assets/README.md.
"""
import copy
import importlib.util
import json
import math
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "draw_plants", os.path.join(os.path.dirname(os.path.abspath(__file__)), "draw-plants.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

C, INK, WHITE, f = P.C, P.INK, P.WHITE, P.f
path, line, circle, ellipse, ball = P.path, P.line, P.circle, P.ellipse, P.ball
C.update({"wood_dark": "#5C3A1E", "wood": "#8B5A2B", "wood_light": "#C08A4B",
          "ball_dark": "#B8520A", "ball": "#F07A1A", "ball_light": "#FFB066",
          "suit": "#F3EEE2", "suit_dark": "#C9BFA8", "suit_light": "#FFFDF5",
          "hair": "#2B2118", "hair_light": "#5A4632", "disco": "#E2483D", "disco_light": "#F28C8C",
          "gold": "#FFC928", "gold_dark": "#C98A00", "coat": "#5B4A3A", "coat_light": "#7D6852",
          "shirt": "#D8D2C0", "tie": "#B3322A", "skin": "#9DB78E", "skin_light": "#C5D8B2",
          "zombie_eye": "#F4F1D0", "pupil": "#1A1410", "ui_red": "#C0392B"})
BC = "Body/BodyCorrect"
H = BC + "/Head"
BULLETS = os.path.join(P.ROOT, "image", "bullet")


def tex(stem):
    return "res://assets/reanim/%s.svg" % stem


def flat(shapes):
    out = []
    for s in shapes:
        out += flat(s) if isinstance(s, list) else [s]
    return out


def picture(stem, shapes, folder=P.REANIM):
    """Writes the shapes, drawn about their pivot at (0, 0), cropped; gives the pivot in the picture."""
    shapes = flat(shapes)
    text, origin = P.svg_text(shapes, P.grow(P.union([s.box for s in shapes]), 1))
    with open(os.path.join(folder, stem + ".svg"), "w") as out:
        out.write(text)
    return [-origin[0], -origin[1]]


def part(name, parent, stem=None, shapes=None, position=None, rotation=None, z=None, visible=True):
    p = {"name": name, "parent": parent}
    if stem:
        p["texture"] = tex(stem)
        p["pivot"] = picture(stem, shapes)
    if position:
        p["position"] = position
    if rotation:
        p["rotation"] = rotation
    if z:
        p["z"] = z
    if not visible:
        p["visible"] = False
    return p


def write_rig(kind, parts):
    folder = os.path.join(P.ANIM, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "rig.json"), "w") as out:
        out.write('{\n\t"format": 1,\n\t"parts": [\n%s\n\t]\n}\n' % ",\n".join("\t\t" + P.compact(p) for p in parts))


def key(t, v, ease=None):
    k = {"time": round(t, 3), "value": v}
    if ease:
        k["ease"] = ease
    return k


def track(path_, prop, keys):
    return {"path": path_, "property": prop, "keys": keys}


def write_clip(kind, name, length, tracks, methods=None, loop=None, root_motion=None):
    lines = ['{', '\t"format": 1,', '\t"length": %s,' % f(length)]
    if loop is not None:
        lines.append('\t"loop": %s,' % ('true' if loop else 'false'))
    sections = ['\t"tracks": [\n%s\n\t]' % ",\n".join("\t\t" + P.compact(t) for t in tracks)]
    if methods:
        sections.append('\t"methods": [\n%s\n\t]' % ",\n".join("\t\t" + P.compact(m) for m in methods))
    if root_motion:
        sections.append('\t"root_motion": ' + P.compact(root_motion))
    lines.append(",\n".join(sections))
    lines.append('}')
    with open(os.path.join(P.ANIM, kind, name + ".json"), "w") as out:
        out.write("\n".join(lines) + "\n")


def norm_clip(name):
    return json.load(open(os.path.join(P.ANIM, "zombie_norm", name + ".json")))


def copy_norm_clip(kind, name, as_name=None, length=None):
    c = norm_clip(name)
    scale = (length / c["length"]) if length else 1.0
    for t in c["tracks"]:
        for k in t["keys"]:
            k["time"] = round(k["time"] * scale, 3)
    for m in c.get("methods", []):
        m["time"] = round(m["time"] * scale, 3)
    for k in c.get("root_motion", {}).get("keys", []):
        k["time"] = round(k["time"] * scale, 3)
    write_clip(kind, as_name or name, c["length"] * scale, c["tracks"], c.get("methods"), c.get("loop"),
               c.get("root_motion"))


def walker_frame(textures=None):
    """The normal zombie's parts without its pool dress; textures swaps a part's picture by name."""
    parts = json.load(open(os.path.join(P.ANIM, "zombie_norm", "rig.json")))["parts"]
    out = []
    for p in parts:
        if "duckytube" in p["name"] or "Seaweed" in p["name"] or "duckytube" in p["parent"]:
            continue
        if p["name"] == "Zombie_outerarm_upper" and p["parent"].endswith("Zombie_outerarm_upper"):
            continue
        p = copy.deepcopy(p)
        if textures and p.get("texture"):
            stem = p["texture"].split("/")[-1][:-4]
            if stem in textures:
                p["texture"] = tex(textures[stem])
        out.append(p)
    return out


def insert_after(parts, after, new):
    for i, p in enumerate(parts):
        if p["parent"] + "/" + p["name"] == after:
            return parts[:i + 1] + new + parts[i + 1:]
    raise KeyError(after)


def set_part(parts, full, **values):
    for p in parts:
        if p["parent"] + "/" + p["name"] == full:
            p.update(values)
            return
    raise KeyError(full)


# ---------------------------------------------------------------------------------------------
# The catapult cart: a wooden cart on two wheels, a zombie driver on its seat, the throwing pole on a
# joint at the back with the ball cup at its end, and the balls stacked on the bed.

POLE_BALL = [ball(-4, -64, 9, C["ball"], C["ball_light"], C["ball_dark"])]


def pole_shapes(damaged, with_ball):
    wood = [path("M-4 0 L-7 -56 L-1 -56 L4 0 Z", C["wood"]),
            line("M-3 -6 L-5 -50", C["wood_light"], 1.5)]
    cup = [path("M-16 -58 Q-4 -50 8 -58 L6 -64 Q-4 -60 -14 -64 Z", C["metal"]),
           line("M-13 -60 Q-4 -56 5 -60", C["metal_light"], 1.5)]
    cracks = [line("M-2 -20 L-4 -28 L-2 -34", INK, 1.5), line("M-12 -61 L-9 -58", INK, 1.5)] if damaged else []
    return wood + cup + cracks + (POLE_BALL if with_ball else [])


def wheel_shapes():
    return [circle(0, 0, 17, C["wood"]), circle(0, 0, 11, C["wood_light"], INK, 1.5),
            line("M-11 0 L11 0 M0 -11 L0 11 M-8 -8 L8 8 M-8 8 L8 -8", C["wood_dark"], 2),
            circle(0, 0, 3.5, C["metal_dark"], INK, 1.5)]


def cart_shapes():
    return [path("M-58 -6 L58 -6 L62 -34 L-52 -34 Z", C["wood"]),
            line("M-50 -28 L56 -28", C["wood_light"], 2), line("M-54 -14 L58 -14", C["wood_dark"], 2),
            line("M-20 -33 L-22 -7 M20 -33 L22 -7", C["wood_dark"], 1.5),
            path("M-66 -30 Q-72 -26 -66 -22 L-56 -22 L-56 -30 Z", C["metal_dark"])]


def driver_body_shapes():
    return [path("M-14 0 Q-16 -30 -4 -36 L10 -36 Q18 -30 16 0 Z", C["coat"]),
            line("M-8 -6 Q-9 -24 -2 -31", C["coat_light"], 2),
            path("M-2 -36 L2 -22 L6 -36 Z", C["shirt"], INK, 1.5), path("M1 -33 L3 -24 L5 -33 Z", C["tie"], INK, 1)]


def driver_head_shapes():
    face = [path("M-20 -2 Q-24 -30 -4 -36 Q16 -38 18 -16 Q18 2 2 4 Q-14 6 -20 -2 Z", C["skin"]),
            line("M-16 -8 Q-18 -26 -6 -31", C["skin_light"], 2),
            ellipse(-11, -18, 6, 6.5, C["zombie_eye"], INK, 1.5), circle(-13, -17, 2, C["pupil"], None),
            ellipse(-1, -19, 4.5, 5, C["zombie_eye"], INK, 1.5), circle(-2.5, -18, 1.6, C["pupil"], None),
            line("M-16 -5 Q-9 -1 -2 -5", INK, 1.5)]
    cap = [path("M-22 -28 Q-12 -46 10 -38 L12 -30 Q-6 -34 -22 -28 Z", C["ui_red"]),
           path("M-30 -28 L-8 -31 L-10 -27 L-30 -25 Z", C["ui_red"], INK, 1.5)]
    return face + cap


def catapult():
    kind = "zombie_catapult"
    parts = [part("_ground", BC, visible=False),
             part("Zombie_catapult_wheel_back", BC, "Zombie_catapult_wheel", wheel_shapes(), [40, -17], z=1),
             part("Zombie_catapult_cart", BC, "Zombie_catapult_cart", cart_shapes(), [0, -10], z=2),
             part("Zombie_catapult_driver_body", BC, "Zombie_catapult_driver_body", driver_body_shapes(), [-18, -42], z=1),
             part("Zombie_catapult_driver_head", BC, "Zombie_catapult_driver_head", driver_head_shapes(), [-16, -76], z=1),
             part("Arm", BC, position=[38, -44], z=3)]
    # the pole's two looks of each cart stage: its picture key is its stem
    for damaged in (False, True):
        for with_ball in (False, True):
            stem = "Zombie_catapult_pole" + ("_damaged" if damaged else "") + ("_with_ball" if with_ball else "")
            picture(stem, pole_shapes(damaged, with_ball))
    pole = {"name": "Zombie_catapult_pole", "parent": BC + "/Arm", "texture": tex("Zombie_catapult_pole_with_ball"),
            "pivot": picture("Zombie_catapult_pole_with_ball", pole_shapes(False, True)), "rotation": 0.9}
    parts.append(pole)
    parts.append({"name": "Muzzle0", "parent": BC + "/Arm/Zombie_catapult_pole", "position": [-4, -64]})
    for i, (x, y) in enumerate([(6, -40), (24, -40), (42, -40), (15, -54), (33, -54)]):
        parts.append(part("Zombie_catapult_ball%d" % i, BC, "Zombie_catapult_ball", [ball(0, 0, 8, C["ball"], C["ball_light"], C["ball_dark"])],
                          [x, y], z=2))
    parts.append(part("Zombie_catapult_wheel_front", BC, "Zombie_catapult_wheel", wheel_shapes(), [-38, -17], z=4))
    write_rig(kind, parts)
    arm, front, back = BC + "/Arm", BC + "/Zombie_catapult_wheel_front", BC + "/Zombie_catapult_wheel_back"
    head = BC + "/Zombie_catapult_driver_head"
    write_clip(kind, "idle", 1.6, [
        track(head, "rotation", [key(0, 0.0, "sine_in_out"), key(0.8, 0.08, "sine_in_out"), key(1.6, 0.0)]),
        track(BC + "/Zombie_catapult_cart", "position", [key(0, [0, -10], "sine_in_out"), key(0.8, [0, -9], "sine_in_out"), key(1.6, [0, -10])])],
        loop=True)
    spin = [key(0, 0.0), key(1.2, -2 * math.pi)]
    write_clip(kind, "walk", 1.2, [
        track(front, "rotation", spin), track(back, "rotation", spin),
        track(BC, "position", [key(0, [0, 0]), key(0.3, [0, -1.5]), key(0.6, [0, 0]), key(0.9, [0, -1.5]), key(1.2, [0, 0])]),
        track(head, "rotation", [key(0, 0.02), key(0.6, -0.04), key(1.2, 0.02)])], loop=True)
    # the throw: the pole winds back, flings over to the front and the ball leaves at the top of the swing
    write_clip(kind, "throw", 1.0, [
        track(arm + "/Zombie_catapult_pole", "rotation", [key(0, 0.9), key(0.35, 1.4, "quad_in_out"), key(0.5, -0.6, "quad_in"),
                                                          key(0.6, -0.5), key(1.0, 0.9, "sine_in_out")]),
        track(head, "rotation", [key(0, 0.0), key(0.5, -0.15), key(1.0, 0.0)])],
        [{"time": 0.5, "path": "AttackComponent", "method": "_shoot_bullet"},
         {"time": 0.5, "method": "update_pole_sprite_no_bullet"},
         {"time": 0.95, "method": "update_pole_sprite_have_bullet"}])
    write_clip(kind, "death", 1.2, [
        track("Body", "rotation", [key(0, 0.0), key(0.6, -0.25, "quad_out"), key(1.2, -0.3)]),
        track("Body", "modulate", [key(0, [1, 1, 1, 1]), key(0.8, [0.6, 0.5, 0.45, 1]), key(1.2, [0.4, 0.3, 0.3, 0])])])


# ---------------------------------------------------------------------------------------------
# The vacuum sweeper zombie: the walker with both hands on the handle of a canister sweeper that rolls
# before it, its wide nozzle on the ground.

def sweeper_shapes(spin=False):
    can = [path("M-8 -4 Q-10 -30 10 -32 L26 -32 Q40 -30 38 -4 Z", C["ui_red"]),
           line("M-3 -10 Q-4 -25 10 -27", C["disco_light"], 2.5), line("M30 -28 Q36 -16 34 -6", C["tie"], 2.5),
           circle(2, -2, 6, C["metal_dark"]), circle(30, -2, 6, C["metal_dark"]),
           path("M4 -32 L6 -40 L22 -40 L24 -32 Z", C["metal"], INK, 2)]
    hose = [line("M10 -22 Q-10 -20 -22 -6", INK, 7), line("M10 -22 Q-10 -20 -22 -6", C["metal_dark"], 3.5)]
    nozzle = [path("M-40 2 L-14 2 L-16 -8 L-38 -8 Z", C["metal"]), line("M-36 -5 L-18 -5", C["metal_light"], 1.5)]
    handle = [line("M20 -40 L40 -88", INK, 6), line("M20 -40 L40 -88", C["metal"], 2.5),
              path("M34 -92 L46 -84 L44 -80 L32 -88 Z", C["metal_dark"])]
    return hose + nozzle + can + handle


def sweeper():
    kind = "zombie_vacuum_sweeper"
    parts = walker_frame()
    parts.insert(1, part("Zombie_vacuum_sweeper", BC, "Zombie_vacuum_sweeper", sweeper_shapes(), [-64, -8], z=4))
    # both arms reach forward and down to the handle
    set_part(parts, BC + "/Zombie_outerarm_upper", rotation=1.35)
    set_part(parts, BC + "/Anim_innerarm", rotation=1.25)
    write_rig(kind, parts)
    copy_norm_clip(kind, "idle")
    copy_norm_clip(kind, "eat")
    copy_norm_clip(kind, "death")
    for name, length in (("walk", 1.6), ("sweep", 0.8)):
        c = norm_clip("walk")
        scale = length / c["length"]
        tracks = [t for t in c["tracks"] if t["path"] not in (BC + "/Zombie_outerarm_upper", BC + "/Anim_innerarm")]
        for t in tracks:
            for k in t["keys"]:
                k["time"] = round(k["time"] * scale, 3)
        for k in c["root_motion"]["keys"]:
            k["time"] = round(k["time"] * scale, 3)
        shake = 0.08 if name == "sweep" else 0.03
        q = length / 4
        tracks.append(track(BC + "/Zombie_outerarm_upper", "rotation",
                            [key(0, 1.35), key(q, 1.35 + shake), key(2 * q, 1.35), key(3 * q, 1.35 + shake), key(length, 1.35)]))
        tracks.append(track(BC + "/Anim_innerarm", "rotation",
                            [key(0, 1.25 + shake), key(2 * q, 1.25), key(length, 1.25 + shake)]))
        tracks.append(track(BC + "/Zombie_vacuum_sweeper", "position",
                            [key(0, [-64, -8]), key(q, [-64 - shake * 30, -8]), key(2 * q, [-64, -8]),
                             key(3 * q, [-64 - shake * 30, -8]), key(length, [-64, -8])]))
        write_clip(kind, name, length, tracks, c.get("methods"), True, c["root_motion"])


# ---------------------------------------------------------------------------------------------
# The dancing zombie (white suit, a round black hairdo, a gold chain) and the back-up dancer (a red
# shirt and a headband).

def hair_shapes():
    return [path("M-26 -10 Q-34 -36 -14 -50 Q4 -60 20 -46 Q32 -32 24 -10 Q12 -22 -2 -22 Q-16 -22 -26 -10 Z", C["hair"]),
            line("M-20 -22 Q-22 -40 -8 -48", C["hair_light"], 2.5), line("M2 -52 Q14 -50 18 -40", C["hair_light"], 2)]


def headband_shapes():
    return [path("M-24 -6 Q0 -14 24 -6 L24 0 Q0 -8 -24 0 Z", C["disco"]), line("M-20 -4 Q0 -10 20 -4", C["disco_light"], 1.5),
            path("M24 -4 L32 2 L28 6 L22 0 Z", C["disco"], INK, 1.5)]


def chain_shapes():
    return [line("M-12 0 Q0 12 12 0", C["gold_dark"], 3.5), line("M-12 0 Q0 12 12 0", C["gold"], 1.8),
            circle(0, 8, 3.5, C["gold"], INK, 1.5)]


def suit_body_shapes(base, light, dark):
    """The walker's torso (pivot at its waist, 48 wide, 44 high) in a colour of its own."""
    return [path("M-22 0 Q-26 -30 -14 -44 L14 -44 Q24 -30 22 0 Z", C[base]),
            line("M-16 -6 Q-20 -28 -10 -38", C[light], 2.5), line("M16 -6 Q18 -24 12 -36", C[dark], 2.5),
            path("M-6 -44 L0 -30 L6 -44 Z", C["shirt"] if base != "shirt" else C["disco"], INK, 1.5)]


def limb_shapes(length, width, base, light):
    return [path("M%s 0 L%s %s Q0 %s %s %s L%s 0 Z" % (f(-width / 2), f(-width / 2 + 1), f(length), f(length + 3), f(width / 2 - 1), f(length), f(width / 2)), C[base]),
            line("M%s 3 L%s %s" % (f(-width / 2 + 2.5), f(-width / 2 + 3), f(length - 3)), C[light], 1.5)]


def dancer_rig(kind, owner, suit, light, dark, extra):
    textures, pivots = {}, {}
    for limb, length, width in (("outerarm_upper", 25, 12), ("innerarm_upper", 25, 12),
                                ("outerleg_upper", 24, 14), ("innerleg_upper", 24, 14),
                                ("outerleg_lower", 24, 13), ("innerleg_lower", 24, 13)):
        stem = "%s_%s" % (owner, limb)
        pivots[stem] = picture(stem, limb_shapes(length, width, suit, light))
        textures["Zombie_" + limb] = stem
    pivots[owner + "_body"] = picture(owner + "_body", suit_body_shapes(suit, light, dark))
    textures["Zombie_body"] = owner + "_body"
    parts = walker_frame(textures)
    for p in parts:
        stem = p.get("texture", "").split("/")[-1][:-4]
        if stem in pivots:
            p["pivot"] = pivots[stem]
    parts = insert_after(parts, H + "/Zombie_jaw", extra)
    write_rig(kind, parts)


def dance_clips(kind, point=False, pose=False):
    oa, ia = BC + "/Zombie_outerarm_upper", BC + "/Anim_innerarm"
    ol, il = BC + "/Zombie_outerleg_upper", BC + "/Zombie_innerleg_upper"
    # the arm raise: both arms flung up over the head and down again, a hip sway
    write_clip(kind, "armraise", 0.6, [
        track(oa, "rotation", [key(0, 0.9), key(0.25, 3.0, "back_out"), key(0.6, 0.9, "quad_in")]),
        track(ia, "rotation", [key(0, 0.75), key(0.25, 2.8, "back_out"), key(0.6, 0.75, "quad_in")]),
        track(BC, "position", [key(0, [0, 0]), key(0.25, [0, -4], "quad_out"), key(0.6, [0, 0])]),
        track(H, "rotation", [key(0, 0.0), key(0.25, -0.15), key(0.6, 0.0)])], loop=True)
    c = norm_clip("walk")
    scale = 1.0 / c["length"]
    for t in c["tracks"]:
        for k in t["keys"]:
            k["time"] = round(k["time"] * scale, 3)
    for k in c["root_motion"]["keys"]:
        k["time"] = round(k["time"] * scale, 3)
    write_clip(kind, "walk", 1.0, c["tracks"], c["methods"], True, c["root_motion"])
    if point:
        # it throws its outer arm up to the sky and holds; the troupe is summoned at the top
        write_clip(kind, "point", 1.2, [
            track(oa, "rotation", [key(0, 0.9), key(0.3, 3.4, "back_out"), key(1.0, 3.4), key(1.2, 0.9)]),
            track(oa + "/Zombie_outerarm_lower", "rotation", [key(0, 0.35), key(0.3, 0.0), key(1.2, 0.35)]),
            track(ia, "rotation", [key(0, 0.75), key(0.3, 0.2), key(1.2, 0.75)]),
            track(H, "rotation", [key(0, 0.0), key(0.3, -0.25), key(1.0, -0.25), key(1.2, 0.0)]),
            track(BC, "position", [key(0, [0, 0]), key(0.3, [0, -3]), key(1.2, [0, 0])])],
            [{"time": 0.6, "method": "call_zombie_dancer"}])
        # the moonwalk: the feet slide back in turn while the body glides toward the house, facing away
        write_clip(kind, "moonwalk", 1.6, [
            track(ol, "rotation", [key(0, 0.3), key(0.4, -0.2), key(0.8, 0.3), key(1.2, -0.2), key(1.6, 0.3)]),
            track(il, "rotation", [key(0, -0.2), key(0.4, 0.3), key(0.8, -0.2), key(1.2, 0.3), key(1.6, -0.2)]),
            track(oa, "rotation", [key(0, 0.5), key(0.8, 0.3), key(1.6, 0.5)]),
            track(ia, "rotation", [key(0, 0.3), key(0.8, 0.5), key(1.6, 0.3)]),
            track(BC, "position", [key(0, [0, 0]), key(0.4, [0, -2]), key(0.8, [0, 0]), key(1.2, [0, -2]), key(1.6, [0, 0])])],
            [{"time": 0.0, "path": "MoveComponent", "method": "_walking_start"}], None,
            {"path": BC + "/_ground", "keys": [key(0, [0, 0]), key(1.6, [-40, 0])]})
    if pose:
        write_clip(kind, "pose_be_call", 1.0, [
            track(oa, "rotation", [key(0, 2.6), key(1.0, 2.6)]),
            track(ia, "rotation", [key(0, 0.2), key(1.0, 0.2)]),
            track(H, "rotation", [key(0, -0.2), key(1.0, -0.2)])])
    copy_norm_clip(kind, "eat")
    copy_norm_clip(kind, "death")
    copy_norm_clip(kind, "idle")


def tivvet():
    dancer_rig("zombie_tivvet", "Zombie_tivvet", "suit", "suit_light", "suit_dark",
               [part("Zombie_tivvet_hair", H, "Zombie_tivvet_hair", hair_shapes(), [-2, -14], z=2),
                part("Zombie_tivvet_chain", BC, "Zombie_tivvet_chain", chain_shapes(), [6, 86], z=3)])
    # the chain hangs on the chest, not the head: its part sits under the body correct joint
    rig = json.load(open(os.path.join(P.ANIM, "zombie_tivvet", "rig.json")))["parts"]
    for p in rig:
        if p["name"] == "Zombie_tivvet_chain":
            p["position"] = [0, -86]
    write_rig("zombie_tivvet", rig)
    dance_clips("zombie_tivvet", point=True)


def dancer():
    dancer_rig("zombie_dancer", "Zombie_dancer", "disco", "disco_light", "tie",
               [part("Zombie_dancer_headband", H, "Zombie_dancer_headband", headband_shapes(), [-2, -20], z=2)])
    dance_clips("zombie_dancer", pose=True)


# ---------------------------------------------------------------------------------------------
# The passion fruit: a purple fruit head with a crown of leaves and a round mouth on a stem; it spits
# two poison seeds a volley. Its shot is a purple seed ball with gold specks.

def passion_fruit():
    crown = [P.leaf(-8, -76, -22, -88, 6), P.leaf(-2, -77, 4, -94, -5), P.leaf(4, -76, 18, -86, -6)]
    crown = [s for group in crown for s in group]
    specks = [circle(x, y, 1.6, C["gold"], None) for x, y in ((-8, -66), (8, -52), (-10, -50), (12, -66))]
    r = P.pea_shooter_rig("passion_fruit", "PassionFruit", ("berry", "berry_light", "berry_dark"),
                          crest=crown, head_extra=specks, snout_len=14)
    P.pea_idle(r)
    c = P.pea_shoot(r, "PassionFruit_mouth", volleys=2, length=0.8)
    c.methods[1]["method"] = "_shoot_bullet2"
    P.wilt(r)
    r.write()
    shot = [ball(0, 0, 8, C["berry"], C["berry_light"], C["berry_dark"], width=2)] + \
        [circle(x, y, 1.3, C["gold"], None) for x, y in ((-3, -2), (2, 3), (3, -3))]
    picture("bullet_020_passion_fruit_bullet", shot, BULLETS)
    splat = [path("M-14 0 Q-16 -10 -6 -12 Q0 -20 8 -12 Q18 -10 14 0 Q16 10 4 10 Q-2 16 -8 10 Q-18 10 -14 0 Z",
                  C["berry_light"], INK, 2),
             circle(-4, -2, 3, C["berry"], None), circle(5, 3, 2.5, C["berry"], None)]
    picture("splat_passion_fruit", splat, BULLETS)


KINDS = {"zombie_catapult": catapult, "zombie_vacuum_sweeper": sweeper, "zombie_tivvet": tivvet,
         "zombie_dancer": dancer, "passion_fruit": passion_fruit}

if __name__ == "__main__":
    for name in sys.argv[1:] or KINDS:
        KINDS[name]()

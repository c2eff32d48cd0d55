#!/usr/bin/env python3
"""Draws the giants, the imps and the droppers with the walker tool's pens (tools/draw-zombies.py): the
gargantuar, the angry and the army gargantuar, the imp, the giga imp and the spider imp, the bungee
zombie and the dropping spider. Each kind's parts go to res/assets/reanim/ and its rig folder to
res/assets/anim/<kind>/ (rig.json and clips). Run it from the repository root after changing one of
them; it rewrites them all (and, through the walker tool it loads, the walkers as they are).

A giant's weapon is a sprite of its own under Body/BodyCorrect whose grip the clips keep in the hand:
its keys are worked out from the arm's joints at every key time (hand_keys). Style:
res/assets/README.md.
"""
import importlib.util
import math
import os

_spec = importlib.util.spec_from_file_location(
    "draw_zombies", os.path.join(os.path.dirname(os.path.abspath(__file__)), "draw-zombies.py"))
Z = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(Z)

write, S, I, soft, INK = Z.write, Z.S, Z.I, Z.soft, Z.INK
part, track, k, write_clip, dump_rig, tex, BC = Z.part, Z.track, Z.k, Z.write_clip, Z.dump_rig, Z.tex, Z.BC
SKIN, SKIN_D, SKIN_L = Z.SKIN, Z.SKIN_D, Z.SKIN_L
EYE, PUPIL = '#F4F1D0', '#1A1410'
H = BC + '/Head'
WALK_START = {'time': 0.0, 'path': 'MoveComponent', 'method': '_walking_start'}


def eyes(big, small, r_big=6.0, r_small=4.5, glow=None):
    """Two staring eyes of different sizes; glow tints the pupils (the angry giant's red)."""
    p = glow or PUPIL
    return (f'<circle cx="{big[0]}" cy="{big[1]}" r="{r_big}" fill="{EYE}" {S}/>'
            f'<circle cx="{big[0] - 1}" cy="{big[1] + 0.6}" r="{r_big * 0.4:.1f}" fill="{p}"/>'
            f'<circle cx="{big[0] - 2}" cy="{big[1] - 1.6}" r="{r_big * 0.2:.1f}" fill="#FFFFFF" fill-opacity="0.7"/>'
            f'<circle cx="{small[0]}" cy="{small[1]}" r="{r_small}" fill="{EYE}" {S}/>'
            f'<circle cx="{small[0] - 0.6}" cy="{small[1] + 0.5}" r="{r_small * 0.4:.1f}" fill="{p}"/>')


def limb(name, w, h, fill, light, end=None):
    """A rounded limb from its pivot at the top middle; end adds a hand or a foot below it."""
    write(name, w + 4, h + 4, f'''
    <rect x="2" y="2" width="{w}" height="{h}" rx="{min(w, h) / 2:.1f}" fill="{fill}" {S}/>
    <path d="M{2 + w * 0.3:.1f} {2 + w * 0.4:.1f} L{2 + w * 0.3:.1f} {h - w * 0.3:.1f}" {soft(light, 2.5)}/>
    {end or ''}''')


# ---------------------------------------------------------------------------------------------
# The giants: about 250 px tall, a small head on a huge hunched body, long arms with big fists.

def giant_parts(owner, skin, skin_d, skin_l, shirt, shirt_d, trousers, trousers_l, glow=None, extra_head='',
                vest=None):
    sk = (skin, skin_d, skin_l)
    write(owner + '_body', 124, 130, f'''
    <path d="M30 10 Q62 -2 98 12 Q122 32 118 78 Q116 112 96 124 Q58 132 26 120 Q4 100 8 62 Q10 28 30 10 Z" fill="{skin}" {S}/>
    <path d="M22 30 Q14 56 18 90" {soft(skin_l, 4)}/>
    <path d="M106 40 Q112 80 96 112" {soft(skin_d, 4)}/>
    <path d="M20 64 Q40 56 62 60 L70 120 Q46 126 26 116 Q12 98 20 64 Z" fill="{vest or shirt}" {S}/>
    <path d="M62 60 Q86 56 112 66 L108 104 Q98 120 70 122 Z" fill="{vest or shirt}" {S}/>
    <path d="M26 74 Q44 68 58 72 M72 72 Q92 68 108 76" stroke="{shirt_d}" stroke-width="2" fill="none" stroke-linecap="round"/>
    <path d="M40 94 L46 100 L40 106 M88 96 L94 90 L98 100" {I}/>
    <path d="M44 28 Q52 40 48 52 M76 24 Q84 34 82 46" stroke="{skin_d}" stroke-width="2" fill="none" stroke-linecap="round"/>
    <path d="M18 112 Q60 124 104 114 L106 126 Q60 136 16 124 Z" fill="{trousers}" {S}/>
    <path d="M30 118 L34 126 M60 120 L60 130 M86 118 L84 128" stroke="#B77B3E" stroke-width="3" fill="none" stroke-linecap="round"/>''')
    write(owner + '_head', 50, 48, f'''
    <path d="M8 26 Q6 6 26 4 Q46 4 46 24 Q46 42 28 44 Q10 44 8 26 Z" fill="{skin}" {S}/>
    <path d="M12 16 Q16 8 26 7" {soft(skin_l, 3)}/>
    <path d="M42 22 Q42 36 30 41" {soft(skin_d, 3)}/>
    {eyes((17, 22), (31, 21), 5.5, 4.2, glow)}
    <path d="M9 14 L23 18 M27 17 L38 13" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>
    {extra_head}''')
    write(owner + '_jaw', 34, 18, f'''
    <path d="M2 3 Q16 0 32 3 Q31 14 17 16 Q4 15 2 3 Z" fill="{skin_d}" {S}/>
    <path d="M7 4 L9 9 L11 4 M19 4 L21 9 L23 4" fill="{EYE}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>''')
    fist = lambda y: (f'<path d="M3 {y} Q3 {y - 8} 16 {y - 8} Q30 {y - 8} 30 {y + 4} Q30 {y + 18} 16 {y + 18} Q3 {y + 18} 3 {y} Z" fill="{skin}" {S}/>'
                      f'<path d="M8 {y + 2} L24 {y + 2} M8 {y + 8} L24 {y + 8}" {I}/>')
    for side, (fill, light) in (('outer', (skin, skin_l)), ('inner', (skin_d, skin))):
        limb(f'{owner}_{side}arm_upper', 28, 58, fill, light)
        write(f'{owner}_{side}arm_lower', 34, 82, f'''
        <rect x="4" y="2" width="26" height="56" rx="12" fill="{fill}" {S}/>
        <path d="M10 8 L10 48" {soft(light, 2.5)}/>
        {fist(62)}''')
        limb(f'{owner}_{side}leg_upper', 32, 44, trousers if side == 'outer' else '#2F3846', trousers_l)
        write(f'{owner}_{side}leg_lower', 52, 50, f'''
        <rect x="14" y="2" width="26" height="32" rx="10" fill="{sk[0] if side == 'outer' else sk[1]}" {S}/>
        <path d="M4 42 Q4 30 18 30 L40 30 Q50 32 50 42 L50 48 L4 48 Z" fill="{sk[0] if side == 'outer' else sk[1]}" {S}/>
        <path d="M8 48 L8 42 M16 48 L16 43 M24 48 L24 43" {I}/>
        <path d="M20 6 L20 26" {soft(sk[2], 2.5)}/>''')


def weapons():
    """The plain giant's three weapons, gripped at [14, 150] of each picture, reaching up from the hand."""
    write('Zombie_gargantuar_telephonepole', 40, 236, f'''
    <rect x="9" y="4" width="12" height="228" rx="5" fill="#8B5A2B" {S}/>
    <path d="M12 10 L12 224" {soft('#C08A4B', 2.5)}/>
    <path d="M19 12 L19 224" {soft('#5C3A1E', 2)}/>
    <rect x="1" y="22" width="30" height="7" rx="2" fill="#7A4A24" {S}/>
    <circle cx="4" cy="20" r="3" fill="#8FD8FF" stroke="{INK}" stroke-width="1.5"/>
    <circle cx="28" cy="20" r="3" fill="#8FD8FF" stroke="{INK}" stroke-width="1.5"/>
    <path d="M15 40 L15 46 M15 90 L15 96" {I}/>''')
    write('Zombie_gargantuar_duckxing', 80, 236, f'''
    <rect x="9" y="60" width="10" height="172" rx="4" fill="#9AA1A9" {S}/>
    <path d="M12 66 L12 226" {soft('#D5DADF', 2)}/>
    <path d="M14 4 L72 30 L14 56 Z" fill="#FFE14D" {S} transform="translate(-4 4)"/>
    <path d="M30 28 Q30 20 38 21 Q44 22 43 28 L50 30 L43 33 Q46 40 38 42 Q28 42 30 34 Z" fill="#FFFDF5" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
    <circle cx="37" cy="26" r="1.4" fill="{INK}"/>
    <path d="M22 52 L60 34" {soft('#FFF6B0', 2)}/>''')
    write('Zombie_gargantuar_zombie', 60, 236, f'''
    <rect x="10" y="120" width="14" height="112" rx="6" fill="#7D6852" {S}/>
    <path d="M14 126 L14 226" {soft('#B9A58A', 2)}/>
    <path d="M6 60 Q4 30 22 24 Q40 22 42 44 L44 120 Q30 128 12 122 Z" fill="#5B4A3A" {S}/>
    <path d="M20 70 L26 118" stroke="#B3322A" stroke-width="4" fill="none" stroke-linecap="round"/>
    <path d="M10 26 Q8 6 26 4 Q46 4 44 22 Q42 32 26 32 Q10 32 10 26 Z" fill="{SKIN}" {S}/>
    <path d="M16 16 L22 20 M16 20 L22 16 M30 14 L36 18 M30 18 L36 14" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>
    <path d="M40 50 Q54 60 52 80" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>
    <path d="M40 50 Q54 60 52 80" stroke="{SKIN}" stroke-width="4" fill="none" stroke-linecap="round"/>''')
    write('Zombie_gargantuar_girder', 44, 236, f'''
    <path d="M6 4 L38 4 L38 12 L26 12 L26 224 L38 224 L38 232 L6 232 L6 224 L18 224 L18 12 L6 12 Z" fill="#9AA1A9" {S}/>
    <path d="M20 16 L20 220" {soft('#D5DADF', 2)}/>
    <circle cx="22" cy="40" r="2.2" fill="#5A5F66"/><circle cx="22" cy="110" r="2.2" fill="#5A5F66"/><circle cx="22" cy="180" r="2.2" fill="#5A5F66"/>''')


GRIP = [14, 150]


def giant_rig(owner, weapon, imp_owner=None, helmet=None):
    L = lambda n: owner + '_' + n
    parts = [
        part('_ground', visible=False),
        part('Anim_innerarm', position=[4, -170], rotation=0.3, z=-3),
        part('Zombie_innerarm_upper', BC + '/Anim_innerarm', L('innerarm_upper'), [16, 6]),
        part('Zombie_innerarm_lower', BC + '/Anim_innerarm/Zombie_innerarm_upper', L('innerarm_lower'), [17, 6], [0, 52], 0.2),
        part('Zombie_innerleg_upper', BC, L('innerleg_upper'), [18, 5], [14, -86], -0.1, -2),
        part('Zombie_innerleg_lower', BC + '/Zombie_innerleg_upper', L('innerleg_lower'), [27, 4], [0, 42], 0.1),
    ]
    if imp_owner:
        parts += [part('Imp1', BC, position=[40, -196], z=-1),
                  part('Zombie_imp_body', BC + '/Imp1', imp_owner + '_body', [18, 30], [0, 0], 0.3),
                  part('Zombie_imp_head', BC + '/Imp1', imp_owner + '_head', [20, 38], [-2, -20], 0.2, 1)]
    parts += [
        part('Zombie_body', BC, L('body'), [62, 122], [0, -82]),
        part('Zombie_outerleg_upper', BC, L('outerleg_upper'), [18, 5], [-20, -86], 0.1, 1),
        part('Zombie_outerleg_lower', BC + '/Zombie_outerleg_upper', L('outerleg_lower'), [27, 4], [0, 42], -0.1),
        part('Head', BC, position=[-46, -186], z=2),
        part('Anim_head1', H, L('head'), [26, 44]),
        part('Zombie_jaw', H, L('jaw'), [17, 3], [-6, -10], z=1),
    ]
    if helmet:
        parts.append(part(helmet, H, helmet, [28, 30], [-2, -22], z=2))
    parts += [
        part('Zombie_outerarm_upper', BC, L('outerarm_upper'), [16, 6], list(SHOULDER), REST[0], 3),
        part('Zombie_outerarm_lower', BC + '/Zombie_outerarm_upper', L('outerarm_lower'), [17, 6], [0, UPPER], REST[1]),
        part('Zombie_gargantuar_telephonepole', BC, weapon, GRIP, hand(*REST), pole_rotation(*REST), 2),
    ]
    return parts


SHOULDER = (-30, -168)
UPPER, FORE = 52, 64          # shoulder to elbow, elbow to the fist's grip
REST = (0.35, 2.2)            # upper arm and forearm: the pole held up beside the head


def rot(v, a):
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def hand(upper, lower):
    e = rot((0, UPPER), upper)
    g = rot((0, FORE), upper + lower)
    return [round(SHOULDER[0] + e[0] + g[0], 1), round(SHOULDER[1] + e[1] + g[1], 1)]


def pole_rotation(upper, lower):
    """The pole lies along the forearm, reaching on past the fist."""
    return round(upper + lower + math.pi, 3)


def hand_keys(times, upper_of, lower_of):
    """Keys of the arm's two joints and of the weapon that stays in the fist."""
    up = [k(t, round(upper_of(t), 3)) for t in times]
    lo = [k(t, round(lower_of(t), 3)) for t in times]
    pos = [k(t, hand(upper_of(t), lower_of(t))) for t in times]
    rt = [k(t, pole_rotation(upper_of(t), lower_of(t))) for t in times]
    return [track(BC + '/Zombie_outerarm_upper', 'rotation', up),
            track(BC + '/Zombie_outerarm_upper/Zombie_outerarm_lower', 'rotation', lo),
            track(BC + '/Zombie_gargantuar_telephonepole', 'position', pos),
            track(BC + '/Zombie_gargantuar_telephonepole', 'rotation', rt)]


def steps(length, dt=0.05):
    n = int(round(length / dt))
    return [round(i * dt, 3) for i in range(n + 1)]


def smooth(keys):
    """A value through (time, value) keys, eased in and out between them."""
    def f(t):
        for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
            if t <= t1:
                u = 0.0 if t1 == t0 else (t - t0) / (t1 - t0)
                u = u * u * (3 - 2 * u)
                return v0 + (v1 - v0) * u
        return keys[-1][1]
    return f


def giant_clips(folder, throws):
    walk_len = 2.8
    legs = lambda a, b: [track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0, a, 'sine_in_out'), k(walk_len / 2, b, 'sine_in_out'), k(walk_len, a)]),
                         track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0, b, 'sine_in_out'), k(walk_len / 2, a, 'sine_in_out'), k(walk_len, b)])]
    sway = smooth([(0, REST[0]), (walk_len / 2, REST[0] + 0.12), (walk_len, REST[0])])
    walk = {'length': walk_len, 'loop': False, 'tracks': legs(0.3, -0.25) + [
        track(BC, 'position', [k(0, [0, 0]), k(walk_len / 4, [0, -4], 'sine_in_out'), k(walk_len / 2, [0, 0]),
                               k(walk_len * 3 / 4, [0, -4], 'sine_in_out'), k(walk_len, [0, 0])]),
        track(BC + '/Anim_innerarm', 'rotation', [k(0, 0.15, 'sine_in_out'), k(walk_len / 2, 0.45, 'sine_in_out'), k(walk_len, 0.15)]),
        track(H, 'rotation', [k(0, 0.0), k(walk_len / 2, 0.06), k(walk_len, 0.0)])] +
        hand_keys(steps(walk_len, 0.2), sway, lambda t: REST[1]),
        'methods': [WALK_START],
        'root_motion': {'path': BC + '/_ground', 'keys': [k(0.0, [0, 0]), k(walk_len, [24, 0])]}}
    write_clip(folder, 'walk', walk)
    idle = {'length': 2.4, 'loop': True, 'tracks': [
        track(BC + '/Zombie_body', 'scale', [k(0, [1, 1], 'sine_in_out'), k(1.2, [1.02, 0.98], 'sine_in_out'), k(2.4, [1, 1])]),
        track(H, 'rotation', [k(0, -0.04, 'sine_in_out'), k(1.2, 0.05, 'sine_in_out'), k(2.4, -0.04)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0, 0.0), k(1.2, 0.2), k(2.4, 0.0)])] +
        hand_keys(steps(2.4, 0.2), smooth([(0, REST[0]), (1.2, REST[0] + 0.05), (2.4, REST[0])]), lambda t: REST[1])}
    write_clip(folder, 'idle', idle)
    # the smash: the weapon goes back over the shoulder, then comes down on the cell in front
    up = smooth([(0, REST[0]), (0.7, 2.9), (1.0, 2.95), (1.25, 0.9), (1.7, 0.85), (2.0, REST[0])])
    lo = smooth([(0, REST[1]), (0.7, 0.8), (1.0, 0.8), (1.25, 0.1), (1.7, 0.1), (2.0, REST[1])])
    smash = {'length': 2.0, 'loop': True, 'tracks': hand_keys(steps(2.0), up, lo) + [
        track(BC + '/Zombie_body', 'rotation', [k(0, 0.0), k(0.9, 0.1, 'quad_in'), k(1.25, -0.12), k(1.7, -0.1), k(2.0, 0.0)]),
        track(H, 'rotation', [k(0, 0.0), k(0.9, -0.15), k(1.25, 0.1), k(2.0, 0.0)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0, 0.0), k(0.9, 0.35), k(1.3, 0.0)])],
        'methods': [{'time': 0.0, 'path': 'AttackComponent', 'method': 'anim_start'},
                    {'time': 1.25, 'path': 'AttackComponent', 'method': 'attack_once'}]}
    write_clip(folder, 'smash', smash)
    death = {'length': 2.0, 'tracks': [
        track('Body', 'rotation', [k(0, 0.0, 'quad_in'), k(1.4, -1.45, 'back_out'), k(2.0, -1.42)]),
        track(BC + '/Anim_innerarm', 'rotation', [k(0, 0.3), k(1.4, 2.4)]),
        track(H, 'rotation', [k(0, 0.0), k(1.4, 0.4)])] +
        hand_keys(steps(2.0, 0.2), smooth([(0, REST[0]), (1.4, 2.6)]), lambda t: REST[1]),
        'methods': [{'time': 0.0, 'method': 'play_gargantuar_death_sfx'}]}
    write_clip(folder, 'death', death)
    if throws:
        # the far arm reaches over the shoulder for the imp and flings it at the house
        throw = {'length': 1.4, 'tracks': [
            track(BC + '/Anim_innerarm', 'rotation', [k(0, 0.3), k(0.4, -2.6, 'quad_out'), k(0.75, 1.6, 'quad_in'), k(1.4, 0.3)]),
            track(BC + '/Imp1', 'position', [k(0, [40, -196]), k(0.4, [40, -196]), k(0.72, [-60, -250], 'quad_in')]),
            track(BC + '/Imp1', 'rotation', [k(0, 0.0), k(0.4, 0.0), k(0.72, -1.2)]),
            track(BC + '/Zombie_body', 'rotation', [k(0, 0.0), k(0.4, 0.12), k(0.75, -0.14), k(1.4, 0.0)]),
            track(H + '/Zombie_jaw', 'rotation', [k(0, 0.0), k(0.5, 0.4), k(1.0, 0.0)])] +
            hand_keys(steps(1.4, 0.2), lambda t: REST[0], lambda t: REST[1]),
            'methods': [{'time': 0.72, 'method': 'throw_out_imp'}]}
        write_clip(folder, 'throw', throw)


# ---------------------------------------------------------------------------------------------
# The imps: about 80 px tall, a big head on a small wiry body.

def imp_parts(owner, skin, skin_d, skin_l, vest, vest_d, hair='', teeth=2):
    fangs = ''.join(f'<path d="M{6 + 6 * i} 3 L{8 + 6 * i} 8 L{10 + 6 * i} 3" fill="{EYE}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>' for i in range(teeth))
    write(owner + '_head', 42, 42, f'''
    <path d="M5 22 Q3 4 21 3 Q38 3 38 20 Q38 36 22 39 Q7 39 5 22 Z" fill="{skin}" {S}/>
    <path d="M34 14 Q41 16 39 24 Q36 28 33 24" fill="{skin}" {S}/>
    <path d="M9 14 Q12 7 20 6" {soft(skin_l, 3)}/>
    <path d="M35 22 Q34 32 24 36" {soft(skin_d, 3)}/>
    {eyes((14, 19), (27, 18), 6.0, 4.5)}
    <path d="M18 31 Q22 33 26 31" {I}/>
    {hair}''')
    write(owner + '_jaw', 30, 14, f'''
    <path d="M2 3 Q15 0 28 3 Q27 11 15 12 Q4 11 2 3 Z" fill="{skin_d}" {S}/>
    {fangs}''')
    write(owner + '_body', 36, 38, f'''
    <path d="M6 6 Q18 0 30 6 L32 30 Q18 36 6 30 Z" fill="{vest}" {S}/>
    <path d="M9 9 L9 28" {soft(skin_l if vest == skin else '#FFFFFF', 2)} stroke-opacity="0.5"/>
    <path d="M26 10 L28 28" {soft(vest_d, 2.5)}/>
    <path d="M12 4 Q18 10 24 4" fill="{skin}" stroke="{INK}" stroke-width="1.5"/>
    <path d="M6 28 Q18 34 32 28 L32 34 Q18 38 6 34 Z" fill="{Z.SKIN_D}" stroke="{INK}" stroke-width="1.5"/>''')
    for side, (fill, light) in (('outer', (skin, skin_l)), ('inner', (skin_d, skin))):
        limb(f'{owner}_{side}arm_upper', 9, 18, fill, light)
        limb(f'{owner}_{side}arm_lower', 9, 22, fill, light,
             f'<circle cx="6.5" cy="22" r="5" fill="{fill}" {S}/>')
        limb(f'{owner}_{side}leg_upper', 10, 16, '#3F4B5C' if side == 'outer' else '#2F3846', '#5A6A80')
        write(f'{owner}_{side}leg_lower', 22, 24, f'''
        <rect x="7" y="2" width="9" height="14" rx="4" fill="{fill}" {S}/>
        <path d="M2 21 Q2 14 10 14 L16 14 Q20 15 20 21 L20 22 L2 22 Z" fill="#44372B" {S}/>''')


def imp_rig(owner, extra=()):
    L = lambda n: owner + '_' + n
    parts = [
        part('_ground', visible=False),
        part('Anim_innerarm', position=[2, -40], rotation=0.6, z=-3),
        part('Zombie_innerarm_upper', BC + '/Anim_innerarm', L('innerarm_upper'), [6.5, 3]),
        part('Zombie_innerarm_lower', BC + '/Anim_innerarm/Zombie_innerarm_upper', L('innerarm_lower'), [6.5, 3], [0, 16], 0.3),
        part('Zombie_innerleg_upper', BC, L('innerleg_upper'), [7, 3], [4, -30], -0.1, -2),
        part('Zombie_innerleg_lower', BC + '/Zombie_innerleg_upper', L('innerleg_lower'), [11, 3], [0, 14], 0.1),
        part('Zombie_body', BC, L('body'), [18, 34], [0, -28]),
        part('Zombie_outerleg_upper', BC, L('outerleg_upper'), [7, 3], [-4, -30], 0.1, 1),
        part('Zombie_outerleg_lower', BC + '/Zombie_outerleg_upper', L('outerleg_lower'), [11, 3], [0, 14], -0.1),
        part('Head', BC, position=[-4, -54], z=2),
        part('Anim_head1', H, L('head'), [21, 38]),
        part('Zombie_jaw', H, L('jaw'), [15, 3], [-3, -6], z=1),
        part('Zombie_outerarm_upper', BC, L('outerarm_upper'), [6.5, 3], [-8, -52], 0.8, 3),
        part('Zombie_outerarm_lower', BC + '/Zombie_outerarm_upper', L('outerarm_lower'), [6.5, 3], [0, 16], 0.3),
    ]
    for after, new in extra:
        parts = Z.insert_after(parts, after, new)
    return parts


def imp_clips(folder, walk_len=0.9):
    oa, ia = BC + '/Zombie_outerarm_upper', BC + '/Anim_innerarm'
    legs = [track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0, 0.45, 'sine_in_out'), k(walk_len / 2, -0.4, 'sine_in_out'), k(walk_len, 0.45)]),
            track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0, -0.4, 'sine_in_out'), k(walk_len / 2, 0.45, 'sine_in_out'), k(walk_len, -0.4)])]
    write_clip(folder, 'walk', {'length': walk_len, 'loop': False, 'tracks': legs + [
        track(oa, 'rotation', [k(0, 0.5, 'sine_in_out'), k(walk_len / 2, 1.1, 'sine_in_out'), k(walk_len, 0.5)]),
        track(ia, 'rotation', [k(0, 1.1, 'sine_in_out'), k(walk_len / 2, 0.5, 'sine_in_out'), k(walk_len, 1.1)]),
        track(BC, 'position', [k(0, [0, 0]), k(walk_len / 4, [0, -3], 'quad_out'), k(walk_len / 2, [0, 0]),
                               k(walk_len * 3 / 4, [0, -3], 'quad_out'), k(walk_len, [0, 0])]),
        track(H, 'rotation', [k(0, -0.05), k(walk_len / 2, 0.08), k(walk_len, -0.05)])],
        'methods': [WALK_START],
        'root_motion': {'path': BC + '/_ground', 'keys': [k(0.0, [0, 0]), k(walk_len, [16, 0])]}})
    write_clip(folder, 'idle', {'length': 1.6, 'loop': True, 'tracks': [
        track(H, 'rotation', [k(0, -0.06, 'sine_in_out'), k(0.8, 0.08, 'sine_in_out'), k(1.6, -0.06)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0, 0.0), k(0.8, 0.25), k(1.6, 0.0)]),
        track(oa, 'rotation', [k(0, 0.8), k(0.8, 0.95), k(1.6, 0.8)])]})
    write_clip(folder, 'eat', {'length': 0.6, 'loop': True, 'tracks': [
        track(H, 'rotation', [k(0, 0.0), k(0.3, 0.3, 'quad_out'), k(0.6, 0.0)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0, 0.0), k(0.25, 0.5), k(0.3, 0.0), k(0.6, 0.0)]),
        track(oa, 'rotation', [k(0, 1.3), k(0.3, 1.6), k(0.6, 1.3)]),
        track(ia, 'rotation', [k(0, 1.5), k(0.3, 1.2), k(0.6, 1.5)])],
        'methods': [{'time': 0.3, 'path': 'AttackComponent', 'method': 'attack_once'}]})
    write_clip(folder, 'death', {'length': 1.0, 'tracks': [
        track('Body', 'rotation', [k(0, 0.0, 'quad_in'), k(0.7, 1.45, 'back_out'), k(1.0, 1.4)]),
        track(oa, 'rotation', [k(0, 0.8), k(0.7, 2.6)]),
        track(H, 'rotation', [k(0, 0.0), k(0.7, -0.3)])]})
    # in flight: tumbling, arms and legs flung out
    write_clip(folder, 'thrown', {'length': 0.5, 'loop': True, 'tracks': [
        track(oa, 'rotation', [k(0, 2.4), k(0.25, 2.9), k(0.5, 2.4)]),
        track(ia, 'rotation', [k(0, 2.8), k(0.25, 2.3), k(0.5, 2.8)]),
        track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0, 0.8), k(0.25, 0.3), k(0.5, 0.8)]),
        track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0, -0.6), k(0.25, -0.2), k(0.5, -0.6)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0, 0.5)])]})


# ---------------------------------------------------------------------------------------------
# Kinds.

G_SKIN = (SKIN, SKIN_D, SKIN_L)
giant_parts('Zombie_gargantuar', *G_SKIN, '#D8D2C0', '#A9A390', '#3F4B5C', '#5A6A80')
giant_parts('Zombie_angry_gargantuar', '#8FA77A', '#5F7D58', '#B8CFA2', '#5B4A3A', '#33291F', '#33291F', '#5B4A3A',
            glow='#E2483D', extra_head=f'<path d="M6 12 Q26 4 46 12 L46 17 Q26 10 6 17 Z" fill="#B3322A" {S}/>')
CAMO = '#6B7A3E'
giant_parts('Zombie_army_gargantuar', *G_SKIN, CAMO, '#454F28', '#454F28', CAMO, vest=CAMO)
write('Zombie_army_gargantuar_helmet', 56, 34, f'''
<path d="M4 30 Q2 6 28 4 Q54 6 52 30 Z" fill="#5E6B34" {S}/>
<path d="M10 18 Q16 9 28 8" {soft('#8C9A5A', 3)}/>
<path d="M18 14 Q22 18 20 22 M34 10 Q40 14 38 20" stroke="#3F4824" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M2 30 L54 30" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>''')
weapons()
imp_parts('Zombie_imp', *G_SKIN, '#D8D2C0', '#A9A390')
imp_parts('Zombie_giga_imp', '#8FA77A', '#5F7D58', '#B8CFA2', '#33291F', '#1A1410', teeth=3,
          hair=f'<path d="M12 6 L14 -2 L18 5 L21 -3 L24 5 L28 -1 L29 7 Z" fill="#B3322A" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')
SPIDER, SPIDER_D, SPIDER_L = '#5B3F7A', '#3A2850', '#8E6FB0'
imp_parts('Zombie_spider_imp', *G_SKIN, SPIDER, SPIDER_D,
          hair=f'<path d="M4 20 Q2 0 21 0 Q40 0 39 18 Q30 8 21 9 Q11 9 4 20 Z" fill="{SPIDER}" {S}/>'
               f'<circle cx="17" cy="5" r="1.6" fill="#E2483D"/><circle cx="24" cy="5" r="1.6" fill="#E2483D"/>')
write('Zombie_spider_imp_leg', 30, 12, f'''
<path d="M2 9 Q10 0 18 4 Q24 7 28 10" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M2 9 Q10 0 18 4 Q24 7 28 10" stroke="{SPIDER}" stroke-width="2.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>''')

for folder, owner, weapon, imp_owner, helmet, throws in [
        ('zombie_gargantuar', 'Zombie_gargantuar', 'Zombie_gargantuar_telephonepole', 'Zombie_imp', None, True),
        ('zombie_angry_gargantuar', 'Zombie_angry_gargantuar', 'Zombie_gargantuar_telephonepole', 'Zombie_giga_imp', None, True),
        ('zombie_army_gargantuar', 'Zombie_army_gargantuar', 'Zombie_gargantuar_girder', None, 'Zombie_army_gargantuar_helmet', False)]:
    dump_rig(folder, giant_rig(owner, weapon, imp_owner, helmet))
    giant_clips(folder, throws)

dump_rig('zombie_imp', imp_rig('Zombie_imp'))
imp_clips('zombie_imp')
dump_rig('zombie_giga_imp', imp_rig('Zombie_giga_imp'))
imp_clips('zombie_giga_imp', 1.0)
SPIDER_LEGS = [part(f'Spider_leg{i}', BC + '/Zombie_body', 'Zombie_spider_imp_leg', [2, 9], [8, -28 + 6 * i], -1.0 + 0.35 * i, -1)
               for i in range(4)]
dump_rig('zombie_spider_imp', imp_rig('Zombie_spider_imp', [(BC + '/Zombie_body', SPIDER_LEGS)]))
imp_clips('zombie_spider_imp', 0.7)


# --- the bungee zombie: head down on its cord, arms reaching for the plant, a harness at the waist
write('Zombie_bungi_body', 44, 86, f'''
<path d="M8 4 L20 4 L22 40 L26 40 L28 4 L40 4 L38 46 L10 46 Z" fill="#3F4B5C" {S}/>
<path d="M12 8 L13 40 M32 8 L31 40" {soft('#5A6A80', 2.5)}/>
<path d="M6 0 L22 0 L22 6 L6 6 Z M26 0 L42 0 L42 6 L26 6 Z" fill="#44372B" {S}/>
<path d="M8 46 Q24 42 40 46 L42 80 Q24 86 6 80 Z" fill="#5B4A3A" {S}/>
<path d="M12 52 L12 76" {soft('#7D6852', 2.5)}/>
<path d="M20 48 L24 84" stroke="#B3322A" stroke-width="4" fill="none" stroke-linecap="round"/>''')
write('Zombie_bungi_body2', 48, 16, f'''
<rect x="2" y="3" width="44" height="10" rx="4" fill="#E2483D" {S}/>
<path d="M6 6 L42 6" {soft('#F08A7F', 2)}/>
<rect x="19" y="1" width="10" height="14" rx="2" fill="#D5DADF" {S}/>''')
write('Zombie_bungi_cord', 10, 700, f'''
<rect x="2" y="0" width="6" height="700" rx="3" fill="#E2483D" stroke="{INK}" stroke-width="2"/>
<path d="M4 0 L4 700" stroke="#F08A7F" stroke-width="1.5"/>''')
write('Zombie_bungi_head', 46, 44, f'''
<path d="M5 22 Q3 40 22 41 Q41 41 41 24 Q41 6 23 4 Q7 4 5 22 Z" fill="{SKIN}" {S}/>
<path d="M9 30 Q12 37 20 38" {soft(SKIN_L, 3)}/>
{eyes((15, 22), (29, 23), 5.5, 4.2)}
<path d="M10 30 L20 28 M25 29 L34 32" stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M16 10 Q23 14 30 10" fill="{SKIN_D}" stroke="{INK}" stroke-width="1.5"/>''')
write('Zombie_bungi_target', 64, 24, f'''
<ellipse cx="32" cy="12" rx="30" ry="10" fill="#E2483D" fill-opacity="0.55" stroke="{INK}" stroke-width="2"/>
<ellipse cx="32" cy="12" rx="19" ry="6.5" fill="#FFFDF5" fill-opacity="0.6" stroke="{INK}" stroke-width="1.5"/>
<ellipse cx="32" cy="12" rx="8" ry="3" fill="#E2483D" fill-opacity="0.8" stroke="{INK}" stroke-width="1.5"/>''')
for side, fill, light in (('outer', SKIN, SKIN_L), ('inner', SKIN_D, SKIN)):
    limb(f'Zombie_bungi_{side}arm', 12, 44, fill, light, f'<path d="M3 42 Q3 36 8 36 Q13 36 13 42 Q13 48 8 49 Q3 48 3 42 Z" fill="{fill}" {S}/>')
B = BC
bungee = [
    part('BungeeTarget', '.', 'Zombie_bungi_target', [32, 12], [0, 0], z=-1),
    part('Zombie_bungi_innerarm', B, 'Zombie_bungi_innerarm', [8, 3], [18, -76], -0.25, -1),
    part('Zombie_bungi_body', B, 'Zombie_bungi_body', [24, 84], [0, -78]),
    part('BungeeCords', B + '/Zombie_bungi_body', 'Zombie_bungi_cord', [5, 700], [0, -84]),
    part('Zombie_bungi_body2', B, 'Zombie_bungi_body2', [24, 8], [0, -116], None, 1),
    part('Head', B, position=[-2, -70], z=2),
    part('Anim_head1', B + '/Head', 'Zombie_bungi_head', [23, 4]),
    part('Zombie_bungi_outerarm', B, 'Zombie_bungi_outerarm', [8, 3], [-22, -76], 0.25, 3),
    part('BungiContainer', B, position=[0, -24], z=4),
]
dump_rig('zombie_bungi', bungee)
ARM_O, ARM_I = B + '/Zombie_bungi_outerarm', B + '/Zombie_bungi_innerarm'
write_clip('zombie_bungi', 'drop', {'length': 0.6, 'loop': True, 'tracks': [
    track(ARM_O, 'rotation', [k(0, 0.7), k(0.3, 0.2), k(0.6, 0.7)]),
    track(ARM_I, 'rotation', [k(0, -0.7), k(0.3, -0.2), k(0.6, -0.7)]),
    track(B + '/Head', 'rotation', [k(0, -0.1), k(0.3, 0.1), k(0.6, -0.1)])]})
write_clip('zombie_bungi', 'idle', {'length': 1.2, 'loop': True, 'tracks': [
    track(B + '/Zombie_bungi_body', 'rotation', [k(0, -0.04, 'sine_in_out'), k(0.6, 0.04, 'sine_in_out'), k(1.2, -0.04)]),
    track(ARM_O, 'rotation', [k(0, 0.25), k(0.6, 0.4), k(1.2, 0.25)]),
    track(ARM_I, 'rotation', [k(0, -0.25), k(0.6, -0.4), k(1.2, -0.25)])]})
write_clip('zombie_bungi', 'grab', {'length': 1.5, 'tracks': [
    track(B + '/Zombie_bungi_body', 'position', [k(0, [0, -78]), k(0.5, [0, -62], 'quad_in'), k(1.0, [0, -62]), k(1.5, [0, -74])]),
    track(B + '/Zombie_bungi_body2', 'position', [k(0, [0, -116]), k(0.5, [0, -100], 'quad_in'), k(1.0, [0, -100]), k(1.5, [0, -112])]),
    track(B + '/Head', 'position', [k(0, [-2, -70]), k(0.5, [-2, -54], 'quad_in'), k(1.0, [-2, -54]), k(1.5, [-2, -66])]),
    track(ARM_O, 'position', [k(0, [-22, -76]), k(0.5, [-22, -60], 'quad_in'), k(1.0, [-22, -60]), k(1.5, [-22, -72])]),
    track(ARM_I, 'position', [k(0, [18, -76]), k(0.5, [18, -60], 'quad_in'), k(1.0, [18, -60]), k(1.5, [18, -72])]),
    track(ARM_O, 'rotation', [k(0, 0.25), k(0.5, 0.7), k(0.8, -0.05), k(1.5, -0.05)]),
    track(ARM_I, 'rotation', [k(0, -0.25), k(0.5, -0.7), k(0.8, 0.05), k(1.5, 0.05)])],
    'methods': [{'time': 0.5, 'method': 'update_bungee_cords_parent'}, {'time': 1.5, 'method': 'judge_raise'}]})
write_clip('zombie_bungi', 'raise', {'length': 0.8, 'loop': True, 'tracks': [
    track(ARM_O, 'rotation', [k(0, -0.05), k(0.4, 0.1), k(0.8, -0.05)]),
    track(ARM_I, 'rotation', [k(0, 0.05), k(0.4, -0.1), k(0.8, 0.05)]),
    track(B + '/Head', 'rotation', [k(0, 0.1), k(0.4, -0.1), k(0.8, 0.1)])]})


# --- the dropping spider: a round purple body on eight legs, hanging from its thread; no head
write('Zombie_spider_body', 70, 50, f'''
<path d="M30 8 Q56 2 64 22 Q68 42 44 46 Q22 48 20 30 Q20 12 30 8 Z" fill="{SPIDER}" {S}/>
<path d="M30 14 Q40 8 52 10" {soft(SPIDER_L, 3)}/>
<path d="M58 26 Q58 38 46 42" {soft(SPIDER_D, 3)}/>
<path d="M38 20 L46 24 L38 28 M50 18 L54 26 L50 34" stroke="#E2483D" stroke-width="2" fill="none" stroke-linecap="round"/>
<path d="M4 32 Q4 18 18 18 Q28 18 28 30 Q28 42 16 42 Q4 42 4 32 Z" fill="{SPIDER_D}" {S}/>
<circle cx="11" cy="28" r="3.6" fill="#E2483D" stroke="{INK}" stroke-width="1.5"/>
<circle cx="19" cy="26" r="2.8" fill="#E2483D" stroke="{INK}" stroke-width="1.5"/>
<circle cx="10.2" cy="27" r="1" fill="#FFFFFF" fill-opacity="0.7"/>
<path d="M8 38 L10 42 M14 38 L15 43" stroke="{EYE}" stroke-width="2" stroke-linecap="round"/>''')
write('Zombie_spider_leg', 40, 30, f'''
<path d="M2 4 Q18 -2 28 8 Q34 16 38 28" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M2 4 Q18 -2 28 8 Q34 16 38 28" stroke="{SPIDER}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>''')
write('Zombie_spider_thread', 4, 640, '<rect x="1" y="0" width="2" height="640" fill="#FFFDF5" fill-opacity="0.85"/>')
spider = [part('Zombie_spider_thread', B, 'Zombie_spider_thread', [2, 640], [6, -44], z=-2)]
for i in range(4):
    spider.append(part(f'Zombie_spider_leg_far{i}', B, 'Zombie_spider_leg', [2, 4], [-2 + 8 * i, -26], 0.3 - 0.25 * i, -1))
spider.append(part('Zombie_spider_body', B, 'Zombie_spider_body', [36, 46], [0, -4]))
for i in range(4):
    spider.append(part(f'Zombie_spider_leg{i}', B, 'Zombie_spider_leg', [2, 4], [-8 + 9 * i, -22], 0.5 - 0.3 * i, 1, scale=[-1, 1] if i < 2 else None))
dump_rig('zombie_spider', spider)
legs = lambda a: [track(f'{B}/Zombie_spider_leg{i}', 'rotation', [k(0, 0.5 - 0.3 * i), k(a, 0.5 - 0.3 * i + (0.25 if i % 2 else -0.25)), k(2 * a, 0.5 - 0.3 * i)]) for i in range(4)]
write_clip('zombie_spider', 'idle', {'length': 0.8, 'loop': True, 'tracks': legs(0.4) + [
    track(B + '/Zombie_spider_body', 'scale', [k(0, [1, 1]), k(0.4, [1.03, 0.97]), k(0.8, [1, 1])])]})
write_clip('zombie_spider', 'drop', {'length': 0.4, 'loop': True, 'tracks': legs(0.2)})

# the spider imp's particles: a wisp of silk and a puff of dust
PART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'res', 'assets', 'image', 'particles')
for name, w, h, body in [
        ('spider_silk', 18, 8, '<path d="M2 6 Q6 1 10 4 Q13 6 16 2" stroke="#FFFDF5" stroke-width="1.5" fill="none" stroke-linecap="round" stroke-opacity="0.9"/>'),
        ('spider_dust', 12, 12, '<circle cx="6" cy="6" r="5" fill="#B77B3E" fill-opacity="0.6"/><circle cx="4.5" cy="4.5" r="2" fill="#E0B06B" fill-opacity="0.6"/>')]:
    open(os.path.join(PART, name + '.svg'), 'w').write(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  {body}\n</svg>\n')

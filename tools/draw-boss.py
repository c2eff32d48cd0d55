#!/usr/bin/env python3
"""Draws the robot boss: its parts as SVG under res/assets/reanim/ (Boss_*.svg, with the body's and the
face plate's damage stages), its rig and clips under res/assets/anim/zombie_boss/, its fire and ice balls
(res/assets/image/boss/ and res/assets/anim/boss_fireball|boss_iceball/), the RV, and the particle
sheets of its fight (res/assets/image/particles/, and zombie_boss_fireball_particles.svg at the top of
res/). Run it from the repository root after changing one of them; it rewrites them all.

The robot is riveted plate in the metal shades with a zombie's green face behind its visor, 300 px tall
(three lanes), standing just right of the lawn and leaning over its back columns. Style:
res/assets/README.md (palette, 2.5 px ink silhouettes, 1.5 px inner lines, light from the top left).
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, '..', 'res')
REANIM = os.path.join(RES, 'assets', 'reanim')
IMAGE = os.path.join(RES, 'assets', 'image')
ANIM = os.path.join(RES, 'assets', 'anim')

INK = '#2B2118'
S = 'stroke="#2B2118" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"'
I = 'stroke="#2B2118" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round" fill="none"'
M_D, M, M_L = '#5A5F66', '#9AA1A9', '#D5DADF'
SK_D, SK, SK_L = '#6E8F6A', '#9DB78E', '#C5D8B2'
FIRE, FIRE_L, FIRE_D = '#FF7A1A', '#FFE14D', '#C2530A'
ICE, ICE_L, ICE_D = '#8FD8FF', '#E6F7FF', '#1F6FA8'
RUST = '#7B5233'
EYE = '#F4F1D0'


def soft(col, w=3):
    return 'stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round" stroke-linejoin="round"' % (col, w)


def write(folder, name, w, h, body):
    os.makedirs(folder, exist_ok=True)
    s = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    s += ''.join('  ' + line.strip() + '\n' for line in body.strip().splitlines() if line.strip())
    s += '</svg>\n'
    open(os.path.join(folder, name + '.svg'), 'w').write(s)


def rivets(points, r=2.2):
    return ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{M_L}" stroke="{M_D}" stroke-width="1"/>\n'
                   for x, y in points)


def grad(gid, light, base, dark):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.5" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient></defs>')


# ---------------------------------------------------------------------------------------------
# The robot's parts.

def body(stage):
    """The barrel chest, 230 x 210, pivot at the hips (115, 200)."""
    cracks = ''
    if stage >= 1:
        cracks += f'<path d="M60 60 L72 78 L66 92 L80 110" {I}/><path d="M150 150 L162 140 L170 156" {I}/>'
        cracks += f'<path d="M40 130 Q52 126 58 138" stroke="{RUST}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    if stage >= 2:
        cracks += f'<path d="M120 30 L110 52 L124 66 L112 88 L128 104" {I}/>'
        cracks += f'<path d="M178 60 L196 72 L186 90" fill="{INK}" stroke="{INK}" stroke-width="1.5"/>'
        cracks += f'<path d="M30 170 L52 160 L60 180 Z" fill="{M_D}" {S}/>'
        cracks += f'<circle cx="150" cy="100" r="9" fill="{INK}"/><path d="M146 96 L154 104 M154 96 L146 104" {soft(FIRE, 2)}/>'
    b = grad('bodyg', M_L, M, M_D) + f'''
    <path d="M20 40 Q20 12 50 10 L180 10 Q212 12 212 44 L220 170 Q220 200 190 204 L40 204 Q12 200 12 170 Z" fill="url(#bodyg)" {S}/>
    <path d="M30 30 Q34 20 50 20 L176 20" {soft(M_L, 4)}/>
    <path d="M205 60 L210 170 Q208 192 186 194" {soft(M_D, 4)}/>
    <path d="M40 70 L190 70 M36 140 L196 140" {I}/>
    <rect x="86" y="84" width="58" height="42" rx="6" fill="{M_D}" {S}/>
    <rect x="94" y="92" width="42" height="8" rx="2" fill="{FIRE}" stroke="{INK}" stroke-width="1.5"/>
    <rect x="94" y="106" width="42" height="8" rx="2" fill="{SK}" stroke="{INK}" stroke-width="1.5"/>
    {rivets([(30 + 20 * i, 60) for i in range(9)] + [(30 + 20 * i, 150) for i in range(9)])}
    {cracks}'''
    write(REANIM, 'Boss_body' + ['', '_damaged1', '_damaged2'][stage], 232, 212, b)


def leg(name, shade):
    """A leg, 70 x 160, pivot at the hip (35, 12); its foot is drawn in."""
    light, base, dark = (M_L, M, M_D) if shade == 0 else (M, M_D, '#3E4247')
    b = f'''
    <path d="M18 6 L52 6 L56 110 L14 110 Z" fill="{base}" {S}/>
    <path d="M22 12 L24 104" {soft(light, 4)}/>
    <circle cx="35" cy="110" r="14" fill="{dark}" {S}/>
    <path d="M2 128 Q4 118 18 116 L60 116 Q70 118 68 130 L66 152 Q64 158 56 158 L8 158 Q2 158 2 150 Z" fill="{base}" {S}/>
    <path d="M8 124 L58 124" {soft(light, 3)}/>
    <path d="M8 146 L62 146" {I}/>
    {rivets([(24, 40), (46, 40), (24, 80), (46, 80)])}'''
    write(REANIM, name, 70, 160, b)


def arm(name, shade):
    """An arm, 46 x 150, pivot at the shoulder (23, 14)."""
    light, base, dark = (M_L, M, M_D) if shade == 0 else (M, M_D, '#3E4247')
    b = f'''
    <circle cx="23" cy="18" r="16" fill="{dark}" {S}/>
    <path d="M10 26 L36 26 L34 140 L12 140 Z" fill="{base}" {S}/>
    <path d="M15 32 L16 134" {soft(light, 3)}/>
    <path d="M12 80 L34 80" {I}/>
    {rivets([(23, 50), (23, 110)])}'''
    write(REANIM, name, 46, 150, b)


def hand():
    """The outer hand, a three-fingered claw, 60 x 56, pivot at the wrist (30, 6)."""
    b = f'''
    <path d="M14 4 L46 4 L50 24 L10 24 Z" fill="{M_D}" {S}/>
    <path d="M10 22 L4 46 L14 52 L20 30 Z" fill="{M}" {S}/>
    <path d="M26 24 L24 50 L34 52 L36 26 Z" fill="{M}" {S}/>
    <path d="M50 22 L56 46 L46 52 L40 30 Z" fill="{M}" {S}/>
    <path d="M16 8 L44 8" {soft(M_L, 2)}/>'''
    write(REANIM, 'Boss_outerarm_hand', 60, 56, b)


def head():
    """The head, a riveted helmet with a visor over a zombie's face, 150 x 130, pivot at the neck (80, 120)."""
    b = grad('headg', M_L, M, M_D) + f'''
    <path d="M14 60 Q14 8 76 6 Q140 8 140 60 L138 104 Q136 124 112 126 L40 126 Q16 124 14 104 Z" fill="url(#headg)" {S}/>
    <path d="M26 40 Q40 16 76 14" {soft(M_L, 4)}/>
    <path d="M134 70 L132 104 Q130 118 112 120" {soft(M_D, 4)}/>
    <path d="M30 50 Q76 40 124 50 L122 96 Q76 104 32 96 Z" fill="{SK}" {S}/>
    <path d="M36 56 Q60 50 80 52" {soft(SK_L, 3)}/>
    <circle cx="56" cy="70" r="12" fill="{EYE}" {S}/><circle cx="60" cy="72" r="4" fill="#1A1410"/>
    <circle cx="96" cy="68" r="9" fill="{EYE}" {S}/><circle cx="93" cy="70" r="3" fill="#1A1410"/>
    <circle cx="52" cy="65" r="3" fill="#FFFFFF" opacity="0.7"/>
    <path d="M42 90 Q76 96 112 88" {I}/>
    {rivets([(22, 64), (22, 84), (132, 64), (132, 84), (50, 20), (76, 14), (102, 20)])}'''
    write(REANIM, 'Boss_head', 150, 130, b)


def head_plate(stage):
    """The visor's brow plate, 110 x 26, pivot at its middle (55, 13); dented once the boss is badly hurt."""
    dent = f'<path d="M30 6 L40 16 L52 8 L62 18" {I}/><path d="M80 4 L86 20" {I}/>' if stage else ''
    b = f'''
    <path d="M4 8 Q55 -2 106 8 L104 22 Q55 14 6 22 Z" fill="{M_D}" {S}/>
    <path d="M10 10 Q55 2 100 10" {soft(M, 3)}/>
    {dent}'''
    write(REANIM, 'Boss_head_plate' + ('_damaged' if stage else ''), 110, 26, b)


def jaw():
    """The jaw, an iron grille, 100 x 36, pivot at its hinge line (50, 4)."""
    teeth = ''.join(f'<path d="M{14 + 12 * i} 8 L{14 + 12 * i} 28" {I}/>' for i in range(7))
    b = f'''
    <path d="M4 2 L96 2 L90 30 Q50 38 10 30 Z" fill="{M}" {S}/>
    {teeth}
    <path d="M8 6 L92 6" {soft(M_L, 2)}/>'''
    write(REANIM, 'Boss_jaw', 100, 36, b)


COAT, COAT_L, COAT_D = '#7A6A55', '#A08E74', '#54483A'
TIE = '#E2483D'


def driver_dome():
    """The glass dome on the head where the little driver sits, 80 x 60, pivot at its base (40, 56): the
    cabin's back and seat (Boss_head2, behind the driver) and the glass with its rim (Boss_head2_glass,
    in front of him)."""
    back = f'''
    <path d="M6 56 Q6 4 40 4 Q74 4 74 56 Z" fill="#3E4247" {S}/>
    <path d="M20 56 L20 30 Q20 22 28 22 L52 22 Q60 22 60 30 L60 56 Z" fill="{RUST}" {S}/>
    <path d="M26 28 L54 28" {soft('#9C7250', 3)}/>'''
    write(REANIM, 'Boss_head2', 80, 60, back)
    glass = f'''
    <path d="M6 56 Q6 4 40 4 Q74 4 74 56 Z" fill="{ICE}" fill-opacity="0.22" {S}/>
    <path d="M14 34 Q16 14 34 10" {soft('#FFFFFF', 4)} opacity="0.75"/>
    <path d="M62 26 Q64 34 64 42" {soft('#FFFFFF', 2)} opacity="0.5"/>
    <rect x="0" y="50" width="80" height="9" rx="3" fill="{M_D}" {S}/>
    <path d="M4 53 L76 53" {soft(M, 2)}/>
    {rivets([(10, 55), (40, 55), (70, 55)], 1.6)}'''
    write(REANIM, 'Boss_head2_glass', 80, 60, glass)


def driver():
    """The little zombie driving the robot: torso, head, jaw, an arm that works the lever or holds up
    the flag. Small, so inner lines are few."""
    torso = f'''
    <path d="M4 26 L6 10 Q8 2 18 2 Q28 2 30 10 L32 26 Z" fill="{COAT}" {S}/>
    <path d="M10 8 Q14 4 18 4" {soft(COAT_L, 2)}/>
    <path d="M14 3 L18 12 L22 3" fill="#FFFDF5" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>
    <path d="M17 10 L19 10 L20 22 L18 25 L16 22 Z" fill="{TIE}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'''
    write(REANIM, 'Boss_driver_body', 36, 28, torso)
    head = f'''
    <path d="M4 14 Q4 2 15 2 Q27 2 27 14 Q27 24 20 26 L10 26 Q4 24 4 14 Z" fill="{SK}" {S}/>
    <path d="M8 8 Q11 4 16 4" {soft(SK_L, 2)}/>
    <path d="M16 2 Q15 -1 19 -1 M14 2 Q12 0 12 -2" stroke="{INK}" stroke-width="1.3" fill="none" stroke-linecap="round"/>
    <circle cx="11" cy="13" r="4.2" fill="{EYE}" stroke="{INK}" stroke-width="1.2"/><circle cx="12" cy="14" r="1.6" fill="#1A1410"/>
    <circle cx="20" cy="12" r="3" fill="{EYE}" stroke="{INK}" stroke-width="1.2"/><circle cx="19" cy="13" r="1.2" fill="#1A1410"/>
    <path d="M7 8 L14 9 M17 8 L23 7" stroke="{INK}" stroke-width="1.3" stroke-linecap="round"/>'''
    write(REANIM, 'Boss_driver_head', 30, 28, head)
    jaw = f'''
    <path d="M1 1 L15 1 L13 7 Q8 9 3 7 Z" fill="{SK_D}" {S}/>
    <path d="M5 2 L5 5 M9 2 L9 5" stroke="#FFFDF5" stroke-width="1.4"/>'''
    write(REANIM, 'Boss_driver_jaw', 16, 10, jaw)
    arm = f'''
    <path d="M2 4 Q2 1 6 1 Q10 1 10 4 L10 18 L2 18 Z" fill="{COAT}" {S}/>
    <circle cx="6" cy="21" r="4" fill="{SK}" {S}/>'''
    write(REANIM, 'Boss_driver_arm', 12, 26, arm)
    flag = f'''
    <path d="M3 26 L3 2" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>
    <path d="M4 3 Q12 0 20 4 Q16 8 20 13 Q12 10 4 13 Z" fill="{TIE}" {S}/>
    <path d="M8 6 Q11 8 14 7" {soft('#FFFDF5', 1.5)}/>'''
    write(REANIM, 'Boss_driver_flag', 22, 28, flag)


def glow(name, w, h):
    b = f'''
    <defs><radialGradient id="g"><stop offset="0" stop-color="{ICE_L}" stop-opacity="0.95"/>
    <stop offset="0.5" stop-color="{ICE}" stop-opacity="0.6"/><stop offset="1" stop-color="{ICE}" stop-opacity="0"/></radialGradient></defs>
    <ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#g)"/>'''
    write(REANIM, name, w, h, b)


def rv():
    """The camper van the boss hurls, 180 x 110, pivot at its wheels' middle (90, 100)."""
    b = f'''
    <path d="M8 30 Q8 10 28 10 L150 10 Q172 12 174 40 L176 92 L6 92 Z" fill="#F3E5C0" {S}/>
    <path d="M14 56 L172 56" stroke="#E2483D" stroke-width="8"/>
    <path d="M14 66 L172 66" stroke="#F5A623" stroke-width="4"/>
    <rect x="24" y="22" width="36" height="24" rx="4" fill="{ICE}" {S}/>
    <rect x="72" y="22" width="36" height="24" rx="4" fill="{ICE}" {S}/>
    <path d="M124 20 L160 20 L168 46 L124 46 Z" fill="{ICE}" {S}/>
    <path d="M16 18 Q20 14 40 14" {soft('#FFFFFF', 3)}/>
    <circle cx="42" cy="94" r="14" fill="#3F4B5C" {S}/><circle cx="42" cy="94" r="5" fill="{M_L}"/>
    <circle cx="140" cy="94" r="14" fill="#3F4B5C" {S}/><circle cx="140" cy="94" r="5" fill="{M_L}"/>'''
    write(REANIM, 'Zombie_boss_RV', 180, 110, b)


def bungee_claw():
    """The claw on a cable that the boss lowers for a bungee drop, 40 x 80, pivot at the cable's top (20, 0)."""
    b = f'''
    <path d="M20 0 L20 50" stroke="{INK}" stroke-width="3"/>
    <path d="M8 50 L32 50 L36 62 L4 62 Z" fill="{M}" {S}/>
    <path d="M6 60 L2 78 M20 62 L20 80 M34 60 L38 78" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'''
    write(REANIM, 'Boss_bungee_claw', 40, 80, b)


for i in range(3):
    body(i)
leg('Boss_leg_front', 0)
leg('Boss_leg_back', 1)
arm('Boss_outerarm', 0)
arm('Boss_innerarm', 1)
hand()
head()
head_plate(0)
head_plate(1)
jaw()
driver_dome()
driver()
glow('Boss_eyeglow_blue', 90, 40)
glow('Boss_mouthglow_blue', 100, 40)
rv()
bungee_claw()


# ---------------------------------------------------------------------------------------------
# Balls and particle sheets.

BOSS_IMG = os.path.join(IMAGE, 'boss')
PARTICLES = os.path.join(IMAGE, 'particles')


def fireball():
    b = f'''
    <defs><radialGradient id="f" cx="0.4" cy="0.35"><stop offset="0" stop-color="{FIRE_L}"/>
    <stop offset="0.55" stop-color="{FIRE}"/><stop offset="1" stop-color="{FIRE_D}"/></radialGradient></defs>
    <path d="M40 6 Q54 20 60 10 Q64 26 72 24 Q70 40 76 46 Q74 70 40 76 Q6 72 4 44 Q8 30 14 28 Q16 16 26 18 Q30 8 40 6 Z" fill="url(#f)" {S}/>
    <path d="M24 32 Q30 22 40 22" {soft(FIRE_L, 4)}/>
    <circle cx="30" cy="42" r="6" fill="{FIRE_L}" opacity="0.8"/>
    <path d="M48 56 Q56 50 58 40" {soft(FIRE_D, 3)}/>'''
    write(BOSS_IMG, 'boss_fireball', 80, 80, b)


def iceball():
    b = f'''
    <defs><radialGradient id="i" cx="0.4" cy="0.35"><stop offset="0" stop-color="{ICE_L}"/>
    <stop offset="0.6" stop-color="{ICE}"/><stop offset="1" stop-color="{ICE_D}"/></radialGradient></defs>
    <path d="M40 4 L56 10 L70 24 L76 42 L70 60 L54 74 L34 76 L16 68 L6 50 L8 28 L20 12 Z" fill="url(#i)" {S}/>
    <path d="M40 4 L40 30 L70 24 M40 30 L20 12 M40 30 L48 50 L76 42 M48 50 L34 76 M48 50 L16 68 L26 42 L6 50" {I}/>
    <path d="M22 22 Q28 14 38 12" {soft('#FFFFFF', 3)} opacity="0.8"/>'''
    write(BOSS_IMG, 'boss_iceball', 80, 80, b)


def flame():
    b = f'''
    <path d="M40 2 Q58 24 62 44 Q64 70 40 78 Q16 70 18 44 Q22 24 40 2 Z" fill="{FIRE}" {S}/>
    <path d="M40 26 Q50 42 50 56 Q48 70 40 72 Q32 70 30 56 Q30 42 40 26 Z" fill="{FIRE_L}"/>'''
    write(BOSS_IMG, 'boss_fireball_flame', 80, 80, b)


def sheet(folder, name, frames, size, draw):
    body_text = ''.join(f'<g transform="translate({i * size} 0)">{draw(i, size)}</g>\n' for i in range(frames))
    write(folder, name, frames * size, size, body_text)


def flame_frame(i, s, core=FIRE_L, base=FIRE):
    r = s * (0.22 + 0.05 * i)
    c = s / 2
    return (f'<path d="M{c} {c - r * 1.6} Q{c + r} {c - r * 0.4} {c + r * 0.9} {c + r * 0.5} Q{c} {c + r * 1.2} '
            f'{c - r * 0.9} {c + r * 0.5} Q{c - r} {c - r * 0.4} {c} {c - r * 1.6} Z" fill="{base}" stroke="{FIRE_D}" stroke-width="1.5"/>'
            f'<circle cx="{c}" cy="{c + r * 0.2}" r="{r * 0.45}" fill="{core}"/>')


def shard_frame(i, s):
    c = s / 2
    r = s * (0.18 + 0.06 * i)
    pts = ' '.join(f'{c + r * math.cos(a):.1f},{c + r * math.sin(a) * 0.7:.1f}'
                   for a in [k * math.pi / 3 + i * 0.4 for k in range(6)])
    return f'<polygon points="{pts}" fill="{ICE}" stroke="{ICE_D}" stroke-width="1.5"/><circle cx="{c - r * 0.3}" cy="{c - r * 0.3}" r="{r * 0.25}" fill="{ICE_L}"/>'


def frost_frame(i, s):
    c = s / 2
    return (f'<ellipse cx="{c}" cy="{c}" rx="{s * 0.42}" ry="{s * 0.22}" fill="{ICE_L}" opacity="0.8" stroke="{ICE}" stroke-width="1.5"/>'
            f'<path d="M{c - 8 + i * 3} {c - 3} L{c + 6} {c + 4} M{c - 4} {c + 4} L{c + 8 - i * 2} {c - 4}" stroke="{ICE_D}" stroke-width="1.5" stroke-linecap="round"/>')


def scorch_frame(i, s):
    c = s / 2
    return (f'<ellipse cx="{c}" cy="{c + 6}" rx="{s * 0.4}" ry="{s * 0.16}" fill="#553820" opacity="0.85"/>'
            + flame_frame(i, s * 0.8).replace('<path', f'<path transform="translate({s * 0.1} {s * 0.0})"', 1))


def snowflake_frame(i, s):
    c = s / 2
    r = s * 0.42
    arms = ''.join(f'<path d="M{c} {c} L{c + r * math.cos(a):.1f} {c + r * math.sin(a):.1f}" stroke="{ICE_L}" stroke-width="3" stroke-linecap="round"/>'
                   for a in [k * math.pi / 3 + i * 0.3 for k in range(6)])
    return arms + f'<circle cx="{c}" cy="{c}" r="4" fill="{ICE}" stroke="{ICE_D}" stroke-width="1.2"/>'


def debris_frame(i, s):
    c = s / 2
    shapes = [f'<rect x="{c - 10}" y="{c - 6}" width="20" height="12" rx="2" fill="{M}" {S}/>',
              f'<circle cx="{c}" cy="{c}" r="9" fill="{M_D}" {S}/><circle cx="{c}" cy="{c}" r="3" fill="{M_L}"/>',
              f'<path d="M{c - 10} {c + 8} L{c} {c - 10} L{c + 10} {c + 8} Z" fill="{M_L}" {S}/>',
              f'<path d="M{c - 12} {c} L{c + 12} {c}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/><path d="M{c - 12} {c} L{c + 12} {c}" stroke="{M}" stroke-width="2.5" stroke-linecap="round"/>',
              f'<rect x="{c - 7}" y="{c - 7}" width="14" height="14" fill="{RUST}" {S} transform="rotate(30 {c} {c})"/>']
    return shapes[i]


def blast(name, inner, outer, spikes):
    pts = []
    for k in range(spikes * 2):
        a = k * math.pi / spikes
        r = 60 if k % 2 == 0 else 40
        pts.append(f'{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}')
    b = f'''
    <defs><radialGradient id="b"><stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient></defs>
    <polygon points="{' '.join(pts)}" fill="url(#b)" stroke="{FIRE_D}" stroke-width="2" stroke-linejoin="round"/>'''
    write(PARTICLES, name, 128, 128, b)


fireball()
iceball()
flame()
sheet(RES, 'zombie_boss_fireball_particles', 4, 48, flame_frame)
sheet(PARTICLES, 'krall_particles', 5, 32, debris_frame)
sheet(PARTICLES, 'boss_fire_trace', 4, 40, scorch_frame)
sheet(PARTICLES, 'boss_ice_spray', 4, 32, shard_frame)
sheet(PARTICLES, 'boss_ice_trace', 4, 40, frost_frame)
sheet(PARTICLES, 'boss_snowflake', 3, 32, snowflake_frame)
write(PARTICLES, 'boss_ember', 12, 12, f'<circle cx="6" cy="6" r="4.5" fill="{FIRE_L}" stroke="{FIRE}" stroke-width="1.5"/>')
blast('bossexplosion1', '#FFF6B0', '#FFB300', 9)
blast('bossexplosion2', FIRE_L, FIRE, 12)
blast('bossexplosion3', FIRE, '#8A909C', 7)


# ---------------------------------------------------------------------------------------------
# Rig and clips.

BC = 'Body/BodyCorrect'


def tex(n):
    return 'res://assets/reanim/%s.svg' % n


def part(name, parent=BC, texture=None, pivot=None, position=None, rotation=None, z=None, visible=None):
    p = {'name': name, 'parent': parent}
    if texture:
        p['texture'] = tex(texture)
    if pivot is not None:
        p['pivot'] = pivot
    if position is not None:
        p['position'] = position
    if rotation is not None:
        p['rotation'] = rotation
    if z is not None:
        p['z'] = z
    if visible is not None:
        p['visible'] = visible
    return p


# Rest poses, from the boss's feet on lane 2's ground line (y 0); it faces left, towards the house.
HEAD_UP = [-150, -250]
HEAD_DOWN = [-250, -40]
EYE_OFF = [-28, -58]      # the eye glow over the visor's eyes, from the head's pivot
MOUTH_OFF = [-5, -26]
ARM_AT = [-120, -270]
HAND_OFF = [0, 136]       # the hand at the arm's end
LEG_FRONT = [-80, -150]
BALL_X = -250
DOME = BC + '/Boss_head/Boss_head2'
DRIVER_BODY = [0, -6]
DRIVER_HEAD = [-1, -28]
DRIVER_ARM = [-10, -26]

parts = [
    part('Boss_leg_back', BC, 'Boss_leg_back', [35, 12], [10, -150], z=-3),
    part('Boss_innerarm', BC, 'Boss_innerarm', [23, 14], [30, -280], 0.15, -2),
    part('Boss_body', BC, 'Boss_body', [115, 200], [-20, -130]),
    part('Boss_leg_front', BC, 'Boss_leg_front', [35, 12], LEG_FRONT, z=1),
    part('Boss_head', BC, 'Boss_head', [80, 120], HEAD_UP, z=3),
    part('Boss_head_plate', BC + '/Boss_head', 'Boss_head_plate', [55, 13], [-4, -82], z=1),
    part('Boss_jaw', BC + '/Boss_head', 'Boss_jaw', [50, 4], [-4, -6], z=1),
    part('Boss_head2', BC + '/Boss_head', 'Boss_head2', [40, 56], [-4, -110], z=-1),
    part('Boss_driver_body', DOME, 'Boss_driver_body', [18, 26], DRIVER_BODY, z=1),
    part('Boss_driver_head', DOME, 'Boss_driver_head', [15, 26], DRIVER_HEAD, z=2),
    part('Boss_driver_jaw', DOME + '/Boss_driver_head', 'Boss_driver_jaw', [8, 1], [1, -4], z=1),
    part('Boss_driver_arm', DOME, 'Boss_driver_arm', [6, 3], DRIVER_ARM, z=3),
    part('Boss_driver_flag', DOME + '/Boss_driver_arm', 'Boss_driver_flag', [3, 26], [0, 20], visible=False),
    part('Boss_head2_glass', DOME, 'Boss_head2_glass', [40, 56], [0, 0], z=5),
    part('Boss_eyeglow_blue', BC, 'Boss_eyeglow_blue', [45, 20], [HEAD_UP[0] + EYE_OFF[0], HEAD_UP[1] + EYE_OFF[1]], z=4, visible=False),
    part('Boss_mouthglow_blue', BC, 'Boss_mouthglow_blue', [50, 20], [HEAD_UP[0] + MOUTH_OFF[0], HEAD_UP[1] + MOUTH_OFF[1]], z=4, visible=False),
    part('Boss_outerarm', BC, 'Boss_outerarm', [23, 14], ARM_AT, 0.25, 5),
    part('Boss_outerarm_hand', BC, 'Boss_outerarm_hand', [30, 6], [ARM_AT[0] - 34, ARM_AT[1] + 130], 0.25, 6),
    part('SpawnMarker', BC + '/Boss_outerarm_hand', position=[0, 40]),
    part('RV', BC, visible=False, z=8),
    part('Zombie_boss_RV', BC + '/RV', 'Zombie_boss_RV', [90, 100], [0, 0]),
    part('bungee', BC, visible=False, z=7, position=[-200, -360]),
    part('Boss_bungee_claw', BC + '/bungee', 'Boss_bungee_claw', [20, 0], [0, 0]),
] + [part('BALL%d' % i, BC, position=[BALL_X, 0]) for i in range(1, 6)]


def dump_rig(folder, rig_parts):
    os.makedirs(os.path.join(ANIM, folder), exist_ok=True)
    lines = ['{', '\t"format": 1,', '\t"parts": [']
    lines.append(',\n'.join('\t\t' + json.dumps(p, ensure_ascii=False, separators=(', ', ': ')) for p in rig_parts))
    lines += ['\t]', '}']
    open(os.path.join(ANIM, folder, 'rig.json'), 'w').write('\n'.join(lines) + '\n')


def write_clip(folder, name, length, tracks, methods=(), loop=False):
    os.makedirs(os.path.join(ANIM, folder), exist_ok=True)
    lines = ['{', '\t"format": 1,', '\t"length": %s,' % length]
    if loop:
        lines.append('\t"loop": true,')
    sections = ['\t"tracks": [\n' + ',\n'.join('\t\t' + json.dumps(t, separators=(', ', ': ')) for t in tracks) + '\n\t]']
    if methods:
        sections.append('\t"methods": [\n' + ',\n'.join('\t\t' + json.dumps(m, separators=(', ', ': ')) for m in methods) + '\n\t]')
    lines.append(',\n'.join(sections))
    lines.append('}')
    open(os.path.join(ANIM, folder, name + '.json'), 'w').write('\n'.join(lines) + '\n')


def track(path, prop, keys):
    return {'path': path, 'property': prop, 'keys': keys}


def k(t, v, ease=None):
    d = {'time': t, 'value': v}
    if ease:
        d['ease'] = ease
    return d


def call(t, method, *args, path=None):
    m = {'time': t, 'method': method}
    if path:
        m['path'] = path
    if args:
        m['args'] = list(args)
    return m


def add(a, b):
    return [a[0] + b[0], a[1] + b[1]]


def head_tracks(keys):
    """The head and the two glows that ride on it: keys of (time, head position, ease)."""
    head = [k(t, p, e) for t, p, e in keys]
    eye = [k(t, add(p, EYE_OFF), e) for t, p, e in keys]
    mouth = [k(t, add(p, MOUTH_OFF), e) for t, p, e in keys]
    return [track(BC + '/Boss_head', 'position', head), track(BC + '/Boss_eyeglow_blue', 'position', eye),
            track(BC + '/Boss_mouthglow_blue', 'position', mouth)]


def arm_tracks(keys):
    """The outer arm swinging from its shoulder, the hand following its end: keys of (time, rotation)."""
    arm = [k(t, r, 'sine_in_out') for t, r in keys]
    hand_at = [k(t, [round(ARM_AT[0] - HAND_OFF[1] * math.sin(r), 1), round(ARM_AT[1] + HAND_OFF[1] * math.cos(r), 1)],
                 'sine_in_out') for t, r in keys]
    return [track(BC + '/Boss_outerarm', 'rotation', arm), track(BC + '/Boss_outerarm_hand', 'position', hand_at),
            track(BC + '/Boss_outerarm_hand', 'rotation', arm)]


REST = head_tracks([(0.0, HEAD_UP, None)]) + arm_tracks([(0.0, 0.25)]) + [
    track(BC, 'position', [k(0.0, [0, 0])]), track(BC, 'rotation', [k(0.0, 0.0)]),
    track(BC + '/Boss_leg_front', 'position', [k(0.0, LEG_FRONT)]),
    track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0)])]

F = 'zombie_boss'

# The driver's state from each clip of the boss, at its time: the robot's clips work the driver.
DRIVER_CUES = {
    'idle': [(0.0, 'Idle')],
    'enter': [(0.0, 'Drive'), (2.6, 'Laugh')],
    'death': [(0.0, 'Damage'), (1.2, 'Death')],
    'head_enter': [(0.0, 'Drive')],
    'head_idle': [(0.0, 'Laugh')],
    'head_leave': [(0.0, 'Damage')],
    'bungee_enter': [(0.0, 'Flag'), (0.6, 'FlagLoop')],
    'bungee_leave': [(0.0, 'Idle')],
    'rv': [(0.0, 'Swell'), (1.2, 'Laugh')],
}
DRIVER_CUES.update({'head_attack_%d' % j: [(0.0, 'Swell'), (1.25, 'Laugh')] for j in range(1, 6)})
DRIVER_CUES.update({'spawn_%d' % j: [(0.0, 'Flag'), (0.6, 'FlagLoop'), (1.8, 'Idle')] for j in range(1, 6)})
DRIVER_CUES.update({'stomp_%d' % r: [(0.0, 'Drive'), (1.1, 'Laugh')] for r in range(1, 5)})


def boss_clip(name, length, tracks, methods=(), loop=False):
    cues = [call(t, 'play_driver_state', state, path='BossDriver') for t, state in DRIVER_CUES[name]]
    write_clip(F, name, length, tracks, sorted(list(methods) + cues, key=lambda m: m['time']), loop)


dump_rig(F, parts)
boss_clip('idle', 2.0, [
    track(BC, 'position', [k(0.0, [0, 0], 'sine_in_out'), k(1.0, [0, 4], 'sine_in_out'), k(2.0, [0, 0])]),
    track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0, 'sine_in_out'), k(1.0, 0.12, 'sine_in_out'), k(2.0, 0.0)]),
] + head_tracks([(0.0, HEAD_UP, 'sine_in_out'), (1.0, add(HEAD_UP, [0, 5]), 'sine_in_out'), (2.0, HEAD_UP, None)])
  + arm_tracks([(0.0, 0.25), (1.0, 0.32), (2.0, 0.25)]), loop=True)
boss_clip('enter', 3.0, [
    track(BC, 'position', [k(0.0, [320, 0], 'quad_out'), k(1.0, [160, -6], 'quad_in'), k(1.3, [160, 0], 'quad_out'),
                           k(2.3, [0, -6], 'quad_in'), k(2.6, [0, 0]), k(3.0, [0, 0])]),
] + REST[:3] + arm_tracks([(0.0, 0.25), (1.3, 0.5), (2.6, 0.25)]),
    [call(1.3, '_play_sfx', 'enter'), call(2.6, '_play_sfx', 'stomp')])
boss_clip('death', 3.0, [
    track(BC, 'position', [k(0.0, [0, 0]), k(0.1, [6, 0]), k(0.2, [-6, 0]), k(0.3, [6, 0]), k(0.4, [-6, 0]),
                           k(1.2, [0, 0], 'quad_in'), k(2.4, [60, 40], 'back_out'), k(3.0, [60, 40])]),
    track(BC, 'rotation', [k(0.0, 0.0), k(1.2, 0.0, 'quad_in'), k(2.4, 0.35, 'back_out'), k(3.0, 0.35)]),
    track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0), k(0.6, 0.5), k(3.0, 0.5)]),
] + head_tracks([(0.0, HEAD_UP, None), (2.4, add(HEAD_UP, [30, 30]), 'quad_in'), (3.0, add(HEAD_UP, [30, 30]), None)])
  + arm_tracks([(0.0, 0.25), (1.0, -0.4), (2.4, 0.9), (3.0, 0.9)]),
    [call(0.1, '_play_sfx', 'death'), call(0.1, 'flash', path='DeathLight'), call(0.2, 'death_explosion'),
     call(1.2, 'flash', path='DeathLight'), call(1.25, 'death_explosion'), call(2.5, 'spawn_trophy')])
boss_clip('head_enter', 1.0, head_tracks([(0.0, HEAD_UP, 'quad_in'), (1.0, HEAD_DOWN, None)]) + [
    track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0), k(1.0, 0.0)])], [call(0.0, '_play_sfx', 'head_enter')])
boss_clip('head_idle', 3.0, head_tracks([(0.0, HEAD_DOWN, 'sine_in_out'), (1.5, add(HEAD_DOWN, [0, -6]), 'sine_in_out'),
                                              (3.0, HEAD_DOWN, None)]) + [
    track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0, 'sine_in_out'), k(1.5, 0.3, 'sine_in_out'), k(3.0, 0.0)])])
boss_clip('head_leave', 1.0, head_tracks([(0.0, HEAD_DOWN, 'quad_out'), (1.0, HEAD_UP, None)]) + [
    track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0), k(1.0, 0.0)])], [call(0.0, '_play_sfx', 'head_leave')])
for j in range(1, 6):
    row_dy = (j - 3) * 60
    aim = add(HEAD_DOWN, [-20, row_dy])
    boss_clip('head_attack_%d' % j, 2.0, head_tracks([
        (0.0, HEAD_DOWN, 'quad_out'), (0.9, add(HEAD_DOWN, [40, row_dy - 20]), 'back_in'), (1.2, aim, 'quad_out'),
        (2.0, HEAD_DOWN, None)]) + [
        track(BC + '/Boss_head/Boss_jaw', 'rotation', [k(0.0, 0.0), k(1.1, 0.0), k(1.25, 0.7), k(1.7, 0.7), k(2.0, 0.0)])],
        [call(1.2, '_play_sfx', 'attack')])
for j in range(1, 6):
    reach = 0.25 + 0.35 * (j - 1) / 4.0 - 0.45
    boss_clip('spawn_%d' % j, 2.0, arm_tracks([(0.0, 0.25), (0.8, reach + 1.0), (1.2, reach + 1.0), (2.0, 0.25)]),
               [call(0.3, '_play_sfx', 'spawn')])
for r in range(1, 5):
    foot = [LEG_FRONT[0] - 60, LEG_FRONT[1] + (r - 2) * 100]
    boss_clip('stomp_%d' % r, 2.0, [
        track(BC + '/Boss_leg_front', 'position', [k(0.0, LEG_FRONT, 'quad_out'), k(0.7, add(foot, [0, -120]), 'quad_in'),
                                                   k(1.0, foot), k(1.5, foot, 'sine_in_out'), k(2.0, LEG_FRONT)]),
        track(BC, 'position', [k(0.0, [0, 0]), k(1.0, [0, 0]), k(1.05, [0, 8]), k(1.2, [0, 0]), k(2.0, [0, 0])]),
    ], [call(1.0, 'stomp_crush', path='STOMP'), call(1.0, '_play_sfx', 'stomp')])
boss_clip('bungee_enter', 1.0, arm_tracks([(0.0, 0.25), (1.0, 2.6)]) + [
    track(BC + '/bungee', 'visible', [k(0.0, False)])])
boss_clip('bungee_leave', 1.0, arm_tracks([(0.0, 2.6), (1.0, 0.25)]))
boss_clip('rv', 2.5, arm_tracks([(0.0, 0.25), (0.4, -0.6), (0.7, 2.2), (1.6, 2.2), (2.5, 0.25)]) + [
    track(BC + '/RV', 'visible', [k(0.0, False), k(0.7, True), k(2.3, False)]),
    track(BC + '/RV/Zombie_boss_RV', 'position', [k(0.0, [0, -600]), k(0.7, [0, -600], 'quad_in'), k(1.2, [0, 0]),
                                                  k(1.3, [0, -12], 'quad_in'), k(1.4, [0, 0]), k(2.5, [0, 0])]),
    track(BC + '/RV/Zombie_boss_RV', 'rotation', [k(0.0, -0.5), k(1.2, 0.0), k(2.5, 0.0)]),
    track(BC + '/RV', 'modulate', [k(0.0, [1, 1, 1, 1]), k(1.9, [1, 1, 1, 1]), k(2.3, [1, 1, 1, 0])]),
], [call(0.1, 'set_active', True, path='BossRV'), call(0.6, '_play_sfx', 'rv'), call(1.2, 'crush_pending_grids')])

# The driver's clips play on the dome (the driver's player's root), so their paths start there. Each
# clip keys every property any of them moves, so a clip leaves no pose of the one before.
DRIVER_REST = {
    ('Boss_driver_body', 'position'): DRIVER_BODY, ('Boss_driver_body', 'rotation'): 0.0,
    ('Boss_driver_body', 'scale'): [1, 1],
    ('Boss_driver_head', 'position'): DRIVER_HEAD, ('Boss_driver_head', 'rotation'): 0.0,
    ('Boss_driver_head', 'scale'): [1, 1],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): 0.0,
    ('Boss_driver_arm', 'rotation'): 0.0,
    ('Boss_driver_arm/Boss_driver_flag', 'visible'): False, ('Boss_driver_arm/Boss_driver_flag', 'rotation'): 0.0,
}


def driver_clip(name, length, moves, loop=False):
    """moves: {(part, property): [(time, value), ...]}, eased in and out; the rest hold their rest pose."""
    tracks = []
    for key, rest in DRIVER_REST.items():
        keys = moves.get(key)
        if keys is None:
            tracks.append(track(key[0], key[1], [k(0.0, rest)]))
        elif key[1] == 'visible':
            tracks.append(track(key[0], key[1], [k(t, v) for t, v in keys]))
        else:
            tracks.append(track(key[0], key[1], [k(t, v, 'sine_in_out') for t, v in keys]))
    write_clip(F, 'driver_' + name, length, tracks, loop=loop)


def shift(p, d):
    return [p[0] + d[0], p[1] + d[1]]


FLAG_UP = -2.7
driver_clip('idle', 2.0, {
    ('Boss_driver_head', 'rotation'): [(0.0, 0.0), (1.0, 0.08), (2.0, 0.0)],
    ('Boss_driver_body', 'position'): [(0.0, DRIVER_BODY), (1.0, shift(DRIVER_BODY, [0, 1])), (2.0, DRIVER_BODY)],
    ('Boss_driver_head', 'position'): [(0.0, DRIVER_HEAD), (1.0, shift(DRIVER_HEAD, [0, 1])), (2.0, DRIVER_HEAD)],
}, loop=True)
driver_clip('drive', 0.6, {
    ('Boss_driver_arm', 'rotation'): [(0.0, -0.35), (0.3, 0.35), (0.6, -0.35)],
    ('Boss_driver_head', 'position'): [(0.0, DRIVER_HEAD), (0.15, shift(DRIVER_HEAD, [0, 1.5])), (0.3, DRIVER_HEAD),
                                       (0.45, shift(DRIVER_HEAD, [0, 1.5])), (0.6, DRIVER_HEAD)],
    ('Boss_driver_head', 'rotation'): [(0.0, -0.1), (0.6, -0.1)],
}, loop=True)
driver_clip('flag', 0.6, {
    ('Boss_driver_arm', 'rotation'): [(0.0, 0.0), (0.5, FLAG_UP - 0.2), (0.6, FLAG_UP)],
    ('Boss_driver_arm/Boss_driver_flag', 'visible'): [(0.0, True)],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): [(0.0, 0.0), (0.4, 0.45), (0.6, 0.45)],
})
driver_clip('flag_loop', 0.8, {
    ('Boss_driver_arm', 'rotation'): [(0.0, FLAG_UP), (0.4, FLAG_UP + 0.45), (0.8, FLAG_UP)],
    ('Boss_driver_arm/Boss_driver_flag', 'visible'): [(0.0, True)],
    ('Boss_driver_arm/Boss_driver_flag', 'rotation'): [(0.0, 0.2), (0.4, -0.25), (0.8, 0.2)],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): [(0.0, 0.45), (0.8, 0.45)],
}, loop=True)
driver_clip('laugh', 0.8, {
    ('Boss_driver_head', 'rotation'): [(0.0, 0.22), (0.4, 0.3), (0.8, 0.22)],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): [(0.0, 0.1), (0.1, 0.6), (0.2, 0.1), (0.3, 0.6), (0.4, 0.1),
                                                       (0.5, 0.6), (0.6, 0.1), (0.7, 0.6), (0.8, 0.1)],
    ('Boss_driver_body', 'position'): [(0.0, DRIVER_BODY), (0.2, shift(DRIVER_BODY, [0, 1.5])), (0.4, DRIVER_BODY),
                                       (0.6, shift(DRIVER_BODY, [0, 1.5])), (0.8, DRIVER_BODY)],
    ('Boss_driver_arm', 'rotation'): [(0.0, -0.6), (0.4, -0.8), (0.8, -0.6)],
}, loop=True)
driver_clip('swell', 0.8, {
    ('Boss_driver_head', 'scale'): [(0.0, [1, 1]), (0.6, [1.3, 1.3]), (0.8, [1.25, 1.25])],
    ('Boss_driver_body', 'scale'): [(0.0, [1, 1]), (0.6, [1.25, 1.15]), (0.8, [1.2, 1.12])],
    ('Boss_driver_head', 'position'): [(0.0, DRIVER_HEAD), (0.6, shift(DRIVER_HEAD, [0, -4])), (0.8, shift(DRIVER_HEAD, [0, -3]))],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): [(0.0, 0.0), (0.6, 0.3), (0.8, 0.3)],
    ('Boss_driver_arm', 'rotation'): [(0.0, 0.0), (0.6, -1.2), (0.8, -1.1)],
})
driver_clip('damage', 0.8, {
    ('Boss_driver_head', 'position'): [(0.0, shift(DRIVER_HEAD, [2, 3])), (0.1, shift(DRIVER_HEAD, [-1, 3])),
                                       (0.2, shift(DRIVER_HEAD, [2, 3])), (0.4, shift(DRIVER_HEAD, [0, 4])),
                                       (0.8, shift(DRIVER_HEAD, [2, 3]))],
    ('Boss_driver_head', 'rotation'): [(0.0, -0.2), (0.2, 0.15), (0.4, -0.2), (0.8, -0.2)],
    ('Boss_driver_head', 'scale'): [(0.0, [0.92, 0.92]), (0.8, [0.92, 0.92])],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): [(0.0, 0.5), (0.8, 0.5)],
    ('Boss_driver_arm', 'rotation'): [(0.0, -2.2), (0.4, -2.0), (0.8, -2.2)],
}, loop=True)
driver_clip('death', 1.2, {
    ('Boss_driver_head', 'position'): [(0.0, DRIVER_HEAD), (0.3, shift(DRIVER_HEAD, [0, -6])), (1.0, shift(DRIVER_HEAD, [6, 10])),
                                       (1.2, shift(DRIVER_HEAD, [6, 10]))],
    ('Boss_driver_head', 'rotation'): [(0.0, 0.0), (0.3, -0.3), (1.0, 1.3), (1.2, 1.3)],
    ('Boss_driver_head/Boss_driver_jaw', 'rotation'): [(0.0, 0.0), (0.3, 0.7), (1.2, 0.7)],
    ('Boss_driver_body', 'rotation'): [(0.0, 0.0), (1.0, 0.35), (1.2, 0.35)],
    ('Boss_driver_arm', 'rotation'): [(0.0, 0.0), (0.3, -2.6), (1.0, 0.4), (1.2, 0.4)],
})

# The balls: 1.33 s of opening (a pop and a drop onto the ground) and a rolling loop after it.
for ball in ('boss_fireball', 'boss_iceball'):
    write_clip(ball, 'ALL_ANIMS', 2.3333, [
        track('Visual', 'scale', [k(0.0, [0.2, 0.2], 'back_out'), k(0.6, [1.1, 1.1]), k(1.0, [1, 1]), k(2.3333, [1, 1])]),
        track('Visual', 'position', [k(0.0, [0, -120], 'quad_in'), k(1.0, [0, -40], 'quad_out'), k(1.3333, [0, -40]), k(2.3333, [0, -40])]),
        track('Visual', 'rotation', [k(0.0, 0.0), k(1.3333, 0.0), k(2.3333, -6.2832)]),
    ])
write_clip('boss_fireball', 'fire_done', 0.6, [
    track('FlameSprite', 'scale', [k(0.0, [1, 1], 'quad_out'), k(0.2, [1.4, 1.6], 'quad_in'), k(0.6, [0.1, 0.1])]),
    track('FlameSprite', 'modulate', [k(0.0, [1, 1, 1, 1]), k(0.6, [1, 1, 1, 0])]),
])

#!/usr/bin/env python3
"""Draws the death visuals: the shards a blown-up machine throws out
(res/assets/image/particles/machine_shard.svg, a sheet of three) and the burnt figures a bomb that
burns leaves behind: the charred walker (its parts under
res/assets/reanim/Zombie_charred_*.svg, its rig and its crumbling clips "ALL_ANIMS" and "ALL_ANIMS2"
under res/assets/anim/zombie_charred/), the digger's figure that still holds its pickaxe
(res/assets/anim/zombie_charred_digger/: "ALL_ANIMS" with it, "ALL_ANIMS2" without), and the burnt
vacuum sweeper's frames (Zombie_charred_sweep_0 … 5, played in turn). Run it from the repository root.

Style: res/assets/README.md (2.5 px ink silhouettes, 1.5 px inner lines, light from the top left); the
charcoal stays warm, with ember cracks and the eyes left white.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'res', 'assets', 'reanim')
ROOT = os.path.join(HERE, '..', 'res', 'assets', 'anim')
INK = '#2B2118'
COAL, COAL_L, COAL_D = '#3A302A', '#5C4D43', '#1E1814'
EMBER, EMBER_L = '#E8632B', '#FFB347'
ASH, ASH_L, ASH_D = '#8C847C', '#B8B0A6', '#5E5750'
S = 'stroke="%s" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"' % INK
I = 'stroke="%s" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round" fill="none"' % INK
def soft(col, w=3): return 'stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round" stroke-linejoin="round"' % (col, w)
def ember(d, w=1.6): return f'<path d="{d}" {soft(EMBER, w)}/><path d="{d}" {soft(EMBER_L, w * 0.45)}/>'
def write(name, w, h, body):
    s = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    s += ''.join('  ' + line.strip() + '\n' for line in body.strip().splitlines() if line.strip())
    s += '</svg>\n'
    open(os.path.join(OUT, name + '.svg'), 'w').write(s)

# ---------------------------------------------------------------------------------------------
# The walker's burnt parts, each drawn from its pivot (written into the rig below).

def legs():  # pivot [22, 50]: between the feet
    write('Zombie_charred_legs', 44, 52, f'''
    <path d="M8 2 L20 2 L19 40 L22 48 L4 48 L9 40 Z" fill="{COAL_D}" {S}/>
    <path d="M24 2 L36 2 L35 40 L40 48 L22 48 L25 40 Z" fill="{COAL}" {S}/>
    <path d="M27 6 L27 36" {soft(COAL_L, 2.5)}/>
    {ember('M14 14 L12 20 L15 25')}
    {ember('M31 22 L33 28')}''')

def body():  # pivot [24, 56]: the hips
    write('Zombie_charred_body', 48, 58, f'''
    <path d="M9 8 Q10 2 22 2 Q38 2 40 10 L44 50 Q44 56 36 56 L12 56 Q5 56 5 50 Z" fill="{COAL}" {S}/>
    <path d="M12 10 Q14 6 22 5" {soft(COAL_L)}/>
    <path d="M38 14 L41 48" {soft(COAL_D)}/>
    <path d="M21 6 L27 6 L28 30 L24 36 L20 30 Z" fill="{COAL_D}" {S}/>
    <path d="M14 40 L19 43 L16 48 M32 36 L35 44" {I}/>
    {ember('M11 22 L15 27 L13 33')}
    {ember('M33 18 L30 25 L34 29 L32 34')}
    {ember('M20 46 L25 50', 1.3)}''')

def head():  # pivot [22, 40]: the neck
    write('Zombie_charred_head', 46, 42, f'''
    <path d="M34 22 Q42 22 41 29 Q40 34 34 33" fill="{COAL}" {S}/>
    <path d="M5 22 Q4 6 21 3 Q37 2 38 18 Q40 32 30 38 Q18 42 10 36 Q5 31 5 22 Z" fill="{COAL}" {S}/>
    <path d="M9 14 Q12 7 20 6" {soft(COAL_L)}/>
    <path d="M34 20 Q35 31 27 36" {soft(COAL_D)}/>
    <circle cx="13" cy="19" r="6" fill="#F4F1D0" {S}/>
    <circle cx="12" cy="20" r="2.2" fill="#1A1410"/>
    <circle cx="28" cy="17" r="4.5" fill="#F4F1D0" {S}/>
    <circle cx="27" cy="18" r="1.6" fill="#1A1410"/>
    <path d="M16 29 Q21 32 26 29" {I}/>
    {ember('M22 8 L25 12 L23 15')}
    {ember('M8 28 L11 31', 1.3)}''')

def arm():  # pivot [8, 4]: the shoulder
    write('Zombie_charred_arm', 18, 44, f'''
    <path d="M3 4 Q8 0 14 4 L13 30 L16 38 Q14 42 9 41 Q4 40 4 35 L5 30 Z" fill="{COAL}" {S}/>
    <path d="M6 6 L6 28" {soft(COAL_L, 2)}/>
    {ember('M10 12 L8 18 L11 22', 1.3)}''')

def ash():  # pivot [36, 20]: the middle of the pile on the ground
    write('Zombie_charred_ash', 72, 24, f'''
    <path d="M3 21 Q8 11 20 10 Q28 3 38 6 Q50 4 56 11 Q68 12 69 21 Z" fill="{ASH}" {S}/>
    <path d="M14 14 Q22 10 30 10 M42 8 Q50 8 54 12" {soft(ASH_L, 2.5)}/>
    <path d="M10 20 Q30 16 62 20" {soft(ASH_D, 2)}/>
    <circle cx="26" cy="15" r="1.6" fill="{EMBER}"/>
    <circle cx="47" cy="13" r="1.4" fill="{EMBER_L}"/>
    <circle cx="37" cy="17" r="1.2" fill="{EMBER}"/>''')

def pickaxe():  # pivot [6, 36]: the grip
    write('Zombie_charred_pickaxe', 44, 44, f'''
    <path d="M4 40 L30 10 L34 13 L8 43 Z" fill="{COAL_D}" {S}/>
    <path d="M16 6 Q30 -1 42 12 Q32 8 24 14 Q20 10 16 6 Z" fill="{COAL}" {S}/>
    <path d="M20 7 Q28 4 36 9" {soft(COAL_L, 2)}/>
    {ember('M14 30 L18 26', 1.3)}''')

# ---------------------------------------------------------------------------------------------
# The burnt sweeper: the machine and its rider, black, falling in on themselves in six frames.
# Every frame is 120 × 150 with the wheels' ground at y 146 and the machine's middle at x 60.

def sweep_frame(i):
    t = i / 5.0
    drop = 60 * t          # how far the rider has sunk
    squash = 1.0 - 0.7 * t  # the machine's height left
    pile = 0.3 + 0.7 * t    # the ash pile's growth
    mx = 60
    top = 146 - 56 * squash
    parts = []
    # the ash pile, growing from under the machine
    pw, ph = 52 * pile, 16 * pile
    parts.append(f'<path d="M{mx - pw} 146 Q{mx - pw * 0.6} {146 - ph} {mx} {146 - ph * 1.2} Q{mx + pw * 0.6} {146 - ph} {mx + pw} 146 Z" fill="{ASH}" {S}/>')
    parts.append(f'<path d="M{mx - pw * 0.5} {146 - ph * 0.6} Q{mx} {146 - ph} {mx + pw * 0.4} {146 - ph * 0.7}" {soft(ASH_L, 2.5)}/>')
    if i < 5:
        alpha = 1.0 - 0.18 * i
        g = [f'<g opacity="{alpha:.2f}">']
        # the rider: a charred torso and head above the machine, sinking into it
        if i < 4:
            ry = 30 + drop
            g.append(f'<path d="M{mx - 16} {ry + 44} L{mx - 14} {ry + 16} Q{mx - 12} {ry + 10} {mx} {ry + 10} Q{mx + 12} {ry + 10} {mx + 14} {ry + 16} L{mx + 16} {ry + 44} Z" fill="{COAL}" {S}/>')
            g.append(f'<path d="M{mx - 15} {ry + 6} Q{mx - 16} {ry - 12} {mx} {ry - 14} Q{mx + 16} {ry - 12} {mx + 15} {ry + 6} Q{mx + 10} {ry + 14} {mx} {ry + 14} Q{mx - 10} {ry + 14} {mx - 15} {ry + 6} Z" fill="{COAL}" {S}/>')
            g.append(f'<circle cx="{mx - 6}" cy="{ry - 2}" r="4" fill="#F4F1D0" {S}/><circle cx="{mx + 7}" cy="{ry - 3}" r="3.2" fill="#F4F1D0" {S}/>')
            g.append(f'<circle cx="{mx - 6}" cy="{ry - 1}" r="1.5" fill="#1A1410"/><circle cx="{mx + 7}" cy="{ry - 2}" r="1.2" fill="#1A1410"/>')
            g.append(ember(f'M{mx - 8} {ry + 22} L{mx - 4} {ry + 28} L{mx - 7} {ry + 34}'))
        # the machine: its hood and the brush drum in front, crumpling
        g.append(f'<path d="M{mx - 44} 140 L{mx - 40} {top} Q{mx - 36} {top - 6} {mx - 26} {top - 6} L{mx + 30} {top - 6} Q{mx + 44} {top - 6} {mx + 46} {top + 8} L{mx + 48} 140 Z" fill="{COAL}" {S}/>')
        g.append(f'<path d="M{mx - 34} {top + 2} L{mx + 28} {top + 2}" {soft(COAL_L, 3)}/>')
        g.append(ember(f'M{mx - 20} {top + 12} L{mx - 14} {top + 20} L{mx - 18} {top + 28}'))
        g.append(ember(f'M{mx + 22} {top + 10} L{mx + 18} {top + 18}'))
        g.append(f'<ellipse cx="{mx - 46}" cy="{140 - 6 * squash}" rx="10" ry="{8 * squash + 2:.1f}" fill="{COAL_D}" {S}/>')
        g.append(f'<circle cx="{mx + 34}" cy="140" r="{6 * squash + 2:.1f}" fill="{COAL_D}" {S}/>')
        g.append('</g>')
        parts += g
    parts.append(f'<circle cx="{mx - 12}" cy="{146 - ph * 0.8}" r="1.6" fill="{EMBER}"/><circle cx="{mx + 14}" cy="{146 - ph * 0.6}" r="1.4" fill="{EMBER_L}"/>')
    write('Zombie_charred_sweep_%d' % i, 120, 150, '\n'.join(parts))

# ---------------------------------------------------------------------------------------------
# Rigs and clips: parts below the figure's "CharredCorrect", the feet at its origin.

def tex(n): return 'res://assets/reanim/%s.svg' % n
def part(name, parent, texture=None, pivot=None, position=None, rotation=None, z=None, visible=None):
    p = {'name': name, 'parent': parent}
    if texture: p['texture'] = tex(texture)
    if pivot is not None: p['pivot'] = pivot
    if position is not None: p['position'] = position
    if rotation is not None: p['rotation'] = rotation
    if z is not None: p['z'] = z
    if visible is not None: p['visible'] = visible
    return p

F = 'Figure'
def figure_parts(with_pickaxe):
    parts = [
        part('Ash', '.', 'Zombie_charred_ash', [36, 20], [0, 2], z=-1),
        part(F, '.'),
        part('Zombie_charred_legs', F, 'Zombie_charred_legs', [22, 50], [0, 0]),
        part('Zombie_charred_body', F, 'Zombie_charred_body', [24, 56], [0, -44], 0.04, 1),
        part('Head', F, position=[-6, -94], z=2),
        part('Zombie_charred_head', F + '/Head', 'Zombie_charred_head', [22, 40]),
        part('Zombie_charred_arm', F, 'Zombie_charred_arm', [8, 4], [-14, -86], 0.7, 3),
    ]
    if with_pickaxe:
        parts.append(part('Zombie_charred_pickaxe', F + '/Zombie_charred_arm', 'Zombie_charred_pickaxe', [6, 36], [6, 36], -0.4, 1))
    return parts

def dump(folder, name, data):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name + '.json'), 'w') as f:
        json.dump(data, f, indent='\t')
        f.write('\n')

def k(t, v, ease=None):
    d = {'time': t, 'value': v}
    if ease: d['ease'] = ease
    return d
def track(path, prop, keys): return {'path': path, 'property': prop, 'keys': keys}

# The figure stands smoking for a moment, shivers, and crumbles into the ash pile, which settles and
# fades: 1.8 s in all, played once.
def crumble(pickaxe=None):
    tracks = [
        track('Ash', 'modulate', [k(0.0, [1, 1, 1, 0]), k(0.6, [1, 1, 1, 0]), k(1.0, [1, 1, 1, 1]), k(1.4, [1, 1, 1, 1]), k(1.8, [1, 1, 1, 0])]),
        track('Ash', 'scale', [k(0.0, [0.3, 0.3]), k(0.6, [0.3, 0.3], 'quad_out'), k(1.1, [1.0, 1.0])]),
        track(F, 'rotation', [k(0.0, 0.0), k(0.2, 0.03), k(0.3, -0.03), k(0.4, 0.02), k(0.5, 0.0)]),
        track(F, 'scale', [k(0.0, [1, 1]), k(0.55, [1, 1], 'quad_in'), k(1.2, [1.25, 0.12])]),
        track(F, 'modulate', [k(0.0, [1, 1, 1, 1]), k(0.9, [1, 1, 1, 1]), k(1.25, [1, 1, 1, 0])]),
        track(F + '/Head', 'position', [k(0.0, [-6, -94]), k(0.55, [-6, -94], 'quad_in'), k(0.95, [-20, -70])]),
        track(F + '/Head', 'rotation', [k(0.0, 0.0), k(0.55, 0.0, 'quad_in'), k(0.95, -0.6)]),
        track(F + '/Zombie_charred_arm', 'rotation', [k(0.0, 0.7), k(0.5, 0.7, 'quad_in'), k(0.9, 1.6)]),
    ]
    if pickaxe is not None:
        tracks.append(track(F + '/Zombie_charred_arm/Zombie_charred_pickaxe', 'visible', [k(0.0, pickaxe)]))
    return {'format': 1, 'length': 1.8, 'tracks': tracks}

# The shards of a blown-up machine: a bolt, a bent plate and a spring, side by side (a sheet of three).
def machine_shards():
    s = '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="16" viewBox="0 0 48 16">\n'
    s += f'  <path d="M3 6 L9 4 L11 8 L5 10 Z" fill="#9AA1A9" {S}/>\n'
    s += f'  <path d="M8 6 L14 12" stroke="#5A5F66" stroke-width="2.5" stroke-linecap="round"/>\n'
    s += f'  <path d="M18 4 L29 3 L30 8 L24 13 L19 11 Z" fill="#8A9098" {S}/>\n'
    s += f'  <path d="M20 6 L27 5" {soft("#D5DADF", 2)}/>\n'
    s += f'  <path d="M35 12 Q33 9 37 8 Q41 7 39 5 Q37 3 41 2 Q45 2 44 5" {soft(INK, 2.5)}/>\n'
    s += f'  <path d="M35 12 Q33 9 37 8 Q41 7 39 5 Q37 3 41 2 Q45 2 44 5" {soft("#C7CCD1", 1.2)}/>\n'
    s += '</svg>\n'
    open(os.path.join(HERE, '..', 'res', 'assets', 'image', 'particles', 'machine_shard.svg'), 'w').write(s)

machine_shards()
legs(); body(); head(); arm(); ash(); pickaxe()
for i in range(6):
    sweep_frame(i)
dump('zombie_charred', 'rig', {'format': 1, 'parts': figure_parts(False)})
dump('zombie_charred', 'ALL_ANIMS', crumble())
dump('zombie_charred_digger', 'rig', {'format': 1, 'parts': figure_parts(True)})
dump('zombie_charred_digger', 'ALL_ANIMS', crumble(True))
dump('zombie_charred_digger', 'ALL_ANIMS2', crumble(False))

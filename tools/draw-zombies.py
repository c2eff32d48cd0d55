#!/usr/bin/env python3
"""Draws the walker zombies: the armour, props and clothes of each kind as SVG parts under
res/assets/reanim/, and each kind's rig folder under res/assets/anim/<kind>/ (its rig.json, built on
the normal zombie's body, and its clips, copied from or made on the normal zombie's). Run it from the
repository root after changing a kind; it rewrites them all. The normal zombie's own parts and clips
are drawn by hand: its rig is written here (the frame every walker shares), its clips only read.

Parts are drawn in their own picture space with their pivot written into the rig; damage stages are
<part>, <part>_damaged1 and <part>_damaged2. Style: res/assets/README.md (palette, 2.5 px ink
silhouettes, 1.5 px inner lines, light from the top left).
"""
import json
import math
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
# ---------------------------------------------------------------------------------------------
# Pens.

OUT = os.path.join(HERE, '..', 'res', 'assets', 'reanim')
INK = '#2B2118'
S = 'stroke="#2B2118" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"'
I = 'stroke="#2B2118" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round" fill="none"'
def soft(col, w=3): return 'stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round" stroke-linejoin="round"' % (col, w)
def write(name, w, h, body):
    s = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    s += ''.join('  ' + line.strip() + '\n' for line in body.strip().splitlines() if line.strip())
    s += '</svg>\n'
    open(os.path.join(OUT, name + '.svg'), 'w').write(s)


# ---------------------------------------------------------------------------------------------
# Armour and props.

# --- cone (plastic traffic cone), pivot at the base's centre [20, 47]
def cone_outline(stage):
    return ['M7 44 L18 5 Q20 1 22 5 L33 44 Z',
            'M7 44 L16 12 L19 9 L17 6 Q21 3 23 7 L33 44 Z',
            'M7 44 L13 22 L16 25 L19 19 L22 24 L25 20 L27 23 L33 44 Z'][stage]
def cone(name, stage, body='#FF7A1A', light='#FFA766', dark='#C2530A', band='#FFFDF5', extra=''):
    outline = cone_outline(stage)
    brim = 'M2 44 Q2 41 6 41 L34 41 Q38 41 38 44 L38 48 Q38 50 35 50 L5 50 Q2 50 2 48 Z' if stage < 2 else \
           'M2 44 Q2 41 6 41 L34 41 Q38 41 38 44 L38 46 L35 49 L31 47 L28 50 L5 50 Q2 50 2 48 Z'
    b = f'''
    <path d="{brim}" fill="{dark}" {S}/>
    <path d="{outline}" fill="{body}" {S}/>
    <path d="M13 28 L27 28 L29.5 36 L10.5 36 Z" fill="{band}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
    <path d="{'M11 38 L16 16' if stage < 2 else 'M11 38 L13.4 27'}" {soft(light)}/>
    <path d="{'M29 39 L25 22' if stage < 2 else 'M29 39 L27 27'}" {soft(dark)}/>
    <path d="M5 44.5 L35 44.5" {soft(light, 2)}/>
    {extra}'''
    if stage == 1:
        b += f'<path d="M22 12 L24 17 L22 20" {I}/>\n'
    if stage >= 1:
        b += f'<path d="M14 37 L17 39" {I}/>\n'
        b += f'<path d="M25 31 Q27 33 26 35" stroke="{dark}" stroke-width="2" fill="none" stroke-linecap="round"/>\n'
    if stage >= 2:
        b += f'<path d="M18 30 L20 34 L18 38 L21 42 M29 40 L31 43" {I}/>\n'
        b += f'<path d="M12 30 Q15 31 14 34" stroke="{dark}" stroke-width="2" fill="none" stroke-linecap="round"/>\n'
    write(name, 40, 52, b)

sfx = ['', '_damaged1', '_damaged2']


def staged(name, draw, *colours, **named):
    """The whole armour and its two damage pictures, drawn by draw(picture, stage, ...)."""
    for i, suffix in enumerate(sfx):
        draw(name + suffix, i, *colours, **named)
staged('Zombie_cone', cone)

# painted cone: the plain traffic cone with a tin of blue paint poured over its tip, the paint running
# down in drips and over the brim, and a splash of yellow from the brush on its side
PAINT, PAINT_L, PAINT_D = '#3F9BD6', '#9ED7F5', '#1F6FA8'
# the paint's lower edge, right to left, with its drips; the top follows the cone's outline
PAINT_RUN = [
    'L25.4 17.5 Q25.9 21 24.6 21.3 Q23.4 21.5 23.3 19.6 L22.6 19 L22.6 25 Q22.6 27 21 27 Q19.4 27 19.4 25 '
    'L19.4 19.4 Q18.4 18.4 17.6 19.6 L17.6 21.8 Q17.6 23.3 16.3 23.3 Q15 23.3 15 21.8 L14.5 17.8',
    'L25.8 17.5 Q26.2 21 25 21.3 Q23.8 21.5 23.6 19.6 L22.6 19 L22.6 25 Q22.6 27 21 27 Q19.4 27 19.4 25 '
    'L19.4 19.4 Q18.4 18.4 17.6 19.6 L17.6 21.8 Q17.6 23.3 16.3 23.3 Q15 23.3 15 21.8 L14.5 17.8',
    'L28.9 30 Q28.5 31.5 27 31 L24.5 30.4 L24.5 34 Q24.5 35.6 23 35.6 Q21.5 35.6 21.5 34 L21.5 30.6 '
    'Q18 29.6 16 31.2 L16 32.6 Q16 34 14.7 34 Q13.4 34 13.4 32.6 L13.4 30.6 L10.8 30']
PAINT_TOP = ['M14.5 17.8 L17.9 5.2 Q20 1 22.1 5.2',
             'M14.5 17.8 L16 12 L19 9 L17 6 Q21 3 23 7',
             'M10.8 30 L13 22 L16 25 L19 19 L22 24 L25 20 L27 23']
PAINT_SHINE = ['M18.4 8 L16.6 15', 'M17.6 9 L16.4 14', 'M12.6 25 L12 28.5']
def splat(x, y, r, col):
    """A splash of paint: a lumpy blob."""
    return (f'<path d="M{x - r} {y} Q{x - r} {y - r} {x} {y - r} Q{x + r * 1.2} {y - r * 1.1} {x + r} {y + r * 0.1} '
            f'Q{x + r * 0.8} {y + r} {x - r * 0.1} {y + r} Q{x - r * 1.1} {y + r * 0.9} {x - r} {y} Z" '
            f'fill="{col}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
def cone_paint(stage):
    s = f'''<path d="{PAINT_TOP[stage]} {PAINT_RUN[stage]} Z" fill="{PAINT}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
    <path d="{PAINT_SHINE[stage]}" {soft(PAINT_L, 2)}/>
    <path d="{cone_outline(stage)}" fill="none" {S}/>
    {splat(13, 38.6, 3.2, '#FFE14D')}
    <path d="M28 41 L33 41 L32.6 45.5 Q32.6 47.2 30.8 47.2 Q29 47.2 29 45.5 L28.6 43 Z" fill="{PAINT}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'''
    return s
def painted_cone(name, stage):
    cone(name, stage, extra=cone_paint(stage))
staged('Zombie_cone_painter', painted_cone)

# --- bucket (a metal pail worn upside down), pivot at the rim's centre [22, 38]
def bucket(name, stage, body='#9AA1A9', light='#D5DADF', dark='#5A5F66', extra=''):
    top = 'M9 6 Q22 2 35 6' if stage < 2 else 'M9 6 Q14 4 16 8 Q19 5 22 9 Q26 4 35 6'
    outline = f'{top} L40 36 Q22 42 4 36 Z'
    b = f'''
    <path d="M6 30 Q0 24 5 16" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/>
    <path d="M6 30 Q0 24 5 16" stroke="{dark}" stroke-width="1.5" fill="none" stroke-linecap="round"/>
    <path d="{outline}" fill="{body}" {S}/>
    <path d="M10 10 L7 33" {soft(light)}/>
    <path d="M35 11 L37 33" {soft(dark)}/>
    <path d="M4 34 Q22 40 40 34" stroke="{dark}" stroke-width="2" fill="none" stroke-linecap="round"/>
    <path d="M8 14 Q22 17 36 14" stroke="{dark}" stroke-width="1.5" fill="none" stroke-linecap="round"/>
    <circle cx="5" cy="16" r="2" fill="{dark}" stroke="{INK}" stroke-width="1.5"/>
    {extra}'''
    if stage >= 1:
        b += f'<path d="M18 20 Q22 18 25 22 Q22 26 18 24 Z" fill="{dark}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M19 21 Q21 20 23 21" stroke="{light}" stroke-width="1.2" fill="none" stroke-linecap="round"/>\n'
    if stage >= 2:
        b += f'<path d="M27 26 Q32 24 34 29 Q30 33 26 30 Z" fill="{dark}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M11 22 L14 26 L12 30" {I}/>\n'
    write(name, 44, 42, b)

staged('Zombie_bucket', bucket)
def bucket_paint():
    return f'''<path d="M12 8 Q16 10 15 16 Q13 20 15 26 Q12 28 11 24 Q12 18 10 14 Z" fill="#E2483D" stroke="{INK}" stroke-width="1.2"/>
    <path d="M26 8 Q33 9 32 13 Q29 15 26 13 Z" fill="#FFE14D" stroke="{INK}" stroke-width="1.2"/>
    <circle cx="31" cy="30" r="2.2" fill="#4CAF50" stroke="{INK}" stroke-width="1"/>
    <circle cx="15" cy="33" r="1.6" fill="#9B6FD1"/>'''
staged('Zombie_bucket_painter', bucket, body='#F3E5C0', light='#FFFDF5', dark='#B8A57C', extra=bucket_paint())

# --- flag on a pole, pivot at the grip [6, 78]
write('Zombie_flag', 50, 104, f'''
<path d="M6 4 L6 100" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
<path d="M6 4 L6 100" stroke="#B77B3E" stroke-width="3" stroke-linecap="round"/>
<path d="M5 6 L5 60" stroke="#E0B06B" stroke-width="1.2" stroke-linecap="round"/>
<path d="M8 8 Q26 4 46 10 L42 20 L47 28 Q28 34 8 38 Z" fill="#B3322A" {S}/>
<path d="M12 12 Q26 9 40 13" stroke="#E2483D" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M10 34 Q26 31 42 27" stroke="#7E2019" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M20 15 Q20 11 25 12 Q29 10 31 14 Q35 15 33 20 Q33 25 27 24 Q22 26 20 22 Q17 19 20 15 Z" fill="#F28C8C" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M24 14 Q26 17 24 21 M28 14 Q30 18 28 22" stroke="#B3322A" stroke-width="1.2" fill="none" stroke-linecap="round"/>
<circle cx="6" cy="4" r="3" fill="#E0B06B" stroke="{INK}" stroke-width="2"/>
''')

# --- screen door, held before the body; pivot at its centre [26, 44]
def door(name, stage):
    b = f'''
    <rect x="3" y="3" width="46" height="82" rx="3" fill="#8B5A2B" {S}/>
    <rect x="9" y="9" width="34" height="32" rx="1.5" fill="#B9BEC7" stroke="{INK}" stroke-width="1.5"/>
    <rect x="9" y="47" width="34" height="32" rx="1.5" fill="#B9BEC7" stroke="{INK}" stroke-width="1.5"/>
    <path d="M13 9 L13 41 M18 9 L18 41 M23 9 L23 41 M28 9 L28 41 M33 9 L33 41 M38 9 L38 41 M9 14 L43 14 M9 20 L43 20 M9 26 L43 26 M9 32 L43 32 M9 37 L43 37" stroke="#8A909C" stroke-width="1" fill="none"/>
    <path d="M13 47 L13 79 M18 47 L18 79 M23 47 L23 79 M28 47 L28 79 M33 47 L33 79 M38 47 L38 79 M9 52 L43 52 M9 58 L43 58 M9 64 L43 64 M9 70 L43 70 M9 75 L43 75" stroke="#8A909C" stroke-width="1" fill="none"/>
    <path d="M5 6 L5 82" {soft('#C08A4B', 2.5)}/>
    <path d="M47 8 L47 82" {soft('#5E3C1C', 2.5)}/>
    <circle cx="42" cy="44" r="3" fill="#D5DADF" stroke="{INK}" stroke-width="1.5"/>'''
    if stage >= 1:
        b += f'<path d="M14 16 L18 14 L20 17 L24 14 L27 19 L24 22 L26 26 L20 25 L17 28 L15 23 L12 21 Z" fill="#2B2118" fill-opacity="0.45" stroke="#5E6470" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M24 14 L28 11 M17 28 L15 32 M12 21 L9 22" stroke="#D5DADF" stroke-width="1.5" stroke-linecap="round"/>\n'
    if stage >= 2:
        b += f'<path d="M20 51 L26 54 L30 49 L34 55 L40 54 L37 61 L41 66 L35 69 L33 76 L27 71 L21 75 L21 67 L15 63 L20 58 Z" fill="#2B2118" fill-opacity="0.45" stroke="#5E6470" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M30 49 L31 44 M41 66 L45 68 M21 75 L18 79 M3 30 L9 33 M43 62 L49 60" stroke="#D5DADF" stroke-width="1.5" stroke-linecap="round"/>\n'
        b += f'<path d="M3 30 L9 33 M43 62 L49 60 M6 58 L9 60" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>\n'
    write(name, 52, 88, b)
staged('Zombie_screendoor', door)

# --- trash can, held before the body; pivot at its centre [25, 32]
def trashcan(name, stage):
    lid = f'''<path d="M4 12 Q25 4 46 12 L46 15 Q25 9 4 15 Z" fill="#D5DADF" {S}/>
    <path d="M20 7 Q25 2 30 7" stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>''' if stage < 2 else ''
    body_top = 'M6 15 Q25 11 44 15' if stage < 2 else 'M6 15 Q12 12 16 16 Q20 12 25 15 Q32 11 44 15'
    b = f'''
    <path d="{body_top} L41 58 Q25 62 9 58 Z" fill="#9AA1A9" {S}/>
    <path d="M14 20 L15 55 M25 19 L25 58 M36 20 L35 55" stroke="#5A5F66" stroke-width="2" fill="none" stroke-linecap="round"/>
    <path d="M10 19 L12 54" {soft('#D5DADF')}/>
    <path d="M40 20 L38 54" {soft('#5A5F66')}/>
    <path d="M8 30 Q25 34 42 30 M9 45 Q25 49 41 45" stroke="#5A5F66" stroke-width="1.5" fill="none"/>
    {lid}'''
    if stage >= 1:
        b += f'<path d="M28 24 Q34 22 36 28 Q33 33 28 31 Z" fill="#5A5F66" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
    if stage >= 2:
        b += f'<path d="M13 36 Q19 33 22 39 Q19 45 13 42 Z" fill="#5A5F66" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M30 44 L34 48 L32 53" {I}/>\n'
    write(name, 50, 64, b)
staged('Zombie_trashcan', trashcan)

# --- a brick worn as a helmet; pivot at its bottom centre [21, 26]
def brick(name, stage):
    top = 'M4 8 L38 6 L40 26 L2 26 Z' if stage < 2 else 'M4 8 L14 7 L17 12 L22 7 L38 6 L40 26 L2 26 Z'
    b = f'''
    <path d="{top}" fill="#B5523A" {S}/>
    <path d="M6 11 L36 9.5" {soft('#D98068', 2.5)}/>
    <path d="M5 11 L4 24" {soft('#D98068', 2.5)}/>
    <path d="M37 10 L38 24" {soft('#7E3524', 2.5)}/>
    <path d="M3 17 L39 16 M15 7.5 L15 16.5 M29 7 L29 16 M9 17 L9 26 M23 16.5 L23 26 M34 16 L34 26" stroke="#7E3524" stroke-width="1.5" fill="none" stroke-linecap="round"/>'''
    if stage >= 1:
        b += f'<path d="M25 9 L27 13 L25 16 M11 19 L13 23" {I}/>\n'
    if stage >= 2:
        b += f'<path d="M30 18 L32 22 L29 25 M17 18 L18 22" {I}/>\n'
        b += f'<path d="M36 20 L40 23 L40 26 L35 26 Z" fill="#7E3524" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
    write(name, 42, 29, b)
staged('Zombie_brick', brick)

# --- a clay water pot worn upside down; pivot at its rim's centre [22, 36]
def water_pot(name, stage):
    top = 'M11 5 Q22 2 33 5' if stage < 2 else 'M11 5 Q15 3 17 8 Q20 4 24 8 Q28 3 33 5'
    b = f'''
    <path d="{top} L36 28 Q22 32 8 28 Z" fill="#C8743E" {S}/>
    <path d="M2 30 Q2 26 8 26 L36 26 Q42 26 42 30 L42 34 Q42 38 36 38 L8 38 Q2 38 2 34 Z" fill="#A85E2E" {S}/>
    <path d="M5 30 L39 30" {soft('#E39B63', 2)}/>
    <path d="M12 9 L10 24" {soft('#E39B63')}/>
    <path d="M32 9 L34 24" {soft('#8A4A22')}/>
    <path d="M14 14 Q22 17 30 14" stroke="#3F9BD6" stroke-width="2.5" fill="none" stroke-linecap="round"/>
    <path d="M13 19 Q22 22 31 19" stroke="#9ED7F5" stroke-width="1.5" fill="none" stroke-linecap="round"/>'''
    if stage >= 1:
        b += f'<path d="M24 8 L26 13 L23 17 L25 22" {I}/>\n'
    if stage >= 2:
        b += f'<path d="M12 27 L15 32 L12 36 M30 27 L28 33" {I}/>\n'
        b += f'<path d="M34 34 L42 33 L42 36 Q40 38 36 38 Z" fill="#6B3A18" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
    write(name, 44, 40, b)
staged('Zombie_water_pot', water_pot)

# --- the ducky tube, round the waist; pivot at its centre [32, 14]
write('Zombie_duckytube', 64, 34, f'''
<path d="M6 18 Q6 8 32 8 Q58 8 58 18 Q58 30 32 30 Q6 30 6 18 Z" fill="#FFE14D" {S}/>
<path d="M12 14 Q20 10 32 10" {soft('#FFF6B0', 3)}/>
<path d="M20 27 Q40 29 54 22" {soft('#FFB300', 3)}/>
<path d="M16 18 Q32 22 48 18" stroke="#C98A00" stroke-width="1.5" fill="none" stroke-linecap="round"/>
<path d="M4 12 Q2 2 10 1 Q17 1 17 9 Q17 15 12 17 Z" fill="#FFE14D" {S}/>
<path d="M4 9 Q-1 10 1 13 Q4 14 6 12 Z" fill="#F5A623" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<circle cx="9" cy="6" r="1.6" fill="#1A1410"/>
<circle cx="8.5" cy="5.4" r="0.6" fill="#FFFFFF" fill-opacity="0.7"/>
''')


# --- seaweed the pool's final wave dresses its ordinary zombies in: draped strands (pivot at the top
# of the drape [14, 3]) and a long strand hanging from an edge (pivot at its top [5, 2])
SEA, SEA_L, SEA_D = '#4F8A3A', '#86B85A', '#2F5A24'
write('Zombie_seaweed_drape', 28, 24, f'''
<path d="M2 4 Q14 0 26 4 Q27 10 24 14 Q22 20 20 16 Q19 11 16 13 Q14 22 11 17 Q10 11 7 13 Q5 20 3 15 Q1 9 2 4 Z" fill="{SEA}" {S}/>
<path d="M5 6 Q12 3 20 5" {soft(SEA_L, 2)}/>
<path d="M14 6 Q15 10 14 14 M21 7 Q22 10 21 13" stroke="{SEA_D}" stroke-width="1.5" fill="none" stroke-linecap="round"/>
''')
write('Zombie_seaweed_strand', 12, 34, f'''
<path d="M3 2 Q9 2 8 8 Q6 14 9 20 Q11 27 7 32 Q4 33 4 29 Q6 24 3 19 Q0 12 3 2 Z" fill="{SEA}" {S}/>
<path d="M4 5 Q3 12 5 18" {soft(SEA_L, 1.5)}/>
<path d="M8 22 Q9 26 7 29" stroke="{SEA_D}" stroke-width="1.5" fill="none" stroke-linecap="round"/>
''')


# ---------------------------------------------------------------------------------------------
# Clothes and bodies.

SKIN, SKIN_D, SKIN_L = '#9DB78E', '#6E8F6A', '#C5D8B2'

def upper_arm(name, sleeve, sleeve_l, extra=''):
    write(name, 16, 32, f'''
    <rect x="2" y="1" width="12" height="29" rx="6" fill="{sleeve}" {S}/>
    <path d="M5 6 L5 24" {soft(sleeve_l, 2.5)}/>
    {extra}''')

def lower_arm(name, sleeve, sleeve_l, skin=SKIN):
    write(name, 16, 40, f'''
    <rect x="4" y="14" width="8" height="14" rx="3" fill="{skin}" {S}/>
    <rect x="2" y="1" width="12" height="17" rx="5" fill="{sleeve}" {S}/>
    <path d="M5 5 L5 14" {soft(sleeve_l, 2.5)}/>
    <path d="M3 29 Q3 25 8 25 Q13 25 13 30 Q13 37 8 38 Q3 37 3 29 Z" fill="{skin}" {S}/>
    <path d="M5 34 L4 38 M8 35 L8 39 M11 34 L12 38" {I}/>''')

def upper_leg(name, cloth, cloth_l):
    write(name, 18, 30, f'''
    <rect x="2" y="1" width="14" height="27" rx="5" fill="{cloth}" {S}/>
    <path d="M6 6 L6 22" {soft(cloth_l, 2.5)}/>''')

def lower_leg(name, cloth, cloth_l, shoe, shoe_l):
    write(name, 30, 32, f'''
    <rect x="10" y="1" width="13" height="22" rx="4" fill="{cloth}" {S}/>
    <path d="M13 5 L13 19" {soft(cloth_l, 2.5)}/>
    <path d="M3 27 Q3 20 12 20 L23 20 Q27 21 27 27 L27 30 L3 30 Z" fill="{shoe}" {S}/>
    <path d="M6 24 Q9 22 13 23" {soft(shoe_l, 2)}/>''')

def arms(owner, sleeve, sleeve_l, sleeve_far, sleeve_far_l, skin=SKIN, skin_far=SKIN_D, extra_upper=''):
    upper_arm(owner + '_outerarm_upper', sleeve, sleeve_l, extra_upper)
    lower_arm(owner + '_outerarm_lower', sleeve, sleeve_l, skin)
    upper_arm(owner + '_innerarm_upper', sleeve_far, sleeve_far_l, extra_upper)
    lower_arm(owner + '_innerarm_lower', sleeve_far, sleeve_far_l, skin_far)

def legs(owner, cloth, cloth_l, cloth_far, cloth_far_l, shoe='#44372B', shoe_far='#33291F', shoe_l='#7D6852'):
    upper_leg(owner + '_outerleg_upper', cloth, cloth_l)
    lower_leg(owner + '_outerleg_lower', cloth, cloth_l, shoe, shoe_l)
    upper_leg(owner + '_innerleg_upper', cloth_far, cloth_far_l)
    lower_leg(owner + '_innerleg_lower', cloth_far, cloth_far_l, shoe_far, shoe_l)

# --- football: a red jersey with shoulder pads, white trousers
PAD = f'<path d="M1 8 Q1 0 8 0 Q15 0 15 8 Q15 12 8 12 Q1 12 1 8 Z" fill="#C2362D" {S}/>'
def jersey_body(name, jersey, jersey_l, jersey_d, stripe):
    write(name, 50, 52, f'''
    <path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{jersey}" {S}/>
    <path d="M9 12 Q10 28 12 42" {soft(jersey_l)}/>
    <path d="M37 16 L40 41" {soft(jersey_d)}/>
    <path d="M14 6 Q20 11 26 5" fill="none" stroke="{stripe}" stroke-width="3" stroke-linecap="round"/>
    <path d="M10 30 L39 27 M10 36 L40 33" stroke="{stripe}" stroke-width="3" fill="none" stroke-linecap="round"/>
    <path d="M2 12 Q2 2 14 2 Q24 4 24 12 Q22 20 12 20 Q2 20 2 12 Z" fill="{jersey}" {S}/>
    <path d="M6 9 Q8 5 14 5" {soft(jersey_l, 2.5)}/>
    <path d="M17 16 Q24 10 34 12 Q40 16 36 21" fill="{jersey_d}" {S}/>''')

jersey_body('Zombie_football_body', '#E2483D', '#F08A7F', '#A8302A', '#FFFDF5')
arms('Zombie_football', '#E2483D', '#F08A7F', '#A8302A', '#C2362D')
legs('Zombie_football', '#D8D2C0', '#FFFDF5', '#A9A390', '#C9C2AE', shoe='#2B2118', shoe_far='#1A1410')
jersey_body('Zombie_black_football_body', '#33291F', '#5B4A3A', '#1A1410', '#FFB300')
arms('Zombie_black_football', '#33291F', '#5B4A3A', '#1A1410', '#33291F')
legs('Zombie_black_football', '#3F4B5C', '#5A6A80', '#2F3846', '#3F4B5C', shoe='#1A1410', shoe_far='#1A1410')

def helmet(name, stage, shell, shell_l, shell_d, stripe, mask, crack=INK):
    top = 'M5 16 Q8 3 26 3 Q44 4 45 26 L45 36 Q38 38 33 33 L27 32 Q25 22 19 13 Q12 11 5 16 Z'
    b = f'''
    <path d="{top}" fill="{shell}" {S}/>
    <path d="M10 12 Q16 6 26 6" {soft(shell_l, 3)}/>
    <path d="M41 16 Q44 24 42 32" {soft(shell_d, 3)}/>
    <path d="M24 3.5 Q30 14 31 31" stroke="{stripe}" stroke-width="4" fill="none" stroke-linecap="round"/>
    <path d="M3 27 Q14 29 27 30 M4 35 Q15 36 27 33 M10 16 L9 37" stroke="{INK}" stroke-width="4.5" fill="none" stroke-linecap="round"/>
    <path d="M3 27 Q14 29 27 30 M4 35 Q15 36 27 33 M10 16 L9 37" stroke="{mask}" stroke-width="2" fill="none" stroke-linecap="round"/>
    <circle cx="36" cy="26" r="3" fill="{shell_d}" stroke="{INK}" stroke-width="1.5"/>'''
    if stage >= 1:
        b += f'<path d="M28 8 L31 13 L29 17 L33 21" {I.replace(INK, crack)}/>\n'
        b += f'<path d="M33 12 Q36 14 35 17" stroke="{shell_d}" stroke-width="2" fill="none" stroke-linecap="round"/>\n'
    if stage >= 2:
        b += f'<path d="M12 14 L16 18 L14 23 M37 30 L41 27" {I.replace(INK, crack)}/>\n'
        b += f'<path d="M18 10 Q22 12 25 10 L24 16 Q20 18 18 15 Z" fill="{shell_d}" {S}/>\n'
    write(name, 48, 42, b)
staged('Zombie_football_helmet', helmet, '#E2483D', '#F08A7F', '#A8302A', '#FFFDF5', '#B9BEC7')
staged('Zombie_black_football_helmet', helmet, '#33291F', '#5B4A3A', '#1A1410', '#FFB300', '#D5DADF', '#B9BEC7')


# ---------------------------------------------------------------------------------------------
# The newspaper zombie.

# glasses drawn in the head's own frame (46 x 42, the head's pivot [24, 38])
write('Zombie_paper_glasses', 46, 42, f'''
<circle cx="13" cy="19" r="8.5" fill="#FFFDF5" fill-opacity="0.25" stroke="{INK}" stroke-width="2.5"/>
<circle cx="28" cy="17" r="6.5" fill="#FFFDF5" fill-opacity="0.25" stroke="{INK}" stroke-width="2.5"/>
<path d="M34.5 17 L40 21" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>
<path d="M8 15 Q10 13 13 13" stroke="#FFFFFF" stroke-width="1.5" stroke-opacity="0.8" fill="none" stroke-linecap="round"/>
''')
# the raging head: the ordinary head with red-rimmed eyes, brows down, teeth bared
write('Zombie_paper_madhead', 46, 42, f'''
<path d="M34 22 Q42 22 41 29 Q40 34 34 33" fill="#9DB78E" {S}/>
<path d="M5 22 Q4 6 21 3 Q37 2 38 18 Q40 32 30 38 Q18 42 10 36 Q5 31 5 22 Z" fill="#A7B58A" {S}/>
<path d="M9 14 Q12 7 20 6" stroke="#C5D8B2" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M34 20 Q35 31 27 36" stroke="#6E8F6A" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M15 4 Q14 0 18 1 M22 3 Q23 -1 27 2 M28 4 Q31 1 33 5" {I}/>
<circle cx="13" cy="19" r="7" fill="#F28C8C" {S}/>
<circle cx="13" cy="19" r="4.2" fill="#F4F1D0"/>
<circle cx="12" cy="20" r="2.2" fill="#B3322A"/>
<circle cx="28" cy="17" r="5" fill="#F28C8C" {S}/>
<circle cx="28" cy="17" r="2.8" fill="#F4F1D0"/>
<circle cx="27.5" cy="17.5" r="1.5" fill="#B3322A"/>
<path d="M5 12 L19 15 M23 14 L33 9" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M15 28 Q21 25 27 28 L26 32 Q21 30 16 32 Z" fill="#F4F1D0" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M18 27 L18 31 M21 26.5 L21 30.5 M24 27 L24 31" stroke="{INK}" stroke-width="1" fill="none"/>
''')
# the newspaper, held open; pivot at its centre [23, 26]
def paper(name, stage):
    if stage == 0:
        sheet = 'M3 4 L43 2 L44 48 L4 50 Z'
    elif stage == 1:
        sheet = 'M3 4 L43 2 L44 40 L39 43 L41 48 L4 50 Z'
    else:
        sheet = 'M3 4 L30 3 L27 10 L33 15 L28 22 L34 28 L29 34 L35 40 L31 49 L4 50 Z'
    lines = 'M8 12 L20 11.6 M8 16 L20 15.6 M8 20 L20 19.6 M8 30 L38 29 M8 34 L38 33 M8 38 L38 37 M8 42 L30 41.4'
    b = f'''
    <path d="{sheet}" fill="#F3E5C0" {S}/>
    <path d="M23 3 L24 49" stroke="#C9B88E" stroke-width="2" fill="none"/>
    <path d="M5 6 L5 47" {soft('#FFFDF5', 2)}/>
    <rect x="25" y="9" width="13" height="13" rx="1" fill="#B9BEC7" stroke="#8A909C" stroke-width="1"/>
    <path d="M27 20 Q31 13 36 20" fill="#8A909C"/>
    <path d="{lines}" stroke="#8A909C" stroke-width="1.5" fill="none" stroke-linecap="round"/>
    <path d="M8 6.5 L40 5" stroke="#3A2A1A" stroke-width="2.5" fill="none" stroke-linecap="round"/>'''
    if stage >= 1:
        b += f'<path d="M12 24 L15 22 L18 25 L16 28 L12 27 Z" fill="#2B2118" fill-opacity="0.5" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n'
    if stage >= 2:
        b += f'<path d="M9 40 L13 38 L16 42 L12 45 Z" fill="#2B2118" fill-opacity="0.5" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n'
    if stage == 2:
        b = b.replace('M8 30 L38 29 M8 34 L38 33 M8 38 L38 37 M8 42 L30 41.4', 'M8 30 L26 29.4 M8 34 L26 33.4 M8 38 L26 37.4 M8 42 L24 41.4')
        b = b.replace('<rect x="25" y="9" width="13" height="13" rx="1" fill="#B9BEC7" stroke="#8A909C" stroke-width="1"/>', '')
        b = b.replace('<path d="M27 20 Q31 13 36 20" fill="#8A909C"/>', '')
        b = b.replace('M8 6.5 L40 5', 'M8 6.5 L27 5.7')
    write(name, 47, 53, b)
staged('Zombie_paper_paper', paper)


# ---------------------------------------------------------------------------------------------
# The armoured zombie, the gourmet and the yeti.

M, ML, MD = '#9AA1A9', '#D5DADF', '#5A5F66'

# --- armoured zombie: breastplate, pauldrons, a helm open at the face
write('Zombie_armored_body', 50, 52, f'''
<path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{M}" {S}/>
<path d="M9 12 Q10 28 12 42" {soft(ML)}/>
<path d="M37 16 L40 41" {soft(MD)}/>
<path d="M13 6 Q22 14 30 5" fill="none" stroke="{INK}" stroke-width="1.5"/>
<path d="M20 10 L24 44" stroke="{MD}" stroke-width="2" fill="none" stroke-linecap="round"/>
<path d="M9 32 Q25 30 40 31" stroke="{INK}" stroke-width="1.5" fill="none"/>
<path d="M9 38 Q25 36 41 37" stroke="{INK}" stroke-width="1.5" fill="none"/>
<circle cx="12" cy="34.5" r="1.3" fill="{INK}"/><circle cx="38" cy="33.5" r="1.3" fill="{INK}"/>
<path d="M15 14 Q17 18 16 24" {soft('#FFFFFF', 2)} stroke-opacity="0.7"/>
''')
PAULDRON = f'<path d="M0 9 Q0 -1 8 -1 Q16 -1 16 9 Q12 12 8 12 Q4 12 0 9 Z" fill="{M}" {S}/><path d="M3 5 Q5 2 9 2" {soft(ML, 2)}/>'
arms('Zombie_armored', M, ML, MD, M, extra_upper=PAULDRON)
# the helm in the head's frame shifted by (1, 5) (its pivot [25, 43] on the head's [24, 38]): a crested
# dome down to the brow, a guard over the ear and the nape, and the face open from the brow to the chin,
# so both eyes (the big one at [14, 21], the small one at [29, 19] before the shift) stay in sight
write('Zombie_armored_helmet', 48, 47, f'''
<g transform="translate(0 3)">
<path d="M3 15 Q2 1 24 1 Q45 1 46 20 L46 38 Q42 42 37 39 L36 31 Q34.5 22 37.5 13 Q22 9 8 11.5 Q4.5 12.5 3 15 Z" fill="{M}" {S}/>
<path d="M8 8 Q13 3.5 24 3.5" {soft(ML)}/>
<path d="M43 14 Q45 26 43 36" {soft(MD)}/>
<path d="M24 1.5 Q27 5 28 9.5" stroke="{MD}" stroke-width="2" fill="none" stroke-linecap="round"/>
<path d="M19.5 2 Q19.5 -2.8 25 -2.8 Q30.5 -2.8 30.5 2 Z" fill="#E2483D" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M4 13.5 Q8 11 22 10 Q31 10 37.5 12.5" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M4 13.5 Q8 11 22 10 Q31 10 37.5 12.5" stroke="{ML}" stroke-width="2" fill="none" stroke-linecap="round"/>
<path d="M37.5 14 Q35.5 22 37 31" stroke="{MD}" stroke-width="2" fill="none" stroke-linecap="round"/>
<circle cx="41" cy="24" r="1.5" fill="{INK}"/><circle cx="41" cy="32" r="1.5" fill="{INK}"/>
<circle cx="12" cy="6.5" r="1.2" fill="{INK}"/><circle cx="34" cy="6" r="1.2" fill="{INK}"/>
</g>
''')

# --- gourmet: the chef's toque, white jacket with a neckerchief, checked trousers
W, WL, WD = '#FFFDF5', '#FFFFFF', '#C9C2AE'
write('Zombie_gourmet_hat', 40, 40, f'''
<path d="M9 36 L8 22 Q1 20 3 12 Q5 5 12 7 Q14 0 21 1 Q28 0 30 7 Q37 5 38 13 Q39 20 32 22 L31 36 Z" fill="{W}" {S}/>
<path d="M8 30 Q20 33 31 30" stroke="{WD}" stroke-width="1.5" fill="none"/>
<path d="M7 12 Q9 8 13 9 M16 5 Q19 3 23 4" {soft(WL, 2)}/>
<path d="M28 12 Q32 16 30 20 M18 14 L19 22 M24 13 L25 22" stroke="{WD}" stroke-width="1.5" fill="none" stroke-linecap="round"/>
''')
write('Zombie_gourmet_body', 50, 52, f'''
<path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{W}" {S}/>
<path d="M9 12 Q10 28 12 42" {soft(WL)}/>
<path d="M37 16 L40 41" {soft(WD)}/>
<path d="M12 6 Q20 14 28 5 L24 16 L17 16 Z" fill="#E2483D" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<circle cx="17" cy="24" r="1.6" fill="{INK}"/><circle cx="18" cy="32" r="1.6" fill="{INK}"/><circle cx="19" cy="40" r="1.6" fill="{INK}"/>
<circle cx="28" cy="23" r="1.6" fill="{INK}"/><circle cx="30" cy="31" r="1.6" fill="{INK}"/><circle cx="31" cy="39" r="1.6" fill="{INK}"/>
<path d="M23 17 L26 46" stroke="{WD}" stroke-width="1.5" fill="none"/>
''')
arms('Zombie_gourmet', W, WL, WD, W)
def checked_leg_upper(name, base, dark):
    write(name, 18, 30, f'''
    <rect x="2" y="1" width="14" height="27" rx="5" fill="{base}" {S}/>
    <path d="M4 7 L14 7 M4 13 L14 13 M4 19 L14 19 M4 25 L14 25 M6 2 L6 27 M12 2 L12 27" stroke="{dark}" stroke-width="1.5" fill="none"/>''')
def checked_leg_lower(name, base, dark, shoe):
    write(name, 30, 32, f'''
    <rect x="10" y="1" width="13" height="22" rx="4" fill="{base}" {S}/>
    <path d="M11 6 L22 6 M11 12 L22 12 M11 18 L22 18 M14 2 L14 21 M19 2 L19 21" stroke="{dark}" stroke-width="1.5" fill="none"/>
    <path d="M3 27 Q3 20 12 20 L23 20 Q27 21 27 27 L27 30 L3 30 Z" fill="{shoe}" {S}/>
    <path d="M6 24 Q9 22 13 23" {soft('#5A6A80', 2)}/>''')
checked_leg_upper('Zombie_gourmet_outerleg_upper', '#D8D2C0', '#5A5F66')
checked_leg_lower('Zombie_gourmet_outerleg_lower', '#D8D2C0', '#5A5F66', '#2B2118')
checked_leg_upper('Zombie_gourmet_innerleg_upper', '#A9A390', '#3F4B5C')
checked_leg_lower('Zombie_gourmet_innerleg_lower', '#A9A390', '#3F4B5C', '#1A1410')

# --- yeti: white fur, ice-blue skin, a shaggy head with small horns
F, FL, FD = '#F4F6F8', '#FFFFFF', '#B9BEC7'
B, BL, BD = '#8FD8FF', '#C9EEFF', '#4FA3CF'
write('Zombie_yeti_head', 52, 48, f'''
<path d="M12 8 Q8 0 14 1 Q16 4 17 8 Z" fill="{BD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
<path d="M34 7 Q36 -1 41 2 Q40 6 38 9 Z" fill="{BD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
<path d="M6 28 L2 24 L6 20 L3 14 L9 11 L10 5 L17 7 L22 3 L28 6 L34 3 L38 8 L45 8 L45 14 L50 19 L46 24 L49 30 L44 34 L45 40 L38 41 L33 46 L27 43 L20 46 L15 41 L8 42 L8 35 L3 32 Z" fill="{F}" {S}/>
<path d="M10 14 Q14 9 22 8" {soft(FL)}/>
<path d="M44 20 Q45 32 36 40" {soft(FD)}/>
<path d="M9 26 Q8 14 22 13 Q34 12 36 24 Q37 35 26 38 Q12 39 9 26 Z" fill="{B}" {S}/>
<path d="M12 20 Q15 15 21 15" {soft(BL, 2)}/>
<circle cx="16" cy="23" r="5.5" fill="#F4F1D0" {S}/>
<circle cx="15" cy="24" r="2.2" fill="#1A1410"/>
<circle cx="29" cy="22" r="4" fill="#F4F1D0" {S}/>
<circle cx="28.5" cy="22.5" r="1.6" fill="#1A1410"/>
<circle cx="15" cy="21.5" r="1.1" fill="#FFFFFF" fill-opacity="0.7"/>
<path d="M11 16 L20 18 M25 18 L32 16" stroke="{INK}" stroke-width="2" fill="none" stroke-linecap="round"/>
''')
write('Zombie_yeti_jaw', 26, 16, f'''
<path d="M2 2 Q13 0 24 2 Q24 12 14 14 Q4 13 2 2 Z" fill="{B}" {S}/>
<path d="M6 3 L7 7 L9 3 M15 3 L16 7 L18 3" fill="#F4F1D0" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>
<path d="M7 11 Q13 13 19 10" {soft(BD, 2)}/>
''')
write('Zombie_yeti_body', 54, 56, f'''
<path d="M5 10 L10 5 L16 6 L22 2 L28 5 L34 4 L37 10 L42 16 L40 22 L45 28 L42 34 L47 40 L42 46 L44 52 L34 51 L28 55 L22 51 L14 53 L11 47 L6 44 L9 38 L4 32 L8 26 L3 20 L7 15 Z" fill="{F}" {S}/>
<path d="M9 14 L11 40" {soft(FL)}/>
<path d="M40 24 L42 46" {soft(FD)}/>
<path d="M16 20 L19 24 L22 20 M26 30 L29 34 L32 30 M14 38 L17 42 L20 38" stroke="{FD}" stroke-width="1.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
''')
def fur_upper(name, fur, shade):
    write(name, 18, 34, f'''
    <path d="M2 6 Q2 1 9 1 Q16 1 16 6 L17 12 L15 17 L17 23 L15 29 Q9 33 3 29 L1 23 L3 17 L1 11 Z" fill="{fur}" {S}/>
    <path d="M5 7 L5 26" {soft(shade, 2.5)}/>''')
def fur_lower(name, fur, shade, skin):
    write(name, 18, 42, f'''
    <path d="M3 29 Q3 25 9 25 Q15 25 15 30 Q15 38 9 40 Q3 38 3 29 Z" fill="{skin}" {S}/>
    <path d="M5 35 L4 40 M9 36 L9 41 M13 35 L14 40" {I}/>
    <path d="M2 5 Q2 1 9 1 Q16 1 16 5 L17 11 L15 16 L17 22 L14 27 Q9 29 4 27 L1 22 L3 16 L1 10 Z" fill="{fur}" {S}/>
    <path d="M5 6 L5 21" {soft(shade, 2.5)}/>''')
fur_upper('Zombie_yeti_outerarm_upper', F, FL)
fur_lower('Zombie_yeti_outerarm_lower', F, FL, B)
fur_upper('Zombie_yeti_innerarm_upper', FD, F)
fur_lower('Zombie_yeti_innerarm_lower', FD, F, BD)
def fur_leg_upper(name, fur, shade):
    write(name, 20, 32, f'''
    <path d="M2 4 Q2 1 10 1 Q18 1 18 4 L19 11 L17 17 L19 23 L16 29 Q10 31 4 29 L1 23 L3 17 L1 11 Z" fill="{fur}" {S}/>
    <path d="M6 6 L6 24" {soft(shade, 2.5)}/>''')
def fur_leg_lower(name, fur, shade, foot):
    write(name, 32, 34, f'''
    <path d="M10 2 L23 2 L24 9 L22 15 L24 21 L9 21 L11 15 L9 9 Z" fill="{fur}" {S}/>
    <path d="M2 28 Q2 19 13 19 L24 19 Q30 20 30 27 L30 32 L2 32 Z" fill="{foot}" {S}/>
    <path d="M4 32 L4 28 M10 32 L10 28 M16 32 L16 28" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>
    <path d="M6 23 Q10 21 15 22" {soft(shade, 2)}/>''')
fur_leg_upper('Zombie_yeti_outerleg_upper', F, FL)
fur_leg_lower('Zombie_yeti_outerleg_lower', F, FL, B)
fur_leg_upper('Zombie_yeti_innerleg_upper', FD, F)
fur_leg_lower('Zombie_yeti_innerleg_lower', FD, F, BD)


# ---------------------------------------------------------------------------------------------
# Rigs and clips.

ROOT = os.path.join(HERE, '..', 'res', 'assets', 'anim')
BC = 'Body/BodyCorrect'
H = BC + '/Head'
def tex(n): return 'res://assets/reanim/%s.svg' % n
def part(name, parent=BC, texture=None, pivot=None, position=None, rotation=None, z=None, visible=None, cls=None, scale=None):
    p = {'name': name, 'parent': parent}
    if cls: p['class'] = cls
    if texture: p['texture'] = tex(texture)
    if pivot is not None: p['pivot'] = pivot
    if position is not None: p['position'] = position
    if rotation is not None: p['rotation'] = rotation
    if scale is not None: p['scale'] = scale
    if z is not None: p['z'] = z
    if visible is not None: p['visible'] = visible
    return p

def elbow(shoulder, rot, length=25):
    return [round(shoulder[0] - length * math.sin(rot), 1), round(shoulder[1] + length * math.cos(rot), 1)]

DROP_Y = -8
def base(t=None):
    """The normal body; t overrides textures by part name."""
    t = t or {}
    g = lambda n: t.get(n, n)
    sh_out, rot_out = [-14, -84], 0.9
    e = elbow(sh_out, rot_out)
    parts = [
        part('_ground', visible=False),
        part('Anim_innerarm', position=[-4, -86], rotation=0.75, z=-3),
        part('Zombie_innerarm_upper', BC + '/Anim_innerarm', g('Zombie_innerarm_upper'), [8, 4]),
        part('Zombie_innerarm_lower', BC + '/Anim_innerarm/Zombie_innerarm_upper', g('Zombie_innerarm_lower'), [8, 3], [0, 25], 0.35),
        part('Zombie_innerleg_upper', BC, g('Zombie_innerleg_upper'), [9, 3], [6, -51], -0.1, -2),
        part('Zombie_innerleg_lower', BC + '/Zombie_innerleg_upper', g('Zombie_innerleg_lower'), [16, 3], [0, 24], 0.1),
        part('Zombie_body', BC, g('Zombie_body'), [24, 44], [0, -50]),
        part('Zombie_outerleg_upper', BC, g('Zombie_outerleg_upper'), [9, 3], [-4, -51], 0.1, 1),
        part('Zombie_outerleg_lower', BC + '/Zombie_outerleg_upper', g('Zombie_outerleg_lower'), [16, 3], [0, 24], -0.1),
        part('Head', BC, position=[-6, -87], z=2),
        part('Anim_head1', BC + '/Head', g('Zombie_head'), [24, 38]),  # the head the game looks up
        part('Zombie_jaw', BC + '/Head', g('Zombie_jaw'), [18, 3], [-2, -9], z=1),
        part('Zombie_outerarm_upper', BC, g('Zombie_outerarm_upper'), [8, 4], sh_out, rot_out, 3),
        part('Zombie_outerarm_lower', BC + '/Zombie_outerarm_upper', g('Zombie_outerarm_lower'), [8, 3], [0, 25], 0.35),
        part('ZombieArm1Drop', BC, position=[0, DROP_Y], z=3, visible=False, cls='ZombieArm1Drop'),
        part('Zombie_outerarm_lower', BC + '/ZombieArm1Drop', g('Zombie_outerarm_lower'), [8, 3], [e[0], e[1] - DROP_Y], round(rot_out + 0.35, 2)),
        part('ZombieHeadDrop', BC, position=[0, DROP_Y], z=2, visible=False, cls='ZombieHeadDrop'),
        part('Head', BC + '/ZombieHeadDrop', position=[-6, -87 - DROP_Y]),
        part('Zombie_head', BC + '/ZombieHeadDrop/Head', g('Zombie_head'), [24, 38]),
        part('Zombie_jaw', BC + '/ZombieHeadDrop/Head', g('Zombie_jaw'), [18, 3], [-2, -9], z=1),
    ]
    return parts

def pool_dress(parts, bucket=None):
    """The ordinary zombie's kinds carry the ducky tube (hidden; the pool shows it) and the seaweed that
    the pool's final wave shows: two strands on the head (under what it wears), two on the tube, one on
    the arm, and one on the bucket if it wears one."""
    weed = lambda name, parent, picture, pivot, position, rotation=None, z=None: part(
        name, parent, picture, pivot, position, rotation, z, False)
    parts = insert_after(parts, H + '/Zombie_jaw', [
        weed('ZombieSeaweed3', H, 'Zombie_seaweed_drape', [14, 3], [-4, -34], -0.15, 2),
        weed('ZombieSeaweed2', H, 'Zombie_seaweed_strand', [5, 2], [14, -22], -0.2, 2)])
    i = next(k for k, p in enumerate(parts) if p['parent'] + '/' + p['name'] == H)
    parts[i:i] = [part('Zombie_duckytube', BC, position=[-2, -47], z=2, visible=False),
                  part('Zombie_duckytube', BC + '/Zombie_duckytube', 'Zombie_duckytube', [32, 14]),
                  weed('ZombieSeaweed', BC + '/Zombie_duckytube/Zombie_duckytube', 'Zombie_seaweed_drape', [14, 3], [-8, -8], 0.1),
                  weed('ZombieSeaweed2', BC + '/Zombie_duckytube/Zombie_duckytube', 'Zombie_seaweed_strand', [5, 2], [16, -2], 0.15)]
    parts = insert_after(parts, BC + '/Zombie_outerarm_upper', [
        part('Zombie_outerarm_upper', BC + '/Zombie_outerarm_upper'),
        weed('ZombieSeaweed4', BC + '/Zombie_outerarm_upper/Zombie_outerarm_upper', 'Zombie_seaweed_strand', [5, 2], [2, 6], 0.0, 1)])
    if bucket:
        parts = insert_after(parts, H + '/' + bucket, [
            weed('ZombieSeaweed4', H + '/' + bucket, 'Zombie_seaweed_drape', [14, 3], [-2, -34], 0.1, 1)])
    return parts

def insert_after(parts, after_path, new):
    """Inserts the new parts right after the part at after_path (parent/name)."""
    for i, p in enumerate(parts):
        if p['parent'] + '/' + p['name'] == after_path:
            return parts[:i + 1] + new + parts[i + 1:]
    raise KeyError(after_path)

def dump_rig(folder, parts):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    lines = ['{', '\t"format": 1,', '\t"parts": [']
    out = []
    for p in parts:
        s = json.dumps(p, ensure_ascii=False, separators=(', ', ': '))
        out.append('\t\t' + s)
    lines.append(',\n'.join(out))
    lines += ['\t]', '}']
    open(os.path.join(ROOT, folder, 'rig.json'), 'w').write('\n'.join(lines) + '\n')

def copy_clips(folder, names, src='zombie_norm'):
    for n in names:
        shutil.copyfile(os.path.join(ROOT, src, n + '.json'), os.path.join(ROOT, folder, n + '.json'))


def write_clip(folder, name, clip):
    lines = ['{', '\t"format": 1,', '\t"length": %s,' % clip['length']]
    if 'loop' in clip: lines.append('\t"loop": %s,' % ('true' if clip['loop'] else 'false'))
    sections = []
    tr = ['\t"tracks": [']
    tr.append(',\n'.join('\t\t' + json.dumps(t, ensure_ascii=False, separators=(', ', ': ')) for t in clip['tracks']))
    tr.append('\t]')
    sections.append('\n'.join(tr))
    if clip.get('methods'):
        m = ['\t"methods": [']
        m.append(',\n'.join('\t\t' + json.dumps(x, separators=(', ', ': ')) for x in clip['methods']))
        m.append('\t]')
        sections.append('\n'.join(m))
    if clip.get('root_motion'):
        sections.append('\t"root_motion": ' + json.dumps(clip['root_motion'], separators=(', ', ': ')))
    lines.append(',\n'.join(sections))
    lines.append('}')
    open(os.path.join(ROOT, folder, name + '.json'), 'w').write('\n'.join(lines) + '\n')

def load(folder, name):
    return json.load(open(os.path.join(ROOT, folder, name + '.json')))
def track(path, prop, keys):
    return {'path': path, 'property': prop, 'keys': keys}
def k(t, v, ease=None):
    d = {'time': t, 'value': v}
    if ease: d['ease'] = ease
    return d
dump_rig('zombie_norm', pool_dress(base()))

# The ordinary zombie's second idle, walk and death: the kinds of the ordinary zombie's class draw one
# of each at random, and every kind with its body carries them.
def norm_variants():
    ia, oa = BC + '/Anim_innerarm', BC + '/Zombie_outerarm_upper'
    idle2 = {'length': 2.4, 'loop': True, 'tracks': [
        track(H, 'rotation', [k(0.0, 0.16, 'sine_in_out'), k(1.2, 0.24, 'sine_in_out'), k(2.4, 0.16)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0.0, 0.2), k(1.2, 0.3), k(2.4, 0.2)]),
        track(oa, 'rotation', [k(0.0, 0.35, 'sine_in_out'), k(1.2, 0.45, 'sine_in_out'), k(2.4, 0.35)]),
        track(ia, 'rotation', [k(0.0, 0.3, 'sine_in_out'), k(1.2, 0.2, 'sine_in_out'), k(2.4, 0.3)]),
        track(BC + '/Zombie_body', 'rotation', [k(0.0, 0.04, 'sine_in_out'), k(1.2, 0.08, 'sine_in_out'), k(2.4, 0.04)]),
        track(BC, 'position', [k(0.0, [0, 0], 'sine_in_out'), k(1.2, [0, 2], 'sine_in_out'), k(2.4, [0, 0])])]}
    write_clip('zombie_norm', 'idle2', idle2)
    # a dragging walk: the near leg swings short and the body dips on it, over the same stride
    walk2 = load('zombie_norm', 'walk')
    walk2['length'] = 1.8
    walk2['tracks'] = [
        track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0.0, 0.2, 'sine_in_out'), k(0.9, -0.1, 'sine_in_out'), k(1.8, 0.2)]),
        track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0.0, -0.3, 'sine_in_out'), k(0.9, 0.4, 'sine_in_out'), k(1.8, -0.3)]),
        track(oa, 'rotation', [k(0.0, 0.9, 'sine_in_out'), k(0.9, 1.0, 'sine_in_out'), k(1.8, 0.9)]),
        track(ia, 'rotation', [k(0.0, 0.5, 'sine_in_out'), k(0.9, 0.3, 'sine_in_out'), k(1.8, 0.5)]),
        track(BC, 'position', [k(0.0, [0, 0]), k(0.45, [0, -1]), k(0.9, [0, 3], 'quad_out'), k(1.35, [0, -1]), k(1.8, [0, 0])]),
        track(BC + '/Zombie_body', 'rotation', [k(0.0, 0.0), k(0.9, 0.06), k(1.8, 0.0)]),
        track(H, 'rotation', [k(0.0, 0.12), k(0.9, 0.2), k(1.8, 0.12)])]
    walk2['root_motion']['keys'][-1]['time'] = 1.8
    write_clip('zombie_norm', 'walk2', walk2)
    # falling back, the arms flung up over the head
    death2 = {'length': 1.2, 'tracks': [
        track('Body', 'rotation', [k(0.0, 0.0, 'quad_in'), k(0.9, 1.4, 'back_out'), k(1.2, 1.35)]),
        track('Body', 'position', [k(0.0, [0, 0]), k(0.9, [-10, 0])]),
        track(oa, 'rotation', [k(0.0, 0.9), k(0.9, 2.6)]),
        track(ia, 'rotation', [k(0.0, 0.75), k(0.9, 2.4)]),
        track(H, 'rotation', [k(0.0, 0.0), k(0.9, -0.3)]),
        track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0.0, -0.1), k(0.9, 0.3)])]}
    write_clip('zombie_norm', 'death2', death2)
norm_variants()
NORM_CLIPS = ['idle', 'idle2', 'walk', 'walk2', 'eat', 'death', 'death2']
def with_head_armour(folder, texture, pivot, position, rotation=0.0, pool=False):
    parts = insert_after(base(), H + '/Zombie_jaw', [part(texture, H, texture, pivot, position, rotation, 2)])
    if pool:
        parts = pool_dress(parts, texture if 'bucket' in texture else None)
    dump_rig(folder, parts)
    copy_clips(folder, NORM_CLIPS)
with_head_armour('zombie_cone', 'Zombie_cone', [20, 47], [-2, -28], -0.12, pool=True)
with_head_armour('zombie_cone_painter', 'Zombie_cone_painter', [20, 47], [-2, -28], -0.12)
with_head_armour('zombie_bucket', 'Zombie_bucket', [22, 38], [-1, -20], -0.05, pool=True)
with_head_armour('zombie_bucket_painter', 'Zombie_bucket_painter', [22, 38], [-1, -20], -0.05)
# the flag stands in the inner hand, upright against the arm's slant
IA = BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower'
dump_rig('zombie_flag', insert_after(base(), IA, [part('Zombie_flag', IA, 'Zombie_flag', [6, 78], [0, 32], -1.1, 1)]))
copy_clips('zombie_flag', NORM_CLIPS)

def clothes(owner, parts_list):
    return {p: owner + '_' + p.split('Zombie_')[1] for p in parts_list}
LIMBS = ['Zombie_outerarm_upper', 'Zombie_outerarm_lower', 'Zombie_innerarm_upper', 'Zombie_innerarm_lower',
         'Zombie_outerleg_upper', 'Zombie_outerleg_lower', 'Zombie_innerleg_upper', 'Zombie_innerleg_lower']
def faster_walk(folder, length):
    """The normal walk at another pace over the same stride: the keys' times scaled."""
    src = json.load(open(os.path.join(ROOT, 'zombie_norm', 'walk.json')))
    k = length / src['length']
    src['length'] = length
    for t in src['tracks']:
        for key in t['keys']:
            key['time'] = round(key['time'] * k, 3)
    for key in src['root_motion']['keys']:
        key['time'] = round(key['time'] * k, 3)
    write_clip(folder, 'walk', src)

for owner, folder in [('Zombie_football', 'zombie_football'), ('Zombie_black_football', 'zombie_black_football')]:
    t = clothes(owner, LIMBS)
    t['Zombie_body'] = owner + '_body'
    parts = insert_after(base(t), H + '/Zombie_jaw', [part(owner + '_helmet', H, owner + '_helmet', [25, 38], [0, -1], 0.0, 2)])
    dump_rig(folder, parts)
    copy_clips(folder, ['idle', 'eat', 'death'])
    faster_walk(folder, 0.8)

OUTER = BC + '/Zombie_outerarm_upper'
def with_shield(folder, texture, pivot, position):
    parts = base()
    i = next(k for k, p in enumerate(parts) if p['parent'] + '/' + p['name'] == OUTER)
    parts.insert(i, part(texture, BC, texture, pivot, position, None, 3))
    dump_rig(folder, parts)
    copy_clips(folder, NORM_CLIPS)
with_shield('zombie_screen_door', 'Zombie_screendoor', [26, 44], [-32, -60])
with_shield('zombie_trashcan', 'Zombie_trashcan', [25, 32], [-32, -50])
with_head_armour('zombie_brick', 'Zombie_brick', [21, 26], [-2, -27], -0.06)
with_head_armour('zombie_water_pot', 'Zombie_water_pot', [22, 36], [-1, -25], -0.05)
parts = base()
i = next(k for k, p in enumerate(parts) if p['name'] == 'Head')
parts[i:i] = [part('Zombie_duckytube', BC, position=[-2, -47], z=2),
              part('Zombie_duckytube', BC + '/Zombie_duckytube', 'Zombie_duckytube', [32, 14])]
dump_rig('zombie_duckytube', parts)
copy_clips('zombie_duckytube', NORM_CLIPS)

# --- newspaper zombie: reading glasses, the paper held up in both hands; raging once it is gone
def paper_rig():
    parts = base()
    for p in parts:
        if p['parent'] + '/' + p['name'] == BC + '/Zombie_outerarm_upper':
            p['rotation'] = 1.3
        if p['parent'] + '/' + p['name'] == BC + '/Zombie_outerarm_upper/Zombie_outerarm_lower':
            p['rotation'] = 0.7
        if p['parent'] + '/' + p['name'] == BC + '/Anim_innerarm':
            p['rotation'] = 1.2
        if p['parent'] + '/' + p['name'] == BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower':
            p['rotation'] = 0.8
    parts = insert_after(parts, H + '/Zombie_jaw', [part('Zombie_paper_glasses', H, 'Zombie_paper_glasses', [24, 38], None, None, 2)])
    i = next(k for k, p in enumerate(parts) if p['parent'] + '/' + p['name'] == OUTER)
    parts.insert(i, part('Zombie_paper_paper', BC, 'Zombie_paper_paper', [23, 26], [-60, -92], -0.08, 3))
    return parts
dump_rig('zombie_paper', paper_rig())

def retarget_arms(clip, outer, inner):
    """Keys of the upper arms set around new rest angles (the clip's swing kept, its centre moved)."""
    for t in clip['tracks']:
        if t['path'] == BC + '/Zombie_outerarm_upper' and t['property'] == 'rotation':
            base_v = t['keys'][0]['value']
            for key in t['keys']: key['value'] = round(outer + (key['value'] - base_v) * 0.3, 3)
        if t['path'] == BC + '/Anim_innerarm' and t['property'] == 'rotation':
            base_v = t['keys'][0]['value']
            for key in t['keys']: key['value'] = round(inner + (key['value'] - base_v) * 0.3, 3)
    return clip
MAD = tex('Zombie_paper_madhead')
for name in ['idle', 'walk', 'eat']:
    write_clip('zombie_paper', name, retarget_arms(load('zombie_norm', name), 1.3, 1.2))
write_clip('zombie_paper', 'death', load('zombie_norm', 'death'))
# the gasp: the paper is torn away, he stares, shakes, and rages
gasp = {'length': 1.0, 'loop': False, 'tracks': [
    track(H + '/Anim_head1', 'texture', [k(0.0, MAD)]),
    track(H, 'rotation', [k(0.0, 0.0), k(0.15, -0.15), k(0.3, 0.12), k(0.45, -0.12), k(0.6, 0.1), k(0.75, -0.06), k(1.0, 0.0)]),
    track(H + '/Zombie_jaw', 'rotation', [k(0.0, 0.0), k(0.2, 0.45), k(0.8, 0.45), k(1.0, 0.1)]),
    track(BC + '/Zombie_outerarm_upper', 'rotation', [k(0.0, 1.3), k(0.3, 2.3, 'back_out'), k(0.8, 2.2), k(1.0, 0.9)]),
    track(BC + '/Zombie_outerarm_upper/Zombie_outerarm_lower', 'rotation', [k(0.0, 0.7), k(0.3, 0.5), k(1.0, 0.35)]),
    track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 1.2), k(0.3, 2.4, 'back_out'), k(0.8, 2.3), k(1.0, 0.8)]),
    track(BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower', 'rotation', [k(0.0, 0.8), k(0.3, 0.5), k(1.0, 0.35)]),
    track(BC, 'position', [k(0.0, [0, 0]), k(0.2, [0, -5], 'quad_out'), k(0.4, [0, 0]), k(1.0, [0, 0])]),
]}
write_clip('zombie_paper', 'gasp', gasp)
def angry(clip, length):
    s = length / clip['length']
    clip['length'] = length
    for t in clip['tracks']:
        for key in t['keys']: key['time'] = round(key['time'] * s, 3)
    for key in clip.get('root_motion', {}).get('keys', []): key['time'] = round(key['time'] * s, 3)
    for call in clip.get('methods', []): call['time'] = round(call['time'] * s, 3)
    clip['tracks'].insert(0, track(H + '/Anim_head1', 'texture', [k(0.0, MAD)]))
    clip['tracks'].append(track(BC + '/Zombie_outerarm_upper/Zombie_outerarm_lower', 'rotation', [k(0.0, 0.35)]))
    clip['tracks'].append(track(BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower', 'rotation', [k(0.0, 0.35)]))
    return clip
write_clip('zombie_paper', 'walk_angry', angry(load('zombie_norm', 'walk'), 0.7))
write_clip('zombie_paper', 'eat_angry', angry(load('zombie_norm', 'eat'), 0.5))

def rig_with(folder, owner, names, extra, patch=None):
    t = {n: owner + '_' + n.split('Zombie_')[1] for n in names}
    parts = base(t)
    if patch: patch(parts)
    for after, new in extra:
        parts = insert_after(parts, after, new)
    dump_rig(folder, parts)
    copy_clips(folder, NORM_CLIPS)
ARMS = LIMBS[:4]
rig_with('zombie_armored', 'Zombie_armored', ARMS + ['Zombie_body'],
         [(H + '/Zombie_jaw', [part('Zombie_armored_helmet', H, 'Zombie_armored_helmet', [25, 43], [0, 0], 0.0, 2)])])
rig_with('zombie_gourmet', 'Zombie_gourmet', LIMBS + ['Zombie_body'],
         [(H + '/Zombie_jaw', [part('Zombie_gourmet_hat', H, 'Zombie_gourmet_hat', [20, 36], [-3, -29], -0.1, 2)])])
# the gourmet's swallow remembers its target as the bite opens and strikes as it closes
gourmet_eat = load('zombie_norm', 'eat')
gourmet_eat['methods'].insert(0, {'time': 0.0, 'path': 'AttackComponent', 'method': 'anim_start'})
write_clip('zombie_gourmet', 'eat', gourmet_eat)
def yeti_patch(parts):
    pivots = {'Zombie_body': [26, 48], 'Zombie_head': [27, 44], 'Anim_head1': [27, 44], 'Zombie_jaw': [13, 3],
              'Zombie_outerarm_upper': [9, 4], 'Zombie_innerarm_upper': [9, 4],
              'Zombie_outerarm_lower': [9, 3], 'Zombie_innerarm_lower': [9, 3],
              'Zombie_outerleg_upper': [10, 3], 'Zombie_innerleg_upper': [10, 3],
              'Zombie_outerleg_lower': [17, 3], 'Zombie_innerleg_lower': [17, 3]}
    for p in parts:
        if p['name'] in pivots and 'texture' in p:
            p['pivot'] = pivots[p['name']]
        if p['name'] in ('Zombie_outerleg_upper', 'Zombie_innerleg_upper'):
            p['position'] = [p['position'][0], -56]
        if p['name'] in ('Zombie_outerarm_lower', 'Zombie_innerarm_lower') and p['parent'].endswith('upper'):
            p['position'] = [0, 27]
        if p['name'] in ('Zombie_outerleg_lower', 'Zombie_innerleg_lower'):
            p['position'] = [0, 26]
        if p['name'] == 'Zombie_jaw':
            p['position'] = [-4, -8]
        if p['name'] == 'Zombie_body':
            p['position'] = [0, -52]
        if p['name'] == 'Head' and p['parent'] == BC:
            p['position'] = [-6, -92]
        if p['name'] == 'Zombie_outerarm_upper' and p['parent'] == BC:
            p['position'] = [-14, -88]
        if p['name'] == 'Anim_innerarm':
            p['position'] = [-2, -90]
rig_with('zombie_yeti', 'Zombie_yeti', LIMBS + ['Zombie_body', 'Zombie_head', 'Zombie_jaw'], [], yeti_patch)
# the yeti's walks ask at mid-stride whether it turns back
for name in ('walk', 'walk2'):
    w = load('zombie_norm', name)
    w['methods'].append({'time': round(w['length'] / 2, 2), 'method': 'judge_is_run'})
    write_clip('zombie_yeti', name, w)

# --- pole vaulter: a sleeveless track vest with a race number, running shorts, a sweatband, and the
# pole it carries until its vault
PV, PVL, PVD = '#2E9C8F', '#6CC9BC', '#1D6B62'
write('Zombie_pole_vaulter_body', 50, 52, f'''
<path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{PV}" {S}/>
<path d="M9 12 Q10 28 12 42" {soft(PVL)}/>
<path d="M37 16 L40 41" {soft(PVD)}/>
<path d="M13 5 Q20 13 27 4" fill="{SKIN}" {S}/>
<path d="M12 22 L32 20 L34 36 L14 38 Z" fill="#FFFDF5" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M20 24 L22 23 L23.5 34 M26 25 Q30 23 30 27 Q30 30 26 34 L31 33" stroke="{INK}" stroke-width="1.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="14.5" cy="23.5" r="1" fill="{INK}"/><circle cx="31" cy="21.5" r="1" fill="{INK}"/>
''')
arms('Zombie_pole_vaulter', SKIN, SKIN_L, SKIN_D, SKIN)
upper_leg('Zombie_pole_vaulter_outerleg_upper', PV, PVL)
upper_leg('Zombie_pole_vaulter_innerleg_upper', PVD, PV)
lower_leg('Zombie_pole_vaulter_outerleg_lower', SKIN, SKIN_L, '#FFFDF5', '#FFFFFF')
lower_leg('Zombie_pole_vaulter_innerleg_lower', SKIN_D, SKIN, '#C9C2AE', '#FFFDF5')
# the sweatband in the head's frame (pivot [24, 38] like the head's), its knot's tails at the back
write('Zombie_pole_vaulter_band', 50, 42, f'''
<path d="M6 15 Q8 5.5 21 4.5 Q34 4 37.5 12.5" stroke="{INK}" stroke-width="8" fill="none" stroke-linecap="round"/>
<path d="M6 15 Q8 5.5 21 4.5 Q34 4 37.5 12.5" stroke="#E2483D" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M9 11 Q12 7 19 6.5" {soft('#F08A7F', 1.5)}/>
<path d="M37 12 Q43 9 47 12 Q44 14 40 15 Q44 17 46 21 Q41 21 37 15 Z" fill="#E2483D" {S}/>
''')
# the pole: a long bamboo-coloured shaft with a taped grip, pivot at the grip [5, 60]
write('Zombie_pole_vaulter_pole', 10, 176, f'''
<rect x="2" y="2" width="6" height="172" rx="3" fill="#D9B36A" {S}/>
<path d="M4 8 L4 168" {soft('#F2D9A0', 1.5)}/>
<path d="M2.5 40 L7.5 40 M2.5 100 L7.5 100 M2.5 140 L7.5 140" {I}/>
<rect x="1.5" y="52" width="7" height="18" rx="2" fill="#3F4B5C" stroke="{INK}" stroke-width="1.5"/>
''')

PV_OUTER = BC + '/Zombie_outerarm_upper'
PV_POLE = PV_OUTER + '/Zombie_outerarm_lower/Zombie_pole_vaulter_pole'
def pole_vaulter_rig():
    t = {n: 'Zombie_pole_vaulter_' + n.split('Zombie_')[1] for n in LIMBS + ['Zombie_body']}
    parts = insert_after(base(t), H + '/Zombie_jaw',
                         [part('Zombie_pole_vaulter_band', H, 'Zombie_pole_vaulter_band', [24, 38], None, None, 2)])
    # the pole lies across the hand, its tip forward and down; the outer arm carries it
    return insert_after(parts, PV_OUTER + '/Zombie_outerarm_lower',
                        [part('Zombie_pole_vaulter_pole', PV_OUTER + '/Zombie_outerarm_lower', 'Zombie_pole_vaulter_pole',
                              [5, 60], [0, 32], -1.9, -1)])
dump_rig('zombie_pole_vaulter', pole_vaulter_rig())
# without the pole: the walks, the eat and the deaths put the body back where the vault left it
def without_pole(clip):
    clip['tracks'] += [track(PV_POLE, 'visible', [k(0.0, False)]),
                       track('Body', 'position', [k(0.0, [0, 0])]), track('Body', 'rotation', [k(0.0, 0.0)])]
    return clip
for name in ('walk', 'walk2', 'eat'):
    write_clip('zombie_pole_vaulter', name, without_pole(load('zombie_norm', name)))
for name in ('death', 'death2'):
    write_clip('zombie_pole_vaulter', name, load('zombie_norm', name))
def with_pole(clip):
    clip['tracks'] = [t for t in clip['tracks'] if t['path'] != PV_OUTER] + [
        track(PV_POLE, 'visible', [k(0.0, True)]),
        track(PV_OUTER, 'rotation', [k(0.0, 1.25, 'sine_in_out'), k(clip['length'] / 2, 1.35, 'sine_in_out'), k(clip['length'], 1.25)]),
        track(PV_OUTER + '/Zombie_outerarm_lower', 'rotation', [k(0.0, -0.6)])]
    return clip
write_clip('zombie_pole_vaulter', 'idle', with_pole(load('zombie_norm', 'idle')))
# the run: the normal stride, longer and quicker, leaning into it
run = load('zombie_norm', 'walk')
s = 0.8 / run['length']
run['length'] = 0.8
for t in run['tracks']:
    for key in t['keys']: key['time'] = round(key['time'] * s, 3)
    if t['property'] == 'rotation' and 'leg_upper' in t['path']:
        for key in t['keys']: key['value'] = round(key['value'] * 1.6, 3)
for key in run['root_motion']['keys']:
    key['time'] = round(key['time'] * s, 3)
    key['value'] = [round(key['value'][0] * 1.4, 1), key['value'][1]]
run['tracks'].append(track(BC + '/Zombie_body', 'rotation', [k(0.0, -0.12)]))
write_clip('zombie_pole_vaulter', 'run', with_pole(run))
# the vault: it plants the pole, swings up and over the plant in front, lets go at the top and lands
# the jump's length ahead; the jump component asks at the top whether a tall plant stops it, and moves
# the zombie at the landing
VL = 1.2
vault = {'length': VL, 'loop': False, 'tracks': [
    track('Body', 'position', [k(0.0, [0, 0]), k(0.3, [-20, 4], 'quad_in'), k(0.6, [-70, -90], 'sine_in_out'),
                               k(0.95, [-140, -20], 'quad_in'), k(1.05, [-150, 0]), k(VL, [-150, 0])]),
    track('Body', 'rotation', [k(0.0, 0.0), k(0.3, -0.1), k(0.6, -0.5), k(0.95, -0.15), k(1.05, 0.0)]),
    track(PV_POLE, 'visible', [k(0.0, True), k(0.62, False)]),
    track(PV_OUTER, 'rotation', [k(0.0, 1.25), k(0.3, 2.6), k(0.6, 3.0), k(0.8, 1.6), k(VL, 0.9)]),
    track(PV_OUTER + '/Zombie_outerarm_lower', 'rotation', [k(0.0, -0.6), k(0.3, -0.1), k(0.8, 0.35)]),
    track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 0.75), k(0.3, 2.6), k(0.6, 2.9), k(0.8, 1.2), k(VL, 0.75)]),
    track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0.0, 0.1), k(0.3, -0.3), k(0.6, 0.9), k(0.95, 0.3), k(VL, 0.1)]),
    track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0.0, -0.1), k(0.3, 0.4), k(0.6, 1.1), k(0.95, 0.0), k(VL, -0.1)]),
    track(H, 'rotation', [k(0.0, 0.0), k(0.6, 0.25), k(VL, 0.0)])],
    'methods': [{'time': 0.05, 'path': 'JumpComponent', 'method': '_play_jump_SFX'},
                {'time': 0.6, 'path': 'JumpComponent', 'method': 'judge_jump_be_stop'},
                {'time': 1.05, 'path': 'JumpComponent', 'method': 'jump_end'}]}
write_clip('zombie_pole_vaulter', 'vault', vault)

# ---------------------------------------------------------------------------------------------
# Swimmers. Both dress in the walkers' body; in the water their clips lower `Body` under the water line
# (the swim box's mask hides what lies below the zombie's feet) and the land clips put it back.

def at_rest(clip, extra=None):
    """A land clip: Body back where the water clips leave it."""
    clip['tracks'] += [track('Body', 'position', [k(0.0, [0, 0])]), track('Body', 'rotation', [k(0.0, 0.0)])]
    clip['tracks'] += extra or []
    return clip
def lowered(clip, depth, extra=None):
    """A clip played in the water, with Body held depth px down."""
    clip['tracks'] = [t for t in clip['tracks'] if t['path'] != 'Body'] + [
        track('Body', 'position', [k(0.0, [0, depth])]), track('Body', 'rotation', [k(0.0, 0.0)])]
    clip['tracks'] += extra or []
    return clip

# --- snorkel: a striped swimsuit, a diving mask with its breathing tube; under water only the tube's
# top shows
SN, SNL, SND = '#3F7FBF', '#7FB2E0', '#24578A'
write('Zombie_snorkle_body', 50, 52, f'''
<path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{SN}" {S}/>
<path d="M9 12 Q10 28 12 42" {soft(SNL)}/>
<path d="M37 16 L40 41" {soft(SND)}/>
<path d="M13 5 Q20 13 27 4" fill="{SKIN}" {S}/>
<path d="M9 20 L36 17 M10 29 L38 26 M11 38 L40 35" stroke="#FFFDF5" stroke-width="3.5" fill="none" stroke-linecap="round"/>
''')
upper_leg('Zombie_snorkle_outerleg_upper', SN, SNL)
upper_leg('Zombie_snorkle_innerleg_upper', SND, SN)
# the mask in the head's frame shifted 40 px down (pivot [24, 78], the head's [24, 38]): the glass over
# both eyes with its strap, and the tube from the mouth up past the top of the head, where it stays above
# the water while the snorkel swims under it
write('Zombie_snorkle_mask', 50, 84, f'''
<path d="M30 75 L40 73 L41 8 Q41 3 36 3 L31 3" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M30 75 L40 73 L41 8 Q41 3 36 3 L31 3" stroke="#FFB300" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M40 14 L40 64" {soft('#FFE14D', 1.5)}/>
<path d="M29 3 L33 3" stroke="#E2483D" stroke-width="5" stroke-linecap="round"/>
<path d="M3 58 Q22 52 41 56" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M3 58 Q22 52 41 56" stroke="#3F4B5C" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M3 56 Q3 50 10 50 L31 50 Q36 50 36 56 L36 63 Q36 68 30 68 L10 68 Q3 68 3 63 Z" fill="#9ED7F5" fill-opacity="0.8" {S}/>
<path d="M7 55 Q9 53 14 53" {soft('#FFFFFF', 2)}/>
<path d="M21 50 L21 68" {I}/>
''')
def snorkle_rig():
    t = {n: 'Zombie_snorkle_' + n.split('Zombie_')[1] for n in ['Zombie_outerleg_upper', 'Zombie_innerleg_upper', 'Zombie_body']}
    return insert_after(base(t), H + '/Zombie_jaw',
                        [part('Zombie_snorkle_mask', H, 'Zombie_snorkle_mask', [24, 78], None, None, 2)])
dump_rig('zombie_snorkle', snorkle_rig())
SN_UNDER, SN_UP = 130, 40
for name in ('idle', 'walk', 'death'):
    write_clip('zombie_snorkle', name, at_rest(load('zombie_norm', name)))
write_clip('zombie_snorkle', 'eat', at_rest(load('zombie_norm', 'eat')))
write_clip('zombie_snorkle', 'eat_in_pool', lowered(load('zombie_norm', 'eat'), SN_UP))
# the arms stroke forward under the water, never above it
swim_arms = [track(BC + '/Zombie_outerarm_upper', 'rotation', [k(0.0, 1.2, 'sine_in_out'), k(0.6, 1.9, 'sine_in_out'), k(1.2, 1.2)]),
             track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 1.9, 'sine_in_out'), k(0.6, 1.2, 'sine_in_out'), k(1.2, 1.9)])]
write_clip('zombie_snorkle', 'dive', {'length': 0.8, 'loop': False, 'tracks': [
    track('Body', 'position', [k(0.0, [0, 0]), k(0.3, [0, -36], 'quad_out'), k(0.75, [0, SN_UNDER], 'quad_in')]),
    track('Body', 'rotation', [k(0.0, 0.0), k(0.3, -0.35), k(0.75, 0.0)]),
    track(BC + '/Zombie_outerarm_upper', 'rotation', [k(0.0, 0.9), k(0.3, 3.0)]),
    track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 0.75), k(0.3, 2.9)])],
    'methods': [{'time': 0.78, 'method': 'jump_to_pool_end'}]})
write_clip('zombie_snorkle', 'swim', {'length': 1.2, 'loop': True, 'tracks': [
    track('Body', 'position', [k(0.0, [0, SN_UNDER], 'sine_in_out'), k(0.6, [0, SN_UNDER - 4], 'sine_in_out'), k(1.2, [0, SN_UNDER])]),
    track('Body', 'rotation', [k(0.0, 0.0)])] + swim_arms})
write_clip('zombie_snorkle', 'surface', {'length': 0.5, 'loop': False, 'tracks': [
    track('Body', 'position', [k(0.0, [0, SN_UNDER]), k(0.45, [0, SN_UP], 'quad_out')]),
    track('Body', 'rotation', [k(0.0, 0.0)])],
    'methods': [{'time': 0.3, 'method': 'up_to_attack_start'}]})
write_clip('zombie_snorkle', 'dive_again', {'length': 0.5, 'loop': False, 'tracks': [
    track('Body', 'position', [k(0.0, [0, SN_UP]), k(0.45, [0, SN_UNDER], 'quad_in')]),
    track('Body', 'rotation', [k(0.0, 0.0)])],
    'methods': [{'time': 0.47, 'method': 'down_to_pool'}]})

# --- dolphin rider: a wetsuit, swimming goggles, and the dolphin it rides; it carries the dolphin under
# its arm on land, rides it in the water, leaps a plant on it and swims on without it
DR, DRL, DRD = '#33414F', '#5B6B7D', '#1F2933'
write('Zombie_dolphinrider_body', 50, 52, f'''
<path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{DR}" {S}/>
<path d="M9 12 Q10 28 12 42" {soft(DRL)}/>
<path d="M37 16 L40 41" {soft(DRD)}/>
<path d="M14 6 Q20 10 26 5" fill="{SKIN}" {S}/>
<path d="M8 24 Q24 20 38 24" stroke="#FFB300" stroke-width="3" fill="none" stroke-linecap="round"/>
''')
arms('Zombie_dolphinrider', DR, DRL, DRD, DR)
legs('Zombie_dolphinrider', DR, DRL, DRD, DR, shoe='#1F2933', shoe_far='#1A1410')
write('Zombie_dolphinrider_goggles', 50, 42, f'''
<path d="M4 20 Q22 14 42 18" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M4 20 Q22 14 42 18" stroke="#E2483D" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<circle cx="9" cy="20" r="6" fill="#9ED7F5" {S}/>
<circle cx="22" cy="19" r="6" fill="#9ED7F5" {S}/>
<path d="M7 17 Q8 16 10 16 M20 16 Q21 15 23 15" {soft('#FFFFFF', 1.5)}/>
''')
# the dolphin, nose to the left, pivot at its middle [48, 26]
DO, DOL, DOD = '#6F8FAF', '#B9CDE0', '#4A6A8A'
write('Zombie_dolphinrider_dolphin', 100, 52, f'''
<path d="M56 14 Q62 2 70 2 Q66 8 68 16 Z" fill="{DOD}" {S}/>
<path d="M90 28 Q98 18 99 12 Q92 22 84 26 Q92 32 98 44 Q94 34 90 28 Z" fill="{DOD}" {S}/>
<path d="M4 30 Q2 26 8 24 L18 22 Q36 10 62 14 Q80 18 88 28 Q80 38 60 40 Q34 44 18 36 L8 34 Q2 34 4 30 Z" fill="{DO}" {S}/>
<path d="M20 34 Q40 42 64 38 Q78 34 84 30" fill="{DOL}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M24 20 Q40 14 58 16" {soft(DOL, 2.5)}/>
<path d="M44 38 Q48 46 40 48 Q40 42 36 40" fill="{DOD}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<circle cx="22" cy="25" r="2.2" fill="#1A1410"/>
<circle cx="21.3" cy="24.3" r="0.7" fill="#FFFFFF" fill-opacity="0.7"/>
<path d="M6 31 Q10 32 16 31" {I}/>
''')
DOLPHIN = BC + '/Zombie_dolphinrider_dolphin'
def dolphinrider_rig():
    t = {n: 'Zombie_dolphinrider_' + n.split('Zombie_')[1] for n in LIMBS + ['Zombie_body']}
    parts = insert_after(base(t), H + '/Zombie_jaw',
                         [part('Zombie_dolphinrider_goggles', H, 'Zombie_dolphinrider_goggles', [24, 38], [-2, -4], None, 2)])
    return insert_after(parts, BC + '/Zombie_body',
                        [part('Zombie_dolphinrider_dolphin', BC, 'Zombie_dolphinrider_dolphin', [48, 26], [-4, -52], -0.12, 2)])
dump_rig('zombie_dolphinrider', dolphinrider_rig())
DR_RIDE, DR_SWIM = 64, 52
held = lambda: [track(DOLPHIN, 'visible', [k(0.0, True)]), track(DOLPHIN, 'position', [k(0.0, [-4, -52])]),
                track(DOLPHIN, 'rotation', [k(0.0, -0.12)]),
                track(BC + '/Zombie_outerarm_upper', 'rotation', [k(0.0, 0.35)])]
gone = lambda: [track(DOLPHIN, 'visible', [k(0.0, False)])]
riding = lambda: [track(DOLPHIN, 'visible', [k(0.0, True)]), track(DOLPHIN, 'rotation', [k(0.0, 0.0)]),
                  track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0.0, 1.1)]),
                  track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0.0, 0.9)]),
                  track(BC + '/Zombie_outerarm_upper', 'rotation', [k(0.0, 0.7)]),
                  track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 0.6)])]
def without(clip, path):
    clip['tracks'] = [t for t in clip['tracks'] if t['path'] != path]
    return clip
for name in ('idle', 'walk'):
    write_clip('zombie_dolphinrider', name, at_rest(without(load('zombie_norm', name), BC + '/Zombie_outerarm_upper'), held()))
write_clip('zombie_dolphinrider', 'walk_free', at_rest(load('zombie_norm', 'walk'), gone()))
write_clip('zombie_dolphinrider', 'eat', at_rest(load('zombie_norm', 'eat'), gone()))
write_clip('zombie_dolphinrider', 'death', load('zombie_norm', 'death'))
write_clip('zombie_dolphinrider', 'dive', {'length': 1.0, 'loop': False, 'tracks': [
    track('Body', 'position', [k(0.0, [0, 0]), k(0.35, [0, -40], 'quad_out'), k(0.9, [0, DR_RIDE], 'quad_in')]),
    track('Body', 'rotation', [k(0.0, 0.0), k(0.35, -0.25), k(0.9, 0.0)]),
    track(DOLPHIN, 'position', [k(0.0, [-4, -52]), k(0.35, [-6, -40]), k(0.9, [-8, -66])])] + riding()[:2] + riding()[2:],
    'methods': [{'time': 0.95, 'method': 'zombie_jump_in_pool_end'}]})
write_clip('zombie_dolphinrider', 'ride', {'length': 1.0, 'loop': True, 'tracks': [
    track('Body', 'position', [k(0.0, [0, DR_RIDE], 'sine_in_out'), k(0.5, [0, DR_RIDE - 4], 'sine_in_out'), k(1.0, [0, DR_RIDE])]),
    track('Body', 'rotation', [k(0.0, 0.0)]),
    track(DOLPHIN, 'position', [k(0.0, [-8, -66])])] + riding()})
# the leap: the dolphin carries it up and over the plant and dives away under it at the landing, the
# jump's length ahead; the jump component asks at the top whether a tall plant stops it
JL = 1.2
write_clip('zombie_dolphinrider', 'jump', {'length': JL, 'loop': False, 'tracks': [
    track('Body', 'position', [k(0.0, [0, DR_RIDE]), k(0.6, [-75, -70], 'sine_in_out'), k(1.05, [-150, DR_SWIM], 'quad_in'), k(JL, [-150, DR_SWIM])]),
    track('Body', 'rotation', [k(0.0, 0.0), k(0.3, -0.35), k(0.6, 0.0), k(0.95, 0.3), k(1.05, 0.0)]),
    track(DOLPHIN, 'position', [k(0.0, [-8, -66])]),
    track(DOLPHIN, 'visible', [k(0.0, True), k(1.0, False)])] + riding()[1:],
    'methods': [{'time': 0.05, 'path': 'JumpComponent', 'method': '_play_jump_SFX'},
                {'time': 0.6, 'path': 'JumpComponent', 'method': 'judge_jump_be_stop'},
                {'time': 1.05, 'path': 'JumpComponent', 'method': 'jump_end'}]})
write_clip('zombie_dolphinrider', 'swim', lowered(load('zombie_norm', 'walk'), DR_SWIM, gone()))
write_clip('zombie_dolphinrider', 'eat_in_pool', lowered(load('zombie_norm', 'eat'), DR_SWIM, gone()))

# ---------------------------------------------------------------------------------------------
# Machines.

# --- ice machine: a boxy yellow resurfacer with its roller at the front, a zombie at the wheel; the
# body's stages dent and crack the machine; it smokes at its second stage and blows up at the last
GL, GLL, GLD = '#F2C230', '#FFE38A', '#B98A12'
def glissor_machine(name, stage):
    b = f'''
    <path d="M30 58 Q30 24 52 22 L118 22 Q128 22 128 32 L128 70 L30 70 Z" fill="{GL}" {S}/>
    <path d="M36 30 Q40 26 52 26 L112 26" {soft(GLL, 3)}/>
    <path d="M124 34 L124 66" {soft(GLD, 3)}/>
    <rect x="38" y="44" width="84" height="10" rx="3" fill="#3F7FBF" stroke="{INK}" stroke-width="1.5"/>
    <path d="M60 22 L64 8 L96 8 L100 22" fill="#9ED7F5" fill-opacity="0.7" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
    <rect x="4" y="52" width="34" height="22" rx="6" fill="#D5DADF" {S}/>
    <path d="M8 56 L34 56" {soft('#FFFFFF', 2)}/>
    <path d="M8 70 L34 70" {soft('#9AA1A9', 2)}/>
    <circle cx="108" cy="74" r="11" fill="#33291F" {S}/>
    <circle cx="108" cy="74" r="4" fill="#9AA1A9" stroke="{INK}" stroke-width="1.5"/>
    <circle cx="56" cy="74" r="11" fill="#33291F" {S}/>
    <circle cx="56" cy="74" r="4" fill="#9AA1A9" stroke="{INK}" stroke-width="1.5"/>'''
    if stage >= 1:
        b += f'<path d="M84 30 L88 36 L85 40 L90 44" {I}/>\n'
        b += f'<path d="M112 58 Q118 56 120 62 Q116 66 112 63 Z" fill="{GLD}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
    if stage >= 2:
        b += f'<path d="M44 32 L50 38 L46 42 L52 48 M100 60 L104 66 L100 68" {I}/>\n'
        b += f'<path d="M66 58 Q74 55 76 62 Q71 67 66 64 Z" fill="{GLD}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M70 8 L74 14 L72 18" stroke="#FFFFFF" stroke-width="1.5" fill="none" stroke-linecap="round"/>\n'
    write(name, 132, 88, b)
staged('Zombie_glissor_machine', glissor_machine)
# the roller at the front, which turns as it drives; pivot at its centre [14, 14]
write('Zombie_glissor_drum', 28, 28, f'''
<circle cx="14" cy="14" r="11" fill="#9AA1A9" {S}/>
<path d="M14 4 L14 24 M4 14 L24 14" stroke="#5A5F66" stroke-width="2" stroke-linecap="round"/>
<circle cx="14" cy="14" r="3" fill="#D5DADF" stroke="{INK}" stroke-width="1.5"/>
''')
# the driver's coat above the seat; pivot at its lower middle [20, 40]
write('Zombie_glissor_driver', 40, 42, f'''
<path d="M4 40 Q4 10 20 6 Q36 10 36 40 Z" fill="#6B4F3A" {S}/>
<path d="M14 8 Q20 16 26 8" fill="#FFFDF5" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M19 12 L21 12 L22 22 L20 25 L18 22 Z" fill="#B3322A" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>
<path d="M8 18 Q8 30 10 38" {soft('#8C6A50', 2.5)}/>
''')
# the smoke of a damaged machine; pivot at its foot [16, 34]
write('Zombie_glissor_smoke', 32, 36, f'''
<path d="M12 34 Q4 30 8 24 Q2 18 10 14 Q8 6 16 6 Q22 0 26 8 Q32 10 28 18 Q32 24 24 26 Q22 34 12 34 Z" fill="#7D7F85" fill-opacity="0.85" stroke="#4A4C52" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M12 14 Q16 10 20 12" {soft('#B0B3BA', 2)}/>
''')
# the blast when it blows up; pivot at its centre [50, 50]
write('Zombie_glissor_blast', 100, 100, f'''
<path d="M50 2 L60 30 L88 14 L72 40 L98 50 L72 60 L88 86 L60 70 L50 98 L40 70 L12 86 L28 60 L2 50 L28 40 L12 14 L40 30 Z" fill="#FF7A1A" {S}/>
<path d="M50 22 L56 38 L74 30 L64 46 L80 52 L62 58 L70 74 L54 64 L50 80 L44 64 L28 72 L36 56 L20 50 L36 44 L28 28 L44 36 Z" fill="#FFE14D" stroke="#F5A623" stroke-width="1.5" stroke-linejoin="round"/>
<circle cx="50" cy="50" r="9" fill="#FFFDF5"/>
''')
GM = BC + '/Zombie_glissor_machine'
def glissor_rig():
    return [
        part('_ground', visible=False),
        part('Zombie_glissor_driver', BC, 'Zombie_glissor_driver', [20, 40], [10, -62], None, -1),
        part('Head', BC, position=[8, -90], z=-1),
        part('Anim_head1', H, 'Zombie_head', [24, 38]),
        part('Zombie_jaw', H, 'Zombie_jaw', [18, 3], [-2, -9], z=1),
        part('Zombie_glissor_machine', BC, 'Zombie_glissor_machine', [66, 84], [0, 0]),
        part('Zombie_glissor_drum', BC, 'Zombie_glissor_drum', [14, 14], [-45, -14], None, 1),
        part('Smoke', BC, 'Zombie_glissor_smoke', [16, 34], [40, -64], None, 2, False),
    ]
dump_rig('zombie_glissor', glissor_rig())
DRUM = BC + '/Zombie_glissor_drum'
SMOKE = BC + '/Smoke'
write_clip('zombie_glissor', 'idle', {'length': 1.0, 'loop': True, 'tracks': [
    track(BC, 'position', [k(0.0, [0, 0], 'sine_in_out'), k(0.5, [0, -1], 'sine_in_out'), k(1.0, [0, 0])]),
    track(H, 'rotation', [k(0.0, 0.0), k(0.5, 0.08), k(1.0, 0.0)])]})
write_clip('zombie_glissor', 'walk', {'length': 0.8, 'loop': True, 'tracks': [
    track(DRUM, 'rotation', [k(0.0, 0.0), k(0.8, -6.283)]),
    track(BC, 'position', [k(0.0, [0, 0]), k(0.2, [0, -1.5]), k(0.4, [0, 0]), k(0.6, [0, -1.5]), k(0.8, [0, 0])]),
    track(SMOKE, 'scale', [k(0.0, [0.8, 0.8], 'sine_in_out'), k(0.4, [1.2, 1.2], 'sine_in_out'), k(0.8, [0.8, 0.8])]),
    track(H, 'rotation', [k(0.0, -0.05), k(0.4, 0.05), k(0.8, -0.05)])]})
write_clip('zombie_glissor', 'death', {'length': 1.0, 'tracks': [
    track(BC, 'rotation', [k(0.0, 0.0), k(0.5, 0.12, 'back_out')]),
    track(H, 'rotation', [k(0.0, 0.0), k(0.6, 0.9, 'quad_in')])]})

# --- bobsled team: four riders in knitted caps and team jackets on a red sled; the single rider a team
# leaves is the walker in the same jacket and cap
BS, BSL, BSD = '#3F7FBF', '#7FB2E0', '#24578A'
write('Zombie_bobsled_jacket', 50, 52, f'''
<path d="M6 8 Q18 2 32 6 L42 44 Q25 51 9 46 Z" fill="{BS}" {S}/>
<path d="M9 12 Q10 28 12 42" {soft(BSL)}/>
<path d="M37 16 L40 41" {soft(BSD)}/>
<path d="M12 4 Q20 12 28 4" fill="#FFFDF5" {S}/>
<path d="M10 26 L38 23" stroke="#FFFDF5" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M10 26 L38 23" stroke="#E2483D" stroke-width="1.5" fill="none" stroke-linecap="round"/>
''')
# the cap in the head's frame (pivot [24, 38] like the head's), its bobble on top
write('Zombie_bobsled_cap', 50, 42, f'''
<path d="M5 18 Q6 2 22 1 Q38 1 39 16 Z" fill="#E2483D" {S}/>
<path d="M4 19 Q22 12 40 17 L40 21 Q22 16 4 23 Z" fill="#FFFDF5" {S}/>
<path d="M10 10 Q14 5 22 4" {soft('#F08A7F', 2.5)}/>
<circle cx="22" cy="2" r="4" fill="#FFFDF5" {S}/>
''')
# the sled, seen from the side, its nose curling up in front; pivot at its runner's middle [80, 40]
write('Zombie_bobsled_sled', 160, 44, f'''
<path d="M6 34 L150 34" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
<path d="M6 34 L150 34" stroke="#D5DADF" stroke-width="3" stroke-linecap="round"/>
<path d="M6 34 Q0 26 8 22" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M6 34 Q0 26 8 22" stroke="#D5DADF" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M14 28 Q12 8 30 6 L148 6 Q154 6 154 12 L154 28 Z" fill="#C2362D" {S}/>
<path d="M22 12 Q26 9 34 9 L144 9" {soft('#F08A7F', 3)}/>
<path d="M34 18 L146 18" stroke="#FFFDF5" stroke-width="3" stroke-linecap="round"/>
<path d="M40 28 L40 34 M80 28 L80 34 M120 28 L120 34" stroke="{INK}" stroke-width="2.5"/>
''')
SLED_RIDERS = [-54, -18, 18, 54]
def bobsled_rig():
    parts = [part('_ground', visible=False)]
    for i, x in enumerate(SLED_RIDERS):
        r = BC + '/Rider%d' % (i + 1)
        parts += [part('Rider%d' % (i + 1), BC, position=[x, 24], z=i),
                  part('Zombie_body', r, 'Zombie_bobsled_jacket', [24, 44], [0, -50]),
                  part('Head', r, position=[-6, -87], z=1),
                  part('Anim_head1', r + '/Head', 'Zombie_head', [24, 38]),
                  part('Zombie_jaw', r + '/Head', 'Zombie_jaw', [18, 3], [-2, -9], z=1),
                  part('Zombie_bobsled_cap', r + '/Head', 'Zombie_bobsled_cap', [24, 38], [0, -4], None, 2)]
    parts.append(part('Zombie_bobsled_sled', BC, 'Zombie_bobsled_sled', [80, 40], [0, -2], None, 10))
    return parts
dump_rig('zombie_bobsled', bobsled_rig())
riders = lambda f: [track(BC + '/Rider%d' % (i + 1), 'position', f(i, x)) for i, x in enumerate(SLED_RIDERS)]
# pushing, each a little out of step, the sled carried along by the push's stride
write_clip('zombie_bobsled', 'push', {'length': 0.8, 'loop': False, 'tracks': riders(
    lambda i, x: [k(0.0, [x, 10]), k(0.2 + 0.05 * i, [x, 7]), k(0.8, [x, 10])]) + [
    track(BC + '/Zombie_bobsled_sled', 'position', [k(0.0, [0, -2])])],
    'methods': [{'time': 0.0, 'path': 'MoveComponent', 'method': '_walking_start'}],
    'root_motion': {'path': BC + '/_ground', 'keys': [k(0.0, [0, 0]), k(0.8, [20, 0])]}})
write_clip('zombie_bobsled', 'jump', {'length': 0.6, 'loop': False, 'tracks': riders(
    lambda i, x: [k(0.0, [x, 10]), k(0.25, [x, -20], 'quad_out'), k(0.6, [x, 24], 'quad_in')])})
write_clip('zombie_bobsled', 'slide', {'length': 1.0, 'loop': True, 'tracks': riders(
    lambda i, x: [k(0.0, [x, 24]), k(0.5, [x, 22]), k(1.0, [x, 24])]) + [
    track(BC, 'rotation', [k(0.0, -0.01, 'sine_in_out'), k(0.5, 0.01, 'sine_in_out'), k(1.0, -0.01)])]})
write_clip('zombie_bobsled', 'idle', {'length': 2.0, 'loop': True, 'tracks': riders(
    lambda i, x: [k(0.0, [x, 24]), k(1.0, [x, 23]), k(2.0, [x, 24])])})
write_clip('zombie_bobsled', 'death', {'length': 1.0, 'tracks': [
    track(BC + '/Zombie_bobsled_sled', 'rotation', [k(0.0, 0.0), k(0.5, 0.08, 'back_out')])]})
def bobsled_single_rig():
    parts = insert_after(base({'Zombie_body': 'Zombie_bobsled_jacket'}), H + '/Zombie_jaw',
                         [part('Zombie_bobsled_cap', H, 'Zombie_bobsled_cap', [24, 38], [0, -4], None, 2)])
    return parts
dump_rig('zombie_bobsled_single', bobsled_single_rig())
copy_clips('zombie_bobsled_single', NORM_CLIPS)

#!/usr/bin/env python3
"""Draws the gadget zombies: the jack-in-the-box, the balloon, the digger, the pogo and the ladder
zombies. Each is the normal zombie's body (the walkers' frame of tools/draw-zombies.py, whose pens and
rig helpers this tool borrows) with its gadget drawn here as SVG parts under res/assets/reanim/, its rig
under res/assets/anim/<kind>/ and its own clips beside the walkers' ones. Run it from the repository root
after changing one of them (it runs the walkers' tool first, which rewrites the walkers unchanged).
Style: res/assets/README.md.
"""
import copy
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location('walkers', os.path.join(HERE, 'draw-zombies.py'))
w = importlib.util.module_from_spec(spec)
spec.loader.exec_module(w)
S, I, INK, soft, write, staged = w.S, w.I, w.INK, w.soft, w.write, w.staged
BC, H, part, track, k = w.BC, w.H, w.part, w.track, w.k
IA = BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower'
OUTER = BC + '/Zombie_outerarm_upper'
NORM_CLIPS = w.NORM_CLIPS


def insert_before(parts, path, new):
    i = next(n for n, p in enumerate(parts) if p['parent'] + '/' + p['name'] == path)
    return parts[:i] + new + parts[i:]


# ---------------------------------------------------------------------------------------------
# Jack-in-the-box: a striped box with a crank, the clown that springs out of it, and the blast.

write('Zombie_jackbox_box', 44, 44, f'''
<rect x="3" y="8" width="34" height="32" rx="3" fill="#E2483D" {S}/>
<path d="M3 14 L37 14 M3 34 L37 34" stroke="#FFE14D" stroke-width="4"/>
<path d="M3 14 L37 14 M3 34 L37 34" stroke="{INK}" stroke-width="1.2" stroke-opacity="0.5"/>
<path d="M11 18 L15 30 M20 18 L24 30 M29 18 L33 30" stroke="#FFFDF5" stroke-width="2.5" stroke-linecap="round"/>
<path d="M6 11 L6 37" {soft('#F08A7F', 2.5)}/>
<path d="M1 6 Q20 2 39 6 L39 10 Q20 7 1 10 Z" fill="#B3322A" {S}/>
<path d="M37 24 L41 24" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
<path d="M41 24 L41 16 L43 16" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M41 24 L41 16 L43 16" stroke="#D5DADF" stroke-width="1.8" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="37" cy="24" r="2.5" fill="#9AA1A9" stroke="{INK}" stroke-width="1.5"/>
''')
write('Zombie_jackbox_jack', 40, 62, f'''
<path d="M20 60 Q10 56 20 52 Q30 48 20 44 Q10 40 20 36 Q30 32 20 28" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M20 60 Q10 56 20 52 Q30 48 20 44 Q10 40 20 36 Q30 32 20 28" stroke="#D5DADF" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M6 26 Q4 12 20 10 Q36 12 34 26 Q32 34 20 34 Q8 34 6 26 Z" fill="#FFFDF5" {S}/>
<path d="M8 12 L14 2 L20 10 L26 2 L32 12" fill="#8E4FB8" {S}/>
<circle cx="14" cy="2.5" r="2.5" fill="#FFE14D" stroke="{INK}" stroke-width="1.5"/>
<circle cx="26" cy="2.5" r="2.5" fill="#FFE14D" stroke="{INK}" stroke-width="1.5"/>
<circle cx="14" cy="20" r="3" fill="#1A1410"/><circle cx="26" cy="20" r="3" fill="#1A1410"/>
<circle cx="20" cy="25" r="3.5" fill="#E2483D" stroke="{INK}" stroke-width="1.5"/>
<path d="M12 28 Q20 34 28 28" stroke="{INK}" stroke-width="2" fill="none" stroke-linecap="round"/>
<circle cx="9" cy="26" r="2.5" fill="#F28C8C"/><circle cx="31" cy="26" r="2.5" fill="#F28C8C"/>
''')
def star(cx, cy, r_out, r_in, n, rot=0.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts.append('%.1f %.1f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + ' L'.join(pts) + ' Z'
write('Zombie_jackbox_blast', 200, 170, f'''
<path d="{star(100, 85, 96, 58, 11)}" fill="#FF7A1A" {S}/>
<path d="{star(100, 85, 70, 42, 9, 0.3)}" fill="#FFB300" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="{star(100, 85, 42, 24, 7, 0.1)}" fill="#FFE14D"/>
<circle cx="100" cy="85" r="16" fill="#FFF6B0"/>
''')

def jackbox():
    parts = w.base()
    box = BC + '/Zombie_jackbox_box'
    parts = insert_before(parts, OUTER, [
        part('Zombie_jackbox_box', BC, 'Zombie_jackbox_box', [20, 24], [-30, -50], None, 3),
        part('Zombie_jackbox_jack', box, 'Zombie_jackbox_jack', [20, 58], [0, -14], None, -1, False)])
    parts.append(part('Zombie_jackbox_blast', BC, 'Zombie_jackbox_blast', [100, 85], [-30, -60], None, 6, False))
    w.dump_rig('zombie_jackbox', parts)
    w.copy_clips('zombie_jackbox', NORM_CLIPS)
    box, jack, blast = BC + '/Zombie_jackbox_box', BC + '/Zombie_jackbox_box/Zombie_jackbox_jack', BC + '/Zombie_jackbox_blast'
    # the box shakes, the lid bursts and the jack springs up, then the blast swells over everything
    w.write_clip('zombie_jackbox', 'pop', {'length': 1.4, 'loop': False, 'tracks': [
        track(box, 'rotation', [k(0.0, 0.0), k(0.1, 0.12), k(0.2, -0.12), k(0.3, 0.15), k(0.4, -0.15), k(0.5, 0.0)]),
        track(jack, 'visible', [k(0.0, False), k(0.5, True)]),
        track(jack, 'scale', [k(0.0, [1, 0.2]), k(0.5, [1, 0.2], 'back_out'), k(0.75, [1, 1])]),
        track(H, 'rotation', [k(0.0, 0.0), k(0.5, 0.0), k(0.7, -0.3)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0.0, 0.0), k(0.5, 0.0), k(0.7, 0.5)]),
        track(OUTER, 'rotation', [k(0.0, 0.9), k(0.5, 0.9), k(0.7, 2.2, 'back_out')]),
        track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 0.75), k(0.5, 0.75), k(0.7, 2.0, 'back_out')]),
        track(blast, 'visible', [k(0.0, False), k(1.0, True)]),
        track(blast, 'scale', [k(0.0, [0.2, 0.2]), k(1.0, [0.2, 0.2], 'quad_out'), k(1.25, [1.2, 1.2]), k(1.4, [1.3, 1.3])]),
        track(blast, 'modulate', [k(0.0, [1, 1, 1, 1]), k(1.25, [1, 1, 1, 1]), k(1.4, [1, 1, 1, 0])])],
        'methods': [{'time': 0.5, 'method': 'sfx_jack_suprise'},
                    {'time': 1.0, 'path': 'BombComponent', 'method': 'bomb_once'}]})


# ---------------------------------------------------------------------------------------------
# Balloon: a red balloon on its string, held up in the far hand.

write('Zombie_balloon', 40, 92, f'''
<path d="M20 60 Q14 68 21 74 Q27 80 20 90" stroke="{INK}" stroke-width="1.5" fill="none" stroke-linecap="round"/>
<path d="M20 3 Q38 3 37 24 Q36 46 22 56 L20 58 L18 56 Q4 46 3 24 Q2 3 20 3 Z" fill="#E2483D" {S}/>
<path d="M16 57 L24 57 L22 61 L18 61 Z" fill="#B3322A" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M10 12 Q13 7 19 7" {soft('#F5B5AE', 3)}/>
<path d="M9 18 Q8 22 9 26" {soft('#F5B5AE', 2)}/>
<path d="M32 28 Q31 40 23 50" {soft('#B3322A', 3)}/>
''')

def balloon():
    up = 2.75          # the far arm raised
    lower = 0.1
    # the balloon stands upright behind him, its string's end where the raised far hand holds it
    elbow = w.elbow([-4, -86], up)
    hand = w.elbow(elbow, up + lower, 26)
    parts = w.base()
    i = next(n for n, p in enumerate(parts) if p['name'] == 'Anim_innerarm')
    parts.insert(i, part('Zombie_balloon', BC, 'Zombie_balloon', [20, 90], hand, None, -4))
    w.dump_rig('zombie_balloon', parts)
    w.copy_clips('zombie_balloon', NORM_CLIPS)
    ia = BC + '/Anim_innerarm'
    # the floating pose: raised 40 px, the legs dangling and swinging, the far arm up on the string
    w.write_clip('zombie_balloon', 'fly', {'length': 1.6, 'loop': False, 'tracks': [
        track(BC, 'position', [k(0.0, [0, -40], 'sine_in_out'), k(0.8, [0, -46], 'sine_in_out'), k(1.6, [0, -40])]),
        track(ia, 'rotation', [k(0.0, up)]),
        track(BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower', 'rotation', [k(0.0, lower)]),
        track(BC + '/Zombie_balloon', 'rotation', [k(0.0, -0.06, 'sine_in_out'), k(0.8, 0.06, 'sine_in_out'), k(1.6, -0.06)]),
        track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0.0, 0.25, 'sine_in_out'), k(0.8, -0.1, 'sine_in_out'), k(1.6, 0.25)]),
        track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0.0, -0.1, 'sine_in_out'), k(0.8, 0.25, 'sine_in_out'), k(1.6, -0.1)]),
        track(OUTER, 'rotation', [k(0.0, 0.5, 'sine_in_out'), k(0.8, 0.7, 'sine_in_out'), k(1.6, 0.5)]),
        track(H, 'rotation', [k(0.0, -0.05), k(0.8, 0.05), k(1.6, -0.05)])]})
    # the balloon burst: he drops to the ground, arms flung up, and gets his feet
    w.write_clip('zombie_balloon', 'pop', {'length': 0.9, 'loop': False, 'tracks': [
        track(BC, 'position', [k(0.0, [0, -40], 'quad_in'), k(0.45, [0, 4], 'quad_out'), k(0.6, [0, 0])]),
        track(ia, 'rotation', [k(0.0, up), k(0.45, 2.2), k(0.9, 0.75)]),
        track(OUTER, 'rotation', [k(0.0, 0.5), k(0.3, 2.4), k(0.9, 0.9)]),
        track(H, 'rotation', [k(0.0, 0.0), k(0.45, 0.25), k(0.9, 0.0)]),
        track(H + '/Zombie_jaw', 'rotation', [k(0.0, 0.0), k(0.2, 0.4), k(0.9, 0.0)])],
        'methods': [{'time': 0.85, 'method': 'balloon_pop_end'}]})


# ---------------------------------------------------------------------------------------------
# Digger: a miner's hard hat with its lamp, a pickaxe in the far hand, the mound that moves over him
# underground and his puzzled question mark.

write('Zombie_digger_helmet', 50, 34, f'''
<path d="M4 28 Q4 6 25 5 Q46 6 46 28 Z" fill="#FFE14D" {S}/>
<path d="M1 28 Q25 24 49 28 L49 32 Q25 29 1 32 Z" fill="#FFB300" {S}/>
<path d="M25 6 L25 27" stroke="#C98A00" stroke-width="3" stroke-linecap="round"/>
<path d="M10 13 Q14 8 21 8" {soft('#FFF6B0', 3)}/>
<rect x="4" y="12" width="11" height="10" rx="3" fill="#9AA1A9" {S}/>
<circle cx="7.5" cy="17" r="3.2" fill="#FFF6B0" stroke="{INK}" stroke-width="1.5"/>
''')
write('Zombie_digger_pickaxe', 60, 60, f'''
<path d="M30 58 L30 10" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
<path d="M30 58 L30 10" stroke="#B77B3E" stroke-width="4" stroke-linecap="round"/>
<path d="M29 54 L29 14" stroke="#E0B06B" stroke-width="1.2" stroke-linecap="round"/>
<path d="M3 16 Q16 4 30 5 Q44 4 57 16 Q44 11 30 12 Q16 11 3 16 Z" fill="#9AA1A9" {S}/>
<path d="M10 11 Q20 6 30 7" {soft('#D5DADF', 2)}/>
<rect x="26" y="4" width="8" height="10" rx="2" fill="#5A5F66" {S}/>
''')
write('Zombie_digger_dirt', 80, 30, f'''
<path d="M2 28 Q6 14 18 12 Q24 4 36 6 Q46 2 54 9 Q66 8 70 16 Q78 20 78 28 Z" fill="#7B5233" {S}/>
<path d="M14 18 Q20 12 30 12 M44 10 Q52 9 58 14" {soft('#A0714B', 2.5)}/>
<circle cx="24" cy="22" r="2.5" fill="#553820"/><circle cx="50" cy="20" r="3" fill="#553820"/><circle cx="64" cy="24" r="2" fill="#553820"/>
<path d="M8 8 L11 4 M70 8 L73 5 M40 0 L40 3" stroke="#7B5233" stroke-width="3" stroke-linecap="round"/>
''')
write('Zombie_digger_questionmark', 24, 36, f'''
<path d="M5 11 Q5 2 12.5 2 Q21 2 21 10 Q21 15 15 18 Q13 19.5 13 24" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>
<path d="M5 11 Q5 2 12.5 2 Q21 2 21 10 Q21 15 15 18 Q13 19.5 13 24" stroke="#FFE14D" stroke-width="3.5" fill="none" stroke-linecap="round"/>
<circle cx="13" cy="31" r="3.5" fill="#FFE14D" {S}/>
''')

def digger():
    parts = w.base()
    parts = w.insert_after(parts, H + '/Zombie_jaw', [part('Zombie_digger_helmet', H, 'Zombie_digger_helmet', [25, 30], [0, -22], -0.08, 2)])
    parts = w.insert_after(parts, IA, [part('Zombie_digger_pickaxe', IA, 'Zombie_digger_pickaxe', [30, 50], [0, 30], -1.0, 1)])
    parts.append(part('Zombie_digger_dirt', '.', 'Zombie_digger_dirt', [40, 28], [0, 4], None, 1, False))
    parts.append(part('ZombieQuestionmark', '.', 'Zombie_digger_questionmark', [12, 36], [0, -150], None, 4, False))
    w.dump_rig('zombie_digger', parts)
    w.copy_clips('zombie_digger', NORM_CLIPS)
    dirt = 'Zombie_digger_dirt'
    # underground: only the mound shows, heaving as he digs
    w.write_clip('zombie_digger', 'dig', {'length': 0.6, 'loop': False, 'tracks': [
        track(dirt, 'scale', [k(0.0, [1, 1], 'sine_in_out'), k(0.3, [1.08, 0.86], 'sine_in_out'), k(0.6, [1, 1])]),
        track(dirt, 'rotation', [k(0.0, 0.0), k(0.15, 0.04), k(0.45, -0.04), k(0.6, 0.0)])]})
    # rising out of the ground: he swings the pickaxe up out of the hole, then stands
    w.write_clip('zombie_digger', 'rise', {'length': 1.0, 'loop': False, 'tracks': [
        track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 2.6), k(0.6, 2.2), k(1.0, 0.75)]),
        track(OUTER, 'rotation', [k(0.0, 2.4), k(0.6, 2.0), k(1.0, 0.9)]),
        track(H, 'rotation', [k(0.0, -0.2), k(1.0, 0.0)])],
        'methods': [{'time': 0.95, 'method': 'dig_up_end'}]})


# ---------------------------------------------------------------------------------------------
# Pogo: a metal pogo stick with its handlebar, spring and foot pegs.

write('Zombie_pogo_stick', 44, 120, f'''
<path d="M4 8 L40 8" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
<path d="M4 8 L40 8" stroke="#2B2118" stroke-width="4" stroke-linecap="round"/>
<path d="M22 8 L22 84" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
<path d="M22 8 L22 84" stroke="#9AA1A9" stroke-width="4.5" stroke-linecap="round"/>
<path d="M21 12 L21 80" stroke="#D5DADF" stroke-width="1.5" stroke-linecap="round"/>
<path d="M8 70 L36 70" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
<path d="M8 70 L36 70" stroke="#E2483D" stroke-width="3" stroke-linecap="round"/>
<path d="M22 84 Q14 88 22 92 Q30 96 22 100 Q14 104 22 108" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M22 84 Q14 88 22 92 Q30 96 22 100 Q14 104 22 108" stroke="#D5DADF" stroke-width="2.2" fill="none" stroke-linecap="round"/>
<rect x="16" y="106" width="12" height="12" rx="4" fill="#2B2118" stroke="{INK}" stroke-width="2"/>
''')

def pogo():
    parts = w.base()
    parts = insert_before(parts, OUTER, [part('Zombie_pogo_stick', BC, 'Zombie_pogo_stick', [22, 70], [-22, -28], None, 3)])
    w.dump_rig('zombie_pogo', parts)
    w.copy_clips('zombie_pogo', NORM_CLIPS)
    # on the stick: both hands on the bar, the feet on the pegs, the knees flexing with each bounce
    w.write_clip('zombie_pogo', 'pogo', {'length': 0.7, 'loop': False, 'tracks': [
        track(OUTER, 'rotation', [k(0.0, 1.9)]),
        track(OUTER + '/Zombie_outerarm_lower', 'rotation', [k(0.0, 0.9)]),
        track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 1.8)]),
        track(BC + '/Anim_innerarm/Zombie_innerarm_upper/Zombie_innerarm_lower', 'rotation', [k(0.0, 0.9)]),
        track(BC + '/Zombie_outerleg_upper', 'rotation', [k(0.0, 0.5, 'sine_in_out'), k(0.28, 0.2, 'sine_in_out'), k(0.7, 0.5)]),
        track(BC + '/Zombie_outerleg_upper/Zombie_outerleg_lower', 'rotation', [k(0.0, -0.6, 'sine_in_out'), k(0.28, -0.2, 'sine_in_out'), k(0.7, -0.6)]),
        track(BC + '/Zombie_innerleg_upper', 'rotation', [k(0.0, 0.4, 'sine_in_out'), k(0.28, 0.1, 'sine_in_out'), k(0.7, 0.4)]),
        track(BC + '/Zombie_innerleg_upper/Zombie_innerleg_lower', 'rotation', [k(0.0, -0.5, 'sine_in_out'), k(0.28, -0.1, 'sine_in_out'), k(0.7, -0.5)]),
        track(H, 'rotation', [k(0.0, 0.05), k(0.28, -0.08), k(0.7, 0.05)])],
        'methods': [{'time': 0.0, 'method': 'pogo_start'}]})


# ---------------------------------------------------------------------------------------------
# Ladder: the wooden ladder of the lawn's leaning ladder, carried upright before the body.

def ladder(name, stage):
    rungs = [20, 36, 52, 68, 84]
    b = ''
    for i, y in enumerate(rungs):
        if stage >= 2 and i == 2:
            b += f'<path d="M10 {y} L18 {y - 3}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/><path d="M10 {y} L18 {y - 3}" stroke="#C08A4B" stroke-width="3" stroke-linecap="round"/>\n'
            continue
        b += f'<path d="M10 {y} L34 {y - 2}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/><path d="M10 {y} L34 {y - 2}" stroke="#C08A4B" stroke-width="3" stroke-linecap="round"/>\n'
    top = 4 if stage < 2 else 14
    b += f'''<path d="M6 94 L12 4" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
    <path d="M6 94 L12 4" stroke="#8B5A2B" stroke-width="4.5" stroke-linecap="round"/>
    <path d="M5 90 L11 8" stroke="#C08A4B" stroke-width="1.5" stroke-linecap="round"/>
    <path d="M38 94 L32 {top}" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
    <path d="M38 94 L32 {top}" stroke="#8B5A2B" stroke-width="4.5" stroke-linecap="round"/>
    <path d="M37 90 L31 {top + 4}" stroke="#C08A4B" stroke-width="1.5" stroke-linecap="round"/>
    <rect x="7" y="44" width="8" height="6" rx="1.5" fill="#9AA1A9" stroke="{INK}" stroke-width="1.5"/>
    <rect x="29" y="42" width="8" height="6" rx="1.5" fill="#9AA1A9" stroke="{INK}" stroke-width="1.5"/>'''
    if stage >= 1:
        b += f'<path d="M9 60 L13 64 L10 68" {I}/>\n<path d="M34 30 L30 33" {I}/>\n'
    if stage >= 2:
        b += f'<path d="M31 14 L34 10 L33 16" fill="#8B5A2B" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n'
    write(name, 44, 98, b)
staged('Zombie_ladder', ladder)

def ladder_rig():
    parts = w.base()
    parts = insert_before(parts, OUTER, [part('Zombie_ladder', BC, 'Zombie_ladder', [22, 60], [-30, -60], -0.12, 3)])
    w.dump_rig('zombie_ladder', parts)
    w.copy_clips('zombie_ladder', NORM_CLIPS)
    lad = BC + '/Zombie_ladder'
    # he swings the ladder forward and sets it against the plant; it touches at 0.6 s
    w.write_clip('zombie_ladder', 'place_ladder', {'length': 1.0, 'loop': False, 'tracks': [
        track(lad, 'position', [k(0.0, [-30, -60], 'quad_in_out'), k(0.35, [-36, -78], 'quad_in_out'), k(0.6, [-52, -62]), k(1.0, [-52, -62])]),
        track(lad, 'rotation', [k(0.0, -0.12), k(0.35, -0.3), k(0.6, 0.18), k(1.0, 0.18)]),
        track(OUTER, 'rotation', [k(0.0, 0.9), k(0.35, 2.0), k(0.6, 1.5), k(1.0, 1.3)]),
        track(BC + '/Anim_innerarm', 'rotation', [k(0.0, 0.75), k(0.35, 1.9), k(0.6, 1.4), k(1.0, 1.2)]),
        track(H, 'rotation', [k(0.0, 0.0), k(0.35, -0.12), k(0.6, 0.08), k(1.0, 0.0)])],
        'methods': [{'time': 0.6, 'method': 'ladder_once'}]})


jackbox()
balloon()
digger()
pogo()
ladder_rig()

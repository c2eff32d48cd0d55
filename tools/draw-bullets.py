#!/usr/bin/env python3
"""Draws the straight shots, their shadow and their hit effects as SVG files.

Each projectile is drawn centred in its picture (the game centres sprites on the projectile's point),
12-20 px across as res/assets/README.md asks, lit from the top left with an ink outline; clouds of
fumes are wider and soft. Every hit effect is a splat of the projectile's own colours, about twice its
size, that the game bursts open and fades. Run it from the repository root after changing a picture;
it rewrites the files under res/assets/image/bullet.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "assets", "image", "bullet")

INK = "#2B2118"
STROKE = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "</svg>\n")


def ball(cx, cy, r, fill, light, dark, spot=True, stroke=2.0):
    """A round, shiny ball: base, lower-right shade, upper-left crescent, white spot."""
    s = f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}"/>\n'
    s += (f'  <path d="M{cx + r * 0.75:.1f} {cy + r * 0.1:.1f} Q{cx + r * 0.6:.1f} {cy + r * 0.7:.1f} '
          f'{cx - r * 0.05:.1f} {cy + r * 0.78:.1f}" stroke="{dark}" stroke-width="{r * 0.28:.1f}" '
          f'fill="none" stroke-linecap="round"/>\n')
    s += (f'  <path d="M{cx - r * 0.7:.1f} {cy - r * 0.05:.1f} Q{cx - r * 0.55:.1f} {cy - r * 0.6:.1f} '
          f'{cx + r * 0.05:.1f} {cy - r * 0.72:.1f}" stroke="{light}" stroke-width="{r * 0.26:.1f}" '
          f'fill="none" stroke-linecap="round"/>\n')
    if spot:
        s += (f'  <circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.38:.1f}" r="{r * 0.17:.1f}" '
              f'fill="#FFFFFF" fill-opacity="0.7"/>\n')
    return s


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def cloud(w, h, blobs, fill, light, opacity, outline=None):
    """Soft puffs of fume: radial gradients that fade out at their rim, lit on the upper left."""
    s = "  <defs>\n"
    s += (f'    <radialGradient id="puff" cx="0.42" cy="0.38" r="0.6">'
          f'<stop offset="0" stop-color="{light}" stop-opacity="{opacity}"/>'
          f'<stop offset="0.55" stop-color="{fill}" stop-opacity="{opacity * 0.85:.2f}"/>'
          f'<stop offset="1" stop-color="{fill}" stop-opacity="0"/></radialGradient>\n')
    s += "  </defs>\n"
    for (x, y, r) in blobs:
        s += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="url(#puff)"/>\n'
    if outline:
        s += outline
    return svg(w, h, s)


def splat(size, rays, fill, light, core=None, opacity=0.95, seed=0):
    """A burst of droplets around a blob: the hit of a pea-like shot."""
    c = size / 2
    s = ""
    for i in range(rays):
        a = math.radians(seed + i * 360 / rays)
        d = c * (0.62 if i % 2 == 0 else 0.5)
        r = size * (0.09 if i % 2 == 0 else 0.065)
        s += (f'  <circle cx="{c + d * math.cos(a):.1f}" cy="{c + d * math.sin(a):.1f}" r="{r:.1f}" '
              f'fill="{fill}" fill-opacity="{opacity}" stroke="{INK}" stroke-width="1.5"/>\n')
    pts = []
    for i in range(rays * 2):
        a = math.radians(seed + i * 180 / rays)
        r = c * (0.42 if i % 2 == 0 else 0.3)
        pts.append(f"{c + r * math.cos(a):.1f} {c + r * math.sin(a):.1f}")
    s += (f'  <path d="M{" L".join(pts)} Z" fill="{fill}" fill-opacity="{opacity}" stroke="{INK}" '
          f'stroke-width="2" stroke-linejoin="round"/>\n')
    s += f'  <circle cx="{c - size * 0.07:.1f}" cy="{c - size * 0.08:.1f}" r="{size * 0.12:.1f}" fill="{light}"/>\n'
    if core:
        s += core
    return svg(size, size, s)


def sparkle(size, color, light, points=4):
    c = size / 2
    s = (f'  <path d="{star_points(c, c, c * 0.95, c * 0.22, points, -90)}" fill="{color}" '
         f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n')
    s += (f'  <path d="{star_points(c, c, c * 0.55, c * 0.14, points, -45)}" fill="{light}" '
          f'stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n')
    return s


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)

    write("bullet_shadow.svg", svg(16, 6, '  <ellipse cx="8" cy="3" rx="7" ry="2.4" fill="#000000" fill-opacity="0.3"/>\n'))

    # Peas.
    write("bullet_001_pea.svg", svg(20, 20, ball(10, 10, 8, "#7CCB3A", "#C8F08F", "#2F7D32")))
    write("bullet_002_pea_snow.svg", svg(20, 20, ball(10, 10, 8, "#8FD8FF", "#E4F7FF", "#3F9BD6")
                                         + '  <path d="M7 8 L9 10 M12 6 L12 8 M13 12 L15 13" stroke="#FFFFFF" '
                                           'stroke-width="1.5" stroke-linecap="round"/>\n'))
    write("bullet_006_pea_fire.svg", svg(20, 20, ball(10, 10, 8, "#FF7A1A", "#FFE14D", "#B3322A")))
    write("bullet_006_pea_fire_flame.svg", svg(30, 20,
          f'  <path d="M20 3 Q10 2 2 10 Q10 18 20 17 Z" fill="#FFB300" fill-opacity="0.9" {STROKE} stroke-width="1.5"/>\n'
          '  <path d="M20 6 Q13 6 8 10 Q13 14 20 14 Z" fill="#FFE14D"/>\n'))
    queen = ball(10, 10, 8, "#D8F2FF", "#FFFFFF", "#3F9BD6")
    queen += ('  <path d="M10 5 L10 15 M5.7 7.5 L14.3 12.5 M5.7 12.5 L14.3 7.5" stroke="#1F6FA8" '
              'stroke-width="1.5" stroke-linecap="round"/>\n')
    write("bullet_021_pea_snow_queen.svg", svg(20, 20, queen))

    # Spores.
    write("bullet_003_puff.svg", svg(16, 16, ball(8, 8, 6, "#B894E3", "#E4D4F7", "#6D45A8")))
    write("bullet_005_puff_long_time.svg", svg(16, 16, ball(8, 8, 6, "#5FC7B5", "#C8F3EA", "#2A8577")))
    brave = ball(10, 10, 8.5, "#C65FA8", "#F2B8DE", "#7E2E66")
    brave += '  <path d="M7 11 Q9 7 12 9 Q13 12 10 12" stroke="#FFFDF5" stroke-width="1.5" fill="none" stroke-linecap="round"/>\n'
    write("bullet_019_brave_puff.svg", svg(20, 20, brave))

    # Spike and star.
    write("bullet_007_cactus.svg", svg(22, 10,
          f'  <path d="M2 3.5 L15 3 L21 5 L15 7 L2 6.5 Z" fill="#E0B06B" {STROKE} stroke-width="2"/>\n'
          '  <path d="M4 4.3 L14 4.1" stroke="#FFF6B0" stroke-width="1.2" stroke-linecap="round"/>\n'
          '  <path d="M2 3.5 L2 6.5" stroke="#3E8E41" stroke-width="2.5" stroke-linecap="round"/>\n'))
    write("bullet_008_star.svg", svg(20, 20,
          f'  <path d="{star_points(10, 10.5, 9, 4.2)}" fill="#FFE14D" {STROKE} stroke-width="2"/>\n'
          f'  <path d="{star_points(10, 10.5, 5, 2.3)}" fill="#FFF6B0"/>\n'
          '  <circle cx="8" cy="8" r="1.3" fill="#FFFFFF" fill-opacity="0.7"/>\n'))

    # Fumes: soft clouds, wider than the shots.
    write("bullet_004_fume.svg", cloud(48, 30, [(14, 16, 12), (26, 13, 13), (37, 17, 11)], "#9B6FD1", "#E4D4F7", 0.85))
    write("bullet_022_snow_fume.svg", cloud(48, 30, [(14, 16, 12), (26, 13, 13), (37, 17, 11)], "#8FD8FF", "#F2FBFF", 0.85))
    write("bullet_999_gloom_shroom.svg", cloud(40, 40, [(14, 16, 12), (26, 15, 12), (20, 26, 12)], "#5B3A87", "#B894E3", 0.9))

    # Hit effects.
    write("splat_pea.svg", splat(36, 8, "#7CCB3A", "#C8F08F"))
    write("splat_pea_snow.svg", splat(36, 6, "#8FD8FF", "#FFFFFF", seed=15)
          .replace("</svg>", '  <path d="M18 8 L18 28 M9 13 L27 23 M9 23 L27 13" stroke="#FFFFFF" stroke-width="1.5" stroke-linecap="round"/>\n</svg>'))
    write("splat_snow_queen.svg", svg(40, 40, sparkle(40, "#D8F2FF", "#FFFFFF", 6)))
    write("splat_puff.svg", cloud(30, 30, [(11, 13, 9), (19, 12, 9), (15, 19, 9)], "#B894E3", "#F4ECFC", 0.95))
    write("splat_puff_long_time.svg", cloud(30, 30, [(11, 13, 9), (19, 12, 9), (15, 19, 9)], "#5FC7B5", "#E6FBF7", 0.95))
    write("splat_brave_puff.svg", splat(40, 7, "#C65FA8", "#F2B8DE", seed=10))
    write("splat_fume.svg", cloud(44, 36, [(12, 18, 11), (22, 13, 12), (32, 19, 11), (22, 24, 10)], "#9B6FD1", "#F4ECFC", 0.9))
    write("splat_snow_fume.svg", cloud(44, 36, [(12, 18, 11), (22, 13, 12), (32, 19, 11), (22, 24, 10)], "#8FD8FF", "#FFFFFF", 0.9))
    write("splat_gloom.svg", cloud(44, 44, [(14, 18, 13), (28, 17, 13), (21, 28, 13)], "#5B3A87", "#D2BCF0", 0.9))
    write("splat_cactus.svg", svg(24, 24, sparkle(24, "#E0B06B", "#FFF6B0", 4)))
    write("splat_star.svg", svg(32, 32, sparkle(32, "#FFE14D", "#FFFFFF", 5)))
    flame = (f'  <path d="M20 36 Q6 34 6 22 Q8 14 13 10 Q13 18 17 19 Q15 10 21 3 Q24 13 28 15 Q30 10 30 7 '
             f'Q36 15 34 25 Q32 35 20 36 Z" fill="#FF7A1A" {STROKE} stroke-width="2"/>\n'
             '  <path d="M20 33 Q11 31 12 24 Q14 20 17 23 Q19 16 22 12 Q24 20 27 21 Q30 28 20 33 Z" fill="#FFE14D"/>\n')
    write("fire_pea_burst.svg", svg(40, 40, flame))

    # Lobbed shells: bigger than the shots (they are seen from above their arc), with their splats.
    cabbage = ball(12, 12, 10, "#9BD46A", "#D9F5B0", "#4F8F3A", spot=False)
    cabbage += ('  <path d="M12 13 Q9 8 6 5 M12 13 Q12 7 12 3 M12 13 Q15 8 18 5" stroke="#4F8F3A" stroke-width="1.5" '
                'fill="none" stroke-linecap="round"/>\n')
    write("bullet_009_cabbage.svg", svg(24, 24, cabbage))
    write("bullet_010_corn.svg", svg(14, 16,
          f'  <ellipse cx="7" cy="8" rx="5.2" ry="6.5" fill="#FFC928" {STROKE} stroke-width="2"/>\n'
          '  <path d="M4.5 6 Q5 3.5 7 3" stroke="#FFF0A0" stroke-width="1.5" fill="none" stroke-linecap="round"/>\n'))
    write("bullet_011_butter.svg", svg(24, 16,
          f'  <path d="M3 5 L19 3 L21 13 L5 13 Z" fill="#FFE066" {STROKE} stroke-width="2"/>\n'
          '  <path d="M6 6 L17 5" stroke="#FFF5C2" stroke-width="2" stroke-linecap="round"/>\n'
          '  <path d="M19 4 L21 12" stroke="#D9A825" stroke-width="1.5" stroke-linecap="round"/>\n'))
    melon = ball(14, 14, 12, "#5FA83A", "#A6DA6A", "#2E6B2A", spot=False)
    melon += ('  <path d="M8 4 Q4 14 8 24 M14 2 Q11 14 14 26 M20 4 Q24 14 20 24" stroke="#2E6B2A" stroke-width="2" '
              'fill="none" stroke-linecap="round"/>\n')
    write("bullet_012_melon.svg", svg(28, 28, melon))
    winter = ball(14, 14, 12, "#8FD8FF", "#D2F0FF", "#3F93C4", spot=False)
    winter += ('  <path d="M8 4 Q4 14 8 24 M14 2 Q11 14 14 26 M20 4 Q24 14 20 24" stroke="#3F93C4" stroke-width="2" '
               'fill="none" stroke-linecap="round"/>\n'
               '  <path d="M10 9 L14 9 M12 7 L12 11 M16 17 L20 17 M18 15 L18 19" stroke="#FFFFFF" stroke-width="1.5" '
               'stroke-linecap="round"/>\n')
    write("bullet_015_winter_melon.svg", svg(28, 28, winter))
    basket = ball(11, 11, 9, "#F5A623", "#FFD58A", "#C47A12", spot=False)
    basket += ('  <path d="M2 11 L20 11 M11 2 Q6 11 11 20 M11 2 Q16 11 11 20" stroke="#2B2118" stroke-width="1.2" '
               'fill="none"/>\n')
    write("bullet_013_basketball.svg", svg(22, 22, basket))
    write("bullet_014_cattail.svg", svg(24, 10,
          f'  <path d="M2 3 L16 2.5 L23 5 L16 7.5 L2 7 Z" fill="#C9A9EE" {STROKE} stroke-width="2"/>\n'
          '  <path d="M4 4 L15 3.8" stroke="#F4ECFC" stroke-width="1.2" stroke-linecap="round"/>\n'
          '  <path d="M2 3 L2 7" stroke="#6B45A3" stroke-width="2.5" stroke-linecap="round"/>\n'))
    # Aimed shells, drawn nose up (they turn to fall), the banana's splat and the launchers' target mark.
    write("bullet_016_cob_cannon.svg", svg(22, 44,
          f'  <path d="M11 2 Q19 8 18 24 Q17 36 11 42 Q5 36 4 24 Q3 8 11 2 Z" fill="#FFC928" {STROKE} stroke-width="2"/>\n'
          '  <path d="M7 10 L15 10 M6 16 L16 16 M6 22 L16 22 M6 28 L16 28 M7 34 L15 34" stroke="#C98A00" stroke-width="1.5" stroke-linecap="round"/>\n'
          f'  <path d="M4 28 Q-1 36 6 43 Q9 38 11 42 Q13 38 16 43 Q23 36 18 28 Q14 34 11 34 Q8 34 4 28 Z" fill="#4CAF50" {STROKE} stroke-width="2"/>\n'
          '  <path d="M7 8 Q6 14 7 20" stroke="#FFF0A0" stroke-width="2" fill="none" stroke-linecap="round"/>\n'))
    write("bullet_024_banana.svg", svg(24, 44,
          f'  <path d="M8 3 Q20 10 20 24 Q19 36 9 42 Q15 32 14 22 Q13 12 8 3 Z" fill="#FFE14D" {STROKE} stroke-width="2"/>\n'
          '  <path d="M11 9 Q16 18 15 28" stroke="#FFF6B0" stroke-width="2" fill="none" stroke-linecap="round"/>\n'
          f'  <path d="M7 1 L10 4 L8 6 Z" fill="#7A4A24" {STROKE} stroke-width="1.5"/>\n'))
    item = os.path.join(OUT, "..", "item")
    with open(os.path.join(item, "cob_cannon_target.svg"), "w", encoding="utf-8") as out:
        out.write(svg(64, 64,
                  '  <circle cx="32" cy="32" r="24" fill="#FF3B30" fill-opacity="0.18" stroke="#2B2118" stroke-width="5"/>\n'
                  '  <circle cx="32" cy="32" r="24" fill="none" stroke="#FF5A4E" stroke-width="2.5"/>\n'
                  '  <circle cx="32" cy="32" r="10" fill="none" stroke="#2B2118" stroke-width="4.5"/>\n'
                  '  <circle cx="32" cy="32" r="10" fill="none" stroke="#FFE14D" stroke-width="2"/>\n'
                  '  <path d="M32 2 L32 16 M32 48 L32 62 M2 32 L16 32 M48 32 L62 32" stroke="#2B2118" stroke-width="5" stroke-linecap="round"/>\n'
                  '  <path d="M32 3 L32 15 M32 49 L32 61 M3 32 L15 32 M49 32 L61 32" stroke="#FFFDF5" stroke-width="2" stroke-linecap="round"/>\n'))
    reanim = os.path.join(OUT, "..", "..", "reanim")
    with open(os.path.join(reanim, "banana.svg"), "w", encoding="utf-8") as out:
        out.write(svg(44, 30,
                  f'  <path d="M3 20 Q10 6 22 8 Q34 6 41 18 Q36 26 22 24 Q10 27 3 20 Z" fill="#FFE14D" {STROKE} stroke-width="2"/>\n'
                  '  <path d="M8 18 Q14 11 22 12 Q30 11 36 17" stroke="#FFF6B0" stroke-width="2" fill="none" stroke-linecap="round"/>\n'
                  f'  <path d="M12 22 L8 28 M30 22 L35 28" stroke="#2B2118" stroke-width="2" stroke-linecap="round"/>\n'))
    ball_of_grass = ball(16, 16, 14, "#4CAF50", "#8BD66B", "#2F7D32", spot=False)
    ball_of_grass += ('  <path d="M6 12 Q10 6 12 12 M14 6 Q18 2 20 9 M20 18 Q26 14 26 22 M8 22 Q12 18 14 24" '
                      'stroke="#C8F08F" stroke-width="1.8" fill="none" stroke-linecap="round"/>\n')
    write("bullet_023_grass.svg", svg(32, 32, ball_of_grass))
    write("splat_grass.svg", splat(44, 8, "#4CAF50", "#C8F08F", seed=3))
    cran = ball(9, 10, 7, "#E2483D", "#F27D70", "#A8302A")
    write("bullet_017_cranberry.svg", svg(18, 18, cran))
    bomb = ball(10, 11, 8.5, "#8E4FB8", "#B882DA", "#5F3182")
    bomb += '  <path d="M7 8 L13 14 M13 8 L7 14" stroke="#C8F08F" stroke-width="2" stroke-linecap="round"/>\n'
    write("bullet_018_cranberry_bomb.svg", svg(20, 20, bomb))
    write("splat_cranberry.svg", splat(32, 7, "#E2483D", "#F27D70", seed=9))
    write("splat_cranberry_bomb.svg", splat(56, 9, "#8E4FB8", "#C8F08F", seed=4))
    write("splat_cabbage.svg", splat(40, 7, "#9BD46A", "#D9F5B0", seed=20))
    write("splat_corn.svg", splat(30, 6, "#FFC928", "#FFF0A0", seed=5))
    write("splat_butter.svg", splat(40, 6, "#FFE066", "#FFF5C2", seed=12))
    write("splat_melon.svg", splat(56, 9, "#5FA83A", "#C83A3A", seed=8))
    write("splat_winter_melon.svg", splat(56, 9, "#8FD8FF", "#FFFFFF", seed=8))
    write("splat_basketball.svg", svg(30, 30, sparkle(30, "#F5A623", "#FFD58A", 5)))


if __name__ == "__main__":
    main()

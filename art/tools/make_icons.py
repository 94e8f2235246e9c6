#!/usr/bin/env python3
"""Writes the icon SVGs under art/icons/ from templates and tables.

    python3 art/tools/make_icons.py [ICONS_FOLDER]

Run by hand after changing this file; its output is committed, and the build renders it like any other SVG.
Standard library only. Numerals are Andika Bold text, which the renderer finds through fontconfig.
"""
import math
import os
import sys

INK = "#3b2a20"
CREAM = "#f6e7c8"
PAPER = "#fbf4e4"
BLUE = "#3d7fd6"
BLUE_DARK = "#2f66b3"
GREEN = "#5aa854"
GREEN_DARK = "#3f8a3e"
RED = "#e0584f"
RED_DARK = "#b8433c"
GOLD = "#f2c14e"
GOLD_DARK = "#d49a2a"
WHITE = "#ffffff"
FONT = "font-family=\"Andika\" font-weight=\"bold\""

# Medal metal of an award class 1..4: fill, shade, rim, highlight.
METALS = {
    1: ("#d99a5e", "#b87a43", "#8d5a2e", "#f3c89a"),  # bronze
    2: ("#cfd8e0", "#a9b5c0", "#7c8894", "#f4f8fb"),  # silver
    3: ("#f5c84c", "#dca52e", "#b07d1a", "#fff0b0"),  # gold
    4: ("#ffd86a", "#f2b933", "#c8485a", "#fff6c8"),  # gold on a ruby rim set with gems: the grandest class
}
# Ribbon colour by the mode in which an award is earned.
RIBBONS = {"single": ("#3d7fd6", "#2f66b3"), "multi": ("#e0784f", "#b95c38"), "both": ("#8f6cc9", "#6e50a3")}


# Pictures shown large (award popups, rank cards, tiles) are drawn on their grid and rendered half as large
# again, so that they stay sharp on a 1080-pixel-wide screen.
LARGE = 1.5


def svg(width, height, body, scale=1.0):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
        % (round(width * scale), round(height * scale), width, height, body)
    )


def star_points(cx, cy, outer, inner, points=5, rotate_deg=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate_deg + i * 180.0 / points)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def rounded_star_path(cx, cy, outer, inner, points=5):
    return '<polygon points="%s" stroke-linejoin="round"/>' % star_points(cx, cy, outer, inner, points)


def line_glyph(d, ink=INK, colour=WHITE, outer=22, inner=13):
    """A bold stroked line drawn twice: a dark outline and a colour core (a cartoon line)."""
    return (
        '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>'
        % (d, ink, outer, d, colour, inner)
    )


# ---------------------------------------------------------------------------------------------------------------
# Emblems: each draws in a box of about -50..50 around the origin, dark outline, flat fills.

def emblem_puzzle():
    d = ("M-32,-32 h18 a12,12 0 1 1 28,0 h18 v18 a12,12 0 1 1 0,28 v18 h-18 a12,12 0 1 0 -28,0 h-18"
         " v-18 a12,12 0 1 0 0,-28 z")
    return ('<g transform="translate(-2,2)"><path d="%s" fill="#7cb86a" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/><path d="M-24,-24 h10" stroke="#c8e6b8" stroke-width="6" '
            'stroke-linecap="round"/></g>' % (d, INK))


def emblem_tick():
    return line_glyph("M-30,2 L-9,24 L32,-22", colour="#7cc46e", outer=26, inner=15)


def emblem_stopwatch():
    return (
        '<rect x="-9" y="-48" width="18" height="12" rx="4" fill="#e0584f" stroke="%s" stroke-width="5"/>'
        '<path d="M26,-30 l9,-9" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
        '<circle cx="0" cy="6" r="38" fill="#ffffff" stroke="%s" stroke-width="6"/>'
        '<path d="M0,6 V-20 M0,6 L17,15" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M-34,6 A34,34 0 0 1 0,-28 L0,6 Z" fill="#a9d8f0" opacity="0.8"/>'
        '<circle cx="0" cy="6" r="5" fill="%s"/>' % (INK, INK, INK, INK, INK)
    )


def emblem_calendar():
    return (
        '<rect x="-38" y="-34" width="76" height="72" rx="10" fill="#ffffff" stroke="%s" stroke-width="5"/>'
        '<path d="M-38,-14 V-24 a10,10 0 0 1 10,-10 h56 a10,10 0 0 1 10,10 V-14 Z" fill="#e0584f" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-20,-44 v16 M20,-44 v16" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        '<g fill="#f2c14e" stroke="%s" stroke-width="3">'
        '<circle cx="-20" cy="4" r="6"/><circle cx="0" cy="4" r="6"/><circle cx="20" cy="4" r="6"/>'
        '<circle cx="-20" cy="22" r="6"/><circle cx="0" cy="22" r="6"/></g>' % (INK, INK, INK, INK)
    )


def emblem_bolt():
    return ('<polygon points="8,-48 -28,6 -4,6 -12,48 30,-10 4,-10 14,-48" fill="#ffd84a" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/><path d="M4,-38 l-18,30" stroke="#fff5c0" '
            'stroke-width="5" stroke-linecap="round"/>' % INK)


def emblem_hourglass():
    return (
        '<path d="M-26,-40 h52 M-26,40 h52" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M-20,-36 C-20,-10 -4,-6 -4,0 C-4,6 -20,10 -20,36 H20 C20,10 4,6 4,0 C4,-6 20,-10 20,-36 Z" '
        'fill="#eaf6fb" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-12,-22 H12 C10,-12 2,-8 0,-2 C-2,-8 -10,-12 -12,-22 Z" fill="#e9b872"/>'
        '<path d="M-15,33 C-12,20 -4,16 0,14 C4,16 12,20 15,33 Z" fill="#e9b872"/>'
        '<path d="M0,0 V14" stroke="#e9b872" stroke-width="3"/>' % (INK, INK)
    )


def emblem_chain():
    link = ('<rect x="-22" y="-12" width="44" height="24" rx="12" fill="none" stroke="%s" stroke-width="14"/>'
            '<rect x="-22" y="-12" width="44" height="24" rx="12" fill="none" stroke="#f2c14e" stroke-width="6"/>'
            % (INK,))
    return ('<g transform="rotate(-30)"><g transform="translate(-26,0)">%s</g><g transform="translate(26,0)">%s'
            '</g><g transform="translate(0,0)">%s</g></g>' % (link, link, link))


def emblem_target():
    return (
        '<circle r="40" fill="#ffffff" stroke="%s" stroke-width="5"/><circle r="29" fill="#e0584f"/>'
        '<circle r="18" fill="#ffffff"/><circle r="8" fill="#e0584f"/>'
        '<path d="M6,-6 L40,-40" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M40,-40 l-2,14 M40,-40 l-14,2" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        % (INK, INK, INK)
    )


def emblem_sun():
    rays = "".join(
        '<path d="M%.1f,%.1f L%.1f,%.1f"/>' % (30 * math.cos(a), 30 * math.sin(a), 46 * math.cos(a), 46 * math.sin(a))
        for a in [i * math.pi / 4 for i in range(8)]
    )
    return (
        '<g stroke="%s" stroke-width="13" stroke-linecap="round">%s</g>'
        '<g stroke="#ffb938" stroke-width="6" stroke-linecap="round">%s</g>'
        '<circle r="25" fill="#ffd84a" stroke="%s" stroke-width="5"/>'
        '<circle cx="-8" cy="-3" r="3.5" fill="%s"/><circle cx="8" cy="-3" r="3.5" fill="%s"/>'
        '<path d="M-9,8 Q0,15 9,8" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
        % (INK, rays, rays, INK, INK, INK, INK)
    )


def emblem_mountain():
    return (
        '<path d="M-46,38 L-12,-18 L2,2 L16,-10 L46,38 Z" fill="#7cb86a" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/><path d="M-12,-18 L-22,-2 L-14,-6 L-8,0 L-3,-6 Z" fill="#ffffff" stroke="%s" '
        'stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M-12,-18 V-46" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
        '<path d="M-12,-46 L14,-38 L-12,-30 Z" fill="#e0584f" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (INK, INK, INK, INK)
    )


def emblem_crown():
    return (
        '<path d="M-40,26 L-44,-20 L-20,2 L0,-34 L20,2 L44,-20 L40,26 Z" fill="#ffd84a" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<rect x="-42" y="24" width="84" height="16" rx="6" fill="#f2b233" stroke="%s" stroke-width="5"/>'
        '<circle cx="0" cy="8" r="7" fill="#e0584f" stroke="%s" stroke-width="3"/>'
        '<circle cx="-24" cy="12" r="5" fill="#3d7fd6" stroke="%s" stroke-width="3"/>'
        '<circle cx="24" cy="12" r="5" fill="#3d7fd6" stroke="%s" stroke-width="3"/>'
        '<circle cx="0" cy="-36" r="5" fill="#ffd84a" stroke="%s" stroke-width="3"/>'
        % (INK, INK, INK, INK, INK, INK)
    )


def person(x, y, scale, shirt):
    return (
        '<g transform="translate(%s,%s) scale(%s)">'
        '<path d="M-24,40 C-24,10 -14,2 0,2 C14,2 24,10 24,40 Z" fill="%s" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/><circle cx="0" cy="-16" r="16" fill="#f6d2b0" stroke="%s" stroke-width="5"/>'
        '<circle cx="-5" cy="-17" r="2.5" fill="%s"/><circle cx="5" cy="-17" r="2.5" fill="%s"/>'
        '<path d="M-6,-9 Q0,-5 6,-9" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/></g>'
        % (x, y, scale, shirt, INK, INK, INK, INK, INK)
    )


def emblem_players():
    return person(-18, -2, 0.85, "#e0784f") + person(18, 4, 0.95, "#3d7fd6")


def emblem_trophy(fill="#ffd84a", shade="#f2b233"):
    return (
        '<path d="M-26,-30 C-48,-30 -46,2 -20,4 M26,-30 C48,-30 46,2 20,4" fill="none" stroke="%s" '
        'stroke-width="11" stroke-linecap="round"/>'
        '<path d="M-26,-30 C-48,-30 -46,2 -20,4 M26,-30 C48,-30 46,2 20,4" fill="none" stroke="%s" '
        'stroke-width="4" stroke-linecap="round"/>'
        '<path d="M-30,-38 H30 V-14 C30,8 14,16 0,16 C-14,16 -30,8 -30,-14 Z" fill="%s" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-6,16 H6 V28 H-6 Z" fill="%s" stroke="%s" stroke-width="4"/>'
        '<rect x="-22" y="28" width="44" height="14" rx="4" fill="%s" stroke="%s" stroke-width="5"/>'
        '<path d="M-18,-30 V-14 C-18,-4 -12,2 -6,4" fill="none" stroke="#fff3c4" stroke-width="5" '
        'stroke-linecap="round"/>' % (INK, fill, fill, INK, shade, INK, shade, INK)
    )


def emblem_podium():
    return (
        '<rect x="-14" y="-16" width="28" height="52" fill="#f2c14e" stroke="%s" stroke-width="5"/>'
        '<rect x="-42" y="-2" width="28" height="38" fill="#e6ecf2" stroke="%s" stroke-width="5"/>'
        '<rect x="14" y="10" width="28" height="26" fill="#d99a5e" stroke="%s" stroke-width="5"/>'
        '<polygon points="%s" fill="#ffffff" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (INK, INK, INK, star_points(-28, -20, 14, 6), INK)
    )


def emblem_pennant():
    return (
        '<path d="M-26,46 V-46" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        '<path d="M-24,-42 C0,-50 10,-30 38,-36 L26,-14 L40,8 C14,14 2,-6 -24,2 Z" fill="#e0584f" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<polygon points="%s" fill="#ffd84a" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        % (INK, INK, star_points(6, -18, 11, 5), INK)
    )


def emblem_allstar():
    small = "".join(
        '<polygon points="%s" fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        % (star_points(38 * math.cos(a), 38 * math.sin(a), 9, 4), INK)
        for a in [math.radians(-90 + 72 * i + 36) for i in range(5)]
    )
    return ('<polygon points="%s" fill="#ffd84a" stroke="%s" stroke-width="5" stroke-linejoin="round"/>%s'
            '<circle cx="-7" cy="-4" r="3.5" fill="%s"/><circle cx="7" cy="-4" r="3.5" fill="%s"/>'
            '<path d="M-7,7 Q0,13 7,7" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (star_points(0, 2, 34, 15), INK, small, INK, INK, INK))


# ---------------------------------------------------------------------------------------------------------------
# Animal heads of the nine picture categories, also used on the category awards. Box about -60..60.

def eyes(dx, y, r, look=(0, 0)):
    out = ""
    for sx in (-dx, dx):
        out += ('<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>'
                '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>'
                % (sx + look[0], y + look[1], r, INK, sx + look[0] + r * 0.3, y + look[1] - r * 0.35, r * 0.38,
                   sx + look[0] - r * 0.35, y + look[1] + r * 0.35, r * 0.16))
    return out


def smile(y, w, width=4):
    return ('<path d="M%s,%s Q%s,%s 0,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            % (-w, y, -w / 2, y + w * 0.7, y + 1, w / 2, y + w * 0.7, w, y, INK, width))


def head_cat():
    return (
        '<path d="M-46,-10 L-44,-56 L-14,-38 Z M46,-10 L44,-56 L14,-38 Z" fill="#f2a65a" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-40,-20 L-40,-46 L-22,-35 Z M40,-20 L40,-46 L22,-35 Z" fill="#f7c6c0"/>'
        '<ellipse cx="0" cy="2" rx="50" ry="44" fill="#f2a65a" stroke="%s" stroke-width="5"/>'
        '<path d="M-12,-42 l4,14 M0,-45 v15 M12,-42 l-4,14" stroke="#c9783a" stroke-width="5" '
        'stroke-linecap="round"/>'
        '<ellipse cx="0" cy="20" rx="22" ry="15" fill="#fde8cf"/>%s'
        '<path d="M-6,10 h12 l-6,7 z" fill="#e57a8a" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        '%s<g stroke="%s" stroke-width="3" stroke-linecap="round"><path d="M-24,16 h-26 M-24,22 l-24,6 '
        'M24,16 h26 M24,22 l24,6"/></g>' % (INK, INK, eyes(18, -6, 9), INK, smile(20, 9, 3.5), INK)
    )


def head_lion():
    mane = "".join(
        '<circle cx="%.1f" cy="%.1f" r="17"/>' % (50 * math.cos(a), 4 + 48 * math.sin(a))
        for a in [i * math.pi / 7 for i in range(14)]
    )
    return (
        '<g fill="#b8652e" stroke="%s" stroke-width="5">%s</g>'
        '<circle cx="0" cy="4" r="50" fill="#b8652e"/>'
        '<circle cx="-30" cy="-26" r="11" fill="#f0b450" stroke="%s" stroke-width="5"/>'
        '<circle cx="30" cy="-26" r="11" fill="#f0b450" stroke="%s" stroke-width="5"/>'
        '<ellipse cx="0" cy="6" rx="38" ry="36" fill="#f0b450" stroke="%s" stroke-width="5"/>'
        '<ellipse cx="0" cy="22" rx="18" ry="13" fill="#fde3b5"/>%s'
        '<path d="M-7,12 h14 l-7,8 z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>%s'
        % (INK, mane, INK, INK, INK, eyes(15, -4, 8), INK, INK, smile(22, 8, 3.5))
    )


def head_fox():
    return (
        '<path d="M-44,-6 L-40,-58 L-10,-34 Z M44,-6 L40,-58 L10,-34 Z" fill="#e8742c" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-36,-18 L-36,-46 L-20,-33 Z M36,-18 L36,-46 L20,-33 Z" fill="%s"/>'
        '<path d="M-52,-8 C-46,-40 46,-40 52,-8 C46,14 20,40 0,44 C-20,40 -46,14 -52,-8 Z" fill="#e8742c" '
        'stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-52,-8 C-36,0 -20,10 -8,28 L0,44 C-20,40 -46,14 -52,-8 Z M52,-8 C36,0 20,10 8,28 L0,44 '
        'C20,40 46,14 52,-8 Z" fill="#ffffff" stroke="%s" stroke-width="4" stroke-linejoin="round"/>%s'
        '<ellipse cx="0" cy="38" rx="8" ry="6" fill="%s"/>' % (INK, INK, INK, INK, eyes(18, -8, 8), INK)
    )


def head_hedgehog():
    # A crown of spines over the head and cheeks, and a pale face that narrows to a pointed snout.
    spikes = []
    for i in range(13):
        a = math.radians(160 + i * 18.3)
        base = 40
        spikes.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f"/>'
                      % (base * math.cos(a - 0.25), base * math.sin(a - 0.25) * 0.9 - 4, 64 * math.cos(a),
                         64 * math.sin(a) * 0.9 - 4, base * math.cos(a + 0.25), base * math.sin(a + 0.25) * 0.9 - 4))
    return (
        '<g fill="#7a5034" stroke="%s" stroke-width="5" stroke-linejoin="round">%s</g>'
        '<ellipse cx="0" cy="-6" rx="50" ry="40" fill="#7a5034" stroke="%s" stroke-width="5"/>'
        '<path d="M-30,-34 l6,12 M-12,-40 l4,12 M8,-40 l-2,12 M26,-34 l-6,12" stroke="#a87a52" stroke-width="5" '
        'stroke-linecap="round"/>'
        '<path d="M-40,0 C-40,-24 40,-24 40,0 C40,16 16,30 6,46 C3,50 -3,50 -6,46 C-16,30 -40,16 -40,0 Z" '
        'fill="#f1d2a6" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        '<circle cx="-30" cy="-22" r="8" fill="#f1d2a6" stroke="%s" stroke-width="4"/>'
        '<circle cx="30" cy="-22" r="8" fill="#f1d2a6" stroke="%s" stroke-width="4"/>%s'
        '<ellipse cx="0" cy="44" rx="8" ry="6.5" fill="%s"/><circle cx="-2" cy="42" r="2" fill="#ffffff"/>'
        '<path d="M-9,30 Q0,36 9,30" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
        '<circle cx="-24" cy="14" r="6" fill="#f3a6a0" opacity="0.8"/>'
        '<circle cx="24" cy="14" r="6" fill="#f3a6a0" opacity="0.8"/>'
        % (INK, "".join(spikes), INK, INK, INK, INK, eyes(15, 0, 7), INK, INK)
    )


def head_rabbit():
    return '<g transform="translate(0,14) scale(0.86)">%s</g>' % (
        '<g transform="rotate(-10 -16 -30)"><ellipse cx="-16" cy="-52" rx="13" ry="34" fill="#ece6df" '
        'stroke="%s" stroke-width="5"/><ellipse cx="-16" cy="-50" rx="6" ry="24" fill="#f7c6c0"/></g>'
        '<g transform="rotate(12 16 -30)"><ellipse cx="16" cy="-52" rx="13" ry="34" fill="#ece6df" '
        'stroke="%s" stroke-width="5"/><ellipse cx="16" cy="-50" rx="6" ry="24" fill="#f7c6c0"/></g>'
        '<ellipse cx="0" cy="14" rx="44" ry="38" fill="#ece6df" stroke="%s" stroke-width="5"/>%s'
        '<ellipse cx="0" cy="22" rx="6" ry="4.5" fill="#e57a8a"/>'
        '<path d="M0,26 v6 M-8,34 Q0,40 8,34" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
        '<circle cx="-26" cy="26" r="7" fill="#f3a6a0" opacity="0.7"/><circle cx="26" cy="26" r="7" '
        'fill="#f3a6a0" opacity="0.7"/>' % (INK, INK, INK, eyes(16, 8, 8), INK))


def head_owl():
    return (
        '<path d="M-46,-30 L-40,-56 L-20,-40 Z M46,-30 L40,-56 L20,-40 Z" fill="#9a6a44" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-50,-6 C-50,-50 50,-50 50,-6 C50,30 30,52 0,52 C-30,52 -50,30 -50,-6 Z" fill="#9a6a44" '
        'stroke="%s" stroke-width="5"/>'
        '<circle cx="-20" cy="-10" r="22" fill="#f6e7c8" stroke="%s" stroke-width="4"/>'
        '<circle cx="20" cy="-10" r="22" fill="#f6e7c8" stroke="%s" stroke-width="4"/>'
        '<circle cx="-20" cy="-10" r="13" fill="#f2c14e"/><circle cx="20" cy="-10" r="13" fill="#f2c14e"/>%s'
        '<path d="M-8,8 L8,8 L0,22 Z" fill="#f2a03a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        '<ellipse cx="0" cy="36" rx="24" ry="13" fill="#c99a6a"/>'
        '<path d="M-14,32 l4,4 l4,-4 M6,32 l4,4 l4,-4 M-4,40 l4,4 l4,-4" fill="none" stroke="#8a5c38" '
        'stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>' % (INK, INK, INK, INK, eyes(20, -10, 8), INK)
    )


def head_parrot():
    return (
        '<path d="M-8,-44 C-10,-66 10,-66 4,-46 C14,-62 30,-56 16,-40" fill="#f2c14e" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-40,10 C-44,-40 36,-54 40,-6 C44,30 20,52 -6,50 C-30,48 -38,30 -40,10 Z" fill="#4fb35a" '
        'stroke="%s" stroke-width="5"/>'
        '<path d="M-36,26 C-30,42 -10,52 8,48 C-6,40 -20,34 -36,26 Z" fill="#e0584f"/>'
        '<circle cx="6" cy="-12" r="15" fill="#ffffff" stroke="%s" stroke-width="4"/>'
        '<circle cx="8" cy="-12" r="8" fill="%s"/><circle cx="11" cy="-15" r="3.2" fill="#ffffff"/>'
        '<circle cx="5" cy="-9" r="1.4" fill="#ffffff"/>'
        '<path d="M24,-6 C50,-8 58,20 40,36 C38,22 32,14 22,12 Z" fill="#f6e7c8" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/><path d="M22,12 C30,14 34,20 34,26 C28,22 24,20 20,20 Z" fill="#55453a" '
        'stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M-2,-30 C4,-34 12,-32 16,-28" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        % (INK, INK, INK, INK, INK, INK, INK)
    )


def head_dog():
    return (
        '<path d="M-34,-34 C-64,-36 -66,10 -50,24 C-40,16 -36,-10 -26,-24 Z" fill="#7a4a2c" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M34,-34 C64,-36 66,10 50,24 C40,16 36,-10 26,-24 Z" fill="#7a4a2c" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-40,-6 C-40,-44 40,-44 40,-6 C40,30 24,48 0,48 C-24,48 -40,30 -40,-6 Z" fill="#d9a066" '
        'stroke="%s" stroke-width="5"/>'
        '<path d="M-22,-30 C-14,-36 -4,-37 4,-36" fill="none" stroke="#f3cf9f" stroke-width="6" '
        'stroke-linecap="round"/>'
        '<ellipse cx="0" cy="24" rx="24" ry="18" fill="#f6e0c4"/>%s'
        '<ellipse cx="0" cy="14" rx="10" ry="7" fill="%s"/>'
        '<path d="M0,20 v6 M-10,28 Q0,34 10,28" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
        '<path d="M-6,30 Q0,44 6,30 Z" fill="#e57a8a" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        % (INK, INK, INK, eyes(16, -10, 8), INK, INK, INK)
    )


def head_fish():
    return (
        '<path d="M34,0 L60,-24 C56,-8 56,8 60,24 Z" fill="#f29a4a" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>'
        '<path d="M-54,0 C-40,-40 20,-46 40,0 C20,46 -40,40 -54,0 Z" fill="#f29a4a" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M-10,-38 C0,-56 20,-46 22,-26" fill="#e0784f" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>'
        '<path d="M-6,-37 C4,-20 4,20 -6,37 M12,-33 C20,-16 20,16 12,33" fill="none" stroke="#ffffff" '
        'stroke-width="9"/>'
        '<circle cx="-30" cy="-6" r="11" fill="#ffffff" stroke="%s" stroke-width="3"/>'
        '<circle cx="-31" cy="-6" r="6.5" fill="%s"/><circle cx="-29" cy="-9" r="2.5" fill="#ffffff"/>'
        '<path d="M-50,8 Q-44,14 -38,10" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
        '<circle cx="-66" cy="-28" r="6" fill="#dff3fb" stroke="%s" stroke-width="3"/>'
        '<circle cx="-58" cy="-44" r="4" fill="#dff3fb" stroke="%s" stroke-width="3"/>'
        % (INK, INK, INK, INK, INK, INK, INK, INK)
    )


HEADS = [head_cat, head_lion, head_fox, head_hedgehog, head_rabbit, head_owl, head_parrot, head_dog, head_fish]
# Tile background, its darker rim, and a soft pattern colour, per category 01..09.
TILE_COLOURS = [
    ("#fde3c4", "#e9b872"),  # cats
    ("#fbe7a8", "#e0b650"),  # big cats
    ("#f9d2bd", "#e09a72"),  # predators
    ("#d6ebc6", "#8fc27a"),  # forest
    ("#f6dde8", "#dba2b8"),  # rabbits
    ("#d5ecf7", "#86bfe0"),  # birds
    ("#dff0c6", "#a4cc6c"),  # parrots
    ("#f1e1cc", "#c9a47a"),  # dogs
    ("#cfe9f2", "#6fb6d1"),  # marine
]


# ---------------------------------------------------------------------------------------------------------------
# Awards: a medal on a ribbon. The emblem tells the family, the numeral the goal, the metal the class.

# One row a family: first index, emblem, ribbon (mode), goals (numerals, one per row; None for none),
# classes (one per row).
AWARD_FAMILIES = [
    (0, emblem_puzzle, "single", [1, 5, 10, 20, 30, 50, 75, 100, 132], [1, 2, 3, 4, 4, 4, 4, 4, 4]),
    (9, emblem_tick, "single", [50, 100, 300, 500, 1000], [1, 2, 3, 4, 4]),
    (14, emblem_stopwatch, "single", [5, 7, 10, 15, 20], [1, 2, 3, 4, 4]),
    (19, emblem_calendar, "single", [2, 3, 5, 6, 7, 10, 15, 25, 30], [1, 2, 3, 4, 4, 4, 4, 4, 4]),
    (28, emblem_bolt, "single", [10, 7, 5, 3], [1, 2, 3, 4]),
    (32, emblem_hourglass, "single", [10, 20, 30, 45, 60], [1, 2, 3, 4, 4]),
    (37, emblem_chain, "single", [5, 10, 15, 30, 50, 100], [1, 2, 3, 4, 4, 4]),
    (43, emblem_target, "single", [20, 10, 5, 0], [1, 2, 3, 4]),
    (47, emblem_sun, "single", [130, 200, 250, 300], [4, 4, 4, 4]),
    (51, emblem_mountain, "single", [555, 777, 999], [4, 4, 4]),
    (54, emblem_crown, "single", [None], [4]),
    (55, emblem_players, "multi", [None, 5, 6, 7], [1, 4, 4, 4]),
    (59, emblem_trophy, "multi", [2, 3, 4, 5, 6, 7], [4, 4, 4, 4, 4, 4]),
    (65, emblem_podium, "multi", [6, 7], [2, 3]),
    (67, emblem_pennant, "multi", [2, 3, 5, 10, 20, 30, 40], [1, 2, 3, 4, 4, 4, 4]),
    (74, None, "single", [None] * 9, [4] * 9),  # a picture category completed: the category's animal
    (83, emblem_allstar, "both", [None], [4]),
]


def numeral_plate(value, y, players=False):
    """The goal on a white plate; a player count carries a small person, so it never reads as a place."""
    text = "1 000" if value == 1000 else str(value)
    size = 38 if len(text) <= 2 else (32 if len(text) == 3 else 28)
    width = {1: 44, 2: 56, 3: 70}.get(len(text), 92) + (30 if players else 0)
    x_text = 128 + (13 if players else 0)
    out = ('<rect x="%d" y="%d" width="%d" height="44" rx="22" fill="%s" stroke="%s" stroke-width="5"/>'
           '<text x="%d" y="%d" text-anchor="middle" font-size="%d" %s fill="%s">%s</text>'
           % (128 - width // 2, y, width, WHITE, INK, x_text, y + 33 - (38 - size) // 3, size, FONT, INK, text))
    if players:
        px = 128 - width // 2 + 22
        out += ('<circle cx="%d" cy="%d" r="6" fill="%s"/><path d="M%d,%d a10,10 0 0 1 20,0 Z" fill="%s"/>'
                % (px, y + 15, INK, px - 10, y + 34, INK))
    return out


def medal(emblem_svg, goal, klass, mode, players=False):
    fill, shade, rim, shine = METALS[klass]
    ribbon, ribbon_dark = RIBBONS[mode]
    cx, cy, r = 128, 142, 90
    body = [
        # Ribbon: two straps from the top edge to behind the medal.
        '<path d="M70,6 L108,6 L138,80 L104,92 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (ribbon_dark, INK),
        '<path d="M186,6 L148,6 L118,80 L152,92 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (ribbon, INK),
        '<path d="M160,12 L138,64" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.45"/>',
        # Medal: rim, face, the shade on the lower right, one highlight.
        '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="6"/>' % (cx, cy, r, rim, INK),
        '<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r - 12, fill),
        '<path d="M%d,%d A%d,%d 0 0 1 %d,%d A%d,%d 0 0 0 %d,%d Z" fill="%s"/>'
        % (cx + r - 12, cy, r - 12, r - 12, cx, cy + r - 12, r - 24, r - 24, cx + r - 12, cy, shade),
        '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>'
        % (cx, cy, r - 12, INK),
        '<path d="M%d,%d A%d,%d 0 0 1 %d,%d" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        % (cx - 58, cy - 34, r - 22, r - 22, cx - 24, cy - 64, shine),
    ]
    if klass == 4:
        for i in range(12):
            a = math.radians(i * 30 + 15)
            body.append('<circle cx="%.1f" cy="%.1f" r="4" fill="#fff3c4" stroke="%s" stroke-width="2"/>'
                        % (cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a), INK))
    ey = cy - 8 if goal is not None else cy
    scale = 0.92 if goal is not None else 1.12
    # The emblem sits on a cream cameo, so that it reads on every metal.
    body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="4"/>'
                % (cx, cy - 4, r - 30, "#fdf6e6", INK))
    body.append('<g transform="translate(%d,%d) scale(%s)">%s</g>' % (cx, ey, scale, emblem_svg))
    if goal is not None:
        body.append(numeral_plate(goal, cy + r - 42, players))
    return svg(256, 256, "\n".join(body), LARGE)


def awards():
    files = {}
    for first, emblem, mode, goals, classes in AWARD_FAMILIES:
        for k, (goal, klass) in enumerate(zip(goals, classes)):
            index = first + k
            if emblem is None:
                art = '<g transform="scale(0.72)">%s</g>' % HEADS[k]()
            else:
                art = emblem()
            # The match families up to the second places count players; the wins family counts wins.
            players = 55 <= index <= 66
            files["Awards/%02d" % (index + 1)] = medal(art, goal, klass, mode, players)
    assert len(files) == 84, len(files)
    return files


# ---------------------------------------------------------------------------------------------------------------
# Ranks: 15 badges that grow grander: a round badge, then a shield, then wings, a laurel, a crown and rays.

RANK_TIERS = [
    # fill, shade, rim
    ("#8cc97a", "#6fae5e", "#4e8f4a"),  # 0-2 green
    ("#6fb0e6", "#5394cc", "#3d7fd6"),  # 3-5 blue
    ("#b493e0", "#9876c6", "#7654ad"),  # 6-8 violet
    ("#f29a6a", "#d97c4c", "#c2603a"),  # 9-11 coral
    ("#f5c84c", "#dca52e", "#b07d1a"),  # 12-14 gold
]


def laurel(cx, cy, radius, count=7, colour="#7cb86a"):
    """Two branches of leaves along a circle, from the bottom up either side."""
    out = ['<path d="M%.1f,%.1f A%d,%d 0 0 1 %.1f,%.1f M%.1f,%.1f A%d,%d 0 0 0 %.1f,%.1f" fill="none" stroke="%s" '
           'stroke-width="5" stroke-linecap="round"/>'
           % (cx - 10, cy + radius, radius, radius, cx - radius * 0.87, cy - radius * 0.5, cx + 10, cy + radius,
              radius, radius, cx + radius * 0.87, cy - radius * 0.5, "#4e8f4a")]
    for side in (-1, 1):
        for i in range(count):
            # Angle from the bottom (100 degrees) up the left side; the right branch is its mirror image.
            a = math.radians(100 + i * 18)
            x = cx - side * radius * math.cos(a)
            y = cy + radius * math.sin(a)
            rot = math.degrees(a) + 90 - side * 28
            if side > 0:
                rot = 180 - rot
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="8" ry="16" transform="rotate(%.1f %.1f %.1f)" fill="%s" '
                       'stroke="%s" stroke-width="4"/>' % (x, y, rot, x, y, colour, INK))
    return "".join(out)


def wings(cx, cy, colour="#ffffff"):
    one = ('<path d="M0,0 C-30,-34 -70,-36 -92,-20 C-78,-16 -70,-10 -66,-4 C-80,-2 -86,6 -90,14 C-74,10 -64,12 '
           '-56,16 C-64,22 -68,30 -68,38 C-46,28 -20,22 0,20 Z" fill="%s" stroke="%s" stroke-width="5" '
           'stroke-linejoin="round"/>' % (colour, INK))
    return ('<g transform="translate(%d,%d)">%s</g><g transform="translate(%d,%d) scale(-1,1)">%s</g>'
            % (cx - 34, cy, one, cx + 34, cy, one))


def rays(cx, cy, inner, outer, count=16, colour="#ffe27a"):
    out = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.9
        am = (a0 + a1) / 2
        out.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f"/>'
                   % (cx + inner * math.cos(a0), cy + inner * math.sin(a0), cx + outer * math.cos(am),
                      cy + outer * math.sin(am), cx + inner * math.cos(a1), cy + inner * math.sin(a1)))
    return '<g fill="%s">%s</g>' % (colour, "".join(out))


def rank_badge(level):
    tier, step = divmod(level, 3)
    fill, shade, rim = RANK_TIERS[tier]
    cx, cy = 128, 136
    body = []
    if tier >= 4:
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#ffe9a8" stroke="#f2c14e" stroke-width="3"/>'
                    % (cx, cy, 100 + 3 * step))
        body.append(rays(cx, cy, 40, 124, 12, "#f5b930"))
    if tier >= 3:
        body.append(laurel(cx, cy + 2, 92 + 2 * step))
    if tier == 2:
        body.append(wings(cx, cy - 6))
    if tier == 0:
        # A rosette: two ribbon tails under a round badge.
        r = 62 + 4 * step
        for side, colour in ((-1, "#3d7fd6"), (1, "#2f66b3")):
            x0 = cx + side * 14
            body.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" fill="%s" stroke="%s" stroke-width="5" '
                        'stroke-linejoin="round"/>'
                        % (x0 - 16, cy + 20, x0 + 16, cy + 20, x0 + 16 + side * 14, cy + r + 44,
                           x0 + side * 14, cy + r + 32, x0 - 16 + side * 14, cy + r + 44, colour, INK))
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="6"/>' % (cx, cy, r, rim, INK))
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r - 11, fill))
        body.append('<path d="M%d,%d A%d,%d 0 0 0 %d,%d" fill="none" stroke="%s" stroke-width="12"/>'
                    % (cx + r - 17, cy + 10, r - 17, r - 17, cx + 10, cy + r - 17, shade))
    else:
        s = 1.0 + 0.025 * (level - 3)
        shield = ("M0,-78 C26,-62 50,-60 70,-62 C72,0 52,50 0,82 C-52,50 -72,0 -70,-62 C-50,-60 -26,-62 0,-78 Z")
        inner = ("M0,-64 C22,-50 40,-48 57,-50 C58,-2 42,40 0,66 C-42,40 -58,-2 -57,-50 C-40,-48 -22,-50 0,-64 Z")
        body.append('<g transform="translate(%d,%d) scale(%.3f)"><path d="%s" fill="%s" stroke="%s" stroke-width="6" '
                    'stroke-linejoin="round"/><path d="%s" fill="%s"/>'
                    '<path d="M0,-64 C22,-50 40,-48 57,-50 C58,-2 42,40 0,66 Z" fill="%s"/>'
                    '<path d="M-44,-40 C-44,-10 -36,14 -24,30" fill="none" stroke="#ffffff" stroke-width="6" '
                    'stroke-linecap="round" opacity="0.5"/></g>'
                    % (cx, cy, s, shield, rim, INK, inner, fill, shade))
    # Stars: one to three within a tier.
    count = step + 1
    spread = 1.25 if tier == 0 else 1.0
    positions = [(dx * spread, dy * spread) for dx, dy in
                 {1: [(0, 0)], 2: [(-20, 4), (20, 4)], 3: [(-28, 8), (0, -8), (28, 8)]}[count]]
    star_r = (22 if count == 1 else 17) + (6 if tier == 0 else 0)
    for dx, dy in positions:
        body.append('<polygon points="%s" fill="#ffe27a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                    % (star_points(cx + dx, cy + dy, star_r, star_r * 0.45), INK))
    if tier >= 3:
        # A small crown atop the badge; gems on the grandest ones.
        crown_y = cy - 90 - 2 * (level - 9)
        body.append('<g transform="translate(%d,%d) scale(%.2f)">%s</g>'
                    % (cx, crown_y, 0.52 + 0.02 * (level - 9), emblem_crown()))
    if tier >= 1:
        # A ribbon banner across the foot of the badge.
        y = cy + 56 + 2 * step + (6 if tier >= 2 else 0)
        banner = fill if tier < 4 else "#e0584f"
        body.append('<path d="M%d,%d h116 l-10,13 l10,13 h-116 l10,-13 Z" fill="%s" stroke="%s" stroke-width="5" '
                    'stroke-linejoin="round"/>' % (cx - 58, y, rim if tier < 4 else banner, INK))
        body.append('<path d="M%d,%d h96" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'
                    % (cx - 48, y + 8))
        if tier >= 4:
            for k in range(step + 1):
                gx = cx + (k - step / 2.0) * 26
                body.append('<circle cx="%.1f" cy="%d" r="8" fill="#6fc3e8" stroke="%s" stroke-width="3"/>'
                            '<circle cx="%.1f" cy="%d" r="2.5" fill="#ffffff"/>' % (gx, y + 13, INK, gx - 2, y + 10))
    return svg(256, 256, "\n".join(body), LARGE)


def statuses():
    return {"Statuses/status-a%d" % level: rank_badge(level) for level in range(15)}


# ---------------------------------------------------------------------------------------------------------------
# Stars: the level-star sheet, pictures 0..10, from a plain star to the grandest.

STAR_LOOKS = [
    # fill, shade, points, extra
    ("#f2c14e", "#d49a2a", 5, ""),
    ("#f2c14e", "#d49a2a", 5, "sparkles"),
    ("#d99a5e", "#b87a43", 5, "ring"),
    ("#cfd8e0", "#a9b5c0", 5, "ring"),
    ("#f5c84c", "#dca52e", 5, "ring"),
    ("#7cc46e", "#5aa854", 5, "sparkles"),
    ("#6fb0e6", "#3d7fd6", 6, "sparkles"),
    ("#b493e0", "#8f6cc9", 6, "ring sparkles"),
    ("#f29a6a", "#e0584f", 7, "ring sparkles"),
    ("#f5c84c", "#e0584f", 8, "rays sparkles"),
    ("#fff0b0", "#f2c14e", 8, "rays ring sparkles gem"),
]


def star_icon(i):
    fill, shade, points, extra = STAR_LOOKS[i]
    c = 64
    body = []
    if "rays" in extra:
        body.append(rays(c, c, 36, 62, 12, "#ffe27a"))
    if "ring" in extra:
        body.append('<circle cx="64" cy="64" r="50" fill="%s" opacity="0.35"/>' % shade)
    outer, inner = 50, 22 if points == 5 else 26
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
                % (star_points(c, c + 3, outer, inner, points), fill, INK))
    # The shadow side: the right half of the star, inside its outline.
    body.append('<clipPath id="right"><rect x="%d" y="0" width="64" height="128"/></clipPath>'
                '<polygon points="%s" fill="%s" clip-path="url(#right)"/>'
                % (c, star_points(c, c + 3, outer - 3, inner - 2, points), shade))
    body.append('<polygon points="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
                % (star_points(c, c + 3, outer, inner, points), INK))
    body.append('<path d="M%d,%d l10,-14" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
                % (c - 18, c - 2))
    if "gem" in extra:
        body.append('<circle cx="64" cy="67" r="10" fill="#e0584f" stroke="%s" stroke-width="4"/>'
                    '<circle cx="61" cy="64" r="3" fill="#ffffff"/>' % INK)
    if "sparkles" in extra:
        for x, y, r in ((18, 20, 8), (112, 26, 6), (110, 108, 7)):
            body.append('<polygon points="%s" fill="#ffffff" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
                        % (star_points(x, y, r, r * 0.35, 4), INK))
    return svg(128, 128, "\n".join(body), LARGE)


def stars():
    return {"UI/Stars/%d" % i: star_icon(i) for i in range(11)}


# ---------------------------------------------------------------------------------------------------------------
# Place cups 1..3 (gold, silver, bronze).

def cup(place):
    fill, shade, rim, shine = {1: METALS[3], 2: METALS[2], 3: METALS[1]}[place]
    body = ('<g transform="translate(128,120) scale(2)">%s</g>' % emblem_trophy(fill, shade)
            + '<circle cx="128" cy="104" r="26" fill="#ffffff" stroke="%s" stroke-width="5"/>' % INK
            + '<text x="128" y="118" text-anchor="middle" font-size="40" %s fill="%s">%d</text>' % (FONT, INK, place))
    if place == 1:
        body += "".join('<polygon points="%s" fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                        % (star_points(x, y, r, r * 0.35, 4), INK) for x, y, r in ((30, 40, 12), (226, 52, 10)))
    return svg(256, 256, body, LARGE)


def cups():
    return {"UI/Cups/%d" % p: cup(p) for p in (1, 2, 3)}


# ---------------------------------------------------------------------------------------------------------------
# Lobby status icons, in the order of the room player's status: lobby, master, ready, playing, done, pause.

LOBBY_STATUSES = ["lobby", "master", "ready", "playing", "done", "pause"]


def lobby_icon(name):
    colours = {"lobby": ("#cfdbe6", "#a9b9c8"), "master": ("#ffd86a", "#f2b933"), "ready": ("#8cd07c", "#5aa854"),
               "playing": ("#7db7ee", "#3d7fd6"), "done": ("#ffffff", "#d6dde4"), "pause": ("#f7b267", "#e0884a")}
    fill, shade = colours[name]
    body = ['<circle cx="64" cy="64" r="56" fill="%s" stroke="%s" stroke-width="6"/>' % (fill, INK),
            '<path d="M112,64 A48,48 0 0 1 64,112 A56,56 0 0 0 112,64 Z" fill="%s"/>' % shade]
    if name == "lobby":
        body.append("".join('<circle cx="%d" cy="66" r="9" fill="%s"/>' % (x, INK) for x in (38, 64, 90)))
    elif name == "master":
        body.append('<g transform="translate(64,68) scale(0.9)">%s</g>' % emblem_crown())
    elif name == "ready":
        body.append(line_glyph("M36,66 L56,86 L94,42", colour=WHITE, outer=24, inner=13))
    elif name == "playing":
        body.append('<g transform="translate(64,64) rotate(45)"><rect x="-11" y="-40" width="22" height="58" rx="3" '
                    'fill="#ffd84a" stroke="%s" stroke-width="5"/><path d="M-11,18 L0,40 L11,18 Z" fill="#f6e0c4" '
                    'stroke="%s" stroke-width="5" stroke-linejoin="round"/><path d="M-4,33 L0,40 L4,33 Z" fill="%s"/>'
                    '<rect x="-11" y="-40" width="22" height="12" rx="3" fill="#f3a6a0" stroke="%s" stroke-width="5"/>'
                    '</g>' % (INK, INK, INK, INK))
    elif name == "done":
        cells = "".join('<rect x="%d" y="%d" width="14" height="12" fill="%s"/>' % (50 + 14 * c, 30 + 12 * r, INK)
                        for r in range(4) for c in range(3) if (r + c) % 2 == 0)
        body.append('<path d="M44,100 V28" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
                    '<rect x="50" y="30" width="42" height="48" fill="#ffffff" stroke="%s" stroke-width="4"/>%s'
                    '<rect x="50" y="30" width="42" height="48" fill="none" stroke="%s" stroke-width="4"/>'
                    % (INK, INK, cells, INK))
    elif name == "pause":
        body.append('<rect x="42" y="38" width="16" height="52" rx="6" fill="#ffffff" stroke="%s" stroke-width="5"/>'
                    '<rect x="70" y="38" width="16" height="52" rx="6" fill="#ffffff" stroke="%s" stroke-width="5"/>'
                    % (INK, INK))
    return svg(128, 128, "\n".join(body))


def lobby():
    return {"UI/Lobby/" + name: lobby_icon(name) for name in LOBBY_STATUSES}


# ---------------------------------------------------------------------------------------------------------------
# Statistics marks: up (better than the day before), down, and same.

def mark(name):
    if name == "up":
        shape = '<path d="M64,18 L106,66 H80 V106 H48 V66 H22 Z" fill="%s" stroke="%s" stroke-width="6" ' \
                'stroke-linejoin="round"/><path d="M58,32 L36,56" stroke="#c9ecc0" stroke-width="6" ' \
                'stroke-linecap="round"/>' % (GREEN, INK)
    elif name == "down":
        shape = '<path d="M64,110 L106,62 H80 V22 H48 V62 H22 Z" fill="%s" stroke="%s" stroke-width="6" ' \
                'stroke-linejoin="round"/><path d="M56,32 V56" stroke="#f6c0bb" stroke-width="6" ' \
                'stroke-linecap="round"/>' % (RED, INK)
    else:
        shape = '<rect x="24" y="40" width="80" height="18" rx="9" fill="#a9b5c0" stroke="%s" stroke-width="6"/>' \
                '<rect x="24" y="70" width="80" height="18" rx="9" fill="#a9b5c0" stroke="%s" stroke-width="6"/>' \
                % (INK, INK)
    return svg(128, 128, shape)


def marks():
    return {"UI/Marks/" + name: mark(name) for name in ("up", "down", "same")}


# ---------------------------------------------------------------------------------------------------------------
# Language flags, 3 : 2, rounded, on an ink frame.

def flag(inner):
    return svg(192, 128, (
        '<clipPath id="card"><rect x="6" y="6" width="180" height="116" rx="16"/></clipPath>'
        '<g clip-path="url(#card)"><svg x="6" y="6" width="180" height="116" viewBox="0 0 60 30" '
        'preserveAspectRatio="xMidYMid slice">%s</svg>'
        '<path d="M6,40 C60,20 120,50 186,30 V6 H6 Z" fill="#ffffff" opacity="0.18"/></g>'
        '<rect x="6" y="6" width="180" height="116" rx="16" fill="none" stroke="%s" stroke-width="6"/>'
        % (inner, INK)), LARGE)


def flags():
    russian = ('<rect width="60" height="30" fill="#ffffff"/><rect y="10" width="60" height="10" fill="#1c57a5"/>'
               '<rect y="20" width="60" height="10" fill="#d52b1e"/>')
    british = ('<clipPath id="quarters"><path d="M30,15 H60 V30 Z V30 H0 Z H0 V0 Z V0 H60 Z"/></clipPath>'
               '<rect width="60" height="30" fill="#1f4e9c"/>'
               '<path d="M0,0 L60,30 M60,0 L0,30" stroke="#ffffff" stroke-width="6"/>'
               '<path d="M0,0 L60,30 M60,0 L0,30" stroke="#cf1f33" stroke-width="4" clip-path="url(#quarters)"/>'
               '<path d="M30,0 V30 M0,15 H60" stroke="#ffffff" stroke-width="10"/>'
               '<path d="M30,0 V30 M0,15 H60" stroke="#cf1f33" stroke-width="6"/>')
    return {"UI/Flags/ru": flag(russian), "UI/Flags/en": flag(british)}


# ---------------------------------------------------------------------------------------------------------------
# Category tiles 01..09: the animal of the category on a soft card.

def tile(k):
    bg, rim = TILE_COLOURS[k]
    dots = "".join('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.35"/>' % (x, y, r, rim)
                   for x, y, r in ((40, 44, 10), (214, 60, 7), (30, 200, 7), (222, 206, 11), (60, 118, 5),
                                   (200, 130, 5)))
    return svg(256, 256, (
        '<rect x="8" y="12" width="240" height="240" rx="40" fill="%s" opacity="0.55"/>'
        '<rect x="6" y="6" width="240" height="240" rx="40" fill="%s" stroke="%s" stroke-width="6"/>%s'
        '<ellipse cx="128" cy="214" rx="70" ry="12" fill="%s" opacity="0.45"/>'
        '<g transform="translate(128,134) scale(1.55)">%s</g>' % (rim, bg, INK, dots, rim, HEADS[k]())), LARGE)


def tiles():
    return {"UI/Categories/%02d" % (k + 1): tile(k) for k in range(9)}


# ---------------------------------------------------------------------------------------------------------------
# Button glyphs, 128 x 128 on transparent, one stroke weight; white for coloured buttons and ink for light ones.

GLYPH_STROKE = 12


def glyph_paths():
    teeth = "".join('<rect x="55" y="14" width="18" height="26" rx="5" transform="rotate(%d 64 64)"/>' % (45 * i)
                    for i in range(8))
    return {
        "play": ('<path d="M46,32 L96,64 L46,96 Z" fill="C" stroke="C" stroke-width="12" stroke-linejoin="round"/>'),
        "pause": ('<rect x="36" y="30" width="20" height="68" rx="7" fill="C"/>'
                  '<rect x="72" y="30" width="20" height="68" rx="7" fill="C"/>'),
        "home": ('<path d="M24,62 L64,28 L104,62 M38,52 V100 H90 V52" S/>'
                 '<path d="M56,100 V76 H72 V100" S/>'),
        "back": '<path d="M48,30 L24,54 L48,78 M24,54 H78 A24,24 0 0 1 78,102 H60" S/>',
        "next": '<path d="M50,28 L86,64 L50,100" S/>',
        "previous": '<path d="M78,28 L42,64 L78,100" S/>',
        "settings": ('<mask id="hole"><rect width="128" height="128" fill="#ffffff"/>'
                     '<circle cx="64" cy="64" r="15" fill="#000000"/></mask><g mask="url(#hole)" fill="C">'
                     '<circle cx="64" cy="64" r="34"/>%s</g>' % teeth),
        "sound-on": ('<path d="M22,50 H40 L62,30 V98 L40,78 H22 Z" fill="C" stroke="C" stroke-width="8" '
                     'stroke-linejoin="round"/><path d="M78,48 A22,22 0 0 1 78,80 M90,34 A40,40 0 0 1 90,94" S/>'),
        "sound-off": ('<path d="M22,50 H40 L62,30 V98 L40,78 H22 Z" fill="C" stroke="C" stroke-width="8" '
                      'stroke-linejoin="round"/><path d="M80,48 L108,80 M108,48 L80,80" S/>'),
        "help": ('<path d="M44,44 A20,20 0 1 1 72,62 C66,66 64,70 64,78" S/>'
                 '<circle cx="64" cy="100" r="8" fill="C"/>'),
        "info": '<circle cx="64" cy="30" r="9" fill="C"/><path d="M52,56 H64 V98 M52,98 H76" S/>',
        "close": '<path d="M36,36 L92,92 M92,36 L36,92" S/>',
        "tick": '<path d="M28,66 L54,92 L100,38" S/>',
        "star": ('<polygon points="%s" fill="C" stroke="C" stroke-width="10" stroke-linejoin="round"/>'
                 % star_points(64, 68, 46, 20)),
        "award": ('<path d="M44,16 L58,48 M84,16 L70,48" S/><circle cx="64" cy="80" r="28" fill="none" stroke="C" '
                  'stroke-width="12"/><polygon points="%s" fill="C"/>' % star_points(64, 82, 13, 6)),
        "trophy": ('<path d="M38,24 H90 V50 C90,68 78,78 64,78 C50,78 38,68 38,50 Z" fill="C" stroke="C" '
                   'stroke-width="8" stroke-linejoin="round"/><path d="M38,32 C18,32 18,60 40,62 M90,32 C110,32 110,60 '
                   '88,62" S/><path d="M64,78 V94 M44,104 H84" S/>'),
        "picture": ('<rect x="20" y="28" width="88" height="72" rx="12" fill="none" stroke="C" stroke-width="12"/>'
                    '<path d="M30,92 L54,64 L70,80 L82,70 L98,92 Z" fill="C"/><circle cx="84" cy="50" r="8" '
                    'fill="C"/>'),
        "list": ('<path d="M50,38 H104 M50,64 H104 M50,90 H104" S/><circle cx="28" cy="38" r="8" fill="C"/>'
                 '<circle cx="28" cy="64" r="8" fill="C"/><circle cx="28" cy="90" r="8" fill="C"/>'),
        "statistics": ('<path d="M20,106 H108" S/><rect x="26" y="66" width="18" height="32" rx="5" fill="C"/>'
                       '<rect x="55" y="40" width="18" height="58" rx="5" fill="C"/>'
                       '<rect x="84" y="20" width="18" height="78" rx="5" fill="C"/>'),
        "players": ('<circle cx="46" cy="42" r="15" fill="C"/><path d="M18,100 C18,70 74,70 74,100 Z" fill="C" '
                    'stroke="C" stroke-width="6" stroke-linejoin="round"/><circle cx="88" cy="48" r="12" fill="C"/>'
                    '<path d="M80,72 C98,70 112,80 112,100 H86" fill="C" stroke="C" stroke-width="6" '
                    'stroke-linejoin="round"/>'),
        "plus": '<path d="M64,28 V100 M28,64 H100" S/>',
        "minus": '<path d="M28,64 H100" S/>',
        "restart": ('<path d="M96,70 A34,34 0 1 1 82,36" S/>'
                    '<path d="M74,16 L96,32 L74,50 Z" fill="C" stroke="C" stroke-width="6" stroke-linejoin="round"/>'),
        "exit": ('<path d="M62,24 H32 V104 H62" S/><path d="M56,64 H104 M86,44 L106,64 L86,84" S/>'),
        "mail": ('<rect x="18" y="32" width="92" height="64" rx="10" fill="none" stroke="C" stroke-width="12"/>'
                 '<path d="M24,40 L64,70 L104,40" S/>'),
        "heart": ('<path d="M64,104 C22,76 14,54 22,40 C32,22 56,24 64,44 C72,24 96,22 106,40 C114,54 106,76 64,104 Z" '
                  'fill="C" stroke="C" stroke-width="6" stroke-linejoin="round"/>'),
        "lock": ('<path d="M42,58 V44 A22,22 0 0 1 86,44 V58" S/><mask id="hole"><rect width="128" height="128" '
                 'fill="#ffffff"/><circle cx="64" cy="80" r="8" fill="#000000"/><path d="M64,82 V96" stroke="#000000" '
                 'stroke-width="8" stroke-linecap="round"/></mask><rect x="26" y="56" width="76" height="56" rx="12" '
                 'fill="C" mask="url(#hole)"/>'),
        "clock": ('<circle cx="64" cy="64" r="44" fill="none" stroke="C" stroke-width="12"/>'
                  '<path d="M64,40 V66 L82,78" S/>'),
    }


def glyph(body, colour):
    body = body.replace('fill="C"', 'fill="%s"' % colour).replace('stroke="C"', 'stroke="%s"' % colour)
    body = body.replace(' S/>', ' fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
                                'stroke-linejoin="round"/>' % (colour, GLYPH_STROKE))
    return svg(128, 128, body)


def ui_icons():
    files = {}
    for name, body in glyph_paths().items():
        files["UI/Icons/" + name] = glyph(body, WHITE)
        files["UI/Icons/Ink/" + name] = glyph(body, INK)
    return files


# ---------------------------------------------------------------------------------------------------------------
# The window's icon: a picture card on the game's blue, a cat peeking through its open cells.

def window_icon():
    # A 4 x 4 card: most cells open on the cat, three still closed, showing it as a pale pencil hint.
    cells = ((2, 3), (3, 3), (3, 2))
    closed = "".join('<rect x="%d" y="%d" width="40" height="40"/>' % (48 + 40 * c, 48 + 40 * r) for r, c in cells)
    grid = "".join('<path d="M%d,48 V208 M48,%d H208"/>' % (48 + 40 * k, 48 + 40 * k) for k in (1, 2, 3))
    cat = '<g transform="translate(122,132) scale(1.1)">%s</g>' % head_cat()
    return svg(256, 256, (
        '<filter id="pencil"><feColorMatrix type="saturate" values="0"/></filter>'
        '<clipPath id="closed">%s</clipPath>'
        '<rect x="8" y="8" width="240" height="240" rx="54" fill="%s" stroke="%s" stroke-width="6"/>'
        '<path d="M44,28 H196" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.3"/>'
        '<clipPath id="card"><rect x="48" y="48" width="160" height="160" rx="18"/></clipPath>'
        '<g clip-path="url(#card)"><rect x="48" y="48" width="160" height="160" fill="#bfe3f4"/>'
        '<rect x="48" y="168" width="160" height="40" fill="#a6d08f"/>%s'
        '<g clip-path="url(#closed)"><rect x="48" y="48" width="160" height="160" fill="#f3e9d4"/>'
        '<g filter="url(#pencil)" opacity="0.3">%s</g></g>'
        '<g stroke="#ffffff" stroke-width="2.5" opacity="0.7">%s</g></g>'
        '<rect x="48" y="48" width="160" height="160" rx="18" fill="none" stroke="%s" stroke-width="6"/>'
        '<polygon points="%s" fill="#ffd84a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (closed, BLUE, INK, cat, cat, grid, INK, star_points(204, 52, 26, 11), INK)))


# ---------------------------------------------------------------------------------------------------------------
# Backgrounds: a soft landscape on warm cream paper, light and calm so that cards and pictures stand out.

class Hill:
    """A rolling hill line across the picture; y_at(x) plants things on it."""

    def __init__(self, width, base, amp, phase, waves=2.0):
        self.width, self.base, self.amp, self.phase, self.waves = width, base, amp, phase, waves

    def y_at(self, x):
        t = x / self.width
        return (self.base - self.amp * math.sin(self.phase + self.waves * math.pi * t)
                - self.amp * 0.35 * math.sin(self.phase * 2 + 5.0 * t))

    def svg(self, height, colour):
        pts = ["%.0f,%.0f" % (self.width * i / 48.0, self.y_at(self.width * i / 48.0)) for i in range(49)]
        return ('<path d="M0,%d L%s L%d,%d Z" fill="%s" stroke="#3b2a20" stroke-opacity="0.18" stroke-width="4" '
                'stroke-linejoin="round"/>' % (height, " L".join(pts), self.width, height, colour))


def cloud(x, y, s):
    return ('<g transform="translate(%d,%d) scale(%s)" fill="#ffffff" opacity="0.85">'
            '<ellipse cx="0" cy="0" rx="90" ry="40"/><circle cx="-40" cy="-20" r="42"/><circle cx="20" cy="-36" r="52"/>'
            '<circle cx="64" cy="-10" r="36"/></g>' % (x, y, s))


def tree(x, y, s):
    """A round tree whose trunk stands at (x, y)."""
    return ('<g transform="translate(%d,%d) scale(%s) translate(0,-34)"><rect x="-8" y="-20" width="16" height="60" '
            'rx="6" fill="#c9a27c"/><circle cx="0" cy="-50" r="44" fill="#a9cf92"/><circle cx="-18" cy="-62" r="14" '
            'fill="#bfdca8"/></g>' % (x, y, s))


def flowers(width, top, bottom, count, seed):
    out = []
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2147483648
        x = state % width
        state = (state * 1103515245 + 12345) % 2147483648
        y = top + state % max(1, bottom - top)
        colour = ("#f7c9c4", "#fbe3a0", "#ffffff", "#d9c8ef")[state % 4]
        out.append('<circle cx="%d" cy="%d" r="9" fill="%s"/><circle cx="%d" cy="%d" r="3.5" fill="#f2c14e"/>'
                   % (x, y, colour, x, y))
    return "".join(out)


def bird(x, y, s):
    return ('<path d="M%d,%d q%.0f,%.0f %.0f,0 q%.0f,%.0f %.0f,0" fill="none" stroke="#3b2a20" stroke-opacity="0.35" '
            'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
            % (x, y, 14 * s, -12 * s, 28 * s, 14 * s, -12 * s, 28 * s))


def tufts(width, hill, bottom, count, seed):
    out = []
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2147483648
        x = state % width
        state = (state * 1103515245 + 12345) % 2147483648
        top = hill.y_at(x) + 40
        y = top + state % max(1, int(bottom - top))
        out.append('<path d="M%d,%d q-4,-12 -14,-18 M%d,%d q-2,-14 -4,-26 M%d,%d q2,-14 6,-24 M%d,%d q4,-10 14,-16"/>'
                   % (x, y, x, y, x, y, x, y))
    return '<g fill="none" stroke="#8fbf78" stroke-width="4.5" stroke-linecap="round">%s</g>' % "".join(out)


def background(width, height, calm):
    horizon = int(height * (0.78 if calm else 0.70))
    small = min(width, height)
    far = Hill(width, horizon - int(height * 0.035), height * 0.02, 3.1, 3.0)
    middle = Hill(width, horizon, height * 0.03, 0.6, 1.6)
    near = Hill(width, horizon + int(height * 0.06), height * 0.025, 2.2, 2.4)
    front = Hill(width, horizon + int(height * 0.13), height * 0.02, 4.0, 1.8)
    far_trees = "".join(tree(int(width * f), far.y_at(width * f) + 6, small / 2600.0)
                        for f in (0.05, 0.1, 0.31, 0.36, 0.58, 0.64, 0.69, 0.93))
    body = [
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e3f0f3"/>'
        '<stop offset="0.55" stop-color="#f8f0dd"/><stop offset="1" stop-color="#fbf4e4"/></linearGradient></defs>',
        '<rect width="%d" height="%d" fill="url(#sky)"/>' % (width, height),
        '<circle cx="%d" cy="%d" r="%d" fill="#fde9b8" opacity="0.8"/>' % (int(width * 0.82), int(height * 0.1),
                                                                          int(small * 0.09)),
        '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="#fde9b8" stroke-width="10" opacity="0.6"/>'
        % (int(width * 0.82), int(height * 0.1), int(small * 0.12)),
        cloud(int(width * 0.2), int(height * 0.12), small / 700.0),
        cloud(int(width * 0.68), int(height * 0.26), small / 900.0),
        cloud(int(width * 0.36), int(height * 0.42), small / 1100.0),
        bird(int(width * 0.52), int(height * 0.14), small / 900.0),
        bird(int(width * 0.58), int(height * 0.17), small / 1300.0),
        far.svg(height, "#e2ecd7"),
        far_trees,
        middle.svg(height, "#d7e8c6"),
        tree(int(width * 0.14), middle.y_at(width * 0.14) + 14, small / 900.0),
        tree(int(width * 0.86), middle.y_at(width * 0.86) + 14, small / 1000.0),
        near.svg(height, "#c4dfae"),
        front.svg(height, "#b3d69b"),
        tufts(width, near, height - 10, 12 if calm else 22, width * 7 + height),
        flowers(width, horizon + int(height * 0.15), height - 20, 14 if calm else 24, width + height),
    ]
    return svg(width, height, "\n".join(body))


def backgrounds():
    return {
        "Backgrounds/menu": background(1080, 2340, calm=False),
        "Backgrounds/play": background(1080, 2340, calm=True),
        "Backgrounds/wide": background(2340, 1080, calm=False),
        "Backgrounds/play-wide": background(2340, 1080, calm=True),
    }


# ---------------------------------------------------------------------------------------------------------------
def write_all(root, files):
    """Writes the files that changed, so that the build renders only those again."""
    changed = 0
    for path, text in files.items():
        out = os.path.join(root, path + ".svg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        if os.path.exists(out):
            with open(out) as f:
                if f.read() == text:
                    continue
        with open(out, "w") as f:
            f.write(text)
        changed += 1
    return changed


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icons")
    files = {}
    for family in (awards, statuses, stars, cups, lobby, marks, flags, tiles, ui_icons, backgrounds):
        files.update(family())
    files["UI/WindowIcon"] = window_icon()
    changed = write_all(root, files)
    print("%d icons under %s, %d changed" % (len(files), os.path.normpath(root), changed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Builds the game's levels into assets/levels/levels.json.

Every level is a recognisable line figure (a letter, a house, a star, a fish, ...) laid out as peg pairs on
the sponge's top face, one pair per band. The output is deterministic (no random generator, fixed tables),
so the committed file can be checked against a fresh run:

    tools/levelgen/levelgen.py            write assets/levels/levels.json
    tools/levelgen/levelgen.py --check    exit 1 when the committed file differs from what this makes
    tools/levelgen/levelgen.py --out F    write somewhere else

Difficulty follows the default level order: the level played first has the first session's tutorial figure
(a band across the sponge's middle, then one along it: the tutorial's horizontal and vertical guides), the
next one a single band, the ones played last about eight. Each level is validated before it is written (see
validate_level and validate_tutorial_level); a level that breaks a rule stops the run.
"""

import argparse
import json
import math
import pathlib
import sys

FORMAT = 1
PEG_HEIGHT = 1.0  # the sponge's top face
PLACEMENT_MARGIN = 0.35  # pegs stay this far inside the flat part of the top face
VALIDATION_MARGIN = 0.2  # what validate_level (and the game's tests) insist on
MIN_PAIR_LENGTH = 0.9  # shorter bands are not valid moves in the game
PLACEMENT_MIN_PAIR_LENGTH = 1.0  # what the layout aims for, to leave the player some slack
MIN_LINE_SEPARATION = 0.25  # below this, two pairs count as lying on one line

SPONGES = [
    {"index": 0, "name": "Wide", "size": [6.0, 2.0, 4.0], "edgeRadius": 0.25},
    {"index": 1, "name": "Square", "size": [4.6, 2.0, 4.6], "edgeRadius": 0.25},
]

# The first 97 entries of the game's default level order: position p plays level id ORDER[p].
DEFAULT_ORDER = [
    0, 3, 62, 1, 20, 23, 21, 8, 31, 54, 26, 36, 40, 16, 67, 41, 63, 46, 56, 44,
    2, 33, 55, 37, 57, 58, 32, 61, 68, 65, 25, 43, 34, 18, 70, 17, 22, 24, 30, 29,
    28, 12, 13, 14, 15, 35, 19, 42, 38, 39, 45, 47, 6, 7, 9, 10, 5, 11, 50, 51,
    52, 53, 49, 48, 59, 27, 66, 4, 64, 69, 60, 71, 72, 73, 74, 75, 76, 77, 78, 79,
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
]


def polygon(count, radius, start_degrees):
    return [(radius * math.cos(math.radians(start_degrees + 360.0 * i / count)),
             radius * math.sin(math.radians(start_degrees + 360.0 * i / count))) for i in range(count)]


def closed(points):
    return [(points[i], points[(i + 1) % len(points)]) for i in range(len(points))]


def star_lines(count, radius, start_degrees):
    points = polygon(count, radius, start_degrees)
    return [(points[i], points[(i + 2) % count]) for i in range(count)]


def hexagram(radius):
    up = polygon(3, radius, 90.0)
    down = polygon(3, radius, -90.0)
    return closed(up) + closed(down)


# Figures in a unit frame: u to the right, v away from the player (+z on the sponge); one segment per band.
# "mirror": the figure may be flipped left to right (never letters); "square": it suits the square sponge;
# "tutorial": only the first level has it.
FIGURES = {
    # The tutorial's figure, kept for the first level: left to right across the sponge where the horizontal
    # guide crosses it, then far to near down the middle, as the tutorial's hand draws them.
    "Cross": {"segments": [((-0.9, -0.5), (0.9, -0.5)), ((0.0, 0.9), (0.0, -0.9))], "square": True,
              "tutorial": True},
    "Line": {"segments": [((-1.0, 0.0), (1.0, 0.0))]},
    "V": {"segments": [((-0.8, 0.9), (0.0, -0.9)), ((0.0, -0.9), (0.8, 0.9))]},
    "L": {"segments": [((-0.6, 0.9), (-0.6, -0.9)), ((-0.6, -0.9), (0.7, -0.9))]},
    "T": {"segments": [((-0.9, 0.85), (0.9, 0.85)), ((0.0, 0.85), (0.0, -0.9))]},
    "Plus": {"segments": [((-0.9, 0.0), (0.9, 0.0)), ((0.0, -0.9), (0.0, 0.9))], "square": True},
    "X": {"segments": [((-0.8, -0.8), (0.8, 0.8)), ((-0.8, 0.8), (0.8, -0.8))], "square": True},
    "Roof": {"segments": [((-0.9, -0.6), (0.0, 0.7)), ((0.0, 0.7), (0.9, -0.6))]},
    "Equals": {"segments": [((-0.9, 0.4), (0.9, 0.4)), ((-0.9, -0.4), (0.9, -0.4))]},
    "Triangle": {"segments": closed([(-0.9, -0.75), (0.9, -0.75), (0.0, 0.85)])},
    "Arrow": {"segments": [((-0.9, 0.0), (0.9, 0.0)), ((0.9, 0.0), (0.3, 0.55)), ((0.9, 0.0), (0.3, -0.55))],
              "mirror": True},
    "A": {"segments": [((-0.7, -0.9), (0.0, 0.9)), ((0.0, 0.9), (0.7, -0.9)), ((-0.42, -0.18), (0.42, -0.18))]},
    "H": {"segments": [((-0.7, -0.9), (-0.7, 0.9)), ((0.7, -0.9), (0.7, 0.9)), ((-0.7, 0.0), (0.7, 0.0))]},
    "N": {"segments": [((-0.7, -0.9), (-0.7, 0.9)), ((-0.7, 0.9), (0.7, -0.9)), ((0.7, -0.9), (0.7, 0.9))]},
    "Z": {"segments": [((-0.7, 0.9), (0.7, 0.9)), ((0.7, 0.9), (-0.7, -0.9)), ((-0.7, -0.9), (0.7, -0.9))]},
    "K": {"segments": [((-0.6, -0.9), (-0.6, 0.9)), ((-0.6, 0.0), (0.6, 0.9)), ((-0.6, 0.0), (0.6, -0.9))]},
    "F": {"segments": [((-0.5, -0.9), (-0.5, 0.9)), ((-0.5, 0.9), (0.65, 0.9)), ((-0.5, 0.1), (0.45, 0.1))]},
    "U": {"segments": [((-0.7, 0.9), (-0.7, -0.9)), ((-0.7, -0.9), (0.7, -0.9)), ((0.7, -0.9), (0.7, 0.9))]},
    "Y": {"segments": [((-0.75, 0.9), (0.0, 0.05)), ((0.75, 0.9), (0.0, 0.05)), ((0.0, 0.05), (0.0, -0.9))]},
    "I": {"segments": [((0.0, -0.9), (0.0, 0.9)), ((-0.55, 0.9), (0.55, 0.9)), ((-0.55, -0.9), (0.55, -0.9))]},
    "Lightning": {"segments": [((0.4, 0.95), (-0.5, -0.05)), ((-0.5, -0.05), (0.5, 0.05)), ((0.5, 0.05), (-0.4, -0.95))],
                  "mirror": True},
    "Pi": {"segments": [((-0.9, 0.7), (0.9, 0.7)), ((-0.45, 0.7), (-0.45, -0.9)), ((0.45, 0.7), (0.6, -0.9))]},
    "Sailboat": {"segments": [((0.0, -0.45), (0.0, 0.95)), ((0.0, 0.95), (0.75, -0.3)), ((-0.9, -0.45), (0.9, -0.45))],
                 "mirror": True},
    "Flag": {"segments": [((-0.7, -0.95), (-0.7, 0.95)), ((-0.7, 0.95), (0.8, 0.5)), ((0.8, 0.5), (-0.7, 0.05))],
             "mirror": True},
    "Chair": {"segments": [((-0.5, 0.95), (-0.5, -0.9)), ((-0.5, 0.0), (0.6, 0.0)), ((0.6, 0.0), (0.6, -0.9))],
              "mirror": True},
    "Square": {"segments": closed([(-0.85, -0.85), (0.85, -0.85), (0.85, 0.85), (-0.85, 0.85)]), "square": True},
    "Diamond": {"segments": closed([(0.0, 0.95), (0.75, 0.0), (0.0, -0.95), (-0.75, 0.0)]), "square": True},
    "E": {"segments": [((-0.6, -0.9), (-0.6, 0.9)), ((-0.6, 0.9), (0.6, 0.9)), ((-0.6, 0.0), (0.4, 0.0)),
                       ((-0.6, -0.9), (0.6, -0.9))]},
    "M": {"segments": [((-0.8, -0.9), (-0.8, 0.9)), ((-0.8, 0.9), (0.0, -0.2)), ((0.0, -0.2), (0.8, 0.9)),
                       ((0.8, 0.9), (0.8, -0.9))]},
    "W": {"segments": [((-0.9, 0.9), (-0.45, -0.9)), ((-0.45, -0.9), (0.0, 0.5)), ((0.0, 0.5), (0.45, -0.9)),
                       ((0.45, -0.9), (0.9, 0.9))]},
    "Hash": {"segments": [((-0.4, -0.9), (-0.3, 0.9)), ((0.3, -0.9), (0.4, 0.9)), ((-0.9, 0.35), (0.9, 0.35)),
                          ((-0.9, -0.35), (0.9, -0.35))], "square": True},
    "Bowtie": {"segments": [((-0.9, 0.7), (0.9, -0.7)), ((-0.9, -0.7), (0.9, 0.7)), ((-0.9, 0.7), (-0.9, -0.7)),
                            ((0.9, 0.7), (0.9, -0.7))]},
    "Hourglass": {"segments": [((-0.7, 0.9), (0.7, 0.9)), ((-0.7, -0.9), (0.7, -0.9)), ((-0.7, 0.9), (0.7, -0.9)),
                               ((0.7, 0.9), (-0.7, -0.9))]},
    "Tree": {"segments": [((0.0, 0.95), (-0.8, -0.35)), ((0.0, 0.95), (0.8, -0.35)), ((-0.8, -0.35), (0.8, -0.35)),
                          ((0.0, -0.1), (0.0, -0.95))]},
    "Pyramid": {"segments": closed([(-0.95, -0.75), (0.95, -0.75), (0.0, 0.85)]) + [((0.0, 0.85), (0.15, -0.75))]},
    "House": {"segments": [((-0.7, -0.9), (-0.7, 0.2)), ((0.7, -0.9), (0.7, 0.2)), ((-0.7, -0.9), (0.7, -0.9)),
                           ((-0.95, 0.02), (0.0, 0.92)), ((0.0, 0.92), (0.95, 0.02))]},
    "Star": {"segments": star_lines(5, 0.97, 90.0), "square": True},
    "Pentagon": {"segments": closed(polygon(5, 0.97, 90.0)), "square": True},
    "Feathered Arrow": {"segments": [((-0.9, 0.0), (0.95, 0.0)), ((0.95, 0.0), (0.4, 0.5)), ((0.95, 0.0), (0.4, -0.5)),
                                     ((-0.45, 0.0), (-0.95, 0.55)), ((-0.45, 0.0), (-0.95, -0.55))], "mirror": True},
    "Kite": {"segments": closed([(0.0, 0.95), (0.65, 0.3), (0.0, -0.95), (-0.65, 0.3)]) +
             [((0.0, 0.95), (0.0, -0.95))], "square": True},
    "Tent": {"segments": [((0.0, 0.9), (-0.95, -0.75)), ((0.0, 0.9), (0.95, -0.75)), ((-0.95, -0.75), (0.95, -0.75)),
                          ((0.0, 0.9), (-0.3, -0.75)), ((0.0, 0.9), (0.3, -0.75))]},
    "Hexagon": {"segments": closed(polygon(6, 0.97, 0.0)), "square": True},
    "Envelope": {"segments": closed([(-0.95, -0.65), (0.95, -0.65), (0.95, 0.65), (-0.95, 0.65)]) +
                 [((-0.95, 0.65), (0.0, -0.1)), ((0.0, -0.1), (0.95, 0.65))]},
    "Heart": {"segments": closed([(0.0, -0.95), (-0.95, 0.25), (-0.5, 0.92), (0.0, 0.3), (0.5, 0.92), (0.95, 0.25)]),
              "square": True},
    "Boat": {"segments": [((-0.5, -0.8), (0.5, -0.8)), ((-0.95, -0.1), (-0.5, -0.8)), ((0.5, -0.8), (0.95, -0.1)),
                          ((-0.95, -0.1), (0.95, -0.1)), ((0.0, -0.1), (0.0, 0.95)), ((0.0, 0.95), (0.7, 0.05))],
             "mirror": True},
    "Window": {"segments": closed([(-0.85, -0.85), (0.85, -0.85), (0.85, 0.85), (-0.85, 0.85)]) +
               [((0.0, -0.85), (0.0, 0.85)), ((-0.85, 0.0), (0.85, 0.0))], "square": True},
    "Hexagram": {"segments": hexagram(0.97), "square": True},
    "Fish": {"segments": closed([(-0.95, 0.0), (-0.2, 0.42), (0.4, 0.0), (-0.2, -0.42)]) +
             [((0.4, 0.0), (0.9, 0.7)), ((0.4, 0.0), (0.9, -0.7)), ((0.9, 0.7), (0.9, -0.7))], "mirror": True},
    "Crown": {"segments": [((-0.85, -0.7), (0.85, -0.7)), ((-0.85, -0.7), (-0.85, 0.75)), ((0.85, -0.7), (0.85, 0.75)),
                           ((-0.85, 0.75), (-0.42, 0.0)), ((-0.42, 0.0), (0.0, 0.75)), ((0.0, 0.75), (0.42, 0.0)),
                           ((0.42, 0.0), (0.85, 0.75))]},
    "Pine Tree": {"segments": [((0.0, 0.95), (-0.6, 0.12)), ((0.0, 0.95), (0.6, 0.12)), ((-0.6, 0.12), (0.6, 0.12)),
                               ((0.0, 0.45), (-0.95, -0.5)), ((0.0, 0.45), (0.95, -0.5)),
                               ((-0.95, -0.5), (0.95, -0.5)), ((0.0, 0.0), (0.0, -0.97))]},
    "Rocket": {"segments": [((-0.4, -0.5), (-0.4, 0.35)), ((0.4, -0.5), (0.4, 0.35)), ((-0.4, 0.35), (0.0, 1.0)),
                            ((0.0, 1.0), (0.4, 0.35)), ((-0.4, -0.5), (0.4, -0.5)), ((-0.4, -0.1), (-0.9, -0.8)),
                            ((0.4, -0.1), (0.9, -0.8))], "square": True},
    "Octagon": {"segments": closed(polygon(8, 0.97, 22.5)), "square": True},
    "Grid": {"segments": closed([(-0.9, -0.9), (0.9, -0.9), (0.9, 0.9), (-0.9, 0.9)]) +
             [((-0.3, -0.9), (-0.3, 0.9)), ((0.3, -0.9), (0.3, 0.9)), ((-0.9, -0.3), (0.9, -0.3)),
              ((-0.9, 0.3), (0.9, 0.3))], "square": True},
    "Gem": {"segments": [((-0.45, 0.8), (0.45, 0.8)), ((-0.45, 0.8), (-0.95, 0.15)), ((0.45, 0.8), (0.95, 0.15)),
                         ((-0.95, 0.15), (0.95, 0.15)), ((-0.95, 0.15), (0.0, -0.95)), ((0.95, 0.15), (0.0, -0.95)),
                         ((-0.45, 0.8), (0.0, -0.95)), ((0.45, 0.8), (0.0, -0.95))]},
    "House with Door": {"segments": [((-0.75, -0.9), (-0.75, 0.2)), ((0.75, -0.9), (0.75, 0.2)),
                                     ((-0.75, -0.9), (0.75, -0.9)), ((-0.95, 0.02), (0.0, 0.95)),
                                     ((0.0, 0.95), (0.95, 0.02)), ((-0.35, -0.9), (-0.35, -0.05)),
                                     ((-0.35, -0.05), (0.35, -0.05)), ((0.35, -0.05), (0.35, -0.9))]},
}

# The figure of the first level of the default order, which a first session plays under the tutorial: its
# first band in the horizontal guide, its second in the vertical one. Seen from the first level's camera the
# horizontal guide crosses the sponge's top at z = TUTORIAL_GUIDE_Z and the vertical one runs down x = 0;
# a band may stray TUTORIAL_GUIDE_TOLERANCE from them (the guides are about 0.3 wide there; the game's tests
# check the real picture).
TUTORIAL_FIGURE = "Cross"
TUTORIAL_GUIDE_Z = -0.95
TUTORIAL_GUIDE_TOLERANCE = 0.15

# Band counts by play position: the tutorial's two, then a ramp from one band to eight, with an easier level
# now and then.
TIERS = [(0, 2), (1, 1), (2, 2), (6, 3), (20, 4), (36, 5), (54, 6), (72, 7), (86, 8)]

TOP_COLOURS = ["#FFE27A", "#FFC9A3", "#BDEBC8", "#BFE3FF", "#D9C8F2", "#FFC4D6", "#F3DFB2"]
BAND_COLOURS = ["#E53935", "#1E88E5", "#43A047", "#8E24AA", "#FB8C00", "#00897B", "#D81B60", "#3949AB"]
STAMP_COLOURS = ["#6D2E46", "#2E4A62", "#3D5A3C", "#5B3A29", "#4A3B6B"]
SHADOW_STAMP_OPACITIES = [100, 90, 100, 80]
ROTATIONS = [0.0, 6.0, -6.0, 10.0, -10.0, 3.0, -3.0, 8.0]
SCALES = [1.0, 0.9, 0.95, 0.85, 0.97, 0.88]


def band_count(position):
    count = 1
    start = 0
    for tier_start, tier_count in TIERS:
        if position >= tier_start:
            start, count = tier_start, tier_count
    # A breather: every seventh level of the harder tiers has two bands fewer.
    if count >= 4 and (position - start) % 7 == 6:
        count -= 2
    return count


def unit_hash(*values):
    """A fraction in [0, 1) from integers, the same on every machine."""
    h = 2166136261
    for v in values:
        h ^= v & 0xFFFFFFFF
        h = (h * 16777619) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 2246822519) & 0xFFFFFFFF
    h ^= h >> 13
    return h / 4294967296.0


def pick_figures():
    """The figure of every play position: the band count of its tier, never the previous position's figure,
    and the figure of that size used least so far (ties in table order)."""
    by_count = {}
    for name, figure in FIGURES.items():
        if not figure.get("tutorial", False):
            by_count.setdefault(len(figure["segments"]), []).append(name)
    uses = {name: 0 for name in FIGURES}
    picks = []
    for position in range(len(DEFAULT_ORDER)):
        names = by_count[band_count(position)]
        recent = picks[-3:]
        candidates = [n for n in names if n not in recent] or [n for n in names if picks[-1:] != [n]]
        name = TUTORIAL_FIGURE if position == 0 else min(candidates, key=lambda n: (uses[n], names.index(n)))
        picks.append((name, uses[name]))
        uses[name] += 1
    return picks


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def shade(text, factor):
    r, g, b = hex_colour(text)
    return "#{:02X}{:02X}{:02X}".format(*(max(0, min(255, round(c * factor))) for c in (r, g, b)))


def placement_box(sponge):
    size, radius = sponge["size"], sponge["edgeRadius"]
    return (size[0] / 2 - radius - PLACEMENT_MARGIN, size[2] / 2 - radius - PLACEMENT_MARGIN)


def lay_out(name, occurrence, position, sponge):
    """The figure's segments on the sponge's top for this occurrence: turned, perhaps mirrored, scaled to fit
    and moved off centre a little, all by fixed tables and a hash of the play position."""
    figure = FIGURES[name]
    angle = math.radians(ROTATIONS[occurrence % len(ROTATIONS)])
    mirror = figure.get("mirror", False) and occurrence % 2 == 1
    cos_a, sin_a = math.cos(angle), math.sin(angle)

    def turn(point):
        u, v = point
        if mirror:
            u = -u
        return (u * cos_a - v * sin_a, u * sin_a + v * cos_a)

    segments = [(turn(a), turn(b)) for a, b in figure["segments"]]
    points = [p for segment in segments for p in segment]
    min_u, max_u = min(p[0] for p in points), max(p[0] for p in points)
    min_v, max_v = min(p[1] for p in points), max(p[1] for p in points)
    centre = ((min_u + max_u) / 2, (min_v + max_v) / 2)
    half_u, half_v = (max_u - min_u) / 2, (max_v - min_v) / 2
    box_x, box_z = placement_box(sponge)
    fit = min(box_x / half_u if half_u > 0 else math.inf, box_z / half_v if half_v > 0 else math.inf)
    shortest = min(math.dist(a, b) for a, b in segments)
    scale = fit * SCALES[(occurrence + position) % len(SCALES)]
    scale = min(fit, max(scale, PLACEMENT_MIN_PAIR_LENGTH / shortest))
    room_x, room_z = box_x - half_u * scale, box_z - half_v * scale
    # Off centre by up to 60% of the room left, except the very first level.
    spread = 0.6 if position > 0 else 0.0
    offset_x = room_x * (2 * unit_hash(position, 1) - 1) * spread
    offset_z = room_z * (2 * unit_hash(position, 2) - 1) * spread

    def place(point):
        return (round(offset_x + (point[0] - centre[0]) * scale, 3), round(offset_z + (point[1] - centre[1]) * scale, 3))

    return [(place(a), place(b)) for a, b in segments]


def line_distance(point, a, b):
    """Distance of a 2D point from the infinite line through a and b (from a when they coincide)."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    if length == 0:
        return math.dist(point, a)
    return abs((point[0] - a[0]) * dz - (point[1] - a[1]) * dx) / length


def validate_level(level, sponges):
    """The rules that make a level playable and solvable; the game's tests check the same on the output."""
    problems = []
    label = f"level {level['id']} ({level['figure']})"
    pegs = level["pegs"]
    sponge = next((s for s in sponges if s["index"] == level["spongeIndex"]), None)
    if sponge is None:
        return [f"{label}: no sponge {level['spongeIndex']}"]
    if not pegs or len(pegs) % 2:
        problems.append(f"{label}: {len(pegs)} pegs do not make pairs")
    half_x = sponge["size"][0] / 2 - sponge["edgeRadius"] - VALIDATION_MARGIN
    half_z = sponge["size"][2] / 2 - sponge["edgeRadius"] - VALIDATION_MARGIN
    pairs = []
    for i, peg in enumerate(pegs):
        x, y, z = peg["position"]
        if peg["index"] != i:
            problems.append(f"{label}: peg {i} has index {peg['index']}")
        if abs(y - PEG_HEIGHT) > 1e-6 or abs(x) > half_x or abs(z) > half_z:
            problems.append(f"{label}: peg {i} is not on the sponge's top")
        twin = peg["twin"]
        if not 0 <= twin < len(pegs) or twin == i or pegs[twin]["twin"] != i:
            problems.append(f"{label}: peg {i} has no symmetric twin")
            continue
        if i < twin:
            if sorted((peg["type"], pegs[twin]["type"])) != [0, 1]:
                problems.append(f"{label}: pair {i}-{twin} needs exactly one end of type 1")
            pairs.append(((x, z), (pegs[twin]["position"][0], pegs[twin]["position"][2])))
    if level["moveCount"] != len(pairs):
        problems.append(f"{label}: move count {level['moveCount']} for {len(pairs)} pairs")
    for k, (a, b) in enumerate(pairs):
        if math.dist(a, b) < MIN_PAIR_LENGTH:
            problems.append(f"{label}: pair {k} is {math.dist(a, b):.3f} long")
        for m in range(k):
            c, d = pairs[m]
            separation = min(line_distance(c, a, b) + line_distance(d, a, b),
                             line_distance(a, c, d) + line_distance(b, c, d))
            if separation < MIN_LINE_SEPARATION:
                problems.append(f"{label}: pairs {m} and {k} lie on one line")
    return problems


def validate_tutorial_level(level):
    """The first level of the default order carries the first session's tutorial: its first band must lie
    in the horizontal guide and its second in the vertical one, each crossing the sponge's middle line."""
    label = f"level {level['id']} (the tutorial's, {level['figure']})"
    pegs = level["pegs"]
    if level["moveCount"] != 2 or len(pegs) != 4:
        return [f"{label}: has {level['moveCount']} bands, the tutorial shows two"]
    problems = []
    # (coordinate across the guide, where the guide lies on it, coordinate along the guide)
    for k, (across, guide_at, along) in enumerate(((2, TUTORIAL_GUIDE_Z, 0), (0, 0.0, 2))):
        a, b = pegs[2 * k]["position"], pegs[2 * k + 1]["position"]
        inside = all(abs(p[across] - guide_at) <= TUTORIAL_GUIDE_TOLERANCE for p in (a, b))
        if not inside or a[along] * b[along] >= 0:
            guide = "horizontal" if k == 0 else "vertical"
            problems.append(f"{label}: band {k} does not follow the {guide} guide")
    return problems


def build():
    levels = [None] * len(DEFAULT_ORDER)
    for position, (name, occurrence) in enumerate(pick_figures()):
        level_id = DEFAULT_ORDER[position]
        square = FIGURES[name].get("square", False) and occurrence % 2 == 0
        sponge = SPONGES[1] if square else SPONGES[0]
        pegs = []
        for a, b in lay_out(name, occurrence, position, sponge):
            first = len(pegs)
            pegs.append({"index": first, "twin": first + 1, "type": 0, "position": [a[0], PEG_HEIGHT, a[1]]})
            pegs.append({"index": first + 1, "twin": first, "type": 1, "position": [b[0], PEG_HEIGHT, b[1]]})
        top = TOP_COLOURS[position % len(TOP_COLOURS)]
        bands = len(pegs) // 2
        levels[level_id] = {
            "id": level_id,
            "figure": name,
            "spongeIndex": sponge["index"],
            "moveCount": bands,
            "squeezeAmount": 0.8 if bands <= 5 else (0.75 if bands == 6 else 0.7),
            "spongeTopColor": top,
            "bandColor": BAND_COLOURS[(position * 3) % len(BAND_COLOURS)],
            "finalShadowColor": shade(top, 0.62),
            "dashedLineColor": shade(top, 0.35),
            "stampColor": STAMP_COLOURS[position % len(STAMP_COLOURS)],
            "shadowStampOpacity": SHADOW_STAMP_OPACITIES[position % len(SHADOW_STAMP_OPACITIES)],
            "pegs": pegs,
        }
    problems = [p for level in levels for p in validate_level(level, SPONGES)]
    problems += validate_tutorial_level(levels[DEFAULT_ORDER[0]])
    shapes = {}
    for level in levels:
        key = tuple(sorted(tuple(peg["position"]) for peg in level["pegs"]))
        if key in shapes:
            problems.append(f"level {level['id']} has the pegs of level {shapes[key]}")
        shapes[key] = level["id"]
    return levels, problems


def dump(levels):
    """One level per block and one peg per line, so that a change to a level reads well in a diff."""
    out = ["{", f'  "format": {FORMAT},',
           '  "generator": "tools/levelgen/levelgen.py",', '  "sponges": [']
    out.append(",\n".join("    " + json.dumps(s, separators=(", ", ": ")) for s in SPONGES))
    out.append("  ],")
    out.append('  "levels": [')
    blocks = []
    for level in levels:
        head = {k: v for k, v in level.items() if k != "pegs"}
        fields = json.dumps(head, separators=(", ", ": "), ensure_ascii=False)[1:-1]
        pegs = ",\n".join("      " + json.dumps(p, separators=(", ", ": ")) for p in level["pegs"])
        blocks.append("    {" + fields + ', "pegs": [\n' + pegs + "\n    ]}")
    out.append(",\n".join(blocks))
    out.append("  ]")
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = pathlib.Path(__file__).resolve().parent.parent.parent
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "levels" / "levels.json")
    parser.add_argument("--check", action="store_true", help="compare with the file instead of writing")
    args = parser.parse_args()
    levels, problems = build()
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    text = dump(levels)
    if args.check:
        if not args.out.exists() or args.out.read_text(encoding="utf-8") != text:
            print(f"{args.out} differs from a fresh run of the generator", file=sys.stderr)
            return 1
        return 0
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(text, encoding="utf-8")
    counts = [level["moveCount"] for level in levels]
    print(f"{args.out}: {len(levels)} levels, {sum(counts)} bands, {min(counts)} to {max(counts)} per level")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the connection and cost data of the takeoff into data/: the bracket
catalogue with face- and top-mount joist hangers, the nail and screw list,
the default bracket cost profile and the default timber cost profile.

Run from anywhere: /usr/bin/python3 scripts/data/make_connection_data.py
(the pictures are drawn with Pillow, Debian's python3-pil).
The catalogue is fixed records of 2388 bytes (little-endian, counted
Windows-1252 strings); the rest is ini-style text in Windows-1252 with CR LF
line ends. Where the numbers come from is described in the README beside
each file.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))

RECORD = 2388
OPTION = 276


def ini_text(sections):
    """sections: list of (name, [(key, value), ...])"""
    lines = []
    for name, entries in sections:
        lines.append("[%s]" % name)
        for key, value in entries:
            lines.append("%s=%s" % (key, value))
        lines.append("")
    return ("\r\n".join(lines)).encode("cp1252")


def write(name, data):
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def money(value):
    return "%.2f" % value


# Nails and screws. A nail's mass is its shank (a cylinder of the stated
# diameter and length) plus a flat head 2.2 diameters across and 0.25 of a
# diameter thick, of steel at 7850 kg/m3; a box holds its mass over that,
# rounded down to 5. Screws are sold by count.
STEEL = 7850e-9  # kg per mm3


def nail_mass(d, length):
    shank = math.pi / 4 * d * d * length
    head = math.pi / 4 * (2.2 * d) ** 2 * 0.25 * d
    return (shank + head) * STEEL


def per_box(box_kg, d, length):
    return int(box_kg / nail_mass(d, length)) // 5 * 5


NAILS = [
    # description, diameter, length, box sizes (kg), code stem, price per kg
    ("3.15x35 nails", 3.15, 35, [0.5, 1.0, 5.0], "NG3135", 14.0),
    ("3.75x35 nails", 3.75, 35, [1.0], "NG3735", 13.0),
    ("3.75x40 nails", 3.75, 40, [0.5, 1.0], "NG3740", 13.0),
    ("3.75x50 nails", 3.75, 50, [0.5, 1.0, 5.0], "NG3750", 12.0),
]
SCREWS = [
    # description, (count, box text) per box size, code stem, price per screw
    ("No.12x35 hex head screws", [(100, "Box of"), (500, "Bulk Box of")], "SH1235", 0.16),
]


def box_text(kg):
    return "%.1f kg Box of" % kg


def nail_list():
    kinds = []
    for desc, d, length, boxes, stem, per_kg in NAILS:
        rows = [(per_box(kg, d, length), box_text(kg), "%s-%04d" % (stem, round(kg * 1000)), kg * per_kg)
                for kg in boxes]
        kinds.append((desc, rows))
    for desc, counts, stem, each in SCREWS:
        rows = [(n, text, "%s-%d" % (stem, n), n * each) for n, text in counts]
        kinds.append((desc, rows))
    return kinds


def nail_file(kinds):
    sections = [("General", [("ArraySize", str(len(kinds)))])]
    for i, (desc, rows) in enumerate(kinds):
        entries = [("Description", desc), ("NumberPerBox", str(len(rows))), ("SizeofBox", str(len(rows))),
                   ("KODRELCODE", str(len(rows)))]
        for b, (count, text, code, _) in enumerate(rows):
            entries += [("NumberPerBox%d" % b, str(count)), ("SizeofBox%d" % b, text), ("KODRELCODE%d" % b, code)]
        sections.append((str(i), entries))
    return ini_text(sections)


# Joist hangers for 45 mm joists. A face-mount hanger is nailed through its
# flanges into the face of the supporting member and through its sides
# into the joist; a top-mount hanger hooks over the top of the supporting
# member. Capacities (kN) are estimates for this sample catalogue: the nails
# into the joist times about 0.5 kN each downwards (the order of the
# short-term design capacity of one 3.15 mm connector nail in seasoned
# pine), uplift a third of that; 3.75 mm nails about 0.65 kN, screws 0.9 kN.
# They are no manufacturer's figures and must not be used for design.
PER_FIXING = {"3.15x35 nails": 0.5, "3.75x35 nails": 0.65, "3.75x40 nails": 0.65,
              "No.12x35 hex head screws": 0.9}


def option(fixing, into_joist, into_support):
    down = round(into_joist * PER_FIXING[fixing], 1)
    return (round(down / 3, 1), down, fixing, into_joist + into_support)


def record(fname, notes, name, brackets_per_box, depth_min, width_min, options, depth_max, product, mounting,
           width_max):
    b = bytearray(RECORD)

    def text(off, n, value):
        data = value.encode("cp1252")
        assert len(data) <= n
        b[off] = len(data)
        b[off + 1:off + 1 + len(data)] = data

    struct.pack_into("<i", b, 0, 1)
    text(4, 255, fname)
    text(260, 255, notes)
    text(516, 100, name)
    struct.pack_into("<iii", b, 620, brackets_per_box, depth_min, width_min)
    for n, (up, down, nail, nails) in enumerate(options):
        at = 632 + OPTION * n
        struct.pack_into("<dd", b, at, up, down)
        text(at + 16, 255, nail)
        struct.pack_into("<i", b, at + 272, nails)
    struct.pack_into("<i", b, 1736, depth_max)
    struct.pack_into("<ddd", b, 1740, 0.85, 0.8, 0.75)
    text(1764, 20, product)
    b[1820] = 1 if mounting == 1 else 0
    struct.pack_into("<h", b, 1822, mounting)
    b[1824] = 1
    struct.pack_into("<i", b, 1828, width_max)
    return bytes(b)


HANGERS = [
    # name, mounting (0 face, 1 top), depth range, nails per flange row, brackets per box, unit price
    ("JH 140/45", 0, 120, 150, 3, 50, 3.40),
    ("JH 190/45", 0, 170, 200, 4, 50, 4.10),
    ("JH 240/45", 0, 220, 250, 5, 25, 4.90),
    ("JH 290/45", 0, 270, 300, 6, 25, 5.80),
    ("TMH 190/45", 1, 170, 200, 4, 25, 6.20),
    ("TMH 240/45", 1, 220, 250, 5, 25, 7.10),
    ("TMH 290/45", 1, 270, 300, 6, 20, 8.30),
]


def catalogue():
    records = []
    for name, mounting, dmin, dmax, rows, box, _ in HANGERS:
        stem = name.replace(" ", "").replace("/", "-")
        if mounting == 0:
            notes = "Face mount joist hanger for 45 mm joists %d to %d deep" % (dmin, dmax)
            options = [option("3.15x35 nails", 2 * rows, 2 * rows),
                       option("3.75x35 nails", 2 * rows, 2 * rows),
                       option("No.12x35 hex head screws", rows, rows)]
        else:
            notes = "Top mount joist hanger for 45 mm joists %d to %d deep" % (dmin, dmax)
            options = [option("3.15x35 nails", 2 * rows, 4),
                       option("3.75x40 nails", 2 * rows, 4)]
        records.append(record(stem + ".jpg", notes, name, box, dmin, 45, options, dmax, "KH" + stem, mounting,
                              47))
    return b"".join(records)


def picture_names():
    return [name.replace(" ", "").replace("/", "-") + ".jpg" for name, *_ in HANGERS]


def porder():
    """The preferred order of the pictures: 256-byte records, each a counted
    Windows-1252 string; the catalogue's order."""
    out = b""
    for fname in picture_names():
        raw = fname.encode("cp1252")
        out += bytes([len(raw)]) + raw + b"\0" * (255 - len(raw))
    return out


def draw_pictures():
    """A line drawing of each hanger, 240 pixels square: the joist end in
    the stirrup, the flanges on the support face (face mount) or the tabs
    over its top (top mount), and the bracket's name."""
    from PIL import Image, ImageDraw

    folder = os.path.join(DATA, "CONNECT")
    os.makedirs(folder, exist_ok=True)
    for (name, mounting, dmin, dmax, rows, _box, _), fname in zip(HANGERS, picture_names()):
        img = Image.new("RGB", (240, 240), "white")
        d = ImageDraw.Draw(img)
        depth = 60 + (dmax - 150) // 3       # the stirrup grows with the joist depth
        top = 40
        d.rectangle([20, 20, 70, 220], outline="black", width=2)          # the support
        d.rectangle([70, top + 8, 220, top + 8 + depth], fill=(222, 184, 135), outline="black")  # the joist
        steel = (90, 110, 130)
        d.line([(70, top + 8 + depth), (140, top + 8 + depth)], fill=steel, width=5)   # the seat
        d.line([(140, top + 8), (140, top + 8 + depth)], fill=steel, width=3)          # the side
        if mounting == 0:
            d.rectangle([70, top, 80, top + 16 + depth], fill=steel)                  # the flange
            for r in range(rows):
                y = top + 12 + r * depth // max(rows, 1)
                d.ellipse([72, y, 78, y + 6], fill="white")
        else:
            d.rectangle([30, top - 6, 80, top], fill=steel)                          # the tab over the top
            d.rectangle([70, top - 6, 76, top + 16 + depth], fill=steel)
        d.text((20, 226 - 12), name, fill="black")
        img.save(os.path.join(folder, fname), "JPEG", quality=90)


def bracket_costs(kinds):
    cost = [(name, money(price)) for name, _, _, _, _, _, price in HANGERS]
    # a box costs 5 % less than its brackets bought one by one
    per_box = [(name, money(round(price * box * 0.95, 2))) for name, _, _, _, _, box, price in HANGERS]
    for desc, rows in kinds:
        for _, text, _, price in rows:
            cost.append(("%s %s" % (text, desc), money(price)))
    return ini_text([("Profile", [("Profile", "DEFAULT")]), ("Cost", cost), ("Cost Per Box", per_box)])


# Timber prices per metre (AUD, untreated), about the level of Australian
# merchants' list prices for framing timber; treated H2 adds 12 %, H3 25 %.
PINE_PER_M = {"70x35": 2.60, "70x45": 3.20, "90x35": 3.10, "90x45": 3.90, "120x35": 4.60, "120x45": 5.60,
              "140x35": 5.30, "140x45": 6.60, "190x35": 8.20, "190x45": 10.10, "240x35": 11.20,
              "240x45": 13.60, "290x35": 14.90, "290x45": 17.90}
GRADE_FACTOR = {"MGP10": 1.0, "MGP12": 1.18, "MGP15": 1.4, "F7": 0.95}
TREATED = {"H2": 1.12, "H3": 1.25}


# Seasoned hardwood F17 by the cubic metre of its section: about $2600/m3.
HARDWOOD_PER_M3 = 2600.0
HARDWOOD_SIZES = ["%dx%d" % (d, w) for d in (75, 100, 125, 150, 175, 200, 225, 250, 300) for w in (38, 50, 75)]


def sawn_prices():
    """(timber, grade, size, price per metre) of the untreated sawn sizes."""
    rows = []
    for grade, factor in GRADE_FACTOR.items():
        rows += [("Radiata Pine", grade, size, p * factor) for size, p in PINE_PER_M.items()]
    for size in HARDWOOD_SIZES:
        d, w = (int(v) for v in size.split("x"))
        rows.append(("Seasoned Hardwood", "F17", size, HARDWOOD_PER_M3 * d * w * 1e-6))
    return rows


def timber_costs():
    rows = sawn_prices()
    treated = [(t, g, size, p * TREATED[c], c) for t, g, size, p in rows if g == "MGP10" for c in TREATED]
    sections = [("Profile", [("Profile", "Default")])]
    # The takeoff looks sawn timber up by its size: section the size, key
    # the timber and grade (and treatment).
    by_size = {}
    for t, g, size, p in rows:
        by_size.setdefault(size, []).append(("%s %s" % (t, g), money(p)))
    for t, g, size, p, c in treated:
        by_size.setdefault(size, []).append(("%s %s %s" % (t, g, c), money(p)))
    sections += [(size, entries) for size, entries in by_size.items()]
    # The cost window keeps the same prices by timber and grade: section
    # the timber, grade (and treatment), key the size.
    by_timber = {}
    for t, g, size, p in rows:
        by_timber.setdefault("%s %s" % (t, g), []).append((size, money(p)))
    for t, g, size, p, c in treated:
        by_timber.setdefault("%s %s %s" % (t, g, c), []).append((size, money(p)))
    sections += list(by_timber.items())
    # manufactured I-joists: section the material, key the product (size)
    sections.append(("I-Joist", [("200x45", "9.80"), ("240x45", "11.40"), ("300x63", "16.50"),
                                 ("360x63", "19.20")]))
    # blocking timber by depth, 45 wide, at the MGP10 price of that depth
    depths = [("90", PINE_PER_M["90x45"]), ("140", PINE_PER_M["140x45"]), ("190", PINE_PER_M["190x45"]),
              ("240", PINE_PER_M["240x45"])]
    sections.append(("Radiata Pine", [(d, money(p)) for d, p in depths]))
    for c, factor in TREATED.items():
        sections.append(("Radiata Pine " + c, [(d, money(p * factor)) for d, p in depths]))
    sections.append(("Floor Sheets", [("Particleboard 19mm", "38.50"), ("Particleboard 22mm", "46.00"),
                                      ("Plywood 17mm", "72.00")]))
    sections.append(("Cut to Length Blocking", [("190x45", "42.00"), ("240x45", "55.00")]))
    return ini_text(sections)


def main():
    kinds = nail_list()
    write("CONNECT DATA.SYS", catalogue())
    write("PORDER.SYS", porder())
    draw_pictures()
    write("Nail and Screw Data.DTA", nail_file(kinds))
    write(os.path.join("COST PROFILES", "BRACKET COSTS", "DEFAULT.DTA"), bracket_costs(kinds))
    write(os.path.join("COST PROFILES", "BRACKET COSTS", "Bracket Cost Profiles.DTA"),
          ini_text([("Profiles", [("DEFAULT", "")])]))
    write(os.path.join("COST PROFILES", "ZIDUZAZU.DTA"), timber_costs())
    write(os.path.join("COST PROFILES", "ZIDUZAZUPROFILE.DTA"), ini_text([("Profiles", [("Default", "Default")])]))


if __name__ == "__main__":
    main()

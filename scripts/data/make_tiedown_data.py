#!/usr/bin/env python3
"""Writes the sample tie-down connection catalogue data/Tiedowns.DTA and the
connection pictures of data/TieDown Pictures/ (one PNG line drawing each).

Run from anywhere: python3 scripts/data/make_tiedown_data.py
The catalogue is a value stream of the suite: a type tag before each value
(2 int8, 3 int16, 4 int32, 5 ten-byte extended real, 6 short 8-bit text,
18 UTF-16 text, used here for the empty text), little-endian. Where the
capacities come from is told in data/Tiedowns.DTA.README.md.
"""

import os
import struct

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
PICTURES = os.path.join(DATA, "TieDown Pictures")


def tag_int(value):
    if -128 <= value <= 127:
        return struct.pack("<Bb", 2, value)
    if -32768 <= value <= 32767:
        return struct.pack("<Bh", 3, value)
    return struct.pack("<Bi", 4, value)


def tag_string(text):
    if not text:
        return struct.pack("<Bi", 18, 0)
    data = text.encode("ascii")
    assert len(data) < 256
    return struct.pack("<BB", 6, len(data)) + data


def extended(value):
    """The x87 80-bit form of a double: 64-bit significand with its integer
    bit, then sign and a 15-bit exponent of bias 16383."""
    bits = struct.unpack("<Q", struct.pack("<d", value))[0]
    sign = bits >> 63
    exp = (bits >> 52) & 0x7FF
    frac = bits & ((1 << 52) - 1)
    if exp == 0 and frac == 0:
        return struct.pack("<QH", 0, sign << 15)
    assert 0 < exp < 0x7FF, "only normal numbers in the catalogue"
    significand = (1 << 63) | (frac << 11)
    return struct.pack("<QH", significand, (sign << 15) | (exp - 1023 + 16383))


def tag_float(value):
    return struct.pack("<B", 5) + extended(value)


# Capacities in kN for J2, J3, J4, JD4, JD5, JD6, per fixing row.
# Locations in the program's order.
CATALOGUE = [
    # 0 roof battens to rafters or trusses
    [
        ("TD01", "Batten nailed to rafter/truss", "Nailed batten fixing; nails driven through the batten into the rafter.",
         "TD01.png", [("2/75 x 3.05 dia. nails", [0.90, 0.65, 0.45, 0.60, 0.45, 0.30]),
                      ("2/90 x 3.33 dia. nails", [1.20, 0.85, 0.60, 0.80, 0.60, 0.40])]),
        ("TD02", "Batten screwed to rafter/truss", "No.14 Type 17 screw through the batten into the rafter.",
         "TD02.png", [("1/No.14 Type 17 screw, 75 mm", [2.40, 1.90, 1.40, 1.90, 1.40, 1.00]),
                      ("2/No.14 Type 17 screws, 75 mm", [4.80, 3.80, 2.80, 3.80, 2.80, 2.00])]),
    ],
    # 1 ridge or hip to wall
    [
        ("TD10", "Strap over ridge to top plate", "30 x 0.8 mm G.I. strap over the ridge, each end nailed to the plate.",
         "TD10.png", [("30 x 0.8 strap, 4/2.8 dia. nails each end", [5.60, 4.30, 3.10, 4.30, 3.10, 2.20]),
                      ("30 x 0.8 strap, 6/2.8 dia. nails each end", [8.40, 6.40, 4.60, 6.40, 4.60, 3.30])]),
        ("TD11", "M10 rod ridge to plate", "M10 cyclone rod from the ridge to the bottom plate.",
         "TD11.png", [("M10 rod, 50 x 3 washers", [15.0, 15.0, 15.0, 15.0, 15.0, 15.0])]),
    ],
    # 2 rafter to rafter
    [
        ("TD20", "Rafters nailed at the ridge", "Rafters skew nailed to each other at the ridge.",
         "TD20.png", [("3/75 x 3.05 dia. nails", [1.30, 0.95, 0.65, 0.90, 0.65, 0.45])]),
        ("TD21", "Framing anchor rafter to rafter", "Framing anchor across the joint, nails in each leg.",
         "TD21.png", [("Framing anchor, 4/2.8 dia. nails each leg", [4.50, 3.20, 2.30, 3.10, 2.40, 1.70])]),
    ],
    # 3 underpurlin to wall
    [
        ("TD30", "Strap underpurlin to strut", "30 x 0.8 mm G.I. strap wrapped under the purlin to the strut.",
         "TD30.png", [("30 x 0.8 strap, 4/2.8 dia. nails each end", [5.60, 4.30, 3.10, 4.30, 3.10, 2.20])]),
        ("TD31", "Bolted underpurlin", "M12 bolt through the underpurlin and the strut.",
         "TD31.png", [("1/M12 bolt", [12.0, 9.30, 6.70, 9.30, 6.70, 4.80]),
                      ("2/M12 bolts", [24.0, 18.6, 13.4, 18.6, 13.4, 9.60])]),
    ],
    # 4 rafter to beam
    [
        ("TD40", "Framing anchor rafter to beam", "Framing anchor on one side, nails in each leg.",
         "TD40.png", [("Framing anchor, 4/2.8 dia. nails each leg", [4.50, 3.20, 2.30, 3.10, 2.40, 1.70]),
                      ("2 framing anchors, 4/2.8 dia. nails each leg", [9.00, 6.40, 4.60, 6.20, 4.80, 3.40])]),
        ("TD41", "Triple grip rafter to beam", "Triple grip, nails in each leg.",
         "TD41.png", [("Triple grip, 4/2.8 dia. nails each leg", [4.90, 3.50, 2.50, 3.40, 2.60, 1.80])]),
    ],
    # 5 rafter or truss to wall
    [
        ("TD50", "Skew nailed rafter to plate", "Rafter or truss skew nailed to the top plate.",
         "TD50.png", [("2/75 x 3.05 dia. skew nails", [0.80, 0.60, 0.40, 0.55, 0.40, 0.30])]),
        ("TD51", "Framing anchor rafter to plate", "Framing anchor, nails in each leg.",
         "TD51.png", [("Framing anchor, 4/2.8 dia. nails each leg", [4.50, 3.20, 2.30, 3.10, 2.40, 1.70])]),
        ("TD52", "Strap over truss to plate", "30 x 0.8 mm G.I. strap over the truss, each end to the plate.",
         "TD52.png", [("30 x 0.8 strap, 4/2.8 dia. nails each end", [5.60, 4.30, 3.10, 4.30, 3.10, 2.20]),
                      ("30 x 0.8 strap, 6/2.8 dia. nails each end", [8.40, 6.40, 4.60, 6.40, 4.60, 3.30])]),
    ],
    # 6 beam or lintel to stud or post
    [
        ("TD60", "Strap lintel to jamb stud", "30 x 0.8 mm G.I. strap over the lintel down the jamb stud.",
         "TD60.png", [("30 x 0.8 strap, 6/2.8 dia. nails each end", [8.40, 6.40, 4.60, 6.40, 4.60, 3.30])]),
        ("TD61", "Bolted post cap", "Post cap with M12 bolts through the beam and the post.",
         "TD61.png", [("Post cap, 2/M12 bolts", [24.0, 18.6, 13.4, 18.6, 13.4, 9.60])]),
    ],
    # 7 stud to plate
    [
        ("TD70", "Nailed stud to plate", "Stud end nailed through the plate.",
         "TD70.png", [("2/75 x 3.05 dia. nails", [0.90, 0.65, 0.45, 0.60, 0.45, 0.30])]),
        ("TD71", "Framing anchor stud to plate", "Framing anchor, nails in each leg.",
         "TD71.png", [("Framing anchor, 4/2.8 dia. nails each leg", [4.50, 3.20, 2.30, 3.10, 2.40, 1.70])]),
    ],
    # 8 bottom plate to floor frame
    [
        ("TD80", "Nailed bottom plate", "Bottom plate nailed into the joists or the floor.",
         "TD80.png", [("2/75 x 3.05 dia. nails at each joist", [0.90, 0.65, 0.45, 0.60, 0.45, 0.30])]),
        ("TD81", "Coach screw plate to joist", "Coach screw through the plate into a joist or trimmer.",
         "TD81.png", [("1/No.14 Type 17 screw, 100 mm", [3.00, 2.40, 1.80, 2.40, 1.80, 1.30]),
                      ("1/M10 coach screw, 100 mm", [5.50, 4.20, 3.10, 4.20, 3.10, 2.20])]),
    ],
    # 9 joist to bearer
    [
        ("TD90", "Skew nailed joist to bearer", "Joist skew nailed into the bearer.",
         "TD90.png", [("2/75 x 3.05 dia. skew nails", [0.80, 0.60, 0.40, 0.55, 0.40, 0.30])]),
        ("TD91", "Framing anchor joist to bearer", "Framing anchor, nails in each leg.",
         "TD91.png", [("Framing anchor, 4/2.8 dia. nails each leg", [4.50, 3.20, 2.30, 3.10, 2.40, 1.70])]),
    ],
    # 10 bearer to stumps or posts
    [
        ("TD100", "Strap bearer to stump", "Two 30 x 0.8 mm G.I. straps over the bearer to the stump.",
         "TD100.png", [("2/30 x 0.8 straps, 4/2.8 dia. nails each end", [11.2, 8.60, 6.20, 8.60, 6.20, 4.40])]),
        ("TD101", "Bolted bearer to stump", "M12 bolt through the bearer and the stump or post.",
         "TD101.png", [("1/M12 bolt", [12.0, 9.30, 6.70, 9.30, 6.70, 4.80]),
                       ("2/M12 bolts", [24.0, 18.6, 13.4, 18.6, 13.4, 9.60])]),
    ],
]


def catalogue_bytes():
    out = bytearray(tag_int(1))
    assert len(CATALOGUE) == 11
    for location in CATALOGUE:
        out += tag_int(len(location))
        for code, name, notes, picture, rows in location:
            out += tag_string(name) + tag_string(notes) + tag_string(picture) + tag_string(code)
            out += tag_int(len(rows))
            for fixing, values in rows:
                assert len(values) == 6
                out += tag_string(fixing)
                for v in values:
                    out += tag_float(v)
    return bytes(out)


def font(size):
    for name in ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        try:
            return ImageFont.truetype(name, size)
        except OSError:
            pass
    return ImageFont.load_default()


TIMBER = (222, 184, 135)
STEEL = (110, 110, 120)


def picture(code, name, fixing):
    """Two timber members meeting, the fixing drawn across the joint."""
    img = Image.new("RGB", (463, 387), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([2, 2, 460, 384], outline=(0, 0, 0))
    d.text((14, 10), code + "  " + name, fill=(0, 0, 0), font=font(16))
    # the lower member, end on, and the upper one along the picture
    d.rectangle([60, 230, 400, 300], fill=TIMBER, outline=(0, 0, 0), width=2)
    d.rectangle([190, 90, 270, 230], fill=TIMBER, outline=(0, 0, 0), width=2)
    text = fixing.lower()
    if "strap" in text:
        d.line([(175, 110), (175, 240), (120, 240)], fill=STEEL, width=6)
        d.line([(285, 110), (285, 240), (340, 240)], fill=STEEL, width=6)
        d.line([(175, 110), (285, 110)], fill=STEEL, width=6)
    elif "anchor" in text or "grip" in text:
        d.polygon([(270, 160), (300, 160), (300, 226), (340, 226), (340, 236), (270, 236)], fill=STEEL)
    elif "bolt" in text or "rod" in text:
        d.rectangle([225, 60, 235, 320], fill=STEEL)
        d.rectangle([210, 320, 250, 328], fill=STEEL)
    else:
        for x in (215, 245):
            d.line([(x, 150), (x + 18, 262)], fill=STEEL, width=4)
    d.text((14, 340), fixing, fill=(0, 0, 0), font=font(13))
    return img


def main():
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(DATA, "Tiedowns.DTA"), "wb") as f:
        f.write(catalogue_bytes())
    for location in CATALOGUE:
        for code, name, notes, pic, rows in location:
            picture(code, name, rows[0][0]).save(os.path.join(PICTURES, pic), optimize=True)


if __name__ == "__main__":
    main()

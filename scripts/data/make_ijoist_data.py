#!/usr/bin/env python3
"""Writes the I-joist details program's data into data/: the four detail
group files (hot spots as a value stream), the four group pictures and the
detail drawings of data/DXF/.

Run from anywhere: /usr/bin/python3 scripts/data/make_ijoist_data.py
(DXF drawings with ezdxf, Debian's python3-ezdxf; pictures with Pillow,
python3-pil). F26 and F8 have metafile twins already (make_reference_data.py
writes them); R1 and I1 get theirs here, written the same way, so the A3
sheet composer can place them.
"""

import os
import sys

import ezdxf
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_reference_data import DATA, Wmf, vs_int, vs_str  # noqa: E402

DXF = os.path.join(DATA, "DXF")
PICTURE_W, PICTURE_H = 680, 440     # the group pictures and the canvas of their hot spots
TILE_W, TILE_H = 160, 200

# (file, detail number, name, kind of sketch)
GROUPS = {
    "flordata.sys": ("floorj.jpg", "FLOOR DETAILS", [
        ("F1.DXF", 1, "Joist bearing on wall plate", "bearing"),
        ("F2.DXF", 2, "Rim board at external wall", "rim"),
        ("F3.DXF", 3, "Cantilever over load-bearing wall", "cantilever"),
        ("F8.DXF", 8, "Compression blocks under point load", "blocks"),
        ("F26.DXF", 26, "Rafter cut onto I-joist", "rafter"),
        ("F5.png", 5, "Web stiffeners at face-mount hanger", "stiffener"),
    ]),
    "Roofdata.sys": ("roof.jpg", "ROOF DETAILS", [
        ("R1.DXF", 11, "Rafter bearing on top plate", "bearing"),
        ("R2.DXF", 12, "Rafter to ridge beam hanger", "hanger"),
        ("R3.png", 13, "Birdsmouth bearing with web filler", "stiffener"),
    ]),
    "IvartaData.sys": ("Ivarta.jpg", "IVARTA DETAILS", [
        ("I1.DXF", 21, "Ivarta LVL trimmer to I-joist", "hanger"),
        ("I2.png", 22, "Ivarta beam bearing length", "bearing"),
    ]),
    "specialdata.sys": ("special.jpg", "SPECIAL DETAILS", [
        ("S1.png", 31, "Service hole zones in the web", "holes"),
    ]),
}


def tile(index):
    """The hot spot of the index-th detail of a group picture: four a row."""
    col, row = index % 4, index // 4
    left = 10 + col * (TILE_W + 10)
    top = 20 + row * (TILE_H + 10)
    return left, top, left + TILE_W, top + TILE_H


# ---- the sketches, in 0..100 x 0..80 units, y up ----------------------------

def sketch(kind):
    """Lines of a detail sketch: a list of polylines."""
    lines = []

    def joist(x, bottom, depth=40, flange=14):
        half = flange / 2
        lines.append([(x - half, bottom), (x + half, bottom), (x + half, bottom + 6), (x - half, bottom + 6),
                      (x - half, bottom)])
        top = bottom + depth
        lines.append([(x - half, top - 6), (x + half, top - 6), (x + half, top), (x - half, top), (x - half, top - 6)])
        lines.append([(x - 1.5, bottom + 6), (x - 1.5, top - 6)])
        lines.append([(x + 1.5, bottom + 6), (x + 1.5, top - 6)])

    if kind in ("bearing", "cantilever", "rim"):
        lines.append([(20, 0), (80, 0), (80, 20), (20, 20), (20, 0)])      # wall plate
        joist(50, 20)
        if kind == "rim":
            lines.append([(72, 20), (78, 20), (78, 60), (72, 60), (72, 20)])
        if kind == "cantilever":
            lines.append([(5, 66), (95, 66)])
    elif kind == "blocks":
        joist(50, 10, depth=60)
        lines.append([(38, 16), (47, 16), (47, 64), (38, 64), (38, 16)])
        lines.append([(53, 16), (62, 16), (62, 64), (53, 64), (53, 16)])
        lines.append([(50, 80), (50, 72)])
    elif kind == "rafter":
        joist(50, 10)
        lines.append([(5, 75), (40, 50), (60, 50), (95, 30)])
    elif kind == "hanger":
        lines.append([(10, 0), (40, 0), (40, 70), (10, 70), (10, 0)])      # beam
        joist(62, 15)
        lines.append([(40, 12), (70, 12), (70, 30)])                        # hanger seat
    elif kind == "stiffener":
        joist(50, 10, depth=60)
        lines.append([(44, 16), (48, 16), (48, 64), (44, 64), (44, 16)])
        lines.append([(52, 16), (56, 16), (56, 64), (52, 64), (52, 16)])
    elif kind == "holes":
        lines.append([(5, 10), (95, 10)])
        lines.append([(5, 60), (95, 60)])
        for x in (30, 60):
            lines.append([(x - 8, 35), (x, 27), (x + 8, 35), (x, 43), (x - 8, 35)])
    return lines


def write_dxf(name, number, title, kind):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    # a frame that holds the texts too, so the drawing's extents are the sheet's
    msp.add_lwpolyline([(-4, -16), (104, -16), (104, 94), (-4, 94)], close=True)
    for poly in sketch(kind):
        msp.add_lwpolyline(poly)
    msp.add_text("%d" % number, dxfattribs={"height": 5}).set_placement((0, 86))
    msp.add_text(title.upper(), dxfattribs={"height": 2.5}).set_placement((0, -11))
    doc.saveas(os.path.join(DXF, name))


def write_png(name, number, title, kind, size=(400, 360)):
    img = Image.new("RGB", size, "white")
    d = ImageDraw.Draw(img)
    sx, sy = (size[0] - 40) / 100, (size[1] - 80) / 80

    def at(p):
        return 20 + p[0] * sx, size[1] - 50 - p[1] * sy

    for poly in sketch(kind):
        d.line([at(p) for p in poly], fill="black", width=3)
    font = ImageFont.load_default()
    d.text((10, 6), "%d" % number, fill="black", font=font)
    d.text((10, size[1] - 22), title.upper(), fill="black", font=font)
    img.save(os.path.join(DXF, name))


def write_wmf(name, number, title, kind):
    """A metafile twin of a DXF detail, 3 x 2.5 inches."""
    w = Wmf(4320, 3600)
    w.pen(20)
    for poly in sketch(kind):
        w.line(*[(int(300 + x * 37), int(3000 - y * 30)) for x, y in poly])
    w.font(180, bold=True)
    w.text(300, 150, "%d" % number)
    w.font(120)
    w.text(300, 3200, title.upper())
    with open(os.path.join(DXF, name), "wb") as f:
        f.write(w.bytes())


def group_picture(picture, heading, details):
    img = Image.new("RGB", (PICTURE_W, PICTURE_H), "white")
    d = ImageDraw.Draw(img)
    font = ImageFont.load_default()
    d.text((10, 4), heading, fill=(128, 0, 0), font=font)
    for i, (_, number, title, kind) in enumerate(details):
        left, top, right, bottom = tile(i)
        d.rectangle([left, top, right, bottom], outline=(0, 0, 128), width=2)
        sx, sy = (TILE_W - 20) / 100, (TILE_H - 60) / 80
        for poly in sketch(kind):
            d.line([(left + 10 + x * sx, bottom - 35 - y * sy) for x, y in poly], fill="black", width=2)
        d.text((left + 6, top + 4), "DETAIL %d" % number, fill="black", font=font)
        words, line = title.split(), ""
        y = bottom - 30
        for word in words:
            if len(line) + len(word) > 24:
                d.text((left + 6, y), line, fill="black", font=font)
                y, line = y + 12, ""
            line = (line + " " + word).strip()
        d.text((left + 6, y), line, fill="black", font=font)
    img.save(os.path.join(DXF, picture), quality=90)


def group_file(details):
    out = vs_int(1) + vs_int(len(details))
    for i, (name, number, title, _) in enumerate(details):
        left, top, right, bottom = tile(i)
        for v in (left, top, right, bottom, PICTURE_H, PICTURE_W, i + 1, number):
            out += vs_int(v)
        out += vs_str(title) + vs_str(name) + vs_str("")
    return out


def main():
    os.makedirs(DXF, exist_ok=True)
    for group, (picture, heading, details) in GROUPS.items():
        for name, number, title, kind in details:
            if name.upper().endswith(".DXF"):
                write_dxf(name, number, title, kind)
            else:
                write_png(name, number, title, kind)
        group_picture(picture, heading, details)
        with open(os.path.join(DATA, group), "wb") as f:
            f.write(group_file(details))
    for name in ("R1", "I1"):
        for details in (g[2] for g in GROUPS.values()):
            for d in details:
                if d[0] == name + ".DXF":
                    write_wmf(name + ".WMF", d[1], d[2], d[3])


if __name__ == "__main__":
    main()

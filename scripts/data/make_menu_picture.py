#!/usr/bin/python3
"""Draws the launcher's menu picture "new software.jpg" into data/.

Run from anywhere: /usr/bin/python3 scripts/data/make_menu_picture.py (needs Pillow,
Debian's python3-pil). The launcher lays its eight hot spots over the
picture: rows 27 pixels high at y = 34 + 30k (k = 0 to 7), from x = 287 to
439, and puts the white caption of each row on it; this picture gives each
row a dark band for the caption and a timber-frame house on the left.
"""

import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))

WIDTH, HEIGHT = 480, 300
ROW_LEFT, ROW_RIGHT, ROW_HEIGHT = 287, 439, 27


def row_top(k):
    return 34 + 30 * k


def font(size):
    for name in ("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"):
        if os.path.exists(name):
            return ImageFont.truetype(name, size)
    return ImageFont.load_default()


def house(draw):
    """A wall and roof frame: studs, plates, noggings and rafters."""
    timber = (222, 184, 135)
    edge = (120, 80, 40)
    left, right, floor, top = 30, 250, 262, 170
    # bottom and top plates
    draw.rectangle([left, floor - 6, right, floor], fill=timber, outline=edge)
    draw.rectangle([left, top, right, top + 6], fill=timber, outline=edge)
    # studs at 450 mm centres, drawn to scale of the wall
    x = left
    while x <= right - 6:
        draw.rectangle([x, top + 6, x + 6, floor - 6], fill=timber, outline=edge)
        x += 27
    draw.rectangle([right - 6, top + 6, right, floor - 6], fill=timber, outline=edge)
    # a row of noggings half way up
    mid = (top + floor) // 2
    x = left + 6
    while x < right - 6:
        draw.rectangle([x, mid - 3, min(x + 21, right - 6), mid + 3], fill=timber, outline=edge)
        x += 27
    # the roof: rafters from the plate to the ridge, and the ceiling joist
    ridge = ((left + right) // 2, 70)
    for a, b in (((left - 12, top + 3), ridge), ((right + 12, top + 3), ridge)):
        draw.line([a, b], fill=edge, width=9)
        draw.line([a, b], fill=timber, width=6)
    for k in range(1, 5):
        # struts from the ceiling joist to the rafters
        x = left + (right - left) * k // 5
        t = abs(x - ridge[0]) / ((right - left) / 2 + 12)
        y = ridge[1] + (top + 3 - ridge[1]) * t
        draw.line([(x, top), (x, y)], fill=edge, width=5)
        draw.line([(x, top), (x, y)], fill=timber, width=3)


def main():
    image = Image.new("RGB", (WIDTH, HEIGHT), (28, 46, 74))
    draw = ImageDraw.Draw(image)
    # a darker ground and a lighter sky behind the frame
    for y in range(HEIGHT):
        shade = int(40 + 50 * y / HEIGHT)
        draw.line([(0, y), (270, y)], fill=(shade, shade + 20, shade + 50))
    draw.rectangle([0, 262, 270, HEIGHT], fill=(70, 90, 50))
    house(draw)
    draw.text((24, 8), "LUMORA", font=font(30), fill=(255, 255, 255))
    draw.text((26, 42), "Timber framing suite", font=font(12), fill=(210, 220, 235))
    # the menu: one maroon band per hot spot row, for the white captions
    for k in range(8):
        top = row_top(k)
        draw.rectangle([ROW_LEFT, top, ROW_RIGHT - 1, top + ROW_HEIGHT - 1], fill=(110, 20, 30),
                       outline=(170, 70, 70))
    image.save(os.path.join(DATA, "new software.jpg"), "JPEG", quality=92)


if __name__ == "__main__":
    main()

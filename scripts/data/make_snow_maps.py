#!/usr/bin/python3
"""Draws the snow-load calculator's two maps into programs/snow/maps/.

Run from anywhere: /usr/bin/python3 scripts/data/make_snow_maps.py (needs Pillow,
Debian's python3-pil). The calculator shows them at the top left of a
481 x 554 picture:

- SnowMapAustralia.png, 480 x 595: south-eastern Australia and Tasmania with
  the snow regions AN, AC, AS and AT, the alpine and sub-alpine areas, the
  numbered localities of the calculator's location lists, and a legend. The
  strip below 554 px is cut off in the window and holds only the source note.
- SnowMapNewZealand.png, 480 x 552: the regions N1 to N5, the alpine areas
  (above 1200 m in the North Island, 900 m in the South Island), the
  altitudes below which snow is not significant, and a legend.

Coastlines, borders and areas are coarse outlines from published latitudes and
longitudes; the maps show where the regions lie, not their exact bounds.
"""

import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.normpath(os.path.join(HERE, "..", "..", "programs", "snow", "maps"))

SEA = (206, 228, 242)
LAND = (246, 241, 222)
BORDER = (140, 120, 90)
COAST = (70, 90, 110)
INK = (20, 20, 20)
ALPINE = (90, 120, 200)
SUBALPINE = (170, 195, 240)
FRAME = (160, 153, 0)


def font(size, bold=False):
    names = ["LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf",
             "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"]
    for folder in ("/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation",
                   "/usr/share/fonts/truetype/dejavu"):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.exists(path):
                return ImageFont.truetype(path, size)
    return ImageFont.load_default()


class Projection:
    """Equirectangular, true to scale at the middle latitude."""

    def __init__(self, west, north, south, left, top, height):
        self.west, self.north = west, north
        self.left, self.top = left, top
        self.scale = height / (north - south)
        self.xscale = self.scale * math.cos(math.radians((north + south) / 2))

    def __call__(self, lon, lat):
        return (self.left + (lon - self.west) * self.xscale, self.top + (self.north - lat) * self.scale)

    def shape(self, points):
        return [self(lon, lat) for lon, lat in points]


def blob(lon, lat, rx, ry, steps=24, wobble=0.12, seed=0):
    """A rounded area of half-widths rx, ry degrees around a centre."""
    pts = []
    for k in range(steps):
        t = 2 * math.pi * k / steps
        r = 1 + wobble * math.sin(3 * t + seed) * math.cos(2 * t - seed)
        pts.append((lon + rx * r * math.cos(t), lat + ry * r * math.sin(t)))
    return pts


def legend_box(draw, x, y, fill, text, f):
    draw.rectangle([x, y, x + 16, y + 11], fill=fill, outline=INK)
    draw.text((x + 22, y - 1), text, fill=INK, font=f)


def frame(draw, width, height):
    draw.rectangle([0, 0, width - 1, height - 1], outline=FRAME)


# Australia ---------------------------------------------------------------

MAINLAND = [(153.55, -28.17), (153.6, -29.0), (153.3, -29.9), (153.1, -30.9), (152.9, -31.5), (152.5, -32.4),
            (151.8, -32.9), (151.3, -33.6), (151.2, -34.1), (150.9, -34.5), (150.7, -35.1), (150.2, -35.7),
            (150.1, -36.3), (149.9, -37.1), (149.97, -37.5), (149.4, -37.8), (148.3, -37.8), (147.6, -37.95),
            (146.9, -38.6), (146.3, -39.1), (145.9, -38.7), (145.5, -38.6), (145.0, -38.4), (144.6, -38.3),
            (144.0, -38.5), (143.5, -38.8), (142.5, -38.4), (141.6, -38.3), (141.0, -38.06), (140.4, -37.9),
            (140.4, -27.9), (153.55, -27.9)]
TASMANIA = [(144.6, -40.7), (145.3, -40.8), (146.6, -41.1), (147.9, -40.8), (148.3, -40.95), (148.3, -42.0),
            (147.9, -43.2), (147.3, -43.3), (146.8, -43.6), (146.0, -43.5), (145.3, -42.3), (144.7, -41.0)]
BORDERS = [
    [(141.0, -29.0), (148.9, -28.99), (151.0, -28.9), (152.0, -28.4), (153.55, -28.17)],       # NSW - Qld
    [(141.0, -29.0), (141.0, -38.06)],                                                         # SA
    [(141.0, -34.0), (142.5, -34.7), (144.0, -35.9), (146.0, -36.0), (147.0, -36.1), (148.1, -36.8),
     (149.98, -37.5)],                                                                         # NSW - Vic
    [(149.0, -35.15), (149.4, -35.3), (149.2, -35.6), (149.1, -35.92), (148.8, -35.6), (148.85, -35.3),
     (149.0, -35.15)],                                                                         # ACT
]
# sub-alpine areas (600 m to 1200 m on the mainland, 300 m to 900 m in Tasmania)
AU_SUBALPINE = {
    "AN": blob(151.7, -30.3, 0.55, 0.75, seed=1),
    "AC": blob(149.7, -33.7, 0.9, 0.9, seed=2),
    "AS": [(146.0, -36.5), (146.9, -36.3), (147.9, -35.9), (148.5, -35.4), (149.3, -35.2), (149.6, -35.8),
           (149.6, -36.6), (149.4, -37.2), (148.4, -37.3), (147.3, -37.4), (146.3, -37.9), (145.5, -37.8),
           (145.5, -37.4)],
    "AT": blob(146.5, -42.0, 0.95, 0.75, seed=3),
}
# alpine areas (above 1200 m on the mainland, above 900 m in Tasmania)
AU_ALPINE = [blob(148.35, -36.2, 0.22, 0.5, seed=4), blob(147.1, -36.95, 0.35, 0.17, seed=5),
             blob(146.45, -37.15, 0.15, 0.1, seed=6), blob(146.25, -37.84, 0.1, 0.07, seed=7),
             blob(146.05, -41.85, 0.35, 0.25, seed=8), blob(147.66, -41.53, 0.1, 0.08, seed=9),
             blob(146.6, -42.68, 0.1, 0.08, seed=10)]
AU_LOCALITIES = [
    ("Guyra", 151.67, -30.22), ("Orange", 149.10, -33.28), ("Blayney", 149.25, -33.53),
    ("Crookwell", 149.47, -34.46), ("Lithgow", 150.15, -33.48), ("Katoomba", 150.31, -33.71),
    ("Cooma", 149.12, -36.24), ("Jindabyne", 148.62, -36.42), ("Thredbo", 148.30, -36.50),
    ("Perisher", 148.41, -36.40), ("Mt Kosciuszko", 148.26, -36.46), ("Cabramurra", 148.38, -35.94),
    ("Kiandra", 148.50, -35.87), ("Tumbarumba", 148.01, -35.78), ("Bombala", 149.24, -36.91),
    ("Falls Creek", 147.28, -36.87), ("Mt Hotham", 147.13, -36.98), ("Mt Buller", 146.44, -37.15),
    ("Mt Buffalo", 146.82, -36.72), ("Mt Baw Baw", 146.27, -37.84), ("Lake Mountain", 145.88, -37.49),
    ("Donna Buang", 145.68, -37.71), ("Ben Lomond", 147.66, -41.53), ("Cradle Valley", 145.94, -41.64),
    ("Mt Field", 146.60, -42.68), ("Derwent Bridge", 146.23, -42.13), ("Tarraleah", 146.45, -42.30),
    ("Bothwell", 147.01, -42.38), ("Strathgordon", 146.04, -42.77),
]
AU_CITIES = [("Sydney", 151.21, -33.87), ("Canberra", 149.13, -35.28), ("Melbourne", 144.96, -37.81),
             ("Hobart", 147.33, -42.88)]


def australia():
    width, height = 480, 595
    image = Image.new("RGB", (width, height), SEA)
    draw = ImageDraw.Draw(image)
    proj = Projection(140.4, -27.9, -43.8, 4, 34, 512)
    draw.polygon(proj.shape(MAINLAND), fill=LAND, outline=COAST)
    draw.polygon(proj.shape(TASMANIA), fill=LAND, outline=COAST)
    for line in BORDERS:
        draw.line(proj.shape(line), fill=BORDER, width=1)
    for name, area in AU_SUBALPINE.items():
        draw.polygon(proj.shape(area), fill=SUBALPINE, outline=ALPINE)
    for area in AU_ALPINE:
        draw.polygon(proj.shape(area), fill=ALPINE)
    region_font = font(15, True)
    for name, (lon, lat) in {"AN": (150.55, -30.1), "AC": (150.55, -32.8), "AS": (145.2, -36.4),
                             "AT": (147.7, -42.2)}.items():
        draw.text(proj(lon, lat), name, fill=(160, 0, 0), font=region_font)
    small = font(10)
    for name, lon, lat in AU_CITIES:
        x, y = proj(lon, lat)
        draw.rectangle([x - 2, y - 2, x + 2, y + 2], fill=INK)
        draw.text((x + 4, y - 2), name, fill=(90, 90, 90), font=small)
    number_font = font(9, True)
    for k, (name, lon, lat) in enumerate(AU_LOCALITIES, 1):
        x, y = proj(lon, lat)
        draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=(200, 0, 0))
        draw.text((x + 3, y - 11), str(k), fill=INK, font=number_font)
    for text, lon, lat in (("NSW", 145.5, -31.5), ("VIC", 142.6, -36.6), ("TAS", 145.1, -40.2),
                           ("ACT", 148.3, -34.95), ("QLD", 145.0, -28.6), ("SA", 140.45, -32.0)):
        draw.text(proj(lon, lat), text, fill=BORDER, font=font(11, True))

    draw.text((8, 6), "Alpine and Sub-Alpine Snow Regions", fill=INK, font=font(15, True))
    draw.text((8, 24), "South-Eastern Australia and Tasmania", fill=INK, font=font(11))
    # legend on the right
    left, top = 330, 60
    draw.rectangle([left - 6, top - 8, width - 6, 540], fill=(255, 255, 255), outline=INK)
    draw.text((left, top - 4), "Legend", fill=INK, font=font(12, True))
    f = font(10)
    legend_box(draw, left, top + 16, ALPINE, "Alpine", f)
    draw.text((left + 22, top + 28), "1200 m to 1800 m", fill=INK, font=f)
    draw.text((left + 22, top + 40), "(Tas 900 m to 1800 m)", fill=INK, font=f)
    legend_box(draw, left, top + 58, SUBALPINE, "Sub-Alpine", f)
    draw.text((left + 22, top + 70), "600 m to 1200 m", fill=INK, font=f)
    draw.text((left + 22, top + 82), "(Tas 300 m to 900 m)", fill=INK, font=f)
    draw.text((left, top + 100), "AN, AC, AS, AT:", fill=(160, 0, 0), font=font(10, True))
    draw.text((left, top + 112), "snow regions", fill=INK, font=f)
    draw.text((left, top + 130), "Localities", fill=INK, font=font(11, True))
    for k, (name, _, _) in enumerate(AU_LOCALITIES, 1):
        draw.text((left, top + 134 + 11 * k), "%2d  %s" % (k, name), fill=INK, font=f)
    draw.text((8, 560), "Outlines are indicative only. Altitudes decide the snow load;", fill=(90, 90, 90), font=small)
    draw.text((8, 574), "check the site altitude on a topographic map.", fill=(90, 90, 90), font=small)
    frame(draw, width, height)
    return image


# New Zealand -------------------------------------------------------------

NORTH_ISLAND = [(172.7, -34.4), (173.4, -35.0), (174.3, -35.6), (174.8, -36.4), (175.5, -36.5), (175.9, -37.2),
                (176.9, -37.9), (178.0, -37.6), (178.55, -37.7), (178.0, -38.7), (177.9, -39.2), (176.9, -39.6),
                (176.8, -40.3), (176.0, -41.2), (175.2, -41.6), (174.6, -41.3), (175.1, -40.6), (174.9, -39.9),
                (174.0, -39.5), (173.8, -39.2), (174.6, -38.8), (174.8, -37.9), (174.5, -37.0), (174.2, -36.5),
                (173.8, -36.2), (173.0, -35.3)]
SOUTH_ISLAND = [(172.7, -40.5), (173.2, -41.2), (174.0, -41.0), (174.3, -41.7), (173.8, -42.4), (173.0, -43.0),
                (172.8, -43.6), (173.1, -43.8), (171.3, -44.4), (171.0, -45.0), (170.7, -45.9), (169.7, -46.6),
                (168.4, -46.6), (167.5, -46.2), (166.5, -45.7), (166.8, -45.0), (167.8, -44.3), (168.4, -44.0),
                (169.7, -43.5), (170.7, -42.9), (171.4, -42.0), (171.9, -41.4), (172.1, -40.8)]
# the South Island's regions as bands across it
NZ_REGIONS = {
    "N2": [(172.1, -40.8), (172.7, -40.5), (173.2, -41.2), (174.0, -41.0), (174.3, -41.7), (173.8, -42.4),
           (172.3, -42.3), (171.9, -41.4)],
    "N3": [(171.9, -41.4), (172.3, -42.3), (171.7, -43.0), (170.5, -43.9), (169.0, -44.9), (167.9, -45.9),
           (167.5, -46.2), (166.5, -45.7), (166.8, -45.0), (167.8, -44.3), (168.4, -44.0), (169.7, -43.5),
           (170.7, -42.9), (171.4, -42.0)],
    "N4": [(172.3, -42.3), (173.8, -42.4), (173.0, -43.0), (172.8, -43.6), (173.1, -43.8), (171.3, -44.4),
           (170.3, -44.6), (169.0, -44.9), (170.5, -43.9), (171.7, -43.0)],
    "N5": [(169.0, -44.9), (170.3, -44.6), (171.3, -44.4), (171.0, -45.0), (170.7, -45.9), (169.7, -46.6),
           (168.4, -46.6), (167.9, -45.9)],
}
NZ_REGION_COLOURS = {"N2": (236, 226, 190), "N3": (214, 232, 204), "N4": (240, 214, 200), "N5": (226, 214, 236)}
NZ_ALPINE = [blob(175.6, -39.25, 0.25, 0.2, seed=1),                       # central plateau, above 1200 m
             [(172.6, -41.8), (171.9, -42.7), (170.9, -43.4), (169.9, -44.1), (168.6, -44.9), (167.8, -45.5),
              (168.1, -45.7), (169.0, -45.2), (170.3, -44.5), (171.3, -43.8), (172.2, -43.0), (172.9, -42.1)]]
NZ_PLACES = [("Auckland", 174.76, -36.85), ("Ruapehu", 175.57, -39.28), ("Wellington", 174.78, -41.29),
             ("Nelson", 173.28, -41.27), ("Christchurch", 172.64, -43.53), ("Mt Cook", 170.14, -43.6),
             ("Queenstown", 168.66, -45.03), ("Dunedin", 170.50, -45.87), ("Invercargill", 168.35, -46.41)]


def new_zealand():
    width, height = 480, 552
    image = Image.new("RGB", (width, height), SEA)
    draw = ImageDraw.Draw(image)
    proj = Projection(165.9, -34.2, -47.0, 4, 38, 506)
    draw.polygon(proj.shape(NORTH_ISLAND), fill=(232, 236, 206), outline=COAST)
    for name, area in NZ_REGIONS.items():
        draw.polygon(proj.shape(area), fill=NZ_REGION_COLOURS[name])
    draw.polygon(proj.shape(SOUTH_ISLAND), outline=COAST)
    for area in NZ_ALPINE:
        draw.polygon(proj.shape(area), fill=ALPINE)
    region_font = font(16, True)
    for name, (lon, lat) in {"N1": (176.2, -38.1), "N2": (172.8, -41.5), "N3": (168.2, -44.5),
                             "N4": (171.9, -43.75), "N5": (169.4, -46.0)}.items():
        draw.text(proj(lon, lat), name, fill=(160, 0, 0), font=region_font)
    small = font(10)
    for name, lon, lat in NZ_PLACES:
        x, y = proj(lon, lat)
        draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=INK)
        # Wellington's name goes above it, clear of Nelson and the legend
        draw.text((x + 4, y - 13 if name == "Wellington" else y - 2), name, fill=INK, font=small)

    draw.text((8, 6), "Snow Regions of New Zealand", fill=INK, font=font(15, True))
    draw.text((8, 24), "Regions N1 to N5", fill=INK, font=font(11))
    left, top = 312, 342
    draw.rectangle([left - 6, top - 8, width - 6, height - 8], fill=(255, 255, 255), outline=INK)
    draw.text((left, top - 4), "Legend", fill=INK, font=font(12, True))
    f = font(10)
    legend_box(draw, left, top + 16, ALPINE, "Alpine areas: above", f)
    draw.text((left + 22, top + 28), "1200 m North Island,", fill=INK, font=f)
    draw.text((left + 22, top + 40), "900 m South Island", fill=INK, font=f)
    draw.text((left, top + 58), "Snow not significant below:", fill=INK, font=font(10, True))
    rows = [("N1", (232, 236, 206), "400 m"), ("N2", NZ_REGION_COLOURS["N2"], "200 m"),
            ("N3", NZ_REGION_COLOURS["N3"], "150 m"), ("N4", NZ_REGION_COLOURS["N4"], "200 m"),
            ("N5", NZ_REGION_COLOURS["N5"], "200 m")]
    for k, (name, colour, altitude) in enumerate(rows):
        legend_box(draw, left, top + 76 + 18 * k, colour, "Region %s  %s" % (name, altitude), f)
    draw.text((left, top + 172), "Outlines are indicative only.", fill=(90, 90, 90), font=small)
    frame(draw, width, height)
    return image


def main():
    os.makedirs(MAPS, exist_ok=True)
    australia().save(os.path.join(MAPS, "SnowMapAustralia.png"), optimize=True)
    new_zealand().save(os.path.join(MAPS, "SnowMapNewZealand.png"), optimize=True)


if __name__ == "__main__":
    main()

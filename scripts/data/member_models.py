"""The member model library of the design program, written for
make_reference_data.py: the member files "ZODODORE.NBM" (Australia) and
"ZODODORENZ.NBM" (New Zealand), the model lists "VANRMODELLIST.SYS" and
"VANRMODELLISTNZ.SYS", and for every model its picture "BMP/<mark>.BMP"
with the picture-panel layout "BMP/<mark>.PCT".

The member records are laid down by the member-file writer of the fixture
script (scripts/fixtures/make_nbm_fixtures.py), so the library and the
reader's own fixture share one description of the format. The loads and
factors are described in data/ZODODORE.NBM.README.md.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures"))

import make_nbm_fixtures as nbm  # noqa: E402

MEMBER_FILE_VERSION = 32

# AS/NZS 1170.0 combinations of permanent (G) and imposed (Q) actions, per
# design set: permissible stress, limit-state strength, serviceability
# (G + psi_s Q, psi_s = 0.7 for floors and roofs). k1 of AS 1720.1 Table 2.3:
# 0.57 for permanent actions, 0.80 with the imposed action of a floor
# (five months) and 0.94 with that of a roof (a few days).
#
# The headings name actions, not factors: every design set applies its own
# factors to the same combination. Heading 1 names the actions present in
# every combination and heading n what combination n adds to them; the
# outputs join them ("G", "G+Q"), and members pass loads to one another
# through the combinations whose headings match.
DEAD_HEADING = 'G'
LIVE_HEADING = 'Q'


def dead_combination(k1_ls=0.57):
    c = nbm.combination(1)
    c.update({'user_factors': {1: (1.0, 0.0), 2: (1.35, 0.0), 3: (1.0, 0.0)},
              'user_heading': DEAD_HEADING, 'user_k1': (k1_ls, 1.0), 'user_defl': (0.0, 300.0), 'user_apply': True})
    c['applied_factors'] = c['user_factors']
    c['applied_heading'] = c['user_heading']
    c['applied_k1'] = c['user_k1']
    c['applied_defl'] = c['user_defl']
    return c


def live_combination(k1_ls, heading=LIVE_HEADING, ratio=300.0):
    c = nbm.combination(2)
    c.update({'user_factors': {1: (1.0, 1.0), 2: (1.2, 1.5), 3: (1.0, 0.7)},
              'user_heading': heading, 'user_k1': (k1_ls, 1.0), 'user_defl': (0.0, ratio), 'user_apply': True})
    c['applied_factors'] = c['user_factors']
    c['applied_heading'] = c['user_heading']
    c['applied_k1'] = c['user_k1']
    c['applied_defl'] = c['user_defl']
    return c


def unused_combination(n):
    c = nbm.combination(n)
    zero = {1: (0.0, 0.0), 2: (0.0, 0.0), 3: (0.0, 0.0)}
    c.update({'user_factors': zero, 'applied_factors': zero, 'user_heading': '', 'applied_heading': '',
              'user_k1': (0.0, 0.0), 'applied_k1': (0.0, 0.0), 'user_apply': False, 'applied_apply': False})
    return c


def uniform(case, magnitude):
    # case "A": every combination; "2": combination 2 only
    return (case, 'U', 'NONE', '', magnitude, '0 SPN', '', True, False, '')


def restraints(top):
    # the compression edge under gravity loads is held at `top` (mm) by
    # what lies on it: flooring, joists, battens or rafters
    r = nbm.restraint()
    r['top'] = top
    return [r, nbm.restraint()]


def model(name, description, spans, spacing, timber, loads, k1_live, variables=(), area='', pitch=0.0,
          bearing='45 90', picture='', load_variables=(), top='SPN'):
    m = nbm.default_mark()
    m.update({'name': name, 'load_mark': name, 'description': description, 'span_x': spans, 'spacing': spacing,
              'pitch': pitch, 'variables': list(variables) or SPARE, 'frame_label': area, 'x_loads': loads,
              'load_variables': list(load_variables),
              'bearing': bearing, 'bitmap': picture or name, 'crossing': '0', 'timber': timber,
              'restraints': restraints(top)})
    m['combinations'] = [dead_combination(), live_combination(k1_live)] + \
        [unused_combination(n) for n in range(3, 16)]
    return m


def timber(species, grade, depth, width, number=1, emc=15):
    t = nbm.timber(depth, width, grade, species)
    t.update({'ints1': [depth, width, number], 'cross': [0, 0, 0, 0], 'cross_grade': '', 'dynamics': False,
              'connection': '', 'emc': emc, 'application': 1, 'holes': ['', '', ''], 'cant': 1,
              'notch_depth': 0.0, 'notch_length': 0, 'texts': ['', '', '', '', ''], 'treated': False,
              'class': 0})
    return t


# Load variables, which the mark may change. The dead loads are masses
# in kg/m^2, the unit the job's default dead loads are kept in, so a job
# default replaces them as it stands (the engine turns kg/m^2 into kPa,
# x 9.8 / 1000); the live loads are in kPa. Floors G 40 kg/m^2 (0.39 kPa:
# 19 mm particleboard 0.15 kPa, joists and services), Q 1.5 kPa (AS/NZS
# 1170.1 Table 3.1, type A); sheet roofs G 40 kg/m^2 (sheeting, battens,
# rafters and a plasterboard ceiling) on a lintel, 15 kg/m^2 (sheeting and
# battens) on a rafter, Q 0.25 kPa (Table 3.2, the minimum). Lengths in
# formulas are metres.
FLOOR = [('UFDL', 'floor dead load', 40.0, 'kg/m^2'), ('FLL', 'floor live load', 1.5, 'kPa')]
ROOF = [('RDL', 'roof dead load', 40.0, 'kg/m^2'), ('RLL', 'roof live load', 0.25, 'kPa')]
RAFTER = [('RDL', 'roof dead load', 15.0, 'kg/m^2'), ('RLL', 'roof live load', 0.25, 'kPa')]
# the area-supported formula rides on the first variable; a model without
# one takes the spare
SPARE = [('&Zspare1', '', 0.0, 'mm')]


def library(nz):
    pine = ('NZ Radiata Pine', 'SG8') if nz else ('Radiata Pine', 'MGP10')
    hard = ('NZ Radiata Pine', 'SG8') if nz else ('Seasoned Hardwood', 'F17')
    floor = lambda width: [uniform('A', 'UFDL*' + width), uniform('2', 'FLL*' + width)]
    roof = lambda width: [uniform('A', 'RDL*' + width), uniform('2', 'RLL*' + width)]
    lw = [('LW1', 'load width', 1800.0, 'mm')]
    rlw = [('LW1', 'roof load width', 2400.0, 'mm')]
    marks = [
        model('FJ1', 'Floor joist', '3600', 450, timber(pine[0], pine[1], 190, 45), floor('SPC'), 0.80,
              area='SPC*SPN', load_variables=FLOOR, top='300'),
        model('FJ2', 'Floor joist, two spans', '3600 3600', 450, timber(pine[0], pine[1], 190, 45), floor('SPC'),
              0.80, area='SPC*SPN', load_variables=FLOOR, top='300'),
        # joists continuous over three or more spans
        model('FJ3', 'Floor joist, continuous spans', '3600 3600 3600', 450, timber(pine[0], pine[1], 190, 45),
              floor('SPC'), 0.80, area='SPC*SPN', load_variables=FLOOR, top='300'),
        model('BR1', 'Floor bearer', '1800', 0,
              timber(hard[0], hard[1], 190 if nz else 200, 45 if nz else 75, 2 if nz else 1),
              floor('LW1'), 0.80, variables=lw, area='LW1*SPN', bearing='50 100', load_variables=FLOOR, top='450'),
        model('BR2', 'Floor bearer, two spans', '1800 1800', 0,
              timber(hard[0], hard[1], 190 if nz else 200, 45 if nz else 75, 2 if nz else 1),
              floor('LW1'), 0.80, variables=lw, area='LW1*SPN', bearing='50 100', load_variables=FLOOR, top='450'),
        # a bearer run on three or more piers is one continuous member
        model('BR3', 'Floor bearer, continuous spans', '1800 1800 1800', 0,
              timber(hard[0], hard[1], 190 if nz else 200, 45 if nz else 75, 2 if nz else 1),
              floor('LW1'), 0.80, variables=lw, area='LW1*SPN', bearing='50 100', load_variables=FLOOR, top='450'),
        model('LN1', 'Lintel, sheet roof', '1800', 0,
              timber(hard[0], hard[1], 240 if nz else 200, 45 if nz else 50, 2 if nz else 1),
              roof('LW1'), 0.94, variables=rlw, area='LW1*SPN', load_variables=ROOF, top='900'),
        model('RF1', 'Rafter, sheet roof', '3600', 900, timber(pine[0], pine[1], 190, 45), roof('SPC'),
              0.94, area='SPC*SPN', pitch=22.5, load_variables=RAFTER, top='900'),
        model('RF2', 'Rafter with overhang, sheet roof', '-600 3600', 900, timber(pine[0], pine[1], 190, 45),
              roof('SPC'), 0.94, area='SPC*SPN', pitch=22.5, load_variables=RAFTER, top='900'),
    ]
    # the model list: per model its span types 1 single span, 2 with an
    # overhang, 3 two continuous spans, 5 three or more continuous spans
    entries = [
        ('Floor joist', 'F', {1: marks[0], 3: marks[1], 5: marks[2]}),
        ('Floor bearer', 'F', {1: marks[3], 3: marks[4], 5: marks[5]}),
        ('Lintel', 'W', {1: marks[6]}),
        ('Rafter', 'R', {1: marks[7], 2: marks[8]}),
    ]
    return marks, entries


def member_file(marks):
    s = nbm.Stream()
    s.integer(MEMBER_FILE_VERSION)
    s.integer(len(marks))
    for m in marks:
        nbm.write_mark(s, m)
    return bytes(s.out)


def model_list(entries):
    s = nbm.Stream()
    s.integer(len(entries))
    for description, location, types in entries:
        s.string(description)
        s.string(location)
        for k in range(1, 10):
            m = types.get(k)
            s.string(m['name'] if m else '')
            s.string(m['description'] if m else '')
            s.string(m['name'] + '.BMP' if m else '')
    return bytes(s.out)


# ---- pictures ----------------------------------------------------------------
class Raster:
    """A white 24-bit picture with black lines, written as a BMP file."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = bytearray(b'\xff' * (width * height * 3))

    def dot(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            o = (y * self.w + x) * 3
            self.px[o:o + 3] = b'\x00\x00\x00'

    def line(self, x0, y0, x1, y1, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            for d in range(thick):
                self.dot(x, y + d)

    def support(self, x, y):
        # a triangle under the member
        for i in range(12):
            self.line(x - i, y + i, x + i, y + i)

    def bmp(self):
        # one bit a pixel, palette white (0) and black (1); rows bottom up,
        # each padded to four bytes
        row = (self.w + 31) // 32 * 4
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            bits = bytearray(row)
            for x in range(self.w):
                if self.px[(y * self.w + x) * 3] == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            data += bits
        palette = b'\xff\xff\xff\x00' + b'\x00\x00\x00\x00'
        offset = 14 + 40 + len(palette)
        header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 1, 0, len(data), 3780, 3780, 2, 2)
        return header + info + palette + bytes(data)


PICTURE_W, PICTURE_H = 400, 200


def picture(spans):
    """The elevation of a member: spans between supports, an overhang
    without one at its free end, a dimension line under each span."""
    r = Raster(PICTURE_W, PICTURE_H)
    words = [float(w) for w in spans.split()]
    total = sum(abs(w) for w in words)
    left, right, y = 30, PICTURE_W - 30, 80
    scale = (right - left) / total
    r.line(left, y, right, y, thick=6)
    x = float(left)
    supports = set()
    for i, w in enumerate(words):
        x1 = x + abs(w) * scale
        if w > 0:
            supports.add(round(x))
            supports.add(round(x1))
        r.line(round(x), y + 40, round(x1), y + 40)
        r.line(round(x), y + 34, round(x), y + 46)
        r.line(round(x1), y + 34, round(x1), y + 46)
        x = x1
    for s in sorted(supports):
        r.support(s, y + 7)
    return r.bmp()


def layout(mark, m):
    """The picture-panel layout: the picture and one input field for the
    span of each span word and for each dimension the model names."""
    s = nbm.Stream()
    s.string('KELVRA Systems ImageInput File')
    s.integer(2)
    s.string(mark + '.BMP')
    s.integer(PICTURE_W)
    s.integer(PICTURE_H)
    s.integer(96)
    words = m['span_x'].split()
    items = []
    total = sum(abs(float(w)) for w in words)
    x = 30.0
    spans = [w for w in words if float(w) > 0]
    span = 0
    for i, w in enumerate(words):
        width = abs(float(w)) * (PICTURE_W - 60) / total
        if float(w) < 0:
            name, hint = ('OHL', 'Overhang') if i == 0 else ('OHR', 'Overhang')
        elif len(spans) > 1:
            span += 1
            name, hint = 'SPAN%d' % span, 'Span %d' % span
        else:
            name, hint = 'SPN', 'Span'
        items.append((round(x + width / 2), 140, name, hint, 'mm', 100, 30000))
        x += width
    fields = [(v[0], v[1], v[3], 1, 10000) for v in m['variables'] if not v[0].startswith('&')]
    if m['spacing']:
        fields.insert(0, ('SPC', 'spacing', 'mm', 1, 10000))
    # a pitched model's pitch is the mark's own: the model's is only its
    # default, which a new mark does not take
    if m['pitch']:
        fields.append(('PITCH', 'pitch', 'deg', 1, 75))
    for n, (name, hint, units, lo, hi) in enumerate(fields):
        items.append((60 + 120 * n, 20, name, hint, units, lo, hi))
    # each field of the mark's own values carries its label under it; the
    # captions follow the fields, so the fields keep their places in the list
    captions = [(60 + 120 * n, 44, hint) for n, (name, hint, units, lo, hi) in enumerate(fields)]
    s.integer(len(items) + len(captions))
    for ax, ay, name, hint, units, lo, hi in items + [(x, y, '', text, '', 0, 0) for x, y, text in captions]:
        caption = name == ''
        s.integer(ax)
        s.integer(ay)
        s.integer(60)
        s.integer(21)
        s.boolean(caption)
        s.string('CENTER')
        s.string('CENTER')
        s.string(name)
        s.string(hint if caption else '')
        s.string(units)
        s.string('' if caption else hint)
        s.real(8.0)
        s.integer(0)         # font: charset, colour, pitch, name, style, size
        s.integer(0)
        s.integer(0)
        s.string('Arial')
        s.out.append(0)
        s.integer(8)
        s.integer(lo)
        s.integer(hi)
        s.boolean(False)
        s.string('')
    return bytes(s.out)


def write_library(data_folder):
    pictures = {}
    for nz, member_name, list_name in ((False, 'ZODODORE.NBM', 'VANRMODELLIST.SYS'),
                                       (True, 'ZODODORENZ.NBM', 'VANRMODELLISTNZ.SYS')):
        marks, entries = library(nz)
        with open(os.path.join(data_folder, member_name), 'wb') as f:
            f.write(member_file(marks))
        with open(os.path.join(data_folder, list_name), 'wb') as f:
            f.write(model_list(entries))
        for m in marks:
            pictures[m['name']] = m
    folder = os.path.join(data_folder, 'BMP')
    os.makedirs(folder, exist_ok=True)
    for name, m in sorted(pictures.items()):
        with open(os.path.join(folder, name + '.BMP'), 'wb') as f:
            f.write(picture(m['span_x']))
        with open(os.path.join(folder, name + '.PCT'), 'wb') as f:
            f.write(layout(name, m))

#!/usr/bin/env python3
"""Writes the sample reference data of the material data base into data/.

Run from anywhere: python3 scripts/data/make_reference_data.py
Every file is written in the format the suite reads: ini-style text in
Windows-1252 with CR LF line ends, the scrambled timber and notes files, the
steel size files of 676-byte records with 6-byte reals, and the timber size
lists as a value stream. The numbers and where they come from are described
in data/<file>.README.md.
"""

import math
import os
import struct

import member_models

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


# ---- text files ------------------------------------------------------------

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
    with open(os.path.join(DATA, name), "wb") as f:
        f.write(data)


# The suite's scrambling: every byte but NUL, LF and CR moves up by 5 steps
# within those 253 byte values; lines end in CR LF.
ALPHABET = [b for b in range(256) if b not in (0, 10, 13)]
POSITION = {b: i for i, b in enumerate(ALPHABET)}
SHIFT = 5


def scramble(text):
    out = bytearray()
    lines = text.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    for line in lines:
        out += bytes(ALPHABET[(POSITION[b] + SHIFT) % len(ALPHABET)] if b in POSITION else b for b in line)
        out += b"\r\n"
    return bytes(out)


# ---- 6-byte real and the steel size record ---------------------------------

def real48(value):
    if value == 0:
        return bytes(6)
    m, e = math.frexp(abs(value))
    exponent = e + 128
    fraction = round((2 * m - 1) * 2 ** 39)  # ties to even, as the suite's writer
    if fraction == 2 ** 39:
        fraction = 0
        exponent += 1
    if not 1 <= exponent <= 255:
        raise ValueError("out of the 6-byte real's range: %r" % value)
    if value < 0:
        fraction |= 1 << 39
    return bytes([exponent]) + fraction.to_bytes(5, "little")


def wide(text, units):
    raw = text.encode("utf-16-le")[: 2 * (units - 1)]
    return raw + bytes(2 * units - len(raw))


LEADING = ["depth", "width", "d", "sp1", "mass", "tf", "tw", "cost", "ymod", "csa", "J", "Iw",
           "Ix", "Zx", "rx", "cx", "Iy", "Zy", "ry", "cy", "Sx", "Sy", "Fu", "Zmax", "Zmin",
           "Rmax", "Rmin", "Ve"]
TRAILING = ["Ro", "Rw", "d1", "Xs", "Aesa", "GJf", "Ae", "Iefx", "Zefx", "IeyL", "ZeyL", "IeyR",
            "ZeyR", "sp1b", "sp2", "sp3", "sp4", "sp5"]


def sect_data(rec):
    out = bytearray(wide(rec["name"], 21))
    for key in LEADING:
        out += real48(rec.get(key, 0))
    grades = rec.get("grades", [])
    grades = grades + [("", 0, 0, "", "", 0, 0, 0)] * (3 - len(grades))
    for g in grades:
        out += wide(g[0], 11)
    for g in grades:
        out += wide(g[3], 2)
    for g in grades:
        out += wide(g[4], 2)
    for i in (5, 6, 7):  # kf, Zex, Zey
        for g in grades:
            out += real48(g[i])
    for i in (1, 2):  # fy, fy web
        for g in grades:
            out += struct.pack("<h", g[i])
    for key in TRAILING:
        out += real48(rec.get(key, 0))
    out += wide(rec.get("spare", ""), 101)
    assert len(out) == 676, len(out)
    return bytes(out)


# ---- value stream ------------------------------------------------------------

def vs_int(v):
    if -128 <= v <= 127:
        return bytes([2]) + struct.pack("<b", v)
    if -32768 <= v <= 32767:
        return bytes([3]) + struct.pack("<h", v)
    return bytes([4]) + struct.pack("<i", v)


def vs_bool(v):
    return bytes([9 if v else 8])


def vs_str(s):
    if s == "":
        return bytes([18]) + struct.pack("<i", 0)
    if all(ord(c) < 128 for c in s) and len(s) < 256:
        return bytes([6, len(s)]) + s.encode("ascii")
    raw = s.encode("utf-8")
    return bytes([20]) + struct.pack("<i", len(raw)) + raw


# ---- timber ------------------------------------------------------------------

def props(fb, ft, fs, fc, e, g, fp, fsj, sg):
    return "%s %s %s %s %s %s %s %s %s 0 0" % (fb, ft, fs, fc, e, g, fp, fsj, sg)


# AS1720.1-2010 Table H2.1 (F-grades, seasoned): f'b, f't, f's, f'c, E, G
# (G = E/15); bearing f'p and joint shear as representative values; strength
# group text. Tension parallel to the grain is lower for softwood than for
# hardwood of the same grade, the other values are the grade's.
F_GRADES = [
    ("F5", props(14, 9.0, 1.6, 11, 6900, 460, 7.0, 1.6, "SD7")),
    ("F7", props(18, 11, 1.9, 13, 7900, 530, 7.5, 1.9, "SD6")),
    ("F8", props(22, 13, 2.2, 18, 9100, 610, 8.0, 2.2, "SD5")),
    ("F11", props(31, 18, 2.8, 22, 10500, 700, 10, 2.8, "SD4")),
    ("F14", props(36, 22, 3.3, 27, 12000, 800, 12, 3.3, "SD3")),
    ("F17", props(42, 25, 3.6, 34, 14000, 930, 14, 3.6, "SD3")),
    ("F22", props(55, 34, 4.2, 42, 16000, 1070, 16, 4.2, "SD2")),
    ("F27", props(67, 42, 5.1, 51, 18500, 1230, 18, 5.1, "SD1")),
]
F_GRADES_SOFTWOOD = [
    ("F5", props(14, 7.3, 1.6, 11, 6900, 460, 6.0, 1.6, "SD7")),
    ("F7", props(18, 8.9, 1.9, 13, 7900, 530, 6.5, 1.9, "SD6")),
    ("F8", props(22, 12, 2.2, 18, 9100, 610, 7.0, 2.2, "SD5")),
]
# AS1720.1-2010 Table H3.1 (MGP): f'b, f't, f's, f'c, E, G.
MGP = [
    ("MGP10", props(17, 7.7, 2.6, 18, 10000, 667, 10, 2.6, "SD6")),
    ("MGP12", props(28, 12, 3.5, 24, 12700, 847, 10, 3.5, "SD5")),
    ("MGP15", props(41, 20, 4.6, 30, 15200, 1013, 10, 4.6, "SD4")),
]
# AS1720.1-2010 Table 7.1 (glued-laminated grades of AS/NZS 1328.1).
GLULAM = [
    ("GL8", props(19, 6.0, 3.7, 14, 8000, 530, 10, 3.7, "SD6")),
    ("GL13", props(33, 16, 4.2, 26, 13300, 890, 10, 4.2, "SD5")),
    ("GL18", props(45, 25, 5.0, 45, 18500, 1230, 12, 5.0, "SD4")),
]
# A generic LVL at the published level of Australian structural LVL.
LVL = [("LVL13", props(42, 33, 5.3, 38, 13200, 660, 12, 5.3, "SD4"))]
# NZS 3603 amendment 4 / NZS 3622 structural grades (SG).
NZ_SG = [
    ("SG8", props(14, 6.0, 3.8, 18, 8000, 530, 8.9, 3.8, "SD6")),
    ("SG10", props(20, 8.0, 3.8, 20, 10000, 670, 8.9, 3.8, "SD5")),
    ("SG12", props(28, 14, 3.8, 25, 12000, 800, 8.9, 3.8, "SD4")),
]

# ---- working-stress (permissible-stress) values ------------------------------
#
# The sections without the "LS " prefix are read for working-stress design and
# must hold basic working stresses, which are about 2.5 times smaller than the
# characteristic values above (F17: bending 17 MPa against 42). Stiffness (E, G)
# and the strength group are the same in both methods.


def round_down(value):
    """To 0.1 MPa, never up."""
    return math.floor(value * 10 + 1e-9) / 10


def num(value):
    return ("%.2f" % value).rstrip("0").rstrip(".")


def ws_props(fb, ft, fs, fc, ls_row, fp, fsj, e=None, g=None):
    words = ls_row.split()
    return props(num(fb), num(ft), num(fs), num(fc), e if e is not None else words[4],
                 g if g is not None else words[5], num(fp), num(fsj), words[8])


def ls_word(rows, grade, index):
    return float(dict(rows)[grade].split()[index])


# AS 1720.1-1988 basic working stresses of the F-grades (bending, tension and
# compression parallel to the grain, shear in beams), as tabulated in Main
# Roads WA's Load Rating & Refurbishment Design Manual for Existing Timber
# Bridges, Table B2.3. Bearing: the characteristic value / 2.5 (the ratio of
# the characteristic to the basic working stresses of the same grades),
# rounded down; joint shear: the beam shear, as in the limit-state rows.
CHARACTERISTIC_TO_WORKING = 2.5
F_GRADE_WORKING = [
    ("F5", 5.5, 3.3, 0.60, 4.1),
    ("F7", 6.9, 4.1, 0.70, 5.2),
    ("F8", 8.6, 5.2, 0.85, 6.6),
    ("F11", 11.0, 6.6, 1.05, 8.4),
    ("F14", 14.0, 8.4, 1.25, 10.2),
    ("F17", 17.0, 10.2, 1.45, 13.0),
    ("F22", 22.0, 13.2, 1.70, 16.5),
    ("F27", 27.5, 16.5, 2.05, 20.5),
]
F_GRADES_WS = [
    (grade, ws_props(fb, ft, fs, fc, dict(F_GRADES)[grade],
                     round_down(ls_word(F_GRADES, grade, 6) / CHARACTERISTIC_TO_WORKING), fs))
    for grade, fb, ft, fs, fc in F_GRADE_WORKING
]
# Softwood F-grades: tension lowered by the same proportion as the softwood
# characteristic table lowers it, rounded down; bearing as above.
F_GRADES_SOFTWOOD_WS = []
for grade, fb, ft, fs, fc in F_GRADE_WORKING:
    if grade not in dict(F_GRADES_SOFTWOOD):
        continue
    ratio = ls_word(F_GRADES_SOFTWOOD, grade, 1) / ls_word(F_GRADES, grade, 1)
    F_GRADES_SOFTWOOD_WS.append((grade, ws_props(
        fb, round_down(ft * ratio), fs, fc, dict(F_GRADES_SOFTWOOD)[grade],
        round_down(ls_word(F_GRADES_SOFTWOOD, grade, 6) / CHARACTERISTIC_TO_WORKING), fs)))

# MGP grades: the normalised basic working stresses and stiffness published for
# working-stress design in the MGP wall framing tables, Appendix B (Table B1):
# bending 5.5 / 9.5 / 14.0 MPa (MGP10 45 mm thick 6.5; the lower value is
# kept), tension 3.0 / 5.1 MPa, compression 8.0 / 9.8 / 12.0 MPa, E 10000 /
# 12700 / 15200, G 670 / 850 / 1010 MPa; bearing 4.1 and joint shear 1.7 MPa
# (AS 1720.1 Table 2.2, SD6). The cells not legible in the copy found (beam
# shear of all three, tension of MGP15) are the characteristic value / 3.1,
# rounded down: 3.1 is the largest ratio of characteristic to working stress
# in that table (MGP10 bending, 17 / 5.5).
MGP_TABLE_RATIO = 3.1
MGP_WORKING = [
    ("MGP10", 5.5, 3.0, None, 8.0, 670),
    ("MGP12", 9.5, 5.1, None, 9.8, 850),
    ("MGP15", 14.0, None, None, 12.0, 1010),
]
MGP_WS = []
for grade, fb, ft, fs, fc, g in MGP_WORKING:
    if ft is None:
        ft = round_down(ls_word(MGP, grade, 1) / MGP_TABLE_RATIO)
    if fs is None:
        fs = round_down(ls_word(MGP, grade, 2) / MGP_TABLE_RATIO)
    MGP_WS.append((grade, ws_props(fb, ft, fs, fc, dict(MGP)[grade], 4.1, 1.7, g=str(g))))


def without_working_stresses(rows):
    """Grades for which no working-stress values were published: the keys stay
    (the grade lists are read from these sections) with the property string
    the loader gives for a grade it does not find, all zeros, so that a
    working-stress design cannot pass on them. (A first word 0 reads as "not
    set" for a softwood anyway, so E and G could not be kept here.)"""
    return [(grade, props(0, 0, 0, 0, 0, 0, 0, 0, 0)) for grade, _ in rows]


GLULAM_WS = without_working_stresses(GLULAM)
LVL_WS = without_working_stresses(LVL)
NZ_SG_WS = without_working_stresses(NZ_SG)


PINE_DEPTHS = [70, 90, 120, 140, 190, 240, 290]
PINE_WIDTHS = [35, 45]
HW_DEPTHS = [75, 100, 125, 150, 175, 200, 225, 250, 300]
HW_WIDTHS = [38, 50, 75]
GLULAM_DEPTHS = [180, 225, 270, 315, 360, 405, 450, 495, 540, 585, 630]
GLULAM_WIDTHS = [65, 85, 135]
LVL_DEPTHS = [95, 130, 150, 170, 200, 240, 300, 360, 400]
LVL_WIDTHS = [36, 45, 63, 75]
NZ_DEPTHS = [70, 90, 140, 190, 240, 290]
NZ_WIDTHS = [35, 45]

# I-joist sizes: designation, depth, flange width, flange depth, web, kg/m,
# M (kNm), V (kN), EI (10^9 N mm2; not used: worked out from the flanges by
# ijoist_ei, the values typed first were twice too stiff), k, GJ, end R,
# internal R (no stiffener),
# internal R (stiffened), E flange, f'b flange, GAw, internal bearing max,
# min and max internal reaction. Published-style values for a typical
# LVL-flanged I-joist with a 9.5 mm OSB web; not a particular product.
IJOIST = [
    ("200x45", 200, 45, 36, 9.5, 3.0, 6.5, 10.4, 650, 0, 380, 9.4, 14.0, 18.0, 13200, 48, 1850, 89, 5.0, 25.0),
    ("240x45", 240, 45, 36, 9.5, 3.2, 8.2, 11.9, 1000, 0, 400, 10.0, 15.0, 19.5, 13200, 48, 2250, 89, 5.0, 27.0),
    ("300x63", 300, 63, 36, 9.5, 4.1, 14.6, 14.4, 2160, 0, 620, 11.5, 17.5, 22.0, 13200, 48, 2850, 89, 6.0, 30.0),
    ("360x63", 360, 63, 36, 9.5, 4.4, 17.9, 16.4, 3260, 0, 660, 12.5, 18.5, 24.0, 13200, 48, 3450, 89, 6.0, 32.0),
]


def fmt(v, decimals):
    return ("%." + str(decimals) + "f") % v


def ijoist_ei(depth, fw, fd, e):
    """Bending stiffness of the two LVL flanges about the joist's axis, in
    10^9 N mm2 (the web adds about 1 % and is left out), to the nearest 10."""
    i_flanges = 2 * (fw * fd ** 3 / 12 + fw * fd * (depth / 2 - fd / 2) ** 2)
    return int(round(e * i_flanges / 1e9, -1))


def ijoist_string(row, working_stress=False):
    (_, depth, fw, fd, web, kg, m, v, ei, k, gj, end_r, int_r, int_rs, e, fb, gaw, ibmax, rmin, rmax) = row
    ei = ijoist_ei(depth, fw, fd, e)
    if working_stress:
        # No working-stress capacities were published for this joist: moment,
        # shear, reactions and flange stress are 0 so that a working-stress
        # design cannot pass on the limit-state capacities; sizes and
        # stiffness stay, so the size list and deflections still work.
        m = v = end_r = int_r = int_rs = fb = rmin = rmax = 0
    words = [str(depth), str(fw), str(fd), fmt(web, 1), fmt(kg, 2), fmt(m, 2), fmt(v, 2), str(ei), fmt(k, 2),
             str(gj), fmt(end_r, 2), fmt(int_r, 2), fmt(int_rs, 2), fmt(e, 2), fmt(fb, 2), fmt(gaw, 2),
             str(ibmax), fmt(rmin, 2), fmt(rmax, 2)]
    return " ".join(words)


def species(name, flags, depths, widths, undersize=("0", "0"), cost=None):
    sections = [(name, flags)]
    sections.append((name + " Depth", [(str(d), "0") for d in depths]))
    sections.append((name + " Width", [(str(w), "0") for w in widths]))
    sections.append((name + " UnderSize Limits", [("Depth", undersize[0]), ("Width", undersize[1])]))
    if cost:
        sections.append((name + " Cost", cost))
    return sections


# Capacity factors (phi) of AS 1720.1-2010 Table 2.1 for structural
# categories 1, 2 and 3, as compiled in the material table of the
# open-source `timberas` library (see the README): F17 and above, MGP15 and
# glued-laminated grades 0.95 / 0.85 / 0.75; F14 and below, MGP10 and MGP12
# 0.90 / 0.70 / 0.60. A species holds one line a category for all its
# grades, so a species with grades of both rows takes the lower one. All
# nine words of a line take phi (words 5 and 6, for E and G, are not used
# as capacity factors).
PHI_LOWER_GRADES = (0.90, 0.70, 0.60)
PHI_HIGHER_GRADES = (0.95, 0.85, 0.75)


def capacity_factors(key, phis):
    """The species keys "<key>", "<key>2" and "<key>3" of the categories."""
    lines = []
    for category, phi in enumerate(phis, start=1):
        lines.append((key if category == 1 else key + str(category), " ".join([fmt(phi, 2)] * 9)))
    return lines


def timber_database():
    s = [("Species List", [(n, "0") for n in ("Radiata Pine", "Seasoned Hardwood", "Glulam", "LVL", "I-Joist",
                                            "Hardwood Pole", "NZ Radiata Pine")])]
    s.append(("AS1720 Properties", F_GRADES_WS))
    s.append(("AS1720 Properties Softwood", F_GRADES_SOFTWOOD_WS))
    s.append(("LS AS1720 Properties", F_GRADES))
    s.append(("LS AS1720 Properties Softwood", F_GRADES_SOFTWOOD))

    pine_cost = [("%dx%d" % (d, w), fmt(0.02 * d * w / 100 + 0.6, 2)) for d in PINE_DEPTHS for w in PINE_WIDTHS]
    s += species("Radiata Pine", [
        ("Use AS1720", "1"), ("Use Ingrade", "1"), ("Manufactured", "0"), ("CompositeSteelTimber", "0"),
        ("Round Timber", "0"), ("Softwood", "1"), ("GlueLam", "0"), ("Lams Vertical", "0"), ("Apply K11", "1"),
        ("J2", "2"), ("J2_2", "3"), ("J2WidthCheck", "60"), ("Moisture", "12"), ("Density", "550"),
        ("PreCamber", "0"), ("Default Grade", "MGP10"), ("Deflection Profile", "Standard"),
        ("Notes", "Seasoned machine-graded radiata pine to AS/NZS 1748"),
        ("TimberDisplayFormat", "<DEPTH>x<WIDTH> <GRADE> <SPECIES>"), ("Thi", "0.9")]
        # F5 to F8, and MGP10 to MGP15
        + capacity_factors("FG Thi", PHI_LOWER_GRADES) + capacity_factors("IG Thi", PHI_LOWER_GRADES),
        PINE_DEPTHS, PINE_WIDTHS, cost=pine_cost)
    s.append(("Radiata Pine Ingrade Properties", MGP_WS))
    s.append(("LS Radiata Pine Ingrade Properties", MGP))
    # the in-grade MGP grades are the same product as those named without
    # a species: the same depth factors
    for grade, _ in MGP:
        s.append(("Radiata Pine Depth Normalisation " + grade, MGP_DEPTH_FACTORS))

    s += species("Seasoned Hardwood", [
        ("Use AS1720", "1"), ("Use Ingrade", "0"), ("Softwood", "0"), ("GlueLam", "0"), ("J2", "2"),
        ("Moisture", "12"), ("Density", "1000"), ("Default Grade", "F17"), ("Thi", "0.9"),
        ("Notes", "Seasoned eastern hardwood, dressed sizes")]
        # F5 to F27
        + capacity_factors("FG Thi", PHI_LOWER_GRADES),
        HW_DEPTHS, HW_WIDTHS, undersize=("10 150 7 0", "5 50 3 0"))

    s += species("Glulam", [
        ("Use AS1720", "0"), ("Use Ingrade", "1"), ("Softwood", "1"), ("GlueLam", "1"), ("Lams Vertical", "0"),
        ("J2", "2"), ("Moisture", "12"), ("Density", "500"), ("Default Grade", "GL13"), ("Thi", "0.9"),
        ("LaminationThickness", "45")] + capacity_factors("IG Thi", PHI_HIGHER_GRADES),
        GLULAM_DEPTHS, GLULAM_WIDTHS)
    s.append(("Glulam Ingrade Properties", GLULAM_WS))
    s.append(("LS Glulam Ingrade Properties", GLULAM))

    s += species("LVL", [
        ("Use AS1720", "0"), ("Use Ingrade", "1"), ("Softwood", "1"), ("GlueLam", "1"), ("Lams Vertical", "1"),
        ("J2", "2"), ("Moisture", "10"), ("Density", "620"), ("Default Grade", "LVL13"), ("Thi", "0.9")],
        LVL_DEPTHS, LVL_WIDTHS)
    s.append(("LVL Ingrade Properties", LVL_WS))
    s.append(("LS LVL Ingrade Properties", LVL))

    s.append(("I-Joist", [
        ("Use AS1720", "0"), ("Use Ingrade", "1"), ("Manufactured", "1"), ("Softwood", "1"), ("J2", "2"),
        ("Moisture", "10"), ("Density", "600"), ("End Bearing", "45"), ("Internal Bearing", "89"),
        ("End Bearing Max", "90"), ("K12", "1 1"), ("Use K1", "1"),
        ("K1 Values", "0.57 0.80 0.94 0.97 1.00 1.15 "), ("K1 Values LS", "0.57 0.80 0.94 0.97 1.00 1.15 "),
        ("F_t_web", "0"), ("F_t_web LS", "10.4"), ("CHI", "0.9"), ("CHI Bending", "0.9"),
        ("CHI2", "0.85"), ("CHI Bending2", "0.85"), ("CHI3", "0.8"), ("CHI Bending3", "0.8"),
        ("E Flange", "13200"), ("Fb Flange", "0"), ("Fb Flange LS", "48")]))
    s.append(("I-Joist Ingrade Properties", [(r[0], ijoist_string(r, working_stress=True)) for r in IJOIST]))
    s.append(("LS I-Joist Ingrade Properties", [(r[0], ijoist_string(r)) for r in IJOIST]))

    s += species("Hardwood Pole", [
        ("Use AS1720", "1"), ("Use Ingrade", "0"), ("Round Timber", "1"), ("Round Species", "0"),
        ("J2", "3"), ("Moisture", "25"), ("Density", "1100"), ("Default Grade", "F27")],
        [150, 200, 250, 300], [150, 200, 250, 300])

    s += species("NZ Radiata Pine", [
        ("Use AS1720", "0"), ("Use Ingrade", "1"), ("Softwood", "1"), ("J2", "2"), ("Moisture", "16"),
        ("Density", "500"), ("Default Grade", "SG8")],
        NZ_DEPTHS, NZ_WIDTHS)
    s.append(("NZ Radiata Pine Ingrade Properties", NZ_SG_WS))
    s.append(("LS NZ Radiata Pine Ingrade Properties", NZ_SG))
    # MGP grades named without an in-grade species are read from "MGP"
    s.append(("MGP Ingrade Properties", MGP_WS))
    s.append(("LS MGP Ingrade Properties", MGP))
    for grade, _ in MGP:
        s.append(("MGP Depth Normalisation " + grade, MGP_DEPTH_FACTORS))
    return ini_text(s)


# Depth factors of the MGP wall framing tables, Appendix B, Table B1 (see the
# README): bending and tension 1.00 up to 140 mm, 0.93 at 190, 0.86 at 240,
# 0.79 at 290 mm; the other six values of a line stay 1.
MGP_DEPTH_FACTORS = [(str(d), "%s %s 1 1 1 1 1 1" % (f, f)) for d, f in
                     ((70, "1"), (90, "1"), (120, "1"), (140, "1"), (190, "0.93"), (240, "0.86"), (290, "0.79"))]


# ---- timber-size database ----------------------------------------------------

PINE_ORDER = "1.8,0.3,6.0,0.6,7.2,7.2"
HW_ORDER = "1.8,0.3,6.0,0,0,6.0"
GLULAM_ORDER = "3.0,0.6,12.0,0,0,12.0"
LVL_ORDER = "2.4,0.6,12.0,1.2,13.2,13.2"
IJOIST_ORDER = "3.6,0.6,9.6,1.2,12.0,12.0"

ALL_STATES = "1 1 1 1 1 1"
NOT_WA = "1 1 1 1 1 0"   # VIC NSW QLD SA TAS WA


def size_database(nz=False):
    s = []
    if nz:
        timbers = [("NZ Radiata Pine", ["SG8", "SG10"], NZ_DEPTHS, NZ_WIDTHS, PINE_ORDER, ALL_STATES)]
        manufactured = []
    else:
        timbers = [
            ("Radiata Pine", ["MGP10", "MGP12", "MGP15", "F7"], PINE_DEPTHS, PINE_WIDTHS, PINE_ORDER, ALL_STATES),
            ("Seasoned Hardwood", ["F17", "F22", "F27"], HW_DEPTHS, HW_WIDTHS, HW_ORDER, NOT_WA),
            ("Glulam", ["GL8", "GL13", "GL18"], GLULAM_DEPTHS, GLULAM_WIDTHS, GLULAM_ORDER, ALL_STATES),
            ("LVL", ["LVL13"], LVL_DEPTHS, LVL_WIDTHS, LVL_ORDER, ALL_STATES),
        ]
        manufactured = [("I-Joist", [r[0] for r in IJOIST], IJOIST_ORDER, ALL_STATES)]
    s.append(("Timber", [(t[0], "0") for t in timbers] + [(m[0], "0") for m in manufactured]))
    for name, grades, depths, widths, order, states in timbers:
        s.append((name, [(g, "") for g in grades]))
    for name, sizes, order, states in manufactured:
        s.append((name, [(z, order) for z in sizes] + [("Allow Penetration", "1"), ("Allow Strongback", "1")]))
    for name, grades, depths, widths, order, states in timbers:
        for g in grades:
            s.append(("%s %s" % (name, g), [("%dx%d" % (d, w), order) for d in depths for w in widths]))
    for name, grades, depths, widths, order, states in timbers:
        for g in grades:
            s.append(("Avaliable Sizes %s%s" % (name, g),
                      [("%dx%d" % (d, w), states) for d in depths for w in widths]))
    # a manufactured product's size is its grade as well
    for name, sizes, order, states in manufactured:
        for z in sizes:
            s.append(("Avaliable Sizes %s%s" % (name, z), [(z, states)]))
    avail = []
    for name, grades, depths, widths, order, states in timbers:
        avail += [(name + g, states) for g in grades]
    for name, sizes, order, states in manufactured:
        avail.append((name, states))
    s.append(("Avaliable Timbers", avail))
    if not nz:
        # MGP15 becomes available later in the year in this sample
        s.append(("Radiata PineMGP15", [("Avaliable From", "01/07/24")]))
        s.append(("H2", [("MGP10 Radiata Pine", "1"), ("MGP12 Radiata Pine", "1")]))
        s.append(("H3", [("MGP10 Radiata Pine", "1")]))
        s.append(("Default Grade", [("Radiata Pine", "MGP10"), ("Seasoned Hardwood", "F17"), ("Glulam", "GL13")]))
        s.append(("PRODUCT CODES", [("Radiata PineMGP10", "RPMGP10"), ("Radiata PineMGP12", "RPMGP12"),
                                    ("I-Joist", "IJ")]))
        s.append(("APPLY PRODUCT CODES", [("Radiata PineMGP10", "1"), ("Radiata PineMGP12", "1")]))
        s.append(("Blocking Timber", [("Radiata Pine", "")]))
        s.append(("Blocking Timber Radiata Pine", [("Depths", "90 140 190 240"), ("Width", "45"),
                                                   ("Order Lengths", "4.8 6.0")]))
    else:
        s.append(("Default Grade", [("NZ Radiata Pine", "SG8")]))
    return ini_text(s)


# ---- timber size lists -------------------------------------------------------

def size_list_record(mark, timbers):
    """timbers: list of (name, all_grades, [(grade, [(width, depth text)])])"""
    out = vs_str(mark) + vs_int(len(timbers))
    for name, all_grades, grades in timbers:
        out += vs_str(name) + vs_bool(all_grades) + vs_int(len(grades))
        for grade, widths in grades:
            out += vs_str(grade) + vs_int(len(widths))
            for width, depths in widths:
                out += vs_int(width) + vs_str(depths)
    return out


def depth_text(depths):
    return "".join("%d," % d for d in depths)


def size_lists(nz=False):
    if nz:
        lists = [size_list_record("Standard", [
            ("NZ Radiata Pine", True, [(g, [(w, depth_text(NZ_DEPTHS)) for w in NZ_WIDTHS]) for g in ("SG8", "SG10")])])]
        demo = ["NZ Radiata Pine"]
        others = ["NZ Radiata Pine"]
        # the default lists of joists, floor beams, rafters and roof beams
        defaults = ["Standard", "Standard", "Standard", "Standard"]
    else:
        pine = ("Radiata Pine", True, [(g, [(w, depth_text(PINE_DEPTHS)) for w in PINE_WIDTHS])
                                       for g in ("MGP10", "MGP12", "MGP15")])
        hardwood = ("Seasoned Hardwood", False, [("F17", [(50, depth_text(HW_DEPTHS)), (75, depth_text([150, 200, 250, 300]))]),
                                                 ("F27", [(75, depth_text([200, 250, 300]))])])
        glulam = ("Glulam", True, [(g, [(w, depth_text(GLULAM_DEPTHS)) for w in GLULAM_WIDTHS])
                                   for g in ("GL8", "GL13", "GL18")])
        lvl = ("LVL", True, [("LVL13", [(w, depth_text(LVL_DEPTHS)) for w in LVL_WIDTHS])])
        ijoist = ("I-Joist", True, [(r[0], []) for r in IJOIST])
        lists = [
            size_list_record("Standard", [pine, hardwood, glulam, lvl, ijoist]),
            size_list_record("Framing Only", [pine]),
        ]
        demo = ["Radiata Pine", "Seasoned Hardwood", "Glulam", "LVL", "I-Joist"]
        # the timbers offered for beams by others and for the items ordered
        # beside the design, the I-joist among them
        others = ["Glulam", "LVL", "Seasoned Hardwood", "I-Joist"]
        # the default lists of joists, floor beams, rafters and roof beams
        defaults = ["Standard", "Standard", "Framing Only", "Standard"]
    out = vs_int(1) + vs_int(len(lists)) + b"".join(lists)
    out += vs_int(len(demo)) + b"".join(vs_str(t) for t in demo)
    out += vs_int(len(others)) + b"".join(vs_str(t) for t in others)
    out += b"".join(vs_str(d) for d in defaults)
    return out


# ---- steel -------------------------------------------------------------------

def sig3(v):
    """Rounds to three significant figures, the precision of the catalogue tables."""
    if v == 0:
        return 0
    return round(v, 2 - int(math.floor(math.log10(abs(v)))))


def spandrel(r):
    """Area, centroid distance from the two straight edges, and second moment
    about its own centroidal axis (parallel to an edge) of the fillet left
    between a square corner r x r and a quarter circle of radius r."""
    a = (1 - math.pi / 4) * r * r
    c = r * (10 - 3 * math.pi) / (12 - 3 * math.pi)
    return a, c, r ** 4 * (1 / 3 - math.pi / 16) - a * c * c


def channel_properties(d, bf, tf, tw, r1):
    """Section properties of a parallel flange channel from its dimensions with
    the two root fillets (x axis horizontal, y along the web); mm units."""
    a, c, ic = spandrel(r1)
    hw = d - 2 * tf
    ag = 2 * bf * tf + hw * tw + 2 * a
    ix = bf * d ** 3 / 12 - (bf - tw) * hw ** 3 / 12 + 2 * (ic + a * (hw / 2 - c) ** 2)
    sx = 2 * (bf * tf * (d - tf) / 2 + tw * (hw / 2) ** 2 / 2 + a * (hw / 2 - c))
    # y axis: distances from the back of the web
    xl = (2 * bf * tf * bf / 2 + hw * tw * tw / 2 + 2 * a * (tw + c)) / ag
    iy = 2 * tf * bf ** 3 / 3 + hw * tw ** 3 / 3 + 2 * (ic + a * (tw + c) ** 2) - ag * xl * xl
    # plastic neutral axis about y: half the area on either side, fillets included
    steps = 20000
    dx = bf / steps
    strips = []
    for i in range(steps):
        x = (i + 0.5) * dx
        if x < tw:
            h = d
        elif x < tw + r1:
            u = tw + r1 - x
            h = 2 * tf + 2 * (r1 - math.sqrt(r1 * r1 - u * u))
        else:
            h = 2 * tf
        strips.append((x, h * dx))
    half = sum(s[1] for s in strips) / 2
    acc = 0.0
    for x, da in strips:
        acc += da
        if acc >= half:
            xp = x
            break
    sy = sum(da * abs(x - xp) for x, da in strips)
    # torsion constant: the flanges over the full width (free at the toe and
    # at the back of the web), the web between them, and the two L junctions
    # (El Darwish and Johnston, as Roark tabulates them)
    j_flange = bf * tf ** 3 * (1 / 3 - 0.21 * tf / bf * (1 - tf ** 4 / (12 * bf ** 4)))
    dj = 2 * ((3 * r1 + tw + tf) - math.sqrt(2 * (2 * r1 + tw) * (2 * r1 + tf)))
    alpha = min(tw, tf) / max(tw, tf) * (0.07 + 0.076 * r1 / max(tw, tf))
    j = 2 * j_flange + hw * tw ** 3 / 3 + 2 * alpha * dj ** 4
    # warping constant of the thin-walled channel (centre lines)
    h, b = d - tf, bf - tw / 2
    iw = tf * b ** 3 * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw)
    return {"csa": ag, "Ix": ix, "Zx": ix / (d / 2), "Sx": sx, "Iy": iy, "ZyL": iy / xl, "ZyR": iy / (bf - xl),
            "Sy": sy, "xl": xl, "J": j, "Iw": iw}


def hollow_corner_radius(t):
    """Outside corner radius used for the catalogue's section properties."""
    return 2.0 * t if t <= 3.0 else 2.5 * t


def hollow_properties(d, b, t):
    """Section properties of a square or rectangular hollow section from d, b, t
    with rounded corners (outside radius as above, inside radius that less t)."""
    ro = hollow_corner_radius(t)
    ri = max(ro - t, 0.0)

    def rounded(width, depth, r):
        a, c, ic = spandrel(r)
        area = width * depth - 4 * a
        inertia = width * depth ** 3 / 12 - 4 * (ic + a * (depth / 2 - c) ** 2)
        first = width * (depth / 2) ** 2 / 2 - 2 * a * (depth / 2 - c)  # of the upper half
        return area, inertia, first

    ao, ixo, qxo = rounded(b, d, ro)
    ai, ixi, qxi = rounded(b - 2 * t, d - 2 * t, ri)
    _, iyo, qyo = rounded(d, b, ro)
    _, iyi, qyi = rounded(d - 2 * t, b - 2 * t, ri)
    ag, ix, iy = ao - ai, ixo - ixi, iyo - iyi
    # torsion constant of a closed thin-walled section about its centre line
    rm = ro - t / 2
    p = 2 * ((b - t) + (d - t)) - 2 * rm * (4 - math.pi)
    ah = (b - t) * (d - t) - rm * rm * (4 - math.pi)
    j = 4 * ah * ah * t / p + t ** 3 * p / 3
    return {"csa": ag, "Ix": ix, "Zx": ix / (d / 2), "Sx": 2 * (qxo - qxi), "Iy": iy, "Zy": iy / (b / 2),
            "Sy": 2 * (qyo - qyi), "J": j}


def effective_modulus(z, s, lam, lam_p, lam_y):
    """AS 4100 clause 5.2: compact S (at most 1.5 Z), non-compact by
    interpolation between Z and S, slender Z lam_y / lam."""
    zc = min(s, 1.5 * z)
    if lam <= lam_p:
        return "C", zc
    if lam <= lam_y:
        return "N", z + (lam_y - lam) / (lam_y - lam_p) * (zc - z)
    return "S", z * lam_y / lam


def hot_rolled(name, d, bf, tf, tw, r1, mass, ag, ix, zx, sx, rx, iy, zy, sy, ry, j, iw, grade, fy_f, fy_w,
               cx="C", cy="C", kf=1.0, cy_dist=0):
    zex = min(sx, 1.5 * zx) if cx == "C" else zx
    zey = min(sy, 1.5 * zy) if cy == "C" else zy
    return {
        "name": name, "depth": d, "width": bf, "d": d - 2 * tf, "mass": mass, "tf": tf, "tw": tw,
        "ymod": 200000, "csa": ag, "J": j, "Iw": iw, "Ix": ix, "Zx": zx, "rx": rx, "cx": d / 2,
        "Iy": iy, "Zy": zy, "ry": ry, "cy": cy_dist, "Sx": sx, "Sy": sy, "Fu": 440, "Zmax": max(zx, zy),
        "Zmin": min(zx, zy), "Rmax": max(rx, ry), "Rmin": min(rx, ry), "d1": d - 2 * tf, "sp1": r1,
        "grades": [(grade, fy_f, fy_w if fy_w != fy_f else 0, cx, cy, kf, zex, zey)],
    }


def channel(name, d, bf, tf, tw, r1, mass, grade, fy_f, fy_w):
    """A parallel flange channel whose properties are computed from its
    dimensions (units of the size records below; Zy is the smaller modulus,
    at the toes of the flanges; the centroid distance is from the back of
    the web)."""
    p = channel_properties(d, bf, tf, tw, r1)
    ag = p["csa"]
    return hot_rolled(name, d, bf, tf, tw, r1, mass, sig3(ag), sig3(p["Ix"] / 1e6), sig3(p["Zx"] / 1e3),
                      sig3(p["Sx"] / 1e3), sig3(math.sqrt(p["Ix"] / ag)), sig3(p["Iy"] / 1e6),
                      sig3(p["ZyR"] / 1e3), sig3(p["Sy"] / 1e3), sig3(math.sqrt(p["Iy"] / ag)),
                      sig3(p["J"] / 1e3), sig3(p["Iw"] / 1e9), grade, fy_f, fy_w, cy_dist=sig3(p["xl"]))


def hollow(name, d, b, t):
    """A square or rectangular hollow section whose properties are computed
    from d, b and t; mass at 7850 kg/m3."""
    p = hollow_properties(d, b, t)
    ag = sig3(p["csa"])
    ix, iy = sig3(p["Ix"] / 1e6), sig3(p["Iy"] / 1e6)
    zx, zy = sig3(p["Zx"] / 1e3), sig3(p["Zy"] / 1e3)
    sx, sy = sig3(p["Sx"] / 1e3), sig3(p["Sy"] / 1e3)
    rx, ry = sig3(math.sqrt(p["Ix"] / p["csa"])), sig3(math.sqrt(p["Iy"] / p["csa"]))
    grades = []
    for grade, fy in (("C350L0", 350), ("C450L0", 450)):
        # the compression flange is the side of width b about x, of depth d about y
        lam_x = (b - 2 * t) / t * math.sqrt(fy / 250)
        lam_y = (d - 2 * t) / t * math.sqrt(fy / 250)
        cxl, zex = effective_modulus(zx, sx, lam_x, 30, 40)
        cyl, zey = effective_modulus(zy, sy, lam_y, 30, 40)
        grades.append((grade, fy, 0, cxl, cyl, 1.0, sig3(zex), sig3(zey)))
    return {
        "name": name, "depth": d, "width": b, "d": d - 2 * t, "mass": sig3(p["csa"] * 7850e-6), "tf": t, "tw": t,
        "ymod": 200000, "csa": ag, "J": sig3(p["J"] / 1e3), "Ix": ix, "Zx": zx, "rx": rx, "cx": d / 2,
        "Iy": iy, "Zy": zy, "ry": ry, "cy": b / 2, "Sx": sx, "Sy": sy, "Fu": 430, "Zmax": max(zx, zy),
        "Zmin": min(zx, zy), "Rmax": max(rx, ry), "Rmin": min(rx, ry), "d1": d - 2 * t, "grades": grades,
    }


# Units of the size records: mm, kg/m, mm2, 10^6 mm4, 10^3 mm3, 10^3 mm4 (J),
# 10^9 mm6 (Iw).
UB = [
    hot_rolled("150UB14.0", 150, 75, 7.0, 5.0, 8.0, 14.0, 1780, 6.66, 88.8, 102, 61.2, 0.495, 13.2, 20.8, 16.7, 28.1, 2.53, "300PLUS", 320, 320),
    hot_rolled("180UB16.1", 173, 90, 7.0, 4.5, 8.9, 16.1, 2040, 10.6, 122, 139, 72.1, 0.853, 19.0, 29.4, 20.5, 35.0, 5.96, "300PLUS", 320, 320),
    hot_rolled("200UB25.4", 203, 133, 7.8, 5.8, 8.9, 25.4, 3230, 23.6, 232, 259, 85.4, 3.06, 46.0, 70.9, 30.8, 62.7, 29.3, "300PLUS", 320, 320),
    hot_rolled("250UB25.7", 248, 124, 8.0, 5.0, 12.0, 25.7, 3270, 35.4, 285, 319, 104, 2.55, 41.1, 63.2, 27.9, 70.4, 37.5, "300PLUS", 320, 320),
    hot_rolled("250UB31.4", 252, 146, 8.6, 6.1, 8.9, 31.4, 4010, 44.5, 354, 397, 105, 4.47, 61.2, 94.2, 33.4, 89.3, 66.9, "300PLUS", 320, 320),
    hot_rolled("310UB40.4", 304, 165, 10.2, 6.1, 11.4, 40.4, 5210, 86.4, 569, 633, 129, 7.65, 92.7, 142, 38.3, 157, 165, "300PLUS", 320, 320),
    hot_rolled("360UB50.7", 356, 171, 11.5, 7.3, 11.4, 50.7, 6470, 142, 798, 897, 148, 9.60, 112, 173, 38.5, 241, 284, "300PLUS", 300, 320),
    hot_rolled("410UB53.7", 403, 178, 10.9, 7.6, 11.4, 53.7, 6890, 188, 933, 1060, 165, 10.3, 115, 179, 38.6, 234, 394, "300PLUS", 320, 320),
]
PFC = [
    channel("150PFC", 150, 75, 9.5, 6.0, 10.0, 17.7, "300PLUS", 320, 320),
    channel("200PFC", 200, 75, 12.0, 6.0, 12.0, 22.9, "300PLUS", 300, 320),
    channel("250PFC", 250, 90, 15.0, 8.0, 12.0, 35.5, "300PLUS", 300, 320),
]
SHS = [
    hollow("75x75x3.0SHS", 75, 75, 3.0),
    hollow("89x89x3.5SHS", 89, 89, 3.5),
    hollow("100x100x4.0SHS", 100, 100, 4.0),
    hollow("100x100x5.0SHS", 100, 100, 5.0),
]
RHS = [
    hollow("100x50x3.0RHS", 100, 50, 3.0),
    hollow("150x50x4.0RHS", 150, 50, 4.0),
    hollow("150x100x5.0RHS", 150, 100, 5.0),
]


def plastic_of_rects(rects, horizontal):
    """Plastic modulus of a section made of rectangles (x0, y0, x1, y1) about
    a horizontal (x) or vertical (y) axis through its equal-area line."""
    spans = [(r[1], r[3], r[2] - r[0]) if horizontal else (r[0], r[2], r[3] - r[1]) for r in rects]
    total = sum((hi - lo) * w for lo, hi, w in spans)

    def below(c):
        return sum(max(0.0, min(hi, c) - lo) * w for lo, hi, w in spans)

    lo_c, hi_c = min(sp[0] for sp in spans), max(sp[1] for sp in spans)
    for _ in range(200):
        mid = (lo_c + hi_c) / 2
        lo_c, hi_c = (mid, hi_c) if below(mid) < total / 2 else (lo_c, mid)
    c = (lo_c + hi_c) / 2
    s_ = 0.0
    for lo, hi, w in spans:
        for a, b in ((lo, min(hi, c)), (max(lo, c), hi)):
            if b > a:
                s_ += w * abs((a + b) / 2 - c) * (b - a)
    return s_


def circular(name, d, t, grade="C350L0", fy=350):
    """A circular hollow section: every property follows from d and t."""
    di = d - 2 * t
    ag = math.pi * (d * d - di * di) / 4
    i = math.pi * (d ** 4 - di ** 4) / 64
    z, s_ = i / (d / 2), (d ** 3 - di ** 3) / 6
    r = math.sqrt(i / ag)
    lam = d / t * fy / 250
    c, ze = effective_modulus(sig3(z / 1e3), sig3(s_ / 1e3), lam, 50, 120)
    return {
        "name": name, "depth": d, "width": d, "d": d, "mass": sig3(ag * 7850e-6), "tf": t, "tw": t,
        "ymod": 200000, "csa": sig3(ag), "J": sig3(2 * i / 1e3), "Ix": sig3(i / 1e6), "Zx": sig3(z / 1e3),
        "rx": sig3(r), "cx": d / 2, "Iy": sig3(i / 1e6), "Zy": sig3(z / 1e3), "ry": sig3(r), "cy": d / 2,
        "Sx": sig3(s_ / 1e3), "Sy": sig3(s_ / 1e3), "Fu": 430, "Zmax": sig3(z / 1e3), "Zmin": sig3(z / 1e3),
        "Rmax": sig3(r), "Rmin": sig3(r), "d1": d, "grades": [(grade, fy, 0, c, c, 1.0, sig3(ze), sig3(ze))],
    }


def equal_angle(name, b, t, r1, mass, grade="300PLUS", fy=320):
    """An equal angle from its leg b, thickness t and root radius r1 (one
    root fillet); x parallel to a leg, Rmin the minor principal radius."""
    a_f, c_f, i_f = spandrel(r1)
    parts = [(b * t, b / 2, t / 2, b * t ** 3 / 12, t * b ** 3 / 12),            # leg along x
             ((b - t) * t, t / 2, t + (b - t) / 2, t * (b - t) ** 3 / 12, (b - t) * t ** 3 / 12),
             (a_f, t + c_f, t + c_f, i_f, i_f)]
    ag = sum(p[0] for p in parts)
    xc = sum(p[0] * p[1] for p in parts) / ag
    yc = sum(p[0] * p[2] for p in parts) / ag
    ix = sum(p[3] + p[0] * (p[2] - yc) ** 2 for p in parts)
    ixy = sum(p[0] * (p[1] - xc) * (p[2] - yc) for p in parts)
    iv = ix - abs(ixy)
    z = ix / (b - yc)
    sx = plastic_of_rects([(0, 0, b, t), (0, t, t, b)], True)  # the legs, without the fillet
    # AS 4100 Table 5.2, outstand of a hot-rolled leg: limits 9 and 16
    cl, ze = effective_modulus(sig3(z / 1e3), sig3(sx / 1e3), (b - t) / t * math.sqrt(fy / 250), 9, 16)
    rx = math.sqrt(ix / ag)
    return {
        "name": name, "depth": b, "width": b, "d": b - t, "mass": mass, "tf": t, "tw": t, "ymod": 200000,
        # J of the two legs over their centre lines, b - t/2 each
        "csa": sig3(ag), "J": sig3((2 * b - t) * t ** 3 / 3 / 1e3), "Ix": sig3(ix / 1e6), "Zx": sig3(z / 1e3),
        "rx": sig3(rx), "cx": sig3(yc), "Iy": sig3(ix / 1e6), "Zy": sig3(z / 1e3), "ry": sig3(rx), "cy": sig3(xc),
        "Sx": sig3(sx / 1e3), "Sy": sig3(sx / 1e3), "Fu": 440, "Zmax": sig3(z / 1e3), "Zmin": sig3(z / 1e3),
        "Rmax": sig3(math.sqrt((ix + abs(ixy)) / ag)),
        "Rmin": sig3(math.sqrt(iv / ag)), "Ve": sig3(z / 1e3), "d1": b - t, "sp1": r1,
        "grades": [(grade, fy, 0, cl, cl, 1.0, sig3(ze), sig3(ze))],
    }


def lipped_channel(name, d, b, lip, t, grade="G450", fy=450):
    """A cold-formed lipped C purlin over its centre lines (square corners):
    web a, flange bb and lip c; Iw of the lipped channel as AISI gives it."""
    a, bb, c = d - t, b - t, lip - t / 2
    ag = t * (a + 2 * bb + 2 * c)
    ix = t * a ** 3 / 12 + 2 * bb * t * (a / 2) ** 2 + 2 * (t * c ** 3 / 12 + c * t * (a / 2 - c / 2) ** 2)
    xc = (2 * bb * t * bb / 2 + 2 * c * t * bb) / ag
    iy = a * t * xc ** 2 + 2 * (t * bb ** 3 / 12 + bb * t * (bb / 2 - xc) ** 2) + 2 * c * t * (bb - xc) ** 2
    j = ag * t * t / 3
    iw = (t * bb ** 2 * a ** 2 / 12) * (2 * a ** 3 * bb + 3 * a ** 2 * bb ** 2 + 48 * c ** 4 + 112 * bb * c ** 3
                                        + 8 * a * c ** 3 + 48 * a * bb * c ** 2 + 12 * a ** 2 * c ** 2
                                        + 12 * a ** 2 * bb * c + 6 * a ** 3 * c) \
        / (6 * a ** 2 * bb + (a + 2 * c) ** 3 - 24 * a * c ** 2)
    zx = ix / (d / 2)
    zyl, zyr = iy / (xc + t / 2), iy / (b - xc - t / 2)
    rects = [(0, 0, t, d), (t, 0, b, t), (t, d - t, b, d), (b - t, t, b, lip), (b - t, d - lip, b, d - t)]
    sx, sy = plastic_of_rects(rects, True), plastic_of_rects(rects, False)
    return {
        "name": name, "depth": d, "width": b, "d": d - 2 * t, "sp1": lip, "mass": sig3(ag * 7850e-6), "tf": t, "tw": t,
        "ymod": 200000, "csa": sig3(ag), "J": sig3(j / 1e3), "Iw": sig3(iw / 1e9), "Ix": sig3(ix / 1e6),
        "Zx": sig3(zx / 1e3), "rx": sig3(math.sqrt(ix / ag)), "cx": d / 2, "Iy": sig3(iy / 1e6),
        "Zy": sig3(min(zyl, zyr) / 1e3), "ry": sig3(math.sqrt(iy / ag)), "cy": sig3(xc), "Fu": 480,
        "Sx": sig3(sx / 1e3), "Sy": sig3(sy / 1e3),
        "Zmax": sig3(zx / 1e3), "Zmin": sig3(min(zyl, zyr) / 1e3), "Rmax": sig3(math.sqrt(ix / ag)),
        "Rmin": sig3(math.sqrt(iy / ag)), "Ve": 0.3, "d1": d - 2 * t, "Ro": 2.0 * t, "Ae": sig3(ag),
        "ZeyL": sig3(zyl / 1e3), "ZeyR": sig3(zyr / 1e3), "grades": [(grade, fy, 0, "", "", 1.0, sig3(zx / 1e3), 0)],
    }


def litesteel(name, d, b, df, t, mass):
    """A LiteSteel beam: two rectangular hollow flanges b x df joined by a web,
    all of wall t, over the centre lines; flange 450 MPa, web 380 MPa."""
    bf, hf = b - t, df - t
    aflange = 2 * (bf + hf) * t
    hw = d - 2 * df  # clear web between the flanges
    lw = hw + t  # the web over the centre lines, from flange wall to flange wall
    ag = 2 * aflange + lw * t
    yf = (d - df) / 2
    iflange = t * hf ** 3 / 6 + 2 * bf * t * (hf / 2) ** 2
    ix = 2 * (iflange + aflange * yf ** 2) + t * lw ** 3 / 12
    iyf = t * bf ** 3 / 6 + 2 * hf * t * (bf / 2) ** 2  # one flange about its own centre
    xf = bf / 2  # the web is at one edge of the flanges
    xc = 2 * aflange * xf / ag  # from the centre line of the web
    iy = 2 * (iyf + aflange * xf ** 2) - ag * xc ** 2
    jf = 4 * (bf * hf) ** 2 * t / (2 * (bf + hf))
    iw = iyf * (d - df) ** 2 / 2
    zx = ix / (d / 2)
    # the outer faces lie t/2 outside the centre lines
    zyl, zyr = iy / (xc + t / 2), iy / (b - t / 2 - xc)
    rects = [(0, 0, b, t), (0, df - t, b, df), (0, t, t, df - t), (b - t, t, b, df - t),
             (0, d - t, b, d), (0, d - df, b, d - df + t), (0, d - df + t, t, d - t), (b - t, d - df + t, b, d - t),
             (0, df, t, d - df)]
    sx, sy = plastic_of_rects(rects, True), plastic_of_rects(rects, False)
    return {
        "name": name, "depth": d, "width": b, "d": hw, "sp1": df, "mass": mass, "tf": df, "tw": t, "ymod": 200000,
        "csa": sig3(ag), "J": sig3((2 * jf + lw * t ** 3 / 3) / 1e3), "Iw": sig3(iw / 1e9), "Ix": sig3(ix / 1e6),
        "Zx": sig3(zx / 1e3), "rx": sig3(math.sqrt(ix / ag)), "cx": d / 2, "Iy": sig3(iy / 1e6),
        "Zy": sig3(min(zyl, zyr) / 1e3), "ry": sig3(math.sqrt(iy / ag)), "cy": sig3(xc), "Fu": 480,
        "Sx": sig3(sx / 1e3), "Sy": sig3(sy / 1e3),
        "Zmax": sig3(zx / 1e3), "Zmin": sig3(min(zyl, zyr) / 1e3), "Rmax": sig3(math.sqrt(ix / ag)),
        "Rmin": sig3(math.sqrt(iy / ag)), "d1": hw, "Ro": 2.0, "GJf": sig3(80000 * jf / 1e6), "Ae": sig3(ag),
        "ZeyL": sig3(zyl / 1e3), "ZeyR": sig3(zyr / 1e3),
        "grades": [("LSB", 450, 380, "", "", 1.0, sig3(zx / 1e3), 0)],
    }


CHS = [circular("48.3x3.2CHS", 48.3, 3.2), circular("76.1x3.6CHS", 76.1, 3.6),
       circular("101.6x3.2CHS", 101.6, 3.2), circular("168.3x4.8CHS", 168.3, 4.8)]
EA = [equal_angle("50x50x5EA", 50, 5.0, 7.0, 3.68), equal_angle("75x75x6EA", 75, 6.0, 8.0, 6.81),
      equal_angle("100x100x8EA", 100, 8.0, 8.0, 11.8)]
PRL = [lipped_channel("C15019", 152, 64, 14.5, 1.9), lipped_channel("C20024", 203, 76, 15.5, 2.4)]
LSBS = [litesteel("200x45x1.6LSB", 200, 45, 15, 1.6, 5.0), litesteel("250x60x2.0LSB", 250, 60, 20, 2.0, 7.9)]

STEEL_TYPES = [
    ("Universal Beams", "UB", 2, UB),
    ("Parallel Flange Channels", "PFC", 4, PFC),
    ("Square Hollow Sections", "SHS", 8, SHS),
    ("Rectangular Hollow Sections", "RHS", 7, RHS),
    ("Circular Hollow Sections", "CHS", 5, CHS),
    ("Equal Angles", "EA", 1, EA),
    ("Cold-formed C Purlins", "PR", 6, PRL),
    ("LiteSteel Beams", "LSB", 14, LSBS),
]


def steel():
    index = [("Steel Sections", [(name, letters) for name, letters, _, _ in STEEL_TYPES])]
    for name, letters, shape, records in STEEL_TYPES:
        index.append((name, [("Type", str(shape))]))
        write(letters + "_Prop.Dta", b"".join(sect_data(r) for r in records))
    write("SteelSec.Dta", ini_text(index))


# ---- small files -----------------------------------------------------------------

def deflection_profiles():
    k1s = ["0.57", "0.80", "0.94", "0.97", "1.00", "1.15"]
    standard = [(k + "Limit", "0") for k in k1s] + [(k + "Ratio", "300") for k in k1s]
    floors = ([(k + "Limit", "12") for k in k1s[:2]] + [(k + "Limit", "9") for k in k1s[2:]]
              + [(k + "Ratio", "300") for k in k1s[:2]] + [(k + "Ratio", "360") for k in k1s[2:]])
    return ini_text([
        ("Timber Profiles", [("Standard", "0"), ("Floor Framing", "0")]),
        ("Deflection Profiles", [("Standard", "0"), ("Floor Framing", "0")]),
        ("Standard", standard + [("Notes", "Span/300 for every load duration, or the member's own limit in mm")]),
        ("Floor Framing", floors + [("Notes", "Span/300 but 12 mm long term; span/360 but 9 mm short term")]),
    ])


def notes_file():
    text = ("Provide lateral restraint to the top edge of the member at the spacing shown in the "
            "calculation, by floor sheeting fixed to AS1684 or by blocking between members.")
    return ini_text([
        ("Names", [("RESTRAINT", "0"), ("WET AREA", "0")]),
        ("RESTRAINT", [("1", text)]),
        ("WET AREA", [("1", "Floor members under wet areas are checked for the added screed dead load.")]),
        ("Descriptions", [("Floor joist", "0"), ("Bearer", "0"), ("Lintel", "0"), ("Rafter", "0"),
                          ("Roof beam", "0"), ("Strutting beam", "0")]),
    ])


def updated_timbers(nz=False):
    if nz:
        return ini_text([
            ("Timbers", [("NZ Radiata Pine~SG6", "NZ Radiata Pine~SG8")]),
            ("Depth or Width", [("NZ Radiata Pine~ALL~100", "90")]),
            ("Specific Size", []),
        ])
    return ini_text([
        ("Timbers", [("Radiata Pine~F5", "Radiata Pine~MGP10"), ("Radiata Pine~F8", "Radiata Pine~MGP12"),
                     ("Oregon~ALL", "Radiata Pine~MGP10")]),
        ("Depth or Width", [("Radiata Pine~ALL~100", "90"), ("Radiata Pine~ALL~150", "140")]),
        ("Specific Size", [("Seasoned Hardwood~F17~100x38", "Seasoned Hardwood~F17~100x50")]),
    ])


def user_timber_list():
    return ini_text([
        ("Timber", [("Radiata Pine", "1"), ("Seasoned Hardwood", "1"), ("Glulam", "1"), ("LVL", "1"),
                    ("I-Joist", "1")]),
        ("Radiata Pine", [("F7", "0")]),
    ])


# ---- standard details and the product logo as placeable Windows metafiles --

class Wmf:
    """A small placeable metafile: pens, a font, lines, boxes and texts in
    logical units of 1/1440 inch (the Aldus header's Inch)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.records = []
        self.objects = 0
        self.record(0x020B, struct.pack("<hh", 0, 0))            # SetWindowOrg
        self.record(0x020C, struct.pack("<hh", height, width))   # SetWindowExt
        self.record(0x0102, struct.pack("<H", 1))                # SetBkMode transparent

    def record(self, function, params=b""):
        if len(params) % 2:
            params += b"\0"
        self.records.append(struct.pack("<IH", 3 + len(params) // 2, function) + params)

    def pen(self, width, colour=0):
        self.record(0x02FA, struct.pack("<HhhI", 0, width, 0, colour))
        self.record(0x012D, struct.pack("<H", self.objects))
        self.objects += 1

    def font(self, height, bold=False, face="Arial"):
        name = face.encode("cp1252")[:31] + b"\0"
        self.record(0x02FB, struct.pack("<hhhhhBBBBBBBB", -height, 0, 0, 0, 700 if bold else 400,
                                        0, 0, 0, 0, 0, 0, 0, 0) + name)
        self.record(0x012D, struct.pack("<H", self.objects))
        self.objects += 1

    def line(self, *points):
        self.record(0x0325, struct.pack("<h", len(points)) + b"".join(struct.pack("<hh", x, y) for x, y in points))

    def box(self, left, top, right, bottom):
        self.line((left, top), (right, top), (right, bottom), (left, bottom), (left, top))

    def text(self, x, y, text):
        data = text.encode("cp1252")
        padded = data + (b"\0" if len(data) % 2 else b"")
        self.record(0x0521, struct.pack("<h", len(data)) + padded + struct.pack("<hh", y, x))

    def bytes(self):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)
        largest = max(len(r) for r in self.records) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, self.objects, largest, 0)
        words = struct.unpack("<10H", struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.width, self.height,
                                                   1440, 0))
        checksum = 0
        for w in words:
            checksum ^= w
        placeable = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, self.width, self.height, 1440, 0, checksum)
        return placeable + header + body


def i_joist(w, x, top, depth, flange=60, web=16):
    """An I-joist section, `flange` wide flanges, centred on x."""
    half = flange // 2
    w.box(x - half, top, x + half, top + 60)
    w.box(x - half, top + depth - 60, x + half, top + depth)
    w.line((x - web // 2, top + 60), (x - web // 2, top + depth - 60))
    w.line((x + web // 2, top + 60), (x + web // 2, top + depth - 60))


def detail_f26():
    """Rafter cut onto an I-joist: the joist on its wall plate, the rafter's
    birdsmouth on the joist's top flange and the fixing."""
    w = Wmf(4320, 3600)
    w.pen(20)
    w.box(600, 2400, 3720, 2700)                      # wall plate
    i_joist(w, 1800, 1560, 840, flange=720, web=60)   # joist along its length
    w.pen(30)
    w.line((300, 600), (1800, 1560), (2400, 1560), (4020, 2600))  # rafter with its cut
    w.pen(10)
    w.line((2100, 1200), (2100, 1500))
    w.font(180, bold=True)
    w.text(300, 150, "F26")
    w.font(120)
    w.text(300, 3150, "RAFTER CUT ONTO I-JOIST: SKEW NAIL 2/3.15 DIA, FULL BEARING ON TOP FLANGE")
    return w.bytes()


def detail_f8():
    """Compression blocks under a point load: two blocks either side of the
    I-joist web, full depth, tight under the top flange."""
    w = Wmf(4320, 3600)
    w.pen(20)
    i_joist(w, 2160, 900, 1800, flange=900, web=90)
    w.pen(30)
    w.box(1710, 960, 2115, 2640)
    w.box(2205, 960, 2610, 2640)
    w.pen(10)
    w.line((2160, 300), (2160, 900))
    w.line((2060, 780), (2160, 900), (2260, 780))
    w.font(180, bold=True)
    w.text(300, 150, "F8")
    w.font(120)
    w.text(300, 3150, "COMPRESSION BLOCKS BOTH SIDES OF THE WEB UNDER POINT LOADS")
    return w.bytes()


def product_logo():
    w = Wmf(5760, 1440)
    w.pen(40, 0x00804000)
    w.box(60, 60, 5700, 1380)
    w.line((360, 1100), (1000, 340), (1640, 1100))
    w.font(720, bold=True)
    w.text(1900, 300, "LUMORA")
    return w.bytes()


def main():
    os.makedirs(DATA, exist_ok=True)
    timber = timber_database()
    write("TimbProp.dta", timber)
    write("Timbprop.sys", scramble(timber))
    write("Deflection Limit Profiles.DTA", deflection_profiles())
    write("ZODURUDIV.IVA", size_database())
    write("VANRSIZESNZ.SYS", size_database(nz=True))
    write("VANR TIMBER LIST.SYS", size_lists())
    write("VANR TIMBER NZ LIST.SYS", size_lists(nz=True))
    write("UserTimberList.DTA", user_timber_list())
    write("UpdateTimbers.DTA", updated_timbers())
    write("UpdateTimbersNZ.DTA", updated_timbers(nz=True))
    notes = notes_file()
    write("NoteFile.Dta", notes)
    write("NoteFile.sys", scramble(notes))
    steel()
    os.makedirs(os.path.join(DATA, "DXF"), exist_ok=True)
    write(os.path.join("DXF", "F26.WMF"), detail_f26())
    write(os.path.join("DXF", "F8.WMF"), detail_f8())
    write("LMRLOGO.WMF", product_logo())
    member_models.write_library(DATA)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the composite slab section tables of BondexIITables.cpp.

The rows at 90, 150, 200, 300 and 540 mm are the published ones; the rows
between them are samples, interpolated as a power of the thickness between
the two published rows around them (the section properties grow smoothly
with the thickness, the moments of area nearly with its cube)."""
import math

KEYS = list(range(90, 201, 10)) + list(range(220, 541, 20))
GIVEN = {
    "MuoTray075": {90: (21.5, 26.9, 33.5, 35.6), 150: (63.0, 65.3, 67.3, 68.7), 200: (90.6, 92.8, 94.8, 96.3),
                   300: (145.7, 148.0, 149.9, 151.4), 540: (277.9, 280.2, 282.2, 283.6)},
    "MuoTrayOther": {90: (21.5, 26.9, 33.5, 39.4), 150: (69.7, 83.0, 86.5, 89.1), 200: (115.7, 119.7, 123.3, 125.8),
                     300: (189.2, 193.2, 196.8, 199.3), 540: (365.5, 369.6, 373.1, 375.6)},
    "LbTray075": {90: (47.1, 47.5, 48.0, 48.4), 150: (102.6, 103.2, 103.9, 104.6), 200: (149.5, 150.4, 151.2, 152.0),
                  300: (244.4, 245.5, 246.7, 247.7), 540: (475.1, 476.6, 478.3, 479.8)},
    "LbTrayOther": {90: (46.0, 46.4, 46.9, 47.3), 150: (100.8, 101.5, 102.3, 102.9), 200: (147.3, 148.2, 149.1, 150.0),
                    300: (241.4, 242.6, 243.9, 245.0), 540: (470.6, 472.4, 474.3, 475.9)},
    "McrPosTray075": {90: (4.5, 4.9, 5.4, 5.9), 150: (11.4, 12.5, 13.9, 15.3), 200: (19.7, 21.7, 24.1, 26.4),
                      300: (43.0, 47.5, 53.0, 58.7), 540: (135.4, 150.2, 168.6, 187.4)},
    "McrPosTrayOther": {90: (4.8, 5.2, 5.7, 6.2), 150: (12.1, 13.2, 14.6, 16.0), 200: (20.7, 22.7, 25.1, 27.6),
                        300: (44.7, 49.1, 54.7, 60.4), 540: (138.6, 153.4, 171.9, 190.6)},
    "IcrPosTray075": {90: (35.6, 32.8, 30.0, 27.6), 150: (124.3, 114.1, 103.6, 94.9), 200: (246.9, 226.0, 204.6, 186.8),
                      300: (631.5, 575.7, 519.1, 472.3), 540: (2344.2, 2126.9, 1908.3, 1728.8)},
    "IcrPosTrayOther": {90: (43.4, 40.2, 36.8, 34.0), 150: (153.6, 141.5, 129.1, 118.6),
                        200: (308.0, 282.8, 257.0, 235.3), 300: (797.1, 728.6, 658.9, 601.0),
                        540: (2999.7, 2727.5, 2452.6, 2226.1)},
    "IgPosTray075": {90: (69.8,), 150: (304.9,), 200: (708.1,), 300: (2341.5,), 540: (13417.1,)},
    "IgPosTrayOther": {90: (73.4,), 150: (316.8,), 200: (731.4,), 300: (2400.6,), 540: (13628.2,)},
}


def rows(given):
    known = sorted(given)
    out = []
    for k in KEYS:
        if k in given:
            out.append((k, given[k], False))
            continue
        lo = max(x for x in known if x < k)
        hi = min(x for x in known if x > k)
        t = (math.log(k) - math.log(lo)) / (math.log(hi) - math.log(lo))
        vals = tuple(round(math.exp(math.log(a) + t * (math.log(b) - math.log(a))), 1)
                     for a, b in zip(given[lo], given[hi]))
        out.append((k, vals, True))
    return out


def main():
    print("// Written by scripts/data/make_bondek_tables.py; rows marked \"sample\" are interpolated.")
    for name, given in GIVEN.items():
        kind = "IgTable" if len(next(iter(given.values()))) == 1 else "LbTable"
        print(f"const {kind} {name} = {{{{")
        for k, vals, sample in rows(given):
            cells = ", ".join(f"{v:.1f}" for v in (float(k),) + vals)
            print(f"    {{{cells}}},{' // sample' if sample else ''}")
        print("}};")
        print()


if __name__ == "__main__":
    main()

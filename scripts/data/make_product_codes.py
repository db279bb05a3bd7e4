#!/usr/bin/env python3
"""Writes the sample product-code table "KODRELCODES.SYS" into data/.

Run from anywhere: python3 scripts/data/make_product_codes.py
The file is a value stream: the record count, then per record the product
code, the supplier's bar code and the retailer's bar code in one text
(separated by one blank), class, description, quantity and the
lineal-metre flag. Every code is invented; the bar codes are EAN-13 numbers
in the 20-29 prefix range kept for in-store numbering, each with its check
digit. See data/KODRELCODES.SYS.README.md.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
sys.path.insert(0, os.path.join(HERE, "..", "fixtures"))

import valuestream as vs  # noqa: E402


def ean13(first12):
    """The 13-digit number: the 12 digits and their check digit (weights
    1 and 3 from the left, the check making the sum a multiple of 10)."""
    assert len(first12) == 12 and first12.isdigit()
    total = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(first12))
    return first12 + str((10 - total % 10) % 10)


# product, supplier bar code (12 digits or ""), retailer bar code (12
# digits or ""), class, description, quantity, written in lineal metres
PRODUCTS = [
    ("LVL45X240-6", "200100024060", "290100024060", "LVL", "LVL 240x45 6.0 m", "1", True),
    ("LVL45X300-6", "200100030060", "290100030060", "LVL", "LVL 300x45 6.0 m", "1", True),
    ("LVL63X360-7", "200100036072", "", "LVL", "LVL 360x63 7.2 m", "1", True),
    ("IJ240X45", "200200024045", "290200024045", "IJOIST", "I-joist 240x45", "1", True),
    ("IJ300X63", "200200030063", "", "IJOIST", "I-joist 300x63", "1", True),
    ("MGP10-90X45H2", "200300009045", "290300009045", "PINE", "MGP10 90x45 H2 treated", "1", True),
    ("MGP10-90X45H3", "200300009046", "290300009046", "PINE", "MGP10 90x45 H3 treated", "1", True),
    ("GL18-360X85", "200400036085", "", "GLULAM", "GL18 360x85 glulam", "1", True),
    ("JH240-45", "200500024045", "290500024045", "BRACKET", "Joist hanger 240x45", "1", False),
    ("JH300-63", "", "290500030063", "BRACKET", "Joist hanger 300x63 (retailer code only)", "1", False),
    ("TCS-65", "200600000065", "", "FIXING", "Timber connector screws 65 mm, box of 100", "100", False),
]


def table():
    out = vs.integer(len(PRODUCTS))
    for product, bar, retail, cls, desc, qty, lm in PRODUCTS:
        bar13 = ean13(bar) if bar else ""
        retail13 = ean13(retail) if retail else ""
        out += vs.string(product)
        out += vs.string(bar13 + " " + retail13)
        out += vs.string(cls)
        out += vs.string(desc)
        out += vs.string(qty)
        out += vs.boolean(lm)
    return out


def main():
    with open(os.path.join(DATA, "KODRELCODES.SYS"), "wb") as f:
        f.write(table())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the older typed I-joist detail file of the tests: fixtures/Roofdata.sys,
two 1568-byte records (3136 bytes), laid out field by field with struct."""
import os
import struct

def short_string(text, slot=256):
    data = text.encode("cp1252")
    return struct.pack("<B", len(data)) + data + b"\0" * (slot - 1 - len(data))

def record(rect, depth, width, search, number, name, drawing, further):
    body = struct.pack("<4i", *rect)
    # the size fields are 32 bits wide; only their low 16 bits are read
    body += struct.pack("<4I", depth, width, search, number)
    body += short_string(name) + short_string(drawing)
    for text in further:
        body += short_string(text)
    assert len(body) == 1568
    return body

here = os.path.dirname(os.path.abspath(__file__))
data = record((10, 20, 110, 95), 0x00010258, 800, 1, 12, "Rafter bearing on top plate", "r1.dxf",
              ["note one", "", "third text", "x" * 255])
data += record((-5, 0, 40, 30), 600, 0xFFFF0320, 2, 0x7FFF0007, "Birdsmouth cut", "R2.png",
               ["a", "b", "c", "d"])
with open(os.path.join(here, "fixtures", "Roofdata.sys"), "wb") as f:
    f.write(data)

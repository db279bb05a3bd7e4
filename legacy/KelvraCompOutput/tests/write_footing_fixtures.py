#!/usr/bin/env python3
"""Writes FOOT1.FOT, a footing job file of the first layout (no header,
fixed records of 11,668 bytes, little-endian), and two footing settings
files "Footing.Sys" (the whole 60-byte record, struct <3i3d6i, and one cut
after its first 24 bytes), laid out field by field with struct.

    python3 write_footing_fixtures.py fixtures/
"""
import struct
import sys

RECORD = 11668


def short_string(text, capacity):
    data = text.encode("cp1252")
    assert len(data) <= capacity
    return bytes([len(data)]) + data + b"\0" * (capacity - len(data))


def record(n):
    r = bytearray(b"\xAA" * RECORD)  # bytes not carried over hold rubbish

    def put(offset, data):
        r[offset:offset + len(data)] = data

    put(4, short_string("V1-%d" % n, 15))
    put(20, short_string("Old footing %d" % n, 103))
    put(124, struct.pack("<4i", 100 + n, 600, 400, 50 * n))
    put(144, struct.pack("<2i", n % 3, 500 + n))
    put(152, struct.pack("<3d", 900.0 + n, 12.5, 24.0))
    put(176, bytes([n % 2]))
    put(180, struct.pack("<d", 3.25))
    put(188, short_string("Clay", 40))
    put(229, bytes([1]))
    put(230, short_string("First part %d, " % n, 255))
    put(486, short_string("second part \xe9", 255))
    for i in range(20):
        mark = "B%d" % (i + 1) if i < 3 else ""
        put(744 + 20 * i, short_string(mark, 15) + struct.pack("<i", i % 4))
    put(10904, struct.pack("<2i", 9, 300 + n))
    put(10912, struct.pack("<d", 450.5))
    put(10920, bytes([1, 0]))
    put(10924, struct.pack("<2d", 1.25, 2.5))
    for i in range(20):
        mark = "B1" if i == 0 else ("Addit" if i == 1 else "")
        put(10940 + 28 * i, short_string(mark, 15) + struct.pack("<2i", 100 * i, -25 * i)
            + struct.pack("<3b", i % 3, -1 if i == 0 else 1, 2 if i == 0 else 0) + b"\0")
    put(11500, bytes([1, 0]))
    put(11584, struct.pack("<5i", 0, 800 + n, 0, 450, 850))
    put(11604, struct.pack("<8d", 0.64, 6.1, 14.2, 30.0, 18.0, 60.5, 9.75, 99.5))
    return bytes(r)


def main(folder):
    with open(folder + "FOOT1.FOT", "wb") as f:
        for n in range(1, 4):
            f.write(record(n))
    settings = struct.pack("<3i3d6i", 75, 100, 25, 23.5, 1.5, 1.8, 2400, 900, 450, 0, 0, 300)
    assert len(settings) == 60
    with open(folder + "Footing.Sys", "wb") as f:
        f.write(settings)
    with open(folder + "FootingShort.Sys", "wb") as f:
        f.write(settings[:24])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "fixtures/")

#!/usr/bin/env python3
"""Writes V1.WND, a wind job file of the first layout: no header, fixed
records of 1888 bytes, little-endian, laid out field by field with struct.

    python3 write_version1_fixture.py fixtures/V1.WND
"""
import struct
import sys

RECORD = 1888


def short_string(text, capacity):
    data = text.encode("cp1252")
    assert len(data) <= capacity
    return bytes([len(data)]) + data + b"\0" * (capacity - len(data))


def record(n, type_text, type_byte):
    r = bytearray(RECORD)

    def put(offset, data):
        r[offset:offset + len(data)] = data

    put(4, short_string("V1-%d" % n, 15))
    put(20, short_string("Description of record %d" % n, 100))
    put(121, short_string("First half %d, " % n, 255))
    put(377, short_string("second half \xe9", 255))
    put(636, struct.pack("<7d", 10 + n, 8.5, 2.4, 1.5, 3.0, 0.9, 1.2))
    put(692, short_string(type_text, 10))
    put(703, short_string("Skillion/Mono" if n == 3 else "Hip/Gable", 20))
    put(724, bytes([1]))
    put(728, struct.pack("<d", 2.5))
    put(736, struct.pack("<4i", 3, 2, 4, 0))
    put(752, bytes([1, 1]))
    put(756, struct.pack("<d", 1.1))
    for w in range(5):
        put(764 + 12 * w, struct.pack("<d", 0.25 * (w + 1)) + bytes([w % 2]))
    put(824, struct.pack("<2i", 2, 3))
    put(832, struct.pack("<3d", 22.5, 17.5, 12.0))
    put(856, struct.pack("<i", 3))
    put(860, bytes([1, 0, 1, 1]))
    put(864, bytes([1, 0]))
    put(868, struct.pack("<5i", 1, 6, 38, 49, 60))
    put(888, struct.pack("<24i", *[40 + i for i in range(24)]))
    put(984, struct.pack("<i", 12345))
    put(988, struct.pack("<24d", *([1 + i / 10 for i in range(8)] + [1 + i / 4 for i in range(8)] +
                                    [0.9 + i / 100 for i in range(8)])))
    put(1180, struct.pack("<d", 0.95))
    put(1188, bytes([type_byte]))
    put(1192, struct.pack("<2i", 1, 1))
    put(1200, bytes([1]))
    return bytes(r)


def main():
    records = [record(1, "CANOPY", 0), record(2, "FREE", 0), record(3, "SHED", 3), record(4, "", 3)]
    with open(sys.argv[1], "wb") as f:
        for r in records:
            f.write(r)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes an old design-mark file (".VNR") of one layout version with
`count` marks of known values, from the published record layouts.

usage: make_vnr.py VERSION COUNT OUT
"""
import struct
import sys

SIZES = {1: 2664, 2: 3176, 3: 3208, 4: 3544, 5: 3628, 6: 3632, 7: 4036,
         8: 4876, 9: 5796, 10: 5860, 11: 5876}

# start of each field group by version; None = not in that layout
GROUPS = ["dims", "loads", "span", "react", "fail", "defl", "treated",
          "elastic", "uplift", "temp", "oval", "top", "lc", "apply", "spare"]
STARTS = {
    1: [1132, 1180, 1228, 1448, 1832, 2072, 2136, 2148, 2532, None, None, None, None, None, None],
    2: [1132, 1180, 1228, 1448, 2088, 2328, 2392, 2404, 3044, 3169, None, None, None, None, None],
    3: [1132, 1196, 1260, 1480, 2120, 2360, 2424, 2436, 3076, 3201, None, None, None, None, None],
    4: [1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, None, None, None, None, None],
    5: [1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, 3544, None, None, None, None],
    6: [1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, 3544, 3625, None, None, None],
    7: [1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, 3544, 3625, 3632, None, None],
    8: [1132, 1196, 1260, 1480, 2680, 2920, 3040, 3052, 4252, 4377, 4384, 4465, 4472, None, None],
    9: [1132, 1196, 1260, 1480, 2680, 2920, 3040, 3052, 4252, 4377, 4384, 4465, 4472, 4874, 5540],
    10: [1132, 1260, 1324, 1544, 2744, 2984, 3104, 3116, 4316, 4441, 4448, 4529, 4536, 4938, 5604],
    11: [1132, 1276, 1340, 1560, 2760, 3000, 3120, 3132, 4332, 4457, 4464, 4545, 4552, 4954, 5694],
}
# dims, loads, reaction rows, reaction columns, deflections
ARRAYS = {1: (6, 6, 6, 8, 8), 2: (6, 6, 10, 8, 8), 3: (8, 8, 10, 8, 8),
          4: (8, 8, 10, 10, 10), 5: (8, 8, 10, 10, 10), 6: (8, 8, 10, 10, 10),
          7: (8, 8, 10, 10, 10), 8: (8, 8, 10, 15, 15), 9: (8, 8, 10, 15, 15),
          10: (16, 8, 10, 15, 15), 11: (18, 8, 10, 15, 15)}


def text(rec, at, value, declared):
    data = value.encode("cp1252")[:declared]
    rec[at] = len(data)
    rec[at + 1:at + 1 + len(data)] = data


def record(version, i):
    rec = bytearray(SIZES[version])
    g = dict(zip(GROUPS, STARTS[version]))
    dims, loads, rows, cols, defl = ARRAYS[version]
    struct.pack_into("<i", rec, 0, version)
    text(rec, 4, "M%d" % (i + 1), 255)
    text(rec, 260, "MASTER", 255)
    text(rec, 516, "Lintel caf\u00e9", 100)
    text(rec, 617, "a" * 255, 255)
    text(rec, 873, "b" * 255 if version < 11 else "b" * 251, 255 if version < 11 else 251)
    for k in range(dims):
        struct.pack_into("<d", rec, g["dims"] + 8 * k, 10.0 * (k + 1) + i)
    for k in range(loads):
        struct.pack_into("<d", rec, g["loads"] + 8 * k, 0.5 * (k + 1))
    s = g["span"]
    text(rec, s, "4.2", 40)
    struct.pack_into("<iii", rec, s + 44, 450, 90, 0)
    text(rec, s + 52, "MGP10", 100)
    text(rec, s + 153, "F7", 10)
    struct.pack_into("<iiii", rec, s + 164, 240, 45, 2, 3)
    rec[s + 180] = 1
    rec[s + 181] = 1
    struct.pack_into("<dd", rec, s + 184, 0.75, 12.5)
    rec[s + 200] = 3
    struct.pack_into("<i", rec, s + 204, 4)
    text(rec, s + 208, "B", 10)
    rec[s + 219] = 1
    for r in range(rows):
        for c in range(cols):
            struct.pack_into("<d", rec, g["react"] + 8 * (r * cols + c), r * 100 + c + 1)
            struct.pack_into("<d", rec, g["elastic"] + 8 * (r * cols + c), -(r * 100 + c + 1))
    f = g["fail"]
    rec[f] = 1
    rec[f + 1] = 1
    struct.pack_into("<iiii", rec, f + 4, 2, 1, 3, 1)
    struct.pack_into("<ddddd", rec, f + 20, 3600.0, 450.0, 600.0, 22.5, 41.0)
    rec[f + 60] = 1
    struct.pack_into("<i", rec, f + 64, 2)
    text(rec, f + 68, "RH", 80)
    text(rec, f + 149, "SH", 80)
    struct.pack_into("<d", rec, f + 232, 22.5)
    for k in range(defl):
        struct.pack_into("<d", rec, g["defl"] + 8 * k, k + 0.25)
    t = g["treated"]
    rec[t] = 1
    rec[t + 1] = 1
    struct.pack_into("<d", rec, t + 4, 0.9)
    u = g["uplift"]
    struct.pack_into("<di", rec, u, 5.5, 600)
    rec[u + 12] = 1
    rec[u + 15] = 0  # spacing may not be edited
    text(rec, u + 17, "BRK", 100)
    struct.pack_into("<i", rec, u + 120, 7)
    rec[u + 124] = ord("B")
    if g["temp"] is not None:
        rec[g["temp"]] = 1
        struct.pack_into("<f", rec, g["temp"] + 3, 15.0)
    if g["oval"] is not None:
        text(rec, g["oval"], "OV", 80)
    if g["top"] is not None:
        text(rec, g["top"], "ABCD", 4)
        rec[g["top"] + 5] = 1
    if g["lc"] is not None:
        text(rec, g["lc"], "LC1", 200)
        text(rec, g["lc"] + 201, "1.2", 200)
    if g["apply"] is not None:
        text(rec, g["apply"], "P R A B C,", 150)
        text(rec, g["apply"] + 453, "HEAD", 150)
        text(rec, g["spare"], "SPARE", 255 if version < 11 else 181)
    if version == 11:
        text(rec, 1125, "EFGH", 4)
        struct.pack_into("<d", rec, 5560, 12.0)
        rec[5570] = 1
        text(rec, 5571, "RPT", 100)
        struct.pack_into("<ii", rec, 5684, 35, 90)
    return bytes(rec)


def main():
    version, count, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    with open(out, "wb") as f:
        for i in range(count):
            f.write(record(version, i))


if __name__ == "__main__":
    main()

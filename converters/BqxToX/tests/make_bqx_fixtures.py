#!/usr/bin/env python3
"""Writes the BQX fixtures of the converter's tests into the folder given.

house.bqx: two grids (lines y = offset, x = offset), a construction line whose
join names the post before the post's own record, four external walls round a
4000 x 3000 rectangle meeting square, two internal walls meeting in line and a
post. The walls carry no joins: the converter joins them itself.
"""
import math
import os
import struct
import sys

OBJECT, GRID = 9, 10


def ref(ident, tag):
    return struct.pack('<iii', ident, 1000 + ident, tag)


NONE = ref(0, 0)


def real(x):
    return struct.pack('<d', x)


def link(grid_ident, index):
    return ref(grid_ident, GRID) + struct.pack('<h', index)


def join(kind=0, item=NONE, side=0):
    return struct.pack('<h', kind) + item + struct.pack('<h', side) + real(0.0)


def segment(p, q):
    return real(p[0]) + real(p[1]) + real(q[0]) + real(q[1])


GX, GY = 1, 2  # GX: lines y = offset; GY: lines x = offset
GX_OFFSETS = [0, 1500, 3000]
GY_OFFSETS = [0, 1000, 2000, 3910, 4000, 7000]


def grid(ident, kind, base, offsets, angle=0.0, links=b''):
    body = ref(ident, GRID) + struct.pack('<hhh', kind, len(offsets) - 1, 0) + real(0.0) + real(angle)
    body += segment(*base) + links
    for o in offsets:
        body += real(o)
    return body


def wall(ident, wtype, links, edges, thickness=0.0, aux=2400.0, code=0, flags=0, offset=0.0,
         start=None, end=None):
    body = ref(ident, OBJECT) + real(thickness) + real(aux) + struct.pack('<hhh', 0, code, flags)
    body += real(offset) + struct.pack('<h', wtype)
    for g, i in links:
        body += link(g, i)
    body += start or join()
    body += end or join()
    for p, q in edges:
        body += segment(p, q)
    assert len(body) == 276
    return body


def box(p, q, t, inward):
    """The file's own edges of a wall from p to q with face 2 at t towards inward."""
    ix, iy = inward
    p2 = (p[0] + ix * t, p[1] + iy * t)
    q2 = (q[0] + ix * t, q[1] + iy * t)
    return [(p, q), (q, q2), (q2, p2), (p2, p)]


def gx(y):
    return (GX, GX_OFFSETS.index(y))


def gy(x):
    return (GY, GY_OFFSETS.index(x))


def house():
    data = struct.pack('<h', 1) + real(2.5) + real(-2.5)
    grids = [
        # kind 1: direction by the base segment, two links (read, not used)
        grid(GX, 1, ((0, 0), (0, 1000)), GX_OFFSETS, links=link(GY, 0) + NONE + struct.pack('<h', 0)),
        # kind 3: direction by the angle; the base segment only gives the base point
        grid(GY, 3, ((0, 0), (5, 7)), GY_OFFSETS, angle=0.0, links=(NONE + struct.pack('<h', 0)) * 2),
    ]
    data += struct.pack('<h', len(grids)) + b''.join(grids)
    post_id = 20
    objects = [
        # construction line; its end join (kind 0) names the post first
        wall(10, 4, [gy(0), gx(0), gy(4000), gx(0)], [((0, -1000), (4000, -1000))] * 4,
             end=join(0, ref(post_id, OBJECT), 0)),
        wall(11, 0, [gy(0), gx(0), gy(4000), gx(0)], box((0, 0), (4000, 0), 90, (0, 1)),
             code=-3, flags=1),
        wall(12, 0, [gy(4000), gx(0), gy(4000), gx(3000)], box((4000, 0), (4000, 3000), 90, (-1, 0)),
             code=-3, flags=1),
        wall(13, 0, [gy(4000), gx(3000), gy(0), gx(3000)], box((4000, 3000), (0, 3000), 90, (0, -1)),
             code=-3, flags=1),
        wall(14, 0, [gy(0), gx(3000), gy(0), gx(0)], box((0, 3000), (0, 0), 90, (1, 0)),
             code=-3, flags=1),
        wall(15, 1, [gy(0), gx(1500), gy(2000), gx(1500)], box((0, 1500), (2000, 1500), 70, (0, 1)),
             code=4),
        wall(16, 1, [gy(2000), gx(1500), gy(3910), gx(1500)], box((2000, 1500), (3910, 1500), 70, (0, 1)),
             code=4),
        wall(post_id, 3, [gy(1000), gx(1500), gy(1000), gx(1500)], box((950, 1450), (1050, 1450), 100, (0, 1)),
             aux=2700.0, code=5),
    ]
    data += struct.pack('<h', len(objects)) + b''.join(objects)
    return data


def empty():
    return struct.pack('<h', 1) + real(2.5) + real(-2.5) + struct.pack('<hh', 0, 0)


def one_wall(**changes):
    """A file of one external wall on the grids, with a field changed."""
    data = struct.pack('<h', changes.get('version', 1)) + real(changes.get('h1', 0.0)) + real(0.0)
    grids = [grid(GX, 0, ((0, 0), (0, 1000)), GX_OFFSETS), grid(GY, 0, ((0, 0), (1000, 0)), GY_OFFSETS)]
    data += struct.pack('<h', len(grids)) + b''.join(grids)
    links = changes.get('links', [gy(0), gx(0), gy(4000), gx(0)])
    objects = [wall(11, 0, links, box((0, 0), (4000, 0), 90, (0, 1)), thickness=changes.get('t', 0.0),
                    end=changes.get('end'))]
    # a second wall that starts where the first ends, so both are rebuilt
    objects.append(wall(12, 0, [gy(4000), gx(0), gy(4000), gx(3000)],
                        box((4000, 0), (4000, 3000), 90, (-1, 0)), end=changes.get('end2')))
    objects += changes.get('extra', [])
    count = changes.get('count', len(objects))
    data += struct.pack('<h', count) + b''.join(objects)
    return data


def oblique():
    """A wall along x from 0 to 4000, then one at 45 degrees up to (7000, 3000)."""
    data = struct.pack('<h', 1) + real(0.0) + real(0.0)
    grids = [grid(GX, 0, ((0, 0), (0, 1000)), GX_OFFSETS), grid(GY, 0, ((0, 0), (1000, 0)), GY_OFFSETS)]
    data += struct.pack('<h', len(grids)) + b''.join(grids)
    objects = [wall(11, 0, [gy(0), gx(0), gy(4000), gx(0)], box((0, 0), (4000, 0), 90, (0, 1))),
               wall(12, 0, [gy(4000), gx(0), gy(7000), gx(3000)],
                    box((4000, 0), (7000, 3000), 90, (-math.sqrt(0.5), math.sqrt(0.5))))]
    data += struct.pack('<h', len(objects)) + b''.join(objects)
    return data


def main():
    out = sys.argv[1]
    files = {
        'house.bqx': house(),
        'LongJobName.bqx': empty(),
        'plain.bqx': one_wall(),
        'oblique.bqx': oblique(),
        'version0.bqx': one_wall(version=0),
        'version2.bqx': one_wall(version=2),
        'nan.bqx': one_wall(h1=math.nan),
        'infinite.bqx': one_wall(t=math.inf),
        'huge.bqx': one_wall(h1=2e9),
        # more records than the count says: fine, the rest is not read
        # fewer: the object list runs past the end
        'countpast.bqx': one_wall(count=3),
        # a join naming an identity that has no record: more identities than entries
        'moreids.bqx': one_wall(end=join(0, ref(99, OBJECT), 0)),
        # a link whose offset index lies beyond the grid's offsets
        'badoffset.bqx': one_wall(links=[gy(0), gx(0), (GY, 9), gx(0)]),
        # a butt join whose side names no edge
        'badside.bqx': one_wall(end2=join(1, ref(11, OBJECT), 7)),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    # a record whose own reference is no object: the rest would be misread
    data = bytearray(one_wall())
    at = data.rindex(ref(12, OBJECT))
    data[at + 8:at + 12] = struct.pack('<i', 0)
    with open(os.path.join(out, 'selfnone.bqx'), 'wb') as f:
        f.write(bytes(data))


main()

"""Walks a value stream (the Delphi/Free Pascal TWriter layout) from its
first byte to its last and prints one line per value:

    S6 <hex>   a short 8-bit string (tag 6, length byte)
    S12 <hex>  a long 8-bit string (tag 12, 4-byte length)
    S18 <hex>  a UTF-16 string, given as its UTF-8 bytes
    S20 <hex>  a UTF-8 string
    I <n>      an integer (tags 2, 3, 4, 19)
    B T|F      a Boolean
    F <hex>    a 10-byte extended real
    N          the end of a list or a null (tag 0)
    L          the start of a list (tag 1)

The last line is END when every byte was taken. An unknown tag or a value
cut short ends the walk with BAD <offset> and exit status 1.

    python3 value_stream_walk.py FILE
"""
import struct
import sys


def walk(data):
    out = []
    at = 0
    n = len(data)

    def take(count):
        nonlocal at
        if at + count > n:
            raise ValueError
        piece = data[at:at + count]
        at += count
        return piece

    while at < n:
        start = at
        try:
            tag = take(1)[0]
            if tag == 0:
                out.append("N")
            elif tag == 1:
                out.append("L")
            elif tag == 2:
                out.append("I %d" % struct.unpack("<b", take(1))[0])
            elif tag == 3:
                out.append("I %d" % struct.unpack("<h", take(2))[0])
            elif tag == 4:
                out.append("I %d" % struct.unpack("<i", take(4))[0])
            elif tag == 19:
                out.append("I %d" % struct.unpack("<q", take(8))[0])
            elif tag == 5:
                out.append("F " + take(10).hex())
            elif tag == 6:
                length = take(1)[0]
                out.append("S6 " + take(length).hex())
            elif tag == 12:
                length = struct.unpack("<I", take(4))[0]
                out.append("S12 " + take(length).hex())
            elif tag == 18:
                length = struct.unpack("<I", take(4))[0]
                out.append("S18 " + take(2 * length).decode("utf-16-le").encode("utf-8").hex())
            elif tag == 20:
                length = struct.unpack("<I", take(4))[0]
                out.append("S20 " + take(length).hex())
            elif tag == 8:
                out.append("B F")
            elif tag == 9:
                out.append("B T")
            else:
                raise ValueError
        except (ValueError, UnicodeDecodeError):
            out.append("BAD %d" % start)
            return out, False
    out.append("END")
    return out, True


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    lines, ok = walk(data)
    sys.stdout.write("\n".join(lines) + "\n")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()

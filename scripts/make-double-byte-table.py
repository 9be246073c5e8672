#!/usr/bin/env python3
"""Writes tests/engine/double_byte_table.inc: for the double-byte Windows code
pages 932, 936, 949 and 950, their lead and trail bytes as Windows defines
them, and which pairs of a byte 0x80-0xFF and a second byte (0x00-0xFF)
Python's codecs decode as one character. Run at development time; the output is committed, so the
build and the tests need no Python.

    python3 scripts/make-double-byte-table.py > tests/engine/double_byte_table.inc
"""


# Lead and trail bytes, as Windows' tables have them.
RANGES = {
    932: ([(0x81, 0x9F), (0xE0, 0xFC)], [(0x40, 0x7E), (0x80, 0xFC)]),
    936: ([(0x81, 0xFE)], [(0x40, 0x7E), (0x80, 0xFE)]),
    949: ([(0x81, 0xFE)], [(0x41, 0x5A), (0x61, 0x7A), (0x81, 0xFE)]),
    950: ([(0x81, 0xFE)], [(0x40, 0x7E), (0xA1, 0xFE)]),
}


def within(ranges, byte):
    return any(first <= byte <= last for first, last in ranges)


def bits(decodes):
    words = [0, 0, 0, 0]
    for byte in range(256):
        if decodes(byte):
            words[byte // 64] |= 1 << (byte % 64)
    return ", ".join("0x%016XULL" % word for word in words)


def one_character(data, codec):
    try:
        return len(data.decode(codec)) == 1
    except UnicodeDecodeError:
        return False


def main():
    print("// Written by scripts/make-double-byte-table.py from Python's codecs: do not edit.")
    print("// For each code page: its lead bytes, its trail bytes, then for each byte")
    print("// 0x80-0xFF the second bytes it decodes with as one character, each set as four")
    print("// 64-bit words of bits (bit b of word w: byte 64 w + b).")
    for page in (932, 936, 949, 950):
        codec = "cp%d" % page
        leads, trails = RANGES[page]
        for lead in range(0x80, 0x100):
            for trail in range(0x100):
                if one_character(bytes([lead, trail]), codec):
                    assert within(leads, lead) and within(trails, trail), (page, lead, trail)
        print("{%d," % page)
        print(" {%s}," % bits(lambda b: within(leads, b)))
        print(" {%s}," % bits(lambda b: within(trails, b)))
        print(" {")
        for lead in range(0x80, 0x100):
            print("  {%s}," % bits(lambda t, lead=lead: one_character(bytes([lead, t]), codec)))
        print(" }},")


if __name__ == "__main__":
    main()

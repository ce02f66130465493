#!/usr/bin/env python3
"""Writes an ASCII DXF file as binary DXF (two-byte group codes, values by the published code
ranges). Used to make the binary test drawings from their ASCII sources.

    tools/dxf_ascii_to_binary.py in.dxf out.dxf
"""
import struct
import sys

SENTINEL = b"AutoCAD Binary DXF\r\n\x1a\x00"


def kind(code):
    ranges = [
        (0, 9, "text"), (10, 59, "real"), (60, 79, "int16"), (90, 99, "int32"),
        (100, 102, "text"), (105, 105, "text"), (110, 149, "real"), (160, 169, "int64"),
        (170, 179, "int16"), (210, 239, "real"), (270, 289, "int16"), (290, 299, "bool"),
        (300, 309, "text"), (310, 319, "chunk"), (320, 369, "text"), (370, 389, "int16"),
        (390, 399, "text"), (400, 409, "int16"), (410, 419, "text"), (420, 429, "int32"),
        (430, 439, "text"), (440, 459, "int32"), (460, 469, "real"), (470, 481, "text"),
        (999, 999, "text"), (1000, 1003, "text"), (1004, 1004, "chunk"), (1005, 1009, "text"),
        (1010, 1059, "real"), (1060, 1070, "int16"), (1071, 1071, "int32"),
    ]
    for low, high, name in ranges:
        if low <= code <= high:
            return name
    raise ValueError(f"group code {code} has no value type")


def value_bytes(code, text):
    k = kind(code)
    if k == "text":
        return text.encode("utf-8") + b"\0"
    if k == "real":
        return struct.pack("<d", float(text))
    if k == "int16":
        return struct.pack("<h", int(text))
    if k == "int32":
        return struct.pack("<i", int(text))
    if k == "int64":
        return struct.pack("<q", int(text))
    if k == "bool":
        return struct.pack("<B", int(text))
    data = bytes.fromhex(text)
    return struct.pack("<B", len(data)) + data


def convert(lines):
    out = bytearray(SENTINEL)
    for i in range(0, len(lines) - 1, 2):
        code = int(lines[i].strip())
        out += struct.pack("<H", code & 0xFFFF) + value_bytes(code, lines[i + 1])
    return bytes(out)


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    with open(target, "wb") as f:
        f.write(convert(lines))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Lays screenshots of one size side by side on a sheet, in rows, as one PNG.

  python3 tools/screenshots/contact_sheet.py OUT.png COLUMNS PICTURE.png...

Standard library only: the pictures are the player's own PNGs (8-bit RGB or RGBA, not
interlaced); the sheet is RGB on the level cameras' plum, 12 px between pictures."""
import struct
import sys
import zlib

GAP = 12
BACKGROUND = (0x2F, 0x24, 0x42)


def chunks(data):
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def unfilter(raw, width, height, bpp):
    """Undoes the per-row PNG filters; returns the rows as bytearrays."""
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                corner = prev[i - bpp] if i >= bpp else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        prev = line
    return rows


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    header, idat = None, b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    bpp = 4 if colour == 6 else 3
    rows = unfilter(zlib.decompress(idat), width, height, bpp)
    if bpp == 4:  # drop alpha: the player's screenshots are opaque
        rows = [bytearray(b for i, b in enumerate(row) if i % 4 != 3) for row in rows]
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    out, columns, paths = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    pictures = [read_png(p) for p in paths]
    width, height = pictures[0][0], pictures[0][1]
    for path, (w, h, _) in zip(paths, pictures):
        if (w, h) != (width, height):
            sys.exit(f"{path}: {w}x{h}, but the sheet's pictures are {width}x{height}")
    lines = (len(pictures) + columns - 1) // columns
    sheet_w = columns * width + (columns + 1) * GAP
    sheet_h = lines * height + (lines + 1) * GAP
    sheet = [bytearray(bytes(BACKGROUND) * sheet_w) for _ in range(sheet_h)]
    for n, (_, _, rows) in enumerate(pictures):
        x = GAP + (n % columns) * (width + GAP)
        y = GAP + (n // columns) * (height + GAP)
        for dy, row in enumerate(rows):
            sheet[y + dy][x * 3:(x + width) * 3] = row
    write_png(out, sheet_w, sheet_h, sheet)


if __name__ == "__main__":
    main()

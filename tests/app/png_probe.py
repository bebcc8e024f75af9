#!/usr/bin/env python3
"""Checks a frostworks screenshot: reads the PNG (8-bit RGB or RGBA, any row
filter) with nothing but zlib, and the notes written beside it, and tests
that the image has the window's size, that the named points are on screen and
not the sky colour (something was drawn there), and that the floating labels
and pop-ups the notes list lie inside the image and overlap neither each other
nor the player's point. A name written NAME:dark also asks for a dark pixel
there (every channel below 110), as the toast's strip is.

With --icons DIR it also reads the coins' icons the window draws
(DIR/IconIceCream.png, IconMoney.png, IconGems.png) and checks that no two
of them have the same pixels.

Usage: png_probe.py [--icons DIR] SHOT.png NAME[:dark] [NAME...]   (notes are read from SHOT.png.txt)
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"{path}: bad CRC in {kind!r}")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA without interlace is read here")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])


def main():
    args = sys.argv[1:]
    icons = None
    if args[:1] == ["--icons"]:
        icons, args = args[1], args[2:]
    shot, names = args[0], args[1:]
    notes, labels, offscreen = {}, [], set()
    for line in open(shot + ".txt"):
        key, *values = line.split()
        if key == "label":
            x, y, w, h = (int(v) for v in values[:4])
            labels.append((" ".join(values[4:]), x, y, w, h))
            continue
        if values and values[-1] == "offscreen":
            offscreen.add(key)
            values = values[:-1]
        notes[key] = [int(v) for v in values]
    width, height, pixel = read_png(shot)
    failures = []
    if [width, height] != notes["size"]:
        failures.append(f"the image is {width} x {height}, the window {notes['size']}")
    sky = tuple(notes["background"])
    for i, (text, x, y, w, h) in enumerate(labels):
        print(f"label '{text}' at ({x}, {y}) {w} x {h}")
        if x < 0 or y < 0 or x + w > width + 1 or y + h > height + 1:
            failures.append(f"label '{text}' at ({x}, {y}) {w} x {h} is cut by the edge of the image")
        for other, ox, oy, ow, oh in labels[i + 1:]:
            # One pixel of rounding on each side is not an overlap.
            if x + 1 < ox + ow and ox + 1 < x + w and y + 1 < oy + oh and oy + 1 < y + h:
                failures.append(f"labels '{text}' and '{other}' overlap")
        if "player" in notes:
            px, py = notes["player"]
            if x < px < x + w and y < py < y + h:
                failures.append(f"label '{text}' covers the player at ({px}, {py})")
    for name in names:
        name, _, kind = name.partition(":")
        if name not in notes:
            failures.append(f"{name}: not in the notes")
            continue
        if name in offscreen:
            failures.append(f"{name}: off the screen")
            continue
        x, y = notes[name]
        if not (0 <= x < width and 0 <= y < height):
            failures.append(f"{name}: ({x}, {y}) is off the image")
            continue
        got = pixel(x, y)
        print(f"{name} at ({x}, {y}): {got}")
        if max(abs(g - s) for g, s in zip(got, sky)) <= 8:
            failures.append(f"{name}: the pixel at ({x}, {y}) is the sky colour {sky}")
        if kind == "dark" and max(got) >= 110:
            failures.append(f"{name}: the pixel at ({x}, {y}) is {got}, not dark")
    if icons:
        coins = ["IconIceCream", "IconMoney", "IconGems"]
        drawn = {}
        for coin in coins:
            w, h, px = read_png(f"{icons}/{coin}.png")
            drawn[coin] = [px(x, y) for y in range(h) for x in range(w)]
        for i, a in enumerate(coins):
            for b in coins[i + 1:]:
                if drawn[a] == drawn[b]:
                    failures.append(f"the icons {a} and {b} have the same pixels")
        print("icons: " + ", ".join(coins) + " checked")
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

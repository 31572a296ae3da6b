#!/usr/bin/env python3
"""Draws the pixel pages of every atlas table in a content folder.

For each atlases/NAME.json ({"sprites": {"name": [width, height]}}, optionally
"colors": {"name": [r, g, b] or [r, g, b, a]} in 0..255) it writes the PNG pages
atlases/pages/NAME.png, NAME-1.png, ... and atlases/pages/NAME.json, which gives each sprite's page
and rectangle. Each sprite is
a rounded box in its colour (one made from its name unless the table gives one) with a darker rim.
Re-run it whenever a table changes: scripts/make_atlas_pages.py [CONTENT_DIR]
"""
import hashlib
import json
import os
import struct
import sys
import zlib

PAGE = 1024
GAP = 2


def png(width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = b"".join(b"\x00" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def name_color(name):
    h = hashlib.sha1(name.encode("utf-8")).digest()
    hue = h[0] / 255.0
    # A bright, saturated colour from the hue.
    i = int(hue * 6) % 6
    f = hue * 6 - int(hue * 6)
    v, s = 0.85, 0.6
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return [round(r * 255), round(g * 255), round(b * 255), 255]


def draw(page, page_w, x0, y0, w, h, color):
    r, g, b, a = color
    rim = [r * 3 // 5, g * 3 // 5, b * 3 // 5, a]
    radius = max(0, min(w, h) // 6)
    border = 2 if min(w, h) >= 8 else 0
    for y in range(h):
        for x in range(w):
            # Distance outside the rounded corners.
            cx = radius - x if x < radius else (x - (w - 1 - radius) if x > w - 1 - radius else 0)
            cy = radius - y if y < radius else (y - (h - 1 - radius) if y > h - 1 - radius else 0)
            d2 = cx * cx + cy * cy
            if radius and d2 > radius * radius:
                continue
            edge = (x < border or y < border or x >= w - border or y >= h - border or
                    (radius and d2 > (radius - border) ** 2))
            i = ((y0 + y) * page_w + x0 + x) * 4
            page[i:i + 4] = bytes(rim if edge else [r, g, b, a])


def pack(sprites):
    """Shelf packing, tallest first: answers {name: (page, x, y, w, h)} and each page's size."""
    order = sorted(sprites, key=lambda n: (-sprites[n][1], -sprites[n][0], n))
    places, pages = {}, []
    x = y = shelf = 0
    for name in order:
        w, h = sprites[name]
        if not pages or x + w > pages[-1][0]:
            x, y, shelf = 0, y + shelf + (GAP if shelf else 0), 0
        if not pages or y + h > pages[-1][1]:
            pages.append([max(PAGE, w), max(PAGE, h)])
            x = y = shelf = 0
        places[name] = (len(pages) - 1, x, y, w, h)
        x += w + GAP
        shelf = max(shelf, h)
    return places, pages


def make(table_path):
    folder = os.path.join(os.path.dirname(table_path), "pages")
    os.makedirs(folder, exist_ok=True)
    atlas = os.path.splitext(os.path.basename(table_path))[0]
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    sprites = {n: (int(v[0]), int(v[1])) for n, v in table.get("sprites", {}).items() if v[0] > 0 and v[1] > 0}
    colors = table.get("colors", {})
    places, sizes = pack(sprites)
    # Pages are cut to what they hold.
    used = [[1, 1] for _ in sizes]
    for page, x, y, w, h in places.values():
        used[page] = [max(used[page][0], x + w), max(used[page][1], y + h)]
    buffers = [bytearray(w * h * 4) for w, h in used]
    for name, (page, x, y, w, h) in places.items():
        color = list(colors.get(name, name_color(name)))
        if len(color) == 3:
            color.append(255)
        draw(buffers[page], used[page][0], x, y, w, h, color)
    names = []
    for i, (buf, (w, h)) in enumerate(zip(buffers, used)):
        file = atlas + (".png" if i == 0 else "-%d.png" % i)
        with open(os.path.join(folder, file), "wb") as f:
            f.write(png(w, h, buf))
        names.append(file)
    # Pages left from a larger table go.
    for entry in os.listdir(folder):
        stem = entry[len(atlas) + 1:-4] if entry.startswith(atlas + "-") and entry.endswith(".png") else ""
        if stem.isdigit() and entry not in names:
            os.remove(os.path.join(folder, entry))
    out = {"pages": names, "sprites": {n: list(places[n]) for n in sorted(places)}}
    with open(os.path.join(folder, atlas + ".json"), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1, sort_keys=True)
        f.write("\n")
    print("%s: %d sprites on %d page(s)" % (table_path, len(places), len(names)))


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    folder = os.path.join(content, "atlases")
    if not os.path.isdir(folder):
        print("%s: no atlases" % content)
        return
    for entry in sorted(os.listdir(folder)):
        if entry.endswith(".json"):
            make(os.path.join(folder, entry))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the browser edition's site: a folder of static files that works opened from disk
and served from any web server.

    make_site.py --source REPOSITORY --module curve_module.js --output SITE

Writes the page and its script, style, service worker and manifest (web/site/), the module,
the window's layout as a script (web/window_layout.json), each language's pictures as scripts
of data addresses (a page opened from disk may read no other file's pixels), the icons, and
the two font faces cut down to the characters the window's words and numbers use, with their
licences.
"""

import argparse
import base64
import hashlib
import json
import re
import shutil
import struct
import sys
import zlib
from pathlib import Path

from fontTools import subset

# The faces the window uses (Debian's fonts-liberation and fonts-dejavu-core), by the name the
# layout gives them, with their licence files.
FONT_FILES = {
    ("Liberation Sans", False): "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    ("Liberation Sans", True): "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    ("DejaVu Sans", False): "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    ("DejaVu Sans", True): "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}
FONT_LICENCES = {
    "Liberation Sans": "/usr/share/doc/fonts-liberation/copyright",
    "DejaVu Sans": "/usr/share/doc/fonts-dejavu-core/copyright",
}
# Characters the numbers and units may show in any language, besides the words.
NUMBER_CHARACTERS = "0123456789.,+-−eE %K·×⁻²³⁴/()[]"
# The pictures each language has, shown at start, and the one loaded when first shown; the plot
# background goes to the module in its packed form (plot/run_length_picture.h), so that the
# page decodes no PNG and reads no canvas's pixels to start.
START_PICTURES = ("axis_caption",)
PACKED_PICTURES = ("plot_background",)
LATER_PICTURES = ("info_sheet",)
ICONS = ("icon.svg", "icon_48.png", "icon_64.png", "icon_128.png", "icon_256.png")


def data_address(path):
    return "data:image/png;base64," + base64.b64encode(path.read_bytes()).decode("ascii")


def rgb_rows(path):
    """The width, the height and the rows (bytes of R, G, B) of an 8-bit RGB PNG without
    interlacing, as the shipped pictures are."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is not a PNG")
    chunks, position = [], 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunks.append((kind, data[position + 8:position + 8 + length]))
        position += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if (depth, colour, interlace) != (8, 2, 0):
        raise SystemExit(f"{path} is not an 8-bit RGB PNG without interlacing")
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = 3 * width
    rows, above = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        rows.append(unfiltered(raw[start], raw[start + 1:start + 1 + stride], above))
        above = rows[-1]
    return width, height, rows


def unfiltered(kind, line, above):
    """A PNG row of 3-byte pixels with its filter `kind` undone, given the row above."""
    if kind == 0:
        return bytes(line)
    if kind == 2:
        return bytes((a + b) & 255 for a, b in zip(line, above))
    row = bytearray(line)
    for i in range(len(row)):
        left = row[i - 3] if i >= 3 else 0
        up = above[i]
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 255
        elif kind == 4:
            corner = above[i - 3] if i >= 3 else 0
            guess = left + up - corner
            near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                       (abs(guess - corner), 2, corner))[2]
            row[i] = (row[i] + near) & 255
        else:
            raise SystemExit(f"unknown PNG filter {kind}")
    return bytes(row)


# A run of equal pixels: a 3-byte pixel and its repeats. Matched from the start of a row, each
# match begins on a pixel.
PIXEL_RUN = re.compile(rb"(...)\1*", re.DOTALL)


def packed_picture(path):
    """The picture in the window's packed form: "VCP1", the width and the height, then each row
    as its runs (u16 count, then u16 length and R, G, B each), or 0 where it repeats the row
    above; little-endian."""
    width, height, rows = rgb_rows(path)
    out = bytearray(b"VCP1") + struct.pack("<HH", width, height)
    previous = None
    for row in rows:
        if row == previous:
            out += struct.pack("<H", 0)
            continue
        runs = [(len(run.group(0)) // 3, run.group(1)) for run in PIXEL_RUN.finditer(row)]
        out += struct.pack("<H", len(runs))
        for length, pixel in runs:
            out += struct.pack("<H", length) + pixel
        previous = row
    return base64.b64encode(bytes(out)).decode("ascii")


def write_script(path, name, value):
    """A script that sets globalThis[name] to the JSON `value`."""
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    path.write_text(f"globalThis.{name}={text};\n", encoding="utf-8")


def picture_of(source, language, picture):
    own = source / "assets" / language / f"{picture}.png"
    return own if language != "en" and own.exists() else source / "assets" / f"{picture}.png"


def write_pictures(source, output, languages):
    for language in languages:
        start = {p: data_address(picture_of(source, language, p)) for p in START_PICTURES}
        start.update({p: packed_picture(picture_of(source, language, p))
                      for p in PACKED_PICTURES})
        write_script(output / f"pictures_{language}.js", "VARELDO_PICTURES", start)
        later = {p: data_address(picture_of(source, language, p)) for p in LATER_PICTURES}
        write_script(output / f"pictures_later_{language}.js", "VARELDO_LATER_PICTURES", later)


def characters_used(layout):
    used = set(NUMBER_CHARACTERS)
    for words in layout["words"].values():
        for control in words.values():
            for text in control.values():
                used.update(text)
    return "".join(sorted(c for c in used if c.isprintable()))


def write_fonts(layout, output):
    """Each face the layout names, cut to the characters used, as WOFF2; returns the faces."""
    faces = sorted({(c["font"]["family"], c["font"]["bold"]) for c in layout["controls"]})
    text = characters_used(layout)
    fonts = output / "fonts"
    fonts.mkdir()
    written = []
    for family, bold in faces:
        source = FONT_FILES[(family, bold)]
        name = Path(source).stem + ".woff2"
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(fonts / name), options)
        written.append({"family": family, "bold": bold, "file": f"fonts/{name}"})
    for family in {f for f, _ in faces}:
        shutil.copyfile(FONT_LICENCES[family], fonts / f"{family.replace(' ', '')}-copyright.txt")
    return written


def write_font_preloads(output, faces):
    """The page asks for its fonts at once, not when its first text is laid out."""
    page = output / "index.html"
    links = "".join(
        f'<link rel="preload" href="{face["file"]}" as="font" type="font/woff2" crossorigin>\n'
        for face in faces)
    text = page.read_text(encoding="utf-8")
    page.write_text(text.replace('<link rel="stylesheet" href="fonts.css">\n',
                                 links + '<link rel="stylesheet" href="fonts.css">\n', 1),
                    encoding="utf-8")


def write_font_faces(output, faces):
    rules = []
    for face in faces:
        rules.append(
            "@font-face{font-family:'%s';font-weight:%s;font-display:block;src:url('%s') format('woff2')}"
            % (face["family"], "bold" if face["bold"] else "normal", face["file"]))
    (output / "fonts.css").write_text("\n".join(rules) + "\n", encoding="utf-8")


def write_service_worker(site_source, output):
    """The service worker with the list of every file of the site and a cache name that changes
    with their contents, so that a new site replaces the old one's cache."""
    files = sorted(str(p.relative_to(output)) for p in output.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (output / name).read_bytes())
    worker = (site_source / "service_worker.js").read_text(encoding="utf-8")
    worker = worker.replace("__FILES__", json.dumps(["./"] + files)).replace(
        "__VERSION__", digest.hexdigest()[:16])
    (output / "service_worker.js").write_text(worker, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True)
    parser.add_argument("--output", type=Path, required=True)
    arguments = parser.parse_args()
    source, output = arguments.source, arguments.output
    site_source = source / "web" / "site"

    layout = json.loads((source / "web" / "window_layout.json").read_text(encoding="utf-8"))
    languages = sorted(layout["words"])

    if output.exists():
        shutil.rmtree(output)
    output.mkdir(parents=True)
    for item in site_source.iterdir():
        if item.name != "service_worker.js":
            shutil.copyfile(item, output / item.name)
    shutil.copyfile(arguments.module, output / "curve_module.js")
    write_script(output / "layout.js", "VARELDO_LAYOUT", layout)
    write_pictures(source, output, languages)
    (output / "icons").mkdir()
    for icon in ICONS:
        shutil.copyfile(source / "assets" / icon, output / "icons" / icon)
    faces = write_fonts(layout, output)
    write_font_faces(output, faces)
    write_font_preloads(output, faces)
    shutil.copyfile(source / "LICENSES" / "GPL-3.0-or-later.txt", output / "COPYING.txt")
    write_service_worker(site_source, output)
    return 0


if __name__ == "__main__":
    sys.exit(main())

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
import shutil
import sys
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
# The pictures each language has, shown at start, and the one loaded when first shown.
START_PICTURES = ("plot_background", "axis_caption")
LATER_PICTURES = ("info_sheet",)
ICONS = ("icon.svg", "icon_48.png", "icon_64.png", "icon_128.png", "icon_256.png")


def data_address(path):
    return "data:image/png;base64," + base64.b64encode(path.read_bytes()).decode("ascii")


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

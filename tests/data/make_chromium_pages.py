#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes chromium_pages.txt: style sheets and pages, each with the four
colours Chromium paints for them on a light 1280x800 screen: the page
background, the body's text, an unvisited and a visited link.

Needs Debian's chromium-headless-shell and ImageMagick:

    python3 tests/data/make_chromium_pages.py > tests/data/chromium_pages.txt

Each case is rendered alone with a few probes added first in its body:
an empty block (the background as it shows), a block painted in the text's
colour, and two links painted in their own colour, one to a page never
visited and one to the page itself, which Chromium counts as visited. The
probes' own layout is set inline with !important, so no case moves them;
the painted pixel at the middle of each is read back with ImageMagick.

Each case names the attributes Huewise takes from it (B, T, L, V); the
others are written as null, the attribute left as it is: what the text
does not set, and what Huewise does not work out (see the comments).
"""

import json
import os
import subprocess
import sys
import tempfile

CHROMIUM = "chromium-headless-shell"
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--hide-scrollbars", "--force-device-scale-factor=1", "--window-size=1280,800"]

PROBE = "display:block!important;height:20px!important;margin:0!important;padding:0!important;" \
        "border:0!important;outline:0!important;position:static!important;"
PROBES = ('<div style="%sbackground:none!important"></div>' % PROBE
          + '<div style="%sbackground:currentcolor!important"></div>' % PROBE
          + '<a href="https://never-visited.invalid/" style="%sbackground:currentcolor!important"></a>' % PROBE
          + '<a href="" style="%sbackground:currentcolor!important"></a>' % PROBE)
# Where the probes' middles land: the body's default 8px margin, 20px each.
ROWS = [18, 38, 58, 78]
COLUMN = 40

VALUES_ON_BACKGROUND = [
    # Spaces.
    "oklch(0.97 0.02 85)", "oklch(60% 0.15 250deg)", "oklab(0.6 0.1 -0.1)", "oklab(40% -30% 20%)",
    "lab(52 40 -30)", "lab(80% 0 0)", "lch(70 60 200)", "lch(45 80 0.1turn)", "hwb(200 10% 20%)",
    "hwb(30 40% 50%)", "color(srgb 0.2 0.4 0.6)", "color(srgb-linear 0.2 0.4 0.6)",
    "color(display-p3 0.3 0.6 0.9)", "color(a98-rgb 0.3 0.6 0.1)", "color(prophoto-rgb 0.4 0.3 0.7)",
    "color(rec2020 0.5 0.3 0.2)", "color(rec2020 0.02 0.7 0.9)", "color(rec2020 0.9 0.85 0.1)",
    "color(xyz 0.3 0.3 0.3)", "color(xyz-d50 0.4 0.3 0.2)", "color(xyz-d65 0.1 0.2 0.5)",
    # Outside sRGB: each channel clipped.
    "oklch(0.7 0.4 150)", "lab(90 -120 100)", "color(display-p3 0 1 0)", "color(srgb 1.5 -0.2 0.5)",
    "lch(50 200 300)",
    # none, calc() and angles in every unit.
    "oklch(none 0.1 250)", "rgb(none 128 255)", "hsl(none 100% 50%)", "color(srgb calc(1 / 3) 0.5 none)",
    "hsl(calc(0.25turn + 30deg) 60% 50%)", "hsl(200grad 50% 50%)", "hsl(1.5rad 50% 50%)",
    "oklch(calc(50% + 10%) 0.1 calc(3.14159rad / 2))", "rgb(calc(255 / 2) calc(100% / 4) 0)",
    "rgb(round(100.7) clamp(0, 300, 255) min(10, 20))", "oklch(0.6 0.1 calc(sin(30deg) * 360))",
    "lab(calc(100 - 30) calc(-1 * 20) max(5, 10))", "hwb(calc(120deg * 2) 10% 10%)",
    # Mixing.
    "color-mix(in srgb, red 30%, blue)", "color-mix(in oklch, red, white)", "color-mix(red, blue)",
    "color-mix(in hsl longer hue, red, blue)", "color-mix(in lch decreasing hue, #0af, #fa0 20%)",
    "color-mix(in oklch increasing hue, teal, orange)", "color-mix(in xyz, gold, navy)",
    "color-mix(in rec2020, red, lime)", "color-mix(in srgb-linear, white 25%, black)",
    "color-mix(in display-p3, oklch(0.832 0.123 241.09), #7a3a03)",
    "color-mix(in srgb, black 43%, oklch(0.4 0.294 97.72))", "color-mix(in hwb, red, oklch(0.9 0.3 140))",
    "color-mix(in oklab, red 20%, blue 20%)", "color-mix(in srgb, rgb(255 0 0 / 50%), blue)",
    "color-mix(in oklch, oklch(0.5 none 30), oklch(0.7 0.2 none))",
    "color-mix(in oklab, color-mix(in srgb, red, white), blue 70%)",
    # Relative colours.
    "oklch(from #3a6ea5 calc(l + 0.1) c h)", "hsl(from teal calc(h + 90) s l)",
    "color(from red display-p3 r g calc(b + 0.5))", "lab(from gold l calc(a * -1) b)",
    "hwb(from navy h calc(w + 30) b)", "rgb(from steelblue b g r)", "lch(from white l 40 30)",
    "oklab(from oklch(0.6 0.2 30) l 0 0)", "rgb(from red r g b / 50%)",
    # light-dark(), system colours, contrast-color().
    "light-dark(#fafafa, #111)", "light-dark(oklch(0.9 0.05 90), black)", "Canvas", "CanvasText",
    "LinkText", "VisitedText", "ActiveText", "contrast-color(#123)", "contrast-color(#eee)",
    # Alpha over the white below the page.
    "rgb(0 0 0 / 25%)", "#33669980", "hsl(210 50% 40% / 0.6)", "oklch(0.5 0.2 30 / 50%)",
    "rgba(255, 0, 0, 0.5)",
]

# Sheets and pages: (text, the attributes Huewise takes).
CASES = [
    # Text and links.
    ("body { background: #f4f1ea; color: oklch(0.3 0.05 250) }", "BT"),
    ("body { background: #f4f1ea; color: rgb(0 0 0 / 60%) }", "BT"),
    ("html { color: navy } body { background: white; color: color-mix(in srgb, currentcolor, red) }", "BT"),
    ("body { background: white; color: #222 } a { color: oklch(0.5 0.2 260) } a:visited { color: oklch(0.4 0.15 320) }",
     "BTLV"),
    (":link { color: red } :visited { color: green }", "LV"),
    ("a:any-link { color: teal }", "LV"),
    (":any-link { color: teal } a:link { color: navy }", "LV"),
    ("a { color: red } a:visited { color: notacolor }", "LV"),
    ("body { color: #333 } a { color: currentcolor }", "TLV"),
    ("body { color: #333 } a:link { color: inherit } a:visited { color: #900 }", "TLV"),
    ("body { background: #fff; color: #123 } a { color: rgb(0 0 255 / 50%) } a:visited { color: red }", "BTLV"),
    ("body { background: #fff } a { color: blue } a:visited { color: rgb(255 0 0 / 20%) }", "BLV"),
    ("a { color: LinkText } a:visited { color: VisitedText }", "LV"),
    ("body { color: #345 } a { color: red; color: var(--missing) }", "TLV"),
    ("body a { color: maroon }", "LV"),
    ("html a:visited { color: olive } :root :link { color: navy }", "LV"),
    # Selectors only some links match.
    ("nav a { color: red } body > a { color: red } a:hover { color: red } a.button { color: red }", ""),
    (":is(a, p) { color: olive }", "LV"),
    (":where(a) { color: olive } a { color: navy }", "LV"),
    ("a:where(:visited) { color: olive } a:visited { color: navy }", "V"),
    ("body, a:unknown-state { color: red }", ""),
    # Custom properties.
    (":root { --bg: oklch(0.97 0.02 85); --fg: #222 } body { background: var(--bg); color: var(--fg) }", "BT"),
    (":root { --brand: #3a6ea5 } a { color: oklch(from var(--brand) calc(l + 0.1) c h) }", "LV"),
    (":root { --a: red } body { --a: blue } body { background: var(--a) } a { color: var(--a) }", "BLV"),
    ("html { --x: var(--y); --y: var(--x) } body { background: red; background: var(--x) }", ""),
    ("body { background: var(--nope, var(--also-nope, #abc)) }", "B"),
    (":root { --c: 10 20 30 } body { background: rgb(var(--c)) }", "B"),
    ("body { --t: red !important; --t: blue; color: var(--t) }", "T"),
    ("a { --l: green } a:visited { --l: red; color: var(--l) }", "V"),
    (":root { --Brand: red; --brand: green } body { background: var(--brand); color: var(--Brand) }", "BT"),
    ("body { --mix: color-mix(in oklab, var(--base) 60%, white); --base: #0a5; background: var(--mix) }", "B"),
    (":root { --dark: light-dark(#fff, #000) } body { background: var(--dark) }", "B"),
    # Layers.
    ("@layer base, theme; @layer theme { body { background: navy } } @layer base { body { background: red } }", "B"),
    ("@layer base { body { color: red } } body { color: green }", "T"),
    ("@layer base { body { color: red !important } } body { color: green !important }", "T"),
    ("@layer { body { background: #eee } }", "B"),
    ("@layer a { @layer b { body { color: red } } body { color: blue } }", "T"),
    ("@layer a.b { body { color: red } } @layer a { body { color: teal } }", "T"),
    # Media queries.
    ("@media (prefers-color-scheme: dark) { body { background: #111; color: #eee } } body { background: #fff; color: #111 }",
     "BT"),
    ("body { background: #fff } @media (prefers-color-scheme: dark) { body { background: #111 } }", "B"),
    ("@media screen and (min-width: 900px) { body { color: navy } }", "T"),
    ("body { color: black } @media (max-width: 600px) { body { color: red } }", "T"),
    ("@media print { body { color: red } } body { color: green }", "T"),
    ("@media (width >= 1000px) { body { background: teal } }", "B"),
    ("@media not print { body { background: olive } }", "B"),
    ("@media (prefers-reduced-motion: reduce) { body { color: red } } body { color: blue }", "T"),
    ("@media (400px <= width <= 700px) { body { color: red } } body { color: purple }", "T"),
    # Headless Chromium has no pointer, so (hover: hover), which a desktop
    # matches, is left to the hand-written tests.
    ("@media (min-resolution: 2dppx) { body { color: red } } @media (orientation: landscape) { body { background: #def } }",
     "B"),
    # @supports.
    ("@supports (color: oklch(0 0 0)) { body { background: oklch(0.8 0.1 200) } }", "B"),
    ("@supports not (display: grid) { body { background: red } } body { background: blue }", "B"),
    ("@supports (color: color-mix(in lch, red, blue)) and (display: grid) { body { color: #345 } }", "T"),
    ("@supports (-moz-appearance: none) { body { color: red } } body { color: #456 }", "T"),
    # Nesting.
    ("body { background: #fafafa; & a { color: #06c } }", "BLV"),
    ("body { color: #222; a { color: #06c; &:visited { color: #639 } } }", "TLV"),
    ("body { @media (prefers-color-scheme: dark) { background: black } background: white }", "B"),
    ("html { body { background: pink } }", "B"),
    ("body { a { color: red } color: blue }", "TLV"),
    # The root's background shows where the body has none.
    ("html { background: #eef }", "B"),
    ("html { background: #eef } body { background: rgb(255 0 0 / 50%) }", "B"),
    ("html { background: #000 } body { background: white }", "B"),
    ("html { background: #234 } body { color: rgb(255 255 255 / 70%) }", "BT"),
    # Importance, specificity, keywords.
    ("body { color: red !important } html body { color: blue }", "T"),
    ("html body { color: blue } body { color: red }", "T"),
    ("body { color: initial }", "T"),
    ("html { color: purple } body { color: inherit }", "T"),
    ("html { color: purple }", "T"),
    ("body { background: #fff; color: #000 } body { color: oops }", "BT"),
    # The sheet the window tests and the end-to-end test paste.
    (":root {\n  --brand: oklch(0.55 0.15 250);\n  --bg: light-dark(#fbfaf7, #111);\n}\n"
     "@layer base { body { background: red; color: red } }\n"
     "body { background: var(--bg); color: color-mix(in oklab, CanvasText 85%, var(--brand)) }\n"
     "a { color: var(--brand) }\na:visited { color: oklch(from var(--brand) l c calc(h + 60)) }\n"
     "@media (prefers-color-scheme: dark) { body { background: #000 } }\n", "BTLV"),
    ("@import url(other.css); a:not(:visited) { color: #a40 } a:not(:link) { color: #4a0 }", "LV"),
    ("body { background: white } body { background: var(--none) } ", ""),
    ("body { background: #fff; color: transparent }", "BT"),
    # A page that asks for dark colours only gets them.
    (":root { color-scheme: dark } body { background: light-dark(#fff, #123); color: light-dark(#000, #eee) }", "BT"),
    (":root { color-scheme: only dark } body { background: #fff; color: CanvasText }", "B"),
    (":root { color-scheme: light dark } body { background: light-dark(#fafafa, #111) }", "B"),
    # Cycles and conditions that hold nowhere here.
    ("body { --x: var(--x); background: var(--x, #5a5) }", "B"),
    ("@container (min-width: 1px) { body { color: red } } @scope (body) { a { color: red } } body { color: #246 }",
     "T"),
    ("input[type=text] { color: red } body { background: #abc }", "B"),
    # "all" resets the colours; an image with no colour under it is no colour.
    ("body { background: #fff; color: #123 } body { all: unset }", ""),
    ("body { background: #fff; color: #123 } body { all: red }", "BT"),
    ("html { background: #def } body { background: linear-gradient(red, blue) }", ""),
    ("body { background: url(x.png) #cde; color: #333 }", "BT"),
    # Pages: the BODY tag's attributes rank below every style sheet.
    ("<!DOCTYPE html><html><head><style>:root{--bg:#f8f4ec} body{background:var(--bg)}</style></head>"
     '<body text="#333333" link="navy" vlink="purple"><p>Text</p></body></html>', "BTLV"),
    ('<!DOCTYPE html><html><body bgcolor="white" style="background: oklch(0.3 0.05 250); color: #eee"></body></html>',
     "BT"),
    ('<!DOCTYPE html><html><head><style>body { color: red !important }</style></head>'
     '<body style="color: blue" bgcolor="#fff"></body></html>', "BT"),
    ('<!DOCTYPE html><html><head><style media="print">body{background:red}</style></head>'
     '<body bgcolor="#abcdef"></body></html>', "B"),
    ('<!DOCTYPE html><html><head><style type="text/x-less">body{background:red}</style></head>'
     '<body bgcolor="#abcdef"></body></html>', "B"),
    ('<!DOCTYPE html><html><head><!-- <style>body{background:red}</style> --></head>'
     '<body bgcolor="#123456"></body></html>', "B"),
    ('<!DOCTYPE html><html><head></head><body class="dark" bgcolor="white">'
     '<style>body.dark { background: #111 } body.light { background: red }</style></body></html>', "B"),
    ('<!DOCTYPE html><html><head><style>a { color: green }</style></head><body link="red" vlink="blue">'
     '</body></html>', "LV"),
    ('<!DOCTYPE html><html><head><style>body { background: rgb(0 0 128 / 50%) }</style>'
     '<style>html { background: yellow }</style></head><body text="black"></body></html>', "BT"),
]


def probe_page(text):
    if text.lstrip().startswith("<"):
        # First in the body, where what the page holds cannot move them.
        body = text.lower().find("<body")
        at = text.find(">", body) + 1
        return text[:at] + PROBES + text[at:]
    return "<!DOCTYPE html><html><head><style>" + text + "</style></head><body>" + PROBES + "</body></html>"


def painted(html, workdir):
    page = os.path.join(workdir, "page.html")
    shot = os.path.join(workdir, "shot.png")
    with open(page, "w", encoding="utf-8") as out:
        out.write(html)
    if os.path.exists(shot):
        os.remove(shot)
    profile = os.path.join(workdir, "profile")
    subprocess.run([CHROMIUM, *FLAGS, "--user-data-dir=" + profile, "--screenshot=" + shot, "file://" + page],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pixels = []
    for row in ROWS:
        rgb = subprocess.run(["convert", shot, "-format", "%%[fx:int(255*p{%d,%d}.r+.5)] "
                              "%%[fx:int(255*p{%d,%d}.g+.5)] %%[fx:int(255*p{%d,%d}.b+.5)]"
                              % (COLUMN, row, COLUMN, row, COLUMN, row), "info:"],
                             check=True, capture_output=True, text=True).stdout.split()
        pixels.append("%02X%02X%02X" % tuple(int(v) for v in rgb))
    return pixels


def version():
    return subprocess.run([CHROMIUM, "--version"], capture_output=True, text=True).stdout.strip()


def main():
    cases = [("body { background-color: red; background-color: %s }" % value, "B") for value in VALUES_ON_BACKGROUND]
    cases += CASES
    out = sys.stdout
    # REUSE-IgnoreStart
    out.write("# SPDX-FileCopyrightText: 2026 The Huewise team\n# SPDX-License-Identifier: GPL-3.0-or-later\n")
    # REUSE-IgnoreEnd
    out.write("# One case a line, JSON: [text, [background, text, link, visited link]], each the colour Chromium"
              " paints as RRGGBB, or null where Huewise leaves the attribute; made by make_chromium_pages.py with %s.\n"
              % version())
    with tempfile.TemporaryDirectory() as workdir:
        for text, taken in cases:
            pixels = painted(probe_page(text), workdir)
            colours = [pixel if letter in taken else None for pixel, letter in zip(pixels, "BTLV")]
            out.write(json.dumps([text, colours], ensure_ascii=True) + "\n")
            out.flush()


if __name__ == "__main__":
    main()

#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes oklab_pairs.txt: random colour pairs with the first colour's Oklab
// coordinates and the pair's deltaEOK as colorjs.io computes them, an
// implementation independent of ours (from the CSS Color 4 editors). Rerun
// to regenerate; the seed keeps the pairs fixed:
//
//   npm install --prefix /tmp/colorjs colorjs.io
//   NODE_PATH=/tmp/colorjs/node_modules node tests/data/make_oklab_pairs.cjs
"use strict";
const fs = require("fs");
const path = require("path");
const colorjs = require("colorjs.io");
const Color = colorjs.default || colorjs;

// mulberry32: a small seeded generator, so the table does not change.
let seed = 20261213;
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const hex = (n) => n.toString(16).toUpperCase().padStart(6, "0");
const randomColour = () => Math.floor(random() * 0x1000000);

// The corners of the cube and some neighbours that differ by one level,
// where small distances must come out right too, then random pairs.
const pairs = [];
const corners = [0x000000, 0xffffff, 0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff, 0xff00ff];
for (let i = 0; i < corners.length; i++) pairs.push([corners[i], corners[(i + 1) % corners.length]]);
pairs.push([0x008080, 0x008281], [0x00ffff, 0x05a5ae], [0x000000, 0x010101], [0x7f7f7f, 0x808080]);
while (pairs.length < 300) pairs.push([randomColour(), randomColour()]);

const lines = ["# colour other L a b deltaEOK (RRGGBB; the first colour's Oklab and the pair's deltaEOK, from colorjs.io)"];
for (const [a, b] of pairs) {
    const x = new Color("#" + hex(a));
    const y = new Color("#" + hex(b));
    const lab = x.to("oklab").coords;
    lines.push([hex(a), hex(b), ...lab.map((v) => v.toFixed(12)), x.deltaEOK(y).toFixed(12)].join(" "));
}
// REUSE-IgnoreStart
const licence = "# SPDX-FileCopyrightText: 2026 The Huewise team\n# SPDX-License-Identifier: GPL-3.0-or-later\n";
// REUSE-IgnoreEnd
fs.writeFileSync(path.join(__dirname, "oklab_pairs.txt"), licence + lines.join("\n") + "\n");

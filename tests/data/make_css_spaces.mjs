// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes css_spaces.txt: CSS colour values in the spaces of CSS Color 4
// and 5, mixes and relative colours, each with the sRGB levels the colorjs.io
// package (an implementation independent of ours) gives them, clipped to
// 0..255 but not rounded. Needs npm and node:
//
//   npm install --prefix "$TMPDIR/colorjs" colorjs.io@0.7.1
//   node tests/data/make_css_spaces.mjs "$TMPDIR/colorjs/node_modules/colorjs.io" > tests/data/css_spaces.txt
//
// The seed is fixed, so the file only changes when this script does. Left
// out, and held by chromium_pages.txt instead: rec2020, which Chromium
// paints with the BT.2020 curve rather than the 2.4 power colorjs.io uses;
// mixes whose percentages add up to less than 100, which leave alpha; and
// mixes in a bounded space (sRGB and the other RGB spaces, hsl, hwb) of a
// colour outside it, which colorjs.io maps into the space first and
// Chromium does not.

import { pathToFileURL } from "node:url";
import { readFileSync } from "node:fs";

const root = process.argv[2];
const { default: Color } = await import(pathToFileURL(root + "/src/index.js"));
const version = JSON.parse(readFileSync(root + "/package.json", "utf8")).version;

// A small fixed generator (mulberry32), so every run writes the same file.
let seed = 20261213;
function random() {
    seed |= 0;
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const between = (low, high) => low + (high - low) * random();
const pick = (list) => list[Math.floor(random() * list.length)];
const fixed = (value, digits) => Number(value.toFixed(digits));

const out = [];
const seen = new Set();
function emit(value, color) {
    if (seen.has(value)) return;
    seen.add(value);
    const srgb = color.to("srgb").coords.map((v) => (Number.isNaN(v) ? 0 : v));
    const levels = srgb.map((v) => fixed(Math.min(Math.max(v, 0), 1) * 255, 4));
    out.push(JSON.stringify([value, levels]));
}

// Channels of each function: [low, high, what 100% is (0: no percentage)].
const functions = {
    oklch: { ranges: [[0, 1, 1], [0, 0.37, 0.4], "hue"], space: "oklch" },
    oklab: { ranges: [[0, 1, 1], [-0.4, 0.4, 0.4], [-0.4, 0.4, 0.4]], space: "oklab" },
    lab: { ranges: [[0, 100, 100], [-125, 125, 125], [-125, 125, 125]], space: "lab" },
    lch: { ranges: [[0, 100, 100], [0, 150, 150], "hue"], space: "lch" },
    hwb: { ranges: ["hue", [0, 60, 100], [0, 60, 100]], space: "hwb", percentOnly: true },
    hsl: { ranges: ["hue", [0, 100, 100], [0, 100, 100]], space: "hsl", percentOnly: true },
};
const predefined = {
    srgb: "srgb",
    "srgb-linear": "srgb-linear",
    "display-p3": "p3",
    "a98-rgb": "a98rgb",
    "prophoto-rgb": "prophoto",
    xyz: "xyz-d65",
    "xyz-d65": "xyz-d65",
    "xyz-d50": "xyz-d50",
};

// A hue in one of the angle units, and the degrees its text stands for.
function hue(degrees) {
    const unit = pick(["", "deg", "turn", "grad", "rad"]);
    const per = { "": 1, deg: 1, turn: 1 / 360, grad: 400 / 360, rad: Math.PI / 180 }[unit];
    const digits = { "": 3, deg: 3, turn: 6, grad: 4, rad: 6 }[unit];
    const number = fixed(degrees * per, digits);
    return [number + unit, number / per];
}

// One channel's text and the number it stands for, "none" now and then.
function channel(range, percentOnly) {
    // "none" is zero when the colour is shown.
    if (random() < 0.06) return ["none", 0];
    if (range === "hue") return hue(between(-360, 720));
    const [low, high, percent] = range;
    const value = fixed(between(low, high), 4);
    if (percentOnly || random() < 0.3) {
        const p = fixed((value / percent) * 100, 3);
        return [p + "%", (p / 100) * percent];
    }
    return [String(value), value];
}

function functionValues(name, count) {
    const f = functions[name];
    for (let i = 0; i < count; i++) {
        const parts = f.ranges.map((range) => channel(range, f.percentOnly));
        const coords = parts.map(([, value]) => value);
        const text = `${name}(${parts.map(([t]) => t).join(" ")})`;
        emit(text, new Color(f.space, coords));
    }
}

function predefinedValues(count) {
    for (let i = 0; i < count; i++) {
        const name = pick(Object.keys(predefined));
        const xyz = name.startsWith("xyz");
        const parts = [0, 1, 2].map(() => {
            if (random() < 0.05) return ["none", 0];
            const value = fixed(between(xyz ? 0 : -0.1, xyz ? 0.9 : 1.1), 4);
            if (random() < 0.25) return [fixed(value * 100, 2) + "%", fixed(value * 100, 2) / 100];
            return [String(value), value];
        });
        emit(`color(${name} ${parts.map(([t]) => t).join(" ")})`, new Color(predefined[name], parts.map(([, v]) => v)));
    }
}

// Colours for mixing, in the forms people write.
const named = ["red", "white", "black", "steelblue", "rebeccapurple", "gold", "teal", "gray", "navy", "orange"];
function someColor() {
    const kind = pick(["named", "hex", "oklch", "hsl"]);
    if (kind === "named") {
        const name = pick(named);
        return [name, new Color(name)];
    }
    if (kind === "hex") {
        const levels = [0, 1, 2].map(() => Math.floor(random() * 256));
        const hex = "#" + levels.map((v) => v.toString(16).padStart(2, "0")).join("");
        return [hex, new Color(hex)];
    }
    if (kind === "oklch") {
        const text = `oklch(${fixed(between(0.2, 0.95), 3)} ${fixed(between(0, 0.3), 3)} ${fixed(between(0, 360), 2)})`;
        return [text, new Color(text)];
    }
    const text = `hsl(${fixed(between(0, 360), 1)} ${fixed(between(0, 100), 1)}% ${fixed(between(0, 100), 1)}%)`;
    return [text, new Color(text)];
}

const mixSpaces = {
    srgb: "srgb", "srgb-linear": "srgb-linear", "display-p3": "p3", "a98-rgb": "a98rgb",
    "prophoto-rgb": "prophoto", lab: "lab", oklab: "oklab", xyz: "xyz-d65", "xyz-d50": "xyz-d50",
    "xyz-d65": "xyz-d65", hsl: "hsl", hwb: "hwb", lch: "lch", oklch: "oklch",
};
const polar = new Set(["hsl", "hwb", "lch", "oklch"]);
const bounded = new Set(["srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb", "hsl", "hwb"]);

function mixes(count) {
    for (let i = 0; i < count; i++) {
        const space = pick(Object.keys(mixSpaces));
        const [aText, a] = someColor();
        const [bText, b] = someColor();
        let method = "";
        let hue = "shorter";
        if (polar.has(space) && random() < 0.6) {
            hue = pick(["shorter", "longer", "increasing", "decreasing"]);
            method = ` ${hue} hue`;
        }
        // Percentages that add up to 100 or more; the rest leave alpha.
        let p1 = null;
        let p2 = null;
        const form = pick(["none", "first", "second", "both"]);
        if (form === "first" || form === "both") p1 = Math.floor(between(0, 101));
        if (form === "second") p2 = Math.floor(between(0, 101));
        if (form === "both") p2 = Math.max(100 - p1, Math.floor(between(100 - p1, 101)));
        const w1 = p1 ?? (p2 !== null ? 100 - p2 : 50);
        const w2 = p2 ?? 100 - w1;
        if (w1 + w2 === 0) continue;
        if (bounded.has(space) && !(a.inGamut(mixSpaces[space]) && b.inGamut(mixSpaces[space]))) continue;
        const progress = w2 / (w1 + w2);
        const text = `color-mix(in ${space}${method}, ${aText}${p1 !== null ? " " + p1 + "%" : ""}, ${bText}${p2 !== null ? " " + p2 + "%" : ""})`;
        emit(text, Color.mix(a, b, progress, { space: mixSpaces[space], hue, premultiplied: true }));
    }
    // The default space, oklab, when "in" is left out.
    for (let i = 0; i < 10; i++) {
        const [aText, a] = someColor();
        const [bText, b] = someColor();
        emit(`color-mix(${aText}, ${bText})`, Color.mix(a, b, 0.5, { space: "oklab", premultiplied: true }));
    }
}

// Relative colours: the origin's channels in the function's space, changed.
function relatives(count) {
    const forms = [
        ["oklch", "oklch", (c) => [Math.min(c[0] + 0.1, 1), c[1], c[2]], "calc(l + 0.1) c h"],
        ["oklch", "oklch", (c) => [c[0], c[1] / 2, c[2]], "l calc(c / 2) h"],
        ["oklch", "oklch", (c) => [c[0], c[1], c[2] + 120], "l c calc(h + 120)"],
        ["lch", "lch", (c) => [c[0] * 0.8, c[1], c[2]], "calc(l * 0.8) c h"],
        ["oklab", "oklab", (c) => [c[0], -c[1], -c[2]], "l calc(-1 * a) calc(-1 * b)"],
        ["lab", "lab", (c) => [c[0], c[1], c[2] + 10], "l a calc(b + 10)"],
        ["hsl", "hsl", (c) => [c[0] + 180, c[1], c[2]], "calc(h + 180) s l"],
        ["hsl", "hsl", (c) => [c[0], c[1], Math.min(c[2] * 1.2, 100)], "h s min(calc(l * 1.2), 100)"],
        ["hwb", "hwb", (c) => [c[0], c[2], c[1]], "h b w"],
        ["rgb", "srgb", (c) => [c[2], c[1], c[0]], "b g r"],
        ["rgb", "srgb", (c) => [c[0] / 2, c[1], c[2]], "calc(r / 2) g b"],
    ];
    for (let i = 0; i < count; i++) {
        const [name, space, change, channels] = pick(forms);
        const [originText, origin] = someColor();
        let coords = origin.to(space).coords.map((v) => (Number.isNaN(v) ? 0 : v));
        if (name === "rgb") coords = coords.map((v) => v * 255);
        let result = change(coords);
        if (name === "rgb") result = result.map((v) => Math.min(Math.max(v, 0), 255) / 255);
        emit(`${name}(from ${originText} ${channels})`, new Color(space, result));
    }
}

for (const name of Object.keys(functions)) functionValues(name, 40);
predefinedValues(80);
mixes(160);
relatives(60);

// REUSE-IgnoreStart
process.stdout.write("# SPDX-FileCopyrightText: 2026 The Huewise team\n# SPDX-License-Identifier: GPL-3.0-or-later\n");
// REUSE-IgnoreEnd
process.stdout.write(
    `# One case a line, JSON: [value, [red, green, blue]], the levels 0..255 before rounding; made by make_css_spaces.mjs with colorjs.io ${version}.\n`
);
process.stdout.write(out.join("\n") + "\n");

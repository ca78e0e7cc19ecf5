#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes repair_optima.txt: for a few dozen schemes and sets of kept
attributes, the true optimum of the repair with the AA goal, found by an
exhaustive search over all 2^24 colours with Debian's python3-numpy, and
checked with python3-wcag-contrast-ratio. It shares no code with Huewise.

The checks depend on a colour only through its relative luminance, so with
the colours sorted by luminance "the nearest colour to X whose luminance lies
in [a, b]" is a minimum over a slice, and running minima answer it for every
colour at once. With the background or the text free, every one of the 2^24
colours is tried for it, the links and visited links each taking their
nearest allowed colour. With both free, every background whose lower bound
(its own distance, the nearest allowed text, links and visited links taken
apart) could still beat the best found is tried the same way.

Needs about 3 GB of memory and a few minutes a case. Rerun to regenerate."""
import os
import sys

import numpy as np
import wcag_contrast_ratio as wcag

INF = float("inf")
N = 1 << 24

# sRGB levels to linear light, as WCAG 2.2 and CSS Color 4 define it.
c = np.arange(256) / 255.0
LIN = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)

# Ottosson's Oklab from linear sRGB.
M1 = np.array([[0.4122214708, 0.5363325363, 0.0514459929],
               [0.2119034982, 0.6806995451, 0.1073969566],
               [0.0883024619, 0.2817188376, 0.6299787005]])
M2 = np.array([[0.2104542553, 0.7936177850, -0.0040720468],
               [1.9779984951, -2.4285922050, 0.4505937099],
               [0.0259040371, 0.7827717662, -0.8086757660]])


def build():
    ids = np.arange(N, dtype=np.int32)  # 0xRRGGBB
    r = LIN[(ids >> 16) & 255]
    g = LIN[(ids >> 8) & 255]
    b = LIN[ids & 255]
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    order = np.argsort(y, kind="stable").astype(np.int32)
    r, g, b = r[order], g[order], b[order]
    cones = [np.cbrt(M1[i, 0] * r + M1[i, 1] * g + M1[i, 2] * b) for i in range(3)]
    del r, g, b
    lab = [M2[i, 0] * cones[0] + M2[i, 1] * cones[1] + M2[i, 2] * cones[2] for i in range(3)]
    return order, y[order], lab


ORDER, Y, LAB = build()


def luminance(rgb):
    return 0.2126 * LIN[rgb >> 16] + 0.7152 * LIN[(rgb >> 8) & 255] + 0.0722 * LIN[rgb & 255]


def oklab(rgb):
    lin = np.array([LIN[rgb >> 16], LIN[(rgb >> 8) & 255], LIN[rgb & 255]])
    return M2 @ np.cbrt(M1 @ lin)


def delta(x, y):
    return float(np.sqrt(np.sum((oklab(x) - oklab(y)) ** 2)))


def darker(partner, needed):
    return (partner + 0.05) / needed - 0.05


def lighter(partner, needed):
    return needed * (partner + 0.05) - 0.05


def ratio(a, b):
    return (np.maximum(a, b) + 0.05) / (np.minimum(a, b) + 0.05)


class Attribute:
    """One attribute's distance to every colour, in luminance order."""

    def __init__(self, rgb):
        self.rgb = rgb
        o = oklab(rgb)
        self.d = np.sqrt((LAB[0] - o[0]) ** 2 + (LAB[1] - o[1]) ** 2 + (LAB[2] - o[2]) ** 2)
        self.prefix = np.minimum.accumulate(self.d)
        self.suffix = np.minimum.accumulate(self.d[::-1])[::-1]

    def at_most(self, high):
        i = np.searchsorted(Y, high, "right") - 1
        return np.where(i >= 0, self.prefix[np.clip(i, 0, N - 1)], INF)

    def at_least(self, low):
        i = np.searchsorted(Y, low, "left")
        return np.where(i < N, self.suffix[np.clip(i, 0, N - 1)], INF)

    def from_fixed(self, low, high):
        """[low, high] with low a number and high an array."""
        start = np.searchsorted(Y, low, "left")
        if start >= N:
            return np.full(np.shape(high), INF)
        run = np.minimum.accumulate(self.d[start:])
        i = np.searchsorted(Y, high, "right") - 1 - start
        return np.where(i >= 0, run[np.clip(i, 0, len(run) - 1)], INF)

    def to_fixed(self, low, high):
        """[low, high] with low an array and high a number."""
        end = np.searchsorted(Y, high, "right")
        if end <= 0:
            return np.full(np.shape(low), INF)
        run = np.minimum.accumulate(self.d[:end][::-1])[::-1]
        i = np.searchsorted(Y, low, "left")
        return np.where(i < end, run[np.clip(i, 0, end - 1)], INF)

    def nearest_in(self, spans):
        """The nearest colour in a union of ranges: (distance, rgb)."""
        best = (INF, None)
        for low, high in spans:
            i0, i1 = np.searchsorted(Y, low, "left"), np.searchsorted(Y, high, "right")
            if i0 < i1:
                k = i0 + int(np.argmin(self.d[i0:i1]))
                if self.d[k] < best[0]:
                    best = (float(self.d[k]), int(ORDER[k]))
        return best


def follower_spans(y_background, y_text):
    """A link's allowed luminances: 4.5:1 on the background, 3:1 against the text."""
    db, lb = darker(y_background, 4.5), lighter(y_background, 4.5)
    dt, lt = darker(y_text, 3.0), lighter(y_text, 3.0)
    return [(-1.0, np.minimum(db, dt)), (np.maximum(lb, lt), 2.0), (lt, db), (lb, dt)]


def follower_costs(attribute, y_background, y_text, background_fixed):
    """The nearest allowed distance for every background (or text) at once."""
    db, lb = darker(y_background, 4.5), lighter(y_background, 4.5)
    dt, lt = darker(y_text, 3.0), lighter(y_text, 3.0)
    costs = np.minimum(attribute.at_most(np.minimum(db, dt)), attribute.at_least(np.maximum(lb, lt)))
    if background_fixed:  # the text varies: lt and dt are arrays
        costs = np.minimum(costs, attribute.to_fixed(lt, db))
        costs = np.minimum(costs, attribute.from_fixed(lb, dt))
    else:
        costs = np.minimum(costs, attribute.from_fixed(lt, db))
        costs = np.minimum(costs, attribute.to_fixed(lb, dt))
    return costs


def with_hubs_fixed(scheme, locks, attributes, background, text):
    """Links and visited links for a fixed background and text: (cost, colours) or None."""
    yb, yt = luminance(background), luminance(text)
    if ratio(yb, yt) < 4.5:
        return None
    colours, cost = [background, text], 0.0
    for slot in (2, 3):
        if locks[slot]:
            y = luminance(scheme[slot])
            if ratio(y, yb) < 4.5 or ratio(y, yt) < 3.0:
                return None
            colours.append(scheme[slot])
            continue
        d, rgb = attributes[slot].nearest_in(follower_spans(yb, yt))
        if rgb is None:
            return None
        cost += d
        colours.append(rgb)
    return cost, colours


def one_hub_free(scheme, locks, attributes, free):
    """Every colour for the free one of background and text."""
    fixed = 1 - free
    y_fixed = luminance(scheme[fixed])
    cost = attributes[free].d.copy()
    cost[ratio(Y, y_fixed) < 4.5] = INF
    y_b, y_t = (y_fixed, Y) if free == 1 else (Y, y_fixed)
    for slot in (2, 3):
        if locks[slot]:
            y = luminance(scheme[slot])
            cost[ratio(y, y_b) < 4.5] = INF
            cost[ratio(y, y_t) < 3.0] = INF
        else:
            cost += follower_costs(attributes[slot], y_b, y_t, background_fixed=(free == 1))
    k = int(np.argmin(cost))
    if not np.isfinite(cost[k]):
        return None
    hubs = [scheme[0], scheme[1]]
    hubs[free] = int(ORDER[k])
    return with_hubs_fixed(scheme, locks, attributes, hubs[0], hubs[1])


BLOCK = 4096


class RangeMinimum:
    """The minimum of an attribute's distances over any slice [i, j] of the
    luminance order, for arrays of slices at once: minima inside blocks of
    4096, and a sparse table over the blocks' own minima."""

    def __init__(self, d):
        self.d = d
        blocks = d.reshape(-1, BLOCK)
        self.within_prefix = np.minimum.accumulate(blocks, axis=1).ravel()
        self.within_suffix = np.minimum.accumulate(blocks[:, ::-1], axis=1)[:, ::-1].ravel()
        table = [blocks.min(axis=1)]
        while 2 ** len(table) <= len(table[0]):
            last, step = table[-1], 2 ** (len(table) - 1)
            table.append(np.minimum(last[:-step], last[step:]))
        self.table = table

    def blocks_min(self, first, last):
        """Minimum over whole blocks first..last (arrays, first <= last)."""
        span = last - first + 1
        level = np.floor(np.log2(np.maximum(span, 1))).astype(np.int64)
        out = np.full(first.shape, INF)
        for k in np.unique(level):
            pick = level == k
            t = self.table[k]
            out[pick] = np.minimum(t[first[pick]], t[last[pick] - 2 ** k + 1])
        return out

    def query(self, i, j):
        """min d[i..j] for arrays i, j; infinity where i > j."""
        i, j = np.broadcast_arrays(np.asarray(i, dtype=np.int64), np.asarray(j, dtype=np.int64))
        out = np.full(i.shape, INF)
        ok = (i <= j) & (i < N) & (j >= 0)
        i, j = np.clip(i, 0, N - 1), np.clip(j, 0, N - 1)
        bi, bj = i // BLOCK, j // BLOCK
        apart = ok & (bi < bj)
        out[apart] = np.minimum(self.within_suffix[i[apart]], self.within_prefix[j[apart]])
        inner = apart & (bj - bi >= 2)
        out[inner] = np.minimum(out[inner], self.blocks_min(bi[inner] + 1, bj[inner] - 1))
        for k in np.nonzero(ok & (bi == bj))[0]:
            out[k] = self.d[i[k]:j[k] + 1].min()
        return out

    def spans(self, low, high):
        """min d over luminances [low, high], arrays."""
        return self.query(np.searchsorted(Y, low, "left"), np.searchsorted(Y, high, "right") - 1)


def skyline(d):
    """Every colour that is the nearest at least, or at most, as light as some luminance."""
    prefix = np.minimum.accumulate(d)
    suffix = np.minimum.accumulate(d[::-1])[::-1]
    down = np.nonzero(np.concatenate(([True], prefix[1:] < prefix[:-1])))[0]
    up = np.nonzero(np.concatenate((suffix[:-1] < suffix[1:], [True])))[0]
    return np.union1d(down, up)


def both_hubs_free(scheme, locks, attributes):
    """Background and text each over their skylines. An optimum's background
    is the nearest colour to its own within the range of luminance the other
    three allow, and so a skyline colour unless that range is narrower than
    the gap between two of them; the same for the text."""
    best = None
    for free in (0, 1):  # a first answer, with one of the two kept as it is
        found = one_hub_free(scheme, locks, attributes, 1 - free)
        if found is not None:
            total = sum(delta(a, b) for a, b in zip(scheme, found[1]))
            if best is None or total < best[0]:
                best = (total, found[1])
    if best is None:
        bound = INF
    else:
        bound = best[0]
    minima = {slot: RangeMinimum(attributes[slot].d) for slot in (2, 3) if not locks[slot]}
    background, text = attributes[0], attributes[1]
    bs = skyline(background.d)
    bs = bs[np.argsort(background.d[bs], kind="stable")]
    ts = skyline(text.d)
    ts = ts[np.argsort(text.d[ts], kind="stable")]
    tried = 0
    for k in bs:
        db = background.d[k]
        if db >= bound:
            break
        tk = ts[text.d[ts] < bound - db]
        if len(tk) == 0:
            continue
        tried += len(tk)
        yb, yt = Y[k], Y[tk]
        cost = db + text.d[tk]
        cost[ratio(yb, yt) < 4.5] = INF
        for slot in (2, 3):
            if locks[slot]:
                y = luminance(scheme[slot])
                if ratio(y, yb) < 4.5:
                    cost[:] = INF
                cost[ratio(y, yt) < 3.0] = INF
                continue
            spans = follower_spans(yb, yt)
            least = np.full(len(tk), INF)
            for low, high in spans:
                least = np.minimum(least, minima[slot].spans(np.broadcast_to(low, yt.shape),
                                                            np.broadcast_to(high, yt.shape)))
            cost += least
        j = int(np.argmin(cost))
        if cost[j] < bound - 1e-12:
            found = with_hubs_fixed(scheme, locks, attributes, int(ORDER[k]), int(ORDER[tk[j]]))
            total = sum(delta(a, b) for a, b in zip(scheme, found[1]))
            bound = min(bound, total)
            best = (total, found[1])
    print("   both free: %d pairs tried" % tried, file=sys.stderr)
    return best


def optimum(scheme, locks):
    attributes = [None if locks[i] else Attribute(scheme[i]) for i in range(4)]
    if locks[0] and locks[1]:
        found = with_hubs_fixed(scheme, locks, attributes, scheme[0], scheme[1])
        colours = found[1] if found else None
    elif locks[0] or locks[1]:
        found = one_hub_free(scheme, locks, attributes, 1 if locks[0] else 0)
        colours = found[1] if found else None
    else:
        found = both_hubs_free(scheme, locks, attributes)
        colours = found[1] if found else None
    if colours is None:
        return None
    return sum(delta(a, b) for a, b in zip(scheme, colours)), colours


def passes(colours):
    rgb = [[(x >> 16) / 255, ((x >> 8) & 255) / 255, (x & 255) / 255] for x in colours]
    pairs = [(1, 0, 4.5), (2, 0, 4.5), (3, 0, 4.5), (2, 1, 3.0), (3, 1, 3.0)]
    return all(wcag.rgb(rgb[a], rgb[b]) >= needed for a, b, needed in pairs)


# (bgcolor, text, link, vlink as RRGGBB, kept attributes as BTLV with - for free)
CASES = [
    ("000000 FFFFFF 008080 00FFFF", "B---"),  # the program's own start
    ("000000 FFFFFF 008080 00FFFF", "BT--"),
    ("000000 FFFFFF 008080 00FFFF", "-T--"),
    ("000000 FFFFFF 008080 00FFFF", "B-L-"),
    ("000000 FFFFFF 008080 00FFFF", "----"),
    ("FFFFFF 000000 0000EE 551A8B", "B---"),  # a browser's defaults
    ("FFFFFF 000000 0000EE 551A8B", "BT--"),
    ("FFFFFF 000000 0000EE 551A8B", "-T--"),
    ("FFFFFF 000000 0000EE 551A8B", "----"),
    ("FFFFFF 333333 3366CC 6699CC", "B---"),
    ("FFFFFF 777777 0088FF 9966CC", "B---"),
    ("FFFFFF 777777 0088FF 9966CC", "BT--"),
    ("FFFFCC 666600 CC9900 999966", "B---"),
    ("F0F0F0 808080 FF0000 00AA00", "B---"),
    ("F0F0F0 808080 FF0000 00AA00", "-T--"),
    ("222222 AAAAAA 4488FF AA66FF", "B---"),
    ("222222 AAAAAA 4488FF AA66FF", "BT--"),
    ("222222 AAAAAA 4488FF AA66FF", "-T--"),
    ("000080 FFFF00 00FFFF FF00FF", "B---"),
    ("000080 FFFF00 00FFFF FF00FF", "B--V"),
    ("003300 CCFFCC 66FF66 99CC99", "B---"),
    ("003300 CCFFCC 66FF66 99CC99", "-T--"),
    ("FFF8E7 5C4033 B22222 8B4513", "B---"),
    ("FFF8E7 5C4033 B22222 8B4513", "BT--"),
    ("1A1A2E E94560 0F3460 16213E", "B---"),
    ("1A1A2E E94560 0F3460 16213E", "-T--"),
    ("FFFFFF FF0000 CCFF33 FFFFFF", "B---"),
    ("000000 FF0000 CCFF33 FFFFFF", "B---"),
    ("000000 FF0000 CCFF33 FFFFFF", "-T--"),
    ("EEEEEE 444444 AAAAAA 888888", "B---"),
    ("FFFFFF 000000 0000EE 551A8B", "BTL-"),
    ("808080 FFFFFF 000000 FFFF00", "B---"),  # a grey page: nothing passes
    ("808080 FFFFFF 000000 FFFF00", "BT--"),
    # Background and text kept: each link alone, its nearest allowed colour.
    ("000000 FFFFFF 3366FF 9999FF", "BT--"),
    ("FFFFFF 1A1A1A 00FFFF FFFF00", "BT--"),
    ("0B0B45 F5F5DC 00A000 A00000", "BT--"),
    ("FAFAFA 202020 C0C0C0 FF8000", "BT-V"),
    ("101010 F0F0F0 7F7F7F 123456", "BTL-"),
    ("000000 FFFFFF 0000FF 800080", "BT--"),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    only = set(sys.argv[1:])
    lines = ["# bgcolor text link vlink kept | optimum summed deltaEOK, or none | the optimum scheme",
             "# (RRGGBB; kept: B T L V, - for free; exhaustive over all 2^24 colours with numpy,",
             "# every optimum checked with python3-wcag-contrast-ratio)"]
    for number, (scheme_text, kept) in enumerate(CASES):
        if only and str(number) not in only:
            continue
        scheme = [int(x, 16) for x in scheme_text.split()]
        locks = [ch != "-" for ch in kept]
        found = optimum(scheme, locks)
        if found is None:
            lines.append("%s %s none" % (scheme_text, kept))
        else:
            total, colours = found
            assert passes(colours), (scheme_text, kept, colours)
            lines.append("%s %s %.9f %s" % (scheme_text, kept, total, " ".join("%06X" % x for x in colours)))
        print(lines[-1], file=sys.stderr)
    if not only:
        with open(os.path.join(here, "repair_optima.txt"), "w") as out:
            # REUSE-IgnoreStart
            out.write("# SPDX-FileCopyrightText: 2026 The Huewise team\n# SPDX-License-Identifier: GPL-3.0-or-later\n")
            # REUSE-IgnoreEnd
            out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

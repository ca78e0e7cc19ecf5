#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huewise team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes scheme_checks.txt: schemes with which of the five AA checks each
passes, as Debian's python3-wcag-contrast-ratio decides them (passes_AA for
4.5:1, passes_AA(large=True) for 3:1), an implementation independent of
ours. Half are random; half sit within a hair of 4.5:1 or 3:1, where a
rounded or misordered ratio would answer wrongly. Rerun to regenerate; the
seed keeps the schemes fixed."""
import os
import random

import wcag_contrast_ratio as wcag

random.seed(20261214)


def unit(rgb):
    return [((rgb >> shift) & 255) / 255 for shift in (16, 8, 0)]


def ratio(a, b):
    return wcag.rgb(unit(a), unit(b))


# text, links, visited links on the background; links, visited against the text
CHECKS = [(1, 0, False), (2, 0, False), (3, 0, False), (2, 1, True), (3, 1, True)]


def verdicts(scheme):
    return "".join("P" if wcag.passes_AA(ratio(scheme[a], scheme[b]), large=large) else "F"
                   for a, b, large in CHECKS)


def near(partner, needed, tries=20000):
    """A colour whose ratio against partner lies within 0.002 of needed."""
    best = None
    for _ in range(tries):
        c = random.randrange(1 << 24)
        gap = abs(ratio(c, partner) - needed)
        if best is None or gap < best[0]:
            best = (gap, c)
        if gap < 0.002:
            break
    return best[1]


schemes = []
for _ in range(100):
    schemes.append([random.randrange(1 << 24) for _ in range(4)])
for _ in range(100):
    background = random.choice([random.randrange(0x303030), 0xFFFFFF - random.randrange(0x303030)])
    text = near(background, 4.5)
    link = near(text, 3.0) if random.random() < 0.5 else near(background, 4.5)
    visited = near(text, 3.0)
    schemes.append([background, text, link, visited])

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "scheme_checks.txt"), "w") as out:
    # REUSE-IgnoreStart
    out.write("# SPDX-FileCopyrightText: 2026 The Huewise team\n# SPDX-License-Identifier: GPL-3.0-or-later\n")
    # REUSE-IgnoreEnd
    out.write("# bgcolor text link vlink verdicts (RRGGBB; P pass, F fail for text, links and visited links on\n"
              "# the background at 4.5:1, then links and visited links against the text at 3:1, from\n"
              "# python3-wcag-contrast-ratio)\n")
    for scheme in schemes:
        out.write("%06X %06X %06X %06X %s\n" % (*scheme, verdicts(scheme)))

// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Ink.h"

#include <algorithm>

std::pair<int, int> inkColumns(const QImage& image)
{
    const QRgb ground = image.pixel(0, 0);
    // Starting beyond both ends means a one-colour image returns {width, -1}, for example {10, -1}
    // for an image 10 pixels wide.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ground) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// SPDX-License-Identifier: MIT
#include "ui/platform/windowplacement.h"

#include <algorithm>

namespace {

// One axis: pulled back from the far edge first, then from the near one, so that an overlong
// frame ends at the near edge.
int fitSpan(int preferred, int length, int first, int last)
{
    return std::max(std::min(preferred, last + 1 - length), first);
}

} // namespace

QPoint fitFrame(QPoint preferred, QSize frameSize, const QRect &available)
{
    return {fitSpan(preferred.x(), frameSize.width(), available.left(), available.right()),
            fitSpan(preferred.y(), frameSize.height(), available.top(), available.bottom())};
}

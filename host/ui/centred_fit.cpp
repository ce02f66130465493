// The fitted and centred box of a drawing in a picture.
#include "host/ui/centred_fit.h"

#include <algorithm>
#include <cmath>

namespace host {

// Lets the tighter axis set the scale, then works outwards from the target's centre in doubles and
// rounds each edge only at the end.
RectPx CentredFit(const RectPx& target, double widthUnits, double heightUnits, double share)
{
    // Written as a negated comparison so that a NaN share ends here too.
    if (target.IsEmpty() || !(share > 0.0))
        return {};
    const double width = widthUnits > 0.0 ? widthUnits : 1.0;
    const double height = heightUnits > 0.0 ? heightUnits : 1.0;
    // A 10 by 5 drawing in a 100 by 100 target at share 0.9 scales by 0.9 * min(10, 20) = 9,
    // giving 90 by 45.
    const double scale =
        share * std::min(target.Width() / width, target.Height() / height);
    const double centreX = (target.left + target.right) / 2.0;
    const double centreY = (target.top + target.bottom) / 2.0;
    const double halfWidth = width * scale / 2.0;
    const double halfHeight = height * scale / 2.0;
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    return {px(centreX - halfWidth), px(centreY - halfHeight), px(centreX + halfWidth),
            px(centreY + halfHeight)};
}

}  // namespace host

// Nearest colour index of an RGB colour.
#include "host/ui/aci_match.h"

#include "host/ui/aci_colors.h"

#include <limits>

namespace host {

int NearestColorIndex(Rgb color)
{
    int best = 1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int index = 1; index <= 255; ++index) {
        const Rgb c = AciToRgb(index);
        // Differences are taken as long because they can be negative; the largest possible sum is
        // 3 * 255 * 255 = 195075.
        const long dr = long{c.r} - color.r;
        const long dg = long{c.g} - color.g;
        const long db = long{c.b} - color.b;
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the first of several equally near indexes, so the lowest one
        // wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
            if (distance == 0)
                break;
        }
    }
    return best;
}

}  // namespace host

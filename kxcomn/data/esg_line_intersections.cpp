// Where two infinite lines or two segments of the 2D kernel cross.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"

#include <cmath>

using namespace kxcomn::esg;

extern "C" {

KXCOMN_API int Esg_inter_l2l(Line* first, Line* second, Point* result) noexcept
{
    if (first == nullptr || second == nullptr || result == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        Point u{};
        double length = 0.0;
        if (Esg_line_vectle(first, &u) != 0 || Esg_line_length(first, &length) != 0 ||
            Esg_line_vectle(second, &u) != 0 || Esg_line_length(second, &length) != 0)
            return 0;
        const Point d1 = Sub(first->end, first->start);
        const Point d2 = Sub(second->end, second->start);
        // Unnormalised on purpose: short lines at an angle count as parallel, as callers expect.
        const double m = d1.x * d2.y - d1.y * d2.x;
        if (std::fabs(m) <= 0.1) {
            *result = {0.0, 0.0};
            return 0;
        }
        const Point w = Sub(second->start, first->start);
        const double t = (w.x * d2.y - w.y * d2.x) / m;
        *result = Add(first->start, Scale(d1, t));
        return 1;
    });
}

KXCOMN_API int Esg_inter_i2i(Line* first, Line* second, Point* result) noexcept
{
    if (first == nullptr || second == nullptr || result == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        if (Esg_inter_l2l(first, second, result) != 1)
            return 0;
        return Esg_check_onPnt(first, result, 0.5) == 1 && Esg_check_onPnt(second, result, 0.5) == 1
                   ? 1
                   : 0;
    });
}

}  // extern "C"

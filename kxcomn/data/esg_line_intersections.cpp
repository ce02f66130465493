// Where two infinite lines or two segments of the 2D kernel cross.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"
#include "kxcomn/data/esg_kernel.h"

#include <cmath>

namespace kxcomn::esg {

int CrossLines(const Line& first, const Line& second, Point& result)
{
    if (IsDegenerate(first) || IsDegenerate(second))
        return 0;
    const Point d1 = Sub(first.end, first.start);
    const Point d2 = Sub(second.end, second.start);
    // Unnormalised on purpose: short lines at an angle count as parallel, as callers expect.
    const double m = d1.x * d2.y - d1.y * d2.x;
    if (std::fabs(m) <= 0.1) {
        result = {0.0, 0.0};
        return 0;
    }
    const Point w = Sub(second.start, first.start);
    const double t = (w.x * d2.y - w.y * d2.x) / m;
    result = Add(first.start, Scale(d1, t));
    return 1;
}

int CrossSegments(const Line& first, const Line& second, Point& result)
{
    if (CrossLines(first, second, result) != 1)
        return 0;
    return IsOnSegment(first, result, 0.5) && IsOnSegment(second, result, 0.5) ? 1 : 0;
}

// The exports are defined inside the kernel's namespace; C linkage makes each the global function
// esg_geometry.h declares.
extern "C" {

KXCOMN_API int Esg_inter_l2l(Line* first, Line* second, Point* result) noexcept
{
    if (first == nullptr || second == nullptr || result == nullptr)
        return 0;
    return Guard(0, [&] { return CrossLines(*first, *second, *result); });
}

KXCOMN_API int Esg_inter_i2i(Line* first, Line* second, Point* result) noexcept
{
    if (first == nullptr || second == nullptr || result == nullptr)
        return 0;
    return Guard(0, [&] { return CrossSegments(*first, *second, *result); });
}

}  // extern "C"

}  // namespace kxcomn::esg

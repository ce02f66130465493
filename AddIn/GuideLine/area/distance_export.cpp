// distance2P, exported by name for callers that want the plug-in's planar distance.
#include <cmath>

extern "C" [[gnu::visibility("default")]] int distance2P(double* a, double* b,
                                                         double* distance) noexcept
{
    if (a == nullptr || b == nullptr || distance == nullptr)
        return 1;
    // Exact comparison: only identical points have no distance, and it is then not written.
    if (a[0] == b[0] && a[1] == b[1])
        return 1;
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    *distance = std::sqrt(dx * dx + dy * dy);
    return 0;
}

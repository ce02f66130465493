// The debug call-back and pipe-system exports.
#include "tarvo/addin/couple_exports.h"

#include "tarvo/pipe/commands/couple_debug.h"

#include "host/base/result.h"

// The four mark exports share one pattern: a null label returns before any work, and Guarded stops
// exceptions, which would otherwise end the process at the noexcept boundary. The lambda's 0 only
// gives Guarded a value to return.
void _KXC2(double x, double y, double radius, const wchar_t* label) noexcept
{
    if (label != nullptr)
        (void)host::Guarded(0, [&] { CoupleDebugCircle(x, y, radius, label); return 0; });
}

void _KXCL(double x1, double y1, double x2, double y2, const wchar_t* label) noexcept
{
    if (label != nullptr)
        (void)host::Guarded(0, [&] { CoupleDebugLine(x1, y1, x2, y2, label); return 0; });
}

void _KXCP(double x, double y, const wchar_t* label) noexcept
{
    if (label != nullptr)
        (void)host::Guarded(0, [&] { CoupleDebugPoint(x, y, label); return 0; });
}

void _KXCV(double value, const wchar_t* label) noexcept
{
    if (label != nullptr)
        (void)host::Guarded(0, [&] { CoupleDebugValue(value, label); return 0; });
}

int KxGetPipeProject(host::StringList& systems) noexcept
{
    // The -1 stands in for the result when the read throws; otherwise its own return value passes
    // through unchanged.
    return host::Guarded(-1, [&] { return PipeComn_GetPipeProject(systems); });
}

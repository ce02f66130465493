// Firewalls over the route-edit engine's part services for the add-ins.
#include "tarvo/addin/route_part_exports.h"

#include "tarvo/routeedit/edit/route_block_services.h"
#include "tarvo/common/routines/route_services.h"

#include "host/base/result.h"

#include <string>

int KXAddinGetVsNo(host::ObjectId part, int kind) noexcept
{
    // The fallback is 0 and not -1, which makes a failed read look the same as a part without a
    // version number.
    return host::Guarded(0, [&] { return GetPartVsNo(part, kind); });
}

int KXAddin_SetRouteProperties(host::ObjectId part, const wchar_t* layer, int colorIndex,
                               int lineWeight, const wchar_t* linetype) noexcept
{
    return host::Guarded(-1, [&] {
        // Null texts are passed on as empty ones, so the service never sees a null pointer. The
        // line weight is cast without conversion and must already be one of the host's own values.
        return SetRouteBlockProperties(part, layer != nullptr ? layer : L"", colorIndex,
                                       static_cast<host::LineWeight>(lineWeight),
                                       linetype != nullptr ? linetype : L"");
    });
}

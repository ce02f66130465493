// The add-in interface's size check texts.
#include "tarvo/equipment/tools/route_size_info_export.h"

#include "tarvo/common/routines/route_size_texts.h"

#include "host/base/result.h"

// Lets callers of the C interface write size texts without a C++ exception reaching them: a null
// list ends early, and host::Guarded encloses the call.
void KXAddinWriteRouteSizeInfo(const host::ObjectIdList* ids, int color,
                               const wchar_t* layer) noexcept
{
    if (ids == nullptr)
        return;
    host::Guarded(0, [&] {
        tarvo::equipment::tools::WriteRouteSizeInfo(*ids, color, layer);
        return 0;
    });
}

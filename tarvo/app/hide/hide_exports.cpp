// The hidden-line exports: each checks nothing more than the routine it forwards to and keeps
// every exception inside the plug-in.
#include "tarvo/addin/hide_exports.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/hide/part_outline.h"

#include "host/base/result.h"

// Wraps the hidden-line routines in noexcept functions. Each call runs in a lambda under
// host::Guarded, whose first argument is the answer when the routine throws: -1, a null group or
// false. Without that guard an exception leaving a noexcept function would end the process.
int KXAddinAutoHide(host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] {
        return KxceComn_AutoHideEntity(part, nullptr, false, nullptr, nullptr, -1, nullptr);
    });
}

int KXAddinHide(host::ObjectId cover, host::ObjectId lowerPart) noexcept
{
    return host::Guarded(-1, [&] {
        return KxceComn_HideUnderObject(cover, lowerPart, nullptr, false);
    });
}

KXGroup* KXAddinMakeKXGroup(host::ObjectId reference, const wchar_t* layerName,
                            host::ObjectIdList* notTaken) noexcept
{
    // The cast gives the fallback the type KXGroup*, which a bare nullptr would not have.
    return host::Guarded(static_cast<KXGroup*>(nullptr), [&] {
        return KxceComn_GetBlockOutline(reference, layerName, notTaken);
    });
}

int KXAddinUndoHide(host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] { return KxceComn_UndoHide(part); });
}

bool KXAddinHideState() noexcept
{
    return host::Guarded(false, [] { return tarvo::IsHideSwitchOn(); });
}

void KXAddinSetHideState(bool on) noexcept
{
    (void)host::Guarded(0, [&] {
        // The setter returns nothing, so the lambda supplies a dummy 0 to match the fallback; the
        // result is dropped and the caller does not learn of a failure.
        tarvo::SetHideSwitch(on);
        return 0;
    });
}

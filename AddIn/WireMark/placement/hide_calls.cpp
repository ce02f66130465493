#include "AddIn/WireMark/placement/hide_calls.h"

#include "AddIn/WireMark/app/main_plugin.h"

#include "host/base/modules.h"

namespace wiremark {

namespace {

using HideFn = int (*)(host::ObjectId, host::ObjectId) noexcept;
using AutoHideFn = int (*)(host::ObjectId) noexcept;

}  // namespace

int CallHide(host::ObjectId cover, host::ObjectId lowerPart)
{
    if (!host::FindLoadedModule(kMainModule))
        return -1;
    const auto hide = host::FindLoadedExportAs<HideFn>(kMainModule, "KXAddinHide");
    return hide != nullptr ? hide(cover, lowerPart) : -1;
}

int CallAutoHide(host::ObjectId part)
{
    if (!host::FindLoadedModule(kMainModule))
        return -1;
    const auto hide = host::FindLoadedExportAs<AutoHideFn>(kMainModule, "KXAddinAutoHide");
    return hide != nullptr ? hide(part) : -1;
}

}  // namespace wiremark

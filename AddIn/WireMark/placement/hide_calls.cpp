/*
 * Fetches the export by name on each call and forwards the ids, so no function pointer is kept
 * here between calls.
 */
#include "AddIn/WireMark/placement/hide_calls.h"

#include "AddIn/shared/main_plugin_binder.h"

namespace wiremark {

namespace {

using HideFn = int (*)(host::ObjectId, host::ObjectId) noexcept;
using AutoHideFn = int (*)(host::ObjectId) noexcept;

}  // namespace

int CallHide(host::ObjectId cover, host::ObjectId lowerPart)
{
    // Binding is by name alone, so the alias must match the export's real signature.
    const auto hide = kxaddin::MainExportAs<HideFn>(L"KXAddinHide");
    return hide != nullptr ? hide(cover, lowerPart) : -1;
}

int CallAutoHide(host::ObjectId part)
{
    const auto hide = kxaddin::MainExportAs<AutoHideFn>(L"KXAddinAutoHide");
    return hide != nullptr ? hide(part) : -1;
}

}  // namespace wiremark

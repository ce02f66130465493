// The main plug-in the add-in reaches through its exports, looked up by name at each call so that
// the add-in loads and runs without it.
#pragma once

#include "AddIn/shared/main_plugin_binder.h"

#include <string_view>

namespace kxifc {

inline constexpr wchar_t kMainPlugIn[] = L"Tarvo.arx";

// The main plug-in's export of that name as Fn; null when the plug-in or the export is missing.
template <class Fn>
Fn MainPlugInExport(std::string_view name)
{
    return kxaddin::MainExportAs<Fn>(name);
}

}  // namespace kxifc

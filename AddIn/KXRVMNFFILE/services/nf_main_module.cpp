// Binding the main plug-in's exports by name. The function types are written here as the add-in
// interface declares them: an add-in includes no header of the plug-in.
#include "AddIn/KXRVMNFFILE/services/nf_main_module.h"

#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using FloorHeightFn = double (*)(double) noexcept;
using ReplaceElevationsFn = void (*)(host::Database*) noexcept;

}  // namespace

namespace kxrvmnf {

std::optional<std::wstring> MainSettingsFileName()
{
    const auto get = kxaddin::MainExportAs<GetIniFileFn>(L"KXAddinGetIniFile");
    if (get == nullptr)
        return std::nullopt;
    const wchar_t* name = get();
    return std::wstring(name != nullptr ? name : L"");
}

std::optional<double> FloorHeightFromDatumHeight(double heightMm)
{
    // The export's name goes to the look-up as an ANSI byte string.
    const auto name = NfRec_ToAnsi(L"KXAddinGetFLHeightFromELHeight");
    if (!name)
        return std::nullopt;
    const auto get = kxaddin::MainExportAs<FloorHeightFn>(*name);
    if (get == nullptr)
        return std::nullopt;
    return get(heightMm);
}

bool RecomputeElevations(host::Database* db)
{
    const auto run = kxaddin::MainExportAs<ReplaceElevationsFn>(L"RePlaceElWithFl");
    if (run == nullptr || db == nullptr)
        return false;
    run(db);
    return true;
}

}  // namespace kxrvmnf

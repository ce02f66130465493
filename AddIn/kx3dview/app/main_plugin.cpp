/*
 * Wraps the main plug-in's exported functions so that the rest of the add-in can call them without
 * linking to them. Each wrapper looks its export up by name on every call and keeps no pointer. A
 * missing export turns into false, an empty optional or no action, so callers can go on without
 * it.
 */
#include "AddIn/kx3dview/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/ui/bar_menu_ctrl.h"

#include "host/base/modules.h"

namespace kx3d {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetMenuCtrlFn = CBarMenuCtrl* (*)() noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;
using kxaddin::exports::AddMenuFn;
using DwgLoadFn = void (*)(int) noexcept;
using GetLinkRootFn = void (*)(int, host::ObjectId, host::ObjectIdList*) noexcept;
using GetAttLinkDataFn = int (*)(host::ObjectId, host::StringList&) noexcept;
using GetProjectFn = int (*)(std::wstring*) noexcept;
using GetProjectHeightFn = int (*)(const wchar_t*, const wchar_t*, std::wstring*,
                                   std::wstring*) noexcept;

// An export name carries no signature, so the function type given here must agree exactly with the
// exported function; the compiler cannot check it.
template <class Fn>
Fn Bind(std::string_view name)
{
    return kxaddin::MainExportAs<Fn>(name);
}

}  // namespace

bool DwgLoad(int enabled)
{
    const auto load = Bind<DwgLoadFn>("KXAddinDwgLoad");
    if (load == nullptr)
        return false;
    // The export returns nothing, so true means only that it was found and called.
    load(enabled);
    return true;
}

std::optional<std::wstring> MainSettingsFile()
{
    const auto get = Bind<GetIniFileFn>("KXAddinGetIniFile");
    if (get == nullptr)
        return std::nullopt;
    const wchar_t* name = get();
    // A null name becomes an empty text, which leaves the empty optional to mean that the export
    // is missing.
    return std::wstring(name != nullptr ? name : L"");
}

std::optional<host::WindowHandle> MenuPaletteWindow()
{
    const auto get = Bind<GetMenuCtrlFn>("KXAddinGetMenuCtrl");
    if (get == nullptr)
        return std::nullopt;
    const CBarMenuCtrl* menu = get();
    // Two kinds of absence are kept apart: no export gives an empty optional, while an export that
    // returns no menu control gives a null window handle.
    return menu != nullptr ? menu->Handle().Parent() : host::WindowHandle{};
}

bool HasConfigData()
{
    // Tests for the export without calling it, so true says nothing about whether a given key has
    // a value.
    return Bind<GetConfigDataFn>("KXAddinGetConfigData") != nullptr;
}

std::optional<std::wstring> ConfigData(const std::wstring& section, const std::wstring& key)
{
    const auto get = Bind<GetConfigDataFn>("KXAddinGetConfigData");
    std::wstring value;
    // A return other than 0 counts as failure, and whatever was written to value is then dropped.
    if (get == nullptr || get(section.c_str(), key.c_str(), value) != 0)
        return std::nullopt;
    return value;
}

bool AddMenu(const std::vector<KXMenuParam>& items, const std::wstring& group)
{
    const auto add = Bind<AddMenuFn>("KXAddinAddMenu");
    if (add == nullptr)
        return false;
    // The main plug-in receives pointers to the caller's vector and text. OfferMenu destroys the
    // icons right after this call.
    add(&items, group.c_str());
    return true;
}

void GetLinkRoot(host::ObjectId part, host::ObjectIdList& ids)
{
    // Without the export, ids stays as the caller passed it, and no result reports this.
    if (const auto get = Bind<GetLinkRootFn>("KXAddinGetLinkRoot"))
        get(0, part, &ids);
}

std::optional<host::StringList> AttLinkData(host::ObjectId part)
{
    const auto get = Bind<GetAttLinkDataFn>("KXAddinGetAttLinkData");
    host::StringList fields;
    // Fields are handed on only when the export returns 0, so an empty list is a valid answer and
    // differs from no answer.
    if (get == nullptr || get(part, fields) != 0)
        return std::nullopt;
    return fields;
}

std::optional<std::wstring> ProjectName()
{
    const auto get = Bind<GetProjectFn>("KXAddinGetProject");
    std::wstring project;
    if (get == nullptr || get(&project) != 0)
        return std::nullopt;
    return project;
}

std::optional<std::wstring> ProjectFloorLevel(const std::wstring& project, const std::wstring& floor,
                                              const std::wstring& fallback)
{
    const auto get = Bind<GetProjectHeightFn>("KXAddinGetProjectHeight");
    if (get == nullptr)
        return std::nullopt;
    // Starts as the fallback and the return code is ignored, so a call that writes nothing yields
    // the fallback: with "0" passed in, "0" comes back. A missing export gives an empty optional
    // instead, not the fallback. The null last argument leaves the second output unrequested.
    std::wstring level = fallback;
    (void)get(project.c_str(), floor.c_str(), &level, nullptr);
    return level;
}

}  // namespace kx3d

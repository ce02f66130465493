#include "AddIn/shared/main_plugin_binder.h"

#include "AddIn/shared/frame_state.h"
#include "hostutil/files.h"

namespace kxaddin {

void TakeMainHandleAtAttach()
{
    FrameState& state = State();
    state.lookUp = MainLookUp::AttachHandle;
    state.attachedMain = host::FindLoadedModule(kMainModule);
}

host::ModuleHandle MainPlugIn()
{
    FrameState& state = State();
    const host::ModuleHandle loaded = host::FindLoadedModule(kMainModule);
    if (state.lookUp == MainLookUp::ByName)
        return loaded;
    // A handle kept from attach is good only while the loader still lists that very module.
    if (state.attachedMain && state.attachedMain != loaded)
        state.attachedMain = {};
    return state.attachedMain;
}

void* MainExport(const wchar_t* name)
{
    const host::ModuleHandle module = MainPlugIn();
    return module ? ApiComn_GetProcAdrs(module, name) : nullptr;
}

void* MainExport(std::string_view name)
{
    const host::ModuleHandle module = MainPlugIn();
    return module ? host::FindExport(module, name) : nullptr;
}

bool MainIniFile(std::wstring& path)
{
    path.clear();
    const auto get = MainExportAs<exports::GetIniFileFn>(L"KXAddinGetIniFile");
    if (get == nullptr)
        return false;
    const wchar_t* text = get();
    path = text != nullptr ? text : L"";
    return true;
}

bool MainConfigData(const wchar_t* section, const wchar_t* key, std::wstring& value)
{
    value.clear();
    const auto get = MainExportAs<exports::GetConfigDataFn>(L"KXAddinGetConfigData");
    if (get == nullptr)
        return false;
    (void)get(section, key, value);
    return true;
}

bool MainAddMenu(const std::vector<KXMenuParam>& items, const wchar_t* section)
{
    const auto add = MainExportAs<exports::AddMenuFn>(L"KXAddinAddMenu");
    if (add == nullptr)
        return false;
    add(&items, section);
    return true;
}

bool MainFont(host::FontSpec*& font)
{
    font = nullptr;
    const auto get = MainExportAs<exports::GetFontFn>(L"KXAddinGetFont");
    if (get == nullptr)
        return false;
    font = get();
    return true;
}

bool MainLinkRoot(int partClass, host::ObjectId part, host::ObjectIdList& parts)
{
    parts.clear();
    const auto get = MainExportAs<exports::GetLinkRootFn>(L"KXAddinGetLinkRoot");
    if (get == nullptr)
        return false;
    get(partClass, part, &parts);
    return true;
}

bool MainLinkRootEx(host::ObjectId part, host::ObjectIdList& parts)
{
    parts.clear();
    const auto get = MainExportAs<exports::GetLinkRootExFn>(L"KXAddinGetLinkRootEX");
    if (get == nullptr)
        return false;
    get(part, &parts);
    return true;
}

bool MainAutoCommParam(int mode, host::ObjectId part, const host::Point3d& point)
{
    const auto set = MainExportAs<exports::AutoCommParamFn>(L"KXAddinAutoCommParam");
    if (set == nullptr)
        return false;
    set(mode, part, point);
    return true;
}

bool MainAttData(host::ObjectId part, const wchar_t* attributeId, std::wstring& value)
{
    value.clear();
    const auto get = MainExportAs<exports::GetAttDataFn>(L"KXAddinGetAttData");
    if (get == nullptr)
        return false;
    get(part, attributeId, value);
    return true;
}

bool MainRtKind(host::ObjectId part, std::wstring& name)
{
    name.clear();
    const auto get = MainExportAs<exports::GetRtKindFn>(L"KXAddinGetRtKind");
    if (get == nullptr)
        return false;
    get(part, name);
    return true;
}

}  // namespace kxaddin

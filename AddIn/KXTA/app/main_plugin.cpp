#include "AddIn/KXTA/app/main_plugin.h"

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/icon.h"

#include <cstdint>
#include <vector>

// The main plug-in's menu-entry record, as its add-in interface takes it.
struct KXMenuParam {
    std::wstring caption;
    std::wstring command;
    std::int32_t id = 0;
    host::IconHandle icon = host::kNoIcon;
};

namespace kxta {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using AddMenuFn = void (*)(const std::vector<KXMenuParam>*, const wchar_t*) noexcept;
using DbxCheckFn = int (*)() noexcept;
using CustomCheckFn = int (*)(host::ObjectId, int*, void*) noexcept;

constexpr std::int32_t kTaMenuId = 5007;
constexpr std::size_t kLcidBuffer = 256;

// The leading decimal digits of the text as a number; 0 when it starts with none.
int TaLeadingNumber(std::wstring_view text)
{
    long long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        value = value * 10 + (c - L'0');
        if (value > 0x7fffffff)
            return 0x7fffffff;
    }
    return static_cast<int>(value);
}

}  // namespace

int LanguageFromLcid(std::wstring_view lcid)
{
    return lcid.empty() ? host::UiLanguageId() : TaLeadingNumber(lcid);
}

bool DecimalsFromText(std::wstring_view text, int& decimals)
{
    if (text.empty())
        return false;
    decimals = TaLeadingNumber(text);
    return true;
}

void SetRealAccuracy(std::wstring_view text)
{
    int decimals = 0;
    if (DecimalsFromText(text, decimals))
        ModuleState().realDecimals = decimals;
}

void KxTa_BindMainPlugin()
{
    TaModuleState& state = ModuleState();
    state.mainPlugIn = host::FindLoadedModule(kMainModule);
    if (state.mainPlugIn) {
        if (const auto get =
                host::FindLoadedExportAs<GetIniFileFn>(kMainModule, "KXAddinGetIniFile")) {
            const wchar_t* file = get();
            state.mainSettingsFile = file != nullptr ? file : L"";
        }
    }
    const std::wstring lcid = state.mainSettingsFile.empty()
                                  ? std::wstring()
                                  : host::ReadProfileString(state.mainSettingsFile, L"LANGUAGE",
                                                            L"LCID", L"", kLcidBuffer);
    state.uiLanguage = LanguageFromLcid(lcid);
    state.resourceModule = host::ThisModule();
    if (state.uiLanguage == 0 || state.uiLanguage == 1041)
        return;
    auto loaded = host::LoadLanguageModule(host::ThisModule(), state.uiLanguage);
    if (loaded) {
        state.languageModule = *loaded;
        state.resourceModule = *loaded;
        return;
    }
    const auto path =
        host::LanguageModulePath(host::ModuleFileName(host::ThisModule()), state.uiLanguage);
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
}

void KxTa_AddMenus()
{
    const auto add = host::FindLoadedExportAs<AddMenuFn>(kMainModule, "KXAddinAddMenu");
    if (add == nullptr)
        return;
    const std::vector<KXMenuParam> records = {
        {LoadText(res::kMenuCheckTool), L"KX_TA_COURSET", kTaMenuId, host::kNoIcon},
        {LoadText(res::kMenuMakeSleeve), L"KX_TA_SLEEVEIN", kTaMenuId, host::kNoIcon},
    };
    const std::wstring group = LoadText(res::kMenuGroup);
    add(&records, group.c_str());
}

bool KxTa_HasCustomObjects()
{
    const auto check =
        host::FindLoadedExportAs<DbxCheckFn>(kMainModule, "KXAddinCustomObj_DBXCheck");
    return check != nullptr && check() == 0;
}

bool KxTa_CheckCustomObject(host::ObjectId id, int& kind, int& material)
{
    if (!KxTa_HasCustomObjects())
        return false;
    const auto check =
        host::FindLoadedExportAs<CustomCheckFn>(kMainModule, "KXAddinCustomObj_Check");
    if (check == nullptr)
        return false;
    int foundKind = 0;
    int foundMaterial = 0;
    if (check(id, &foundKind, &foundMaterial) != 0)
        return false;
    kind = foundKind;
    material = foundMaterial;
    return true;
}

bool KxTa_HasParenPair(std::wstring_view text)
{
    return text.find(L'(') != std::wstring_view::npos &&
           text.find(L')') != std::wstring_view::npos;
}

}  // namespace kxta

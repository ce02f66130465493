/*
 * Talks to the main plug-in through exports looked up by name, so the add-in also runs when one is
 * absent: the menu step is skipped and the custom object queries answer false. KxTa_BindMainPlugin
 * fills the shared module state with the plug-in and its settings file and selects the language.
 * The decimals set from outside are kept in that same state.
 */
#include "AddIn/KXTA/app/main_plugin.h"

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/shared/language_texts.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/icon.h"

#include <cstdint>
#include <vector>

namespace kxta {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using kxaddin::exports::AddMenuFn;
using DbxCheckFn = int (*)() noexcept;
using CustomCheckFn = int (*)(host::ObjectId, int*, void*) noexcept;

constexpr std::int32_t kTaMenuId = 5007;

// The leading decimal digits of the text as a number; 0 when it starts with none.
int TaLeadingNumber(std::wstring_view text)
{
    // Wider than the result, so that a further digit can be added before the limit is tested.
    // "12abc" gives 12, "-3" gives 0, and "99999999999" stops at 0x7fffffff.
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

// False means empty, with decimals left untouched. A text without leading digits is still accepted
// and gives 0.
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
    state.mainPlugIn = kxaddin::MainPlugIn();
    if (state.mainPlugIn) {
        if (const auto get = kxaddin::MainExportAs<GetIniFileFn>(L"KXAddinGetIniFile")) {
            const wchar_t* file = get();
            state.mainSettingsFile = file != nullptr ? file : L"";
        }
    }
    // Runs with or without the main plug-in; without it, the settings file is whatever the state
    // already holds.
    kxaddin::SelectLanguage(OwnStrings(), state.mainSettingsFile);
}

void KxTa_AddMenus()
{
    const auto add = kxaddin::MainExportAs<AddMenuFn>(L"KXAddinAddMenu");
    if (add == nullptr)
        return;
    const std::vector<KXMenuParam> records = {
        {LoadText(res::kMenuCheckTool), L"KX_TA_COURSET", kTaMenuId, host::kNoIcon},
        {LoadText(res::kMenuMakeSleeve), L"KX_TA_SLEEVEIN", kTaMenuId, host::kNoIcon},
    };
    const std::wstring group = LoadText(res::kMenuGroup);
    // Both arguments point to locals and are valid for the duration of this call. The vector
    // crosses a module boundary, so both sides must agree on the layout of KXMenuParam.
    add(&records, group.c_str());
}

bool KxTa_HasCustomObjects()
{
    const auto check = kxaddin::MainExportAs<DbxCheckFn>(L"KXAddinCustomObj_DBXCheck");
    // The export answers 0 for yes; a missing export counts as no.
    return check != nullptr && check() == 0;
}

bool KxTa_CheckCustomObject(host::ObjectId id, int& kind, int& material)
{
    if (!KxTa_HasCustomObjects())
        return false;
    const auto check = kxaddin::MainExportAs<CustomCheckFn>(L"KXAddinCustomObj_Check");
    if (check == nullptr)
        return false;
    // Locals take the export's output, so the caller's values change on success alone. The
    // material goes through a void pointer, so the compiler does not check that both sides mean an
    // int.
    int foundKind = 0;
    int foundMaterial = 0;
    if (check(id, &foundKind, &foundMaterial) != 0)
        return false;
    kind = foundKind;
    material = foundMaterial;
    return true;
}

// Looks for both characters anywhere in the text, without regard to their order: "(A" gives false,
// "A(1)" true.
bool KxTa_HasParenPair(std::wstring_view text)
{
    return text.find(L'(') != std::wstring_view::npos &&
           text.find(L')') != std::wstring_view::npos;
}

}  // namespace kxta

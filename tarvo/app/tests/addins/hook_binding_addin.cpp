// An add-in for the tests: it binds the main plug-in's hooks by name at run time, as the suite's
// add-ins do, and calls each of them once.
#include "hostutil/files.h"
#include "tarvo/common/windows/command_menu.h"

#include "host/base/modules.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace {

host::ModuleHandle g_tarvo;
std::vector<std::wstring>* g_missing = nullptr;

// The export as the type the add-in expects; null (noted as missing) when the plug-in lacks it.
template <class F>
F* Bind(const wchar_t* name)
{
    void* address = ApiComn_GetProcAdrs(g_tarvo, name);
    if (address == nullptr)
        g_missing->push_back(name);
    return reinterpret_cast<F*>(address);
}

std::wstring Flag(long value)
{
    return std::to_wstring(value);
}

}  // namespace

// Binds and calls every hook; names that did not bind go to missing, one line per call result to
// results.
extern "C" [[gnu::visibility("default")]] void TestAddIn_CallHooks(
    host::ModuleHandle tarvo, std::vector<std::wstring>* missing,
    std::vector<std::wstring>* results)
{
    g_tarvo = tarvo;
    g_missing = missing;
    const double point[3] = {0, 0, 0};
    host::ObjectId none;
    if (auto* f = Bind<void()>(L"KXDbReactor"))
        f();
    if (auto* f = Bind<void()>(L"RADUvezDisable"))
        f();
    if (auto* f = Bind<void()>(L"RADUvezEnable"))
        f();
    if (auto* f = Bind<int()>(L"RADUvezReset"))
        results->push_back(L"RADUvezReset " + Flag(f()));
    if (auto* f = Bind<const wchar_t*()>(L"KxAddIn_cmdName"))
        results->push_back(L"KxAddIn_cmdName \"" + std::wstring(f()) + L"\"");
    if (auto* f = Bind<void(int)>(L"KxAddIn_wirAllErase"))
        f(1);
    if (auto* f = Bind<void()>(L"KxPipeDialogUpdate"))
        f();
    if (auto* f = Bind<void(const wchar_t* const*, int)>(L"KxSetConfig")) {
        const wchar_t* items[] = {L"2", L"", L"", L"1"};
        f(items, 4);
    }
    if (auto* f = Bind<void(int)>(L"KxSetPlusMinus"))
        f(3);
    if (auto* f = Bind<void()>(L"CompelWindowClose"))
        f();
    if (auto* f = Bind<int()>(L"IsAnnoInfoPipeSiDraw"))
        results->push_back(L"IsAnnoInfoPipeSiDraw " + Flag(f()));
    if (auto* f = Bind<int(host::ObjectId, const double*, host::ObjectId*)>(L"IsNoteModify"))
        results->push_back(L"IsNoteModify " + Flag(f(none, point, &none)));
    if (auto* f = Bind<bool(host::ObjectId, const double*, host::ObjectId*, int*)>(
            L"IsSelectAnnotaion")) {
        int kind = 99;
        const bool found = f(none, point, &none, &kind);
        results->push_back(L"IsSelectAnnotaion " + Flag(found) + L" " + Flag(kind));
    }
    if (auto* f = Bind<void(host::Database*)>(L"RePlaceElWithFl"))
        f(nullptr);
    if (auto* f =
            Bind<void(host::ObjectId, host::ObjectId, const double*, int)>(L"SetAutoModifyParam"))
        f(none, none, point, 1);
    if (auto* f = Bind<void()>(L"KxConfigKeitou"))
        f();
    if (auto* f = Bind<int(host::ObjectId)>(L"tessal_isConnectRoot"))
        results->push_back(L"tessal_isConnectRoot " + Flag(f(none)));
    if (auto* f = Bind<int(host::ObjectId)>(L"tessal_SetParamKikiEditData"))
        results->push_back(L"tessal_SetParamKikiEditData " + std::to_wstring(f(none)));
    // The command menu's hooks, of the types the plug-in declares.
    if (auto* f = Bind<decltype(KxGetCmdMenu)>(L"KxGetCmdMenu"))
        results->push_back(L"KxGetCmdMenu " + Flag(f() != nullptr));
    if (auto* f = Bind<decltype(KxAddCmdMenu)>(L"KxAddCmdMenu"))
        f(nullptr, nullptr, nullptr);
    if (auto* f = Bind<decltype(KxAddLastCmdMenu)>(L"KxAddLastCmdMenu"))
        f(nullptr, nullptr, nullptr, nullptr);
}

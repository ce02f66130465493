// An add-in binds the exports of Tarvo.arx by name, as the suite's add-ins do, and calls them
// inside a host that loaded the plug-in.
#include "addin_fixture.h"

#include "host/base/modules.h"
#include "host/editor/plugin.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using CallHooks = void(host::ModuleHandle, std::vector<std::wstring>*, std::vector<std::wstring>*);

class AddInBindingTest : public AddInTest {};

TEST_F(AddInBindingTest, AnAddInBindsEveryHookByNameAndCallsIt)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", "PBSIZE=OFF\n");
    HandOver();
    ASSERT_TRUE(host::DocumentManager::Get().New());
    auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
    ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
    auto addIn = host::LoadModule(KX_HOOK_ADDIN_PATH);
    ASSERT_TRUE(addIn) << host::ToUtf8(addIn.error().message);
    m_addIn = *addIn;
    auto* call = reinterpret_cast<CallHooks*>(host::FindExport(m_addIn, "TestAddIn_CallHooks"));
    ASSERT_NE(call, nullptr);

    std::vector<std::wstring> missing, results;
    call(*tarvo, &missing, &results);
    EXPECT_TRUE(missing.empty()) << host::ToUtf8(missing.front());
    EXPECT_EQ(results, (std::vector<std::wstring>{
                           L"RADUvezReset 0",
                           L"KxAddIn_cmdName \"\"",    // no command runs
                           L"IsAnnoInfoPipeSiDraw 0",  // PBSIZE off
                           L"IsNoteModify 0",          // ALT_NOTE_MODIFTY is not on
                           L"IsSelectAnnotaion 0 -1",  // nothing of a null object at the point
                           L"tessal_isConnectRoot 1",  // a null object is in no group
                           L"tessal_SetParamKikiEditData -1",  // and no equipment block
                           L"KxGetCmdMenu 0",          // no palette hook
                       }));
}

}  // namespace
}  // namespace tarvo::testing

// The utility library's one reset of its process-wide state: switches, the window hook and the
// class-wide drag settings back to how a process starts.
#include "hostutil/process_state.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/window_hook.h"

#include "host/base/process_state.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

namespace hostutil_test {
namespace {

int ResetProbeSelection(const wchar_t*, const double*, const double*, const host::CodedList*,
                        host::SelectionSetName&, int)
{
    return 0;
}

TEST(HostUtilProcessStateReset, PutsTheSwitchesBack)
{
    ApiComn_enableCommand(0);
    ApiComn_ssgetFunc(&ResetProbeSelection);

    hostutil::ResetProcessState();

    EXPECT_EQ(ApiComn_ssget(), nullptr);
    ASSERT_TRUE(host::DocumentManager::Get().New());
    EXPECT_TRUE(ApiComn_sendCommand(L"REGEN", false, false, false)) << "commands enabled again";
}

TEST(HostUtilProcessStateReset, UndoesTheWindowHook)
{
    (void)host::RegisterWindowClass({.name = L"HookResetProbe", .proc = &host::DefaultProcedure});
    const host::WindowHandle drawing =
        host::NewWindow({L"HookResetProbe", L"drawing", 0, 0, {0, 0, 100, 100}});
    ASSERT_EQ(CSubClassAcad::Install({}, nullptr, drawing), 1);
    host::PumpUntilIdle();
    ASSERT_EQ(CSubClassAcad::GetHookData().subclassed, 1);

    hostutil::ResetProcessState();

    EXPECT_EQ(CSubClassAcad::GetHookData().hook, 0);
    EXPECT_EQ(CSubClassAcad::GetHookData().subclassed, 0);
    EXPECT_TRUE(CSubClassAcad::GetHookData().target.IsNull());
    host::ResetProcessState();
}

TEST(HostUtilProcessStateReset, ForgetsTheClassWideDragSettings)
{
    CDrag::scale(2.5);
    CDrag::InitObjID(host::ObjectId(), host::Point3d(1, 2, 3), 4);

    hostutil::ResetProcessState();

    EXPECT_EQ(CDrag::scale(), 1.0);
    host::ObjectId id;
    host::Point3d point;
    int state = -1;
    CDrag::GetInit(&id, &point, &state);
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(point.IsEqualTo(host::Point3d()));
}

}  // namespace
}  // namespace hostutil_test

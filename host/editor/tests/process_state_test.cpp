// The host's one reset of its process-wide state: what a case or a run changed is back to
// how a process starts.
#include "host/base/process_state.h"

#include "host/base/paths.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/input_points.h"
#include "host/editor/selection.h"
#include "host/editor/selection_filter.h"
#include "host/editor/sysvars.h"
#include "host/geom/tolerance.h"
#include "host/ui/clock.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host::testing {
namespace {

class ResetProbeSysVarListener : public EditorReactor {
public:
    int heard = 0;
    void OnSysVarChanged(std::wstring_view, bool) override { ++heard; }
};

class ResetProbeMonitor : public InputPointMonitor {
public:
    void Monitor(const InputPoint&, std::wstring&) override {}
};

TEST(ProcessStateReset, ForgetsWhatWasAddedWhileNoDrawingWasOpen)
{
    ASSERT_EQ(DocumentManager::Get().Current(), nullptr);
    SelectionFilter filter;
    ResetProbeMonitor monitor;
    ASSERT_EQ(AddSelectionFilter(&filter), Status::Ok);
    ASSERT_EQ(InputPoints().AddMonitor(&monitor), Status::Ok);

    ResetProcessState();

    EXPECT_EQ(RemoveSelectionFilter(&filter), Status::KeyNotFound);
    EXPECT_EQ(InputPoints().RemoveMonitor(&monitor), Status::KeyNotFound);
}

TEST(ProcessStateReset, LeavesNoDrawingWindowTimerInputOrTranscript)
{
    ASSERT_TRUE(DocumentManager::Get().New());
    (void)RegisterWindowClass({.name = L"ResetProbe", .proc = &DefaultProcedure});
    const WindowHandle window = NewWindow({L"ResetProbe", L"probe", 0, 0, {0, 0, 10, 10}});
    ASSERT_FALSE(window.IsNull());
    ASSERT_TRUE(StartTimer(window, 1, 100));
    PostQuit(3);
    InputQueue::Get().Push(TypedText{L"LINE"});
    Transcript::Get().AddLine(L"a line");
    ASSERT_EQ(StatusProgress().Start(L"counting", 0, 10), 0);

    ResetProcessState();

    EXPECT_EQ(DocumentManager::Get().Current(), nullptr);
    EXPECT_TRUE(DocumentManager::Get().All().empty());
    EXPECT_FALSE(window.Exists());
    EXPECT_TRUE(TopWindows().empty());
    EXPECT_FALSE(IsQuitPending());
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    EXPECT_TRUE(Transcript::Get().Lines().empty());
    EXPECT_FALSE(StatusProgress().IsShown());
}

TEST(ProcessStateReset, PutsRunWideSettingsBack)
{
    ASSERT_TRUE(DocumentManager::Get().New());
    const std::filesystem::path startRoot = HostRoot();
    const int startOsmode = GetVarInt(L"OSMODE");
    ResetProbeSysVarListener listener;
    AddEditorReactor(&listener);
    ASSERT_EQ(SetVarInt(L"OSMODE", startOsmode == 0 ? 1 : 0), Status::Normal);
    ASSERT_EQ(listener.heard, 1);
    SetHostRoot(startRoot / "elsewhere");
    SetLastSystemError(5);
    SetTolerance({1e-3, 1e-3});
    Clock::Get().SetMode(ClockMode::RealTime);
    (void)SetSelectionFunction([](std::wstring_view, const Point3d*, const Point3d*,
                                  const CodedList*, SelectionSetName&,
                                  const SelectionPrompts*) { return Status::Ok; });

    ResetProcessState();

    EXPECT_EQ(GetVarInt(L"OSMODE"), startOsmode);
    EXPECT_EQ(HostRoot(), startRoot) << "found again from the environment";
    EXPECT_EQ(LastSystemError(), 0);
    EXPECT_EQ(GetTolerance().equalPoint, Tolerance{}.equalPoint);
    EXPECT_EQ(GetTolerance().equalVector, Tolerance{}.equalVector);
    EXPECT_EQ(Clock::Get().Mode(), ClockMode::Virtual);
    EXPECT_FALSE(SetSelectionFunction({})) << "the built-in selection again";
    (void)SetVarInt(L"OSMODE", startOsmode == 0 ? 1 : 0);
    EXPECT_EQ(listener.heard, 1) << "editor reactors are gone";
    ResetSysVars();
}

}  // namespace
}  // namespace host::testing

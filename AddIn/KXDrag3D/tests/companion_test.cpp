// The companion window driven by the drag framework's notifications: the order in which it
// calls its steps (proved with a recording steps object), the settings it saves and gives back
// around a drag, the rise keyword by option, the section drawing, the edit box's Escape and the
// context-menu entries.
#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kxdrag3d::CKxDrag3D;

// Steps that write their names, in call order, to a log.
class RecordingSteps : public kxdrag3d::CompanionSteps {
public:
    // The log is kept by reference, so the vector must outlive this object. The fixture's m_log
    // does, since companions are locals of the test bodies.
    explicit RecordingSteps(std::vector<std::string>& log) : m_log(log) {}
    void ApplyViewportGuard(CKxDrag3D&) override { m_log.push_back("viewport guard"); }
    void StartInputMonitor(CKxDrag3D&) override { m_log.push_back("monitor on"); }
    void StopInputMonitor(CKxDrag3D&) override { m_log.push_back("monitor off"); }
    void SwitchLinkOffWithout3dView(CKxDrag3D&) override { m_log.push_back("link check"); }
    void InstallSelection(CKxDrag3D&) override { m_log.push_back("selection on"); }
    void RestoreSelection(CKxDrag3D&) override { m_log.push_back("selection off"); }
    void Offer3dDrawing(CKxDrag3D&, dragdata&) override { m_log.push_back("offer 3D"); }
    void TurnRiseCentreLine(CKxDrag3D&, dragdata&) override { m_log.push_back("turn line"); }
    void ClearStepSets(CKxDrag3D&) override { m_log.push_back("clear step sets"); }
    void StartJoin(CKxDrag3D&, dragdata&) override { m_log.push_back("join"); }

private:
    std::vector<std::string>& m_log;
};

// A drag owner that takes every step.
class OwnerWindow : public host::Window {
public:
    OwnerWindow() { Create({.text = L"owner", .style = host::style::kPopup, .rect = {0, 0, 9, 9}}); }
    host::LResult OnMessage(host::Message& m) override
    {
        // The test is a numeric range: each id from DRAGMSG_MOVE up to DRAGMSG_SAMPLE is answered
        // 0, and ids outside it get the default handling.
        return m.id >= DRAGMSG_MOVE && m.id <= DRAGMSG_SAMPLE ? 0 : Default(m);
    }
};

class CompanionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    // RunDrag registers the companion's address and does not take it back, and the companion is a
    // local of the test body, gone by now. Clearing the registration keeps a later drag from
    // notifying a destroyed window.
    void TearDown() override { CDrag::notifyWnd(nullptr); }

    // Builds a companion whose drag row follows from the two texts: option decides whether and how
    // drags are followed, running stands in for the command the host reports. Its steps write to
    // m_log.
    std::unique_ptr<CKxDrag3D> MakeCompanion(const wchar_t* option, const wchar_t* running)
    {
        kxdrag3d::CompanionSources sources;
        const std::wstring command = running;
        // The command is captured as a copy, because the companion calls this function after
        // MakeCompanion has returned.
        sources.runningCommand = [command] { return command; };
        auto companion =
            std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(option));
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to
        // return the companion.
        EXPECT_TRUE(companion->CreateHidden({}));
        companion->SetSteps(std::make_unique<RecordingSteps>(m_log));
        return companion;
    }

    // Layer "A" in the drawing, made current.
    void MakeLayerCurrent(const wchar_t* name)
    {
        host::ObjectId layer;
        // A failed ASSERT in this helper leaves the helper only; the calling test goes on.
        ASSERT_EQ(ApiComn_GetLayerID(&m_doc->GetDatabase(), name, &layer), 0);
        ASSERT_EQ(host::SetVarString(L"CLAYER", name), host::Status::Normal);
    }

    // Runs a drag owned by a window: a move, an accepted point, then Enter.
    int RunDrag(CKxDrag3D& companion)
    {
        CDrag::notifyWnd(&companion);
        OwnerWindow owner;
        CDrag drag;
        drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        // The whole input is queued ahead, because Dynamic runs the drag to its end before it
        // returns and nothing could be pushed meanwhile.
        auto& input = host::InputQueue::Get();
        input.Push(host::CursorMove{{5, 5, 0}});
        input.Push(host::PickAtPoint{{10, 10, 0}});
        input.Push(host::EnterKey{});
        return drag.Dynamic(&owner, L"point");
    }

    host::Document* m_doc = nullptr;
    // Filled by RecordingSteps through its reference. A test that looks at one phase only clears
    // it just before that phase.
    std::vector<std::string> m_log;
};

// Runs a whole drag through the framework instead of calling the companion's methods, so the log
// also shows which notifications arrive and when.
TEST_F(CompanionTest, FollowedDragCallsTheStepsInTheirOrder)
{
    auto companion = MakeCompanion(L"ON,UCS", L"KX_MAKE_DUCT");
    RunDrag(*companion);
    // The whole vector is compared, so a missing, extra or swapped call fails. "turn line" and
    // "join" are not in it and must not happen in this drag; the one accepted point makes the
    // offer twice.
    const std::vector<std::string> expected = {
        "viewport guard", "monitor on",                      // preparation
        "viewport guard", "selection on", "link check",      // start
        "offer 3D",       "offer 3D",                        // the accepted point
        "monitor off",    "clear step sets", "selection off",  // end
    };
    EXPECT_EQ(m_log, expected);
    // The row outlives the drag while the drag pointer does not, so RunningDrag, not Row, tells
    // whether a drag is being followed.
    EXPECT_EQ(companion->Row(), 2);
    EXPECT_EQ(companion->RunningDrag(), nullptr) << "forgotten at the end";
}

// Two cases fail by the option (empty or OFF) with a followed command, two by the command with ON
// set. Each must end with row -1.
TEST_F(CompanionTest, UnfollowedCommandsAndAnOptionWithoutOnAreIgnored)
{
    struct Case {
        const wchar_t* option;
        const wchar_t* running;
    };
    const Case cases[] = {{L"", L"KX_MAKE_DUCT"}, {L"OFF", L"KX_MAKE_DUCT"}, {L"ON", L"LINE"},
                          {L"ON", L"KX_PIPE_OTHER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " / " << c.running);
        // The log belongs to the fixture and would otherwise carry the calls of the previous case
        // into this one.
        m_log.clear();
        auto companion = MakeCompanion(c.option, c.running);
        RunDrag(*companion);
        EXPECT_EQ(companion->Row(), -1);
        // Guard and monitor calls are accepted because they belong to the preparation, which runs
        // before the start rejects the drag. A selection, link check, offer or step-set call would
        // mean the drag was followed after all.
        for (const std::string& step : m_log)
            EXPECT_TRUE(step == "viewport guard" || step == "monitor on" || step == "monitor off")
                << step;
    }
}

// Three rounds on one companion: start and cancel, start and end, then a start with layer 0
// already current. Both ways out of a drag have to give the layer back.
TEST_F(CompanionTest, LayerZeroIsCurrentDuringTheDragAndTheUsersLayerAfter)
{
    MakeLayerCurrent(L"A");
    auto companion = MakeCompanion(L"ON", L"KX_MAKE_DUCT");
    dragdata data;
    companion->Prepare(data);
    companion->Start(data);
    EXPECT_EQ(host::GetVarString(L"CLAYER"), L"0");
    ASSERT_TRUE(companion->SavedLayer());
    companion->Cancel(data);
    EXPECT_EQ(host::GetVarString(L"CLAYER"), L"A") << "after a cancel";

    // A second start without another Prepare must save layer "A" afresh, as the cancel has already
    // used up the first saved value.
    companion->Start(data);
    EXPECT_EQ(host::GetVarString(L"CLAYER"), L"0");
    companion->End(data);
    EXPECT_EQ(host::GetVarString(L"CLAYER"), L"A") << "after the end";

    ASSERT_EQ(host::SetVarString(L"CLAYER", L"0"), host::Status::Normal);
    companion->Start(data);
    // An empty SavedLayer is how the companion notes that there is nothing to give back; End then
    // leaves CLAYER as it is.
    EXPECT_FALSE(companion->SavedLayer()) << "layer 0 current: nothing saved";
    companion->End(data);
    EXPECT_EQ(host::GetVarString(L"CLAYER"), L"0");
}

TEST_F(CompanionTest, DisplayUpdateSwitchIsOffDuringTheDragAndRestoredAfter)
{
    // The switch is a process-wide global, so the test sets its own starting value before the
    // companion saves it.
    gblComn_acedUpdateDisplay = 1;
    auto companion = MakeCompanion(L"ON", L"KX_MAKE_PIPE");
    dragdata data;
    companion->Start(data);
    EXPECT_EQ(gblComn_acedUpdateDisplay, 0);
    companion->End(data);
    EXPECT_EQ(gblComn_acedUpdateDisplay, 1);
    // The same check once more through the framework's notifications, which also include the
    // preparation and an accepted point.
    RunDrag(*companion);
    EXPECT_EQ(gblComn_acedUpdateDisplay, 1) << "after a whole drag";
}

// Looks for the keyword in the drag's options after Start. Duct rows need ",UCS"; pipe rows need
// both ",UCS" and ",SPPIPE", so "ON,SPPIPE" fails for want of the first; KX_MAKE_CRACK gets none
// even with both.
TEST_F(CompanionTest, RiseKeywordByRowAndOption)
{
    struct Case {
        const wchar_t* option;
        const wchar_t* running;
        bool offered;
    };
    const Case cases[] = {
        {L"ON,UCS", L"KX_MAKE_DUCT", true},
        {L"ON", L"KX_ROOT_DUCT", false},
        {L"ON,UCS", L"KX_MAKE_PIPE", false},  // pipes need ",SPPIPE" too
        {L"ON,UCS,SPPIPE", L"KX_ROOT_PIPE", true},
        {L"ON,SPPIPE", L"KX_MAKE_PIPE", false},
        {L"ON,UCS,SPPIPE", L"KX_MAKE_CRACK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " / " << c.running);
        auto companion = MakeCompanion(c.option, c.running);
        // A new drag for each case, so an option added in one pass cannot be found in the next.
        CDrag drag;
        drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        dragdata data;
        // Start adds the keyword to the drag it finds here, which is the one whose options are
        // read below.
        data.drag = &drag;
        companion->Start(data);
        bool offered = false;
        // Keyword and text must match in the same option. The results are or-ed together, so its
        // place among other options does not matter.
        for (const DragOption& option : drag.Options())
            offered = offered || (option.keyword == L"SE" && option.text == L"振上げ有効(SE)");
        EXPECT_EQ(offered, c.offered);
        companion->End(data);
    }
}

TEST_F(CompanionTest, SectionDrawingNeverEntersThe3dDrag)
{
    host::SummaryInfo info = m_doc->GetDatabase().GetSummaryInfo();
    // info is a copy; the changed revision number reaches the drawing only through SetSummaryInfo,
    // which has to come before the companion reads it.
    info.revisionNumber = L"断面図";
    ASSERT_EQ(m_doc->GetDatabase().SetSummaryInfo(info), host::Status::Ok);
    auto companion = MakeCompanion(L"ON", L"KX_MAKE_DUCT");
    dragdata data;
    companion->Prepare(data);
    // The preparation still picks the duct row. It is Start that finds the section drawing and
    // drops the row to -1, after which a step is answered 1.
    EXPECT_EQ(companion->Row(), 2);
    companion->Start(data);
    EXPECT_EQ(companion->Row(), -1);
    EXPECT_EQ(companion->Step(data, 0), 1) << "an ignored step";
}

TEST_F(CompanionTest, EscapeInTheEditBoxEndsTheDragAtTheNextStep)
{
    auto companion = MakeCompanion(L"ON", L"KX_MAKE_DUCT");
    dragdata data;
    companion->Start(data);
    // Set directly, in place of an Escape key in the edit box. The flag works once: the next Step
    // answers -1 and clears it, the one after answers 0.
    companion->EditBoxFlag() = 1;
    EXPECT_EQ(companion->Step(data, 0), -1);
    EXPECT_EQ(companion->EditBoxFlag(), 0);
    EXPECT_EQ(companion->Step(data, 0), 0) << "the step after goes on";
    companion->End(data);
}

TEST_F(CompanionTest, ReworkRowsLeaveTheStepToTheOwner)
{
    auto companion = MakeCompanion(L"ON", L"KX_REJOB1");
    dragdata data;
    companion->Start(data);
    // Start makes calls of its own; clearing here leaves only what Step would add, which must be
    // nothing.
    m_log.clear();
    // The same answer, 1, as for an ignored step, here from a drag that was started under a rework
    // command.
    EXPECT_EQ(companion->Step(data, 0), 1);
    EXPECT_TRUE(m_log.empty());
    companion->End(data);
}

TEST_F(CompanionTest, MenuEntryLinkTogglesAndSwitchesTheDrag)
{
    auto companion = MakeCompanion(L"ON,SYNC", L"KX_MAKE_DUCT");
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    dragdata data;
    data.drag = &drag;
    companion->Start(data);
    host::Menu menu;
    ASSERT_EQ(companion->BuildMenu(&menu), &menu);
    ASSERT_EQ(menu.Count(), 1);
    EXPECT_EQ(menu.ItemText(0), L"３Ｄ連動");
    EXPECT_EQ(menu.ItemId(0), 12000);

    // One choice has three effects to check: the pane style, a new keyword among the drag's
    // options and the option keyword in the drag's data.
    companion->HandleMenu(12000);
    EXPECT_EQ(companion->PaneStyle(), 8);
    bool offered = false;
    for (const DragOption& option : drag.Options())
        offered = offered || option.keyword == L"KX$3D";
    EXPECT_TRUE(offered);
    // Read from the drag's own data, not from the local one passed to Start: the companion reaches
    // the drag through data.drag.
    EXPECT_EQ(drag.Data().optionKeyword, L"仮");

    EXPECT_EQ(companion->InterferenceFlag(), 0);
    // This id is handled although the menu built above holds only the link entry. Two calls bring
    // the flag from 0 to 1 and back, which shows a toggle.
    companion->HandleMenu(12004);
    EXPECT_EQ(companion->InterferenceFlag(), 1);
    companion->HandleMenu(12004);
    EXPECT_EQ(companion->InterferenceFlag(), 0);
    companion->HandleMenu(20200);  // passes through: nothing changes
    EXPECT_EQ(companion->InterferenceFlag(), 0);
    companion->End(data);
}

// No drag is started here, so these entries must work without one. The texts are compared exactly,
// with the leading apostrophe and the closing space.
TEST_F(CompanionTest, MenuEntriesSendTheirCommandTexts)
{
    auto companion = MakeCompanion(L"ON,SYNC,EXMODE", L"KX_MAKE_DUCT");
    struct Case {
        unsigned id;
        int joinState;
        const wchar_t* sent;
    };
    const Case cases[] = {{12001, 0, L"'joint "}, {12001, 1, L"'ejoin "},
                          {12002, 0, L"'cmove "}, {12003, 0, L"'smove "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Emptied in each pass, so that a size of 1 proves this choice sent one text and no more.
        m_doc->PendingStrings().clear();
        // The same id 12001 sends one of two commands by this state: 0 gives "'joint ", 1 gives
        // "'ejoin ".
        companion->JoinState() = c.joinState;
        companion->HandleMenu(c.id);
        ASSERT_EQ(m_doc->PendingStrings().size(), 1u);
        EXPECT_EQ(m_doc->PendingStrings().front().text, c.sent);
    }
    m_doc->PendingStrings().clear();
    companion->HandleMenu(20200);
    EXPECT_TRUE(m_doc->PendingStrings().empty()) << "left to the main plug-in's handler";
}

// Covers an option without SYNC and one with SYNC but no started drag. The same menu object serves
// both, as it must still be empty after the first.
TEST_F(CompanionTest, MenuIsEmptyWithoutSyncOrWithoutADrag)
{
    auto plain = MakeCompanion(L"ON", L"KX_MAKE_DUCT");
    host::Menu menu;
    plain->BuildMenu(&menu);
    EXPECT_EQ(menu.Count(), 0) << "link state 2";
    auto sync = MakeCompanion(L"ON,SYNC", L"KX_MAKE_DUCT");
    sync->BuildMenu(&menu);
    EXPECT_EQ(menu.Count(), 0) << "no drag runs";
}

}  // namespace

namespace {

// Installs no recording steps: the test below judges by the companion's state. It sends the
// messages itself, so no registration has to be cleared afterwards.
class CompanionNestingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host::DocumentManager::Get().New()); }
};

// A drag begun inside the followed one (the route move of a palette) is its owner's alone: its
// end leaves the followed drag and its saved settings in place, its pick and keyword answers
// are the owner's.
TEST_F(CompanionNestingTest, NestedDragIsLeftToItsOwner)
{
    kxdrag3d::CompanionSources sources;
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_PIPE"); };
    CKxDrag3D companion(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
    ASSERT_TRUE(companion.CreateHidden({}));
    // Set before the outer start, which saves this value and writes 0. It may come back only with
    // the outer end.
    gblComn_acedUpdateDisplay = 1;
    CDrag outer;
    outer.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    // No Dynamic call runs here, so each data gets its drag pointer by hand. It lets the companion
    // tell the outer drag's messages from the inner one's.
    outer.Data().drag = &outer;
    CDrag inner;
    inner.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    inner.Data().drag = &inner;
    // Sends a notification as the framework would, with the address of the drag's data in the
    // second parameter, and returns the companion's answer.
    const auto send = [&](CDrag& drag, host::MessageId id, host::WParam wParam) {
        return host::Send(companion.Handle(), id, wParam,
                          reinterpret_cast<host::LParam>(&drag.Data()));
    };
    send(outer, DRAGMSG_START, 1);
    send(outer, DRAGMSG_START, 0);
    ASSERT_EQ(companion.RunningDrag(), &outer);
    // The inner drag goes through the same two start messages while the outer one is running; they
    // must neither replace the running drag nor save the settings again.
    send(inner, DRAGMSG_START, 1);
    send(inner, DRAGMSG_START, 0);
    // The value sent in comes back unchanged, so the companion leaves the owner's answer as it
    // was.
    EXPECT_EQ(send(inner, DRAGMSG_LOCATE, 7), 7) << "the owner's pick answer";
    // If this end were taken for the followed drag's, the running drag would be forgotten and the
    // display switch would already be 1 in the checks below.
    send(inner, DRAGMSG_END, 0);
    EXPECT_EQ(companion.RunningDrag(), &outer);
    EXPECT_EQ(gblComn_acedUpdateDisplay, 0) << "still the followed drag's";
    EXPECT_TRUE(inner.Options().empty()) << "no keyword offered to the nested drag";
    send(outer, DRAGMSG_END, 0);
    EXPECT_EQ(companion.RunningDrag(), nullptr);
    EXPECT_EQ(gblComn_acedUpdateDisplay, 1);
}

}  // namespace

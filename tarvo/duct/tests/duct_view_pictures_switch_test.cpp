// The duct palette's hand-overs: combo notifications and typed list texts, the plan/section switch
// while a route is dragged into the other drawing of a pair, and a part path from another window
// that the palette opens on or continues with.
#include "duct_palette_drawing_fixture.h"
#include "hostutil/drag/drag.h"
#include "tarvo/duct/palette/duct_view_view_switch.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The tests expect these values as the control id of a click: the drag test compares the whole
// list of clicks with 236, the pending-part test compares only the last click with 413.
constexpr int kSwitchTestPlanSection = 236;
constexpr int kSwitchTestDraw = 413;

// The button clicks posted to the palette, seen before its own procedure takes them.
struct PaletteClickLog {
    // Control ids in order of arrival. PostedClicks empties the list, so each reading covers only
    // what was clicked since the one before.
    std::vector<int> buttons;
    // The procedure that the recorder replaced. Messages are passed on to it, and TearDown puts it
    // back.
    host::WindowProc palette = nullptr;
};
PaletteClickLog& PaletteClicks()
{
    // A window procedure is a plain function with no test object at hand, so the log is a static
    // that outlives each test. SetUp therefore has to reset it.
    static PaletteClickLog log;
    return log;
}
host::LResult RecordPaletteClicks(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                                  host::LParam lParam)
{
    // In a command message the high word holds the notification code and the low word the control
    // id. Commands with another code pass through unrecorded.
    if (id == host::msg::kCommand &&
        host::HighWord(wParam) == static_cast<unsigned>(host::notify::kButtonClicked))
        PaletteClicks().buttons.push_back(static_cast<int>(host::LowWord(wParam)));
    // Recorded or not, the message goes on, so the palette still reacts to its clicks as usual.
    return PaletteClicks().palette(w, id, wParam, lParam);
}

class DuctViewSwitchTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        // The reset has to come before the procedure is replaced: done afterwards, it would wipe
        // the saved procedure that the recorder calls.
        PaletteClicks() = {};
        PaletteClicks().palette = Palette().Handle().ReplaceProcedure(&RecordPaletteClicks);
    }
    void TearDown() override
    {
        (void)Palette().Handle().ReplaceProcedure(PaletteClicks().palette);
        // The base goes last, so the palette has its own procedure back before the rest of the
        // fixture is taken down.
        DuctPaletteDrawingTest::TearDown();
    }
    // The buttons clicked once the queue has run.
    std::vector<int> PostedClicks()
    {
        // The clicks are posted rather than sent, so they reach the recorder only when the queue
        // runs.
        host::PumpUntilIdle();
        std::vector<int> clicks = PaletteClicks().buttons;
        PaletteClicks().buttons.clear();
        return clicks;
    }
    // A plan drawing with the test's drawing as its section "A"; the plan is current.
    host::Document* MakePlanOfSection()
    {
        auto& manager = host::DocumentManager::Get();
        host::Document* plan = manager.Adopt(host::Database::CreateDefault());
        // Two calls: the first hands over the plan alone, the second attaches the test's drawing
        // to it under the name "A". The failures are EXPECTs because gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection section{L"A", doc, 0.0, {}, {}};
        EXPECT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
        EXPECT_EQ(manager.SetCurrent(*plan), host::Status::Ok);
        return plan;
    }
    std::vector<std::wstring> SentCommands(host::Document& d)
    {
        // The texts are read in queue order and stay queued, so a test that checks several cases
        // must clear the queue itself.
        std::vector<std::wstring> texts;
        for (const auto& pending : d.PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
};

TEST_F(DuctViewSwitchTest, ComboNotificationsGoToTheirHandlers)
{
    CopySampleLibrary();
    duct::DuctOptions().realDecimals = 0;
    const host::WindowHandle fl = Control(ids::kFLList);
    struct Case {
        const char* what;
        int code;
        const wchar_t* fl;  // m_strFL afterwards
    };
    // 2700.6 tells the three outcomes apart: stored as typed it stays 2700.6, committed with no
    // decimals it becomes 2700 (rounding would give 2701), and an ignored notification leaves
    // "before".
    const Case cases[] = {
        {"edit change stores the text as typed", host::notify::kComboEditChange, L"2700.6"},
        {"focus lost commits it", host::notify::kComboKillFocus, L"2700"},
        {"drop-down is ignored", host::notify::kComboDropDown, L"before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_strFL = L"before";
        (void)fl.SetText(L"2700.6");
        // The argument is packed like that of a command message, id low and code high. The result
        // is 1 even for the drop-down that changes nothing.
        EXPECT_EQ(Palette().OnComboNotify(host::MakeWParam(ids::kFLList, c.code)), 1);
        EXPECT_EQ(Palette().m_strFL, c.fl);
    }
    // A selection change: the hatch list's row names its pattern from the table.
    Palette().m_strDivision = L"角ダクト";
    Palette().m_strUse = L"給気";
    Palette().m_strType = L"低圧";
    Palette().m_strMaterial = L"GI";
    Palette().FillHatchPatterns(0);
    Choose(ids::kHatchPatternList, 1);
    EXPECT_EQ(Palette().OnComboNotify(
                  host::MakeWParam(ids::kHatchPatternList, host::notify::kComboSelChange)),
              1);
    EXPECT_EQ(Palette().m_strHatchPattern, L"ANSI37");
}

TEST_F(DuctViewSwitchTest, TypedTextsGoToTheirMembers)
{
    struct Case {
        int id;
        // A pointer to member, so that one loop body can check a different text of the palette for
        // each control.
        std::wstring CDuctView::*member;
    };
    const Case cases[] = {
        {ids::kDivisionList, &CDuctView::m_strDivision},
        {ids::kUseList, &CDuctView::m_strUse},
        {ids::kRiserList, &CDuctView::m_strRiser},
        {ids::kDiameterList, &CDuctView::m_strSizeD},
        {ids::kFLList, &CDuctView::m_strFL},
        {ids::kWidthList, &CDuctView::m_strSizeW},
        {ids::kHeightList, &CDuctView::m_strSizeH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        (void)Control(c.id).SetText(L"typed");
        DuctView_StoreControlText(&Palette(), c.id);
        EXPECT_EQ(Palette().*c.member, L"typed");
    }
    // The width control still holds "typed" from the loop, so a stray store into the width would
    // replace this 400. Neither an unmapped id nor a null palette may do that.
    Palette().m_strSizeW = L"400";
    DuctView_StoreControlText(&Palette(), ids::kHatchPatternList);  // not one of them
    DuctView_StoreControlText(nullptr, ids::kWidthList);
    EXPECT_EQ(Palette().m_strSizeW, L"400");

    // A riser choice other than the first shuts the even connection off.
    Fill(ids::kRiserList, {L"無", L"有", L"45"});
    // Ticked first, so that row 1 can be seen to clear the check as well as disable it.
    SetChecked(ids::kEqualConnectCheck, true);
    Choose(ids::kRiserList, 1);
    DuctView_StoreControlText(&Palette(), ids::kRiserList);
    EXPECT_FALSE(Checked(ids::kEqualConnectCheck));
    EXPECT_FALSE(Control(ids::kEqualConnectCheck).IsEnabled());
    EXPECT_FALSE(Control(ids::kEqualWidthList).IsEnabled());
    // Back on the first row the check can be used again.
    Choose(ids::kRiserList, 0);
    DuctView_StoreControlText(&Palette(), ids::kRiserList);
    EXPECT_TRUE(Control(ids::kEqualConnectCheck).IsEnabled());
}

TEST_F(DuctViewSwitchTest, DraggingIntoTheSectionSwitchesOnlyAxisParallelRoutes)
{
    const host::ObjectId along =
        duct->DuctPiece(L"RTM-01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
    const host::ObjectId upright =
        duct->DuctPiece(L"RTM-02", {0, 0, 0}, {0, 1000, 0}, 400, 300, 2500);
    // Equal steps of 1000 in x and y give 45 degrees, parallel to neither axis. A correction of 45
    // degrees makes it parallel whichever way it turns: 45 - 45 = 0, 45 + 45 = 90.
    const host::ObjectId slanted =
        duct->DuctPiece(L"RTM-03", {0, 0, 0}, {1000, 1000, 0}, 400, 300, 2500);
    const host::ObjectId stand =
        duct->Fitting(L"RBS-01", {0, 0, 0}, {{0, 0, 0}}, {}, 400, 300, 2500);
    const host::ObjectId elbow = duct->Fitting(L"RBL-01", {0, 0, 0}, {{0, 0, 0}, {200, 200, 0}},
                                               {L"VsNo:1"}, 400, 300, 2500);
    // The pieces are drawn first: the section drawing is not current once the plan is.
    host::Document* plan = MakePlanOfSection();
    // Adopted but never given to CSecCtrl, so it is neither a plan nor a section.
    host::Document* lone = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    struct Case {
        const char* what;
        host::Document* current;
        host::Document* other;
        host::ObjectId pending;
        host::ObjectIdList pieces;
        double correctionDeg;
        bool follow;
        bool switches;
    };
    // Both the pending part and the last route piece count. With a pending piece along x, a
    // slanted last piece still prevents the switch; with a last piece along x, a pending elbow
    // does. Only the way into the section depends on the angle: from section to plan the slanted
    // piece switches too.
    const Case cases[] = {
        {"along x into the section", plan, doc, along, {along}, 0.0, true, true},
        {"along y into the section", plan, doc, upright, {along, upright}, 0.0, true, true},
        {"a 45-degree piece stays in plan", plan, doc, slanted, {slanted}, 0.0, true, false},
        {"a 45-degree last piece stays in plan", plan, doc, along, {slanted}, 0.0, true, false},
        {"the correction angle turns it axis-parallel",
         plan,
         doc,
         along,
         {slanted},
         45.0,
         true,
         true},
        {"a stand duct", plan, doc, stand, {slanted, stand}, 0.0, true, true},
        {"a fitting", plan, doc, elbow, {along}, 0.0, true, false},
        {"back into the plan whatever the angle", doc, plan, slanted, {slanted}, 0.0, true, true},
        {"a drawing of neither kind", plan, lone, along, {along}, 0.0, true, false},
        {"the same drawing", plan, plan, along, {along}, 0.0, true, false},
        {"no route pieces yet", plan, doc, along, {}, 0.0, true, false},
        {"no part to continue from", plan, doc, host::ObjectId{}, {along}, 0.0, true, false},
        {"not following documents", plan, doc, along, {along}, 0.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_pendingObjectId = c.pending;
        Palette().m_routePieceIds = c.pieces;
        Palette().m_bFollowDocuments = c.follow;
        // The angle is shared state, so each case sets it; otherwise the 45 degrees of one case
        // would carry over into the next.
        duct::DuctPaletteGlobals().sectionOptionAngle = c.correctionDeg;
        Palette().OnDragOverOtherDocument(c.current, c.other);
        // The whole list is compared, so a switch means exactly one click. Reading it also empties
        // the log for the next case.
        EXPECT_EQ(PostedClicks(),
                  c.switches ? std::vector<int>{kSwitchTestPlanSection} : std::vector<int>{});
    }
}

TEST_F(DuctViewSwitchTest, APickedPartOpensItsPaletteOrJoinsTheDrawing)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    struct Case {
        const char* what;
        std::wstring path;
        bool drawing;
        // 0 when the palette is opened by commands, 1 when the part joins the running drawing, -1
        // when the path is refused.
        int result;
        std::vector<std::wstring> commands;
        std::wstring pending;  // the pending part path afterwards
    };
    // An accepted path is kept from below the parts folder on, whatever the case of that folder's
    // name. A folder gets a closing backslash; a table does not, and its file name is put in
    // capitals (GI.csv becomes GI.CSV). Dots are resolved before the check:
    // C:/kx/Parts/経路/../../../a is C:/a, outside the library, and is refused even while drawing.
    const Case cases[] = {
        {"a bus-duct folder",
         L"C:\\kx\\Parts\\経路\\バスダクト\\幹線\\一般\\標準\\アルミ",
         false,
         0,
         {L"KX_VIEW_BUSDUCT ", L"KX_VIEW_DUCT_S2 "},
         L"\\経路\\バスダクト\\幹線\\一般\\標準\\アルミ\\"},
        {"a duct table",
         L"c:\\KX\\parts\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI\\GI.csv",
         false,
         0,
         {L"KX_VIEW_DUCT ", L"KX_VIEW_DUCT_S2 "},
         L"\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI\\GI.CSV"},
        {"while drawing",
         L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気",
         true,
         1,
         {},
         L"\\経路\\ダクト\\角ダクト\\給気\\"},
        {"up out of the library", L"C:\\kx\\Parts\\..\\..\\Windows\\a.dxf", false, -1, {}, L"kept"},
        {"another drive", L"D:\\経路\\ダクト\\角ダクト", false, -1, {}, L"kept"},
        {"a network path", L"\\\\server\\経路\\ダクト", false, -1, {}, L"kept"},
        {"slashes and dots", L"C:/kx/Parts/経路/../../../a", true, -1, {}, L"kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->PendingStrings().clear();
        host::Transcript::Get().Clear();
        // A refused path must leave this value as it is.
        duct::DuctPaletteGlobals().followedPartPath = L"kept";
        SetChecked(ids::kSingleDoubleCheck, false);
        CDrag drag;
        // A non-null drag is what makes the palette count as drawing.
        Palette().m_pDrag = c.drawing ? &drag : nullptr;
        EXPECT_EQ(Palette().OpenWithPartPath(c.path, 1), c.result);
        // The drag ends with this round of the loop, so the palette must not keep its address.
        Palette().m_pDrag = nullptr;
        EXPECT_EQ(SentCommands(*doc), c.commands);
        EXPECT_EQ(duct::DuctPaletteGlobals().followedPartPath, c.pending);
        // The check starts cleared and ends ticked only where the palette was opened; joining a
        // drawing or being refused leaves it clear.
        EXPECT_EQ(Checked(ids::kSingleDoubleCheck), c.result == 0) << "the line state follows";
        const auto& lines = host::Transcript::Get().Lines();
        const bool refusedLine =
            std::any_of(lines.begin(), lines.end(), [](const std::wstring& line) {
                return line.find(L"部品フォルダの外") != std::wstring::npos;
            });
        // The transcript line is required for a refusal and forbidden for the other results.
        EXPECT_EQ(refusedLine, c.result == -1);
    }
}

TEST_F(DuctViewSwitchTest, APendingPartStartsTheDrawing)
{
    CopySampleLibrary();
    // Nothing pending: nothing happens.
    duct::DuctPaletteGlobals().followedPartPath.clear();
    Palette().ContinueWithPendingPart();
    EXPECT_TRUE(PostedClicks().empty());
    // The pending part's division is chosen and drawing starts.
    Choose(ids::kDivisionList, 0);
    // Row 0 was chosen above, so the move to row 1 can only come from the division named in this
    // path.
    duct::DuctPaletteGlobals().followedPartPath = L"\\経路\\ダクト\\丸ダクト\\";
    Palette().ContinueWithPendingPart();
    EXPECT_EQ(Chosen(ids::kDivisionList), 1);
    const std::vector<int> clicks = PostedClicks();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // clicked.
    ASSERT_FALSE(clicks.empty());
    // Other clicks may come before it, but the one that starts drawing has to be the last.
    EXPECT_EQ(clicks.back(), kSwitchTestDraw);
}

}  // namespace
}  // namespace tarvo::testing

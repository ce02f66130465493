// The heights a vertical fitting and a riser symbol take from the pieces around them, and the
// palette's height when a route continues from a placed part.
#include "tarvo/duct/piece/route_height_attrs.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "traced_3d_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The parts stand in a section drawing and the heights belong to their linked plan parts. The
// functions are called with section ids, and the results are read from the plan parts, which
// Linked hands out through its last parameter.
class FittingHeightAttrsTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        // Heights are compared as text, so they must be written without decimals.
        duct::DuctOptions().realDecimals = 0;
    }
    // A section part in "A" linked to a new plan part of the same name and attributes.
    host::ObjectId Linked(const std::wstring& name, host::Point3d a, host::Point3d b,
                          const Attributes& planAttributes, host::ObjectId* planPart = nullptr)
    {
        // Parts are added to two drawings here, and the locks last until the function returns.
        const EditLocks locks(*this);
        // Straight pieces are built from their two ends, other parts from an insertion point and
        // two connection marks. The section part below is built the same way, so the pair matches
        // in shape.
        const host::ObjectId target = name.starts_with(L"RT")
                                          ? planParts->Piece(name, a, b, 2, planAttributes)
                                          : planParts->PartAt(name, a, {a, b}, 2, planAttributes);
        // The section part is given no heights. A value such as 2500 can then have reached a
        // fitting only by way of the plan.
        const host::ObjectId part = name.starts_with(L"RT") ? partsA->Piece(name, a, b, 2)
                                                            : partsA->PartAt(name, a, {a, b}, 2);
        EXPECT_EQ(KxceComn_SetPlane(target, part, nullptr, kPlaneLinkApp), 0);
        if (planPart != nullptr)
            *planPart = target;
        return part;
    }
};

TEST_F(FittingHeightAttrsTest, AVerticalFittingTakesTheLevelOfItsOnePieceAndTheRiseToTheOther)
{
    struct Case {
        const char* what;
        host::Point3d fittingEnd;  // the fitting runs from (0,0) to here
        bool secondPiece;          // a second piece touches the fitting
        bool elRoute;
        const wchar_t* s401;
        const wchar_t* selv;
        const wchar_t* s304;
        int reports;
    };
    // The piece ending at (0, 0) touches the fitting and gives it S401 2500 and SELV 3700. The
    // other part's level is 3000, so the rise S304 is 3000 - 2500 = 500. An offset of 0.4 over
    // 1000 is about 0.02 degrees off and still counts as vertical. With EL_ROUTE on, SELV keeps
    // its 0 while the other two are written.
    const Case cases[] = {
        {"up at 90 degrees", {0, 1000, 0}, false, false, L"2500", L"3700", L"500", 3},
        {"down at 270 degrees", {0.4, -1000, 0}, false, false, L"2500", L"3700", L"500", 3},
        {"with EL_ROUTE the elevation stays", {0, 1000, 0}, false, true, L"2500", L"0", L"500", 3},
        {"running at 0 degrees: nothing", {1000, 0, 0}, false, false, L"0", L"0", L"0", 0},
        {"at 45 degrees: nothing", {1000, 1000, 0}, false, false, L"0", L"0", L"0", 0},
        {"two pieces touch it: nothing", {0, 1000, 0}, true, false, L"0", L"0", L"0", 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().elRoute = c.elRoute;
        // Nothing removes the parts of earlier rows, so each row gets names of its own.
        const std::wstring tag = std::to_wstring(++row);
        host::ObjectId fittingPlan;
        const host::ObjectId fitting =
            Linked(L"RBL-F" + tag, {0, 0, 0}, c.fittingEnd,
                   {{L"S401", L"0"}, {L"SELV", L"0"}, {L"S304", L"0"}}, &fittingPlan);
        const host::ObjectId piece = Linked(L"RT-Q" + tag, {-1000, 0, 0}, {0, 0, 0},
                                            {{L"S401", L"2500"}, {L"SELV", L"3700"}});
        const host::ObjectId other =
            Linked(L"RBL-P" + tag, {0, 3000, 0}, {0, 4000, 0}, {{L"S401", L"3000"}});
        host::ObjectIdList pieces{piece, other};
        // With a second piece at (0, 0) there is no single piece to take the level from, so the
        // fitting is left alone.
        if (c.secondPiece)
            pieces.push_back(Linked(L"RT-R" + tag, {0, 0, 0}, {-500, 500, 0}, {}));
        // The call starts from the section drawing, as the ids it gets belong there.
        MakeCurrent(*sectionA);
        SetDebugLevel(10);
        // Cleared after the parts are built, so that the reports counted below come from this one
        // call.
        host::Transcript::Get().Clear();
        DuctCore_SetFittingHeightAttrs(fitting, other, pieces);
        EXPECT_EQ(Traced3DReports(), c.reports);
        EXPECT_EQ(DuctCore_GetValueAttID(fittingPlan, L"S401"), c.s401);
        EXPECT_EQ(DuctCore_GetValueAttID(fittingPlan, L"SELV"), c.selv);
        EXPECT_EQ(DuctCore_GetValueAttID(fittingPlan, L"S304"), c.s304);
        // The heights are written to the plan, yet the section drawing must still be the current
        // one afterwards.
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        MakeCurrent(*plan);
    }
}

TEST_F(FittingHeightAttrsTest, TheRiserUnderASlopedSymbolStandsAtTheNearerEndOfItsRise)
{
    struct Case {
        const char* what;
        const wchar_t* middleName;
        const wchar_t* middleLevel;
        const wchar_t* lastName;
        const wchar_t* s401;  // the riser's afterwards (1000 rising 2000 before)
        const wchar_t* s304;
    };
    // The riser runs from 1000 to 1000 + 2000 = 3000. A symbol at 2800 is 200 from the top, so the
    // bottom stays and the rise becomes 2800 - 1000 = 1800. At 1200 it is 200 from the bottom, so
    // the riser starts there and rises 3000 - 1200 = 1800. At 2900 the rise is 1900. The last two
    // rows keep 1000 and 2000 because a part in the chain is of the wrong kind.
    const Case cases[] = {
        {"the symbol nearer the top: the bottom stays", L"RBSL-B", L"2800", L"RT-A", L"1000",
         L"1800"},
        {"the symbol nearer the bottom: the riser moves up", L"RBSL-B", L"1200", L"RT-A", L"1200",
         L"1800"},
        {"a 45-degree symbol", L"RB4-B", L"2900", L"RT-A", L"1000", L"1900"},
        {"no straight piece last: nothing", L"RBSL-B", L"1200", L"RBL-A", L"1000", L"2000"},
        {"an elbow between: nothing", L"RBL-B", L"1200", L"RT-A", L"1000", L"2000"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring tag = std::to_wstring(++row);
        host::ObjectId riserPlan;
        // The riser's two ends coincide because it stands upright and shows as one point in the
        // plan.
        const host::ObjectId riser = Linked(L"RBS-C" + tag, {0, 0, 0}, {0, 0, 0},
                                            {{L"S401", L"1000"}, {L"S304", L"2000"}}, &riserPlan);
        const host::ObjectId middle =
            Linked(c.middleName + tag, {0, 0, 0}, {500, 0, 0}, {{L"S401", c.middleLevel}});
        const host::ObjectId last =
            Linked(c.lastName + tag, {500, 0, 0}, {1500, 0, 0}, {{L"S401", L"2800"}});
        SetDebugLevel(10);
        host::Transcript::Get().Clear();
        {
            // This function is handed the plan document directly, and the caller holds the locks
            // while it writes. They are released before the results are read.
            const EditLocks locks(*this);
            DuctCore_FitRiserToMiddlePiece(plan, {riser, middle, last});
        }
        EXPECT_EQ(DuctCore_GetValueAttID(riserPlan, L"S401"), c.s401);
        EXPECT_EQ(DuctCore_GetValueAttID(riserPlan, L"S304"), c.s304);
        EXPECT_EQ(Traced3DReports(), 2) << "the symbol and the riser, whatever their kinds";
    }
}

TEST_F(FittingHeightAttrsTest, TwoPiecesOrNoDocumentChangeNothing)
{
    host::ObjectId riserPlan;
    const host::ObjectId riser = Linked(L"RBS-C1", {0, 0, 0}, {0, 0, 0},
                                        {{L"S401", L"1000"}, {L"S304", L"2000"}}, &riserPlan);
    const host::ObjectId middle = Linked(L"RBSL-B1", {0, 0, 0}, {500, 0, 0}, {{L"S401", L"1200"}});
    const host::ObjectId last = Linked(L"RT-A1", {500, 0, 0}, {1500, 0, 0}, {});
    SetDebugLevel(10);
    host::Transcript::Get().Clear();
    const EditLocks locks(*this);
    DuctCore_FitRiserToMiddlePiece(plan, {middle, last});
    DuctCore_FitRiserToMiddlePiece(nullptr, {riser, middle, last});
    EXPECT_EQ(DuctCore_GetValueAttID(riserPlan, L"S401"), L"1000");
    // No report at all means both calls stopped before looking at the parts. A list of three with
    // unsuitable kinds would still have produced two.
    EXPECT_EQ(Traced3DReports(), 0);
}

// The part, the palette's level list and the engine's route height are set up together, since
// continuing from a part reads the first and changes the other two.
class ContinueHeightTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        // The list and the palette text start at the same level, 100, which no row expects after a
        // change. A change made to just one of them therefore shows.
        Fill(ids::kFLList, {L"100", L"5000"});
        Choose(ids::kFLList, 0);
        Palette().m_strFL = L"100";
        part = duct->PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
                            {{L"S401", L"2500"}, {L"S122", L"300"}});
        // A part of a linked route: its link record's last field is set.
        duct->SetLink(part, L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|");
    }
    // The request flag, the level asked for, with the elbow length 200, the new height 400 and
    // the clearance 100.
    bool Continue(int& request, int mode, bool vertical, double target)
    {
        double elbowLength = 200.0;
        return DuctCore_ContinueHeightFromPart(part, request, mode, vertical ? 1 : 0, 0, 400.0, 0,
                                               target, 0, 0.0, elbowLength, 100.0);
    }

    host::ObjectId part;
};

TEST_F(ContinueHeightTest, TheTargetPicksTheLevelBelowOrAboveThePart)
{
    struct Case {
        const char* what;
        int mode;
        bool vertical;
        double target;
        int request;
        bool changed;
        const wchar_t* fl;  // afterwards, also the list's selection
    };
    // Level 2500, section 300. Along: below 2200, reference 2700, above 3100. Vertical: below
    // 2100, reference 2500, above 2800.
    const Case cases[] = {
        {"below the reference", 0, false, 2400, 0, true, L"2200"},
        {"above the reference", 0, false, 2900, 0, true, L"3100"},
        {"at the reference without a request", 0, false, 2700, 0, false, L"100"},
        {"at the reference with a request: above", 0, false, 2700, 1, true, L"3100"},
        {"far below with a request", 0, false, 1000, 1, true, L"2200"},
        {"far above with a request", 0, false, 5000, 1, true, L"3100"},
        {"vertical, above", 3, true, 2600, 0, true, L"2800"},
        {"vertical, below", 3, true, 2300, 0, true, L"2100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row may have moved the level, so the text, the selection and both engine
        // heights are put back first.
        Palette().m_strFL = L"100";
        Choose(ids::kFLList, 0);
        // The two heights differ so that the check can tell whether the current one was kept (999)
        // or replaced by the previous one (2000).
        duct::DuctEngine().routeHeight = 999.0;
        duct::DuctEngine().lastRouteHeight = 2000;
        int request = c.request;
        // The return value tells whether a level was chosen. It is false in the row at the
        // reference without a request, where the palette stays at 100.
        EXPECT_EQ(Continue(request, c.mode, c.vertical, c.target), c.changed);
        EXPECT_EQ(request, 0) << "the request is consumed";
        EXPECT_EQ(Palette().m_strFL, c.fl);
        EXPECT_EQ(SelectedText(ids::kFLList), c.fl);
        EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, c.request != 0 ? 2000.0 : 999.0)
            << "a request outside both ranges takes the previous route height back";
    }
}

TEST_F(ContinueHeightTest, OtherModesAndUnlinkedPartsAreLeftAlone)
{
    struct Case {
        const char* what;
        int mode;
        bool vertical;
        bool linked;
    };
    // Mode 0 goes with the vertical flag off and mode 3 with it on, so each is tried with the
    // wrong flag. Mode 1 is not handled with the flag off either.
    const Case cases[] = {
        {"mode 0 with the vertical flag", 0, true, true},
        {"mode 3 without it", 3, false, true},
        {"mode 1", 1, false, true},
        {"a part without a link", 0, false, false},
    };
    // It has the same level and section as the linked part, so the missing link record is what
    // turns it away and not a missing height.
    const host::ObjectId unlinked = duct->PartAt(L"RT-002", {0, 0, 0}, {{0, 0, 0}}, std::nullopt,
                                                 {{L"S401", L"2500"}, {L"S122", L"300"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's part is replaced and not put back, so the unlinked row has to stay last in
        // the table.
        if (!c.linked)
            part = unlinked;
        int request = 1;
        EXPECT_FALSE(Continue(request, c.mode, c.vertical, 2400));
        // A call that does not apply must leave the request pending, whereas an accepted one sets
        // it to 0.
        EXPECT_EQ(request, 1) << "untouched";
        EXPECT_EQ(Palette().m_strFL, L"100");
    }
}

}  // namespace
}  // namespace tarvo::testing

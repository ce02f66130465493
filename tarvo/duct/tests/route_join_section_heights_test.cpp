// The section-drawing steps of the route continuation's joins: the heights a joined fitting or
// riser-end symbol takes from the pieces at its two ends, and the flip of a rectangular piece
// joined across the section.
#include "tarvo/duct/route/route_join_section_piece.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The tests change settings held in the engine and option state outside the fixture, so set-up and
// tear-down both belong here and not in single tests.
class RouteJoinSectionHeightsTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        // Heights are compared as text, and the expected strings are whole numbers such as "2500".
        // The setting comes after the base SetUp, so it holds whatever the base has set.
        duct::DuctOptions().realDecimals = 0;
    }
    void TearDown() override
    {
        // Rows below leave a base angle of 30, EL_ROUTE on and a located part behind. Resetting
        // them here also covers a test that a failed ASSERT ends early, because TearDown still
        // runs then.
        duct::DuctEngine().route.BaseAngle = 0.0;
        duct::DuctOptions().elRoute = false;
        duct::DuctEngine().route.LocatedObject = host::ObjectId::kNull;
        LinkedDrawingsTest::TearDown();
    }
    // A part of section "A" linked to a new plan part of the same name; the section part
    // carries sectionAttributes, the plan part planAttributes.
    host::ObjectId Linked(const std::wstring& name, host::Point3d a, host::Point3d b,
                          const Attributes& planAttributes, host::ObjectId* planPart = nullptr,
                          const Attributes& sectionAttributes = {},
                          const host::StringList* planeExtras = nullptr)
    {
        // The locks last for the whole helper, over the parts built in both drawings and the link
        // between them, and end on return. Callers that group parts or write records take their
        // own locks in a short block.
        const EditLocks locks(*this);
        // An "RT" name makes a route piece between a and b. Other names, such as "RBL-" or
        // "RBSL-", make a part placed at a with a and b as its points, so the prefix a test picks
        // decides what gets built.
        const bool piece = name.starts_with(L"RT");
        const host::ObjectId target = piece
                                          ? planParts->Piece(name, a, b, 2, planAttributes)
                                          : planParts->PartAt(name, a, {a, b}, 2, planAttributes);
        const host::ObjectId part = piece ? partsA->Piece(name, a, b, 2, sectionAttributes)
                                          : partsA->PartAt(name, a, {a, b}, 2, sectionAttributes);
        // The plan part goes first and the section part second; planeExtras are the items kept
        // after the plan handle, null for none. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_EQ(KxceComn_SetPlane(target, part, planeExtras, kPlaneLinkApp), 0);
        // The section part is the return value because joins work on it. The plan part is handed
        // out separately for tests that check or prepare the plan side.
        if (planPart != nullptr)
            *planPart = target;
        return part;
    }
    // The join of the route pieces to located, in the section drawing or (section false) as in
    // a plan.
    int Join(host::ObjectIdList& pieces, host::ObjectId located, bool section)
    {
        // The located part is no member of the call: the join finds it through the engine state,
        // so it must be set before JoinLocatedPart runs.
        duct::DuctEngine().route.LocatedObject = located;
        duct::ContinueCall call;
        call.pieces = &pieces;
        // Taken before the join, because the join appends the located part to the same list.
        call.piecesAtEntry = static_cast<int>(pieces.size());
        call.sectionDrawing = section;
        int result = -1;
        // Section A is made current whatever the section argument says, so a "plan" join differs
        // from the others only in the flag. The plan is made current again before returning.
        MakeCurrent(*sectionA);
        result = duct::JoinLocatedPart(call, {0, 0, 0});
        MakeCurrent(*plan);
        return result;
    }
};

TEST_F(RouteJoinSectionHeightsTest, AJoinedUprightFittingTakesTheRiseToThePartAtItsFarEnd)
{
    // The fitting takes the route piece's levels, 2500 and 3700, and S304 takes the rise from the
    // piece to the far part: 3000 - 2500 = 500. The elevations give the same rise, 4200 - 3700 =
    // 500.
    struct Case {
        const char* what;
        const wchar_t* name;  // the joined part
        bool farPart;         // a part of the fitting's group meets its far end
        bool section;         // the join is made in the section drawing
        // The values expected on the fitting's plan part. All three start as "0", so "0" in a row
        // means that the join left them alone.
        const wchar_t* s401;
        const wchar_t* selv;
        const wchar_t* s304;
    };
    const Case cases[] = {
        {"a fitting", L"RBL-F", true, true, L"2500", L"3700", L"500"},
        {"an RBSL symbol", L"RBSL-F", true, true, L"2500", L"3700", L"500"},
        {"an RBST symbol", L"RBST-F", true, true, L"2500", L"3700", L"500"},
        {"nothing at the far end", L"RBL-F", false, true, L"0", L"0", L"0"},
        {"in a plan drawing", L"RBL-F", true, false, L"0", L"0", L"0"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows lie 10000 apart and carry the row number in their names, so the parts of one row
        // cannot meet or be mistaken for those of another.
        const double x = 10000.0 * ++row;
        const std::wstring tag = std::to_wstring(row);
        host::ObjectId fittingPlan;
        // Only the plan parts are given heights; the section parts are built without attributes.
        // The expected values therefore show that the join reads and writes through the link from
        // section to plan.
        const host::ObjectId fitting =
            Linked(c.name + tag, {x, 0, 0}, {x, 1000, 0},
                   {{L"S401", L"0"}, {L"SELV", L"0"}, {L"S304", L"0"}}, &fittingPlan);
        const host::ObjectId piece = Linked(L"RT-Q" + tag, {x - 1000, 0, 0}, {x, 0, 0},
                                            {{L"S401", L"2500"}, {L"SELV", L"3700"}});
        // The far part: at the fitting's far end, or away from it.
        const double farY = c.farPart ? 1000.0 : 1500.0;
        const host::ObjectId far = Linked(L"RT-P" + tag, {x, farY, 0}, {x, farY + 1000, 0},
                                          {{L"S401", L"3000"}, {L"SELV", L"4200"}});
        {
            const EditLocks locks(*this);
            // The route piece is left out of the group, since the join gets it through the pieces
            // list.
            partsA->Group(L"*", {fitting, far});
        }
        host::ObjectIdList pieces{piece};
        // The join succeeds and the fitting is added to the list in each row, also where the
        // heights stay "0". A missing far part is no failure of the join.
        EXPECT_EQ(Join(pieces, fitting, c.section), 1);
        EXPECT_EQ(DuctCore_GetValueAttID(fittingPlan, L"S401"), c.s401);
        EXPECT_EQ(DuctCore_GetValueAttID(fittingPlan, L"SELV"), c.selv);
        EXPECT_EQ(DuctCore_GetValueAttID(fittingPlan, L"S304"), c.s304);
        EXPECT_EQ(pieces, (host::ObjectIdList{piece, fitting}));
    }
}

TEST_F(RouteJoinSectionHeightsTest, TheFarPartIsTheGroupMemberAtAPointTheRouteLeavesFree)
{
    const host::ObjectId fitting = Linked(L"RBL-G", {0, 0, 0}, {0, 1000, 0}, {});
    const host::ObjectId piece = Linked(L"RT-G", {-1000, 0, 0}, {0, 0, 0}, {});
    const host::ObjectId far = Linked(L"RT-H", {0, 1000, 0}, {0, 2000, 0}, {});
    const host::ObjectId lone = Linked(L"RBL-L", {5000, 0, 0}, {5000, 1000, 0}, {});
    {
        const EditLocks locks(*this);
        // The lone fitting stays outside the group. The piece is in it, so that it can be found
        // itself once the route no longer claims its point.
        partsA->Group(L"*", {piece, fitting, far});
    }
    MakeCurrent(*sectionA);
    // The fitting's points are tried in order. With the piece as the route, (0, 0) is taken and
    // (0, 1000) leads to the far part; with an empty route, (0, 0) is free and comes first, which
    // gives the piece.
    EXPECT_EQ(duct::FarPartOfFitting(fitting, {piece}), far);
    EXPECT_TRUE(duct::FarPartOfFitting(fitting, {piece, far}).IsNull()) << "both ends taken";
    EXPECT_EQ(duct::FarPartOfFitting(fitting, {}), piece) << "the first free point's part";
    EXPECT_TRUE(duct::FarPartOfFitting(lone, {piece}).IsNull()) << "no route group";
    MakeCurrent(*plan);
}

TEST_F(RouteJoinSectionHeightsTest, ARectangularUprightPieceFlipsByItsPlanAngleAndPlacement)
{
    // The plan angle is turned by the section's side and the flip is 1 when the result is upright;
    // a piece placed alone gets the opposite. Side C: 90 + 180 = 270 is upright, so 1, and alone
    // makes it 0.
    struct Case {
        const char* what;
        // Only an upright section piece is decided. The third row runs downward, which counts as
        // upright too.
        host::Point3d end;  // the section piece runs from (x, 0) to (x, 0) + end
        const wchar_t* shape;
        // Side F carries its reference angle as a second item, and the rows give BaseAngle the
        // same 30 degrees: 120 - 30 = 90 flips, 90 - 30 = 60 does not.
        host::StringList plane;  // the KX_PLANE items after the plan handle
        double baseAngle;
        const wchar_t* planAngle;
        const wchar_t* alone;
        // 1 and 0 set the flip; -1 means that the piece does not decide it and the present flip
        // stays.
        int flip;
    };
    const Case cases[] = {
        {"side A, upright in the plan, not alone", {0, 1000, 0}, L"KAKU", {L"A"}, 0, L"90", L"0", 1},
        {"side A, level in the plan, not alone", {0, 1000, 0}, L"KAKU", {L"A"}, 0, L"0", L"0", 0},
        {"side A, level in the plan, alone", {0, -1000, 0}, L"KAKU", {L"A"}, 0, L"0", L"1", 1},
        {"side B turns 0 to 90", {0, 1000, 0}, L"KAKU", {L"B"}, 0, L"0", L"0", 1},
        {"side C turns 90 to 270, alone", {0, 1000, 0}, L"KAKU", {L"C"}, 0, L"90", L"1", 0},
        {"side D turns 180 to 90", {0, 1000, 0}, L"KAKU", {L"D"}, 0, L"180", L"0", 1},
        {"side F less the base angle: 120 to 90", {0, 1000, 0}, L"KAKU", {L"F", L"30"}, 30,
         L"120", L"0", 1},
        {"side F less the base angle: 90 to 60", {0, 1000, 0}, L"KAKU", {L"F", L"30"}, 30, L"90",
         L"0", 0},
        {"a round piece keeps the flip", {0, 1000, 0}, L"MARU", {L"A"}, 0, L"90", L"0", -1},
        {"a level piece keeps the flip", {1000, 0, 0}, L"KAKU", {L"A"}, 0, L"90", L"0", -1},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double x = 10000.0 * ++row;
        host::ObjectId planPiece;
        // The inputs are spread over both drawings: the shape S016 sits on the section piece, the
        // side in its link, and the angle and placement in a record on the plan piece.
        const host::ObjectId piece =
            Linked(L"RT-S" + std::to_wstring(row), {x, 0, 0}, {x + c.end.x, c.end.y, 0}, {},
                   &planPiece, {{L"S016", c.shape}}, &c.plane);
        {
            const EditLocks locks(*this);
            const host::StringList para{L"角ﾀﾞｸﾄ", std::wstring(L"複線角度:") + c.planAngle,
                                        std::wstring(L"単独配置:") + c.alone};
            // Without this record the row would have no plan angle to work from, so a failed write
            // ends the test.
            ASSERT_EQ(hostutil::WriteXDataStrings(planPiece, duct::kDuctParaRecordApp, para),
                      hostutil::XDataWrite::Written);
        }
        duct::DuctEngine().route.BaseAngle = c.baseAngle;
        MakeCurrent(*sectionA);
        EXPECT_EQ(duct::SectionFlipForPiece(piece), c.flip);
        MakeCurrent(*plan);
    }
}

TEST_F(RouteJoinSectionHeightsTest, TheLastLevelSymbolsTakeTheJoinedPiecesLevelWhenItRunsLevel)
{
    // When the located piece runs level, the "RBS-" symbol takes the piece's 2600 while the
    // "RBSX-" symbol takes the palette's 2400. When it runs upright, both take the palette's
    // values.
    struct Case {
        const char* what;
        host::Point3d end;  // the located piece runs from (x, 0) to (x, 0) + end
        // SELV is written only with EL_ROUTE on. The first row has it off, so both symbols keep
        // the "1" they were built with.
        bool elRoute;
        const wchar_t* riserS401;  // an "RBS-" riser symbol
        const wchar_t* riserSelv;
        const wchar_t* otherS401;  // an "RBSX" level symbol
        const wchar_t* otherSelv;
    };
    const Case cases[] = {
        {"level: the riser takes the piece's level", {1000, 0, 0}, false, L"2600", L"1", L"2400",
         L"1"},
        {"level with EL_ROUTE: and its elevation", {-1000, 0, 0}, true, L"2600", L"3800",
         L"2400", L"3600"},
        {"upright: the palette's level for both", {0, 1000, 0}, true, L"2400", L"3600", L"2400",
         L"3600"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().elRoute = c.elRoute;
        const double x = 10000.0 * ++row;
        const std::wstring tag = std::to_wstring(row);
        host::ObjectId riser, other, located;
        {
            const EditLocks locks(*this);
            riser = partsA->PartAt(L"RBS-" + tag, {x, 0, 0}, {{x, 0, 0}}, 2,
                                   {{L"S401", L"1"}, {L"SELV", L"1"}});
            other = partsA->PartAt(L"RBSX-" + tag, {x, 500, 0}, {{x, 500, 0}}, 2,
                                   {{L"S401", L"1"}, {L"SELV", L"1"}});
            located = partsA->Piece(L"RT-J" + tag, {x, 0, 0}, {x + c.end.x, c.end.y, 0}, 2,
                                    {{L"S401", L"2600"}, {L"SELV", L"3800"}});
        }
        MakeCurrent(*sectionA);
        // The piece's direction and levels are read before the join's commit replaces it.
        duct::SetSectionJoinLevels(duct::PieceLineDegrees(located), {riser, other, located},
                                   L"2400", L"3600", L"2600", L"3800");
        MakeCurrent(*plan);
        EXPECT_EQ(DuctCore_GetValueAttID(riser, L"S401"), c.riserS401);
        EXPECT_EQ(DuctCore_GetValueAttID(riser, L"SELV"), c.riserSelv);
        EXPECT_EQ(DuctCore_GetValueAttID(other, L"S401"), c.otherS401);
        EXPECT_EQ(DuctCore_GetValueAttID(other, L"SELV"), c.otherSelv);
        EXPECT_EQ(DuctCore_GetValueAttID(located, L"S401"), L"2600") << "the piece is kept";
    }
}

}  // namespace
}  // namespace tarvo::testing

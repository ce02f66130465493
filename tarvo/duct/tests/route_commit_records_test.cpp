// The records and bookkeeping of committed route objects: KX_LINK by the single/double-line
// switch, the first commit's anonymous route group, S390 after equipment and the hatching of a
// fitting of material 3.
#include "route_commit_fixture.h"

#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/db/group.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Gives the single, double and current pairs distinct values, so a record shows which pair landed
// in which place.
duct::RouteLinkFields Fields(const wchar_t* shape, bool doubleLine)
{
    duct::RouteLinkFields fields;
    fields.shape = shape;
    fields.division = L"一般";
    fields.useCode = L"SA";
    fields.singleLinetype = L"HIDDEN";
    fields.singleLineweight = L"25";
    fields.doubleLinetype = L"CONTINUOUS";
    fields.doubleLineweight = L"50";
    fields.currentLinetype = L"DASHED";
    fields.currentLineweight = L"35";
    fields.doubleLine = doubleLine;
    return fields;
}

// The record is a row of fields ended by '|': after shape, division, use code and an empty field
// come the rectangular flag, the single pair, the double pair and the switch. The current pair
// stands in for the pair whose mode is on: double lines give HIDDEN|25|DASHED|35|1, single lines
// DASHED|35|CONTINUOUS|50|0.
TEST(RouteLinkRecord, TakesTheCurrentPairForTheModeThatIsOn)
{
    duct::RouteCommitSummary plain;
    duct::RouteCommitSummary transition;
    transition.transition = true;
    duct::RouteCommitSummary teeD;
    teeD.teeD = true;
    struct Case {
        const char* what;
        duct::RouteLinkFields fields;
        duct::RouteCommitSummary summary;
        // The last record, which matters by summary: a plain one ignores it, while a transition
        // returns it unchanged, even if it has fewer fields than a new record.
        const wchar_t* last;
        const wchar_t* expected;
    };
    // The rectangular flag follows the shape, 1 for 角ダクト and 0 for 丸ダクト. The tee-D row is the
    // exception, with 1 for a round duct.
    const Case cases[] = {
        {"double lines: the double pair is the current one", Fields(L"角ダクト", true), plain, L"",
         L"2|角ダクト|一般|SA||1|HIDDEN|25|DASHED|35|1|"},
        {"single lines: the single pair is the current one", Fields(L"角ダクト", false), plain,
         L"", L"2|角ダクト|一般|SA||1|DASHED|35|CONTINUOUS|50|0|"},
        {"a round duct is not rectangular", Fields(L"丸ダクト", false), plain, L"",
         L"2|丸ダクト|一般|SA||0|DASHED|35|CONTINUOUS|50|0|"},
        {"a plain record ignores the last one", Fields(L"丸ダクト", true), plain, L"2|old|",
         L"2|丸ダクト|一般|SA||0|HIDDEN|25|DASHED|35|1|"},
        {"a transition keeps the last record", Fields(L"角ダクト", true), transition, L"2|old|",
         L"2|old|"},
        {"a tee-D without one fixes the flag at 1", Fields(L"丸ダクト", false), teeD, L"",
         L"2|丸ダクト|一般|SA||1|DASHED|35|CONTINUOUS|50|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(duct::RouteLinkRecord(c.fields, c.summary, c.last), c.expected);
    }
}

class RouteCommitRecordsTest : public RouteCommitTest {
protected:
    // Reports missing link data but does not stop the test. A count other than one string gives an
    // empty text, which then fails the caller's comparison.
    static std::wstring Link(host::ObjectId id)
    {
        host::StringList strings;
        EXPECT_EQ(hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, strings),
                  hostutil::XDataRead::Found);
        return strings.size() == 1 ? strings[0] : L"";
    }
};

TEST_F(RouteCommitRecordsTest, APieceCarriesTheLinkOfTheSwitchAndTheFirstCommitMakesAGroup)
{
    Palette().m_strSingleLinetype = L"HIDDEN";
    Palette().m_strSingleLineWeight = L"25";
    Palette().m_strDoubleLinetype = L"CONTINUOUS";
    Palette().m_strDoubleLineWeight = L"50";
    // Read at run time, because the expected record has to carry whatever linetype and weight are
    // current in the drawing.
    const std::wstring linetype = KxComn_GetCurCeltype();
    const std::wstring weight = KxComn_GetCurLineWeight();
    struct Case {
        bool doubleLine;
        std::wstring expected;
    };
    const Case cases[] = {
        {true, L"2|角ダクト|一般|SA||1|HIDDEN|25|" + linetype + L"|" + weight + L"|1|"},
        {false, L"2|角ダクト|一般|SA||1|" + linetype + L"|" + weight + L"|CONTINUOUS|50|0|"},
    };
    double y = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleLine ? "double lines" : "single lines");
        // Makes both passes a first commit. With the group remembered in the commit state or
        // listed in the palette from the pass before, the checks for exactly one new group would
        // no longer test that.
        duct::ResetRouteCommitState();
        Palette().m_routeGroupIds.clear();
        UseDoubleLine(c.doubleLine);
        // Puts the two lines at y = 21000 and 22000, so the second does not meet the first.
        y += 1000;
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {1000, y, 0}));
        host::ObjectIdList route;
        Commit(route);
        ASSERT_EQ(route.size(), 1u);
        EXPECT_EQ(Link(route[0]), c.expected);
        // The route's first object makes its group: anonymous, listed in the palette.
        const host::ObjectId group = RootComn_GetRootGroups2(route[0], 2);
        // The same id has to turn up in three places: as the piece's root group, as the only entry
        // of the palette's list and in the commit state.
        ASSERT_FALSE(group.IsNull());
        EXPECT_EQ(Palette().m_routeGroupIds, (host::ObjectIdList{group}));
        auto opened = host::OpenForRead<host::Group>(group);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->IsAnonymous());
        EXPECT_EQ(duct::DuctEngine().routeCommit.routeGroup, group);
    }
}

TEST_F(RouteCommitRecordsTest, APieceAfterEquipmentRecordsHowFarItsLevelLiesFromThePort)
{
    // The fan's port 1 lies 150 above its level 2500 (SPP1); the palette draws at FL 2500.
    ASSERT_NO_FATAL_FAILURE(PreviewLine({500, 0, 0}, {500, -1500, 0}));
    // The route already holds the fan, so the piece is committed as following equipment and
    // becomes route[1].
    host::ObjectIdList route{run.fan};
    Point3d end;
    Commit(route, &end);
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(Attr(route[1], L"S401"), L"2500");
    // Port height minus piece level: (2500 + 150) - 2500 = 150, positive when the port is the
    // higher one. S304 below is the drawn length, from y = 0 to y = -1500.
    EXPECT_EQ(Attr(route[1], L"S390"), L"150");
    EXPECT_EQ(Attr(route[1], L"S304"), L"1500");
    EXPECT_NEAR(end.x, 500.0, 1e-9);
    EXPECT_NEAR(end.y, -1500.0, 1e-9);
    // The level is stored together with the flag that says it is known, so both have to be set by
    // the commit.
    EXPECT_EQ(duct::DuctEngine().routeCommit.lastPieceLevel, 2500.0);
    EXPECT_TRUE(duct::DuctEngine().routeCommit.lastPieceLevelKnown);
}

// Material 3 overrides the switch that turns hatching off, but only with double lines; the third
// row has the material and still gets no hatch.
TEST_F(RouteCommitRecordsTest, AFittingOfMaterialThreeIsHatchedEvenWithHatchingOff)
{
    ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
    Palette().m_strHatchPattern = L"ANSI31";
    duct::DuctPaletteGlobals().ductHatch = 0;
    struct Case {
        const char* what;
        const wchar_t* material;
        bool doubleLine;
        bool hatched;
    };
    const Case cases[] = {
        {"material 3, double lines", L"材質:3", true, true},
        {"material 1, double lines", L"材質:1", true, false},
        {"material 3, single lines", L"材質:3", false, false},
    };
    double x = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 2000;
        UseDoubleLine(c.doubleLine);
        const host::ObjectId placed =
            duct->Fitting(L"RBL-H", {x, 0, 0}, {{x - 200, 0, 0}, {x, 200, 0}}, {}, 400, 300, 2500);
        // Four edges that close a square of 400 by 400, so the fitting has an outline that can be
        // hatched.
        duct->AddOutline(placed, {{{-200, -200, 0}, {200, -200, 0}},
                                  {{200, -200, 0}, {200, 200, 0}},
                                  {{200, 200, 0}, {-200, 200, 0}},
                                  {{-200, 200, 0}, {-200, -200, 0}}});
        // Taken from the placed reference before the preview, since the hatch is looked for in
        // this block definition after the commit.
        const host::ObjectId block =
            host::OpenForRead<host::BlockReference>(placed)->BlockRecordId();
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(placed));
        // The third text carries the material that decides about the hatch. The whole list has to
        // come back from KX_DUCTPARA below, whether the fitting is hatched or not.
        duct::DuctEngine().ductParaLists[0] = {L"角エルボ", L"VsNo:1", c.material};
        host::ObjectIdList route;
        Commit(route);
        ASSERT_EQ(route.size(), 1u);
        EXPECT_EQ(!HatchMarkers(block).empty(), c.hatched);
        host::StringList para;
        EXPECT_EQ(hostutil::ReadXDataStrings(route[0], L"KX_DUCTPARA", para),
                  hostutil::XDataRead::Found);
        EXPECT_EQ(para, (host::StringList{L"角エルボ", L"VsNo:1", c.material}));
    }
}

}  // namespace
}  // namespace tarvo::testing

// A level section route carried into the plan after its commit, for each section side the
// palette shows: the plan piece turns by the side (B 90, C 180, D 270, F the base angle), and
// the links it leaves resolve in the other document both ways.
#include "hostutil/drag/drag.h"
#include "linked_mirror_fixture.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Carries a three-part section route into a paired plan drawing once for each palette side and
// checks the plan piece that results. The fixture lends its own drag object to the shared palette,
// because the carry-over is handed the palette and the picked point is set in that drag. The test
// links just the bend to a plan fitting beforehand, so the last piece starts without a
// counterpart. After the carry-over it follows the handle texts in the KX_PLANE records from
// section to plan and back, then compares end points, level and view centre.
class SectionMirrorSidesTest : public SectionMirrorTest {
protected:
    void SetUp() override
    {
        SectionMirrorTest::SetUp();
        Palette().m_pDrag = &m_drag;
    }
    void TearDown() override
    {
        // The palette holds the address of a fixture member, so it is cleared before the member
        // goes away with the fixture.
        Palette().m_pDrag = nullptr;
        SectionMirrorTest::TearDown();
    }
    // A handle has meaning only within one database, so the caller must name the document the link
    // points into. Text that is no handle and a handle the database does not know both give a null
    // id.
    static host::ObjectId Resolve(host::Document& document, const std::wstring& handleText)
    {
        const auto handle = host::Handle::FromText(handleText);
        if (!handle)
            return {};
        const auto id = document.GetDatabase().IdFromHandle(*handle);
        return id.HasValue() ? *id : host::ObjectId();
    }
    CDrag m_drag;
};

TEST_F(SectionMirrorSidesTest, ALevelPieceTurnsBySideAndItsLinksResolveBothWays)
{
    // Only the F case uses this angle; B, C and D turn by fixed angles whatever it is.
    duct::DuctEngine().baseAngleDeg = 30.0;
    struct Case {
        const wchar_t* side;  // the code the palette's direction row gives
        double planDeg;
    };
    const Case cases[] = {{L"B", 90}, {L"C", 180}, {L"D", 270}, {L"F", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side));
        ShowDirection(c.side);
        // A level run, a bend and a level piece of 1000 picked at (2000, 2500); the bend's plan
        // counterpart at (500, 500).
        host::ObjectIdList route;
        host::ObjectId planBend;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {2000, 2500, 0}));
            planBend = duct->Fitting(L"RBL-P01", {500, 500, 0}, {{500, 500, 0}},
                                     {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planBend});
            // The bend's link gives the new plan piece its starting point, (500, 500).
            PointTo(route[1], planBend);
        }
        m_drag.Data().point = {2000, 2500, 0};
        RunIn(*section,
              [&] { DuctCore_SyncLinkedDrawing(route, &Palette(), nullptr, 0, nullptr); });

        const host::StringList link = Record(route.back(), L"KX_PLANE");
        const bool free = std::wstring(c.side) == L"F";
        ASSERT_EQ(link.size(), free ? 3u : 2u) << "handle, side, and the base angle for F";
        EXPECT_EQ(link[1], c.side);
        if (free) {
            EXPECT_EQ(link[2], L"30.0");
        }
        const host::ObjectId piece = Resolve(*plan, link[0]);
        ASSERT_FALSE(piece.IsNull()) << "the section piece's link resolves in the plan";
        EXPECT_TRUE(duct::PartNameOf(piece).starts_with(L"RT"));
        const host::StringList back = Record(piece, L"KX_PLANE");
        ASSERT_FALSE(back.empty());
        EXPECT_EQ(Resolve(*section, back[0]), route.back())
            << "the plan piece's link resolves in the section";
        EXPECT_TRUE(InDuctGroup(piece));

        const std::vector<Point3d> ends = duct::LengthPointsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        // The section length of 1000 is laid off from the bend at the side's angle: B ends at
        // (500, 1500), C at (-500, 500), D at (500, -500) and F at about (1366, 1000).
        const double rad = c.planDeg * std::numbers::pi / 180.0;
        const Point3d far{500 + 1000 * std::cos(rad), 500 + 1000 * std::sin(rad), 0};
        // Either order of the two end points is accepted, as the test fixes only where the piece
        // lies.
        const bool forward = NearPoint(ends[0], {500, 500, 0}) && NearPoint(ends[1], far);
        const bool backward = NearPoint(ends[1], {500, 500, 0}) && NearPoint(ends[0], far);
        EXPECT_TRUE(forward || backward)
            << ends[0].x << "," << ends[0].y << " " << ends[1].x << "," << ends[1].y;
        EXPECT_EQ(Attr(piece, L"S401"), L"2500");
        EXPECT_NEAR(host::DocumentView(*plan).center.x, far.x, 1e-6) << "centred on the new end";
        EXPECT_NEAR(host::DocumentView(*plan).center.y, far.y, 1e-6);
    }
}

}  // namespace
}  // namespace tarvo::testing

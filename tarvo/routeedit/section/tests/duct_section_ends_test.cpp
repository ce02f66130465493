// Where duct bands and risers end in a duct section: a band meets the section piece of the
// fitting at its end and is cut back to it, a riser reaches the piece of the fitting it stands
// on. Run through the entry the section commands call, with the builders the plug-in's reset
// registers.
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/tests/duct_route_builder.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

// The tests build plan parts, run the section over them and follow the KX_PLANE links to the
// pieces it made. They then compare the ends of a band with the connection points of the fitting's
// piece. The pieces stay in the drawing between runs, and both the work data and the pending
// section id outlive a run, so a test that draws a second section has to clear them first.
class DuctSectionEndsTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // The setting names the view direction table by its installed path. The file itself is
        // copied into the test's system folder below, so both are needed.
        UseSettingsText("ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("視方向.txt"),
                      SystemDir() / fs::u8path("視方向.txt"));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
        // A section id left pending by an earlier test would otherwise still be set when this one
        // starts.
        ClearPendingSectionId();
        // The builder needs the drawing, which exists only after the base SetUp; that is why it is
        // an optional.
        builder.emplace(Db());
    }

    void TearDown() override
    {
        // Released before the base class takes the drawing down, since the builder was made on it.
        builder.reset();
        HideDrawingTest::TearDown();
    }

    // An elbow LJD120 at `at` with its ports in plan representation vsNo, turned by turnDeg.
    host::ObjectId Elbow(const std::wstring& name, host::Point3d at,
                         const std::vector<host::Point3d>& ports, int vsNo, int level,
                         int turnDeg = 90)
    {
        // The representation and the turn are written into the part's texts, where the other
        // values are fixed. W1 400 and H1 300 in the texts agree with the 400 and 300 passed as
        // the size.
        return builder->Fitting(name, at, ports,
                                {L"角エルボ", L"VsNo:" + std::to_wstring(vsNo), L"複線PG:LJD120",
                                 L"複線角度:" + std::to_wstring(turnDeg), L"W1:400", L"H1:300", L"W2:300", L"H2:250",
                                 L"L1:100", L"L2:120", L"R1:300", L"A2:90", L"B:50", L"OR:560",
                                 L"F1:30", L"F2:30"},
                                400, 300, level);
    }

    // The drawing description is local, but work is the fixture's and keeps its contents until a
    // test clears it.
    void Run(const host::ObjectIdList& parts)
    {
        SectionDrawing drawing;
        drawing.objects = parts;
        DrawDuctSection(drawing, work);
    }

    // On a plan part, the first string of KX_PLANE is the handle of its section piece. The result
    // is null when there is no link or the piece has been erased, so a stale link is not taken for
    // a piece.
    host::ObjectId PieceOf(host::ObjectId part)
    {
        const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
        if (!plane || plane->empty())
            return {};
        const host::ObjectId id = IdOfHandleText(Db(), plane->front());
        auto object = host::OpenForRead<host::DbObject>(id);
        return object && !object->IsErased() ? id : host::ObjectId();
    }

    // The status is dropped because a part without points gives an empty list, which the callers
    // check for.
    static std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
    {
        std::vector<host::Point3d> points;
        host::ObjectId probe = part;
        (void)KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr);
        return points;
    }

    // Compares in x and y only, so a difference in z does not count. An empty list gives the
    // largest double, which fails a nearness check instead of passing it.
    static double DistanceToNearest(const host::Point3d& p, const std::vector<host::Point3d>& points)
    {
        double best = std::numeric_limits<double>::max();
        for (const host::Point3d& q : points)
            best = std::min(best, host::Point3d(p.x, p.y, 0).DistanceTo({q.x, q.y, 0}));
        return best;
    }

    std::optional<tarvo_test::DuctRouteBuilder> builder;
    SectionWork work;
};

// Runs the duct once with the elbow and once without it. The first run shows that the band's end
// follows the fitting's piece, the second that the cut comes from that piece alone.
TEST_F(DuctSectionEndsTest, ABandMeetsTheFittingPieceAtItsEndAndIsCutBackToIt)
{
    // The duct runs along the view into the elbow's first port at 1800.
    const host::ObjectId duct = builder->DuctPiece(L"RT-010", {0, 0, 0}, {1800, 0, 0}, 400, 400, 2500);
    const host::ObjectId elbow = Elbow(L"RBL-010", {2000, 0, 0}, {{1800, 0, 0}, {2000, 200, 0}}, 3, 2500);
    Run({elbow, duct});
    const host::ObjectId elbowPiece = PieceOf(elbow);
    const host::ObjectId band = PieceOf(duct);
    ASSERT_FALSE(elbowPiece.IsNull());
    ASSERT_FALSE(band.IsNull());
    const std::vector<host::Point3d> ports = ConnectPoints(elbowPiece);
    ASSERT_FALSE(ports.empty());
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(band, a, b, false), 0);
    // The order of the two ends is not relied on. Both lie at one height, so the distance to the
    // elbow's point is decided by their x, which the section shares with the plan here.
    const bool aNear = a.DistanceTo({2000, 0, 0}) < b.DistanceTo({2000, 0, 0});
    const host::Point3d near = aNear ? a : b;
    const host::Point3d far = aNear ? b : a;
    EXPECT_NEAR(DistanceToNearest(near, ports), 0.0, 0.5) << near.x << "," << near.y;
    // The far end has no fitting and must stay where the duct starts.
    EXPECT_NEAR(far.x, 0.0, 0.5);
    // The piece that took the band's place carries its records, its group and the links.
    auto group = host::OpenForRead<host::Group>(PendingSectionId());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->Has(band));
    const auto plane = hostutil::XDataStrings(band, L"KX_PLANE");
    ASSERT_TRUE(plane && plane->size() == 2);
    // The link runs both ways: the plan duct names its piece, and the piece names the plan duct.
    EXPECT_EQ(plane->front(), KxceComn_GetHandleStringById(duct));
    EXPECT_EQ(hostutil::XDataStrings(band, L"KX_REPORT"), host::StringList{L"0"});
    {
        auto reference = host::OpenForRead<host::BlockReference>(band);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->BlockName().starts_with(L"RT-010SEC-"))
            << host::ToUtf8(reference->BlockName());
    }
    // With no fitting piece to meet, the band keeps its whole length.
    (void)RuleComn_eraseAll(elbowPiece);
    // The work data and the pending id belong to the first section. Without clearing them, the
    // second run would start from what that section left.
    work.Clear();
    ClearPendingSectionId();
    Run({duct});
    // The first band is still in the drawing, so this makes sure the new piece is measured and not
    // the old one.
    ASSERT_NE(PieceOf(duct), band);
    ASSERT_EQ(RuleComn_rootPoint(PieceOf(duct), a, b, false), 0);
    EXPECT_NEAR(std::fabs(b.x - a.x), 1800.0, 0.5);
}

// The riser's own span follows from its values: bottom S401 1000 plus length S304 1500 gives a top
// of 2500. Only the top may move to meet the elbow, and the bottom keeps its place in both runs.
TEST_F(DuctSectionEndsTest, ARiserReachesThePieceOfTheFittingItStandsOn)
{
    // A riser rising 1500 from 1000 with an elbow at its top (seen end-on, representation 5).
    const host::ObjectId elbow = Elbow(L"RBL-020", {3000, 0, 0}, {{3000, 0, 0}, {3200, 0, 0}}, 5, 2500, 0);
    const host::ObjectId riser = builder->PartAt(L"RBS-020", {3000, 0, 0}, {{3000, 0, 0}}, 2,
                                                 {{L"S016", L"KAKU"}, {L"S121", L"400"},
                                                  {L"S122", L"300"}, {L"S401", L"1000"},
                                                  {L"S304", L"1500"}});
    Run({elbow, riser});
    const host::ObjectId elbowPiece = PieceOf(elbow);
    const host::ObjectId band = PieceOf(riser);
    ASSERT_FALSE(elbowPiece.IsNull());
    ASSERT_FALSE(band.IsNull());
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(band, a, b, false), 0);
    // The ends are sorted by height, as their order in the piece is not relied on.
    const host::Point3d top = a.y > b.y ? a : b;
    const host::Point3d bottom = a.y > b.y ? b : a;
    const std::vector<host::Point3d> ports = ConnectPoints(elbowPiece);
    ASSERT_FALSE(ports.empty());
    std::vector<host::Point3d> candidates = ports;
    {
        auto placed = host::OpenForRead<host::BlockReference>(elbowPiece);
        ASSERT_TRUE(placed);
        // The top may meet the elbow's piece at a connection point or at its insertion point, so
        // both are accepted.
        candidates.push_back(placed->Position());
    }
    EXPECT_NEAR(DistanceToNearest(top, candidates), 0.0, 0.5) << top.x << "," << top.y;
    EXPECT_NEAR(bottom.y, 1000.0, 0.5);
    EXPECT_NEAR(bottom.x, 3000.0, 0.5);
    // With no piece of the elbow the riser keeps its own span, 1000 to 2500.
    (void)RuleComn_eraseAll(elbowPiece);
    work.Clear();
    ClearPendingSectionId();
    Run({riser});
    ASSERT_EQ(RuleComn_rootPoint(PieceOf(riser), a, b, false), 0);
    EXPECT_NEAR(std::max(a.y, b.y), 2500.0, 0.5);
    EXPECT_NEAR(std::min(a.y, b.y), 1000.0, 0.5);
}

// The prefix of the block name tells the two forms apart: a band is named after its duct, a cut
// starts with RBS-.
TEST_F(DuctSectionEndsTest, APieceIntoTheViewIsCutAndOneAcrossItABand)
{
    struct Case {
        double directionDeg;
        const wchar_t* prefix;  // of the piece's block name
    };
    // A duct one degree off 90 or 270 is still cut, as at 89 and 269, while two degrees off, at
    // 92, it is drawn as a band. At 92 the duct's ends are only about 35 apart in x, against about
    // 17 at 89.
    const Case cases[] = {{0, L"RT-030SEC-"}, {89, L"RBS-"}, {90, L"RBS-"},
                          {92, L"RT-030SEC-"}, {181, L"RT-030SEC-"}, {269, L"RBS-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        const double a = c.directionDeg * 3.141592653589793 / 180.0;
        const host::ObjectId duct = builder->DuctPiece(
            L"RT-030", {0, 0, 0}, {1000 * std::cos(a), 1000 * std::sin(a), 0}, 400, 300, 2500);
        // Clears what the case before left, so that only the new duct is worked on.
        work.Clear();
        Run({duct});
        const host::ObjectId piece = PieceOf(duct);
        ASSERT_FALSE(piece.IsNull());
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        const std::wstring name = reference->BlockName();
        EXPECT_TRUE(name.starts_with(c.prefix)) << host::ToUtf8(name);
        EXPECT_NE(name.find(L"SEC-"), std::wstring::npos) << host::ToUtf8(name);
    }
}

}  // namespace
}  // namespace tarvo::testing

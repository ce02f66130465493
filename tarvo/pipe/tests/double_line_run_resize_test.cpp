// A double-line run of three pieces and two elbows changed from 50 to 65: every piece is drawn
// again from the 65 material drawing and keeps its id, the elbows are redrawn in place, and the
// pieces still end at the elbows' ports. Changed to a size the library has no elbow drawing of,
// the elbows keep their size and that drawing is said once, by its name.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/run_size_change.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/data_problems.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

class DoubleLineRunResizeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        // The elbow drawing of the new size, in the view the elbows are drawn in.
        const fs::path lines = Installation() / "Parts" / "配管部品" / "複線";
        fs::copy_file(lines / "L50x50-01.dxf", lines / "L65x65-03.dxf");
        UseSettingsText(kLevelLibrarySetting);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }

    // An elbow whose ports are those of the elbow drawing (-25,0 and 0,-25 about its centre),
    // turned by the angle.
    host::ObjectId ElbowTurned(Point3d at, double degrees)
    {
        const host::ObjectId elbow = pipes->Elbow(
            at, {{at.x - 25, at.y, 0}, {at.x, at.y - 25, 0}},
            {{L"S401", L"1000"}, {L"S120", L"50x50"}, {L"SSP1", L"50x50"}, {L"SDNM", L"複線/L"}});
        if (auto reference = host::OpenForWrite<host::BlockReference>(elbow))
            (void)reference->SetRotationRad(degrees * std::numbers::pi / 180.0);
        return elbow;
    }

    // The outline of the piece: the lines of its block, as the drawing shows them, that run
    // along the axis from its first connection point to its second, the centre line left out.
    static std::vector<std::pair<Point3d, Point3d>> OutlineOf(host::ObjectId piece,
                                                              const host::Vector3d& axis)
    {
        std::vector<std::pair<Point3d, Point3d>> lines;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return lines;
        const host::Matrix3d toDrawing = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return lines;
        for (host::ObjectId id : block->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (!line || line->Layer() == KXCENTERLINE_LAYER)
                continue;
            const Point3d a = toDrawing * line->Start(), b = toDrawing * line->End();
            if (b.DistanceTo(a) > 1.0 && (b - a).Normal().CrossProduct(axis).Length() < 1e-9)
                lines.emplace_back(a, b);
        }
        return lines;
    }

    static std::vector<Point3d> PortsOf(host::ObjectId part)
    {
        return MarksOn(part, KXCONECT_LAYER);
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

bool Near(const Point3d& a, const Point3d& b)
{
    return a.DistanceTo(b) < 0.01;
}

TEST_F(DoubleLineRunResizeTest, EveryPieceComesBackDoubleLineAtTheNewSizeKeepingItsId)
{
    // P1 along x into E1 at 1000,0; P2 down from E1 into E2 at 1000,-1000 (turned round, its
    // ports 1000,-975 and 1025,-1000); P3 on along x.
    const host::ObjectId p1 = pipes->DrawnRouteMark({0, 0, 0}, {975, 0, 0}, L"1000");
    const host::ObjectId e1 = ElbowTurned({1000, 0, 0}, 0);
    const host::ObjectId p2 = pipes->DrawnRouteMark({1000, -25, 0}, {1000, -975, 0}, L"1000");
    const host::ObjectId e2 = ElbowTurned({1000, -1000, 0}, 180);
    const host::ObjectId p3 = pipes->DrawnRouteMark({1025, -1000, 0}, {2000, -1000, 0}, L"1000");
    const host::ObjectId pieces[] = {p1, p2, p3};
    for (host::ObjectId piece : pieces)
        ASSERT_FALSE(piece.IsNull()) << "the 50 material drawing is installed";
    CPipeRoot root;
    ASSERT_EQ(root.IsRootSD(p2), 1);
    ASSERT_EQ(root.IsRootSD(e1), 1);

    root.mode = 1;
    host::ObjectIdList branches, changed;
    ASSERT_EQ(pipe::ChangeRunSize(root, false, L"65", {p1, e1, p2, e2, p3}, branches, nullptr,
                                  changed),
              0);

    for (host::ObjectId elbow : {e1, e2}) {
        EXPECT_NE(std::find(changed.begin(), changed.end(), elbow), changed.end())
            << "each elbow is redrawn at the new size";
        EXPECT_EQ(pipe::PartAttribute(elbow, L"SSP1"), L"65x65");
    }
    for (host::ObjectId piece : pieces) {
        SCOPED_TRACE(piece.Bits());
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference) << "the piece is the same object, not a new one";
        reference.Close();
        EXPECT_NE(std::find(changed.begin(), changed.end(), piece), changed.end());
        EXPECT_EQ(pipe::PartAttribute(piece, L"S120"), L"65");
        EXPECT_EQ(root.IsRootSD(piece), 1) << "the piece keeps its form";
        // Two outline lines along the axis at half the 65 pipe's outside diameter.
        const std::vector<Point3d> ends = PortsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        const host::Vector3d axis = (ends[1] - ends[0]).Normal();
        const auto lines = OutlineOf(piece, axis);
        ASSERT_EQ(lines.size(), 2u);
        for (const auto& [a, b] : lines) {
            const host::Vector3d offset = a - ends[0];
            EXPECT_NEAR(std::fabs(axis.CrossProduct(offset).z), 38.15, 0.01);
            EXPECT_NEAR(std::fabs(axis.CrossProduct(b - ends[0]).z), 38.15, 0.01);
        }
    }
    EXPECT_EQ(pipe::PartAttribute(p2, L"S304"), L"950");
    // The chain holds: every elbow port is met by a piece end.
    for (host::ObjectId elbow : {e1, e2})
        for (const Point3d& port : PortsOf(elbow)) {
            bool met = false;
            for (host::ObjectId piece : pieces)
                for (const Point3d& end : PortsOf(piece))
                    met = met || Near(end, port);
            EXPECT_TRUE(met) << port.x << "," << port.y;
        }
}

TEST_F(DoubleLineRunResizeTest, AnElbowWithoutADrawingAtTheNewSizeKeepsItsSizeAndIsSaidOnce)
{
    const host::ObjectId p1 = pipes->DrawnRouteMark({0, 0, 0}, {975, 0, 0}, L"1000");
    const host::ObjectId e1 = ElbowTurned({1000, 0, 0}, 0);
    const host::ObjectId p2 = pipes->DrawnRouteMark({1000, -25, 0}, {1000, -975, 0}, L"1000");
    const host::ObjectId e2 = ElbowTurned({1000, -1000, 0}, 180);
    const host::ObjectId p3 = pipes->DrawnRouteMark({1025, -1000, 0}, {2000, -1000, 0}, L"1000");
    CPipeRoot root;
    root.mode = 1;
    host::ObjectIdList branches, changed;
    (void)pipe::ChangeRunSize(root, false, L"80", {p1, e1, p2, e2, p3}, branches, nullptr,
                              changed);

    for (host::ObjectId elbow : {e1, e2})
        EXPECT_EQ(pipe::PartAttribute(elbow, L"SSP1"), L"50x50") << "no 80 elbow to draw";
    std::size_t said = 0;
    for (const std::wstring& problem : host::DataProblemsReported())
        if (problem.find(L"L80x80-03.dxf: not found; the fitting keeps its size") !=
            std::wstring::npos)
            ++said;
    EXPECT_EQ(said, 1u) << "said once for both elbows, by the drawing's name";
}

}  // namespace
}  // namespace tarvo::testing

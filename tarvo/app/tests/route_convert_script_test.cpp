// The polyline to pipe route conversion run by hostcad from a script over route_convert.dxf
// (drawings/make_route_convert.py): KX_ROUTE_CONVERT queues one KX_RTSTD_STEP per polyline, the
// saved drawing holds the pipe routes with the stem joined to the bar, and no polyline is left;
// on the sample data the branches of examples/route_convert.scr join the main through tees.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using RouteConvertScriptTest = TarvoTest;

// A piece as its two world connection points, rounded, the lower first.
using Piece = std::pair<std::pair<long, long>, std::pair<long, long>>;

std::pair<long, long> Rounded(const host::Point3d& p)
{
    return {std::lround(p.x), std::lround(p.y)};
}

TEST_F(RouteConvertScriptTest, ATAndASquareBecomePipeRoutesAndThePolylinesAreErased)
{
    UseSettingsFixture("debug");
    fs::copy_file(TestData() / "drawings" / "route_convert.dxf", Root() / "in.dxf");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    WriteBytes(Root() / "job.scr", "KX_ROUTE_CONVERT\n@window -1000,-1000 8000,3000\n\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("3 picked"), std::string::npos) << run.out;

    auto read = host::dxf::Read(Root() / "out.dxf");
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    std::vector<Piece> pieces;
    int polylines = 0;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        if (host::OpenForRead<host::Polyline>(id))
            ++polylines;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const host::Point3d at = reference->Position();
        std::vector<std::pair<long, long>> ends;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId member : block->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(member);
                point && point->Layer() == L"_KX_CONNECT")
                ends.push_back(Rounded(
                    host::Point3d(at.x + point->Position().x, at.y + point->Position().y, 0)));
        ASSERT_EQ(ends.size(), 2u);
        std::sort(ends.begin(), ends.end());
        pieces.push_back({ends[0], ends[1]});
    }
    EXPECT_EQ(polylines, 0);
    std::sort(pieces.begin(), pieces.end());
    // The bar; the stem in two pieces, stopping 100 short of the bar; the connecting pipe from
    // the stem's end onto the bar; the square's four sides.
    std::vector<Piece> expected{
        {{0, 0}, {4000, 0}},          {{2000, 100}, {2000, 2500}}, {{2000, 2500}, {3000, 2500}},
        {{2000, 0}, {2000, 100}},     {{6000, 0}, {7000, 0}},      {{7000, 0}, {7000, 1000}},
        {{6000, 1000}, {7000, 1000}}, {{6000, 0}, {6000, 1000}},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pieces, expected);
}

// With the sample data's fitting library the connecting pipes of examples/route_convert.scr
// join the main through tees: the main is cut round each tee and each branch ends at its port.
TEST_F(RouteConvertScriptTest, OnTheSampleDataEachBranchJoinsTheMainThroughATee)
{
    const fs::path data = Root() / "root" / "data";
    fs::create_directories(data.parent_path());
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", data, fs::copy_options::recursive);
    WriteBytes(data / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    // The palette set to the sample's steel water pipe, whose fittings hold tees.
    WriteBytes(Root() / "root" / "job.scr",
               "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
               "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
               "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
               "@ui \"配管\" 352 check 1\n"
               "KX_ROUTE_CONVERT\n@window -1000,-3000 7000,4000\n\n");
    // The settings name their folders relative to the folder that holds the root.
    const fs::path was = fs::current_path();
    fs::current_path(Root() / "root");
    const auto run = host::test::RunHostcad(
        {"--root", data.string(), "--open", (data / "Drawings" / "route_convert_plan.dxf").string(),
         "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
         "--save-as", (Root() / "out.dxf").string()},
        Root() / "stderr.txt");
    fs::current_path(was);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Root() / "out.dxf");
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    // Each part as its connection points in the drawing, rounded.
    std::vector<std::vector<std::pair<long, long>>> parts;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const host::Matrix3d to = reference->BlockTransform();
        std::vector<std::pair<long, long>> ports;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId member : block->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(member);
                point && point->Layer() == L"_KX_CONNECT")
                ports.push_back(Rounded(to * point->Position()));
        if (!ports.empty())
            parts.push_back(std::move(ports));
    }
    const auto piecesEndingAt = [&parts](const std::pair<long, long>& port) {
        std::vector<std::pair<long, long>> others;
        for (const auto& ports : parts)
            if (ports.size() == 2 && (ports[0] == port || ports[1] == port))
                others.push_back(ports[0] == port ? ports[1] : ports[0]);
        return others;
    };
    int tees = 0;
    for (const auto& ports : parts)
        tees += ports.size() == 3 ? 1 : 0;
    EXPECT_EQ(tees, 2);
    // The branches end 100 short of the main, at x 2000 from above and at x 4000 from below.
    for (const auto& [x, stemEnd] : {std::pair{2000L, 100L}, std::pair{4000L, -100L}}) {
        SCOPED_TRACE(x);
        const auto tee = std::find_if(parts.begin(), parts.end(), [x](const auto& ports) {
            return ports.size() == 3 && std::all_of(ports.begin(), ports.end(), [x](auto p) {
                       return std::labs(p.first - x) < 100 && std::labs(p.second) < 100;
                   });
        });
        ASSERT_NE(tee, parts.end()) << "no tee on the main at the branch";
        for (const auto& port : *tee) {
            const auto others = piecesEndingAt(port);
            ASSERT_EQ(others.size(), 1u) << port.first << "," << port.second;
            if (port.second != 0)
                EXPECT_EQ(others[0], (std::pair{x, stemEnd})) << "the branch ends at the tee";
        }
        for (const auto& ports : parts)
            EXPECT_FALSE(ports.size() == 2 && ports[0].second == 0 && ports[1].second == 0 &&
                         std::min(ports[0].first, ports[1].first) < x &&
                         std::max(ports[0].first, ports[1].first) > x)
                << "the main runs on through the tee";
    }
}

}  // namespace
}  // namespace tarvo::testing

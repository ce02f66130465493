// The polyline to pipe route conversion run by hostcad from a script over route_convert.dxf
// (drawings/make_route_convert.py): KX_ROUTE_CONVERT queues one KX_RTSTD_STEP per polyline, the
// saved drawing holds the pipe routes with the stem joined to the bar, and no polyline is left.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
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

}  // namespace
}  // namespace tarvo::testing

// A header joined to a resized run: the port the run meets takes the new size, appended when the
// port's index equals the header's number of sizes, and the header is redrawn for its sizes.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/reducing_elbow.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

class HeaderPortSizeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        UseSettingsText(kLevelLibrarySetting, "IKEIELBOW=ON");
        // Header drawings of the sizes the cases reach.
        const fs::path joints = Installation() / "Parts" / "配管部品" / "複線";
        for (const char* sizes : {"50x65", "65x50"})
            fs::copy_file(joints / "T50x50x50-01.dxf",
                          joints / ("H" + std::string(sizes) + "-01.dxf"));
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->ReferencedBlockId() : host::ObjectId{};
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(HeaderPortSizeTest, TheRunsPortTakesTheSizeAppendedAtTheSizeCount)
{
    struct Case {
        const char* what;
        const wchar_t* sizes;  // the header's SSP1
        Point3d port;          // where the run's piece meets it
        bool header;           // SHDR 1
        int result;
        const wchar_t* after;
        int ownPort;
    };
    const Point3d ports[] = {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}};
    const Case cases[] = {
        {"the first port of two sizes", L"50x50", ports[0], true, 0, L"65x50", 0},
        {"the port at the size count: appended", L"50", ports[1], true, 0, L"50x65", 1},
        {"a port beyond the size count", L"50", ports[2], true, -1, L"50", 2},
        {"no header", L"50x50", ports[0], false, -1, L"50x50", -1},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Point3d shift{0, y, 0};
        y += 5000;
        pipe::testing::Attributes attributes{
            {L"S401", L"1000"}, {L"SSP1", c.sizes}, {L"SDNM", L"複線/H"}};
        const std::vector<Point3d> placed{ports[0] + shift.AsVector(), ports[1] + shift.AsVector(),
                                          ports[2] + shift.AsVector()};
        const host::ObjectId part = c.header
                                        ? pipes->Header(shift, placed, attributes)
                                        : pipes->Fitting(L"RBT9", shift, placed, L"01", attributes);
        const Point3d at = c.port + shift.AsVector();
        const Point3d far = at + (c.port - Point3d{0, 0, 0}).Normal() * 1000.0;
        const host::ObjectId piece = pipes->PieceWith(
            at, far, L"RT-001", {{L"S401", L"1000"}, {L"S120", L"65"}, {L"S330", L"SGP"}});
        const host::ObjectId before = BlockOf(part);
        int neighbourPort = -1, ownPort = -1;
        EXPECT_EQ(
            PipeComn_SetHeaderPortSize(CPipeRoot{}, L"65", part, {piece}, neighbourPort, ownPort),
            c.result);
        EXPECT_EQ(Attribute(part, L"SSP1"), c.after);
        EXPECT_EQ(BlockOf(part) != before, c.result == 0) << "redrawn only when changed";
        EXPECT_EQ(ownPort, c.ownPort);
        if (c.ownPort >= 0)
            EXPECT_GE(neighbourPort, 0) << "the piece's meeting point";
    }
}

}  // namespace
}  // namespace tarvo::testing

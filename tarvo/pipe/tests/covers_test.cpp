// Covers of wye fittings: recorded only for the wye bend kinds, the cover view of the fitting's
// view, placed on the side port farthest from the route end through the CO table of the
// fitting's folder, and the record gone once placed.
#include "tarvo/pipe/engine/fittings/covers.h"

#include "fitting_library_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing::covers_test {
namespace {

using pipe::testing::PipeRouteBuilder;

// What a recorded cover must hold: the folder of the path that Record passes, with CO-01 as the
// file. It says view 01 even for fitting Y-06, since the fitting's view comes in only at
// placement.
const std::wstring kStoredCover = L"C:\\kx\\Parts\\配管部品\\溶接\\CO-01.dxf";

// Runs covers through their two steps: Record has PipeComn_PlaceCover store a cover path on the
// fitting, and PipeComn_PlaceStoredCover later turns that record into a block reference in the
// drag preview set. The palette's corner kind controls both steps, and the second uses up the
// record, so a fitting serves for one placement only. SetUp provides the CO table, the cover
// drawings and a route that ends at the fitting's left port.
class CoversTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        // The table has to be in the folder named by the recorded path. Its 単線/CO entry
        // corresponds to the drawings copied below.
        WriteBytes(Installation() / "Parts" / "配管部品" / "溶接" / "CO.csv",
                   "SSNM|単線/CO|6|0|99|0|\nSDNM|複線/CO|6|0|99|0|\n");
        const fs::path single = Installation() / "Parts" / "配管継手" / "単線";
        // Both views are copies of L-01, which gives them the connection points that FirstPort
        // looks for.
        for (const char* view : {"CO-01.dxf", "CO-02.dxf"})
            fs::copy_file(single / "L-01.dxf", single / view);
        builder.emplace(Db());
        // The route comes in from the left to the fitting at the origin.
        route = builder->Pipe({-1000, 0, 0}, {-25, 0, 0}, L"1000");
        palette->m_routeParts = {route};
        // A kind that takes covers, so tests that leave it alone can record one.
        palette->m_nCornerKind = 2;
    }
    void TearDown() override
    {
        // The builder works on the database of the base fixture and must go before it.
        builder.reset();
        FittingLibraryTest::TearDown();
    }
    host::ObjectId Wye(const std::vector<host::Point3d>& ports)
    {
        return builder->Fitting(L"RBT9", {0, 0, 0}, ports, L"06");
    }
    static std::optional<host::StringList> Cover(host::ObjectId fitting)
    {
        return hostutil::XDataStrings(fitting, pipe::kCoverApp);
    }
    // The cover's first connection point in world coordinates.
    static std::optional<host::Point3d> FirstPort(const host::BlockReference& cover)
    {
        // Points in the definition are in block coordinates; the reference's transform brings them
        // to where the cover sits in the drawing. Without a point on the connection layer the
        // result is empty.
        auto definition = host::OpenForRead<host::BlockRecord>(cover.BlockRecordId());
        for (host::ObjectId id : definition->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id))
                if (point->Layer() == KXCONECT_LAYER)
                    return cover.BlockTransform() * point->Position();
        return std::nullopt;
    }
    // Gives 0 when a cover was recorded and 1 when the corner kind takes none. The fitting is open
    // for writing only inside this call, so it is closed again before a test reads or places the
    // record.
    int Record(host::ObjectId fitting)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(fitting);
        return PipeComn_PlaceCover(&drag.Data(), 0, *reference, palette.get(),
                                   L"C:\\kx\\Parts\\配管部品\\溶接\\Y-06.dxf", nullptr);
    }

    CDrag drag;
    std::optional<PipeRouteBuilder> builder;
    host::ObjectId route;
};

TEST_F(CoversTest, OnlyTheWyeBendKindsTakeCovers)
{
    const std::vector<host::Point3d> ports = {{-25, 0, 0}, {25, 0, 0}, {0, 25, 0}};
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        palette->m_nCornerKind = kind;
        const host::ObjectId fitting = Wye(ports);
        EXPECT_EQ(Record(fitting), 1);
        EXPECT_FALSE(Cover(fitting));
        // For these kinds placement is refused with -1, which differs from the 1 returned when a
        // cover is allowed but could not be placed.
        EXPECT_EQ(PipeComn_PlaceStoredCover(&drag.Data(), 1, fitting, palette.get(),
                                            L"C:\\kx\\Y-06.dxf"),
                  -1);
    }
    for (const int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        palette->m_nCornerKind = kind;
        const host::ObjectId fitting = Wye(ports);
        EXPECT_EQ(Record(fitting), 0);
        EXPECT_EQ(Cover(fitting), host::StringList{kStoredCover});
    }
}

TEST_F(CoversTest, TheCoverViewFollowsTheFittingsView)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* view;
    };
    const Case cases[] = {
        {L"C:\\p\\Y-01.dxf", L"01"}, {L"C:\\p\\Y-02.dxf", L"02"}, {L"C:\\p\\Y-05.dxf", L"01"},
        {L"C:\\p\\Y-06.dxf", L"02"}, {L"C:\\p\\Y-03.dxf", L"03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // Views 05 and 06 fall back to 01 and 02, while 01, 02 and 03 keep their own number.
        EXPECT_EQ(pipe::CoverViewText(c.path), c.view);
    }
}

TEST_F(CoversTest, AStoredCoverGoesOnTheSidePortFarthestFromTheRouteAndItsRecordGoes)
{
    const host::ObjectId fitting = Wye({{-25, 0, 0}, {25, 0, 0}, {0, 25, 0}});
    ASSERT_EQ(Record(fitting), 0);
    ASSERT_EQ(PipeComn_PlaceStoredCover(&drag.Data(), 1, fitting, palette.get(),
                                        L"C:\\kx\\Parts\\配管継手\\単線\\Y-06.dxf"),
              1)
        << "index 1 is beyond an empty preview set";
    EXPECT_FALSE(Cover(fitting)) << "the record goes whatever the placement gave";

    // The failed attempt has already removed the first fitting's record, so a new fitting is
    // needed to try again.
    const host::ObjectId second = Wye({{-25, 0, 0}, {25, 0, 0}, {0, 25, 0}});
    ASSERT_EQ(Record(second), 0);
    auto* line = new host::Line({-1000, 0, 0}, {-25, 0, 0});
    // With the route line as entry 0, index 1 is the next place in the set, and the cover becomes
    // entry 1.
    ASSERT_EQ(drag.Append(line, L"RT 50 |0"), 1);
    ASSERT_EQ(PipeComn_PlaceStoredCover(&drag.Data(), 1, second, palette.get(),
                                        L"C:\\kx\\Parts\\配管継手\\単線\\Y-06.dxf"),
              0);
    EXPECT_FALSE(Cover(second));
    ASSERT_EQ(drag.Length(), 2);
    std::wstring text;
    auto* cover = host::Cast<host::BlockReference>(drag.At(1, nullptr, &text));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(text, L"COVER " + kStoredCover);
    // View 6 of the fitting takes cover view 2.
    const auto port = FirstPort(*cover);
    ASSERT_TRUE(port);
    // The route ends at (-25,0,0), which is one side port; the opposite one at (25,0,0) is 50 away
    // and gets the cover's first connection point.
    EXPECT_TRUE(port->IsEqualTo({25, 0, 0})) << port->x << "," << port->y;
}

TEST_F(CoversTest, AFittingWithoutSidePortsGetsNoCover)
{
    // Both ports are at x = 0, straight above and below the insertion point, so neither counts as
    // a side port. Recording still succeeds, because ports matter only at placement.
    const host::ObjectId fitting = Wye({{0, 25, 0}, {0, -25, 0}});
    ASSERT_EQ(Record(fitting), 0);
    auto* line = new host::Line({-1000, 0, 0}, {-25, 0, 0});
    ASSERT_EQ(drag.Append(line, L"RT 50 |0"), 1);
    EXPECT_EQ(PipeComn_PlaceStoredCover(&drag.Data(), 1, fitting, palette.get(),
                                        L"C:\\kx\\Y-01.dxf"),
              1);
    // Only the route line is left in the set: a placement that finds no port adds nothing.
    EXPECT_EQ(drag.Length(), 1);
}

}  // namespace
}  // namespace tarvo::testing::covers_test

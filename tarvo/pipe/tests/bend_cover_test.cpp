// The cover at a bend while pipes are drawn with covers: its table by the size limit, placed in
// the preview set at the line's start, turned along the route's last piece; nothing with the
// option off or for a line that does not start at the piece.
#include "tarvo/pipe/engine/bend_cover.h"

#include "fitting_library_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tarvo::testing::bend_cover_test {
namespace {

using pipe::testing::PipeRouteBuilder;

const std::wstring kCoverTable = L"C:\\kx\\Parts\\配管部品\\溶接\\M.csv";

class BendCoverTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        WriteBytes(Installation() / "Parts" / "配管部品" / "溶接" / "M.csv",
                   "SSNM|単線/CO|6|0|99|0|\nSDNM|複線/CO|6|0|99|0|\n");
        const fs::path single = Installation() / "Parts" / "配管継手" / "単線";
        fs::copy_file(single / "L-01.dxf", single / "CO-01.dxf");
        builder.emplace(Db());
        // The route's last piece runs up to (0, 1000).
        route = builder->Pipe({0, 0, 0}, {0, 1000, 0}, L"1000");
        palette->m_routeParts = {route};
        palette->m_strBendCoverOption = L"ON";
        palette->m_strCoverSizeLimit = L"100";
        palette->m_strCoverFolderSmall = L"溶接";
        palette->m_strCoverFolderLarge = L"大口径";
        drag.Data().drag = &drag;
    }
    void TearDown() override
    {
        drag.RemoveAll(0);
        builder.reset();
        FittingLibraryTest::TearDown();
    }
    bool Place(const host::Point3d& from, const host::Point3d& to)
    {
        auto* line = new host::Line(from, to);
        (void)drag.Append(line, L"RT x |0", 1);
        return PipeComn_DragPlaceBendCover(&drag.Data(), drag.Length(), line, palette.get());
    }

    CDrag drag;
    std::optional<PipeRouteBuilder> builder;
    host::ObjectId route;
};

TEST_F(BendCoverTest, TheCoverTableFollowsTheSizeLimit)
{
    EXPECT_EQ(PipeComn_BendCoverTable(L"P", L"50", L"100", L"L", L"S"), L"P\\S\\M.csv");
    EXPECT_EQ(PipeComn_BendCoverTable(L"P", L"100", L"100", L"L", L"S"), L"P\\L\\M.csv");
}

TEST_F(BendCoverTest, ACoverGoesAtTheBendTurnedAlongThePiece)
{
    ASSERT_TRUE(Place({0, 1000, 0}, {2000, 1000, 0}));
    ASSERT_EQ(drag.Length(), 2);
    std::wstring text;
    auto* cover = dynamic_cast<host::BlockReference*>(drag.At(1, nullptr, &text));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(text, L"COVER " + kCoverTable);
    EXPECT_TRUE(cover->Position().IsEqualTo(host::Point3d(0, 1000, 0)));
    EXPECT_NEAR(cover->RotationRad(), std::atan2(1.0, 0.0), 1e-9) << "along the piece, upwards";
}

TEST_F(BendCoverTest, NoCoverWithTheOptionOffOrAwayFromThePiece)
{
    EXPECT_FALSE(Place({500, 3000, 0}, {2000, 3000, 0})) << "not at an end of the piece";
    palette->m_strBendCoverOption = L"OFF";
    EXPECT_FALSE(Place({0, 1000, 0}, {2000, 1000, 0}));
    EXPECT_EQ(drag.Length(), 2) << "only the two lines";
}

}  // namespace
}  // namespace tarvo::testing::bend_cover_test

// The flexible-duct straight piece stretched to two points in whole degrees, and the vertical
// duct's width and height attribute swap.
#include "hostutil/xdata.h"
#include "kregen_placed_block_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

// Tests two functions that change something already placed in the drawing. The stretch test builds
// a straight piece, places a reference to it and checks both the rewritten definition and the
// reference. The refusal test passes a line and a null pointer, and the swap test works on
// attributes attached to a plain line.
class KRegenStraightSwap : public KRegenPlacedBlockTest {};

TEST_F(KRegenStraightSwap, TheStraightPieceRunsInWholeDegrees)
{
    // The entities go in with a hide-layer line, an arc and a third point among them, so the test
    // shows which ones the stretch rewrites and which it leaves.
    AddLine({0, 0, 0}, {10, 0, 0}, L"DUCT");
    AddLine({0, 5, 0}, {10, 5, 0}, KXHIDE_LAYER);
    AddArc(30, L"DUCT");
    AddPoint({1, 1, 0});
    AddPoint({2, 2, 0});
    AddPoint({3, 3, 0});
    AddPoint({4, 4, 0}, KXHIDE_LAYER);
    // The reference starts at (7, 7), away from the start point, so the position check below
    // proves a move.
    PlaceReference({7, 7, 0});
    const host::ObjectIdList before = Ids();
    const Point3d start(100, 200, 0);
    // 44.6 degrees is not a whole number and has to become 45, whereas rounding down would give
    // 44.
    const double rad = 44.6 * std::numbers::pi / 180.0;
    const Point3d end(100 + 1000 * std::cos(rad), 200 + 1000 * std::sin(rad), 0);
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        ASSERT_EQ(KDuctCore_StretchStraightBlock(&*reference, start, end), 0);
    }
    EXPECT_EQ(m_closes.closes, 1);
    EXPECT_EQ(Ids(), before);
    // The length of 1000 is kept and only the direction is rounded, so both coordinates are about
    // 707.1. The unrounded end would lie at about (712.0, 702.2) from the start.
    const double far = 1000 * std::cos(std::numbers::pi / 4);
    const std::vector<DrawnEntity> drawn = Drawn();
    ExpectLine(drawn, 0, {0, 0, 0}, {far, far, 0}, L"DUCT");
    ExpectLine(drawn, 1, {0, 5, 0}, {10, 5, 0}, KXHIDE_LAYER);
    EXPECT_EQ(drawn[2].kind, Kind::Arc);
    EXPECT_NEAR(drawn[2].radius, 30, 1e-9);
    // Points in the definition are relative to the start: the first lies at the origin, not at
    // (100, 200).
    ExpectPoint(drawn, 3, {0, 0, 0});
    ExpectPoint(drawn, 4, {far, far, 0});
    ExpectPoint(drawn, 5, {3, 3, 0});
    // The hide-layer point is treated apart from the others: it goes to the origin and changes to
    // the temp layer.
    ExpectPoint(drawn, 6, {0, 0, 0}, KXSHELTER_LAYER);
    auto reference = host::OpenForRead<host::BlockReference>(m_reference);
    EXPECT_TRUE(Near(reference->Position(), start));
    EXPECT_NEAR(reference->RotationRad(), 30.0 * std::numbers::pi / 180.0, 1e-12)
        << "the rotation is not touched";
}

TEST_F(KRegenStraightSwap, TheStretchRefusesWhatIsNoBlockReference)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto lineId = space->AppendEntity(std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0)));
    ASSERT_TRUE(lineId);
    // Model space is closed before the new line is opened by its id.
    space.Close();
    auto line = host::OpenForWrite<host::Entity>(*lineId);
    EXPECT_EQ(KDuctCore_StretchStraightBlock(&*line, Point3d(), Point3d(100, 0, 0)), -1);
    EXPECT_EQ(KDuctCore_StretchStraightBlock(nullptr, Point3d(), Point3d(100, 0, 0)), -1);
    // The line still ends at (1, 0), so the refusal came before any change.
    EXPECT_TRUE(Near(host::Cast<host::Line>(&*line)->End(), 1, 0));
}

TEST_F(KRegenStraightSwap, WidthAndHeightTradeValues)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto lineId = space->AppendEntity(std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0)));
    ASSERT_TRUE(lineId);
    space.Close();
    // The second field of a row is the value that is read back below. S401 is there to show that
    // other attributes keep theirs.
    const host::StringList rows{L"2|P|50|", L"S121|500|2|1|99|1|", L"S122|300|2|1|99|1|",
                                L"S401|2500|2|1|99|1|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(*lineId, kxcomn::kAttributeApp, &rows, false), 0);
    KDuctCore_SwapWidthHeightAttrs(*lineId);
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(*lineId, L"S121"), L"300");
    EXPECT_EQ(attributes.GetValueAttID(*lineId, L"S122"), L"500");
    EXPECT_EQ(attributes.GetValueAttID(*lineId, L"S401"), L"2500");
    // A second swap undoes the first, so S121 is back at 500.
    KDuctCore_SwapWidthHeightAttrs(*lineId);
    EXPECT_EQ(attributes.GetValueAttID(*lineId, L"S121"), L"500");
}

}  // namespace
}  // namespace tarvo::testing

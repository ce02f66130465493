// Texts of a mirrored block reference, as its explosion gives them: mirror flags, horizontal
// mode and alignment point.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/db_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

TEST(MirroredReferenceText, ExplodedTextsAreBackwardsWithTheirJustificationKept)
{
    Database db = Database::CreateDefault();
    ObjectId block;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<BlockRecord>(L"SIGN"));
    }
    {
        auto record = OpenForWrite<BlockRecord>(block);
        EXPECT_TRUE(record->AppendEntity(std::make_unique<Text>(Point3d(5, 2, 0), L"LEFT", 2.5)));
        auto right = std::make_unique<Text>(Point3d(5, 8, 0), L"RIGHT", 2.5);
        ASSERT_EQ(right->SetHorizontalMode(TextHorzMode::Right), Status::Ok);
        ASSERT_EQ(right->SetAlignmentPoint(Point3d(20, 8, 0)), Status::Ok);
        EXPECT_TRUE(record->AppendEntity(std::move(right)));
    }
    BlockReference reference(Point3d(100, 50, 0), block);
    ASSERT_EQ(reference.SetScaleFactors(Scale3d(-1, 1, 1)), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(reference.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);

    struct Expected {
        TextHorzMode mode;
        Point3d position, alignment;
    };
    const Expected expected[] = {
        {TextHorzMode::Left, {95, 52, 0}, {95, 52, 0}},    // alignment follows the position
        {TextHorzMode::Right, {95, 58, 0}, {80, 58, 0}},  // the alignment point is mirrored
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        auto* text = Cast<Text>(parts[i].get());
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->IsMirroredInX());
        EXPECT_FALSE(text->IsMirroredInY());
        EXPECT_EQ(text->HorizontalMode(), expected[i].mode);
        EXPECT_NEAR(std::fabs(text->RotationRad() - std::numbers::pi), 0, 1e-9);
        EXPECT_TRUE(text->Position().IsEqualTo(expected[i].position, Tolerance{1e-9, 1e-9}));
        EXPECT_TRUE(
            text->AlignmentPoint().IsEqualTo(expected[i].alignment, Tolerance{1e-9, 1e-9}));
    }
}

}  // namespace
}  // namespace host

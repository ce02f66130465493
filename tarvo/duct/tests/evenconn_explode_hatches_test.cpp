// Hatches of an equipment block replaced by their exploded pieces.
#include "tarvo/common/routines/explode_hatches.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

class ExplodeHatchesTest : public RouteDrawingTest {
protected:
    // A hatch over the square 0..100 in the block of part: lines 10 apart, or a solid fill.
    void AddHatch(bool solid)
    {
        auto record = host::OpenForWrite<host::BlockRecord>(Definition());
        auto hatch = std::make_unique<host::Hatch>();
        if (!solid) {
            ASSERT_EQ(hatch->SetPattern(host::HatchPatternType::UserDefined, L"_USER"),
                      host::Status::Ok);
            ASSERT_EQ(hatch->SetPatternSpace(10.0), host::Status::Ok);
        }
        ASSERT_EQ(hatch->AppendLoop(host::hatch_loop::kExternal,
                                    {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {}),
                  host::Status::Ok);
        ASSERT_TRUE(record->AppendEntity(std::move(hatch)));
    }
    host::ObjectId Definition()
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference->BlockRecordId();
    }
    // Hatches and lines left in the definition.
    std::pair<int, int> Count()
    {
        auto record = host::OpenForRead<host::BlockRecord>(Definition());
        int hatches = 0;
        int lines = 0;
        for (const host::ObjectId id : record->EntityIds()) {
            hatches += host::OpenForRead<host::Hatch>(id) ? 1 : 0;
            lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
        }
        return {hatches, lines};
    }

    host::ObjectId part;
};

TEST_F(ExplodeHatchesTest, ReplacesPatternHatchesByTheirLines)
{
    part = builder->PartAt(L"KK-H01", {0, 0, 0}, {{0, 0, 0}}, 0);
    AddHatch(false);
    AddHatch(true);  // a solid fill has no pattern lines to explode into
    EXPECT_EQ(ExplodeHatchesInBlock(part), 1);
    const auto [hatches, lines] = Count();
    EXPECT_EQ(hatches, 1);
    EXPECT_GE(lines, 9);  // the lines 10 apart across the square
    EXPECT_EQ(ExplodeHatchesInBlock(part), 0) << "nothing left to explode";
}

TEST_F(ExplodeHatchesTest, RefusesWhatIsNoBlockReference)
{
    EXPECT_EQ(ExplodeHatchesInBlock({}), -1);
    host::ObjectId line;
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        ASSERT_TRUE(added);
        line = *added;
    }
    EXPECT_EQ(ExplodeHatchesInBlock(line), -1);
}

}  // namespace
}  // namespace tarvo::testing

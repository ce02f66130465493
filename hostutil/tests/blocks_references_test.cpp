// Block references: names, rotation and exploding.
#include "hostutil/blocks.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "hostutil/tests/blocks_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hostutil::testing {
namespace {

using host::Point3d;

class BlockReferences : public BlocksTest {
protected:
    // Erased entities are not listed, so the size tells what an explode really left in model
    // space.
    host::ObjectIdList LiveModelSpace()
    {
        return EntitiesOf(Db().ModelSpaceId());
    }
};

// The angle functions take an entity that is already open and close it themselves, so the test
// opens it anew before each call.
TEST_F(BlockReferences, NameAndAngle)
{
    const auto block = MakeBlock(L"PART");
    const auto id = AppendTo(Db().ModelSpaceId(), Reference(block, {1, 2, 0}, 0.5));
    wchar_t name[256] = L"";
    EXPECT_EQ(ApiComn_GetIDByBlockName(id, name), 0);
    EXPECT_EQ(std::wstring(name), L"PART");
    EXPECT_EQ(ApiComn_GetIDByBlockName(Db().ModelSpaceId(), name), 1);
    EXPECT_EQ(ApiComn_GetEntityByBlockName(nullptr, name), 1);

    host::DbObject* raw = nullptr;
    ASSERT_EQ(host::OpenObject(raw, id, host::OpenMode::Write), host::Status::Ok);
    auto* entity = static_cast<host::Entity*>(raw);
    // The angle is added to the present rotation, not set: 0.5 from the reference plus 0.25 gives
    // the 0.75 read below.
    EXPECT_EQ(ApiComn_SetBlockAngle(entity, 0.25), 0);  // closes it
    ASSERT_EQ(host::OpenObject(raw, id, host::OpenMode::Read), host::Status::Ok);
    EXPECT_NEAR(ApiComn_GetBlockAngle(static_cast<host::Entity*>(raw)), 0.75, 1e-12);
    // Closed again: it opens for write.
    EXPECT_TRUE(host::OpenForWrite<host::BlockReference>(id));

    auto line = std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 0, 0});
    // A line is not a block reference, and both functions answer with -1. The line was never added
    // to a drawing and still belongs to the unique_ptr.
    EXPECT_EQ(ApiComn_GetBlockAngle(line.get()), -1.0);
    EXPECT_EQ(ApiComn_SetBlockAngle(line.get(), 1.0), -1);
}

// The copies must appear where the reference showed them, with the offsets of both levels added
// up.
TEST_F(BlockReferences, ExplodeReplacesTheReferenceByPlacedCopies)
{
    const auto inner = MakeBlock(L"INNER", std::make_unique<host::Line>(Point3d{0, 0, 0},
                                                                       Point3d{1, 0, 0}));
    const auto outer = MakeBlock(L"OUTER",
                                 std::make_unique<host::Circle>(Point3d{0, 0, 0},
                                                                host::Vector3d::kZAxis, 1.0),
                                 Reference(inner, {5, 0, 0}));
    const auto id = AppendTo(Db().ModelSpaceId(), Reference(outer, {10, 10, 0}));
    // The second argument asks for nested references to be exploded as well; with 0 they would be
    // copied as references.
    ASSERT_EQ(ApiComn_ExplodeBlock(id, 1, 1), 0);
    EXPECT_FALSE(host::OpenForRead<host::DbObject>(id));  // erased
    const auto ids = LiveModelSpace();
    ASSERT_EQ(ids.size(), 2u);  // the circle, and the line of the nested reference
    auto circle = host::OpenForRead<host::Circle>(ids[0]);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->Center().x, 10.0, 1e-9);
    auto line = host::OpenForRead<host::Line>(ids[1]);
    ASSERT_TRUE(line);
    // The nested line starts at 0 in INNER, moves by 5 in OUTER and by 10 in model space: 15, with
    // its end at 16.
    EXPECT_NEAR(line->Start().x, 15.0, 1e-9);
    EXPECT_NEAR(line->End().x, 16.0, 1e-9);
}

TEST_F(BlockReferences, ExplodeFailuresChangeNothing)
{
    const auto inner = MakeBlock(L"INNER", std::make_unique<host::Line>(Point3d{0, 0, 0},
                                                                       Point3d{1, 0, 0}));
    auto stretched = Reference(inner, {0, 0, 0});
    // Twice as high as wide: a reference with unequal scale factors is refused by the explode.
    ASSERT_EQ(stretched->SetScaleFactors({1, 2, 1}), host::Status::Ok);
    // The plain line comes before the stretched reference, so a copy of it may already exist when
    // the nested explode fails and has to be taken back.
    const auto outer = MakeBlock(L"OUTER", std::make_unique<host::Line>(Point3d{0, 0, 0},
                                                                       Point3d{2, 0, 0}),
                                 std::move(stretched));
    auto direct = Reference(inner, {0, 0, 0});
    ASSERT_EQ(direct->SetScaleFactors({1, 2, 1}), host::Status::Ok);
    const auto directId = AppendTo(Db().ModelSpaceId(), std::move(direct));
    const auto outerId = AppendTo(Db().ModelSpaceId(), Reference(outer, {0, 0, 0}));
    // Keeps the ids and not just a count, so a reference that was erased and replaced by something
    // else would be noticed.
    const auto before = LiveModelSpace();

    EXPECT_EQ(ApiComn_ExplodeBlock(directId, 0, 0), -3);
    // The nested reference cannot be exploded: the copies made so far go again and the
    // reference stays.
    EXPECT_EQ(ApiComn_ExplodeBlock(outerId, 1, 0), -3);
    EXPECT_EQ(LiveModelSpace(), before);
    // An id that is no block reference gives -2, as distinct from -3 for a reference that cannot
    // be exploded.
    EXPECT_EQ(ApiComn_ExplodeBlock(Db().ModelSpaceId(), 0, 0), -2);
    // Without recursion the nested reference is simply copied.
    EXPECT_EQ(ApiComn_ExplodeBlock(outerId, 0, 0), 0);
    // The explode adds two copies, the line and the stretched reference, and erases the outer one:
    // 2 + 2 - 1 = 3, one more than before.
    EXPECT_EQ(LiveModelSpace().size(), before.size() + 1);
}

}  // namespace
}  // namespace hostutil::testing

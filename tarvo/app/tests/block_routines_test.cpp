// Block-reference reads and unique id lists: rotation, definition, a reference of a listed
// definition taking its entry's place, and appending only what is not listed.
#include "tarvo/app/shared/block_routines.h"

#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace tarvo::testing {
namespace {

class BlockRoutinesTest : public RouteDrawingTest {
protected:
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    // A second reference to the definition of reference.
    host::ObjectId SecondReference(host::ObjectId reference)
    {
        host::ObjectId definition;
        EXPECT_EQ(KxceComn_GetBlockDefId(reference, definition), 0);
        return Append(std::make_unique<host::BlockReference>(host::Point3d{5, 5, 0}, definition));
    }
};

TEST_F(BlockRoutinesTest, RotationAndDefinitionOfReferencesOnly)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-R";
    spec.rotationDeg = 30;
    const host::ObjectId turned = builder->Place(spec);
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    EXPECT_NEAR(KxceComn_GetBlockRotation(turned), host::DegToRad(30), 1e-12);
    EXPECT_EQ(KxceComn_GetBlockRotation(line), 0.0);

    host::ObjectId definition;
    EXPECT_EQ(KxceComn_GetBlockDefId(turned, definition), 0);
    auto reference = host::OpenForRead<host::BlockReference>(turned);
    EXPECT_EQ(definition, reference->BlockRecordId());
    EXPECT_EQ(KxceComn_GetBlockDefId(line, definition), -1);
    EXPECT_TRUE(definition.IsNull());
}

TEST_F(BlockRoutinesTest, UniqueBlocksAndIds)
{
    const host::ObjectId a = builder->PartAt(L"KK-A", {0, 0, 0}, {}, 0);
    const host::ObjectId b = builder->PartAt(L"KK-B", {100, 0, 0}, {}, 0);
    const host::ObjectId a2 = SecondReference(a);
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    struct Case {
        const char* name;
        host::ObjectIdList list;
        host::ObjectId added;
        host::ObjectIdList expected;
    };
    const Case cases[] = {
        {"a listed id leaves the list", {a, b}, b, {a, b}},
        {"a reference of a listed definition takes its place", {line, a, b}, a2, {line, a2, b}},
        {"another definition is appended", {a}, b, {a, b}},
        {"an entity that is no reference is appended", {a}, line, {a, line}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList list = c.list;
        KxceComn_AddIdUniqueBlock(list, c.added);
        EXPECT_EQ(list, c.expected);
    }

    host::ObjectIdList ids{a, b};
    KxceComn_AppendUniqueIds(ids, {b, line, a, a2, line});
    EXPECT_EQ(ids, (host::ObjectIdList{a, b, line, a2}));
}

TEST_F(BlockRoutinesTest, BlockLayersOnZeroOrTheOwnLayerMoveToTheRecoverLayer)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-F";
    spec.layer = L"EQUIP";
    spec.codeLayerLines = {{L"0", {10, 0, 0}}, {L"equip", {0, 10, 0}}, {L"OTHER", {5, 5, 0}}};
    spec.connectMarks = {{0, 0, 0}};
    const host::ObjectId reference = builder->Place(spec);
    host::ObjectId definition;
    ASSERT_EQ(KxceComn_GetBlockDefId(reference, definition), 0);
    const auto layers = [&] {
        std::vector<std::wstring> found;
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                found.push_back(line->Layer());
        return found;
    };
    ASSERT_EQ(layers(), (std::vector<std::wstring>{L"0", L"equip", L"OTHER"}));

    EXPECT_EQ(KxceComn_FixBlockLayers(reference), 0);
    EXPECT_EQ(layers(), (std::vector<std::wstring>{KXPRIMARY_LAYER, KXPRIMARY_LAYER, L"OTHER"}));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    EXPECT_EQ(KxceComn_FixBlockLayers(line), -1);
}

}  // namespace
}  // namespace tarvo::testing

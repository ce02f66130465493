// Shape groups into block entities: the entity per node, its layer and ByBlock style, the
// connection points in list order, arcs from a negative sweep and unknown kinds.
#include "tarvo/rack/rack_shape_groups.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/ui/transcript.h"

#include <numbers>

namespace tarvo::rack {
namespace {

using RackShapeGroupsTest = tarvo::testing::TarvoTest;

// A list built node by node; freed on every path.
class ShapeList {
public:
    // Frees the whole chain through the head, also when a failed ASSERT leaves the test early, so
    // a pointer taken from Head() must not outlive this object.
    ~ShapeList() { KXFreeGroupAll(&m_head); }
    void Add(int kind, std::initializer_list<double> values, int meaning)
    {
        // Zero-initialised, so the values a caller leaves out read as 0: a point given as {10, 0,
        // 0} fills the first three.
        KXEntity item{};
        item.kind = kind;
        int i = 0;
        // The values are written in order from index 0 without a bounds check, so a list must not
        // be longer than the value array; the arc's six are the longest used here.
        for (double v : values)
            item.value[i++] = v;
        KXGroup* node = KXGrpAppendEntity(m_head, &item);
        // Only the first append, made with a null head, sets the head. Later ones leave it on the
        // first node, so Head() walks the nodes in the order they were added.
        if (m_head == nullptr)
            m_head = node;
        node->meaning = meaning;
    }
    const KXGroup* Head() const { return m_head; }

private:
    KXGroup* m_head = nullptr;
};

// An anonymous block of the working drawing to build into.
host::ObjectId NewBlock(host::Database& db)
{
    // Placing the part gives a block reference; what the tests need is the definition behind it,
    // hence the step to its block record.
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-TEST";
    return host::OpenForRead<host::BlockReference>(kxcomn_test::RouteDrawingBuilder(db).Place(spec))
        ->BlockRecordId();
}

TEST_F(RackShapeGroupsTest, EntitiesLayersAndConnectionPoints)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId blockId = NewBlock(builder.Db());
    // Placing the part may already have put entities into the block, so the new ones are looked up
    // from this count on.
    const std::size_t before = host::OpenForRead<host::BlockRecord>(blockId)->EntityIds().size();
    ShapeList list;
    list.Add(ductform::kKindPoint, {10, 0, 0}, ductform::kMeanConnection);
    list.Add(2, {0, 0, 0, 10, 0, 0}, ductform::kMeanOutline);
    list.Add(3, {0, 0, 0, 5}, ductform::kMeanHiding);
    // Centre, radius 5, start angle 350 and sweep -20 in degrees: the arc runs clockwise from 350
    // back to 330.
    list.Add(4, {0, 0, 0, 5, 350, -20}, ductform::kMeanOutline);
    list.Add(7, {1}, ductform::kMeanOutline);
    list.Add(ductform::kKindPoint, {0, 10, 0}, ductform::kMeanConnection);
    // A leftover point that a successful call has to replace, not append to: two points must
    // remain, the first with x 10.
    std::vector<host::Point3d> points{{9, 9, 9}};
    {
        // The inner scope closes the block for writing before it is opened for reading below.
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        ASSERT_EQ(AddShapeGroupsToBlock(*block, list.Head(), points), 0);
    }
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 10.0) << "list order";
    EXPECT_EQ(points[1].y, 10.0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"不明要素(type:7)"), std::wstring::npos);

    const host::ObjectIdList ids = host::OpenForRead<host::BlockRecord>(blockId)->EntityIds();
    ASSERT_EQ(ids.size(), before + 5) << "the kind-7 node is skipped";
    // One entry per entity made, not per node: the unknown kind leaves no gap, so index 3 is the
    // arc and index 4 the second connection point.
    const std::wstring layers[] = {KXCONECT_LAYER, L"0", KXHIDE_LAYER, L"0", KXCONECT_LAYER};
    for (std::size_t i = 0; i < 5; ++i) {
        auto entity = host::OpenForRead<host::Entity>(ids[before + i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(host::CompareCaseless(entity->Layer(), layers[i]), 0);
        EXPECT_EQ(entity->ColorIndex(), 0);
        EXPECT_EQ(entity->Linetype(), L"ByBlock");
        EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::ByBlock);
    }
    auto arc = host::OpenForRead<host::Arc>(ids[before + 3]);
    ASSERT_TRUE(arc);
    // The host's arc runs counter-clockwise from start to end, so the negative sweep swaps the two
    // angles: 350 - 20 = 330 becomes the start and 350 the end.
    EXPECT_NEAR(arc->StartAngleRad(), 330 * std::numbers::pi / 180, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad(), 350 * std::numbers::pi / 180, 1e-9);
}

TEST_F(RackShapeGroupsTest, EmptyListAddsNothing)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId blockId = NewBlock(builder.Db());
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    const std::size_t before = block->EntityIds().size();
    std::vector<host::Point3d> untouched{{9, 9, 9}};
    // A null head is told apart from success by -1, and the caller's points are not cleared on
    // this path.
    EXPECT_EQ(AddShapeGroupsToBlock(*block, nullptr, untouched), -1);
    EXPECT_EQ(untouched.size(), 1u) << "an empty list leaves the points";
    EXPECT_EQ(block->EntityIds().size(), before);
}

TEST_F(RackShapeGroupsTest, UnknownMeaningGivesNoLayer)
{
    ShapeList list;
    list.Add(2, {0, 0, 0, 1, 0, 0}, 3);
    std::wstring name;
    host::ObjectId id;
    // The call fails, yet it still fills in the name, so a caller has to go by the return value
    // and not by whether the name is empty.
    EXPECT_EQ(GetShapeGroupLayer(*list.Head(), name, id), -1);
    EXPECT_EQ(name, L"不明");
}

}  // namespace
}  // namespace tarvo::rack

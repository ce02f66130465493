// The drag copy of a part (its block copied without wire-size notes, a reference outside the
// drawing) and the block replacement by route kind leaving the kinds it has no builder for alone.
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

class DragCopyTest : public RouteDrawingTest {
protected:
    host::ObjectId NotedPart(const std::wstring& name, int kind = 3)
    {
        EXPECT_TRUE(host::FindOrAddLayer(Db(), KXANNO_LAYER));
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.layer = L"PIPE";
        spec.at = {300, 200, 0};
        spec.connectMarks = {{0, 0, 0}, {500, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.codeLayerLines = {{L"PIPE", {500, 0, 0}}, {KXANNO_LAYER, {0, 80, 0}}};
        spec.linkKind = kind;
        return builder->Place(spec);
    }
    static std::vector<std::wstring> MemberLayers(host::ObjectId block)
    {
        std::vector<std::wstring> layers;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (const host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    layers.push_back(entity->Layer());
        return layers;
    }
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
};

bool Holds(const std::vector<std::wstring>& layers, const std::wstring& layer)
{
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

TEST_F(DragCopyTest, ThePreviewCopyLacksTheWireSizeMembersAndThePartIsUnchanged)
{
    const host::ObjectId part = NotedPart(L"RT-001");
    const std::vector<std::wstring> before = MemberLayers(BlockOf(part));
    host::Entity* made = nullptr;
    ASSERT_EQ(MakeDragCopyOfPart(&made, part), 0);
    std::unique_ptr<host::Entity> copy(made);
    auto* reference = host::Cast<host::BlockReference>(copy.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->Id().IsNull()) << "not in the drawing";
    EXPECT_EQ(reference->Layer(), L"PIPE");
    EXPECT_LT(reference->Position().DistanceTo({300, 200, 0}), 1e-9);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), L"CLRT-001");
    const std::vector<std::wstring> copied = MemberLayers(reference->BlockRecordId());
    EXPECT_FALSE(Holds(copied, KXANNO_LAYER));
    EXPECT_TRUE(Holds(copied, L"PIPE"));
    EXPECT_EQ(MemberLayers(BlockOf(part)), before);

    EXPECT_EQ(MakeDragCopyOfPart(&made, host::ObjectId()), -1);
    EXPECT_EQ(made, nullptr);
}

TEST_F(DragCopyTest, KindsWithoutABuilderChangeNothing)
{
    for (const int kind : {0, 5, 6}) {
        SCOPED_TRACE(kind);
        const host::ObjectId part = NotedPart(L"RT-003", kind);
        const host::ObjectId block = BlockOf(part);
        const std::vector<std::wstring> before = MemberLayers(block);
        EXPECT_EQ(RootReplaceBlockByKind(kind, part, {300, 200, 0}, {1300, 200, 0},
                                         {300, 200, 0}, {1300, 200, 0}),
                  0);
        EXPECT_EQ(BlockOf(part), block);
        EXPECT_EQ(MemberLayers(block), before);
    }
}

}  // namespace
}  // namespace tarvo::testing

// The drag copy of a part (its block copied without wire-size notes, a reference outside the
// drawing) and the block replacement by route kind: the kinds it has no builder for left alone, a
// wiring piece kept (id, handle, records) with the new drawing through a DXF reload, a flexible
// duct handed to its twin.
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/rack/rack_builder.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/route_replace.h"

#include "kxcomn/data/layer_names.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

// Adds two things to the route drawing fixture: a part whose block holds one line on the note
// layer, and static reads of a part's definition. The tests compare those reads before and after
// an edit, since a changed definition shows up as another block id or another list of member
// layers.
class DragCopyTest : public RouteDrawingTest {
protected:
    // The marks are in block coordinates, so the part placed at (300, 200) runs to (800, 200) in
    // the drawing. The kind goes into the part's link record, and callers pass another one to
    // reach a different branch of the replacement.
    host::ObjectId NotedPart(const std::wstring& name, int kind = 3)
    {
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
        // layer has to be there before a block member is put on it.
        EXPECT_TRUE(host::FindOrAddLayer(Db(), KXANNO_LAYER));
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.layer = L"PIPE";
        spec.at = {300, 200, 0};
        spec.connectMarks = {{0, 0, 0}, {500, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        // One member lies on the part's own layer and one on the note layer, so a copy that drops
        // notes can be told from a copy that drops everything.
        spec.codeLayerLines = {{L"PIPE", {500, 0, 0}}, {KXANNO_LAYER, {0, 80, 0}}};
        spec.linkKind = kind;
        return builder->Place(spec);
    }
    // Gives one entry per member in block order, duplicates kept, so comparing two results shows a
    // member added, removed, reordered or moved to another layer. A block that cannot be opened
    // gives an empty list.
    static std::vector<std::wstring> MemberLayers(host::ObjectId block)
    {
        std::vector<std::wstring> layers;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (const host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    layers.push_back(entity->Layer());
        return layers;
    }
    // Gives a null id when the part does not open as a block reference, for example after it was
    // erased.
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
};

// What the flexible-duct twin of the in-block replacement was handed.
struct TwinCall {
    host::ObjectId piece;
    host::Point3d axisStart, axisEnd, spanStart, spanEnd;
};
// The twin is registered as a plain function and cannot capture a test's locals, so its calls are
// kept here. The list lives as long as the process, which is why a test clears it before counting.
std::vector<TwinCall>& TwinCalls()
{
    static std::vector<TwinCall> calls;
    return calls;
}
// Copies the axis ends instead of keeping the pointer, because the line belongs to the caller and
// need not outlive the call. The length output is left unwritten, so a length the caller reports
// was worked out elsewhere.
void RecordingPieceBlockTwin(host::ObjectId piece, host::Line* axis, host::Point3d spanStart,
                             host::Point3d spanEnd, int /*flexibleArgument*/, double* /*length*/)
{
    TwinCalls().push_back({piece, axis->Start(), axis->End(), spanStart, spanEnd});
}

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
    // The copy has no id in the drawing, so no database owns it and the test has to delete it.
    std::unique_ptr<host::Entity> copy(made);
    auto* reference = host::Cast<host::BlockReference>(copy.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->Id().IsNull()) << "not in the drawing";
    EXPECT_EQ(reference->Layer(), L"PIPE");
    EXPECT_LT(reference->Position().DistanceTo({300, 200, 0}), 1e-9);
    // Only the reference stays outside the drawing. Its definition is a real block record that
    // opens by id, named CL plus the name of the part's block.
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), L"CLRT-001");
    const std::vector<std::wstring> copied = MemberLayers(reference->BlockRecordId());
    EXPECT_FALSE(Holds(copied, KXANNO_LAYER));
    EXPECT_TRUE(Holds(copied, L"PIPE"));
    // The notes must go from the copied definition alone. The part's own block still lists the
    // same layers in the same order.
    EXPECT_EQ(MemberLayers(BlockOf(part)), before);

    // The variable still holds the first copy's address here, so the null check after this call
    // proves that a failed call clears its output.
    EXPECT_EQ(MakeDragCopyOfPart(&made, host::ObjectId()), -1);
    EXPECT_EQ(made, nullptr);
}

TEST_F(DragCopyTest, PartsOfOneNameGetADefinitionEach)
{
    const host::ObjectId first = NotedPart(L"RT-002");
    const host::ObjectId second = NotedPart(L"RT-002");
    host::Entity* made = nullptr;
    ASSERT_EQ(MakeDragCopyOfPart(&made, first), 0);
    std::unique_ptr<host::Entity> one(made);
    ASSERT_EQ(MakeDragCopyOfPart(&made, second), 0);
    std::unique_ptr<host::Entity> two(made);
    // The first part is copied a second time on purpose. It gets a third definition, CLRT-002~3,
    // and does not share CLRT-002 with its earlier copy, so the suffix counts copies and not
    // parts.
    ASSERT_EQ(MakeDragCopyOfPart(&made, first), 0);
    std::unique_ptr<host::Entity> three(made);
    const auto nameOf = [](const host::Entity& copy) {
        auto block = host::OpenForRead<host::BlockRecord>(
            host::Cast<host::BlockReference>(&copy)->BlockRecordId());
        return block ? block->Name() : std::wstring();
    };
    EXPECT_EQ(nameOf(*one), L"CLRT-002");
    EXPECT_EQ(nameOf(*two), L"CLRT-002~2");
    EXPECT_EQ(nameOf(*three), L"CLRT-002~3");
}

TEST_F(DragCopyTest, KindsWithoutABuilderChangeNothing)
{
    // The requested line is 1000 long while the part's marks are 500 apart, so a redraw would
    // change the block. These kinds still return 0: having nothing to do is not reported as a
    // failure.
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

// The length of the lines of the part's block (a wiring piece draws its wire as lines).
double DrawnLineLength(host::ObjectId part)
{
    // Sums the lines in block coordinates, without the reference's scale. A part that does not
    // open gives -1, which keeps it apart from a block without lines, which gives 0.
    double length = 0.0;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1.0;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                length += line->Length();
    return length;
}

// Counts the references that lie directly in model space, not those nested in blocks. An equal
// count before and after a replacement shows that no helper reference was left behind.
std::size_t ModelReferences(host::Database& db)
{
    std::size_t count = 0;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        for (const host::ObjectId id : space->EntityIds())
            count += host::OpenForRead<host::BlockReference>(id) ? 1 : 0;
    return count;
}

TEST_F(DragCopyTest, AWiringReplacementKeepsThePieceWhichShowsTheNewDrawingAfterAReload)
{
    UseSettingsText("");
    const host::ObjectId wire =
        builder->Piece(L"RT-W", {0, 0, 0}, {1000, 0, 0}, std::nullopt, {{L"S401", L"2400"}});
    const host::StringList link{L"3|電灯コンセント|電灯|天井隠ぺい|VVF|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(wire, L"KX_LINK", &link, false), 0);
    // Everything the piece must keep or change is read before the call, because the replacement
    // works on the same entity and the old values cannot be read back afterwards.
    const host::Handle handle = wire.GetHandle();
    const host::ObjectId oldBlock = BlockOf(wire);
    const std::size_t references = ModelReferences(Db());
    const double drawnBefore = DrawnLineLength(wire);

    EXPECT_EQ(RootReplaceBlockByKind(3, wire, {0, 0, 0}, {800, 0, 0}, {0, 0, 0}, {800, 0, 0}), 0);

    ASSERT_TRUE(host::OpenForRead<host::BlockReference>(wire)) << "the piece is still there";
    EXPECT_EQ(wire.GetHandle(), handle);
    EXPECT_NE(BlockOf(wire), oldBlock) << "it shows the rebuilt drawing";
    EXPECT_EQ(ModelReferences(Db()), references) << "the rebuild's own reference is gone";
    EXPECT_EQ(hostutil::XDataStrings(wire, L"KX_LINK").value_or(host::StringList{}), link);
    const double drawn = DrawnLineLength(wire);
    EXPECT_GT(drawn, 0.0);
    // The check is for a shorter wire, not for exactly 800; the exact length is compared further
    // down, between the drawing and its reloaded file.
    EXPECT_LT(drawn, drawnBefore) << "the wire is drawn 800 long instead of 1000";

    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "wire.dxf"));
    auto read = host::dxf::Read(Root() / "wire.dxf");
    ASSERT_TRUE(read);
    // Object ids belong to one database, so the piece is looked up in the reloaded one by its
    // handle, the identity that is written to the file.
    host::ObjectId reloaded;
    if (auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId()))
        for (const host::ObjectId id : space->EntityIds())
            if (id.GetHandle() == handle)
                reloaded = id;
    ASSERT_FALSE(reloaded.IsNull()) << "the handle survives the reload";
    EXPECT_NEAR(DrawnLineLength(reloaded), drawn, 1e-6);
    EXPECT_EQ(ModelReferences(read->db), references);
}

// A rack builder that draws the rebuilt piece as a new reference along the line it is given.
TEST_F(DragCopyTest, ARackReplacementKeepsThePieceWhichShowsTheNewDrawingAfterAReload)
{
    UseSettingsText("");
    const host::ObjectId rack =
        builder->Piece(L"RTM-R", {0, 0, 0}, {1000, 0, 0}, 4, {{L"S401", L"2600"}});
    const host::Handle handle = rack.GetHandle();
    const host::ObjectId oldBlock = BlockOf(rack);
    const std::size_t references = ModelReferences(Db());
    // The block is noted while the builder's reference still exists. After the replacement that
    // reference is erased, and its block could no longer be read through it.
    host::ObjectId drawnAs, drawnBlock;
    rack::SetRackPieceReplacer([&](host::ObjectId, const host::Point3d& s, const host::Point3d& e,
                                   const host::Point3d&, const host::Point3d&,
                                   host::ObjectId* rebuilt) {
        kxcomn_test::PartSpec spec;
        spec.name = L"RTM-R";
        spec.at = s;
        // Marks are relative to the insertion point: from (100, 0) to (900, 0) the second mark is
        // (800, 0), and the line drawn from the block's origin is 800 long.
        spec.connectMarks = {{0, 0, 0}, {e.x - s.x, e.y - s.y, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.codeLayerLines = {{L"0", {e.x - s.x, e.y - s.y, 0}}};
        drawnAs = builder->Place(spec);
        drawnBlock = BlockOf(drawnAs);
        *rebuilt = drawnAs;
        return 0;
    });
    const int result =
        RootReplaceBlockByKind(4, rack, {100, 0, 0}, {900, 0, 0}, {100, 0, 0}, {900, 0, 0});
    // The replacer refers to locals of this test, so it is taken out before the first ASSERT. An
    // ASSERT that fails returns at once and would leave the replacer registered with dead
    // references.
    rack::SetRackPieceReplacer({});
    EXPECT_EQ(result, 0);
    ASSERT_FALSE(drawnAs.IsNull()) << "the builder ran";

    ASSERT_TRUE(host::OpenForRead<host::BlockReference>(rack)) << "the piece is still there";
    EXPECT_EQ(rack.GetHandle(), handle);
    EXPECT_NE(BlockOf(rack), oldBlock);
    EXPECT_EQ(BlockOf(rack), drawnBlock) << "it shows the rebuilt drawing";
    EXPECT_TRUE(drawnAs.IsErased()) << "the builder's own reference is gone";
    EXPECT_EQ(ModelReferences(Db()), references);
    // The old piece started at (0, 0) and the new line starts at (100, 0). Swapping the block
    // alone would draw the piece 100 off, so the kept reference has to move as well.
    if (auto reference = host::OpenForRead<host::BlockReference>(rack))
        EXPECT_LT(reference->Position().DistanceTo({100, 0, 0}), 1e-9) << "at the new start";
    EXPECT_NEAR(DrawnLineLength(rack), 800, 1e-6);

    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "rack.dxf"));
    auto read = host::dxf::Read(Root() / "rack.dxf");
    ASSERT_TRUE(read);
    host::ObjectId reloaded;
    if (auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId()))
        for (const host::ObjectId id : space->EntityIds())
            if (id.GetHandle() == handle)
                reloaded = id;
    ASSERT_FALSE(reloaded.IsNull()) << "the handle survives the reload";
    EXPECT_NEAR(DrawnLineLength(reloaded), 800, 1e-6);
    if (auto reference = host::OpenForRead<host::BlockReference>(reloaded))
        EXPECT_LT(reference->Position().DistanceTo({100, 0, 0}), 1e-9);
    EXPECT_EQ(ModelReferences(read->db), references);
}

TEST_F(DragCopyTest, AFlexibleDuctGoesToItsTwinAlongTheLineTheKindReplacementMakes)
{
    const host::ObjectId flexible = NotedPart(L"RT-010", 2);
    // This record is what makes the part count as flexible. The plain part near the end of the
    // test has the same kind 2 but no such record, and it is refused.
    ASSERT_EQ(hostutil::WriteXDataStrings(flexible, L"KX_ATTR", {L"$P0K|1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId block = BlockOf(flexible);
    host::Line line({300, 200, 0}, {1300, 200, 0});
    host::ObjectId made;
    double length = 0.0;

    // The registration is shared by the whole process, so it is emptied first to make the case
    // without a twin certain.
    duct::ResetFlexibleTwins();
    EXPECT_EQ(FlexDuct_rootReplaceBlock(flexible, &line, {250, 200, 0}, {1350, 200, 0}, &made,
                                        &length),
              -1)
        << "no twin registered";
    EXPECT_TRUE(made.IsNull());
    EXPECT_EQ(BlockOf(flexible), block);

    TwinCalls().clear();
    duct::FlexibleTwins twins;
    twins.replacePieceBlock = &RecordingPieceBlockTwin;
    duct::RegisterFlexibleTwins(twins);
    // The first pair of points becomes the axis line handed to the twin and the second pair the
    // span. The span is 50 longer at each end, so swapped pairs would show.
    EXPECT_EQ(RootReplaceBlockByKind(2, flexible, {300, 200, 0}, {1300, 200, 0}, {250, 200, 0},
                                     {1350, 200, 0}),
              0);
    ASSERT_EQ(TwinCalls().size(), 1u);
    const TwinCall& call = TwinCalls().front();
    EXPECT_EQ(call.piece, flexible);
    EXPECT_LT(call.axisStart.DistanceTo({300, 200, 0}), 1e-9);
    EXPECT_LT(call.axisEnd.DistanceTo({1300, 200, 0}), 1e-9);
    EXPECT_LT(call.spanStart.DistanceTo({250, 200, 0}), 1e-9);
    EXPECT_LT(call.spanEnd.DistanceTo({1350, 200, 0}), 1e-9);

    // The general duct entry reaches the same twin as the flexible one. The length is that of the
    // span, 1350 - 250 = 1100, and not the 1000 of the axis.
    EXPECT_EQ(duct_rootReplaceBlock(flexible, &line, {250, 200, 0}, {1350, 200, 0}, &made,
                                    &length),
              0);
    EXPECT_EQ(made, flexible) << "the piece keeps its id";
    EXPECT_DOUBLE_EQ(length, 1100.0);
    EXPECT_EQ(TwinCalls().size(), 2u);

    // A piece that is no flexible duct is not the twin's, and no line means no replacement.
    const host::ObjectId plain = NotedPart(L"RT-011", 2);
    EXPECT_EQ(FlexDuct_rootReplaceBlock(plain, &line, {250, 200, 0}, {1350, 200, 0}, nullptr,
                                        nullptr),
              -1);
    EXPECT_EQ(duct_rootReplaceBlock(flexible, nullptr, {250, 200, 0}, {1350, 200, 0}, nullptr,
                                    nullptr),
              -1);
    // The count is still two, so both refusals happened before the twin was called.
    EXPECT_EQ(TwinCalls().size(), 2u);
    duct::ResetFlexibleTwins();
}

}  // namespace
}  // namespace tarvo::testing

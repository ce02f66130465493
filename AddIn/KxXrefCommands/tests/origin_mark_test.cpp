// The origin mark placed in the current drawing from the sample symbol drawing: its size by the
// drawing scale, one mark left after two runs, what it erases, a cancel, its colours, and an old
// mark on a locked layer.
#include "AddIn/KxXrefCommands/marks/origin_mark.h"

#include "AddIn/KxXrefCommands/tests/xref_fixture.h"
#include "hostutil/entities.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/line.h"
#include "host/ui/input_queue.h"

namespace {

using kxxref::kOriginMarkLayer;
using kxxref::MarkOutcome;
using kxxref_test::XrefFixture;

// Gives each case a loaded drawing, its own copy of the symbol drawing and a scale of 100. The
// cases call PlaceOriginMark directly or run the command with queued input, then look at the
// database through three helpers: entities on the mark layer, blocks made for the marks, and
// whether the layer exists.
class OriginMark : public XrefFixture {
protected:
    void SetUp() override
    {
        XrefFixture::SetUp();
        LoadTarvo();
        const fs::path custom = LayerFolder().parent_path();
        fs::create_directories(custom);
        // Copied to the folder above the layer folder, where the mark code finds it; the last case
        // deletes this copy to test its absence.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / "xreforg.dxf",
                      custom / "xreforg.dxf");
        // Sets a known scale for each case, giving factor 1.
        KxComn_SetScale(100.0);
        host::Transcript::Get().Clear();
    }
    // Asks for the working database on each call, so no helper holds on to an earlier one.
    static host::Database& Db() { return *host::WorkingDatabase(); }
    // The live entities of model space on the mark layer.
    static host::ObjectIdList Marks()
    {
        host::ObjectIdList marks;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::Entity>(id)->Layer() == kOriginMarkLayer)
                marks.push_back(id);
        return marks;
    }
    // Counts the block definitions whose name starts with "XREF"; rfind from position 0 matches at
    // the start and nowhere else. Definitions count even when no mark uses them any more.
    static int MarkBlocks()
    {
        int count = 0;
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        for (host::ObjectId id : table->Records())
            if (host::OpenForRead<host::BlockRecord>(id)->Name().rfind(L"XREF", 0) == 0)
                ++count;
        return count;
    }
    static bool HasMarkLayer()
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        return static_cast<bool>(table->GetId(kOriginMarkLayer));
    }
};

TEST_F(OriginMark, TheMarkTakesTheDrawingScaleOverOneHundred)
{
    // The factor is the scale divided by 100, so 50 gives 0.5. These values are exact in binary,
    // which allows comparing with ==. The passes share one drawing, so each must also replace the
    // mark of the pass before.
    const std::pair<double, double> cases[] = {{50.0, 0.5}, {100.0, 1.0}, {200.0, 2.0}};
    for (const auto& [scale, factor] : cases) {
        SCOPED_TRACE(scale);
        KxComn_SetScale(scale);
        ASSERT_EQ(kxxref::PlaceOriginMark({1000, 2000, 0}), MarkOutcome::Placed);
        const host::ObjectIdList marks = Marks();
        ASSERT_EQ(marks.size(), 1u);
        auto mark = host::OpenForRead<host::BlockReference>(marks[0]);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->ScaleFactors().sx, factor);
        EXPECT_EQ(mark->ScaleFactors().sz, factor);
        EXPECT_EQ(mark->Position().x, 1000.0);
        EXPECT_EQ(mark->Position().y, 2000.0);
        EXPECT_EQ(mark->RotationRad(), 0.0);
    }
}

TEST_F(OriginMark, TwoRunsOfTheCommandLeaveOneMarkAndTwoBlocks)
{
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxXrefCommands")));
    for (const wchar_t* point : {L"10,20", L"30,40"}) {
        // The command asks for its point, so the typed coordinates have to be queued before it
        // runs.
        host::InputQueue::Get().Push(host::TypedText{point});
        (void)Run(L"KX_XREFMARK");
    }
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    // x = 30 belongs to the second point: the old mark was erased and the new one kept.
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(marks[0])->Position().x, 30.0);
    // Each run makes a block of its own, and erasing the old mark leaves its definition in the
    // table.
    EXPECT_EQ(MarkBlocks(), 2);
}

TEST_F(OriginMark, EntitiesDrawnOnTheMarkLayerAreErasedByTheNextMark)
{
    // The layer has to exist before the line can be put on it.
    ASSERT_EQ(KxComn_createLayer(kOriginMarkLayer, nullptr), 0);
    auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 5, 0});
    ASSERT_EQ(line->SetLayer(kOriginMarkLayer), host::Status::Ok);
    host::ObjectId drawn;
    // release() hands the line over to the call, and its id comes back in drawn.
    ASSERT_EQ(ApiComn_AddEntity(line.release(), &drawn), 0);
    ASSERT_EQ(kxxref::PlaceOriginMark({0, 0, 0}), MarkOutcome::Placed);
    // An erased entity can no longer be opened, so the result is empty. Placing a mark clears
    // whatever is on its layer, not just earlier marks.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(drawn));
    EXPECT_EQ(Marks().size(), 1u);
}

TEST_F(OriginMark, ACancelledPointChangesNotEvenTheLayerTable)
{
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxXrefCommands")));
    host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x1B});
    (void)Run(L"KX_XREFMARK");
    // The layer may be created only once a point is given; creating it before the prompt would
    // fail here.
    EXPECT_FALSE(HasMarkLayer());
    EXPECT_EQ(MarkBlocks(), 0);
    (void)Run(L"KX_XREFMARK");  // an empty queue cancels too
    EXPECT_FALSE(HasMarkLayer());
}

TEST_F(OriginMark, TheMarkFollowsItsLayer)
{
    ASSERT_EQ(kxxref::PlaceOriginMark({0, 0, 0}), MarkOutcome::Placed);
    auto mark = host::OpenForRead<host::BlockReference>(Marks().at(0));
    // In DXF colour numbers 256 means by layer and 0 by block. The contents take their look from
    // the mark and the mark takes it from its layer, so changing the layer changes the whole mark.
    EXPECT_EQ(mark->ColorIndex(), 256);
    EXPECT_EQ(mark->Linetype(), L"ByLayer");
    EXPECT_EQ(mark->GetLineWeight(), host::LineWeight::ByLayer);
    auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
    const host::ObjectIdList inside = block->EntityIds();
    EXPECT_EQ(inside.size(), 3u) << "the cross and the circle";
    for (host::ObjectId id : inside) {
        auto entity = host::OpenForRead<host::Entity>(id);
        EXPECT_EQ(entity->Layer(), kOriginMarkLayer);
        EXPECT_EQ(entity->ColorIndex(), 0);
        EXPECT_EQ(entity->Linetype(), L"ByBlock");
        EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::ByBlock);
    }
}

TEST_F(OriginMark, ALockedOldMarkIsReportedAndNoNewMarkIsAdded)
{
    ASSERT_EQ(kxxref::PlaceOriginMark({0, 0, 0}), MarkOutcome::Placed);
    const host::ObjectIdList old = Marks();
    {
        // The inner block closes the table and the layer record before the next mark is placed.
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(kOriginMarkLayer));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    // The message box opens inside PlaceOriginMark, so its answer must already be waiting.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    EXPECT_EQ(kxxref::PlaceOriginMark({50, 50, 0}), MarkOutcome::LockedOldMark);
    // The same ids as before: the locked mark was not erased, and no second one was added beside
    // it.
    EXPECT_EQ(Marks(), old);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // SetUp cleared the transcript, so this also shows that the first, normal placement gave no
    // message.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"画層 _KX_XREFORG がﾛｯｸされています、確認してください。");
}

TEST_F(OriginMark, WithoutTheSymbolDrawingNothingIsPlaced)
{
    fs::remove(LayerFolder().parent_path() / "xreforg.dxf");
    EXPECT_EQ(kxxref::PlaceOriginMark({0, 0, 0}), MarkOutcome::NoSymbol);
    EXPECT_TRUE(Marks().empty());
    // The failure must leave no half-made block behind either.
    EXPECT_EQ(MarkBlocks(), 0);
}

}  // namespace

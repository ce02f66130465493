// The actions of the point dialog's end codes: closing with every point registered or after the
// question, creating points at the prompt, deleting a picked point (a locked layer refused),
// showing the numbers, registering, and codes that only reopen the dialog.
#include "AddIn/3DBlockMake/points/point_actions.h"

#include "AddIn/3DBlockMake/points/point_store.h"
#include "AddIn/3DBlockMake/tests/block_fixture.h"

#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/ui/input_events.h"
#include "host/ui/messages.h"

namespace block3d::test {
namespace {

// The values stand in the field order of PointValues, and a field without a value is a single
// blank, not an empty string. Tests compare the whole record, so the blanks have to survive
// writing and reading.
const PointValues kPipe = {L"配管", L"空調", L"冷水", L" ",  L"SGP", L" ",
                           L" ",    L"50A",  L"300",  L"無", L"N-1"};

// Actions run on real points in the drawing and on the shared store behind Points(). Because an
// action reads its prompts and message boxes from the input queue, a test queues the answers
// before it calls ActOnPointDialog, and afterwards looks at the store, the drawing and the
// transcript.
class PointActionsTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        // The store outlives a single test, so it is emptied on both sides; ids left from another
        // drawing would otherwise be taken for points of this one.
        ClearPoints();
    }
    void TearDown() override
    {
        ClearPoints();
        BlockMakeTest::TearDown();
    }
    // Puts a point into the drawing but not into the store: PreparePointStore has to run
    // afterwards. The record is written after the append because it is attached through the
    // point's id.
    host::ObjectId AddPoint(double x, bool registered)
    {
        auto point = std::make_unique<host::PointEntity>(host::Point3d{x, 0, 0});
        (void)point->SetLayer(kConnectLayer);
        const host::ObjectId id = Append(std::move(point));
        if (registered)
            EXPECT_TRUE(WritePointRecord(id, kPipe));
        return id;
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static std::size_t Boxes() { return host::Transcript::Get().MessageBoxes().size(); }
    // Opening an entity as Text yields null for other kinds, so points and the like add 0 to the
    // count.
    std::size_t TextsInModelSpace()
    {
        std::size_t count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            count += host::OpenForRead<host::Text>(id) ? 1 : 0;
        return count;
    }
};

TEST_F(PointActionsTest, ClosingWithEveryPointRegisteredEndsTheCycleSilently)
{
    (void)AddPoint(100, true);
    PreparePointStore();
    // A false result ends the dialog cycle; true means the dialog is to open again.
    EXPECT_FALSE(ActOnPointDialog(point_end::kClose));
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(Points().reopenMode, 0);
}

TEST_F(PointActionsTest, AnUnregisteredPointAsksAndNoGoesBackToTheDialog)
{
    (void)AddPoint(100, false);
    (void)AddPoint(200, true);
    PreparePointStore();
    // One unregistered point among two is enough to raise the question.
    Queue(host::MessageBoxAnswer{host::kIdNo});
    EXPECT_TRUE(ActOnPointDialog(point_end::kClose));
    // The refusal is also remembered in reopenMode, which goes back to 0 once the second closing
    // is answered with Yes.
    EXPECT_EQ(Points().reopenMode, 99);
    ASSERT_EQ(Boxes(), 1u);
    const auto& box = host::Transcript::Get().MessageBoxes().front();
    EXPECT_EQ(box.buttons, host::MessageBoxButtons::YesNo);
    EXPECT_NE(box.text.find(L"属性が確定していない接続点があります。"), std::wstring::npos);
    Queue(host::MessageBoxAnswer{host::kIdYes});
    EXPECT_FALSE(ActOnPointDialog(point_end::kClose));
    EXPECT_EQ(Points().reopenMode, 0);
}

TEST_F(PointActionsTest, CreatingPointsKeepsTheExistingOnesWithTheirRecordsAndNumbers)
{
    (void)AddPoint(100, true);
    State().pointEditing = false;
    PreparePointStore();
    // Two typed coordinates give two points and Enter ends the prompt, so the store grows from one
    // point to three.
    Queue(host::TypedText{L"300,0,0"});
    Queue(host::TypedText{L"400,0,0"});
    Queue(host::EnterKey{});
    EXPECT_TRUE(ActOnPointDialog(point_end::kCreate));
    const PointStore& store = Points();
    ASSERT_EQ(store.ids.size(), 3u);
    EXPECT_EQ(store.count, 3);
    EXPECT_EQ(store.current, 0);
    // The record is read through the store's id because adding a point re-creates the existing
    // ones; the id returned by AddPoint would be stale.
    EXPECT_EQ(ReadPointRecord(store.ids[0]), kPipe);
    EXPECT_FALSE(store.flags[1]);
    // The next opening finds the same three points in the same order.
    PreparePointStore();
    EXPECT_EQ(Points().working.size(), 3u);
    EXPECT_EQ(Points().working[0], kPipe);
    EXPECT_EQ(Points().positions[2].x, 400.0);
}

TEST_F(PointActionsTest, DeletingPointTwoOfThreeRenumbersTheStore)
{
    (void)AddPoint(100, false);
    const host::ObjectId second = AddPoint(200, false);
    (void)AddPoint(300, true);
    PreparePointStore();
    // The pick names the middle point by its handle, and Enter completes the selection.
    Queue(host::PickByHandle{{Hex(second)}});
    Queue(host::EnterKey{});
    EXPECT_TRUE(ActOnPointDialog(point_end::kDelete));
    const PointStore& store = Points();
    ASSERT_EQ(store.ids.size(), 2u);
    EXPECT_TRUE(second.IsErased());
    // Position and flag must move together: the point at 300 was number three and registered, and
    // both facts now belong to index 1.
    EXPECT_EQ(store.positions[1].x, 300.0);
    EXPECT_TRUE(store.flags[1]);
    EXPECT_EQ(store.count, 2);
}

TEST_F(PointActionsTest, APointOnALockedLayerIsRefusedWithItsName)
{
    const host::ObjectId point = AddPoint(100, false);
    PreparePointStore();
    {
        // The inner block closes the table and the layer again before the action needs to look at
        // the layer.
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(kConnectLayer));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    Queue(host::PickByHandle{{Hex(point)}});
    // After the refusal the prompt waits for another pick, so Escape is queued to leave it.
    Queue(host::EscapeKey{});
    EXPECT_TRUE(ActOnPointDialog(point_end::kDelete));
    EXPECT_FALSE(point.IsErased());
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().text,
              L"画層 _KX_CONNECT がﾛｯｸされています、確認してください。");
}

TEST_F(PointActionsTest, CheckingShowsTheNumbersUntilEnterAndRegisteringWritesTheRecord)
{
    const host::ObjectId point = AddPoint(100, false);
    PreparePointStore();
    // The labels stay until a key arrives; without this Enter the action would have nothing to end
    // its wait.
    Queue(host::EnterKey{});
    EXPECT_TRUE(ActOnPointDialog(point_end::kCheck));
    EXPECT_EQ(TextsInModelSpace(), 0u) << "the labels are erased after the wait";
    // The values go straight into the working copy, where the dialog would leave them. Registering
    // then writes them to the drawing and sets the flag for the current point, which is index 0
    // here.
    Points().working[0] = kPipe;
    EXPECT_TRUE(ActOnPointDialog(point_end::kRegister));
    EXPECT_EQ(ReadPointRecord(point), kPipe);
    EXPECT_TRUE(Points().flags[0]);
    // These codes have no action of their own: they ask for the dialog again and leave the single
    // point in place.
    for (const int other : {0, 3, 4, 9}) {
        EXPECT_TRUE(ActOnPointDialog(other)) << other;
    }
    EXPECT_EQ(Points().ids.size(), 1u);
}

}  // namespace
}  // namespace block3d::test

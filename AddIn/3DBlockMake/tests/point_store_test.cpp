// The connection-point store: the scan of the drawing's points, their records loaded and written,
// points re-created around a new one with their records and order kept, a point removed, edits
// dropped or kept, the carry-over of a new point's values and the number labels erased.
#include "AddIn/3DBlockMake/points/point_store.h"

#include "AddIn/3DBlockMake/entities/entity_ops.h"
#include "AddIn/3DBlockMake/tests/block_fixture.h"

#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"

namespace block3d::test {
namespace {

// The size is the one field that varies, so a record can be recognised by it after points have
// been moved or re-created.
PointValues PipeValues(const wchar_t* size)
{
    return {L"配管", L"空調", L"冷水", L" ", L"SGP", L" ", L" ", size, L"300", L"無", L"N-1"};
}

// These tests call the store's functions directly. Points are added to the drawing first, then
// ScanConnectionPoints collects their ids and LoadNewPoints fills in the values, the registered
// copy and the flags for them.
class PointStoreTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        ClearPoints();
    }
    void TearDown() override
    {
        ClearPoints();
        BlockMakeTest::TearDown();
    }
    // Touches the drawing alone; the store learns of the point at the next scan.
    host::ObjectId AddPoint(const host::Point3d& at, const wchar_t* layer = kConnectLayer)
    {
        auto point = std::make_unique<host::PointEntity>(at);
        (void)point->SetLayer(layer);
        return Append(std::move(point));
    }
    // An id that no longer opens as a point gives -1, a position no test uses, so a stale id shows
    // up as a failed comparison instead of a null access.
    static double X(host::ObjectId id)
    {
        auto point = host::OpenForRead<host::PointEntity>(id);
        return point ? point->Position().x : -1.0;
    }
};

TEST_F(PointStoreTest, TheScanTakesThePointsOnTheConnectLayerAndLoadsTheirRecords)
{
    const host::ObjectId first = AddPoint({100, 0, 0});
    (void)AddPoint({150, 0, 0}, L"OTHER");
    // The lower-case layer name must match as well: layer names are compared without regard to
    // case. The point at 150 on another layer is passed over, leaving two.
    const host::ObjectId second = AddPoint({200, 0, 0}, L"_kx_connect");
    ASSERT_TRUE(WritePointRecord(second, PipeValues(L"50A")));
    ScanConnectionPoints();
    LoadNewPoints();
    const PointStore& store = Points();
    EXPECT_EQ(store.count, 2);
    EXPECT_EQ(store.ids, (host::ObjectIdList{first, second}));
    ASSERT_EQ(store.working.size(), 2u);
    EXPECT_EQ(store.working[0], EmptyPointValues()) << "an unregistered point shows empty values";
    EXPECT_EQ(store.registered[0], BlankPointValues());
    EXPECT_FALSE(store.flags[0]);
    EXPECT_EQ(store.working[1], PipeValues(L"50A"));
    EXPECT_EQ(store.registered[1], PipeValues(L"50A"));
    EXPECT_TRUE(store.flags[1]);
    EXPECT_TRUE(HasUnregisteredPoint());
}

TEST_F(PointStoreTest, AShortRecordReadsItsMissingFieldsAsBlanks)
{
    const host::ObjectId point = AddPoint({0, 0, 0});
    // Two of the eleven fields are written. The rest read as a single blank, the same form a
    // registered point uses for a field without a value.
    WriteStrings(point, kPointRecordApp, {L"ダクト", L"空調"});
    const auto record = ReadPointRecord(point);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)[point_field::kKind], L"ダクト");
    EXPECT_EQ((*record)[point_field::kNozzle], L" ");
    // No record at all is reported as no result, which keeps an unregistered point distinct from
    // one with blank fields.
    EXPECT_FALSE(ReadPointRecord(AddPoint({1, 0, 0})));
}

TEST_F(PointStoreTest, ANewPointReCreatesTheOthersWithTheirRecordsAndNumbers)
{
    (void)AddPoint({100, 0, 0});
    const host::ObjectId second = AddPoint({200, 0, 0});
    ASSERT_TRUE(WritePointRecord(second, PipeValues(L"80A")));
    ScanConnectionPoints();
    LoadNewPoints();
    // Adding a point erases the others and creates them anew with their records, so ids taken
    // earlier are dead afterwards and have to be fetched again from the store. The new point goes
    // last.
    const host::ObjectId added = AddConnectionPoint({300, 0, 0}, kConnectLayer);
    // The step above deals with the drawing and the ids; this one adds the matching entry to the
    // values.
    AddPointToWorkingSet();
    const PointStore& store = Points();
    ASSERT_EQ(store.ids.size(), 3u);
    EXPECT_EQ(store.ids.back(), added);
    EXPECT_EQ(X(store.ids[0]), 100.0);
    EXPECT_EQ(X(store.ids[1]), 200.0);
    EXPECT_EQ(ReadPointRecord(store.ids[1]), PipeValues(L"80A"));
    EXPECT_FALSE(ReadPointRecord(store.ids[2]));
    EXPECT_TRUE(second.IsErased());
    // The next scan finds them in the store's order.
    ScanConnectionPoints();
    EXPECT_EQ(Points().count, 3);
    EXPECT_EQ(X(Points().ids[2]), 300.0);
}

TEST_F(PointStoreTest, ANewPointTakesOverTheRegisteredValuesOfThePointAtTheCursor)
{
    const host::ObjectId first = AddPoint({100, 0, 0});
    ASSERT_TRUE(WritePointRecord(first, PipeValues(L"25A")));
    (void)AddPoint({200, 0, 0});
    ScanConnectionPoints();
    LoadNewPoints();
    // No point is drawn here, so just the value lists grow, from two entries to four. Each call
    // looks at the point under the cursor and then moves it on by one: the first copies the 25A
    // values, the second finds an unregistered point and starts empty.
    AddPointToWorkingSet();  // cursor 0: the registered first point
    AddPointToWorkingSet();  // cursor 1: the unregistered second point
    const PointStore& store = Points();
    ASSERT_EQ(store.working.size(), 4u);
    EXPECT_EQ(store.working[2], PipeValues(L"25A"));
    EXPECT_EQ(store.working[3], EmptyPointValues());
    // Copied values are a starting point for editing. The new point still counts as unregistered
    // until its own record is written.
    EXPECT_FALSE(store.flags[2]);
    EXPECT_EQ(store.registered[2], BlankPointValues());
    EXPECT_EQ(store.cursor, 2u);
}

TEST_F(PointStoreTest, RemovingPointTwoOfThreeShiftsPointThreeToNumberTwo)
{
    for (double x : {100.0, 200.0, 300.0})
        (void)AddPoint({x, 0, 0});
    ScanConnectionPoints();
    LoadNewPoints();
    // The edit marks point three, so its working values can be followed to their new index.
    Points().working[2][point_field::kDiameter] = L"100A";
    RemovePoint(1);
    const PointStore& store = Points();
    ASSERT_EQ(store.ids.size(), 2u);
    EXPECT_EQ(X(store.ids[1]), 300.0);
    EXPECT_EQ(store.working[1][point_field::kDiameter], L"100A");
    EXPECT_EQ(store.flags.size(), 2u);
    // An index beyond the end is ignored and leaves the lists as they are.
    RemovePoint(7);
    EXPECT_EQ(store.ids.size(), 2u);
    std::vector<host::Point3d> positions;
    PointPositions(store.ids, positions);
    // The labels count from 1 in the order of the positions, so the former third point now gets
    // the text 2 at x = 300.
    const host::ObjectIdList labels = DrawPointNumbers(positions);
    ASSERT_EQ(labels.size(), 2u);
    auto second = host::OpenForRead<host::Text>(labels[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->TextString(), L"2");
    EXPECT_EQ(second->Position().x, 300.0);
}

TEST_F(PointStoreTest, EditsAreDroppedUnlessRegistered)
{
    const host::ObjectId point = AddPoint({100, 0, 0});
    ASSERT_TRUE(WritePointRecord(point, PipeValues(L"50A")));
    ScanConnectionPoints();
    LoadNewPoints();
    // The reference stays bound to the shared store, so the changes made by the calls below are
    // visible through it.
    PointStore& store = Points();
    store.working[0][point_field::kDiameter] = L"65A";
    // Working values are overwritten by the registered copy, and the current values follow, so the
    // dialog would not show the dropped edit.
    RestoreRegistered();
    EXPECT_EQ(store.working[0][point_field::kDiameter], L"50A") << "an edit not registered goes";
    EXPECT_EQ(store.currentValues, PipeValues(L"50A"));
    store.working[0][point_field::kDiameter] = L"65A";
    // Registration works on the current point, so the index is set first. It brings the registered
    // copy and the drawing's record up to the working values, which is why the second restore
    // keeps 65A.
    store.current = 0;
    RegisterCurrentPoint();
    RestoreRegistered();
    EXPECT_EQ(store.working[0][point_field::kDiameter], L"65A");
    EXPECT_EQ(ReadPointRecord(point), store.working[0]);
    EXPECT_FALSE(HasUnregisteredPoint());
}

TEST_F(PointStoreTest, ErasingTheLabelsLeavesOtherTexts)
{
    const host::ObjectIdList labels = DrawPointNumbers({{0, 0, 0}, {100, 0, 0}});
    auto other = std::make_unique<host::Text>(host::Point3d{0, 500, 0}, L"note", 100.0);
    const host::ObjectId note = Append(std::move(other));
    // The function is given no ids and has to find the labels in the drawing itself, so an
    // ordinary text is placed beside them to show that it is spared.
    EraseNumberLabels();
    for (host::ObjectId id : labels)
        EXPECT_TRUE(id.IsErased());
    EXPECT_FALSE(note.IsErased());
}

}  // namespace
}  // namespace block3d::test

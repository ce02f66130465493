// Drawing a division by points through the prompts, as a user types them: rectangles, polygons,
// the figure ended on its first point, "U" and Enter, and the pick of a division of a kind.
#include "AddIn/KxKXCAL/ventilation/division_drawing.h"

#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/polyline.h"

#include <utility>
#include <variant>

namespace {

using Input = std::variant<const wchar_t*, host::EnterKey, host::EscapeKey>;

class DivisionDrawingTest : public kxcal_test::CalTablesFixture {
protected:
    // All answers are queued before the drawing function is called, which then takes them in this
    // order as its prompts come up.
    static void Type(const std::vector<Input>& inputs)
    {
        for (const Input& input : inputs) {
            if (const auto* text = std::get_if<const wchar_t*>(&input))
                host::InputQueue::Get().Push(host::TypedText{*text});
            else if (std::holds_alternative<host::EnterKey>(input))
                host::InputQueue::Get().Push(host::EnterKey{});
            else
                host::InputQueue::Get().Push(host::EscapeKey{});
        }
    }
    // The model-space polylines' vertices and closed flags.
    struct Figure {
        std::vector<std::pair<double, double>> vertices;
        bool closed = false;
        std::wstring layer;
    };
    // Reads back what is really in model space, in drawing order, so the tests check the stored
    // figure and not only the returned id.
    std::vector<Figure> Figures()
    {
        std::vector<Figure> figures;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto polyline = host::OpenForRead<host::Polyline>(id);
            // An entity that cannot be opened as a polyline is passed over.
            if (!polyline)
                continue;
            // The reference stays valid because the vector does not grow again until the next turn
            // of the loop.
            Figure& figure = figures.emplace_back();
            for (int i = 0; i < polyline->NumVerts(); ++i)
                figure.vertices.emplace_back(polyline->Point2dAt(i)->x, polyline->Point2dAt(i)->y);
            figure.closed = polyline->Closed();
            figure.layer = polyline->Layer();
        }
        return figures;
    }
    // Picking by handle names the entity itself, so figures lying on top of each other cannot be
    // mixed up.
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
};

using P = std::pair<double, double>;

TEST_F(DivisionDrawingTest, PointsEnterAndUMakeTheFiguresAUserAsksFor)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        // The expected return value is kept apart from the expected vertices, because a cancelled
        // drawing returns false and still leaves its figure behind.
        bool drawn;
        std::vector<P> vertices;  // of the one figure left; none when empty
        bool closed;
    };
    // Two points are taken as opposite corners: (1000, 500) and (5000, 3500) give four vertices,
    // starting at the first point and running along x first. From three points on, the points
    // themselves are the vertices. Ending on the first point stores it again as a last vertex and
    // leaves the closed flag off. After the refused Enter, the first point still stands and 10,10
    // completes a rectangle with it.
    const Case cases[] = {
        {"two points and Enter: a rectangle from the first point",
         {L"1000,500", L"5000,3500", host::EnterKey{}},
         true,
         {{1000, 500}, {5000, 500}, {5000, 3500}, {1000, 3500}},
         true},
        {"three points and Enter: a closed polygon",
         {L"0,0", L"100,0", L"50,80", host::EnterKey{}},
         true,
         {{0, 0}, {100, 0}, {50, 80}},
         true},
        {"the first point again ends an open figure on it",
         {L"0,0", L"100,0", L"100,100", L"0,0"},
         true,
         {{0, 0}, {100, 0}, {100, 100}, {0, 0}},
         false},
        {"U takes the last vertex back",
         {L"0,0", L"10,0", L"20,20", L"U", L"10,10", host::EnterKey{}},
         true,
         {{0, 0}, {10, 0}, {10, 10}},
         true},
        {"Enter after one point is refused",
         {L"0,0", host::EnterKey{}, L"10,10", host::EnterKey{}},
         true,
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true},
        {"U after the first point removes the figure",
         {L"0,0", L"U", host::EnterKey{}},
         false,
         {},
         false},
        {"Enter at the first prompt makes nothing", {host::EnterKey{}}, false, {}, false},
        {"a cancel keeps what was drawn",
         {L"0,0", L"10,0", host::EscapeKey{}},
         false,
         {{0, 0}, {10, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each case starts from an empty model space, since exactly one figure is expected
            // afterwards. The inner block releases the lock and the open space before the drawing
            // function needs them.
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            for (const host::ObjectId id : space->EntityIds())
                (void)host::OpenForWrite<host::DbObject>(id)->Erase();
        }
        host::Transcript::Get().Clear();
        Type(c.inputs);
        host::ObjectId division;
        EXPECT_EQ(Kanki_DrawDivision(1, division), c.drawn);
        // Only a finished drawing has to hand back an id.
        if (c.drawn)
            EXPECT_FALSE(division.IsNull());
        const std::vector<Figure> figures = Figures();
        if (c.vertices.empty()) {
            EXPECT_TRUE(figures.empty());
            continue;
        }
        ASSERT_EQ(figures.size(), 1u);
        // The coordinates are compared exactly, which works because the cases use whole numbers.
        EXPECT_EQ(figures[0].vertices, c.vertices);
        EXPECT_EQ(figures[0].closed, c.closed);
        EXPECT_EQ(figures[0].layer, L"_KX_N値計算区画");
        // An input left in the queue would answer the first prompt of the next case.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "every input was taken";
    }
}

TEST_F(DivisionDrawingTest, AfterUOnTheFirstPointThePromptIsTheFirstOneAgain)
{
    // U removes the only point, so the Enter that follows answers a first prompt again and ends
    // without a figure.
    Type({L"0,0", L"U", host::EnterKey{}});
    host::ObjectId division;
    EXPECT_FALSE(Kanki_DrawDivision(2, division));
    const std::string said = Said();
    const std::string first = "作成する区画頂点を指示：";
    const std::size_t at = said.find(first);
    ASSERT_NE(at, std::string::npos) << said;
    // The second search starts behind the first hit, so the opening prompt must have been printed
    // twice.
    EXPECT_NE(said.find(first, at + first.size()), std::string::npos) << said;
    // The prompt with the U hint belongs to the state in which a point can be taken back.
    EXPECT_NE(said.find("作成する区画頂点を指示(U=戻る)："), std::string::npos) << said;
}

TEST_F(DivisionDrawingTest, ARectangleOf4000By3000Is12SquareMetres)
{
    Type({L"0,0", L"4000,3000", host::EnterKey{}});
    host::ObjectId division;
    ASSERT_TRUE(Kanki_DrawDivision(1, division));
    // 4000 times 3000 is 12,000,000 square drawing units. Divided by 1,000,000 this gives 12, so a
    // drawing unit counts as a millimetre.
    EXPECT_DOUBLE_EQ(Kanki_DivisionAreaM2(division), 12.0);
    // A null id gives an area of zero rather than an error.
    EXPECT_EQ(Kanki_DivisionAreaM2(host::ObjectId{}), 0.0);
}

TEST_F(DivisionDrawingTest, APickOfTheOtherKindIsRefusedAndAskedAgain)
{
    cKXCAL_ComFunc calc(6);
    // Draws a division and writes its record in one go, as a pick needs both the figure and the
    // record on it.
    const auto drawn = [&](int kind, const wchar_t* room) {
        Type({L"0,0", L"4000,3000", host::EnterKey{}});
        host::ObjectId division;
        EXPECT_TRUE(Kanki_DrawDivision(kind, division));
        KankiRoomRecord record;
        record.kind = kind;
        record.roomName = room;
        record.floorArea = 12;
        EXPECT_TRUE(Kanki_WriteDivisionAttr(division, record));
        return division;
    };
    // Both divisions cover the same rectangle, so only the kind can make the difference between
    // the two picks.
    const host::ObjectId gas = drawn(2, L"厨房"), nValue = drawn(1, L"事務室");
    host::Transcript::Get().Clear();
    // The wrong kind is queued first: the refusal must lead to a new prompt that takes the second
    // pick, not end the call.
    Pick(gas);
    Pick(nValue);
    KankiRoomRecord record;
    // This field is set beforehand because the stored record has no comment. An old value would
    // remain if the record were not cleared first.
    record.comment = L"stale";
    host::ObjectId picked;
    ASSERT_TRUE(Kanki_PickDivision(1, calc, record, picked));
    EXPECT_EQ(picked, nValue);
    EXPECT_EQ(record.kind, 1);
    EXPECT_EQ(record.roomName, L"事務室");
    EXPECT_EQ(record.floorArea, 12.0);
    EXPECT_EQ(record.comment, L"") << "read into a cleared record";
    EXPECT_NE(Said().find("指示図形はN値の区画図形ではありません。"), std::string::npos) << Said();

    Pick(nValue);
    // With a single pick queued, its refusal is followed by a prompt that gets no answer, and that
    // ends the call with false.
    EXPECT_FALSE(Kanki_PickDivision(2, calc, record, picked)) << "then the queue runs dry";
    EXPECT_NE(Said().find("指示図形はガス使用量の区画図形ではありません。"), std::string::npos);

    // A freshly drawn division has the right layer but no record yet, so the pick passes the kind
    // check and fails on reading.
    Type({L"0,0", L"10,10", host::EnterKey{}});
    host::ObjectId bare;
    ASSERT_TRUE(Kanki_DrawDivision(1, bare));
    Pick(bare);
    EXPECT_FALSE(Kanki_PickDivision(1, calc, record, picked)) << "no record on it";
    EXPECT_NE(Said().find("区画情報の取得が失敗しました。"), std::string::npos);
}

}  // namespace

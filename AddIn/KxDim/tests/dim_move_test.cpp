// KX_DIM_MOVE in KxDim.arx beside the real Tarvo.arx: the checks of the picked dimension and its
// piece, the lengths typed into the box, the part at the moving end and the route edit queued for
// it, and the temporary part at a free end.
#include "AddIn/KxDim/edit/length_dialog.h"
#include "AddIn/KxDim/links/dim_links.h"
#include "AddIn/KxDim/tests/dim_fixture.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using kxdim_test::DimFixture;

// A plain TEST is enough because the function works on the text and the current length alone,
// without a document or a dialog.
TEST(LengthText, TheTypedFormsChooseTheEndAndTheLength)
{
    struct Case {
        const wchar_t* text;
        bool accepted;
        double length;
        bool secondEnd;
    };
    // All forms start from a length of 3000. A bare number is the new total and moves the second
    // end; a minus sign moves the first end instead, with the length still positive. The signs >
    // and < add to the current length, 3000 + 100 = 3100, at the first and the second end
    // respectively. A sign after a number, or two signs, is refused.
    const Case cases[] = {
        {L"3500", true, 3500, true},     {L"-3500", true, 3500, false},
        {L">100", true, 3100, false},    {L"<100", true, 3100, true},
        {L"1<0", false, 0, false},       {L">1>0", false, 0, false},
        {L"2500.5", true, 2500.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        const auto change = kxdim::LengthChangeOf(c.text, 3000);
        ASSERT_EQ(change.has_value(), c.accepted);
        // A refused text gives an empty optional, so there is no length or end to compare.
        if (!change)
            continue;
        EXPECT_DOUBLE_EQ(change->length, c.length);
        EXPECT_EQ(change->secondEnd, c.secondEnd);
    }
}

// The command does not edit the route itself: it queues command lines on the document. The tests
// read those lines and the message boxes, so the queued edit never runs and the pieces stay as
// they were placed.
class DimMove : public DimFixture {
protected:
    void SetUp() override
    {
        DimFixture::SetUp();
        LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxDim")));
        m_builder.emplace(Doc().GetDatabase());
    }
    void TearDown() override
    {
        // CDrag holds the notification functions statically, outside the fixture. A test whose
        // queued edit never ends can leave them set, so they are cleared while the drawing is
        // still there and cannot be called for a later test.
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        m_builder.reset();
        DimFixture::TearDown();
    }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::Database& Db() { return m_builder->Db(); }

    // A straight piece from a, length along angleDeg, marks in block coordinates.
    host::ObjectId Piece(host::Point3d a, double length, double angleDeg = 0,
                         std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-D01";
        spec.at = a;
        spec.rotationDeg = angleDeg;
        // The marks lie along the block's X axis and the rotation turns them: a piece of 2000
        // placed at (3000, 0) with 90 degrees ends at (3000, 2000).
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.linkKind = 2;
        spec.attributes = std::move(attributes);
        return m_builder->Place(spec);
    }
    host::ObjectId Group(const host::ObjectIdList& members)
    {
        return m_builder->Group(L"*", members);
    }
    // A rotated dimension of angleDeg measuring from a to b, linked to the pieces.
    host::ObjectId Dimension(host::Point3d a, host::Point3d b, double angleDeg,
                             host::ObjectId first, host::ObjectId second = {})
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id =
            space
                ->AppendEntity(std::make_unique<host::RotatedDimension>(
                    angleDeg * std::numbers::pi / 180, a, b, host::Point3d{a.x, a.y + 500, 0}))
                .ValueOr(host::ObjectId{});
        // Model space is closed explicitly, since LinkDimension then works on the new dimension
        // and the pieces while this function is still running.
        space.Close();
        kxdim::LinkDimension(id, first, second);
        return id;
    }
    // Queues the two actions the length box needs, first the text and then OK. They must be in the
    // queue before the command runs, because the box reads them when it opens.
    static void Type(const std::wstring& text)
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = kxdim::length_ids::kResource,
                                                    .controlId = kxdim::length_ids::kLength,
                                                    .verb = host::UiVerb::Set,
                                                    .value = text});
        host::InputQueue::Get().Push(host::UiAction{.windowId = kxdim::length_ids::kResource,
                                                    .verb = host::UiVerb::Close,
                                                    .value = host::kIdOk});
    }
    // Closes the box without a text; after a refused Type it answers the same box, which is still
    // open.
    static void Cancel()
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = kxdim::length_ids::kResource,
                                                    .verb = host::UiVerb::Close,
                                                    .value = host::kIdCancel});
    }
    // Runs the command on the dimension as the double-click does: picked first.
    static std::string MoveThrough(host::ObjectId dimension)
    {
        Doc().SetPickFirst({dimension});
        // Lines queued by an earlier run are removed, so that Sent() shows those of this run
        // alone.
        Doc().PendingStrings().clear();
        return Run(L"KX_DIM_MOVE");
    }
    // The queued command lines, each with the blank that ends it.
    static std::wstring Sent()
    {
        // The bar marks where each queued string ends, which makes the closing blank visible: a
        // move of 500 along X reads as KX_REJOB1 |@500.000000,0.000000 |.
        std::wstring sent;
        for (const auto& pending : Doc().PendingStrings())
            sent += pending.text + L"|";
        return sent;
    }
    // An empty result means that no box has been shown. The transcript collects boxes over the
    // whole test, so a test with several cases clears it before each one.
    static std::wstring LastBox()
    {
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(DimMove, TheTypedLengthMovesThePartAtTheChosenEnd)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* sent;
    };
    // Each displacement is the change in length along the piece, pointing away from the end that
    // stays. 3500 moves the second end by +500 and -3500 the first end by -500, both lengthening
    // the piece by the same amount; the > and < forms do the same with 100.
    const Case cases[] = {
        {L"3500", L"KX_REJOB1 |@500.000000,0.000000 |"},
        {L"-3500", L"KX_REJOB1 |@-500.000000,0.000000 |"},
        {L">100", L"KX_REJOB1 |@-100.000000,0.000000 |"},
        {L"<100", L"KX_REJOB1 |@100.000000,0.000000 |"},
    };
    // The piece has a neighbour at both ends, one ending at (0, 0) and one starting at (3000, 0),
    // so whichever end the text chooses has a part to move.
    const host::ObjectId before = Piece({-2000, 0, 0}, 2000, 0);
    const host::ObjectId piece = Piece({0, 0, 0}, 3000);
    const host::ObjectId after = Piece({3000, 0, 0}, 2000, 90);
    (void)Group({before, piece, after});
    const host::ObjectId dimension = Dimension({0, 0, 0}, {3000, 0, 0}, 0, piece);
    // The queued edit is not carried out, so the piece still measures 3000 and every case starts
    // from the same state.
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        Type(c.text);
        const std::string printed = MoveThrough(dimension);
        EXPECT_EQ(Sent(), c.sent) << printed;
    }
}

TEST_F(DimMove, AnUnacceptedTextKeepsTheBoxOpenAndCancelSendsNothing)
{
    const host::ObjectId piece = Piece({0, 0, 0}, 3000);
    const host::ObjectId after = Piece({3000, 0, 0}, 2000, 90);
    (void)Group({piece, after});
    const host::ObjectId dimension = Dimension({0, 0, 0}, {3000, 0, 0}, 0, piece);
    // The refused text is followed by OK, which must not close the box. The cancel then finds the
    // same box; had the box closed, the cancel would be left over in the queue.
    Type(L"1<0");
    Cancel();
    (void)MoveThrough(dimension);
    EXPECT_EQ(Sent(), L"");
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the cancel reached the open box";
}

TEST_F(DimMove, ThePieceAndTheDimensionMustMatchAndBeEditable)
{
    struct Case {
        const char* what;
        double length;
        double angleDeg;
        double dimensionDeg;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        const wchar_t* refusal;  // null: accepted
    };
    // The first piece is 0.3 longer than its dimension reads. The piece at 30 degrees is 3000
    // long, but a horizontal dimension over it reads 3000 * cos 30, about 2598, so it is refused;
    // the parallel one reads 3000 and is accepted.
    const Case cases[] = {
        {"3000.3 long, the dimension reads 3000",
         3000.3,
         0,
         0,
         {},
         L"寸法値と経路の長さ一致しません。"},
        {"sloped", 3000, 0, 0, {{L"S402", L"5"}}, L"この経路の編集は対象外です。"},
        {"at 30 degrees, horizontal dimension",
         3000,
         30,
         0,
         {},
         L"寸法値と経路の長さ一致しません。"},
        {"at 30 degrees, parallel dimension", 3000, 30, 30, {}, nullptr},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise LastBox() could return the message of the case before, and the accepted case,
        // which expects none, would fail.
        host::Transcript::Get().Clear();
        const host::Point3d a{0, y, 0};
        const double rad = c.angleDeg * std::numbers::pi / 180;
        // The far end of the piece is worked out here, so the dimension can be placed on exactly
        // the points the rotated marks reach.
        const host::Point3d b{a.x + c.length * std::cos(rad), a.y + c.length * std::sin(rad), 0};
        const host::ObjectId piece = Piece(a, c.length, c.angleDeg, c.attributes);
        (void)Group({piece});
        // The comparison is exact but holds, because both sides come from the same literal 3000.3.
        // In that case the dimension stops at 3000, short of the piece's end.
        const host::Point3d measuredTo = c.length == 3000.3 ? host::Point3d{3000, y, 0} : b;
        const host::ObjectId dimension = Dimension(a, measuredTo, c.dimensionDeg, piece);
        Type(L"3500");
        (void)MoveThrough(dimension);
        if (c.refusal == nullptr) {
            EXPECT_EQ(LastBox(), L"");
            EXPECT_NE(Sent().find(L"KX_REJOB1"), std::wstring::npos);
        } else {
            EXPECT_EQ(LastBox(), c.refusal);
            EXPECT_EQ(Sent(), L"");
            // A refusal may come before the box opens, which leaves the typed length and the OK
            // unread; they would answer the box of the next case.
            host::InputQueue::Get().Clear();
        }
        // The steepest piece rises 1500, so a step of 5000 keeps the cases apart and no piece
        // touches the end of another.
        y += 5000;
    }
}

// The piece is alone in its group, so the end to be moved has no part. The command adds one for
// the route edit to move and registers functions that erase it again, whether the edit is accepted
// or cancelled.
TEST_F(DimMove, AFreeEndGetsATemporaryPartThatTheEndOfTheEditTakesAway)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "the edit ends with OK" : "the edit is cancelled");
        // The second pass lies 9000 higher, clear of the first piece, which stays in the drawing.
        const host::ObjectId piece = Piece({0, ok ? 0.0 : 9000.0, 0}, 3000);
        const host::ObjectId group = Group({piece});
        const host::ObjectId dimension =
            Dimension({0, ok ? 0.0 : 9000.0, 0}, {3000, ok ? 0.0 : 9000.0, 0}, 0, piece);
        // Counted after the piece and its dimension are in place, so one more entity afterwards
        // can only come from the command.
        const std::size_t before =
            host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size();
        Type(L"3500");
        (void)MoveThrough(dimension);
        EXPECT_EQ(Sent(), L"KX_REJOB1 |@500.000000,0.000000 |");
        const auto entities =
            host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds();
        ASSERT_EQ(entities.size(), before + 1) << "the temporary part";
        // New entities go to the end of model space, so the last one is the part just added.
        const host::ObjectId temporary = entities.back();
        DragVoidFunc move = nullptr, accepted = nullptr, cancelled = nullptr, previous = nullptr;
        // The queued edit does not run here, so the test fetches the registered functions and
        // calls one itself to stand for the end of the edit.
        CDrag::GetNotifyFunc(&move, &accepted, &cancelled, &previous);
        ASSERT_NE(accepted, nullptr);
        ASSERT_NE(cancelled, nullptr);
        (ok ? accepted : cancelled)(nullptr);
        EXPECT_TRUE(temporary.IsErased());
        // Read again after the call: the functions must also have been removed, or a later,
        // unrelated drag would call them.
        CDrag::GetNotifyFunc(&move, &accepted, &cancelled, &previous);
        EXPECT_EQ(accepted, nullptr) << "the notification is cleared";
        EXPECT_EQ(cancelled, nullptr);
        (void)group;
    }
}

// Equipment has no direction to follow, so it can be moved when nothing else hangs on it. Once a
// second piece is connected to its other mark, moving it would disturb that route too, and the
// command refuses.
TEST_F(DimMove, EquipmentAtTheEndMovesAloneAndIsRefusedWithASecondRoute)
{
    for (const bool secondRoute : {false, true}) {
        SCOPED_TRACE(secondRoute ? "the pump feeds a second route" : "the pump ends the route");
        const double y = secondRoute ? 10000 : 0;
        const host::ObjectId piece = Piece({0, y, 0}, 3000);
        kxcomn_test::PartSpec pump;
        pump.name = L"KK-PUMP";
        pump.at = {3000, y, 0};
        // The first mark lies on the end of the piece at (3000, y), the second 500 above it at
        // (3000, y + 500), which is where the second route starts.
        pump.connectMarks = {{0, 0, 0}, {0, 500, 0}};
        pump.linkKind = 2;
        const host::ObjectId equipment = m_builder->Place(pump);
        host::ObjectIdList members = {piece, equipment};
        if (secondRoute)
            members.push_back(Piece({3000, y + 500, 0}, 2000, 90));
        (void)Group(members);
        const host::ObjectId dimension = Dimension({0, y, 0}, {3000, y, 0}, 0, piece);
        // The box of one pass must not be read as the result of the other.
        host::Transcript::Get().Clear();
        Type(L"3500");
        (void)MoveThrough(dimension);
        if (secondRoute) {
            EXPECT_EQ(LastBox(), L"この経路の編集は対象外です。");
            EXPECT_EQ(Sent(), L"");
        } else {
            EXPECT_EQ(LastBox(), L"");
            EXPECT_EQ(Sent(), L"KX_REJOB1 |@500.000000,0.000000 |");
        }
    }
}

// The dimension spans the gap from 3000 to 3500 and its record names two pieces, so there is no
// single length to change. The refusal is printed at the command line, and the prompt for a
// dimension follows.
TEST_F(DimMove, ADimensionOfTwoPiecesIsRefusedAndThePickAskedAgain)
{
    const host::ObjectId left = Piece({0, 0, 0}, 3000);
    const host::ObjectId right = Piece({3500, 0, 0}, 3000);
    (void)Group({left, right});
    const host::ObjectId gap = Dimension({3000, 0, 0}, {3500, 0, 0}, 0, left, right);
    // Answers the repeated prompt and so ends the command. No length is queued, since the box is
    // not reached.
    host::InputQueue::Get().Push(host::EscapeKey{});
    const std::string printed = MoveThrough(gap);
    EXPECT_NE(printed.find("複数のｵﾌﾞｼﾞｪｸﾄに接続されている寸法線は対象外です。"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("経路寸法を選択:"), std::string::npos) << printed;
    EXPECT_EQ(Sent(), L"");
}

}  // namespace

namespace {

// KxDim.arx beside a Tarvo.arx that has the settings query and no route-edit hand-over.
class DimMoveWithoutRouteEdit : public DimFixture {
protected:
    // The recorder module is loaded where the other tests load Tarvo.arx, and again before
    // KxDim.arx. Its handle is kept for the tear-down, as the fixture loaded it itself.
    void SetUp() override
    {
        DimFixture::SetUp();
        auto recorder = host::LoadModule(KX_MENU_RECORDER_PATH);
        // The error text is read only if loading failed; the handle may be taken from the result
        // after this check has passed.
        ASSERT_TRUE(recorder) << host::ToUtf8(recorder.error().message);
        m_recorder = *recorder;
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxDim")));
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of the set-up: the builder, then KxDim.arx, then the
        // recorder module, which KxDim.arx may still be using until it is unloaded.
        m_builder.reset();
        (void)host::UnloadPlugIn(L"KxDim.arx");
        // The handle is empty when the set-up stopped at loading the recorder; the tear-down runs
        // in that case too.
        if (m_recorder)
            (void)host::UnloadModule(m_recorder);
        DimFixture::TearDown();
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ModuleHandle m_recorder{};
};

// Both ends of the lone piece are free, so the command needs a temporary part before it can hand
// the edit over. When the hand-over turns out to be impossible, the drawing and the queue must
// look as they did before.
TEST_F(DimMoveWithoutRouteEdit, SaysTheRouteEditCannotStartAndChangesNothing)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-D01";
    spec.connectMarks = {{0, 0, 0}, {3000, 0, 0}};
    spec.lengthMarks = spec.connectMarks;
    spec.linkKind = 2;
    const host::ObjectId piece = m_builder->Place(spec);
    (void)m_builder->Group(L"*", {piece});
    host::Database& db = m_builder->Db();
    host::ObjectId dimension;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        dimension = space
                        ->AppendEntity(std::make_unique<host::RotatedDimension>(
                            0.0, host::Point3d{0, 0, 0}, host::Point3d{3000, 0, 0},
                            host::Point3d{0, 500, 0}))
                        .ValueOr(host::ObjectId{});
    }
    kxdim::LinkDimension(dimension, piece);
    // Counted with the dimension already added, so the comparison at the end concerns the command
    // alone.
    const std::size_t before =
        host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds().size();
    host::Document& doc = *host::DocumentManager::Get().Current();
    doc.SetPickFirst({dimension});
    doc.PendingStrings().clear();
    // A valid length and OK carry the command through the box; a refused text or a cancel would
    // end it before the hand-over is tried.
    host::InputQueue::Get().Push(host::UiAction{.windowId = kxdim::length_ids::kResource,
                                                .controlId = kxdim::length_ids::kLength,
                                                .verb = host::UiVerb::Set,
                                                .value = std::wstring(L"3500")});
    host::InputQueue::Get().Push(host::UiAction{.windowId = kxdim::length_ids::kResource,
                                                .verb = host::UiVerb::Close,
                                                .value = host::kIdOk});
    const std::string printed = Run(L"KX_DIM_MOVE");
    EXPECT_NE(printed.find("経路編集を開始できません。"), std::string::npos) << printed;
    EXPECT_TRUE(doc.PendingStrings().empty());
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds().size(), before)
        << "the temporary end part is taken away again";
}

}  // namespace

// Hidden-line gaps: the square's place on a pipe and its sides, the pieces a line keeps where the
// square crosses it, cutting and recovering a pipe's drawn line, and KX_ISO_HIDE and
// KX_ISO_RECOVER driven through their picks, drag, width option and repeat.
#include "AddIn/KXIsoPipe/hide/hide_commands.h"
#include "AddIn/KXIsoPipe/hide/hide_square.h"
#include "AddIn/KXIsoPipe/hide/pipe_gaps.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/convert/route_lines.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <algorithm>

namespace {

using host::ObjectId;
using host::Point3d;
namespace fs = std::filesystem;

// Compares each axis within an absolute 1e-6, since the points come out of transforms and
// intersections.
void ExpectHideNear(const Point3d& got, const Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
    EXPECT_NEAR(got.z, want.z, 1e-6);
}

// The centre is the cursor's foot on the pipe, held at least half a width from either end. With a
// width of 100 a foot at 20 moves to 50 and one at 990 to 950. With a width of 0 or -40 half the
// width is not above zero, so a foot at 20 stays.
TEST(IsoHideSquare, TheSquareSitsOnThePipeAndNeverReachesPastAnEnd)
{
    const Point3d p1{0, 0, 0}, p2{1000, 0, 0};
    struct Case {
        const char* what;
        Point3d cursor;
        double width;
        Point3d centre;
    };
    const Case cases[] = {
        {"beside the pipe: the foot", {500, 30, 0}, 100, {500, 0, 0}},
        {"near the first end: half a width inside", {20, -5, 0}, 100, {50, 0, 0}},
        {"beyond the first end: the same", {-300, 0, 0}, 100, {50, 0, 0}},
        {"near the second end", {990, 0, 0}, 100, {950, 0, 0}},
        {"a width of 0 stays at the foot", {20, 0, 0}, 0, {20, 0, 0}},
        {"a negative width is used as it is", {20, 0, 0}, -40, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectHideNear(kxisopipe::SquareCentre(p1, p2, c.cursor, c.width), c.centre);
    }
    // With a width of 100 the corners lie 50 from the centre. The sides run counter-clockwise from
    // the corner at +x and +y, keep the centre's height of 7, and the last one ends where the
    // first begins.
    const kxisopipe::HideSquare square = kxisopipe::SquareAround({500, 0, 7}, 0, 100);
    ExpectHideNear(square[0].first, {550, 50, 7});
    ExpectHideNear(square[1].first, {450, 50, 7});
    ExpectHideNear(square[2].first, {450, -50, 7});
    ExpectHideNear(square[3].first, {550, -50, 7});
    ExpectHideNear(square[3].second, square[0].first);
}

// The pieces come back in the line's own direction, so a line drawn backwards gives its pieces
// from its start at 1000. An empty result means that the square does not cut the line, not that
// nothing is left of it.
TEST(IsoHideSquare, ALineKeepsWhatLiesOutsideTheSquare)
{
    const kxisopipe::HideSquare square = kxisopipe::SquareAround({500, 0, 0}, 0, 100);
    struct Case {
        const char* what;
        Point3d from, to;
        std::vector<std::pair<Point3d, Point3d>> pieces;
    };
    const Case cases[] = {
        {"through the square: both outer pieces", {0, 0, 0}, {1000, 0, 0},
         {{{0, 0, 0}, {450, 0, 0}}, {{550, 0, 0}, {1000, 0, 0}}}},
        {"backwards through it", {1000, 0, 0}, {0, 0, 0},
         {{{1000, 0, 0}, {550, 0, 0}}, {{450, 0, 0}, {0, 0, 0}}}},
        {"ending inside: its far part", {0, 0, 0}, {500, 0, 0}, {{{0, 0, 0}, {450, 0, 0}}}},
        {"starting inside: its far part", {520, 0, 0}, {1000, 0, 0},
         {{{550, 0, 0}, {1000, 0, 0}}}},
        {"passing by: no cut", {0, 200, 0}, {1000, 200, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line(c.from, c.to);
        (void)line.SetColorIndex(0);
        // The line is not in any drawing: the cut works on geometry alone and returns new lines
        // that take over the colour.
        const auto pieces = kxisopipe::CutLineBySquare(line, square);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ExpectHideNear(pieces[i]->Start(), c.pieces[i].first);
            ExpectHideNear(pieces[i]->End(), c.pieces[i].second);
            EXPECT_EQ(pieces[i]->ColorIndex(), 0) << "the line's style";
        }
    }
}

// The first tests call the cutting and recovering functions directly. The later ones drive the
// commands, whose answers are all put into the input queue before the command starts.
class IsoHide : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        // The add-in's texts have to be registered in the test's own module before the commands
        // run.
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        m_doc = host::DocumentManager::Get().Current();
        // The builder works on the current document's database, so the commands find the pieces it
        // places.
        m_builder.emplace(m_doc->GetDatabase());
    }
    void TearDown() override
    {
        kxisopipe::ResetIsoState();
        // Answers a command did not use up would otherwise be taken by the next test.
        host::InputQueue::Get().Clear();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // A route line block as the conversion makes it, its line ByBlock.
    static ObjectId Pipe(const Point3d& from, const Point3d& to)
    {
        auto line = std::make_unique<host::Line>(from, to);
        (void)line->SetColorIndex(0);
        (void)line->SetLinetype(L"ByBlock");
        ObjectId id;
        // Filled by the call because it asks for it, and not looked at here.
        int length = 0;
        EXPECT_TRUE(kxisopipe::MakeRouteLineBlock(std::move(line), from, to, id, length));
        return id;
    }
    // The pipe's drawn lines in the drawing, in block order.
    static std::vector<std::pair<Point3d, Point3d>> DrawnLines(ObjectId pipe)
    {
        std::vector<std::pair<Point3d, Point3d>> lines;
        auto reference = host::OpenForRead<host::BlockReference>(pipe);
        // The line is stored in the block's own coordinates. Its ends are carried through the
        // reference's transform so that tests can compare world positions.
        const host::Matrix3d toWorld = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (ObjectId member : block->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(member))
                if (kxisopipe::IsPipeLine(*entity)) {
                    // The cast relies on IsPipeLine being true for lines only.
                    const auto& line = static_cast<const host::Line&>(*entity);
                    lines.push_back({toWorld * line.Start(), toWorld * line.End()});
                }
        return lines;
    }
    // Queues a click at a point, which the next prompt for a pick takes as its answer.
    static void PickAt(const Point3d& point)
    {
        host::InputQueue::Get().Push(host::PickAtPoint{point, std::nullopt});
    }
    // A command repeats itself by putting its name among the document's pending strings. Only the
    // start is compared, so whatever follows the name does not matter.
    bool Queued(const std::wstring& command)
    {
        return std::any_of(m_doc->PendingStrings().begin(), m_doc->PendingStrings().end(),
                           [&](const auto& pending) { return pending.text.starts_with(command); });
    }
    // The default text tells a width that was never written from one written as empty.
    std::wstring StoredWidth() const
    {
        const fs::path config = Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini";
        return host::ReadProfileString(config, L"ISOMETRIC", L"HIDE_WIDTH", L"<missing>");
    }
    host::Document* m_doc = nullptr;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoHide, AGapIsCutAndTheLineIsPutBackWholeButAWholeLineIsLeftAlone)
{
    const ObjectId pipe = Pipe({0, 0, 2500}, {1000, 0, 2500});
    // A whole line gives nothing to recover, so the result is false and the drawing is not
    // touched.
    EXPECT_FALSE(kxisopipe::RecoverPipe(pipe)) << "not broken";
    ASSERT_TRUE(kxisopipe::CutPipeLines(
        pipe, kxisopipe::SquareAround({500, 0, 2500}, 0, 100), std::nullopt));
    // The square is 100 wide around x = 500, so the line is open from 450 to 550.
    auto lines = DrawnLines(pipe);
    ASSERT_EQ(lines.size(), 2u);
    ExpectHideNear(lines[0].second, {450, 0, 2500});
    ExpectHideNear(lines[1].first, {550, 0, 2500});
    ASSERT_TRUE(kxisopipe::RecoverPipe(pipe));
    lines = DrawnLines(pipe);
    ASSERT_EQ(lines.size(), 1u);
    ExpectHideNear(lines[0].first, {0, 0, 2500});
    ExpectHideNear(lines[0].second, {1000, 0, 2500});
}

TEST_F(IsoHide, AFirstLineWithinThreeOfThePipesLengthLeavesThePiecesAfterItAlone)
{
    const ObjectId pipe = Pipe({0, 0, 0}, {1000, 0, 0});
    {
        auto reference = host::OpenForRead<host::BlockReference>(pipe);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        // The new line goes into the block itself, so its world points have to be taken back
        // through the inverse of the reference's transform.
        const host::Matrix3d toBlock = reference->BlockTransform().Inverse().value();
        auto piece = std::make_unique<host::Line>(toBlock * Point3d{200, 0, 0},
                                                  toBlock * Point3d{300, 0, 0});
        (void)piece->SetColorIndex(0);
        (void)piece->SetLinetype(L"ByBlock");
        ASSERT_TRUE(block->AppendEntity(std::move(piece)));
        // The drawn line shortened to 997.5: still within 3 of the 1000 between the points.
        for (ObjectId member : block->EntityIds())
            if (auto line = host::OpenForWrite<host::Line>(member))
                if ((line->End() - line->Start()).Length() > 500)
                    (void)line->SetEnd(toBlock * Point3d{997.5, 0, 0});
    }
    // The shortened line is 2.5 short of the pipe's 1000, which is within 3, so the pipe counts as
    // whole. The extra piece from 200 to 300 is then not cleaned up and both lines remain.
    EXPECT_FALSE(kxisopipe::RecoverPipe(pipe));
    EXPECT_EQ(DrawnLines(pipe).size(), 2u);
}

TEST_F(IsoHide, ASlopedPipeIsCutInItsOwnPlane)
{
    const ObjectId pipe = Pipe({0, 0, 0}, {1000, 0, 1000});
    // Laid flat about the axis square to the run, the run lies along x at the first end's height.
    const host::Matrix3d toFlat = host::Matrix3d::Rotation(-M_PI / 4, {0, -1, 0}, {0, 0, 0});
    const Point3d flatEnd = toFlat * Point3d{1000, 0, 1000};
    ASSERT_NEAR(flatEnd.z, 0, 1e-9);
    const Point3d centre{flatEnd.x / 2, 0, 0};
    ASSERT_TRUE(
        kxisopipe::CutPipeLines(pipe, kxisopipe::SquareAround(centre, 0, 100), toFlat));
    const auto lines = DrawnLines(pipe);
    ASSERT_EQ(lines.size(), 2u);
    // The gap is measured in space along the slope. A square laid in plan without the turn would
    // leave a longer one.
    EXPECT_NEAR((lines[0].second - lines[1].first).Length(), 100, 1e-6) << "the gap";
    // Equal x and z show that the cut end was turned back onto the pipe and did not stay in the
    // flat position.
    EXPECT_NEAR(lines[0].second.x, lines[0].second.z, 1e-6) << "still on the slope";
}

TEST_F(IsoHide, TheCommandCutsWhereClickedKeepsTheWidthAndRepeats)
{
    const ObjectId pipe = Pipe({0, 0, 0}, {1000, 0, 0});
    // The first click chooses the pipe. The rest answers the drag: a cursor move, the width option
    // with its new value of 60, and the click that places the square.
    PickAt({300, 0, 0});
    host::InputQueue::Get().Push(host::CursorMove{{700, 30, 0}});
    host::InputQueue::Get().Push(host::TypedText{L"HW"});
    host::InputQueue::Get().Push(host::TypedText{L"60"});
    PickAt({700, 30, 0});
    kxisopipe::HideCommand();
    const auto lines = DrawnLines(pipe);
    ASSERT_EQ(lines.size(), 2u);
    // The click at y = 30 falls to x = 700 on the pipe, and half of 60 to either side gives 670
    // and 730.
    ExpectHideNear(lines[0].second, {670, 0, 0});
    ExpectHideNear(lines[1].first, {730, 0, 0});
    EXPECT_EQ(StoredWidth(), L"60.0");
    EXPECT_TRUE(Queued(L"KX_ISO_HIDE"));
}

// The two pipes lie 3000 apart in y within one drawing, so each pair of clicks meets only its own
// pipe.
TEST_F(IsoHide, APipeRisingFiveIsCutAsALevelOneAndOneRisingMoreAlongItsSlope)
{
    struct Case {
        const char* what;
        double rise, y;
        bool planGap;  // level: the square's width in plan; sloped: along the laid-flat pipe
    };
    const Case cases[] = {{"a rise of 5: level", 5, 5000, true},
                          {"a rise of 1000: sloped", 1000, 8000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId pipe = Pipe({0, c.y, 0}, {1000, c.y, c.rise});
        PickAt({300, c.y, 0});
        PickAt({700, c.y, 0});
        kxisopipe::HideCommand();
        const auto lines = DrawnLines(pipe);
        ASSERT_EQ(lines.size(), 2u);
        // For the level case the height is left out. The pipe climbs 5 over 1000, so a gap of 100
        // in plan also rises 0.5 and is slightly longer than 100 in space.
        host::Vector3d gap = lines[1].first - lines[0].second;
        if (c.planGap)
            gap.z = 0;
        EXPECT_NEAR(gap.Length(), 100, 1e-6) << "the hide width";
        // The cut end has used the same share of the rise as of the run in x, so it still lies on
        // the pipe's line in both cases.
        EXPECT_NEAR(lines[0].second.z / c.rise, lines[0].second.x / 1000, 1e-9) << "on the pipe";
    }
}

TEST_F(IsoHide, EscInTheDragWritesTheWidthAndRepeatsAndEnterAtThePickEnds)
{
    Pipe({0, 0, 0}, {1000, 0, 0});
    PickAt({300, 0, 0});
    // Esc comes after the pipe has been chosen, so it ends the drag and not the pick. The width,
    // here still 100, is written and the command queues itself again.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxisopipe::HideCommand();
    EXPECT_EQ(StoredWidth(), L"100.0");
    EXPECT_TRUE(Queued(L"KX_ISO_HIDE"));
    m_doc->PendingStrings().clear();
    // Enter at the first prompt is the way out of the repetition: nothing is queued.
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::RecoverCommand();
    EXPECT_FALSE(Queued(L"KX_ISO_RECOVER"));
}

TEST_F(IsoHide, APipeWithoutTwoConnectionPointsOrAnotherPartIsAskedForAgain)
{
    // A pipe with a single connection point has no two ends, which the assertion on PipeEnds
    // confirms before the test relies on it.
    const ObjectId lonely =
        m_builder->PartAt(L"RT-001", {0, 500, 0}, {{0, 500, 0}}, 1, {{L"S401", L"0"}});
    // The elbow's symbol reaches from x = 0 to 100 at y = 900, so the second click at (50, 900)
    // lands on it.
    kxcomn_test::PartSpec elbow;
    elbow.name = L"RBL-01";
    elbow.at = {0, 900, 0};
    elbow.codeLayerLines = {{L"1", {100, 0, 0}}};
    m_builder->Place(elbow);
    ASSERT_FALSE(kxisopipe::PipeEnds(lonely));
    const ObjectId pipe = Pipe({0, 0, 0}, {1000, 0, 0});
    // The pipe is cut beforehand so that a successful recovery can be seen: its two lines become
    // one.
    ASSERT_TRUE(kxisopipe::CutPipeLines(
        pipe, kxisopipe::SquareAround({500, 0, 0}, 0, 100), std::nullopt));
    // The two unsuitable pieces are clicked first. Each must lead to another prompt and not end
    // the command, or the third click would never be used.
    PickAt({0, 500, 0});
    PickAt({50, 900, 0});
    PickAt({300, 0, 0});
    host::Transcript::Get().Clear();
    kxisopipe::RecoverCommand();
    EXPECT_EQ(DrawnLines(pipe).size(), 1u) << "the third pick, the pipe, was taken";
    EXPECT_TRUE(Queued(L"KX_ISO_RECOVER"));
}

}  // namespace

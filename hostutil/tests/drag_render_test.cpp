// How a drag frame draws: the caller's entities last to first, plain ones before the guide lines
// and block references after them; the owner's share; a picture of the frame; and block thinning
// when the input-point filter draws the preview.
#include "drag_fixture.h"
#include "hostutil/drag/drag_entity.h"

#include "host/db/draw_context.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"
#include "host/editor/input_points.h"

namespace hostutil_drag_test {
namespace {

// Returns a bare pointer because Append takes one. The callers hand it on at once and keep no
// copy.
host::Entity* ColouredLine(host::Point3d a, host::Point3d b, int colour)
{
    auto* line = new host::Line(a, b);
    (void)line->SetColorIndex(colour);
    return line;
}

// Adds a block builder to the drag fixture. Blocks are needed because a frame treats references
// differently from plain entities, in order and in thinning.
class DragDrawTest : public DragTest {
protected:
    // A block of count short lines in colour 3, its id.
    host::ObjectId MakeBlock(const wchar_t* name, int count)
    {
        host::ObjectId id;
        {
            // The table is open for writing only inside this inner scope, so it is closed again
            // before the new record is opened.
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            id = added ? *added : host::ObjectId();
        }
        auto record = host::OpenForWrite<host::BlockRecord>(id);
        // The lines stand side by side at x = 0, 1, 2 and so on, so a drawn block gives one
        // recorded item for each line.
        for (int i = 0; i < count; ++i) {
            auto line =
                std::make_unique<host::Line>(host::Point3d(i, 0, 0), host::Point3d(i, 1, 0));
            (void)line->SetColorIndex(3);
            EXPECT_TRUE(record->AppendEntity(std::move(line)));
        }
        return id;
    }
};

// Keeps the order of drawing, so comparing the result checks the sequence as well as the colours.
std::vector<int> Colours(const std::vector<host::DrawnItem>& items)
{
    std::vector<int> colours;
    for (const auto& item : items)
        colours.push_back(item.look.color.Index());
    return colours;
}

// The entities are given different colours so the recorded colours show the order. Added as 1,
// block, 2, they come out as 2, 1, then the readout line's 7, then the block's 3, 3. Colour 4 was
// added switched off and is missing.
TEST_F(DragDrawTest, AFrameDrawsInTheListsOrder)
{
    const host::ObjectId block = MakeBlock(L"PART", 2);
    CDrag drag;
    drag.Append(ColouredLine({0, 0, 0}, {10, 0, 0}, 1));
    drag.Append(new host::BlockReference(host::Point3d(0, 5, 0), block));
    drag.Append(ColouredLine({0, 2, 0}, {10, 2, 0}, 2));
    drag.Append(ColouredLine({0, 3, 0}, {10, 3, 0}, 4), L"off", 0);
    // The lock and its line are set by hand because no drag runs here to work them out.
    drag.m_lockKind = 3;  // a line lock shows its readout line
    drag.m_readoutLine[0] = host::Point3d(0, -5, 0);
    drag.m_readoutLine[1] = host::Point3d(0, -1, 0);

    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        // A reply of 1 means the notify window has drawn the frame: nothing is recorded and the
        // owner is not asked. With 0 the owner is asked next and the entities are drawn.
        host::LResult notifyReply;
        std::vector<int> colours;
        Lines log;
    };
    const Case cases[] = {
        {"everything", 0, {2, 1, 7, 3, 3}, {"notify DRAW 0", "owner DRAW 0"}},
        {"the notify window draws instead", 1, {}, {"notify DRAW 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        RecordingWindow owner("owner");
        RecordingWindow notify("notify");
        owner.quiet.clear();
        notify.quiet.clear();
        notify.replies[DRAGMSG_DRAW] = [&](dragdata& d, host::WParam) {
            // In world drawing the message carries the world context and leaves the viewport one
            // null. The viewport test further down expects the reverse.
            EXPECT_NE(d.worldDraw, nullptr);
            EXPECT_EQ(d.viewportDraw, nullptr);
            return c.notifyReply;
        };
        drag.SetWnd(&owner);
        CDrag::notifyWnd(&notify);
        host::DrawRecorder recorder(&Db());
        // Draw reports true even if the notify window took over and nothing was recorded.
        EXPECT_TRUE(drag.entity()->Draw(recorder));
        EXPECT_EQ(Colours(recorder.Items()), c.colours);
        EXPECT_EQ(Log(), c.log);
        CDrag::notifyWnd(nullptr);
        drag.SetWnd(nullptr);
    }
}

TEST_F(DragDrawTest, AClosedPolylineIsPreviewedClosedAndPickOnlyDrawsNothing)
{
    auto* pline = new host::Polyline();
    const host::Point2d corners[] = {{0, 0}, {10, 0}, {10, 10}};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(pline->AddVertexAt(i, corners[i]), host::Status::Ok);
    ASSERT_EQ(pline->SetClosed(true), host::Status::Ok);
    CDrag drag;
    drag.Append(pline);
    {
        host::DrawRecorder recorder(&Db());
        drag.entity()->Draw(recorder);
        ASSERT_EQ(recorder.Items().size(), 1u);
        const auto& points = recorder.Items()[0].points;
        // A closed outline may be recorded in two ways: with the closed flag, or with the first
        // corner repeated, which makes four points out of three.
        const bool closed = recorder.Items()[0].closed ||
                            (points.size() == 4 && points.front().IsEqualTo(points.back()));
        EXPECT_TRUE(closed);
    }
    // Two separate ways to draw nothing: 3 is a locate mode, while -1 is just this loop's mark for
    // the drag mode 0x8.
    for (int mode : {3, -1}) {
        SCOPED_TRACE(mode);
        host::DrawRecorder recorder(&Db());
        if (mode == 3)
            drag.SetLocate(3, 0, L"Pick", nullptr);
        else
            drag.SetDragMode(0x8);
        EXPECT_TRUE(drag.entity()->Draw(recorder));
        EXPECT_TRUE(recorder.Items().empty());
        // The same drag is used for the next pass. If the locate mode stayed on, that pass would
        // be empty even if 0x8 did nothing.
        drag.SetLocate(0, 0, nullptr, nullptr);
        drag.Data().locateMode = 0;
        drag.SetDragMode(0);
    }
}

TEST_F(DragDrawTest, APreviewFrameRendersToPng)
{
    const host::ObjectId block = MakeBlock(L"PART", 3);
    CDrag drag;
    drag.Append(ColouredLine({0, 0, 0}, {40, 0, 0}, 1));
    drag.Append(new host::BlockReference(host::Point3d(10, 10, 0), block));
    const auto dir = OutputDir();
    const auto png = dir / "drag_frame.png";
    host::EntityPicture picture;
    picture.size = {200, 120};
    EXPECT_EQ(drag.RenderPreview(png, picture), host::Status::Ok);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);

    CDrag empty;
    // With no entities there is nothing to picture, and the call must report that instead of Ok.
    EXPECT_NE(empty.RenderPreview(dir / "empty.png", picture), host::Status::Ok);
}

TEST_F(DragDrawTest, TheFilterDrawsLargeBlocksThinnedWithATurningStart)
{
    const host::ObjectId big = MakeBlock(L"BIG", 150);
    const host::ObjectId small = MakeBlock(L"SMALL", 12);
    RecordingWindow owner("owner");
    std::vector<std::size_t> frames;
    owner.replies[DRAGMSG_MOVE] = [&](dragdata&, host::WParam) -> host::LResult {
        // The size of the latest frame is noted at each move message, so eleven moves give eleven
        // entries.
        frames.push_back(host::InputPoints().LastFrame().size());
        return 0;
    };
    CDrag drag;
    drag.Append(new host::BlockReference(host::Point3d(0, 0, 0), big));
    drag.Append(new host::BlockReference(host::Point3d(0, 50, 0), small));
    drag.Append(ColouredLine({0, 0, 0}, {10, 0, 0}, 1));
    // In this mode the drag's own entity draws nothing, so the frames counted here come from the
    // input-point filter.
    drag.SetDragMode(0x8);
    for (int i = 0; i < 11; ++i)
        Move(i + 1, 1);
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    ASSERT_EQ(frames.size(), 11u);
    // The line, all 12 of the small block, and every tenth of the big one from the phase on.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        // Taking every tenth of 150 lines gives 15 from any start between 0 and 9, so the frame
        // size is the same at each phase. The turning itself is seen only in m_thinPhase: eleven
        // steps round a cycle of ten end at 1.
        EXPECT_EQ(frames[i], 1u + 12u + 15u);
    }
    EXPECT_EQ(drag.m_thinPhase, 1);  // eleven frames turned it round once and one step on
}

}  // namespace
}  // namespace hostutil_drag_test

namespace hostutil_drag_test {
namespace {

TEST_F(DragDrawTest, ViewportModeAndTheByBlockColourFix)
{
    // A block with one ByBlock line (colour 0) and one red line.
    host::ObjectId block;
    {
        // Closes the block table before the record is opened for writing below.
        auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"BYBLOCK"));
    }
    host::ObjectId byBlockLine;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 0, 0));
        (void)line->SetColorIndex(0);
        byBlockLine = *record->AppendEntity(std::move(line));
        auto red = std::make_unique<host::Line>(host::Point3d(0, 1, 0), host::Point3d(5, 1, 0));
        (void)red->SetColorIndex(1);
        (void)record->AppendEntity(std::move(red));
    }
    struct Case {
        const char* name;
        // 0 draws in the world and lets ByBlock take the reference's colour 5. 2 also draws in the
        // world but shows ByBlock as 7. 1 moves the drawing to the viewport. The line with its own
        // colour 1 is the same in both world modes.
        int drawMode;
        bool viewport;
        std::vector<int> colours;  // of the block reference's lines
    };
    const Case cases[] = {
        {"world drawing: ByBlock takes the reference's colour", 0, false, {5, 1}},
        {"ByBlock fix", 2, false, {7, 1}},
        {"viewport drawing", 1, true, {9, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWindow notify("notify");
        bool sawViewport = false;
        notify.replies[DRAGMSG_DRAW] = [&](dragdata& d, host::WParam) -> host::LResult {
            sawViewport = d.viewportDraw != nullptr && d.worldDraw == nullptr;
            return 0;
        };
        CDrag::notifyWnd(&notify);
        CDrag drag;
        drag.SetDrawMode(c.drawMode);
        auto* reference = new host::BlockReference(host::Point3d(0, 0, 0), block);
        (void)reference->SetColorIndex(5);
        drag.Append(reference);
        drag.Append(ColouredLine({0, 9, 0}, {5, 9, 0}, 2));
        host::DrawRecorder recorder(&Db());
        if (c.viewport)
            recorder.SetViewport(host::ViewportInfo{});
        // In viewport mode Draw must return false, and the frame is then drawn by the
        // DrawInViewport call that follows.
        EXPECT_EQ(drag.entity()->Draw(recorder), !c.viewport);
        if (c.viewport)
            drag.entity()->DrawInViewport(recorder);
        EXPECT_EQ(sawViewport, c.viewport);
        std::vector<int> colours = Colours(recorder.Items());
        if (!c.viewport) {
            // Guards the index and the erase below: one plain line and the two lines of the block.
            ASSERT_EQ(colours.size(), 3u);
            EXPECT_EQ(colours[0], 2);  // the plain line first
            // With the plain line removed, the rest is the reference's own lines and can be
            // compared with the row.
            colours.erase(colours.begin());
            EXPECT_EQ(colours, c.colours);
        } else {
            // Viewport drawing: the plain line through a clone; block references draw in
            // the viewport only what they draw there themselves.
            ASSERT_FALSE(colours.empty());
            EXPECT_EQ(colours[0], 2);
        }
        // The colour is read from the block's stored line, which other references would share. A
        // colour left changed there would outlast the preview.
        auto line = host::OpenForRead<host::Entity>(byBlockLine);
        EXPECT_EQ(line->ColorIndex(), 0);  // given back after the fix
        CDrag::notifyWnd(nullptr);
    }
}

}  // namespace
}  // namespace hostutil_drag_test

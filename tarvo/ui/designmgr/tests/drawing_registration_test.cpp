// KX_REG_DWG: objects of the drawing written as a part drawing in the drawing tab's folder, based
// at the lower-left corner by default, with the connection points in the file only, DWG names
// written as DXF beside, and the folder's tree filled again.
#include "tarvo/ui/designmgr/drawing_registration.h"

#include "drawing_panes_fixture.h"

#include "tarvo/ui/designmgr/drawing_write.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace tarvo::ui::testing {
namespace {

// Registers parts from an open drawing through scripted dialogs and reads the written DXF back to
// check it. Answer queues the command's questions in their fixed order, and a PaneFrame plays the
// host: it supplies the target folder and counts the reloads of the tree. RegisterDrawingAsPart
// gets that frame directly, while the command form finds it through the preview set as
// registration source. Results are checked on both sides, in the file with ReadBack and in the
// open drawing with ConnectPointsInDrawing.
class DrawingRegistrationTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        UseSettings("");
        fs::create_directories(FolderPath());
        // Two lines meeting at (100, 50), which is also the lower-left corner of their common
        // extent and so the default base point.
        FillDrawing(Db(), {{{100, 50, 0}, {300, 50, 0}}, {{100, 50, 0}, {100, 150, 0}}});
    }
    // Answers the file dialog, a window round everything, and then the given inputs.
    void Answer(const std::wstring& file, std::vector<host::InputEvent> then)
    {
        // The order is that of the questions: file, selection, Enter to close the selection, then
        // base point and connection points from the caller. The window from -1000 to 1000 takes in
        // both lines of SetUp.
        auto& queue = host::InputQueue::Get();
        queue.Push(host::FileDialogAnswer{.paths = {file}});
        queue.Push(host::AreaSelection{.kind = host::AreaKind::Crossing,
                                       .points = {{-1000, -1000, 0}, {1000, 1000, 0}}});
        queue.Push(host::EnterKey{});
        for (auto& event : then)
            queue.Push(std::move(event));
    }
    struct Written {
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        std::vector<host::Point3d> connects;
    };
    // Points count as connection points only on KXCONECT_LAYER; others are ignored. The function
    // returns a value, so a failed read is recorded with EXPECT_TRUE and gives an empty result
    // instead of ending the test.
    static Written ReadBack(const fs::path& path)
    {
        Written written;
        auto read = host::dxf::Read(path);
        EXPECT_TRUE(read) << path;
        if (!read)
            return written;
        auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = read->db.OpenForRead<host::Entity>(id);
            if (const auto* line = host::Cast<host::Line>(&*entity))
                written.lines.emplace_back(line->Start(), line->End());
            else if (const auto* point = host::Cast<host::PointEntity>(&*entity);
                     point != nullptr && entity->Layer() == KXCONECT_LAYER)
                written.connects.push_back(point->Position());
        }
        return written;
    }
    // Counts whatever is on the connection layer, of any entity type, in the open drawing and not
    // in the file.
    int ConnectPointsInDrawing()
    {
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        int count = 0;
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = Db().OpenForRead<host::Entity>(id); entity && entity->Layer() == KXCONECT_LAYER)
                ++count;
        return count;
    }
};

TEST_F(DrawingRegistrationTest, EnterTakesTheLowerLeftCornerAndThePointsGoIntoTheFileOnly)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager, true);
    ASSERT_TRUE(frame.Make());
    frame.registrationFolder = Folder() + L"\\";
    // Enter accepts the default base (100, 50), then two connection points are typed. Nothing is
    // queued to end the questions, so the command must finish by itself after the second point.
    Answer(Folder() + L"\\REG.dxf", {host::EnterKey{}, host::TypedText{L"100,50"},
                                     host::TypedText{L"300,50"}});
    RegisterDrawingAsPart(frame);
    const Written written = ReadBack(FolderPath() / "REG.dxf");
    ASSERT_EQ(written.lines.size(), 2u);
    // Relative to the base the line (100, 50) to (300, 50) becomes (0, 0) to (200, 0). Any
    // position in the list will do, as the order of lines in the file is not what is tested.
    EXPECT_TRUE(std::any_of(written.lines.begin(), written.lines.end(), [](const auto& line) {
        return line.first.IsEqualTo({0, 0, 0}) && line.second.IsEqualTo({200, 0, 0});
    })) << "the selection's lower-left corner is the drawing's origin";
    // Fatal, since both elements are read next. These are compared in the order typed, and (300,
    // 50) less the base gives (200, 0).
    ASSERT_EQ(written.connects.size(), 2u);
    EXPECT_TRUE(written.connects[0].IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(written.connects[1].IsEqualTo({200, 0, 0}));
    EXPECT_EQ(ConnectPointsInDrawing(), 0) << "the points are not left in the drawing";
    EXPECT_EQ(frame.reloads, 1);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(DrawingRegistrationTest, ADwgNameIsWrittenAsTheDxfBesideIt)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager, true);
    ASSERT_TRUE(frame.Make());
    frame.registrationFolder = Folder() + L"\\";
    // Emptied first, so that a PART.dxf found in it later comes from this registration.
    host::Transcript::Get().Clear();
    // A picked base point, and one connection point declined: none are made.
    Answer(Folder() + L"\\PART.DWG", {host::TypedText{L"100,150"}, host::TypedText{L"0,0"},
                                      host::EnterKey{}});
    RegisterDrawingAsPart(frame);
    EXPECT_FALSE(fs::exists(FolderPath() / "PART.DWG")) << "never DXF under a .dwg name";
    const Written written = ReadBack(FolderPath() / "PART.dxf");
    EXPECT_EQ(written.lines.size(), 2u);
    // One point was given and the second declined with Enter. Connection points come as a pair, so
    // the first is dropped too.
    EXPECT_TRUE(written.connects.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"PART.dxf"), std::wstring::npos)
        << "the note names the file written";
    EXPECT_EQ(frame.reloads, 1);
}

TEST_F(DrawingRegistrationTest, ACancelWritesNothing)
{
    struct Case {
        const char* what;
        std::vector<host::InputEvent> inputs;
    };
    // One case for each question at which the user can give up. Each list answers the questions
    // before it and then cancels.
    std::vector<Case> cases;
    cases.push_back({"the file dialog", {host::FileDialogAnswer{.cancel = true}}});
    cases.push_back({"the selection", {host::FileDialogAnswer{.paths = {Folder() + L"\\X.dxf"}},
                                       host::EscapeKey{}}});
    cases.push_back({"the base point",
                     {host::FileDialogAnswer{.paths = {Folder() + L"\\X.dxf"}},
                      host::AreaSelection{.kind = host::AreaKind::Crossing,
                                          .points = {{-1000, -1000, 0}, {1000, 1000, 0}}},
                      host::EnterKey{}, host::EscapeKey{}}});
    // Not const, because the events are moved out of the case into the queue.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaneFrame frame(DrawingPaneHost::Kind::DesignManager, true);
        ASSERT_TRUE(frame.Make());
        frame.registrationFolder = Folder() + L"\\";
        for (auto& event : c.inputs)
            host::InputQueue::Get().Push(std::move(event));
        RegisterDrawingAsPart(frame);
        EXPECT_FALSE(fs::exists(FolderPath() / "X.dxf"));
        // The tree is filled again only after a file was written.
        EXPECT_EQ(frame.reloads, 0);
        // Drops anything a cancelled run left unread, which would otherwise answer the next case.
        host::InputQueue::Get().Clear();
    }
}

TEST_F(DrawingRegistrationTest, TheCommandRegistersFromThePreviewWhoseButtonWasPressed)
{
    RegisterDrawingCommand();  // no button pressed: nothing asked
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager, true);
    ASSERT_TRUE(frame.Make());
    frame.registrationFolder = Folder() + L"\\";
    // Has to come before the command, which takes no argument and learns its frame from this
    // preview. The reload counted on the frame shows that it was found.
    SetRegistrationSource(&frame.preview);
    // The first Enter accepts the default base point and the second declines the first connection
    // point, so the file is written without any.
    Answer(Folder() + L"\\CMD.dxf", {host::EnterKey{}, host::EnterKey{}});
    RegisterDrawingCommand();
    EXPECT_TRUE(fs::exists(FolderPath() / "CMD.dxf"));
    EXPECT_EQ(frame.reloads, 1);
}

TEST_F(DrawingRegistrationTest, AFailedWriteLeavesNoFileAndSaysWhy)
{
    // The target's folders do not exist. The call has to report failure and must not create them
    // on the way.
    auto written = WriteObjectsAsDrawing({}, host::Point3d::kOrigin,
                                         Folder() + L"\\missing\\folder\\X.dxf");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(FolderPath() / "missing"));
}

}  // namespace
}  // namespace tarvo::ui::testing

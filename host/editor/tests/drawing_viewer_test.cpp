// The drawing viewer: a DXF drawn, another existing file shown as its placeholder, a missing file
// or an unreadable drawing refused with nothing kept, and every call in the transcript.
#include "host/editor/drawing_viewer.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/dialog.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

class DrawingViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::path(KX_TEST_OUTPUT_DIR) / "drawing_viewer" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        Transcript::Get().Clear();
        owner = std::make_unique<Dialog>(DialogTemplate{
            .id = 1, .caption = L"preview", .style = style::kPopup, .rectDlu = {0, 0, 100, 80}});
        ASSERT_TRUE(owner->CreateModeless());
        ASSERT_TRUE(viewer.CreateChild(owner->Handle()));
        viewer.Move(2, 2, 120, 90);
    }
    fs::path Drawing() const
    {
        Database db = Database::CreateDefault();
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        (void)space->AppendEntity(std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{10, 5, 0}));
        space.Close();
        const fs::path file = dir / "plan.dxf";
        EXPECT_TRUE(dxf::Write(db, file));
        return file;
    }

    fs::path dir;
    std::unique_ptr<Dialog> owner;
    DrawingViewer viewer;
};

TEST_F(DrawingViewerTest, EachKindOfFileIsShownOrRefused)
{
    std::ofstream(dir / "model.p21") << "ISO-10303-21;";
    std::ofstream(dir / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n10\nnot a number\n";
    struct Case {
        const char* sentence;
        fs::path file;
        bool shown;
        bool drawing;
    };
    const Case cases[] = {
        {"a drawing is drawn", Drawing(), true, true},
        {"another file shows its placeholder", dir / "model.p21", true, false},
        {"a missing file is refused", dir / "gone.p21", false, false},
        {"an unreadable drawing is refused", dir / "broken.dxf", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(viewer.Load(c.file), c.shown);
        EXPECT_EQ(viewer.ShowsDrawing(), c.drawing);
        EXPECT_EQ(viewer.ShownFile(), c.shown ? c.file : fs::path());
    }
    viewer.Redraw();
    const std::vector<std::wstring> expected = {
        L"viewer: created",
        L"viewer: move 2,2 120x90",
        L"viewer: load plan.dxf -> ok",
        L"viewer: load model.p21 -> ok",
        L"viewer: load gone.p21 -> cannot be shown",
        L"viewer: load broken.dxf -> cannot be shown",
        L"viewer: redraw",
    };
    EXPECT_EQ(Transcript::Get().Lines(), expected);
    EXPECT_EQ(viewer.ChildWindow().PlacedRect(), (RectPx{2, 2, 122, 92}));
}

}  // namespace
}  // namespace host

// The riser buttons of the route palettes as a user presses them in hostcad with Tarvo.arx on a
// copy of the sample installation: the pipe palette's double-line riser hangs on the cursor at the
// real size of the chosen pipe, and the duct palette's riser gives its category lists back after
// the riser's placement palette has gone.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/base/text.h"
#include "host/ui/image.h"

#include <algorithm>
#include <string>

namespace tarvo::testing {
namespace {

class RiserPalettesScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
    }
    fs::path Data() const { return Root() / "root" / "data"; }

    // The real-size riser drawing of a pipe size: its outline (code layer 2) of the outside
    // diameter and its two connection points (code layer 11).
    void WriteRiserDrawing(const std::string& name, double diameter)
    {
        host::Database drawing = host::Database::CreateDefault();
        for (const wchar_t* layer : {L"2", L"11"})
            ASSERT_TRUE(host::FindOrAddLayer(drawing, layer));
        auto model = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
        auto outline = std::make_unique<host::Circle>(host::Point3d{0, 0, 0},
                                                      host::Vector3d::kZAxis, diameter / 2);
        (void)outline->SetLayer(L"2");
        ASSERT_TRUE(model->AppendEntity(std::move(outline)));
        for (const double x : {-diameter / 2, diameter / 2}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d{x, 0, 0});
            (void)point->SetLayer(L"11");
            ASSERT_TRUE(model->AppendEntity(std::move(point)));
        }
        model = {};
        fs::create_directories(Data() / "System" / "立管");
        ASSERT_TRUE(host::dxf::Write(drawing, Data() / "System" / "立管" / (name + ".dxf")));
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        fs::create_directories(Root() / "out");
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
};

// The width in pixels of the picture's coloured ink (the sheet's black and grey lines left out);
// -1 without any.
int InkWidth(const fs::path& picture)
{
    const auto image = host::ReadImageFile(host::FromUtf8(picture.string()));
    if (!image)
        return -1;
    int left = image->Width(), right = -1;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x) {
            const host::Rgba c = image->At(x, y);
            const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
            if (high - low > 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return right < 0 ? -1 : right - left + 1;
}

TEST_F(RiserPalettesScriptTest, ADoubleLineRiserHangsOnTheCursorAtTheRealSizeOfThePipe)
{
    const std::string script =
        "@key ESC\n"
        "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
        "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
        "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
        "@ui \"配管\" 352 check 1\n"
        "@ui \"配管\" 364 click\n"
        "@picture #500 \"" + (Root() / "out" / "palette.png").string() + "\"\n"
        "@move 0,0\n"
        "@picture window -50,-50 50,50 \"" + (Root() / "out" / "drag.png").string() +
        "\" size 600x600 margin 0\n"
        "@esc\n";
    ASSERT_NO_FATAL_FAILURE(WriteRiserDrawing("立管50", 60.5));
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("部品配置位置"), std::string::npos) << "the placement drag: " << run.out;
    EXPECT_TRUE(fs::exists(Root() / "out" / "palette.png")) << "the palette owns the drag";
    // 100 drawing units across 600 pixels: the riser of 50 (outside diameter 60.5) is 363 wide.
    EXPECT_NEAR(InkWidth(Root() / "out" / "drag.png"), 363, 8);

    fs::remove(Data() / "System" / "立管" / "立管50.dxf");
    const host::test::HostcadRun without = Run(script);
    EXPECT_EQ(without.exitCode, 1) << "no riser drawing of the size: nothing to place";
    EXPECT_NE((without.out + without.err).find("no shown window"), std::string::npos)
        << without.out << without.err;
}

TEST_F(RiserPalettesScriptTest, TheDuctRiserGivesTheCategoryListsBackWhenItsPaletteEnds)
{
    // The riser button locks the division and use lists for its placement; the list choice after
    // the placement is ended is refused unless the riser's placement palette gave them back.
    const host::test::HostcadRun run = Run(
        "@key ESC\n"
        "KX_VIEW_DUCT\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
        "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
        "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 414 click\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("refused"), std::string::npos) << run.out << run.err;
}

// The pixels of the picture that differ from its top-left corner (the background); -1 without it.
int MarkedPixels(const fs::path& picture)
{
    const auto image = host::ReadImageFile(host::FromUtf8(picture.string()));
    if (!image || image->Width() == 0 || image->Height() == 0)
        return -1;
    const host::Rgba background = image->At(0, 0);
    int marked = 0;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x) {
            const host::Rgba c = image->At(x, y);
            marked += c.r != background.r || c.g != background.g || c.b != background.b ? 1 : 0;
        }
    return marked;
}

TEST_F(RiserPalettesScriptTest, TheDuctRiserSymbolFollowsTheCursor)
{
    const auto frame = [&](const char* corner1, const char* corner2, const char* name) {
        return std::string("@picture window ") + corner1 + " " + corner2 + " \"" +
               (Root() / "out" / name).string() + "\" size 300x300 margin 0\n";
    };
    const host::test::HostcadRun run = Run(
        "@key ESC\n"
        "KX_VIEW_DUCT\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
        "@ui \"ﾀﾞｸﾄ\" 414 click\n"
        "@move 1000,1000\n" + frame("0,0", "2000,2000", "first.png") +
        "@move 5000,1000\n" + frame("0,0", "2000,2000", "left.png") +
        frame("4000,0", "6000,2000", "followed.png") + "@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("部品配置位置"), std::string::npos) << "the placement drag: " << run.out;
    EXPECT_GT(MarkedPixels(Root() / "out" / "first.png"), 0) << "the symbol at the cursor";
    EXPECT_GT(MarkedPixels(Root() / "out" / "followed.png"), 0) << "the symbol went with it";
    EXPECT_LT(MarkedPixels(Root() / "out" / "left.png"),
              MarkedPixels(Root() / "out" / "first.png"))
        << "and left its first place";
}

}  // namespace
}  // namespace tarvo::testing

// KX_USER_PARTS as a user runs it in hostcad with the plug-in loaded: the marker points checked,
// the view asked for, the template and the drawing chosen, and the part's drawing and attribute
// file read back; the file names and the attribute rows on their own.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/ui/commands/user_part_export.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace tarvo::ui {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::ReadBytes;
using tarvo::testing::WriteBytes;

// Checks the export of a user part at two levels. The naming and attribute functions are called
// directly with small inputs. The command itself runs in a separate hostcad process on a drawing
// the fixture writes, driven by a script file, and is judged by its exit code, its printed text
// and the files it leaves. The drawing has to be written before the run, since the process opens
// it from disk.
TEST(UserPartFiles, AreNamedAfterTheChosenDrawingAndTheView)
{
    const UserPartFiles files = UserPartFilesFor(L"D:\\parts\\my.work\\Box.dxf", 3);
    EXPECT_EQ(files.drawing, L"D:\\parts\\my.work\\Box-03.dxf");
    EXPECT_EQ(files.attributes, L"D:\\parts\\my.work\\Box.csv");
    EXPECT_EQ(files.partName, L"Box");
}

TEST(UserPartAttributes, TheNameGoesIntoTheNameRowsPaddedBeforeTheFifthColumn)
{
    // The rows differ in which column marks them and in length. The name replaces the fourth
    // column or is added as one, SDNM is matched in lower case too, and the two-column row must
    // come out unchanged.
    const std::vector<host::StringList> rows = {
        {L"名称", L"S001", L"SSNM", L""},
        {L"部品", L"SDNM", L"SDNM", L"x", L"y", L"z", L"w"},
        {L"ID", L"S999", L"sdnm"},
        {L"他", L"S100", L"S100", L"v", L"w"},
        {L"短", L"S1"},
    };
    const std::wstring text = UserPartAttributeText(rows, L"Box");
    const host::StringList lines = host::Split(text, L"\n");
    // Five rows give six parts, because the final line feed leaves an empty part after it.
    ASSERT_EQ(lines.size(), 6u);  // each line ends with its line feed
    EXPECT_EQ(lines[0], L"名称|S001|SSNM|Box");
    const std::wstring padded = L"部品|SDNM|SDNM|Box";
    // The first four columns are filled with blanks to 60 characters before the fifth.
    // "部品|SDNM|SDNM|Box" has 16 characters, so 44 blanks follow; the old "x" is gone.
    EXPECT_EQ(lines[1], padded + std::wstring(60 - padded.size(), L' ') + L"|y|z|w");
    EXPECT_EQ(lines[2], L"ID|S999|sdnm|Box");
    const std::wstring other = L"他|S100|S100|v";
    // The padding does not depend on the name: this row keeps its own "v" and is padded all the
    // same.
    EXPECT_EQ(lines[3], other + std::wstring(60 - other.size(), L' ') + L"|w");
    EXPECT_EQ(lines[4], L"短|S1");
}

class UserPartsJobTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        // Stops here when the base set-up fails, since the lines below need the folders it
        // prepares.
        ASSERT_NO_FATAL_FAILURE(TarvoTest::SetUp());
        UseSettingsText("");
        WriteBytes(SystemDir() / "template.csv", "名称|S001|SSNM|\n部品|SDNM|SDNM|x|y|z|w\n");
        // The dot in the folder name checks that only the file's own extension is cut off.
        fs::create_directories(Installation() / "parts" / "my.work");
    }
    // A square outline around (100, 50) with the given marker points.
    void WriteDrawing(const std::vector<std::pair<std::wstring, host::Point3d>>& points)
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
            const host::Point3d corners[] = {{50, 0, 0}, {150, 0, 0}, {150, 100, 0}, {50, 100, 0}};
            // The modulo closes the outline: the fourth line runs from (50, 100) back to (50, 0).
            for (int i = 0; i < 4; ++i)
                ASSERT_TRUE(space->AppendEntity(
                    std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4])));
            for (const auto& [layer, at] : points) {
                auto point = std::make_unique<host::PointEntity>(at);
                ASSERT_EQ(point->SetLayer(layer), host::Status::Ok);
                ASSERT_TRUE(space->AppendEntity(std::move(point)));
            }
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }
    host::test::HostcadRun Run(const std::string& answers)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        // The window from (-10, -10) to (300, 300) takes in the outline and the marker points, and
        // the empty line ends the selection. The answers follow in the order the command asks for
        // them.
        WriteBytes(Root() / "job.scr",
                   "@wait 100\nKX_USER_PARTS\n@window -10,-10 300,300\n\n" + answers);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
    }
    fs::path Output(const char* name) const { return Installation() / "parts" / "my.work" / name; }
};

TEST_F(UserPartsJobTest, MarkerCountsOtherThanOneOriginAreRefused)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::wstring, host::Point3d>> points;
        const char* message;
    };
    // Layer 6 marks the origin and layer 11 a connection point. Two origins and none at all give
    // the same message; a single origin without a connection gives the other one.
    const Case cases[] = {
        {"two origins", {{L"6", {100, 50, 0}}, {L"6", {0, 0, 0}}, {L"11", {50, 50, 0}}}, "原点ｴﾗｰ"},
        {"connections only", {{L"11", {50, 50, 0}}}, "原点ｴﾗｰ"},
        {"no connection", {{L"6", {100, 50, 0}}}, "接続点ｴﾗｰ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDrawing(c.points);
        // The command stops before asking for the view: nothing more is typed.
        const host::test::HostcadRun run = Run("");
        // A refusal is a message, not a failed run, so the exit code is still 0.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(Output("Box-03.dxf")));
    }
}

TEST_F(UserPartsJobTest, ThePartIsWrittenAtTheOriginWithItsAttributeFile)
{
    WriteDrawing({{L"6", {100, 50, 0}}, {L"11", {150, 50, 0}}});
    // The answers are the view number, the attribute template and the drawing to name the part
    // after. View 3 becomes "-03" in the drawing's name only; the attribute file has no view
    // number.
    const host::test::HostcadRun run = Run(
        "3\n@file \"C:\\kx\\System\\template.csv\"\n@file \"C:\\kx\\parts\\my.work\\Box.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ASSERT_TRUE(fs::exists(Output("Box-03.dxf"))) << run.out;
    const std::string csv = ReadBytes(Output("Box.csv"));
    const std::string padded = "部品|SDNM|SDNM|Box";
    // The blanks are counted on the decoded text: in UTF-8 the two Japanese characters take three
    // bytes each, so a byte count would give four blanks too few.
    EXPECT_EQ(csv, "名称|S001|SSNM|Box\n" + padded +
                       std::string(60 - host::FromUtf8(padded).size(), ' ') + "|y|z|w\n");
    auto read = host::dxf::Read(Output("Box-03.dxf"));
    ASSERT_TRUE(read);
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    int lines = 0;
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : space->EntityIds()) {
        // Opening an entity as the wrong class gives an empty handle, so the open also serves as
        // the type test.
        if (auto line = host::OpenForRead<host::Line>(id)) {
            ++lines;
            // The origin at x = 100 moves to 0, so the outline from 50 to 150 must now lie between
            // -50 and 50; the small margin allows for rounding.
            EXPECT_GE(line->StartPoint()->x, -50.0 - 1e-9);
            EXPECT_LE(line->StartPoint()->x, 50.0 + 1e-9);
        } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            points.push_back(point->Position());
        }
    }
    EXPECT_EQ(lines, 4);
    ASSERT_EQ(points.size(), 2u);
    // The origin point lies at (0, 0, 0), the connection point 50 to its right.
    EXPECT_NEAR(points[0].DistanceTo({0, 0, 0}) * points[1].DistanceTo({0, 0, 0}), 0.0, 1e-9);
    EXPECT_NEAR(points[0].DistanceTo(points[1]), 50.0, 1e-9);
}

}  // namespace
}  // namespace tarvo::ui

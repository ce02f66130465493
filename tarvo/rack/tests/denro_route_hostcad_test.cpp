// Conduit routes as a user draws them in hostcad with Tarvo.arx on a copy of the sample
// installation: the conduit palette set to a lighting conduit PF 16 at 2400, its draw button, the
// picked points and the keywords; the saved drawing is read back by an independent reader.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The palette set to the lighting conduit PF 16 at 2400 (size and height as given).
std::string DenroPaletteSetTo(const std::string& size)
{
    return "KX_VIEW_DENRO\n@esc\n"
           "@ui \"電路材\" 265 select \"電灯\"\n@ui \"電路材\" 276 select \"PF管\"\n"
           "@ui \"電路材\" 283 select \"PF\"\n@ui \"電路材\" 281 select \"" + size + "\"\n"
           "@ui \"電路材\" 282 set \"2400\"\n";
}

// One route: the draw button, each point moved to (halfway and there) and accepted, then the
// ending lines (Enter is a blank line).
std::string DenroRoute(const std::vector<std::string>& points, const std::string& ending = "\n")
{
    std::string script = "@ui \"電路材\" 235 click\n";
    for (const std::string& p : points)
        script += "@move " + p + "\n" + p + "\n";
    return script + ending;
}

class DenroRouteHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Saved() const { return Root() / "out" / "saved.dxf"; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        fs::remove(Saved());
        const std::vector<std::string> args{
            "--root",   Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
            "--load",   KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Saved().string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    // The sample settings with one option line replaced (the file is in the sample's encoding).
    void ReplaceOption(const std::string& was, const std::string& now)
    {
        ReplaceText(Data() / "Windows" / "QZMEAEEEE2017.ini", was, now);
    }

    // The first was in a file of the sample's encoding replaced by now.
    void ReplaceText(const fs::path& file, const std::string& was, const std::string& now)
    {
        std::string text = ReadBytes(file);
        const auto from = host::Encode(host::FromUtf8(was), host::TextEncoding::Cp932);
        const auto to = host::Encode(host::FromUtf8(now), host::TextEncoding::Cp932);
        ASSERT_TRUE(from && to);
        const std::size_t at = text.find(*from);
        ASSERT_NE(at, std::string::npos) << was;
        WriteBytes(file, text.replace(at, from->size(), *to));
    }

    std::set<std::string> Facts(const std::string& name)
    {
        return host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "rack" / "tests" / "denro_route_check.py",
            Saved(), Root() / (name + ".txt"));
    }

    // The facts of the saved drawing that describe conduit parts (pieces, joints, counts).
    static std::set<std::string> Shape(const std::set<std::string>& facts)
    {
        std::set<std::string> shape;
        for (const std::string& fact : facts)
            if (fact.starts_with("piece ") || fact.starts_with("plain ") ||
                fact.starts_with("joint ") || fact.starts_with("parts ") ||
                fact.starts_with("groups"))
                shape.insert(fact);
        return shape;
    }
};

TEST_F(DenroRouteHostcadTest, RoutesTurnLengthenAndUndoAsDrawn)
{
    struct Case {
        const char* what;
        std::string steps;
        std::set<std::string> shape;
    };
    // The sample joint's arms end 40 from its centre, where the pieces are cut back to.
    const Case cases[] = {
        {"a right angle gets a cross joint at the corner",
         DenroRoute({"0,0", "4000,0", "4000,3000"}),
         {"piece 0 0 3960 0", "piece 4000 40 4000 3000", "joint 4000 0 4", "parts 3",
          "groups 3"}},
        {"a segment in the previous piece's direction lengthens it",
         DenroRoute({"0,0", "2000,0", "4000,0"}), {"piece 0 0 4000 0", "parts 1", "groups 1"}},
        {"another angle gets no joint", DenroRoute({"0,0", "4000,0", "6000,2000"}),
         {"piece 0 0 4000 0", "piece 4000 0 6000 2000", "parts 2", "groups 2"}},
        {"a point within 0.5 of the segment's start does nothing",
         DenroRoute({"0,0", "3000,0", "3000.3,0.2", "3000,2000"}),
         {"piece 0 0 2960 0", "piece 3000 40 3000 2000", "joint 3000 0 4", "parts 3",
          "groups 3"}},
        {"undo after a corner takes the piece and the joint back",
         DenroRoute({"0,0", "3000,0", "3000,-2000"}, "U\n\n"),
         {"piece 0 0 3000 0", "parts 1", "groups 1"}},
        // The piece before the undone one is a piece too: the drag goes on from where it was.
        {"undo after a piece joined without a joint leaves the previous piece as it is",
         DenroRoute({"0,0", "3000,0", "5000,2000"}, "U\n@move 7000,4000\n7000,4000\n\n"),
         {"piece 0 0 3000 0", "piece 5000 2000 7000 4000", "parts 2", "groups 2"}},
        {"a size without a route-mark drawing commits nothing", DenroRoute({"0,0", "3000,0"}),
         {"parts 0", "groups"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string size =
            std::string(c.what).find("without a route-mark") != std::string::npos ? "28" : "16";
        const host::test::HostcadRun run = Run(DenroPaletteSetTo(size) + c.steps);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Facts("facts");
        EXPECT_TRUE(facts.contains("audit 0")) << ::testing::PrintToString(facts);
        EXPECT_EQ(Shape(facts), c.shape) << run.out;
    }
}

TEST_F(DenroRouteHostcadTest, CommittedPartsCarryTheLinkAndHeightOfThePalette)
{
    const host::test::HostcadRun run =
        Run(DenroPaletteSetTo("16") + DenroRoute({"0,0", "4000,0", "4000,3000"}));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<std::string> links, heights, layers;
    for (const std::string& fact : Facts("records")) {
        if (fact.starts_with("link "))
            links.push_back(fact);
        if (fact.starts_with("height "))
            heights.push_back(fact);
        if (fact.starts_with("layer "))
            layers.push_back(fact);
    }
    ASSERT_EQ(links.size(), 1u) << "every part has the same link record";
    EXPECT_TRUE(links[0].starts_with("link 1|電灯|PF管|")) << links[0];
    EXPECT_TRUE(links[0].ends_with("|PF|01|1|")) << links[0];
    EXPECT_EQ(heights, std::vector<std::string>{"height 2400"});
    // The route layer of the lighting PF conduit, which the palette made current.
    EXPECT_EQ(layers, std::vector<std::string>{"layer _KX_電路_電灯PF"});
}

// The material changed during the drag to CD, whose size table has no row for 22: lengthening
// the PF 22 piece by a CD 16 segment rebuilds it as a plain route line that keeps its place,
// records, group and place in the undo list, since the piece's own size has no route-mark
// drawing there.
TEST_F(DenroRouteHostcadTest, APieceWhoseSizeHasNoRouteMarkDrawingIsRebuiltAsAPlainLine)
{
    const std::string lengthened =
        "@ui \"電路材\" 235 click\n@move 0,0\n0,0\n@move 2000,0\n2000,0\n"
        "@ui \"電路材\" 283 select \"CD\"\n@ui \"電路材\" 281 select \"16\"\n"
        "@move 3000,0\n@move 4000,0\n4000,0\n";
    struct Case {
        const char* what;
        std::string ending;
        std::set<std::string> shape;
    };
    const Case cases[] = {
        {"the route ended", "\n", {"plain 0 0 4000 0", "parts 1", "groups 1"}},
        {"then undone", "U\n\n", {"parts 0", "groups"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::test::HostcadRun run = Run(DenroPaletteSetTo("22") + lengthened + c.ending);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Facts("facts");
        EXPECT_TRUE(facts.contains("audit 0")) << ::testing::PrintToString(facts);
        EXPECT_EQ(Shape(facts), c.shape) << ::testing::PrintToString(facts) << run.out;
        if (c.shape.contains("parts 0"))
            continue;
        std::vector<std::string> links;
        for (const std::string& fact : facts)
            if (fact.starts_with("link "))
                links.push_back(fact);
        ASSERT_EQ(links.size(), 1u) << ::testing::PrintToString(facts);
        EXPECT_TRUE(links[0].starts_with("link 1|電灯|PF管|")) << links[0];
        EXPECT_TRUE(links[0].ends_with("|PF|01|1|")) << "the piece's own record: " << links[0];
        EXPECT_TRUE(facts.contains("height 2400"));
    }
}

TEST_F(DenroRouteHostcadTest, StartsOnAPieceWithAJointEndsInLineByMergingAndAcrossWithAJoint)
{
    struct Case {
        const char* what;
        std::string steps;
        std::set<std::string> shape;
    };
    const Case cases[] = {
        // The second route starts with a pick on the first piece beside (2000,0): the joint
        // stands at the foot of the perpendicular and splits the piece round it.
        {"a start on a piece",
         DenroRoute({"0,0", "4000,0"}) + "@ui \"電路材\" 235 click\n@click 2000,3\n"
                                         "@move 2000,1000\n@move 2000,2000\n2000,2000\n\n",
         {"piece 0 0 1960 0", "piece 2040 0 4000 0", "piece 2000 40 2000 2000",
          "joint 2000 0 4", "parts 4", "groups 4"}},
        // The second route ends with a pick on the first piece's end, in line with it: one
        // piece from end to end remains.
        {"an end in line on a piece",
         DenroRoute({"0,0", "2000,0"}) + "@ui \"電路材\" 235 click\n@move 5000,0\n5000,0\n"
                                         "@move 3000,0\n@move 2000,0\n@click 2000,0\n",
         {"piece 0 0 5000 0", "parts 1", "groups 1"}},
        // The second route ends with a pick in the middle of the first piece, across it: a
        // joint where they cross, the piece split round it.
        {"an end across a piece",
         DenroRoute({"0,0", "4000,0"}) + "@ui \"電路材\" 235 click\n@move 2000,2000\n2000,2000\n"
                                         "@move 2000,1000\n@move 2000,3\n@click 2000,3\n",
         {"piece 0 0 1960 0", "piece 2040 0 4000 0", "piece 2000 40 2000 2000",
          "joint 2000 0 4", "parts 4", "groups 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::test::HostcadRun run = Run(DenroPaletteSetTo("16") + c.steps);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Shape(Facts("facts")), c.shape) << run.out;
    }
}

TEST_F(DenroRouteHostcadTest, WithRouteContinuationEnterStartsTheNextConduitAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(ReplaceOption("経路継続=OFF", "経路継続=ON"));
    // No draw button between the routes; Escape ends the third drag unused.
    const host::test::HostcadRun run =
        Run(DenroPaletteSetTo("16") + DenroRoute({"0,0", "3000,0"}) +
            "@move 0,1000\n0,1000\n@move 3000,1000\n3000,1000\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Shape(Facts("facts")),
              (std::set<std::string>{"piece 0 0 3000 0", "piece 0 1000 3000 1000", "parts 2",
                                     "groups 1 1"}))
        << run.out;
}

// A pump placed from the 桝配置 pane at (2000,1000), its connection point 40 to the right; the
// conduit's first point is a pick on the pump's line left of that point.
TEST_F(DenroRouteHostcadTest, EquipmentIsPickedAsTheStartOnlyWhenConduitsMayRunToIt)
{
    const fs::path pumps = Data() / "Parts" / "機器" / "衛生機器" / "ポンプ";
    fs::create_directories(pumps);
    WriteBytes(pumps / "CWP-01.dxf",
               "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
               "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n40\n"
               "0\nLINE\n8\n0\n10\n-40\n20\n0\n11\n40\n21\n0\n"
               "0\nPOINT\n8\n_KX_CONNECT\n10\n40\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n");
    std::string table;
    for (const char* item : {"SSNM|CWP", "SDNM|CWP", "SVSS|1", "SSCL|1/1", "SPOS|FLOOR"})
        table += std::string("Pump|Equipment|") + item + "|1|0|1|1|\r\n";
    WriteBytes(pumps / "CWP.csv", table);
    ASSERT_EQ(host::WriteTextFile(pumps / "ソート順定義.csv", L"CWP|ポンプ|1\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
    ASSERT_TRUE(host::WriteProfileString(settings, L"環境設定", L"桝部品",
                                         L"data\\Parts\\機器\\衛生機器\\ポンプ"));
    const std::string placePump = "@key ESC\nKX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
                                  "@move 1990,990\n@move 2000,1000\n2000,1000\n@esc\n";
    struct Case {
        const wchar_t* option;
        std::set<std::string> shape;
    };
    const Case cases[] = {
        // Refused by the pick filter: the picked point itself starts the conduit.
        {L"OFF", {"piece 2020 1000 2040 3000", "parts 1", "groups 1"}},
        // Located: the conduit starts at the pump's connection point.
        {L"ON", {"piece 2040 1000 2040 3000", "parts 1", "groups 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.option));
        ASSERT_TRUE(host::WriteProfileString(settings, L"ｵﾌﾟｼｮﾝ", L"DENRO_KIKI", c.option));
        const host::test::HostcadRun run =
            Run(placePump + DenroPaletteSetTo("16") +
                "@ui \"電路材\" 235 click\n@click 2020,1000\n@move 2040,2000\n"
                "@move 2040,3000\n2040,3000\n\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Facts("facts");
        EXPECT_TRUE(facts.contains("audit 0")) << ::testing::PrintToString(facts);
        EXPECT_EQ(Shape(facts), c.shape) << ::testing::PrintToString(facts) << run.out;
    }
}

// The lighting PF conduits' route layer is a layer of the user's, "E-電路PF" (the drawing set-up
// at load unlocks only the program layers "_KX_..." and "0"), locked in the drawing or not; the
// palette makes it current and the draw button's first point meets it.
TEST_F(DenroRouteHostcadTest, ALockedCurrentLayerEndsTheRouteBeforeItsFirstPoint)
{
    ASSERT_NO_FATAL_FAILURE(
        ReplaceText(Data() / "System" / "経路画層.lay", "_KX_電路_電灯PF|", "E-電路PF|"));
    const fs::path drawing = Data() / "Template" / "kx.dxf";
    const std::string sample = ReadBytes(drawing);
    struct Case {
        bool locked;
        std::string steps;
        bool promptsAgain;  // whether the route prompts for a point after the first
        std::set<std::string> facts;
    };
    const Case cases[] = {
        {false, DenroRoute({"0,0", "3000,0"}), true,
         {"current E-電路PF unlocked", "piece 0 0 3000 0", "parts 1"}},
        {true, DenroRoute({"0,0"}, ""), false, {"current E-電路PF locked", "parts 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked ? "locked" : "unlocked");
        WriteBytes(drawing, sample);
        auto read = host::dxf::Read(drawing);
        ASSERT_TRUE(read);
        const auto layer = host::FindOrAddLayer(read->db, L"E-電路PF");
        ASSERT_TRUE(layer);
        {
            auto record = host::OpenForWrite<host::LayerRecord>(*layer);
            ASSERT_TRUE(record);
            ASSERT_EQ(record->SetLocked(c.locked), host::Status::Ok);
        }
        ASSERT_TRUE(host::dxf::Write(read->db, drawing));
        const host::test::HostcadRun run = Run(DenroPaletteSetTo("16") + c.steps);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::size_t first = run.out.find(":0,0");
        ASSERT_NE(first, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("電路経路配置", first) != std::string::npos, c.promptsAgain)
            << run.out;
        const std::set<std::string> facts = Facts("facts");
        for (const std::string& fact : c.facts)
            EXPECT_TRUE(facts.contains(fact)) << fact << ": " << ::testing::PrintToString(facts);
    }
}

TEST_F(DenroRouteHostcadTest, AJointFolderWithoutItsTableOrDrawingLeavesTheJointOut)
{
    struct Case {
        const char* what;
        const char* jointRow;
    };
    // The material PF's joint folder: one that does not exist below the route-part index, and
    // one that would leave the index.
    const Case cases[] = {{"no joint table", "PF|無いジョイント|1|\r\n"},
                          {"an unsafe joint folder", "PF|..\\ジョイント|1|\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto row = host::Encode(host::FromUtf8(c.jointRow), host::TextEncoding::Cp932);
        ASSERT_TRUE(row);
        WriteBytes(Data() / "System" / "材質" / "PF-RB.csv", *row);
        const host::test::HostcadRun run =
            Run(DenroPaletteSetTo("16") + DenroRoute({"0,0", "4000,0", "4000,3000"}));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Shape(Facts("facts")),
                  (std::set<std::string>{"piece 0 0 4000 0", "piece 4000 0 4000 3000", "parts 2",
                                         "groups 2"}))
            << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing

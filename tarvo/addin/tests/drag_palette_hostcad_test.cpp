// The drag palette exports as a follower of the plug-in's drags reads them in hostcad: Tarvo.arx
// loaded by the host on a copy of the sample data, the follower probe after it in the 3D editing
// add-in's place. After each step of a pipe or duct route or a part placement it prints what the
// owning palette answers: its parts, its height and the state of the route being drawn; the
// equipment palette answers for the equipment and the route parts it places.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FollowerLine {
    int bound = -1, parts = -1;
    double height = -1, state = -1, cursor = -1, zero = -1, pending = -1;
};

// Every "FOLLOWER step" line of the transcript, in order.
std::vector<FollowerLine> FollowerLines(const std::string& out)
{
    static const std::regex line(
        "FOLLOWER step bound (\\S+) parts (\\S+) height (\\S+) state (\\S+) cursor (\\S+) "
        "zero (\\S+) pending (\\S+)");
    std::vector<FollowerLine> lines;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stod(m[3]), std::stod(m[4]),
                         std::stod(m[5]), std::stod(m[6]), std::stod(m[7])});
    }
    return lines;
}

class DragPaletteHostcad : public tarvo::addin::testing::ProbeHostcadTest {
protected:
    host::test::HostcadRun RunFollowed(const std::string& script)
    {
        fs::create_directories(Data() / "Temp");
        std::ofstream(Data() / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(Root() / "job.scr", std::ios::binary) << script;
        const std::vector<std::string> args = {"--root",   Data().string(),
                                               "--load",   KX_TARVO_MODULE_PATH,
                                               "--load",   KX_DRAG_FOLLOWER_PATH,
                                               "--script", (Root() / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(Root());
        host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // Puts the line "key=value" into the option section of the copy's settings file, in place
    // of the key's line when there is one, else after ROUTE3D's (the section's name is not
    // UTF-8 in the file).
    void SetOption(const std::string& key, const std::string& value)
    {
        const fs::path ini = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::ifstream in(ini, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string line = key + "=" + value;
        const std::size_t at = text.find("\n" + key + "=");
        if (at != std::string::npos) {
            text.replace(at + 1, text.find("\r\n", at + 1) - at - 1, line);
        } else {
            const std::size_t option = text.find("\nROUTE3D=");
            ASSERT_NE(option, std::string::npos);
            text.insert(text.find("\r\n", option + 1) + 2, line + "\r\n");
        }
        std::ofstream(ini, std::ios::binary) << text;
    }
};

// Two pipe runs, each ended by Escape: the first begun at a free point, the second picked on the
// first one's end.
constexpr const char* kPipeRoutes =
    "@new \"Template/kx.dxf\"\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n"
    "@ui \"配管\" 362 click\n"
    "0,0\n@move 3000,0\n3000,0\n@esc\n"
    "@ui \"配管\" 362 click\n"
    "@click 3000,0\n@move 3000,2000\n3000,2000\n@esc\n";

TEST_F(DragPaletteHostcad, APipeRouteAnswersWhereItBeganAndItsSystemHeight)
{
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "system drawing" : "plan drawing");
        SetOption("KEITOU_MODE", system ? "ON" : "OFF");
        const host::test::HostcadRun run = RunFollowed(kPipeRoutes);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // The first run's start point and its piece; the second run's piece (its start is a
        // pick, no step).
        const std::vector<FollowerLine> lines = FollowerLines(run.out);
        ASSERT_EQ(lines.size(), 3u) << run.out;
        for (const FollowerLine& line : lines) {
            EXPECT_EQ(line.bound, 1) << run.out;
            EXPECT_EQ(line.state, 0.0) << "level runs";
            EXPECT_EQ(line.zero, system ? 1.0 : 0.0);
            EXPECT_EQ(line.pending, 0.0);
        }
        EXPECT_EQ(lines[1].parts, 1) << "the piece just drawn is the palette's";
        EXPECT_EQ(lines[1].cursor, 1.0) << "begun at a point of its own: " << run.out;
        EXPECT_GT(lines[2].parts, 1) << "the picked run's parts join the palette's";
        EXPECT_EQ(lines[2].cursor, 0.0) << "begun on the first run's end: " << run.out;
    }
}

// A duct run begun at a free point, its next stretch after the palette's "45°UP" button, a
// stretch after "45°DOWN", ended by Escape; then a branch begun on the run's first piece.
constexpr const char* kDuctRoutes =
    "@new \"Template/kx.dxf\"\n"
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n"
    "0,0\n@move 3000,0\n3000,0\n"
    "@ui \"ﾀﾞｸﾄ\" 418 click\n"
    "@move 4000,0\n4000,0\n"
    "@ui \"ﾀﾞｸﾄ\" 419 click\n"
    "@move 5000,0\n5000,0\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n"
    "@click 1500,0 shift\n@move 1500,-1500\n1500,-1500\n@esc\n";

TEST_F(DragPaletteHostcad, ADuctRouteAnswersItsRiseWhereItBeganAndItsSystemHeight)
{
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "system drawing" : "plan drawing");
        SetOption("KEITOU_MODE", system ? "ON" : "OFF");
        const host::test::HostcadRun run = RunFollowed(kDuctRoutes);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // The run's start point and its three stretches; the branch's stretch (its start is a
        // pick, no step).
        const std::vector<FollowerLine> lines = FollowerLines(run.out);
        ASSERT_EQ(lines.size(), 5u) << run.out;
        const struct {
            double state, cursor;
        } expected[] = {{0, 1}, {0, 1}, {1, 1}, {2, 1}, {0, 0}};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].bound, 1) << run.out;
            EXPECT_EQ(lines[i].state, expected[i].state) << "45°UP rises, 45°DOWN drops";
            EXPECT_EQ(lines[i].cursor, expected[i].cursor) << run.out;
            EXPECT_EQ(lines[i].zero, system ? 1.0 : 0.0);
        }
    }
}

// The pump of the design manager placed twice by the equipment palette, at the heights its
// height box is given.
constexpr const char* kPumpPlacement =
    "KX_DRAW_MANAGER\n"
    "@close discard\n"
    "@open \"data/Drawings/equipment_place.dxf\"\n"
    "@ui \"機器配置\" 101 select \"ポンプ\"\n"
    "@ui \"機器配置\" 102 select \"PUMP\"\n"
    "@ui #500 2016 set \"1200\"\n"
    "@move 1500,2000\n1500,2000\n"
    "@ui #500 2016 set \"2400\"\n"
    "@move 4500,2000\n4500,2000\n"
    "@esc\n";

TEST_F(DragPaletteHostcad, TheEquipmentPaletteAnswersItsPlacedPartsAndHeight)
{
    const host::test::HostcadRun run = RunFollowed(kPumpPlacement);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<FollowerLine> lines = FollowerLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    const struct {
        int parts;
        double height;
    } expected[] = {{1, 1200}, {2, 2400}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].bound, 1) << run.out;
        EXPECT_EQ(lines[i].parts, expected[i].parts) << "each placement joins the list";
        EXPECT_EQ(lines[i].height, expected[i].height);
        EXPECT_EQ(lines[i].state, 0.0);
        EXPECT_EQ(lines[i].cursor, 0.0);
        EXPECT_EQ(lines[i].pending, 0.0);
    }
}

}  // namespace

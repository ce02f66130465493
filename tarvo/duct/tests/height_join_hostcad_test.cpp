// A round duct drawn in hostcad from an equipment port onto a round duct at another height: the
// test plug-in's KXTEST_MAKE_ROUND_DUCT runs the duct palette's route drag, the script picks the
// port, moves along and picks the target piece, and hostcad saves the drawing. The saved drawing,
// read back by an independent reader, holds the branch that leaves the port at its height,
// changes level and meets the target at its centre height, in the target's route group; a
// difference too small for an elbow pair is refused with its message.
#include "route_drag_scene.h"

#include "duct_route_builder.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// The facts of the saved drawing the branch is checked by.
struct JoinedFacts {
    std::map<std::string, std::string> parts;                         // handle -> element name
    std::map<std::string, std::map<std::string, std::string>> attrs;  // handle -> id -> value
    std::map<std::string, std::vector<std::pair<double, double>>> connects;
    std::vector<std::set<std::string>> groups;

    std::vector<std::string> Named(const std::string& prefix) const
    {
        std::vector<std::string> handles;
        for (const auto& [handle, name] : parts)
            if (name.rfind(prefix, 0) == 0)
                handles.push_back(handle);
        return handles;
    }
    std::string Attr(const std::string& handle, const std::string& id) const
    {
        const auto found = attrs.find(handle);
        if (found == attrs.end() || found->second.count(id) == 0)
            return {};
        return found->second.at(id);
    }
};

JoinedFacts ReadFacts(const fs::path& drawing, const fs::path& outFile)
{
    JoinedFacts facts;
    const fs::path script = fs::path(KX_DUCT_TEST_DATA_DIR) / "describe_duct_route.py";
    if (host::test::RunReaderScript(script, {drawing.string()}, outFile) != 0)
        return facts;
    std::ifstream in(outFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, first, second, third;
        words >> kind >> first;
        if (kind == "part") {
            words >> second;
            facts.parts[first] = second;
        } else if (kind == "attr") {
            words >> second >> third;
            facts.attrs[first][second] = third;
        } else if (kind == "connect") {
            double x = 0, y = 0;
            words >> x >> y;
            facts.connects[first].emplace_back(x, y);
        } else if (kind == "group") {
            int count = 0;
            words >> count;
            std::set<std::string> members;
            for (std::string member; words >> member;)
                members.insert(member);
            facts.groups.push_back(members);
        }
    }
    return facts;
}

// The target's line from `from` to `to` (along an axis); elbows stand 200 beyond both ends.
struct TargetLine {
    host::Point3d from{3000, -2000, 0};
    host::Point3d to{3000, 2000, 0};
};

class HeightJoinHostcadTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "REDUCER=ON\nSDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\n経路継続=OFF\n"
                            "EL_ROUTE=OFF\n");
        std::error_code error;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT, Installation() / "Parts",
                                                           error))
            << error.message();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路", Installation() / "Parts" / "経路",
                 fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        fs::create_directories(Root() / "System");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                      Root() / "System" / "kx.pat", error);
        ASSERT_FALSE(error) << error.message();
        // The route table of 丸ダクト 一般 with the size and level items a piece records.
        const std::wstring table = L"一般|丸ダクト|S016|MARU|0|0|1|1|\n"
                                   L"一般|丸ダクト|S120|0|6|1|2|1|\n"
                                   L"一般|丸ダクト|S303|一般|0|0|3|1|\n"
                                   L"一般|丸ダクト|S304|0|6|1|4|1|\n"
                                   L"一般|丸ダクト|S390|0|6|1|5|1|\n"
                                   L"一般|丸ダクト|S401|0|6|1|6|1|\n"
                                   L"一般|丸ダクト|S501|A01|0|0|7|1|\n";
        const auto bytes = host::Encode(table, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        // The route table, and the table of the type and material (低圧 亜鉛鉄板) the palette
        // takes when its size tables are reloaded while the branch is drawn.
        const fs::path use = Installation() / "Parts" / "経路" / "ダクト" / "丸ダクト" / "一般";
        WriteBytes(use / "一般.csv", *bytes);
        WriteBytes(use / "低圧" / "亜鉛鉄板" / "亜鉛鉄板.csv", *bytes);
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(Db()));
    }

    // The unit's port at (0,0) at height 2500 faces +X; the round target (D 200) runs along Y at
    // x 3000 with its centre at targetHeight, alone in its route group.
    void WriteDrawing(int targetHeight, const fs::path& file, const TargetLine& line = TargetLine{})
    {
        tarvo_test::DuctRouteBuilder duct(Db());
        unit = duct.Equipment(L"KK-HJ1", {-500, 0, 0}, {{0, 0, 0}}, {{L"S401", L"2500"}});
        target = duct.Piece(L"RT-HJB", line.from, line.to, 2,
                            {{L"S016", L"MARU"}, {L"S120", L"200"},
                             {L"S401", std::to_wstring(targetHeight)}});
        const std::wstring link = L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
        duct.SetLink(target, link);
        // Elbows at both ends: the target is inside its route, not an open end to turn into.
        const std::vector<std::pair<std::wstring, std::wstring>> elbowAttrs = {
            {L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", std::to_wstring(targetHeight)}};
        const host::Vector3d along = (line.to - line.from) / line.from.DistanceTo(line.to);
        const host::Vector3d aside{-along.y, along.x, 0.0};
        const host::Point3d belowAt = line.from - along * 200.0;
        const host::Point3d aboveAt = line.to + along * 200.0;
        const host::ObjectId below = duct.PartAt(
            L"RBL-HJ1", belowAt, {line.from, belowAt + aside * 200.0}, 2, elbowAttrs);
        const host::ObjectId above = duct.PartAt(
            L"RBL-HJ2", aboveAt, {line.to, aboveAt + aside * 200.0}, 2, elbowAttrs);
        duct.SetLink(below, link);
        duct.SetLink(above, link);
        (void)duct.Group(L"RTGR00102", {below, target, above});
        belowHandle = host::ToUtf8(below.GetHandle().ToText());
        targetHandle = host::ToUtf8(target.GetHandle().ToText());
        unitHandle = host::ToUtf8(unit.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), file));
    }

    // Picks the port, runs to the point on the target (`moves` the cursor's way there) and picks
    // it; hostcad's output.
    std::string RunJob(const fs::path& drawing, const fs::path& png, const fs::path& saved,
                       const std::string& moves = "@move 1500,0\n@move 3000,0\n@click 3000,0\n")
    {
        const std::string script =
            "KXTEST_MAKE_ROUND_DUCT\n\"" + png.string() + "\"\n@click 0,0\n" + moves + "\n";
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", drawing.string(), "--load",
             KX_TARVO_MAKE_DUCT_MODULE_PATH, "--script", (Root() / "job.scr").string(),
             "--save-as", saved.string()},
            Root() / "stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        return result.out;
    }

    host::ObjectId unit, target;
    std::string unitHandle, targetHandle, belowHandle;
};

TEST_F(HeightJoinHostcadTest, ABranchDrawnOntoADuctBelowDropsToItsCentreInItsGroup)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    ASSERT_NO_FATAL_FAILURE(WriteDrawing(2200, Root() / "in.dxf"));
    const std::string printed = RunJob(Root() / "in.dxf", out / "joined.png", out / "joined.dxf");
    EXPECT_NE(printed.find("KXTEST_MAKE_DUCT: "), std::string::npos) << printed;
    EXPECT_EQ(printed.find("取付高さの差が小さすぎます"), std::string::npos) << printed;
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {out.string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
    const JoinedFacts facts = ReadFacts(out / "joined.dxf", Root() / "joined_facts.txt");
    const std::string dump = ReadBytes(Root() / "joined_facts.txt");
    ASSERT_EQ(facts.parts.count(unitHandle), 1u) << dump;
    ASSERT_EQ(facts.parts.count(belowHandle), 1u) << dump;
    const auto near = [](const std::pair<double, double>& p, double x, double y) {
        return std::hypot(p.first - x, p.second - y) < 0.5;
    };
    const auto touches = [&](const std::string& h, double x, double y) {
        const auto found = facts.connects.find(h);
        return found != facts.connects.end() &&
               std::any_of(found->second.begin(), found->second.end(),
                           [&](const auto& p) { return near(p, x, y); });
    };

    // The target is met at a right angle by a tee at the foot of the port's line, (3000, 0):
    // its two halves keep the target's centre height.
    std::vector<std::string> tees = facts.Named("RBT");
    ASSERT_EQ(tees.size(), 1u) << dump;
    const std::string& tee = tees[0];
    EXPECT_TRUE(touches(tee, 3000.0, 125.0) && touches(tee, 3000.0, -125.0)) << dump;
    EXPECT_EQ(facts.Attr(tee, "S401"), "2200");
    std::vector<std::string> halves, branch;
    for (const std::string& h : facts.Named("RT")) {
        const auto& points = facts.connects.at(h);
        const bool alongTarget = std::all_of(points.begin(), points.end(), [](const auto& p) {
            return std::fabs(p.first - 3000.0) < 0.5;
        });
        (alongTarget ? halves : branch).push_back(h);
    }
    ASSERT_EQ(halves.size(), 2u) << dump;
    for (const std::string& h : halves) {
        EXPECT_EQ(facts.Attr(h, "S401"), "2200") << h;
        EXPECT_TRUE(touches(h, 3000.0, 125.0) || touches(h, 3000.0, -125.0)) << h << dump;
    }

    // The branch along y 0: from the port at its height, through the level change, to the
    // tee's branch arm at the target's centre height; the drawn piece is gone.
    ASSERT_GE(branch.size(), 2u) << dump;
    std::sort(branch.begin(), branch.end(), [&](const std::string& l, const std::string& r) {
        return facts.connects.at(l).front().first + facts.connects.at(l).back().first <
               facts.connects.at(r).front().first + facts.connects.at(r).back().first;
    });
    for (const std::string& h : branch)
        for (const auto& p : facts.connects.at(h)) {
            EXPECT_NEAR(p.second, 0.0, 0.5) << h << dump;
            EXPECT_FALSE(near(p, 3000.0, 0.0)) << "no piece runs into the target's axis " << h;
        }
    EXPECT_TRUE(touches(branch.front(), 0.0, 0.0)) << dump;
    EXPECT_EQ(facts.Attr(branch.front(), "S401"), "2500");
    EXPECT_TRUE(touches(branch.back(), 2875.0, 0.0)) << dump;
    EXPECT_EQ(facts.Attr(branch.back(), "S401"), "2200");
    std::vector<std::string> levelChange = facts.Named("RB45L");
    ASSERT_EQ(levelChange.size(), 2u) << dump;
    for (const std::string& h : levelChange) {
        const double level = std::stod(facts.Attr(h, "S401"));
        EXPECT_GE(level, 2200.0) << h;
        EXPECT_LE(level, 2500.0) << h;
        for (const auto& p : facts.connects.at(h))
            EXPECT_LT(p.first, 600.0) << "the level change lies within the shortest run " << h;
    }

    // Branch, tee and the target's halves are in the target's route group.
    const auto group = std::find_if(facts.groups.begin(), facts.groups.end(),
                                    [&](const auto& g) { return g.count(belowHandle) != 0; });
    ASSERT_NE(group, facts.groups.end()) << dump;
    for (const std::vector<std::string>* handles : {&branch, &halves, &levelChange, &tees})
        for (const std::string& h : *handles)
            EXPECT_EQ(group->count(h), 1u) << h << dump;
}

// The target runs along X at y 2000, beside the port's direction: the branch rises along +X to
// 300 above the port, turns D + 100 beyond the shortest run, at x 900, and meets the target there.
TEST_F(HeightJoinHostcadTest, ABranchToADuctBesideThePortTurnsTowardsItAfterTheLevelChange)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    ASSERT_NO_FATAL_FAILURE(
        WriteDrawing(2800, Root() / "in.dxf", {{-1000, 2000, 0}, {4000, 2000, 0}}));
    const std::string printed = RunJob(Root() / "in.dxf", out / "turned.png", out / "turned.dxf",
                                       "@move 0,1000\n@move 0,2000\n@click 0,2000\n");
    const JoinedFacts facts = ReadFacts(out / "turned.dxf", Root() / "turned_facts.txt");
    const std::string dump = ReadBytes(Root() / "turned_facts.txt");
    const auto near = [](const std::pair<double, double>& p, double x, double y) {
        return std::hypot(p.first - x, p.second - y) < 0.5;
    };
    const std::vector<std::string> tees = facts.Named("RBT");
    ASSERT_EQ(tees.size(), 1u) << printed << dump;
    const auto& teePoints = facts.connects.at(tees[0]);
    EXPECT_TRUE(std::any_of(teePoints.begin(), teePoints.end(),
                            [&](const auto& p) { return near(p, 900.0, 2000.0 - 125.0); }))
        << "the tee's branch arm faces the turn " << dump;
    EXPECT_EQ(facts.Attr(tees[0], "S401"), "2800");
    EXPECT_EQ(facts.Named("RB45L").size(), 2u) << dump;
    // The turn's elbow at (900, 0), and a piece up from it to the tee at the target's height.
    bool turned = false, up = false;
    for (const std::string& h : facts.Named("RBL-"))
        if (h != belowHandle)
            for (const auto& p : facts.connects.at(h))
                turned = turned || (std::fabs(p.first - 900.0) < 0.5 && p.second > 0.0 &&
                                    p.second < 400.0);
    for (const std::string& h : facts.Named("RTM")) {
        const auto& points = facts.connects.at(h);
        up = up || (std::all_of(points.begin(), points.end(),
                                [](const auto& p) { return std::fabs(p.first - 900.0) < 0.5; }) &&
                    facts.Attr(h, "S401") == "2800");
    }
    EXPECT_TRUE(turned) << dump;
    EXPECT_TRUE(up) << dump;
    // Nothing runs from the port straight to the target as drawn.
    for (const std::string& h : facts.Named("RTM"))
        for (const auto& p : facts.connects.at(h))
            EXPECT_FALSE(near(p, 0.0, 2000.0)) << h << dump;
}

TEST_F(HeightJoinHostcadTest, ADifferenceTooSmallForAnElbowPairIsRefusedWithItsMessage)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    // 10 below the port: an elbow pair of D 200 needs 200 x 0.0681483474 = 13.6.
    ASSERT_NO_FATAL_FAILURE(WriteDrawing(2490, Root() / "in.dxf"));
    const std::string printed = RunJob(Root() / "in.dxf", out / "refused.png", out / "refused.dxf");
    EXPECT_NE(printed.find("取付高さの差が小さすぎます。接続できません。"), std::string::npos)
        << printed;
    const JoinedFacts facts = ReadFacts(out / "refused.dxf", Root() / "refused_facts.txt");
    EXPECT_TRUE(facts.Named("RB45L").empty());
    EXPECT_TRUE(facts.Named("RBSL").empty());
    EXPECT_EQ(facts.parts.count(targetHandle), 1u) << "the target is not split";
    // The drawn piece stays as it was drawn, from the port.
    const std::vector<std::string> pieces = facts.Named("RTM");
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](const std::string& h) {
        const auto& points = facts.connects.at(h);
        return std::any_of(points.begin(), points.end(), [](const auto& p) {
            return std::hypot(p.first, p.second) < 0.5;
        });
    })) << ReadBytes(Root() / "refused_facts.txt");
}

}  // namespace
}  // namespace tarvo::testing

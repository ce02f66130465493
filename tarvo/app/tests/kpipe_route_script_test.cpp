// Flexible pipes drawn as a user draws them in hostcad with the suite loaded: the flexible-pipe
// palette opened with KX_VIEW_KPIPE, its route button, points typed with the cursor moving between
// them, Enter. The saved drawing is audited and read back by an independent reader: a click in
// line lengthens the last piece, a point repeated adds nothing, the drag's undo takes the last
// piece and its bend back, with 経路継続 "ON" one route follows the other, and a route going on
// from a drawn one records the line settings of the use's product file as the first did.
#include "tarvo_fixture.h"
#include "suite_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

struct PipePart {
    std::string element;
    std::string link;
    std::map<std::string, std::string> attrs;
    std::multiset<std::string> ends;  // "x,y"
    std::string radius;
};

struct PipeDrawing {
    std::map<std::string, PipePart> parts;                     // by handle
    std::vector<std::pair<std::string, std::set<std::string>>> groups;  // name, members

    int Count(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(parts.begin(), parts.end(), [&](const auto& p) {
            return p.second.element.rfind(prefix, 0) == 0;
        }));
    }
    std::multiset<std::multiset<std::string>> EndsOf(const std::string& prefix) const
    {
        std::multiset<std::multiset<std::string>> ends;
        for (const auto& [handle, part] : parts)
            if (part.element.rfind(prefix, 0) == 0)
                ends.insert(part.ends);
        return ends;
    }
};

PipeDrawing ReadPipeFacts(const std::set<std::string>& facts)
{
    PipeDrawing drawing;
    for (const std::string& fact : facts) {
        std::istringstream in(fact);
        std::string kind, handle, rest;
        in >> kind >> handle;
        std::getline(in >> std::ws, rest);
        if (kind == "group") {
            std::istringstream members(rest);
            std::set<std::string> names;
            for (std::string member; members >> member;)
                names.insert(member);
            drawing.groups.emplace_back(handle, names);
            continue;
        }
        PipePart& part = drawing.parts[handle];
        if (kind == "part") {
            part.element = rest;
        } else if (kind == "link") {
            part.link = rest;
        } else if (kind == "attr") {
            const auto space = rest.find(' ');
            part.attrs[rest.substr(0, space)] =
                space == std::string::npos ? std::string() : rest.substr(space + 1);
        } else if (kind == "end") {
            part.ends.insert(rest);
        } else if (kind == "radius") {
            part.radius = rest;
        }
    }
    return drawing;
}

using PieceEndTexts = std::multiset<std::string>;

class KPipeRouteScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        CopySampleFolders({"Parts/経路/可とう配管", "Parts/経路部品/配管部品/可とう配管継手",
                           "System/材質/可とう配管"});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FindSuiteModulesInBuildTree(Installation()));
    }

    // Runs the route lines after the palette is opened on 給水 架橋ポリ管 with D 16 and R 400;
    // the saved drawing's facts.
    PipeDrawing Draw(const std::string& route, const std::string& options = "")
    {
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\経路部品\\配管部品\n", options);
        const fs::path saved = Root() / "out" / "after.dxf";
        fs::create_directories(saved.parent_path());
        fs::remove(saved);
        const std::string script = "@load Tarvo.arx\n@key ESC\nKX_VIEW_KPIPE\n"
                                   "@ui #900 357 select \"16\"\n@ui #900 355 select \"400\"\n"
                                   "@ui #900 362 click\n" +
                                   route;
        const host::test::HostcadRun run = RunSuiteJob(Root(), script, {"--save-as", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        m_output = run.out + run.err;
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {saved.string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
        const std::set<std::string> facts = host::test::DescribedFacts(
            TestData() / "describe_flex_pipe.py", saved, Root() / "facts.txt");
        EXPECT_FALSE(facts.empty()) << ReadBytes(Root() / "facts.txt") << m_output;
        return ReadPipeFacts(facts);
    }

    std::string m_output;
};

TEST_F(KPipeRouteScriptTest, ACornerGetsABendAndAClickInLineLengthensThePiece)
{
    const PipeDrawing drawing = Draw("0,0\n@move 500,0\n1000,0\n@move 1500,0\n2000,0\n"
                                     "@move 2000,500\n2000,1000\n\n");
    EXPECT_EQ(drawing.Count("RT"), 2) << ReadBytes(Root() / "facts.txt");
    EXPECT_EQ(drawing.Count("RB"), 1);
    // The first piece runs to where the bend of radius 400 begins, the second from its end.
    EXPECT_EQ(drawing.EndsOf("RT"), (std::multiset<PieceEndTexts>{PieceEndTexts{"0.0,0.0", "1600.0,0.0"},
                                                         PieceEndTexts{"2000.0,400.0", "2000.0,1000.0"}}));
    EXPECT_EQ(drawing.EndsOf("RB"), (std::multiset<PieceEndTexts>{PieceEndTexts{"1600.0,0.0", "2000.0,400.0"}}));
    for (const auto& [handle, part] : drawing.parts) {
        SCOPED_TRACE(handle + " " + part.element);
        EXPECT_EQ(part.link, "1|給水|架橋ポリ管|KP01|CF|0|");
        EXPECT_EQ(part.attrs.count("S120") ? part.attrs.at("S120") : "", "16");
        EXPECT_EQ(part.attrs.count("S401") ? part.attrs.at("S401") : "", "2800");
        EXPECT_EQ(part.attrs.count("$P02") ? part.attrs.at("$P02") : "", "2");
        if (part.element.rfind("RB", 0) == 0)
            EXPECT_EQ(part.radius, "400");
    }
    // All in one anonymous group.
    ASSERT_EQ(drawing.groups.size(), 1u);
    EXPECT_EQ(drawing.groups.front().first.rfind("*", 0), 0u);
    EXPECT_EQ(drawing.groups.front().second.size(), drawing.parts.size());
}

TEST_F(KPipeRouteScriptTest, APointRepeatedAddsNothing)
{
    const PipeDrawing drawing =
        Draw("0,0\n@move 1000,0\n1000,0\n1000,0\n@move 1000,500\n1000,1000\n\n");
    EXPECT_EQ(drawing.Count("RT"), 2) << ReadBytes(Root() / "facts.txt");
    EXPECT_EQ(drawing.Count("RB"), 1);
    EXPECT_EQ(drawing.EndsOf("RT"), (std::multiset<PieceEndTexts>{PieceEndTexts{"0.0,0.0", "600.0,0.0"},
                                                         PieceEndTexts{"1000.0,400.0", "1000.0,1000.0"}}));
}

TEST_F(KPipeRouteScriptTest, UndoTakesTheLastPieceAndItsBendBack)
{
    const PipeDrawing drawing =
        Draw("0,0\n@move 1000,0\n1000,0\n@move 1000,500\n1000,1000\nU\n@move 1500,0\n2000,0\n\n");
    EXPECT_EQ(drawing.Count("RB"), 0) << ReadBytes(Root() / "facts.txt");
    // The piece went back to its corner and then on in line to the new point.
    EXPECT_EQ(drawing.EndsOf("RT"), (std::multiset<PieceEndTexts>{PieceEndTexts{"0.0,0.0", "2000.0,0.0"}}));
}

TEST_F(KPipeRouteScriptTest, WithRouteContinuationOnOneRouteFollowsTheOther)
{
    const PipeDrawing drawing =
        Draw("0,0\n@move 1000,0\n1000,0\n\n0,2000\n@move 1000,2000\n1000,2000\n\n@esc\n",
             "経路継続=ON\n");
    EXPECT_EQ(drawing.EndsOf("RT"), (std::multiset<PieceEndTexts>{PieceEndTexts{"0.0,0.0", "1000.0,0.0"},
                                                         PieceEndTexts{"0.0,2000.0", "1000.0,2000.0"}}))
        << ReadBytes(Root() / "facts.txt") << m_output;
    EXPECT_EQ(drawing.groups.size(), 2u);
}

TEST_F(KPipeRouteScriptTest, ARouteGoingOnFromADrawnOneKeepsTheProductsLineSettings)
{
    // 架橋ポリ管.pro: line weight 30, CONTINUOUS. The second route starts on the first one's
    // first piece and goes on from its free end (0,0) down to (0,-1000).
    const PipeDrawing drawing =
        Draw("0,0\n@move 500,0\n1000,0\n@move 1000,500\n1000,1000\n\n@ui #900 362 click\n"
             "@click 500,0\n@move 0,-500\n0,-1000\n\n");
    EXPECT_EQ(drawing.EndsOf("RT"),
              (std::multiset<PieceEndTexts>{PieceEndTexts{"400.0,0.0", "600.0,0.0"},
                                   PieceEndTexts{"1000.0,400.0", "1000.0,1000.0"},
                                   PieceEndTexts{"0.0,-400.0", "0.0,-1000.0"}}))
        << ReadBytes(Root() / "facts.txt") << m_output;
    EXPECT_EQ(drawing.Count("RB"), 2);
    for (const auto& [handle, part] : drawing.parts) {
        SCOPED_TRACE(handle + " " + part.element);
        EXPECT_EQ(part.attrs.count("S014") ? part.attrs.at("S014") : "", "30");
        std::string linetype = part.attrs.count("S013") ? part.attrs.at("S013") : "";
        std::transform(linetype.begin(), linetype.end(), linetype.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(linetype, "continuous") << "the linetype table's spelling";
    }
}

}  // namespace
}  // namespace tarvo::testing

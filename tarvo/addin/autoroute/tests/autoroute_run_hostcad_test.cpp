// KX_PIPE_AUTOROUTE and its run as the user runs them in hostcad with Tarvo.arx loaded, on copies
// of the sample drawing autoroute.dxf written by its builder: the free end served first and the
// tees after it, the route joined at both ends (tees only, within the piece), each failure of the
// run with its message, a piece that is no run asked for again, Esc, and one UNDO for the whole
// run. The saved drawings are read with ezdxf.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One line per straight piece "RT": its connection points rounded, S120 and S401.
constexpr char kBranchFacts[] = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query('INSERT'):
    if not e.has_xdata('KX_ATTR'):
        continue
    record = doc.blocks.get(e.dxf.name).block_record
    name = str(record.get_xdata('KX_ELEMENT')[0].value) if record.has_xdata('KX_ELEMENT') else ''
    if not name.startswith('RT'):
        continue
    attr = {str(t.value).split('|')[0]: str(t.value).split('|')[1]
            for t in e.get_xdata('KX_ATTR')[1:]}
    m = e.matrix44()
    points = sorted('%d,%d' % tuple(round(c) for c in tuple(m.transform(p.dxf.location))[:2])
                    for p in doc.blocks.get(e.dxf.name)
                    if p.dxftype() == 'POINT' and p.dxf.layer == '_KX_CONNECT')
    print('RT', ' '.join(points), attr.get('S120'), attr.get('S401'))
)";

constexpr char kRunScript[] = "KX_PIPE_AUTOROUTE\n"
                              "@ui #10040 349 click\n"
                              "@ui #10040 1 click\n"
                              "@window -1000,-2500 15000,2500\n"
                              "\n";
constexpr char kPickNearFreeEnd[] = "@pick 11500,0\n";
constexpr char kRoutePrompt[] = "配管経路を選択:";

class AutoRouteRunHostcadTest : public tarvo::addin::testing::ProbeHostcadTest {
protected:
    void SetUp() override
    {
        ProbeHostcadTest::SetUp();
        std::ofstream(m_root / "facts.py", std::ios::binary) << kBranchFacts;
    }
    // The sample drawing, or the builder's variant of it.
    fs::path Drawing(const std::string& variant = {})
    {
        if (variant.empty())
            return Data() / "Drawings" / "autoroute.dxf";
        const fs::path out = m_root / (variant + ".dxf");
        const fs::path builder =
            fs::path(KX_SOURCE_ROOT) / "tarvo/app/tests/data/drawings/make_autoroute.py";
        const std::string command = "cd " + host::test::ShellQuoted(builder.parent_path().string()) +
                                    " && /usr/bin/python3 make_autoroute.py " +
                                    host::test::ShellQuoted(out.string()) + " " + variant;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return out;
    }
    struct Outcome {
        std::string said;
        std::set<std::string> facts;
    };
    Outcome Run(const std::string& script, const fs::path& drawing, const std::string& name)
    {
        const fs::path saved = m_root / (name + ".dxf");
        const host::test::HostcadRun run =
            RunWithProbe(script + "@save \"" + saved.string() + "\"\n", drawing);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
        return {run.out, host::test::DescribedFacts(m_root / "facts.py", saved,
                                                    m_root / (name + ".facts.txt"))};
    }
    std::set<std::string> Before(const fs::path& drawing)
    {
        return host::test::DescribedFacts(m_root / "facts.py", drawing, m_root / "before.txt");
    }
    static std::set<std::string> Added(const std::set<std::string>& after,
                                       const std::set<std::string>& before)
    {
        std::set<std::string> added;
        for (const std::string& fact : after)
            if (!before.contains(fact) && fact.starts_with("RT "))
                added.insert(fact);
        return added;
    }
    static std::size_t Count(const std::string& text, const std::string& word)
    {
        std::size_t count = 0;
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++count;
        return count;
    }
};

TEST_F(AutoRouteRunHostcadTest, TheFreeEndServesTheFarthestPumpFirstAndTheTeesFollow)
{
    const fs::path drawing = Drawing();
    const std::set<std::string> before = Before(drawing);
    const Outcome run = Run(std::string(kRunScript) + kPickNearFreeEnd, drawing, "free");
    // The piece prolonged to KK-P3 (14000) first, then a tee branch to each other pump; every
    // branch in its port's diameter at its pump's height (器具高さ).
    EXPECT_EQ(Added(run.facts, before),
              (std::set<std::string>{"RT 0,0 14000,0 50 2800", "RT 14000,0 14000,1600 25 750",
                                     "RT 3000,0 3000,1800 25 750",
                                     "RT 7000,-1300 7000,0 20 600"}));
    EXPECT_EQ(Count(run.said, kRoutePrompt), 1u) << run.said;
}

TEST_F(AutoRouteRunHostcadTest, ARouteJoinedAtBothEndsTakesTeesWithinThePieceOnly)
{
    const fs::path drawing = Drawing("both-ends");
    const std::set<std::string> before = Before(drawing);
    const Outcome run = Run(std::string(kRunScript) + kPickNearFreeEnd, drawing, "both");
    // KK-P3 stands beyond the piece's end: its foot is not on the piece, so it is not joined.
    EXPECT_EQ(Added(run.facts, before),
              (std::set<std::string>{"RT 3000,0 3000,1800 25 750", "RT 7000,-1300 7000,0 20 600"}));
}

TEST_F(AutoRouteRunHostcadTest, EachFailureSaysWhyAndDrawsNothing)
{
    struct Case {
        const char* name;
        std::string variant;
        std::string script;
        const char* message;  // null: no message of the run
    };
    const Case cases[] = {
        {"no equipment", "", "KX_PIPE_AUTOROUTE\n@ui #10040 1 click\n@window -500,-500 12500,500\n\n",
         "ｴﾗｰ:配管系の機器がありません。"},
        {"no connection points", "no-ports", std::string(kRunScript) + kPickNearFreeEnd,
         "機器に接続点がありません。"},
        {"no dialog", "", "KX_AUTOROUTE_RUN\n@esc\n", nullptr},
        {"Esc at the selection", "", "KX_PIPE_AUTOROUTE\n@ui #10040 1 click\n@esc\n", nullptr},
        {"Esc at the route", "", std::string(kRunScript) + "@esc\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path drawing = Drawing(c.variant);
        const std::set<std::string> before = Before(drawing);
        const Outcome run = Run(c.script, drawing, "failure");
        EXPECT_TRUE(Added(run.facts, before).empty());
        for (const char* message : {"ｴﾗｰ:配管系の機器がありません。", "機器に接続点がありません。",
                                    "自動接続ﾀﾞｲｱﾛｸﾞが見つかりません。"})
            EXPECT_EQ(run.said.find(message) != std::string::npos,
                      c.message != nullptr && std::string(c.message) == message)
                << message << "\n" << run.said;
    }
}

TEST_F(AutoRouteRunHostcadTest, APieceThatIsNoRunIsAskedForAgain)
{
    const fs::path drawing = Drawing("not-a-run");
    const std::set<std::string> before = Before(drawing);
    const Outcome run = Run(std::string(kRunScript) + kPickNearFreeEnd + "@esc\n", drawing, "again");
    EXPECT_EQ(Count(run.said, kRoutePrompt), 2u) << run.said;
    EXPECT_TRUE(Added(run.facts, before).empty());
}

TEST_F(AutoRouteRunHostcadTest, OneUndoTakesTheWholeRunBack)
{
    const fs::path drawing = Drawing();
    const Outcome plain = Run("", drawing, "plain");
    const Outcome undone =
        Run(std::string(kRunScript) + kPickNearFreeEnd + "@ui #10040 2 click\n_UNDO\n1\n", drawing,
            "undone");
    EXPECT_EQ(undone.facts, plain.facts);
}

// The run chooses each branch's size, height and vertical pipe on the pipe palette; when it ends the
// palette has the user's choices back, so the next pipe the user draws has the size and height
// chosen.
TEST_F(AutoRouteRunHostcadTest, TheNextPipeAfterARunTakesTheSizeAndHeightTheUserChose)
{
    const fs::path drawing = Drawing();
    const std::set<std::string> before = Before(drawing);
    const Outcome run = Run("KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                            "@ui \"配管\" 357 select \"50\"\n@ui \"配管\" 358 set \"1500\"\n" +
                                std::string(kRunScript) + kPickNearFreeEnd +
                                "@ui #10040 2 click\n"
                                "KX_MAKE_PIPE\n0,8000\n@move 1500,8000\n3000,8000\n@esc\n",
                            drawing, "after");
    const std::set<std::string> added = Added(run.facts, before);
    std::vector<std::string> userPipe;
    bool branches = false;
    for (const std::string& fact : added) {
        if (fact.starts_with("RT 0,8000 3000,8000 "))
            userPipe.push_back(fact);
        else
            branches = true;
    }
    EXPECT_TRUE(branches) << ::testing::PrintToString(added);
    ASSERT_EQ(userPipe.size(), 1u) << ::testing::PrintToString(added) << run.said;
    EXPECT_EQ(userPipe.front(), "RT 0,8000 3000,8000 50 1500");
}

// The refrigerant pattern through the drag: each pump's branch leaves its connection point along
// the route's direction, clear of the pump's outline by the distance, before it turns to the route.
TEST_F(AutoRouteRunHostcadTest, RefrigerantBranchesLeaveThePumpsAlongTheRoute)
{
    const fs::path drawing = Drawing();
    const std::set<std::string> before = Before(drawing);
    const Outcome run = Run("KX_PIPE_AUTOROUTE\n@ui #10040 349 click\n@ui #10040 10039 click\n"
                            "@ui #10040 1 click\n@window -1000,-2500 15000,2500\n\n" +
                                std::string(kPickNearFreeEnd),
                            drawing, "refrigerant");
    // Each port lies on its pump's edge facing the route; the way along the route (toward +x,
    // picked near the free end) runs along that edge and leaves the outline at its corner, 300
    // from the port: the branch turns 500 beyond it. KK-P3 is served first, the run prolonged
    // from its free end.
    EXPECT_EQ(Added(run.facts, before),
              (std::set<std::string>{"RT 0,0 14800,0 50 2800", "RT 14800,0 14800,1450 25 750",
                                     "RT 14000,1600 14650,1600 25 750",
                                     "RT 3800,0 3800,1650 25 750", "RT 3000,1800 3650,1800 25 750",
                                     "RT 7800,-1200 7800,0 20 600",
                                     "RT 7000,-1300 7700,-1300 20 600"}))
        << run.said;
}

}  // namespace

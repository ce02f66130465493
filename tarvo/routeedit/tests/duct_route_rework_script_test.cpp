// The size and height changes of the route-edit menu on the double-line duct route of the
// duct-route example, as the user meets them in hostcad with the plug-in loaded on the sample
// installation: the route is drawn from the duct palette as the example draws it (a 400 x 300
// hatched supply duct along (0,0), (6000,0), (6000,4000) with an elbow and a branch on a tee),
// the vertical piece is picked on its outline and the saved drawing is read back with the
// independent readers.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace duct_route_rework_job {

// The example's job without its pictures.
std::string DuctRouteJob()
{
    std::istringstream example(ReadBytes(fs::path(KX_SOURCE_ROOT) / "examples" / "duct-route.scr"));
    std::string job;
    for (std::string line; std::getline(example, line);) {
        if (!line.starts_with("@picture"))
            job += line + "\n";
    }
    return job;
}

// The first part named with prefix that holds the connection point (block coordinates).
std::string PartWithPort(const std::set<std::string>& facts, const std::vector<std::string>& parts,
                         const std::string& port)
{
    for (const std::string& part : parts)
        if (facts.contains("port " + part + " " + port))
            return part;
    return {};
}

struct ReworkCase {
    const char* name;
    const char* button;  // of the route-edit menu (dialog 10000)
    const char* values;  // the value dialog's entries
    // What the picked piece and the elbow before it hold afterwards.
    std::vector<std::string> pickedAttrs;
    std::vector<std::string> elbowParas;
    double pickedHalfWidth;  // of its outline
};

void PrintTo(const ReworkCase& c, std::ostream* os)
{
    *os << c.name;
}

class DuctRouteReworkScriptTest : public SampleInstallationJobTest,
                                  public ::testing::WithParamInterface<ReworkCase> {};

TEST_P(DuctRouteReworkScriptTest, TheReworkedPiecesKeepTheirOutlineAndTheElbowFollows)
{
    const ReworkCase& c = GetParam();
    const fs::path drawn = Root() / "drawn.dxf";
    const auto drawing = Run(DuctRouteJob(), drawn);
    ASSERT_EQ(drawing.exitCode, 0) << drawing.out << drawing.err;
    const std::set<std::string> before = Describe(drawn);
    const std::vector<std::string> pieces = Handles(before, "RTM");
    const std::vector<std::string> elbows = Handles(before, "RBL");
    ASSERT_EQ(pieces.size(), 4u) << ::testing::PrintToString(before);
    ASSERT_EQ(elbows.size(), 1u);
    const std::string elbow = elbows.front();
    // The vertical piece (6000,400)-(6000,4000) and the piece (3375,0)-(5600,0) before the elbow.
    const std::string picked = PartWithPort(before, pieces, "0,3600");
    const std::string beforeElbow = PartWithPort(before, pieces, "2225,0");
    ASSERT_FALSE(picked.empty()) << ::testing::PrintToString(before);
    ASSERT_FALSE(beforeElbow.empty());
    const fs::path outlines = fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" /
                              "data" / "scripts" / "piece_outlines.py";
    const std::set<std::string> drawnAs =
        host::test::DescribedFacts(outlines, drawn, Root() / "drawn_outlines.txt");
    for (const std::string& piece : {picked, beforeElbow}) {
        ASSERT_TRUE(drawnAs.contains("outline " + piece + " +200.00")) << piece;
        ASSERT_TRUE(drawnAs.contains("outline " + piece + " -200.00")) << piece;
    }
    ASSERT_TRUE(drawnAs.contains("notes " + beforeElbow + " _KX_高さ 1"));

    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run(std::string("KX_ROOT_EDIT\n@ui #10000 ") + c.button +
                             " click\n@pick 6200,2000\n" + c.values +
                             "@ui #10020 10021 click\n",
                         saved, drawn);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("経路を選択して下さい。"), std::string::npos) << run.out;
    const std::set<std::string> facts = Describe(saved);
    for (const std::string& attr : c.pickedAttrs)
        EXPECT_TRUE(facts.contains("attr " + picked + " " + attr)) << attr;
    for (const std::string& para : c.elbowParas)
        EXPECT_TRUE(facts.contains("para " + elbow + " " + para)) << para;
    // The elbow's first leg meets the piece that was not picked: it keeps the run's size.
    EXPECT_TRUE(facts.contains("attr " + elbow + " S121 400"));
    EXPECT_TRUE(facts.contains("attr " + elbow + " S122 300"));
    EXPECT_TRUE(facts.contains("attr " + beforeElbow + " S401 2700"));

    const std::set<std::string> drawnAfter =
        host::test::DescribedFacts(outlines, saved, Root() / "changed_outlines.txt");
    char half[32];
    std::snprintf(half, sizeof half, "%.2f", c.pickedHalfWidth);
    // Double-line pieces stay double-line: their side lines, not a bare centre line.
    EXPECT_TRUE(drawnAfter.contains("outline " + picked + " +" + half))
        << ::testing::PrintToString(drawnAfter);
    EXPECT_TRUE(drawnAfter.contains("outline " + picked + " -" + half));
    EXPECT_FALSE(drawnAfter.contains("outline " + picked + " +0.00"));
    EXPECT_TRUE(drawnAfter.contains("outline " + beforeElbow + " +200.00"));
    EXPECT_TRUE(drawnAfter.contains("outline " + beforeElbow + " -200.00"));
    EXPECT_FALSE(drawnAfter.contains("outline " + beforeElbow + " +0.00"));
    // The piece refitted to the regenerated elbow keeps its height note.
    EXPECT_TRUE(drawnAfter.contains("notes " + beforeElbow + " _KX_高さ 1"));
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

// Size: the picked piece meets the elbow's second leg, which takes 500 x 250 (a reducing elbow)
// with the drop between the two centres (2700 + 150 against 2700 + 125) as its offset. Height:
// the elbow between 3000 and 2700 takes the rise between the centres as its offset.
INSTANTIATE_TEST_SUITE_P(
    Reworks, DuctRouteReworkScriptTest,
    ::testing::Values(
        ReworkCase{"Size", "10004", "@ui #10020 10029 set \"500\"\n@ui #10020 10030 set \"250\"\n",
                   {"S121 500", "S122 250", "S401 2700"},
                   {"W1:400.000000", "H1:300.000000", "W2:500", "H2:250", "Z2:25"},
                   250.0},
        ReworkCase{"Height", "10003", "@ui #10020 10028 set \"3000\"\n",
                   {"S121 400", "S122 300", "S401 3000"},
                   {"W2:400.000000", "H2:300.000000", "Z2:-300"},
                   200.0}),
    [](const ::testing::TestParamInfo<ReworkCase>& info) { return std::string(info.param.name); });

// Where the user clicks the first piece (0,0)-(2475,0) of the route for a size change. The route
// runs along the bottom edge of the sheet frame that the drawing gets when it is opened, so a
// click on the piece's hatch on its axis is on the frame's edge too: the piece is taken, as it is
// by a click on its outline. A click on the frame's edge away from the route is no route.
class DuctRoutePickScriptTest : public SampleInstallationJobTest {};

TEST_F(DuctRoutePickScriptTest, APickOnTheDuctsHatchTakesThePiece)
{
    const fs::path drawn = Root() / "drawn.dxf";
    const auto drawing = Run(DuctRouteJob(), drawn);
    ASSERT_EQ(drawing.exitCode, 0) << drawing.out << drawing.err;
    const std::set<std::string> before = Describe(drawn);
    const std::string first = PartWithPort(before, Handles(before, "RTM"), "2475,0");
    ASSERT_FALSE(first.empty()) << ::testing::PrintToString(before);

    struct PickCase {
        const char* at;
        bool taken;
    };
    // (1572,0) lies on a hatch line of the piece (its block runs from the origin).
    const PickCase cases[] = {{"1572,0", true}, {"898,0", true}, {"1000,200", true},
                              {"20000,0", false}};
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.at);
        const fs::path saved = Root() / "out" / "picked.dxf";
        const auto run = Run(std::string("KX_ROOT_EDIT\n@ui #10000 10004 click\n@pick ") + c.at +
                                 "\n@esc\n",
                             saved, drawn);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const bool refused = run.out.find("経路を選択して下さい。") != std::string::npos;
        EXPECT_EQ(refused, !c.taken) << run.out;
        if (!c.taken)
            continue;
        // Taken: the value dialog asks for the size (Esc leaves the drawing as it was), and
        // the prompt is not repeated.
        const std::size_t prompt = run.out.find("経路を選択 または [確認情報削除(D)]:");
        ASSERT_NE(prompt, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("経路を選択 または [確認情報削除(D)]:", prompt + 1), std::string::npos)
            << run.out;
    }

    // Through to the change: the piece clicked on its hatch takes the new size.
    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("KX_ROOT_EDIT\n@ui #10000 10004 click\n@pick 1572,0\n"
                         "@ui #10020 10029 set \"500\"\n@ui #10020 10030 set \"250\"\n"
                         "@ui #10020 10021 click\n",
                         saved, drawn);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::set<std::string> facts = Describe(saved);
    EXPECT_TRUE(facts.contains("attr " + first + " S121 500")) << run.out;
    EXPECT_TRUE(facts.contains("attr " + first + " S122 250"));
}

}  // namespace duct_route_rework_job
}  // namespace
}  // namespace tarvo::testing

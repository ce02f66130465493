// The pipe size change as a user runs it: hostcad with the plug-in on the sample installation
// draws two 50 pieces with an elbow from the pipe palette, then CHSZ changes the run to 65; the
// saved drawing is read back with an independent reader. The palette's pipe change runs as well.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class PipeSizeScriptTest : public SampleInstallationJobTest {
protected:
    // Two pieces of 50 from the palette with an elbow at (6000,0), saved as drawn.dxf.
    std::set<std::string> DrawRun()
    {
        const auto run = Run("@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
                             "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                             "@ui \"配管\" 357 select \"50\"\n"
                             "KX_MAKE_PIPE\n0,0\n@move 3000,0\n6000,0\n@move 6000,2000\n"
                             "6000,4000\n@esc\n",
                             Root() / "drawn.dxf");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return Describe(Root() / "drawn.dxf");
    }
};

TEST_F(PipeSizeScriptTest, ChszChangesTheRunsPiecesAndElbowTo65)
{
    const std::set<std::string> drawn = DrawRun();
    const std::vector<std::string> pieces = Handles(drawn, "RT");
    const std::vector<std::string> elbows = Handles(drawn, "RBL");
    ASSERT_EQ(pieces.size(), 2u) << ::testing::PrintToString(drawn);
    ASSERT_EQ(elbows.size(), 1u);
    for (const std::string& piece : pieces)
        ASSERT_TRUE(drawn.contains("note " + piece + " 50A"));
    const std::string& elbow = elbows.front();
    ASSERT_TRUE(drawn.contains("attr " + elbow + " SSP1 50x50"));

    // The run is picked in route order: a piece, the elbow, the other piece (the two pieces are
    // told apart by their ports); Enter ends the parent set, Enter leaves the branch set empty.
    const bool firstStartsAtOrigin = drawn.contains("port " + pieces[0] + " 0,0");
    const std::string& first = firstStartsAtOrigin ? pieces[0] : pieces[1];
    const std::string& second = firstStartsAtOrigin ? pieces[1] : pieces[0];
    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("CHSZ\n65\n@pick " + first + "\n@pick " + elbow + "\n@pick " + second +
                             "\n\n\n",
                         saved, Root() / "drawn.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    const std::set<std::string> facts = Describe(saved);
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        EXPECT_TRUE(facts.contains("attr " + piece + " S120 65"));
        EXPECT_TRUE(facts.contains("note " + piece + " 65A"));
        EXPECT_FALSE(facts.contains("note " + piece + " 50A"));
    }
    EXPECT_TRUE(facts.contains("attr " + elbow + " SSP1 65x65"));
    EXPECT_TRUE(facts.contains("prog " + elbow + " D1:76.3")) << "drawn for the 65 pipe";
    // The same elbow in its place: its ports where they were.
    for (const std::string& fact : drawn)
        if (fact.starts_with("port " + elbow + " "))
            EXPECT_TRUE(facts.contains(fact)) << fact;
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(PipeSizeScriptTest, ThePalettesChangeButtonRunsThePipeChange)
{
    const std::set<std::string> drawn = DrawRun();
    const std::vector<std::string> pieces = Handles(drawn, "RT");
    ASSERT_FALSE(pieces.empty());
    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                         "@ui \"配管\" 372 click\n@pick " + pieces.front() + "\n",
                         saved, Root() / "drawn.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("配管経路を選択:"), std::string::npos) << run.out;
    const std::set<std::string> facts = Describe(saved);
    for (const std::string& piece : pieces)
        EXPECT_TRUE(facts.contains("attr " + piece + " S040 SGP")) << piece;
}

}  // namespace
}  // namespace tarvo::testing

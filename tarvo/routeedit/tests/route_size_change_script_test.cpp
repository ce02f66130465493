// KX_REJOB3 as the user meets it in hostcad with the plug-in loaded on the sample installation: a
// 50A run of three pieces and two elbows drawn from the pipe palette is picked, 65 is chosen in
// the value dialog and the saved drawing, read back with an independent reader, holds the run at
// 65 with its elbows in their places; the sample drawing's double-line run, changed from the
// route-edit menu, comes back double-line at 65 with its parts' handles; a rectangular duct drawn
// from the duct palette takes a new width and height on the picked piece and its elbow.
#include "tarvo/app/tests/sample_installation_job.h"
#include "tarvo/routeedit/tests/palette_pipe_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace size_change_job {

class RouteSizeChangeScriptTest : public SampleInstallationJobTest {
protected:
    // A 50A run from the pipe palette: (0,0)-(3000,0), elbow, (3000,0)-(3000,4000), elbow,
    // (3000,4000)-(6000,4000), saved as drawn.dxf.
    std::set<std::string> DrawPipeRun()
    {
        const auto drawn = Run(kPalettePipeRun50A, Root() / "drawn.dxf");
        EXPECT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
        return Describe(Root() / "drawn.dxf");
    }
};

TEST_F(RouteSizeChangeScriptTest, TheSizeChangeTakesThePickedRunTo65)
{
    const std::set<std::string> before = DrawPipeRun();
    const std::vector<std::string> pieces = Handles(before, "RT");
    const std::vector<std::string> elbows = Handles(before, "RBL");
    ASSERT_EQ(pieces.size(), 3u) << ::testing::PrintToString(before);
    ASSERT_EQ(elbows.size(), 2u) << ::testing::PrintToString(before);

    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("KX_REJOB3\n@pick 3000,2000\n@ui #10020 10032 select \"65\"\n"
                         "@ui #10020 10021 click\n",
                         saved, Root() / "drawn.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("経路を選択 または [確認情報削除(D)]:"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("サーチできませんでした"), std::string::npos) << run.out;
    const std::set<std::string> facts = Describe(saved);
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        EXPECT_TRUE(facts.contains("attr " + piece + " S120 65"));
        EXPECT_FALSE(facts.contains("attr " + piece + " S120 50"));
        // The palette writes a piece's size in SSP1 too: it follows.
        EXPECT_TRUE(facts.contains("attr " + piece + " SSP1 65"));
        EXPECT_TRUE(facts.contains("note " + piece + " 65A"));
        EXPECT_FALSE(facts.contains("note " + piece + " 50A"));
    }
    for (const std::string& elbow : elbows) {
        SCOPED_TRACE(elbow);
        EXPECT_TRUE(facts.contains("attr " + elbow + " SSP1 65x65"));
        EXPECT_TRUE(facts.contains("attr " + elbow + " S120 65x65"));
        for (const std::string& fact : before)
            if (fact.starts_with("port " + elbow + " "))
                EXPECT_TRUE(facts.contains(fact)) << fact;
    }
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

// 区間指定: the middle piece picked, then an end piece on either side of it; the stretch between
// the two takes 65, the piece outside it keeps 50.
TEST_F(RouteSizeChangeScriptTest, ARangeChangesTheStretchUpToTheSecondPickOnEitherSide)
{
    const std::set<std::string> before = DrawPipeRun();
    const std::vector<std::string> pieces = Handles(before, "RT");
    ASSERT_EQ(pieces.size(), 3u) << ::testing::PrintToString(before);
    const char* seconds[] = {"5800,4000", "200,0"};
    std::vector<std::string> keptPieces;
    for (const char* second : seconds) {
        SCOPED_TRACE(second);
        const fs::path saved = Root() / "out" / "range.dxf";
        const auto run = Run(std::string("KX_REJOB3\n@pick 3000,2000\n"
                                         "@ui #10020 10032 select \"65\"\n"
                                         "@ui #10020 10022 click\n@pick ") +
                                 second + "\n",
                             saved, Root() / "drawn.dxf");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Describe(saved);
        std::vector<std::string> at65, at50;
        for (const std::string& piece : pieces) {
            if (facts.contains("attr " + piece + " S120 65"))
                at65.push_back(piece);
            if (facts.contains("attr " + piece + " S120 50"))
                at50.push_back(piece);
        }
        EXPECT_EQ(at65.size(), 2u) << run.out << ::testing::PrintToString(facts);
        ASSERT_EQ(at50.size(), 1u);
        keptPieces.push_back(at50.front());
    }
    ASSERT_EQ(keptPieces.size(), 2u);
    EXPECT_NE(keptPieces[0], keptPieces[1]) << "each side keeps the piece beyond the other pick";
}

// The sample run route_rework.dxf: P1 (50), E1 (5C), P2 (6A), E2 (76), P3 (8C), double-line
// 50A SGP in one route group; サイズ変更 of the route-edit menu on P2 with 65.
TEST_F(RouteSizeChangeScriptTest, TheSampleDoubleLineRunComesBackDoubleLineAt65WithItsHandles)
{
    const fs::path drawing = sample / "Drawings" / "route_rework.dxf";
    const fs::path outlines = fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" /
                              "data" / "scripts" / "piece_outlines.py";
    const std::vector<std::string> pieces = {"50", "6A", "8C"};
    const std::vector<std::string> parts = {"50", "5C", "6A", "76", "8C"};
    const std::set<std::string> drawn =
        host::test::DescribedFacts(outlines, drawing, Root() / "drawn_outlines.txt");
    for (const std::string& piece : pieces)
        ASSERT_TRUE(drawn.contains("outline " + piece + " +30.25")) << piece;

    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("KX_ROOT_EDIT\n@ui #10000 10004 click\n@pick 3000,1000\n"
                         "@ui #10020 10032 select \"65\"\n@ui #10020 10021 click\n",
                         saved, drawing);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::set<std::string> facts = Describe(saved);
    const std::set<std::string> drawnAs =
        host::test::DescribedFacts(outlines, saved, Root() / "changed_outlines.txt");
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        EXPECT_TRUE(facts.contains("attr " + piece + " S120 65"));
        EXPECT_TRUE(drawnAs.contains("outline " + piece + " +38.15"));
        EXPECT_TRUE(drawnAs.contains("outline " + piece + " -38.15"));
        EXPECT_FALSE(drawnAs.contains("outline " + piece + " +30.25"));
        EXPECT_FALSE(drawnAs.contains("outline " + piece + " -30.25"));
        EXPECT_TRUE(drawnAs.contains("notes " + piece + " _KX_経路サイズ 1")) << "65A once";
        EXPECT_TRUE(drawnAs.contains("notes " + piece + " _KX_高さ 1")) << "its height once";
        EXPECT_TRUE(facts.contains("note " + piece + " 65A"));
    }
    // The five parts are the same objects, all in the one route group they were in.
    std::set<std::string> groups;
    for (const std::string& fact : drawn)
        if (fact.starts_with("group 50 "))
            groups.insert(fact.substr(9));
    ASSERT_EQ(groups.size(), 1u);
    for (const std::string& part : parts)
        EXPECT_TRUE(drawnAs.contains("group " + part + " " + *groups.begin())) << part;
}

TEST_F(RouteSizeChangeScriptTest, APickedRectangularDuctPieceTakesTheNewWidthAndHeight)
{
    const auto drawn = Run("@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
                           "KX_VIEW_DUCT\n@esc\n"
                           "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n"
                           "@ui \"ﾀﾞｸﾄ\" 409 select \"400\"\n"
                           "@ui \"ﾀﾞｸﾄ\" 410 select \"300\"\n"
                           "@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n"
                           "@move 6000,2000\n@move 6000,4000\n6000,4000\n\n",
                           Root() / "drawn.dxf");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    const std::set<std::string> before = Describe(Root() / "drawn.dxf");
    const std::vector<std::string> pieces = Handles(before, "RT");
    ASSERT_EQ(pieces.size(), 2u) << ::testing::PrintToString(before);
    for (const std::string& piece : pieces)
        ASSERT_TRUE(before.contains("attr " + piece + " S121 400")) << piece;

    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("KX_REJOB3\n@pick 1000,200\n@ui #10020 10029 set \"500\"\n"
                         "@ui #10020 10030 set \"250\"\n@ui #10020 10021 click\n",
                         saved, Root() / "drawn.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    const std::set<std::string> facts = Describe(saved);
    // Without QM_PICKUP a rectangular duct changes piece by piece: the picked piece and the
    // elbow at its end take the new size, the piece beyond the elbow keeps its own.
    int resized = 0;
    int kept = 0;
    for (const std::string& piece : pieces) {
        const bool changed = facts.contains("attr " + piece + " S121 500") &&
                             facts.contains("attr " + piece + " S122 250");
        const bool unchanged = facts.contains("attr " + piece + " S121 400") &&
                               facts.contains("attr " + piece + " S122 300");
        resized += changed ? 1 : 0;
        kept += unchanged ? 1 : 0;
    }
    EXPECT_EQ(resized, 1) << ::testing::PrintToString(facts);
    EXPECT_EQ(kept, 1);
    const std::vector<std::string> elbows = Handles(facts, "RBL");
    ASSERT_EQ(elbows.size(), 1u);
    EXPECT_TRUE(facts.contains("attr " + elbows.front() + " S121 500"));
    EXPECT_TRUE(facts.contains("attr " + elbows.front() + " S122 250"));
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace size_change_job
}  // namespace
}  // namespace tarvo::testing

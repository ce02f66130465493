// KX_REJOB2 as the user meets it in hostcad with the plug-in loaded on the sample installation: a
// 50A run drawn from the pipe palette (given 2800 in the palette) is picked on its first piece and
// given 3100; the saved drawing, read back with an independent reader, holds that piece at 3100,
// the rest of the run at 2800 and, where the elbow was, the drop that joins the two levels.
#include "tarvo/app/tests/sample_installation_job.h"
#include "tarvo/routeedit/tests/palette_pipe_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace height_join_job {

class RouteHeightJoinScriptTest : public SampleInstallationJobTest {};

TEST_F(RouteHeightJoinScriptTest, AStretchGivenANewHeightStaysJoinedToTheRestByADrop)
{
    const auto drawn = Run(kPalettePipeRun50A, Root() / "drawn.dxf");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    const std::set<std::string> before = Describe(Root() / "drawn.dxf");
    const std::vector<std::string> pieces = Handles(before, "RT");
    const std::vector<std::string> elbows = Handles(before, "RBL");
    ASSERT_EQ(pieces.size(), 3u) << ::testing::PrintToString(before);
    ASSERT_EQ(elbows.size(), 2u);
    for (const std::string& part : {pieces[0], pieces[1], pieces[2], elbows[0], elbows[1]})
        ASSERT_TRUE(before.contains("attr " + part + " S401 2800")) << part;

    // The first piece picked on one of its lines, between its ends.
    const fs::path saved = Root() / "out" / "changed.dxf";
    const auto run = Run("KX_REJOB2\n@pick 1500,30\n@ui #10020 10028 set \"3100\"\n"
                         "@ui #10020 10021 click\n",
                         saved, Root() / "drawn.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("サーチできませんでした"), std::string::npos) << run.out;
    const std::set<std::string> facts = Describe(saved);

    // The picked piece, rebuilt to end at the new upper elbow's port, 25 short of the corner.
    const std::vector<std::string> after = Handles(facts, "RT");
    ASSERT_EQ(after.size(), 3u) << ::testing::PrintToString(facts);
    std::vector<std::string> raised, kept;
    for (const std::string& piece : after) {
        if (facts.contains("attr " + piece + " S401 3100"))
            raised.push_back(piece);
        if (facts.contains("attr " + piece + " S401 2800"))
            kept.push_back(piece);
    }
    ASSERT_EQ(raised.size(), 1u) << ::testing::PrintToString(facts);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_TRUE(facts.contains("port " + raised.front() + " 2975,0"))
        << ::testing::PrintToString(facts);

    // The elbow at the corner is replaced; the one beyond stays as it was.
    const std::vector<std::string> plain = Handles(facts, "RBL");
    ASSERT_EQ(plain.size(), 1u) << ::testing::PrintToString(facts);
    EXPECT_TRUE(plain.front() == elbows[0] || plain.front() == elbows[1]) << plain.front();
    EXPECT_TRUE(facts.contains("attr " + plain.front() + " S401 2800"));

    // The drop: the upper elbow on the raised piece, the riser over the 300 between, the lower
    // elbow on the piece beyond, each holding its size as the palette's parts do.
    const std::vector<std::string> upper = Handles(facts, "RBSLU");
    const std::vector<std::string> lower = Handles(facts, "RBSLD");
    const std::vector<std::string> riser = Handles(facts, "RBS-");
    ASSERT_EQ(upper.size(), 1u) << ::testing::PrintToString(facts);
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(riser.size(), 1u);
    EXPECT_TRUE(facts.contains("attr " + upper.front() + " S401 3100"));
    EXPECT_TRUE(facts.contains("attr " + lower.front() + " S401 2800"));
    EXPECT_TRUE(facts.contains("attr " + riser.front() + " S401 2800"));
    EXPECT_TRUE(facts.contains("attr " + riser.front() + " S304 300"));
    for (const std::string& elbow : {upper.front(), lower.front()}) {
        SCOPED_TRACE(elbow);
        EXPECT_TRUE(facts.contains("attr " + elbow + " SSP1 50x50"));
        EXPECT_TRUE(facts.contains("attr " + elbow + " S120 50x50"));
        EXPECT_TRUE(facts.contains("attr " + elbow + " $P03 L"));
    }
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace height_join_job
}  // namespace
}  // namespace tarvo::testing

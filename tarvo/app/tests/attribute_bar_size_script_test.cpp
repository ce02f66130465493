// A size typed into the attribute bar of KX_ATTR_EDIT, as the user meets it in hostcad with the
// suite loaded on the sample installation: a supply duct 450 x 300 drawn from the duct palette
// along (0,0), (6000,0) and (6000,4000), its first piece picked for the bar and its width set to
// 600. The saved drawing is read back with an independent reader.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr char kDuctAndBar[] =
    "@new \"Template/kx.dxf\"\n_ERASE\nALL\n\n"
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
    "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
    "@ui \"ﾀﾞｸﾄ\" 409 select \"450\"\n@ui \"ﾀﾞｸﾄ\" 410 select \"300\"\n"
    "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n@move 6000,2000\n"
    "@move 6000,4000\n6000,4000\n\n"
    "KX_ATTR_EDIT\n@pick 1500,225\n\n"
    // Row 1 of the bar's list is the width; the first action on the bar also takes the focus
    // back from the drawing, so the row is picked twice.
    "@ui \"属性編集\" 3002 select 1\n@ui \"属性編集\" 3002 select 1\n"
    "@ui \"属性編集\" 1 set \"600\"\n@key ENTER\nZOOM E\n";

using AttributeBarSizeScriptTest = SampleInstallationJobTest;

// The piece is drawn 600 across at once, its size written once in its record; the rest of the
// route keeps 450.
TEST_F(AttributeBarSizeScriptTest, AWidthSetInTheBarRedrawsThePiece)
{
    const fs::path saved = Root() / "out" / "resized.dxf";
    const auto run = Run(kDuctAndBar, saved);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::set<std::string> facts = Describe(saved);
    const std::set<std::string> outlines = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" / "scripts" /
            "piece_outlines.py",
        saved, Root() / "outlines.txt");
    std::vector<std::string> widened;
    for (const std::string& handle : Handles(facts, "RTM"))
        if (facts.contains("attr " + handle + " S121 600"))
            widened.push_back(handle);
    ASSERT_EQ(widened.size(), 1u) << ::testing::PrintToString(facts);
    const std::string& piece = widened.front();
    for (const char* side : {"+300.00", "-300.00"})
        EXPECT_TRUE(outlines.contains("outline " + piece + " " + side))
            << side << " " << ::testing::PrintToString(outlines);
    for (const char* side : {"+225.00", "-225.00"})
        EXPECT_FALSE(outlines.contains("outline " + piece + " " + side))
            << side << " " << ::testing::PrintToString(outlines);
    EXPECT_TRUE(facts.contains("attr " + piece + " S122 300"));
    for (const std::string& handle : Handles(facts, "RTM"))
        if (handle != piece)
            EXPECT_TRUE(facts.contains("attr " + handle + " S121 450")) << handle;
}

}  // namespace
}  // namespace tarvo::testing

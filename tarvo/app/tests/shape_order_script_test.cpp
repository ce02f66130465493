// The pipe palette opened in hostcad on the sample installation whose single-line shape order has
// been damaged: a row leading out of the shape folders is refused and said with the file and its
// line, and the palette opens with the shapes it has.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using ShapeOrderScriptTest = SampleInstallationJobTest;

TEST_F(ShapeOrderScriptTest, ARowLeadingOutOfTheShapeFoldersIsSaidAndPassedOver)
{
    const fs::path order = sample / "System" / "単線配管" / "単線配管.odr";
    std::string text = ReadBytes(order);
    // "..\..\外" from the shape folder is the folder beside the data: a shape drawing there would
    // be read if the row were taken.
    text += "..\\..\\\x8a\x4f|5\r\n";  // "..\..\外" in CP932
    WriteBytes(order, text);
    fs::create_directories(Root() / "外");
    fs::copy_file(sample / "System" / "単線配管" / "一般" / "形状.dxf", Root() / "外" / "形状.dxf");

    const auto run = Run("KX_VIEW_PIPE\n@esc\n", Root() / "out" / "after.dxf");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("単線配管.odr:6: field 1 (shape) \"..\\..\\外\" is no folder name; the "
                           "row is passed over"),
              std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace tarvo::testing

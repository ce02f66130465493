// KX_SECTION_MARK and KX_SECTION_WITH as the user meets them in hostcad with the plug-in loaded:
// run by their own bodies instead of the "not available yet" line. The mark command (registered
// when the option SECTION_KIGO is on) has, without the section dialog's mark settings, no mark
// drawing to drag and ends; the section-with command shows the section dialog, here cancelled.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class SectionMarkScriptTest : public TarvoTest {};

TEST_F(SectionMarkScriptTest, TheSectionCommandsRunTheirOwnBodies)
{
    UseSettingsText("", "SECTION_KIGO=ON");
    const fs::path template_ = fs::path(KX_SOURCE_ROOT) / "data" / "Template" / "kx.dxf";
    WriteBytes(Root() / "job.scr", "KX_SECTION_MARK\nKX_SECTION_WITH\n@ui #541 2 click\n");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const host::test::HostcadRun result = host::test::RunHostcad(
        {"--root", Root().string(), "--new", template_.string(), "--load",
         KX_SECTION_ROLES_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out.find("KX_SECTION_MARK is not available yet"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("KX_SECTION_WITH is not available yet"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("Unknown command"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace tarvo::testing

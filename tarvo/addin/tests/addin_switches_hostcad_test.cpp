// The add-in switches as an add-in sets them in hostcad: Tarvo.arx loaded by the host, the probe
// loaded after it, and PROBE_SWITCHES setting each switch through its export, reading it back
// through the interface and giving it back.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class AddinSwitchesHostcadTest : public tarvo::addin::testing::ProbeHostcadTest {};

TEST_F(AddinSwitchesHostcadTest, EachSwitchReachesThePlugInAndComesBack)
{
    const host::test::HostcadRun run = RunWithProbe("PROBE_SWITCHES\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    struct Case {
        const char* line;
    };
    const Case cases[] = {
        {"PROBE KXAddinSetAnnoState-5 unchanged"},
        // Set off, read back off; given back on.
        {"PROBE KXAddinSetAnnoState-0 0 1"},
        {"PROBE KXAddinSetAnnoText PROBE"},
        {"PROBE KXAddinSetHideState-0 0 "},
        {"PROBE KXAddinSetVelmoSearchFL-1 1 0"},
        {"PROBE KXAddinSetVelmoSectionFL-1 1 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    }
}

TEST_F(AddinSwitchesHostcadTest, TheProbeDoesNotStartWithoutThePlugIn)
{
    std::ofstream(m_root / "job.scr", std::ios::binary) << "PROBE_SWITCHES\n";
    const fs::path was = fs::current_path();
    fs::current_path(m_root);
    const host::test::HostcadRun run =
        host::test::RunHostcad({"--root", Data().string(), "--load", KX_ADDIN_PROBE_PATH,
                                "--script", (m_root / "job.scr").string()},
                               m_root / "stderr.txt");
    fs::current_path(was);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE((run.out + run.err).find("AddinProbe.arx"), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.out.find("PROBE KXAddin"), std::string::npos) << run.out;
}

}  // namespace

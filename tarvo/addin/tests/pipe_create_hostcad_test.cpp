// The pipe creation as an add-in drives it in hostcad: Tarvo.arx loaded by the host on the sample
// data, the probe after it, and PROBE_PIPE making a level pipe and an upright one from the sample
// route table and a single-line pipe, each through its export by name.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class PipeCreateHostcad : public tarvo::addin::testing::ProbeHostcadTest {};

TEST_F(PipeCreateHostcad, AScriptMakesALevelPipeARiserAndASingleLinePipe)
{
    const host::test::HostcadRun run = RunWithProbe("PROBE_PIPE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line :
         {"PROBE KXAddinMakePipeAtt-level 0 RT", "PROBE KXAddinMakePipeAtt-riser 0 RBS",
          "PROBE KXAddinMakePipe 0 RT"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    }
}

}  // namespace

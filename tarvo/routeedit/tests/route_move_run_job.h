// hostcad with the suite loaded (no test registration) on the duct run
// (0,0)-(6000,0)-(6000,4000) of data/route_move_run.dxf, opened from the test's root, the saved
// drawings checked by an independent reader (route_move_job_check.py).
#pragma once

#include "tarvo/app/tests/suite_job.h"
#include "tarvo/app/tests/suite_route_job_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {

class RouteMoveRunJobTest : public SuiteRouteJobTest {
protected:
    void SetUp() override
    {
        SuiteRouteJobTest::SetUp();
        fs::copy_file(Fixture(), Root() / "in.dxf");
    }
    static fs::path Fixture()
    {
        return fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" /
               "route_move_run.dxf";
    }
    // hostcad with the suite on in.dxf, running script (none when empty), saving to out/saved.
    host::test::HostcadRun Run(const std::string& script, const std::string& saved)
    {
        HandOverSettingsFile(Root());
        const fs::path source(KX_SOURCE_ROOT);
        std::vector<std::string> args{"--root", Root().string(), "--open",
                                      (Root() / "in.dxf").string()};
        args.insert(args.end(), {"--loader-list", (source / "examples" / "suite.lst").string()});
        if (!script.empty()) {
            WriteBytes(Root() / "job.scr", script);
            args.insert(args.end(), {"--script", (Root() / "job.scr").string()});
        }
        args.insert(args.end(), {"--save-as", (Root() / "out" / saved).string()});
        return host::test::RunHostcad(args, Root() / ("stderr-" + saved + ".txt"));
    }
    // The reader's verdict ("same" or "moved") on the two drawings; its lines are in the failure
    // message.
    void ExpectCheck(const char* mode, const fs::path& first, const fs::path& second)
    {
        const fs::path report = Root() / (std::string(mode) + "-check.txt");
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" /
                                                  "tests" / "route_move_job_check.py",
                                              {mode, first.string(), second.string()}, report),
                  0)
            << ReadBytes(report);
    }
};

}  // namespace tarvo::testing

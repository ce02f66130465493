// A suite job's installation in the test's root: the sample route library, an out folder for
// the saved drawings, the suite's modules found in the build tree and empty settings.
#pragma once

#include "tarvo/app/tests/suite_job.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {

class SuiteRouteJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
        ASSERT_TRUE(FindSuiteModulesInBuildTree());
        ProvideThreeDViewSettings(Root());
        UseSettingsText("");
    }
};

}  // namespace tarvo::testing

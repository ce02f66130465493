// A plug-in test with one open drawing holding the duct route builder's sample run.
#pragma once

#include "duct_route_builder.h"
#include "parts_of_code.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvo::testing {

// Whether two points are the same within tolerance, saying both when they are not.
inline ::testing::AssertionResult SamePoint(const host::Point3d& actual,
                                            const host::Point3d& expected, double tolerance = 1e-9)
{
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

class DuctRunTest : public RouteDrawingTest {
public:
    // The round fittings' attribute tables of the sample parts library, where the records of a
    // new fitting are read from.
    void InstallRoundFittingTables()
    {
        UseSettingsText("");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        m_iniSet = true;
        const fs::path folder = fs::path("経路部品") / "ダクト継手" / "丸ダクト継手";
        fs::create_directories(Installation() / "Parts" / folder);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / folder,
                 Installation() / "Parts" / folder, fs::copy_options::recursive);
    }
    // The model-space parts of the symbol code, in drawing order.
    host::ObjectIdList PartsOfCode(int code)
    {
        return tarvo_test::ModelSpacePartsOfCode(Db(), code);
    }


protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        run = tarvo_test::BuildSampleDuctRun(*duct);
    }
    void TearDown() override
    {
        if (m_iniSet)
            KxComn_SetIniFile(nullptr);
        duct.reset();
        RouteDrawingTest::TearDown();
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
    tarvo_test::SampleDuctRun run;

private:
    bool m_iniSet = false;
};

}  // namespace tarvo::testing

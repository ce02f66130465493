// A drawing beside a duct palette whose route attribute table is written by the test, for the
// route-start attribute rows and their merges.
#pragma once

#include "common_settings_name.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace tarvo::testing {

inline void WriteRouteTable(const fs::path& path, const std::wstring& text)
{
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    ASSERT_TRUE(bytes);
    WriteBytes(path, *bytes);
}

// A duct palette whose route attribute table gives the fresh route-start list: S401 (at the
// palette's level), S120 and SELV, read at scale 1.
class RouteStartTableTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        m_settingsName.emplace();
        WriteRouteTable(Installation() / "Parts" / "経路" / "給気" / "給気.csv",
                        L"RT|ダクト|S401|0|2|1|99|1|\nRT|ダクト|S120|300|2|1|99|1|\n"
                        L"RT|ダクト|SELV|3500|2|1|99|1|\n");
        duct::DuctEngine().route.ScaleBandFactor = 1.0;
        palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
        palette->m_strPartsTable = L"C:\\kx\\Parts\\経路\\給気\\給気.csv";
        palette->m_strDivision = L"丸ダクト";
        palette->m_strFL = L"2500";
        palette->m_strSystem = L"SA-1";
    }
    void TearDown() override
    {
        duct::SetDuctPalette(nullptr);
        m_settingsName.reset();
        RouteDrawingTest::TearDown();
    }
    static void Transfer(bool attrTransfer, bool rvm)
    {
        duct::DuctOptions().sharedRouteAttributes = attrTransfer;
        duct::DuctOptions().ductRouteAttributes = attrTransfer;
        duct::DuctOptions().rvmVariant = rvm;
    }

    CDuctView* palette = nullptr;

private:
    std::optional<CommonSettingsName> m_settingsName;
};

}  // namespace tarvo::testing

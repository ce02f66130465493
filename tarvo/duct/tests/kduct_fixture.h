// A flexible-duct engine test: a route drawing, the sample parts library (data/Parts/経路 with
// its flexible-duct folder vez配管) as the standard-parts folder, the sample route-layer table,
// and a palette record of the engine's sample choice (丸ダクト, フレキ, アルミ).
#pragma once

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "common_settings_name.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarvo::testing {

class KDuctTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", m_options);
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");  // the common library reads the same settings
        m_settingsName.emplace();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "経路画層.lay",
                      SystemDir() / "経路画層.lay", fs::copy_options::overwrite_existing);
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
        palette.m_category = {{L"角ダクト", L"丸ダクト"}, 1};
        palette.m_useRows = {{L"フレキシブル", L"フレキ"}};
        palette.m_useSelection = 0;
        palette.m_type = {{L"", L"フレキシブルダクト", L"消音フレキシブルダクト"}, 1};
        palette.m_material = {{L"アルミ"}, 0};
        palette.m_heightReference = {{L"上端", L"中心", L"下端"}, 1};
    }
    void TearDown() override
    {
        m_settingsName.reset();
        KxComn_SetIniFile(nullptr);
        host::ClearFileCache();
        RouteDrawingTest::TearDown();
    }

    fs::path FlexFolder() const { return Installation() / "Parts" / "経路" / "vez配管"; }
    // Writes lines as CP932, as the library's tables are, to a path (UTF-8) below vez配管.
    void WriteTable(const std::string& relative, const std::wstring& lines)
    {
        const fs::path path = FlexFolder() / relative;
        auto bytes = host::Encode(lines, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes) << relative;
        WriteBytes(path, *bytes);
        host::ForgetCachedFile(path);
    }
    // A placed part whose KX_DUCTPARA list is exactly list.
    host::ObjectId FittingWithList(const host::StringList& list,
                                   const std::wstring& name = L"FLEXFIT")
    {
        const host::ObjectId id = builder->Place({.name = name, .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(id, tarvo::duct::kDuctParaRecordApp, list),
                  hostutil::XDataWrite::Written);
        return id;
    }

    // The [ｵﾌﾟｼｮﾝ] lines of the settings file; a test fixture that needs others sets them in its
    // constructor.
    std::string m_options;
    CKDuctView palette;

private:
    std::optional<CommonSettingsName> m_settingsName;
};

}  // namespace tarvo::testing

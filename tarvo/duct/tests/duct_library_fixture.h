// A duct palette test whose standard-parts folder holds a copy of the sample duct and bus-duct
// parts library (data/Parts/経路), with helpers to rewrite its tables in their own encoding.
#pragma once

#include "tarvo/app/tests/duct_palette_fixture.h"

#include "common_settings_name.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tarvo::testing {

class DuctLibraryTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路", Installation() / "Parts" / "経路",
                 fs::copy_options::recursive);
        Palette().m_strRouteFolder = L"\\経路\\ダクト";
        m_settingsName.emplace();  // the library's folder lists read the main settings by it
    }
    void TearDown() override
    {
        m_settingsName.reset();
        host::ClearFileCache();
        DuctPaletteTest::TearDown();
    }

    fs::path DuctFolder() const { return Installation() / "Parts" / "経路" / "ダクト"; }
    // Writes lines (LF-ended) as CP932, as the library's tables are, to a path (UTF-8) below the
    // duct folder.
    void WriteTable(const std::string& relative, const std::wstring& lines)
    {
        const fs::path path = DuctFolder() / relative;
        auto bytes = host::Encode(lines, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes) << relative;
        WriteBytes(path, *bytes);
        host::ForgetCachedFile(path);
    }
    // Chooses the palette's division and kind (the use's folder name).
    void ChooseKind(const std::wstring& division, const std::wstring& kind)
    {
        Palette().m_strDivision = division;
        Palette().m_strUse = kind;
    }

private:
    std::optional<CommonSettingsName> m_settingsName;
};

}  // namespace tarvo::testing

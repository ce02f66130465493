// The building-multi tests' system folder: two- and three-pipe size tables, the symbol figure and
// its text size, the unit pipe size table and the capacity lists, written by the case; and the
// module-wide building-multi state put back after each case.
#pragma once

#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include <filesystem>

namespace kxcal_test {

inline constexpr wchar_t kTwoPipeTable[] = L"冷媒2管T.csv";
inline constexpr wchar_t kThreePipeTable[] = L"冷媒3管T.csv";

class BuildMultiFixture : public CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        kxcal::ResetBuildMultiState();
        m_system = OwnSystemFolder();
        const auto folder = m_system / "Addin" / "計算機能";
        WriteTable(folder / host::ToUtf8(kTwoPipeTable),
                   L"2管式\n"
                   L"0|1|6.35|9.52|記号A|A01.dxf\n"
                   L"5.6|1|9.52|15.88|記号B|A01.dxf\n"
                   L"11.2|1|9.52|19.05|記号C|A01.dxf\n");
        WriteTable(folder / host::ToUtf8(kThreePipeTable),
                   L"3管式\n"
                   L"0|1|6.35|9.52|12.7|記号D|A01.dxf\n"
                   L"11.2|1|9.52|15.88|19.05|記号E|A01.dxf\n");
        WriteTable(folder / "記号文字サイズ.csv", L"A01|2.5\n");
        WriteTable(folder / "室内機冷媒管サイズテーブル.csv",
                   L"# 室内機|分岐なし|分岐|BS\n"
                   L"標準|冷媒2管T.csv|冷媒2管T.csv|冷媒3管T.csv\n"
                   L"別表|冷媒3管T.csv|冷媒3管T.csv|冷媒3管T.csv\n");
        WriteTable(folder / "室内機容量.csv", L"2.8\n4.5\n5.6\n9.0\n");
        WriteTable(folder / "室外機容量.csv", L"22.4\n28.0\n");
        std::filesystem::copy_file(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" /
                                       "Addin" / "計算機能" / "A01.dxf",
                                   folder / "A01.dxf");
        m_settings.unitKind = 1;
        m_settings.tableName = L"標準";
        m_settings.tableTexts = {kTwoPipeTable, kTwoPipeTable, kThreePipeTable};
        m_settings.startSymbol = L"1";
    }
    void TearDown() override
    {
        kxcal::ResetBuildMultiState();
        CalTablesFixture::TearDown();
    }
    const std::filesystem::path& System() const { return m_system; }

    std::filesystem::path m_system;
    CalRefrigerantSettings m_settings;
};

}  // namespace kxcal_test

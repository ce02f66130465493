// A sample installation for the exchange tests: the exchange's tables (CP932 copies of the
// product's own) in a system folder of the test's own, a small parts library and a main settings
// file naming both, made the settings file of the common library.
#pragma once

#include "AddIn/KXCeq/exchange_state.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/base/text.h"

#include <filesystem>
#include <string>

namespace kxceq_test {

namespace fs = std::filesystem;

inline void WriteCp932(const fs::path& file, std::wstring text)
{
    fs::create_directories(file.parent_path());
    host::ReplaceAll(text, L"\n", L"\r\n");
    ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
}

class CeqFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = host::test::FreshFolder();
        fs::copy(host::test::DataFile("System"), root / "System", fs::copy_options::recursive);
        WriteSettings(L"");
        kxceq::ResetExchangeState(state);
    }
    void TearDown() override { KxComn_SetIniFile(nullptr); }

    // The main settings file with the folders and the route-layer table, plus extra lines.
    void WriteSettings(const std::wstring& extra)
    {
        WriteCp932(root / "main.ini", L"[環境設定]\nｼｽﾃﾑ=" + Folder("System") + L"\n標準部品=" +
                                          Folder("Parts") + L"\n経路画層=" +
                                          Folder("System/route.lay") + L"\n" + extra);
        KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
    }
    std::wstring Folder(const char* name) const { return host::PathToText(root / name); }

    // A new record of each list, made the cursor.
    kxceq::ImportElementRecord& CurrentImport(int kind)
    {
        auto& record = state.importList.Append(kxceq::NewImportRecord());
        record.kind = kind;
        state.importList.cursor = &record;
        return record;
    }
    kxceq::ExportElementRecord& CurrentExport(int kind)
    {
        auto& record = state.exportList.Append(kxceq::NewExportRecord());
        record.kind = kind;
        state.exportList.cursor = &record;
        return record;
    }

    fs::path root;
    kxceq::ExchangeState state;
};

}  // namespace kxceq_test

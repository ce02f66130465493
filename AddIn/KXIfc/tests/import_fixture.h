// Fixtures of the IFC import tests: a test copy of the main settings file whose system folder is
// the test's own and whose [ｵﾌﾟｼｮﾝ] keys are the test's, IFC texts written from record lines,
// and the import state reset around each test.
#pragma once

#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace kxifc_test {

namespace fs = std::filesystem;

inline fs::path SampleData(const std::string& relative)
{
    return fs::path(KX_SAMPLE_DATA_DIR) / fs::u8path(relative);
}

inline std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxifc::ResetImportState();
        root = host::test::FreshFolder();
        fs::create_directories(root / "System" / "IFC");
        UseOptions({});
    }
    void TearDown() override
    {
        kxifc::ResetImportState();
        KxComn_SetIniFile(nullptr);
    }

    // A copy of the product's main settings file with the system folder of this test and the
    // given keys of [ｵﾌﾟｼｮﾝ] put first in that section (a key met first wins).
    void UseOptions(const std::map<std::wstring, std::wstring>& options)
    {
        auto text = host::ReadTextFile(SampleData("Windows/QZMEAEEEE2017.ini"));
        ASSERT_TRUE(text);
        std::wstring ini = text->text;
        const std::wstring systemKey = L"ｼｽﾃﾑ=data\\System";
        const std::size_t at = ini.find(systemKey);
        ASSERT_NE(at, std::wstring::npos);
        ini.replace(at, systemKey.size(), L"ｼｽﾃﾑ=" + host::PathToText(root / "System"));
        std::wstring keys;
        for (const auto& [key, value] : options)
            keys += L"\r\n" + key + L"=" + value;
        const std::size_t section = ini.find(L"[ｵﾌﾟｼｮﾝ]");
        ASSERT_NE(section, std::wstring::npos);
        ini.insert(section + std::wstring(L"[ｵﾌﾟｼｮﾝ]").size(), keys);
        const fs::path file = root / "QZMEAEEEE2017.ini";
        ASSERT_EQ(host::WriteTextFile(file, ini, host::TextEncoding::Cp932), host::Status::Ok);
        KxComn_SetIniFile(host::PathToText(file).c_str());
    }

    // A file in the test's system folder, written in CP932 with CRLF line ends.
    void SystemFile(const std::string& relative, const std::wstring& text)
    {
        std::wstring crlf;
        for (const wchar_t c : text) {
            if (c == L'\n')
                crlf += L'\r';
            crlf += c;
        }
        const fs::path file = root / "System" / fs::u8path(relative);
        fs::create_directories(file.parent_path());
        ASSERT_EQ(host::WriteTextFile(file, crlf, host::TextEncoding::Cp932), host::Status::Ok);
    }

    // An IFC2X3 file of the records, in the test folder.
    fs::path IfcOf(const std::string& name, const std::vector<std::wstring>& records)
    {
        std::wstring text =
            L"ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
            L"FILE_NAME('t.ifc','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;"
            L"\n";
        for (const std::wstring& r : records)
            text += r + L"\n";
        text += L"ENDSEC;\nEND-ISO-10303-21;\n";
        const fs::path file = root / name;
        EXPECT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
        return file;
    }

    static kxifc::CIfcText Numbered(const fs::path& file)
    {
        kxifc::CIfcText text;
        text.SetMode(kxifc::CIfcText::Mode::Numbered);
        EXPECT_GT(text.LoadIfcText(host::PathToText(file)), 0u);
        return text;
    }

    fs::path root;
};

}  // namespace kxifc_test

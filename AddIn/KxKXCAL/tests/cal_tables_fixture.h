// The calculation tables' tests: the real Tarvo.arx loaded and a main settings file of the
// case's own whose system folder is the tests' sample system folder (CP932 tables under
// "Addin/計算機能" and "材質") or one the case writes its own table files into.
#pragma once

#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <filesystem>
#include <string>

namespace kxcal_test {

class CalTablesFixture : public CalRouteFixture {
protected:
    void SetUp() override
    {
        CalRouteFixture::SetUp();
        UseSystemFolder(std::filesystem::path(KX_TEST_DATA_DIR) / "cal_system");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        CalRouteFixture::TearDown();
    }

    // The main settings name folder as the system folder and separator as 区切り記号 (none
    // written for an empty one).
    void UseSystemFolder(const std::filesystem::path& folder, const std::wstring& separator = L"|")
    {
        const std::filesystem::path settings = Folder() / "main.ini";
        std::filesystem::remove(settings);
        ASSERT_TRUE(host::WriteProfileString(host::PathToText(settings), L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(folder)));
        if (!separator.empty())
            ASSERT_TRUE(host::WriteProfileString(host::PathToText(settings), L"環境設定",
                                                 L"区切り記号", separator));
        KxComn_SetIniFile(host::PathToText(settings).c_str());
    }
    // A system folder of the case's own, empty; its path.
    std::filesystem::path OwnSystemFolder(const std::wstring& separator = L"|")
    {
        const std::filesystem::path system = Folder() / "System";
        std::filesystem::create_directories(system / "Addin" / "計算機能");
        std::filesystem::create_directories(system / "材質");
        UseSystemFolder(system, separator);
        return system;
    }
    // An equipment block (route kind 0), the n-th of the case, with its attributes.
    host::ObjectId Equipment(int n, Attributes attributes)
    {
        return Fitting(L"KK-" + std::to_wstring(n), {100.0 * n, 500, 0}, 1, 0,
                       std::move(attributes));
    }
    // A pipe route piece, the n-th of the case, of the pipe kind (none when empty).
    host::ObjectId Run(int n, const std::wstring& pipeKind)
    {
        Attributes attributes;
        if (!pipeKind.empty())
            attributes.emplace_back(L"S040", pipeKind);
        return Pipe(L"RT-" + std::to_wstring(n), {100.0 * n, 0, 0}, {100.0 * n + 50, 0, 0}, 1,
                    std::move(attributes));
    }
    // Writes text as a CP932 table file at path below the system folder.
    static void WriteTable(const std::filesystem::path& path, const std::wstring& text)
    {
        ASSERT_EQ(host::WriteTextFile(host::PathToText(path), text, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
};

}  // namespace kxcal_test

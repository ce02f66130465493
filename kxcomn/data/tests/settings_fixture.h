// A main settings file and a KxConfig.ini copied from the fixtures into a folder of their own,
// with the system folder of the main file pointing at that folder.
#pragma once

#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kxcomn_test {

namespace fs = std::filesystem;

// Each test works on its own fresh copies, so it may edit keys freely. The settings library keeps
// its state for the whole process, so SetUp loads the copied main file and TearDown unloads it
// again.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test names make the folder unique, so tests do not touch each other's
        // files. TearDown leaves the folder in place, so its files can be looked at after a run.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // Files of an earlier run must go first, because fs::copy_file without options fails when
        // its target exists.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const fs::path data = fs::path(KX_TEST_DATA_DIR) / "settings";
        fs::copy_file(data / "QZtest.ini", MainFile());
        fs::copy_file(data / "KxConfig.ini", m_folder / "KxConfig.ini");
        SetSystemFolder(host::PathToText(m_folder));

        host::SetUiLanguageId(1041);
        KxComn_SetResource();
        // This loads the line weights into globals, so it comes after the files are in place. A
        // test that edits a weight key afterwards has to call it again to see the change.
        KxComn_SetIniFile(MainFileText().c_str());
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        host::SetUiLanguageId(std::nullopt);
    }

    fs::path MainFile() const { return m_folder / "QZtest.ini"; }
    std::wstring MainFileText() const { return host::PathToText(MainFile()); }
    fs::path ConfigFile() const { return m_folder / "KxConfig.ini"; }
    const fs::path& Folder() const { return m_folder; }

    void SetSystemFolder(const std::wstring& folder) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", folder));
    }
    // A null value deletes the key.
    void SetMainKey(const wchar_t* section, const wchar_t* key, const wchar_t* value) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), section, key, Optional(value)));
    }
    void SetConfigKey(const wchar_t* section, const wchar_t* key, const wchar_t* value) const
    {
        ASSERT_TRUE(host::WriteProfileString(ConfigFile(), section, key, Optional(value)));
    }

private:
    static std::optional<std::wstring_view> Optional(const wchar_t* text)
    {
        // The null check comes first, because building a wstring_view from a null pointer is
        // undefined. An empty text is not null and gives a key that is present and empty.
        if (text == nullptr)
            return std::nullopt;
        return std::wstring_view(text);
    }

    fs::path m_folder;
};

}  // namespace kxcomn_test

// Tarvo.arx loaded into the test program with a main settings file of the case's own, so that the
// add-in's settings and tables find their system and standard-parts folders through the main
// plug-in's export, as in the host. Each case starts and ends without the plug-in.
#pragma once

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"

#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "hostutil/process_state.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kxta_test {

namespace fs = std::filesystem;

class TaMainPlugInFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(TaFolder());
        fs::create_directories(PartsFolder());
        kxta::ResetModuleState();
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
        UseSystemFolder(true);
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    void TearDown() override
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        KxComn_SetIniFile(L"");
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        kxta::ResetModuleState();
    }

    // The main settings name the system and standard-parts folders, or (false) neither.
    void UseSystemFolder(bool named)
    {
        fs::remove(MainFile());
        if (named) {
            ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ",
                                                 host::PathToText(SystemFolder())));
            ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"標準部品",
                                                 host::PathToText(PartsFolder())));
        } else {
            ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"鍵", L"値"));
        }
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
    }

    // A table file of the add-in folder (or any path), CP932 with CRLF as the product ships them.
    static void WriteCp932(const fs::path& file, std::wstring_view text)
    {
        ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
    }
    void WriteTable(const wchar_t* name, std::wstring_view text)
    {
        WriteCp932(TaFolder() / host::ToPath(name), text);
    }

    fs::path MainFile() const { return m_folder / "main.ini"; }
    fs::path SystemFolder() const { return m_folder / "System"; }
    fs::path TaFolder() const { return SystemFolder() / host::ToPath(L"干渉チェック"); }
    fs::path PartsFolder() const { return m_folder / "Parts"; }
    fs::path SettingsFile() const { return TaFolder() / host::ToPath(L"干渉チェック.ini"); }
    const fs::path& Folder() const { return m_folder; }
    host::Document& Doc() { return *m_doc; }

private:
    fs::path m_folder;
    host::ModuleHandle m_tarvo{};
    host::Document* m_doc = nullptr;
};

}  // namespace kxta_test

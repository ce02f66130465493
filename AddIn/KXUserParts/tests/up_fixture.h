// Tarvo.arx loaded into the test program with a main settings file of the case's own (system,
// standard-parts and user-parts folders below the case's folder), a new drawing current, and the
// add-in's module state bound to that settings file. Each case starts and ends without the
// plug-in.
#pragma once

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kxup_test {

namespace fs = std::filesystem;

class UpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(SystemFolder());
        fs::create_directories(PartsFolder());
        kxup::ResetModuleState();
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
        SetMain(L"ｼｽﾃﾑ", host::PathToText(SystemFolder()));
        SetMain(L"標準部品", host::PathToText(PartsFolder()));
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
        kxup::ModuleState().mainSettingsFile = host::PathToText(MainFile());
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
        kxup::ResetModuleState();
    }

    // A key of section 環境設定 of the case's main settings file.
    void SetMain(const wchar_t* key, const std::wstring& value)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", key, value));
    }
    // Takes a key out of section 環境設定.
    void RemoveMain(const wchar_t* key)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", key, std::nullopt));
    }
    // A table file, CP932 with CRLF as the parts library ships them; folders made as needed.
    static void WriteCp932(const fs::path& file, std::wstring_view text)
    {
        fs::create_directories(file.parent_path());
        ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
    }

    fs::path MainFile() const { return m_folder / "main.ini"; }
    fs::path SystemFolder() const { return m_folder / "System"; }
    fs::path PartsFolder() const { return m_folder / "Parts"; }
    const fs::path& Folder() const { return m_folder; }
    host::Document& Doc() { return *m_doc; }

private:
    fs::path m_folder;
    host::ModuleHandle m_tarvo{};
    host::Document* m_doc = nullptr;
};

}  // namespace kxup_test

// A take-off test's world: Tarvo.arx stood in by the test module whose settings look-up reads a
// main settings file naming a copy of the take-off fixture folders, the add-in's strings, an
// open drawing, and the add-in's process state reset afterwards.
#pragma once

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/takeoff/definition_tables.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kxreport::testing {

namespace fs = std::filesystem;

class TakeOffFixture : public host::testing::DocumentFixture {
protected:
    using UseSettingsFn = void (*)(const wchar_t*);

    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "takeoff" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        const fs::path fixtures = fs::path(KX_SOURCE_ROOT) / "AddIn/KxAinReport/tests/data";
        fs::copy(fixtures / "takeoff", m_root / "ok", fs::copy_options::recursive);
        fs::copy(fixtures / "takeoff_unreadable", m_root / "unreadable",
                 fs::copy_options::recursive);
        WriteSettings("ok", "ON");
    }
    void TearDown() override
    {
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        kxreport::ResetProcessState();
        DocumentFixture::TearDown();
    }

    // The main settings file: the system folder of the named copy, the standard parts of the
    // good one, and the CI-NET output key.
    void WriteSettings(const std::string& systemCopy, const std::string& ciNet)
    {
        std::ofstream(m_root / "main.ini")
            << "[環境設定]\nｼｽﾃﾑ=" << (m_root / systemCopy / "System").string()
            << "\n標準部品=" << (m_root / "ok" / "Parts").string() << "\nCINET拾い出力=" << ciNet
            << "\n";
    }
    void LoadMainStub(const char* path = KX_MAIN_STUB_PATH)
    {
        auto stub = host::LoadModule(path);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        m_stub = *stub;
        if (const auto use = host::FindExportAs<UseSettingsFn>(m_stub, "MainStubUseSettings"))
            use(host::PathToText(m_root / "main.ini").c_str());
    }
    // The main stub loaded and the five tables read from the good copy.
    void LoadTables()
    {
        LoadMainStub();
        ASSERT_EQ(LoadDefinitionTables(), 0);
    }
    std::wstring RootText(const fs::path& relative) const
    {
        return host::PathToText(m_root / relative);
    }
    // The decoded text of a file; empty when it is missing.
    static std::wstring FileText(const fs::path& file)
    {
        const auto decoded = host::ReadTextFile(host::PathToText(file));
        return decoded ? decoded->text : std::wstring();
    }

    fs::path m_root;
    host::ModuleHandle m_stub;
};

}  // namespace kxreport::testing

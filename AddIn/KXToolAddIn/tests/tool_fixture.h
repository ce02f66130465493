// KXToolAddIn.arx loaded into the test program as the host loads it, beside a stand-in Tarvo.arx
// that answers the settings-file query with a settings file of the case's own, on a host root of
// the case's own with one new drawing open.
#pragma once

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace kxtool_test {

namespace fs = std::filesystem;
using UseSettingsFn = void (*)(const wchar_t*);
// Passed to the find and unload calls, while the load takes the full path, so the name must stay
// the module's file name.
inline constexpr wchar_t kModuleName[] = L"KXToolAddIn.arx";

class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder per suite and case keeps one case's settings file and output out of another's.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // A settings file left by an earlier run would carry its keys into this one.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        host::SetHostRoot(m_root);
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // anything reads it. It holds a section without keys.
        std::ofstream(m_root / "QZMEAEEEE2017.ini") << "[環境設定]\n";
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // A case may have unloaded the plug-in itself, or stopped before loading it. The plug-in
        // goes before the stub whose settings query it uses.
        if (host::FindPlugIn(kModuleName))
            (void)host::UnloadPlugIn(kModuleName);
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        host::DocumentManager::Get().CloseAll();
    }

    void LoadStub(const char* path)
    {
        // The exchange empties m_stub before the new load. If that load fails, the ASSERT leaves a
        // null handle and TearDown does not unload the old module twice.
        if (m_stub)
            (void)host::UnloadModule(std::exchange(m_stub, host::ModuleHandle{}));
        auto stub = host::LoadModule(path);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        m_stub = *stub;
        // The bare stub may lack this export; it then stays loaded without a settings path.
        if (const auto use = host::FindExportAs<UseSettingsFn>(m_stub, "MainStubUseSettings"))
            use(host::PathToText(SettingsFile()).c_str());
    }
    void LoadTool()
    {
        LoadStub(KX_MAIN_STUB_PATH);
        const auto loaded = host::LoadPlugIn(KX_TOOL_MODULE_PATH);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    void WriteSetting(const wchar_t* section, const wchar_t* key, const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(SettingsFile(), section, key, value));
    }
    fs::path SettingsFile() const { return m_root / "QZMEAEEEE2017.ini"; }
    host::ModuleHandle Tool() const { return host::FindPlugIn(kModuleName); }

    fs::path m_root;
    host::ModuleHandle m_stub{};
};

}  // namespace kxtool_test

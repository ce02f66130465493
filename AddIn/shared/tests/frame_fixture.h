// The nine add-ins loaded into the test program as the host loads them, beside the real Tarvo.arx
// (loaded as a plug-in on a host root of the case's own, with a main settings file the case can
// write keys to) or without it. Each case starts and ends with no add-in and no Tarvo.arx.
#pragma once

#include "AddIn/shared/frame_state.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kxaddin_test {

namespace fs = std::filesystem;

inline const char* const kAddIns[] = {"KXEC",  "KxKXMSL",     "KXExtract", "KxKXDSR",  "KXOKikiNo",
                                      "KxBox", "KXSetMlevel", "KxDim",     "GuideLine"};

// The built module of an add-in.
inline fs::path AddInModule(const std::string& name)
{
    return fs::path(KX_ADDIN_BUILD_DIR) / name / (name + ".arx");
}

// The global names the loaded plug-in "<name>.arx" has on the command stack, in the order added.
inline std::vector<std::wstring> CommandsOfModule(const std::string& name)
{
    const host::ModuleHandle module = host::FindPlugIn(host::FromUtf8(name) + L".arx");
    return module ? host::CommandStack::Get().CommandsOwnedBy(module) : std::vector<std::wstring>{};
}

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Windows");
        fs::create_directories(m_folder / "Temp");
        host::SetHostRoot(m_folder);
        // The main plug-in loads with the two attribute tables of the standard-parts folder.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System"));
        ASSERT_TRUE(
            host::WriteProfileString(MainFile(), L"環境設定", L"標準部品", L"C:\\kx\\Parts"));
        const fs::path kx = m_folder / "drive-c" / "kx";
        fs::create_directories(kx / "System");
        fs::create_directories(kx / "Parts");
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path(table),
                          kx / "Parts" / fs::u8path(table));
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
        std::ofstream(m_folder / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\n";
        kxaddin::ResetFrameState();
        host::SetUiLanguageId(1041);
        host::Transcript::Get().Clear();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
    }
    void TearDown() override
    {
        for (const char* name : kAddIns)
            if (host::FindPlugIn(host::FromUtf8(name) + L".arx"))
                (void)host::UnloadPlugIn(host::FromUtf8(name) + L".arx");
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        host::DocumentManager::Get().CloseAll();
        host::SetUiLanguageId(std::nullopt);
        KxComn_SetIniFile(L"");
        kxaddin::ResetFrameState();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }

    void LoadTarvo()
    {
        auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        std::string boxes;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            boxes += host::ToUtf8(box.text) + "\n";
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message) << "\n" << boxes;
    }
    // The add-in's load answer: Ok, or the refusal's message.
    static host::Result<host::ModuleHandle> LoadAddIn(const fs::path& module)
    {
        return host::LoadPlugIn(module);
    }
    // A copy of the add-in in a folder of the case's own, with its English language module
    // beside it when asked.
    fs::path CopyOfAddIn(const std::string& name, bool withEnglish)
    {
        const fs::path folder = m_folder / "addin";
        fs::create_directories(folder);
        fs::copy_file(AddInModule(name), folder / (name + ".arx"),
                      fs::copy_options::overwrite_existing);
        if (withEnglish) {
            fs::create_directories(folder / "1033");
            fs::copy_file(KX_KXDIM_ENGLISH_PATH, folder / "1033" / "KxDim.dll",
                          fs::copy_options::overwrite_existing);
        }
        return folder / (name + ".arx");
    }
    // Runs a typed command and returns what it printed.
    static std::string Run(const std::wstring& command)
    {
        host::Transcript::Get().Clear();
        (void)host::RunCommand(command);
        return host::ToUtf8(host::Transcript::Get().Text());
    }
    static std::string Printed() { return host::ToUtf8(host::Transcript::Get().Text()); }

    fs::path MainFile() const { return m_folder / "Windows" / "QZMEAEEEE2017.ini"; }
    const fs::path& Folder() const { return m_folder; }

private:
    fs::path m_folder;
};

}  // namespace kxaddin_test

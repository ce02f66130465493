// A host root of the test's own for the plug-in's code: Windows folder, the system, parts and
// menu folders of an installation under C:\kx, and the plug-in's state reset before and after.
#pragma once

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/process_state.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace tarvo::testing {

namespace fs = std::filesystem;

inline fs::path TestData()
{
    return fs::path(KX_TEST_DATA_DIR);
}

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class TarvoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Windows");
        fs::create_directories(m_root / "Temp");
        fs::permissions(m_root / "Temp", fs::perms::owner_all);
        host::SetHostRoot(m_root);
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        fs::create_directories(Installation());
        fs::copy(TestData() / "system", Installation() / "System", fs::copy_options::recursive);
        fs::copy(TestData() / "menu", Installation() / "Menu", fs::copy_options::recursive);
        fs::create_directories(Installation() / "Parts");
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / table,
                     Installation() / "Parts" / table);
    }
    void TearDown() override
    {
        tarvo::ResetProcessState();
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
    }

public:
    const fs::path& Root() const { return m_root; }
    // C:\kx: the installation the settings fixtures name.
    fs::path Installation() const { return m_root / "drive-c" / "kx"; }
    fs::path SystemDir() const { return Installation() / "System"; }

    // Copies settings/<fixture>.ini into the Windows folder under name and makes it the plug-in's
    // settings file.
    void UseSettingsFixture(const char* fixture, const std::wstring& name = L"QZMEAEEEE2017.ini")
    {
        fs::copy_file(TestData() / "settings" / (std::string(fixture) + ".ini"),
                      m_root / "Windows" / host::ToUtf8(name), fs::copy_options::overwrite_existing);
        tarvo::Settings().settingsFile = name;
    }
    // A settings file of these lines, with the installation's folders in front.
    void UseSettingsText(const std::string& environment, const std::string& options = "",
                         const std::wstring& name = L"QZMEAEEEE2017.ini")
    {
        WriteBytes(m_root / "Windows" / host::ToUtf8(name),
                   "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n標準部品=C:\\kx\\Parts\n" + environment +
                       "\n[ｵﾌﾟｼｮﾝ]\n" + options + "\n");
        tarvo::Settings().settingsFile = name;
    }

    // Copies these folders of the sample data (paths relative to data/) into the installation;
    // a failed copy fails the test with the folder's name.
    void CopySampleFolders(std::initializer_list<const char*> folders) const
    {
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        for (const char* folder : folders) {
            std::error_code error;
            fs::create_directories(Installation() / fs::u8path(folder), error);
            fs::copy(data / fs::u8path(folder), Installation() / fs::u8path(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
            ASSERT_FALSE(error) << folder << ": " << error.message();
        }
    }

private:
    fs::path m_root;
};

}  // namespace tarvo::testing

// A host root of the case's own for the project add-in's code: the main settings file naming
// C:\kx\System, KxConfig.ini naming the sample project store there (P1.prj, TOWER.prj copied from
// the sample data), the Custom folder's RVM.ini and mv.ini, the add-in's texts registered for this
// program, an empty drawing, and a window with a project list of as many columns as a case asks.
#pragma once

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kxproject_test {

namespace fs = std::filesystem;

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

// A window holding one project list (report view) of the given columns.
class ListWindow : public host::Window {
public:
    bool Open(int columns)
    {
        host::WindowSpec spec;
        spec.style = host::style::kPopup | host::style::kVisible | host::style::kCaption;
        spec.rect = {0, 0, 600, 300};
        if (!Create(spec))
            return false;
        host::WindowSpec listSpec;
        listSpec.className = L"ListView";
        listSpec.style = host::style::kChild | host::style::kVisible |
                         host::style::kListViewReport | host::style::kListViewShowSelAlways;
        listSpec.rect = {0, 0, 590, 290};
        listSpec.parent = Handle();
        listSpec.id = 1000;
        if (!list.Create(listSpec))
            return false;
        for (int c = 0; c < columns; ++c)
            (void)list.InsertColumn(c, std::to_wstring(c), host::kListColumnLeft, 50);
        return true;
    }
    CComboListCtrl list;
};

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Windows");
        fs::create_directories(m_root / "Temp");
        host::SetHostRoot(m_root);
        const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "System";
        fs::create_directories(System() / "Custom");
        fs::copy(sample / fs::u8path("プロジェクト"), Store(), fs::copy_options::recursive);
        for (const char* file : {"RVM.ini", "mv.ini"})
            fs::copy_file(sample / "Custom" / file, System() / "Custom" / file);
        UseVariant("");
        WriteBytes(System() / "KxConfig.ini",
                   "[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=C:\\kx\\System\\プロジェクト\r\n");
        kxaddin::ResetFrameState();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxproject::ProjectTexts()),
                  host::Status::Ok);
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        m_window.reset();
        host::DocumentManager::Get().CloseAll();
        kxaddin::ResetFrameState();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }

    // The main settings file with [CUSTOM] CUSTOMNAME (none when empty).
    void UseVariant(const std::string& customName)
    {
        std::string text = "[環境設定]\r\nｼｽﾃﾑ=C:\\kx\\System\r\n";
        if (!customName.empty())
            text += "[CUSTOM]\r\nCUSTOMNAME=" + customName + "\r\n";
        WriteBytes(MainFile(), text);
    }
    // A project list of columns columns on a window of its own.
    CComboListCtrl& List(int columns)
    {
        m_window = std::make_unique<ListWindow>();
        EXPECT_TRUE(m_window->Open(columns));
        return m_window->list;
    }

    fs::path MainFile() const { return m_root / "Windows" / "QZMEAEEEE2017.ini"; }
    fs::path System() const { return m_root / "drive-c" / "kx" / "System"; }
    fs::path Store() const { return System() / fs::u8path("プロジェクト"); }
    // The Windows-style paths the add-in is given.
    static std::wstring StoreText() { return L"C:\\kx\\System\\プロジェクト"; }
    static std::wstring FileText(const std::wstring& name)
    {
        return StoreText() + L"\\" + name + L".prj";
    }
    const fs::path& Root() const { return m_root; }
    // The file names of a store folder, sorted; the sample store's when none is given.
    static std::vector<std::string> FilesOf(const fs::path& folder)
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }
    static std::vector<std::string> SampleStoreFiles()
    {
        return FilesOf(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("プロジェクト"));
    }

private:
    fs::path m_root;
    std::unique_ptr<ListWindow> m_window;
};

}  // namespace kxproject_test

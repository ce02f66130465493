// The pipe palette made as its host makes it, beside an open drawing, on a settings file of the
// installation's folders with the options a test names: the sample library's pipe uses and the
// sample system folder's material tables, single-line shapes and R and line-number data copied
// into the installation.
#pragma once

#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/framework.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

namespace pipe_ids = tarvo::pipe::pipe_view;

class PipePaletteTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        ASSERT_TRUE(m_host.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 700, 300}}));
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        fs::copy(data / "Parts" / "経路", Installation() / "Parts" / "経路",
                 fs::copy_options::recursive);
        for (const char* folder : {"材質", "単線配管", "プロジェクト定義データ", "立管接続"})
            fs::copy(data / "System" / folder, SystemDir() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        m_savedSettingsFile = KXCE_INIFILE;
        UseOptions("");
    }
    void TearDown() override
    {
        (void)pipe::SetPipePalette(nullptr);
        KXCE_INIFILE = m_savedSettingsFile;
        host::ClearFileCache();
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }

    // The settings file with these [ｵﾌﾟｼｮﾝ] lines (and [CUSTOM] lines when given).
    void UseOptions(const std::string& options, const std::string& custom = "")
    {
        UseSettingsText("区切り記号=|", options + (custom.empty() ? "" : "\n[CUSTOM]\n" + custom));
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
    }
    // The palette as its host makes it, of the kind (a palette made before goes first).
    CPipeView& OpenPalette(const std::wstring& kind = L"配管")
    {
        auto made = std::make_unique<CPipeView>();
        made->m_strKind = kind;
        CPipeView* palette = pipe::SetPipePalette(std::move(made));
        EXPECT_TRUE(palette->CreateModeless(&m_host));
        return *palette;
    }

    // The palette of the moment, whoever made it.
    CPipeView& Palette() { return *pipe::PipePalette(); }
    host::WindowHandle Control(int id) const { return pipe::PipePalette()->Item(id); }
    std::vector<std::wstring> Items(int id) const
    {
        std::vector<std::wstring> items;
        const host::WindowHandle list = Control(id);
        for (int i = 0; i < duct::controls::Count(list); ++i)
            items.push_back(duct::controls::ItemText(list, i));
        return items;
    }
    std::wstring Chosen(int id) const { return duct::controls::SelectedText(Control(id)); }
    bool Visible(int id) const { return Control(id).IsVisible(); }
    bool Enabled(int id) const { return Control(id).IsEnabled(); }
    bool Checked(int id) const { return duct::controls::IsChecked(Control(id)); }
    // Chooses text in list id as the user would; false when the list has no such item.
    bool Choose(int id, const std::wstring& text)
    {
        const int row = duct::controls::FindExact(Control(id), text);
        if (row < 0)
            return false;
        duct::controls::Select(Control(id), row);
        duct::controls::AnnounceSelection(pipe::PipePalette()->Handle(), id, Control(id));
        return true;
    }
    std::vector<std::wstring> TakeSentCommands()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc->PendingStrings())
            sent.push_back(pending.text);
        doc->PendingStrings().clear();
        return sent;
    }
    fs::path UseFolder(const std::string& classification, const std::string& use) const
    {
        return Installation() / "Parts" / "経路" / "配管" / classification / use;
    }

    host::Document* doc = nullptr;
    host::Window m_host;

private:
    std::wstring m_savedSettingsFile;
};

}  // namespace tarvo::testing

// The duct palette made as its host makes it: the window with its run-time lists and its start
// state, under one of the settings copies of data/settings, beside an open drawing, with the
// sample duct parts library copied into the installation.
#pragma once

#include "kxcomn/data/settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/framework.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class DuctPaletteWindowTest : public TarvoTest {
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
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        m_savedSettingsFile = KXCE_INIFILE;
    }
    void TearDown() override
    {
        (void)duct::SetDuctPalette(nullptr);
        KXCE_INIFILE = m_savedSettingsFile;
        host::ClearFileCache();
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }

    // Makes data/settings/<name>.ini the main settings file and reads the options as the plug-in
    // does when it loads.
    void UseDuctSettings(const std::string& name)
    {
        const std::wstring file = L"QZMEAEEEE2017.ini";
        fs::copy_file(fs::path(KX_DUCT_TEST_DATA_DIR) / "settings" / (name + ".ini"),
                      Root() / "Windows" / host::ToUtf8(file),
                      fs::copy_options::overwrite_existing);
        Settings().settingsFile = file;
        KXCE_INIFILE = file;
        host::ClearFileCache();
        DuctView_LoadOptions();
        duct::DuctPaletteGlobals().ormundVariant =
            ReadSetting(L"CUSTOM", L"CUSTOMNAME") == LoadText(res::kOrmundCustomer);
    }
    // The palette as its host makes it (a palette made before is destroyed).
    CDuctView& OpenPalette()
    {
        m_palette = duct::SetDuctPalette(std::make_unique<CDuctView>());
        EXPECT_TRUE(m_palette->CreateModeless(&m_host));
        return *m_palette;
    }

    CDuctView& Palette() { return *m_palette; }
    host::WindowHandle Control(int id) const { return m_palette->Item(id); }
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
    std::vector<std::wstring> TakeSentCommands()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc->PendingStrings())
            sent.push_back(pending.text);
        doc->PendingStrings().clear();
        return sent;
    }

    host::Document* doc = nullptr;

private:
    host::Window m_host;
    CDuctView* m_palette = nullptr;
    std::wstring m_savedSettingsFile;
};

}  // namespace tarvo::testing

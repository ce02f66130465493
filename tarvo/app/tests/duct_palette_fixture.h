// A duct palette made from template 400 without a palette set, with helpers to add the lists the
// window makes at run time and to fill and read its lists and check boxes (those the palette's
// model holds through the model).
#pragma once

#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "tarvo_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

namespace ids = duct::duct_view;

class DuctPaletteTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        // A plain window stands in for the palette set the palette is shown in.
        ASSERT_TRUE(m_host.Create({.style = host::style::kPopup | host::style::kVisible,
                                   .rect = {0, 0, 600, 300}}));
        m_palette = duct::SetDuctPalette(MakePalette());
        ASSERT_TRUE(m_palette->CreateModeless(&m_host));
    }

    void TearDown() override
    {
        if (m_floorProject)
            KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }

    // Makes the project "PF" current, with floors from the lowest up and their storey heights:
    // B1F (level -2500), EL (the reference row, 0), 1F (500) and 2F (4500).
    void UseFloorProject()
    {
        m_floorProject = true;
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        fs::create_directories(Installation() / "Projects");
        WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
        WriteBytes(Installation() / "Projects" / "PF.prj",
                   "[PROJECT]\nNAME=PF\n[KIKI-001]\nFLOOR=B1F\nELEV=3000\n"
                   "[KIKI-002]\nFLOOR=EL\nELEV=500\n[KIKI-003]\nFLOOR=1F\nELEV=4000\n"
                   "[KIKI-004]\nFLOOR=2F\nELEV=3500\n");
        CurrentProjectName() = L"PF";
    }

    // The palette object the test works on, as the template makes it (the test sets up the
    // controls it needs); a test may hand in one that records its messages.
    virtual std::unique_ptr<CDuctView> MakePalette()
    {
        return std::make_unique<CDuctView>(nullptr, false);
    }

    CDuctView& Palette() { return *m_palette; }
    host::WindowHandle Control(int id) const { return m_palette->Item(id); }

    // Adds one of the lists the window makes at run time (401, 402, 404) with these items.
    host::WindowHandle AddRunTimeList(int id, const std::vector<std::wstring>& items)
    {
        const host::WindowHandle list = host::NewWindow(
            {L"ComboBox", L"", host::style::kChild | host::style::kVisible | host::style::kComboDropList,
             0, {0, 0, 60, 200}, m_palette->Handle(), id, 0});
        Fill(id, items);
        return list;
    }
    // The lists the model holds (the FL list 406, the riser list 403) are filled and chosen
    // there, and the window shows them.
    void Fill(int id, const std::vector<std::wstring>& items)
    {
        if (duct::DuctPaletteList* list = HeldList(id)) {
            list->Fill(items);
            duct::ShowModelList(*m_palette, *duct::ModelField(id));
            return;
        }
        (void)host::Send(Control(id), host::msg::kComboResetContent);
        for (const std::wstring& item : items)
            (void)host::Send(Control(id), host::msg::kComboAddString, 0,
                             host::LParamFromPointer(item.c_str()));
    }
    void Choose(int id, int row)
    {
        if (duct::DuctPaletteList* list = HeldList(id)) {
            list->Choose(row);
            duct::ShowModelList(*m_palette, *duct::ModelField(id));
            return;
        }
        (void)host::Send(Control(id), host::msg::kComboSetCurSel, static_cast<host::WParam>(row));
    }
    // The text of the list's field, as set by the palette (not typed by the user).
    void SetText(int id, const std::wstring& text)
    {
        if (const duct::DuctPaletteField* field = duct::ModelField(id)) {
            duct::SetModelText(*m_palette, *field, text);
            return;
        }
        (void)Control(id).SetText(text);
    }
    int Chosen(int id) const
    {
        return static_cast<int>(host::Send(Control(id), host::msg::kComboGetCurSel));
    }
    std::vector<std::wstring> Items(int id) const
    {
        host::ComboBox box;
        box.Bind(Control(id));
        std::vector<std::wstring> items;
        for (int i = 0; i < box.Count(); ++i)
            items.push_back(box.ItemText(i));
        box.Unbind();
        return items;
    }
    bool Checked(int id) const
    {
        return host::Send(Control(id), host::msg::kButtonGetCheck) == host::kChecked;
    }
    // A check box the model holds (the single/double-line check 412) is set there, and the
    // window shows it.
    void SetChecked(int id, bool on)
    {
        if (const duct::DuctPaletteField* field = duct::ModelField(id);
            field != nullptr && duct::SetModelCheck(*m_palette, *field, on))
            return;
        (void)host::Send(Control(id), host::msg::kButtonSetCheck, on ? 1 : 0);
    }

private:
    // The model's list control id shows; null for a control the model holds no list of.
    duct::DuctPaletteList* HeldList(int id) const
    {
        const duct::DuctPaletteField* field = duct::ModelField(id);
        return field != nullptr ? m_palette->ModelList(*field) : nullptr;
    }

    host::Window m_host;
    CDuctView* m_palette = nullptr;
    bool m_floorProject = false;
};

}  // namespace tarvo::testing

// The duct commands in one open drawing with the sample duct parts library installed: the
// palette is made by the commands themselves, in its palette set. The messages the palette window
// gets are counted by id; the commands queued for the drawing can be taken.
#pragma once

#include "common_settings_name.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/file_cache.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {

// The messages of the palette window, by id, and the command ids of its WM_COMMAND messages.
struct PaletteMessageLog {
    std::map<host::MessageId, int> counts;
    std::vector<unsigned> commands;
    host::WindowProc next = nullptr;
};
inline PaletteMessageLog& PaletteLog()
{
    static PaletteMessageLog log;
    return log;
}
inline host::LResult RecordPaletteMessages(host::WindowHandle w, host::MessageId id,
                                           host::WParam wParam, host::LParam lParam)
{
    ++PaletteLog().counts[id];
    if (id == host::msg::kCommand)
        PaletteLog().commands.push_back(host::LowWord(wParam));
    return PaletteLog().next(w, id, wParam, lParam);
}

class DuctCommandsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseOptions("");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        PaletteLog() = {};
    }
    void TearDown() override
    {
        m_settingsName.reset();
        host::ClearFileCache();
        RouteDrawingTest::TearDown();
    }

    // The main settings file with these [ｵﾌﾟｼｮﾝ] lines (and these [環境設定] lines).
    void UseOptions(const std::string& options, const std::string& environment = "")
    {
        m_settingsName.reset();
        UseSettingsText(environment, options);
        m_settingsName.emplace();
    }
    // Starts counting the palette window's messages.
    void WatchPalette()
    {
        CDuctView* palette = duct::DuctPalette();
        ASSERT_NE(palette, nullptr);
        PaletteLog().next = palette->Handle().ReplaceProcedure(&RecordPaletteMessages);
    }
    // Dispatches what was posted to the palette window (the posts of the openers).
    void DispatchPalettePosts()
    {
        host::Message m;
        CDuctView* palette = duct::DuctPalette();
        while (palette != nullptr && host::PeekNext(m, palette->Handle()))
            (void)host::Send(m.window, m.id, m.wParam, m.lParam);
    }
    // Adds one of the lists the palette window makes when it is created.
    static void AddRunTimeList(int id)
    {
        CDuctView* palette = duct::DuctPalette();
        (void)host::NewWindow({L"ComboBox", L"",
                               host::style::kChild | host::style::kVisible |
                                   host::style::kComboDropList,
                               0, {0, 0, 60, 200}, palette->Handle(), id, 0});
    }
    static std::vector<std::wstring> Items(int id)
    {
        host::ComboBox box;
        box.Bind(duct::DuctPalette()->Item(id));
        std::vector<std::wstring> items;
        for (int i = 0; i < box.Count(); ++i)
            items.push_back(box.ItemText(i));
        box.Unbind();
        return items;
    }
    // KxConfig.ini of the system folder.
    void WriteConfig(const std::string& text) { WriteBytes(SystemDir() / "KxConfig.ini", text); }

private:
    std::optional<CommonSettingsName> m_settingsName;
};

}  // namespace tarvo::testing

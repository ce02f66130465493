// Stand-ins for the route palettes that the main dialog bar mirrors: a dialog made from a fixture
// of tests/data/palettes (the control ids and item texts the bar reads and writes), registered in
// the palette registry under its kind. It keeps every command its controls or the bar send it and
// passes each on to the bar's notification entry, as a palette's own command handler does.
#pragma once

#include "tarvo/common/windows/palette_registry.h"
#include "tarvo_fixture.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {

struct PaletteCommand {
    int controlId;
    int code;
    host::WindowHandle from;  // the command's control
    friend bool operator==(const PaletteCommand&, const PaletteCommand&) = default;
};

class StandInPalette : public host::Dialog {
public:
    struct Fill {
        std::wstring className;
        int id = 0;
        std::wstring value;
    };
    using Forward = std::function<void(host::WParam)>;

    StandInPalette(host::DialogTemplate t, std::vector<Fill> fills)
        : host::Dialog(std::move(t)), m_fills(std::move(fills))
    {
    }
    ~StandInPalette() override = default;

    void SetForward(Forward forward) { m_forward = std::move(forward); }
    const std::vector<PaletteCommand>& Commands() const { return m_commands; }
    void ClearCommands() { m_commands.clear(); }

    bool OnInit() override
    {
        for (const Fill& f : m_fills) {
            const host::WindowHandle control = Item(f.id);
            if (f.className == L"combo") {
                int current = -1;
                for (std::wstring item : host::Split(f.value, L"|", false)) {
                    if (item.starts_with(L"*")) {
                        item.erase(0, 1);
                        current = static_cast<int>(host::Send(control, host::msg::kComboGetCount));
                    }
                    (void)host::Send(control, host::msg::kComboAddString, 0,
                                     host::LParamFromPointer(item.c_str()));
                }
                (void)host::Send(control, host::msg::kComboSetCurSel,
                                 static_cast<host::WParam>(current));
            } else if (f.className == L"check") {
                (void)host::Send(control, host::msg::kButtonSetCheck, f.value == L"1" ? 1 : 0);
            } else {
                control.SetText(f.value);
            }
        }
        return true;
    }
    void OnAccept() override {}
    void OnDismiss() override {}

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand) {
            m_commands.push_back(
                {static_cast<int>(host::LowWord(m.wParam)),
                 static_cast<int>(host::HighWord(m.wParam)),
                 host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.lParam))});
            if (m_forward)
                m_forward(m.wParam);
            return 0;
        }
        return host::Dialog::OnMessage(m);
    }

private:
    std::vector<Fill> m_fills;
    Forward m_forward;
    std::vector<PaletteCommand> m_commands;
};

// Reads data/palettes/<fixture>.txt into a stand-in (not yet created).
inline std::unique_ptr<StandInPalette> LoadStandInPalette(const std::string& fixture)
{
    std::istringstream lines(ReadBytes(TestData() / "palettes" / (fixture + ".txt")));
    host::DialogTemplate t;
    t.caption = host::FromUtf8(fixture);
    t.style = host::style::kPopup | host::style::kCaption;
    t.rectDlu = {0, 0, 300, 200};
    std::vector<StandInPalette::Fill> fills;
    std::string line;
    int row = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string kind;
        int id = 0;
        fields >> kind >> id;
        std::string value;
        std::getline(fields >> std::ws, value);
        const std::wstring className = kind == "combo"  ? L"ComboBox"
                                       : kind == "edit" ? L"Edit"
                                                        : L"Button";
        unsigned style = 0;
        if (kind == "combo")
            style = host::style::kComboDropDown;
        else if (kind == "check")
            style = host::style::kButtonAutoCheckBox;
        const int top = 12 * row++;
        t.items.push_back({id, className, kind == "button" ? host::FromUtf8(value) : L"",
                           host::RectPx{4, top, 120, top + 10}, style, 0});
        fills.push_back({host::FromUtf8(kind), id, host::FromUtf8(value)});
    }
    return std::make_unique<StandInPalette>(std::move(t), std::move(fills));
}

// Makes the stand-in of the fixture, registers it under kind and answers it; the registry owns it.
inline StandInPalette* RegisterStandInPalette(PaletteKind kind, const std::string& fixture,
                                              PaletteCalls calls = {})
{
    std::unique_ptr<StandInPalette> palette = LoadStandInPalette(fixture);
    EXPECT_TRUE(palette->CreateModeless());
    StandInPalette* made = palette.get();
    RegisterPalette(kind, std::move(palette), std::move(calls));
    return made;
}

}  // namespace tarvo::testing

// The main dialog bar in an open drawing, with stand-in route palettes: modeless dialogs made from
// templates that carry the control ids and item texts of the real palettes, registered with the
// palette registry, each logging the commands it receives in order.
#pragma once

#include "route_drawing_fixture.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

// One kCommand a palette received: its control and notification code.
struct PaletteNotification {
    int id = 0;
    int code = 0;
    bool operator==(const PaletteNotification&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const PaletteNotification& n)
{
    return out << "{" << n.id << ", " << n.code << "}";
}

using NotificationLog = std::vector<PaletteNotification>;

// The notification codes the palettes hear, short for the tables of expected logs.
namespace notice {
inline constexpr int kSel = host::notify::kComboSelChange;
inline constexpr int kKill = host::notify::kComboKillFocus;
inline constexpr int kEditChange = host::notify::kComboEditChange;
inline constexpr int kEditKill = host::notify::kEditKillFocus;
inline constexpr int kClicked = host::notify::kButtonClicked;
}  // namespace notice

struct StandInControls {
    std::vector<std::pair<int, std::vector<std::wstring>>> combos;  // id and item texts
    std::vector<int> checks;
    std::vector<int> edits;
    std::vector<int> buttons;
};

class CommandLogPalette : public host::Dialog {
public:
    explicit CommandLogPalette(const StandInControls& controls) : host::Dialog(Template(controls))
    {
    }
    ~CommandLogPalette() override = default;

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand)
            log.push_back({static_cast<int>(host::LowWord(m.wParam)),
                           static_cast<int>(host::HighWord(m.wParam))});
        return host::Dialog::OnMessage(m);
    }
    // A palette has no OK or Cancel of its own.
    void OnAccept() override {}
    void OnDismiss() override {}

    std::vector<PaletteNotification> log;

private:
    static host::DialogTemplate Template(const StandInControls& controls)
    {
        host::DialogTemplate t;
        t.caption = L"stand-in palette";
        t.style = host::style::kPopup | host::style::kCaption;
        t.rectDlu = {0, 0, 200, 100};
        const auto add = [&t](int id, const wchar_t* className, unsigned style) {
            t.items.push_back({id, className, L"", {0, 0, 20, 10}, style, 0});
        };
        for (const auto& [id, items] : controls.combos)
            add(id, L"ComboBox", host::style::kComboDropDown);
        for (int id : controls.checks)
            add(id, L"Button", host::style::kButtonAutoCheckBox);
        for (int id : controls.edits)
            add(id, L"Edit", 0);
        for (int id : controls.buttons)
            add(id, L"Button", host::style::kButtonPush);
        return t;
    }
};

// Control sets of the route palettes as the bar uses them.
inline StandInControls PipePaletteControls()
{
    StandInControls c;
    for (int id : {265, 281, 282, 353, 354, 355, 356, 357, 358, 359, 389, 392, 393, 394, 395})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.checks = {277, 289, 340, 351, 352, 376};
    c.edits = {269, 270};
    c.buttons = {235, 239, 240, 241, 242, 244, 362, 365, 366, 367, 368, 369, 370, 372, 374};
    return c;
}

inline StandInControls DuctPaletteControls()
{
    StandInControls c;
    c.combos.push_back({401, {L"角ダクト", L"丸ダクト"}});
    for (int id : {265, 402, 403, 404, 405, 406, 407, 409, 410, 430, 431, 435, 436, 442, 443, 460})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.checks = {277, 412, 421, 446, 448, 449, 458, 459, 498};
    c.edits = {269, 270};
    c.buttons = {235, 413, 415, 416, 417, 418, 419, 422, 429,
                 432, 433, 434, 437, 438, 440, 441, 447, 453};
    return c;
}

inline StandInControls WiringPaletteControls()
{
    StandInControls c;
    for (int id : {265, 276, 281, 283, 287, 288, 291})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.checks = {277, 289, 339, 999};
    c.edits = {269, 270, 271, 272};
    c.buttons = {235, 236, 239, 240, 241, 242, 243, 244, 245};
    return c;
}

inline StandInControls RackPaletteControls()
{
    StandInControls c;
    for (int id : {265, 266, 276, 403, 601, 602, 603, 604, 605, 609, 610})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.edits = {269};
    c.buttons = {235, 437, 606, 607, 612, 657, 11047, 11048};
    return c;
}

inline StandInControls ConduitPaletteControls()
{
    StandInControls c;
    for (int id : {265, 276, 281, 282, 283})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.buttons = {235, 237};
    return c;
}

inline StandInControls BoxPaletteControls()
{
    StandInControls c;
    for (int id : {353, 354, 355, 356, 357, 358, 359, 389, 390})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.edits = {270, 271};
    c.checks = {352};
    c.buttons = {362, 365, 366, 371};
    return c;
}

inline StandInControls EquipmentPaletteControls()
{
    StandInControls c;
    for (int id : {265, 2018})
        c.combos.push_back({id, {L"A", L"B", L"C"}});
    c.edits = {269, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017};
    c.checks = {2027, 2032};
    c.buttons = {2020, 2021, 2022, 2023, 2029, 2031, 2033};
    return c;
}

class BarPaletteTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        bar = bar::MainDialogBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(doc->ViewHandle().IsNull());
    }
    void TearDown() override
    {
        DestroyAllPalettes();
        RouteDrawingTest::TearDown();
    }

    // Makes the stand-in, fills its lists and registers it as the palette of the kind.
    CommandLogPalette& AddPalette(PaletteKind kind, const StandInControls& controls,
                                  PaletteCalls calls = {})
    {
        auto palette = std::make_unique<CommandLogPalette>(controls);
        EXPECT_TRUE(palette->CreateModeless());
        for (const auto& [id, items] : controls.combos) {
            for (const std::wstring& item : items)
                (void)host::Send(palette->Item(id), host::msg::kComboAddString, 0,
                                 host::LParamFromPointer(item.c_str()));
        }
        CommandLogPalette& made = *palette;
        RegisterPalette(kind, std::move(palette), std::move(calls));
        return made;
    }

    // A click of the bar's control, as the control tells the bar.
    void Click(int id)
    {
        // On these pages the bar's mirroring gives the drawing the focus back for any click,
        // before the button's own handler runs.
        const std::wstring& page = bar->PageName();
        if (page == L"配管作図" || page == L"ﾀﾞｸﾄ作図" || page == L"配線作図" ||
            page == L"ｹｰﾌﾞﾙﾗｯｸ作図")
            ++m_mirroredActivations;
        (void)host::Send(bar->PageWindow(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         bar->Control(id).AsLParam());
    }

    // Takes the posted messages of the id for the window (or its children) out of the queue.
    static std::vector<host::Message> TakePosted(host::WindowHandle window, host::MessageId id)
    {
        std::vector<host::Message> taken;
        host::Message m;
        while (host::PeekNext(m, window, id, id, true))
            taken.push_back(m);
        return taken;
    }
    // How many times the button handlers gave the drawing the focus back (activated it) since
    // the last call, besides the mirroring's activations on its pages.
    int FocusGivenBack()
    {
        int activations = 0;
        for (const host::Message& m : TakePosted(doc->ViewHandle(), host::msg::kActivate))
            activations += m.wParam == 1 ? 1 : 0;
        const int own = activations - m_mirroredActivations;
        m_mirroredActivations = 0;
        return own;
    }

    CTarvoDlgBar* bar = nullptr;

private:
    int m_mirroredActivations = 0;
};

}  // namespace tarvo::testing

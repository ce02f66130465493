// The pitch and count dialogs of the batch move of equipment.
#include "tarvo/equipment/tools/kiki_move_dialogs.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "hostutil/files.h"
#include "kxcomn/data/tables.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::equipment::tools {
namespace {

namespace ctl = tarvo::duct::controls;

host::DialogTemplate MoveDialogFrame(int id)
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = id;
    t.caption = L"機器一括移動";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 150, 62};
    return t;
}

}  // namespace

host::DialogTemplate KikiMovePitchTemplate()
{
    using namespace host::style;
    using namespace kiki_move;
    host::DialogTemplate t = MoveDialogFrame(kPitchDialogId);
    t.items = {
        {-1, L"Static", L"間口ﾋﾟｯﾁ", {8, 9, 50, 19}},
        {kWidthPitch, L"ComboBox", L"", {55, 7, 142, 90}, kComboDropDown | kVScroll | kTabStop},
        {-1, L"Static", L"奥行ﾋﾟｯﾁ", {8, 26, 50, 36}},
        {kDepthPitch, L"ComboBox", L"", {55, 24, 142, 107}, kComboDropDown | kVScroll | kTabStop},
        {host::kIdOk, L"Button", L"OK", {40, 42, 88, 56}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {94, 42, 142, 56}, kTabStop},
    };
    return t;
}

host::DialogTemplate KikiMoveCountTemplate()
{
    using namespace host::style;
    using namespace kiki_move;
    host::DialogTemplate t = MoveDialogFrame(kCountDialogId);
    t.items = {
        {-1, L"Static", L"間口台数", {8, 9, 50, 19}},
        {kWidthCount, L"Edit", L"", {55, 7, 120, 19}, kBorder | kTabStop},
        {kWidthSpin, L"SpinButton", L"", {120, 7, 128, 19}, kSpinSetBuddyInt},
        {-1, L"Static", L"奥行台数", {8, 26, 50, 36}},
        {kDepthCount, L"Edit", L"", {55, 24, 120, 36}, kBorder | kTabStop},
        {kDepthSpin, L"SpinButton", L"", {120, 24, 128, 36}, kSpinSetBuddyInt},
        {host::kIdOk, L"Button", L"OK", {40, 42, 88, 56}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {94, 42, 142, 56}, kTabStop},
    };
    return t;
}

CKikiMove1::CKikiMove1(host::Window* parent) : host::Dialog(KikiMovePitchTemplate(), parent) {}

bool CKikiMove1::OnInit()
{
    (void)host::Dialog::OnInit();
    const std::wstring system = SystemFolder();
    if (system.empty())
        return true;
    const std::wstring table = system + L"\\間口奥行.csv";
    host::StringList pitches;
    if (KxComn_ReadConfigFile(table.c_str(), pitches, 0, nullptr, L"|", 0) != 0) {
        (void)host::ShowMessageBox(Handle(), L"間口奥行.csvがありません。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return true;
    }
    for (const int list : {kiki_move::kWidthPitch, kiki_move::kDepthPitch}) {
        for (const std::wstring& pitch : pitches)
            (void)ctl::Add(Item(list), pitch);
        ctl::Select(Item(list), 0);
    }
    return true;
}

void CKikiMove1::OnAccept()
{
    m_widthPitch = ApiComn_atof(Item(kiki_move::kWidthPitch).Text().c_str());
    m_depthPitch = ApiComn_atof(Item(kiki_move::kDepthPitch).Text().c_str());
    End(host::kIdOk);
}

CKikiMove2::CKikiMove2(host::Window* parent) : host::Dialog(KikiMoveCountTemplate(), parent) {}

bool CKikiMove2::OnInit()
{
    const bool focus = host::Dialog::OnInit();
    const std::pair<int, int> spins[] = {{kiki_move::kWidthSpin, kiki_move::kWidthCount},
                                         {kiki_move::kDepthSpin, kiki_move::kDepthCount}};
    for (const auto& [spin, field] : spins) {
        const host::WindowHandle s = Item(spin);
        if (s.IsNull())
            continue;
        (void)host::Send(s, host::msg::kSpinSetBuddy, Item(field).Value());
        (void)host::Send(s, host::msg::kSpinSetRange32, 1, kiki_move::kMaxCount);
    }
    return focus;
}

void CKikiMove2::ExchangeData(host::DataExchange& exchange)
{
    exchange.Int(kiki_move::kWidthCount, m_widthCount);
    exchange.Int(kiki_move::kDepthCount, m_depthCount);
}

}  // namespace tarvo::equipment::tools

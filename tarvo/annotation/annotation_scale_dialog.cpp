// The annotation-scale dialog 578, its template and the command that shows it.
#include "tarvo/annotation/annotation_scale_dialog.h"

#include "kxcomn/data/settings.h"

#include "hostutil/commands_core.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace scale_ids = tarvo::annotation::anno_scale;
using namespace host::style;

// A custom drawing variable as the dialog reads it: a missing one is off.
bool AnnoScaleVariableIsOn(const wchar_t* name)
{
    std::wstring value;
    if (KxComn_GetCustomVar(name, value) != 0)
        return false;
    // The variable is text: "0" reads as off, "1" and any other nonzero number as on.
    return host::WtoI(value) != 0;
}

// Sets one button and leaves its partner alone, so callers set both radios of a pair.
void CheckAnnoScaleRadio(host::WindowHandle button, bool on)
{
    (void)host::Send(button, host::msg::kButtonSetCheck,
                     static_cast<host::WParam>(on ? host::kChecked : host::kUnchecked));
}

bool AnnoScaleRadioChecked(host::WindowHandle button)
{
    return host::Send(button, host::msg::kButtonGetCheck) == host::kChecked;
}

void SendAnnoScaleSwitch(const wchar_t* command)
{
    (void)hostutil::SendCommandLine(command, true, false, true);
}

}  // namespace

host::DialogTemplate AnnoScaleTemplate()
{
    // Rectangles are left, top, right, bottom in dialog units. kGroup on the first radio of a pair
    // starts a new group, which keeps the two pairs independent: checking a button clears only
    // those in its own group.
    host::DialogTemplate t{.id = scale_ids::kResource,
                           .caption = L"異尺度の設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 176, 112}};
    t.items.push_back({scale_ids::kAnnotativeOn, L"Button", L"有効にする", {14, 16, 90, 26},
                       kButtonAutoRadio | kGroup | kTabStop});
    t.items.push_back({scale_ids::kAnnotativeOff, L"Button", L"無効にする", {92, 16, 166, 26},
                       kButtonAutoRadio});
    // Each group box after its radios, so that it lies under them.
    t.items.push_back({-1, L"Button", L"異尺度", {6, 4, 170, 40}, kButtonGroupBox});
    t.items.push_back({scale_ids::kFollowScaleOn, L"Button", L"自動で呼出す", {14, 56, 90, 66},
                       kButtonAutoRadio | kGroup | kTabStop});
    t.items.push_back({scale_ids::kFollowScaleOff, L"Button", L"自動では呼出さない", {92, 56, 168, 66},
                       kButtonAutoRadio});
    t.items.push_back({-1, L"Button", L"異尺度変更時のスケール変更コマンド", {6, 44, 170, 84},
                       kButtonGroupBox});
    // kGroup here ends the second radio pair's group.
    t.items.push_back({host::kIdOk, L"Button", L"OK", {64, 92, 114, 106},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {120, 92, 170, 106}, kTabStop});
    return t;
}

CAnnoScale::CAnnoScale(host::Window* parent) : host::Dialog(AnnoScaleTemplate(), parent) {}

CAnnoScale::~CAnnoScale() = default;

bool CAnnoScale::OnInit()
{
    const bool result = host::Dialog::OnInit();
    const bool annotative = AnnoScaleVariableIsOn(L"KXANNO");
    // The second radio gets the negated value, so exactly one of the pair starts checked, even
    // when the variable is missing.
    CheckAnnoScaleRadio(Item(scale_ids::kAnnotativeOn), annotative);
    CheckAnnoScaleRadio(Item(scale_ids::kAnnotativeOff), !annotative);
    const bool followScale = AnnoScaleVariableIsOn(L"KXSCALE");
    CheckAnnoScaleRadio(Item(scale_ids::kFollowScaleOn), followScale);
    CheckAnnoScaleRadio(Item(scale_ids::kFollowScaleOff), !followScale);
    return result;
}

void CAnnoScale::OnAccept()
{
    // Both choices are read before End, while the dialog's controls still exist. Only the "on"
    // radios are asked; an unchecked one means off.
    const bool followScale = AnnoScaleRadioChecked(Item(scale_ids::kFollowScaleOn));
    const bool annotative = AnnoScaleRadioChecked(Item(scale_ids::kAnnotativeOn));
    End(host::kIdOk);
    // Both are always sent, the scale-change switch first: their handlers compare with the
    // drawing's own state.
    SendAnnoScaleSwitch(followScale ? L"KX_CHGESCALE_ON" : L"KX_CHGESCALE_OFF");
    // With follow-scale on and annotative off, the queue receives KX_CHGESCALE_ON and then
    // KX_ANNOSCALE_OFF.
    SendAnnoScaleSwitch(annotative ? L"KX_ANNOSCALE_ON" : L"KX_ANNOSCALE_OFF");
}

void AnnoScale_Command()
{
    // The result of the modal run is not needed: OnAccept has already queued the commands, and a
    // cancel does not pass through it.
    CAnnoScale dialog(&host::MainFrame());
    (void)dialog.RunModal();
}

/*
 * Runs the modeless check dialog through one module-wide slot that both owns the dialog object and
 * tells whether its window is open. OpenCheckDialog fills the slot, dismissal clears only the open
 * pointer, and the object itself lives on until the next opening or ReleaseCheckDialog. Inside the
 * dialog the marking colour is held twice, as index text for the check and as RGB for the swatch,
 * and both change together. Button clicks go to the colour passes with the dialog's build.
 */
#include "AddIn/WireBundle/common/check_dialog.h"

#include "AddIn/WireBundle/common/color_marks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/screen_metrics.h"

#include <memory>

namespace wirebundle {

namespace {

using namespace host::style;

// Order is swatch, run, clear. Template, data exchange and message handling all take the ids from
// here, so a changed number stays consistent across them.
constexpr CheckDialogIds kGeneralCheckIds{241, 242, 211};
constexpr CheckDialogIds kCustomerCheckIds{217, 396, 359};
constexpr host::Rgb kPureRed{255, 0, 0};

// The module's one dialog: owned here, reachable while open. Main thread only.
struct CheckDialogSlot {
    std::unique_ptr<CCheckDlg> owned;
    // Points into owned while the window is open and is null after dismissal, when owned may still
    // hold the closed dialog.
    CCheckDlg* open = nullptr;
};
CheckDialogSlot& Slot()
{
    static CheckDialogSlot slot;
    return slot;
}

}  // namespace

const CheckDialogIds& CheckDialogIdsOf(BuildKind build)
{
    return build == BuildKind::General ? kGeneralCheckIds : kCustomerCheckIds;
}

host::DialogTemplate CheckDialogTemplate(BuildKind build)
{
    const CheckDialogIds& ids = CheckDialogIdsOf(build);
    host::DialogTemplate t{.id = 0,
                           .caption = L"設定確認",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 153, 43}};
    // The explanation takes two lines.
    t.items.push_back(
        {-1, L"Static", L"幹線番号が設定されていない経路を表示します。", {6, 3, 147, 23}});
    t.items.push_back({ids.swatch, L"Button", L"", {6, 25, 36, 39}, kButtonOwnerDraw | kTabStop});
    t.items.push_back({ids.run, L"Button", L"実行", {62, 25, 102, 39}, kTabStop});
    t.items.push_back({ids.clear, L"Button", L"クリア", {106, 25, 146, 39}, kTabStop});
    return t;
}

int RgbToColorIndex(host::Rgb rgb, std::wstring* indexText)
{
    // The match is the nearest index, so converting an RGB colour to an index and back need not
    // give the same colour.
    const int index = host::NearestColorIndex(rgb);
    if (indexText != nullptr)
        *indexText = host::Format(L"%d", index);
    return index;
}

host::Rgb ColorIndexToRgb(int colorIndex)
{
    return host::AciToRgb(colorIndex);
}

CCheckDlg* OpenCheckDialog(BuildKind build, host::Window* owner)
{
    CheckDialogSlot& slot = Slot();
    if (slot.open != nullptr) {
        (void)slot.open->Handle().PlaceEx(host::PlaceAtTop(), {},
                                          host::place::kNoMove | host::place::kNoSize);
        (void)slot.open->Handle().Show(host::ShowCommand::Show);
        return slot.open;
    }
    // Replaces a dialog closed earlier, whose object was kept until now. Deleting it at dismissal
    // would destroy it while its own OnDismiss is still running.
    slot.owned = std::make_unique<CCheckDlg>(build, owner);
    if (!slot.owned->CreateModeless(owner)) {
        slot.owned.reset();
        return nullptr;
    }
    // Set only after the window exists, so a failed creation leaves the slot empty and the next
    // call tries again.
    slot.open = slot.owned.get();
    (void)slot.open->Handle().Show(host::ShowCommand::Show);
    return slot.open;
}

CCheckDlg* CurrentCheckDialog()
{
    return Slot().open;
}

void ReleaseCheckDialog()
{
    CheckDialogSlot& slot = Slot();
    // The window is ended before its object is destroyed. The pointer is cleared afterwards in
    // either case, which also covers a window that no longer exists.
    if (slot.open != nullptr && slot.open->Handle().Exists())
        slot.open->End(host::kIdCancel);
    slot.open = nullptr;
    slot.owned.reset();
}

}  // namespace wirebundle

CCheckDlg::CCheckDlg(wirebundle::BuildKind build, host::Window* owner)
    : host::Dialog(wirebundle::CheckDialogTemplate(build), owner), m_build(build), m_owner(owner)
{
}

CCheckDlg::~CCheckDlg()
{
    // The comparison keeps the destruction of one dialog from clearing the slot of another.
    if (wirebundle::Slot().open == this)
        wirebundle::Slot().open = nullptr;
}

void CCheckDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(wirebundle::CheckDialogIdsOf(m_build).swatch, m_swatch);
}

bool CCheckDlg::OnInit()
{
    // Each newly made dialog starts from red again; a colour chosen in an earlier one is not
    // carried over.
    m_markingRgb = wirebundle::kPureRed;
    (void)wirebundle::RgbToColorIndex(m_markingRgb, &m_markingText);
    const bool result = host::Dialog::OnInit();
    m_swatch.SetColor(m_markingRgb);
    Place();
    return result;
}

// Without a living owner window the dialog stays where it was created. Size is kept in both
// builds; only the position is computed.
void CCheckDlg::Place()
{
    if (m_owner == nullptr || !m_owner->Handle().Exists())
        return;
    const host::RectPx owner = m_owner->Handle().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    const int width = own.right - own.left, height = own.bottom - own.top;
    int left = 0, top = 0;
    if (m_build == wirebundle::BuildKind::General) {
        // Beside the owner on its right, or on its left when that would reach the work area's edge.
        top = owner.top;
        // With a dialog 300 wide on a screen 1920 wide, an owner spanning 100 to 500 gives left =
        // 500. An owner spanning 1300 to 1700 would need 2000, so left = 1300 - 300 = 1000.
        left = owner.right + width < host::ScreenSizePx().cx ? owner.right : owner.left - width;
    } else {
        // Centred over the owner: the same 300 wide dialog over 100 to 500 gives 100 + (400 - 300)
        // / 2 = 150.
        left = owner.left + ((owner.right - owner.left) - width) / 2;
        top = owner.top + ((owner.bottom - owner.top) - height) / 2;
    }
    (void)Handle().Place({left, top, left + width, top + height});
}

void CCheckDlg::ChooseColor()
{
    const std::optional<int> chosen = host::PickColorIndex(host::WtoI(m_markingText), false);
    // A cancelled choice leaves text, RGB and swatch as they were; the focus returns to the swatch
    // either way.
    if (chosen) {
        m_markingText = host::Format(L"%d", *chosen);
        m_markingRgb = wirebundle::ColorIndexToRgb(*chosen);
        m_swatch.SetColor(m_markingRgb);
    }
    (void)Item(wirebundle::CheckDialogIdsOf(m_build).swatch).TakeFocus();
}

void CCheckDlg::OnDismiss()
{
    if (wirebundle::Slot().open == this)
        wirebundle::Slot().open = nullptr;
    host::Dialog::OnDismiss();
}

host::LResult CCheckDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Clicks on the three own buttons end here with 0; other controls, such as the cancel id, go
    // on to the base dialog.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const wirebundle::CheckDialogIds& ids = wirebundle::CheckDialogIdsOf(m_build);
        const int control = static_cast<int>(host::LowWord(m.wParam));
        if (control == ids.swatch) {
            ChooseColor();
            return 0;
        }
        if (control == ids.run) {
            wirebundle::CheckTrunkNumbers(m_build, host::WtoI(m_markingText));
            return 0;
        }
        if (control == ids.clear) {
            wirebundle::RecoverMarkedColors(m_build);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/palette/dim_text_style.h"
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/settings/fitting_scale.h"
#include "AddIn/KXIsoPipe/shared/activate_drawing.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/font_object.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace {

namespace ids = kxisopipe::palette;

constexpr wchar_t kIsoSection[] = L"ISOMETRIC";
constexpr wchar_t kDimSection[] = L"寸法線";
constexpr host::WParam kEscape = 27;

// Ends a running command first, leaves the focus where it is, and runs in the current drawing.
void Send(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, true);
}

// The text of the list's chosen item; empty when none is chosen.
std::wstring ChosenText(host::WindowHandle list)
{
    const auto row = host::Send(list, host::msg::kComboGetCurSel);
    if (row < 0)
        return {};
    const auto length =
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(row));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(row),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

const wchar_t* CommandOfButton(int id)
{
    switch (id) {
        case ids::kSingleDim:
            return L"KX_ISO_DIM";
        case ids::kSign45:
            return L"KX_ISO_45SIGN";
        case ids::kReverse:
            return L"KX_ISO_PARTS_REVERSE";
        case ids::kRecover:
            return L"KX_ISO_RECOVER";
        case ids::kHide:
            return L"KX_ISO_HIDE";
        case ids::kNote:
            return L"KX_ISO_ANNO";
        case ids::kPartsList:
            return L"KX_ISO_BUHIN";
        case ids::kBalloon:
            return L"KX_ISO_BALLOON";
        case ids::kStretch:
            return L"KX_ISO_STRETCH";
        case ids::kTextSide:
            return L"KX_ISO_DIMTAD";
        default:
            return nullptr;
    }
}

}  // namespace

CViewInfDlg::CViewInfDlg(host::Window* parent)
    : host::Dialog(kxisopipe::ViewInfDialogTemplate(), parent)
{
    // The construction values; the dimension commands read the settings over them.
    m_dims.arrowType = 4;
    m_dims.textHeight = 100;
    m_dims.textGap = 50;
    m_dims.extensionGap = 100;
    m_dims.dotSize = 50;
    m_dims.fixedExtension = 0;
    m_dims.extensionLength = 500;
    m_dims.widthFactor = 0.8;
    m_dims.textDirection = 2;
}

CViewInfDlg::~CViewInfDlg() = default;

int CViewInfDlg::GetViewDir() const
{
    if (m_viewCombo.Handle().IsNull())
        return -1;
    const int chosen = m_viewCombo.Selection();
    return chosen < 0 ? -1 : chosen;
}

double CViewInfDlg::GetFittingScale()
{
    TakeControls();
    return host::WtoF(m_fittingScaleText);
}

bool CViewInfDlg::IsDimPosChange() const
{
    return !Item(ids::kDimPosChange).IsNull() && Checked(ids::kDimPosChange);
}

bool CViewInfDlg::GetMeasuredDecimals(int* decimals) const
{
    const host::WindowHandle list = Item(ids::kDecimals);
    if (list.IsNull() || Item(ids::kMeasured).IsNull() || !Checked(ids::kMeasured))
        return false;
    if (decimals != nullptr)
        *decimals = host::WtoI(ChosenText(list));
    return true;
}

void CViewInfDlg::EnableDimControls(bool enable)
{
    (void)Item(ids::kDimPosChange).Enable(enable);
    (void)Item(ids::kRotate).Enable(enable);
}

bool CViewInfDlg::ReadDimSettings()
{
    bool present = false;
    const kxisopipe::IsoDimSettings read = kxisopipe::LoadIsoDimSettings(CDrag::scale(), &present);
    if (!present)
        return false;
    m_dims = read;
    return true;
}

void CViewInfDlg::WriteDimSettings() const
{
    (void)kxisopipe::WriteIsoDimSettings(m_dims);
}

std::optional<bool> CViewInfDlg::AutoBalloonChecked() const
{
    if (Handle().IsNull() || Item(ids::kAutoBalloon).IsNull())
        return std::nullopt;
    return Checked(ids::kAutoBalloon);
}

bool CViewInfDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

void CViewInfDlg::TakeControls()
{
    if (Handle().IsNull())
        return;
    m_fittingScaleText = Item(ids::kFittingScale).Text();
    m_scaleText = Item(ids::kScaleEdit).Text();
    m_scaleChoice = Checked(ids::kScaleRadio) ? 0 : -1;
    m_viewIcon = m_viewCombo.ChosenIconId();
}

host::WindowHandle CViewInfDlg::AddControl(int id, const wchar_t* cls, const wchar_t* text,
                                           const host::RectPx& rect, unsigned style)
{
    const host::WindowHandle control =
        host::NewWindow({.className = cls,
                         .text = text,
                         .style = style | host::style::kChild | host::style::kVisible,
                         .rect = rect,
                         .parent = Handle(),
                         .id = id});
    if (!control.IsNull())
        host::SetWindowFont(control, host::DefaultGuiFont());
    return control;
}

void CViewInfDlg::Grow(int heightPx)
{
    host::RectPx r = Handle().PlacedRect();
    r.bottom += heightPx;
    (void)Handle().Place(r);
}

void CViewInfDlg::ArrangeBalloonControls()
{
    const host::RectPx list = Item(ids::kPartsList).PlacedRect();
    const host::RectPx create = Item(ids::kCreate).PlacedRect();
    const int w = list.right - list.left;
    const int h = list.bottom - list.top;
    const int x = list.left;
    const int t = create.top - 7;
    (void)Item(ids::kCreate).Place({x, t, x + w, t + h});
    (void)Item(ids::kPartsList).Place({x, t + h, x + w, t + 2 * h});
    (void)AddControl(ids::kBalloon, L"Button", L"ﾊﾞﾙｰﾝ", {x + 30, t + 2 * h, x + w, t + 3 * h},
                     host::style::kButtonPush | host::style::kTabStop);
    (void)AddControl(ids::kAutoBalloon, L"Button", L"自動", {x - 12, t + 2 * h, x + 28, t + 3 * h},
                     host::style::kButtonAutoCheckBox | host::style::kTabStop);
}

void CViewInfDlg::AddMeasuredControls()
{
    const int a = Item(ids::kDimGroup).PlacedRect().bottom;
    const int b = Item(ids::kHide).PlacedRect().right;
    (void)AddControl(ids::kMeasured, L"Button", L"計測値を使用", {b - 16, a, b + 80, a + 23},
                     host::style::kButtonAutoCheckBox | host::style::kTabStop);
    // The list is made before its label, whose box reaches under the list's left edge, so that
    // the list stays in front of it.
    const host::WindowHandle list =
        AddControl(ids::kDecimals, L"ComboBox", L"", {b + 28, a + 24, b + 70, a + 100},
                   host::style::kComboDropList | host::style::kVScroll | host::style::kTabStop);
    (void)AddControl(ids::kDecimalsLabel, L"Static", L"小数桁：", {b - 16, a + 28, b + 40, a + 50},
                     0);
    for (int digits = 0; digits <= 8; ++digits)
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(std::to_wstring(digits).c_str()));
    // The number after the first comma chooses the item; the value's "ON" ticks the box.
    const std::wstring stored = KxComn_readConfig(nullptr, kIsoSection, L"DIMDEC");
    const std::size_t comma = stored.find(L',');
    const int item = comma == std::wstring::npos ? 0 : host::WtoI(stored.substr(comma + 1));
    (void)host::Send(list, host::msg::kComboSetCurSel, static_cast<host::WParam>(item));
    const bool on = stored.starts_with(L"ON");
    (void)host::Send(Item(ids::kMeasured), host::msg::kButtonSetCheck,
                     on ? host::kChecked : host::kUnchecked);
    (void)list.Enable(on);
    Grow(40);
}

bool CViewInfDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    kxaddin::MoveToViewCorner(Handle());
    for (int hidden : {ids::kScaleRadio, ids::kScaleEdit, ids::kNote})
        (void)Item(hidden).Show(host::ShowCommand::Hide);
    (void)host::Send(Item(ids::kScaleRadio), host::msg::kButtonSetCheck, host::kChecked);
    (void)Item(ids::kScaleEdit).SetText(m_scaleText);
    if (m_viewCombo.PreSubclassWindow(Handle(), ids::kViewCombo)) {
        for (unsigned icon : ids::kViewIcons)
            (void)m_viewCombo.AddIcon(icon);
        (void)m_viewCombo.SetSelection(0);
    }
    EnableDimControls(false);

    std::wstring folder;
    if (KxComn_GetSystemPath(folder)) {
        if (!folder.ends_with(L'\\'))
            folder += L'\\';
        m_settingsPath = folder + L"KxConfig.ini";
        const std::wstring scale =
            KxComn_readConfig(nullptr, kIsoSection, L"PARTS_SCALE").substr(0, 255);
        if (!scale.empty())
            m_fittingScaleText = scale;
    }
    (void)Item(ids::kFittingScale).SetText(m_fittingScaleText);

    if (!kxisopipe::WantsPartsListCommand()) {
        (void)Item(ids::kPartsList).Enable(false);
        (void)Item(ids::kPartsList).Show(host::ShowCommand::Hide);
    }
    if (!kxisopipe::WantsStretchCommands()) {
        (void)Item(ids::kStretch).Enable(false);
        (void)Item(ids::kStretch).Show(host::ShowCommand::Hide);
    }
    if (kxisopipe::WantsBalloonCommand())
        ArrangeBalloonControls();
    (void)host::Send(Item(ids::kDimPosChange), host::msg::kButtonSetCheck, host::kChecked);
    if (kxisopipe::UsesTextDirection()) {
        const std::wstring direction = KxComn_readConfig(nullptr, kIsoSection, L"DIMTAD");
        if (!direction.empty())
            m_dims.textDirection = host::WtoI(direction);
    }
    const host::RectPx group = Item(ids::kDimGroup).PlacedRect();
    const host::RectPx autoDim = Item(ids::kAutoDim).PlacedRect();
    const int width = autoDim.right - autoDim.left + 160;
    (void)AddControl(ids::kTextSide, L"Button", L"寸法値の垂直方向を上⇔下側に変更",
                     {group.left, group.bottom + 4, group.left + width,
                      group.bottom + 4 + autoDim.bottom - autoDim.top},
                     host::style::kButtonPush | host::style::kTabStop);
    Grow(20);
    if (kxisopipe::DimDecimalsOn())
        AddMeasuredControls();
    (void)kxisopipe::EnsureIsoDimTextStyle();
    return true;
}

void CViewInfDlg::OnCreate()
{
    TakeControls();
    if (!m_settingsPath.empty()) {
        (void)KxComn_writeConfig(
            kIsoSection, L"PARTS_SCALE",
            kxisopipe::FittingScaleStored(host::WtoF(m_fittingScaleText)).c_str(), nullptr);
        std::wstring decimals = L"OFF";
        if (const host::WindowHandle list = Item(ids::kDecimals); !list.IsNull())
            decimals =
                std::wstring(Checked(ids::kMeasured) ? L"ON" : L"OFF") + L"," + ChosenText(list);
        (void)KxComn_writeConfig(kIsoSection, L"DIMDEC", decimals.c_str(), nullptr);
    }
    kxisopipe::ActivateDrawing();  // the command sent next runs in the drawing
    Send(L"KX_ISO_PIPE_GO");
}

void CViewInfDlg::OnMeasuredToggled()
{
    (void)Item(ids::kDecimals).Enable(Checked(ids::kMeasured));
}

void CViewInfDlg::OnCommand(int id, int code)
{
    if (id == ids::kFittingScale) {
        if (code == host::notify::kEditKillFocus) {
            TakeControls();
            m_fittingScaleText = kxisopipe::FittingScaleShown(m_fittingScaleText);
            (void)Item(ids::kFittingScale).SetText(m_fittingScaleText);
        }
        return;
    }
    if (code != host::notify::kButtonClicked)
        return;
    switch (id) {
        case ids::kAutoDim:
            Send(L"KX_ISO_AUTO_DIM");
            return;
        case ids::kCreate:
            OnCreate();
            return;
        case ids::kRotate:
            m_rotation += 90.0;
            if (m_rotation >= 360.0)
                m_rotation = 0.0;
            return;
        case ids::kDimConfig: {
            const host::ModuleHandle previous =
                host::SetCurrentResourceModule(kxaddin::ResourceModule());
            (void)KxComn_writeConfig(kDimSection, L"アイソメ寸法", L"1", nullptr);
            Send(L"KX_DIM_CONFIG");
            (void)host::SetCurrentResourceModule(previous);
            return;
        }
        case ids::kMeasured:
            OnMeasuredToggled();
            return;
        default:
            break;
    }
    if (const wchar_t* command = CommandOfButton(id)) {
        kxisopipe::ActivateDrawing();  // the command sent next runs in the drawing
        Send(command);
    }
}

void CViewInfDlg::OnDismiss()
{
    // A running interactive dimension or hidden-line drag ends with the palette.
    if (kxisopipe::Iso().dragRunning)
        (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         kEscape);
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult CViewInfDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == ids::kShowAgain) {
        (void)Handle().Show(host::ShowCommand::Normal);
        (void)Handle().PlaceEx(host::PlaceAtTop(), {}, host::place::kNoMove | host::place::kNoSize);
        return 0;
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id != host::kIdOk && id != host::kIdCancel) {
            OnCommand(id, static_cast<int>(host::HighWord(m.wParam)));
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

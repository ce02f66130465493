// The automatic routing dialog: its opening in both modes, the pattern buttons, the run button
// and the run state it keeps, the distance list and the remembered settings.
#include "tarvo/addin/autoroute/autoroute_dialog.h"

#include "tarvo/addin/autoroute/autoroute_icons.h"
#include "tarvo/addin/autoroute/autoroute_run.h"
#include "tarvo/addin/autoroute/autoroute_state.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"

#include "kxcomn/data/combo_box_numbers.h"

#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"
#include "host/ui/view.h"

#include <algorithm>

namespace tarvo::addin::autoroute {
namespace {

namespace dialogIds = dialog_ids;
namespace ctl = tarvo::duct::controls;

constexpr int kPatternIds[] = {dialogIds::kGeneral, dialogIds::kY45, dialogIds::kRefrigerant};
constexpr int kAllControls[] = {dialogIds::kPatternGroup,   dialogIds::kGeneralCaption, dialogIds::kY45Caption,
                                dialogIds::kRefrigerantCaption, dialogIds::kPriorityGroup,
                                dialogIds::kScaleCaption,   dialogIds::kDistanceCaption, dialogIds::kPipeHeight,
                                dialogIds::kFixtureHeight,  dialogIds::kGeneral,        dialogIds::kY45,
                                dialogIds::kRefrigerant,    dialogIds::kDistance,       dialogIds::kScale,
                                dialogIds::kRun,            dialogIds::kWithVertical,   dialogIds::kWithoutVertical};
constexpr wchar_t kGeneralTip[] = L"一般/TYで接続する";
constexpr wchar_t kY45Tip[] = L"Y＋４５で接続する";
constexpr double kDefaultDistance = 500.0;
constexpr int kCompactDistance = 300;

struct AutoRouteDialogSlots {
    std::unique_ptr<CAutoRoute> open;
    // A dialog closed from its own handler waits here until it is safe to delete.
    std::unique_ptr<CAutoRoute> closed;
};

AutoRouteDialogSlots& DialogSlots()
{
    static AutoRouteDialogSlots slots;
    return slots;
}

double NumberOrDefault(const std::wstring& text, double fallback)
{
    return text.empty() ? fallback : host::WtoF(text);
}

host::RectPx MovedTo(const host::RectPx& rect, host::PointPx topLeft)
{
    return {topLeft.x, topLeft.y, topLeft.x + (rect.right - rect.left),
            topLeft.y + (rect.bottom - rect.top)};
}

}  // namespace

CAutoRoute::CAutoRoute(host::Window* parent, Mode mode)
    : host::Dialog(AutoRouteTemplate(), parent), m_mode(mode)
{
}

CAutoRoute::~CAutoRoute()
{
    if (Handle().Exists())
        (void)Handle().Destroy();
    for (const host::IconHandle icon : m_icons)
        if (icon != host::kNoIcon)
            (void)host::DestroyIcon(icon);
}

int CAutoRoute::Pattern() const
{
    if (m_mode == Mode::Compact)
        return m_modePattern;
    for (int i = 0; i < 3; ++i)
        if (ctl::IsChecked(Item(kPatternIds[i])))
            return i + 1;
    return 0;
}

double CAutoRoute::Distance() const
{
    return NumberOrDefault(Item(dialogIds::kDistance).Text(), kDefaultDistance);
}

AutoRouteRequest CAutoRoute::CurrentRequest() const
{
    return {Pattern(), Distance(), NumberOrDefault(m_scaleText, 1.0), m_priority, m_vertical};
}

void CAutoRoute::EnableControls(bool enable)
{
    for (const int id : kAllControls)
        ctl::Enable(Item(id), enable);
}

void CAutoRoute::SaveSettings() const
{
    AutoRouteSettings& kept = RememberedAutoRouteSettings();
    kept.pattern = Pattern();
    kept.distances.clear();
    const host::WindowHandle list = Item(dialogIds::kDistance);
    for (int i = 0; i < ctl::Count(list); ++i)
        if (const std::wstring item = ctl::ItemText(list, i); !item.empty())
            kept.distances.push_back(host::WtoI(item));
    kept.priority = m_priority;
    kept.scale = NumberOrDefault(m_scaleText, 1.0);
    kept.window = Handle().PlacedRect();
    kept.vertical = m_vertical;
}

bool CAutoRoute::OnInit()
{
    const bool result = host::Dialog::OnInit();
    AutoRouteSettings& kept = RememberedAutoRouteSettings();
    for (int i = 0; i < 3; ++i) {
        m_icons[i] = AutoRoutePatternIcon(i + 1, false);
        (void)host::Send(Item(kPatternIds[i]), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_icons[i]));
    }
    if (m_mode == Mode::Compact)
        kept.distances.push_back(kCompactDistance);
    if (kept.pattern != 2 && kept.pattern != 3)
        kept.pattern = 1;
    ctl::SetCheck(Item(kPatternIds[kept.pattern - 1]), true);
    const host::WindowHandle list = Item(dialogIds::kDistance);
    if (!kept.distances.empty()) {
        ctl::Reset(list);
        for (const int distance : kept.distances)
            (void)ctl::Add(list, host::Format(L"%d", distance));
        if (ctl::Count(list) > 0)
            ctl::Select(list, 0);
    }
    m_priority = kept.priority;
    m_scaleText = host::Format(L"%.1f", kept.scale);
    PlaceAtStart();
    m_vertical = kept.vertical;
    (void)TransferData(false);
    ctl::Show(Item(dialogIds::kScale), false);
    ctl::Show(Item(dialogIds::kScaleCaption), false);
    ctl::Show(Item(dialogIds::kCancel), false);
    if (m_mode == Mode::Compact)
        LayOutCompact();
    return result;
}

void CAutoRoute::PlaceAtStart()
{
    const host::RectPx placed = Handle().PlacedRect();
    const host::RectPx& kept = RememberedAutoRouteSettings().window;
    host::PointPx topLeft{kept.left, kept.top};
    if (kept == host::RectPx{}) {
        const host::View* view = host::MainFrame().ActiveView();
        if (view == nullptr)
            return;
        const host::RectPx area = view->Handle().ScreenRect();
        topLeft = {area.left, area.top};
    }
    (void)Handle().Place(MovedTo(placed, topLeft));
}

void CAutoRoute::LayOutCompact()
{
    for (const host::WindowHandle child : Handle().Children())
        ctl::Show(child, false);
    const host::WindowHandle general = Item(dialogIds::kGeneral);
    const host::WindowHandle y45 = Item(dialogIds::kY45);
    for (int i = 0; i < 2; ++i) {
        m_icons[3 + i] = AutoRoutePatternIcon(i + 1, true);
        (void)host::Send(Item(kPatternIds[i]), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_icons[3 + i]));
        ctl::SetCheck(Item(kPatternIds[i]), false);
        ctl::Show(Item(kPatternIds[i]), true);
    }
    const host::SizePx button = general.ClientRect().Size();
    (void)general.Place(host::MakeRectPx({4, 4}, button));
    const host::RectPx second = host::MakeRectPx({4 + button.cx + 4, 4}, button);
    (void)y45.Place(second);
    const host::WindowHandle pipe = Item(dialogIds::kPipeHeight);
    const host::WindowHandle fixture = Item(dialogIds::kFixtureHeight);
    const host::SizePx pipeSize = pipe.PlacedRect().Size();
    const host::SizePx fixtureSize = fixture.PlacedRect().Size();
    const int radioTop = second.top + button.cy / 2;
    const host::RectPx pipeRect = host::MakeRectPx({second.right + 12, radioTop}, pipeSize);
    const host::RectPx fixtureRect =
        host::MakeRectPx({pipeRect.right + 4, radioTop}, fixtureSize);
    (void)pipe.Place(pipeRect);
    (void)fixture.Place(fixtureRect);
    ctl::Show(pipe, true);
    ctl::Show(fixture, true);
    const host::RectPx group{second.right + 4, second.top, fixtureRect.right + 2,
                             fixtureRect.bottom + 8};
    (void)Item(dialogIds::kPriorityGroup).Place(group);
    ctl::Show(Item(dialogIds::kPriorityGroup), true);
    // The client area ends 8 right of and 6 below the second button, then widens by the group.
    const host::RectPx outer = Handle().PlacedRect();
    const host::RectPx client = Handle().ClientRect();
    const int frameX = (outer.right - outer.left) - client.right;
    const int frameY = (outer.bottom - outer.top) - client.bottom;
    const int width = second.right + 8 + (group.right - group.left) + 4 + frameX;
    const int height = std::max(second.bottom, group.bottom) + 6 + frameY;
    (void)Handle().Place({outer.left, outer.top, outer.left + width, outer.top + height});
    m_tips = std::make_unique<host::ToolTip>();
    if (m_tips->Create(Handle())) {
        (void)m_tips->AddTool({host::kToolIdIsWindow, Handle(), general.Value(), {}, kGeneralTip});
        (void)m_tips->AddTool({host::kToolIdIsWindow, Handle(), y45.Value(), {}, kY45Tip});
    }
}

void CAutoRoute::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(dialogIds::kScale, m_scaleText);
    exchange.Radio(dialogIds::kPipeHeight, m_priority);
    exchange.Radio(dialogIds::kWithVertical, m_vertical);
}

void CAutoRoute::OnPatternClicked(int id)
{
    (void)TransferData(true);
    m_vertical = id == dialogIds::kRefrigerant ? 1 : 0;
    (void)TransferData(false);
    if (m_mode != Mode::Compact)
        return;
    ctl::SetCheck(Item(id), true);
    m_mode = Mode::Full;
    m_modePattern = Pattern();
    m_mode = Mode::Compact;
    (void)host::Post(Handle(), host::msg::kCommand,
                     host::MakeWParam(dialogIds::kRun, host::notify::kButtonClicked),
                     Item(dialogIds::kRun).AsLParam());
    ctl::SetCheck(Item(dialogIds::kGeneral), false);
    ctl::SetCheck(Item(dialogIds::kY45), false);
}

void CAutoRoute::OnDistanceKillFocus()
{
    const host::WindowHandle list = Item(dialogIds::kDistance);
    const std::wstring text = list.Text();
    if (text.empty() || ctl::FindPrefix(list, text) >= 0)
        return;
    ctl::Select(list, ctl::AddNumber(list, text, 0));
}

void CAutoRoute::OnAccept()
{
    EnableControls(false);
    (void)TransferData(true);
    const AutoRouteRequest current = CurrentRequest();
    if (m_runState == 0) {
        m_runState = 1;
        m_last = current;
        (void)ShowPipeViewOnce();
        (void)ApiComn_sendCommand(L"KX_AUTOROUTE_RUN", false, true, false);
        return;
    }
    if (current == m_last)
        return;
    m_runState = 2;
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    m_last = current;
    (void)ApiComn_sendCommand(L"KX_AUTOROUTE_REDRAW", false, true, false);
}

void CAutoRoute::OnDismiss()
{
    ResetAutoRoute();
    (void)TransferData(true);
    SaveSettings();
    m_settingsSaved = true;
    AutoRouteDialogSlots& slots = DialogSlots();
    if (slots.open.get() == this)
        slots.closed = std::move(slots.open);
    (void)Handle().Destroy();
}

bool CAutoRoute::PreTranslate(host::Message& m)
{
    if (m_tips && m_tips->Handle().Exists())
        m_tips->RelayEvent(m);
    return host::Dialog::PreTranslate(m);
}

host::LResult CAutoRoute::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case host::msg::kDestroy:
            // Saved once, while the controls still hold what the user left in them.
            if (!m_settingsSaved) {
                (void)TransferData(true);
                SaveSettings();
                m_settingsSaved = true;
            }
            break;
        case host::msg::kCommand: {
            const int id = host::LowWord(m.wParam);
            const int code = host::HighWord(m.wParam);
            if (code == host::notify::kButtonClicked &&
                std::ranges::find(kPatternIds, id) != std::end(kPatternIds))
                OnPatternClicked(id);
            else if (id == dialogIds::kDistance && code == host::notify::kComboKillFocus)
                OnDistanceKillFocus();
            break;
        }
        default: break;
    }
    return host::Dialog::OnMessage(m);
}

CAutoRoute* AutoRouteDialog()
{
    CAutoRoute* dialog = DialogSlots().open.get();
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

bool OpenAutoRouteDialog(CAutoRoute::Mode mode)
{
    AutoRouteDialogSlots& slots = DialogSlots();
    slots.closed.reset();
    if (CAutoRoute* open = AutoRouteDialog()) {
        open->EnableControls(true);
        (void)open->Handle().TakeFocus();
        return true;
    }
    slots.open = std::make_unique<CAutoRoute>(&host::MainFrame(), mode);
    if (!slots.open->CreateModeless(&host::MainFrame())) {
        // A dialog without its window is of no use: it is not kept.
        slots.open.reset();
        return false;
    }
    (void)slots.open->Handle().Show(host::ShowCommand::Normal);
    return true;
}

void CloseAutoRouteDialog()
{
    DialogSlots() = {};
}

}  // namespace tarvo::addin::autoroute

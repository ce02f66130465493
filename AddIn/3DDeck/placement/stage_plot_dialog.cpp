#include "AddIn/3DDeck/placement/stage_plot_dialog.h"

#include "AddIn/3DDeck/app/deck_state.h"
#include "AddIn/3DDeck/generation/stage_generation.h"
#include "AddIn/3DDeck/placement/stage_plot_template.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/input_checks.h"
#include "aecutil/aec_objects_core.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"

#include "host/base/modules.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/view.h"

#include <cwchar>
#include <numbers>

namespace deck {

namespace {

namespace plids = plot_ids;

constexpr wchar_t kStageHeightPrompt[] = L"\n高さを設定する躯体要素を選択";
constexpr wchar_t kStageNoMemberData[] = L"\nERROR:ＡＤＴオブジェクト情報を取得できませんでした\n";
constexpr wchar_t kBadHeightMessage[] = L"設置高さを正しく入力して下さい。　";
constexpr wchar_t kBadStageAngleMessage[] = L"角度を正しく入力して下さい。　";
constexpr int kStageTurnImageWidth = 16;

// Gives the drawing the focus back after a button of the window was pressed.
void ActivateStageDrawing()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
}

std::wstring StagePlotNumber(const wchar_t* format, double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), format, value);
    return buffer;
}

void StagePlotWarning(host::WindowHandle owner, const wchar_t* text)
{
    (void)host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

}  // namespace

PlacementOutline StageOutline()
{
    return PlacementOutline{Stage().width, Stage().depth, 0, 0, 0, 0};
}

CStagePlotDlg::CStagePlotDlg(host::Window* parent) : host::Dialog(StagePlotTemplate(), parent) {}

CStagePlotDlg::~CStagePlotDlg()
{
    if (Handle().Exists())
        (void)Handle().Destroy();
}

void CStagePlotDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(plids::kHeight, heightText);
    exchange.Text(plids::kAngle, angleText);
}

bool CStagePlotDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    SetUpTurnButtons();
    SetUpToolTips();
    PlaceOverView();
    return true;
}

void CStagePlotDlg::SetUpTurnButtons()
{
    RegisterStagePlotBitmap(host::ThisModule());
    if (host::LoadModuleImageList(m_turnImages, host::ThisModule(), plids::kTurnBitmap,
                                  kStageTurnImageWidth, {255, 255, 255}) < 2)
        return;
    (void)host::Send(Item(plids::kTurnLeft), host::msg::kButtonSetImage, 0,
                     static_cast<host::LParam>(m_turnImages.ExtractIcon(1)));
    (void)host::Send(Item(plids::kTurnRight), host::msg::kButtonSetImage, 0,
                     static_cast<host::LParam>(m_turnImages.ExtractIcon(0)));
}

void CStagePlotDlg::SetUpToolTips()
{
    if (!m_toolTip.Create(Handle()))
        return;
    const std::pair<int, const wchar_t*> tips[] = {{plids::kPickHeight, L"設置高さ取得"},
                                                   {plids::kTurnLeft, L"左90°回転"},
                                                   {plids::kTurnRight, L"右90°回転"}};
    for (const auto& [id, text] : tips) {
        host::ToolInfo tool;
        tool.flags = host::kToolIdIsWindow;
        tool.window = Handle();
        tool.id = Item(id).Value();
        tool.text = text;
        (void)m_toolTip.AddTool(tool);
    }
}

void CStagePlotDlg::PlaceOverView()
{
    host::View* view = host::MainFrame().ActiveView();
    if (view == nullptr)
        return;
    const host::RectPx screen = view->Handle().ScreenRect();
    const host::RectPx placed = Handle().PlacedRect();
    const host::RectPx at{screen.left, screen.top, screen.left + placed.right - placed.left,
                          screen.top + placed.bottom - placed.top};
    (void)Handle().PlaceEx(host::PlaceAtTop(), at, host::place::kNoSize | host::place::kShowWindow);
}

void CStagePlotDlg::OnDismiss()
{
    Steel3D_TypeToCommandLine(L"\x1b");
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    // The Escape ends a running drag, whose cancel retires the window; without one it goes now.
    if (StagePlacement().dragRunning == 0 && StagePlotDialog() == this)
        RetireStagePlotDialog();
}

bool CStagePlotDlg::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kMouseMove || m.id == host::msg::kLeftButtonDown ||
        m.id == host::msg::kLeftButtonUp)
        m_toolTip.RelayEvent(m);
    return host::Dialog::PreTranslate(m);
}

void CStagePlotDlg::OnTurn(double degrees)
{
    (void)TransferData(true);
    angle += degrees;
    (void)Steel3D_NormalizeDegrees(&angle);
    angleText = StagePlotNumber(L"%.1lf", angle);
    (void)TransferData(false);
    ActivateStageDrawing();
}

void CStagePlotDlg::OnHeightLeft()
{
    (void)TransferData(true);
    if (Steel3D_IsSignedDecimal(heightText)) {
        height = std::wcstod(heightText.c_str(), nullptr);
        return;
    }
    // The height in use stays until a valid one is confirmed.
    StagePlotWarning(Handle(), kBadHeightMessage);
    heightText = L"0";
    (void)TransferData(false);
}

void CStagePlotDlg::OnAngleLeft()
{
    (void)TransferData(true);
    if (Steel3D_IsSignedDecimal(angleText)) {
        angle = std::wcstod(angleText.c_str(), nullptr);
        (void)Steel3D_NormalizeDegrees(&angle);
        return;
    }
    StagePlotWarning(Handle(), kBadStageAngleMessage);
    angleText = L"0";
    (void)TransferData(false);
}

void CStagePlotDlg::OnPickHeightButton()
{
    if (drag != nullptr)
        CDrag::GoFreeFuncEx();
    else
        (void)ApiComn_sendCommand(L"KX_3DDECK_GETELEV", true, false, false);
    ActivateStageDrawing();
}

int CStagePlotDlg::PickStageHeight()
{
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity({.prompt = kStageHeightPrompt});
        if (pick.status == host::Status::Cancel)
            return 0;
        if (pick.status != host::Status::Normal)
            continue;  // a miss or an empty answer: asked again
        const host::ObjectId id = pick.value.entity;
        if (id.IsNull())
            break;
        int kind = 0;
        if (aecutil::CheckObject(id, kind) != 0) {
            auto object = host::OpenForRead<host::DbObject>(id);
            const auto* solid = object ? host::Cast<host::Solid3d>(object.get()) : nullptr;
            if (solid == nullptr)
                continue;  // not a solid: asked again
            const auto extents = solid->GeomExtents();
            if (!extents)
                continue;
            height = extents->Max().z;
            heightText = StagePlotNumber(L"%.0lf", height);
            break;
        }
        aecutil::GirderInfo info;
        if (aecutil::MeasureGirder(id, info) != 0) {
            host::Print(kStageNoMemberData);
            break;
        }
        if (auto member = host::OpenForRead<host::AecStructuralMember>(id)) {
            height = member->End().z;
            heightText = StagePlotNumber(L"%.0lf", height);
        }
        break;
    }
    (void)TransferData(false);
    return 0;
}

host::LResult CStagePlotDlg::OnDragMessage(host::Message& m)
{
    if (m.id == DRAGMSG_FOCUS) {
        (void)TransferData(true);
        return 0;
    }
    auto* record = host::PointerFromParam<dragdata>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE: return record != nullptr ? OnDragMove(*record) : 1;
        case DRAGMSG_ACCEPT: return record != nullptr ? OnDragAccept(*record) : 1;
        case DRAGMSG_CANCEL: return record != nullptr ? OnDragCancel(*record) : 0;
        case DRAGMSG_FREE: return PickStageHeight();
        default:
            if (record != nullptr && record->optionKeyword == L"Z")
                (void)PickStageHeight();
            return 1;
    }
}

host::LResult CStagePlotDlg::OnDragMove(dragdata& record)
{
    drag = record.drag;
    StagePlacement().dragRunning = 1;
    (void)Steel3D_UpdatePlacementPreview(record, StagePlacement().baseCorner, angle, StageOutline());
    // The shared drag also carries the tower's two stage arcs: a stage has none.
    if (record.drag != nullptr)
        for (int arc = 1; arc < record.drag->Length(); ++arc)
            record.drag->SetEntEnable(arc, 0);
    return 1;
}

host::LResult CStagePlotDlg::OnDragAccept(dragdata& record)
{
    StagePlacementState& placement = StagePlacement();
    if (Steel3D_IsControlDown()) {
        placement.baseCorner = Steel3D_NextBaseCorner(placement.baseCorner);
        return 1;
    }
    if (record.status == -1) {  // Enter or space without a point
        placement.dragRunning = 0;
        if (record.drag != nullptr)
            record.drag->RemoveAll(1);
        RetireStagePlotDialog();
        (void)ApiComn_sendCommand(L"KX_3DDECK", true, false, false);
        return 0;
    }
    const host::Point3d picked{record.point.x, record.point.y, 0};
    const host::Point3d origin =
        Steel3D_PlacementOrigin(picked, placement.baseCorner, 0, StageOutline());
    const double radians = angle * std::numbers::pi / 180.0;
    BuildStage(origin, radians, host::Matrix3d::Rotation(radians, {0, 0, 1}, picked), height);
    return 1;
}

host::LResult CStagePlotDlg::OnDragCancel(dragdata& record)
{
    if (record.drag != nullptr)
        record.drag->RemoveAll(1);
    StagePlacement().dragRunning = 0;
    RetireStagePlotDialog();
    return 0;
}

host::LResult CStagePlotDlg::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_FOCUS:
        case DRAGMSG_FREE:
        case DRAGMSG_OPTION: return OnDragMessage(m);
        default: break;
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if (code == host::notify::kButtonClicked) {
        switch (id) {
            case plids::kPickHeight: OnPickHeightButton(); return 0;
            case plids::kTurnLeft: OnTurn(90); return 0;
            case plids::kTurnRight: OnTurn(-90); return 0;
            default: break;
        }
    }
    if (code == host::notify::kEditKillFocus && id == plids::kHeight) {
        OnHeightLeft();
        return 0;
    }
    if (code == host::notify::kEditKillFocus && id == plids::kAngle) {
        OnAngleLeft();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

CStagePlotDlg* StagePlotDialog()
{
    return dynamic_cast<CStagePlotDlg*>(StagePlacement().plotDlg.get());
}

void RetireStagePlotDialog()
{
    StagePlacementState& placement = StagePlacement();
    if (!placement.plotDlg)
        return;
    if (placement.plotDlg->Handle().Exists())
        (void)placement.plotDlg->Handle().Destroy();
    // Its messages may still be on the way out of the drag: the object goes after the drag.
    placement.retiredDlg = std::move(placement.plotDlg);
}

}  // namespace deck

// The flexible-pipe palette window: construction, the start state, the message map, the fields
// normalised when they are left, the buttons, the height pick and the end of a route.
#include "tarvo/flexduct/pipe/kpipe_view.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/wiring_reactor_setup.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/pipe/kpipe_route_values.h"
#include "tarvo/flexduct/pipe/kpipe_view_ids.h"
#include "tarvo/flexduct/pipe/kpipe_view_template.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/icon.h"
#include "host/ui/label.h"
#include "host/ui/image_list.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

namespace {

namespace kpipe_ids = tarvo::flexpipe::view_ids;
namespace ctl = tarvo::duct::controls;

constexpr host::MessageId kKPipeComboSetItemHeight = 0x0153;  // wParam -1: the selection field
// Field height for the division and use lists, the two that OnInit makes in code.
constexpr int kKPipeListFieldHeight = 15;
constexpr int kKPipeIconPx = 16;

// kKPipeStartRadius is an index into this list, so inserting or reordering entries moves the start
// selection away from the "400" that the constructor sets.
constexpr const wchar_t* kKPipeRadii[] = {L"150", L"200", L"300", L"400", L"500"};
constexpr int kKPipeStartRadius = 3;  // "400"
// Highest first. OnInit selects entry 0, so the first entry and the constructor's "4250" belong
// together.
constexpr const wchar_t* kKPipeHeights[] = {
    L"4250", L"4000", L"3800", L"3500", L"3400", L"3300", L"3200", L"3100", L"3000", L"2850",
    L"2700", L"2600", L"2500", L"2450", L"2300", L"2200", L"2100", L"2000", L"1500", L"1200",
    L"1100", L"1000", L"950",  L"900",  L"850",  L"800",  L"750",  L"700",  L"650",  L"600",
    L"550",  L"500",  L"450",  L"400",  L"350",  L"300",  L"200",  L"100",  L"0",    L"-300",
    L"-350", L"-400", L"-425", L"-450", L"-500", L"-550", L"-600", L"-650", L"-700", L"-750",
    L"-800", L"-850", L"-900", L"-1000", L"-1100", L"-1200", L"-1250", L"-1300", L"-1350",
    L"-1400", L"-1500", L"-2000"};

struct KPipeTip {
    int controlId;
    const wchar_t* text;
};
constexpr KPipeTip kKPipeTips[] = {
    {kpipe_ids::kDraw, L"経路作図"},     {kpipe_ids::kRiser, L"竪管配置"},     {kpipe_ids::kDiameterList, L"口径"},
    {kpipe_ids::kHeightList, L"高さ"},   {kpipe_ids::kRadiusList, L"半径"},    {kpipe_ids::kMaterialList, L"管材"},
    {kpipe_ids::kDivisionList, L"区分"}, {kpipe_ids::kUseList, L"用途"},
};
constexpr host::Rgb kKPipeTipBack{255, 240, 245};
constexpr host::Rgb kKPipeTipText{0, 0, 0};

// Returned by reference so that OnInit can register the window and the destructor can clear it
// through the same function.
CKPipeView*& KPipeWindowSlot()
{
    static CKPipeView* window = nullptr;  // main thread only; not owned
    return window;
}

// For a Windows drop-down list the height of rect covers the opened list as well as the closed
// field, which is why the callers pass such deep rectangles.
host::WindowHandle MakeKPipeList(host::WindowHandle parent, int id, host::RectPx rect)
{
    host::WindowSpec spec;
    spec.className = std::wstring(host::kComboBoxClass);
    spec.style = host::style::kChild | host::style::kTabStop | host::style::kVScroll |
                 host::style::kComboDropList | host::style::kVisible;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return host::NewWindow(spec);
}

}  // namespace

namespace tarvo::flexpipe {

CKPipeView* PipePaletteWindow()
{
    return KPipeWindowSlot();
}

}  // namespace tarvo::flexpipe

// ReadControls leaves height and radius alone when their controls give no text, so these values
// hold until the lists have something to say.
CKPipeView::CKPipeView(host::Window* parent) : host::Dialog(KPipeViewTemplate(), parent)
{
    m_strRadius = L"400";
    m_strHeight = L"4250";
}

// The buttons merely display the icons; the handles belong to this object and are released here.
// The slot is cleared only if it still points to this window, so the end of an older palette does
// not unregister a newer one.
CKPipeView::~CKPipeView()
{
    for (const host::IconHandle icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
    if (KPipeWindowSlot() == this)
        KPipeWindowSlot() = nullptr;
}

bool CKPipeView::OnInit()
{
    // Items with id 0 are skipped because controls are looked up by id.
    for (const host::DialogItem& item : Template().items)
        if (item.id != 0 && (item.style & host::style::kVisible) == 0)
            ctl::Show(Item(item.id), false);
    (void)MakeKPipeList(Handle(), kpipe_ids::kDivisionList, {5, 3, 165, 400});
    (void)MakeKPipeList(Handle(), kpipe_ids::kUseList, {170, 3, 330, 400});
    // The -1 addresses the selection field, so the rows of the opened list keep their own height.
    for (const int id : {kpipe_ids::kDivisionList, kpipe_ids::kUseList})
        (void)host::Send(Item(id), kKPipeComboSetItemHeight, static_cast<host::WParam>(-1),
                         kKPipeListFieldHeight);
    // Comes after the two lists are made: the tips include them, and AddTips passes over a control
    // that does not exist yet.
    AddTips();
    SetButtonIcons();
    const host::WindowHandle radii = Item(kpipe_ids::kRadiusList);
    for (const wchar_t* radius : kKPipeRadii)
        (void)ctl::Add(radii, radius);
    ctl::Select(radii, kKPipeStartRadius);
    const host::WindowHandle heights = Item(kpipe_ids::kHeightList);
    for (const wchar_t* height : kKPipeHeights)
        (void)ctl::Add(heights, height);
    ctl::Select(heights, 0);
    // Registered before the tables are read, so PipePaletteWindow already answers with this window
    // while the lists are being filled.
    KPipeWindowSlot() = this;
    // ApplyDivision fills and selects the division but does not list its uses. Windows sends no
    // change notification for a selection made by code, so the change is announced; its handling
    // in OnSelectionChange runs ListUses, then ApplyUse and ApplyMaterial.
    ApplyDivision();
    ctl::AnnounceSelection(Handle(), kpipe_ids::kDivisionList, Item(kpipe_ids::kDivisionList));
    ReadControls();
    return true;
}

void CKPipeView::AddTips()
{
    m_toolTip = std::make_unique<host::ToolTip>();
    // A failed creation leaves m_toolTip null, which PreTranslate checks for; the palette then
    // works without tips.
    if (!m_toolTip->Create(Handle())) {
        m_toolTip.reset();
        return;
    }
    m_toolTip->SetBackColor(kKPipeTipBack);
    m_toolTip->SetTextColor(kKPipeTipText);
    host::RectPx margin = m_toolTip->Margin();
    margin.left += 25;
    margin.right += 25;
    margin.top += 5;
    margin.bottom += 5;
    m_toolTip->SetMargin(margin);
    for (const KPipeTip& tip : kKPipeTips) {
        const host::WindowHandle control = Item(tip.controlId);
        if (!control.IsNull())
            (void)m_toolTip->AddTool({host::kToolIdIsWindow, control, control.Value(),
                                      control.ClientRect(), tip.text});
    }
}

// An icon that cannot be had leaves its button as it is, and the other button is still handled.
void CKPipeView::SetButtonIcons()
{
    // The route button shows the pipe strip's corner; the riser button the riser image of the
    // route button strip (the pipe strip holds the one image).
    struct KPipeIcon {
        int controlId;
        unsigned bitmap;
        int index;
    };
    const KPipeIcon icons[] = {{kpipe_ids::kDraw, tarvo::bar::kPipeRouteBitmap, 0},
                               {kpipe_ids::kRiser, tarvo::bar::kDuctRouteBitmap, 1}};
    tarvo::bar::RegisterBarBitmaps();
    for (const KPipeIcon& icon : icons) {
        host::ImageList strip;
        const int count = host::LoadModuleImageList(strip, host::ThisModule(), icon.bitmap,
                                                    kKPipeIconPx, host::Rgb{255, 255, 255});
        const host::WindowHandle button = Item(icon.controlId);
        // The index must lie inside the strip: the riser's index 1 needs at least two images.
        if (icon.index >= count || button.IsNull())
            continue;
        // The strip ends with this pass of the loop, but the button goes on using the extracted
        // icon. Its handle is therefore kept in m_buttonIcons until the destructor.
        m_buttonIcons.push_back(strip.ExtractIcon(icon.index));
        (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                         static_cast<host::LParam>(m_buttonIcons.back()));
    }
}

void CKPipeView::OnAccept() {}

// Hiding instead of destroying keeps the lists, the chosen values and the registered window for
// the next time the palette is shown.
void CKPipeView::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

// The tip window learns of mouse movement through the relayed messages, so the relay comes before
// any early return. Enter and Escape are taken out before the base class can apply the usual
// dialog keys to them.
bool CKPipeView::PreTranslate(host::Message& m)
{
    if (m_toolTip)
        m_toolTip->RelayEvent(m);
    constexpr host::WParam kEnter = 0x0D;
    constexpr host::WParam kEscape = 0x1B;
    if (m.id == host::msg::kKeyDown && (m.wParam == kEnter || m.wParam == kEscape))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

// Left empty because ReadControls does the transfer, in one direction: from the controls to the
// members.
void CKPipeView::ExchangeData(host::DataExchange& /*exchange*/) {}

// Division, use, material and size become empty when nothing is selected, whereas height and
// radius keep their last value.
void CKPipeView::ReadControls()
{
    m_strDivision = ctl::SelectedText(Item(kpipe_ids::kDivisionList));
    // m_useRows runs parallel to the use list, so the selected position is also the row number;
    // column 1 is the use name. No selection gives a negative index and an empty use.
    const int use = ctl::Selection(Item(kpipe_ids::kUseList));
    m_strUse = use >= 0 && use < static_cast<int>(m_useRows.size())
                   ? m_useRows[static_cast<std::size_t>(use)][1]
                   : std::wstring();
    m_strMaterial = ctl::SelectedText(Item(kpipe_ids::kMaterialList));
    m_strSize = ctl::SelectedText(Item(kpipe_ids::kDiameterList));
    for (const auto& [id, member] : {std::pair{kpipe_ids::kHeightList, &m_strHeight},
                                     std::pair{kpipe_ids::kRadiusList, &m_strRadius}}) {
        const host::WindowHandle list = Item(id);
        std::wstring text = ctl::SelectedText(list);
        // A typed value that is no list entry has no selection, so the field's own text is taken:
        // with "2750" typed, the height becomes "2750".
        if (text.empty() && !list.IsNull())
            text = list.Text();
        if (!text.empty())
            *member = text;
    }
}

// A number not yet listed is added once and found on later calls, so repeated values do not pile
// up.
void CKPipeView::SelectNumberText(int controlId, const std::wstring& text)
{
    const host::WindowHandle list = Item(controlId);
    int index = ctl::FindExact(list, text);
    if (index < 0)
        index = ctl::AddNumber(list, text, 0);
    ctl::Select(list, index);
    if (!list.IsNull())
        list.SetText(text);
}

host::LResult CKPipeView::OnMessage(host::Message& m)
{
    // Drag notifications go first; what OnDragMessage answers does not reach the switch or the
    // base class.
    if (host::LResult answer = 0; OnDragMessage(m, answer))
        return answer;
    switch (m.id) {
        case kpipe_ids::kRefreshRouteStyle:
            RefreshRouteStyle();
            return 0;
        case kpipe_ids::kKeepPalette:
            return 1;
        // The command is handled here and still passed on to the base class afterwards.
        case host::msg::kCommand:
            OnCommandMessage(static_cast<int>(host::LowWord(m.wParam)),
                             static_cast<int>(host::HighWord(m.wParam)));
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

// The order matters: a field being left is normalised first, then the members are read, so they
// hold the normalised text when the branches below use them.
void CKPipeView::OnCommandMessage(int controlId, int notification)
{
    if (notification == host::notify::kComboKillFocus)
        OnFieldLeft(controlId);
    ReadControls();
    switch (notification) {
        case host::notify::kComboSelChange:
            OnSelectionChange(controlId);
            break;
        case host::notify::kButtonClicked:
            OnButton(controlId);
            break;
        default:
            break;
    }
}

void CKPipeView::OnSelectionChange(int controlId)
{
    // Without the standard-parts folder there are no tables to follow the choice, and the lists
    // stay as they are.
    if (tarvo::project::StandardPartsFolder().empty())
        return;
    switch (controlId) {
        case kpipe_ids::kDivisionList:
            ListUses();
            break;
        case kpipe_ids::kUseList:
            ApplyUse();
            break;
        case kpipe_ids::kMaterialList:
            ApplyMaterial();
            break;
        case kpipe_ids::kRadiusList:
            SelectNumberText(controlId, tarvo::flexpipe::NormalisedHeight(m_strRadius));
            break;
        case kpipe_ids::kHeightList:
            SelectNumberText(controlId, tarvo::flexpipe::NormalisedHeight(m_strHeight));
            break;
        default:
            break;
    }
    // The branches may have refilled or reselected lists, so the members read before the change
    // are out of date.
    ReadControls();
}

// Changes the control alone; the members follow through the ReadControls call that comes next in
// OnCommandMessage.
void CKPipeView::OnFieldLeft(int controlId)
{
    const host::WindowHandle field = Item(controlId);
    if (field.IsNull())
        return;
    const std::wstring text = host::Trim(field.Text());
    if (controlId == kpipe_ids::kHeightList)
        field.SetText(tarvo::flexpipe::NormalisedHeight(text));
    else if (controlId == kpipe_ids::kRadiusList)
        field.SetText(tarvo::flexpipe::NormalisedRadius(text));
    else
        field.SetText(text);
}

void CKPipeView::OnButton(int controlId)
{
    switch (controlId) {
        case kpipe_ids::kDraw:
            (void)ApiComn_sendCommand(L"KX_MAKE_KPIPE", true, true, false);
            break;
        case kpipe_ids::kRiser:
            PlaceRiser();
            break;
        case kpipe_ids::kHeightPick:
            tarvo::PostActivateToDocument();
            // m_pDrag is set by the drag's move notification and cleared in FinishRoute. While it
            // is set, the pick goes through the running drag; otherwise a command of its own is
            // started.
            if (m_pDrag != nullptr)
                CDrag::GoFreeFuncEx();
            else
                (void)ApiComn_sendCommand(L"KX_KPIPE_HEIGHT", true, true, false);
            break;
        default:
            break;
    }
}

// A pick that yields nothing leaves the height untouched.
void CKPipeView::PickHeight()
{
    int height = 0;
    if (!KxceComn_PickHeightInt(height, nullptr))
        return;
    ReadControls();
    // Compared as numbers, so a different spelling of the same height causes no reselection and no
    // announcement.
    if (host::WtoI(m_strHeight.c_str()) == height)
        return;
    const host::WindowHandle list = Item(kpipe_ids::kHeightList);
    const std::wstring text = host::Format(L"%d", height);
    int index = ctl::FindExact(list, text);
    // A picked 2750 is not among the standard heights: FindExact gives a negative index, and the
    // number is added and then selected.
    if (index < 0)
        index = ctl::AddNumber(list, text, 0);
    ctl::Select(list, index);
    // Announced because selecting by code notifies nobody; OnSelectionChange then treats the
    // picked height like one chosen by hand.
    ctl::AnnounceSelection(Handle(), kpipe_ids::kHeightList, list);
}

void CKPipeView::PlaceRiser()
{
    // The flexible pipe's riser is a single-line symbol: the riser command reads the line mode
    // that the route palettes share.
    tarvo::ChosenPart().ChosenDoubleLine = false;
    const std::wstring index = tarvo::ReadSetting(L"環境設定", L"経路部品索引");
    if (index.empty())
        return;
    // With the index setting D:\parts this gives D:\parts\その他部品\単線立管-01.dxf.
    const std::wstring drawing = host::Format(L"%s\\その他部品\\単線立管-01.dxf", index);
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    if (KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str()) == 0)
        return;
    // Set after the file check and before the command is sent, so an early return leaves the
    // previously chosen drawing in place.
    tarvo::ChosenPart().ChosenPartDrawing = drawing;
    (void)ApiComn_sendCommand(L"KX_KPIPE_STAND", true, true, false);
}

// Reached from both the cancel and the accept notification, so it must cope with a route in which
// nothing was drawn; no group is made then.
void CKPipeView::FinishRoute()
{
    if (!m_drawnPieces.empty())
        (void)RootComn_MakeGroup(m_drawnPieces, m_routeGroups);
    // From here the height button starts its own command again instead of calling on a drag that
    // has ended.
    m_pDrag = nullptr;
    // The watch is given a separate list, which stays whole even if m_drawnPieces changes during
    // the call.
    const host::ObjectIdList pieces = m_drawnPieces;
    KxceComn_WatchS390Routes(pieces);
}

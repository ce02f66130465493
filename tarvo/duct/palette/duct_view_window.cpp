// The duct palette's window: the lists made when the window is created, its tooltips, and the
// keys and close requests that must never close it.
#include "kxcomn/data/palette_handover.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_template.h"
#include "tarvo/duct/palette/duct_view_window_tips.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_template.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

constexpr host::MessageId kComboSetItemHeight = 0x0153;  // wParam: -1 the selection field
constexpr host::WParam kSelectionField = static_cast<host::WParam>(-1);
constexpr int kListFieldHeight = 15;
constexpr int kConnectShapeFieldExtra = 6;
constexpr int kConnectShapeIconSize = 32;
constexpr int kOrmundConnectShapeEntry = 2;
// The popup list: icon view, arranged by itself, one selection shown always; one click chooses,
// the row under the mouse is hot after a hover of 1 ms.
constexpr unsigned kListViewAutoArrange = 0x100;
constexpr unsigned kListViewExTrackSelect = 0x8;
constexpr unsigned kListViewExOneClickActivate = 0x40;
constexpr host::MessageId kListViewSetHoverTime = 0x1047;
constexpr wchar_t kFirstUseCode[] = L"XX";

host::WindowHandle MakeList(host::WindowHandle parent, int id, host::RectPx rect,
                            std::wstring_view className, unsigned style)
{
    host::WindowSpec spec;
    spec.className = std::wstring(className);
    spec.style = host::style::kChild | host::style::kVisible | host::style::kTabStop |
                 host::style::kVScroll | style;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return host::NewWindow(spec);
}

void SetFieldHeight(host::WindowHandle list, int height)
{
    if (!list.IsNull())
        (void)host::Send(list, kComboSetItemHeight, kSelectionField, height);
}

}  // namespace

host::LResult CDuctView::OnCreate(host::Message& m)
{
    if (Default(m) == -1)
        return -1;
    if (!m_bStartState)
        return 0;
    using namespace tarvo::duct;
    m_toolTip = std::make_unique<host::ToolTip>();
    (void)m_toolTip->Create(Handle());

    // A palette made without a route folder takes the default one of the bus-duct mode; the
    // lists below and the engine read the same folder.
    const std::wstring routeFolder = PaletteRouteFolder(*this);
    m_strRouteFolder = routeFolder;
    DuctEngine().route.RouteFolder = routeFolder;
    const std::wstring project = PaletteProjectName();
    host::StringList divisions;
    (void)KxPrj_ReadDuctSystems(project.c_str(), divisions, routeFolder.c_str());
    host::StringList uses;
    if (!divisions.empty())
        (void)KxPrj_ReadDuctUses(project.c_str(), divisions.front().c_str(), uses,
                                 routeFolder.c_str());

    // Placed in the template's dialog units, with its font, as the template's own lists are.
    const host::SizePx base = host::DialogBaseUnits(Template());
    for (const DuctViewRunTimeList& list : DuctViewRunTimeLists())
        (void)MakeList(Handle(), list.id, host::DialogUnitsToPixels(list.rectDlu, base),
                       list.extended ? host::kComboBoxExClass : host::kComboBoxClass,
                       host::style::kComboDropList);
    const host::WindowHandle divisionList = Item(ids::kDivisionList);
    const host::WindowHandle useList = Item(ids::kUseList);
    const host::WindowHandle shapeList = Item(ids::kConnectShapeList);

    (void)FillConnectShapes();
    SetFieldHeight(shapeList, kConnectShapeIconSize + kConnectShapeFieldExtra);
    m_connectShapeList.Choose(0);
    m_strConnectShape = L"Shape1";
    if (DuctOptions().teeInterrupt && DuctPaletteGlobals().ormundVariant &&
        m_connectShapeList.Count() > 1) {
        m_connectShapeList.Choose(kOrmundConnectShapeEntry);
        m_strConnectShape = L"Shape4";
    }
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::ConnectShape);

    m_divisionList.Fill(divisions);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::Division);
    if (!divisions.empty())
        m_strDivision = divisions.front();
    // The code column is filled with a placeholder until the product tables name the codes.
    SetUseRows(host::StringList(uses.size(), kFirstUseCode), uses);
    if (!uses.empty()) {
        m_strUseCode = kFirstUseCode;
        m_strUse = uses.front();
    }
    SetFieldHeight(divisionList, kListFieldHeight);
    SetFieldHeight(useList, kListFieldHeight);
    m_divisionList.Choose(0);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::Division);
    tarvo::duct::ChooseModelRow(*this, tarvo::duct::DuctPaletteField::Use, 0);

    m_popupList = std::make_unique<host::ListView>();
    host::WindowSpec popup;
    popup.className = std::wstring(host::kListViewClass);
    popup.style = host::style::kChild | host::style::kListViewIcon | kListViewAutoArrange |
                  host::style::kListViewSingleSel | host::style::kListViewShowSelAlways;
    popup.exStyle = host::style::kExClientEdge;
    popup.rect = {0, 0, 400, 60};
    popup.parent = Handle();
    popup.id = ids::kPopupList;
    if (m_popupList->Create(popup)) {
        (void)host::Send(m_popupList->Handle(), host::msg::kListViewSetExtendedStyle, 0,
                         kListViewExOneClickActivate | kListViewExTrackSelect);
        (void)host::Send(m_popupList->Handle(), kListViewSetHoverTime, 0, 1);
    }

    DuctCore_LoadDuctDivisions();
    return 0;
}

void CDuctView::OnAccept() {}

void CDuctView::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

bool CDuctView::PreTranslate(host::Message& m)
{
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    // Enter and Escape reach the focused control as ordinary keys: the dialog's own default
    // button and cancel never see them, so they neither close nor hide the palette.
    if (m.id == host::msg::kKeyDown &&
        (m.wParam == tarvo::duct::kPaletteKeyEnter || m.wParam == tarvo::duct::kPaletteKeyEscape)) {
        return host::DeliverAsOrdinaryKey(m);
    }
    return host::Dialog::PreTranslate(m);
}

namespace tarvo::duct {

void AddDuctPaletteTips(CDuctView& palette, std::span<const PaletteTip> tips)
{
    if (!palette.m_toolTip || !palette.m_toolTip->Handle().Exists())
        return;
    for (const PaletteTip& tip : tips) {
        const host::WindowHandle control = palette.Item(tip.controlId);
        if (control.IsNull())
            continue;
        std::wstring text = LoadText(tip.textId);
        if (tip.prefix != nullptr)
            text = tip.prefix + text;
        palette.m_toolTip->DeleteTool(control, control.Value());
        (void)palette.m_toolTip->AddTool(
            {host::kToolIdIsWindow, control, control.Value(), control.ClientRect(), text});
    }
}

}  // namespace tarvo::duct

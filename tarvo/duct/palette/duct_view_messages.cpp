// The duct palette's message map: window creation, the drag notifications of a route being drawn,
// the route style refresh, the document and project notifications, the rise/drop fitting popup
// and the host's keep-focus query.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_plan_wait.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_rollup.h"
#include "tarvo/duct/palette/route_attr_records.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/db/color.h"
#include "host/editor/document.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;
namespace bid = tarvo::duct::buttons;

constexpr host::MessageId kDocumentActivated = 0x4400;
constexpr host::MessageId kDivisionRefresh = 0x4401;
constexpr host::MessageId kPopupChoice = 0x4800;
constexpr host::MessageId kPopupClosed = 0x4801;
constexpr wchar_t kDoubleLinetype[] = L"CONTINUOUS";
constexpr wchar_t kPointFormat[] = L"%lf,%lf";
constexpr wchar_t kRouteCommand[] = L"KX_MAKE_DUCT";
constexpr wchar_t kStandCommand[] = L"KX_DUCT_STAND";

// Drag messages carry the address of the drag data in lParam, the same form the division change
// uses when it sends DRAGMSG_MOVE itself. The handlers only borrow it.
dragdata* DragOf(const host::Message& m)
{
    return host::PointerFromParam<dragdata>(m.lParam);
}

// The product, line weight and linetype of the route's profile; nothing from a damaged one
// (which its reader names).
host::StringList ProductRow(const std::wstring& path)
{
    host::StringList fields;
    // Fields already read from a damaged profile are discarded, so the caller has only the row's
    // size to test.
    if (!tarvo::duct::ReadProductProfile(path, fields))
        return {};
    return fields;
}

}  // namespace

namespace tarvo::duct {

// One pair of functions shared by all palettes, created on first use and returned by reference so
// that it can be filled in from elsewhere. OnPopupClosed does nothing while either function is
// null.
PaletteRollupAccess& DuctView_RollupAccess()
{
    static PaletteRollupAccess access;
    return access;
}

}  // namespace tarvo::duct

// Returns whether the message was handled here; result counts as the answer only when that is
// true. Drag messages go to their handlers with the drag data, the others with wParam or nothing.
bool CDuctView::OnPaletteMessage(host::Message& m, host::LResult& result)
{
    switch (m.id) {
        case host::msg::kCreate:
            result = OnCreate(m);
            return true;
        case DRAGMSG_MOVE:
            result = OnDragPoint(DragOf(m));
            return true;
        case DRAGMSG_CANCEL:
            result = OnDragCancel(DragOf(m));
            return true;
        case DRAGMSG_ACCEPT:
            // The accept exchange also tells the notify window after the owner (wParam 1).
            result = m.wParam == 0 ? OnDragAccept(DragOf(m)) : 0;
            return true;
        case DRAGMSG_LOCATE:
            result = OnDragEntity(DragOf(m));
            return true;
        case DRAGMSG_FOCUS:
            result = 0;
            return true;
        case DRAGMSG_UNDO:
            result = OnDragUndo(DragOf(m));
            return true;
        case DRAGMSG_FREE:
            result = OnDragHeightPick(DragOf(m));
            return true;
        case DRAGMSG_OPTION:
            result = OnDragOption(DragOf(m));
            return true;
        case DRAGMSG_WINMSG:
            result = OnDragWindowMessage(DragOf(m));
            return true;
        case ids::kRouteStyleRefresh:
            result = OnRefreshRouteStyle();
            return true;
        case kDocumentActivated:
            result = OnDocumentActivated(m.wParam);
            return true;
        case kDivisionRefresh:
            LoadDivisionList(true);
            result = 0;
            return true;
        case kPopupChoice:
            result = OnPopupChoice(m.wParam);
            return true;
        case kPopupClosed:
            result = OnPopupClosed();
            return true;
        case host::msg::kKeepFocus:
            // Answers the host that the palette keeps the focus.
            result = 1;
            return true;
        case host::msg::kTimer:
            result = 0;
            // Only the plan-wait timer belongs here; for another timer the call returns false and
            // the message goes on as unhandled.
            return tarvo::duct::DuctView_OnPlanWaitTimer(static_cast<unsigned>(m.wParam));
        default:
            return false;
    }
}

// Builds the folder of the current choices, reads line weight and linetype from the product
// profile there, and makes them, with layer and colour, the current drawing properties. The engine
// gets the route folder first.
int CDuctView::OnRefreshRouteStyle()
{
    using namespace tarvo::duct;
    const std::wstring routeFolder = PaletteRouteFolder(*this);
    DuctEngine().route.RouteFolder = routeFolder;
    const std::wstring partsFolder = tarvo::duct::StandardPartsFolder();
    // A list the palette lacks is skipped: its member stands for it.
    const auto chosen = [this](int id, const std::wstring& member) {
        // A list that exists but has no chosen row gives its selected text, not the member; only a
        // missing window falls back.
        const host::WindowHandle list = Item(id);
        return list.IsNull() ? member : ctl::SelectedText(list);
    };
    const std::wstring division = tarvo::duct::ShownDivision(*this);
    const std::wstring use =
        Item(ids::kUseList).IsNull() ? m_strUse : GetUseName(ctl::Selection(Item(ids::kUseList)));
    const std::wstring type = chosen(ids::kTypeList, m_strType);
    const std::wstring material = chosen(ids::kMaterialList, m_strMaterial);
    const std::wstring useFolder = partsFolder + routeFolder + L"\\" + division + L"\\" + use;
    // The material names both the folder and the file in it: type T and material M give
    // "\T\M\M.csv" below the use folder. The profile read next has the same path with the ending
    // ".pro".
    m_strPartsTable = useFolder + host::Format(L"\\%s\\%s\\%s.csv", type.c_str(), material.c_str(),
                                               material.c_str());
    const host::StringList product =
        ProductRow(useFolder + host::Format(L"\\%s\\%s\\%s.pro", type.c_str(), material.c_str(),
                                            material.c_str()));
    // Field 1 is the line weight and field 2 the linetype. Each is taken only if the row is long
    // enough, so a row of two fields renews the weight and keeps the old linetype, and an empty
    // row keeps both.
    if (product.size() > 1)
        m_strSingleLineWeight = product[1];
    if (product.size() > 2)
        m_strSingleLinetype = product[2];
    m_strDoubleLineWeight = host::Format(L"%d", static_cast<int>(gblComn_ductLineWeight));
    m_strDoubleLinetype = kDoubleLinetype;
    // The tool check picks double-line or single-line drawing. Both pairs of members have been
    // brought up to date by now, so only the choice between them is left.
    const bool doubleLine = IsToolCheckOn() != 0;
    const std::wstring& weight = doubleLine ? m_strDoubleLineWeight : m_strSingleLineWeight;
    const std::wstring& linetype = doubleLine ? m_strDoubleLinetype : m_strSingleLinetype;
    // An empty weight or linetype leaves the drawing's current one as it is.
    if (!weight.empty())
        KxComn_SetCurLineWeight(weight.c_str(), 0);
    if (!linetype.empty())
        KxComn_SetCurCeltype(linetype.c_str(), 0);
    std::wstring layer;
    host::Color color;
    // A return of 0 means a layer was found. Its colour becomes current only when given by index,
    // while the layer is set in either case.
    if (DuctView_GetRouteLayer(this, useFolder, layer, color) == 0) {
        if (color.IsByIndex())
            KxComn_SetCurColor(color.Index(), 0);
        KxComn_SetCurLayer(layer.c_str(), 0);
    }
    // The preview shows the style just changed, so it has to be repainted.
    Item(bid::kHatchPreview).Invalidate();
    return 0;
}

// Finishes work that had to wait until another document became active: either a route started from
// a stored object and point, or the placement of a vertical duct.
int CDuctView::OnDocumentActivated(host::WParam wParam)
{
    if (wParam != 1 || m_pAwaitedDocument == nullptr)
        return 0;
    // Asked before a command is sent, since sending one can itself make the document busy.
    const bool running = !m_pAwaitedDocument->IsQuiescent();
    if (!m_pendingObjectId.IsNull()) {
        (void)ApiComn_sendCommand(kRouteCommand, running, true, false);
        // The object and its point are handed to the drag after the route command is sent and
        // before the point text that answers it.
        CDrag::InitObjID(m_pendingObjectId, m_pendingPoint, 1);
        // Only x and y go into the text, with six decimals: 100 and 50.5 become
        // "100.000000,50.500000". InitObjID above gets the whole point.
        const std::wstring point = host::Format(kPointFormat, m_pendingPoint.x, m_pendingPoint.y);
        (void)ApiComn_sendCommand(point.c_str(), false, true, false);
        m_pendingObjectId = host::ObjectId::kNull;
    } else if (m_bStandPending != 0) {
        // The vertical duct's placement reads the single/double state of 412 from the palette.
        (void)ApiComn_sendCommand(kStandCommand, running, true, false);
        m_bStandPending = 0;
    }
    // Cleared even when nothing was pending, so a later activation does not run this again.
    m_pAwaitedDocument = nullptr;
    return 0;
}

int CDuctView::OnPopupChoice(host::WParam wParam)
{
    // The high word holds the id of the button that opened the popup, the low word the chosen row.
    // A choice for another button, or one that comes when there is no popup list, is ignored.
    if (static_cast<int>(host::HighWord(wParam)) != ids::kLevelFittingButton || !m_popupList)
        return 0;
    const int row = static_cast<int>(host::LowWord(wParam));
    // Column 0 holds the path of the part. It is split into folder and name, and the name is
    // converted for display before both become the fitting style.
    const std::wstring path = m_popupList->ItemText(row, 0);
    if (path.empty())
        return 0;
    std::wstring folder;
    std::wstring name;
    DuctView_SplitPartPath(this, path, folder, name);
    DuctView_ConvertDisplayName(this, path, std::wstring(), name);
    SetLevelFittingStyle(folder, name);
    return 0;
}

int CDuctView::OnPopupClosed()
{
    tarvo::duct::PaletteRollupAccess& rollup = tarvo::duct::DuctView_RollupAccess();
    if (rollup.get == nullptr || rollup.set == nullptr)
        return 0;
    // Puts the automatic roll-up back to the saved state, calling set only when the current state
    // differs.
    if (rollup.get(*this) != m_savedAutoRollup)
        rollup.set(*this, m_savedAutoRollup);
    return 0;
}

// The duct palette's hand-overs: combo notifications, the plan/section switch while a route is
// dragged into the other drawing of a plan/section pair, and a part picked in another window that
// the palette opens on or continues drawing with.
#include "tarvo/duct/palette/duct_view_view_switch.h"

#include "hostutil/commands.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

constexpr int kRiserEvenWidthList = 407;
constexpr int kViewSwitchDrawButton = 413;
constexpr int kViewSwitchPlanSectionButton = 236;
constexpr int kSwitchRoutePieceKind = 1;
constexpr int kSwitchStandDuctKind = 5;
constexpr wchar_t kBusDuctFolderName[] = L"バスダクト";

// The member a list's typed text goes to; null for other ids.
std::wstring* StoredTextMember(CDuctView& palette, int controlId)
{
    switch (controlId) {
        case ids::kDivisionList:
            return &palette.m_strDivision;
        case ids::kUseList:
            return &palette.m_strUse;
        case ids::kRiserList:
            return &palette.m_strRiser;
        case ids::kConnectShapeList:
            return &palette.m_strConnectShape;
        case ids::kDiameterList:
            return &palette.m_strSizeD;
        case ids::kFLList:
            return &palette.m_strFL;
        case ids::kWidthList:
            return &palette.m_strSizeW;
        case ids::kHeightList:
            return &palette.m_strSizeH;
        default:
            return nullptr;
    }
}

// Whether a whole-degree direction runs along an axis.
bool RunsAlongAnAxis(int degrees)
{
    const int folded = ((degrees % 180) + 180) % 180;
    return folded == 0 || folded == 90;
}

// The whole-degree direction of a piece from its first two connection points; nullopt without
// them.
std::optional<int> PieceWholeDegrees(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(piece);
    if (points.size() < 2)
        return std::nullopt;
    return RuleComn_getIntAngle(points[0], points[1]);
}

void PostPaletteButton(CDuctView& palette, int buttonId)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(buttonId),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette.Item(buttonId).AsLParam());
}

// A command for the current drawing, Esc first when a command runs there, the drawing left as
// it is.
void SendViewCommand(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, /*cancelFirst=*/true, /*activate=*/false, /*wrapUp=*/false);
}

}  // namespace

void DuctView_StoreControlText(CDuctView* palette, int controlId)
{
    if (palette == nullptr)
        return;
    std::wstring* member = StoredTextMember(*palette, controlId);
    if (member == nullptr)
        return;
    *member = palette->Item(controlId).Text();
    if (controlId != ids::kRiserList)
        return;
    const host::WindowHandle even = palette->Item(ids::kEqualConnectCheck);
    if (ctl::Selection(palette->Item(ids::kRiserList)) != 0) {
        ctl::SetCheck(even, false);
        ctl::Enable(even, false);
        ctl::Enable(palette->Item(kRiserEvenWidthList), false);
    } else {
        ctl::Enable(even, true);
    }
}

namespace tarvo::duct {

std::optional<std::wstring> LibraryRelativePartPath(const std::wstring& partPath)
{
    std::wstring path = partPath;
    DuctView_StripPartsFolder(path);
    for (wchar_t& c : path) {
        if (c == L'/')
            c = L'\\';
    }
    if (!IsSafeRouteFolder(path) || path.starts_with(L"\\\\"))
        return std::nullopt;
    if (path.find(L'.') == std::wstring::npos && (path.empty() || path.back() != L'\\'))
        path.push_back(L'\\');
    return path;
}

}  // namespace tarvo::duct

int CDuctView::OnComboNotify(unsigned commandParam)
{
    const int controlId = static_cast<int>(host::LowWord(commandParam));
    switch (static_cast<int>(host::HighWord(commandParam))) {
        case host::notify::kComboSelChange:
            OnListChanged(controlId);
            break;
        case host::notify::kComboKillFocus:
            CommitSizeText(controlId);
            break;
        case host::notify::kComboEditChange:
            DuctView_StoreControlText(this, controlId);
            break;
        default:
            break;
    }
    return 1;
}

void CDuctView::OnDragOverOtherDocument(host::Document* current, host::Document* other)
{
    if (!m_bFollowDocuments || m_pendingObjectId.IsNull())
        return;
    const int currentRole = CSecCtrl::GetLinkedRole(current);
    const int otherRole = CSecCtrl::GetLinkedRole(other);
    if (currentRole == otherRole || m_routePieceIds.empty())
        return;
    if (otherRole != CSecCtrl::kPlanWithSectionsRole && otherRole != CSecCtrl::kSectionDrawingRole)
        return;
    if (otherRole == CSecCtrl::kSectionDrawingRole) {
        // A section shows only routes that run along its axes.
        const int kind = DuctCore_GetPartKindDetail(m_pendingObjectId);
        if (kind != kSwitchRoutePieceKind && kind != kSwitchStandDuctKind)
            return;
        if (kind == kSwitchRoutePieceKind) {
            const std::optional<int> direction = PieceWholeDegrees(m_pendingObjectId);
            if (!direction || !RunsAlongAnAxis(*direction))
                return;
        }
        const host::ObjectId last = m_routePieceIds.back();
        if (DuctCore_GetPartKindDetail(last) == kSwitchRoutePieceKind) {
            const std::optional<int> direction = PieceWholeDegrees(last);
            if (!direction)
                return;
            const int correction =
                static_cast<int>(std::lround(tarvo::duct::DuctPaletteGlobals().sectionOptionAngle));
            const int corrected = (((*direction - correction) % 360) + 360) % 360;
            if (!RunsAlongAnAxis(corrected))
                return;
        }
    }
    PostPaletteButton(*this, kViewSwitchPlanSectionButton);
}

void CDuctView::ContinueWithPendingPart()
{
    if (RestoreSelectionFromPart() != 0)
        return;  // nothing pending
    DuctView_ShowSizeTableInManager();
    PostPaletteButton(*this, kViewSwitchDrawButton);
}

int CDuctView::OpenWithPartPath(const std::wstring& partPath, int doubleLine)
{
    const std::optional<std::wstring> relative = tarvo::duct::LibraryRelativePartPath(partPath);
    if (!relative) {
        host::PrintF(tarvo::LoadText(tarvo::res::kPartPathOutsideLibrary), partPath);
        return -1;
    }
    tarvo::duct::DuctPaletteValues& globals = tarvo::duct::DuctPaletteGlobals();
    if (m_pDrag != nullptr) {
        globals.followedPartPath = *relative;
        (void)RestoreSelectionFromPart();
        return 1;
    }
    (void)tarvo::duct::SetModelCheck(*this, tarvo::duct::DuctPaletteField::DoubleLine,
                                     doubleLine != 0);
    SendViewCommand(relative->find(kBusDuctFolderName) != std::wstring::npos ? L"KX_VIEW_BUSDUCT"
                                                                             : L"KX_VIEW_DUCT");
    globals.followedPartPath = *relative;
    (void)RestoreSelectionFromPart();
    SendViewCommand(L"KX_VIEW_DUCT_S2");
    return 0;
}

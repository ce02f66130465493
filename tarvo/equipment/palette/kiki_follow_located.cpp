// The part on the cursor follows the entity the drag located while the palette places route
// parts: onto the nearest port of equipment with the port's height, onto a route piece's axis
// with its angle and style, and at a pipe route end the drawing of the route's size and view.
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_fitting_route_size.h"
#include "tarvo/equipment/palette/kiki_follow_rules.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>

namespace {

namespace ids = tarvo::equipment::kiki;
using tarvo::equipment::KikiPlacement;

constexpr int kEquipment = 1, kRoutePiece = 2, kRouteEnd = 3, kSectionPiece = 4;
constexpr int kDuctFittingPalette = 6;
constexpr int kDuctRoute = 2;

std::wstring AttributeOf(host::ObjectId id, const wchar_t* name)
{
    return CAttributeData().GetValueAttID(id, name);
}

std::wstring HeightText(double height)
{
    std::wstring text = host::Format(L"%f", height);
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

// Field 5 of the entity's KX_LINK record: the view of a pipe route part; 0 without one.
int LinkView(host::ObjectId id)
{
    const host::StringList link =
        hostutil::XDataStrings(id, L"KX_LINK").value_or(host::StringList{});
    if (link.empty())
        return 0;
    const host::StringList fields = host::Split(link.front(), L"|", true);
    return fields.size() > 5 ? host::WtoI(fields[5]) : 0;
}

}  // namespace

void CKikiDlg::FollowLocatedEntity(const dragdata& data, host::Point3d& cursor)
{
    if (m_compact == 0 || data.locate.ids.empty())
        return;
    const host::ObjectId id = data.locate.ids.front();
    const bool heightLocked = KikiPlacement().heightTyped;
    if (m_contactKind == kEquipment) {
        host::ObjectId part = id;
        host::Point3d at = cursor, nearest;
        int number = 0;
        if (KxComn_GetNearConnectPoint(part, at, nearest, &number) != 0 || number < 1)
            return;
        cursor = nearest;
        if (heightLocked)
            return;
        std::wstring record = AttributeOf(id, host::Format(L"SPP%d", number).c_str());
        if (record.empty())
            record = AttributeOf(id, L"SPPX");
        std::wstring expression = tarvo::equipment::SplitPortRecord(record).heightExpression;
        double height = host::WtoF(AttributeOf(id, L"S401"));
        if (!expression.empty())
            (void)tarvo::equipment::EvalHeightExpression(id, expression, height);
        m_height = height;
        (void)Item(ids::kHeightEdit).SetText(HeightText(height));
        return;
    }
    if (m_contactKind == kRoutePiece || m_contactKind == kSectionPiece) {
        const std::optional<tarvo::equipment::RouteAxisFoot> foot =
            tarvo::equipment::ProjectOntoRouteAxis(id, cursor);
        if (!foot)
            return;
        const double degrees = foot->degrees;
        // A sloped section piece gives its angle as it is.
        const bool slopedSection = m_contactKind == kSectionPiece &&
                                   host::WtoF(AttributeOf(id, L"S402")) != 0;
        const double base = slopedSection
                                ? degrees
                                : tarvo::equipment::RouteAxisBaseAngle(degrees, m_update.flangeSet);
        if (base != m_pickedAngle) {
            m_pickedAngle = base;
            (void)Item(ids::kPickedAngleEdit).SetText(HeightText(base));
        }
        cursor = foot->point;
        (void)AdoptRouteStyle(L"", id);
        if (const std::wstring s501 = AttributeOf(id, L"S501"); !s501.empty())
            m_work.s501Text = s501;
        // A duct fitting is drawn again in the size of the duct it follows.
        int routeKind = 0;
        if (m_mode == kDuctFittingPalette && RootComn_GetBlockRootKind(id, routeKind) == 0 &&
            routeKind == kDuctRoute &&
            tarvo::equipment::TakeDuctPieceSize(id, m_contactKind == kSectionPiece, degrees,
                                                m_view))
            m_locate.rebuildPreview = true;
        return;
    }
    // A pipe route end with part contact off: the part's drawing of the route's size and view.
    int routeKind = 0;
    if (m_contactKind != kRouteEnd || KikiPlacement().partContactState != 0 ||
        RootComn_GetBlockRootKind(id, routeKind) != 0 || routeKind != 1)
        return;
    tarvo::equipment::KikiCurrentPart& current = KikiPlacement().currentPart;
    const std::wstring size = AttributeOf(id, L"SSP1");
    const int view = KikiPlacement().currentViewNumber;
    const int linkedView = LinkView(id);
    const int targetView = linkedView > 0 ? linkedView : view;
    if (size.empty() || current.sizeText.empty())
        return;
    const std::wstring target = tarvo::equipment::TargetSizeFor(size, current.sizeText);
    if (const std::optional<std::wstring> drawing = tarvo::equipment::SizedDrawing(
            m_partRecord.drawing, view, targetView, current.sizeText, target)) {
        m_partRecord.drawing = *drawing;
        current.drawing = *drawing;
        current.sizeText = target;
        KikiPlacement().currentViewNumber = targetView;
        m_locate.rebuildPreview = true;
    }
}

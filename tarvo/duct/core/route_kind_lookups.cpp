// Route family, view number and section look-ups of a part's records.
#include "tarvo/duct/core/route_kind_lookups.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// S041 is consulted only when S016 is empty.
std::wstring SectionShape(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(id, L"S041");
    return shape;
}

// Rounding comes first because IsRackPieceAcrossView compares the results exactly, and a tiny
// remainder would make 90 degrees miss 90.0.
double RoundedInTurn(double angleDeg)
{
    return KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
}

}  // namespace

// The stored text must match exactly, so "01" gives 0. Kind 5 is derived, never read: a stored "5"
// also gives 0.
int GetLinkRouteKind(host::ObjectId id)
{
    const auto fields = tarvo::routeedit::LinkFields(id);
    if (!fields || fields->empty())
        return 0;
    const std::wstring& kind = fields->front();
    if (kind == L"1")
        return 1;
    if (kind == L"2")
        return IsFlexibleDuctPart(id) == 1 ? 5 : 2;
    if (kind == L"3")
        return 3;
    if (kind == L"4")
        return 4;
    return 0;
}

host::ObjectId PipePartGroup(host::ObjectId id)
{
    host::ObjectIdList groups;
    // The kind is tested first, so the groups of a part that is no pipe are not looked up at all.
    if (GetLinkRouteKind(id) != 1 || !KxceComn_GetObjectGroups(id, groups, false) || groups.empty())
        return {};
    return groups.front();
}

int GetPartViewNumber(host::ObjectId id)
{
    switch (GetLinkRouteKind(id)) {
    case 1:
        return GetPartVsNo(id, 1);
    case 2:
    case 5:
        return DuctCore_GetVsNo(id);
    case 4: {
        const auto fields = tarvo::routeedit::LinkFields(id);
        return fields && fields->size() == 3 ? host::WtoI((*fields)[2]) : 0;
    }
    default:
        return 0;
    }
}

bool IsSquareDuctPart(host::ObjectId id)
{
    // Reads the field itself instead of calling GetLinkRouteKind, which would report a flexible
    // duct as 5; here that part is still a duct.
    const auto fields = tarvo::routeedit::LinkFields(id);
    if (!fields || fields->empty() || fields->front() != L"2")
        return false;
    const std::wstring name = tarvo::routeedit::PartNameOf(id);
    if (!name.starts_with(L"RT") && !name.starts_with(L"RB"))
        return false;
    const std::wstring shape = SectionShape(id);
    return !shape.empty() && host::EqualCaseless(shape, L"KAKU");
}

std::wstring GetRoutePieceProductField(host::ObjectId id)
{
    const std::wstring name = tarvo::routeedit::PartNameOf(id);
    // The route kind is not asked, so an RT piece of whatever kind gives its field.
    if (!host::StartsWithCaseless(name, L"RT") || host::StartsWithCaseless(name, L"RTM"))
        return {};
    const auto fields = tarvo::routeedit::LinkFields(id);
    return fields && fields->size() > 3 ? (*fields)[3] : std::wstring();
}

double GetArmAngleGap(host::ObjectId id)
{
    host::StringList items;
    if (hostutil::ReadXDataStrings(id, L"KX_DUCTPARA", items) != hostutil::XDataRead::Found)
        return 0.0;
    const auto arm = [&items](const wchar_t* key) {
        std::wstring value;
        (void)DuctCore_FindParaValue(items, key, value);
        const double angle = host::WtoF(value);
        // Arms pointing opposite ways lie on one line and count as the same direction: 30 and 210
        // give a gap of 0, 0 and 270 a gap of 90. Only one half turn is taken off.
        return angle >= 180.0 ? angle - 180.0 : angle;
    };
    return std::fabs(arm(L"ARM2:") - arm(L"ARM1:"));
}

void CollectDownwardPartsAt(host::ObjectId part, const host::ObjectIdList& candidates,
                            host::ObjectIdList& out)
{
    // The list is emptied before the candidates are read, so candidates and out must be two
    // different lists.
    out.clear();
    CAttributeData attributes;
    const host::Point3d position = RuleComn_getInsertPos(part);
    const double height = host::WtoF(attributes.GetValueAttID(part, L"S401"));
    for (const host::ObjectId candidate : candidates) {
        // The part itself is not left out: if it is among the candidates and its own S304 begins
        // with "-", it is returned too.
        if (RuleComn_getInsertPos(candidate).DistanceTo(position) > 0.01)
            continue;
        const double candidateHeight = host::WtoF(attributes.GetValueAttID(candidate, L"S401"));
        if (candidateHeight < height - 0.0001 || candidateHeight > height + 0.0001)
            continue;
        const std::wstring direction = attributes.GetValueAttID(candidate, L"S304");
        // Leading blanks may include the full-width space U+3000, so the sign is looked for behind
        // them.
        const std::size_t first = direction.find_first_not_of(L" \t\u3000");
        if (first != std::wstring::npos && direction[first] == L'-')
            out.push_back(candidate);
    }
}

bool IsRackPieceAcrossView(host::ObjectId id, wchar_t viewPlane, double planeAngleDeg)
{
    if (GetLinkRouteKind(id) != 4 || KxComn_GetRootType(id, nullptr) != 1)
        return false;
    // In a section drawing the angle and the plane do not matter.
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole)
        return true;
    double angle = 0.0;
    (void)GetPartAngleFromConnectPoints(id, angle);
    // The angle depends on which end of the piece comes first, so the opposite direction is kept
    // as well. In view A a piece at 270 is ruled out through its opposite, 90.
    const double a = RoundedInTurn(angle);
    const double o = RoundedInTurn(a + 180.0);
    switch (viewPlane) {
    case L'A':
    case L'C':
        return a != 90.0 && o != 90.0;
    case L'B':
    case L'D':
        return a != 0.0 && o != 0.0;
    default: {
        // Along the view either way the line is drawn.
        const double across = RoundedInTurn(planeAngleDeg + 90.0);
        return a != across && o != across;
    }
    }
}

bool IsMirrorRepairEnabled()
{
    std::error_code error;
    // The disk is asked at each call, so a marker set or removed takes effect at once. With the
    // error code the query does not throw, and a failed one counts as no marker, which leaves
    // repair on.
    return !std::filesystem::exists(host::NormalizePath(L"C:\\kx_nomirror"), error);
}

bool IsReorientedSymbolKind(int kind)
{
    // These are part classes, not the route kinds of GetLinkRouteKind, although some numbers occur
    // in both.
    switch (kind) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

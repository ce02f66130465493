// The plan riser cut at a part placed on its section pipe, and its new upper riser.
#include "tarvo/equipment/engine/plan_riser_cut.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/engine/section_placement_rules.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <vector>

namespace tarvo::equipment {
namespace {

constexpr int kPlanRiserSymbolClass = 7;

std::wstring PlanRiserAttribute(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

// Each of the two linked with the other, the plan side with the plane letter.
void LinkPlanAndSection(host::ObjectId planSide, host::ObjectId sectionSide,
                        const std::wstring& letter)
{
    if (planSide.IsNull() || sectionSide.IsNull())
        return;
    const host::StringList extras{letter};
    (void)KxceComn_SetPlane(sectionSide, planSide, nullptr, kPlaneLinkApp);
    (void)KxceComn_SetPlane(planSide, sectionSide, &extras, kPlaneLinkApp);
}

// The riser's route group; a new anonymous one holding the riser when it has none.
host::ObjectId RiserGroupOf(host::ObjectId riser)
{
    int kind = 0;
    (void)RootComn_GetBlockRootKind(riser, kind);
    host::ObjectId group = RuleComn_getGroupID(riser, kind);
    if (group.IsNull()) {
        std::wstring name = L"RTGR";
        (void)RootComn_GetNewGroupName(name);
        (void)RootComn_CreateNewGroup(name, {riser}, group, false);
    }
    return group;
}

void JoinPlanRiserGroup(host::ObjectId group, host::ObjectId part)
{
    std::wstring name;
    if (!group.IsNull() && !part.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
}

double InsertionYOf(host::ObjectId part)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        return reference->Position().y;
    return 0;
}

// A riser of neither level nor length: it starts at the part, dropping on the side of the first
// section piece and, when the part cut the section piece, a copy rises on the other ("-" and
// "+", the other way round when the first piece lies above the second).
constexpr int kDuctRiserKind = 2;

void SetRiserPartParameter(host::StringList& items, const std::wstring& key,
                           const std::wstring& value)
{
    for (std::wstring& item : items)
        if (item.starts_with(key)) {
            item = key + value;
            return;
        }
    items.push_back(key + value);
}

PlanRiserCutResult MarkRiserOfNoLength(const PlanRiserCutRequest& request, host::ObjectId group,
                                       double y)
{
    PlanRiserCutResult result;
    const bool cut = request.sectionPieces.size() == 2;
    const bool firstAbove = cut && InsertionYOf(request.sectionPieces[0]) >
                                       InsertionYOf(request.sectionPieces[1]);
    const wchar_t* first = firstAbove ? L"+" : L"-";
    // Along a piece the part did not cut, the riser rises from the part toward the piece's far
    // end.
    std::vector<host::Point3d> ends;
    host::ObjectId along = request.uncutPiece;
    if (!cut && !along.IsNull())
        (void)KxComn_GetConnectPoint(along, ends, KXCONECT_LAYER.c_str(), nullptr);
    if (ends.size() >= 2) {
        const double toA = std::fabs(y - ends[0].y), toB = std::fabs(y - ends[1].y);
        const bool rising = (toB > toA && y < ends[1].y) || (toB < toA && y < ends[0].y);
        first = rising ? L"+" : L"-";
    }
    // A duct riser drops from the part and its copy rises, whichever way the section runs.
    int kind = 0;
    (void)RootComn_GetBlockRootKind(request.riser, kind);
    const bool duct = kind == kDuctRiserKind;
    (void)DuctCore_SetEntityAttr(request.riser, L"S401", KxceComn_FormatReal(y, 2));
    (void)DuctCore_SetEntityAttr(request.riser, L"S304", duct ? L"-" : first);
    if (!request.sectionPieces.empty())
        LinkPlanAndSection(request.riser, request.sectionPieces.front(), request.planeLetter);
    else if (!request.uncutPiece.IsNull())
        LinkPlanAndSection(request.riser, request.uncutPiece, request.planeLetter);
    if (!cut)
        return result;
    const host::ObjectId other = KxceComn_DuplicatePartBlock(request.riser);
    if (other.IsNull())
        return result;
    (void)DuctCore_SetEntityAttr(other, L"S304", duct ? L"+" : (firstAbove ? L"-" : L"+"));
    host::StringList parameters;
    if (duct && ApiComn_extractAttributesArrayID(request.sectionPieces.front(), L"KX_DUCTPARA",
                                                 &parameters, false) == 0 &&
        !parameters.empty())
        (void)ApiComn_appendAttributesArray(other, L"KX_DUCTPARA", &parameters, true);
    JoinPlanRiserGroup(group, other);
    LinkPlanAndSection(other, request.sectionPieces[1], request.planeLetter);
    result.newRiser = other;
    return result;
}

// The duct engine's width and height texts are the section part's W1 and H1 while the stand
// symbol above the part is made (its parameter list takes them), put back on every way out.
class StandSizeScope {
public:
    explicit StandSizeScope(host::ObjectId sectionPart) : m_saved(duct::DuctEngine().sizeTexts)
    {
        std::wstring width, height;
        if (DuctParts_GetDuctParaValue(sectionPart, width, L"W1:") == 0)
            duct::DuctEngine().sizeTexts.width = width;
        if (DuctParts_GetDuctParaValue(sectionPart, height, L"H1:") == 0)
            duct::DuctEngine().sizeTexts.height = height;
    }
    ~StandSizeScope() { duct::DuctEngine().sizeTexts = m_saved; }
    StandSizeScope(const StandSizeScope&) = delete;
    StandSizeScope& operator=(const StandSizeScope&) = delete;

private:
    duct::DuctSizeTexts m_saved;
};

// The duct riser above the part: a stand symbol where the plan riser stands, turned by the
// riser's "複線角度:", from the part's level y to the old top, with the records of the section
// piece it goes with (the riser's own when there is none). Null when none could be made.
host::ObjectId MakeDuctStandAbove(const PlanRiserCutRequest& request, host::ObjectId sectionPiece,
                                  double y, double top)
{
    std::wstring angle;
    (void)DuctParts_GetDuctParaValue(request.riser, angle, L"複線角度:");
    host::Point3d at;
    if (RootComn_GetOriginPoint(request.riser, at) != 0)
        return {};
    const StandSizeScope sizes(request.sectionPart);
    host::ObjectId stand;
    if (DuctCore_InsertStandSymbol(host::WtoF(angle), at,
                                   sectionPiece.IsNull() ? request.riser : sectionPiece, y, top,
                                   L"01", stand) != 0)
        return {};
    return stand;
}

// The stand takes the riser's layer, linetype, line weight and colour, and the section piece's
// parameter list.
void TakeRiserLineAndPieceParameters(host::ObjectId stand, host::ObjectId riser,
                                     host::ObjectId sectionPiece)
{
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(riser, nullptr, layer, linetype, lineWeight, colour) == 0)
        KxComn_ExChangeProperties(stand, layer.c_str(), linetype.c_str(), lineWeight, colour, 0,
                                  0);
    host::StringList parameters;
    if (!sectionPiece.IsNull() &&
        ApiComn_extractAttributesArrayID(sectionPiece, L"KX_DUCTPARA", &parameters, false) == 0 &&
        !parameters.empty())
        (void)ApiComn_appendAttributesArray(stand, L"KX_DUCTPARA", &parameters, true);
}

}  // namespace

bool IsPlanRiserSymbol(host::ObjectId id)
{
    return !id.IsNull() && PipeComn_PgetPartsType(id) == kPlanRiserSymbolClass;
}

PlanRiserCutResult CutPlanRiserAtPart(const PlanRiserCutRequest& request)
{
    PlanRiserCutResult result;
    const std::wstring levelText = PlanRiserAttribute(request.riser, L"S401");
    const std::wstring lengthText = PlanRiserAttribute(request.riser, L"S304");
    const double low = host::WtoF(levelText);
    const host::ObjectId group = RiserGroupOf(request.riser);
    JoinPlanRiserGroup(group, request.planPart);
    // A duct part with parameters carries its plan view and turn in them.
    int riserKind = 0;
    (void)RootComn_GetBlockRootKind(request.riser, riserKind);
    host::StringList parameters;
    if (riserKind == kDuctRiserKind &&
        ApiComn_extractAttributesArrayID(request.sectionPart, L"KX_DUCTPARA", &parameters,
                                         false) == 0 &&
        !parameters.empty()) {
        SetRiserPartParameter(parameters, L"VsNo:", request.viewCode);
        SetRiserPartParameter(parameters, L"複線角度:", host::Format(L"%lf", request.planAngleDeg));
        (void)ApiComn_appendAttributesArray(request.planPart, L"KX_DUCTPARA", &parameters, true);
    }
    const double y = InsertionYOf(request.sectionPart);
    if (levelText.empty() && host::WtoF(lengthText) == 0)
        return MarkRiserOfNoLength(request, group, y);
    // A piece the part did not cut gives the riser its own span.
    if (request.sectionPieces.empty() && !request.uncutPiece.IsNull()) {
        std::vector<host::Point3d> lengthPoints;
        host::ObjectId piece = request.uncutPiece;
        (void)KxComn_GetConnectPoint(piece, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
        if (lengthPoints.size() >= 2) {
            const double span = std::fabs(lengthPoints[0].y - lengthPoints[1].y);
            (void)DuctCore_SetEntityAttr(request.riser, L"S401",
                                         KxceComn_FormatReal(lengthPoints[0].y, 2));
            (void)DuctCore_SetEntityAttr(
                request.riser, L"S304",
                KxceComn_FormatReal(lengthPoints[0].y > lengthPoints[1].y ? -span : span, 2));
            // The riser's floor and elevation follow the section piece's.
            const std::wstring offset = PlanRiserAttribute(piece, L"SELD");
            if (!offset.empty()) {
                (void)DuctCore_SetEntityAttr(
                    request.riser, L"SELV",
                    KxceComn_FormatReal(lengthPoints[0].y + host::WtoF(offset), 2));
                (void)DuctCore_SetEntityAttr(request.riser, L"SELD", offset);
            }
            if (const std::wstring floor = PlanRiserAttribute(piece, L"SFLN"); !floor.empty())
                (void)DuctCore_SetEntityAttr(request.riser, L"SFLN", floor);
        }
        LinkPlanAndSection(request.riser, request.uncutPiece, request.planeLetter);
        return result;
    }
    section::RiserCut cut = section::CutPlanRiser(low, lengthText, y);
    const bool duct = riserKind == kDuctRiserKind;
    const bool mark = lengthText == L"+" || lengthText == L"-";
    // A duct riser keeps its rise or drop mark in front of the length it gets.
    if (duct && mark && !cut.eraseOld)
        cut.oldLength =
            lengthText + KxceComn_FormatReal(std::fabs(host::WtoF(cut.oldLength)), 2);
    // A pipe riser's copy is taken before the old riser is shortened, so that it keeps its symbol
    // and records; a duct riser gets a stand symbol above the part once its section piece is
    // known.
    host::ObjectId upper = duct ? host::ObjectId() : KxceComn_DuplicatePartBlock(request.riser);
    (void)DuctCore_SetEntityAttr(request.riser, L"S304", cut.oldLength);
    // The old riser stays with the section piece below the part, the new one goes with the one
    // above it; a rise or drop mark leaves the old riser with the first piece.
    host::ObjectId below, above;
    if (request.sectionPieces.size() == 2) {
        const int upward = mark ? 1
                                : KxceComn_RouteEndsMeet(request.sectionPieces[0],
                                                         request.sectionPieces[1], y, 1);
        below = upward == 0 ? request.sectionPieces[1] : request.sectionPieces[0];
        above = upward == 0 ? request.sectionPieces[0] : request.sectionPieces[1];
    } else if (!request.sectionPieces.empty()) {
        below = request.sectionPieces.front();
    }
    if (duct) {
        const host::ObjectId standPiece = !above.IsNull() ? above : below;
        upper = MakeDuctStandAbove(request, standPiece, y, low + host::WtoF(lengthText));
        if (!upper.IsNull() && !mark)
            TakeRiserLineAndPieceParameters(upper, request.riser, standPiece);
        // Shown elevations follow the marked riser's and the stand's levels.
        if (mark)
            DuctCore_UpdateElevationAttrs(request.riser);
    }
    if (!upper.IsNull()) {
        (void)DuctCore_SetEntityAttr(upper, L"S401", KxceComn_FormatReal(cut.newLevel, 2));
        (void)DuctCore_SetEntityAttr(upper, L"S304", cut.newLength);
        if (duct)
            DuctCore_UpdateElevationAttrs(upper);
        JoinPlanRiserGroup(group, upper);
    }
    LinkPlanAndSection(request.riser, below, request.planeLetter);
    LinkPlanAndSection(upper, above, request.planeLetter);
    result.newRiser = upper;
    if (cut.eraseNew && !upper.IsNull()) {
        (void)RuleComn_eraseAll(upper);
        result.newRiser = {};
    }
    if (cut.eraseOld) {
        (void)RuleComn_eraseAll(request.riser);
        result.oldErased = true;
    }
    return result;
}

}  // namespace tarvo::equipment

// The section-drawing steps of the route continuation's joins (route_join_section_piece.h).
#include "tarvo/duct/route/route_join_section_piece.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/in_doc_readers.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/piece/route_height_attrs.h"
#include "tarvo/duct/piece/route_heights.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

// The plane letter's turn of a plan angle seen from the section.
double SectionSideTurnDeg(const std::wstring& side)
{
    // The turn may be fractional or negative for "F", so the caller adds it to the plan angle
    // before rounding to whole degrees. Letters without a case add nothing.
    if (side == L"B")
        return 90.0;
    if (side == L"C")
        return 180.0;
    if (side == L"D")
        return 270.0;
    if (side == L"F")
        return -DuctEngine().route.BaseAngle;
    return 0.0;
}

constexpr int kPlanJoinRouteKind = 2;

bool Upright(int degrees)
{
    // The match is exact, so the angle has to be folded into 0 to 359 first, as the callers do
    // with WholeDegreeAngle; 450 or -90 would not count as upright.
    return degrees == 90 || degrees == 270;
}

bool Listed(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

int SectionFlipForPiece(host::ObjectId piece)
{
    if (DuctCore_IsRoundShape(piece) != 0)
        return -1;
    double lineDeg = 0.0;
    // lineDeg is read only once the call has returned 0, so a piece without a usable connection
    // line leaves here too.
    if (GetPartAngleFromConnectPoints(piece, lineDeg) != 0 || !Upright(WholeDegreeAngle(lineDeg)))
        return -1;
    // The result code is dropped because the null test below decides. Without a counterpart, alone
    // stays 0 and the flip is 1 exactly when the turned angle is upright.
    host::ObjectId planPiece;
    (void)DuctCore_GetPlaneId(piece, planPiece);
    std::wstring planAngle;
    int alone = 0;
    if (!planPiece.IsNull()) {
        DuctCore_GetPartParaValueInDoc(planPiece, L"複線角度:", planAngle);
        alone = DuctCore_IsSinglePlacedInDoc(planPiece);
    }
    std::wstring side;
    DuctCore_GetPlaneItemAngle(piece, side, nullptr);
    // A plan angle of 180 on side "D" gives 180 + 270 = 450, folded to 90 and so upright: the flip
    // is then 0 for a counterpart placed alone and 1 otherwise.
    const bool upright = Upright(WholeDegreeAngle(host::WtoF(planAngle) + SectionSideTurnDeg(side)));
    return (alone != 0) != upright ? 1 : 0;
}

host::ObjectId FarPartOfFitting(host::ObjectId fitting, const host::ObjectIdList& pieces)
{
    const host::ObjectId group = DuctCore_GetRouteGroup(fitting);
    if (group.IsNull())
        return {};
    // Only points of straight pieces (kind 1) count as taken. If pieces also holds the fitting,
    // its own points therefore stay open to the search.
    std::vector<host::Point3d> taken;
    for (const host::ObjectId id : pieces)
        if (DuctCore_GetPartKind(id) == 1)
            for (const host::Point3d& p : PartPointsOn(id))
                taken.push_back(p);
    for (const host::Point3d& point : PartPointsOn(fitting)) {
        if (std::any_of(taken.begin(), taken.end(), [&](const host::Point3d& p) {
                return SamePoint(p, point, kContinuePointTolerance);
            }))
            continue;
        host::ObjectIdList there;
        int count = 0;
        // A failed lookup skips this point only; the fitting's remaining points are still tried.
        if (RootComn_GetConnectBlock5(group, fitting, point, there, &count, 0, 0) != 0)
            continue;
        // The first match wins, so the order of the fitting's points decides between several free
        // ends. Route parts that are not straight are sorted out here, as their points were not
        // collected above.
        for (const host::ObjectId id : there)
            if (id != fitting && !Listed(pieces, id))
                return id;
    }
    return {};
}

void SetJoinedFittingHeights(host::ObjectId fitting, const host::ObjectIdList& pieces)
{
    const host::ObjectId far = FarPartOfFitting(fitting, pieces);
    if (!far.IsNull())
        DuctCore_SetFittingHeightAttrs(fitting, far, pieces);
}

int PieceLineDegrees(host::ObjectId piece)
{
    double lineDeg = 0.0;
    return GetPartAngleFromConnectPoints(piece, lineDeg) == 0 ? WholeDegreeAngle(lineDeg) : -1;
}

void SetSectionJoinLevels(int locatedDegrees, const host::ObjectIdList& pieces,
                          const std::wstring& flText, const std::wstring& elText,
                          const std::wstring& joinedLevel, const std::wstring& joinedElevation)
{
    // Every other value, such as 45 or the -1 of PieceLineDegrees, takes the second branch.
    if (locatedDegrees == 0 || locatedDegrees == 180) {
        DuctCore_SetLevelSymbolHeights(0, pieces, flText.c_str(), joinedLevel.c_str());
        DuctCore_SetLevelSymbolHeights(2, pieces, elText.c_str(), joinedElevation.c_str());
    } else {
        DuctCore_SetLevelSymbolHeights(1, pieces, flText.c_str(), nullptr);
        DuctCore_SetLevelSymbolHeights(3, pieces, elText.c_str(), nullptr);
    }
}

int JoinPlanRouteGroups(const host::ObjectIdList& planParts)
{
    // The scope has to stay open until the groups are both read and merged.
    PartnerDocumentScope scope;
    if (!scope.IsOpen())
        return 0;
    host::ObjectIdList groups;
    for (const host::ObjectId id : planParts) {
        // Parts without a group are skipped and repeats dropped: parts in groups A, A and B give
        // two groups and one merge.
        const host::ObjectId group = RuleComn_getGroupID(id, kPlanJoinRouteKind);
        if (!group.IsNull() && !Listed(groups, group))
            groups.push_back(group);
    }
    if (groups.size() > 1)
        (void)RootComn_MakeGroup(planParts, groups);
    return static_cast<int>(groups.size());
}

}  // namespace tarvo::duct

void DuctCore_InsertAfterRiserSymbol(host::ObjectIdList& pieces, host::ObjectId id)
{
    if (id.IsNull())
        return;
    // The search runs from the back, and base() points one past the element found: for a, riser, b
    // the result is a, riser, id, b. Returning at once keeps the iterators from being used after
    // the insertion.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const int detail = DuctCore_GetPartKindDetail(*it);
        if (detail >= 51 && detail <= 53) {
            pieces.insert(it.base(), id);
            return;
        }
    }
}

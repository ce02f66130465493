// The continued height change.
#include "tarvo/duct/rework/height_continued.h"
#include "tarvo/duct/rework/height_continued_run.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/rework/corner_level.h"
#include "tarvo/duct/rework/fitting_height_loop.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_risers.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_change_segments.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/routeedit/part_symbol_code.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace continued_pass {
namespace {

using host::ObjectId;
using host::ObjectIdList;

constexpr int kHeightPrecision = 15;
constexpr int kNothingDone = 1;
constexpr int kInListA = 1;

// The engine's continued flag and leg values for one change; 0 again on every way out.
class ContinuedScope {
public:
    ContinuedScope() { DuctEngine().continuedChange = true; }
    ~ContinuedScope()
    {
        DuctEngine().continuedChange = false;
        DuctEngine().continuedLegs = {};
    }
    ContinuedScope(const ContinuedScope&) = delete;
    ContinuedScope& operator=(const ContinuedScope&) = delete;
};

// The fittings between the pieces of the stretch counted with repeats.
int FittingCount(const ObjectIdList& stretch)
{
    return static_cast<int>(std::count_if(stretch.begin(), stretch.end(), [](ObjectId id) {
        return !IsStraightPieceCode(GetPartSymbolCode(id));
    }));
}

// The nearest straight piece before index in the stretch; fallback when there is none.
ObjectId SegmentBefore(const ObjectIdList& stretch, std::size_t index, ObjectId fallback)
{
    if (index == 0)
        return fallback;
    const ObjectId previous = stretch[index - 1];
    if (IsStraightPieceCode(GetPartSymbolCode(previous)))
        return previous;
    for (std::size_t j = index - 1; j-- > 0;) {
        if (IsStraightPieceCode(GetPartSymbolCode(stretch[j])))
            return stretch[j];
    }
    return previous;
}

// A plain elbow (code 3): regenerated when its legs' levels fit into it, else turned into a level
// change. Whether it counts as reworked (false when the two-fitting rule left it alone).
bool ReworkElbow(ContinuedRun& c, const ObjectIdList& stretch, std::size_t index, ObjectId elbow,
                 const ConnectionRecord& record)
{
    const bool bothSides = JoinsBothSides(record) && record.points.size() == 2;
    ObjectIdList legsA;
    ObjectIdList legsB;
    int countA = 0;
    int countB = 0;
    if (bothSides)
        (void)DuctCore_CollectRiserRuns(0, elbow, *c.run.listA, *c.run.listB, countA, countB,
                                        legsA, legsB);
    if (countA <= 0 || countB <= 0) {
        // Legs not found: the elbow only follows the stretch.
        if (c.rule.Skips(2))
            return false;
        CarryPart(c.run, elbow);
        return true;
    }
    const double heightA = PartLevel(legsA.front());
    const double heightB = PartLevel(legsB.front());
    const double bends = 2.0 * ParaNumber(elbow, L"R2:");
    if (heightA == heightB || FitsWithoutLevelChange(heightA, heightB, SectionHeightOf(legsA[0]),
                                                     SectionHeightOf(legsB[0]), bends)) {
        if (c.rule.Skips())
            return false;
        RegenerateFromLegs(c, legsA);
        return true;
    }
    const ObjectId kept = record.kinds[0] == kInListA ? record.ids[1] : record.ids[0];
    const ObjectId previous = SegmentBefore(stretch, index, kept);
    const ObjectId next = index + 1 == stretch.size() ? kept : stretch[index + 1];
    if (DuctCore_RebuildElbowAsRiserCore(c.run.heightText, elbow, c.run.picked, previous, next,
                                         *c.run.listA, *c.run.listB) != 0)
        ShiftByRun(c.run, elbow);
    return true;
}

void ReworkFittings(ContinuedRun& c)
{
    const ObjectIdList stretch = *c.run.listA;
    c.rule = TwoFittingRule(FittingCount(stretch));
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const ObjectId fitting = stretch[i];
        if (!PartExists(fitting) ||
            std::find(c.done.begin(), c.done.end(), fitting) != c.done.end())
            continue;
        const int code = GetPartSymbolCode(fitting);
        if (IsStraightPieceCode(code))
            continue;
        ConnectionRecord record;
        if (!PrepareFittingRework(c.run, fitting, record))
            continue;
        DuctEngine().continuedLegs.fittingCode = code;
        bool reworked = true;
        switch (code) {
        case 0:
            RecordChangeIn3D(fitting);
            RefitAtPart(c.run, fitting);
            break;
        case 3:
            reworked = ReworkElbow(c, stretch, i, fitting, record);
            break;
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            reworked = ReworkContinuedLevelCorner(c, fitting, code, record);
            break;
        case 4:
            ReworkJunctionFitting(c.run, fitting, record);
            break;
        case 10:
        case 11:
            ReworkRiserJunctionFitting(c.run, fitting);
            break;
        case 16:
        case 22:
            break;
        case 23:
            ReworkRiserStretch(c.run, fitting);
            break;
        default:
            CarryPart(c.run, fitting);
            break;
        }
        if (reworked)
            c.rule.Processed();
    }
}

}  // namespace
}  // namespace continued_pass

double ParaNumber(host::ObjectId part, const std::wstring& key)
{
    std::wstring value;
    return DuctCore_GetDuctParaItem(part, key, value) == 0 ? host::WtoF(value) : 0.0;
}

double SectionHeightOf(host::ObjectId part)
{
    return host::WtoF(PartAttr(part, L"S122"));
}

void RegenerateFromLegs(ContinuedRun& c, const host::ObjectIdList& legsA)
{
    if (legsA.empty())
        return;
    const std::wstring oldText = KxComn_RealFormat(c.oldHeight, RealPrecision(), 1);
    DuctCore_RegenFittingsForHeight(legsA.front(), *c.run.listA, *c.run.listB, oldText,
                                    c.run.heightText, c.width, c.sectionHeight);
    ShowStateIn3D(c, legsA.front());
}

void ShowStateIn3D(ContinuedRun& c, host::ObjectId leg)
{
    RecordChangeIn3D(leg);
    host::ObjectIdList changedA = *c.run.listA;
    host::ObjectIdList changedB = *c.run.listB;
    KxceComn_Draw3DList(changedA, kChangedIn3D, 1);
    KxceComn_Draw3DList(changedB, kChangedIn3D, 1);
    KxceComn_Suspend3D(0, true);
    KxceComn_Suspend3D(1, true);
}

bool FitsWithoutLevelChange(double heightA, double heightB, double depthA, double depthB,
                            double bends)
{
    return std::fabs(heightA - heightB) <= std::max(depthA, depthB) + bends;
}

}  // namespace tarvo::duct

int DuctCore_ChangeHeightContinued(double newHeight, host::ObjectIdList picked,
                                   std::vector<host::Point3d> /*points*/,
                                   host::ObjectIdList& listA, host::ObjectIdList& listB)
{
    using namespace tarvo::duct;
    using namespace tarvo::duct::continued_pass;
    if (picked.empty())
        return kNothingDone;
    const ContinuedScope scope;
    if (DuctCore_GetSymbolLength() < 1.0)
        (void)DuctCore_ResetSymbolLength();
    ContinuedRun c;
    c.run.heightText = host::Format(L"%.*g", kHeightPrecision, newHeight);
    c.run.newHeight = newHeight;
    const host::ObjectId first = picked.front();
    c.oldHeight = DuctCore_GetAttrReal(first, L"S401");
    const PublishedHeights heights(c.oldHeight, newHeight);
    c.run.difference = newHeight - c.oldHeight;
    c.width = host::WtoF(PartAttr(first, L"S121"));
    c.sectionHeight = SectionHeightOf(first);
    DuctEngine().continuedLegs.centreLevelA = newHeight + c.sectionHeight * 0.5;
    c.run.picked = std::move(picked);
    c.run.listA = &listA;
    c.run.listB = &listB;
    const host::StringList pairs = HeightAttrPairs(first, c.run.heightText);
    if (listA.size() == 1)
        return MoveOnePiece(listA.front(), pairs);
    ShiftStretchSegments(c.run, true);
    HandOverKeptLastSegment(c.run);
    PublishStretchMoved(c.run);
    ReworkFittings(c);
    return 0;
}

// The two-leg fittings of the continued height change: plain elbows and incline elbow level
// changes.
#include "tarvo/duct/rework/height_continued_run.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/rework/collect_ex_pieces.h"
#include "tarvo/duct/rework/corner_level.h"
#include "tarvo/duct/rework/corner_rebuild.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_merge.h"
#include "tarvo/duct/rework/height_change_risers.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_continued.h"
#include "tarvo/duct/rework/junction_level_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace continued_corner {
namespace {

using host::ObjectId;
using host::ObjectIdList;

constexpr int kInListA = 1;
constexpr int kPlainElbowCode = 3;
// What the riser corner rebuild answers when the joint faces its symbol the other way round.
constexpr int kFacesAway = -1;
constexpr int kFacesAwaySwapped = -2;

struct MeasuredLegs {
    ObjectIdList legsA, legsB;
    int countA = 0, countB = 0;
    ObjectId segA;
    double heightA = 0.0, heightB = 0.0, depthA = 0.0, depthB = 0.0;
    // Unmeasured directions never compare equal.
    double angleA1 = 0.1, angleA2 = 0.1, angleB = 0.2;
    int equipmentFound = 0, riserFound = 0;
    ObjectId equipment;
    ObjectIdList risers;
    ObjectId symbol;
    double bends = 0.0;  // what the fitting's bends add to the room of a level difference

    bool Both() const { return countA > 0 && countB > 0; }
};

// A fitting joining one piece of each side at its two points: the legs at its ends, their levels
// and section heights; a plain elbow's room grows by twice its bend radius.
void MeasureJoined(ContinuedRun& c, ObjectId fitting, int code, MeasuredLegs& m)
{
    (void)DuctCore_CollectRiserRuns(0, fitting, *c.run.listA, *c.run.listB, m.countA, m.countB,
                                    m.legsA, m.legsB);
    if (code == kPlainElbowCode)
        m.bends = 2.0 * ParaNumber(fitting, L"R2:");
    if (m.countA > 0 && !m.legsA.empty()) {
        m.segA = m.legsA.front();
        m.heightA = PartLevel(m.segA);
        m.depthA = SectionHeightOf(m.segA);
    }
    if (m.countB > 0 && !m.legsB.empty()) {
        m.heightB = PartLevel(m.legsB.front());
        m.depthB = SectionHeightOf(m.legsB.front());
    }
}

// A level change found through its symbols: the legs of all of them, a riser to equipment, the
// bends of the fitting and its symbol, the legs' directions, and the legs published.
void MeasureThroughSymbols(ContinuedRun& c, ObjectId fitting, int code, MeasuredLegs& m)
{
    (void)DuctCore_CollectRiserRunsEx(1, fitting, *c.run.listA, *c.run.listB, m.countA, m.countB,
                                      m.legsA, m.legsB);
    (void)DuctCore_FindRiserAndEquipment(0, fitting, *c.run.listA, *c.run.listB,
                                         m.equipmentFound, m.riserFound, m.equipment, m.risers);
    int symbolCode = 0;
    ObjectId riser;
    (void)DuctCore_FindLevelChangeSymbol(fitting, *c.run.listA, *c.run.listB, symbolCode,
                                         m.symbol, riser);
    m.bends = ParaNumber(fitting, L"R2:") + (m.symbol.IsNull() ? 0.0 : ParaNumber(m.symbol, L"R2:"));
    DuctEngine().continuedLegs.fittingCode = code;
    if (m.countA > 0 && !m.legsA.empty()) {
        m.segA = FirstSegmentOf(m.legsA, m.legsA.back());
        const LegMeasure a = PublishMovedLeg(m.segA);
        m.heightA = a.height;
        m.depthA = a.depth;
        m.angleA1 = KXComn_AngleAptitude(DuctCore_GetRouteAngle(m.segA));
        m.angleA2 = KXComn_AngleAptitude(m.angleA1 + kHalfTurnDeg);
    }
    if (m.countB > 0 && !m.legsB.empty()) {
        const ObjectId legB = m.legsB.front();
        const LegMeasure b = PublishKeptLeg(legB);
        m.heightB = b.height;
        m.depthB = b.depth;
        m.angleB = KXComn_AngleAptitude(DuctCore_GetRouteAngle(legB));
    }
}

// The view numbers of the fitting and of its symbol swapped as their rise turns round.
void SwapViewNumbers(ObjectId fitting, ObjectId symbol)
{
    for (const ObjectId part : {fitting, symbol}) {
        host::StringList para;
        if (part.IsNull() || !ReadDuctParaRecord(part, para))
            continue;
        std::wstring view;
        if (DuctCore_GetParaValue(para, L"VsNo:", view) != 0)
            continue;
        (void)DuctCore_SetParaValue(para, L"VsNo:", SwappedViewNumber(view));
        (void)StoreDuctParaRecord(part, para);
    }
    if (!symbol.IsNull())
        RecordChangeIn3D(symbol);
}

void RebuildLevelChange(ContinuedRun& c, ObjectId fitting, const MeasuredLegs& m)
{
    switch (LevelSymbolJoined(fitting, c.run)) {
    case kElbowLevelSymbol: {
        const int result =
            DuctCore_RebuildRiserCornerCore(c.run.heightText, fitting, c.run.picked, m.segA,
                                            m.legsB.front(), *c.run.listA, *c.run.listB);
        if (result == kFacesAway || result == kFacesAwaySwapped) {
            if (result == kFacesAwaySwapped)
                SwapViewNumbers(fitting, m.symbol);
            MoveFittingWithRisers(c, fitting);
        } else if (result != 0) {
            ShiftByRun(c.run, fitting);
        }
        break;
    }
    case kJunctionLevelSymbol:
        if (DuctCore_RebuildRiserJunctionContinued(c.run.heightText, fitting, c.run.picked,
                                                   m.legsA, m.legsB, *c.run.listA,
                                                   *c.run.listB) != 0)
            ShiftByRun(c.run, fitting);
        break;
    case kRiserStretchSymbol:
        MoveFittingWithRisers(c, fitting);
        break;
    default:
        break;
    }
}

// Legs not found on both sides: the fitting follows the stretch, and a riser hanging from it on
// the kept side takes the length that still reaches it.
bool FollowWithoutLegs(ContinuedRun& c, ObjectId fitting, const MeasuredLegs& m)
{
    if (c.rule.Skips(2))
        return false;
    ShiftByRun(c.run, fitting);
    int code = 0;
    ObjectId symbol;
    ObjectId riser;
    (void)DuctCore_FindLevelChangeSymbol(fitting, *c.run.listA, *c.run.listB, code, symbol, riser);
    if (m.countA > 0 && m.countB == 0 && !riser.IsNull()) {
        const double riserLevel = PartLevel(riser);
        const double length = host::WtoF(PartAttr(riser, L"S304"));
        double newLength = c.run.newHeight - riserLevel;
        if (c.oldHeight == riserLevel) {
            newLength = length + c.oldHeight - c.run.newHeight;
            ShiftByRun(c.run, riser);
        }
        DuctCore_WritePieceLength(riser, newLength);
        KxceComn_Draw3D(riser, kChangedIn3D, 0);
    }
    RecordChangeIn3D(fitting);
    RefitAtPart(c.run, fitting);
    return true;
}

// The nearest straight piece before index in the stretch; the piece just before it when there
// is none, fallback at the stretch's start.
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

// A plain elbow whose legs lie too far apart for it becomes a level change; it moves when the
// rebuild says so.
void ElbowToLevelChange(ContinuedRun& c, const ObjectIdList& stretch, std::size_t index,
                        ObjectId elbow, const ConnectionRecord& record)
{
    // The side that keeps its height stands in for a neighbour the stretch does not have.
    const ObjectId kept = record.kinds[0] == kInListA ? record.ids[1] : record.ids[0];
    const ObjectId previous = SegmentBefore(stretch, index, kept);
    const ObjectId next = index + 1 == stretch.size() ? kept : stretch[index + 1];
    if (DuctCore_RebuildElbowAsRiserCore(c.run.heightText, elbow, c.run.picked, previous, next,
                                         *c.run.listA, *c.run.listB) != 0)
        ShiftByRun(c.run, elbow);
}

}  // namespace
}  // namespace continued_corner

std::wstring SwappedViewNumber(const std::wstring& viewNumber)
{
    if (viewNumber == L"3")
        return L"5";
    if (viewNumber == L"4")
        return L"6";
    if (viewNumber == L"5")
        return L"3";
    if (viewNumber == L"6")
        return L"4";
    return viewNumber;
}

void MoveFittingWithRisers(ContinuedRun& c, host::ObjectId fitting)
{
    // The riser stretch's treatment; its call for the reconstruction is moot here, the continued
    // change always asks for it.
    ReworkRiserStretch(c.run, fitting);
}

bool ReworkContinuedCorner(ContinuedRun& c, const host::ObjectIdList& stretch, std::size_t index,
                           host::ObjectId fitting, int code, const ConnectionRecord& record,
                           int pointCount)
{
    using namespace continued_corner;
    MeasuredLegs m;
    if (JoinsBothSides(record) && pointCount == 2) {
        MeasureJoined(c, fitting, code, m);
    } else if (code != kPlainElbowCode) {
        MeasureThroughSymbols(c, fitting, code, m);
    } else {
        return FollowWithoutLegs(c, fitting, m);
    }
    if (!m.Both()) {
        if (m.equipmentFound != 0 && m.riserFound != 0 && !m.risers.empty()) {
            // Reworked once here, the riser is not reworked again with another fitting.
            ReworkEquipmentRiser(c.run, fitting, m.risers.front(), m.equipment, false);
            c.done.push_back(m.risers.front());
            return true;
        }
        return FollowWithoutLegs(c, fitting, m);
    }
    // Exactly equal: any difference at all is a level difference.
    if (m.heightA == m.heightB) {
        if (code == kPlainElbowCode) {
            if (c.rule.Skips())
                return false;
            RegenerateFromLegs(c, m.legsA);
        } else if (m.angleB == m.angleA1 || m.angleB == m.angleA2) {
            DuctCore_MergeCollinearLegs(fitting, *c.run.listA, *c.run.listB, m.legsA, m.legsB);
        } else {
            DuctCore_RebuildFlatFitting(c.run.heightText, c.run.difference, fitting, c.run.picked,
                                        *c.run.listA, *c.run.listB, m.legsA, m.legsB);
        }
        return true;
    }
    const bool fits = FitsWithoutLevelChange(m.heightA, m.heightB, m.depthA, m.depthB, m.bends);
    if (fits && c.rule.Skips())
        return false;
    if (code == kPlainElbowCode) {
        if (fits)
            RegenerateFromLegs(c, m.legsA);
        else
            ElbowToLevelChange(c, stretch, index, fitting, record);
        return true;
    }
    if (!fits) {
        RebuildLevelChange(c, fitting, m);
        return true;
    }
    DuctCore_RebuildFlatFitting(KxComn_RealFormat(m.heightB, RealPrecision(), 1),
                                c.run.difference, fitting, c.run.picked, *c.run.listA,
                                *c.run.listB, m.legsA, m.legsB);
    ShowStateIn3D(c, m.legsA.front());
    return true;
}

}  // namespace tarvo::duct

void DuctCore_RebuildFlatFitting(std::wstring heightText, double difference,
                                 host::ObjectId fitting, const host::ObjectIdList& picked,
                                 host::ObjectIdList& listA, host::ObjectIdList& listB,
                                 const host::ObjectIdList& legsA, const host::ObjectIdList& legsB)
{
    constexpr int kForced = 1;
    int code = 0;
    host::ObjectId symbol;
    host::ObjectId riser;
    const int joined = DuctCore_FindLevelChangeSymbol(fitting, listA, listB, code, symbol, riser);
    int rebuilt = 0;
    if (joined == tarvo::duct::kElbowLevelSymbol && !legsA.empty() && !legsB.empty()) {
        host::ObjectId joint = fitting;
        rebuilt = DuctCore_RebuildFlatCornerCore(heightText, joint, picked, legsA.front(),
                                                 legsB.front(), listA, listB, kForced);
    } else if (joined == tarvo::duct::kJunctionLevelSymbol) {
        rebuilt = DuctCore_RebuildFlatJunctionContinued(heightText, fitting, picked, legsA, legsB,
                                                        listA, listB, kForced);
    }
    if (rebuilt != 0)
        DuctCore_RaisePieceHeight(fitting, difference);
}

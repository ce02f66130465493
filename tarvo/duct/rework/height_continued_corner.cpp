// The two-leg level changes of the continued height change.
#include "tarvo/duct/rework/height_continued_run.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/rework/corner_level.h"
#include "tarvo/duct/rework/corner_rebuild.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_merge.h"
#include "tarvo/duct/rework/height_change_risers.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/junction_level_rebuild.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/routeedit/part_symbol_code.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvo::duct {
namespace continued_corner {
namespace {

using host::ObjectId;
using host::ObjectIdList;

constexpr int kElbowLevelSymbol = 1;
constexpr int kJunctionLevelSymbol = 2;
constexpr int kRiserStretchSymbol = 3;
// What the riser corner rebuild answers when the joint faces its symbol the other way round.
constexpr int kFacesAway = -1;
constexpr int kFacesAwaySwapped = -2;

struct MeasuredLegs {
    ObjectIdList legsA, legsB;
    int countA = 0, countB = 0;
    ObjectId segA;
    double heightA = 0.0, heightB = 0.0, depthA = 0.0, depthB = 0.0;
    double angleA1 = 0.1, angleA2 = 0.1, angleB = 0.2;
    int equipmentFound = 0, riserFound = 0;
    ObjectId equipment;
    ObjectIdList risers;
    ObjectId symbol;
    double bends = 0.0;  // the fitting's and its symbol's bend radii
};

// The first straight piece among the legs; the last leg when none is one.
ObjectId FirstSegment(const ObjectIdList& legs)
{
    const auto found = std::find_if(legs.begin(), legs.end(), [](ObjectId id) {
        return IsStraightPieceCode(GetPartSymbolCode(id));
    });
    return found != legs.end() ? *found : legs.back();
}

void Measure(ContinuedRun& c, ObjectId fitting, int code, MeasuredLegs& m)
{
    (void)DuctCore_CollectRiserRuns(1, fitting, *c.run.listA, *c.run.listB, m.countA, m.countB,
                                    m.legsA, m.legsB);
    (void)DuctCore_FindRiserAndEquipment(0, fitting, *c.run.listA, *c.run.listB,
                                         m.equipmentFound, m.riserFound, m.equipment, m.risers);
    int symbolCode = 0;
    ObjectId riser;
    (void)DuctCore_FindLevelChangeSymbol(fitting, *c.run.listA, *c.run.listB, symbolCode,
                                         m.symbol, riser);
    m.bends = ParaNumber(fitting, L"R2:") + (m.symbol.IsNull() ? 0.0 : ParaNumber(m.symbol, L"R2:"));
    auto& shared = DuctEngine().continuedLegs;
    shared.fittingCode = code;
    if (m.countA > 0 && !m.legsA.empty()) {
        m.segA = FirstSegment(m.legsA);
        m.heightA = PartLevel(m.segA);
        m.angleA1 = KXComn_AngleAptitude(DuctCore_GetRouteAngle(m.segA));
        m.angleA2 = KXComn_AngleAptitude(m.angleA1 + kHalfTurnDeg);
        shared.widthA = host::WtoF(PartAttr(m.segA, L"S121"));
        shared.depthA = SectionHeightOf(m.segA);
        shared.centreLevelA = shared.depthA * 0.5 + m.heightA;
        m.depthA = shared.depthA;
    }
    if (m.countB > 0 && !m.legsB.empty()) {
        const ObjectId legB = m.legsB.front();
        m.heightB = PartLevel(legB);
        m.angleB = KXComn_AngleAptitude(DuctCore_GetRouteAngle(legB));
        shared.widthB = host::WtoF(PartAttr(legB, L"S121"));
        shared.depthB = SectionHeightOf(legB);
        shared.centreLevelB = shared.depthB * 0.5 + m.heightB;
        m.depthB = shared.depthB;
    }
}

// The level change made flat again: its corner or junction rebuilt with the legs at one height;
// the fitting moves when the rebuild says so.
void RebuildFlat(ContinuedRun& c, const std::wstring& heightText, ObjectId fitting,
                 const MeasuredLegs& m)
{
    ObjectId joint = fitting;
    int rebuilt = 0;
    switch (LevelSymbolJoined(fitting, c.run)) {
    case kElbowLevelSymbol:
        rebuilt = DuctCore_RebuildFlatCornerCore(heightText, joint, c.run.picked,
                                                 m.legsA.front(), m.legsB.front(), *c.run.listA,
                                                 *c.run.listB, 1);
        break;
    case kJunctionLevelSymbol:
        rebuilt = DuctCore_RebuildFlatJunctionContinued(heightText, fitting, c.run.picked,
                                                        m.legsA, m.legsB, *c.run.listA,
                                                        *c.run.listB, 1);
        break;
    default:
        return;
    }
    if (rebuilt != 0)
        ShiftByRun(c.run, fitting);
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

// The risers at the fitting follow it; the fitting moves and is refitted.
void MoveWithRisers(ContinuedRun& c, ObjectId fitting)
{
    ObjectId first;
    ObjectId second;
    DuctCore_ShiftRisersAtFitting(fitting, c.run.difference, *c.run.listA, *c.run.listB, first,
                                  second);
    ShiftByRun(c.run, fitting);
    for (const ObjectId part : {fitting, first, second}) {
        if (!part.IsNull())
            RecordChangeIn3D(part);
    }
    RefitAtPart(c.run, fitting);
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
            MoveWithRisers(c, fitting);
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
        MoveWithRisers(c, fitting);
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

bool ReworkContinuedLevelCorner(ContinuedRun& c, host::ObjectId fitting, int code,
                                const ConnectionRecord& /*record*/)
{
    using namespace continued_corner;
    MeasuredLegs m;
    Measure(c, fitting, code, m);
    if (m.countA <= 0 || m.countB <= 0) {
        if (m.equipmentFound != 0 && m.riserFound != 0 && !m.risers.empty()) {
            // Reworked once here, the riser is not reworked again with another fitting.
            ReworkEquipmentRiser(c.run, fitting, m.risers.front(), m.equipment, false);
            c.done.push_back(m.risers.front());
            return true;
        }
        return FollowWithoutLegs(c, fitting, m);
    }
    if (m.heightA == m.heightB) {
        if (m.angleB == m.angleA1 || m.angleB == m.angleA2)
            DuctCore_MergeCollinearLegs(fitting, *c.run.listA, *c.run.listB, m.legsA, m.legsB);
        else
            RebuildFlat(c, c.run.heightText, fitting, m);
        return true;
    }
    if (FitsWithoutLevelChange(m.heightA, m.heightB, m.depthA, m.depthB, m.bends)) {
        if (c.rule.Skips())
            return false;
        RebuildFlat(c, KxComn_RealFormat(m.heightB, RealPrecision(), 1), fitting, m);
        ShowStateIn3D(c, m.legsA.front());
        return true;
    }
    RebuildLevelChange(c, fitting, m);
    return true;
}

}  // namespace tarvo::duct

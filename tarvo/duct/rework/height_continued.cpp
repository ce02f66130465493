// The continued height change.
#include "tarvo/duct/rework/height_continued.h"
#include "tarvo/duct/rework/height_continued_run.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/change_queue_3d.h"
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
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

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

// The engine's continued flag and leg values for one change; 0 again on every way out.
class ContinuedScope {
public:
    ContinuedScope() { DuctEngine().continuedChange = true; }
    // Runs on the early return for a single piece as well, so no leg values carry over into the
    // next change.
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
    // A fitting listed twice counts twice, so a single fitting that appears two times already
    // triggers the rule for exactly two fittings.
    return static_cast<int>(std::count_if(stretch.begin(), stretch.end(), [](ObjectId id) {
        return !IsStraightPieceCode(GetPartSymbolCode(id));
    }));
}

void ReworkFittings(ContinuedRun& c)
{
    // The reworks erase parts and add new ones to the lists; the pass keeps to the stretch as it
    // began.
    const ObjectIdList stretch = *c.run.listA;
    c.rule = TwoFittingRule(FittingCount(stretch));
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const ObjectId fitting = stretch[i];
        // An earlier rework in this loop may have erased the part, and a riser already reworked
        // together with its equipment is in the done list; reworking it again would change its
        // length a second time.
        if (!PartExists(fitting) ||
            std::find(c.done.begin(), c.done.end(), fitting) != c.done.end())
            continue;
        const int code = GetPartSymbolCode(fitting);
        if (IsStraightPieceCode(code))
            continue;
        ConnectionRecord record;
        int pointCount = 0;
        if (!PrepareContinuedRework(c, fitting, record, pointCount))
            continue;
        // Only the corner and junction reworks can report that they left the fitting alone. The
        // other cases count as processed, even code 16, which changes nothing. With two fittings,
        // the first one counted makes Skips() true for the second.
        bool reworked = true;
        switch (code) {
        case 0:
            RecordChangeIn3D(fitting);
            RefitAtPart(c.run, fitting);
            break;
        case 3:
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            reworked =
                ReworkContinuedCorner(c, stretch, i, fitting, code, record, pointCount);
            break;
        case 4:
        case 21:
        case 22:
            reworked = ReworkContinuedJunction(c, fitting, code, record, pointCount);
            break;
        case 10:
        case 11:
            ReworkContinuedRiserTee(c, fitting, code);
            break;
        case 16:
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

host::ObjectId FirstSegmentOf(const host::ObjectIdList& legs, host::ObjectId fallback)
{
    // Takes the first straight piece in list order; the fallback covers legs made up of fittings
    // alone and may itself be a fitting.
    const auto found = std::find_if(legs.begin(), legs.end(), [](host::ObjectId id) {
        return IsStraightPieceCode(GetPartSymbolCode(id));
    });
    return found != legs.end() ? *found : fallback;
}

LegMeasure PublishMovedLeg(host::ObjectId leg)
{
    // A null leg leaves the published values as they were, so values from an earlier fitting can
    // still stand there.
    if (leg.IsNull())
        return {};
    auto& shared = DuctEngine().continuedLegs;
    shared.widthA = host::WtoF(PartAttr(leg, L"S121"));
    shared.depthA = SectionHeightOf(leg);
    const LegMeasure measure{PartLevel(leg), shared.depthA};
    // S401 is taken as the underside, so half the section height is added: a leg at 2400 with a
    // section height of 300 has its centre at 2550.
    shared.centreLevelA = measure.depth * 0.5 + measure.height;
    return measure;
}

LegMeasure PublishKeptLeg(host::ObjectId leg)
{
    // Writes only the B values, so it can run before or after the moved leg is published without
    // disturbing that side.
    if (leg.IsNull())
        return {};
    auto& shared = DuctEngine().continuedLegs;
    shared.widthB = host::WtoF(PartAttr(leg, L"S121"));
    shared.depthB = SectionHeightOf(leg);
    const LegMeasure measure{PartLevel(leg), shared.depthB};
    shared.centreLevelB = measure.depth * 0.5 + measure.height;
    return measure;
}

double ParaNumber(host::ObjectId part, const std::wstring& key)
{
    std::wstring value;
    // A reader result of 0 means the item was found; a missing item gives 0.0 and so adds nothing
    // to a sum of bends.
    return DuctCore_GetDuctParaItem(part, key, value) == 0 ? host::WtoF(value) : 0.0;
}

double SectionHeightOf(host::ObjectId part)
{
    return host::WtoF(PartAttr(part, L"S122"));
}

bool RegenerateFromLegs(ContinuedRun& c, const host::ObjectIdList& legsA)
{
    if (legsA.empty())
        return false;
    const std::wstring oldText = KxComn_RealFormat(c.oldHeight, RealPrecision(), 1);
    {
        // The continued change moves the picked piece's run piece by piece, as the single-piece
        // change does: a junction met on the run takes the new level with it.
        int& running = DuctEngine().pieceHeightChangeRunning;
        // The previous value is kept and put back instead of a plain 0, so a change already
        // running around this one keeps its flag.
        const int saved = std::exchange(running, 1);
        DuctCore_RegenFittingsForHeight(legsA.front(), *c.run.listA, *c.run.listB, oldText,
                                        c.run.heightText, c.width, c.sectionHeight);
        running = saved;
    }
    ShowStateIn3D(c, legsA.front());
    return true;
}

void ShowStateIn3D(ContinuedRun& c, host::ObjectId leg)
{
    RecordChangeIn3D(leg);
    host::ObjectIdList changedA = *c.run.listA;
    host::ObjectIdList changedB = *c.run.listB;
    KxceComn_Draw3DList(changedA, kChangedIn3D, 1);
    KxceComn_Draw3DList(changedB, kChangedIn3D, 1);
    // The suspension is lifted and set again at once, so the caller's frame still finds 3D updates
    // suspended.
    KxceComn_Suspend3D(0, true);
    KxceComn_Suspend3D(1, true);
}

bool FitsWithoutLevelChange(double heightA, double heightB, double depthA, double depthB,
                            double bends)
{
    // The limit itself still fits: with section heights 300 and 200 and bends of 100 the room is
    // 400, so a difference of 400 fits and 401 needs a level change. The sign of the difference
    // does not matter.
    return std::fabs(heightA - heightB) <= std::max(depthA, depthB) + bends;
}

}  // namespace tarvo::duct

int DuctCore_ChangeHeightContinued(double newHeight, host::ObjectIdList picked,
                                   std::vector<host::Point3d> /*points*/,
                                   host::ObjectIdList& listA, host::ObjectIdList& listB)
{
    using namespace tarvo::duct;
    using namespace tarvo::duct::continued_pass;
    // Tested before the scope and the first picked id are touched, since front() on an empty list
    // is undefined.
    if (picked.empty())
        return kNothingDone;
    const ContinuedScope scope;
    if (DuctCore_GetSymbolLength() < 1.0)
        (void)DuctCore_ResetSymbolLength();
    ContinuedRun c;
    c.run.heightText = host::Format(L"%.*g", kHeightPrecision, newHeight);
    c.run.newHeight = newHeight;
    const host::ObjectId first = picked.front();
    // Read before anything moves: the straight-piece pass may raise this very piece, and the
    // difference would then come out as 0.
    c.oldHeight = DuctCore_GetAttrReal(first, L"S401");
    // Declared after the scope, so it is destroyed first; both clean up on either return below.
    const PublishedHeights heights(c.oldHeight, newHeight);
    c.run.difference = newHeight - c.oldHeight;
    c.width = host::WtoF(PartAttr(first, L"S121"));
    c.sectionHeight = SectionHeightOf(first);
    // A starting value for the moved side until a leg is published: a new height of 2700 with a
    // section height of 300 gives 2850.
    DuctEngine().continuedLegs.centreLevelA = newHeight + c.sectionHeight * 0.5;
    c.run.picked = std::move(picked);
    c.run.listA = &listA;
    c.run.listB = &listB;
    const host::StringList pairs = HeightAttrPairs(first, c.run.heightText);
    // A stretch of one piece skips both passes, so no neighbouring fitting is adjusted.
    if (listA.size() == 1)
        return MoveOnePiece(listA.front(), pairs);
    // The order matters. The pieces move first, then a last piece that kept its height goes to
    // list B, so the fitting pass finds it on the kept side. The searches are switched to the new
    // level once the pieces lie there, and the fittings come last because they measure the legs as
    // they now stand.
    ShiftStretchSegments(c.run, true);
    HandOverKeptLastSegment(c.run);
    PublishStretchMoved(c.run);
    ReworkFittings(c);
    return 0;
}

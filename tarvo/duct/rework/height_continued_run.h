// What one continued height change carries from fitting to fitting: the stretch change's run, the
// old height and the first picked piece's section, the two-fitting rule and the stand symbols
// already reworked with a fitting; and the steps its fitting reworks share. Main thread only.
#pragma once

#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_continued.h"

#include "host/db/ids.h"

#include <cstddef>
#include <string>

namespace tarvo::duct {

struct ConnectionRecord;

struct ContinuedRun {
    HeightChangeRun run;
    double oldHeight = 0.0;
    double width = 0.0;          // S121 of the first picked piece
    double sectionHeight = 0.0;  // S122 of the first picked piece
    TwoFittingRule rule{0};
    host::ObjectIdList done;     // stand symbols reworked together with a fitting
};

// The fittings at the ends of legsA[0] rebuilt for the new level, the change recorded for 3D and
// the 3D view let take this state before the next fitting. An empty leg list leaves everything
// as it is. Whether anything was regenerated.
bool RegenerateFromLegs(ContinuedRun& c, const host::ObjectIdList& legsA);

// The leg and copies of both lists recorded for 3D; 3D updates resumed and at once suspended again,
// so that the 3D view takes this state before the next fitting.
void ShowStateIn3D(ContinuedRun& c, host::ObjectId leg);

// The number in the fitting's KX_DUCTPARA item key ("R2:", "L2:"); 0 without one.
double ParaNumber(host::ObjectId part, const std::wstring& key);

// S122 of the part as a number.
double SectionHeightOf(host::ObjectId part);

// The swapped view number of a level-change symbol's plan drawing when its rise turns the other
// way: "3" and "5", "4" and "6" trade places; any other text stays.
std::wstring SwappedViewNumber(const std::wstring& viewNumber);

// The fitting's connection record as the continued change reads it, one entry per connection
// point at most: kind 1 with the first part of list A found there (none when that part already
// stands in the record after its first entry); else kind 2 with the first straight piece of
// list B found there (none when only other parts are), or kind 0 with a null id. A tee (codes 21,
// 22, 10, 11) adds along its through run every part of the list connected to it; at its branch a
// riser tee adds the symbols at its insertion point and the pieces at their far ends, and a plain
// tee takes the pieces at the branch alone. pointCount gets the number of connection points.
// False when the fitting's connection points cannot be read.
bool ReadContinuedRecord(host::ObjectId fitting, const host::ObjectIdList& listA,
                         const host::ObjectIdList& listB, ConnectionRecord& record,
                         int& pointCount);
// Before a fitting is reworked: the hatch name and duct attributes of its route taken from it and
// its continued record read; false when its connection points cannot be read.
bool PrepareContinuedRework(const ContinuedRun& c, host::ObjectId fitting,
                            ConnectionRecord& record, int& pointCount);

// The first straight piece among the legs; fallback when none is one (null for no legs).
host::ObjectId FirstSegmentOf(const host::ObjectIdList& legs, host::ObjectId fallback);

// A leg's level and section height, published as the leg on the moved side (A) or on the kept
// side (B): its width, section height and centre level. A null leg publishes nothing and
// measures 0.
struct LegMeasure {
    double height = 0.0;
    double depth = 0.0;
};
LegMeasure PublishMovedLeg(host::ObjectId leg);
LegMeasure PublishKeptLeg(host::ObjectId leg);

// The risers at the fitting follow it; the fitting moves, it and the risers are recorded for 3D
// and the pieces at it refitted.
void MoveFittingWithRisers(ContinuedRun& c, host::ObjectId fitting);

// A two-leg fitting (codes 3, 7, 8, 9, 17, 18) at position index of the stretch: back to one
// flat fitting when the legs lie at one height or their levels fit into it, else the level change
// built or rebuilt or its risers moved. Whether it counts as reworked (false when the two-fitting
// rule left it).
bool ReworkContinuedCorner(ContinuedRun& c, const host::ObjectIdList& stretch, std::size_t index,
                           host::ObjectId fitting, int code, const ConnectionRecord& record,
                           int pointCount);

// A three-leg fitting (codes 4, 21, 22): regenerated when its legs' levels fit into it, else
// rebuilt as a riser tee. Left as it is unless it has three connection points and the record
// three entries, two of one side and one of the other. Whether it counts as reworked.
bool ReworkContinuedJunction(ContinuedRun& c, host::ObjectId fitting, int code,
                             const ConnectionRecord& record, int pointCount);

// A riser tee (codes 10, 11): one flat junction again when its legs lie at one height (an LJD461
// junction: at one centre level) or their levels fit into it, else the level change rebuilt or
// its risers moved. Nothing is done unless legs are found on both sides.
void ReworkContinuedRiserTee(ContinuedRun& c, host::ObjectId fitting, int code);

}  // namespace tarvo::duct

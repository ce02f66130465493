// What one continued height change carries from fitting to fitting: the stretch change's run, the
// old height and the first picked piece's section, the two-fitting rule and the stand symbols
// already reworked with a fitting; and the steps its fitting reworks share. Main thread only.
#pragma once

#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_continued.h"

#include "host/db/ids.h"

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
// as it is.
void RegenerateFromLegs(ContinuedRun& c, const host::ObjectIdList& legsA);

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

// A two-leg level change (codes 7, 8, 9, 17, 18) with its legs measured: back to one flat fitting
// when the legs lie at one height or their levels fit into it, else the level change rebuilt or
// its risers moved. Whether it counts as reworked (false when the two-fitting rule left it).
bool ReworkContinuedLevelCorner(ContinuedRun& c, host::ObjectId fitting, int code,
                                const ConnectionRecord& record);

}  // namespace tarvo::duct

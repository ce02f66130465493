// What one duct height change carries from part to part: the new height as text, the height
// difference, the picked parts, the stretch that moves (list A) and the parts beside it that keep
// their height (list B), and whether the route must be reconstructed at the end. Also the shared
// values the connection searches read while the change runs, and the three small steps every
// rework of the change repeats on a part. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "tarvo/duct/rework/height_rework_rows.h"

#include <string>

namespace host {
struct Point3d;
}

namespace tarvo::duct {

struct HeightChangeRun {
    std::wstring heightText;     // the new height, "%.*g" with 15 digits
    double newHeight = 0.0;
    double difference = 0.0;     // new height - old height
    host::ObjectIdList picked;   // the ids the user picked, the first giving the old height
    host::ObjectIdList* listA = nullptr;
    host::ObjectIdList* listB = nullptr;
    bool reconstruct = false;    // raised by the riser-stretch reworks, consumed at the end
    // The stretch change with 45-degree offsets: its two-leg reworks look for no riser or
    // equipment, measure no directions (so never merge) and leave riser stretches alone.
    bool offsetEnds = false;
    // The engine's rows: the duct's unless the flexible duct's are given.
    const HeightReworkRows* rows = &DuctHeightRows();
};

// The shared driver: the stretch listA (route order) moves from the height of picked[0] to
// newHeight by the engine's rows; listB holds the parts beside it that keep their height. A
// stretch of one part takes the height alone (the engine's one-piece write, its result); the
// others get the straight-piece pass and the fitting pass. 1 with nothing done when picked is
// empty, else 0. reconstruct is raised when a riser stretch asks for it. Runs inside the
// caller's rework session.
int ReworkRouteHeight(const HeightReworkRows& rows, double newHeight, host::ObjectIdList picked,
                      host::ObjectIdList& listA, host::ObjectIdList& listB, bool& reconstruct);

// A route height as the reworks hand it on: "%.*g" with 15 digits (2400.0 gives "2400").
std::wstring RouteHeightText(double height);

// Publishes the old and new height to the level search of the connection searches for its
// lifetime; both are 0 again afterwards. The match mode keeps whatever was set last.
class PublishedHeights {
public:
    PublishedHeights(double oldHeight, double newHeight);
    ~PublishedHeights();
    PublishedHeights(const PublishedHeights&) = delete;
    PublishedHeights& operator=(const PublishedHeights&) = delete;
};

// Once the straight pieces of the stretch lie at the new height, the old height no longer tells
// the moving side from the kept one: the searches of the fitting reworks match the stretch at the
// level it now has, which lifts the level search (the two levels agree) and leaves the lists to
// tell the sides apart.
void PublishStretchMoved(const HeightChangeRun& run);

// The level the connection searches match candidates against: 1 the old height, 2 the new
// height, 0 each candidate's own search level.
void SetConnectMatchMode(int mode);
// The match modes: a candidate at the old height, at the new height, or at its own level.
inline constexpr int kOldHeightMatch = 1;
inline constexpr int kNewHeightMatch = 2;
inline constexpr int kOwnLevelMatch = 0;
// Direction angles fold into a half turn where only the line matters.
inline constexpr double kHalfTurnDeg = 180.0;
// Heights are written with 15 significant digits; a change that moves nothing answers 1.
inline constexpr int kHeightPrecision = 15;
inline constexpr int kNothingDone = 1;

// The part's S401 raised by the run's difference (the engine's shift).
void ShiftByRun(const HeightChangeRun& run, host::ObjectId part);
// The part recorded for the 3D view as changed, with a refresh.
void RecordChangeIn3D(host::ObjectId part);
// The straight pieces at the part's connection points (list A first, then list B) made to meet
// it again.
void RefitAtPart(const HeightChangeRun& run, host::ObjectId part);
// Shift, 3D record and refit, the treatment of a part the change only carries along.
void CarryPart(const HeightChangeRun& run, host::ObjectId part);

// One piece of a stretch alone takes the height items pairs: its size label is kept, no fitting
// is touched, the piece is recorded for 3D. The attribute write's result.
int MoveOnePiece(host::ObjectId piece, const host::StringList& pairs);

// The part's S401 as a number (0 without one).
double PartLevel(host::ObjectId part);

// Whether the id names an entity that can be opened.
bool PartExists(host::ObjectId id);

// The level-change symbol joined to the fitting among the run's lists, as the engine's centre
// symbol search tells it: 1 level change, 2 riser tee, 3 riser stretch, 0 none.
int LevelSymbolJoined(host::ObjectId fitting, const HeightChangeRun& run);

// The first straight piece of candidates connected to part at point, matched in the mode set
// last; null when none.
host::ObjectId FirstPieceFound(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d& point);

}  // namespace tarvo::duct

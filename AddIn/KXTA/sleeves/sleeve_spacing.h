// The sleeve spacing rule of a beam: the sleeves through it keep a centre distance of 1.5 times
// each neighbour's size (rounded up to a multiple of 5) from each other and from the beam's ends.
// Every sleeve that is too close gets an arrow mark (a block "ARRnnn" from "スリーブ矢印.dwg" on
// layer "_KX_SLEEVECHECK") pointing at the neighbour; the auto-correction uses the same items.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <vector>

namespace kxta {

inline constexpr wchar_t kSleeveCheckLayer[] = L"_KX_SLEEVECHECK";

namespace check_item {
inline constexpr int kSleeve = 0;
inline constexpr int kBeamEnd = 1;
}  // namespace check_item

// One sleeve through the beam, or one of the beam's two ends.
struct SleeveCheckItem {
    int kind = check_item::kSleeve;
    host::ObjectId id;       // the sleeve reference; null for a beam end
    host::Point3d position;  // insertion point; a beam end the middle of the edges' ends
    double size = 0.0;       // first number of S120; 0 for a beam end
    int arrowCount = 0;
    double firstArrow = 0.0;  // plan angle toward a too-close neighbour
    double secondArrow = 0.0;
};

// 1.5 x size of b + 1.5 x size of a (sizes below 1e-5 as 0), raised to the next multiple of 5
// when its whole part is not one.
double RequiredSpacing(const SleeveCheckItem& a, const SleeveCheckItem& b);
// Ascending 3D distance from origin, by pairwise exchange of strictly nearer later items.
void SortItemsByDistance(const host::Point3d& origin, std::vector<SleeveCheckItem>& items);
// Gives each neighbouring pair of the sorted list that is too close (short of the required
// spacing by 1e-5 or more) an arrow each toward the other; true when some pair was.
bool MarkTooClosePairs(std::vector<SleeveCheckItem>& items);

// The sleeves (block references on "_KX_Sleeve" with KX_ATTR) whose insertion point lies inside
// or on the quadrilateral p1-p2-p3-p4; ids emptied first.
void CollectSleevesInBeam(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                          const host::Point3d& p4, host::ObjectIdList& ids);
// The same for the arrow marks (block references on "_KX_SLEEVECHECK").
void CollectArrowsInBeam(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                         const host::Point3d& p4, host::ObjectIdList& ids);
// Erases the arrow marks inside the beam's quadrilateral.
void EraseArrowsInBeam(const BeamInfo& beam);
// Appends a sleeve item per id; false when one cannot be opened.
bool ReadSleeveItems(const host::ObjectIdList& ids, std::vector<SleeveCheckItem>& items);
// The item list of the beam (its ends and sleeves sorted from the start end, arrows given);
// true when some neighbours are too close. An empty list when the beam holds no sleeve.
bool CheckSleevesOfBeam(const BeamInfo& beam, std::vector<SleeveCheckItem>& items);
// One arrow per arrow of every sleeve item, each with a block name of its own.
void DrawArrows(const std::vector<SleeveCheckItem>& items);

// KX_TA_SLEEVECHKCOM: the selected girders, else (after a question) the beams of the frame's
// structural drawing or of the drawing, each checked and marked afresh. False when cancelled.
bool CheckSleeveSpacing();

}  // namespace kxta

// Wiring patterns: small drawings listed in the system folder's "WPattern.csv" (caption, pattern
// group, drawing below the system folder) that the user places at a branch while drawing wiring,
// offered in a menu with a picture each; and the branch-style menu of the drag ("片側" or
// "黒丸"). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

class CWiringView;
class CCmdsContextMenu;
struct dragdata;

namespace host {
class Bitmap;
class ClassInfo;
class Menu;
}  // namespace host

namespace tarvo::wiring {

// The rows of the pattern table in the system folder; empty without the file.
std::vector<host::StringList> ReadWiringPatternRows();
// The pattern's drawing (system folder, "\", column 2, ".dxf"): nullopt for a row of fewer than
// three columns and for a name that leaves the system folder ("..", a drive, a rooted path).
std::optional<std::wstring> PatternDrawingPath(const host::StringList& row);

// The menu picture of a pattern drawing: the ".ico" beside it, else the drawing rendered at 32 by
// 32 pixels.
host::Bitmap PatternPicture(const std::wstring& drawing);

// One item of the pattern menu: command id (row + 1), caption and row.
struct PatternMenuItem {
    int command = 0;
    std::wstring caption;
    std::size_t row = 0;
};
// The rows offered for the group; a negative group offers group 0 when WIRING_PATTERN is on.
std::vector<PatternMenuItem> PatternMenuItems(const std::vector<host::StringList>& rows, int group);

}  // namespace tarvo::wiring

// The pattern menu at the cursor over the drawing; the chosen row becomes the palette's pattern
// and, with a group in force, is loaded into the drag. False when no pattern applies.
bool ShowWiringPatternMenu(CWiringView& palette, dragdata& drag);
// The row's drawing as a block "RBT..." made the drag's first entity "pattern" (an earlier one
// removed); its points hidden, the current linetype. False for a negative or unusable row.
bool LoadWiringPattern(dragdata& drag, int row, CWiringView& palette);
// The pattern (the chosen one loaded when the drag has none) placed where the new segment meets
// the piece's line: turned to the segment's direction, scaled by the palette's radius, mirrored
// unless the piece's start lies left of the segment; rotation and scale go into its definition
// and the reference keeps none. Shown in the drag.
void PlaceWiringPattern(dragdata& drag, const host::Point3d& pieceStart,
                        const host::Point3d& pieceEnd, const host::Point3d& segmentStart,
                        const host::Point3d& segmentEnd, CWiringView& palette);
// The pattern in the drag, when there is one, placed at the branch base turned to the angle
// (radians), scaled by the palette's radius and mirrored as asked, and shown; with show false
// only hidden. False without a pattern.
bool ShowWiringPatternAt(dragdata& drag, bool show, const host::Point3d& base, double angle,
                         bool mirrored, const CWiringView& palette);
// Ids 300 to 400 choose the row id - 300 (loaded into the drag with a group in force); false for
// other ids.
bool SelectWiringPatternByCommand(int id, CWiringView& palette, dragdata* drag);
// The branch style: 100 "片側" as the option "T", any other id "H", told to the palette as the
// drag's option notification; pattern ids choose a pattern instead.
void OnBranchStyleCommand(int id, CWiringView& palette);
// While the drag shows a one-sided branch arc ("RBT"): the items 100 "片側" and 200 "黒丸", the
// current style checked; otherwise the hook is cleared and null returned.
host::Menu* BuildBranchStyleMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                 host::Menu* menu, CCmdsContextMenu* owner, void* palette);
void OnBranchStyleMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palette);

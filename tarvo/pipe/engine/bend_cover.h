// The cover placed at a bend while pipes are drawn with covers: put into the preview set after the
// line that turns away from the route's last piece, so that the commit makes it a part of the
// route. Main thread only.
#pragma once

#include <string>

class CPipeView;
struct dragdata;
namespace host {
class Entity;
}

// The cover table of the route size: the route-parts folder, the palette's cover sub-folder
// (the large one from the size limit on) and "M.csv".
std::wstring PipeComn_BendCoverTable(const std::wstring& partsFolder, const std::wstring& size,
                                     const std::wstring& sizeLimit, const std::wstring& folderLarge,
                                     const std::wstring& folderSmall);

// With the palette's bend-cover option on and line a line starting within 1 of an end of the
// route's last placed piece: the cover drawing is inserted at the line's start, scaled by the
// drag's display scale, turned along the piece and put into the preview set at index with the
// text "COVER <cover table>". True when a cover was placed.
bool PipeComn_DragPlaceBendCover(dragdata* drag, int index, const host::Entity* line,
                                 CPipeView* palette);

// Covers (caps) closing the unused outlet of a wye fitting placed at a bend: recorded on the
// fitting when it enters the preview set (COVER_ELEMENT), placed into the preview set at the
// commit, in the fitting's folder, size and view. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

class CDrag;
class CPipeView;
struct dragdata;

namespace host {
class BlockReference;
}

namespace tarvo::pipe {

inline constexpr wchar_t kCoverApp[] = L"COVER_ELEMENT";

// What the cover placement reads of the pipe palette.
struct CoverPaletteValues {
    int bendKind = 0;          // 0, 1 elbows; 2, 3 the wye kinds that take covers
    host::ObjectId startPart;  // the palette's last start part
    std::wstring sizeText;
    bool jointDirection = false;  // "継手方向"
};

// The fitting's connection points (block coordinates) that lie at 0 or 180 degrees of its origin.
std::vector<host::Point3d> SidePorts(const host::BlockReference& fitting);
// The cover view of a fitting's drawing: its view number, 5 and 6 taken as 1 and 2, "%02d".
std::wstring CoverViewText(const std::wstring& partPath);

// PipeComn_PlaceCover with the palette's values and the drag's line kind given.
int PlaceCover(const CoverPaletteValues& palette, CPipeView* paletteWindow, CDrag& drag, int index,
               host::BlockReference& fitting, const std::wstring& path,
               const std::wstring* viewText, bool doubleLine);

}  // namespace tarvo::pipe

// With an index of 0 or less: COVER_ELEMENT ("<drive and folder of path>CO-01.dxf") recorded on
// the fitting, 0. With a positive index: the cover inserted into the preview set at the index
// (text "COVER <path>") on the fitting's side port farthest from the route end, 0; 1 when none
// was placed. 1 also when the bend kind takes no covers.
int PipeComn_PlaceCover(dragdata* drag, int index, host::BlockReference& fitting,
                        CPipeView* palette, const std::wstring& path, const std::wstring* viewText);
// The cover recorded on the fitting placed at the index in the view of partPath, its
// COVER_ELEMENT then removed. -1 when the bend kind takes no covers, the fitting has no record or
// cannot be opened for writing; else PipeComn_PlaceCover's result.
int PipeComn_PlaceStoredCover(dragdata* drag, int index, host::ObjectId fitting,
                              CPipeView* palette, const std::wstring& partPath);

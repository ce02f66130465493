// Two services of the flexible-pipe route engine: the branch fitting shown when a flexible pipe
// starts in the middle of a pipe route line (a 45-degree branch "Y" or a 90-degree tee "T" from
// the tee tables of the material's bend/tee folder, chosen and turned by the angle between the
// route line and the new piece), and the take-over of a picked pipe part's settings into the
// palette. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKPipeView;
namespace host {
class Line;
}

// The drawing a tee table names: "<route-part index>\<SSNM or SDNM value>" in drawing (the
// "-01.dxf" is the caller's). 0; -1 without the index setting, an empty value or a table that
// cannot be used: one not found, without rows or naming a drawing that leads out of the parts
// folder is said once with the table (kxcomn::PartDrawingNameOf).
int KPipeCore_GetTeeDrawing(const std::wstring& table, bool doubleLine, std::wstring& drawing);
// The previews removed, then the 45-degree branch ("T45 <table>") and the tee ("T90 <table>")
// inserted at point as previews where their tables and drawings can be read (a drawing not found
// said once), and a line preview from point added; that line.
host::Line* KPipeCore_MakeTeePreviews(const host::Point3d& point, CKPipeView& palette);
// The branch fitting turned against the route line being branched for the line preview: only
// the one the angle between them calls for is shown (none for other angles).
void KPipeCore_OrientTeePreview(CKPipeView& palette, const host::Line& line,
                                host::ObjectId routeLine);
// A picked part's settings in the palette: for a flexible-pipe part (link kind "1") its division,
// use, material, height and diameter selected, and its layer, linetype, colour and line weight
// made current; equipment (kind "0") changes nothing. 0; -1 for a part without a link record or
// of another kind.
int KPipeCore_TakeOverPartSettings(host::ObjectId part, CKPipeView& palette);

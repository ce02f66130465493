// What the assembled route parts (a part with its flanges, a placement set) are made of: part
// drawings converted at the origin, their connection points, names of the route-part library
// that must stay inside it, and the new block the members are put into. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

// The drawing converted into a new block prefix-n and a reference at the origin (not in the
// drawing). 0; the converter's code, or -1 for an empty path, and no entity.
int ConvertPartDrawing(const std::wstring& drawing, const std::wstring& prefix, int doubleLine,
                       std::unique_ptr<host::Entity>& out);
// The parametric part of the table in the view (its model the chosen part's size text); null
// when the table names none or it cannot be built.
std::unique_ptr<host::Entity> MakeTableParamPart(CKikiDlg& palette, const std::wstring& attrFile,
                                                 int view);
// The chosen part itself: the parametric part of its table when it is one, else its drawing
// converted at the origin (prefix the palette's part name). Null when neither can be made.
std::unique_ptr<host::Entity> MakeChosenPart(CKikiDlg& palette, const std::wstring& attrFile);
// The two view digits of a view suffix ("-08.dxf" gives 8); 1 without them.
int SuffixView(const std::wstring& suffix);

// Whether members take their double-line symbol (SDNM): in double-line mode, or in single-line
// mode opened from a pipe palette ("配管経路作図") that draws double lines.
bool UsesDoubleLineSymbol(const CKikiDlg& palette);
// The chosen model's first size twice ("50x50" for "50x30" and for "50").
std::wstring FirstSizeTwice();

// The connection points of a part (its marks on "_KX_CONNECT"), in the coordinates of the space
// it is in.
std::vector<host::Point3d> PartConnectPoints(host::Entity& part);

// The route-part index folder with a closing "\"; empty without the setting.
std::wstring RoutePartLibraryFolder();
// A name read from a table joined below a library folder: nullopt when it would lead out of it
// (a drive, "..", a leading separator) or is empty.
std::optional<std::wstring> LibraryPath(const std::wstring& folder, const std::wstring& name);

// A new, empty block record named from prefix (prefix-n, made unique), in the working drawing.
// Null when none can be made.
host::ObjectId NewAssemblyBlock(const std::wstring& prefix);
// Appends a connection point (a point on "_KX_CONNECT") to the block record.
void AppendConnectPoint(host::ObjectId block, const host::Point3d& point);

}  // namespace tarvo::equipment

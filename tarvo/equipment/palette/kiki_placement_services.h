// Small services of the placement palette: layers found or made, the leader of a through-hole
// note, the legs of the sloped air-terminal symbol, heights given as expressions, line angles,
// duct port sizes, the preview of a copied part, the side edges of a part, whole-degree
// directions, the height span of a riser part and the section shape of a route piece.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
class DbObject;
class Entity;
class MLeader;
}  // namespace host

class CKikiDlg;

namespace tarvo::equipment {

// Removes the highlight of every object of the palette's list of highlighted ones.
void KikiDlg_UnhighlightPicked(CKikiDlg& palette);
// An empty name: the drawing's current layer; otherwise the named layer, made with default
// properties when missing. The null id when the layer table cannot be opened.
host::ObjectId GetOrCreateLayerId(const std::wstring& name);
// Makes the layer when missing (the colour index when above 0, thawed, on, unlocked,
// Continuous, default line weight) and puts the entity on it. 0.
int SetLayerCreating(host::Entity& entity, const std::wstring& name, int colourIndex);
// The through-hole note's leader from start to end with the block as its content, not in the
// drawing; the arrow size of KxConfig.ini "貫通孔" "貫通孔情報矢印サイズ", 20 when missing.
std::unique_ptr<host::MLeader> MakeInfoLeader(const host::Point3d& start, const host::Point3d& end,
                                              host::ObjectId block);
// Lowers the legs of the fixed air-terminal symbol by drop (its entities by their order). 0.
int StretchSymbolLegs(host::BlockReference& reference, double drop);

// The height a port's expression gives on the entity: a number is added to S401; "ID op n"
// applies op to the entity's ID value and adds S401 ("/" by 0 gives 0). The expression becomes
// the value used. 0.
int EvalHeightExpression(host::ObjectId entity, std::wstring& expression, double& height);
// The direction of a line from its start to its end, in degrees: 1; 0 for anything else.
int GetLineAngle(host::ObjectId entity, double& angle);
// Width and height texts of port 1 to 4 of a duct fitting (W1:-W4:, H1:-H4:), exchanged when
// swap is set; any other port gives port 1 unexchanged.
void GetDuctPortSize(host::ObjectId fitting, int port, bool swap, std::wstring& width,
                     std::wstring& height);
// The height offset of a located fitting at connection port: its "Z<port>:" value (offset the
// text as read); 0 and an empty text when it has none.
double GetRoutePortOffset(host::ObjectId fitting, int port, std::wstring& text);
// The port's width and height (GetDuctPortSize, exchanged unless side is 1 or 2) and its length
// text: the whole number of length, less the port's height offset when it has one.
void GetDuctEndSize(host::ObjectId fitting, int side, int port, double length, std::wstring& width,
                    std::wstring& height, std::wstring& lengthText);

// The preview of the part a copy or move works on: a copy of its block under a "KK" name and a
// reference at the origin. 0; -1 no source, -2 the source is no equipment, -3 no free name,
// -4 the copy failed, -5 no reference.
int MakeCopyPreviewEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode);
// The part's lines (hidden and centre lines left out) parallel to the line between its two
// connection points (kind 0), and those longer than 1 through one of them (kind 1); the number
// of edges, -1 unless the part is a block reference with exactly two connection points.
int CollectPartSideEdges(host::ObjectId part, std::vector<host::Point3d>& starts,
                         std::vector<host::Point3d>& ends, std::vector<int>& kinds);
// S390 of a wiring part (KX_LINK kind 3): the height differences to its connected parts whose
// ETAT is 2, "-" without one.
void UpdateRiserHeightSpan(host::ObjectId part);
// The side of point against the line entity from its start to its end: 2 left or on, 1 right;
// -1 for anything that is no line.
int SideOfPointToLineEntity(host::ObjectId line, const host::Point3d& point);
// One edge (0-3) of the quadrilateral of p1 to p5 as a line, not in the drawing (kind 1 puts p1
// in place of p3); null for a kind other than 1 or 2 or an edge above 3.
std::unique_ptr<host::Entity> DrawQuadEdge(int edge, const host::Point3d& p1,
                                           const host::Point3d& p2, host::Point3d p3,
                                           const host::Point3d& p4, const host::Point3d& p5,
                                           int kind);
// Whether the entity (in a section drawing, its plan object) is a route piece whose S402 is not 0.
bool IsSlopedRoutePiece(host::ObjectId entity);
// 1 "KAKU", 0 "MARU" (S016, else S041), -1 anything else.
int GetSectionShape(host::ObjectId entity);
inline bool IsNullId(host::ObjectId id)
{
    return id.IsNull();
}

}  // namespace tarvo::equipment

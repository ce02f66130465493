// Straight pipe route pieces rebuilt along a new line. Three kinds are told apart by part name and
// attributes: plain pieces ("RT", a route-line block), material drawing pieces (SDWG names a
// drawing below the system folder's 材質) and route-mark pieces ("RTM", drawn from the material
// route table of their size). PipeComn_rootReplaceBlock keeps the old reference (id, extended
// data, group) and gives it a new definition; PipeComn_rootReplaceBlockEx and
// PipeComn_rootMakeBlock make a new reference and leave the old piece to the caller. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
}

#include <memory>
#include <string>

// Rebuilds the piece along start-end, the body of the piece, on the route from route1 to route2.
// length (may be null) gets the route length rounded half up. The reference keeps its id. A
// route-mark piece whose drawing cannot be loaded takes the plain mark generated for its outer
// size (MakePlainRouteMarkBlock). 0; -1 when the body is shorter than 1, the size is not in the
// material table, no mark can be had or the piece cannot be opened.
int PipeComn_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                              const host::Point3d& end, host::Point3d route1,
                              host::Point3d route2, double* length);
// The same from the route's two length points, without the length.
inline int PipeComn_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                                     const host::Point3d& end, const host::Point3d& length1,
                                     const host::Point3d& length2)
{
    return PipeComn_rootReplaceBlock(piece, start, end, length1, length2, nullptr);
}

// A plain route-line block along start-end with its length points at route1 and route2, added to
// the drawing; the old piece's annotations are carried over (carry mode non-zero: the route kind
// of the carry is 1, else 2). newId and length (may be null) get the new piece and the length
// the route-line block gives. The route-line block's result (0 or -1).
int PipeComn_MakePlainRoutePiece(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& route1, const host::Point3d& route2,
                                 host::ObjectId* newId, double* length,
                                 const host::ObjectId* oldId, const int* carryMode);

// A piece of the material drawing (a name below 材質) stretched along start-end and noted with
// size, height, material and height code; a plain piece when the drawing is missing or cannot be
// read. 0; -1 when a length is asked for and the body is shorter than 1 (newId null then) or the
// rounded route length is 0.
int PipeComn_InsertMaterialDwgPiece(const host::Point3d& start, const host::Point3d& end,
                                    const host::Point3d& route1, const host::Point3d& route2,
                                    host::ObjectId* newId, double* length,
                                    const std::wstring& size, const std::wstring& height,
                                    const std::wstring& material, int code,
                                    const std::wstring& drawing, const host::ObjectId* oldId);

// Rewrites the notes of a route-mark piece for the current drawing scale: its texts are replaced
// by those of a fresh drawing refitted to the line. 0; -1 when the body is shorter than 1, the
// size has no row or its drawing cannot be loaded.
int PipeComn_RenoteRouteMarkPiece(host::ObjectId piece, const host::Point3d& start,
                                  const host::Point3d& end, const host::Point3d& route1,
                                  const host::Point3d& route2);

// A new piece for the old one along start-end (the old one stays, for the caller), with the old
// piece's annotations, layer, linetype, line weight and colour; a plain piece continues the old
// one's drawing when [ｵﾌﾟｼｮﾝ] ROUTE_SUCCESSION begins with "ON" and its length is unchanged.
// newId and length may be null. 0; -1 when the body is shorter than 1 and the piece has no slope
// (newId null then), the rounded route length is 0, or a route-mark drawing cannot be had.
int PipeComn_rootReplaceBlockEx(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& route1,
                                const host::Point3d& route2, host::ObjectId* newId,
                                double* length);
// The pipe palette's own replacement: as PipeComn_rootReplaceBlockEx, but a route-mark piece is
// drawn from the palette's size list (generated at the palette's diameter when the list has no
// drawing for the size) and always noted, B120 names the size when the B notation is on, a plain
// piece continues the old drawing when ROUTE_SUCCESSION holds ",EX" and the new piece runs on from
// the old one, and in a section drawing the old piece's S401 first becomes the y of route2.
int PipeComn_ReplaceRoutePieceFromPalette(host::ObjectId piece, const host::Point3d& start,
                                          const host::Point3d& end, const host::Point3d& route1,
                                          const host::Point3d& route2, host::ObjectId* newId,
                                          double* length);
// The rebuild of a merged piece: as PipeComn_rootReplaceBlockEx for plain and route-mark pieces;
// a material drawing piece is merged as a plain one.
int PipeComn_rootMakeBlock(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& route1,
                           const host::Point3d& route2, host::ObjectId* newId, double* length);

namespace tarvo::pipe {

// Adds a refitted route-mark reference to the drawing and drops its stretch list T_ATT, which
// only the refit needs: the new id, or the null id (the reference deleted) when it cannot be
// added.
host::ObjectId AddRefittedRouteMark(std::unique_ptr<host::BlockReference> reference);

// What a rebuild reads of the old piece.
struct OldPiece {
    std::wstring partName;
    std::wstring blockName;
    std::wstring size;      // S120
    std::wstring material;  // S040
    std::wstring height;    // S401 (or its elevation), less $P04 with TOP and BOP
    int code = -1;          // 0 TOP, 2 BOP, -1 otherwise
    std::wstring s501, p02, drawing, s303;  // drawing: SDWG, empty for none or "-"
    double slope = 0.0;                     // S402
    double length = 0.0;                    // S304
    double originalHeight = 0.0;            // S401 as read
};
OldPiece ReadOldPiece(host::ObjectId piece);

// The route-mark drawing of the piece's material and size with its dimension: the "DN" or "UP"
// variant for a sloped piece outside a section drawing when that file exists. False when the
// table has no row for the size.
bool RouteMarkDrawing(const OldPiece& piece, bool slopeVariants, std::wstring& path,
                      double& dimension);

// Whether a drawing path can be read (the file, or for ".dwg" the ".dxf" beside it).
bool PieceDrawingExists(const std::wstring& path);

// Half up, as route lengths are given: the whole part of the distance plus 0.5.
double RoundedRouteLength(const host::Point3d& a, const host::Point3d& b);

}  // namespace tarvo::pipe

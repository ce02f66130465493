// Placing a composite drawing: KX_DWG_DRAW (the drawing chosen in the composite-drawing palette)
// and KX_PLACE_DWG (a drawing named on the command line, which may also join a two-point drawing
// into a picked route piece). Every accepted point places one copy of the drawing as independent
// entities, moved, turned, scaled and raised as the user chose; Enter ends and hands back to the
// palette, Esc ends. Main thread only.
#pragma once

#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

struct dragdata;

namespace tarvo::palettes {

// One command run's placement state: the drag's user data.
struct PlacementRecord {
    int levelOffset = 0;        // added to every placed part's S401 (option SH)
    double baseAngleDeg = 0;    // option GA; SR adds to it
    double flipAngleDeg = 0;    // 0 or 180: Shift-click with a picked route piece
    host::Vector3d offset;      // insertion point minus cursor point
    std::wstring returnCommand; // sent on Enter (KX_DWG_DDRAW / KX_DWG_SDRAW); empty: none
    std::wstring blockName;     // the file's base name: the block holding the drawing
    host::ObjectId definition;  // that block
    std::optional<host::Database> source;  // the drawing as read
    bool zValueFollows = false;  // [ｵﾌﾟｼｮﾝ] DWG_DRAW_ZVAL "ON"
    int placedCopies = 0;
    host::ObjectIdList lastPlaced;  // the parts of the last copy carrying KX_LINK
    host::ObjectIdList lastJoined;  // the route pieces the last copy was joined into
};

// How a placement is offered: the options, and whether a route piece may be picked.
struct PlacementMode {
    bool withOptions = true;
    bool withPick = false;
};

// KX_DWG_DRAW: the palette's chosen drawing; the palette hidden meanwhile.
void PlaceChosenDrawing();
// KX_PLACE_DWG: the path read from the command line (one word).
void PlaceNamedDrawing();
// Runs the placement of the file; false when it cannot be read (said on the command line).
bool PlaceDrawingFile(const std::wstring& path, const std::wstring& returnCommand,
                      PlacementMode mode);

// The drag's steps, for the drag framework.
void PlacementSample(dragdata* data);
int PlacementAccept(dragdata* data);
int PlacementOption(dragdata* data);
int PlacementCancel(dragdata* data);

// The connection points (points on the connection layer) of a block definition, in its
// coordinates.
std::vector<host::Point3d> DefinitionConnectPoints(host::ObjectId definition);

// Whether a placed part was a route piece ("RT...") at a scale other than 1 and took the scale
// into its geometry.
enum class PieceBake { NotScaledPiece, Baked, Failed };
// A placed route piece at a scale other than 1 gets a definition of its own holding its members
// as shown, and scale 1 and rotation 0: the other references of the definition keep their look.
// When the piece's explosion does not match its definition "経路再作画エラー" is printed and the
// piece stays as placed (Failed).
PieceBake BakeScaledRoutePiece(host::ObjectId reference);

// Joins the placed copy reference into the picked route piece when their connection points lie
// on one line: the piece rebuilt at the copy (split or cut back); the rebuilt pieces, empty when
// nothing was joined.
host::ObjectIdList JoinIntoRoute(host::ObjectId piece, host::ObjectId placedReference);
// After a join: the placed parts and the first joined piece in one route group, and for a pipe
// piece the placed parts aligned with it: the connected part takes the piece's level, every
// other part keeps its height difference to it; the pieces are rebuilt at the parts they meet;
// with the pipe palette open the placed route pieces take the pipe's category, use and line
// settings; where a piece meets a placed part of another size a reducer is put at the part's
// port, and a placed route piece of its size at its end gives way to the piece. The rebuilds run
// as the pipe change with the palette at partScale. placed loses the route pieces that went.
void GroupAndAlignJoined(const host::ObjectIdList& joined, host::ObjectIdList& placed,
                         double partScale);

}  // namespace tarvo::palettes

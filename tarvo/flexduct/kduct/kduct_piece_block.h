// The piece block of a straight flexible-duct piece: a block "RTM-nnnn" holding two connection
// points, two length points and three lines, laid out between the ends of its route line (side
// lines, centre line and points; when drawn for good also end caps, ribs, the hidden outline,
// the hatching by material and the size and height texts). The drag re-lays the same block out
// in preview mode, which only moves the fixed content. Main thread only.
#pragma once

#include "tarvo/duct/piece/piece_block.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class BlockReference;
class Entity;
class Line;
}  // namespace host

namespace tarvo::duct::flex {

// The module-wide switches the piece block and its makers read. endCapSequence is set by the
// segment creation (1 or 0) and advanced by every final layout of a rectangular piece: 0 stays
// 0, 1 becomes 2, 2 becomes 0; with 1 the next two rectangular pieces share a joint without
// caps. sectionSwitch is on while routes are drawn in a linked section drawing (no texts then),
// planSwitch draws them as plan although the section switch is on, sectionOrientation turns on
// the orientation rule of rectangular pieces in a section. Reset with the process state.
struct KDuctPieceSwitches {
    int endCapSequence = 0;
    int sectionSwitch = 0;
    int planSwitch = 0;
    int sectionOrientation = 0;
};
KDuctPieceSwitches& KDuctPieceState();
void ResetKDuctPieceState();

// What one layout is drawn from (the arguments of KDuctCore_DrawPieceBlock). Null texts are
// absent; an absent text the texts need means no texts.
struct KDuctPieceLayout {
    host::Point3d start;  // S and E, the route line's ends (world)
    host::Point3d end;
    host::Point3d lengthA;  // the length points, moved onto the line first
    host::Point3d lengthB;
    double size = 0.0;  // diameter, or the drawn side of a rectangular piece
    bool preview = false;
    bool rectangular = false;
    int material = 0;
    bool ownLayer = false;  // entities on layer, else on the drawing's current layer
    std::wstring layer;
    double sideOffset = 0.0;                // moves the sides of a rectangular preview
    const wchar_t* diameterText = nullptr;  // S120
    const wchar_t* widthText = nullptr;     // S121
    const wchar_t* depthText = nullptr;     // S122
    const wchar_t* heightText = nullptr;    // S401
    const wchar_t* useText = nullptr;       // S303
    std::wstring hatchPattern = L"ANSI31";
    const double* secondHeight = nullptr;  // S402; non-zero suppresses end caps
    // A piece of no known shape (neither "MARU" nor "KAKU") has no size: only its centre line
    // is drawn, the side lines stay at the origin and nothing else is added.
    bool centreLineOnly = false;
};

// Lays the piece out in the block of reference and moves the reference to S; lengthA and lengthB
// come back on the line. 0; -1 when the block cannot be opened or lacks its fixed content
// (fewer than three lines, two connection points or two other points): nothing changed then.
int LayoutPieceBlock(host::BlockReference& reference, KDuctPieceLayout& layout);

// The number of fixed entities of a new piece block (four points, three lines): the same
// markers as a straight duct piece's.
inline constexpr int kKDuctPieceMarkCount = tarvo::duct::kPieceMarkerCount;

}  // namespace tarvo::duct::flex

// A new piece block "RTM-nnnn" (base point at the origin) with its fixed content, and a reference
// to it at the origin (rotation 0, scale 1) in no space: the caller adds it (RuleComn_addEntity).
// 0; -1 with out untouched when no free name is found, the block table cannot be written or the
// reference cannot be made.
int KDuctCore_CreatePieceBlock(std::unique_ptr<host::BlockReference>& out);

// Appends the fixed content to the block of entity when it is a block reference whose block can
// be opened for write; anything else is left alone. Always 0.
int KDuctCore_AddPieceMarks(host::Entity* entity);

// The layout with the arguments in their documented order: the route line, the length points
// (in/out), the reference (open for write or not in a database), the size, the preview and
// rectangular flags, the material number, the own-layer flag and layer, a colour index the layout
// does not use, the side offset, the texts of S120, S121, S122, S401, S303 and S040 (the last not
// used), two arguments without effect, the hatch pattern and the second height (null: none).
// 0; -1 for a null line or reference, an entity that is no block reference, or as
// LayoutPieceBlock.
int KDuctCore_DrawPieceBlock(const host::Line* line, host::Point3d& lengthA, host::Point3d& lengthB,
                             host::Entity* reference, double size, bool preview, bool rectangular,
                             int material, bool ownLayer, const wchar_t* layer, int colour,
                             double sideOffset, const wchar_t* diameterText,
                             const wchar_t* widthText, const wchar_t* depthText,
                             const wchar_t* heightText, const wchar_t* useText,
                             const wchar_t* materialText, const void* unusedPitch, int unusedFlag,
                             const wchar_t* hatchPattern, const double* secondHeight);

// The segment from the origin to V = q - p (x, y; z of V from q) shifted by distance along
// sideAngleDeg + f, f the whole-degree direction of V folded below 180: out1 = the shift,
// out2 = V + the shift. With reference, both are moved by p - reference. Only x and y of the
// outputs are written.
void KDuctCore_OffsetSegment(const host::Point3d& p, const host::Point3d& q, double distance,
                             double sideAngleDeg, host::Point3d& out1, host::Point3d& out2,
                             const host::Point3d* reference);

// A hatch (normal 0,0,1, elevation 0, not associative, normal style, line weight 0) of the
// predefined pattern with loop 1 and, when it has vertices, loop 2 as external polyline loops,
// appended to the open block. 0; -1 when the pattern cannot be evaluated (nothing appended).
int KDuctCore_AddHatchToBlock(host::BlockRecord& block, const std::vector<host::Point2d>& loop1,
                              const std::vector<double>& bulges1,
                              const std::vector<host::Point2d>& loop2,
                              const std::vector<double>& bulges2, const std::wstring& pattern,
                              double scale, double angleRad);

// With the fine-line recolouring on (HIGE_KPIPE "ON" when the flexible-duct palette opened):
// every entity of the piece's block on KXSLENDER_LAYER gets the colour index of the first field
// of [ｵﾌﾟｼｮﾝ] HIGE_LAYER. Nothing changes without a value or for an object that is no block
// reference.
void KDuctCore_ColourFineLines(host::ObjectId reference);

// The drawing work behind the single/double-line switch of whole routes: the piece makers the
// route replacement calls to redraw a pipe route piece single- or double-line, the redraw of a
// piece under a new name prefix, the route symbol a single-line piece shows, the symbol switch of
// equipment parts and of fitting and riser symbols, and the writer of the line-state flag of a
// part's KX_LINK record. Main thread only; every routine opens and closes what it touches.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Line;
}

// Rewrites the second-to-last field of the part's KX_LINK record with flag ("0" single-line,
// "1" double-line), keeping the trailing "|". A part without a record, or a record of fewer than
// two fields, is left unchanged.
void ChgeComn_SetLinkLineFlag(host::ObjectId part, const std::wstring& flag);

// Renames the piece's block to prefix ("RT-" or "RTM-") plus the old name's text after its first
// "-", then redraws it between its own ends in that drawing; with a KX_LINK record of at least 10
// fields the piece takes that drawing's linetype and line weight.
void ChgeComn_RenameAndRedrawPiece(host::ObjectId piece, const std::wstring& prefix);

// Piece makers for the route replacement (its maker signature): piece, a line along the new piece
// (not in the database), its two length points, the output id (always the null id: the piece
// keeps its own) and the output length (may be null).
// Double-line: the piece takes the route-mark drawing of its material and size, stretched along
// the line with its notes. 1 done; -1 when the material's route table has no drawing for the size
// or the drawing cannot be built (the piece stays as it was).
int ChgeComn_DoubleLineMaker(host::ObjectId piece, host::Line* line, host::Point3d p1,
                             host::Point3d p2, host::ObjectId* outId, double* outLen);
// Whether the double-line maker draws pipe pieces at all: it does, from the material route
// tables.
bool ChgeComn_DrawsDoubleLinePipes();
// Single-line: draws the single-line piece and gives an "RTM" piece a fresh "RT-" name. Always 1.
int ChgeComn_SingleLineMaker(host::ObjectId piece, host::Line* line, host::Point3d p1,
                             host::Point3d p2, host::ObjectId* outId, double* outLen);
// The single-line piece itself: a plain line with its points and size/height notes, or the
// material drawing SDWG names placed along the line (its notes hidden). 0; -1 when the material
// drawing cannot be placed.
int ChgeComn_DrawSinglePiece(host::ObjectId piece, host::Line* line, host::Point3d p1,
                             host::Point3d p2, host::ObjectId* outId, double* outLen);

// Draws the route symbol of the piece's KX_LINK field 3 into its block and breaks the piece line
// around it, when the single-line route-symbol setting is on or the scale change runs.
void ChgeComn_DrawRouteSymbol(host::ObjectId piece);

// Switches an equipment part's symbol to the drawing its attribute key ("SSNM" or "SDNM") names:
// a parametric part is drawn anew, a library part reloaded from the standard-parts folder.
// out stays empty. Missing settings, fields, names or files end it quietly.
void ChgeComn_SwitchEquipmentSymbol(host::ObjectId part, const std::wstring& key,
                                    std::wstring& out);
// Switches a fitting or riser symbol part to the drawing its key names, at the display factor.
void ChgeComn_SwitchFittingSymbol(host::ObjectId part, const std::wstring& key, double factor);

// The parameter attribute ids of row `row` (0 first) of a "|"-separated pattern table: the
// fields with index 3, 6, 9, ... 0 when at least one was found, else -1 (ids emptied first).
int ChgeComn_ReadParamIds(const std::wstring& tablePath, int row, host::StringList& ids);

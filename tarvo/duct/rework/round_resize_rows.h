// What the round size change of a drawn route does differently per engine. One driver (the run
// merge with its reducer absorption, the fitting walk by symbol code and the route-end rework
// with its reducers) serves the duct and the flexible duct; each engine hands it one table of
// these rows: how a piece is rebuilt and its texts kept, how a fitting is redrawn and its pieces
// refitted, how the leg sizes are set and how a reducer is put between a kept fitting and a
// resized piece. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {

struct RoundResizeRows {
    // The annotation texts of one piece saved, written back into the rebuilt piece, and whether
    // the save holds any text (the first piece of a run that has texts gives them to the run).
    void (*captureTexts)(host::ObjectId piece);
    void (*restoreTexts)(host::ObjectId piece);
    bool (*capturedAny)();
    // The piece rebuilt along axis start, axis end, length start, length end at the size.
    void (*rebuildPiece)(host::ObjectId piece, const std::vector<host::Point3d>& points,
                         const std::wstring& size);
    // After a part of the route changed: what the engine keeps with it (the duct's pending
    // colour).
    void (*touched)(host::ObjectId part);
    // The fitting drawn from its parameter list at its single-line scale, by its link flag.
    void (*redrawFitting)(host::ObjectId fitting, double scale, const host::StringList& items);
    // The piece replaced so it meets the fitting again; its entry in first (else second) takes
    // the first new piece, which piece then holds. 0; -1 when nothing was replaced.
    int (*refitPiece)(host::ObjectId& piece, host::ObjectId fitting, host::ObjectIdList& first,
                      host::ObjectIdList& second);
    // Each listed piece rebuilt to end at the fitting, keeping its id.
    void (*refitAdjoining)(const host::ObjectIdList& pieces, host::ObjectId fitting);
    // The engine's first and second leg diameters (widths and heights 0).
    void (*setLegSizes)(int first, int second);
    // The reducer between pair[0] (the kept fitting) and pair[1] (the resized piece); sizes[1]
    // the size kept at the fitting, sizeText the size on the piece's side. 0 when it ran or
    // nothing was needed; -1 when it stopped with nothing changed. The short piece it makes goes
    // into newParts.
    int (*insertReducer)(const host::ObjectIdList& pair, const host::StringList& sizes,
                         const std::wstring& sizeText, host::ObjectIdList& newParts);
    // Whether a resized bend's "R2:" takes the new size too (the duct's) or keeps its value.
    bool bendRadiusFollowsSize = false;
};

// The duct's rows (the duct rework's routines).
const RoundResizeRows& DuctRoundRows();

// The steps of the round size change that both engines share, on the rows given. The duct's
// DuctCore_* entries of round_size_change.h call them with DuctRoundRows().
int RebuildRoundRuns(const RoundResizeRows& rows, host::ObjectIdList& runList,
                     const std::wstring& newSize, host::ObjectIdList changeList,
                     host::ObjectIdList& candidates, host::ObjectIdList& newParts, int bothEnds);
void ResizeRoundFittings(const RoundResizeRows& rows, host::ObjectIdList& runList,
                         host::ObjectIdList& candidates, std::wstring newSize, int bothEnds);
int AdjustRoundRunEnd(const RoundResizeRows& rows, const host::ObjectIdList& runList,
                      const std::wstring& newSize, const host::StringList& oldSizes,
                      const host::ObjectIdList& candidates, host::ObjectIdList& newParts);

// Runs, fittings, hidden lines of the symbols, the leader annotations of a single piece and the
// change list of the parts that now carry newDiameter (sizeText its text); refitted pieces take
// their entries in others.
void ResizeRoundRoute(const RoundResizeRows& rows, double newDiameter,
                      const std::wstring& sizeText, host::ObjectIdList& changeList,
                      host::ObjectIdList& others, int bothEnds);

}  // namespace tarvo::duct

// The drawing of a fitting found from its part table: the table names the drawing folder of the
// single-line (SSNM) and double-line (SDNM) part below the fittings folder; the route's product
// file gives the route's pipe-use index. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeView;

// The drawing base of the fitting table at table (the fittings folder, "\" and the table's drawing
// name) into folder, emptied first. Double-line (the flag, or the palette's plant mode) takes SDNM
// (copied to doubleName when given), single-line SSNM, which the single-line pipe folder of the
// route's use may replace; with [ｵﾌﾟｼｮﾝ] REDUCER "OFF" the tables "S" and "SE" name
// "REDUCER/REDUCER". With a size, the size text is the size count times joined by "x", appended
// to the folder in double-line drawing and copied to sizeText when given. An active piping spec
// gives the table of its own folder. The result is the pipe-use index of the route part's
// product file; -1 without a route part, when that file gives none, or when nothing is found
// (folder empty then).
int PipeComn_FindPartDrawing(CPipeView* palette, const std::wstring& table, bool doubleLine,
                             const std::wstring* size, int sizeCount, std::wstring& folder,
                             std::wstring* sizeText, host::ObjectId routePart,
                             std::wstring* doubleName);
int PipeComn_FindPartDrawingEx(CPipeView* palette, const std::wstring& table, bool doubleLine,
                               const std::wstring& size, int sizeCount, std::wstring& folder);
inline int PipeComn_GetFittingStem(CPipeView* palette, const std::wstring& table, bool doubleLine,
                                   const std::wstring* size, int sizeCount, std::wstring& folder,
                                   std::wstring* sizeText, host::ObjectId routePart,
                                   std::wstring* doubleName)
{
    return PipeComn_FindPartDrawing(palette, table, doubleLine, size, sizeCount, folder, sizeText,
                                    routePart, doubleName);
}

namespace tarvo::pipe {

// The table base (without ".csv") an active piping spec gives for a fitting key ("L", "45LL",
// "T", "S", ...); empty without a spec or such a table. The spec routines register it at load.
using SpecTableLookup = std::wstring (*)(CPipeView* palette, const std::wstring& key);
void SetSpecTableLookup(SpecTableLookup lookup);

// The pipe-use index of the route part's product file (field 3 after two skipped lines of
// "<standard parts>\経路\<kind>\<link 1>\<link 2>\<link 2>.pro"); -1 when there is none.
int RouteUseIndex(CPipeView* palette, host::ObjectId routePart);

}  // namespace tarvo::pipe

// Special vertical parts (the parts of "その他部品" that bridge two heights of a route), the part
// tables of fittings found through a material's fitting index, the parameters of special parts
// and the port sizes of a part. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CPipeRoot;

// A special part drawn from "SP.csv" of the route-parts index folder (its SDNM for a double-line
// route, else SSNM, with "-01.dxf"), block name from prefix ("RBS", "RBE"), at position, added
// to the drawing with the route part's KX_LINK, its KX_ATTR with S401 = lowerHeight and S304 =
// s304 (when given) or upperHeight - lowerHeight, and the route's layer, linetype, colour and
// line weight; with group, a member of the route's group. viewText is not used. 0 and *newId
// (also 0, with nothing made, when the drawing cannot be inserted); -1 when the index folder is
// not set, the route has no size or "SP.csv" cannot be read.
int PipeComn_InsertSpecialPart(const CPipeRoot& root, const host::Point3d& position,
                               host::ObjectId routePart, double lowerHeight, double upperHeight,
                               const std::wstring& viewText, host::ObjectId* newId, bool group,
                               const wchar_t* s304, const std::wstring& prefix);

// The number with at most two decimals and no trailing zeros or point: 1000.5, 1000.
std::wstring PipeComn_FormatNumber2(double value);

// A parameter of a special part from its parameter table ("Paramcsv\<SDNM less its last
// character>.csv" of the standard-parts folder): the field of column (or, when null, the column
// "SPT.csv" names for the part's drawing folder) in the row of the part's SSP1. The real value of
// SSP1 when there is no such table, column or row.
double PipeComn_GetSpecialPartParam(const CPipeRoot& root, host::ObjectId part,
                                    const wchar_t* column);

// The port sizes of a part: a route piece's S120, any other part's "x"-separated SSP1 (text, when
// given, gets that S120 or SSP1). For sizes written with "Φ" or "φ" the sizes of the route
// pieces connected at each connection point ($P41) replace them when every point has one. 1 when
// one of those neighbours is a copper refrigerant pipe, else 0.
int PipeComn_GetPortSizes(host::ObjectId part, host::StringList& sizes, std::wstring* text);

namespace tarvo::pipe {

// What the part table of a fitting is asked for.
struct PartTableRequest {
    int rootMode = 0;                       // the edit's mode: 0 height change, 10 lets a
                                            // single-line part without folder through
    host::ObjectId part;                    // the fitting
    host::ObjectId routePart;               // the route it is on
    std::wstring kind;                      // the table name ("L", "T", "S", ...)
    const wchar_t* doubleSuffix = nullptr;  // appended to a double-line drawing name
    const wchar_t* size = nullptr;          // in place of the route's S120
    bool nameOnly = false;                  // the part's own drawing name when it has one
    std::wstring* nipplePath = nullptr;     // gets "<folder>\Nipple.csv" when given
};

// The drawing path of a fitting (index folder, "\", drawing name) found through the material's
// fitting index "<system>\材質\<S040>-RB.csv": the row of the route's S330 gives the part folder
// (column 2 below the threshold of column 3, else column 1), whose table "<kind>.csv" gives the
// attribute rows (rows, with $P01, $P02, $PP1, $PP2 and $P03 appended) and the drawing names
// SDNM (double-line) and SSNM (single-line); with [ｵﾌﾟｼｮﾝ] REDUCER "OFF" the table "S" names
// "REDUCER/REDUCER". 0; -1 when a table, a row or the drawing name is missing.
int GetPartTablePath(const PartTableRequest& request, std::wstring& path, host::StringList& rows);

// A fitting's attribute rows reloaded for new port sizes: its own folder record (from its product
// key) gives the part folder for the size (the small-size folder below the threshold), whose
// table "$P03.csv" becomes the part's KX_ATTR record with $P01, $P02, $P03, $PP1, $PP2 and $TCB,
// the elevation items SELV, SELD and SFLN, SSP1 = ssp1 and the part's S401 and S501. Nothing
// changes without a folder record, a $P03, a readable table, or when the table names the part's
// drawings already. rows, when given, gets the record written.
void ReloadPartAttributes(host::ObjectId part, const std::wstring& ssp1, host::StringList* rows);

}  // namespace tarvo::pipe

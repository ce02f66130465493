// The records a regenerated fitting gets: its KX_LINK list and a KX_ATTR record built from the
// attribute table of its part in the parts library, with the rework's values put in. Main thread
// only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The parts-library folder of a fitting's attribute table, below the standard-parts folder:
// rectangular fittings in 角ダクト継手 (the bus-duct one while the duct attribute defaults carry
// the bus-duct flag); round elbow-like fittings (symbol codes 3, 6-9, 17, 18) of material 1 in
// フレキシブルダクト継手, of material 2 in 消音フレキシブルダクト継手; every other round fitting in
// 丸ダクト継手. Ends with "\".
std::wstring DuctCore_FittingRecordFolder(int rectangular, int material, int symbolCode);

// Writes the link list (when given) as the fitting's KX_LINK record, then reads the attribute
// table of partName from the fitting's folder (scale 1.0) and writes its first list as the
// fitting's KX_ATTR record with S501, S401, SSP1 and S303 replaced when given (only entries the
// table has), SELV replaced or added when given and elevations are shown (customer variant RVM or
// EL_ROUTE), SVNO set when given and $BD1 set to 1 for a bus duct. Nothing is written to KX_ATTR
// when the table cannot be read. A part name that would leave its folder (a path separator, a
// drive colon or "..") is refused: -1 and no KX_ATTR. 0 when KX_ATTR was written, 1 when the
// table gave nothing, else -1.
int DuctCore_WriteFittingRecords(host::ObjectId fitting, int rectangular, int material,
                                 const std::wstring& partName, const wchar_t* s501,
                                 const wchar_t* s401, const wchar_t* ssp1, const wchar_t* s303,
                                 const host::StringList* links, const wchar_t* svno,
                                 const wchar_t* selv);

namespace tarvo::duct {

// DuctCore_WriteFittingRecords with the bus-duct rule given rather than taken from the duct
// engine's attribute defaults; the flexible-duct engine, which has no bus duct, passes false.
int WriteFittingRecords(host::ObjectId fitting, int rectangular, int material, bool busDuct,
                        const std::wstring& partName, const wchar_t* s501, const wchar_t* s401,
                        const wchar_t* ssp1, const wchar_t* s303, const host::StringList* links,
                        const wchar_t* svno, const wchar_t* selv);

}  // namespace tarvo::duct

// The key under which a duct piece is looked up in the CI-NET code table: net name, size and
// sheet thickness; for rectangular ducts also the sheet area of the piece.
#pragma once

#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/db/ids.h"

#include <functional>
#include <string>

namespace kxreport {

// The sheet thickness of a rectangular duct without S503 by its longer side and S303.
double RectangularDuctThickness(double longerSide, const std::wstring& s303);

// The duct key over an attribute look-up by ID; roundTable is 丸ダクト板厚テーブル.csv, riser
// the riser length used when S304 is 0 on a riser stand. 0 with the key (and sheetArea set for
// rectangular ducts, in square metres); -1 without a usable net name, shape or size.
int DuctKeyFrom(const std::function<std::wstring(const std::wstring&)>& value,
                const TableRows& roundTable, double riser, std::wstring& key, double& sheetArea);

// The same for a duct entity; a rectangular key also sets the work record's ductSheetArea.
int DuctKeyOf(host::ObjectId duct, std::wstring& key);

}  // namespace kxreport

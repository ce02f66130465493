// A variable duct part drawn into a block definition: the size record filled from the part's size
// table, the sizes each shape-program code needs checked or rearranged, the code's generator
// called through the fitting generators, and the groups it returns turned into the block's
// entities. Also the size-table setters the placement engine takes sizes from a duct with. Main
// thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>

namespace host {
class BlockRecord;
}

// Draws the state's current part into record (empty; not yet added to the block table, or added
// and open for write): 0 when
// entities were made; 1 for a code without a rule or generator (silently), an elbow bent by less
// than 0.1 degree (silently), refused sizes or a generator's refusal ("入力データが不正な値です");
// -1 when the generator reported a fault (-2, with "System Errorが発生しました。" and the advice
// to quit), succeeded without groups, or anything raised an error ("System Error" and the
// advice); else the entity builder's failure. Unless 0, the record holds nothing from this call;
// the generator's groups are freed on every path. Never throws.
int DuctParts_MakeFittingBlock(std::wstring code, host::BlockRecord* record) noexcept;
// Zeroes the 30 values and fills them from the second fields of size-table rows 1 to 30 (row 0
// is the header); a row without a second field gives 0, rows past 30 are not read. 0.
int DuctParts_FillSizeRecord(tarvo::duct::FittingSizeRecord& record);

// The size-table setters: the second field of the first row whose first field is exactly the
// name; 0, or 1 when no row has it.
int DuctParts_SetTableSizeNumber(const std::wstring& name, double value);  // "%lf"
int DuctParts_SetDiameter(int n, double value);                           // "D<n>"
int DuctParts_SetWidthHeight(int n, double width, double height);         // "W<n>", "H<n>"
int DuctParts_SetIndexedSize(const std::wstring& prefix, int n, double value);

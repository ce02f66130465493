// The records a committed cable-rack part carries: its KX_LINK layouts (straight pieces and
// fittings), the SSP1 and SSP2 size texts of fittings from their generator record, and the part
// table its KX_ATTR items start from, moved to the palette's wiring category and division only
// when that stays inside the standard-parts folder. Main thread only.
#pragma once

#include "tarvo/rack/rack_fitting_state.h"

#include "host/base/text.h"

#include <string>

namespace tarvo::rack {

// "4|<beam>|<1, or 5 in a section drawing>|LRDF<beam>|<category>|<division>|<angle %.1f>|<dir>".
std::wstring RackStraightLinkRecord(int beam, bool inSection, const std::wstring& category,
                                    const std::wstring& division, double slopeAngle,
                                    int slopeDirection);

// "4|<beam>|<kind>|<code>|<category>|<division>"; a riser section (code LRDF0 or LRDF1) of kind 5
// is written as kind 3, of kind 6 as kind 4.
std::wstring RackFittingLinkRecord(int beam, int kind, const std::wstring& code,
                                   const std::wstring& category, const std::wstring& division);

// SSP1 and SSP2 of a fitting of the rack part type from its generator record r0..r9 ("%-5.1f"
// fields joined by one blank): bends r0 r1 r2 r3 and r4 ("90.0" when r4 is 0); slope symbols
// r0 r1 r0 r1 as the commit's first bend or slope symbol, else r2 r3 r2 r3, and "90.0"; tees
// r0..r3 and r4 r5; crosses r0..r3 and r4..r7; reducers r0..r3 and r4; riser sections and any
// other type nothing.
struct RackSizeTexts {
    std::wstring ssp1, ssp2;
};
RackSizeTexts RackFittingSizeTexts(int type, const RackParamRecord& r, bool firstBendOfCommit);

// The part table of a committed part: a rack part table moved to the category and division
// folders (RackCore_ReplacePartFolder). Empty, which gives the part no records, when either name
// is empty, "..", holds a separator or a drive, or the result leaves the standard-parts folder;
// any other path stays as it is.
std::wstring RackCommittedTablePath(std::wstring path, const std::wstring& category,
                                    const std::wstring& division);

// The KX_ATTR items of the table (header first) at the level; false, with nothing, when the path
// is empty or the table cannot be read (said once, naming it).
bool ReadRackTableRecord(const std::wstring& path, double level, host::StringList& record);

// Sets item id of the record to value; appends "<id>|<value>|1|1|99|1|" when add is set and the
// record has none.
void SetRackRecordItem(host::StringList& record, const std::wstring& id, const std::wstring& value,
                       bool add = false);

}  // namespace tarvo::rack

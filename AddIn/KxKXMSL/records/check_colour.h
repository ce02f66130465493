// The check colour (確認色) the pit list shows the pit of its selected row in, and the colour a
// pit had before, kept in its KX_ATTR record under "$K01" so that it can be put back.
#pragma once

#include "AddIn/KxKXMSL/records/masu_row.h"

#include "host/base/paths.h"
#include "host/db/ids.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kxmsl {

// The file's path: the system folder (key ｼｽﾃﾑ of section 環境設定, through Tarvo.arx), then
// "Custom\桝設定確認色.csv"; empty when Tarvo.arx does not answer.
std::wstring CheckColourFile();

// colours := the leading integer (0 when none) of the first "|"-field of every line that is not
// empty and is no "#" comment, truncated to 16 bits. False when the file cannot be opened or
// gives no value.
bool ReadCheckColours(const host::PathArg& file, std::vector<std::int16_t>& colours);

// The first value from 1 to 255 in the file; 1 when there is none or no file. True when the file
// gave the colour.
bool ReadCheckColour(const host::PathArg& file, std::int16_t& colour);
bool ReadCheckColour(std::int16_t& colour);

// highlight: gives the pit's block reference and every entity of its definition the colour,
// and stores the reference's former colour index as "$K01" unless the pit has that item already.
// Restore (highlight false): the colour argument is not used; the reference and its definition's
// entities get the stored "$K01" index (as read gives it), and without one nothing changes. False
// when nothing was set (a null id, no block reference, no stored index) or the item could not be
// written.
bool SetMasuColour(host::ObjectId pit, int colour, bool highlight,
                   const AttributeReader& read = MainPlugInAttributes());

}  // namespace kxmsl

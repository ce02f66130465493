/*
 * Converts between the file's pattern, with as many rows as it needs, and the editor's sheet of
 * fixed length.
 */
#include "AddIn/OWireBundle/editor/pattern_sheet.h"

#include <algorithm>

namespace owirebundle {

PatternSheet SheetFromPattern(const wirebundle::Pattern& pattern)
{
    PatternSheet sheet;
    sheet.name = pattern.name;
    sheet.trunk = pattern.trunk;
    sheet.pipeSel = pattern.pipeSel;
    // The smaller count guards both sides: a short pattern leaves the remaining rows empty, a long
    // one is cut.
    const size_t count = std::min(pattern.rows.size(), sheet.rows.size());
    for (size_t i = 0; i < count; ++i)
        sheet.rows[i].fields = pattern.rows[i];
    return sheet;
}

wirebundle::Pattern PatternFromSheet(const PatternSheet& sheet)
{
    wirebundle::Pattern pattern;
    pattern.name = sheet.name;
    pattern.trunk = sheet.trunk;
    pattern.pipeSel = sheet.pipeSel;
    // Trims from the end only, so empty rows between filled ones are kept.
    size_t end = sheet.rows.size();
    while (end > 0 && sheet.rows[end - 1].Empty())
        --end;
    for (size_t i = 0; i < end; ++i)
        pattern.rows.push_back(sheet.rows[i].fields);
    return pattern;
}

}  // namespace owirebundle

/*
 * Turns an item's raw values into what the palette should show, judging each value on its own, so
 * an unset one does not hide the others.
 */
#include "AddIn/KxAinKikiNo/attributes/number_reading.h"

namespace kikino {

ShownNumber ShownNumberOf(const ItemNumberValues& item, const TableRows& attributeRows,
                          Category current)
{
    ShownNumber shown;
    // An unset code leaves both the category and the work item at none, so the palette keeps its
    // selection.
    if (!IsUnsetValue(item.workItemCode)) {
        shown.switchTo = CategoryForCode(item.workItemCode, current);
        shown.workItem = WorkItemOfCode(attributeRows, item.workItemCode);
    }
    if (!IsUnsetValue(item.number))
        shown.number = SplitNumberValue(item.number);
    if (!IsUnsetValue(item.spec))
        shown.spec = item.spec;
    return shown;
}

}  // namespace kikino

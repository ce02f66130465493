// What the palette shows of an item's S501, S001 and SPEC values: the category to switch to, the
// work item to select, the symbol, the number and the spec. Unset values show nothing.
#pragma once

#include "AddIn/KxAinKikiNo/attributes/number_value.h"
#include "AddIn/KxAinKikiNo/attributes/work_items.h"

#include <optional>
#include <string>

namespace kikino {

struct ItemNumberValues {
    std::wstring workItemCode;  // S501
    std::wstring number;        // S001
    std::wstring spec;          // SPEC
};

struct ShownNumber {
    std::optional<Category> switchTo;     // none: the category stays
    std::optional<std::wstring> workItem;  // none: the work-item selection stays
    EquipmentNumber number;                // empty parts clear their combos
    std::wstring spec;
};

ShownNumber ShownNumberOf(const ItemNumberValues& item, const TableRows& attributeRows,
                          Category current);

}  // namespace kikino

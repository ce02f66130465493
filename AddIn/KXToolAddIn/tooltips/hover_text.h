// The hover-tip text of a program block, which ToolAddIn_comment answers too: the rows of the
// hover-tip list of the block's route kind (機器.dad for equipment, 衛生.dad for pipes, their
// parts and fabricated ducts, 空調.dad for ducts, 電気.dad for wiring and racks) that apply to the
// block's name give one line each, "label value" items two blanks apart, with the values found in
// the block's extended data. Rows with fewer than three fields are passed over.
#pragma once

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/tooltips/parameter_texts.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxtool {

struct HoverBlock {
    int kind = -1;                 // the KX_LINK route kind
    std::wstring blockName;        // its part name (cut at its first "-" here)
    host::StringList dataStrings;  // the strings of all its extended data, in order
};

// Lines joined by "\n"; empty when no row applies or no value is found.
std::wstring HoverTipText(const HoverTables& tables, ParameterTexts& parameters,
                          const HoverBlock& block);

// The object as HoverTipText reads it; nullopt when it carries no KX_LINK element or its kind is
// not 0 to 6.
std::optional<HoverBlock> ReadHoverBlock(host::ObjectId object);

}  // namespace kxtool

// The dynamic tooltips' definitions, read at load from AttrToolTipItemCode.csv in the system
// folder: twelve sections by route kind and part (KIKI, PIPE, PIPEP, KDUCT, MDUCT, BDUCT, KDUCTP,
// MDUCTP, BDUCTP, WIRE, RACK, RACKP), each the header text, an empty text, then pairs of
// attribute ID (LAYER: the entity's layer) and label; an empty label takes the ID's title from
// 属性IDタイトル.csv in the standard-parts folder. The tooltip of an entity is its section's
// header, an empty line, then one "label：value" line per pair.
#pragma once

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/tooltips/parameter_texts.h"

#include "host/base/text.h"

#include <array>
#include <string>

namespace kxtool {

inline constexpr std::array<const wchar_t*, 12> kTooltipSections = {
    L"KIKI",   L"PIPE",   L"PIPEP",  L"KDUCT", L"MDUCT", L"BDUCT",
    L"KDUCTP", L"MDUCTP", L"BDUCTP", L"WIRE",  L"RACK",  L"RACKP"};

struct TooltipDefinitions {
    std::array<host::StringList, kTooltipSections.size()> sections;
};

// From the definition rows (keyword, header, then ID and label fields; other keywords passed
// over, rows of one keyword appended) and the title rows (ID, title, a third field).
TooltipDefinitions ParseTooltipDefinitions(const TableRows& rows, const TableRows& titles);

// Reads the two files from the folders the query names; empty sections without them.
TooltipDefinitions ReadTooltipDefinitions(FolderQuery query);

// The loaded add-in's definitions: read at load while dynamic tooltips are on, emptied at unload.
TooltipDefinitions& LoadedTooltipDefinitions();

struct TooltipEntity {
    std::wstring layer;
    host::StringList link;        // KX_LINK
    host::StringList attributes;  // KX_ATTR
    int partsType = 0;            // KXAddinPgetPartsType: 1 and 7 are route segments
};

// Empty without both records, with an empty KX_LINK or for a kind without a section.
std::wstring DynamicTooltipText(const TooltipDefinitions& definitions, ParameterTexts& parameters,
                                const TooltipEntity& entity);

}  // namespace kxtool

// The reading side of the duct palette's cascade: the choices of each level for the levels above
// it, from the current project's duct systems or the parts library, and the lists they fill.
#pragma once

#include "host/base/text.h"

#include <string>

class CDuctView;

namespace tarvo::duct {

struct DuctSizeDefaults;

// One pass down the levels: each level's entries and the entry chosen of them.
struct CascadeChoice {
    host::StringList uses;
    std::wstring use;
    host::StringList types;
    std::wstring type;
    host::StringList materialTables;  // size-table paths, in step with materialNames
    host::StringList materialNames;
    std::wstring material;
    std::wstring sizeTable;  // the path of the chosen material
};

// The palette's route folder, else the default one of the bus-duct mode.
std::wstring PaletteRouteFolder(const CDuctView& palette);
// The project the palette's lists come from: the current one, none in bus-duct mode.
std::wstring PaletteProjectName();

// Each reads its level for division and the levels chosen above it in choice, and chooses the
// palette's current entry (m_strUse, m_strType, m_strMaterial; caseless), else the first. False,
// with choice unchanged at that level, when the level has no entries.
bool ReadUseChoice(const CDuctView& palette, const std::wstring& division, CascadeChoice& choice);
bool ReadTypeChoice(const CDuctView& palette, const std::wstring& division, CascadeChoice& choice);
bool ReadMaterialChoice(const CDuctView& palette, const std::wstring& division,
                        CascadeChoice& choice);

// Empties list listId of palette, adds entries and selects the entry equal to select, else the
// first; a list the model holds is filled in the model and shown.
void FillChoiceList(CDuctView& palette, int listId, const host::StringList& entries,
                    const std::wstring& select);

// Puts the sizes of a size table's fields into the palette for a 丸ダクト (S120 into D) or 角ダクト
// (S121 into W, S122 into H) division, each a whole number with its default as fallback; any
// other division takes none. withShape: a found size also sets the height reference of the shape
// (丸ダクト centre and disabled, 角ダクト bottom and enabled) and m_strHeightReference.
void ApplyTableSizes(CDuctView& palette, const host::StringList& fields,
                     const std::wstring& division, const DuctSizeDefaults& defaults,
                     bool withShape);

// CDuctView::ApplyPartsTableDefaults on the fields of a size table already read.
void ApplyTableDefaults(CDuctView& palette, const host::StringList& fields,
                        const std::wstring& division, const DuctSizeDefaults& defaults);

}  // namespace tarvo::duct

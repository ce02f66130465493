// The records the spec tables are read into: size entries, materials, table definitions.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

// One row of FromTo.csv: size label, B-notation label, size value (what spec files store).
struct FromToEntry {
    std::wstring label;
    std::wstring bLabel;
    std::wstring value;
};

// One row of Material.csv. Kind 0: a material category (boss data); any other kind: an element
// category (KX elements, one of them current).
struct MaterialRecord {
    std::wstring category;
    int kind = 0;
    std::wstring material;
    std::wstring currentElement;  // element category: the last marked element, else the first
    host::StringList elements;    // element category: fields 4 on, the mark removed
    int bossInUse = 0;            // material category with more than 3 fields
    std::wstring bossSize;
    std::wstring boss;
};

// A row group of a row-definition file (.odr with "Row" in its name).
struct SpecRowDef {
    std::wstring title;                    // header column 0
    std::wstring category;                 // header column 1; the group's material category
    int count = 0;                         // grid rows of the group
    std::vector<MaterialRecord> materials;  // the category's records, in list order
    int table = 0;                         // number of the table it belongs to, from 1
};

// A column group of a column-definition file.
struct SpecColumnDef {
    std::wstring title0;  // header row 0
    std::wstring title1;  // header row 1
    int span = 0;
    int flag = 0;         // 1: typed value; 0: a value from a list
    std::wstring kind;    // "FromTo", "Material", an attribute ID, or empty (header group)
    int table = 0;
};

namespace kxspec {

inline constexpr wchar_t kKindFromTo[] = L"FromTo";
inline constexpr wchar_t kKindMaterial[] = L"Material";
inline constexpr wchar_t kCurrentMark = L'※';

// Whether a column group's kind names an attribute value list.
inline bool IsAttributeKind(const std::wstring& kind)
{
    return !kind.empty() && kind != kKindFromTo && kind != kKindMaterial;
}

}  // namespace kxspec

// The pit record of the pit-list dialog and table: one row per drainage pit, read from the pit's
// attributes with the read rules of each field, and the order the list and the table show them in.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <string>
#include <vector>

namespace kxmsl {

struct MasuRow {
    host::ObjectId pit{};
    std::wstring number;     // S001; "-" (a cleared number) reads as empty
    std::wstring kind;       // SM01: "1" rain water, "2" sewage, "3" drainage
    double width = 0;        // SSL0, width or diameter; "-" reads as 0
    double depthInPlan = 0;  // SSW0; 0 marks a circular pit
    double depth = 0;        // SSH0
    std::wstring grating;    // SM02: "1" with grating
    std::wstring odourTrap;  // SM07: an empty value reads as "2"; "1" with odour trap
    std::wstring loadClass;  // SM03, as stored
    std::wstring cover;      // SM04: "2" without decorative cover
    double groundLevel = 0;  // SM05
    std::wstring remarks;    // S315; "-" reads as empty
    double pipeBottom = 0;   // SM06
};

// The value of one attribute of a part, as the main plug-in's KXAddinGetAttData gives it; empty
// when the part cannot be opened or the attribute is missing.
using AttributeReader = std::function<std::wstring(host::ObjectId part, const wchar_t* id)>;

// The reader over Tarvo.arx's export, found by name at each call: empty values without it.
AttributeReader MainPlugInAttributes();

// The row of one pit; every value trimmed before its rule applies, numbers by their leading
// decimal value (0 when none).
MasuRow ReadMasuRow(host::ObjectId pit, const AttributeReader& read);

// Negative when a comes first, 0 when the two may stand either way, positive otherwise. Kind 2
// (sewage) first, kind 1 (rain water) last, every other kind between them, those by their kind
// number so that the order is strict; within a kind by the pit numbers' integer values when both
// have one that is not 0, else by the number texts, character by character.
int CompareMasuRows(const MasuRow& a, const MasuRow& b);

// Sorts with CompareMasuRows. Equal rows keep their order.
void SortMasuRows(std::vector<MasuRow>& rows);

// rows := one row per id, sorted; ids := the rows' pits, so that row i and id i name one pit.
void ReadMasuRows(std::vector<host::ObjectId>& ids, std::vector<MasuRow>& rows,
                  const AttributeReader& read);

}  // namespace kxmsl

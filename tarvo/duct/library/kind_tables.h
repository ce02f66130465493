// The kind tables of the duct parts library and the small tables beside them: the use (S303) of
// every kind of the first two divisions, the stand pattern of a use (用途立管模様.sus) and the
// type number of a type table (".tpy"). Every table is read through the host's file cache, so
// asking again costs no file read while the file is unchanged. Missing files give the neutral
// answers and no message. Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {
struct KindUseLists;

// The kind-use lists of routeFolder (a folder below the standard-parts folder given with a
// leading "\"): for its divisions 0 and 1 in display order each kind's name and its use, as
// DuctCore_LoadDuctDivisions reads them. Empty lists for a folder without divisions.
KindUseLists LoadKindUses(const std::wstring& routeFolder);
// use = the use of the kind named kind (caseless) in the lists of division 0 (firstDivision) or
// 1. True when the kind is listed.
bool FindKindUse(const KindUseLists& lists, bool firstDivision, const std::wstring& kind,
                 std::wstring& use);

}  // namespace tarvo::duct

// Refreshes the route folder and fills the kind-use lists of the engine: for divisions 0 and 1
// (in display order of the route folder) each kind's name and its use, the field after the first
// "S303" of "<division>\<kind>\<kind>.csv" (empty when the table is missing or empty, two blanks
// when it has no such field). Later divisions add nothing.
void DuctCore_LoadDuctDivisions();

// use = the use of the kind named kind (caseless) in division 0 (firstDivision non-zero) or 1,
// loading the lists first when that division's kinds are empty. True when the kind is listed.
bool DuctCore_GetKindUse(int firstDivision, const std::wstring& kind, std::wstring& use);

// The use of a kind of the rectangular division (rectangular non-zero: division 0) or the round
// one (division 1); empty when the kind is not listed.
std::wstring DuctCore_GetUseOfKind(int rectangular, const std::wstring& kind);
// The name a folder of those lists stands for (rectangular non-zero: the rectangular division's
// lists), as the route core asks it: DuctCore_GetUseOfKind. Empty when the folder is not listed.
std::wstring DuctCore_GetDivisionName(int rectangular, const std::wstring& folder);

// The stand pattern of a use: the whole number after the first field equal to use (caseless) in
// "<parts><route folder>\用途立管模様.sus"; 0 when the table is missing or empty, the use is not
// listed or is the last field.
int DuctCore_GetStandPattern(const std::wstring& use);

namespace tarvo::duct {
// The same read below a route folder the caller names (the flexible-duct engine has its own).
int StandPatternIn(const std::wstring& routeFolder, const std::wstring& use);
}  // namespace tarvo::duct

// The whole number at the start of the first data row of the type table
// "<parts><route folder>\<shape>\<kind>\<type>\<material>\<material>.tpy" ("#" lines skipped;
// the route folder the engine used last when the current one is empty); 0 when it is missing or
// empty, or when a name is empty or would lead out of the library ("\", "/", ":" or "..").
int DuctCore_ReadTypeFile(const std::wstring& shape, const std::wstring& kind,
                          const std::wstring& type, const std::wstring& material);

// Paths of the flexible-duct engine's parts-library files: its route folder ("\経路\vez配管"),
// the type file, the route table and the size-table path of the palette's choice, and the two
// folders above a library file. Palette texts and drawing data name the folders, so every path
// follows the duct engine's library path rule: a path that would lead out of the standard-parts
// folder is not formed and its reader takes its failure answer. Main thread only.
#pragma once

#include <string>

class CKDuctView;

namespace tarvo::duct::flex {

// The route folder reloaded from the string table into the engine's route-folder text (kept as
// it was when the string table has no text), and returned.
std::wstring ReloadFlexRouteFolder();

}  // namespace tarvo::duct::flex

// The whole number of the first field of "<parts><route folder>\<t1>\<t2>\<t4>\<t4>.tpy" (t3 is
// not part of the path); 0 when the file is missing or empty, or when a text is empty or would
// lead out of the library.
int KDuctCore_ReadTypeFile(const std::wstring& t1, const std::wstring& t2, const std::wstring& t3,
                           const std::wstring& t4);

// value = the field after key in "<parts><route folder>\<folder>\<table>\<table>.csv" ("-" is
// empty). 0 when the value is not empty; -1 (value empty) without the standard-parts setting,
// without the table, or when a text is empty or would lead out of the library.
int KDuctCore_ReadRouteTableValue(const std::wstring& folder, const std::wstring& table,
                                  const std::wstring& key, std::wstring& value);

// The palette's size-table path
// "<parts><route folder>\<category>\<use folder>\<material>\<material>.csv".
// 0 with the path stored in the palette; -1 with the stored path emptied when a choice is empty
// or would lead out of the library.
int KDuctCore_BuildSizeTablePath(CKDuctView& palette);

// The line weight (field 1) and linetype (field 2) of the property file of the palette's choice,
// "<parts><route folder>\<category>\<use folder>\<type>\<material>\<material><type suffix>.pro"
// (two header lines). flags 0 reads both, bit 1 the line weight, bit 2 the linetype. Both start
// empty and stay so when the file is missing, holds fewer than three fields, or a choice is
// empty or would lead out of the library.
void KDuctCore_ReadRouteProperties(const CKDuctView& palette, int flags, std::wstring& lineWeight,
                                   std::wstring& linetype);

// Makes current in every open drawing, by flags (1 line weight, 2 linetype, 4 colour, 8 layer; 0
// all four), the line weight and linetype of "<...>\<type>\<material>\<material>.pro" (the duct
// line weight while the single/double-line toggle is checked) and the colour and layer of the
// route-layer row of the matching ".csv" path. -1 with nothing changed when a choice is empty or
// would lead out of the library; 0 otherwise.
int KDuctCore_ApplyRouteProperties(const CKDuctView& palette, int flags);

// Scanning path from its end: the text between the second and the third "\" from the end into
// twoUp, between the first and the second into oneUp. 0; -1 with fewer than three "\" (twoUp is
// then untouched; oneUp is still set when the path has two).
int KDuctCore_SplitFolderNames(const std::wstring& path, std::wstring& twoUp, std::wstring& oneUp);

// The duct-system readers of the project file: the kinds, uses, types and materials the duct
// palettes list, the mounting height of a duct system and the customer variant's system records.
// Without a project (or when it has no DUCT-001) the lists come from the duct parts tree below
// the standard-parts folder, in the order of its order files. Texts compare exactly. ductFolder
// null or empty: "\経路\ダクト"; the folder used becomes the current duct folder.
#pragma once

#include "host/base/text.h"

#include <string>

// The duct kinds (KIND), each once in order of first appearance. The number listed.
int KxPrj_ReadDuctSystems(const wchar_t* project, host::StringList& kinds,
                          const wchar_t* ductFolder = nullptr);
// The uses (USED) of kind; 0 with uses untouched when kind is empty.
int KxPrj_ReadDuctUses(const wchar_t* project, const wchar_t* kind, host::StringList& uses,
                       const wchar_t* ductFolder = nullptr);
// The types (MAT1) of kind and use; 0 untouched when either is empty.
int KxPrj_ReadDuctMaterial1(const wchar_t* project, const wchar_t* kind, const wchar_t* use,
                            host::StringList& types, const wchar_t* ductFolder = nullptr);
// The size-table paths of the materials (MAT2) of kind, use and type; 0 untouched when any is
// empty. The file title of each path is the material.
int KxPrj_ReadDuctMaterials(const wchar_t* project, const wchar_t* kind, const wchar_t* use,
                            const wchar_t* type, host::StringList& tables,
                            const wchar_t* ductFolder = nullptr);
// The mounting height of the first section of that kind, use, type and material (corrected by
// floor; floor null or empty: the drawing's), else the S401 value of the material's size table.
// True when height is not empty.
bool KxPrj_GetDuctHeight(const wchar_t* project, const wchar_t* kind, const wchar_t* use,
                         const wchar_t* type, const wchar_t* material, std::wstring& height,
                         const wchar_t* floor = nullptr, const wchar_t* ductFolder = nullptr);
// The customer variant's duct systems of that kind, use, type and material (and CARDINAL equal
// to reference when it is not empty), walked by SYSTEMNAME: the arrays are emptied and filled in
// step, values as read.
void KxPrj_ReadDuctSystemRecords(std::wstring project, std::wstring kind, std::wstring use,
                                 std::wstring type, std::wstring material, std::wstring reference,
                                 host::StringList& keys, host::StringList& systemNames,
                                 host::StringList& layerNames, host::StringList& colorNumbers,
                                 host::StringList& heights, host::StringList& ceilingHeights,
                                 host::StringList& upperHeights, host::StringList& references);

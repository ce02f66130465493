// Where the duct palette's files lie in the parts library: part file paths split and renamed for
// display, use tables told from hyphenated ones, old material numbers mapped to their folders,
// the standard fitting folders and files, and the fixed height-reference list.
#pragma once

#include "host/base/text.h"

#include <string>

class CDuctView;

// Whether the main settings name the standard-parts folder ([環境設定] 標準部品); the palette
// reads no part file without it.
bool DuctView_HasPartsSetting();

// 1 for a ".csv" path whose file name holds "-", 0 for another ".csv" path, -1 otherwise
// (extension compared ignoring case). palette is not read.
int DuctView_IsHyphenatedTableName(const CDuctView* palette, const std::wstring& path);

// baseName = the file name after the last "\" up to its first "."; parentFolder = the name of
// the folder holding the file (between the last two "\"; empty when there is none).
void DuctView_SplitPartPath(const CDuctView* palette, const std::wstring& partPath,
                            std::wstring& parentFolder, std::wstring& baseName);

// Replaces name by its display name from "表示名変換テーブル.csv" in the folder of partPath: the
// field after the first field equal to name (ignoring case). name stays without such a field.
void DuctView_ConvertDisplayName(const CDuctView* palette, const std::wstring& partPath,
                                 const std::wstring& unused, std::wstring& name);

// The old material table's entry "材質<number>" of section first + second: type (between the
// value's first two "\"), material (after its last "\"), folder (before its last "\") and table
// path ("<parts><route folder>\<first>\<second><value>"). Null outputs are skipped; an empty or
// missing value leaves every output untouched.
void DuctView_GetPartFilePaths(const std::wstring& first, const std::wstring& second,
                               int materialNumber, std::wstring* type, std::wstring* material,
                               std::wstring* folder, std::wstring* tablePath);

// "上端", "中心", "下端".
void DuctView_GetHeightReferenceList(const CDuctView* palette, host::StringList& list);

// The standard rectangular (rectangular non-zero) or round fitting folder,
// "<parts>\経路部品\ダクト継手\角ダクト継手\" or "...\丸ダクト継手\"; also into path.
std::wstring DuctView_GetFittingFolder(std::wstring& path, int rectangular);

// path = the fitting part file partFile in its folder: rectangular (bus-duct mode: the bus-duct
// folder); else placement mode 1 or 2 with duct type 2 the silenced flexible, with duct type 1
// the flexible, every other case the round folder. Without the standard-parts setting, partFile
// itself.
void DuctView_GetFittingPartPath(const CDuctView* palette, int rectangular, int placementMode,
                                 int ductType, const std::wstring& partFile, std::wstring& path);

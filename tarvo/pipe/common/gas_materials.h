// The gas-piping materials of the customer variant for gas piping ([CUSTOM] CUSTOMNAME
// "ヴァルトン"): the current project's material table "部品材質.csv" and the choice of a part's
// material name SNAM ("<family>,<kind name>/<material>", columns 0, 1 and 11 of its row) from it.
// Outside that variant the table stays empty and every look-up succeeds doing nothing. Table rows
// are heap lists owned by the caller, freed with KxComn_RemoveAllFree. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

using GasTable = std::vector<host::StringList*>;

// Reads the current project's table ("<system>\Custom\<project>\部品材質.csv", the project from
// [プロジェクト] カレント of "<system>\Custom\KXON.INI") into rows. 0; -1 (rows untouched) outside
// the variant, without a system folder or project, or when the file is missing or has no rows.
int PipeComn_ReadGasTable(GasTable& rows);
// The name other parts of the engine use.
inline int PipeComn_ReadGasMaterials(GasTable& rows)
{
    return PipeComn_ReadGasTable(rows);
}

// The row of the part's SNAM (or of snam when given): columns 0, 1 and 11 equal its family, kind
// name and material. With criteria given it gets column 0 of the row followed by six "*", or,
// with columns given as well ("," separated column numbers), the row's cells at those columns.
// 0 found or the table empty; -1 no row matches; -2 SNAM has no ","; -3 no "/"; -4 SNAM empty.
int PipeComn_GetGasData(host::ObjectId part, const GasTable& table, host::StringList* criteria,
                        const wchar_t* columns, const wchar_t* snam);

// The SNAM of the first row matching the criteria (an item "*" matches any cell) whose size
// cells (column 9, and column 10 when size2 is given) equal the sizes ignoring case; a size cell
// that begins with a non-zero whole number is compared as that number ("25.0" as "25"). Empty
// when none matches; rows of fewer than 12 columns never do.
std::wstring PipeComn_LookupGasName(const GasTable& table, const host::StringList& criteria,
                                    const std::wstring& size1, const wchar_t* size2);

// Chooses the part's SNAM anew from the criteria by its kind (pipes and special parts by S120,
// tees, reducers and elbows by their SSP1 port sizes) and writes it into the part's SNAM item
// (a part without one keeps its record). 0 chosen or nothing to do (empty table, kinds outside
// 1-11, 4 and 9); -1 when no row fits or a fitting has no port sizes.
int PipeComn_SelectGasData(host::ObjectId part, host::StringList& criteria,
                           const GasTable& table);

// Gives the target a SNAM of the source's material family. 0 chosen or the table empty; -3 the
// target's own SNAM already resolves; the source's PipeComn_GetGasData code when it has none;
// -1 when no row fits the target.
int PipeComn_InheritGasData(host::ObjectId source, host::ObjectId target, const GasTable& table);
// The name other parts of the engine use.
inline int PipeComn_CompareGasData(host::ObjectId source, host::ObjectId target,
                                   const GasTable& table)
{
    return PipeComn_InheritGasData(source, target, table);
}

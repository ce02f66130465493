// The .spec file of one piping spec: sections "[<kind>-<nnn>]" with NAME, NO, FROMTO, MATERIAL
// and attribute lines, written from the spec tables and read back for editing and copying. The
// main plug-in reads the same files section by section.
#pragma once

#include "kxspec/tables/spec_records.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One section read back; the kind and number of the section are not kept.
struct SpecRecord {
    int no = 0;
    std::wstring name;
    std::wstring lower;
    std::wstring upper;
    std::wstring material;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;  // (ID, value) in file order
};

namespace kxspec {

class AttrParamTable;

// One spec table as the writer sees it: its definitions and the text of a data cell, addressed
// by data row (0 for the first) and grid column (the header columns counted from 0).
struct SpecTableContent {
    int headerColumns = 1;  // H
    const std::vector<SpecRowDef>* rows = nullptr;
    const std::vector<SpecColumnDef>* columns = nullptr;
    std::function<std::wstring(int dataRow, int column)> cell;
};

// The name cell of a row group: its category with two header columns, else its title.
const std::wstring& RowName(const SpecRowDef& group, int headerColumns);

// The text of the file the tables make (lines end with "\n"). Sizes are turned from labels into
// values through sizes (label column by bSize), list attribute texts into codes through params
// (none found when params is null).
std::wstring SpecFileText(const std::vector<SpecTableContent>& tables,
                          const std::vector<FromToEntry>& sizes, int bSize,
                          const AttrParamTable* params);

// Writes the text as ANSI with CR LF, characters outside the code page escaped. The file is
// replaced only when the whole text was written: a failure keeps the old spec and answers false.
bool WriteSpecFile(const std::wstring& path, const std::wstring& text);

// Reads a spec; a section's material counts only when materials holds it for the section's NAME.
// A spec that is not read whole answers false with records empty and, in *why (when not null),
// the file and the line: one that cannot be read, a line not in the file's encoding, a last line
// without its line end (the writer ends every line: the file is cut short), a section without
// NAME, a NO that is no whole number, a FROMTO size that is no finite number (nan, 1e999).
// Grids filled from a part of the file would be written back without the rest.
bool ReadSpecFile(const std::wstring& path, const std::vector<MaterialRecord>& materials,
                  std::vector<SpecRecord>& records, std::wstring* why = nullptr);

}  // namespace kxspec

// Empties records and reads the file, one record per section, checking the materials against the
// shared material list; false, with the reason in *why, when it is not read whole (see
// ReadSpecFile).
bool SpecFile_Read(const std::wstring& path, std::vector<SpecRecord>& records,
                   std::wstring* why = nullptr);

// The pipe material table as the import reads it: rows of "|"-separated fields whose fields 4,
// 5 and 6 (counted from 1) are the large, middle and small material codes of a pipe.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxifc {

struct PipeMaterialRows {
    std::vector<host::StringList> rows;
    host::StringList messages;  // one per row refused for its field count
    std::wstring path;          // the file read
};

// The import's table: the system folder followed by the option IfcPipeComnMaterial when that
// is set, else "\IFC\PipeComnMaterial.csv" of the system folder.
std::wstring ImportMaterialTablePath();

// The rows of the file; none when it is missing or has no row, which is said as a refused row is.
// A row whose part table (field 7, after a leading "*") leads out of the parts folder is refused. Each table has
// its own row width: the export's PipeComnMaterial.csv 6 to 8 fields (part key, attribute,
// condition, the three codes, then the part table and the material of an "A" code, as its heading
// says); any other table, the import's own (ImportPipeMaterial.csv, named by the option), 7 fields
// (the codes and the part table) or 9 (with the material of an "A" code and its mark). A row of
// another width is left out, as it would otherwise take the wrong part table, and said once on the
// command line and in messages with the file and line.
PipeMaterialRows ReadPipeMaterialRows(const std::wstring& path);

// Material codes known: some row holds exactly these three texts in fields 4, 5 and 6.
bool MaterialCodesKnown(const PipeMaterialRows& table, std::wstring_view large,
                        std::wstring_view middle, std::wstring_view small);

}  // namespace kxifc

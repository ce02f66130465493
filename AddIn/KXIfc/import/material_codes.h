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
    host::StringList messages;  // one per row too short to hold the three codes
};

// The import's table: the system folder followed by the option IfcPipeComnMaterial when that
// is set, else "\IFC\PipeComnMaterial.csv" of the system folder.
std::wstring ImportMaterialTablePath();

// The rows of the file; none when it is missing. A row of fewer than six fields is kept (it
// never matches) and noted once in messages, naming the file and the row.
PipeMaterialRows ReadPipeMaterialRows(const std::wstring& path);

// Material codes known: some row holds exactly these three texts in fields 4, 5 and 6.
bool MaterialCodesKnown(const PipeMaterialRows& table, std::wstring_view large,
                        std::wstring_view middle, std::wstring_view small);

}  // namespace kxifc

// Reading a use's material definition file.
#include "tarvo/common/routines/material_definition.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/result.h"

#include <algorithm>

namespace tarvo {

// Flattens the rows into one list in file order, so a caller cannot tell which line a field came
// from.
host::StringList MaterialDefinitionFields(const std::wstring& file)
{
    constexpr wchar_t kNoMaterialLeft[] = L"; the use lists no materials";
    const auto rows = kxcomn::ReadSharedTable(host::PathArg(file), 0, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(file + L": not found" + kNoMaterialLeft);
        return {};
    }
    host::StringList fields;
    for (const kxcomn::NumberedRow& row : **rows)
        fields.insert(fields.end(), row.fields.begin(), row.fields.end());
    // all_of is also true for an empty list, so a file without rows ends here like one with only
    // blank fields. One named field keeps everything: "", "SGP", "" comes back as three entries.
    if (std::all_of(fields.begin(), fields.end(),
                    [](const std::wstring& f) { return f.empty(); })) {
        kxcomn::WarnDataOnce(file + L": names no material" + kNoMaterialLeft);
        return {};
    }
    return fields;
}

}  // namespace tarvo

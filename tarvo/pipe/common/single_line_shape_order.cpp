// Reading the shape order of single-line pipes.
#include "tarvo/pipe/common/single_line_shape_order.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/path_components.h"

#include "host/base/format.h"

#include <unordered_set>

namespace tarvo::pipe {

std::wstring SingleLineShapeOrderFile(const std::wstring& singleLineFolder)
{
    // The name is appended directly, so the folder must already end with its separator.
    return singleLineFolder + L"単線配管.odr";
}

std::vector<std::wstring> SingleLineShapeOrder(const std::wstring& singleLineFolder)
{
    const std::wstring file = SingleLineShapeOrderFile(singleLineFolder);
    const auto rows = kxcomn::ReadSharedTable(file, 0, L'|');
    // A table that cannot be had gives an empty list, just as a table without usable rows does.
    if (!rows)
        return {};
    std::vector<std::wstring> names;
    std::unordered_set<std::wstring> listed;
    for (const kxcomn::NumberedRow& row : **rows) {
        if (row.fields.empty() || row.fields.front().empty())
            continue;
        const std::wstring& name = row.fields.front();
        // Shape names serve as folder names, so one that is no single path component is reported
        // with its row and left out.
        if (!IsSafePathComponent(name)) {
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 1 (shape) \"%s\" is no folder name; "
                                              L"the row is passed over",
                                              file, row.line, name));
            continue;
        }
        // The first mention fixes the place: rows A, B, A give A, B. The set only detects repeats;
        // the vector keeps the order.
        if (listed.insert(name).second)
            names.push_back(name);
    }
    return names;
}

}  // namespace tarvo::pipe

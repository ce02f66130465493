// The line format every calculation table shares, read from the host's decoded text (CP932 or
// UTF-8): no "END" line and no escapes, unlike the parts library's tables.
#include "AddIn/KxKXCAL/calc/cal_tables.h"

#include "AddIn/KxKXCAL/toolbox/text_lists.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"

namespace kxcal {

bool ReadCalTableFile(const std::wstring& path, std::wstring_view separator,
                      std::vector<std::vector<std::wstring>>& rows)
{
    rows.clear();
    const auto decoded = host::ReadTextFileCached(host::PathArg(path));
    if (!decoded)
        return false;
    const std::wstring& text = (*decoded)->text;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(L'\n', from);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring_view line(text.data() + from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        // Only a line with nothing on it is skipped: one of blanks is a row (of zeros).
        if (line.empty() || line.front() == L'#')
            continue;
        std::vector<std::wstring> fields;
        (void)CalComn_SplitQuoted(line, separator, fields);
        rows.push_back(std::move(fields));
    }
    return true;
}

const std::wstring& CalField(const std::vector<std::wstring>& fields, std::size_t index)
{
    static const std::wstring kNone;
    return index < fields.size() ? fields[index] : kNone;
}

double CalNumber(const std::vector<std::wstring>& fields, std::size_t index)
{
    return host::WtoF(CalField(fields, index).c_str());
}

}  // namespace kxcal

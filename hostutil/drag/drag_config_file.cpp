#include "hostutil/drag/drag_config_file.h"

#include "host/base/text_file.h"

namespace hostutil::drag {

namespace {

void CutTrailingBlanks(std::wstring& text)
{
    const auto end = text.find_last_not_of(L" \t\r");
    text.erase(end == std::wstring::npos ? 0 : end + 1);
}

}  // namespace

int ReadConfigFile(const std::wstring& path, ConfigRows& rows)
{
    host::TextFile file;
    if (file.Open(path, L"r") != host::Status::Ok)
        return -1;
    int read = 0;
    while (auto line = file.ReadLine()) {
        std::wstring text = *line;
        CutTrailingBlanks(text);
        if (host::CompareCaseless(text, L"END") == 0)
            break;
        if (text.empty() || text[0] == L'#')
            continue;
        host::StringList fields = host::Split(text, L"|");
        for (std::wstring& field : fields)
            CutTrailingBlanks(field);
        rows.push_back(std::move(fields));
        ++read;
    }
    (void)file.Close();
    return read > 0 ? 0 : -1;
}

void AllFree(ConfigRows& rows)
{
    rows.clear();
}

}  // namespace hostutil::drag

// Summary information in and out of its DXF record.
#include "host/dxf/summary_record.h"

#include <optional>

namespace host::dxf {

namespace {
// Turns summary information into an XRECORD and back. Both directions rest on the same fixed codes
// and on this marker under code 1, without which SummaryFromGroups returns nothing. The marker is
// spelled a second time there as a wide string, so the two spellings and the two lists of codes
// have to change together.
constexpr char kMarker[] = "DWGPROPS COOKIE";
constexpr int kMaxCustom = 10;  // codes 300-309
}  // namespace

void WriteSummaryRecord(GroupWriter& out, const SummaryInfo& info, std::uint64_t handle,
                        std::uint64_t ownerHandle)
{
    out.Text(0, std::string_view("XRECORD"));
    out.Hex(5, handle);
    out.Hex(330, ownerHandle);
    out.Text(100, std::string_view("AcDbXrecord"));
    out.Int(280, 1);
    out.Text(1, std::string_view(kMarker));
    out.Text(2, std::wstring_view(info.title));
    out.Text(3, std::wstring_view(info.subject));
    out.Text(4, std::wstring_view(info.author));
    // The codes go from 4 to 6 because 5 is the record's handle.
    out.Text(6, std::wstring_view(info.comments));
    out.Text(7, std::wstring_view(info.keywords));
    out.Text(8, std::wstring_view(info.lastSavedBy));
    out.Text(9, std::wstring_view(info.revisionNumber));
    int code = 300;
    for (const auto& [key, value] : info.custom) {
        // Codes end at 309, so an eleventh custom property and those after it are not written.
        if (code >= 300 + kMaxCustom)
            break;
        out.Text(code++, key + L"=" + value);
    }
}

std::optional<SummaryInfo> SummaryFromGroups(const CodedList& groups)
{
    const CodedValue* marker = FindCode(groups, 1);
    // A marker value without text gives an empty optional, which equals no string and is refused
    // as well.
    if (marker == nullptr || TextOf(marker->value) != std::wstring(L"DWGPROPS COOKIE"))
        return std::nullopt;
    SummaryInfo info;
    for (const CodedValue& g : groups) {
        auto text = TextOf(g.value);
        if (!text)
            continue;
        switch (g.code) {
        case 2: info.title = *text; break;
        case 3: info.subject = *text; break;
        case 4: info.author = *text; break;
        case 6: info.comments = *text; break;
        case 7: info.keywords = *text; break;
        case 8: info.lastSavedBy = *text; break;
        case 9: info.revisionNumber = *text; break;
        default:
            if (g.code >= 300 && g.code < 300 + kMaxCustom) {
                // Split at the first equals sign: "a=b=c" gives key "a" and value "b=c". An empty
                // value is kept, an empty key is not.
                const auto eq = text->find(L'=');
                if (eq != std::wstring::npos && eq > 0)
                    info.custom.emplace_back(text->substr(0, eq), text->substr(eq + 1));
            }
        }
    }
    return info;
}

}  // namespace host::dxf

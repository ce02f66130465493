// The whole-file check of a figure file's records.
#include "tarvo/common/files/kxf_check.h"

#include "tarvo/common/files/kxf_format.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace tarvo::kxf {
namespace {

// The count of number fields after the kind that a record of this first character or geometry
// kind needs; -1 for lines the drawing passes over.
int NumberFieldsOf(wchar_t first, int kind)
{
    switch (first) {
        case L'H':
            return 4;  // the extents
        case L'T':
            return 4;  // height, width, rotation, alignment
        case L'C':
        case L'S':
        case L'W':
            return 1;
        default:
            break;
    }
    if (first < L'0' || first > L'9')
        return -1;
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return 3;
        case 5:
            return 6;  // centre, radius, start and end angle
        case 6:
            return 4;  // centre, radius
        case 7:
            return 8;  // centre, major axis, ratio, start and end angle
        case 8:
            return 6;  // position and alignment point; the text follows
        default:
            return -1;
    }
}

}  // namespace

std::optional<std::wstring> FigureFault(const std::vector<std::wstring>& lines, bool lastLineEnded)
{
    const auto at = [](std::size_t index, const std::wstring& why) {
        return host::Format(L"line %d: ", static_cast<int>(index + 1)) + why;
    };
    bool anyRecord = false;
    std::size_t openRun = 0;  // 1 + the index of a 2, 3 or 4 not yet closed by a 0
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::wstring_view line = lines[i];
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        anyRecord = true;
        const wchar_t first = line[0];
        int kind = -1;
        if (first >= L'0' && first <= L'9') {
            const std::wstring_view kindText = line.substr(0, line.find(L' '));
            const auto parsed = host::ParseIntStrict(kindText);
            if (!parsed)
                return at(i, L"the record kind \"" + std::wstring(kindText) + L"\" is no number");
            kind = *parsed;
        }
        const int needed = NumberFieldsOf(first, kind);
        for (int field = 1; field <= needed; ++field) {
            const std::wstring_view text = FieldOf(line, field);
            const auto value = text.empty() ? std::nullopt : host::ParseRealStrict(text);
            if (!value || !std::isfinite(*value))
                return at(i, text.empty() ? host::Format(L"field %d is missing", field)
                                          : host::Format(L"field %d \"%s\" is no finite number",
                                                         field, std::wstring(text)));
        }
        if (kind == 2 || kind == 3 || kind == 4)
            openRun = openRun != 0 ? openRun : i + 1;
        else if (kind >= 0)
            openRun = kind == 0 ? 0 : openRun;
    }
    if (!anyRecord)
        return std::wstring(L"no figure record (an empty file)");
    if (!lastLineEnded)
        return at(lines.size() - 1, L"the file ends inside this line: it is cut short");
    if (openRun != 0)
        return at(openRun - 1,
                  L"the line or polyline that begins here has no closing record: the "
                  L"file is cut short");
    return std::nullopt;
}

}  // namespace tarvo::kxf

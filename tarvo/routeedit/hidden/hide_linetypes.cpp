// The hidden-line linetype list and its previews.
#include "tarvo/routeedit/hidden/hide_linetypes.h"

#include "tarvo/common/settings_access.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>

namespace tarvo {
namespace {

// Turns linetype file text into name and pattern pairs, and one pattern into the pixel ranges of
// its preview. ReadHideLinetypes picks the file and hands its decoded text to ParseHideLinetypes,
// which pairs up the lines that LinetypeFileLines cuts. LinetypePreviewDashes stands apart and
// works on a single stored pattern. Nothing is cached here, so each read goes back to the file.
constexpr std::size_t kLinetypeLineLimit = 520;

std::vector<std::wstring> LinetypeFileLines(std::wstring_view text)
{
    std::vector<std::wstring> lines;
    std::size_t at = 0;
    // The test is <= so that text ending in a line feed still gives a last empty line; the break
    // below ends the loop once the text is used up.
    while (at <= text.size()) {
        std::size_t end = text.find(L'\n', at);
        if (end == std::wstring_view::npos)
            end = text.size();
        // The limit applies before the carriage return is removed, so that character counts
        // towards it. The rest of a longer line is dropped, because at moves on to the next line
        // feed.
        std::wstring line(text.substr(at, std::min(end - at, kLinetypeLineLimit)));
        line.erase(std::remove_if(line.begin(), line.end(),
                                  [](wchar_t ch) { return ch == L'\r' || ch == L'\n'; }),
                   line.end());
        lines.push_back(std::move(line));
        if (end == text.size())
            break;
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<HideLinetype> ParseHideLinetypes(std::wstring_view text)
{
    std::vector<HideLinetype> types;
    const std::vector<std::wstring> lines = LinetypeFileLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i].front() != L'*')
            continue;
        const std::wstring name = host::Trim(std::wstring_view(lines[i]).substr(1));
        if (i + 1 >= lines.size())
            break;
        // The line after a header is taken as its pattern or passed over, never read again.
        const std::wstring& next = lines[++i];
        if (!next.empty() && next.front() == L'A')
            types.push_back({name, next});
    }
    return types;
}

std::vector<HideLinetype> ReadHideLinetypes()
{
    const std::wstring folder = SystemFolder();
    if (folder.empty())
        return {};
    for (const wchar_t* name : {L"KxHide.lin", L"Kxce.lin"}) {
        const std::wstring path = JoinPath(folder, name);
        if (!host::PathExists(path))
            continue;
        // The first file that exists decides: when it cannot be decoded the list is empty, and the
        // second name is not tried.
        auto decoded = host::ReadTextFile(path);
        return decoded ? ParseHideLinetypes(decoded->text) : std::vector<HideLinetype>();
    }
    return {};
}

std::vector<std::pair<int, int>> LinetypePreviewDashes(std::wstring_view pattern, int width)
{
    std::vector<std::pair<int, int>> dashes;
    if (pattern.empty())
        return dashes;
    host::StringList fields = host::Split(pattern, L",");
    if (!fields.empty())
        fields.erase(fields.begin());
    const int right = width - 3;
    int pen = 3;
    if (fields.empty() || pen >= right)
        return dashes;
    while (pen < right) {
        const int passStart = pen;
        for (const std::wstring& field : fields) {
            const std::wstring value = host::Trim(field);
            // Integer division drops the odd half. "A,0.5,-0.25" at width 12 has right = 9 and
            // steps 5 / 2 = 2 and 2 / 2 = 1, which gives the dashes [3,5) and [6,8) before the pen
            // reaches 9.
            const int step = std::abs(static_cast<int>(std::trunc(10.0 * host::WtoF(value)))) / 2;
            if (!value.empty() && value.front() == L'-') {
                pen += step;
            } else if (step > 0) {
                const int end = std::min(pen + step, right);
                if (end > pen)
                    dashes.emplace_back(pen, end);
                pen = end;
            }
            if (pen >= right)
                break;
        }
        // Without this a pattern of zero steps, such as "A,0", would loop forever.
        if (pen == passStart)
            break;
    }
    return dashes;
}

}  // namespace tarvo

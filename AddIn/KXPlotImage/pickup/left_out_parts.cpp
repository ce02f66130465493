/*
 * Gathers the parts skipped during a pick-up run in one process-wide list and turns that list into
 * the user's message. Both forms of NoteLeftOut end in the same duplicate test, so a caller may
 * note a part as often as it meets it. The report is built purely from the list it is given, while
 * TellLeftOutParts feeds it the shared list. Nothing here empties that list: OutputPickupCommand
 * clears it before a run, and without that the parts of the previous run would be reported again.
 */
#include "AddIn/KXPlotImage/pickup/left_out_parts.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/ids.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace kxplot {

namespace left_out_parts_local {

// The second field of the part's KX_LINK record: the kind the palette drew it as.
std::wstring KindOf(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return {};
    const std::wstring& record = link->front();
    const std::size_t first = record.find(L'|');
    if (first == std::wstring::npos)
        return {};
    const std::size_t second = record.find(L'|', first + 1);
    // For a record "A|B|C" the bars are at 1 and 3, so one character from index 2 is taken, giving
    // "B". Without a second bar the kind runs to the end of the record.
    return record.substr(first + 1, second == std::wstring::npos ? std::wstring::npos
                                                                  : second - first - 1);
}

bool IsWiringReason(const std::wstring& reason)
{
    return reason == kNoWireSpecNoLegend || reason == kNoWireSpec;
}

}  // namespace left_out_parts_local
using namespace left_out_parts_local;

std::vector<LeftOutPart>& LeftOutParts()  // main thread only
{
    static std::vector<LeftOutPart> parts;
    return parts;
}

void NoteLeftOut(LeftOutPart part)
{
    std::vector<LeftOutPart>& parts = LeftOutParts();
    // An entry with an empty handle never matches, so parts that cannot be told apart are each
    // counted. The same handle with another reason is a separate entry.
    const bool known = std::any_of(parts.begin(), parts.end(), [&](const LeftOutPart& p) {
        return !part.handle.empty() && p.handle == part.handle && p.reason == part.reason;
    });
    if (!known)
        parts.push_back(std::move(part));
}

void NoteLeftOut(host::ObjectId part, const wchar_t* reason)
{
    NoteLeftOut({part.IsNull() ? std::wstring() : part.GetHandle().ToText(), KindOf(part), reason});
}

std::wstring LeftOutReport(const std::vector<LeftOutPart>& parts, std::size_t named)
{
    if (parts.empty())
        return {};
    // A linear search keeps the reasons in the order first met, which a sorted set would lose.
    std::vector<std::wstring> reasons;
    for (const LeftOutPart& part : parts)
        if (std::find(reasons.begin(), reasons.end(), part.reason) == reasons.end())
            reasons.push_back(part.reason);
    std::wstring text = host::Format(L"拾い出しリストに出力しなかった部材が %d 個あります。",
                                     static_cast<int>(parts.size()));
    bool wiring = false;
    for (const std::wstring& reason : reasons) {
        std::wstring first;
        std::size_t count = 0;
        for (const LeftOutPart& part : parts) {
            if (part.reason != reason)
                continue;
            // The count goes on past the limit so that the line states the full number: with a
            // limit of 5 and 7 parts, five are named, the count is 7 and ", ..." follows.
            if (count++ < named)
                first += (first.empty() ? L"" : L", ") + part.handle + L" " + part.kind;
        }
        text += host::Format(L"\n%s: %d 個 (%s%s)", reason, static_cast<int>(count), first,
                             count > named ? L", ..." : L"");
        wiring = wiring || IsWiringReason(reason);
    }
    if (wiring)
        text += L"\n配線仕様のない配線は、KXPLOTIMAGE.INI の [PICKUP] 配線仕様未設定処理フラグ=1 で"
                L"出力されます。";
    return text;
}

bool TellLeftOutParts()
{
    const std::wstring report = LeftOutReport(LeftOutParts());
    if (report.empty())
        return false;
    host::Print(L"\n" + report + L"\n");
    (void)host::ShowMessageBox({}, report, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    host::FailCommandWithProblem(report);
    return true;
}

}  // namespace kxplot

// Custom drawing variables: entries " <name>:<value>" in the revision-number field of the working
// drawing's summary information.
#include "kxcomn/data/settings.h"

#include "kxcomn/data/settings_values.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"

#include <optional>
#include <string_view>

namespace {

constexpr wchar_t kBlank = L' ';
constexpr wchar_t kColon = L':';

struct Entry {
    std::size_t valueAt;   // first character of the value
    std::size_t valueEnd;  // the blank after it, or the end of the text
};

// The entry of name: "name:" at the start of the text or after a blank, so that a name inside
// another name ("XKXANNO:") is not taken for it.
std::optional<Entry> FindEntry(std::wstring_view text, std::wstring_view name)
{
    const std::wstring pattern = std::wstring(name) + kColon;
    for (std::size_t at = text.find(pattern); at != std::wstring_view::npos;
         at = text.find(pattern, at + 1)) {
        if (at != 0 && text[at - 1] != kBlank)
            continue;
        const std::size_t valueAt = at + pattern.size();
        const std::size_t blank = text.find(kBlank, valueAt);
        return Entry{valueAt, blank == std::wstring_view::npos ? text.size() : blank};
    }
    return std::nullopt;
}

bool IsValidName(std::wstring_view name)
{
    return !name.empty() && name.find_first_of(L" :") == std::wstring_view::npos;
}

}  // namespace

namespace kxcomn {

int ReadCustomVariable(std::wstring_view name, std::wstring& value)
{
    value.clear();
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -2;
    if (!IsValidName(name))
        return -1;
    const std::wstring text = db->GetSummaryInfo().revisionNumber;
    const std::optional<Entry> entry = FindEntry(text, name);
    if (!entry)
        return -1;
    // Callers keep one-character values.
    if (entry->valueAt < entry->valueEnd)
        value.assign(1, text[entry->valueAt]);
    return 0;
}

int WriteCustomVariable(std::wstring_view name, std::wstring_view value)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -2;
    if (!IsValidName(name))
        return -1;
    // A blank would end the value early and start a stray entry.
    if (value.find(kBlank) != std::wstring_view::npos) {
        host::LogLine(L"KxComn: custom drawing variable " + std::wstring(name) +
                      L": a value with a blank is refused");
        return -1;
    }
    host::SummaryInfo info = db->GetSummaryInfo();
    std::wstring& text = info.revisionNumber;
    const std::optional<Entry> entry = FindEntry(text, name);
    if (entry) {
        text.replace(entry->valueAt, entry->valueEnd - entry->valueAt, value);
    } else {
        text += kBlank;
        text += name;
        text += kColon;
        text += value;
    }
    return db->SetSummaryInfo(info) == host::Status::Ok ? 0 : -1;
}

}  // namespace kxcomn

int KxComn_GetCustomVar(const wchar_t* name, std::wstring& out) noexcept
{
    // A null name is a bad name, but the missing drawing is reported first, as ever.
    return host::Guarded(
        -1, [&] { return kxcomn::ReadCustomVariable(name != nullptr ? name : L"", out); });
}

int KxComn_SetCustomVar(const wchar_t* name, const wchar_t* value) noexcept
{
    return host::Guarded(-1, [&] {
        return kxcomn::WriteCustomVariable(name != nullptr ? name : L"",
                                           value != nullptr ? value : L"");
    });
}

/*
 * Rewrites a date text as eight digits. NormalizeDateText first brings the separators down to "/",
 * splits the text into three parts, has YearOf turn the first into a Western year and then checks
 * the ranges. It works on a copy and assigns the result last, so a refused text stays untouched.
 */
#include "AddIn/KXToolAddIn/quickfind/date_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string_view>

namespace kxtool {

namespace {

// The offset is one less than the era's first year: 令和 1 is 1 + 2018 = 2019.
struct Era {
    std::wstring_view name, latin, wide;
    int offset;  // added to the era's year number
};

// Tested at the start of the year in this order. 令和 comes first: dates of the present era.
constexpr Era kEras[] = {
    {L"令和", L"R", L"Ｒ", 2018}, {L"平成", L"H", L"Ｈ", 1988}, {L"昭和", L"S", L"Ｓ", 1925},
    {L"大正", L"T", L"Ｔ", 1911}, {L"明治", L"M", L"Ｍ", 1867},
};

constexpr int kFirstYear = 1867;

// Accepts ASCII digits only. The length limit also keeps the later WtoI calls to at most four
// digits.
bool AllDigits(std::wstring_view text, std::size_t least, std::size_t most)
{
    if (text.size() < least || text.size() > most)
        return false;
    for (wchar_t c : text)
        if (c < L'0' || c > L'9')
            return false;
    return true;
}

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    // The search resumes behind the inserted text, so a replacement is not itself searched again.
    for (std::size_t at = text.find(from); at != std::wstring::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The year of the first part: four digits, or an era and its number; empty when it is neither.
std::wstring YearOf(const std::wstring& part)
{
    for (const Era& era : kEras) {
        for (std::wstring_view prefix : {era.name, era.latin, era.wide}) {
            if (!std::wstring_view(part).starts_with(prefix))
                continue;
            const std::wstring_view number = std::wstring_view(part).substr(prefix.size());
            // The first matching era decides. H30 gives 30 + 1988 = 2018, and H without a number
            // gives no year.
            if (!AllDigits(number, 1, 4))
                return {};
            return host::Format(L"%04d", host::WtoI(number) + era.offset);
        }
    }
    return AllDigits(part, 4, 4) ? part : std::wstring{};
}

}  // namespace

bool NormalizeDateText(std::wstring& text)
{
    std::wstring date = text;
    if (date.find(L'年') != std::wstring::npos && date.find(L'月') != std::wstring::npos &&
        date.find(L'日') != std::wstring::npos) {
        // 日 is removed, not replaced, so that 平成30年4月1日 becomes 平成30/4/1 with no separator at the
        // end.
        ReplaceAll(date, L"年", L"/");
        ReplaceAll(date, L"月", L"/");
        ReplaceAll(date, L"日", L"");
    }
    for (std::wstring_view mark : {L".", L"．", L"／"})
        ReplaceAll(date, mark, L"/");
    const host::StringList parts = host::Split(date, L"/");
    if (parts.size() != 3)
        return false;
    const std::wstring year = YearOf(parts[0]);
    // The digit test comes before WtoI and also refuses the empty year. R9999 would be 12017, five
    // digits, and fails here.
    if (!AllDigits(year, 4, 4) || host::WtoI(year) < kFirstYear || !AllDigits(parts[1], 1, 2) ||
        !AllDigits(parts[2], 1, 2))
        return false;
    const int month = host::WtoI(parts[1]);
    const int day = host::WtoI(parts[2]);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // Zero padding gives a fixed width, so comparing results as numbers follows the calendar:
    // 20180401 is below 20181001.
    text = host::Format(L"%04d%02d%02d", host::WtoI(year), month, day);
    return true;
}

}  // namespace kxtool

// Column letters and separated lists of the workbook adapter.
#include "sheetlink/cell_names.h"

#include "host/base/numbers.h"

namespace sheetlink {

namespace {

constexpr int kLastNamedColumn = 702;  // ZZ

bool IsUpperLetter(wchar_t c)
{
    return c >= L'A' && c <= L'Z';
}

}  // namespace

std::wstring MakeCell(int column)
{
    if (column <= 1)
        return L"A";
    if (column <= 26)
        return std::wstring(1, static_cast<wchar_t>(L'A' + column - 1));
    // Letters have no zero digit, hence the shift by one before dividing: 52 gives 51 / 26 = 1 and
    // 51 % 26 = 25, so AZ, and 53 gives 2 and 0, so BA.
    if (column <= kLastNamedColumn)
        return {static_cast<wchar_t>(L'A' + (column - 1) / 26 - 1),
                static_cast<wchar_t>(L'A' + (column - 1) % 26)};
    return {};
}

void MakeNextCell(std::wstring& letters)
{
    if (letters.empty())
        return;
    if (letters.size() == 1) {
        const wchar_t next = static_cast<wchar_t>(letters[0] + 1);
        letters = next > L'Z' ? std::wstring(L"AA") : std::wstring(1, next);
        return;
    }
    wchar_t first = letters[0];
    wchar_t second = static_cast<wchar_t>(letters[1] + 1);
    // The second letter carries into the first: AZ becomes BA.
    if (second > L'Z') {
        second = L'A';
        ++first;
    }
    letters = {first, second};
}

int GetColumnIndex(const std::wstring& letters)
{
    if (letters.size() == 1 && IsUpperLetter(letters[0]))
        return letters[0] - L'A' + 1;
    // The reverse of MakeCell: AZ gives 1 * 26 + 26 = 52.
    if (letters.size() == 2 && IsUpperLetter(letters[0]) && IsUpperLetter(letters[1]))
        return (letters[0] - L'A' + 1) * 26 + (letters[1] - L'A' + 1);
    return kLastNamedColumn + 1;
}

void SplitCell(const std::wstring& reference, std::wstring& letters, int& row)
{
    std::size_t digits = reference.size();
    // Scans from the end, so digits further forward stay with the letters: A1B2 gives A1B and 2.
    while (digits > 0 && reference[digits - 1] >= L'0' && reference[digits - 1] <= L'9')
        --digits;
    letters = reference.substr(0, digits);
    row = digits == reference.size() ? 0 : host::WtoI(reference.substr(digits));
}

void SplitData(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& fields)
{
    std::size_t start = 0;
    while (true) {
        // Neighbouring separators give an empty field between them: a;;b split at ; gives a, an
        // empty field and b.
        const std::size_t end = text.find(separator, start);
        if (end == std::wstring::npos) {
            fields.push_back(text.substr(start));
            return;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void ZeroSupress(std::wstring& text)
{
    std::size_t point = text.find(L'.');
    if (point == std::wstring::npos)
        return;
    if (point == 0) {
        text.insert(text.begin(), L'0');
        point = 1;
    }
    // Stops at the point at the latest, so zeros before it are never dropped: 100.00 goes back to
    // the point and then keeps one zero, giving 100.0.
    std::size_t last = text.size() - 1;
    while (last > point && text[last] == L'0')
        --last;
    if (last == point)
        ++last;  // keep one digit after the point
    // For a text ending in its point, such as 2., last is now past the end and nothing is erased.
    if (last + 1 < text.size())
        text.erase(last + 1);
}

}  // namespace sheetlink

/*
 * Lets the sizes a part carries itself take precedence over, or fill up, what the tables and lists
 * supplied. For pipes one whole size text may replace another; for ducts missing keys are added to
 * the parameter lines. Both must run before the entry is written, the pipe step also before the
 * point texts use up the size text.
 */
#include "AddIn/KXCeq/export/own_sizes.h"

#include "AddIn/KXCeq/records/duct_size_keys.h"
#include "AddIn/KXCeq/records/element_records.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/text.h"

#include <algorithm>

namespace kxceq {
namespace own_sizes {

constexpr int kDuctParameterLines = 18;  // the parameter lines of a duct entry

std::size_t SizeCount(const std::wstring& sizes)
{
    // One more than the number of "x": "50x40" counts 2, "50" counts 1.
    return static_cast<std::size_t>(std::count(sizes.begin(), sizes.end(), L'x')) + 1;
}

bool NamesSize(const std::wstring& value)
{
    return !value.empty() && value != L"-";
}

bool HasKey(const std::wstring& lines, const std::wstring& key)
{
    // The "=" belongs to the comparison, so a key is not taken for a longer one that begins alike.
    const std::wstring start = key + L"=";
    for (const std::wstring& line : host::Split(lines, L"\n", false)) {
        if (line.starts_with(start))
            return true;
    }
    return false;
}

}  // namespace own_sizes

void UseOwnPipeSizes(ExportElementRecord& record)
{
    using namespace own_sizes;
    if (record.kind != kPipeElement || !NamesSize(record.s120))
        return;
    // S120 wins a tie. "50" does not replace "50x40", since the second end would lose its size.
    if (record.sizeText.empty() || SizeCount(record.s120) >= SizeCount(record.sizeText))
        record.sizeText = record.s120;
}

void AddOwnDuctSizes(ExportElementRecord& record)
{
    using namespace own_sizes;
    const std::wstring& c1 = record.kindCode;
    const std::wstring& c3 = record.subCode2;
    if (record.kind != kDuctElement || IsStraightPiece(record) ||
        ((c1 == L"6" || c1 == L"7") && (c3 == L"2" || c3 == L"3")))
        return;
    // The first value given for a key stays, so the order of the two loops below is the order of
    // precedence, after the lines already in the record. The limit is checked for each line, so
    // the sizes that come last are the ones left out.
    auto add = [&](const std::wstring& key, std::wstring value) {
        if (record.parameterLineCount >= kDuctParameterLines || !NamesSize(value) ||
            HasKey(record.parameterLines, key))
            return;
        CleanNumberText(value, kIntegerForm);
        record.parameterLines += key + L"=" + value + L"\n";
        ++record.parameterLineCount;
    };
    for (const auto& [parameter, value] : record.ductSizes) {
        if (const wchar_t* key = StandardDuctSizeKey(parameter))
            add(key, value);
    }
    for (const std::wstring& line : host::Split(record.sizeLines, L"\n", false)) {
        const std::size_t equals = line.find(L'=');
        if (equals != std::wstring::npos)
            add(line.substr(0, equals), line.substr(equals + 1));
    }
}

}  // namespace kxceq

/*
 * Cuts single numbers out of a size text by the positions of its separators and passes each
 * through AttributeNumber. The first, last and key look-ups find an "=" and a ";" and leave the
 * range check to Between, while the pipe functions cut at "," and ";" themselves. No state is kept
 * between calls.
 */
#include "AddIn/KXCeq/import/size_texts.h"

#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/text.h"

namespace kxceq {

std::wstring AttributeNumber(std::wstring text)
{
    // The cleaning changes the string in place, which is why text is taken by value.
    CleanNumberText(text, kIntegerForm);
    return text;
}

namespace {

std::optional<std::wstring> Between(const std::wstring& text, std::size_t equals,
                                    std::size_t semicolon)
{
    // The order test matters for the last pair: in "WA=300;HA=200" the last "=" is at 9 but the
    // last ";" at 6. Without it the unsigned length below would wrap round.
    if (equals == std::wstring::npos || semicolon == std::wstring::npos || semicolon < equals)
        return std::nullopt;
    return AttributeNumber(text.substr(equals + 1, semicolon - equals - 1));
}

}  // namespace

std::optional<std::wstring> FirstSizeValue(const std::wstring& sizeText)
{
    const std::size_t equals = sizeText.find(L'=');
    return Between(sizeText, equals,
                   equals == std::wstring::npos ? equals : sizeText.find(L';', equals));
}

std::optional<std::wstring> LastSizeValue(const std::wstring& sizeText)
{
    return Between(sizeText, sizeText.rfind(L'='), sizeText.rfind(L';'));
}

std::optional<std::wstring> KeySizeValue(const std::wstring& sizeText, const std::wstring& key)
{
    // The key may match inside a longer one: "A" in "WA=300;HA=200;" gives 300. EntryValue
    // compares whole keys instead.
    const std::size_t at = sizeText.find(key);
    if (at == std::wstring::npos)
        return std::nullopt;
    const std::size_t equals = sizeText.find(L'=', at);
    return Between(sizeText, equals,
                   equals == std::wstring::npos ? equals : sizeText.find(L';', equals));
}

std::wstring PipeEndSizes(const std::wstring& sizeText, int ends)
{
    std::wstring rest = sizeText, joined;
    for (int end = 0; end < ends; ++end) {
        const std::size_t comma = rest.find(L','), semicolon = rest.find(L';');
        // With "50,40;25;" and two ends, the first pass stops at the comma and takes 50, the
        // second has only "25;" left and takes 25, giving "50x25".
        const std::size_t stop = comma != std::wstring::npos ? comma : semicolon;
        if (end > 0)
            joined += L"x";
        joined += AttributeNumber(rest.substr(0, stop));
        // Once no ";" is left, further ends work on an empty text but still add their "x".
        rest = semicolon == std::wstring::npos ? std::wstring() : rest.substr(semicolon + 1);
    }
    return joined;
}

std::optional<std::wstring> EntryValue(const std::wstring& sizeText, const std::wstring& key)
{
    // Including the "=" keeps key "W" from matching "WA=300".
    const std::wstring start = key + L"=";
    for (const std::wstring& entry : host::Split(sizeText, L";", false)) {
        if (entry.starts_with(start))
            return AttributeNumber(entry.substr(start.size()));
    }
    return std::nullopt;
}

std::vector<std::wstring> EntryEndSizes(const std::wstring& sizeText)
{
    std::vector<std::wstring> sizes;
    for (const std::wstring& entry : host::Split(sizeText, L";", false))
        sizes.push_back(AttributeNumber(entry.substr(0, entry.find(L','))));
    return sizes;
}

PipeSizePair PipeSizeValues(const std::wstring& sizeText)
{
    const std::size_t c = sizeText.find(L','), s = sizeText.find(L';');
    // Past this test any comma lies before the ";", so the length s - c - 1 cannot wrap.
    if (s == 0 || s == std::wstring::npos || (c != std::wstring::npos && c > s))
        return {};
    if (c == std::wstring::npos)
        return {AttributeNumber(sizeText.substr(0, s)), AttributeNumber(sizeText.substr(0, s))};
    // For "25,34.0;" c is 2 and s is 7, so the second text is the four characters "34.0".
    return {AttributeNumber(sizeText.substr(0, c)),
            AttributeNumber(sizeText.substr(c + 1, s - c - 1))};
}

}  // namespace kxceq

/*
 * Turns a prompt's keyword spec into pairs of local and global words and finds the pair that typed
 * text stands for. Parse builds the list once, and Match then walks it, taking a whole word at
 * once and counting abbreviations through MatchesKeywordWord, so that an ambiguous one gives no
 * result.
 */
#include "host/editor/keywords.h"

#include "host/base/text.h"

namespace host {

namespace {

bool IsUpperLetter(wchar_t c)
{
    // The second range holds the full-width Latin capitals, which mark a short form just as A to Z
    // do.
    return (c >= L'A' && c <= L'Z') || (c >= 0xFF21 && c <= 0xFF3A);
}

}  // namespace

bool MatchesKeywordWord(std::wstring_view typed, std::wstring_view word)
{
    if (typed.empty())
        return false;
    if (CompareCaseless(typed, word) == 0)
        return true;
    // The first run of capitals is the short form; a word without capitals must be typed whole.
    std::size_t start = 0;
    while (start < word.size() && !IsUpperLetter(word[start]))
        ++start;
    if (start == word.size())
        return false;
    std::size_t end = start;
    while (end < word.size() && IsUpperLetter(word[end]))
        ++end;
    if (start > 0 && CompareCaseless(typed, word.substr(start, end - start)) == 0)
        return true;  // "X" for "eXit"
    // A longer prefix must reach the end of the capitals: for "LType" end is 2, so "LT" and "LTy"
    // match but "L" does not; for "eXit" it is also 2, so "ex" matches and "e" does not.
    return typed.size() >= end && StartsWithCaseless(word, typed);
}

KeywordList KeywordList::Parse(std::wstring_view spec)
{
    KeywordList list;
    std::vector<std::wstring> globals;
    bool inGlobals = false;
    std::wstring spaced(spec);
    for (wchar_t& c : spaced)
        if (c == L',' || c == L'\t')
            c = L' ';
    for (const std::wstring& raw : Split(spaced, L" ", false)) {
        std::wstring word = raw;
        // Only the first underscore switches lists and is stripped; words after it go to the
        // globals as written. A lone "_" switches too but adds no word, which would shift the
        // pairing.
        if (!inGlobals && !word.empty() && word.front() == L'_') {
            inGlobals = true;
            word.erase(0, 1);
            if (word.empty())
                continue;
        }
        if (inGlobals)
            globals.push_back(word);
        else
            list.m_items.push_back({word, word});
    }
    // Pairs by position: "Yes No _Y" gives Yes the global Y and leaves No as its own global;
    // surplus globals are dropped.
    for (std::size_t i = 0; i < list.m_items.size() && i < globals.size(); ++i)
        list.m_items[i].global = globals[i];
    return list;
}

std::optional<std::wstring> KeywordList::Match(std::wstring_view typed) const
{
    const std::wstring text = Trim(typed);
    std::wstring_view word = text;
    const bool global = !word.empty() && word.front() == L'_';
    if (global)
        word.remove_prefix(1);
    const Keyword* found = nullptr;
    int matches = 0;
    for (const Keyword& k : m_items) {
        const std::wstring& candidate = global ? k.global : k.local;
        // A whole word wins at once, even if abbreviations of earlier keywords have already been
        // counted.
        if (CompareCaseless(word, candidate) == 0)
            return k.global;
        if (MatchesKeywordWord(word, candidate)) {
            found = &k;
            ++matches;
        }
    }
    if (matches != 1)
        return std::nullopt;
    return found->global;
}

}  // namespace host

// Keyword lists of prompts: "Yes No _Y N" names the words shown to the user, then, after "_",
// the global words returned to the program, in the same order. Capital letters mark the short
// form a user may type ("LType": "LT", "LTy", "ltype"; "eXit": "X" or "exit").
#pragma once

#include "host/export.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Keyword {
    std::wstring local;   // as shown and typed
    std::wstring global;  // as returned; typed with a leading "_"
};

class HOST_API KeywordList {
public:
    KeywordList() = default;
    // Words separated by blanks or commas; a word starting with "_" starts the global words.
    // A keyword without a global word of its own returns its local word.
    static KeywordList Parse(std::wstring_view spec);

    bool IsEmpty() const { return m_items.empty(); }
    const std::vector<Keyword>& Items() const { return m_items; }

    // The global word of the keyword the typed text stands for: its whole word or its short
    // form, caseless; "_word" matches the global words. nullopt when none matches, or when
    // abbreviations of two keywords match and neither is typed whole.
    std::optional<std::wstring> Match(std::wstring_view typed) const;

private:
    std::vector<Keyword> m_items;
};

// True when typed is word itself or a short form its capital letters allow (caseless).
HOST_API bool MatchesKeywordWord(std::wstring_view typed, std::wstring_view word);

}  // namespace host

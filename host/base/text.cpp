// Caseless compare, clamped substrings, trimming, splitting, wildcards and UTF-8.
#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace host {

namespace {

// Stands in for what cannot be encoded or decoded, in both directions of the UTF-8 conversion.
constexpr char32_t kReplacement = 0xFFFD;

// In ASCII and in the full-width block alike, the lower-case letter lies 0x20 above its upper-case
// partner (0x41 and 0x61, 0xFF21 and 0xFF41). FoldCase and UpperCase rely on this to serve both
// with one shift.
bool IsAsciiUpper(wchar_t c) { return c >= L'A' && c <= L'Z'; }
bool IsAsciiLower(wchar_t c) { return c >= L'a' && c <= L'z'; }
bool IsWideUpper(wchar_t c) { return c >= 0xFF21 && c <= 0xFF3A; }
bool IsWideLower(wchar_t c) { return c >= 0xFF41 && c <= 0xFF5A; }

// Lower case, as the old runtime's caseless compare folds ("_" sorts before letters).
wchar_t FoldCase(wchar_t c)
{
    // The shift stays inside its own block, so a full-width 'Ａ' becomes 'ａ' and never an ASCII
    // 'a'.
    if (IsAsciiUpper(c) || IsWideUpper(c))
        return static_cast<wchar_t>(c + 0x20);
    // Accented letters, kana, kanji, digits and signs come back as they are, which is why 'Ä' and
    // 'ä' count as different.
    return c;
}

// Undoes FoldCase for the same two sets of letters. InRange needs both directions, as a range may
// be written in either case.
wchar_t UpperCase(wchar_t c)
{
    if (IsAsciiLower(c) || IsWideLower(c))
        return static_cast<wchar_t>(c - 0x20);
    return c;
}

// Decides what '@' matches in a pattern. Kanji, kana and accented letters are not letters here, so
// '.' matches them.
bool IsLetter(wchar_t c)
{
    return IsAsciiUpper(c) || IsAsciiLower(c) || IsWideUpper(c) || IsWideLower(c);
}

// Decides what '#' matches: ASCII 0 to 9 and the full-width digits U+FF10 to U+FF19.
bool IsAnyWidthDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= 0xFF10 && c <= 0xFF19); }

// Positions are int in this API, as in the old string class; longer texts are not expected.
int ToIndex(std::size_t pos) { return pos == std::wstring_view::npos ? -1 : static_cast<int>(pos); }

// Brings a caller's int into 0..limit. The sign has to be tested before the cast, since -1 as a
// size_t would be a huge number and come out as the limit instead of 0.
std::size_t Clamp(int value, std::size_t limit)
{
    if (value <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(value), limit);
}

}  // namespace

// The first pair that differs after folding decides. If the shared part is equal, the shorter text
// sorts first.
int CompareCaseless(std::wstring_view a, std::wstring_view b) noexcept
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compare as code points: wchar_t is signed on this platform.
        const auto ca = static_cast<char32_t>(FoldCase(a[i]));
        const auto cb = static_cast<char32_t>(FoldCase(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualCaseless(std::wstring_view a, std::wstring_view b) noexcept
{
    // Folding maps one character to one character, so texts of different length can't be equal and
    // the size test saves the scan.
    return a.size() == b.size() && CompareCaseless(a, b) == 0;
}

bool StartsWithCaseless(std::wstring_view text, std::wstring_view prefix) noexcept
{
    // The views are cut, not copied. The size test comes first, as a shorter text can't hold the
    // prefix.
    return text.size() >= prefix.size() && EqualCaseless(text.substr(0, prefix.size()), prefix);
}

// Tries each position from the start onward, comparing in place; the work can grow to text size
// times search size.
int FindCaseless(std::wstring_view text, std::wstring_view what, int start) noexcept
{
    // A negative start becomes 0. A start equal to the text size passes the next test and can
    // still find an empty search string: for "abc" and start 3 the result is 3.
    const std::size_t from = Clamp(start, text.size() + 1);
    if (start > static_cast<int>(text.size()) || what.size() > text.size())
        return -1;
    // An empty search string equals the empty view at the first position tried, so the start
    // position is returned.
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        if (EqualCaseless(text.substr(i, what.size()), what))
            return static_cast<int>(i);
    }
    return -1;
}

std::wstring Mid(std::wstring_view s, int first)
{
    // string_view::substr throws when the position lies past the end, so the clamp is what makes
    // Mid(s, 10) on a short text give an empty string.
    return std::wstring(s.substr(Clamp(first, s.size())));
}

std::wstring Mid(std::wstring_view s, int first, int count)
{
    const std::size_t from = Clamp(first, s.size());
    // The count is limited by what is left after the start: for "abcdef", Mid(s, 4, 10) has from =
    // 4 and takes min(10, 2) = 2 characters.
    return std::wstring(s.substr(from, Clamp(count, s.size() - from)));
}

std::wstring Left(std::wstring_view s, int count)
{
    return std::wstring(s.substr(0, Clamp(count, s.size())));
}

std::wstring Right(std::wstring_view s, int count)
{
    // The clamp keeps n at or below the size, so the subtraction in the next line can't wrap
    // around.
    const std::size_t n = Clamp(count, s.size());
    return std::wstring(s.substr(s.size() - n));
}

int Find(std::wstring_view s, std::wstring_view what, int start) noexcept
{
    // Tested before the clamp, which would pull such a start back to the end, where an empty
    // search string would be found.
    if (start > static_cast<int>(s.size()))
        return -1;
    return ToIndex(s.find(what, Clamp(start, s.size())));
}

int Find(std::wstring_view s, wchar_t c, int start) noexcept
{
    if (start > static_cast<int>(s.size()))
        return -1;
    return ToIndex(s.find(c, Clamp(start, s.size())));
}

int FindLast(std::wstring_view s, wchar_t c) noexcept
{
    return ToIndex(s.rfind(c));
}

int FindOneOf(std::wstring_view s, std::wstring_view chars) noexcept
{
    // Returns the first position in s that holds any of the characters; their order in the set
    // does not matter.
    return ToIndex(s.find_first_of(chars));
}

std::wstring Trim(std::wstring_view s, std::wstring_view chars)
{
    // The string TrimLeft returns lives until the end of this full expression, long enough for
    // TrimRight to read it through a view and return a copy.
    return TrimRight(TrimLeft(s, chars), chars);
}

std::wstring TrimLeft(std::wstring_view s, std::wstring_view chars)
{
    const std::size_t first = s.find_first_not_of(chars);
    // npos means that nothing remains, because s is empty or consists of trimmed characters. It
    // must not reach substr, which would throw.
    return first == std::wstring_view::npos ? std::wstring() : std::wstring(s.substr(first));
}

std::wstring TrimRight(std::wstring_view s, std::wstring_view chars)
{
    const std::size_t last = s.find_last_not_of(chars);
    // The index of the last kept character plus one is the length to keep.
    return last == std::wstring_view::npos ? std::wstring() : std::wstring(s.substr(0, last + 1));
}

// Collects the result in a second string and searches the old text alone, so a replacement that
// contains the search string is not replaced again. s changes after the loop, not during it.
int ReplaceAll(std::wstring& s, std::wstring_view from, std::wstring_view to)
{
    // An empty search string would be found at the same position again and again, and the loop
    // below would not end.
    if (from.empty())
        return 0;
    int count = 0;
    std::wstring out;
    std::size_t done = 0;
    for (std::size_t hit = s.find(from); hit != std::wstring::npos; hit = s.find(from, done)) {
        // Copies the stretch between the last hit and this one, then the replacement. For "a.b.c"
        // with "." to "--" the hits at 1 and 3 append "a--" and "b--", and the rest "c" follows
        // after the loop.
        out.append(s, done, hit - done);
        out.append(to);
        done = hit + from.size();
        ++count;
    }
    // Without a hit, s keeps its contents and its buffer.
    if (count > 0) {
        out.append(s, done, std::wstring::npos);
        s = std::move(out);
    }
    return count;
}

StringList Split(std::wstring_view s, std::wstring_view sep, bool keepEmpty)
{
    StringList parts;
    // The one place that applies keepEmpty, used for the items in the loop and for the last one.
    auto add = [&](std::wstring_view part) {
        if (keepEmpty || !part.empty())
            parts.emplace_back(part);
    };
    // As an empty separator is found wherever the search starts, begin would never advance. The
    // text is taken as a single item instead.
    if (sep.empty()) {
        add(s);
        return parts;
    }
    std::size_t begin = 0;
    for (std::size_t hit = s.find(sep); hit != std::wstring_view::npos; hit = s.find(sep, begin)) {
        add(s.substr(begin, hit - begin));
        begin = hit + sep.size();
    }
    // The part after the last separator, or the whole text if there was none. After a trailing
    // separator begin equals the size, which substr accepts and answers with an empty view.
    add(s.substr(begin));
    return parts;
}

std::wstring Join(const StringList& parts, std::wstring_view sep)
{
    std::wstring out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Tests the index and not whether the output is empty, so that a leading empty item still
        // gets its separator: {"", "a"} with "," gives ",a".
        if (i > 0)
            out.append(sep);
        out.append(parts[i]);
    }
    return out;
}

std::wstring ToUpperAscii(std::wstring_view s)
{
    // Works on a copy and changes a to z alone; full-width letters are left to ToUpperWide.
    std::wstring out(s);
    for (wchar_t& c : out) {
        if (IsAsciiLower(c))
            c = static_cast<wchar_t>(c - 0x20);
    }
    return out;
}

std::wstring ToLowerAscii(std::wstring_view s)
{
    std::wstring out(s);
    for (wchar_t& c : out) {
        if (IsAsciiUpper(c))
            c = static_cast<wchar_t>(c + 0x20);
    }
    return out;
}

std::wstring ToUpperWide(std::wstring_view s)
{
    // Covers the full-width letters as well as ASCII, through UpperCase.
    std::wstring out(s);
    for (wchar_t& c : out)
        c = UpperCase(c);
    return out;
}

namespace {

// The full-width kana in the order of the half-width block U+FF61..U+FF9F.
constexpr std::wstring_view kKanaByHalfWidth =
    L"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    L"マミムメモヤユヨラリルレロワン゛゜";
// Read in parallel with kVoicedBase: the kana at a position here is the voiced form of the one at
// the same position there, as with ガ and カ at 0. Both strings must keep the same length and order,
// because an index found in one is used in the other.
constexpr std::wstring_view kVoiced = L"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::wstring_view kVoicedBase = L"カキクケコサシスセソタチツテトハヒフヘホウ";
// The same pairing with kSemiVoicedBase. These base kana are in kVoicedBase too, so the sound mark
// that follows decides which table applies.
constexpr std::wstring_view kSemiVoiced = L"パピプペポ";
constexpr std::wstring_view kSemiVoicedBase = L"ハヒフヘホ";

// The position in the table is the offset in the half-width block: カ stands at 21, and 0xFF61 + 21
// = 0xFF76. Characters outside the table are returned unchanged.
wchar_t HalfWidthKana(wchar_t c)
{
    const std::size_t at = kKanaByHalfWidth.find(c);
    return at == std::wstring_view::npos ? c : static_cast<wchar_t>(0xFF61 + at);
}

}  // namespace

std::wstring ToHalfWidth(std::wstring_view s)
{
    std::wstring out;
    // A first estimate; voiced kana take two characters, so the string may still grow.
    out.reserve(s.size());
    for (const wchar_t c : s) {
        // The full-width forms U+FF01 to U+FF5E run parallel to ASCII 0x21 to 0x7E: U+FF13 -
        // U+FF01 + 0x21 = 0x33, the digit '3'.
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += static_cast<wchar_t>(c - 0xFF01 + 0x21);
        } else if (c == 0x3000) {
            out += L' ';
        } else if (const std::size_t v = kVoiced.find(c); v != std::wstring_view::npos) {
            // Voiced kana have no half-width character of their own. They become the half-width
            // base followed by the sound mark, an order that ToFullWidth relies on to join them
            // again.
            out += HalfWidthKana(kVoicedBase[v]);
            out += L'\uFF9E';
        } else if (const std::size_t p = kSemiVoiced.find(c); p != std::wstring_view::npos) {
            out += HalfWidthKana(kSemiVoicedBase[p]);
            out += L'\uFF9F';
        } else {
            // Plain kana and kana punctuation are mapped; kanji, half-width text and kana without
            // a half form pass through.
            out += HalfWidthKana(c);
        }
    }
    return out;
}

// Reads one character ahead, so that a half-width kana and the sound mark behind it can be written
// as one voiced kana.
std::wstring ToFullWidth(std::wstring_view s)
{
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c >= 0x21 && c <= 0x7E) {
            out += static_cast<wchar_t>(c - 0x21 + 0xFF01);
            continue;
        }
        // The blank needs its own case: it lies just below the run handled above, and its wide
        // form U+3000 is not part of the full-width ASCII block.
        if (c == L' ') {
            out += L'\u3000';
            continue;
        }
        // Lets only U+FF61 to U+FF9F through, 63 values that match the 63 characters of
        // kKanaByHalfWidth, so the index below stays in range.
        if (c < 0xFF61 || c > 0xFF9F) {
            out += c;
            continue;
        }
        const wchar_t kana = kKanaByHalfWidth[static_cast<std::size_t>(c - 0xFF61)];
        // At the end of the text a null character stands for "no mark", and neither search below
        // is made.
        const wchar_t mark = i + 1 < s.size() ? s[i + 1] : L'\0';
        // A sound mark joins the kana before it when the pair has a voiced form.
        const std::size_t voiced = mark == L'\uFF9E' ? kVoicedBase.find(kana) : std::wstring_view::npos;
        const std::size_t semi = mark == L'\uFF9F' ? kSemiVoicedBase.find(kana) : std::wstring_view::npos;
        if (voiced != std::wstring_view::npos) {
            out += kVoiced[voiced];
            // The mark has been used up with its kana; without this step it would be written once
            // more by itself.
            ++i;
        } else if (semi != std::wstring_view::npos) {
            out += kSemiVoiced[semi];
            ++i;
        } else {
            // Also reached by a mark that joins nothing: it is looked up like a kana and comes out
            // as its full-width form.
            out += kana;
        }
    }
    return out;
}

// ---- Wildcards --------------------------------------------------------------------------------

namespace {

// One parsed element of a pattern; everything but AnySequence matches exactly one character.
struct WildToken {
    // Literal is the default that ParseAlternative builds on: it sets just the character for a
    // plain one, and returns to a fresh token when a bracket is not closed.
    enum class Kind { Literal, AnySequence, AnyChar, Digit, Letter, Other, Set };
    Kind kind = Kind::Literal;
    wchar_t literal = 0;
    bool negated = false;  // Set only
    std::vector<std::pair<wchar_t, wchar_t>> ranges;  // Set only; single characters as {c, c}
};

bool InRange(wchar_t c, const std::pair<wchar_t, wchar_t>& range)
{
    // Caseless: the character matches when it, or its other case, lies in the range as written.
    for (wchar_t v : {c, FoldCase(c), UpperCase(c)}) {
        if (v >= range.first && v <= range.second)
            return true;
    }
    return false;
}

bool TokenMatches(const WildToken& token, wchar_t c)
{
    switch (token.kind) {
    // Both sides are folded, so the case of the pattern does not matter either.
    case WildToken::Kind::Literal: return FoldCase(token.literal) == FoldCase(c);
    case WildToken::Kind::AnyChar: return true;
    case WildToken::Kind::Digit: return IsAnyWidthDigit(c);
    case WildToken::Kind::Letter: return IsLetter(c);
    case WildToken::Kind::Other: return !IsAnyWidthDigit(c) && !IsLetter(c);
    case WildToken::Kind::Set: {
        const bool listed = std::any_of(token.ranges.begin(), token.ranges.end(),
                                        [c](const auto& r) { return InRange(c, r); });
        // Negation turns the answer around: a listed character fails a negated set and an unlisted
        // one passes. An empty "[]" therefore matches no character.
        return listed != token.negated;
    }
    // MatchTokens handles the star before it asks here, as a star may take any number of
    // characters.
    case WildToken::Kind::AnySequence: break;
    }
    return false;
}

// Parses a bracket expression starting after '['. Returns the position after ']', or npos when
// the bracket is not closed (the caller then takes '[' literally).
std::size_t ParseSet(std::wstring_view p, std::size_t pos, WildToken& token)
{
    // Fills the token while it reads, so after a failed parse the caller must discard what was
    // collected.
    token.kind = WildToken::Kind::Set;
    // "[~]" lists the tilde itself; a leading '~' negates only when something follows it.
    if (pos + 1 < p.size() && p[pos] == L'~' && p[pos + 1] != L']') {
        token.negated = true;
        ++pos;
    }
    while (pos < p.size()) {
        wchar_t c = p[pos];
        if (c == L']')
            return pos + 1;
        // An escaped character is listed as it is, even ']' or '-'. A backquote at the very end of
        // the pattern has nothing to escape and is taken as itself.
        if (c == L'`' && pos + 1 < p.size())
            c = p[++pos];
        ++pos;
        // A '-' between two characters makes a range; at either end it is listed itself.
        if (pos + 1 < p.size() && p[pos] == L'-' && p[pos + 1] != L']') {
            // The upper end may be escaped as well. In "[0-59]" this branch reads 0, '-' and 5 as
            // one range and leaves pos at the 9, which the next turn lists by itself.
            std::size_t hiPos = pos + 1;
            if (p[hiPos] == L'`' && hiPos + 1 < p.size())
                ++hiPos;
            const wchar_t hi = p[hiPos];
            // Ordering the ends makes "[9-0]" mean the same as "[0-9]".
            token.ranges.emplace_back(std::min(c, hi), std::max(c, hi));
            pos = hiPos + 1;
        } else {
            token.ranges.emplace_back(c, c);
        }
    }
    return std::wstring_view::npos;
}

// Turns one alternative, without its leading '~', into tokens. No pattern is rejected: whatever
// has no special meaning becomes a literal.
std::vector<WildToken> ParseAlternative(std::wstring_view p)
{
    std::vector<WildToken> tokens;
    for (std::size_t pos = 0; pos < p.size();) {
        WildToken token;
        const wchar_t c = p[pos++];
        switch (c) {
        case L'*': token.kind = WildToken::Kind::AnySequence; break;
        case L'?': token.kind = WildToken::Kind::AnyChar; break;
        case L'#': token.kind = WildToken::Kind::Digit; break;
        case L'@': token.kind = WildToken::Kind::Letter; break;
        case L'.': token.kind = WildToken::Kind::Other; break;
        case L'`':
            // Takes the next character without its special meaning. A backquote at the end of the
            // alternative stands for itself.
            token.literal = pos < p.size() ? p[pos++] : c;
            break;
        case L'[': {
            const std::size_t end = ParseSet(p, pos, token);
            if (end == std::wstring_view::npos) {
                // Drops the kind and ranges ParseSet has already stored. pos has not moved, so the
                // characters after '[' are parsed as usual and "[x" matches the text "[x".
                token = WildToken{};
                token.literal = c;
            } else {
                pos = end;
            }
            break;
        }
        default: token.literal = c; break;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Every token but '*' takes one character, so the classic scan that backs up to the last star
// finds a match whenever one exists, in time proportional to text size times pattern size.
bool MatchTokens(std::wstring_view text, const std::vector<WildToken>& tokens)
{
    // t is the position in the text and k the one in the tokens. starToken and starText remember
    // the last star and where the part after it was last tried.
    std::size_t t = 0, k = 0;
    std::size_t starToken = std::wstring_view::npos, starText = 0;
    while (t < text.size()) {
        if (k < tokens.size() && tokens[k].kind == WildToken::Kind::AnySequence) {
            // A star first takes nothing; the branch further down lets it grow.
            starToken = k++;
            starText = t;
        } else if (k < tokens.size() && TokenMatches(tokens[k], text[t])) {
            ++k;
            ++t;
        } else if (starToken != std::wstring_view::npos) {
            // The tokens after the star have failed, so the star takes one more character and they
            // are tried again from there. With "a*bcd" on "abcbcd" the tries start at 1, 2 and 3,
            // and the third one matches.
            k = starToken + 1;
            t = ++starText;
        } else {
            // No star to fall back on, either at a character that differs or with text left after
            // the last token, as for "WALL" and "W?L".
            return false;
        }
    }
    // The text is used up. Stars that remain can match nothing at all, but any other token still
    // needs a character, so the match fails.
    while (k < tokens.size() && tokens[k].kind == WildToken::Kind::AnySequence)
        ++k;
    return k == tokens.size();
}

// Splits at top-level commas: not escaped and not inside a closed bracket expression.
std::vector<std::wstring_view> SplitAlternatives(std::wstring_view pattern)
{
    // The parts are views into the pattern and must not outlive it.
    std::vector<std::wstring_view> alternatives;
    std::size_t begin = 0;
    for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
        const wchar_t c = pattern[pos];
        if (c == L'`') {
            // Steps over the escaped character, so that a comma or bracket after a backquote does
            // not count.
            ++pos;
        } else if (c == L'[') {
            // Only the end of the bracket matters here; ParseAlternative parses the set again
            // later. Sharing ParseSet makes both agree on where a bracket closes.
            WildToken ignored;
            const std::size_t end = ParseSet(pattern, pos + 1, ignored);
            if (end != std::wstring_view::npos)
                pos = end - 1;
        } else if (c == L',') {
            alternatives.push_back(pattern.substr(begin, pos - begin));
            begin = pos + 1;
        }
    }
    // The rest is added even when empty, so a pattern that ends in a comma also matches an empty
    // text.
    alternatives.push_back(pattern.substr(begin));
    return alternatives;
}

}  // namespace

bool MatchWildcard(std::wstring_view text, std::wstring_view pattern)
{
    // A pattern of plain characters, as most filters and look-ups give, is a caseless comparison:
    // no tokens to parse, nothing to allocate.
    if (pattern.find_first_of(L"*?#@.~[`,") == std::wstring_view::npos) {
        // The sizes are compared first because std::equal reads as many characters from the
        // pattern as the text has.
        return text.size() == pattern.size() &&
               std::equal(text.begin(), text.end(), pattern.begin(),
                          [](wchar_t a, wchar_t b) { return FoldCase(a) == FoldCase(b); });
    }
    for (std::wstring_view alternative : SplitAlternatives(pattern)) {
        // Only the first '~' of an alternative negates; a second one is a literal. A lone '~'
        // negates the empty pattern and so matches any text that is not empty.
        const bool negated = !alternative.empty() && alternative.front() == L'~';
        if (negated)
            alternative.remove_prefix(1);
        // One alternative that holds is enough. For "~DOOR,WALL" the text "X" passes through the
        // first, while "DOOR" fails both.
        if (MatchTokens(text, ParseAlternative(alternative)) != negated)
            return true;
    }
    return false;
}

// ---- UTF-8 ------------------------------------------------------------------------------------

std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        // Surrogates and values past U+10FFFF have no UTF-8 form. A negative wchar_t becomes a
        // large unsigned value in the cast above and is caught here too.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte carries the top bits and the next byte the low six: U+00E9 gives 0xC0
            // | 3 = C3 and 0x80 | 0x29 = A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Four, six and six bits: U+65E5 becomes E6 97 A5.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bits and three times six: U+1F600 becomes F0 9F 98 80.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// Decodes the UTF-8 sequence at the start of text (not empty) into c; returns the bytes it takes.
// A bad lead byte, or the longest valid start of a sequence, takes its bytes and gives false.
bool DecodeUtf8Sequence(std::string_view text, char32_t& c, std::size_t& used)
{
    // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then compare
    // as negative.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // At least one byte is reported as used, even on failure, so a caller that advances by it
    // makes progress.
    used = 1;
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    // Length and the allowed range of the second byte, which rules out overlong forms,
    // surrogates and values past U+10FFFF.
    std::size_t length = 0;
    // Limits for the second byte, narrowed below for four lead bytes. E0 followed by less than A0
    // would encode a value under 0x800, which has a shorter form, and ED followed by more than 9F
    // would give a surrogate.
    std::uint8_t low = 0x80, high = 0xBF;
    c = 0;
    // C0 and C1 could only start overlong forms, 80 to BF are continuation bytes, and from F5 on
    // the values are too large. For these the length stays 0 and the result is false.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    while (length > 0 && used < length && used < text.size()) {
        const auto next = static_cast<std::uint8_t>(text[used]);
        if (next < low || next > high)
            break;
        c = (c << 6) | (next & 0x3F);
        // The narrowed range holds for the second byte alone; later ones may be anything from 80
        // to BF.
        low = 0x80;
        high = 0xBF;
        ++used;
    }
    // In a broken sequence the offending byte is not counted: for E6 97 followed by 'A' used is 2,
    // and the next call starts at the 'A'.
    return length > 0 && used == length;
}

}  // namespace

std::wstring FromUtf8(std::string_view text)
{
    std::wstring out;
    FromUtf8Into(text, out);
    return out;
}

// Replaces the contents of out rather than adding to them, so a caller can pass the same string
// repeatedly.
void FromUtf8Into(std::string_view text, std::wstring& out)
{
    out.clear();
    // Each turn takes at least one byte and writes one character, so the result never has more
    // characters than the input has bytes.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        std::size_t used = 0;
        const bool valid = DecodeUtf8Sequence(text.substr(pos), c, used);
        out += static_cast<wchar_t>(valid ? c : kReplacement);
        pos += used;
    }
}

// ---- Excerpts for messages ---------------------------------------------------------------------

namespace {

// Counted in characters of the input; an escape of several characters counts once.
constexpr std::size_t kExcerptLength = 40;

// Controls of both C0 and C1, and DEL: a terminal acts on them instead of showing them.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

template <class Char>
void AppendEscape(std::basic_string<Char>& out, char32_t c)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // '\0' means that there is no short name. A null character itself also ends up with it and is
    // written as \x00.
    const char named = c == U'\t' ? 't' : c == U'\n' ? 'n' : c == U'\r' ? 'r' : '\0';
    if (named != '\0') {
        out += static_cast<Char>('\\');
        out += static_cast<Char>(named);
        return;
    }
    // Bytes and controls as \xNN; code points no encoding can carry as \uNNNN or \UNNNNNNNN.
    const int digits = c <= 0xFF ? 2 : c <= 0xFFFF ? 4 : 8;
    out += static_cast<Char>('\\');
    out += static_cast<Char>(digits == 2 ? 'x' : digits == 4 ? 'u' : 'U');
    // Writes the hex digits from the highest down: for 0xD800 the shifts 12, 8, 4 and 0 give D, 8,
    // 0 and 0.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += static_cast<Char>(kHex[(c >> shift) & 0xF]);
}

}  // namespace

std::string PrintableExcerpt(std::string_view bytes)
{
    std::string out;
    std::size_t shown = 0;
    // Each turn shows one character, or one byte that is not part of valid UTF-8, and removes it
    // from the view.
    while (!bytes.empty() && shown < kExcerptLength) {
        char32_t c = 0;
        std::size_t used = 0;
        if (!DecodeUtf8Sequence(bytes, c, used)) {
            // DecodeUtf8Sequence may report several bytes here. Going back to one lets the next
            // turn look at the second byte, so a cut E6 97 appears as \xE6\x97 and counts as two.
            used = 1;  // each byte of a bad sequence on its own, as the file holds it
            AppendEscape(out, static_cast<std::uint8_t>(bytes[0]));
        } else if (IsControl(c)) {
            // ASCII controls get their short name or one escape. A control from U+0080 to U+009F
            // takes two bytes in UTF-8, and both are shown, though they count as one character.
            if (c < 0x80)
                AppendEscape(out, c);
            else
                for (std::size_t i = 0; i < used; ++i)
                    AppendEscape(out, static_cast<std::uint8_t>(bytes[i]));
        } else {
            out.append(bytes.substr(0, used));
        }
        bytes.remove_prefix(used);
        ++shown;
    }
    // Bytes are left only when the limit ended the loop, so a value of exactly 40 characters gets
    // no dots.
    if (!bytes.empty())
        out += "...";
    return out;
}

// Nothing to decode here: one wchar_t is one character, and one that is a control, a surrogate or
// past U+10FFFF is escaped as a whole.
std::wstring PrintableExcerpt(std::wstring_view text)
{
    std::wstring out;
    std::size_t shown = 0;
    for (; shown < text.size() && shown < kExcerptLength; ++shown) {
        const auto c = static_cast<char32_t>(text[shown]);
        if (IsControl(c) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            AppendEscape(out, c);
        else
            out += text[shown];
    }
    if (shown < text.size())
        out += L"...";
    return out;
}

std::string QuotedExcerpt(std::string_view bytes)
{
    // Appended rather than `"\"" + excerpt`: GCC 12 at -O3 warns of that insert into the front
    // of a moved string as a copy of more bytes than an object can hold (a false positive).
    std::string quoted = "\"";
    // Quote characters inside the value are not escaped, and the two added here do not count
    // towards the limit.
    quoted += PrintableExcerpt(bytes);
    quoted += '"';
    return quoted;
}

std::wstring QuotedExcerpt(std::wstring_view text)
{
    return L"\"" + PrintableExcerpt(text) + L"\"";
}

}  // namespace host

/*
 * Turns a route's wire shorthand into wire items and a conduit request. The text is split at its
 * first space into a wire part and a conduit part, the overall multiplier is cut off, and each
 * part is then parsed into one result. BuildRouteItems hands the wires to the caller's adder and
 * leaves the conduit in the shared work record, where the next parsed route replaces it.
 */
#include "AddIn/KxAinReport/takeoff/wire_notation.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cwctype>
#include <optional>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace wire_notation_local {

constexpr wchar_t kEarthWireKind[] = L"IV";

struct NotationParts {
    std::wstring wires;    // W: before the first space
    std::wstring conduit;  // C: after it, or the whole text of a conduit alone
};

// Without a space the first characters decide: "(PF22)" and "E1.6(PF16)" are conduit parts, while
// an E followed by anything but a digit begins a wire kind and goes to the wires.
NotationParts SplitNotation(const std::wstring& text)
{
    const std::size_t space = text.find(L' ');
    if (space != std::wstring::npos)
        return {host::TrimRight(text.substr(0, space)), host::TrimLeft(text.substr(space + 1))};
    const bool conduitAlone =
        text[0] == L'(' || (text[0] == L'E' && text.size() > 1 && iswdigit(text[1]) != 0);
    return conduitAlone ? NotationParts{L"", text} : NotationParts{text, L""};
}

// Cuts part at its first "x"; the integer after it (up to a further "x") when text follows.
std::optional<int> CutAtTimes(std::wstring& part)
{
    const std::size_t times = part.find(L'x');
    if (times == std::wstring::npos)
        return std::nullopt;
    const std::wstring after = part.substr(times + 1);
    part.erase(times);
    // A trailing "x" is removed but gives no number, so the callers keep their default of 1.
    if (after.empty())
        return std::nullopt;
    return host::WtoI(after.substr(0, after.find(L'x')));
}

// The longest wire kind code the wire part begins with; empty when none.
std::wstring LongestWireKind(const std::wstring& wires)
{
    std::wstring best;
    for (const host::StringList& row : DefinitionRows(DefinitionTable::WireKinds)) {
        if (row.size() < 2 || row[1].empty())
            continue;
        // The longest match matters when one code begins another: with codes "CV" and "CVT",
        // "CVT38" must give "CVT" and leave "38", not "CV" and "T38".
        if (row[1].size() > best.size() && wires.starts_with(row[1]))
            best = row[1];
    }
    return best;
}

// "2.0-2C+3C" is "2.0-2C" and "2.0-3C"; any other text is itself.
std::vector<std::wstring> WireTexts(const std::wstring& wires)
{
    const std::size_t dash = wires.find(L'-');
    if (dash == std::wstring::npos || wires.find(L'+', dash + 1) == std::wstring::npos)
        return {wires};
    const std::wstring prefix = wires.substr(0, dash + 1);
    std::vector<std::wstring> texts;
    std::size_t start = dash + 1;
    while (true) {
        const std::size_t plus = wires.find(L'+', start);
        // For the last piece plus is npos, and the oversized length simply runs to the end of the
        // text. In "2.0-2C+3C" the prefix is "2.0-", and the pieces "2C" and "3C" are each put
        // after it.
        texts.push_back(prefix + wires.substr(start, plus - start));
        if (plus == std::wstring::npos)
            return texts;
        start = plus + 1;
    }
}

void ParseWires(std::wstring wires, ParsedWireNotation& parsed)
{
    int count = 1;
    if (const auto n = CutAtTimes(wires))
        count = *n;
    std::wstring kind = LongestWireKind(wires);
    // With no known code the whole text becomes the kind and the size text is empty; WireTexts
    // then returns that one empty text, so a single wire is still listed.
    if (kind.empty()) {
        kind = wires;
        wires.clear();
    } else {
        wires.erase(0, kind.size());
    }
    std::wstring kindName;
    if (WireKindName(kind, kindName) != 0)
        (void)WriteErrorLog(LoadText(res::kNoWireKindName), kind);
    for (std::wstring& text : WireTexts(wires))
        parsed.wires.push_back({kind, std::move(text), count});
}

// The conduit part: an earth wire "E<size>" before the brackets, the conduit in them. False
// when the part is malformed.
bool ParseConduit(const std::wstring& conduit, ParsedWireNotation& parsed)
{
    std::size_t open = std::wstring::npos;
    if (conduit[0] == L'E') {
        open = conduit.find(L'(');
        const std::wstring earth = conduit.substr(1, open == std::wstring::npos ? open : open - 1);
        // Added before the bracket checks, so "E1.6" alone returns false yet keeps its earth wire.
        if (!earth.empty())
            parsed.wires.push_back({kEarthWireKind, earth, 1});
    } else if (conduit[0] == L'(') {
        open = 0;
    }
    if (open == std::wstring::npos)
        return false;
    const std::size_t close = conduit.find(L')', open + 1);
    // A missing closing bracket is tolerated: the rest of the text is the conduit.
    const std::wstring text = conduit.substr(
        open + 1, close == std::wstring::npos ? std::wstring::npos : close - open - 1);
    if (text.empty())
        return false;
    // Splits at the first digit from 1 to 9: "PF22" gives kind "PF" and notation "22". A 0 does
    // not start the notation, and text without such a digit is all kind.
    const std::size_t digit = text.find_first_of(L"123456789");
    parsed.conduitKind = text.substr(0, digit);
    parsed.conduitNotation = digit == std::wstring::npos ? L"" : text.substr(digit);
    parsed.conduit = true;
    return true;
}

}  // namespace wire_notation_local

ParsedWireNotation ParseWireNotation(const std::wstring& notation)
{
    ParsedWireNotation parsed;
    const std::wstring text = host::Trim(notation);
    if (text.empty()) {
        parsed.result = -1;
        return parsed;
    }
    // The multiplier follows the conduit if there is one, otherwise the wires. "IV2.0x3 (PF22)x2"
    // has multiplier 2 and leaves "x3" for ParseWires as the wire count; "IV2.0x3" alone has
    // multiplier 3 and count 1.
    wire_notation_local::NotationParts parts = wire_notation_local::SplitNotation(text);
    if (const auto m =
            wire_notation_local::CutAtTimes(parts.conduit.empty() ? parts.wires : parts.conduit))
        parsed.multiplier = *m;
    if (!parts.wires.empty())
        wire_notation_local::ParseWires(parts.wires, parsed);
    if (!parts.conduit.empty() && !wire_notation_local::ParseConduit(parts.conduit, parsed))
        parsed.result = 0;
    return parsed;
}

int BuildRouteItems(TakeOffItem*& items, const std::wstring& code, const std::wstring& notation,
                    double firstLength, double secondLength, int extraLength, double addedLength,
                    const RouteLengthItemAdder& add)
{
    if (host::Trim(notation).empty())
        return -1;
    TakeOffConduitRequest& request = TakeOffWork().conduitRequest;
    // Withdrawn before parsing, so a notation without a conduit does not leave an earlier route's
    // request pending.
    request.pending = 0;
    const ParsedWireNotation parsed = ParseWireNotation(notation);
    for (const ParsedWireNotation::Wire& wire : parsed.wires) {
        add(items, {code, wire.kind, wire.text, L"", firstLength + secondLength, wire.count,
                    parsed.multiplier, extraLength});
    }
    if (parsed.conduit) {
        request.pending = 1;
        request.kind = parsed.conduitKind;
        request.notation = parsed.conduitNotation;
        // The conduit covers only the first length and is multiplied here, while wires get both
        // lengths and pass the multiplier on. With lengths 10 and 3 and multiplier 2, a wire item
        // gets 13 and multiplier 2, the conduit 20.
        request.length = parsed.multiplier * firstLength;
        request.addedLength = addedLength > 0 ? parsed.multiplier * addedLength : 0;
    }
    return parsed.result;
}

}  // namespace kxreport

// The wire notation text: its grammar as read here, the checks with their messages, and
// the conduit rules of the take-off.
#include "tarvo/ui/takeoff/wire_spec.h"

#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/ui/log_line.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <memory>

namespace {

// Takes a wire notation text apart from left to right and checks what was found. ExtractString
// cuts the text into a wiring part and an earth part; ReadWiringPart and ReadEarthPart get theirs
// by reference and cut off each piece once read, so the order of their steps is the grammar. Both
// can set the conduit and the set count, the earth part last. Validate comes after them and mends
// what fails, while faults are gathered and passed on in the result. Cores are appended, so a
// record used again needs Reset before the next text. The static functions hold the bend rule and
// the comparison of values, and need no parsed record.
constexpr int kPlainLine = 0;
constexpr int kWarningLine = 1;
constexpr int kErrorLine = 2;

// An empty log name turns all messages off. The result of the write is dropped on purpose: a log
// that can't be written must not change the outcome of a parse.
void WireLog(std::wstring_view text, int type)
{
    const std::wstring& log = tarvo::TakeOff().logFile;
    if (!log.empty())
        (void)WriteLogLine(log, text, type);
}

// Formats only when the trace is on and has a log to go to: parsing runs for every text of a
// take-off, and the trace is off in all but a debugging run.
template <typename... Args>
void WireTrace(const wchar_t* format, const Args&... args)
{
    if (tarvo::TakeOff().traceLevel != 0 && !tarvo::TakeOff().logFile.empty())
        WireLog(host::Format(format, args...), kPlainLine);
}

void WireSyntaxMessage(std::wstring_view rest, int type)
{
    if (!tarvo::TakeOff().logFile.empty())
        WireLog(host::Format(L"syntax error:[%s]\n", std::wstring(rest)), type);
}

// The longest beginning of text that holds none of the characters.
std::wstring WireSpanUpTo(std::wstring_view text, std::wstring_view characters)
{
    // When none of the characters occurs, find_first_of gives npos, the largest value of its type,
    // so the minimum falls back to the whole length. Callers rely on this to get the full text
    // when a delimiter is absent.
    return std::wstring(text.substr(0, std::min(text.find_first_of(characters), text.size())));
}

std::wstring WireSpanUpToDigit(std::wstring_view text)
{
    // Letters, signs and blanks all count as non-digits, so "IV5.5" gives "IV", a text without
    // digits comes back whole, and one that starts with a digit gives an empty string.
    std::size_t length = 0;
    while (length < text.size() && !std::iswdigit(text[length]))
        ++length;
    return std::wstring(text.substr(0, length));
}

// Deletes the first n characters, or everything when n is not below the length.
void WireCut(std::wstring& text, std::size_t n)
{
    // Callers often pass the length of a piece plus one to drop its delimiter too. At the end of
    // the text there is no delimiter, and that count then exceeds the length, which simply empties
    // the string.
    if (n < text.size())
        text.erase(0, n);
    else
        text.clear();
}

bool WireBeginsWith(std::wstring_view text, wchar_t c)
{
    return !text.empty() && text.front() == c;
}

std::wstring WireTrimmed(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return std::wstring(text);
}

int WireIntValue(const std::wstring& text)
{
    return host::WtoI(text.c_str());
}

double WireRealValue(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

}  // namespace

void CWireSpec::Reset()
{
    m_WireType.clear();
    m_WireSize.clear();
    m_Core.clear();
    m_WireCount = 1;
    m_EirthSize.clear();
    m_ElecPipe.clear();
    m_SetCount = 1;
}

// Splits m_ElecPipe at its first digit: "E25" gives material "E" and size "25". A conduit that
// starts with a digit has an empty material and is all size; one without digits is all material.
void CWireSpec::SplitConduit()
{
    m_ElecPipeMatr = WireSpanUpToDigit(m_ElecPipe);
    m_ElecPipeSize = m_ElecPipe;
    // This return is needed for the loop below: an empty material would be found at every position
    // and erasing it would remove nothing, so the loop would never end.
    if (m_ElecPipeMatr.empty())
        return;
    for (std::size_t at = m_ElecPipeSize.find(m_ElecPipeMatr); at != std::wstring::npos;
         at = m_ElecPipeSize.find(m_ElecPipeMatr, at))
        m_ElecPipeSize.erase(at, m_ElecPipeMatr.size());
}

// text begins with "x": the set count after it; 0 gives 1, a negative count is a fault (echoed on
// the command line too when echo is set).
bool CWireSpec::ReadSetCount(std::wstring& text, bool echo)
{
    text.erase(0, 1);
    WireTrace(L"   セット数 buff1=[%s]\n", text);
    m_SetCount = WireIntValue(text);
    bool fault = false;
    if (m_SetCount == 0) {
        // A set count of 0 is quietly read as one set, unlike a wire count of 0, which
        // ReadWiringPart reports as a fault.
        m_SetCount = 1;
    } else if (m_SetCount < 0) {
        WireSyntaxMessage(text, kErrorLine);
        if (echo)
            host::Print(host::Format(L"syntax error:[%s]\n", text));
        fault = true;
    }
    // The count is taken to be the last thing in the text, so whatever is left is dropped. Callers
    // see an empty string and don't report the remainder again.
    text.clear();
    return fault;
}

// Reads the conduit and set count first, then goes back to the wire in front of them. An "x" after
// the conduit counts sets and an "x" after the wire counts wires: "IV5.5(E25)x2" is one wire in
// two sets, while "IV5.5x3" is three wires in one set.
bool CWireSpec::ReadWiringPart(std::wstring& wiring)
{
    bool fault = false;
    if (WireBeginsWith(wiring, L'(')) {
        // Conduit only.
        wiring.erase(0, 1);
        // Stops at "x" as well as ")", so a set count is still found when the bracket isn't
        // closed: "(E25x2" gives conduit "E25", a warning, and 2 sets.
        m_ElecPipe = WireSpanUpTo(wiring, L")x");
        if (m_ElecPipe.size() < wiring.size()) {
            wiring.erase(0, m_ElecPipe.size());
            if (WireBeginsWith(wiring, L')'))
                wiring.erase(0, 1);
            else
                WireSyntaxMessage(wiring, kWarningLine);
        } else {
            wiring.clear();
        }
        SplitConduit();
        if (!wiring.empty()) {
            if (WireBeginsWith(wiring, L'x')) {
                fault |= ReadSetCount(wiring, false);
            } else {
                WireSyntaxMessage(wiring, kErrorLine);
                fault = true;
            }
        }
    } else if (wiring.find(L'(', 1) != std::wstring::npos) {
        // The wire with its conduit.
        const std::wstring wire = WireSpanUpTo(wiring, L"(x");
        // The extra one removes the delimiter after the wire. For "IV5.5(E25)x2" this leaves
        // "E25)x2", from which the conduit and then "x2" are read.
        WireCut(wiring, wire.size() + 1);
        if (!wiring.empty()) {
            // The search starts at the second character, so a conduit of at least one character is
            // expected before its end. With no end in sight the whole remainder is taken as the
            // conduit and the text counts as faulty.
            if (wiring.find_first_of(L")x", 1) == std::wstring::npos) {
                WireSyntaxMessage(wiring, kWarningLine);
                fault = true;
                m_ElecPipe = wiring;
            } else {
                m_ElecPipe = WireSpanUpTo(wiring, L")x");
            }
            WireCut(wiring, m_ElecPipe.size() + 1);
            SplitConduit();
            if (!wiring.empty()) {
                if (WireBeginsWith(wiring, L'x')) {
                    fault |= ReadSetCount(wiring, true);
                } else {
                    WireSyntaxMessage(wiring, kErrorLine);
                    fault = true;
                }
            }
            wiring.clear();
        }
        // Puts the wire back in place of the bracketed text, so the steps below read it as if no
        // conduit had been written. For "IV5.5(E25)x2" they see "IV5.5" and set one wire.
        wiring = wire;
    }

    // Wire kind and size.
    std::wstring kindAndSize = WireSpanUpTo(wiring, L"-x");
    WireCut(wiring, kindAndSize.size());
    WireTrace(L"   配線部分 buff2=[%s]\n", kindAndSize);
    // The kind runs to the first digit and the rest is the size: "IV5.5" gives "IV" and "5.5". The
    // size stays text, and its number is tested later in Validate.
    m_WireType = WireSpanUpToDigit(kindAndSize);
    WireCut(kindAndSize, m_WireType.size());
    m_WireSize = kindAndSize;
    WireTrace(L"     芯部分 buff1=[%s]\n", wiring);

    // Cores.
    if (WireBeginsWith(wiring, L'-')) {
        wiring.erase(0, 1);
        // The core list ends at the wire count, a blank, an earth mark or a bracket. In
        // "CV8-3C+1Cx2" it is "3C+1C", stored as two cores, and "x2" remains for the wire count.
        std::wstring cores = WireSpanUpTo(wiring, L"x E()");
        WireCut(wiring, cores.size());
        while (!cores.empty()) {
            const std::wstring core = WireSpanUpTo(cores, L"+");
            WireTrace(L"     芯部分 buff3=[%s]\n", core);
            WireCut(cores, core.size() + 1);
            // Two plus signs in a row store an empty core, which Validate skips.
            m_Core.push_back(core);
        }
    }

    // Wire count.
    WireTrace(L"       条数 buff1=[%s]\n", wiring);
    if (wiring.empty()) {
        m_WireCount = 1;
    } else if (WireBeginsWith(wiring, L'x')) {
        wiring.erase(0, 1);
        m_WireCount = WireIntValue(wiring);
        // The faulty count is left in the field on purpose of order: Validate reports it too and
        // then sets it to 1.
        if (m_WireCount < 1) {
            WireSyntaxMessage(wiring, kErrorLine);
            fault = true;
        }
    } else {
        WireSyntaxMessage(wiring, kErrorLine);
        fault = true;
    }
    return fault;
}

// Reads earth size, conduit and set count. "E5.5(E25)x2" is cut at "x" into "E5.5(E25)" and "x2";
// the leading E goes, "5.5" becomes the earth size, "E25" the conduit, and the set count is 2.
bool CWireSpec::ReadEarthPart(std::wstring& rest)
{
    bool fault = false;
    std::wstring earth = WireSpanUpTo(rest, L"x");
    WireCut(rest, earth.size());
    WireTrace(L" アース部分 buff2=[%s]\n", earth);
    if (WireBeginsWith(earth, L'E'))
        earth.erase(0, 1);
    if (earth.find(L'(') == std::wstring::npos) {
        // Without a conduit a second E is dropped as well, so "EE8" gives the size "8".
        if (WireBeginsWith(earth, L'E'))
            earth.erase(0, 1);
        m_EirthSize = WireSpanUpTo(earth, L")x");
    } else {
        m_EirthSize = WireSpanUpTo(earth, L"(x");
        WireCut(earth, m_EirthSize.size());
        if (!earth.empty()) {
            if (WireBeginsWith(earth, L'(')) {
                earth.erase(0, 1);
                // The conduit is taken only when its bracket is closed after at least one
                // character. Otherwise m_ElecPipe keeps what the wiring part gave it, and the
                // split below works on that value again.
                if (earth.find(L')', 1) == std::wstring::npos) {
                    WireSyntaxMessage(earth, kWarningLine);
                    fault = true;
                } else {
                    m_ElecPipe = WireSpanUpTo(earth, L")");
                }
                SplitConduit();
            } else {
                WireSyntaxMessage(earth, kErrorLine);
                fault = true;
                m_ElecPipeMatr = earth;
            }
        }
    }
    WireTrace(L"   セット数 buff=[%s]\n", rest);
    if (rest.empty()) {
        m_SetCount = 1;
    } else if (WireBeginsWith(rest, L'x')) {
        fault |= ReadSetCount(rest, false);
    } else {
        WireSyntaxMessage(rest, kErrorLine);
        fault = true;
    }
    return fault;
}

bool CWireSpec::ExtractString(const std::wstring& text)
{
    std::wstring rest = WireTrimmed(text);
    if (rest.empty())
        return false;
    // A text that is just one of these marks becomes the wire kind as it stands and is no fault.
    // It has to leave before Validate, which rejects a kind without a size.
    if (rest == L"-" || rest == L"－" || rest == L"x" || rest == L"\u3000") {
        m_WireType = rest;
        return false;
    }
    WireTrace(L"配線-\n");
    WireTrace(L"ExtractString buff = [%s]\n", rest);

    // The wiring part: up to the first blank, unless the text starts with its earth part.
    std::wstring wiring;
    // The search includes E only to detect a text that begins with its earth part. When E or a
    // blank comes later, the cut is made at the blank alone, so the E of a conduit in "IV5.5(E25)"
    // doesn't split the wiring.
    const std::size_t split = rest.find_first_of(L" E");
    if (split == std::wstring::npos || split == 0) {
        // "E5.5" is an earth wire alone: the wiring stays empty and the whole text goes to
        // ReadEarthPart. An E without a digit behind it begins a wire kind, and the whole text is
        // read as wiring.
        if (!(rest.size() >= 2 && rest[0] == L'E' && std::iswdigit(rest[1]))) {
            wiring = rest;
            rest.clear();
        }
    } else {
        wiring = WireSpanUpTo(rest, L" ");
    }
    WireTrace(L"       配線 buff1=[%s]\n", wiring);

    bool fault = false;
    if (!wiring.empty()) {
        WireCut(rest, wiring.size() + 1);
        fault |= ReadWiringPart(wiring);
    }
    WireTrace(L"     アース buff =[%s]\n", rest);
    if (!rest.empty())
        fault |= ReadEarthPart(rest);

    // Runs even after a syntax fault, so the values are mended in either case. Only a fault found
    // here replaces the wire kind with the text, untrimmed; after a syntax fault alone the parsed
    // kind stays.
    if (Validate()) {
        m_WireType = text;
        fault = true;
    }
    // Comes last so that the trace shows the mended record, not the raw pieces.
    if (tarvo::TakeOff().traceLevel != 0)
        Dump();
    return fault;
}

// Each value that fails is emptied or, for a count, set to 1, after its message has been written
// with the old value. The checks don't stop at the first fault, so one text can give several
// messages.
bool CWireSpec::Validate()
{
    bool fault = false;
    auto fail = [&fault](const wchar_t* format, const std::wstring& value) {
        WireLog(host::Format(format, value), kErrorLine);
        fault = true;
    };
    // Must come before the kind check, which can clear the kind itself; the other way round, a
    // size could be reported as lacking a kind that had just been removed.
    if (m_WireType.empty() && !m_WireSize.empty()) {
        fail(L"配線サイズ[%s]に配線種別が設定されていません\n", m_WireSize);
        m_WireSize.clear();
    }
    if (!m_WireType.empty()) {
        bool kindFault = false;
        std::wstring name;
        if (tarvo::LookUpWireKindName(m_WireType, name) != 0) {
            fail(L"配線種別[%s]が定義されていません\n", m_WireType);
            kindFault = true;
        }
        if (m_WireSize.empty()) {
            fail(L"配線種別[%s]に配線サイズが設定されていません\n", m_WireType);
            kindFault = true;
        }
        if (WireRealValue(m_WireSize) < 0) {
            fail(L"配線サイズ[%s]が不正な値です\n", m_WireSize);
            kindFault = true;
        }
        // Kind and size go together: one without the other would describe no wire.
        if (kindFault) {
            m_WireType.clear();
            m_WireSize.clear();
        }
    }
    for (std::wstring& core : m_Core) {
        if (core.empty())
            continue;
        // A core is one digit followed by C, as in "3C". Each failed test writes its own message:
        // "3D" gives one, "3" gives two, and "12C" gives three, as it is too long and has a digit
        // in second place. The length tests keep core[1] from being read on a single character.
        const bool tests[] = {core.size() <= 2, std::iswdigit(core[0]) != 0,
                              core.size() >= 2 && std::iswalpha(core[1]) != 0,
                              core.size() >= 2 && core[1] == L'C'};
        bool coreFault = false;
        for (const bool passed : tests)
            if (!passed) {
                fail(L"芯数[%s]が不正な値です\n", core);
                coreFault = true;
            }
        // The entry is emptied, not removed, so the number of cores, and with it the number of
        // booked lines, stays the same.
        if (coreFault)
            core.clear();
    }
    if (m_WireCount <= 0) {
        fail(L"条数[%s]が不正な値です\n", host::Format(L"%d", m_WireCount));
        m_WireCount = 1;
    }
    // An earth size must be above zero, while an empty one just means that there is no earth wire.
    // The wire size above is tested for negative values only.
    if (!m_EirthSize.empty() && WireRealValue(m_EirthSize) <= 0) {
        fail(L"接地線サイズ[%s]が不正な値です\n", m_EirthSize);
        m_EirthSize.clear();
    }
    if (std::wstring name; !m_ElecPipeMatr.empty() &&
                           tarvo::LookUpConduitMaterialName(m_ElecPipeMatr, name) != 0) {
        fail(L"電線管[%s]が不正な値です\n", m_ElecPipeMatr);
        m_ElecPipeMatr.clear();
    }
    if (!m_ElecPipeSize.empty() && WireRealValue(m_ElecPipeSize) <= 0) {
        fail(L"電線管サイズ[%s]が不正な値です\n", m_ElecPipeSize);
        m_ElecPipeSize.clear();
    }
    if (m_SetCount <= 0) {
        fail(L"セット数[%s]が不正な値です\n", host::Format(L"%d", m_SetCount));
        m_SetCount = 1;
    }
    return fault;
}

void CWireSpec::Dump() const
{
    WireLog(L"系統番号\n", kPlainLine);
    WireLog(host::Format(L"m_WireType     =[%s]\n", m_WireType), kPlainLine);
    WireLog(host::Format(L"m_WireSize     =[%s]\n", m_WireSize), kPlainLine);
    for (std::size_t i = 0; i < m_Core.size(); ++i)
        WireLog(host::Format(L"m_Core:       %d=[%s]\n", static_cast<int>(i), m_Core[i]), kPlainLine);
    WireLog(host::Format(L"m_WireCount    =%d\n", m_WireCount), kPlainLine);
    WireLog(host::Format(L"m_EirthSize    =[%s]\n", m_EirthSize), kPlainLine);
    WireLog(host::Format(L"m_ElecPipe     =[%s]\n", m_ElecPipe), kPlainLine);
    WireLog(host::Format(L"m_ElecPipeMatr =[%s]\n", m_ElecPipeMatr), kPlainLine);
    WireLog(host::Format(L"m_ElecPipeSize =[%s]\n", m_ElecPipeSize), kPlainLine);
    WireLog(host::Format(L"m_SetCount     =%d\n", m_SetCount), kPlainLine);
}

// Leaves name as it is when a material is known. Otherwise 25 gives the thin-steel name, 22 the
// thick-steel name and 28, in neither list, the general one.
void CWireSpec::ConduitNameBySize(std::wstring& name) const
{
    if (!m_ElecPipeMatr.empty())
        return;
    constexpr double kThinSteel[] = {19, 25, 31, 39, 51, 63, 75};
    constexpr double kThickSteel[] = {16, 22, 36, 42, 54, 70, 82, 92, 104};
    // Exact comparison of doubles works because the listed sizes are whole numbers. No size is in
    // both lists, so the order of the two searches doesn't matter.
    const double size = WireRealValue(m_ElecPipeSize);
    if (std::find(std::begin(kThinSteel), std::end(kThinSteel), size) != std::end(kThinSteel))
        name = L"薄鋼電線管";
    else if (std::find(std::begin(kThickSteel), std::end(kThickSteel), size) !=
             std::end(kThickSteel))
        name = L"厚鋼電線管";
    else
        name = L"電線管";
}

int CWireSpec::ReadBendConduitText(std::wstring_view s002, std::wstring& material,
                                   std::wstring& size)
{
    const std::size_t open = s002.find(L'(');
    if (open == std::wstring_view::npos)
        return 1;
    std::wstring conduit(s002.substr(open + 1));
    if (conduit.find(L')') != std::wstring::npos && !conduit.empty())
        conduit.pop_back();
    // The size is the whole run of digits and points that ends at the last of them, as the
    // conduit of a run's wire text splits: a three-digit size such as VE104 or GP104 (a
    // thick-steel size) keeps all its digits, so its bend is counted under the conduit its run
    // books rather than under a material "VE1" that no table knows.
    auto isSizeCharacter = [](wchar_t c) { return std::iswdigit(c) != 0 || c == L'.'; };
    std::size_t end = conduit.size();
    while (end > 0 && !isSizeCharacter(conduit[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && isSizeCharacter(conduit[start - 1]))
        --start;
    // Text behind the last digit is dropped. "(VE28)" is cut to "VE28" and gives "VE" and "28".
    // Both outputs are written even when the result is then 1.
    material = conduit.substr(0, start);
    size = conduit.substr(start, end - start);
    return NeedsNormalBend(material, size);
}

// Both conditions must hold: "E" with 31 gives 0, "E" with 25 is too small, and a material not
// listed gives 1 at any size. The match is exact, including upper case.
int CWireSpec::NeedsNormalBend(const std::wstring& material, const std::wstring& size)
{
    constexpr const wchar_t* kBentMaterials[] = {L"CP", L"GP", L"E", L"VE", L"HIVE", L"PE"};
    if (WireRealValue(size) < 28)
        return 1;
    for (const wchar_t* bent : kBentMaterials)
        if (material == bent)
            return 0;
    return 1;
}

// The sign gives the order and 0 means equal. An unknown type makes any two values equal, so a
// wrong type passed here would merge unrelated items.
int CWireSpec::CompareByAttributeType(const std::wstring& a, const std::wstring& b, int type)
{
    switch (type) {
        case 1:
        case 2: {
            const int order = a.compare(b);
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        }
        case 4:
            // Gives the plain difference, not just -1, 0 or 1, so callers should test the sign.
            return WireIntValue(a) - WireIntValue(b);
        case 6: {
            // Compares numbers, not spelling, so "5.5" and "5.50" are equal.
            const double left = WireRealValue(a), right = WireRealValue(b);
            if (left == right)
                return 0;
            return left > right ? 1 : -1;
        }
        default:
            return 0;
    }
}

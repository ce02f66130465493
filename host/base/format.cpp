// The formatter behind Format and FormatV: one parser and one set of conversions, fed either by
// the type-erased argument array of Format or by a C va_list.
#include "host/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "host/base/result.h"
#include "host/base/text.h"

namespace host {

namespace {

// Integer width a conversion reads, from its size prefix.
enum class IntSize { Char, Short, Int, Long, LongLong, SizeT };

// One parsed conversion, e.g. "%-08.3lf".
struct Spec {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;  // -1: not given
    IntSize intSize = IntSize::Int;
    bool narrowPrefix = false;  // 'h': %hs and %hc are narrow
    bool widePrefix = false;    // 'l' or 'w': %lS and %lC are wide
    wchar_t conversion = 0;
    // A view into the format text, not a copy, so it is good only while that text lives. ParseSpec
    // sets it last, once it knows where the conversion ends.
    std::wstring_view written;  // the conversion as written, for log lines
};

// Where conversions take their arguments from. A failed fetch (missing argument, wrong kind)
// returns nullopt and leaves a short description of the problem in Problem().
class ArgSource {
public:
    virtual ~ArgSource() = default;
    // Uses up one argument and returns it already cut to the given size, then widened to 64 bits
    // by sign or with zeros. Callers therefore never cut it again.
    virtual std::optional<std::int64_t> Integer(IntSize size, bool isSigned) = 0;
    virtual std::optional<double> Real() = 0;
    virtual std::optional<std::wstring> Text(bool narrow) = 0;  // null pointers give "(null)"
    virtual std::optional<const void*> Pointer() = 0;
    std::wstring_view Problem() const { return m_problem; }

protected:
    // Set from string literals only, so the view cannot dangle. A later successful fetch does not
    // clear it: read it right after a nullopt.
    std::wstring_view m_problem;
};

// Keeps the low bits that the size covers and widens them again: 300 as a signed Char gives 44,
// and -1 as an unsigned Char gives 255.
std::int64_t Truncate(std::int64_t value, IntSize size, bool isSigned)
{
    // Each branch converts to std::int64_t itself: a mixed ?: would turn signed into unsigned.
    switch (size) {
    case IntSize::Char:
        if (isSigned)
            return static_cast<std::int8_t>(value);
        return static_cast<std::uint8_t>(value);
    case IntSize::Short:
        if (isSigned)
            return static_cast<std::int16_t>(value);
        return static_cast<std::uint16_t>(value);
    case IntSize::Int:
    // A 64-bit long loses its upper half here: 4294967297 printed with %ld comes out as 1. Larger
    // values need %lld or %I64d.
    case IntSize::Long:  // 32 bits in the runtime the format strings were written for
        if (isSigned)
            return static_cast<std::int32_t>(value);
        return static_cast<std::uint32_t>(value);
    case IntSize::LongLong:
    case IntSize::SizeT: break;
    }
    // The full 64 bits pass through. An unsigned value above the signed maximum is negative at
    // this point, and FormatInteger casts it back to the same bits.
    return value;
}

// Checks the kind of each argument before using it, so a mismatch becomes "<?>" in the output
// instead of a misread value. It refers to the caller's array, which must outlive it.
class ArrayArgs final : public ArgSource {
public:
    ArrayArgs(const detail::FormatArg* args, std::size_t count) : m_args(args), m_count(count) {}

    std::optional<std::int64_t> Integer(IntSize size, bool isSigned) override
    {
        const detail::FormatArg* arg = Take();
        // Signed and unsigned arguments are interchangeable here; the conversion letter decides
        // the reading. An int of -1 under %u prints 4294967295.
        if (arg == nullptr || !Expect(*arg, {Kind::Signed, Kind::Unsigned}))
            return std::nullopt;
        return Truncate(arg->integer, size, isSigned);
    }

    std::optional<double> Real() override
    {
        const detail::FormatArg* arg = Take();
        // Integers are not converted: %f with an int argument fails, it does not print the int as
        // a real.
        if (arg == nullptr || !Expect(*arg, {Kind::Real}))
            return std::nullopt;
        return arg->real;
    }

    std::optional<std::wstring> Text(bool narrow) override
    {
        const detail::FormatArg* arg = Take();
        if (arg == nullptr || !Expect(*arg, {narrow ? Kind::NarrowText : Kind::WideText}))
            return std::nullopt;
        if (arg->pointer == nullptr)
            return std::wstring(L"(null)");
        if (narrow)
            return FromUtf8({static_cast<const char*>(arg->pointer), arg->length});
        return std::wstring(static_cast<const wchar_t*>(arg->pointer), arg->length);
    }

    std::optional<const void*> Pointer() override
    {
        const detail::FormatArg* arg = Take();
        // Text arguments are accepted too and show their address, not their characters. Integers
        // are refused.
        if (arg == nullptr || !Expect(*arg, {Kind::Pointer, Kind::WideText, Kind::NarrowText}))
            return std::nullopt;
        return arg->pointer;
    }

private:
    using Kind = detail::FormatArg::Kind;

    // The argument is used up before its kind is checked, so one mismatch does not shift the rest:
    // "%d %s" with the wide texts "a" and "b" prints "<?> b". At the end of the array nothing
    // moves, and each further fetch fails the same way.
    const detail::FormatArg* Take()
    {
        if (m_next >= m_count) {
            m_problem = L"no argument";
            return nullptr;
        }
        return &m_args[m_next++];
    }

    // On a mismatch the problem names the kind that was found, not the kind that was wanted; Fail
    // puts it in front of the conversion, as in: an integer argument for "%s".
    bool Expect(const detail::FormatArg& arg, std::initializer_list<Kind> allowed)
    {
        if (std::find(allowed.begin(), allowed.end(), arg.kind) != allowed.end())
            return true;
        switch (arg.kind) {
        case Kind::Signed:
        case Kind::Unsigned: m_problem = L"an integer argument"; break;
        case Kind::Real: m_problem = L"a real argument"; break;
        case Kind::WideText: m_problem = L"a wide text argument"; break;
        case Kind::NarrowText: m_problem = L"a narrow text argument"; break;
        case Kind::Pointer: m_problem = L"a pointer argument"; break;
        }
        return false;
    }

    const detail::FormatArg* m_args;
    std::size_t m_count;
    std::size_t m_next = 0;
};

// The caller of FormatV promises the C types, so every fetch succeeds.
class VaListArgs final : public ArgSource {
public:
    // Works on its own copy, so fetching does not move the caller's list. The copy must be closed
    // with va_end, which the destructor does; copying the object is deleted so that this happens
    // once per va_copy.
    explicit VaListArgs(std::va_list args) { va_copy(m_args, args); }
    ~VaListArgs() override { va_end(m_args); }
    VaListArgs(const VaListArgs&) = delete;
    VaListArgs& operator=(const VaListArgs&) = delete;

    std::optional<std::int64_t> Integer(IntSize size, bool isSigned) override
    {
        std::int64_t value = 0;
        switch (size) {
        // Arguments narrower than int are promoted to int when passed through "...", so they must
        // be fetched as int; Truncate then cuts them to size.
        case IntSize::Char:
        case IntSize::Short:
        case IntSize::Int: value = va_arg(m_args, int); break;
        // Fetched with the platform's own long, because va_arg must name the type that was passed.
        // The cut to 32 bits comes afterwards, in Truncate.
        case IntSize::Long: value = va_arg(m_args, long); break;
        case IntSize::LongLong: value = va_arg(m_args, long long); break;
        case IntSize::SizeT: value = static_cast<std::int64_t>(va_arg(m_args, std::size_t)); break;
        }
        return Truncate(value, size, isSigned);
    }

    // A float is promoted to double when passed through "...", so %f and %lf fetch the same type.
    std::optional<double> Real() override { return va_arg(m_args, double); }

    std::optional<std::wstring> Text(bool narrow) override
    {
        if (narrow) {
            const char* text = va_arg(m_args, const char*);
            return text != nullptr ? FromUtf8(text) : std::wstring(L"(null)");
        }
        const wchar_t* text = va_arg(m_args, const wchar_t*);
        return std::wstring(text != nullptr ? text : L"(null)");
    }

    std::optional<const void*> Pointer() override { return va_arg(m_args, const void*); }

private:
    std::va_list m_args;
};

// ---- Numbers ----------------------------------------------------------------------------------

// Significant digits of a finite double, as the old runtime kept them: at most 17, the rest of
// any longer output is zeros. Value = d0.d1d2... x 10^exponent; no digits means zero.
struct Decimal {
    // ASCII digits with neither a leading nor a trailing zero: 1250 is "125" with exponent 3, and
    // 0.25 is "25" with exponent -1.
    std::string digits;
    int exponent = 0;

    // Places outside the stored digits read as '0', on both sides. The callers rely on this for
    // the zeros after the point in 0.0625 and for the tail of 1e20.
    char DigitAt(int index) const
    {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// Takes a finite value that is not negative: FormatReal deals with infinities and NaN first and
// passes the absolute value.
Decimal ToDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0.0)
        return d;
    char buffer[64];
    // Sixteen places after the point make 17 significant digits. The longest result, such as one
    // ending in "e-308", has 23 characters, so the buffer is large enough.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
    const std::string_view text(buffer, result.ptr - buffer);  // "d.dddddddddddddddde+XX"
    const std::size_t e = text.find('e');
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    // from_chars reads a minus sign but rejects a plus, so a plus is stepped over: "e+03" is read
    // from "03", "e-05" from "-05".
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    d.exponent);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first keep significant digits, rounding half away from zero as the old runtime did.
void RoundTo(Decimal& d, int keep)
{
    // When keep reaches past the stored digits, everything dropped is zero and there is nothing to
    // round.
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size()))
        return;
    // The first digit lies at least one place below the first dropped place, so the value is under
    // half a unit and becomes zero: 0.004 with one decimal gives keep = -1. With keep = 0 the
    // first digit still decides, so 0.6 with no decimals becomes 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // The first dropped digit alone decides, since '5' or more means at least half a unit: 0.125
    // to two places has digits "125" and keep 2, and gives 0.13.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. 9.996 to two decimals keeps "999", which turns
        // into "000" and then gets a '1' in front.
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');  // 9.99 -> 10.0: one place up
            ++d.exponent;
        }
    }
    // Brings back the form without trailing zeros, which a carry or the cut itself may have
    // broken: "1000" becomes "1" while the exponent stays.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

std::wstring FixedDigits(Decimal d, int precision, bool alt)
{
    // There are exponent + 1 digits before the point, and precision more after it. 1234.5 with
    // precision 0 keeps 4 digits of "12345" and gives 1235. For values below 0.1 the sum can be
    // zero or negative, which RoundTo accepts.
    RoundTo(d, d.exponent + 1 + precision);
    std::wstring out;
    if (d.digits.empty() || d.exponent < 0) {
        out = L"0";
    } else {
        for (int i = 0; i <= d.exponent; ++i)
            out += static_cast<wchar_t>(d.DigitAt(i));
    }
    if (precision > 0 || alt)
        out += L'.';
    // The i-th decimal is digit exponent + i. For 0.0625 (exponent -2) the first decimal asks for
    // index -1 and gets '0', the second asks for index 0 and gets '6'.
    for (int i = 1; i <= precision; ++i)
        out += static_cast<wchar_t>(d.digits.empty() ? '0' : d.DigitAt(d.exponent + i));
    return out;
}

std::wstring ScientificDigits(Decimal d, int precision, bool alt, bool upper)
{
    RoundTo(d, precision + 1);
    // Read after rounding, which may have raised it: 9.99 with one decimal becomes 1.0e+001. A
    // value without digits is zero and shows exponent 0.
    const int exponent = d.digits.empty() ? 0 : d.exponent;
    std::wstring out(1, static_cast<wchar_t>(d.DigitAt(0)));
    if (precision > 0 || alt)
        out += L'.';
    for (int i = 1; i <= precision; ++i)
        out += static_cast<wchar_t>(d.DigitAt(i));
    out += upper ? L'E' : L'e';
    out += exponent < 0 ? L'-' : L'+';
    std::wstring expDigits = std::to_wstring(std::abs(exponent));
    if (expDigits.size() < 3)
        expDigits.insert(0, 3 - expDigits.size(), L'0');  // "e+003", as the old runtime wrote
    return out + expDigits;
}

// Takes the precision as parsed, where it counts significant digits: not given means 6, and 0
// counts as 1.
std::wstring GeneralDigits(Decimal d, int precision, bool alt, bool upper)
{
    const int significant = precision < 0 ? 6 : std::max(precision, 1);
    // Rounding comes before the choice of notation because it can change the exponent: 999999.5 at
    // six digits becomes 1e+006, while its unrounded exponent 5 would still have chosen fixed
    // notation.
    RoundTo(d, significant);
    const int exponent = d.digits.empty() ? 0 : d.exponent;
    std::wstring out = exponent >= -4 && exponent < significant
                           ? FixedDigits(d, significant - 1 - exponent, alt)
                           : ScientificDigits(d, significant - 1, alt, upper);
    if (!alt) {
        // Trailing zeros of the fraction go, and the point with them when nothing is left.
        const std::size_t point = out.find(L'.');
        if (point != std::wstring::npos) {
            // The cut stops at the exponent, whose own zeros must stay: "1.50000e+010" becomes
            // "1.5e+010".
            std::size_t expAt = out.find_first_of(L"eE");
            if (expAt == std::wstring::npos)
                expAt = out.size();
            std::size_t cut = expAt;
            while (cut > point + 1 && out[cut - 1] == L'0')
                --cut;
            if (cut == point + 1)
                --cut;
            out.erase(cut, expAt - cut);
        }
    }
    return out;
}

// Applies width and the '-' and '0' flags. zeroAllowed is false for integers with a precision.
std::wstring Pad(const Spec& spec, std::wstring_view prefix, std::wstring_view body,
                 bool zeroAllowed = true)
{
    // The width is a minimum: a longer text is never cut and simply gets no fill.
    const std::size_t length = prefix.size() + body.size();
    const std::size_t fill = spec.width > 0 && static_cast<std::size_t>(spec.width) > length
                                 ? static_cast<std::size_t>(spec.width) - length
                                 : 0;
    std::wstring out;
    if (spec.left) {
        out.append(prefix).append(body).append(fill, L' ');
    } else if (spec.zero && zeroAllowed) {
        // The zeros go between prefix and body, which is why the two are passed separately: -5
        // with %05d gives "-0005". The '-' flag is tested first and so overrides '0'.
        out.append(prefix).append(fill, L'0').append(body);
    } else {
        out.append(fill, L' ').append(prefix).append(body);
    }
    return out;
}

std::wstring SignOf(const Spec& spec, bool negative)
{
    if (negative)
        return L"-";
    if (spec.plus)
        return L"+";
    if (spec.space)
        return L" ";
    return {};
}

std::wstring FormatInteger(const Spec& spec, std::int64_t value)
{
    const wchar_t c = spec.conversion;
    const bool isSigned = c == L'd' || c == L'i';
    const bool negative = isSigned && value < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart in the signed
    // type; here it wraps to the correct 2^63.
    if (negative)
        magnitude = 0 - magnitude;
    const unsigned base = (c == L'x' || c == L'X') ? 16 : c == L'o' ? 8 : 10;
    const wchar_t* digitSet = c == L'X' ? L"0123456789ABCDEF" : L"0123456789abcdef";

    std::wstring digits;
    // Zero yields no digits in this loop. The minimum of one digit below turns it into "0", while
    // an explicit precision of 0 leaves it empty.
    for (std::uint64_t rest = magnitude; rest != 0; rest /= base)
        digits.insert(digits.begin(), digitSet[rest % base]);
    const std::size_t minDigits = spec.precision < 0 ? 1 : static_cast<std::size_t>(spec.precision);
    if (digits.size() < minDigits)
        digits.insert(0, minDigits - digits.size(), L'0');

    // Only %d and %i can carry a sign; '+' and ' ' have no effect on the unsigned conversions.
    std::wstring prefix = isSigned ? SignOf(spec, negative) : std::wstring();
    if (spec.alt && base == 16 && magnitude != 0)
        prefix = c == L'X' ? L"0X" : L"0x";
    // Octal marks itself with a leading zero as a digit, added only if none is there yet: 8 gives
    // "010", and zero with precision 0 gives "0".
    if (spec.alt && base == 8 && (digits.empty() || digits[0] != L'0'))
        digits.insert(digits.begin(), L'0');
    // A given precision switches the '0' flag off: 5 with %08.3d is five spaces and "005".
    return Pad(spec, prefix, digits, spec.precision < 0);
}

std::wstring FormatReal(const Spec& spec, double value)
{
    const wchar_t c = spec.conversion;
    // The sign bit is used instead of a comparison with zero, so -0.0 keeps its minus, as does
    // -0.001 with %.1f, which prints "-0.0".
    const std::wstring sign = SignOf(spec, std::signbit(value));
    // Infinity keeps its sign and NaN has none. Both are filled with spaces even under the '0'
    // flag.
    if (!std::isfinite(value))
        return Pad(spec, std::isnan(value) ? std::wstring() : sign,
                   std::isnan(value) ? L"nan" : L"inf", false);
    const Decimal d = ToDecimal(std::fabs(value));
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    std::wstring body;
    if (c == L'f')
        body = FixedDigits(d, precision, spec.alt);
    else if (c == L'e' || c == L'E')
        body = ScientificDigits(d, precision, spec.alt, c == L'E');
    else
        body = GeneralDigits(d, spec.precision, spec.alt, c == L'G');
    return Pad(spec, sign, body);
}

std::wstring FormatPointer(const Spec& spec, const void* pointer)
{
    // Sixteen upper-case hex digits without a prefix, as the 64-bit runtime printed pointers.
    wchar_t buffer[17];
    auto bits = reinterpret_cast<std::uintptr_t>(pointer);
    // Fills from the right, four bits per digit, so leading zeros come by themselves and a null
    // pointer prints sixteen zeros.
    for (int i = 15; i >= 0; --i, bits >>= 4)
        buffer[i] = L"0123456789ABCDEF"[bits & 0xF];
    buffer[16] = 0;
    return Pad(spec, {}, buffer);
}

// ---- Parsing ----------------------------------------------------------------------------------

class Formatter {
public:
    static constexpr int kMaxCount = 1'000'000;  // widths and precisions past this are cut

    Formatter(std::wstring_view fmt, ArgSource& args) : m_fmt(fmt), m_args(args) {}

    std::wstring Run()
    {
        while (m_pos < m_fmt.size()) {
            const std::size_t percent = m_fmt.find(L'%', m_pos);
            // Without a further '%', percent is npos and substr takes the rest of the text, so the
            // tail is appended before the loop ends.
            m_out.append(m_fmt.substr(m_pos, percent - m_pos));
            if (percent == std::wstring_view::npos)
                break;
            m_pos = percent + 1;
            Convert(percent);
        }
        // The output is moved out of the member, so a Formatter is good for one Run.
        return std::move(m_out);
    }

private:
    bool AtEnd() const { return m_pos >= m_fmt.size(); }
    // Gives 0 at the end, which matches no flag, digit or prefix, so the parsing loops need no end
    // check of their own.
    wchar_t Peek() const { return AtEnd() ? 0 : m_fmt[m_pos]; }
    bool Accept(std::wstring_view word)
    {
        if (m_fmt.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    // Leaves a visible mark in the output and logs the reason; formatting then carries on with the
    // text after the conversion.
    void Fail(const Spec& spec, std::wstring_view why)
    {
        m_out += L"<?>";
        LogLine(L"Format: " + std::wstring(why) + L" for \"" + std::wstring(spec.written) +
                L"\" in \"" + std::wstring(m_fmt) + L"\"");
    }

    // Reads digits or '*' for a width or precision. A '*' without an integer argument prints
    // "<?>" and counts as not given, so the conversion itself still shows its value.
    int ReadCount(int notGiven)
    {
        if (Peek() == L'*') {
            ++m_pos;
            // A '*' takes its argument before the converted value does, in written order: width,
            // precision, value.
            if (const auto value = m_args.Integer(IntSize::Int, true))
                return static_cast<int>(std::clamp<std::int64_t>(*value, -kMaxCount, kMaxCount));
            Spec star;
            // ParseSpec has not set the written text yet, so a temporary Spec carries the part
            // from '%' up to this '*' for the log line.
            star.written = m_fmt.substr(m_start, m_pos - m_start);
            Fail(star, m_args.Problem());
            return notGiven;
        }
        // With no digits the count is 0, not notGiven: "%.f" therefore has precision 0, while "%f"
        // has none.
        int count = 0;
        while (Peek() >= L'0' && Peek() <= L'9') {
            // Capping at every digit also keeps the int from overflowing on a long run of digits,
            // since ten times the cap still fits.
            count = std::min(count * 10 + (Peek() - L'0'), kMaxCount);
            ++m_pos;
        }
        return count;
    }

    void ParseSpec(Spec& spec)
    {
        // Flags may come in any order and repeat. A zero here is always the flag, so "%010d" is
        // the '0' flag followed by width 10.
        for (;; ++m_pos) {
            const wchar_t c = Peek();
            if (c == L'-') spec.left = true;
            else if (c == L'+') spec.plus = true;
            else if (c == L' ') spec.space = true;
            else if (c == L'0') spec.zero = true;
            else if (c == L'#') spec.alt = true;
            else break;
        }
        spec.width = ReadCount(0);
        if (spec.width < 0) {  // a negative '*' width means left-justified
            spec.left = true;
            spec.width = -spec.width;
        }
        if (Peek() == L'.') {
            ++m_pos;
            spec.precision = std::max(ReadCount(-1), -1);  // negative: as if not given
        }
        // Longer prefixes are tried before those they begin with: were "l" tried before "ll",
        // "%lld" would end up with 'l' as its conversion. The same holds for "hh" and "h", and for
        // "I64", "I32" and "I".
        if (Accept(L"I64") || Accept(L"ll")) {
            spec.intSize = IntSize::LongLong;
        } else if (Accept(L"I32")) {
            spec.intSize = IntSize::Int;
        } else if (Accept(L"hh")) {
            spec.intSize = IntSize::Char;
            spec.narrowPrefix = true;
        } else if (Accept(L"h")) {
            spec.intSize = IntSize::Short;
            spec.narrowPrefix = true;
        } else if (Accept(L"l")) {
            spec.intSize = IntSize::Long;
            spec.widePrefix = true;
        } else if (Accept(L"w")) {
            spec.widePrefix = true;
        } else if (Accept(L"I") || Accept(L"z")) {
            spec.intSize = IntSize::SizeT;
        }
        spec.conversion = Peek();
        if (!AtEnd())
            ++m_pos;
        spec.written = m_fmt.substr(m_start, m_pos - m_start);
    }

    void Convert(std::size_t start)
    {
        m_start = start;
        Spec spec;
        ParseSpec(spec);
        const wchar_t c = spec.conversion;
        switch (c) {
        // Flags and width before the second '%' are dropped: "%5%" prints a single "%".
        case L'%': m_out += L'%'; return;
        case L'd': case L'i': case L'u': case L'x': case L'X': case L'o':
            if (const auto value = m_args.Integer(spec.intSize, c == L'd' || c == L'i'))
                m_out += FormatInteger(spec, *value);
            else
                Fail(spec, m_args.Problem());
            return;
        case L'f': case L'e': case L'E': case L'g': case L'G':
            if (const auto value = m_args.Real())
                m_out += FormatReal(spec, *value);
            else
                Fail(spec, m_args.Problem());
            return;
        case L'c': case L'C':
            ConvertChar(spec, c == L'C' ? !spec.widePrefix : spec.narrowPrefix);
            return;
        case L's': case L'S': {
            // Lower case is wide unless 'h' is given, upper case is narrow unless 'l' or 'w' is
            // given: %s and %lS take wide text, %hs and %S narrow text.
            const bool narrow = c == L'S' ? !spec.widePrefix : spec.narrowPrefix;
            if (const auto text = m_args.Text(narrow)) {
                // No precision (-1) becomes npos: substr then keeps the whole text.
                const auto keep = static_cast<std::size_t>(spec.precision);
                // The precision counts characters of the decoded text, not bytes, so it cannot
                // split a UTF-8 sequence of a narrow argument.
                m_out += Pad(spec, {}, std::wstring_view(*text).substr(0, keep));
            } else {
                Fail(spec, m_args.Problem());
            }
            return;
        }
        case L'p':
            // The test is on the optional, not on the pointer: a null pointer is a valid value and
            // is printed.
            if (const auto pointer = m_args.Pointer())
                m_out += FormatPointer(spec, *pointer);
            else
                Fail(spec, m_args.Problem());
            return;
        default:
            // Unknown or cut-off conversions (and %n, which would write to memory) take nothing.
            Fail(spec, AtEnd() && c == 0 ? L"incomplete conversion" : L"unknown conversion");
            return;
        }
    }

    void ConvertChar(const Spec& spec, bool narrow)
    {
        // A narrow character is read as an unsigned byte, 0 to 255. A wide one keeps its sign,
        // which the next steps sort out.
        const auto value = m_args.Integer(narrow ? IntSize::Char : IntSize::Int, !narrow);
        if (!value) {
            Fail(spec, m_args.Problem());
            return;
        }
        std::int64_t code = *value;
        // Matters for %c given a plain char: the byte 0xE9 arrives as -23 and becomes 233 again.
        if (code >= -128 && code < 0)
            code += 256;  // a byte passed as a signed char
        // Surrogates and values beyond the last Unicode code point are refused. Zero passes and is
        // put out as a real null character, since the view below has an explicit length of 1.
        if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            Fail(spec, L"a value that is no character");
            return;
        }
        // A narrow byte is shown as the Latin-1 character of that value.
        const wchar_t ch = static_cast<wchar_t>(code);
        m_out += Pad(spec, {}, std::wstring_view(&ch, 1));
    }

    std::wstring_view m_fmt;
    ArgSource& m_args;
    // Never passes the end of the format, which substr in Accept and ParseSpec depends on: it
    // would throw for a start beyond it.
    std::size_t m_pos = 0;
    std::size_t m_start = 0;  // where the current conversion's '%' is
    std::wstring m_out;
};

}  // namespace

namespace detail {

// With a count of 0 the array is never touched. Arguments left over after the last conversion are
// ignored without a log line.
std::wstring FormatArgs(std::wstring_view fmt, const FormatArg* args, std::size_t count)
{
    ArrayArgs source(args, count);
    return Formatter(fmt, source).Run();
}

}  // namespace detail

std::wstring FormatV(const wchar_t* fmt, std::va_list args)
{
    // Must come before the Formatter is built, because making a view from a null pointer would
    // read through it.
    if (fmt == nullptr)
        return {};
    VaListArgs source(args);
    return Formatter(fmt, source).Run();
}

}  // namespace host

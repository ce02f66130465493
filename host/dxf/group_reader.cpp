// ASCII and binary DXF group streams.
#include "host/dxf/group_reader.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "host/base/memory_pages.h"
#include "host/base/text.h"
#include "host/dxf/file_pages_ahead.h"

namespace host::dxf {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The first '\n' from p on, or end. Lines of a DXF file are mostly a few bytes long: one
// 16-byte compare finds most ends, where a call of memchr would cost more than the search.
const char* FindLineEnd(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto hits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
        if (hits != 0)
            return p + __builtin_ctz(hits);
        p += 16;
    }
#endif
    const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

// Eight bytes of text from p, each less '0', as one little-endian word: the first character in
// the lowest byte. A digit's byte is then below 10.
std::uint64_t LoadDigitBytes(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word - 0x3030303030303030u;
}

// The top bit of each of the eight bytes that is no digit. A borrow or carry of the byte
// arithmetic only moves upwards, past the first byte that is no digit, so that one is marked
// right; bytes above it may be marked wrong.
std::uint64_t OtherThanDigitBytes(std::uint64_t digitBytes)
{
    return (digitBytes | (digitBytes + 0x7676767676767676u)) & 0x8080808080808080u;
}

// How many of the eight bytes from the lowest up are digits.
int DigitRunLength(std::uint64_t digitBytes)
{
    return std::countr_zero(OtherThanDigitBytes(digitBytes)) / 8;
}

// The eight-digit number eight digit bytes spell, the lowest byte the first digit: pairs, fours
// and the eight combined by multiplication.
std::uint64_t DigitsValue(std::uint64_t digitBytes)
{
    const std::uint64_t pairs = digitBytes * 10 + (digitBytes >> 8);
    constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
    return ((pairs & kPairs) * (100 + (1000000ull << 32)) +
            ((pairs >> 16) & kPairs) * (1 + (10000ull << 32))) >>
           32;
}

// The number the lowest count (0 to 8) digit bytes spell: shifted up so that the bytes left
// below are leading zeros.
std::uint64_t DigitsValue(std::uint64_t digitBytes, int count)
{
    return count == 0 ? 0 : DigitsValue(digitBytes << (8 * (8 - count)));
}

constexpr std::uint64_t kScalesOfTen[] = {1,      10,      100,      1000,     10000,
                                          100000, 1000000, 10000000, 100000000};

// The end of a decimal value read up to p into a whole number and a power of ten: an exponent,
// then the value as the whole number at that power when both are exact doubles (the whole
// number at most 2^53, the power at most 22 in size), so that one multiplication or division
// rounds exactly as a full conversion does. False for anything else.
bool FinishDecimal(const char* p, const char* last, std::uint64_t whole, int scale, bool negative,
                   double& out)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    if (p != last) {
        if (*p != 'e' && *p != 'E')
            return false;
        ++p;
        const bool negativeExponent = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+'))
            ++p;
        int exponent = 0;
        int exponentDigits = 0;
        for (; p != last && *p >= '0' && *p <= '9' && exponentDigits < 4; ++p, ++exponentDigits)
            exponent = exponent * 10 + (*p - '0');
        if (exponentDigits == 0 || p != last)
            return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (whole > kExactLimit || scale < -22 || scale > 22)
        return false;
    double value = static_cast<double>(whole);
    value = scale < 0 ? value / kPowersOfTen[-scale] : value * kPowersOfTen[scale];
    out = negative ? -value : value;
    return true;
}

// Decimal text with runs of digits of any length, read into a whole number of at most 19
// digits (below 10^19: no overflow) eight digits at a time, none at or past last.
bool ReadDecimalInRuns(const char* first, const char* last, const char* readable, double& out)
{
    constexpr int kMostDigits = 19;
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+'))
        ++p;
    std::uint64_t whole = 0;
    int digits = 0;
    // Adds the run of digits at p to the whole number and answers its length; -1 where the
    // whole number would grow past its digits or the text is too near the end to read ahead.
    auto readRun = [&] {
        int length = 0;
        int count = 8;
        while (count == 8) {
            if (readable - p < 8)
                return -1;
            const std::uint64_t digitBytes = LoadDigitBytes(p);
            count = static_cast<int>(
                std::min<std::ptrdiff_t>(DigitRunLength(digitBytes), last - p));
            digits += count;
            if (digits > kMostDigits)
                return -1;
            whole = whole * kScalesOfTen[count] + DigitsValue(digitBytes, count);
            length += count;
            p += count;
        }
        return length;
    };
    if (readRun() < 0)
        return false;
    int scale = 0;  // the power of ten the whole number is to be taken at
    if (p != last && *p == '.') {
        ++p;
        const int fractionDigits = readRun();
        if (fractionDigits < 0)
            return false;
        scale = -fractionDigits;
    }
    return digits > 0 && FinishDecimal(p, last, whole, scale, negative, out);
}

// How many bytes a decimal of a long fraction (ReadPlainDecimal taking them) needs readable from
// its start.
constexpr std::size_t kLongFractionReach = 25;

// The form writers give reals at full precision: a sign, at most seven digits, a point and eight
// to fifteen more, nothing else ("-36205.55443782737"). With p at the fraction's first digit,
// whole the whole part's value and highBytes the fraction's first eight digit bytes: the rest
// of the fraction is read with one more load of eight bytes. The digits as one whole number (at
// most 19 of them, and at most 2^53) taken at the power of ten of the fraction's length: both
// exact doubles, so one division rounds as a full conversion does, as the read by runs of
// digits would. False for any other form, or a number beyond those bounds.
[[gnu::always_inline]] inline bool FinishLongFraction(const char* p, const char* last,
                                                      std::uint64_t whole, int wholeDigits,
                                                      std::uint64_t highBytes, bool negative,
                                                      double& out)
{
    static constexpr double kFractionScales[] = {1e8,  1e9,  1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15};
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    constexpr int kMostDigits = 19;
    const std::uint64_t lowBytes = LoadDigitBytes(p + 8);
    const int lowDigits = DigitRunLength(lowBytes);
    if (lowDigits == 8 || p + 8 + lowDigits != last || wholeDigits + 8 + lowDigits > kMostDigits)
        return false;
    const std::uint64_t digits = (whole * 100000000 + DigitsValue(highBytes)) *
                                     kScalesOfTen[lowDigits] +
                                 DigitsValue(lowBytes, lowDigits);
    if (digits > kExactLimit)
        return false;
    const double value = static_cast<double>(digits) / kFractionScales[lowDigits];
    out = negative ? -value : value;
    return true;
}

// How many bytes a plain decimal (ReadPlainDecimal) needs readable from its start.
constexpr std::size_t kPlainDecimalReach = 17;

// Most reals of a drawing have this form: a sign, at most seven digits, a point and at most seven
// more, and nothing else ("-35233.447033", "0.0", "+.5", "12"). Read in one pass with two loads
// of eight bytes: kPlainDecimalReach bytes from first must be readable. The whole part followed
// by the fraction taken as eight digits (padded with zeros) is a whole number below 10^15, to be
// taken at the power of ten -8 (0 without a point): both exact doubles, so one division rounds
// exactly as a full conversion does. False for any other form.
// With longFractions, also a fraction of eight to fifteen digits (FinishLongFraction): then
// kLongFractionReach bytes from first must be readable.
template <bool longFractions = false>
[[gnu::always_inline]] inline bool ReadPlainDecimal(const char* first, const char* last,
                                                    double& out)
{
    const char* p = first;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const std::uint64_t wholeBytes = LoadDigitBytes(p);
    const int wholeDigits = DigitRunLength(wholeBytes);
    if (wholeDigits == 8)
        return false;
    // Shifted up so that the bytes left below are leading zeros; in two steps, since a shift by
    // all 64 bits (no digits) is not defined.
    std::uint64_t whole = DigitsValue((wholeBytes << (56 - 8 * wholeDigits)) << 8);
    p += wholeDigits;
    double value = 0.0;
    if (p == last) {
        if (wholeDigits == 0)
            return false;
        value = static_cast<double>(whole);
    } else {
        if (*p != '.')
            return false;
        const std::uint64_t fractionBytes = LoadDigitBytes(++p);
        const std::uint64_t others = OtherThanDigitBytes(fractionBytes);
        const int fractionDigits = std::countr_zero(others) / 8;
        if constexpr (longFractions) {
            if (fractionDigits == 8)
                return FinishLongFraction(p, last, whole, wholeDigits, fractionBytes, negative,
                                          out);
        }
        if (p + fractionDigits != last || fractionDigits == 8 || wholeDigits + fractionDigits == 0)
            return false;
        // The digits only: the bytes below the lowest that is none (its top bit is set).
        const std::uint64_t digitsOnly = ((others & (0 - others)) >> 7) - 1;
        whole = whole * 100000000 + DigitsValue(fractionBytes & digitsOnly);
        value = static_cast<double>(whole) / 1e8;
    }
    out = negative ? -value : value;
    return true;
}

template <class T>
T LoadLittleEndian(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));  // the files are little-endian, as is every target we build
    return value;
}

}  // namespace

GroupReader::GroupReader(std::string_view data, std::wstring name)
    : m_data(data), m_name(std::move(name))
{
    if (m_data.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
        m_binary = true;
        m_pos = kBinarySentinel.size();
        // The first group is {0, "SECTION"}: a zero byte after a one-byte code 0 means the codes
        // take two bytes.
        m_wideCodes = m_data.size() > m_pos + 1 && m_data[m_pos + 1] == '\0';
    } else if (m_data.substr(0, 3) == "\xEF\xBB\xBF") {
        m_pos = 3;  // a byte-order mark some writers put in front
    }
}

GroupReader::~GroupReader() = default;

namespace {
// Pages read past are handed back in steps of 1 MB, keeping the last 256 KB: groups still in use
// lie just behind (and a page handed back too early only reloads from the file).
constexpr std::size_t kReleaseStep = 1u << 20;
constexpr std::size_t kReleaseKeep = 256u << 10;
}  // namespace

// From this size on, bringing pages in ahead on another thread saves the reader more than
// starting the thread costs.
constexpr std::size_t kPagesAheadBytes = 8u << 20;

void GroupReader::SetReleasingReadPages(bool on)
{
    m_releasing = on;
    m_ahead = on && m_data.size() >= kPagesAheadBytes ? FilePagesAhead::Start(m_data) : nullptr;
    m_releaseAt = on ? m_released + kReleaseStep + kReleaseKeep : SIZE_MAX;
}

bool GroupReader::NextSlowly(Group& group)
{
    if (m_hasPushedBack) {
        m_hasPushedBack = false;
        group = m_pushedBack;
        return true;
    }
    if (m_failed)
        return false;
    if (m_releasing)
        ReleaseReadPages();
    return m_binary ? NextBinary(group) : NextAscii(group);
}

void GroupReader::ReleaseReadPages()
{
    if (m_pos < m_released + kReleaseStep + kReleaseKeep)
        return;
    if (m_ahead != nullptr) {
        m_ahead->ReadTo(m_pos);
        m_released = m_pos - kReleaseKeep;
        m_releaseAt = m_released + kReleaseStep + kReleaseKeep;
        return;
    }
    const auto base = reinterpret_cast<std::uintptr_t>(m_data.data());
    const std::uintptr_t from = host::PageUp(base + m_released);
    const std::uintptr_t to = host::PageDown(base + m_pos - kReleaseKeep);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    m_released = m_pos - kReleaseKeep;
    m_releaseAt = m_released + kReleaseStep + kReleaseKeep;
}

void GroupReader::PushBack(const Group& group)
{
    m_pushedBack = group;
    m_hasPushedBack = true;
}

void GroupReader::Rewind(const Mark& mark)
{
    m_pos = mark.pos;
    m_line = mark.line;
    m_hasPushedBack = false;
    m_failed = false;
    m_error = Error{};
}

bool GroupReader::ReadLine(std::string_view& line)
{
    if (m_pos >= m_data.size())
        return false;
    const char* begin = m_data.data() + m_pos;
    const char* end = m_data.data() + m_data.size();
    const char* nl = FindLineEnd(begin, end);
    std::size_t length = static_cast<std::size_t>(nl - begin);
    m_pos += nl != end ? length + 1 : length;
    ++m_line;
    if (length > 0 && begin[length - 1] == '\r')
        --length;
    line = std::string_view(begin, length);
    return true;
}

namespace {

// Group codes have at most this many digits.
constexpr std::ptrdiff_t kMostCodeDigits = 9;

// A code line between first and last (its line end, or the end of the data): blanks, an optional
// '-', digits, blanks (a '\r' included). False for anything else.
bool ParseCodeLine(const char* first, const char* last, int& code)
{
    while (last != first && (last[-1] == ' ' || last[-1] == '\t' || last[-1] == '\r'))
        --last;
    while (first != last && (*first == ' ' || *first == '\t'))
        ++first;
    const bool negative = first != last && *first == '-';
    if (negative)
        ++first;
    if (first == last || last - first > kMostCodeDigits)
        return false;
    int value = 0;
    for (; first != last; ++first) {
        const auto digit = static_cast<unsigned>(*first - '0');
        if (digit >= 10)
            return false;
        value = value * 10 + static_cast<int>(digit);
    }
    code = negative ? -value : value;
    return true;
}

// The line ends of a group's two lines. Both lines of most groups are a few bytes long: one
// 32-byte window usually holds both ends. valueEnd is null when it was not found on the way.
struct GroupLineEnds {
    const char* codeEnd = nullptr;
    const char* valueEnd = nullptr;
};

#if defined(__SSE2__)
// One bit for each '\n' among the 32 bytes from p, the first byte's the lowest.
[[gnu::always_inline]] inline unsigned LineEndsIn32Bytes(const char* p)
{
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, newline))) |
           static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, newline))) << 16;
}
#endif

GroupLineEnds FindGroupLineEnds(const char* p, const char* end)
{
#if defined(__SSE2__)
    if (end - p >= 32) {
        auto hits = LineEndsIn32Bytes(p);
        if (hits == 0)
            return {FindLineEnd(p + 32, end), nullptr};
        const char* const codeEnd = p + __builtin_ctz(hits);
        hits &= hits - 1;
        return {codeEnd, hits != 0 ? p + __builtin_ctz(hits) : nullptr};
    }
#endif
    return {FindLineEnd(p, end), nullptr};
}

// Code lines as most writers give them, looked up by the four bytes before their '\n': a code
// below 1000 right-aligned in three characters after the line end before it ("\n 10"), a code of
// four digits alone ("1001"). Each slot holds the first code that falls into it; a line not in
// its slot is parsed.
struct CodeSlot {
    std::uint32_t bytes = 0;  // no code line's: '\0' is in none
    std::int16_t code = 0;
    std::int16_t length = 0;  // of the code line
};

constexpr int kCodeSlotBits = 11;
constexpr std::uint32_t CodeSlotOf(std::uint32_t bytes)
{
    // Chosen so that of the codes below 1100 only a few rare ones (900-922, 1007-1009) share a slot.
    return (bytes * 0x94C48161u) >> (32 - kCodeSlotBits);
}

struct CodeSlots {
    CodeSlot slots[1u << kCodeSlotBits];
};

constexpr CodeSlots MakeCodeSlots()
{
    CodeSlots table{};
    for (int code = 0; code < 1100; ++code) {
        char text[4] = {'\n', ' ', ' ', ' '};
        const int length = code < 1000 ? 3 : 4;
        for (int i = 3, rest = code; rest > 0 || i == 3; --i, rest /= 10)
            text[i] = static_cast<char>('0' + rest % 10);
        std::uint32_t bytes = 0;
        for (int i = 3; i >= 0; --i)
            bytes = bytes << 8 | static_cast<unsigned char>(text[i]);  // text[0] lowest
        CodeSlot& slot = table.slots[CodeSlotOf(bytes)];
        if (slot.bytes == 0)
            slot = {bytes, static_cast<std::int16_t>(code), static_cast<std::int16_t>(length)};
    }
    return table;
}

constexpr CodeSlots kCodeSlots = MakeCodeSlots();

// The code line between line and codeEnd when it is one of kCodeSlots.
bool LookUpCode(const char* start, const char* line, const char* codeEnd, int& code)
{
    if (codeEnd - start < 4)
        return false;
    std::uint32_t bytes;
    std::memcpy(&bytes, codeEnd - 4, 4);
    const CodeSlot& slot = kCodeSlots.slots[CodeSlotOf(bytes)];
    if (slot.bytes != bytes || codeEnd - line != slot.length)
        return false;
    code = slot.code;
    return true;
}

// The usual code line, at most four characters before its '\n': leading spaces, then digits
// ("  0", " 10", "1001"). The four bytes before codeEnd are read at once, those of the line
// before taken as spaces; a space counts as a leading zero. False for any other form (a sign,
// tabs, a '\r', more characters, a line at the very start of the data): the general parse
// decides those.
bool ParsePaddedCode(const char* start, const char* line, const char* codeEnd, int& code)
{
    const auto length = codeEnd - line;
    if (length < 1 || length > 4 || codeEnd - start < 4)
        return false;
    std::uint32_t word;
    std::memcpy(&word, codeEnd - 4, 4);  // the line's last character in the highest byte
    const auto before = static_cast<unsigned>(4 - length) * 8;
    const auto outside = static_cast<std::uint32_t>((std::uint64_t{1} << before) - 1);
    word = (word & ~outside) | (0x20202020u & outside);
    // High bit of each byte set where the byte is no space.
    const std::uint32_t spaceless = word ^ 0x20202020u;
    const std::uint32_t nonSpace =
        (((spaceless & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | spaceless) & 0x80808080u;
    if ((nonSpace & 0x80000000u) == 0)
        return false;  // the last character is a space
    // The spaces must all lead: below the first other byte, every byte a space.
    const auto firstOther = static_cast<unsigned>(__builtin_ctz(nonSpace)) & ~7u;
    const std::uint32_t leading = static_cast<std::uint32_t>((std::uint64_t{1} << firstOther) - 1);
    const std::uint32_t spaces = ~nonSpace & 0x80808080u;
    if (spaces != (leading & 0x80808080u))
        return false;
    std::uint32_t digits = word | (spaces >> 3);  // ' ' | 0x10 is '0'
    if ((digits & 0xF0F0F0F0u) != 0x30303030u ||
        ((digits + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return false;
    digits -= 0x30303030u;
    digits = digits * 10 + (digits >> 8);  // bytes 0 and 2: the two pairs of digits
    code = static_cast<int>((digits & 0xFFu) * 100 + ((digits >> 16) & 0xFFu));
    return true;
}

}  // namespace

bool GroupReader::FailCodeLine()
{
    std::string_view codeLine;
    ReadLine(codeLine);
    FailAt(m_line, "not a group code: " + QuotedExcerpt(TrimBlanks(codeLine)));
    return false;
}

bool GroupReader::FailMissingValue(int code)
{
    m_pos = m_data.size();
    FailAt(m_line, "group " + std::to_string(code) + ": the file ends before the value");
    return false;
}

namespace {

// A group of the usual form: two short lines whose ends one 32-byte window holds, the code in
// its usual form.
struct UsualGroup {
    int code = 0;
    const char* value = nullptr;
    std::size_t length = 0;  // of the value, without its line end
    std::size_t next = 0;    // the offset after the value's line end
};

#if defined(__SSE2__)
// The group at pos when it has the usual form; false for anything else (a line end past the
// window, another form of code line, the last bytes of the data), which the general way reads.
// Kept to that case, a caller's path needs no saved registers. A value found here has at least
// 27 bytes of the data from its first (the code line takes at most 5 of the 32).
static_assert(kLongFractionReach <= 27 && kPlainDecimalReach <= 27);
[[gnu::always_inline]] inline bool SplitUsualGroup(std::string_view data, std::size_t pos,
                                                   UsualGroup& out)
{
    if (data.size() - pos < 32 || pos < 4)
        return false;
    const char* const p = data.data() + pos;
    auto hits = LineEndsIn32Bytes(p);
    const unsigned codeLength = hits != 0 ? static_cast<unsigned>(__builtin_ctz(hits)) : 0;
    hits &= hits - 1;
    if (hits == 0)
        return false;
    const char* const codeEnd = p + codeLength;
    std::uint32_t bytes;
    std::memcpy(&bytes, codeEnd - 4, 4);
    const CodeSlot& slot = kCodeSlots.slots[CodeSlotOf(bytes)];
    if (slot.bytes != bytes || static_cast<unsigned>(slot.length) != codeLength)
        return false;
    const auto valueEnd = static_cast<std::size_t>(__builtin_ctz(hits));
    std::size_t length = valueEnd - codeLength - 1;
    const char* const value = codeEnd + 1;
    if (length > 0 && value[length - 1] == '\r')
        --length;
    out.code = slot.code;
    out.value = value;
    out.length = length;
    out.next = pos + valueEnd + 1;
    return true;
}
#endif

}  // namespace

// Most groups are two short lines, the code in its usual form: the code, the value and the next
// position come from one scan with no further call.
bool GroupReader::NextAscii(Group& group)
{
#if defined(__SSE2__)
    UsualGroup usual;
    if (SplitUsualGroup(m_data, m_pos, usual)) {
        group.code = usual.code;
        group.line = m_line + 1;
        group.text = std::string_view(usual.value, usual.length);
        group.isBinaryNumber = false;
        m_line += 2;
        m_pos = usual.next;
        return true;
    }
#endif
    return NextAsciiGenerally(group);
}

bool GroupReader::NextReal(int code, double& out)
{
#if defined(__SSE2__)
    // A real of the plain form in a group of the usual form is read from the same scan; its
    // value has the reach the plain read needs.
    UsualGroup usual;
    if (!m_hasPushedBack && !m_failed && !m_binary && m_pos < m_releaseAt &&
        SplitUsualGroup(m_data, m_pos, usual) && usual.code == code) {
        if (ReadPlainDecimal<true>(usual.value, usual.value + usual.length, out)) {
            m_line += 2;
            m_pos = usual.next;
            return true;
        }
        // A value of another form is read the other way at once, as ReadReal would after its
        // plain read failed on the same text.
        return TakeOtherReal(code, usual.value, usual.length, usual.next, out);
    }
#endif
    return NextRealGenerally(code, out);
}

bool GroupReader::TakeOtherReal(int code, const char* value, std::size_t length,
                                std::size_t next, double& out)
{
    Group group;
    group.code = code;
    group.line = m_line + 1;
    m_line += 2;
    m_pos = next;
    group.text = std::string_view(value, length);
    group.isBinaryNumber = false;
    return ReadOtherReal(group, out);
}

bool GroupReader::NextRealGenerally(int code, double& out)
{
    Group group;
    return Next(group) && group.code == code && ReadReal(group, out);
}

// The code line is parsed in place: the usual padded form at once, else blanks, an optional '-',
// digits, blanks (a '\r' included), then its line end. A code line that ends with the data, and
// anything else, goes the slow way.
bool GroupReader::NextAsciiGenerally(Group& group)
{
    const char* const start = m_data.data();
    const char* const end = start + m_data.size();
    const char* p = start + m_pos;
    if (p == end)
        return false;  // the end; callers decide whether EOF was missing
    const GroupLineEnds ends = FindGroupLineEnds(p, end);
    const char* const codeEnd = ends.codeEnd;
    // The '\n' at codeEnd stops every scan below: none needs a bound of its own.
    bool isCode = codeEnd != end;
    int code = 0;
    bool negative = false;
    if (!isCode) {
        isCode = ParseCodeLine(p, codeEnd, code);
    } else if (!LookUpCode(start, p, codeEnd, code) &&
               !ParsePaddedCode(start, p, codeEnd, code)) {
        while (*p == ' ' || *p == '\t')
            ++p;
        negative = *p == '-';
        if (negative)
            ++p;
        const char* const digits = p;
        // Past the most digits a code has, the next digit is left to fail the line.
        for (auto digit = static_cast<unsigned>(*p - '0');
             digit < 10 && p - digits < kMostCodeDigits; digit = static_cast<unsigned>(*p - '0')) {
            code = code * 10 + static_cast<int>(digit);
            ++p;
        }
        isCode = p != digits;
        while (*p == ' ' || *p == '\t' || *p == '\r')
            ++p;
        isCode = isCode && p == codeEnd;
    }
    if (!isCode)
        return FailCodeLine();
    const std::size_t codeLineNumber = ++m_line;
    if (negative)
        code = -code;
    const char* const value = codeEnd != end ? codeEnd + 1 : end;
    if (value == end)
        return FailMissingValue(code);
    const char* const valueEnd = ends.valueEnd != nullptr ? ends.valueEnd : FindLineEnd(value, end);
    std::size_t length = static_cast<std::size_t>(valueEnd - value);
    m_pos = static_cast<std::size_t>(valueEnd - start) + (valueEnd != end ? 1 : 0);
    ++m_line;
    if (length > 0 && value[length - 1] == '\r')
        --length;
    group.code = code;
    group.line = codeLineNumber;
    group.text = std::string_view(value, length);
    group.isBinaryNumber = false;
    return true;
}

bool GroupReader::NextBinary(Group& group)
{
    const std::size_t start = m_pos;
    auto need = [&](std::size_t n) {
        if (m_data.size() - m_pos >= n)
            return true;
        group.line = start;
        Fail(group, "the file ends inside the group");
        return false;
    };
    if (m_pos >= m_data.size())
        return false;
    group = Group{};
    group.line = start;
    if (m_wideCodes) {
        if (!need(2))
            return false;
        group.code = LoadLittleEndian<std::uint16_t>(m_data.data() + m_pos);
        m_pos += 2;
    } else {
        group.code = static_cast<unsigned char>(m_data[m_pos++]);
        if (group.code == 255) {  // older files: an escape for codes above 254
            if (!need(2))
                return false;
            group.code = LoadLittleEndian<std::uint16_t>(m_data.data() + m_pos);
            m_pos += 2;
        }
    }
    const char* p = m_data.data() + m_pos;
    switch (TypeOfGroupCode(group.code)) {
    case GroupType::String: {
        const void* zero = std::memchr(p, '\0', m_data.size() - m_pos);
        if (zero == nullptr) {
            Fail(group, "the file ends inside a string");
            return false;
        }
        const std::size_t length = static_cast<const char*>(zero) - p;
        group.text = std::string_view(p, length);
        m_pos += length + 1;
        return true;
    }
    case GroupType::Real:
        if (!need(8))
            return false;
        group.real = LoadLittleEndian<double>(p);
        group.isBinaryNumber = true;
        m_pos += 8;
        return true;
    case GroupType::Int16:
        if (!need(2))
            return false;
        group.integer = LoadLittleEndian<std::int16_t>(p);
        group.isBinaryNumber = true;
        m_pos += 2;
        return true;
    case GroupType::Int32:
        if (!need(4))
            return false;
        group.integer = LoadLittleEndian<std::int32_t>(p);
        group.isBinaryNumber = true;
        m_pos += 4;
        return true;
    case GroupType::Int64:
        if (!need(8))
            return false;
        group.integer = LoadLittleEndian<std::int64_t>(p);
        group.isBinaryNumber = true;
        m_pos += 8;
        return true;
    case GroupType::Bool:
        if (!need(1))
            return false;
        group.integer = static_cast<unsigned char>(*p);
        group.isBinaryNumber = true;
        m_pos += 1;
        return true;
    case GroupType::Binary: {
        if (!need(1))
            return false;
        const std::size_t length = static_cast<unsigned char>(*p);
        ++m_pos;
        if (!need(length))
            return false;
        group.text = std::string_view(p + 1, length);
        m_pos += length;
        return true;
    }
    }
    return false;
}

bool GroupReader::ReadReal(const Group& group, double& out)
{
    // Most reals stand alone on their line in plain form or at full precision: read ahead within
    // the data. The rest apart, so that this path keeps to a few registers.
    const char* const first = group.text.data();
    const auto offset = reinterpret_cast<std::uintptr_t>(first) -
                        reinterpret_cast<std::uintptr_t>(m_data.data());
    if (!group.isBinaryNumber && m_data.size() >= kLongFractionReach &&
        offset <= m_data.size() - kLongFractionReach)
        return ReadPlainDecimal<true>(first, first + group.text.size(), out) ||
               ReadOtherReal(group, out);
    if (!group.isBinaryNumber && m_data.size() >= kPlainDecimalReach &&
        offset <= m_data.size() - kPlainDecimalReach &&
        ReadPlainDecimal(first, first + group.text.size(), out))
        return true;
    return ReadOtherReal(group, out);
}

bool GroupReader::ReadOtherReal(const Group& group, double& out)
{
    if (group.isBinaryNumber) {
        out = TypeOfGroupCode(group.code) == GroupType::Real ? group.real
                                                             : static_cast<double>(group.integer);
        if (!std::isfinite(out)) {
            FailValue(group, "not a number");
            return false;
        }
        return true;
    }
    // A value of the data may be read ahead to the data's end; one from elsewhere only to its
    // own.
    const char* const textEnd = group.text.data() + group.text.size();
    const char* const dataEnd = m_data.data() + m_data.size();
    const bool inData = std::greater_equal<const char*>()(group.text.data(), m_data.data()) &&
                        std::less_equal<const char*>()(textEnd, dataEnd);
    const char* const readable = inData ? dataEnd : textEnd;
    // No read of the full-precision form here: every value of the data with its reach has been
    // offered to it already, and a value held apart of that length is longer than the form.
    if (ReadDecimalInRuns(group.text.data(), textEnd, readable, out))
        return true;
    const std::string_view t = TrimBlanks(group.text);
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // Tried again only when trimming left other text: the same text failed above.
    const bool trimmed = first != group.text.data() || last != textEnd;
    if (trimmed && ReadDecimalInRuns(first, last, readable, out))
        return true;
    if (first != last && *first == '+')
        ++first;  // from_chars takes no plus sign
    auto [end, ec] = std::from_chars(first, last, out);
    // from_chars takes "nan" and "inf"; no writer puts them in a drawing, and a coordinate that
    // is one poisons every length and extent computed from it, as "1e999" would.
    if (t.empty() || ec != std::errc() || end != last || !std::isfinite(out)) {
        FailValue(group, "not a number");
        return false;
    }
    return true;
}

namespace {

// Most integers of a drawing have this form: blanks as writers pad them, a sign, at most 18
// digits (no overflow), blanks ("     0", "-2", "  1001"). Read in one pass; false for any other
// form.
bool ReadPlainInteger(std::string_view text, std::int64_t& out)
{
    const char* p = text.data();
    const char* const last = p + text.size();
    while (p != last && *p == ' ')
        ++p;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+'))
        ++p;
    const char* const digits = p;
    std::uint64_t value = 0;
    for (; p != last && static_cast<unsigned char>(*p - '0') < 10; ++p)
        value = value * 10 + static_cast<unsigned char>(*p - '0');
    constexpr std::ptrdiff_t kMostDigits = 18;
    if (p == digits || p - digits > kMostDigits)
        return false;
    while (p != last && *p == ' ')
        ++p;
    if (p != last)
        return false;
    const auto magnitude = static_cast<std::int64_t>(value);
    out = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool GroupReader::ReadInt(const Group& group, std::int64_t& out)
{
    // A value from 0 to 255 fits every integer type: most flags, counts and extended data.
    constexpr std::uint64_t kFitsEveryType = 255;
    if (!group.isBinaryNumber && ReadPlainInteger(group.text, out))
        return static_cast<std::uint64_t>(out) <= kFitsEveryType || CheckIntRange(group, out);
    return ReadOtherInt(group, out);
}

bool GroupReader::ReadOtherInt(const Group& group, std::int64_t& out)
{
    if (group.isBinaryNumber) {
        if (TypeOfGroupCode(group.code) == GroupType::Real)
            return ReadWholeReal(group, group.real, out);
        out = group.integer;
        return CheckIntRange(group, out);
    }
    const std::string_view t = TrimBlanks(group.text);
    const char* first = t.data();
    const char* last = t.data() + t.size();
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, out);
    if (!t.empty() && ec == std::errc() && end == last)
        return CheckIntRange(group, out);
    if (!t.empty() && ec == std::errc::result_out_of_range && end == last) {
        FailValue(group, "out of range");
        return false;
    }
    // Some writers put reals where integers belong ("1.0"); take them when they are whole.
    double real = 0.0;
    auto [rend, rec] = std::from_chars(first, last, real);
    if (!t.empty() && rec == std::errc() && rend == last)
        return ReadWholeReal(group, real, out);
    if (!t.empty() && rec == std::errc::result_out_of_range && rend == last) {
        FailValue(group, "out of range");
        return false;
    }
    FailValue(group, "not an integer");
    return false;
}

bool GroupReader::ReadWholeReal(const Group& group, double real, std::int64_t& out)
{
    // -2^63 and 2^63 are exact doubles; only reals between them convert to 64 bits.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(real) || real != std::trunc(real)) {
        FailValue(group, "not an integer");
        return false;
    }
    if (!(real >= -kLimit && real < kLimit)) {
        FailValue(group, "out of range");
        return false;
    }
    out = static_cast<std::int64_t>(real);
    return CheckIntRange(group, out);
}

bool GroupReader::CheckIntRange(const Group& group, std::int64_t value)
{
    std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    switch (TypeOfGroupCode(group.code)) {
    case GroupType::Int16:
        lowest = std::numeric_limits<std::int16_t>::min();
        highest = std::numeric_limits<std::int16_t>::max();
        break;
    case GroupType::Int32:
        lowest = std::numeric_limits<std::int32_t>::min();
        highest = std::numeric_limits<std::int32_t>::max();
        break;
    case GroupType::Bool:
        // One unsigned byte in binary files, so the same in text.
        lowest = 0;
        highest = 255;
        break;
    default:
        break;
    }
    if (value >= lowest && value <= highest)
        return true;
    FailValue(group, "out of range");
    return false;
}

const Error& GroupReader::Fail(const Group& group, std::string_view message)
{
    // ASCII messages name the value's line, where the bad text is.
    const std::size_t where = m_binary ? group.line : group.line + 1;
    m_failed = true;
    m_error = Error{Status::ReadFailed, m_name + L":" + std::to_wstring(where) + L": group " +
                                            std::to_wstring(group.code) + L": " +
                                            FromUtf8(message)};
    return m_error;
}

const Error& GroupReader::FailValue(const Group& group, std::string_view message)
{
    if (group.isBinaryNumber)
        return Fail(group, message);
    return Fail(group, std::string(message) + ": " + QuotedExcerpt(group.text));
}

const Error& GroupReader::FailAt(std::size_t line, std::string_view message)
{
    m_failed = true;
    // Line 0 is before the first line: the message is about the whole file.
    const std::wstring where = line > 0 ? L":" + std::to_wstring(line) : std::wstring();
    m_error = Error{Status::ReadFailed, m_name + where + L": " + FromUtf8(message)};
    return m_error;
}

}  // namespace host::dxf

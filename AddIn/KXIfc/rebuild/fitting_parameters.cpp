// One table row per pattern code: the list's length, the keys and their positions, the keys
// held aside, and the defaults and derived values applied after the walk over the text list.
#include "AddIn/KXIfc/rebuild/fitting_parameters.h"

#include "AddIn/KXIfc/values/property_list_readers.h"
#include "host/base/text.h"
#include "hostutil/files.h"
#include "kxcomn/data/string_utils.h"

#include <cwctype>
#include <map>

namespace kxifc {

namespace {

// Turns the key and value texts of an imported fitting into a numbered list of doubles whose
// layout depends on the pattern code. ReadFittingParameters looks up the code's row, zeroes the
// list to the row's length, lets WalkTextList store the raw numbers, then runs the row's after
// function, which overwrites positions with defaults and derived values. ReaderInput carries the
// list, the held numbers, the measured length and the length source through these steps. The order
// matters: the after functions read what the walk stored, and a zero there stands for a missing
// key as well as for a zero in the text.
constexpr double kNoOffset = -99999.0;  // an end offset the builder computes itself

// Lives for one ReadFittingParameters call. It refers to the caller's list and length source
// instead of owning them, so it must not outlive that call.
struct ReaderInput {
    std::vector<double>& values;
    std::map<std::wstring, double> held;  // keys read but not stored
    std::optional<double> length;
    const ConnectLengthSource& connectLength;

    // A key that was absent reads as 0.0, the same as a key whose value was zero, so callers
    // cannot tell the two apart.
    double Held(const wchar_t* key) const
    {
        const auto found = held.find(key);
        return found != held.end() ? found->second : 0.0;
    }
    // False both for a missing length and for one of zero or less. The after functions that test
    // it then leave the position as the walk or an earlier default set it.
    bool LengthAbove0() const { return length && *length > 0.0; }
    // The length as written into a list: rounded to one decimal.
    double RoundedLength() const { return length ? RoundedToOneDecimal(*length) : 0.0; }
};

// The position indexes the list without a bounds check, so it must stay below the count of its
// row.
struct KeyPosition {
    const wchar_t* key;
    int position;  // -1: held aside
};

// One layout, shared by each code in codes. The count has to cover the key positions and also each
// position the after function writes, such as 19 and 20 for code 5001, whose count is 21.
struct FittingReader {
    std::vector<int> codes;
    std::size_t count;
    std::vector<KeyPosition> keys;
    void (*after)(ReaderInput&);
};

// Overwrites without looking at the present value, so a number the walk stored at one of these
// positions is lost. The positions are not checked against the size.
void Fill(std::vector<double>& v, std::initializer_list<int> positions, double value)
{
    for (int p : positions)
        v[static_cast<std::size_t>(p)] = value;
}

// A radius below 0.1, which includes a missing one, takes position 0. With a width of 400 and no
// radius given, the radius becomes 400.
void RadiusDefaultsToWidth(std::vector<double>& v, int radius)
{
    if (v[static_cast<std::size_t>(radius)] < 0.1)
        v[static_cast<std::size_t>(radius)] = v[0];
}

// An elbow leg of 25 or less is the builder's 25; a longer one loses what the builder's own
// end adds and keeps the 25 of its straight part.
double ElbowLeg(ReaderInput& in, double leg, int end)
{
    // A missing leg is 0 and ends here too, without asking the length source.
    if (leg <= 25.0)
        return 25.0;
    // The source gets a copy of the first nine positions as they stand now, so defaults meant to
    // count must be applied before this call. The list needs at least nine entries; the 1001 row
    // has 12.
    ConnectLengthValues asked{};
    for (std::size_t i = 0; i < 9; ++i)
        asked[i] = in.values[i];
    // With a leg of 100 and a source answer of 60 the result is 100 - 60 + 25 = 65.
    return leg - in.connectLength(L"LJD120", end, asked) + 25.0;
}

// The radius default comes first because ElbowLeg passes position 6 to the length source. The
// second ElbowLeg call also sees the already replaced position 4, so swapping the two leg lines
// changes what the source is asked.
void AfterElbow1001(ReaderInput& in)
{
    auto& v = in.values;
    RadiusDefaultsToWidth(v, 6);
    v[4] = ElbowLeg(in, v[4], 0);
    v[5] = ElbowLeg(in, v[5], 1);
    v[8] = 0.0;
    v[9] = kNoOffset;
    Fill(v, {10, 11}, 25.0);
}

// Unlike 1001, this code has no leg keys: positions 4 and 5 are still 0 after the walk and so
// become 25.
void AfterElbow1003(ReaderInput& in)
{
    auto& v = in.values;
    RadiusDefaultsToWidth(v, 6);
    for (std::size_t p : {4u, 5u})
        if (v[p] < 0.1)
            v[p] = 25.0;
    v[8] = 0.0;
    Fill(v, {10, 11}, 25.0);
}

void AfterElbow1007(ReaderInput& in)
{
    auto& v = in.values;
    RadiusDefaultsToWidth(v, 4);
    for (std::size_t p : {9u, 10u, 11u})
        if (v[p] < 0.1)
            v[p] = 25.0;
    v[6] = 0.0;
    Fill(v, {7, 8}, 25.0);
    v[12] = 0.01;
}

// The legs at 7 and 8 grow by the widths at 2 and 0. With "la" 100 and "wb" 300, position 7
// becomes 400.
void AfterElbow1009(ReaderInput& in)
{
    auto& v = in.values;
    RadiusDefaultsToWidth(v, 9);
    v[7] += v[2];
    v[8] += v[0];
    v[6] = 0.0;
    Fill(v, {4, 5, 10, 11}, 25.0);
}

void AfterBranch2001(ReaderInput& in)
{
    auto& v = in.values;
    Fill(v, {6, 7}, kNoOffset);
    Fill(v, {11, 12}, 25.0);
    if (in.LengthAbove0())
        v[8] = in.RoundedLength();
}

// Position 9 becomes an edge offset: half the difference of the two heights plus the given "za".
// With "ha" 400, "hc" 200 and "za" 10 it is 100 + 10 = 110. Position 16 likewise adds half of "nc"
// to "la". Both lines read their own old value, so each may run just once.
void AfterBranch2002(ReaderInput& in)
{
    auto& v = in.values;
    v[9] = (v[1] - v[5]) * 0.5 + v[9];
    Fill(v, {11, 12}, v[3] * 0.5);
    v[13] = v[1] * 1.5;
    v[14] = v[5] * 1.5;
    v[16] = v[8] * 0.5 + v[16];
    Fill(v, {17, 18}, 25.0);
    if (in.LengthAbove0())
        v[15] = in.RoundedLength();
}

void AfterReducer3002(ReaderInput& in)
{
    Fill(in.values, {9, 10}, 25.0);
    if (in.LengthAbove0())
        in.values[5] = in.RoundedLength();
}

// Raises the two end lengths to at least 25, then finishes as 3002 does, which leaves positions 6
// and 7 alone.
void AfterReducer3003(ReaderInput& in)
{
    for (std::size_t p : {6u, 7u})
        if (in.values[p] <= 25.0)
            in.values[p] = 25.0;
    AfterReducer3002(in);
}

void AfterCross4001(ReaderInput& in)
{
    auto& v = in.values;
    Fill(v, {8, 9}, kNoOffset);
    Fill(v, {20, 21, 22, 23}, 50.0);
    Fill(v, {24, 25, 26, 27}, 25.0);
    if (in.LengthAbove0())
        v[19] = in.RoundedLength();
}

// A side branch narrower than the main: its position and the rest of the main's width.
void SideBranchSplit(ReaderInput& in, int at)
{
    // Rows that use this hold "sb" aside with position -1, because it may be stored only after the
    // comparison with the width.
    const double sb = in.Held(L"sb");
    auto& v = in.values;
    // With a width of 400 and "sb" 150 the pair becomes 150 and 250. When "sb" is missing, zero or
    // not below the width, both positions stay 0.
    if (sb != 0.0 && v[0] > sb) {
        v[static_cast<std::size_t>(at)] = RoundedToOneDecimal(sb);
        v[static_cast<std::size_t>(at + 1)] = RoundedToOneDecimal(v[0] - sb);
    }
}

void AfterTee5001(ReaderInput& in)
{
    in.values[6] = kNoOffset;
    Fill(in.values, {13, 14, 15, 16, 17, 18}, 25.0);
    SideBranchSplit(in, 19);
}

void AfterTee5002(ReaderInput& in)
{
    auto& v = in.values;
    Fill(v, {6, 7, 8}, kNoOffset);
    Fill(v, {16, 17, 18, 19, 20, 21}, 25.0);
    if (v[4] != 0.0)
        v[14] = RoundedToOneDecimal(v[4] * 0.5);
    SideBranchSplit(in, 22);
}

// Position 6 falls back to half of "wb" when "rib" is missing or not positive; position 7 becomes
// half of "wc", or stays 0 without it.
void AfterTee5004(ReaderInput& in)
{
    auto& v = in.values;
    Fill(v, {10, 11, 12, 13, 14, 15}, 25.0);
    if (v[6] <= 0.0)
        v[6] = v[2] * 0.5;
    if (v[4] > 0.0)
        v[7] = v[4] * 0.5;
}

// The row reads one width and height, so the second end copies the first.
void AfterDamper6001(ReaderInput& in)
{
    auto& v = in.values;
    v[2] = v[0];
    v[3] = v[1];
    Fill(v, {5, 6}, 25.0);
    if (in.LengthAbove0())
        v[4] = in.RoundedLength();
}

void AfterNothing(ReaderInput&) {}

void After7004(ReaderInput& in)
{
    Fill(in.values, {7, 8}, 25.0);
    if (in.LengthAbove0())
        in.values[4] = in.RoundedLength();
}

void After7005(ReaderInput& in)
{
    auto& v = in.values;
    for (std::size_t p : {6u, 7u})
        if (v[p] <= 0.0)
            v[p] = 25.0;
    Fill(v, {9, 10}, 25.0);
    if (in.LengthAbove0())
        v[5] = in.RoundedLength();
}

void AfterOffset8001(ReaderInput& in)
{
    auto& v = in.values;
    v[6] = 50.0;
    if (v[7] <= 0.0)
        v[7] = 25.0;
    v[8] = 25.0;
    // A missing length differs from a length of zero here: without one, position 3 keeps "na" as
    // read.
    if (!in.length)
        return;
    if (*in.length > 0.0) {
        v[3] = in.RoundedLength();
    } else if (*in.length == 0.0) {
        // A measured length of exactly zero switches to the given values: "na" is doubled, 150
        // becoming 300, and the held "sb" and "zb" are stored. A negative length changes nothing.
        v[3] = RoundedToOneDecimal(v[3] * 2.0);
        v[4] = in.Held(L"sb");
        v[5] = in.Held(L"zb");
    }
}

void AfterRoundElbow11001(ReaderInput& in) { in.values[5] = in.values[0]; }

void AfterRoundBranch13002(ReaderInput& in)
{
    auto& v = in.values;
    for (std::size_t p : {2u, 3u, 4u, 5u})
        if (v[p] <= 0.0)
            v[p] = 25.0;
    // Written without testing the length, so a call without one puts 0 here.
    v[7] = in.RoundedLength();
}

void AfterRoundTee15001(ReaderInput& in)
{
    auto& v = in.values;
    // Also written for code 15004, for which ReadFittingParameters replaces it afterwards.
    v[7] = 90.0;
    for (std::size_t p : {5u, 6u})
        if (v[p] <= 0.0)
            v[p] = 25.0;
}

void AfterRoundDamper16001(ReaderInput& in)
{
    in.values[1] = RoundedToOneDecimal(in.values[1] * 2.0);
}

const std::vector<FittingReader>& Readers()
{
    // Built once, on the first call, and constant from then on, so the pointers ReaderOf returns
    // stay valid. Adding a code means adding a row; a code listed twice would use the first row.
    static const std::vector<FittingReader> readers = {
        {{1001, 1002}, 12,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"la", 4}, {L"lb", 5}, {L"ri", 6},
          {L"ra", 7}},
         AfterElbow1001},
        {{1003}, 12,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"ri", 6}, {L"ra", 7}},
         AfterElbow1003},
        {{1007}, 13,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"ri", 4}, {L"ra", 5}, {L"tw", 11}},
         AfterElbow1007},
        {{1009}, 12,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"la", 7}, {L"lb", 8}, {L"ri", 9}},
         AfterElbow1009},
        {{2001, 2004}, 13,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"na", 4}, {L"nb", 5}, {L"la", 8},
          {L"za", 10}},
         AfterBranch2001},
        {{2002}, 19,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"wc", 4}, {L"hc", 5}, {L"na", 6},
          {L"nb", 7}, {L"nc", 8}, {L"za", 9}, {L"la", 16}},
         AfterBranch2002},
        {{3001}, 3, {{L"wa", 0}, {L"ha", 1}, {L"spal", 2}}, AfterNothing},
        {{3002}, 12,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"na", 6}, {L"nb", 7}},
         AfterReducer3002},
        {{3003}, 12,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"na", 6}, {L"nb", 7}},
         AfterReducer3003},
        {{4001}, 28,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"wc", 4}, {L"hc", 5}, {L"wd", 6},
          {L"hd", 7}, {L"rb", 10}, {L"rd", 11}, {L"rib", 14}, {L"rid", 15}},
         AfterCross4001},
        {{5001}, 21,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"wc", 4}, {L"hc", 5}, {L"lx", 8},
          {L"rb", 11}, {L"rib", 12}, {L"sb", -1}},
         AfterTee5001},
        {{5002}, 24,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"wc", 4}, {L"hc", 5}, {L"rb", 11},
          {L"rc", 12}, {L"rib", 13}, {L"lx", 18}, {L"sb", -1}},
         AfterTee5002},
        {{5004}, 17,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"wc", 4}, {L"hc", 5}, {L"rib", 6}},
         AfterTee5004},
        {{6001}, 8, {{L"wa", 0}, {L"ha", 1}, {L"fg", 7}}, AfterDamper6001},
        {{7002, 7003}, 4, {{L"la", 0}, {L"wa", 1}, {L"ha", 2}, {L"fg", 3}}, AfterNothing},
        {{7004}, 10, {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}}, After7004},
        {{7005}, 11,
         {{L"wa", 0}, {L"ha", 1}, {L"wb", 2}, {L"hb", 3}, {L"na", 6}, {L"nb", 7}},
         After7005},
        {{7006}, 13,
         {{L"wb", 2}, {L"hb", 3}, {L"wa", 7}, {L"ha", 8}, {L"lb", 11}, {L"nb", 12}},
         AfterNothing},
        {{8001}, 9,
         {{L"wa", 0}, {L"ha", 1}, {L"db", 2}, {L"na", 3}, {L"nb", 7}, {L"sb", -1}, {L"zb", -1}},
         AfterOffset8001},
        {{11001}, 7, {{L"da", 0}, {L"db", 1}, {L"ra", 6}}, AfterRoundElbow11001},
        {{13001}, 8, {{L"da", 0}, {L"db", 1}, {L"spal", 7}}, AfterNothing},
        {{13002}, 8, {{L"da", 0}, {L"db", 1}, {L"na", 2}, {L"nb", 3}}, AfterRoundBranch13002},
        {{15001, 15004}, 9,
         {{L"da", 0}, {L"db", 1}, {L"nb", 3}, {L"nc", 4}, {L"lb", 5}, {L"lc", 6}, {L"dc", 8}},
         AfterRoundTee15001},
        {{16001}, 3, {{L"da", 0}, {L"na", 1}, {L"fg", 2}}, AfterRoundDamper16001},
        {{17001}, 19,
         {{L"da", 0}, {L"cpn", 1}, {L"cp1", 2}, {L"cp2", 3}, {L"cp3", 4}, {L"cp4", 5},
          {L"cp5", 6}, {L"cp6", 7}, {L"cp7", 8}, {L"cp8", 9}, {L"cp9", 10}, {L"cp10", 11},
          {L"fg", 12}, {L"insx", 13}, {L"insy", 14}, {L"insz", 15}, {L"a2ang", 16},
          {L"vsno", 17}, {L"inang", 18}},
         AfterNothing},
    };
    return readers;
}

const FittingReader* ReaderOf(int code)
{
    for (const FittingReader& reader : Readers())
        for (int c : reader.codes)
            if (c == code)
                return &reader;
    return nullptr;
}

// Compares the whole text, so "la" does not match "lab". The size test also keeps the loop within
// both strings.
bool SameKey(const std::wstring& element, const wchar_t* key)
{
    const std::wstring k = key;
    if (element.size() != k.size())
        return false;
    for (std::size_t i = 0; i < k.size(); ++i)
        if (std::towlower(element[i]) != std::towlower(k[i]))
            return false;
    return true;
}

// The walk: a known key makes its position pending, the next element fills it.
void WalkTextList(const FittingReader& reader, const host::StringList& list, ReaderInput& in)
{
    const KeyPosition* pending = nullptr;
    // Starts at 1 to pass over the code text; an empty list skips the loop.
    for (std::size_t i = 1; i < list.size(); ++i) {
        // The element after a known key is taken as its number whatever it says. A repeated key
        // overwrites the earlier number, and a key at the very end of the list stores nothing.
        if (pending) {
            const double number = ApiComn_atof(list[i].c_str());
            if (pending->position < 0)
                in.held[pending->key] = number;
            else
                in.values[static_cast<std::size_t>(pending->position)] = number;
            pending = nullptr;
            continue;
        }
        // An unknown key is passed over one element at a time, so its value is tested as a key as
        // well. In "wa", "400", "xx", "7", "ha", "200" both "xx" and "7" match nothing and "ha" is
        // still read.
        for (const KeyPosition& key : reader.keys)
            if (SameKey(list[i], key.key)) {
                pending = &key;
                break;
            }
    }
}

}  // namespace

void ResetValueList(std::vector<double>& values, std::size_t count)
{
    values.assign(count, 0.0);
}

double RoundedToOneDecimal(double value)
{
    return ApiComn_atof(TrimNumberText(KxComn_RealFormat(value, 1, 1)).c_str());
}

bool HasFittingParameterReader(int code) { return ReaderOf(code) != nullptr; }

void ReadFittingParameters(int code, const host::StringList& list, std::vector<double>& values,
                           std::optional<double> length, const ConnectLengthSource& connectLength)
{
    // The lookup comes before the reset, which is why an unknown code leaves the caller's list as
    // it was.
    const FittingReader* reader = ReaderOf(code);
    if (!reader)
        return;
    ResetValueList(values, reader->count);
    ReaderInput in{values, {}, length, connectLength};
    WalkTextList(*reader, list, in);
    reader->after(in);
    // Has to follow the after function, since 15004 shares the row of 15001 and that function has
    // just written 90.
    if (code == 15004)
        values[7] = 45.0;
}

}  // namespace kxifc

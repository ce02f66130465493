// The names a cable-rack symbol takes between plan and section.
#include "tarvo/rack/rack_section_names.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/rack/rack_piece_params.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string_view>

namespace tarvo::rack {

namespace {

constexpr int kCounterWidth = 4;

bool Begins(const std::wstring& name, std::wstring_view prefix)
{
    // The prefixes passed in end with their hyphen, so "RBL-" does not match a name such as
    // "RBL4-0001".
    return host::StartsWithCaseless(name, prefix);
}

bool BeginsAny(const std::wstring& name, std::initializer_list<std::wstring_view> prefixes)
{
    for (const std::wstring_view prefix : prefixes)
        if (Begins(name, prefix))
            return true;
    return false;
}

// One letter at one angle.
struct Direction {
    wchar_t letter;
    int angle;
};

// Angles are compared exactly, so one that is not a quarter turn, such as 45, is in none of the
// tables.
bool Holds(std::initializer_list<Direction> directions, wchar_t letter, int angle)
{
    for (const Direction& d : directions)
        if (d.letter == letter && d.angle == angle)
            return true;
    return false;
}

// A letter and angle with the prefix it gives.
struct DirectionName {
    wchar_t letter;
    int angle;
    const wchar_t* prefix;
};

// Null tells the caller to use its own default prefix.
const wchar_t* Lookup(std::initializer_list<DirectionName> table, wchar_t letter, int angle)
{
    for (const DirectionName& row : table)
        if (row.letter == letter && row.angle == angle)
            return row.prefix;
    return nullptr;
}

// Vertical elbows and slope symbols: a slope symbol where the view shows the rise, else an
// elbow. Types 3 and 5 see the rise one way, 4 and 6 the other.
std::wstring VerticalElbowPrefix(wchar_t letter, int type, int angle)
{
    // For the same letter and angle the second table gives the opposite of the first. In both, A
    // and C have rows at 90 and 270 only, B and D at 0 and 180 only.
    static constexpr std::initializer_list<DirectionName> kTypes35 = {
        {L'A', 90, L"RBSLD"}, {L'A', 270, L"RBSLU"}, {L'B', 0, L"RBSLU"}, {L'B', 180, L"RBSLD"},
        {L'C', 90, L"RBSLU"}, {L'C', 270, L"RBSLD"}, {L'D', 0, L"RBSLD"}, {L'D', 180, L"RBSLU"}};
    static constexpr std::initializer_list<DirectionName> kTypes46 = {
        {L'A', 90, L"RBSLU"}, {L'A', 270, L"RBSLD"}, {L'B', 0, L"RBSLD"}, {L'B', 180, L"RBSLU"},
        {L'C', 90, L"RBSLD"}, {L'C', 270, L"RBSLU"}, {L'D', 0, L"RBSLU"}, {L'D', 180, L"RBSLD"}};
    const wchar_t* found = nullptr;
    if (type == 3 || type == 5)
        found = Lookup(kTypes35, letter, angle);
    else if (type == 4 || type == 6)
        found = Lookup(kTypes46, letter, angle);
    // The elbow also serves view types 1 and 2 and a missing letter: letter A with type 3 gives
    // RBSLD at 90 but RBL at 0.
    return found != nullptr ? found : L"RBL";
}

// Level elbows: a falling slope symbol, rising where the view type looks the other way.
std::wstring LevelElbowPrefix(wchar_t letter, int type, int angle)
{
    // Each letter rises at two neighbouring angles. One of them is in both lists (A 270, B 0, C
    // 90, D 180), so there the two types agree; at 180 letter A rises for type 1 and falls for
    // type 2.
    static constexpr std::initializer_list<Direction> kType1 = {
        {L'A', 180}, {L'A', 270}, {L'B', 0},  {L'B', 270},
        {L'C', 0},   {L'C', 90},  {L'D', 90}, {L'D', 180}};
    static constexpr std::initializer_list<Direction> kType2 = {
        {L'A', 0},  {L'A', 270}, {L'B', 0},   {L'B', 90},
        {L'C', 90}, {L'C', 180}, {L'D', 180}, {L'D', 270}};
    const bool rising =
        (type == 1 && Holds(kType1, letter, angle)) || (type == 2 && Holds(kType2, letter, angle));
    return rising ? L"RBSLU" : L"RBSLD";
}

// Riser tees: a level tee where the view looks along the riser, else a riser tee by direction.
std::wstring RiserTeePrefix(wchar_t letter, int type, int angle)
{
    // The angles tested here are those the tables below leave out for the same letters, so the
    // early return hides none of their rows. Types 5 and 6 have no table and end at RBST9 when the
    // view is not along the riser.
    const bool alongAC = (letter == L'A' || letter == L'C') && (angle == 0 || angle == 180);
    const bool alongBD = (letter == L'B' || letter == L'D') && (angle == 90 || angle == 270);
    if (type >= 3 && type <= 6 && (alongAC || alongBD))
        return L"RBT9";
    static constexpr std::initializer_list<DirectionName> kType3 = {
        {L'A', 90, L"RBSTD"}, {L'A', 270, L"RBSTU"}, {L'B', 0, L"RBSTU"}, {L'B', 180, L"RBSTD"},
        {L'C', 90, L"RBSTU"}, {L'C', 270, L"RBSTD"}, {L'D', 0, L"RBSTD"}, {L'D', 180, L"RBSTU"}};
    static constexpr std::initializer_list<DirectionName> kType4 = {
        {L'A', 90, L"RBSTU"}, {L'A', 270, L"RBSTD"}, {L'B', 0, L"RBSTU"}, {L'B', 180, L"RBSTD"},
        {L'C', 90, L"RBSTD"}, {L'C', 270, L"RBSTU"}, {L'D', 0, L"RBSTD"}, {L'D', 180, L"RBSTU"}};
    const wchar_t* found = nullptr;
    if (type == 3)
        found = Lookup(kType3, letter, angle);
    else if (type == 4)
        found = Lookup(kType4, letter, angle);
    return found != nullptr ? found : L"RBST9";
}

// Straight pieces show as riser stands where the view looks along them.
bool StraightShowsAsStand(const std::wstring& letterText, wchar_t letter, int angle)
{
    // An empty text means no view letter and gives a stand. A text of several characters arrives
    // as the letter '\0', matches no row and leaves the symbol as it is, which is why both forms
    // are passed in.
    if (letterText.empty())
        return true;
    return Holds({{L'A', 90},
                  {L'A', 270},
                  {L'B', 0},
                  {L'B', 180},
                  {L'C', 90},
                  {L'C', 270},
                  {L'D', 0},
                  {L'D', 180}},
                 letter, angle);
}

}  // namespace

void MapRackSymbolToSectionName(const std::wstring& name, const std::wstring& letterText,
                                int viewType, double angleDeg, std::wstring& result)
{
    // The result is emptied before name is read, so the two must not be the same string.
    result.clear();
    // Rounding comes before normalising: 359.6 becomes 360 and then 0, which the tables know.
    const int angle = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(angleDeg)));
    const wchar_t letter = letterText.size() == 1 ? letterText[0] : L'\0';
    const std::size_t hyphen = name.find(L'-');
    // The hyphen stays in the suffix, so a prefix can be joined to it directly: "RB45L-0012"
    // becomes "RBL4-0012". Since each prefix tested below ends at the first hyphen, a name can
    // match one branch at most and their order does not matter.
    const std::wstring suffix = hyphen == std::wstring::npos ? L"" : name.substr(hyphen);
    if (BeginsAny(name, {L"RB90L-", L"RBSLU-", L"RBSLD-", L"RB90LU-", L"RB90LD-", L"RBSL9-"}))
        result = VerticalElbowPrefix(letter, viewType, angle) + suffix;
    else if (BeginsAny(name, {L"RBL-", L"RBL9-"}))
        result = LevelElbowPrefix(letter, viewType, angle) + suffix;
    else if (Begins(name, L"RB45L-"))
        result = L"RBL4" + suffix;
    else if (Begins(name, L"RBL4-"))
        result = L"RB45L" + suffix;
    else if (BeginsAny(name, {L"RBT-", L"RBT9-"}))
        result = L"RBST9" + suffix;
    else if (BeginsAny(name, {L"RBSTU-", L"RBSTD-", L"RBST9-"}))
        result = RiserTeePrefix(letter, viewType, angle) + suffix;
    else if (Begins(name, L"RB45T-"))
        result = L"RBT4" + suffix;
    else if (BeginsAny(name, {L"RT-", L"RTM-"}))
        result = StraightShowsAsStand(letterText, letter, angle) ? L"RBS" + suffix : name;
    else if (Begins(name, L"RBS-"))
        result = L"RTM" + suffix;
    else
        result = name;
}

namespace {

// Null means that no rule applies, and the caller then leaves its result alone. Angles are
// compared exactly and are not normalised here, so 360 or -90 matches no quarter turn.
const wchar_t* FittingSectionPrefix(host::ObjectId sectionPiece, const std::wstring& name, int view,
                                    int angle)
{
    if (BeginsAny(name, {L"RBL-", L"RB45L-"})) {
        std::wstring bend;
        (void)GetRackPartParam(sectionPiece, L"A2:", bend);
        // Anything that does not read as exactly 90 counts as a forty-five, whatever the angle of
        // the fitting.
        if (host::WtoF(bend) != 90.0)
            return view == 1 || view == 2 ? L"RB45L" : nullptr;
        // Both views give RBSLU at 90 and RBSLD at 270; they are opposite at 0 and 180.
        if (view == 1)
            return angle == 0 || angle == 90      ? L"RBSLU"
                   : angle == 180 || angle == 270 ? L"RBSLD"
                                                  : nullptr;
        if (view == 2)
            return angle == 0 || angle == 270    ? L"RBSLD"
                   : angle == 90 || angle == 180 ? L"RBSLU"
                                                 : nullptr;
        return nullptr;
    }
    if (Begins(name, L"RBT-")) {
        if (view != 1 && view != 2)
            return nullptr;
        // Sideways tees look the same in both views, while at 0 and 180 the two views swap up and
        // down.
        if (angle == 90 || angle == 270)
            return L"RBSTR";
        if (angle == 0)
            return view == 1 ? L"RBSTU" : L"RBSTD";
        if (angle == 180)
            return view == 1 ? L"RBSTD" : L"RBSTU";
        return nullptr;
    }
    struct Rename {
        std::wstring_view from;
        const wchar_t* to;
    };
    static constexpr Rename kRenames[] = {{L"RBTH-", L"RBSTH"},
                                          {L"RBTD-", L"RBSTN"},
                                          {L"RBHP-", L"RBHP"},
                                          {L"RBSLU-", L"RBSLU"},
                                          {L"RBSLD-", L"RBSLD"}};
    // These renames stand outside the view and angle tests and so apply in every view.
    for (const Rename& rename : kRenames)
        if (Begins(name, rename.from))
            return rename.to;
    return nullptr;
}

}  // namespace

void ChooseRackFittingSectionName(host::ObjectId sectionPiece, const std::wstring& partName,
                                  int viewNumber, double angleDeg, std::wstring& result)
{
    // The cast drops the fraction instead of rounding: 90.4 is looked up as 90, but 89.9 as 89,
    // which has no row.
    const wchar_t* prefix =
        FittingSectionPrefix(sectionPiece, partName, viewNumber, static_cast<int>(angleDeg));
    if (prefix == nullptr)
        return;
    result = prefix;
    // The bare prefix is already in result, so it remains if the search offers neither a free name
    // nor a candidate.
    const hostutil::BlockNameSearch search = hostutil::SearchFreeBlockName(result, kCounterWidth);
    if (search.freeName)
        result = *search.freeName;
    else if (!search.firstCandidate.empty())
        result = search.firstCandidate;
}

}  // namespace tarvo::rack

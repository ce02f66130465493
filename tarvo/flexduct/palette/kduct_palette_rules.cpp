// The flexible-duct palette's window-free rules.
#include "tarvo/flexduct/palette/kduct_palette_rules.h"

#include "tarvo/flexduct/palette/kduct_palette_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/base/text_file.h"

#include <cmath>
#include <optional>

namespace tarvo::flexduct {
namespace {

namespace ids = palette_ids;

// Computes the palette's texts and choices from its arguments and constant tables, keeping no
// state between calls. Numbers arrive as field text, are parsed, worked on and formatted back to
// text. The riser rules depend on each other: RiserConnectFolder ends its path in one of the
// category names of kFlexRiserChoices, DisplayTitle converts the file title, and
// RiserConnectChoice looks up the two together. The line-type reader is the one rule here that
// opens a file.
constexpr const wchar_t* kFlexStartDiameters[] = {
    L"10",  L"13",  L"15",  L"16",  L"20",  L"25",  L"30",  L"32",  L"40",  L"50",  L"65",  L"75",
    L"80",  L"100", L"125", L"150", L"175", L"200", L"225", L"250", L"300", L"350", L"400", L"450"};
constexpr const wchar_t* kFlexStartLevels[] = {
    L"4250", L"4000", L"3800", L"3500", L"3400", L"3300", L"3200", L"3100", L"3000", L"2850",
    L"2700", L"2600", L"2500", L"2450", L"2300", L"2200", L"2100", L"2000", L"1500", L"1200",
    L"1100", L"1000", L"950",  L"900",  L"850",  L"800",  L"750",  L"700",  L"650",  L"600",
    L"550",  L"500",  L"450",  L"400",  L"350",  L"300",  L"200",  L"100",  L"0",    L"-300",
    L"-350", L"-400", L"-425", L"-450", L"-500", L"-550", L"-600", L"-650", L"-700", L"-750",
    L"-800", L"-850", L"-900", L"-1000", L"-1100", L"-1200", L"-1250", L"-1300", L"-1350",
    L"-1400", L"-1500", L"-2000"};
constexpr const wchar_t* kFlexStartRadii[] = {L"150", L"200", L"300", L"400", L"500"};

constexpr wchar_t kTop[] = L"上端";
constexpr wchar_t kCentre[] = L"中心";
constexpr wchar_t kBottom[] = L"下端";

struct FlexRiserChoiceRow {
    const wchar_t* category;
    const wchar_t* title;
    int mode;
    const wchar_t* label;
};
// Mode numbers are unique only within a category: 1 is 下端合わせ under 角直付 but チーズ under 角二又. The
// category texts must stay equal to the last folder names in RiserConnectFolder, or no choice
// matches.
constexpr FlexRiserChoiceRow kFlexRiserChoices[] = {
    {L"角直付", L"下向きエルボー", 0, L"上"}, {L"角直付", L"下端合わせ", 1, L"中"},
    {L"角直付", L"中心合わせ", 2, L"中"},     {L"角直付", L"上端合わせ", 3, L"中"},
    {L"角直付", L"上向きエルボー", 4, L"下"}, {L"角二又", L"下向きエルボー", 0, L"上"},
    {L"角二又", L"チーズ", 1, L"中"},         {L"角二又", L"上向きエルボー", 2, L"下"},
    {L"丸", L"下向きエルボー", 0, L"上"},     {L"丸", L"片分岐立下り", 1, L"中"},
    {L"丸", L"片分岐立上り", 2, L"中"},       {L"丸", L"上向きエルボー", 3, L"下"},
};

constexpr int kRiserConnectModes = 60;

int FlexRoundedAway(double value)
{
    // Negative values are mirrored so that halves move away from zero on both sides: 2.5 gives 3
    // and -2.5 gives -3.
    return static_cast<int>(value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

// Where the duct's reference lies above its bottom, in halves of H: 0 bottom, 1 centre, 2 top.
std::optional<int> FlexReferenceHalves(const std::wstring& reference)
{
    if (reference == kBottom)
        return 0;
    if (reference == kCentre)
        return 1;
    if (reference == kTop)
        return 2;
    // Any other text has no position, which makes LevelForReference leave the level where it is.
    return std::nullopt;
}

}  // namespace

host::StringList StartDiameters(bool ormund)
{
    host::StringList items;
    if (ormund)
        items.push_back(L"0");
    for (const wchar_t* item : kFlexStartDiameters)
        items.push_back(item);
    return items;
}

host::StringList StartLevels()
{
    return {std::begin(kFlexStartLevels), std::end(kFlexStartLevels)};
}

host::StringList StartSideSizes()
{
    host::StringList items;
    // This loop gives 97 entries and the next adds 2550, 2600 and 2650, so the list has 100.
    for (int size = 100; size <= 2500; size += 25)
        items.push_back(host::Format(L"%d", size));
    for (int size = 2550; size <= 2650; size += 50)
        items.push_back(host::Format(L"%d", size));
    return items;
}

host::StringList StartRadii()
{
    return {std::begin(kFlexStartRadii), std::end(kFlexStartRadii)};
}

std::wstring LevelAfterBend(const std::wstring& level, const std::wstring& radius, int direction)
{
    // With radius 150 the step is 500, so level 2700 becomes 3200 going up and 2200 going down. A
    // direction of 0 counts as up.
    const double step = 2.0 * host::WtoF(radius.c_str()) + 200.0;
    const double value = host::WtoF(level.c_str()) + (direction < 0 ? -step : step);
    return host::Format(L"%d", FlexRoundedAway(value));
}

std::wstring LevelForReference(const std::wstring& from, const std::wstring& to,
                               const std::wstring& level, const std::wstring& depth)
{
    const auto before = FlexReferenceHalves(from);
    const auto after = FlexReferenceHalves(to);
    const double fl = host::WtoF(level.c_str());
    // The value stays, but its text is still rewritten by "%g", so "2700.0" comes back as "2700".
    if (!before || !after)
        return host::Format(L"%g", fl);
    const double halfDepth = host::WtoF(depth.c_str()) / 2.0;
    // From 下端 to 上端 at depth 300 the shift is 2 * 150, so 2700 becomes 3000; the reverse change
    // subtracts the same amount.
    return host::Format(L"%g", fl + (*after - *before) * halfDepth);
}

std::wstring WholeNumberText(const std::wstring& text)
{
    const double value = host::WtoF(text.c_str());
    // A whole value returns the caller's own text, with its spelling kept. Otherwise the cast cuts
    // toward zero: "12.7" gives "12" and "-12.7" gives "-12".
    if (value == std::trunc(value))
        return text;
    return host::Format(L"%d", static_cast<int>(value));
}

std::wstring NormalisedOnLeave(int controlId, const std::wstring& text, bool ormund)
{
    const int whole = host::WtoI(text.c_str());
    switch (controlId) {
        case ids::kDiameterList:
            // Zero is accepted as a diameter and only negatives are replaced, whereas width, depth
            // and radius replace zero as well.
            return whole < 0 ? std::wstring(ormund ? L"0" : L"150") : host::Format(L"%d", whole);
        case ids::kFLList:
            // The level is parsed again as a floating value, so it keeps its fraction, and it has
            // no lower bound because levels below zero are valid.
            return host::Format(L"%g", host::WtoF(text.c_str()));
        case ids::kWidthList:
            return whole < 1 ? std::wstring(L"400") : host::Format(L"%d", whole);
        case ids::kDepthList:
            return whole < 1 ? std::wstring(L"300") : host::Format(L"%d", whole);
        case ids::kRadiusList:
            return whole < 1 ? std::wstring(L"1") : host::Format(L"%d", whole);
        default:
            return text;
    }
}

int NextRiserConnectMode(int mode)
{
    const int next = mode + 1;
    // Mode 59 gives 60 and wraps to 0; a mode below -1 also restarts at 0.
    return next >= kRiserConnectModes || next < 0 ? 0 : next;
}

bool RiserConnectChoice(const std::wstring& category, const std::wstring& title, int& mode,
                        std::wstring& label)
{
    for (const FlexRiserChoiceRow& row : kFlexRiserChoices) {
        // Both texts must match exactly, including case. The outputs are written only on a match,
        // so the caller's values survive a false result.
        if (category == row.category && title == row.title) {
            mode = row.mode;
            label = row.label;
            return true;
        }
    }
    return false;
}

std::wstring RiserConnectFolder(const std::wstring& systemFolder, bool rectangular,
                                int shapeIndex)
{
    std::wstring folder = systemFolder;
    // The separator is added only when absent, so "C:\sys" and "C:\sys\" give the same folder.
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    folder += L"立管接続\\ダクト\\";
    if (!rectangular)
        return folder + L"丸\\";
    // A negative index would land in 角二又 here, so the pop-up code turns it into 0 before calling.
    return folder + (shapeIndex == 0 ? L"角直付\\" : L"角二又\\");
}

std::wstring DisplayTitle(const host::StringList& tableFields, const std::wstring& title)
{
    // Each field that has a successor is compared, not just every second one, and the first match
    // wins. Writing i + 1 on the left keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < tableFields.size(); ++i)
        if (host::EqualCaseless(tableFields[i], title))
            return tableFields[i + 1];
    return title;
}

void ReadLineTypeTable(const std::wstring& path, host::StringList& names,
                       host::StringList& patterns)
{
    // Clearing before the open means a failed read does not leave entries from an earlier table.
    names.clear();
    patterns.clear();
    host::TextFile file;
    if (file.Open(path, L"r") != host::Status::Ok)
        return;
    // Lines are read up to 520 characters, as the table's writers keep them.
    constexpr std::size_t kLineLimit = 520;
    std::optional<std::wstring> pending;
    while (auto line = file.ReadLine()) {
        std::wstring text = line->substr(0, kLineLimit);
        while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n'))
            text.pop_back();
        // The asterisk is dropped and the rest trimmed, so "*ABC " is held as "ABC". A second name
        // line directly after it replaces the first.
        if (!text.empty() && text.front() == L'*') {
            pending = host::Trim(std::wstring_view(text).substr(1));
            continue;
        }
        // Name and pattern are added together, which keeps the two lists the same length and
        // paired by index.
        if (pending && !text.empty() && text.front() == L'A') {
            names.push_back(*pending);
            patterns.push_back(text);
        }
        // The pattern must be on the very next line: a blank or other line in between drops the
        // name.
        pending.reset();
    }
}

}  // namespace tarvo::flexduct

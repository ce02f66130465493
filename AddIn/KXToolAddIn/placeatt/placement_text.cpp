/*
 * Holds the ordering, text and geometry rules of placement, separate from the entities they are
 * applied to. RenumberDisplayOrder keeps the numbers in step with the selection, and
 * PlacementOrder sorts the rows by them. The drag takes its contents, menu and text position from
 * PlacementContents, PlacementKeywords and TextAlongLeader. Settings are read and written
 * unscaled; the drag multiplies by the scale.
 */
#include "AddIn/KXToolAddIn/placeatt/placement_text.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxtool {

namespace {

constexpr wchar_t kLeaderSection[] = L"引出線";
constexpr wchar_t kParagraph[] = L"\\P";

double ReadSetting(const wchar_t* key, double fallback)
{
    std::wstring text;
    // An empty entry counts as missing, so it gives the fallback and not a size of 0.
    if (KxComn_readConfig(text, L"KxConfig.ini", kLeaderSection, key) != 0 || text.empty())
        return fallback;
    return host::WtoF(text);
}

}  // namespace

SeparatorSetting ParseSeparatorSetting(const std::wstring& value)
{
    SeparatorSetting setting;
    setting.on = value.find(L"ON") != std::wstring::npos;
    // The last comma is the divider, so the separator may itself contain commas: "/,ON" gives "/"
    // and "a,b,ON" gives "a,b". A plain "ON" has no comma and keeps ",".
    const std::size_t comma = value.rfind(L',');
    const std::wstring before =
        comma == std::wstring::npos ? std::wstring() : value.substr(0, comma);
    setting.separator = before.empty() ? L"," : before;
    return setting;
}

LeaderSettings ReadLeaderSettings()
{
    LeaderSettings settings;
    settings.dotSize = ReadSetting(L"黒丸サイズ", settings.dotSize);
    settings.textHeight = ReadSetting(L"文字高さ", settings.textHeight);
    return settings;
}

bool WriteLeaderSetting(const wchar_t* key, double value)
{
    const std::wstring text = host::Format(L"%.*g", 15, value);
    return KxComn_writeConfig(kLeaderSection, key, text.c_str(), L"KxConfig.ini") != 0;
}

std::vector<int> PlacementOrder(const std::vector<int>& selectedLastFirst,
                                const std::vector<std::wstring>& orderNumbers, bool byDisplayOrder)
{
    std::vector<int> rows = selectedLastFirst;
    if (!byDisplayOrder)
        return rows;
    // A row outside the column counts as 0 and therefore sorts ahead of the numbered rows.
    auto number = [&](int row) {
        return row >= 0 && row < static_cast<int>(orderNumbers.size())
                   ? host::WtoI(orderNumbers[static_cast<std::size_t>(row)])
                   : 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return number(a) < number(b); });
    return rows;
}

void RenumberDisplayOrder(std::vector<std::wstring>& orderNumbers,
                          const std::vector<bool>& selected, int changedRow, bool becameSelected)
{
    const int count = static_cast<int>(std::min(orderNumbers.size(), selected.size()));
    for (int row = 0; row < count; ++row) {
        const int own = host::WtoI(orderNumbers[static_cast<std::size_t>(row)]);
        if (selected[static_cast<std::size_t>(row)] || own == 0)
            continue;
        orderNumbers[static_cast<std::size_t>(row)].clear();
        // Closes the gap so the numbers stay consecutive: with 1, 2, 3 in three rows, deselecting
        // the first leaves it empty and the others become 1 and 2.
        for (int other = 0; other < count; ++other) {
            const int number = host::WtoI(orderNumbers[static_cast<std::size_t>(other)]);
            if (other != row && number > own)
                orderNumbers[static_cast<std::size_t>(other)] = std::to_wstring(number - 1);
        }
    }
    // Runs after the gaps are closed. The count includes the changed row, so selected must already
    // show it: with two rows numbered, a third gets 3.
    if (becameSelected && changedRow >= 0 && changedRow < count)
        orderNumbers[static_cast<std::size_t>(changedRow)] =
            std::to_wstring(std::count(selected.begin(), selected.begin() + count, true));
}

std::wstring PlacementContents(const std::vector<std::wstring>& titles,
                               const std::vector<std::wstring>& values, int namesFlag, int joinMode,
                               const std::wstring& separator)
{
    std::wstring contents;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Goes between items only, never after the last. A joinMode of 0 gives paragraphs, just as
        // a positive one does.
        if (i > 0)
            contents += joinMode < 0 ? separator : kParagraph;
        if (namesFlag > 0 && i < titles.size())
            contents += titles[i] + L"=";
        contents += values[i];
    }
    return contents;
}

// The labels have to fit the state at the start of the drag: names off, values joined in one line
// when the separator is on, and the arrow head.
std::vector<std::pair<std::wstring, std::wstring>> PlacementKeywords(bool withLeader,
                                                                     bool separatorOn,
                                                                     bool dotBlock)
{
    std::vector<std::pair<std::wstring, std::wstring>> keywords = {{L"T", L"項目名を付加する(T)"},
                                                                   {L"H", L"文字高さ(H)"}};
    if (withLeader)
        keywords.emplace_back(L"D", separatorOn ? L"サイズ(D)" : L"黒丸サイズ(D)");
    if (separatorOn) {
        keywords.emplace_back(L"SM", L"複行(SM)");
        if (withLeader && dotBlock)
            keywords.emplace_back(L"AR", L"黒丸(AR)");
    }
    return keywords;
}

TextPlace TextAlongLeader(const host::Point3d& from, const host::Point3d& cursor, double textWidth,
                          double scale)
{
    double angleDeg = std::atan2(cursor.y - from.y, cursor.x - from.x) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees; the shift to 0 to 360 lets one range test find the leftward
    // directions.
    if (angleDeg < 0.0)
        angleDeg += 360.0;
    TextPlace place;
    host::Point3d reference = cursor;
    // Exactly 90 keeps its angle, while 270 is turned to 90, so vertical text reads upwards either
    // way.
    if (angleDeg > 90.0 && angleDeg <= 270.0) {
        place.rotationDeg = angleDeg - 180.0;  // leftwards: the text starts at the cursor
    } else {
        // Rightwards the text has to end at the cursor, so its start moves back by its width. From
        // (0,0) to (10,0) with width 4 and scale 5, the reference is (6,0) and the lifted location
        // (6,1).
        place.rotationDeg = angleDeg;
        const double rad = angleDeg * std::numbers::pi / 180.0;
        reference = host::Point3d(cursor.x - textWidth * std::cos(rad),
                                  cursor.y - textWidth * std::sin(rad), cursor.z);
    }
    // Lifted off the leader line by a fifth of the scale, at right angles to the text.
    const double up = (place.rotationDeg + 90.0) * std::numbers::pi / 180.0;
    place.location = host::Point3d(reference.x + scale / 5.0 * std::cos(up),
                                   reference.y + scale / 5.0 * std::sin(up), reference.z);
    return place;
}

}  // namespace kxtool

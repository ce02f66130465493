/*
 * Edits a pattern's fixed table of a hundred rows and the list of patterns in place, and turns a
 * refusal into the palette's message. Each edit checks its preconditions before it changes
 * anything, so a refused edit leaves the table or list as it was. Row edits shift or swap contents
 * and keep the table's size; pattern edits also keep the list's current index in step with the
 * vector.
 */
#include "AddIn/WireMark/palette/pattern_editing.h"

#include "host/base/text.h"

#include <algorithm>

namespace wiremark {

const wchar_t* RefusalMessage(EditRefusal refusal)
{
    switch (refusal) {
        case EditRefusal::RowsFull:
            return L"これ以上挿入出来ません。";
        case EditRefusal::NoRowSelected:
            return L"項目が選択されていません。";
        case EditRefusal::PatternsFull:
            return L"これ以上登録できません。";
        case EditRefusal::NameTaken:
            return L"入力したパターン名は既に存在します。";
        case EditRefusal::LastPattern:
            return L"最後のパターンは削除出来ません。";
        case EditRefusal::None:
            break;
    }
    return L"";
}

EditRefusal InsertRow(WiringPattern& pattern, int row)
{
    // This test comes first, so a full table answers RowsFull even when no row is selected.
    if (!pattern.rows.back().IsEmpty())
        return EditRefusal::RowsFull;
    if (row < 0 || row >= kPatternRowCount)
        return EditRefusal::NoRowSelected;
    // Row 100 is empty, so moving the whole tail down one place moves exactly the rows up to the
    // last non-empty one.
    std::move_backward(pattern.rows.begin() + row, pattern.rows.end() - 1, pattern.rows.end());
    // A moved-from row still holds its linetype number, so it has to be reset. For row 99 the move
    // covers nothing and this line alone acts.
    pattern.rows[row] = PatternRow{};
    return EditRefusal::None;
}

EditRefusal DeleteRow(WiringPattern& pattern, int row)
{
    if (row < 0 || row >= kPatternRowCount)
        return EditRefusal::NoRowSelected;
    // For row 97, rows 98 and 99 land on 97 and 98. For row 99 nothing moves and the reset of the
    // last row does the deletion.
    std::move(pattern.rows.begin() + row + 1, pattern.rows.end(), pattern.rows.begin() + row);
    pattern.rows.back() = PatternRow{};
    return EditRefusal::None;
}

int MoveRow(WiringPattern& pattern, int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= kPatternRowCount || to < 0 || to >= kPatternRowCount)
        return -1;
    std::swap(pattern.rows[row], pattern.rows[to]);
    return to;
}

EditRefusal AddPattern(PatternList& list, const std::wstring& name)
{
    if (static_cast<int>(list.patterns.size()) >= kMaxPatterns)
        return EditRefusal::PatternsFull;
    for (const WiringPattern& pattern : list.patterns)
        if (host::EqualCaseless(pattern.name, name))
            return EditRefusal::NameTaken;
    WiringPattern added;
    added.name = name;
    list.patterns.push_back(std::move(added));
    list.current = static_cast<int>(list.patterns.size()) - 1;
    return EditRefusal::None;
}

EditRefusal DeletePattern(PatternList& list, int index)
{
    // Tested before the index, so an empty list is answered with LastPattern too.
    if (list.patterns.size() <= 1)
        return EditRefusal::LastPattern;
    if (index < 0 || index >= static_cast<int>(list.patterns.size()))
        return EditRefusal::None;
    list.patterns.erase(list.patterns.begin() + index);
    // Deleting index 3 makes 2 current. Deleting 0 keeps 0, where the former second pattern now
    // stands.
    list.current = index > 0 ? index - 1 : 0;
    return EditRefusal::None;
}

}  // namespace wiremark

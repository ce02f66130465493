// The pattern editor's template: 372 by 266 dialog units, the project and pattern groups and
// the page above ten rows of cursor, tick and the nine pattern fields (drop-down lists but for the
// wire size and the remark, the conduit columns headed by their place boxes), the row and save
// buttons, the drawing commands, and the type, the note switches and the commands of other modules
// below.
#include "AddIn/OWireBundle/palette/main_dialog.h"
#include "AddIn/OWireBundle/palette/main_dialog_ids.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"

namespace owirebundle {

// Builds the whole layout from fixed dialog-unit coordinates and returns it by value; it reads no
// project or pattern, so texts such as the page caption are just starting values. The order of the
// add calls is the order of the controls, which also decides the tab order and where each radio
// group begins and ends.
host::DialogTemplate PatternEditorTemplate()
{
    using namespace host::style;
    namespace ids = editor_ids;
    const unsigned push = kButtonPush | kTabStop;
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    const unsigned group = kButtonGroupBox;
    // A child window without a frame of its own, so it needs a parent to sit in. The coordinates
    // below must stay inside 372 by 266; the rightmost controls end at 368.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"複数配線情報設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kChild,
                           .rectDlu = {0, 0, 372, 266}};
    // Group boxes go last, below the controls they frame, so that they never paint over them.
    std::vector<host::DialogItem> groups;
    // Takes a position and a size, but stores left, top, right and bottom: x 10 with width 76
    // becomes 10 to 86. A frame is recognised by its style being exactly the group box style, so a
    // frame given any extra flag would land among the ordinary controls.
    auto add = [&](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                   unsigned style = 0) {
        (style == group ? groups : t.items).push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Button", L"プロジェクト", 4, 1, 140, 29, group);
    add(ids::kProjectName, L"Edit", L"", 10, 11, 76, 12, edit | kEditReadOnly);
    add(ids::kOpenProject, L"Button", L"読込み", 89, 11, 26, 12, push);
    add(ids::kNewProject, L"Button", L"新規", 117, 11, 22, 12, push);
    add(-1, L"Button", L"パターン", 148, 1, 150, 29, group);
    // The height of a combo box covers its dropped list too; closed, it takes one line, so the 120
    // units do not collide with the rows below.
    add(ids::kPatternList, L"ComboBox", L"", 154, 11, 86, 120,
        kComboDropList | kVScroll | kTabStop);
    add(ids::kNewPattern, L"Button", L"新規", 243, 11, 24, 12, push);
    add(ids::kDeletePattern, L"Button", L"削除", 269, 11, 24, 12, push);
    // This frame has an id where the others pass -1, so that its caption with the page number can
    // be reached once the window exists.
    add(ids::kPageGroup, L"Button", L"Page:1", 302, 1, 66, 29, group);
    add(ids::kPreviousPage, L"Button", L"≪", 312, 11, 20, 13, push);
    add(ids::kNextPage, L"Button", L"≫", 338, 11, 20, 13, push);

    // Column headers over the nine fields: x and width per grid field 1 to 9.
    constexpr int kX[] = {0, 30, 68, 100, 148, 194, 232, 270, 308, 326};
    // Index 0 is padding, so that both tables are indexed by the field number directly. Each
    // column must end before the next starts: field 5 runs from 194 to 230 and field 6 starts at
    // 232.
    constexpr int kW[] = {0, 36, 30, 46, 44, 36, 36, 36, 16, 42};
    constexpr const wchar_t* kHeads[] = {L"",     L"工事区分", L"系統", L"盤名", L"配線ｻｲｽﾞ",
                                         L"屋内", L"屋外",     L"地中", L"ﾗｯｸ",  L"備考"};
    add(-1, L"Static", L"選択", 11, 34, 17, 9);
    constexpr int kPlaceBoxes[] = {ids::kPlaceIndoor, ids::kPlaceOutdoor, ids::kPlaceUnderground};
    for (int f = 1; f < ids::kFieldsPerRow; ++f) {
        // Fields 5 to 7 map to place boxes 0 to 2, so field 6 gets the outdoor box. This range has
        // to agree with IsConduitField and with the order of kPlaceBoxes.
        const bool conduit = f >= 5 && f <= 7;
        add(conduit ? kPlaceBoxes[f - 5] : -1, conduit ? L"Button" : L"Static", kHeads[f], kX[f],
            conduit ? 33 : 34, kW[f], conduit ? 10 : 9, conduit ? kButtonAutoCheckBox : 0u);
    }
    for (int r = 0; r < owirebundle::kPageRows; ++r) {
        // Rows are 15 units apart: row 0 starts at 45 and row 9 at 180, whose 12-unit fields end
        // at 192, just above the buttons at 198.
        const int y = 45 + r * 15;
        // Only the first cursor carries the group flag, so the cursors of all rows form one radio
        // group and choosing one clears the others. The ticks between them do not split the group;
        // it runs on to the next control with the flag, the trunk type radio.
        add(ids::RowCursor(r), L"Button", L"", 4, y + 1, 10, 10,
            kButtonAutoRadio | (r == 0 ? kGroup : 0u));
        // Field 0 of the row. Ids step by 16 per row, so row 9 ends at 1100 + 144 + 9 = 1253,
        // short of the cursors from 1300.
        add(ids::RowControl(r, 0), L"Button", L"", 17, y + 1, 10, 10,
            kButtonAutoCheckBox | kTabStop);
        for (int f = 1; f < ids::kFieldsPerRow; ++f) {
            // The rack is a yes or no mark: a 10-unit box moved in by 3 to sit centred in its
            // 16-unit column. Fields 4 and 9 fall through both tests and become plain edits.
            if (f == ids::kRackField)
                add(ids::RowControl(r, f), L"Button", L"", kX[f] + 3, y + 1, 10, 10,
                    kButtonAutoCheckBox | kTabStop);
            else if (ids::IsListField(f))
                // The work item is chosen from its list; the other lists suggest and take typing.
                add(ids::RowControl(r, f), L"ComboBox", L"", kX[f], y, kW[f], 100,
                    (f == ids::kWorkItemField ? kComboDropList : kComboDropDown) | kVScroll |
                        kTabStop);
            else
                add(ids::RowControl(r, f), L"Edit", L"", kX[f], y, kW[f], 12, edit);
        }
    }
    add(ids::kRowUp, L"Button", L"↑", 4, 198, 16, 14, push);
    add(ids::kRowDown, L"Button", L"↓", 22, 198, 16, 14, push);
    add(ids::kInsertRow, L"Button", L"項目挿入", 40, 198, 34, 14, push);
    add(ids::kDeleteRow, L"Button", L"項目削除", 76, 198, 34, 14, push);
    add(ids::kCheckAll, L"Button", L"全て選択", 112, 198, 34, 14, push);
    add(ids::kClearChecks, L"Button", L"選択解除", 148, 198, 34, 14, push);
    add(ids::kSearchText, L"ComboBox", L"", 186, 199, 56, 120,
        kComboDropDown | kVScroll | kTabStop);
    add(ids::kSearch, L"Button", L"系統番号", 244, 198, 34, 14, push);
    add(ids::kImport, L"Button", L"取込", 280, 198, 24, 14, push);
    add(ids::kSaveAs, L"Button", L"別名保存", 306, 198, 34, 14, push);
    add(ids::kSave, L"Button", L"保存", 342, 198, 26, 14, push);
    add(ids::kAutoSet, L"Button", L"自動付与", 4, 218, 50, 14, push);
    add(ids::kManualSet, L"Button", L"個別付与", 58, 218, 50, 14, push);
    add(ids::kDrawNote, L"Button", L"配線情報記入", 112, 218, 60, 14, push);
    add(ids::kLocate, L"Button", L"位置記入", 176, 218, 50, 14, push);
    add(ids::kList, L"Button", L"リスト作成", 230, 218, 50, 14, push);
    add(ids::kListDetail, L"Button", L"詳", 284, 218, 16, 14, push);
    add(ids::kCheck, L"Button", L"設定確認", 304, 218, 64, 14, push);
    add(-1, L"Button", L"種別", 4, 234, 62, 28, group);
    // The group flag ends the row cursors' group here; without it, choosing a type would clear the
    // chosen row.
    add(ids::kTypeTrunk, L"Button", L"幹線", 9, 246, 26, 10, kButtonAutoRadio | kGroup | kTabStop);
    add(ids::kTypeGeneral, L"Button", L"一般", 37, 246, 26, 10, kButtonAutoRadio);
    add(-1, L"Button", L"注記", 70, 234, 208, 28, group);
    add(ids::kNoteTrunk, L"Button", L"幹線番号を記入", 75, 246, 66, 10,
        kButtonAutoCheckBox | kGroup | kTabStop);
    add(ids::kNoteSize, L"Button", L"配線ｻｲｽﾞを記入", 143, 246, 66, 10,
        kButtonAutoCheckBox | kTabStop);
    add(ids::kNoteCategory, L"Button", L"工事区分を記入", 211, 246, 66, 10,
        kButtonAutoCheckBox | kTabStop);
    add(ids::kPanelNumbers, L"Button", L"盤番号設定", 282, 244, 42, 14, push | kGroup);
    add(ids::kCastInPipe, L"Button", L"打込配管", 326, 244, 42, 14, push);
    // Appended only after every control is in place; a frame left out of this step would not
    // appear at all.
    t.items.insert(t.items.end(), groups.begin(), groups.end());
    return t;
}

}  // namespace owirebundle

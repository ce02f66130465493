// The cable-rack palette's lists: sizes and mounting levels from their list files, kinds and
// materials, the S041 pairs, and the wiring categories and divisions of the project.
#include "tarvo/rack/palette/rack_view_parts.h"

#include "tarvo/common/double_click_state.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_list_files.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <algorithm>
#include <utility>

namespace tarvo::rack::palette {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

// Preselected by RefillDivisions when no remembered division applies.
constexpr wchar_t kDefaultDivision[] = L"幹線設備";

// The list file named by the key of [環境設定], else the system folder's default file.
std::wstring SizeFileOf(const wchar_t* key, const wchar_t* defaultFile)
{
    // A configured name is used exactly as written, without the system folder in front. When
    // neither the setting nor the system folder is known, the path returned is empty.
    const std::wstring named = ReadSetting(L"環境設定", key);
    if (!named.empty())
        return named;
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring() : host::Format(defaultFile, system);
}

// The list filled in order and the text given selected (the first item when absent or empty).
void FillSizeList(host::WindowHandle list, const RackSizeList& sizes, std::wstring& value)
{
    // The index found in the control is also used on sizes.items, so the control must keep the
    // items in the order they were added.
    ctl::Reset(list);
    for (const std::wstring& item : sizes.items)
        (void)ctl::Add(list, item);
    // With items 300 and 600 and 600 as the selected text, index 1 is chosen and value becomes
    // 600. If the selected text is not in the list, index 0 gives 300. With no items, nothing is
    // selected and value keeps its former text.
    int index = sizes.selected.empty() ? -1 : ctl::FindExact(list, sizes.selected);
    if (index < 0 && !sizes.items.empty())
        index = 0;
    if (index >= 0) {
        ctl::Select(list, index);
        value = sizes.items[static_cast<std::size_t>(index)];
    }
}

// The values a list file may hold: rack widths and heights are whole millimetres, a mounting
// level any number of them within a hundred metres of the floor.
constexpr RackListRule kRackWidthRule{L"width", L"widths", 1, 10000, true, true};
constexpr RackListRule kRackHeightRule{L"height", L"heights", 1, 10000, true, true};
// Negative levels are allowed, down to -100000. This rule is not defaultFirst, so its lines are
// taken as plain items with no default among them.
constexpr RackListRule kRackLevelRule{
    L"mounting level", L"mounting levels", -100000, 100000, false, false};

// The built-in list stands in only when the reader gives no lines object at all; a result that is
// present but empty is used as it is. Without defaultFirst the selected text stays empty, so
// FillSizeList picks the first item: levels 2500 and 2700 start at 2500.
RackSizeList ReadSizeList(const wchar_t* key, const wchar_t* defaultFile, const RackListRule& rule,
                          RackSizeList (*builtIn)())
{
    const auto lines = ReadRackSizeLines(SizeFileOf(key, defaultFile), rule);
    if (!lines)
        return builtIn();
    if (rule.defaultFirst)
        return SizeListWithDefault(*lines);
    return RackSizeList{*lines, {}};
}

// An empty folder stays empty, because adding a separator would turn it into a path from the
// drive's root. A folder already ending in either kind of slash is returned unchanged.
std::wstring WithTrailingSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder;
}

// True means that the list exists and has at least one row, which lets callers select a row
// without another null test. With no rows the old content is still cleared before false is
// returned.
bool FillKindRows(CJComboBox* list, const host::StringList& rows)
{
    if (list == nullptr)
        return false;
    list->ResetContent(1, 0, 0, 61440, 0);
    for (const std::wstring& row : rows)
        (void)list->AddItem(row, 0);
    (void)host::Send(list->Handle(), ids::kComboSetItemHeight, ids::kSelectionField,
                     ids::kListRowPx);
    return !rows.empty();
}

std::wstring SelectedRowText(const CJComboBox* list)
{
    if (list == nullptr)
        return {};
    // The control answers a negative row when nothing is selected, and the text then stays empty.
    const int row = static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCurSel));
    std::wstring text;
    if (row >= 0)
        (void)list->GetLBText(row, text, 0);
    return text;
}

// Exact, case-sensitive comparison; the first of several equal rows wins, and -1 means none
// matched.
int RowOf(const host::StringList& rows, std::wstring_view text)
{
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row] == text)
            return static_cast<int>(row);
    return -1;
}

}  // namespace

// Filling also overwrites widthText, heightText and currentHeightText with the newly selected
// items, so a caller that wants to keep the user's current values must save them first and put
// them back afterwards.
void FillSizeLists(CCRackView& palette)
{
    const RackSizeList widths =
        ReadSizeList(L"ｹｰﾌﾞﾙﾗｯｸ幅ﾃｰﾌﾞﾙ", L"%s\\材質\\ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(幅).siz", kRackWidthRule,
                     &BuiltInWidthList);
    FillSizeList(palette.Item(ids::kWidthList), widths, palette.widthText);
    const RackSizeList heights =
        ReadSizeList(L"ｹｰﾌﾞﾙﾗｯｸ高さﾃｰﾌﾞﾙ", L"%s\\材質\\ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(高さ).siz",
                     kRackHeightRule, &BuiltInHeightList);
    FillSizeList(palette.Item(ids::kHeightList), heights, palette.heightText);
    const RackSizeList levels =
        ReadSizeList(L"ｹｰﾌﾞﾙﾗｯｸ取付け高さﾃｰﾌﾞﾙ", L"%s\\材質\\ｹｰﾌﾞﾙﾗｯｸ取付け高さﾃｰﾌﾞﾙ.siz",
                     kRackLevelRule, &BuiltInLevelList);
    FillSizeList(palette.Item(ids::kLevelList), levels, palette.currentHeightText);
}

// Only loads the tables; the controls change when FillKindList runs, so this has to come first.
// The kind, material and code lists come from one table and are replaced together, since the later
// lookups take all three as a set.
void LoadKindTables(CCRackView& palette)
{
    const std::wstring system = SystemFolder();
    const RackKindTable kinds =
        system.empty()
            ? RackKindTable{}
            : ReadRackKindTable(WithTrailingSeparator(system) + L"材質\\ｹｰﾌﾞﾙﾗｯｸ\\種別・材質.csv");
    palette.kindTexts = kinds.kinds;
    palette.materialTexts = kinds.materials;
    palette.pairCodes = kinds.codes;

    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    // A missing setting or an unreadable file ends as an empty line list for the parser, so the
    // S041 values and texts are replaced in that case too instead of keeping older ones.
    const auto attributeLines =
        parts.empty() ? std::nullopt
                      : ReadRackListLines(JoinPath(parts, L"属性IDパラメータ.csv"));
    const RackMaterialPairs pairs = ParseS041Pairs(attributeLines.value_or(host::StringList{}));
    palette.s041Values = pairs.values;
    palette.s041Texts = pairs.texts;
}

void FillKindList(CCRackView& palette)
{
    const host::WindowHandle list = palette.Item(ids::kKindList);
    ctl::Reset(list);
    for (const std::wstring& kind :
         DistinctKinds({palette.kindTexts, palette.materialTexts, palette.pairCodes}))
        (void)ctl::Add(list, kind);
    ctl::Select(list, ctl::Count(list) > 0 ? 0 : -1);
    // Materials depend on the selected kind, so they are refilled only after the selection above
    // is made.
    RefillMaterials(palette);
}

// Reads the kind from the control rather than from a parameter, so it must run again whenever the
// kind selection changes. With no matching material the selection is cleared with -1.
void RefillMaterials(CCRackView& palette)
{
    const host::WindowHandle list = palette.Item(ids::kMaterialList);
    ctl::Reset(list);
    const std::wstring kind = ctl::SelectedText(palette.Item(ids::kKindList));
    for (const std::wstring& material :
         MaterialsOfKind({palette.kindTexts, palette.materialTexts, palette.pairCodes}, kind))
        (void)ctl::Add(list, material);
    ctl::Select(list, ctl::Count(list) > 0 ? 0 : -1);
}

// Selects the first category but does not touch the divisions; RefillDivisions has to follow for
// the two lists to agree. If no categories were read, the list is left empty and unselected.
void FillCategories(CCRackView& palette)
{
    host::StringList categories;
    (void)KxPrj_ReadWiringDivisions(nullptr, categories);
    if (FillKindRows(palette.CategoryList(), categories))
        (void)palette.CategoryList()->SetCurSel(0);
}

// The remembered category is selected first, because the divisions are then read for whichever
// category is selected. Returns false when a list control is missing or the category has no
// divisions.
bool RefillDivisions(CCRackView& palette)
{
    CJComboBox* categories = palette.CategoryList();
    if (categories == nullptr)
        return false;
    // The category and division of a picked rack part are applied once, then forgotten.
    DoubleClickState& remembered = DoubleClicks();
    // Taken out before the lists are read, so the values are used up even if no category matches
    // or no divisions follow. Only the missing category list above leaves them for a later call.
    const std::wstring rememberedCategory = std::exchange(remembered.rackPendingValue1, {});
    const std::wstring rememberedDivision = std::exchange(remembered.rackPendingValue2, {});
    bool categoryFound = false;
    if (!rememberedCategory.empty()) {
        const int count = static_cast<int>(host::Send(categories->Handle(), host::msg::kComboGetCount));
        for (int row = 0; row < count && !categoryFound; ++row) {
            // Declared inside the loop so that text from the row before cannot be compared again.
            std::wstring text;
            (void)categories->GetLBText(row, text, 0);
            if (text == rememberedCategory) {
                (void)categories->SetCurSel(row);
                categoryFound = true;
            }
        }
    }
    host::StringList divisions;
    (void)KxPrj_ReadWiringDivisionsOf(SelectedRowText(categories).c_str(), divisions);
    if (!FillKindRows(palette.DivisionList(), divisions))
        return false;
    // The remembered division counts only if its category was found, since the same name under
    // another category would be a chance match. For divisions A, 幹線設備 and B with B remembered, row
    // 2 is chosen when the category was found and row 1 when not; without the default name either,
    // row 0 is used.
    int row = categoryFound ? RowOf(divisions, rememberedDivision) : -1;
    if (row < 0)
        row = RowOf(divisions, kDefaultDivision);
    (void)palette.DivisionList()->SetCurSel(std::max(row, 0));
    return true;
}

std::wstring SelectedCategory(const CCRackView& palette)
{
    return SelectedRowText(palette.CategoryList());
}

std::wstring SelectedDivision(const CCRackView& palette)
{
    return SelectedRowText(palette.DivisionList());
}

}  // namespace tarvo::rack::palette

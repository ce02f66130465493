// Choices other commands make on the cable-rack palette as the user would.
#include "tarvo/rack/palette/rack_palette_choices.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/rack_palette_view.h"

#include "hostutil/commands.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <functional>

namespace {

namespace ids = tarvo::rack::view_ids;
namespace ctl = tarvo::duct::controls;

// Parts of a part path counted from its end: the category folder, the division folder and the
// file name.
constexpr std::size_t kCategoryFromEnd = 4;
// Counted from the end, "X\CAT\DIV\SUB\file" has five parts: the category is part 5 - 4 = 1,
// "CAT", and the division is part 5 - 3 = 2, "DIV". The folder between the division and the file
// is not used.
constexpr std::size_t kDivisionFromEnd = 3;

using RowTest = std::function<bool(const std::wstring&)>;

// The first row of a run-time list whose text passes the test; -1 when none or no list.
int FindRow(const CJComboBox* list, const RowTest& test)
{
    if (list == nullptr)
        return -1;
    // A count of zero or below skips the loop, so an empty list ends in -1 like a missing one.
    const int count = static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCount));
    for (int row = 0; row < count; ++row) {
        std::wstring text;
        (void)list->GetLBText(row, text, 0);
        if (test(text))
            return row;
    }
    return -1;
}

// A missing list and a list without a selection both give -1.
int SelectedRow(const CJComboBox* list)
{
    return list != nullptr ? static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCurSel))
                           : -1;
}

// Selecting a row by program raises no change notification, so the message the control would send
// is built here. It is sent and not posted: the palette has dealt with it before this returns, and
// callers rely on that when they search the next list.
void Announce(const CCRackView& palette, int controlId, int notification)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(notification)),
                     palette.Item(controlId).AsLParam());
}

// Selects the row of a run-time list and announces it when the selection changed.
void ChooseRow(CCRackView& palette, CJComboBox* list, int controlId, int row)
{
    // A row that is already selected is not announced, so the palette does not react to a change
    // that did not happen.
    if (list == nullptr || row < 0 || row == SelectedRow(list))
        return;
    (void)list->SetCurSel(row);
    Announce(palette, controlId, host::notify::kComboSelChange);
}

// The text is captured by copy, so the test does not depend on the argument's lifetime. An empty
// text fits every row and therefore picks the first.
RowTest Prefix(const std::wstring& text)
{
    return [text](const std::wstring& row) { return row.starts_with(text); };
}

RowTest SameCaseless(const std::wstring& text)
{
    return [text](const std::wstring& row) { return host::EqualCaseless(row, text); };
}

}  // namespace

// The category is announced even when it was already selected, unlike in ChooseRow. When it is not
// found, the division is still looked for in the list as it stands and the refresh is still sent.
bool SelectRackWiringSystem(CCRackView& palette, const std::wstring& category,
                            const std::wstring& division)
{
    const int categoryRow = FindRow(palette.CategoryList(), Prefix(category));
    if (categoryRow >= 0) {
        (void)palette.CategoryList()->SetCurSel(categoryRow);
        Announce(palette, ids::kCategoryList, host::notify::kComboSelChange);
    }
    // The category's divisions are there only once its change was taken.
    if (const int divisionRow = FindRow(palette.DivisionList(), Prefix(division)); divisionRow >= 0)
        (void)palette.DivisionList()->SetCurSel(divisionRow);
    (void)host::Send(palette.Handle(), ids::kRefresh, 0, 1);
    // Only the category counts for the result; a division that was not found does not show in it.
    return categoryRow >= 0;
}

bool SelectRackFromPartPath(CCRackView& palette, const std::wstring& path)
{
    const host::StringList parts = host::Split(path, L"\\", true);
    // With fewer than four parts the unsigned subtraction below would wrap round and index outside
    // the list.
    if (parts.size() < kCategoryFromEnd)
        return false;
    const std::wstring& category = parts[parts.size() - kCategoryFromEnd];
    const std::wstring& division = parts[parts.size() - kDivisionFromEnd];
    const std::wstring& fileName = parts.back();
    // All three names are checked before any list is touched, so a false result means the palette
    // is unchanged.
    for (const std::wstring* part : {&category, &division, &fileName})
        if (!tarvo::project::IsPlainName(*part))
            return false;
    // This must come before the division: announcing the category lets the palette bring in its
    // divisions, and the next search then runs over the new list. A name that is not found gives
    // row -1, which ChooseRow ignores, so the old selection stays and the function still returns
    // true.
    ChooseRow(palette, palette.CategoryList(), ids::kCategoryList,
              FindRow(palette.CategoryList(), SameCaseless(category)));
    ChooseRow(palette, palette.DivisionList(), ids::kDivisionList,
              FindRow(palette.DivisionList(), SameCaseless(division)));
    const host::WindowHandle beams = palette.Item(ids::kGirderStyleList);
    for (int row = 0; row < ctl::Count(beams); ++row) {
        const std::wstring text = ctl::ItemText(beams, row);
        // An empty row text would be found in every file name, so it is passed over. The search
        // minds case, unlike the two above.
        if (text.empty() || fileName.find(text) == std::wstring::npos)
            continue;
        if (row != ctl::Selection(beams)) {
            ctl::Select(beams, row);
            Announce(palette, ids::kGirderStyleList, host::notify::kComboSelChange);
        }
        // The first matching row ends the search even if it was already selected. With rows "A"
        // and "AB" in that order, a file name containing "AB" picks "A".
        break;
    }
    return true;
}

// Returns 0 when the palette exists and 1 when it does not. A path that selects nothing still
// leads to the view command and to 0.
int ShowCRackViewForPart(const std::wstring& path)
{
    (void)EnsureCRackView();
    CCRackView* palette = tarvo::rack::RackPaletteWindow();
    if (palette == nullptr)
        return 1;
    (void)SelectRackFromPartPath(*palette, path);
    (void)ApiComn_sendCommand(L"KX_VIEW_CRACK", true, false, true);
    return 0;
}

bool SelectRackKindMaterial(CCRackView& palette, const std::wstring& kind,
                            const std::wstring& material)
{
    const host::WindowHandle kinds = palette.Item(ids::kKindList);
    const host::WindowHandle materials = palette.Item(ids::kMaterialList);
    const int kindRow = ctl::FindExact(kinds, kind);
    if (kindRow < 0) {
        // With an unknown kind the material selection is cleared, while the kind list keeps its
        // selection.
        ctl::Select(materials, -1);
        return false;
    }
    ctl::Select(kinds, kindRow);
    // The materials depend on the selected kind, so the refill has to stand between selecting the
    // kind and searching for the material. If the material is then missing, the result is false
    // but the new kind stays selected.
    tarvo::rack::palette::RefillMaterials(palette);
    const int materialRow = ctl::FindExact(materials, material);
    if (materialRow < 0)
        return false;
    ctl::Select(materials, materialRow);
    return true;
}

void SetRackMountingLevel(CCRackView& palette, double level)
{
    const std::wstring text =
        tarvo::Settings().keitouMode ? std::wstring(L"0") : host::Format(L"%g", level);
    // A row of 0 or above is reported as a selection change. Otherwise the text is treated like a
    // typed entry, which takes effect when the list loses the focus. The message is posted, so the
    // palette handles it only after this function has returned.
    const int row = tarvo::rack::palette::WriteLevelIntoList(palette, text);
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kLevelList),
                                      static_cast<unsigned>(row >= 0
                                                                ? host::notify::kComboSelChange
                                                                : host::notify::kComboKillFocus)),
                     palette.Item(ids::kLevelList).AsLParam());
}

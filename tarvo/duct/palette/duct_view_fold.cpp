// Button 237 of the duct palette: the linked-section row opened below the option rows or folded
// away, the palette window taking the new height.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/dialog_template.h"
#include "host/ui/window_handle.h"

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::buttons;
namespace ids = tarvo::duct::duct_view;

constexpr wchar_t kSpacingLabelText[] = L"基準線間隔：";
constexpr int kReleaseWithoutSeparator = 2009;

// Where the linked-section row goes when it opens, in the palette's dialog units: its separator
// and its row, each control at its template column and its offset from the template's row top.
// Without an option row the axis check, the angle and its button go below the window, out of
// sight.
struct FoldLayout {
    int bottomDlu;  // below the bottom of separator 451
    bool moveControls;
    int separatorDlu, rowDlu;
    bool axisAndAngleOutOfSight;
};

constexpr FoldLayout kOptionRowLayout{68, true, 74, 79, false};
constexpr FoldLayout kNoOptionRowLayout{57, true, 61, 67, true};
constexpr FoldLayout kUnchangedLayout{68, false, 0, 0, false};
constexpr int kOutOfSightDlu = 34;

bool AnyOptionRow()
{
    const DuctOptionSwitches& options = DuctOptions();
    return options.rvmVariant || options.elRoute || options.arbitraryCornerSection;
}

const FoldLayout& LayoutInUse()
{
    const DuctOptionSwitches& options = DuctOptions();
    if (options.rvmVariant && DuctPaletteGlobals().ductHatch == 0)
        return kOptionRowLayout;
    if (!AnyOptionRow())
        return kNoOptionRowLayout;
    if (options.arbitraryCornerSection)
        return kOptionRowLayout;
    return kUnchangedLayout;
}

void MoveFoldControlTo(host::WindowHandle control, host::PointPx to)
{
    if (control.IsNull())
        return;
    const host::RectPx rect = control.PlacedRect();
    (void)control.Place({to.x, to.y, to.x + rect.Width(), to.y + rect.Height()});
}

// The template row of a control: its id, or its text for the label that has no id.
const host::DialogItem* TemplateItem(const CDuctView& palette, int id, const wchar_t* text)
{
    for (const host::DialogItem& item : palette.Template().items)
        if (text != nullptr ? item.text == text : item.id == id)
            return &item;
    return nullptr;
}

// Moves the control to its template column on the row at rowDlu, keeping its offset from the
// template's linked-section row.
void MoveToRow(const CDuctView& palette, host::WindowHandle control, int id, const wchar_t* text,
               int rowDlu)
{
    const host::DialogItem* item = TemplateItem(palette, id, text);
    const host::DialogItem* rowStart = TemplateItem(palette, kLinkedSectionButton, nullptr);
    if (item == nullptr || rowStart == nullptr)
        return;
    const int top = rowDlu + item->rectDlu.top - rowStart->rectDlu.top;
    const host::RectPx px = host::DialogUnitsToPixels(
        {item->rectDlu.left, top, item->rectDlu.left, top}, host::DialogBaseUnits(palette.Template()));
    MoveFoldControlTo(control, {px.left, px.top});
}

int DluToPixelsDown(const CDuctView& palette, int dlu)
{
    return host::DialogUnitsToPixels({0, dlu, 0, dlu}, host::DialogBaseUnits(palette.Template()))
        .top;
}

host::WindowHandle SpacingLabel(const CDuctView& palette)
{
    for (const host::WindowHandle child : palette.Handle().Children())
        if (child.Text() == kSpacingLabelText)
            return child;
    return {};
}

int ReleaseYear()
{
    return tarvo::ReleaseYearOf(tarvo::Settings().settingsFile);
}

void SetPaletteBottom(CDuctView& palette, int bottom)
{
    const host::RectPx rect = palette.Handle().PlacedRect();
    (void)palette.Handle().Place({rect.left, rect.top, rect.right, rect.top + bottom});
}

}  // namespace

void CDuctView::OnFoldLinkedSection()
{
    m_nFoldHeight = m_nFoldHeight == 0 ? 1 : -m_nFoldHeight;
    const host::WindowHandle rowSeparator = Item(kRowSeparator);
    const int separatorBottom = rowSeparator.IsNull() ? 0 : rowSeparator.PlacedRect().bottom;
    const host::WindowHandle foldSeparator = Item(kFoldSeparator);
    if (m_nFoldHeight < 0) {
        SetCaption(*this, kFoldButton, tarvo::LoadText(tarvo::res::kPaletteArrowDown));
        const bool optionRow = AnyOptionRow();
        int bottom = separatorBottom + (optionRow ? 67 : 50);
        const bool laterRelease = ReleaseYear() >= kReleaseWithoutSeparator;
        if (laterRelease && !foldSeparator.IsNull())
            bottom = foldSeparator.PlacedRect().top + (optionRow ? 3 : 0);
        if (!foldSeparator.IsNull())
            (void)foldSeparator.Show(laterRelease ? host::ShowCommand::Hide
                                                  : host::ShowCommand::Show);
        SetPaletteBottom(*this, bottom);
        return;
    }
    SetCaption(*this, kFoldButton, tarvo::LoadText(tarvo::res::kPaletteArrowUp));
    const FoldLayout& layout = LayoutInUse();
    if (layout.moveControls) {
        MoveFoldControlTo(foldSeparator, {0, DluToPixelsDown(*this, layout.separatorDlu)});
        const int row = layout.rowDlu;
        const int aside = layout.axisAndAngleOutOfSight ? row + kOutOfSightDlu : row;
        MoveToRow(*this, Item(kLinkedSectionButton), kLinkedSectionButton, nullptr, row);
        MoveToRow(*this, Item(ids::kViewDirectionList), ids::kViewDirectionList, nullptr, row);
        MoveToRow(*this, Item(kAxisCheck), kAxisCheck, nullptr, aside);
        MoveToRow(*this, Item(ids::kCornerAngleEdit), ids::kCornerAngleEdit, nullptr, aside);
        MoveToRow(*this, Item(ids::kCornerButton), ids::kCornerButton, nullptr, aside);
        MoveToRow(*this, SpacingLabel(*this), 0, kSpacingLabelText, row);
        MoveToRow(*this, Item(kSectionSpacingEdit), kSectionSpacingEdit, nullptr, row);
        MoveToRow(*this, Item(kSectionRebuildButton), kSectionRebuildButton, nullptr, row);
    }
    const DuctOptionSwitches& options = DuctOptions();
    if (!foldSeparator.IsNull() && (options.rvmVariant || options.elRoute))
        (void)foldSeparator.Show(host::ShowCommand::Show);
    SetPaletteBottom(*this, separatorBottom + DluToPixelsDown(*this, layout.bottomDlu));
}

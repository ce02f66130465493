// Button 237 of the duct palette: the linked-section row opened below the option rows or folded
// away, the palette window taking the new height.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/app/drawing_load.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/duct/palette/duct_palette_state.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/ui/window_handle.h"

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::buttons;
namespace ids = tarvo::duct::duct_view;

constexpr wchar_t kSpacingLabelText[] = L"基準線間隔：";
constexpr int kReleaseWithoutSeparator = 2009;

// Where the linked-section controls go when the row opens.
struct FoldLayout {
    int bottom;  // below the bottom of separator 451
    bool moveControls;
    host::PointPx separator, generate, direction, axis, angle, cornerButton, label, spacing,
        rebuild;
};

constexpr FoldLayout kOptionRowLayout{102,       true,      {0, 111},   {4, 119},  {96, 119},
                                      {160, 122}, {191, 119}, {239, 119}, {259, 123}, {327, 119},
                                      {390, 119}};
constexpr FoldLayout kNoOptionRowLayout{85,        true,      {0, 92},    {9, 100},  {106, 100},
                                        {160, 153}, {191, 150}, {239, 150}, {181, 104}, {249, 100},
                                        {325, 100}};
constexpr FoldLayout kUnchangedLayout{102, false, {}, {}, {}, {}, {}, {}, {}, {}, {}};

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

void MoveTo(host::WindowHandle control, host::PointPx to)
{
    if (control.IsNull())
        return;
    const host::RectPx rect = control.PlacedRect();
    (void)control.Place({to.x, to.y, to.x + rect.Width(), to.y + rect.Height()});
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
        MoveTo(foldSeparator, layout.separator);
        MoveTo(Item(kLinkedSectionButton), layout.generate);
        MoveTo(Item(ids::kViewDirectionList), layout.direction);
        MoveTo(Item(kAxisCheck), layout.axis);
        MoveTo(Item(ids::kCornerAngleEdit), layout.angle);
        MoveTo(Item(ids::kCornerButton), layout.cornerButton);
        MoveTo(SpacingLabel(*this), layout.label);
        MoveTo(Item(kSectionSpacingEdit), layout.spacing);
        MoveTo(Item(kSectionRebuildButton), layout.rebuild);
    }
    const DuctOptionSwitches& options = DuctOptions();
    if (!foldSeparator.IsNull() && (options.rvmVariant || options.elRoute))
        (void)foldSeparator.Show(host::ShowCommand::Show);
    SetPaletteBottom(*this, separatorBottom + layout.bottom);
}

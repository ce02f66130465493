// The palette's choices around a run.
#include "tarvo/addin/autoroute/palette_state_scope.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

namespace tarvo::addin::autoroute {
namespace {

namespace paletteIds = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// In the order they are given back: a route kind refills the shape and size lists, a shape the
// sizes, so each list is chosen after the lists it depends on.
constexpr int kRestoredLists[] = {paletteIds::kClassificationList, paletteIds::kShapeList,
                                  paletteIds::kSizeList, paletteIds::kRiserList};
constexpr int kRestoredChecks[] = {paletteIds::kSingleDoubleCheck,
                                   paletteIds::kJointDirectionCheck};

}  // namespace

PaletteStateScope::PaletteStateScope()
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr)
        return;
    m_taken = true;
    for (const int id : kRestoredLists) {
        const host::WindowHandle list = palette->Item(id);
        m_lists.push_back({id, ctl::Selection(list), ctl::SelectedText(list)});
    }
    for (const int id : kRestoredChecks)
        m_checks.push_back({id, ctl::IsChecked(palette->Item(id))});
    m_heightText = palette->Item(paletteIds::kHeightList).Text();
}

PaletteStateScope::~PaletteStateScope()
{
    CPipeView* palette = m_taken ? tarvo::pipe::LivePipePalette() : nullptr;
    if (palette == nullptr)
        return;
    for (const ListChoice& choice : m_lists) {
        const host::WindowHandle list = palette->Item(choice.id);
        // By its text where the list still holds it (a refilled list may order rows anew).
        int index = choice.text.empty() ? -1 : ctl::FindExact(list, choice.text);
        if (index < 0)
            index = choice.index;
        if (index >= 0 && index < ctl::Count(list) && ctl::Selection(list) != index) {
            ctl::Select(list, index);
            ctl::AnnounceSelection(palette->Handle(), choice.id, list);
        }
    }
    const host::WindowHandle heights = palette->Item(paletteIds::kHeightList);
    if (heights.Text() != m_heightText) {
        const int item = ctl::FindExact(heights, m_heightText);
        if (item >= 0)
            ctl::Select(heights, item);
        else
            (void)heights.SetText(m_heightText);
        ctl::AnnounceSelection(palette->Handle(), paletteIds::kHeightList, heights);
    }
    for (const CheckChoice& choice : m_checks)
        ctl::SetCheck(palette->Item(choice.id), choice.checked);
}

}  // namespace tarvo::addin::autoroute

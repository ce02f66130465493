// The route core's segment-drag services.
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the drag's stub length in the shared drag setup state and carries whole numbers between
// palette and core: texts are rounded on the way in, and a height set by the core goes back as
// text and list entry.
constexpr double kFlexStubLength = 200.0;

int FlexWholeNumber(const std::wstring& text)
{
    const double value = host::WtoF(text.c_str());
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The cast alone would cut 2.9
    // down to 2.
    return static_cast<int>(value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

}  // namespace

void KDuctCore_ResetStubLength()
{
    tarvo::duct::flex::KDuctDragSetupState().drag.stubLength = kFlexStubLength;
}

double KDuctCore_GetStubLength()
{
    const double length = tarvo::duct::flex::KDuctDragSetupState().drag.stubLength;
    // Zero or less counts as unset, so a read before any reset still gives 200.
    return length > 0.0 ? length : kFlexStubLength;
}

KDuctPaletteValues KDuctCore_ReadPaletteValues(const CKDuctView& palette)
{
    KDuctPaletteValues values;
    values.shapeKind = 0;
    values.width = FlexWholeNumber(palette.m_strSizeW);
    values.depth = FlexWholeNumber(palette.m_strSizeH);
    values.diameter = FlexWholeNumber(palette.m_strSizeD);
    values.height = FlexWholeNumber(palette.m_strFL);
    values.materialNumber =
        KDuctCore_ReadTypeFile(palette.m_category.SelectedText(), palette.UseFolder(),
                               palette.m_type.SelectedText(), palette.m_material.SelectedText());
    values.radius = FlexWholeNumber(palette.m_strRadius);
    return values;
}

void KDuctCore_SetCenterHeight(CKDuctView& palette, int height)
{
    const std::wstring text = host::Format(L"%d", height);
    palette.m_strFL = text;
    host::StringList& items = palette.m_flList.items;
    auto found = std::find(items.begin(), items.end(), text);
    // A missing height is appended, so the selection below has an entry to point at and a repeated
    // height adds no duplicate.
    if (found == items.end())
        found = items.insert(items.end(), text);
    palette.m_flList.selection = static_cast<int>(found - items.begin());
}

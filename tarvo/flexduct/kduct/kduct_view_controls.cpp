// The control states the flexible-duct route drag asks of its palette, and the palette's D text.
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Records the control states the route drag asks for and passes each change to one applier
// function, if the palette window has set one. The applier sits in a function-local static shared
// by all records, so there is one at a time and it receives the palette concerned as an argument.
// Without it the requests are still readable from the record.
KDuctControlApplier& KDuctApplierSlot()
{
    static KDuctControlApplier applier = nullptr;  // main thread only
    return applier;
}

void KDuctApplyControls(CKDuctView& palette, KDuctControlChange change)
{
    if (const KDuctControlApplier applier = KDuctApplierSlot())
        applier(palette, change);
}

}  // namespace

void KDuctCore_SetPaletteControlApplier(KDuctControlApplier applier)
{
    // Replaces the previous applier; passing null goes back to recording only.
    KDuctApplierSlot() = applier;
}

void CKDuctView_EnableControls(CKDuctView& palette, int mode, int flag)
{
    // The applier is told only the kind of change, so the new state has to be in the record before
    // the call.
    palette.m_controlMode = mode;
    palette.m_controlFlag = flag;
    KDuctApplyControls(palette, KDuctControlChange::DrawingState);
}

void CKDuctView_EnableShapeList(CKDuctView& palette, int mode)
{
    palette.m_shapeListMode = mode;
    if (mode == 0) {
        palette.m_shapeName = L"Shape1";
        palette.m_shapeSelection = 0;
    }
    KDuctApplyControls(palette, KDuctControlChange::ShapeList);
}

void CKDuctView_EnableLevelButtons(CKDuctView& palette, int flag)
{
    palette.m_levelButtonsEnabled = flag != 0;
    KDuctApplyControls(palette, KDuctControlChange::LevelButtons);
}

void CKDuctView_GetTypeText(const CKDuctView& palette, std::wstring& text)
{
    text = palette.m_type.SelectedText();
}

void CKDuctView_GetRiserText(const CKDuctView& palette, std::wstring& text)
{
    text = palette.m_material.SelectedText();
}

void CKDuctView_SelectDiameterText(CKDuctView& palette, int flag)
{
    if (flag != 0)
        return;
    const double value = host::WtoF(palette.m_strSizeD.c_str());
    if (value != std::floor(value)) {
        // floor(x + 0.5) alone would take -2.5 to -2, so negative values are rounded by their
        // size: 2.5 gives 3 and -2.5 gives -3.
        const double whole = value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
        palette.m_strSizeD = host::Format(L"%d", static_cast<int>(whole));
    }
    host::StringList& items = palette.m_diameterList.items;
    auto found = std::find(items.begin(), items.end(), palette.m_strSizeD);
    if (found == items.end()) {
        // Number lists stay in ascending numeric order.
        const double size = host::WtoF(palette.m_strSizeD.c_str());
        // Stops at the first larger entry: 125 goes before 150 in 100, 150, 200 and is selected as
        // 1. With no larger entry it is appended.
        found = std::find_if(items.begin(), items.end(), [size](const std::wstring& item) {
            return host::WtoF(item.c_str()) > size;
        });
        // Inserting invalidates the old iterator, so the returned one is kept for working out the
        // selection.
        found = items.insert(found, palette.m_strSizeD);
    }
    palette.m_diameterList.selection = static_cast<int>(found - items.begin());
}

// The connect-shape picture of the duct palette: the entry of the connect-shape combo, the shape
// name the drawing code reads, and whether the user may change it.
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_model_lists.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

namespace {

struct ShapePictureEntry {
    int kind;
    int entry;  // -1: the selection stays
    const wchar_t* shapeName;
    bool enabled;
};

constexpr ShapePictureEntry kShapePictures[] = {
    {0, 0, L"Shape1", false},
    {2, -1, nullptr, false},
    {3, 1, L"Shape2", true},
    {4, 2, L"Shape4", true},
};

}  // namespace

void CDuctView::SetShapePicture(int kind)
{
    namespace ctl = tarvo::duct::controls;
    const host::WindowHandle combo = Item(tarvo::duct::duct_view::kConnectShapeList);
    ShapePictureEntry picture{kind, -1, nullptr, true};
    for (const ShapePictureEntry& entry : kShapePictures) {
        if (entry.kind == kind)
            picture = entry;
    }
    // The fourth shape exists only on a combo that lists it.
    if (kind == 4 && m_connectShapeList.Count() < 3)
        picture = {kind, -1, nullptr, true};
    if (picture.entry >= 0) {
        m_connectShapeList.Choose(picture.entry);
        tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::ConnectShape);
        m_strConnectShape = picture.shapeName;
    }
    ctl::Enable(combo, picture.enabled);
}

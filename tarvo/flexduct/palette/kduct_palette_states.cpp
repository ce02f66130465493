// The control states the flexible-duct route engine asks of its palette, applied to the window:
// the drawing state by stage, the shape list and the level buttons.
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"

namespace {

namespace ids = tarvo::flexduct::palette_ids;
namespace ctl = tarvo::duct::controls;

}  // namespace

// Carries out control-state requests on the open palette window. The view passed in must be that
// window itself; for another view, or with no window open, nothing happens. The wanted stage, flag
// or mode is read from the view's fields, so the caller must set them before asking for the
// change. Drawing stages and shape-list modes have their own methods, which meet when a finished
// stage 2 resets the shape list through mode 0.
void CKDuctPaletteWindow::ApplyControlChange(CKDuctView& palette, KDuctControlChange change)
{
    CKDuctPaletteWindow* window = tarvo::flexduct::FlexPaletteWindow();
    if (window == nullptr || static_cast<CKDuctView*>(window) != &palette)
        return;
    switch (change) {
        case KDuctControlChange::DrawingState:
            window->ApplyDrawingState(palette.m_controlMode, palette.m_controlFlag);
            break;
        case KDuctControlChange::ShapeList:
            window->ApplyShapeListMode(palette.m_shapeListMode);
            break;
        case KDuctControlChange::LevelButtons:
            for (const int id : {ids::kUp90, ids::kDown90, ids::kUp45, ids::kDown45})
                ctl::Enable(window->Item(id), palette.m_levelButtonsEnabled);
            break;
    }
}

void CKDuctPaletteWindow::ApplyShapeListMode(int mode)
{
    const host::WindowHandle list = Item(ids::kShapeList);
    // Mode 0 also writes the shape fields, so that they agree with the forced first row. Modes 1
    // and 2 only unlock or lock the list and keep its selection.
    if (mode == 0) {
        ctl::Select(list, 0);
        m_strShape = m_shapeName = L"Shape1";
        m_shapeSelection = 0;
        ctl::Enable(list, false);
    } else if (mode == 1) {
        ctl::Enable(list, true);
    } else if (mode == 2) {
        ctl::Enable(list, false);
    }
}

void CKDuctPaletteWindow::ApplyDrawingState(int stage, int flag)
{
    const auto enable = [this](std::initializer_list<int> controls, bool on) {
        for (const int id : controls)
            ctl::Enable(Item(id), on);
    };
    const bool finished = flag != 0;
    switch (stage) {
        case 0:
            enable({ids::kSectionDirection}, finished);
            break;
        case 1:
        case 2:
            // While the stage is unfinished these choices are locked; stage 2 locks kind and type
            // too.
            if (!finished) {
                enable({ids::kSectionDirection, ids::kReferenceList, ids::kFLList,
                        ids::kMaterialList},
                       false);
                if (stage == 2)
                    enable({ids::kKindList, ids::kTypeList}, false);
                // A checked toggle means double line, which is how RefreshRouteStyle reads it.
                ctl::SetCheck(Item(ids::kLineToggle), true);
                break;
            }
            // Finishing enables more than the unfinished branch disabled: width, depth and
            // diameter are included.
            enable({ids::kSectionDirection, ids::kKindList, ids::kTypeList, ids::kWidthList,
                    ids::kDepthList, ids::kDiameterList, ids::kMaterialList},
                   true);
            // The height reference stays locked in stages 1 and 2, finished or not.
            enable({ids::kReferenceList}, false);
            // With keitouMode on, the level stays locked; ReadPartTable puts "0" there in that
            // mode.
            enable({ids::kFLList}, !tarvo::Settings().keitouMode);
            if (stage == 2)
                ApplyShapeListMode(0);
            break;
        case 4:
            enable({ids::kTypeList}, finished);
            break;
        // Stages without a case, such as 3, change nothing.
        default:
            break;
    }
}

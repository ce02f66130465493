// The duct palette's part lists refilled for a shape and a use that a picked part brings, and the
// variant data that follow the four choices.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

void CDuctView::SetShapeUse(const std::wstring& shape, const std::wstring& use)
{
    if (const int row = m_divisionList.FindExact(shape); row >= 0) {
        m_divisionList.Choose(row);
        tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::Division);
    }
    m_strDivision = shape;
    LoadUseList(shape, use);
    OnUseChanged(ctl::Selection(Item(ids::kUseList)), tarvo::duct::PaletteSizeDefaults(), m_strUse);
}

void CDuctView::LookupVariantData()
{
    if (tarvo::duct::DuctOptions().rvmVariant)
        UpdateSystemCombo(0);
}

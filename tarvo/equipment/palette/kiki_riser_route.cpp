// The route settings a riser takes from the route palette it was opened from.
#include "tarvo/equipment/palette/kiki_riser_route.h"

#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"

#include "host/ui/window_handle.h"

namespace tarvo::equipment {

// Maps the controls of two kinds of route palette onto one common set of ids and copies the
// selected texts into the placement palette. A caller picks the duct or the flexible-duct set and
// passes it with the owner's window to TakeRiserRouteSettings, which needs no knowledge of which
// palette it reads. Each set is built at the first call and lives until the program ends, so the
// returned references stay valid.
const RiserRouteControls& DuctRiserControls()
{
    // Division, use, type (the third selection and the third folder level) and material.
    namespace ids = duct::duct_view;
    static const RiserRouteControls controls{ids::kDivisionList, ids::kUseList,
                                             ids::kTypeList,     ids::kTypeList,
                                             ids::kMaterialList, ids::kFLList,
                                             ids::kDiameterList};
    return controls;
}

// Kind and name stand where the duct set has division and use; the type list again serves two
// settings.
const RiserRouteControls& FlexRiserControls()
{
    namespace ids = flexduct::palette_ids;
    static const RiserRouteControls controls{ids::kKindList, ids::kNameList,  ids::kTypeList,
                                             ids::kTypeList, ids::kMaterialList, ids::kFLList,
                                             ids::kDiameterList};
    return controls;
}

// Reads five of the seven ids; height and diameter are not used here. Since both sets give
// category3 and subCategory1 the same control, these two settings receive the same text.
void TakeRiserRouteSettings(CKikiDlg& palette, host::WindowHandle owner,
                            const RiserRouteControls& controls)
{
    if (owner.IsNull())
        return;
    palette.m_category1 = owner.Child(controls.category1).Text();
    palette.m_category2 = owner.Child(controls.category2).Text();
    palette.m_category3 = owner.Child(controls.category3).Text();
    palette.m_subCategory1 = owner.Child(controls.subCategory1).Text();
    palette.m_subCategory2 = owner.Child(controls.subCategory2).Text();
}

}  // namespace tarvo::equipment

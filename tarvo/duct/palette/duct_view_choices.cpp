// The palette choices the duct engine sets when it takes over a picked part: the height
// reference, the type and material texts, and the old-material look-up of older libraries.
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/old_materials.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/format.h"
#include "host/base/profile.h"

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

void CDuctView::SetHeightReferenceMode(int mode, int keepEnable)
{
    if (mode >= 0 && mode <= tarvo::duct::kReferenceBottom) {
        const int reference = mode == 0 ? tarvo::duct::kReferenceCentre : mode;
        SetHeightReference(reference);
    }
    if (keepEnable != 1)
        ctl::Enable(Item(ids::kHeightReferenceList), mode != 0);
}

void CDuctView::SetHeightReference(int value)
{
    if (value <= 0)
        return;
    m_heightReferenceList.Choose(value - 1);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::HeightReference);
}

void CDuctView::LookupOldMaterial(const std::wstring& shape, const std::wstring& use, int kindIndex,
                                  std::wstring& type, std::wstring& material) const
{
    tarvo::duct::LookupOldMaterial(shape, use, kindIndex, type, material);
}

// The palette choices the duct engine sets when it takes over a picked part: the height
// reference, the type and material texts, and the old-material look-up of older libraries.
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/part_record_readers.h"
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

namespace {

// Selects text exactly in list, else its first item; the chosen text into member. An empty list
// keeps member unless text was found.
void SelectTextOrFirst(const CDuctView& palette, int listId, const std::wstring& text,
                       std::wstring& member)
{
    const host::WindowHandle list = palette.Item(listId);
    int found = ctl::FindExact(list, text);
    if (found < 0 && ctl::Count(list) > 0)
        found = 0;
    if (found < 0)
        return;
    ctl::Select(list, found);
    member = ctl::ItemText(list, found);
}

}  // namespace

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

void CDuctView::SetTypeText(const std::wstring& text)
{
    SelectTextOrFirst(*this, ids::kTypeList, text, m_strType);
}

void CDuctView::SetMaterialText(const std::wstring& text)
{
    SelectTextOrFirst(*this, ids::kMaterialList, text, m_strMaterial);
}

void CDuctView::LookupOldMaterial(const std::wstring& shape, const std::wstring& use, int kindIndex,
                                  std::wstring& type, std::wstring& material) const
{
    DuctView_GetPartFilePaths(shape, use, kindIndex, &type, &material, nullptr, nullptr);
}

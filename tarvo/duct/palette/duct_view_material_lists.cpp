// The palette's material list 435: the material names of the current choices, their refill and
// selection.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_lists.h"

#include "kxcomn/data/route/folder_lists.h"

#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

// Works in two ways. A kind that is not empty reads the divisions of that folder, with first as
// the path of the first one. An empty kind reads the materials for the division, use and type now
// on the palette and leaves first alone.
void CDuctView::GetMaterialList(const std::wstring& kind, host::StringList& names,
                                std::wstring& first)
{
    if (!kind.empty()) {
        (void)RootComn_DivisionComboboxDataSetting(kind.c_str(), names, first);
        return;
    }
    const host::WindowHandle uses = Item(ids::kUseList);
    const int useRow = ctl::Selection(uses);
    // Returns before names is cleared, so without a chosen use the caller keeps what it passed in.
    if (useRow < 0)
        return;
    tarvo::duct::CascadeChoice choice;
    choice.use = GetUseName(useRow);
    choice.type = Item(ids::kTypeList).Text();
    names.clear();
    // A failed read leaves names empty, which RefillMaterials takes as no materials.
    if (tarvo::duct::ReadMaterialChoice(*this, m_divisionList.Shown(), choice))
        names = choice.materialNames;
}

void CDuctView::RefillMaterials(const std::wstring& name)
{
    host::StringList names;
    std::wstring unused;
    GetMaterialList(L"", names, unused);
    if (names.empty()) {
        tarvo::duct::FillModelList(*this, tarvo::duct::DuctPaletteField::Material, {}, -1);
        m_strMaterial.clear();
        return;
    }
    const int found = DuctView_IndexOfNoCase(name, names);
    // A name that is not listed gives -1, which is raised to 0 and so picks the first material.
    // The member gets the spelling of the list.
    const std::wstring chosen = names[static_cast<std::size_t>(std::max(found, 0))];
    tarvo::duct::FillChoiceList(*this, ids::kMaterialList, names, chosen);
    m_strMaterial = chosen;
}

void CDuctView::SelectMaterial(std::wstring& name)
{
    const int count = m_materialList.Count();
    if (count == 0)
        return;
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i) {
        if (host::EqualCaseless(m_materialList.Row(i), name))
            found = i;
    }
    if (found < 0) {
        found = 0;
        name = m_materialList.Row(0);
    }
    tarvo::duct::ChooseModelRow(*this, tarvo::duct::DuctPaletteField::Material, found);
    // After a match that differs only in case, name still has the caller's spelling, and that is
    // what the member stores.
    m_strMaterial = name;
}

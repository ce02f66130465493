// Type and material names of placed duct parts.
#include "tarvo/duct/core/part_titles.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/library/old_materials.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

#include <string>

namespace tarvo::duct {
namespace {

// Names a placed part from its own attribute text, or from the old-material table when that text
// is empty or begins with a dash. Both entry points read one attribute, test it with IsUnset and
// only then do the look-up, which needs a current duct palette. Both take a non-empty type as the
// sign that the look-up found something. The return code depends only on the final text, so a kept
// "-" still gives 0.
struct OldMaterial {
    std::wstring type;
    std::wstring material;
};

// What the old-material table names for the part; empty without a palette.
OldMaterial LookupOldMaterialOf(host::ObjectId id, CAttributeData& attributes)
{
    OldMaterial found;
    const DuctPaletteModel* palette = CurrentDuctPalette();
    if (palette == nullptr)
        return found;
    const bool rectangular = host::EqualCaseless(attributes.GetValueAttID(id, L"S016"), L"KAKU");
    const std::wstring shape =
        LoadText(rectangular ? res::kRectangularDuct : res::kRoundDuct);
    LookupOldMaterial(shape, attributes.GetValueAttID(id, L"SBNM"), DuctCore_GetMaterialNo(id),
                      found.type, found.material);
    return found;
}

bool IsUnset(const std::wstring& value)
{
    // The empty test has to come first, because front() on an empty string is undefined.
    return value.empty() || value.front() == L'-';
}

}  // namespace
}  // namespace tarvo::duct

int DuctCore_GetPartTitle(host::ObjectId id, std::wstring& title)
{
    CAttributeData attributes;
    title = attributes.GetValueAttID(id, L"STYP");
    if (tarvo::duct::IsUnset(title)) {
        // Only a type the table names replaces the part's own text ("-" stays "-").
        const auto found = tarvo::duct::LookupOldMaterialOf(id, attributes);
        if (!found.type.empty())
            title = found.type;
    }
    return title.empty() ? -1 : 0;
}

int DuctCore_GetPartTitleWithMaterial(host::ObjectId id, std::wstring& material)
{
    CAttributeData attributes;
    material = attributes.GetValueAttID(id, L"SZAI");
    if (tarvo::duct::IsUnset(material)) {
        const auto found = tarvo::duct::LookupOldMaterialOf(id, attributes);
        // Once a type is found its material is taken even if empty, so a "-" that would have given
        // 0 can end as -1.
        if (!found.type.empty())
            material = found.material;
    }
    return material.empty() ? -1 : 0;
}

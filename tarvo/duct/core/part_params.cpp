// Duct part attribute readers and the duct attribute defaults.
#include "tarvo/duct/core/part_params.h"

#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string_view>

namespace {

std::wstring AttrText(host::ObjectId id, const std::wstring& attributeId)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, attributeId);
}

// Symbols and fittings carry the scale factor; equipment (kind 0), route pieces (1) and parts of
// no known kind (-1) do not.
bool CarriesScaleFactor(host::ObjectId id)
{
    // Detail kinds of 2 and above pass, and so do those of -2 and below; only -1, 0 and 1 are
    // refused. A test for positive kinds alone would drop the scale factor from the negative ones.
    const int kind = DuctCore_GetPartKindDetail(id);
    return kind < -1 || kind > 1;
}

}  // namespace

double DuctCore_GetAttrReal(host::ObjectId id, std::wstring attributeId)
{
    return host::WtoF(AttrText(id, attributeId));
}

void DuctCore_GetHeight(host::ObjectId id, double& height)
{
    height = DuctCore_GetAttrReal(id, kxcomn::kHeightId);
}

double DuctCore_GetCenterHeight(host::ObjectId piece)
{
    // S401 already is the centre height of a round duct, while for a rectangular one half the duct
    // height is missing. With S401 2500 and S122 300 the rectangular centre lies at 2650 and the
    // round one at 2500.
    double height = DuctCore_GetAttrReal(piece, kxcomn::kHeightId);
    if (DuctCore_IsRoundShape(piece) == 0)
        height += DuctCore_GetAttrReal(piece, L"S122") / 2.0;
    return height;
}

void DuctCore_GetElevation(host::ObjectId id, double& elevation)
{
    elevation = DuctCore_GetAttrReal(id, L"SELV");
}

void DuctCore_GetPieceSizes(host::ObjectId id, int rectangular, int& width, int& height,
                            int& diameter)
{
    // Only the sizes of the requested shape are written, so the caller must not read the others
    // without having set them beforehand.
    if (rectangular != 0) {
        width = host::WtoI(AttrText(id, kxcomn::kWidthId));
        height = host::WtoI(AttrText(id, L"S122"));
        return;
    }
    diameter = host::WtoI(AttrText(id, kxcomn::kDiameterId));
}

void DuctCore_GetPieceShape(host::ObjectId id, const host::StringList& list, int& rectangular,
                            int& standPattern, int& forked, int& whisker, int& material)
{
    // S041 is only a fallback: a filled S016 decides even when its text is not "KAKU". With both
    // empty the part counts as not rectangular.
    std::wstring shape = AttrText(id, L"S016");
    if (shape.empty())
        shape = AttrText(id, L"S041");
    rectangular = host::EqualCaseless(shape, L"KAKU") ? 1 : 0;
    standPattern = DuctCore_GetStandPattern(AttrText(id, L"S303"));
    constexpr std::wstring_view kMaterial = L"材質:";
    // Items are compared by their beginning, so text after the matched part does not matter;
    // "材質:3" gives material 3. The caller has to set start values for forked, whisker and
    // material, because an item may be absent.
    for (const std::wstring& item : list) {
        if (item.starts_with(L"直付二又:直付"))
            forked = 0;
        else if (item.starts_with(L"直付二又:二又"))
            forked = 1;
        else if (item.starts_with(L"髭有無:無"))
            whisker = 0;
        else if (item.starts_with(L"髭有無:有"))
            whisker = 1;
        else if (item.starts_with(kMaterial))
            material = host::WtoI(std::wstring_view(item).substr(kMaterial.size()));
    }
}

std::wstring DuctCore_GetBD1Text(host::ObjectId id)
{
    return AttrText(id, L"$BD1");
}

void DuctCore_LoadAttrDefaults(host::ObjectId id)
{
    // The defaults are shared engine state, and each load overwrites the type, material and scale
    // factor of the one before. Load from the old part first, then call DuctCore_StoreAttr on its
    // replacements.
    tarvo::duct::DuctAttrDefaults& defaults = tarvo::duct::DuctEngine().attrDefaults;
    defaults.typeName = AttrText(id, L"STYP");
    defaults.materialName = AttrText(id, L"SZAI");
    defaults.scaleFactor = AttrText(id, L"$P01");
    // An empty factor is replaced here, so that DuctCore_StoreAttr does not hand an empty $P01 on
    // to the new part.
    if (defaults.scaleFactor.empty())
        defaults.scaleFactor = L"1.0";
}

void DuctCore_StoreAttr(host::ObjectId id)
{
    if (id.IsNull())
        return;
    const tarvo::duct::DuctAttrDefaults& defaults = tarvo::duct::DuctEngine().attrDefaults;
    const bool scaleFactor = CarriesScaleFactor(id);
    // The record is read whole, changed in memory and written back, so that items the setters
    // below do not touch are not lost.
    host::StringList list;
    (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, list);
    DuctCore_SetAttrSTYP(list, defaults.typeName);
    DuctCore_SetAttrSZAI(list, defaults.materialName);
    // S458 repeats the material name written to SZAI, so the two have to be changed together.
    DuctCore_SetAttrS458(list, defaults.materialName);
    if (scaleFactor)
        DuctCore_SetAttrP01(list, defaults.scaleFactor);
    // The call is made whatever the flag says; whether $BD1 is added is decided inside the setter.
    DuctCore_SetAttrBD1(list, defaults.busDuct);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, list, true);
}

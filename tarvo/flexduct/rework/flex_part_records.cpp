// Part options, sizes and the shared attribute texts of flexible-duct rework.
#include "tarvo/flexduct/rework/flex_part_records.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/part_titles.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/flexduct/core/flex_attr_setters.h"
#include "tarvo/flexduct/core/flex_part_classes.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

// Reads a part's options and sizes, and carries attribute texts from one part to others through a
// single shared set. KDuctCore_LoadAttrDefaults fills the set and KDuctCore_StoreAttr writes from
// it without clearing it, so one load can serve many stores. The load has to come before the
// stores meant to use it: before a first load, or after ResetSharedAttrTexts, the texts are empty.
// The set is a plain static without a lock, so the calls must stay on one thread.
struct SharedAttrTexts {
    std::wstring title;
    std::wstring titleWithMaterial;
    std::wstring p01;
};

SharedAttrTexts& SharedTexts()
{
    static SharedAttrTexts texts;
    return texts;
}

bool RecordItemBegins(const std::wstring& item, const std::wstring& start)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the item is
    // not scanned.
    return item.rfind(start, 0) == 0;
}

}  // namespace

void KDuctCore_ReadPartOptions(host::ObjectId part, const host::StringList& items,
                               int& rectangular, int& standPattern, int& directAttach,
                               int& whisker, int& material)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");
    rectangular = host::EqualCaseless(shape, L"KAKU") ? 1 : 0;
    standPattern = DuctCore_GetStandPattern(attributes.GetValueAttID(part, L"S303"));
    // The loop runs to the end, so of two items for the same option the later one wins. The
    // material number starts after the three characters of its key: "材質:12" gives 12.
    for (const std::wstring& item : items) {
        if (RecordItemBegins(item, L"直付二又:直付"))
            directAttach = 0;
        else if (RecordItemBegins(item, L"直付二又:二又"))
            directAttach = 1;
        else if (RecordItemBegins(item, L"髭有無:無"))
            whisker = 0;
        else if (RecordItemBegins(item, L"髭有無:有"))
            whisker = 1;
        else if (RecordItemBegins(item, L"材質:"))
            material = host::WtoI(item.substr(3).c_str());
    }
}

void KDuctCore_GetPartSize(host::ObjectId part, int rectangular, int& width, int& height,
                           int& diameter)
{
    CAttributeData attributes;
    if (rectangular != 0) {
        width = host::WtoI(attributes.GetValueAttID(part, L"S121").c_str());
        height = host::WtoI(attributes.GetValueAttID(part, L"S122").c_str());
    } else {
        diameter = host::WtoI(attributes.GetValueAttID(part, L"S120").c_str());
    }
}

void KDuctCore_LoadAttrDefaults(host::ObjectId part)
{
    SharedAttrTexts& texts = SharedTexts();
    // Cleared first, so that a title the calls below do not set cannot remain from the part loaded
    // before.
    texts = {};
    (void)DuctCore_GetPartTitle(part, texts.title);
    (void)DuctCore_GetPartTitleWithMaterial(part, texts.titleWithMaterial);
    CAttributeData attributes;
    texts.p01 = attributes.GetValueAttID(part, L"$P01");
    if (texts.p01.empty())
        texts.p01 = L"1.0";
}

void KDuctCore_StoreAttr(host::ObjectId part)
{
    if (part.IsNull())
        return;
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, L"KX_ATTR", record) != hostutil::XDataRead::Found)
        return;
    const SharedAttrTexts& texts = SharedTexts();
    KDuctCore_SetAttrSTYP(texts.title, record);
    KDuctCore_SetAttrSZAI(texts.titleWithMaterial, record);
    // The setter gets a copy, which keeps the shared text as loaded for the next part.
    std::wstring s458 = texts.titleWithMaterial;
    KDuctCore_SetAttrS458(s458, record);
    const int kind = KDuctCore_GetPartKindDetail(part);
    if (kind < -1 || kind > 1)
        KDuctCore_SetAttrP01(texts.p01, record);
    KDuctCore_SetAttrP0K(L"1", record);
    (void)ApiComn_appendAttributesArray(part, L"KX_ATTR", &record, true);
}

namespace tarvo::flexduct {

void ResetSharedAttrTexts()
{
    SharedTexts() = {};
}

}  // namespace tarvo::flexduct

// Record readers and the view-direction table of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_part_readers.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/flexduct/kduct/kduct_join_checks.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <cstddef>

// Reads the records of flexible-duct parts and looks up fitting views for the engine, partly as
// thin calls into the duct engine under this engine's names. Readers that need an attribute list
// build one for the single call and keep nothing. The one shared state is the view-direction table
// inside the engine object: KDuctCore_LoadViewDirTable fills it and KDuctCore_GetViewDir indexes
// it, so the load has to run before the look-up can find the file's entries.
int KDuctCore_IsRoundShape(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
    // S041 counts only while S016 is empty; an S016 with another text settles the shape without
    // it.
    if (shape.empty())
        shape = attributes.GetValueAttID(id, L"S041");
    return host::EqualCaseless(shape, L"KAKU") ? 0 : 1;
}

int KDuctCore_GetPartParaValue(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    value.clear();
    return DuctCore_GetDuctParaItem(id, key, value) == 0 ? 0 : -1;
}

int KDuctCore_SetAttrInt(host::ObjectId id, double value, const std::wstring& attributeId)
{
    return DuctCore_SetAttrInt(id, value, attributeId);
}

double KDuctCore_GetSizeAttr(host::ObjectId id, int flag)
{
    CAttributeData attributes;
    return host::WtoI(attributes.GetValueAttID(id, flag != 0 ? L"S122" : L"S120"));
}

double KDuctCore_GetLevelS401(host::ObjectId id, std::wstring* text)
{
    CAttributeData attributes;
    const std::wstring level = attributes.GetValueAttID(id, L"S401");
    if (text != nullptr)
        *text = level;
    return host::WtoF(level);
}

double KDuctCore_GetS402Value(host::ObjectId id)
{
    return DuctCore_GetS402Value(id);
}

std::wstring KDuctCore_GetHeightAttrText(host::ObjectId id)
{
    return DuctCore_GetDuctHeightText(id);
}

int KDuctCore_GetVsNo(host::ObjectId id)
{
    return DuctCore_GetVsNo(id);
}

int KDuctCore_GetRecordValue(const std::wstring& item, std::wstring& value)
{
    value.clear();
    if (item.empty())
        return -1;
    const std::size_t first = item.find(L'|');
    if (first == std::wstring::npos)
        return 0;
    const std::size_t second = item.find(L'|', first + 1);
    // With "a|b|c" the bars stand at 1 and 3, so one character from position 2 is taken: "b". With
    // "a|b" there is no second bar and the rest of the text is taken.
    value = item.substr(first + 1, second == std::wstring::npos ? std::wstring::npos
                                                                : second - first - 1);
    return 0;
}

int KDuctCore_SetPartTablePath(host::ObjectId id, int /*shape*/, double /*width*/,
                               double /*height*/, double diameter, double level)
{
    // Shape, width and height are not used; the look-up gets three zeros, the diameter and the
    // level.
    return KDuctCore_LoadLinkRecord(id, 0, 0, 0, diameter, level);
}

int KDuctCore_LoadViewDirTable()
{
    return tarvo::duct::LoadViewDirFile(tarvo::duct::flex::KDuctEngine().viewDirTable);
}

int KDuctCore_GetViewDir(int vsNo, double angle, int /*unused*/, int& view, double& viewAngle)
{
    if (vsNo < 1 || vsNo > tarvo::duct::kViewRepresentations)
        return 0;
    // Only the eight directions themselves have an entry; the duct engine's sectors do not apply.
    if (angle < 0 || angle >= 360 || std::fmod(angle, 45.0) != 0)
        return 0;
    // The checks above keep both indexes in the table and the division exact: vsNo 3 with 135
    // degrees reads row 2, column 3.
    const auto& entry = tarvo::duct::flex::KDuctEngine()
                            .viewDirTable[static_cast<std::size_t>(vsNo - 1)]
                                         [static_cast<std::size_t>(angle / 45.0)];
    // The view goes out before it is tested, so a caller also sees the zero or negative number
    // that makes the result 0.
    view = entry.view;
    if (entry.view <= 0)
        return 0;
    viewAngle = entry.angleDeg;
    return 1;
}

int KDuctCore_SplitNameSize(const std::wstring& text, std::wstring& name, std::wstring& rest)
{
    return tarvo::duct::SplitNameSize(text, name, rest, false);
}

void KDuctCore_GetXYVariantView(const std::wstring& code, int type, int& view)
{
    DuctCore_GetXYVariantView(code, type, view);
}

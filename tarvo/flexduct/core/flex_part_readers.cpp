// Record readers and the view-direction table of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_part_readers.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/duct/flex/kduct_state.h"

#include "host/base/text.h"

#include <cmath>
#include <cstddef>

int KDuctCore_IsRoundShape(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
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
    const auto& entry = tarvo::duct::flex::KDuctEngine()
                            .viewDirTable[static_cast<std::size_t>(vsNo - 1)]
                                         [static_cast<std::size_t>(angle / 45.0)];
    view = entry.view;
    if (entry.view <= 0)
        return 0;
    viewAngle = entry.angleDeg;
    return 1;
}

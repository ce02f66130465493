// Block rotation, KX_LINK kind and KX_DUCTPARA item accessors.
#include "tarvo/duct/core/fitting_accessors.h"

#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <numbers>

double GetBlockRotationById(host::ObjectId id, double* xScale)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return 0;
    if (xScale != nullptr)
        *xScale = reference->ScaleFactors().sx;
    return reference->RotationRad() / std::numbers::pi * 180.0;
}

void SetBlockRotationById(host::ObjectId id, double angleDeg)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return;
    (void)reference->SetRotationRad(angleDeg * std::numbers::pi / 180.0);
    host::Scale3d scale = reference->ScaleFactors();
    scale.sx = std::fabs(scale.sx);
    (void)reference->SetScaleFactors(scale);
}

int CheckLinkType2ById(host::ObjectId id)
{
    const auto fields = tarvo::routeedit::LinkFields(id);
    return fields && !fields->empty() && host::EqualCaseless((*fields)[0], L"2") ? 0 : -1;
}

int GetDuctParaValue(const host::StringList& list, const std::wstring& key, std::wstring& value)
{
    const auto index = tarvo::duct::FindParaItem(list, key, tarvo::duct::KeyCase::Ignored);
    if (!index)
        return -1;
    value = list[*index].substr(key.size());
    return 0;
}

int SetDuctParaValue(host::StringList& list, const std::wstring& key, const std::wstring& value)
{
    constexpr int kNeverAdd = 0;
    return DuctCore_SetOrAddParaValue(list, key, value, &kNeverAdd);
}

int GetDuctParaValueById(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(id, list)) {
        // A section drawing's element keeps its parameters on its plan counterpart.
        if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
            return -1;
        host::ObjectId plane;
        if (DuctCore_GetPlaneId(id, plane) != 0 || plane.IsNull() ||
            DuctCore_GetDuctParaList(plane, list) != 0)
            return -1;
    }
    return GetDuctParaValue(list, key, value);
}

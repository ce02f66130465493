// Record look-ups and small part reads of the route edit.
#include "tarvo/routeedit/edit/model_services.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/shared/part_reads.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/route_edit_shared.h"

#include "host/db/open.h"

std::wstring GetLinkField(const host::Entity& entity, int n)
{
    const auto fields = tarvo::routeedit::LinkFields(entity);
    if (!fields || n < 0 || n >= static_cast<int>(fields->size()))
        return {};
    std::wstring field = (*fields)[static_cast<std::size_t>(n)];
    while (!field.empty() && (field.back() == L' ' || field.back() == L'\t'))
        field.pop_back();
    return field;
}

std::wstring GetLinkField(host::ObjectId id, int n)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity ? GetLinkField(*entity, n) : std::wstring();
}

namespace tarvo::routeedit {

std::wstring GetModelRecordPartName(const RouteEditModel& model, int kind, int index)
{
    if (index < 0)
        return {};
    const auto at = static_cast<std::size_t>(index);
    if (kind == 0 && at < model.pieces.size())
        return GetPartNameText(model.pieces[at]->piece);
    if (kind == 1 && at < model.parts.size())
        return GetPartNameText(model.parts[at]->part);
    return {};
}

std::wstring GetPartNameText(host::ObjectId id)
{
    return tarvo::PartNameOf(id);
}

void LookupParallelEntry(const host::ObjectIdList& ids, host::ObjectId id,
                         const std::vector<host::Point3d>& points, const host::ObjectIdList& others,
                         host::Point3d& point, host::ObjectId& other)
{
    point = host::Point3d();
    other = host::ObjectId();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != id)
            continue;
        if (i < points.size())
            point = points[i];
        if (i < others.size())
            other = others[i];
        return;
    }
}

int FindRecordLinkedTo(const std::vector<const RouteEditPiece*>& pieces, int skip,
                       unsigned partIndex)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (static_cast<int>(i) == skip || pieces[i] == nullptr)
            continue;
        if (pieces[i]->startPart == partIndex || pieces[i]->endPart == partIndex)
            return static_cast<int>(i);
    }
    return -1;
}

int FindRecordLinkedTo(const RouteEditModel& model, int skip, unsigned partIndex)
{
    std::vector<const RouteEditPiece*> pieces;
    pieces.reserve(model.pieces.size());
    for (const auto& piece : model.pieces)
        pieces.push_back(piece.get());
    return FindRecordLinkedTo(pieces, skip, partIndex);
}

int LacksShapeParameterSets(host::ObjectId part)
{
    auto object = host::OpenForRead(part);
    if (!object)
        return 1;
    return hostutil::HasXData(*object, L"KX_DUCTPARA_KAKU") ||
                   hostutil::HasXData(*object, L"KX_DUCTPARA_MARU")
               ? 0
               : 1;
}

}  // namespace tarvo::routeedit

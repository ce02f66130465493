// Record look-ups and small part reads of the route edit.
#include "tarvo/routeedit/edit/model_services.h"

#include "hostutil/commands_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/parts/fitting_shape_change.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <algorithm>

std::wstring GetLinkField(const host::Entity& entity, int n)
{
    const auto fields = tarvo::routeedit::LinkFields(entity);
    // A missing record and a field number out of range, negative ones included, both give an empty
    // text, so callers cannot tell them apart from a blank field.
    if (!fields || n < 0 || n >= static_cast<int>(fields->size()))
        return {};
    std::wstring field = (*fields)[static_cast<std::size_t>(n)];
    // Only blanks and tabs at the end go. Leading ones stay and matter when the field is compared.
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
    // The index is known not to be negative here, so the conversion keeps its value. The records
    // are dereferenced without a test, so entries in range must not be null.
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
    // Both results are reset first, so a failed search leaves no values from an earlier call in
    // the caller's variables.
    point = host::Point3d();
    other = host::ObjectId();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != id)
            continue;
        // Each list is checked on its own. With three ids, two points and three others, a match at
        // index 2 leaves the point at the origin but still sets other. The first match ends the
        // search, so later duplicates of the id have no effect.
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
        // Null entries are passed over but still counted, so the result is a position in the
        // caller's own list. A skip of -1 leaves nothing out.
        if (static_cast<int>(i) == skip || pieces[i] == nullptr)
            continue;
        // partIndex must be a real part index. JoinModel of the parallel wiring stores
        // kNoRecordIndex for an end without a part, so searching for that value would match any
        // piece with such an end.
        if (pieces[i]->startPart == partIndex || pieces[i]->endPart == partIndex)
            return static_cast<int>(i);
    }
    return -1;
}

int FindRecordLinkedTo(const RouteEditModel& model, int skip, unsigned partIndex)
{
    // The borrowed pointers keep the order of model.pieces, so the index found is valid for the
    // model as well.
    std::vector<const RouteEditPiece*> pieces;
    pieces.reserve(model.pieces.size());
    for (const auto& piece : model.pieces)
        pieces.push_back(piece.get());
    return FindRecordLinkedTo(pieces, skip, partIndex);
}

int SelectLinkedBlocks(host::ObjectIdList& ids)
{
    // Group code 0 is the entity type, so the user can pick only block references.
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    host::SelectionSetName name{};
    const int status = hostutil::SelectObjects(nullptr, nullptr, nullptr, &filter, name);
    if (status == static_cast<int>(host::Status::Cancel))
        return -1;
    if (status != static_cast<int>(host::Status::Normal))
        return -2;
    const host::ObjectIdList selected = host::SelectionSet(name).Ids();
    if (selected.empty())
        return -2;
    for (const host::ObjectId id : selected) {
        const int kind = tarvo::RouteKindOf(id);
        // Kinds 0 and 3 are taken whatever IsPlainRBDash returns. The search through ids also
        // covers entries the caller passed in, so repeated selections add no duplicates.
        const bool linkedKind = kind == 0 || kind == 3;
        if ((IsPlainRBDash(id) == 0 || linkedKind) &&
            std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    // 0 means that a selection was made, even when none of its blocks was added.
    return 0;
}

void RefreshDuctSizeTexts(host::ObjectId part)
{
    const auto fields = LinkFields(part);
    // The size test comes before fields 0 and 3 are read, so a short record ends the routine
    // without touching any text.
    if (!fields || fields->size() <= 3 || (*fields)[0] != L"2")
        return;
    const std::wstring& note = (*fields)[3];
    const int converting = ShapeBeingLeft();
    std::wstring size;
    // Width and height are joined by an X: S121 of 400 and S122 of 200 give 400X200.
    if (converting == 1)
        size = tarvo::pipe::PartAttribute(part, L"S120");
    else if (converting == 2)
        size = tarvo::pipe::PartAttribute(part, L"S121") + L"X" +
               tarvo::pipe::PartAttribute(part, L"S122");
    host::ObjectId block;
    // The reference is open only within this if, so the part is closed again before its block
    // definition is opened.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return;
    // The ids are held in a local list so that the definition can be closed before its members are
    // opened for writing. The texts belong to the definition, so every reference to that block
    // shows the change.
    const host::ObjectIdList members = definition->EntityIds();
    definition.Close();
    for (const host::ObjectId member : members) {
        auto text = host::OpenForWrite<host::Text>(member);
        if (!text)
            continue;
        const std::wstring layer = text->Layer();
        const bool uses = host::EqualCaseless(layer, KXANNOVARIOUS_LAYER);
        // Outside a shape conversion the size texts are left alone. Otherwise the empty size would
        // erase them.
        const bool sizes = converting != 0 && host::EqualCaseless(layer, KXANNOSIZE_LAYER);
        if (!uses && !sizes)
            continue;
        const std::wstring& value = uses ? note : size;
        // An erased text is not created again here, so a note filled in later has no text to go
        // into.
        if (value.empty())
            (void)text->Erase();
        else
            (void)text->SetTextString(value);
    }
}

int LacksShapeParameterSets(host::ObjectId part)
{
    auto object = host::OpenForRead(part);
    if (!object)
        return 1;
    // One of the two records is enough for 0. The answer is inverted: 1 means that both are
    // missing.
    return hostutil::HasXData(*object, L"KX_DUCTPARA_KAKU") ||
                   hostutil::HasXData(*object, L"KX_DUCTPARA_MARU")
               ? 0
               : 1;
}

}  // namespace tarvo::routeedit

#include "AddIn/kx3dview/interfere/interference_check.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/context/part_context.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/entities_core.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/solid/solid_model.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

namespace kx3d {

namespace {

// One solid taken into the check.
struct InterferenceCandidate {
    host::SolidModel solid;
    std::wstring tag;       // the plan part's handle; empty for a free-standing solid
    host::ObjectId object;  // the member reference or the solid itself
};

constexpr double kMarkEnlargement = 1.5;

bool InterfereSameNoCase(const std::wstring& a, const std::wstring& b)
{
    return host::ToUpperAscii(a) == host::ToUpperAscii(b);
}

// The solids the object gives: a solid itself, or the solids of a member reference of this run.
void AddCandidatesOf(host::ObjectId id, std::vector<InterferenceCandidate>& candidates)
{
    auto object = host::OpenForRead<host::Entity>(id);
    if (!object)
        return;
    if (auto* solid = host::Cast<host::Solid3d>(object.get())) {
        if (solid->Model() != nullptr)
            candidates.push_back({*solid->Model(), L"", id});
        return;
    }
    auto* reference = host::Cast<host::BlockReference>(object.get());
    if (reference == nullptr)
        return;
    wchar_t partName[260] = {};
    if (KxComn_GetEntityByBlockName(reference, partName) != 0)
        return;
    const std::wstring tag = interfere::MemberTagOf(partName);
    if (tag.empty())
        return;
    if (ModeState().jointCheck == 0 && IsRouteFittingPart(tag) == 1)
        return;
    std::vector<std::unique_ptr<host::Entity>> pieces;
    if (reference->Explode(pieces) != host::Status::Ok)
        return;
    for (const auto& piece : pieces) {
        auto* solid = host::Cast<host::Solid3d>(piece.get());
        if (solid != nullptr && solid->Model() != nullptr)
            candidates.push_back({*solid->Model(), tag, id});
    }
}

// The common volume of the two solids enlarged about its centre; none when they share nothing.
std::optional<host::SolidModel> InterferenceMarkSolid(const host::SolidModel& a,
                                                      const host::SolidModel& b)
{
    auto common = host::SolidModel::CommonVolume(a, b);
    if (!common || !(common->Volume() > 0.0))
        return std::nullopt;
    auto enlarged = common->EnlargedAboutCentre(kMarkEnlargement);
    if (!enlarged)
        return std::nullopt;
    return std::move(*enlarged);
}

// Appends the mark on the mark layer in red with a 0.50 mm line weight; its id, or none.
std::optional<host::ObjectId> AppendInterferenceMark(host::SolidModel model)
{
    std::unique_ptr<host::Entity> mark = std::make_unique<host::Solid3d>(std::move(model));
    if (mark->SetLayer(kInterferenceMarkLayer) != host::Status::Ok ||
        mark->SetColorIndex(1) != host::Status::Ok ||
        mark->SetLineWeight(host::LineWeight::W050) != host::Status::Ok)
        return std::nullopt;
    host::ObjectId id;
    const hostutil::EntityAdding added = hostutil::AddToModelSpace(mark, id);
    if (added != hostutil::EntityAdding::Added && added != hostutil::EntityAdding::NotRedrawn)
        return std::nullopt;
    return id;
}

std::wstring InterfereHandleText(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring();
}

}  // namespace

namespace interfere {

std::wstring MemberTagOf(const std::wstring& blockName)
{
    if (blockName.size() < 6 || !InterfereSameNoCase(blockName.substr(0, 6), L"_KX_3D"))
        return {};
    const std::size_t suffix = blockName.find(L"_I", 6);
    if (suffix == std::wstring::npos || suffix < 8)
        return {};
    return blockName.substr(6, suffix - 6);
}

int CheckInterferenceWith(C3dPartContext& context, host::ObjectIdList& marks,
                          host::StringList& handles, PairScan scan)
{
    // Each run reports its own marks only.
    marks.clear();
    handles.clear();
    host::ObjectIdList ids;
    if (CollectInterferenceCandidates(context, ids) < 1)
        return -1;
    host::Document* doc = context.database != nullptr
                              ? host::DocumentManager::Get().Of(*context.database)
                              : host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);

    std::vector<InterferenceCandidate> candidates;
    for (const host::ObjectId& id : ids)
        AddCandidatesOf(id, candidates);
    (void)Ensure3dLayer(context, kInterferenceMarkLayer, false);

    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kInterferenceProgressText, 0, static_cast<int>(candidates.size()));
    std::vector<host::Extents3d> boxes;
    boxes.reserve(candidates.size());
    for (const InterferenceCandidate& candidate : candidates)
        boxes.push_back(candidate.solid.GetExtents());

    // A pair of objects is marked once. Keyed by the objects rather than the tags: the free
    // solids all have the empty tag, and one mark between two of them must not hide the others.
    std::set<std::pair<host::ObjectId, host::ObjectId>> markedObjects;
    for (const auto& [g, i] : CandidatePairs(boxes, scan)) {
        (void)meter.SetPosition(g + 1);
        const InterferenceCandidate& first = candidates[g];
        const InterferenceCandidate& second = candidates[i];
        if (ArePartsConnected(first.tag, second.tag) == 1)
            continue;
        if (markedObjects.count({first.object, second.object}) != 0 ||
            markedObjects.count({second.object, first.object}) != 0)
            continue;
        auto markSolid = InterferenceMarkSolid(first.solid, second.solid);
        if (!markSolid)
            continue;
        const auto mark = AppendInterferenceMark(std::move(*markSolid));
        if (!mark)
            continue;
        marks.push_back(*mark);
        handles.push_back(InterfereHandleText(first.object));
        handles.push_back(InterfereHandleText(second.object));
        markedObjects.insert({first.object, second.object});
    }
    (void)meter.Restore();
    return static_cast<int>(marks.size());
}

}  // namespace interfere

int CollectInterferenceCandidates(C3dPartContext& context, host::ObjectIdList& ids)
{
    (void)context;
    const host::CodedList filter{{0, std::wstring(L"INSERT,3DSOLID")}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    if (!selected || selected->Ids().empty())
        return -1;
    const std::wstring memberLayer =
        ModeState().insulationPass != 0 ? kInterferenceInsulatedLayer : kInterferenceMemberLayer;
    int taken = 0;
    for (const host::ObjectId& id : selected->Ids()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (host::Cast<host::BlockReference>(entity.get()) != nullptr &&
            !InterfereSameNoCase(entity->Layer(), memberLayer))
            continue;
        ids.push_back(id);
        ++taken;
    }
    return taken;
}

int CheckInterference(C3dPartContext& context, host::ObjectIdList& marks, host::StringList& handles)
{
    return interfere::CheckInterferenceWith(context, marks, handles, interfere::PairScan::BoxSweep);
}

}  // namespace kx3d

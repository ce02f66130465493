// The level regeneration after a height change.
#include "tarvo/pipe/edit/level_regeneration.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/level_elbow_rebuilds.h"
#include "tarvo/pipe/edit/level_tee_rebuilds.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <cwchar>

namespace {

// Brings riser marks, pieces and fittings to a new height in a fixed order, with the S401 and S304
// attributes as the shared state. Riser marks go first, because their new length is worked out
// from the S401 they still hold. Route pieces follow, since the elbow and tee rebuilds compare the
// heights stored on the pieces. Then each remaining parent part has its connection points sorted
// into parent and branch sides and goes to a rebuild, or just takes the new height when the
// rebuild fails. The rebuilds get the same two sets and may change them during the pass.
constexpr int kLevelPieceKind = 1;
constexpr int kLevelRiserKind = 7;
// Class filters of the connection queries: 0 any part, 5 equipment.
constexpr int kLevelAnyClass = 0;
constexpr int kLevelEquipmentClass = 5;

double LevelNumber(host::ObjectId part, const wchar_t* id)
{
    // An empty or non-numeric text reads as 0, so a missing attribute counts as height or length
    // 0.
    return std::wcstod(tarvo::pipe::PartAttribute(part, id).c_str(), nullptr);
}

void WriteLevelItems(host::ObjectId part,
                     const std::vector<std::pair<std::wstring, std::wstring>>& items)
{
    // The attributes are written before the part is queued for 3D, so the queue entry follows the
    // new values.
    tarvo::pipe::WritePartAttributes(part, items);
    KxceComn_Draw3D(part, 2, 0);
}

bool HasConnected(const CPipeRoot& root, host::ObjectId part, const host::ObjectIdList& set,
                  int classFilter)
{
    host::ObjectIdList found;
    (void)root.CollectConnectedParts(part, set, found, classFilter, true);
    return !found.empty();
}

// The layer names of the entities of the reference's definition; none when it cannot be read.
std::optional<host::StringList> DefinitionLayers(host::ObjectId part)
{
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        definition = reference->BlockRecordId();
    else
        return std::nullopt;
    // An unreadable definition gives nullopt, not an empty list; CheckStandpipeMark needs the
    // difference to tell -1 from 1.
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return std::nullopt;
    host::StringList layers;
    for (host::ObjectId id : record->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(id))
            layers.push_back(entity->Layer());
    return layers;
}

bool SameLayerIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    // The size test must come first, as std::equal with three iterators would read past the end of
    // a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// Step 2: a parent riser mark with a standpipe stays only where branch equipment meets it; its
// vertical then runs down from its height to the new one.
void RegenerateParentRisers(const CPipeRoot& root, double height, host::ObjectIdList& parents,
                            const host::ObjectIdList& branches)
{
    // The index moves on only when the mark stays; after an erase the next part has slid into the
    // same place.
    for (std::size_t i = 0; i < parents.size();) {
        const host::ObjectId mark = parents[i];
        if (PipeComn_PgetPartsType(mark) != kLevelRiserKind || !tarvo::pipe::HasStandpipeMark(mark)) {
            ++i;
            continue;
        }
        if (!HasConnected(root, mark, branches, kLevelEquipmentClass)) {
            (void)RuleComn_eraseAll(mark);
            parents.erase(parents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The length has to be taken before the main pass writes the new height into S401. A mark
        // at 3200 with a new height of 2500 gets 700; the cast drops any fraction.
        const int length = static_cast<int>(LevelNumber(mark, L"S401") - height);
        WriteLevelItems(mark, {{L"S304", host::Format(L"%d", length)}});
        ++i;
    }
}

// Step 3: branch riser marks; those that keep their top are returned.
host::ObjectIdList RegenerateBranchRisers(const CPipeRoot& root, double height,
                                          host::ObjectIdList& branches)
{
    host::ObjectIdList keepTop;
    for (std::size_t i = 0; i < branches.size();) {
        const host::ObjectId mark = branches[i];
        if (PipeComn_PgetPartsType(mark) != kLevelRiserKind) {
            ++i;
            continue;
        }
        if (!tarvo::pipe::HasStandpipeMark(mark)) {
            // A mark without a standpipe stays in the branch set and is also returned, so the
            // caller rewrites its height and length.
            keepTop.push_back(mark);
            ++i;
            continue;
        }
        // The mark leaves the set before the connection tests, so they look at the other branch
        // parts only. The index stays, as the next part now stands in this place.
        branches.erase(branches.begin() + static_cast<std::ptrdiff_t>(i));
        if (HasConnected(root, mark, branches, kLevelEquipmentClass)) {
            // The reverse of the parent case: the vertical runs from the mark up to the new
            // height, so a mark at 2500 and a height of 3200 give 700.
            const int length = static_cast<int>(height - LevelNumber(mark, L"S401"));
            WriteLevelItems(mark, {{L"S304", host::Format(L"%d", length)}});
        } else if (HasConnected(root, mark, branches, kLevelAnyClass)) {
            (void)RuleComn_eraseAll(mark);
        } else {
            keepTop.push_back(mark);
        }
    }
    return keepTop;
}

host::ObjectIdList Without(host::ObjectIdList set, host::ObjectId part)
{
    set.erase(std::remove(set.begin(), set.end(), part), set.end());
    return set;
}

// The route piece reached from the part within the set, walking on through fittings.
host::ObjectId PieceReached(const CPipeRoot& root, host::ObjectId part,
                            const host::ObjectIdList& set)
{
    host::ObjectId link;
    // Any answer other than 1 becomes a null id, which RegenerateElbow takes as no piece on that
    // side.
    return root.FindConnectedSide(link, part, &set, nullptr, true) == 1 ? link : host::ObjectId{};
}

// Step 7, elbows: rebuilt between the two pieces it joins at different heights, or flat again.
bool RegenerateElbow(const CPipeRoot& root, host::ObjectId elbow, int kind,
                     const std::vector<int>& sides, std::size_t position,
                     host::ObjectIdList& parents, host::ObjectIdList& branches)
{
    host::ObjectId first, second;
    // Sides hold 0, 1 or 2, so two of them adding up to 3 are one parent and one branch. Which
    // point comes first does not matter: first is always walked through the parents and second
    // through the branches.
    if (sides.size() == 2 && sides[0] + sides[1] == 3 && sides[0] != sides[1]) {
        first = PieceReached(root, elbow, parents);
        second = PieceReached(root, elbow, branches);
    } else if ((kind == 5 || kind == 11) && position + 1 < parents.size()) {
        // A level-change elbow inside the parent set is paired with the part after it. Each walk
        // leaves the other one out of its set, so the two searches run away from each other to the
        // pieces beyond the pair.
        const host::ObjectId next = parents[position + 1];
        first = PieceReached(root, elbow, Without(parents, next));
        second = PieceReached(root, next, Without(parents, elbow));
    }
    if (first.IsNull() || second.IsNull())
        return false;
    // When the heights differ by more than 1, the second is lowered by its $P04 and truncated
    // before the choice. First 3000, second 3100 and $P04 100 give 3000 and a difference of 0, so
    // the elbow goes flat; with second 2500 it becomes 2400, and the difference of 600 asks for a
    // rise and drop pair.
    double secondHeight = LevelNumber(second, L"S401");
    double d = LevelNumber(first, L"S401") - secondHeight;
    if (std::fabs(d) > 1) {
        secondHeight = std::trunc(secondHeight - LevelNumber(second, L"$P04"));
        d = LevelNumber(first, L"S401") - secondHeight;
    }
    const auto rebuild =
        std::fabs(d) >= 1 ? &tarvo::pipe::RebuildLevelElbows : &tarvo::pipe::RestoreFlatElbow;
    return rebuild(root, elbow, first, second, &parents, &branches) == 0;
}

// The first riser mark among the members of the part's route group.
host::ObjectId GroupRiserMark(host::ObjectId part)
{
    host::ObjectIdList members;
    // A part without a readable group gives a null id, the same answer as a group without a riser
    // mark.
    if (RootComn_GetGroupMember(RootComn_GetRootGroups2(part, 0), members) != 0)
        return {};
    for (host::ObjectId id : members)
        if (PipeComn_PgetPartsType(id) == kLevelRiserKind)
            return id;
    return {};
}

}  // namespace

namespace tarvo::pipe {

bool HasStandpipeMark(host::ObjectId part)
{
    const auto layers = DefinitionLayers(part);
    return layers && std::find(layers->begin(), layers->end(), STANDPIPE_LAYER) != layers->end();
}

int CheckStandpipeMark(host::ObjectId part)
{
    const auto layers = DefinitionLayers(part);
    if (!layers)
        return -1;
    // Layer case is ignored here, unlike in HasStandpipeMark, so the two can answer differently
    // for the same part.
    for (const std::wstring& layer : *layers)
        if (SameLayerIgnoringCase(layer, STANDPIPE_LAYER))
            return 0;
    return 1;
}

int RegenerateLevelFittings(const CPipeRoot& root, double height, host::ObjectIdList moved,
                            std::vector<host::Point3d>, host::ObjectIdList* parentSet,
                            host::ObjectIdList* branchSet)
{
    // Local empty sets stand in for null arguments, so the steps below work on references without
    // testing each time.
    host::ObjectIdList noParts;
    host::ObjectIdList noBranches;
    host::ObjectIdList& parents = parentSet != nullptr ? *parentSet : noParts;
    host::ObjectIdList& branches = branchSet != nullptr ? *branchSet : noBranches;
    // Fifteen significant digits without trailing zeros: 2500 is written as "2500" and 2500.5 as
    // "2500.5".
    const std::wstring heightText = host::Format(L"%.*g", 15, height);
    RegenerateParentRisers(root, height, parents, branches);
    for (host::ObjectId mark : RegenerateBranchRisers(root, height, branches)) {
        // The top stays put while the foot moves: height 2500 and length 700 make a top of 3200,
        // so a new height of 2800 leaves a length of 400. The top must be read before S401 is
        // overwritten.
        const double top = LevelNumber(mark, L"S401") + LevelNumber(mark, L"S304");
        WriteLevelItems(mark, {{L"S401", heightText},
                               {L"S304", KxceComn_FormatReal(top - height, 2)}});
    }
    const host::StringList pairs{L"S401", heightText};
    // The size is tested after the riser steps, so a set reduced to one part by erased marks also
    // ends here, with no fitting rebuilt.
    if (parents.size() == 1)
        return root.SetAttributesAndNotes(parents.front(), pairs, 1);
    // Pieces take the new height before any fitting is looked at; otherwise the rebuilds would
    // compare old heights and pick the wrong form.
    for (host::ObjectId part : parents)
        if (PipeComn_PgetPartsType(part) == kLevelPieceKind)
            (void)root.SetAttributesAndNotes(part, pairs, 1);
    // Walked by index with the size read anew each round, because the rebuilds may add to or
    // remove from this very set.
    for (std::size_t position = 0; position < parents.size(); ++position) {
        const host::ObjectId part = parents[position];
        const int kind = PipeComn_PgetPartsType(part);
        if (kind == kLevelPieceKind || part.IsErased())
            continue;  // an earlier rebuild may have taken the part away
        const std::vector<host::Point3d> points = tarvo::MarksOn(part, KXCONECT_LAYER);
        if (points.empty())
            continue;
        std::vector<int> sides;
        host::ObjectIdList connected;
        for (const host::Point3d& point : points) {
            host::ObjectIdList there;
            (void)RootComn_GetConnectBlock7(parents, part, point, there, nullptr, 0, 1);
            // Parents are searched first, so a point touched by parts of both sets counts as a
            // parent side; branches are asked only when no parent is there.
            int side = there.empty() ? 0 : 1;
            if (there.empty()) {
                (void)RootComn_GetConnectBlock7(branches, part, point, there, nullptr, 0, 1);
                side = there.empty() ? 0 : 2;
            }
            sides.push_back(side);
            // A null id is kept for an open point, so that points, sides and connected stay in
            // step by index.
            connected.push_back(there.empty() ? host::ObjectId{} : there.front());
        }
        if (kind == 2 || kind == 5 || kind == 11) {
            if (!RegenerateElbow(root, part, kind, sides, position, parents, branches))
                (void)root.SetAttributesAndNotes(part, pairs, 0);
        } else if (kind == 3 || kind == 6) {
            if (points.size() != 3)
                continue;
            // Only a readable riser mark without the standpipe layer stops the rebuild; an answer
            // of -1 goes on to it.
            if (kind == 6 && CheckStandpipeMark(GroupRiserMark(part)) == 1) {
                (void)root.SetAttributesAndNotes(part, pairs, 0);
                continue;
            }
            // The level tee rebuild changes the drawing only when it can finish, so after a
            // failure the old tee is still there to take the height.
            if (RebuildLevelTee(root, part, moved, sides, points, connected, &parents,
                                &branches) != 0)
                (void)root.SetAttributesAndNotes(part, pairs, 0);
        } else {
            (void)root.SetAttributesAndNotes(part, pairs, 0);
        }
    }
    return 0;
}

}  // namespace tarvo::pipe

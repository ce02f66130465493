/*
 * Draws flag marks for selected parts and, in manual mode, lets the user place the one mark made.
 * Water_DrawFlagMarks selects parts, resolves the viewport and its layer, then marks part after
 * part, each new mark becoming an obstacle for the next. Manual placement uses that mark as a
 * source only: it is hidden, copied with a leader from the picked point, erased, and the copy is
 * dragged until a pick adds it to the drawing.
 */
#include "AddIn/KXWater/annotation/flag_marks.h"

#include "AddIn/KXWater/annotation/annotation_viewport.h"
#include "AddIn/KXWater/annotation/flag_mark_settings.h"
#include "AddIn/KXWater/annotation/flag_text.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/app/water_space.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/mleader.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace kxwater {

namespace {

constexpr wchar_t kPartRecords[] = L"KX_LINK,KX_ATTR";
// The OSMODE bit that suspends running object snaps; it is cleared while a mark is placed by hand.
constexpr int kSnapsOff = 16384;

// The parts the user selects; none after a cancel. An empty automatic answer is the whole
// drawing (wholeDrawing set).
std::optional<host::ObjectIdList> SelectParts(FlagMarkMode mode, bool& wholeDrawing)
{
    const host::CodedList filter{{-3, std::wstring(kPartRecords)}};
    wholeDrawing = false;
    host::SelectionSetName name{};
    host::Status status;
    if (mode == FlagMarkMode::Automatic) {
        host::SelectionPrompts prompts;
        prompts.select = L"\nｵﾌﾞｼﾞｪｸﾄで選択またはEnterで図面全体";
        status = host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts);
    } else {
        status = host::SelectionGet(L":S", nullptr, nullptr, &filter, name);
    }
    host::SelectionSet set(name);
    if (status == host::Status::Cancel)
        return std::nullopt;
    // Any status other than Normal and Cancel ends as an empty list. In manual mode the caller
    // rejects it; in automatic mode it leads on to the whole drawing.
    host::ObjectIdList ids = status == host::Status::Normal ? set.Ids() : host::ObjectIdList{};
    if (!ids.empty() || mode == FlagMarkMode::Manual)
        return ids;
    wholeDrawing = true;
    // Finding nothing still returns a list, not nullopt, so the command goes on and the viewport's
    // old marks are erased even when no part is left to mark.
    auto all = host::SelectionSet::Select(L"X", &filter);
    return all ? all->Ids() : host::ObjectIdList{};
}

// The entities of the current space on the mark layer.
host::ObjectIdList MarksOnLayer(const std::wstring& layer)
{
    host::ObjectIdList marks;
    (void)KxComn_getKxElemAndDefLayerObjectId({layer}, marks, false, nullptr);
    return marks;
}

// Everything a mark keeps clear of: the selection and the marks so far, without the first
// occurrence of the part itself.
host::ObjectIdList KeepClearOf(const host::ObjectIdList& parts, const host::ObjectIdList& marks,
                               host::ObjectId part)
{
    host::ObjectIdList ids;
    ids.reserve(parts.size() + marks.size());
    ids.insert(ids.end(), parts.begin(), parts.end());
    ids.insert(ids.end(), marks.begin(), marks.end());
    if (auto self = std::find(ids.begin(), ids.end(), part); self != ids.end())
        ids.erase(self);
    return ids;
}

// Returns a null id, which the caller skips, when the part's class lists no attributes or the
// joined text is empty. The settings are copied because arrow point and text differ from part to
// part.
host::ObjectId MarkPart(host::ObjectId part, const FlagMarkSettings& settings,
                        const host::ObjectIdList& parts, const host::ObjectIdList& marks)
{
    const int kind = KxComn_GetRootType(part, nullptr);
    const auto list = settings.classLists.find(FlagClassKey(kind));
    if (list == settings.classLists.end() || list->second.empty())
        return {};
    st_mleaderinfo mark = settings.mark;
    mark.ptBase = FlagArrowPoint(part, kind);
    mark.strText = FlagText(part, list->second, settings.separator);
    if (mark.strText.empty())
        return {};
    return KxComn_drawMLeader(KeepClearOf(parts, marks, part), std::move(mark), nullptr);
}

}  // namespace

bool Water_DrawFlagMarks(FlagMarkMode mode, host::ObjectIdList* made)
{
    if (!Water_EnsureViewportModelSpace())
        return false;
    bool wholeDrawing = false;
    std::optional<host::ObjectIdList> parts = SelectParts(mode, wholeDrawing);
    // A missing list is a cancel and stops both modes; an empty list stops manual mode only.
    if (!parts || (mode == FlagMarkMode::Manual && parts->empty()))
        return false;
    // The other parts of a window are dropped here, before the obstacles are collected. A window
    // over five parts therefore marks the first, which keeps clear of the existing marks but not
    // of the other four parts.
    if (mode == FlagMarkMode::Manual)
        parts->resize(1);
    const std::optional<AnnotationViewport> viewport = CurrentAnnotationViewport();
    if (!viewport)
        return false;

    // Built from the same setting and handle as in KeepAnnotationLayer, called after the loop, so
    // both work on one layer. The name is needed earlier because old marks are looked up by it.
    const std::wstring layer = ViewportLayerName(WaterSetting(kFlagSection, L"画層"),
                                                 Water_HandleText(viewport->viewport));
    const FlagMarkSettings settings = ReadFlagMarkSettings(layer, viewport->rotationDeg);
    host::ObjectIdList marks = MarksOnLayer(layer);
    if (wholeDrawing) {
        for (host::ObjectId old : marks)
            (void)RuleComn_eraseAll(old);
        // The erased ids must leave the list, or new marks would be kept clear of entities that
        // are gone.
        marks.clear();
    }
    (void)KxComn_createLayer(layer.c_str(), nullptr);
    (void)KxComn_layerFreez(layer.c_str(), true);
    // Selection order matters, since a mark avoids only those made before it. With three parts,
    // two old marks and every part marked, the third mark gets six obstacles: two other parts, two
    // old marks and two new ones.
    for (host::ObjectId part : *parts) {
        const host::ObjectId mark = MarkPart(part, settings, *parts, marks);
        if (mark.IsNull())
            continue;
        marks.push_back(mark);
        if (made != nullptr)
            made->push_back(mark);
    }
    (void)KeepAnnotationLayer(WaterSetting(kFlagSection, L"画層"), viewport->viewport);
    if (mode == FlagMarkMode::Automatic)
        host::Regen();
    return true;
}

void Water_SampleFlagMark(dragdata* data)
{
    if (data->entities.empty())
        return;
    auto* mark = host::Cast<host::MLeader>(data->entities.front());
    if (mark == nullptr)
        return;
    // The text position is read after the landing has moved, and only its x is replaced. With the
    // cursor at x 120 and the content then at (123, 51), the text goes to (120, 51).
    const host::Point3d at = data->point;
    (void)mark->SetLastVertex(0, 0, at);
    const host::Point3d text = mark->ContentLocation();
    (void)mark->SetContentLocation({at.x, text.y, text.z});
}

int Water_AddDraggedEntity(dragdata* data)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || data->entities.empty())
        return 0;
    // A clone is added because the drag data still refers to the original entity. Each path
    // returns 0, so the drag also ends when nothing could be added.
    std::unique_ptr<host::DbObject> copy = data->entities.front()->Clone();
    if (host::Cast<host::Entity>(copy.get()) == nullptr)
        return 0;
    std::unique_ptr<host::Entity> entity(static_cast<host::Entity*>(copy.release()));
    if (auto space = db->OpenForWrite<host::BlockRecord>(db->CurrentSpaceId()))
        (void)space->AppendEntity(std::move(entity));
    return 0;
}

namespace {

// A visible copy of the mark whose leader starts at point, keeping its landing.
std::unique_ptr<host::MLeader> CopyFrom(host::ObjectId markId, const host::Point3d& point)
{
    auto mark = host::OpenForRead<host::MLeader>(markId);
    if (!mark || mark->Leaders().empty())
        return nullptr;
    std::unique_ptr<host::DbObject> clone = mark->Clone();
    std::unique_ptr<host::MLeader> copy(static_cast<host::MLeader*>(clone.release()));
    // Copied by value before the leader is removed, because its landing point and dogleg direction
    // are needed to build the new leader.
    const host::MLeaderBranch branch = copy->Leaders().front();
    (void)copy->RemoveLeader(0);
    if (!copy->AddLeader(branch.landingPoint, branch.doglegDirection) ||
        !copy->AddLeaderLine(0, {point}))
        return nullptr;
    (void)copy->SetVisible(true);
    // PlaceMark has hidden the source mark, and the clone takes over that state.
    return copy;
}

void PlaceMark(host::ObjectId markId)
{
    if (auto mark = host::OpenForWrite<host::MLeader>(markId))
        (void)mark->SetVisible(false);
    host::PromptOptions options;
    options.prompt = L"\n引出し位置を指示: ";
    const host::Answer<host::Point3d> point = host::PromptPoint(options);
    if (point.status != host::Status::Normal) {
        (void)RuleComn_eraseAll(markId);
        return;
    }
    // The copy has to be made before the erase, since the source is opened by its id. From then on
    // the mark exists only in memory until the drag adds it, so a cancelled drag leaves nothing in
    // the drawing.
    std::unique_ptr<host::MLeader> copy = CopyFrom(markId, point.value);
    (void)RuleComn_eraseAll(markId);
    if (copy == nullptr)
        return;
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(copy.release());
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    (void)drag.Dynamic(L"旗揚げ記入", &Water_AddDraggedEntity, nullptr, &Water_SampleFlagMark,
                       nullptr, nullptr, nullptr);
}

}  // namespace

void Water_PlaceFlagMarkManually()
{
    // Stays empty when the picked part's class lists no attributes or its text is empty; there is
    // then nothing to place.
    host::ObjectIdList made;
    if (!Water_DrawFlagMarks(FlagMarkMode::Manual, &made) || made.empty())
        return;
    // Saved whole and written back below, which every return from PlaceMark reaches. A value of
    // 16421 becomes 37 during placement and is 16421 again afterwards.
    const int snaps = host::GetVarInt(L"OSMODE");
    (void)host::SetVarInt(L"OSMODE", snaps & ~kSnapsOff);
    PlaceMark(made.front());
    (void)host::SetVarInt(L"OSMODE", snaps);
}

void CommandFlagMarksAutomatic()
{
    (void)Water_DrawFlagMarks(FlagMarkMode::Automatic, nullptr);
}

void CommandFlagMarkManual()
{
    Water_PlaceFlagMarkManually();
}

}  // namespace kxwater

// The drawing registration of the design manager.
#include "tarvo/ui/designmgr/drawing_registration.h"

#include "tarvo/ui/designmgr/drawing_pane_host.h"
#include "tarvo/ui/designmgr/drawing_write.h"
#include "tarvo/ui/designmgr/gs_preview.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"

#include <memory>

namespace tarvo::ui {
namespace registration_local {

// Turns objects picked in the open drawing into a part file in the frame's registration folder.
// RegisterDrawingCommand finds the frame through the preview the registration was started from,
// and RegisterDrawingAsPart then runs the dialog and the prompts in turn. The selection, base
// point and write come from the drawing_write functions, and the connection points are made here.
// These points exist in the working drawing only for the length of the write: they are added after
// the last prompt and erased before the tree is reloaded.
constexpr wchar_t kDefaultFile[] = L"Drawing.dwg";
constexpr wchar_t kDrawingFilter[] = L"dwg file (*.dwg)|*.dwg||";

// Enter without a point counts as a refusal here, the same as a cancel, since neither gives the
// Normal status.
std::optional<host::Point3d> AskPoint(const wchar_t* prompt)
{
    const auto answer = host::PromptPoint({.prompt = prompt});
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

// A point on the connection layer in the current space; null id when it cannot be added.
host::ObjectId AddConnectionPoint(const host::Point3d& at)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto space = db->OpenForWrite<host::BlockRecord>(db->CurrentSpaceId());
    if (!space)
        return {};
    // The point belongs to this function until AppendEntity takes it over; a layer that cannot be
    // set does not stop the point from being added.
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(KXCONECT_LAYER);
    auto id = space->AppendEntity(std::move(point));
    return id ? *id : host::ObjectId();
}

}  // namespace registration_local


void RegisterDrawingAsPart(DrawingPaneHost& frame)
{
    const std::wstring folder = frame.RegistrationFolder();
    // A frame without a registration folder ends the command before any dialog or prompt appears.
    if (folder.empty())
        return;
    host::FileDialogSpec spec;
    spec.save = true;
    spec.folder = folder;
    // The folder must already end with "\", as nothing is inserted between the two: "D:\parts\"
    // gives "D:\parts\Drawing.dwg".
    spec.file = folder + registration_local::kDefaultFile;
    spec.extension = L"dwg";
    spec.filter = registration_local::kDrawingFilter;
    spec.overwritePrompt = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty() || chosen->front().empty())
        return;
    std::optional<ObjectsToWrite> objects = SelectObjectsToWrite();
    if (!objects)
        return;
    const std::optional<host::Point3d> base = AskBasePoint(objects->lowerLeft);
    if (!base)
        return;
    host::ObjectIdList points;
    // Both points are asked before either is added, so a refusal at the first or second prompt
    // leaves the drawing without a stray point, and the registration goes on with none.
    if (const auto first = registration_local::AskPoint(L"\n１点目の割込み接続点: "))
        if (const auto second = registration_local::AskPoint(L"\n２点目の割込み接続点: "))
            for (const host::Point3d& at : {*first, *second})
                if (const host::ObjectId id = registration_local::AddConnectionPoint(at); !id.IsNull()) {
                    // Kept apart from the user's objects, because the clean-up after the write
                    // must erase the added points and nothing else.
                    points.push_back(id);
                    objects->ids.push_back(id);
                }
    // A failed write leaves nothing at the chosen name; the tree is filled again in any case.
    (void)WriteObjectsAsDrawing(objects->ids, *base, chosen->front());
    for (const host::ObjectId id : points)
        (void)RuleComn_eraseAll(id);
    frame.ReloadRegistrationTree();
}

void RegisterDrawingCommand()
{
    CGsPreView* source = RegistrationSource();
    // The preview's window may be gone by the time the command runs, so its handle is tested
    // before its parents are searched.
    if (source == nullptr || !source->Handle().Exists())
        return;
    if (DrawingPaneHost* frame = DrawingPaneHostOf(*source))
        RegisterDrawingAsPart(*frame);
}

}  // namespace tarvo::ui

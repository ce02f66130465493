// Tarvo.arx for the scripted duct route drags: the plug-in's own code and start-up with one test
// command more, KXTEST_DUCT_DRAG. It asks for a picture file, a route preview situation, the
// start object and the point where the new duct starts, opens the duct palette when none is
// open, builds the route preview there with its drag line, and runs a drag whose every cursor
// sample goes through the duct drag-update dispatch. When a point is accepted, the preview
// pieces then shown are pictured with the drawing into the file, and the counts of the run are
// printed: updates, the handler the dispatch chose at the first sample ("and others" when a later
// sample went elsewhere), preview entities before and after, pieces shown.
#include "tarvo/app/entry.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_update_dispatch.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/prompts.h"
#include "host/geom/point_vector.h"
#include "host/ui/frame_window.h"

#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_DRAG";
constexpr wchar_t kFrameBlock[] = L"KXTEST_DRAG_FRAME";

// What the drag's callbacks share: the start object, the palette, the drag line, the picture's
// drawing and file, and what the run counted: updates, preview entities at the accepted point
// and the pieces pictured (-1 when the picture was not written).
struct DragRun {
    host::ObjectIdList startObjects;
    CDuctView* palette = nullptr;
    host::Line* line = nullptr;
    host::Database* db = nullptr;
    std::wstring file;
    int updates = 0;
    tarvo::duct::DragUpdateHandler handler = tarvo::duct::DragUpdateHandler::None;
    bool handlerChanged = false;  // a later sample went to another handler
    int atAccept = 0;
    int shown = -1;
};

int WriteFrame(host::Database& db, const CDrag& drag, const std::wstring& file);

// The handlers' names, in the order of DragUpdateHandler.
constexpr const wchar_t* kHandlerNames[] = {
    L"none",
    L"DragTeeOnPiece",
    L"DragTeeKind3ReducerOnPiece",
    L"DragTeeReducerOnPiece",
    L"DragTeeTransition",
    L"DragTeeAtTee",
    L"DragCrossAtTee",
    L"DragCrossKind3ReducerAtTee",
    L"DragCrossReducerAtTee",
    L"DragTeeAtElbow",
    L"DragElbowAtElbow",
    L"DragTeeKind3ReducerAtElbow",
    L"DragTeeReducerAtElbow",
    L"DragTeeAtHopper",
    L"DragElbowFromPieceEnd",
    L"DragElbowKind3ReducerFromPieceEnd",
    L"DragElbowReducerFromPieceEnd",
    L"DragElbowOffsetFromPieceEnd",
    L"DragElbowTransition",
    L"DragFromRouteEnd",
    L"DragTeeInclineOnPiece",
    L"DragBranchFromPiece",
    L"DragRiserTeeOnPiece",
    L"DragRiseDropFromPieceEnd",
    L"DragAtRiserSymbol",
    L"DragAtInclineSymbol",
    L"DragEquipmentRiserElbow",
    L"DragEquipmentRiserIncline",
};

std::wstring HandlerName(tarvo::duct::DragUpdateHandler handler)
{
    const auto index = static_cast<std::size_t>(handler);
    return index < std::size(kHandlerNames) ? kHandlerNames[index] : L"?";
}

void FollowCursor(dragdata* data)
{
    auto* run = static_cast<DragRun*>(data->userData);
    (void)run->line->SetEnd(data->point);
    const host::ObjectId start = run->startObjects.back();
    const auto handler = tarvo::duct::SelectDragUpdateHandler(
        DuctCore_GetPartKind(start), tarvo::duct::CountDragSymbolsOf(data),
        tarvo::duct::ReadDragUpdateInputs(run->palette), start);
    if (run->updates == 0)
        run->handler = handler;
    else if (handler != run->handler)
        run->handlerChanged = true;
    if (DuctCore_OnDragUpdate(data, run->startObjects, run->palette, run->line) == 0)
        ++run->updates;
}

// The accepted point ends the drag; the preview, still whole, is pictured then.
int EndAtPoint(dragdata* data)
{
    auto* run = static_cast<DragRun*>(data->userData);
    if (data->drag != nullptr) {
        run->atAccept = data->drag->Length();
        run->shown = WriteFrame(*run->db, *data->drag, run->file);
    }
    return 0;
}

CDuctView* OpenPalette()
{
    if (CDuctView* open = tarvo::duct::DuctPalette())
        return open;
    CDuctView* palette = tarvo::duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    if (!palette->CreateModeless(&host::MainFrame()))
        return nullptr;
    palette->m_strSizeW = L"400";
    palette->m_strSizeH = L"300";
    palette->m_strSizeD = L"200";
    palette->m_strFL = L"2500";
    return palette;
}

// Copies of the model space's entities and of the preview pieces shown into one block, pictured
// and erased again: the drawing keeps nothing of the frame.
int WriteFrame(host::Database& db, const CDrag& drag, const std::wstring& file)
{
    host::ObjectId frame;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(kFrameBlock));
        if (!added)
            return -1;
        frame = *added;
    }
    int shown = 0;
    {
        auto block = host::OpenForWrite<host::BlockRecord>(frame);
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        auto copy = [&](const host::Entity& entity) {
            std::unique_ptr<host::DbObject> clone = entity.Clone();
            if (auto* copied = host::Cast<host::Entity>(clone.get())) {
                (void)clone.release();
                (void)block->AppendEntity(std::unique_ptr<host::Entity>(copied));
            }
        };
        for (const host::ObjectId id : space->EntityIds()) {
            if (auto entity = host::OpenForRead<host::Entity>(id))
                copy(*entity);
        }
        for (int i = 0; i < drag.Length(); ++i) {
            int enabled = 0;
            const host::Entity* piece = drag.At(i, &enabled);
            if (piece == nullptr || enabled == 0)
                continue;
            copy(*piece);
            ++shown;
        }
    }
    host::DrawingPicture picture;
    picture.block = frame;
    const auto written = host::WriteDrawingPicture(db, picture, host::ToPath(file));
    if (auto block = host::OpenForWrite<host::BlockRecord>(frame))
        (void)block->Erase();
    return written ? shown : -1;
}

void RunScriptedDrag()
{
    const auto file = host::PromptString({.prompt = L"Frame: ", .allowSpaces = true});
    const auto situation = host::PromptInt({.prompt = L"Situation: "});
    const auto start = host::PickEntity({.prompt = L"Start object: "});
    const auto at = host::PromptPoint({.prompt = L"Start point: "});
    if (file.status != host::Status::Normal || situation.status != host::Status::Normal ||
        start.status != host::Status::Normal || at.status != host::Status::Normal)
        return;
    host::Document* document = host::DocumentManager::Get().Current();
    DragRun run;
    run.palette = OpenPalette();
    if (document == nullptr || run.palette == nullptr) {
        host::Print(L"\nKXTEST_DUCT_DRAG: no drawing or palette\n");
        return;
    }
    run.startObjects = {start.value.entity};
    run.db = &document->GetDatabase();
    run.file = file.value;
    const host::Point3d s = at.value;
    CDrag drag;
    // A corner at s: the route comes in along x and the new duct leaves along y. From
    // equipment, the equipment riser is taken as chosen, as the inclines there need it.
    if (DuctCore_GetPartKind(start.value.entity) == 0)
        tarvo::duct::DuctEngine().route.RiserChoice = 1;
    (void)DuctCore_DrawRoutePreview(situation.value, &drag, s, {s.x - 1500, s.y, 0},
                                    {s.x, s.y + 1500, 0}, {}, {}, run.palette);
    run.line = DuctCore_MakeDragLine(s, {s.x + 1500, s.y, 0}, &drag.Data(), run.palette);
    if (run.line == nullptr) {
        host::Print(L"\nKXTEST_DUCT_DRAG: no drag line\n");
        return;
    }
    const int before = drag.Length();
    (void)drag.Dynamic(L"Cursor: ", &EndAtPoint, nullptr, &FollowCursor, nullptr, &run, nullptr);
    drag.RemoveAll(1);
    host::Print(L"\nKXTEST_DUCT_DRAG: " + std::to_wstring(run.updates) + L" updates by " +
                HandlerName(run.handler) + (run.handlerChanged ? L" and others" : L"") +
                L", preview " +
                std::to_wstring(before) + L" -> " + std::to_wstring(run.atAccept) + L", " +
                std::to_wstring(run.shown) + L" shown\n");
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_DUCT_DRAG", host::CommandFlags::Modal, RunScriptedDrag}}, [] {
            // The palette object goes with the module that made it, while the host's windows live.
            (void)tarvo::duct::SetDuctPalette(nullptr);
        });
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)

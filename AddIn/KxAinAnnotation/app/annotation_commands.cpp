/*
 * Runs the palette, entry, move and delete commands, with the shared AnnotationState telling the
 * drag what to work on. Entry, move and delete take one pick, act on it and queue themselves
 * again, so the user goes on until a pick is cancelled. The state's mode is 1 for a new text on a
 * route, 2 for a text inside a route's block and 3 for a free text. The write lock lives in an
 * inner block, so it is released before the next run is queued.
 */
#include "AddIn/KxAinAnnotation/app/annotation_commands.h"

#include "AddIn/KxAinAnnotation/app/strings.h"
#include "AddIn/KxAinAnnotation/commands/annotation_drag.h"
#include "AddIn/KxAinAnnotation/commands/annotation_picks.h"
#include "AddIn/KxAinAnnotation/leaders/leader_entry.h"
#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"
#include "AddIn/KxAinAnnotation/text/annotation_state.h"
#include "AddIn/KxAinAnnotation/text/palette_values.h"
#include "hostutil/commands.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <algorithm>
#include <memory>

namespace kxannotation {

namespace {

// The working drawing locked for write while a command picks and drags.
std::unique_ptr<host::DocumentLock> LockCurrentDocument()
{
    host::Document* document = host::DocumentManager::Get().Current();
    return document != nullptr ? std::make_unique<host::DocumentLock>(*document) : nullptr;
}

void Again(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, false, false, true);
}

// True for an empty item list too, as all_of holds when there is nothing to test.
bool NothingChosen(const AnnotationSettings& settings)
{
    return std::all_of(settings.items.begin(), settings.items.end(),
                       [](const std::wstring& item) { return item.empty() || item == kBlankEntry; });
}

void TouchRoute(host::ObjectId route)
{
    if (auto reference = host::OpenForWrite<host::BlockReference>(route))
        (void)reference->SetPosition(reference->Position());  // redrawn with its new contents
}

}  // namespace

void AinAnnotation_Command()
{
    // A palette that cannot be made ends the command quietly, as the host has said why.
    (void)ShowAnnotationPalette();
}

void AinAnnotationEntry_Command()
{
    const PaletteValues values = CurrentPaletteValues();
    if (NothingChosen(values.settings)) {
        host::Print(LoadAnnotationText(res::kNothingChosen));
        return;
    }
    AnnotationState& state = State();
    // Cleared first because the state outlives the command, and the leader branch below does not
    // set it.
    state.noFiller = 0;
    if (values.settings.leader == 1) {
        bool goOn = false;
        {
            auto lock = LockCurrentDocument();
            goOn = RunLeaderAnnotation();
        }
        if (goOn)
            Again(L"KX_AIN_ANNOTATION_ENTRY");
        return;
    }
    {
        auto lock = LockCurrentDocument();
        if (!ShowAnnotationPalette())
            return;
        const RoutePick pick = PickAnnotationRoute();
        // Cancel returns past the call to Again, which is the way out of the repetition; a status
        // that is neither Cancel nor Normal only skips the drag and asks again.
        if (pick.status == host::Status::Cancel)
            return;
        if (pick.status == host::Status::Normal) {
            state.mode = 1;
            state.route = pick.route;
            // A new text has no picked entity, and the null id also means that the accepted drag
            // finds no text to spare in the route block.
            state.text = {};
            state.noFiller = pick.noFiller ? 1 : 0;
            (void)DragAnnotation(*AnnotationPalette());
        }
    }
    Again(L"KX_AIN_ANNOTATION_ENTRY");
}

void AinAnnotationMove_Command()
{
    {
        auto lock = LockCurrentDocument();
        if (!ShowAnnotationPalette())
            return;
        const TextPick pick = PickAnnotationText();
        if (pick.status == host::Status::Cancel)
            return;
        if (pick.status == host::Status::Normal) {
            AnnotationState& state = State();
            state.text = pick.text;
            state.route = pick.route;
            // A text picked without a route stands free in the drawing, so the drag reads no route
            // geometry for it.
            state.mode = pick.route.IsNull() ? 3 : 2;
            (void)DragAnnotation(*AnnotationPalette());
        }
    }
    Again(L"KX_AIN_ANNOTATION_MOVE");
}

void AinAnnotationDelete_Command()
{
    {
        auto lock = LockCurrentDocument();
        if (!ShowAnnotationPalette())
            return;
        const TextPick pick = PickAnnotationText();
        if (pick.status == host::Status::Cancel)
            return;
        if (pick.status == host::Status::Normal) {
            if (auto text = host::OpenForWrite<host::Entity>(pick.text))
                (void)text->Erase();
            // Only a text inside a route block needs the reference redrawn, since the block's
            // contents changed and not the reference itself.
            if (!pick.route.IsNull()) {
                TouchRoute(pick.route);
                host::UpdateDisplay();
            }
        }
    }
    Again(L"KX_AIN_ANNOTATION_DELETE");
}

}  // namespace kxannotation

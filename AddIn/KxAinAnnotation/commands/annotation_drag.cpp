/*
 * Shows an annotation text moving with the cursor and writes it at the accepted point.
 * DragAnnotation reads the route geometry into the shared state, builds a temporary block as
 * preview and starts the drag; HandleAnnotationDragMessage then turns the drag messages into
 * preview updates or the final commit. The commit composes or edits the real text itself, as the
 * preview is only temporary. The mode, route and text in the state must be set before the drag
 * starts, while the palette values are read again at each sample and at the accept.
 */
#include "AddIn/KxAinAnnotation/commands/annotation_drag.h"

#include "AddIn/KxAinAnnotation/app/strings.h"
#include "AddIn/KxAinAnnotation/text/annotation_state.h"
#include "AddIn/KxAinAnnotation/text/block_coordinates.h"
#include "AddIn/KxAinAnnotation/text/palette_values.h"
#include "AddIn/KxAinAnnotation/text/route_geometry.h"
#include "AddIn/KxAinAnnotation/text/route_placement.h"
#include "AddIn/KxAinAnnotation/text/text_composition.h"
#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/view.h"
#include "host/ui/message.h"

#include <memory>
#include <optional>

namespace kxannotation {

namespace {

constexpr wchar_t kPreviewPrefix[] = L"tmp";
constexpr int kCounterWidth = 3;

// True only while CDrag::Dynamic runs.
bool g_dragRunning = false;

bool Follows(const PaletteValues& values)
{
    const AnnotationState& state = State();
    // Mode 3 is a free text with no route, so it does not follow one even when the palette asks
    // for it.
    return values.settings.followRoute == 1 && (state.mode == 1 || state.mode == 2);
}

bool CentredInDuct(const AnnotationState& state)
{
    return state.doubleLine == 1 && state.routeKind == 2 && state.rectangular == 1;
}

// Where the text stands for a drag point: along the route when it follows one, else at the
// point itself, centred.
host::Point3d DragAnchor(const PaletteValues& values, const host::Point3d& point)
{
    // Besides answering the anchor, this sets the justification and direction in the shared state
    // for a text that does not follow, so both callers run it before they compose. A following
    // text with no place along the route falls back to the raw point.
    AnnotationState& state = State();
    if (Follows(values))
        return PlaceAlongRoute(state, point).value_or(point);
    state.justification = kMiddleCentre;
    state.direction = FoldDirection(state.direction);
    return point;
}

// A moved text's vertical alignment: on the side of the point when it follows the route.
host::TextVertMode MovedAlignment(const PaletteValues& values, const host::Point3d& point)
{
    const AnnotationState& state = State();
    if (values.settings.followRoute != 1 || CentredInDuct(state))
        return host::TextVertMode::Middle;
    // On side 1 the text hangs from its top edge, otherwise it stands on its baseline, so it
    // extends away from the anchor in opposite directions on the two sides.
    return RouteSideOf(state.start, state.end, point) == 1 ? host::TextVertMode::Top
                                                           : host::TextVertMode::Base;
}

std::unique_ptr<host::BlockReference> MakePreview()
{
    // The block record must be in the drawing before an insert can refer to it by name; a missing
    // free name or a failed step gives null.
    const std::optional<std::wstring> name = hostutil::FreeBlockName(kPreviewPrefix, kCounterWidth);
    if (!name || hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name)) !=
                     hostutil::BlockAdding::Added)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, host::Point3d{}, 0.0, host::Scale3d(1, 1, 1)) !=
        hostutil::InsertMaking::Made)
        return nullptr;
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    (void)reference->SetColor(host::Color::ByLayer());
    (void)reference->SetLayer(kAnnotationLayer);
    return reference;
}

// The picked text, at the preview's origin, for a move.
void CopyPickedText(host::ObjectId previewBlock, host::ObjectId picked)
{
    auto text = host::OpenForRead<host::Text>(picked);
    auto block = host::OpenForWrite<host::BlockRecord>(previewBlock);
    if (!text || !block)
        return;
    // The cast holds because the source was opened as a Text and its clone has the same class. The
    // copy goes to the origin because the preview's own position carries it to the cursor.
    std::unique_ptr<host::Text> copy(static_cast<host::Text*>(text->Clone().release()));
    (void)copy->SetPosition(host::Point3d{});
    (void)copy->SetAlignmentPoint(host::Point3d{});
    (void)block->AppendEntity(std::move(copy));
}

host::BlockReference* PreviewOf(dragdata* drag)
{
    if (drag == nullptr || drag->entities.empty())
        return nullptr;
    return host::Cast<host::BlockReference>(drag->entities.front());
}

int OnDragSample(dragdata* drag)
{
    host::BlockReference* preview = PreviewOf(drag);
    if (preview == nullptr)
        return 1;
    const PaletteValues values = CurrentPaletteValues();
    const host::Point3d anchor = DragAnchor(values, drag->point);
    const int mode = State().mode;
    if (auto block = host::OpenForWrite<host::BlockRecord>(preview->BlockRecordId())) {
        // A new text is composed again for each sample, since the palette values and the anchor
        // may have changed; the old contents are erased first, or the samples would pile up in the
        // block.
        if (mode == 1) {
            for (const host::ObjectId id : block->EntityIds())
                if (auto old = host::OpenForWrite<host::Entity>(id))
                    (void)old->Erase();
            std::wstring composed;
            if (std::unique_ptr<host::Entity> text = ComposeAnnotationText(values, composed))
                (void)block->AppendEntity(std::move(text));
        } else if (mode == 2) {
            // A moved text keeps its contents and changes only its vertical alignment; in mode 3
            // the copy is left alone and just the preview moves.
            for (const host::ObjectId id : block->EntityIds())
                if (auto text = host::OpenForWrite<host::Text>(id))
                    (void)text->SetVerticalMode(MovedAlignment(values, drag->point));
        }
    }
    (void)preview->SetPosition(anchor);
    return 1;
}

// Writes the text of the accepted point into the route block or the drawing.
void Accept(const PaletteValues& values, const host::Point3d& point)
{
    AnnotationState& state = State();
    const host::Point3d anchor = DragAnchor(values, point);
    const bool follows = values.settings.followRoute == 1;
    std::unique_ptr<host::Entity> made;
    // Holds the picked text open for write until the function ends, as the reference named text
    // below points into it.
    std::optional<host::Opened<host::Text>> picked;
    if (state.mode == 1) {
        std::wstring composed;
        made = ComposeAnnotationText(values, composed);
        if (!made || host::Cast<host::Text>(made.get()) == nullptr)
            return;
    } else {
        picked.emplace(host::OpenForWrite<host::Text>(state.text));
        if (!*picked)
            return;
    }
    host::Text& text = made ? *host::Cast<host::Text>(made.get()) : **picked;
    // A free text needs only its new position, so no block is opened.
    if (state.mode == 3) {
        (void)text.SetPosition(anchor);
        (void)text.SetAlignmentPoint(anchor);
        return;
    }
    auto reference = host::OpenForWrite<host::BlockReference>(state.route);
    if (!reference)
        return;
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        // The text being moved must be spared, or it would go with the other annotations. In mode
        // 1 the id is null, so the annotations already in the block are erased and the new one
        // replaces them.
        if (id == state.text)
            continue;
        if (auto old = host::OpenForWrite<host::Entity>(id);
            old && host::EqualCaseless(old->Layer(), kAnnotationLayer))
            (void)old->Erase();
    }
    if (state.mode == 2)
        (void)text.SetVerticalMode(MovedAlignment(values, point));
    if (follows) {
        // A new text is placed while made still owns it, and only then handed to the block.
        PlaceTextInBlock(text, *reference, *block, anchor);
        if (made)
            (void)block->AppendEntity(std::move(made));
        return;
    }
    // Not following: the text leaves the route block and stands free at the point.
    std::unique_ptr<host::Text> free;
    if (made)
        free.reset(static_cast<host::Text*>(made.release()));
    else {
        // The picked text belongs to the route block, so a copy goes to the drawing and the
        // original is erased. With a reference turned by 1.0 and a text turned by 0.5 inside it,
        // the free copy gets 1.5.
        free.reset(static_cast<host::Text*>(text.Clone().release()));
        (void)text.Erase();
        // The block text's rotation was relative to the reference.
        (void)free->SetRotationRad(free->RotationRad() + reference->RotationRad());
    }
    (void)free->SetPosition(anchor);
    (void)free->SetAlignmentPoint(anchor);
    (void)ApiComn_AddEntity(free.release(), nullptr);
}

int OnDragAccept(dragdata* drag)
{
    if (drag != nullptr)
        Accept(CurrentPaletteValues(), drag->point);
    host::UpdateDisplay();
    return 0;
}

}  // namespace

bool AnnotationDragRunning()
{
    return g_dragRunning;
}

bool DragAnnotation(host::Window& owner)
{
    AnnotationState& state = State();
    (void)KxComn_createLayer(kAnnotationLayer, nullptr);
    const PaletteValues values = CurrentPaletteValues();
    // A route whose geometry cannot be read is not annotated with the previous route's.
    if ((state.mode == 1 || state.mode == 2) &&
        !PrepareRouteGeometry(state, state.route, values.settings.distance))
        return false;
    std::unique_ptr<host::BlockReference> preview = MakePreview();
    if (!preview)
        return false;
    // In mode 1 the preview block starts empty and the first sample fills it.
    if (state.mode == 2 || state.mode == 3)
        CopyPickedText(preview->BlockRecordId(), state.text);
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    const std::wstring prompt = LoadAnnotationText(res::kDragPrompt);
    g_dragRunning = true;
    (void)drag.Dynamic(&owner, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    g_dragRunning = false;
    // However the drag ended, its preview goes with its block definition.
    drag.RemoveAll(1);
    return true;
}

bool HandleAnnotationDragMessage(host::Message& m, host::LResult& result)
{
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            result = OnDragSample(drag);
            return true;
        case DRAGMSG_CANCEL:
            result = 0;
            return true;
        case DRAGMSG_ACCEPT:
            result = OnDragAccept(drag);
            return true;
        default:
            // Other messages leave result untouched, and false tells the caller that they were not
            // handled.
            return false;
    }
}

}  // namespace kxannotation

// The box-route drag: its previews, the notifications the palette hands over and the commands
// that run it.
#include "tarvo/rack/box/box_route_drag.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/box/box_drag_menu.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/palette/rack_list_files.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/engine/route_mark_block.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_drawing_files.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/dialogs.h"

#include <memory>
#include <numbers>
#include <string>

namespace tarvo::rack::box {
namespace {

namespace ids = view_ids;

constexpr wchar_t kBoxDragPrompt[] = L"桝経路配置";
// Message 1025: the pit drawing gave no block.
constexpr wchar_t kNoPitMessage[] = L"桝がありません。";
constexpr wchar_t kNoPitCaption[] = L"桝経路作図";

// The edit's text is read anew at each call, so a changed pit angle shows at the next cursor move.
// The text is in degrees: "90" gives 90 * pi / 180, about 1.5708.
double BoxPitAngleRad(const CBoxView& palette)
{
    return host::WtoF(palette.Item(ids::kPitAngle).Text()) * std::numbers::pi / 180.0;
}

// The route's parts joined into one route group; the palette no longer drags.
void EndBoxRoute(CBoxView& palette)
{
    // A drag that committed nothing leaves m_ids empty, and then no group is made.
    if (!palette.m_ids.empty())
        (void)RootComn_MakeGroup(palette.m_ids, palette.m_groupIds);
    // The drag object is a local of MakeBoxCommand, so the pointer must not outlive that call;
    // RebuildBoxPreview takes null to mean that no drag runs.
    palette.m_pDrag = nullptr;
}

// A cursor move: pipe lines end at the drag point, the following pit stands there turned to the
// pit angle; a pit on an existing pipe stays where it was put.
void FollowBoxDragPoint(CBoxView& palette, dragdata& drag)
{
    CDrag* owner = drag.drag;
    if (owner == nullptr)
        return;
    palette.m_pDrag = owner;
    for (int i = 0; i < owner->Length(); ++i) {
        std::wstring tag;
        host::Entity* entity = owner->At(i, nullptr, &tag);
        // Previews have no object id. An entity with an id belongs to the drawing and must not be
        // moved here.
        if (entity == nullptr || !entity->Id().IsNull())
            continue;
        if (auto* line = dynamic_cast<host::Line*>(entity)) {
            // The line shows what a single-line pipe drawn now would take.
            line->SetDatabaseDefaults();
            (void)line->SetEnd(drag.point);
            // Only one member of the pipe pair is drawn: the route-mark block before the line in
            // double-line mode, the line in single-line mode.
            const bool doubleLine = palette.DoubleLine();
            // The line stays in the drag even when it is not drawn: CommitBoxPoint reads the
            // pipe's ends from it and accepts the pair when either member is enabled.
            owner->SetEntEnable(i, doubleLine ? 0 : 1);
            std::wstring markTag;
            if (auto* mark = i > 0 ? dynamic_cast<host::BlockReference*>(owner->At(i - 1, nullptr,
                                                                                    &markTag))
                                   : nullptr;
                mark != nullptr && markTag.starts_with(L"RT ") && mark->Id().IsNull()) {
                // The mark is found by its place alone, one entry before its line.
                // AddBoxPipePreview appends the two in that order, and CommitBoxPoint looks for
                // the mark in the same way.
                owner->SetEntEnable(i - 1, doubleLine ? 1 : 0);
                // Up to a length of 0.5 the mark keeps its last shape. CommitBoxPoint uses the
                // same limit and makes no pipe from such a line.
                if (doubleLine && line->Start().DistanceTo(line->End()) > 0.5)
                    (void)PipeComn_UpdateSizeHeightNotes(
                        {line->Start(), line->End(), line->Start(), line->End()}, *mark, 1,
                        nullptr, nullptr, nullptr, -1, nullptr);
            }
        } else if (auto* pit = dynamic_cast<host::BlockReference*>(entity);
                   pit != nullptr && tag.starts_with(L"KV")) {
            (void)pit->SetPosition(drag.point);
            (void)pit->SetRotationRad(BoxPitAngleRad(palette));
        }
    }
}

// The pit of drawing on the layer the equipment layer table ([環境設定] 機器画層) gives its
// folder, with that layer's colour, as are its members on the drawing's current layer; the
// equipment line weight in any case.
void PutBoxPitOnEquipmentLayer(host::BlockReference& pit, const std::wstring& drawing)
{
    host::Database* db = host::WorkingDatabase();
    // The layer is changed when the table has a row for the folder, a working database exists and
    // the layer can be found or added. If one of these fails, the pit keeps its layer and colour
    // and just the line weight is set.
    if (const auto choice = FindRouteLayerOfFolder(EquipmentLayerTableRows(), drawing);
        choice && db != nullptr && host::FindOrAddLayer(*db, choice->layer)) {
        std::wstring current;
        if (auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
            current = layer->Name();
        (void)pit.SetLayer(choice->layer);
        (void)pit.SetColorIndex(choice->colourIndex);
        // The members belong to the block record, not to this reference, so other references to
        // the same block show the change as well. Members on a layer other than the current one
        // keep their layer and colour.
        if (auto block = host::OpenForWrite<host::BlockRecord>(pit.ReferencedBlockId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto member = host::OpenForWrite<host::Entity>(id);
                    member && member->Layer() == current) {
                    (void)member->SetLayer(choice->layer);
                    (void)member->SetColorIndex(choice->colourIndex);
                }
    }
    (void)pit.SetLineWeight(gblComn_kikiLineWeight);
}

// The record of the drawing's symbol table entry: its name; empty when it cannot be read.
std::wstring BoxRecordName(host::ObjectId id)
{
    // Opening the record as the general symbol record lets one function serve both the current
    // layer and the current linetype.
    if (auto record = host::OpenForRead<host::SymbolRecord>(id))
        return record->Name();
    return {};
}

// The route-mark block of the palette's diameter, a reference kept out of the drawing: made from
// the size row's route-mark drawing when there is one, else the plain block of the outer
// diameter. Null when neither can be made.
std::unique_ptr<host::BlockReference> MakeBoxRouteMark(CBoxView& palette,
                                                       const host::Point3d& start)
{
    std::unique_ptr<host::BlockReference> mark;
    // The tests run from left to right, so the drawing is inserted only after the size row is
    // found and a drawing is named. A failure of any test leads on to the plain block below.
    if (palette.FindMaterialRow(palette.diameter) == 0 && !palette.routeMarkDrawing.empty() &&
        PipeComn_InsertRouteMarkFromDwg(mark, palette.routeMarkDrawing, palette.outerDiameter) ==
            0 &&
        mark) {
        (void)mark->SetPosition(start);
        return mark;
    }
    // An insertion that failed may still have left a reference in the pointer; it is dropped
    // before the plain block is tried.
    mark.reset();
    if (!palette.routeMarkDrawing.empty())
        if (const auto missing = MissingRouteMarkDrawing(palette.routeMarkDrawing))
            // The size table names the drawing; the plain block of the outer diameter stands in
            // for it. One that is there and cannot be read its reader has said.
            kxcomn::WarnDataOnce(*missing + L": not found; the pipe of size " + palette.diameter +
                                 L" is drawn with the plain route mark of its outer diameter");
    host::ObjectId made;
    if (PipeComn_MakeRouteMarkBlock(&made, palette.outerDiameter) != 0 || made.IsNull())
        return nullptr;
    // The plain block comes with a reference that stands in the drawing. Its block id must be read
    // before that reference is erased; what stays is the block definition, which the preview
    // needs.
    host::ObjectId block;
    if (auto added = host::OpenForWrite<host::BlockReference>(made)) {
        block = added->ReferencedBlockId();
        (void)added->Erase();
    }
    if (block.IsNull())
        return nullptr;
    // The new reference is not added to the database, so its id is null and the drag code treats
    // it as a preview.
    return std::make_unique<host::BlockReference>(start, block);
}

}  // namespace

// Hands the drawing's current colour, layer, line weight and linetype to the KxComn current
// properties. The values are read before the first setter runs, so no setter can alter what a
// later read returns.
void SyncBoxCurrentProperties()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // 256 stays in force when the variable is missing or its text gives no integer.
    int colour = 256;
    if (const auto value = db->HeaderVar(L"CECOLOR"))
        colour = host::IntOf(value->value).value_or(256);
    const std::wstring layer = BoxRecordName(db->CurrentLayer());
    const std::wstring weight = KxComn_GetCurLineWeight();
    const std::wstring linetype = BoxRecordName(db->CurrentLinetype());
    KxComn_SetCurColor(colour, 0);
    // A name that could not be read comes back empty; the layer set before then stays, and the
    // linetype below is treated alike.
    if (!layer.empty())
        KxComn_SetCurLayer(layer.c_str(), 0);
    KxComn_SetCurLineWeight(weight.c_str(), 0);
    if (!linetype.empty())
        KxComn_SetCurCeltype(linetype.c_str(), 0);
}

// Takes an angle from a picked line segment into the palette and, when there is one, the running
// drag. A pick that fails leaves both as they were.
void PickBoxAngle(CBoxView& palette, CDrag* drag)
{
    host::Point3d start;
    host::Point3d end;
    if (KxceComn_PickLineSegment(start, end, nullptr) != host::Status::Normal)
        return;
    const double angle = BoxPickedLineAngle(start.x, start.y, end.x, end.y);
    if (drag != nullptr)
        drag->SetBaseAngle(angle);
    const std::wstring text = host::Format(L"%.*g", 15, angle);
    // Picking for the route angle fills both edits, as the pit angle is written in either case;
    // picking for the pit leaves the route angle alone.
    if (palette.anglePickMode == ids::kRouteAngleButton)
        palette.Item(ids::kRouteAngle).SetText(text);
    palette.Item(ids::kPitAngle).SetText(text);
}

// Returns 0 when the pit is in the drag, -1 when the palette gives no drawing, and -2 when the
// block cannot be made or the drag refuses it. A negative index appends; any other inserts at that
// place.
int AddBoxPitPreview(CBoxView& palette, CDrag& drag, const host::Point3d& point,
                     const wchar_t* tag, int index)
{
    std::wstring drawing;
    if (palette.GetPitDrawing(drawing) != 0)
        return -1;
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity(&made, drawing.c_str(), L"KK", point, palette.DoubleLine(), 0) != 0 ||
        made == nullptr) {
        delete made;
        // The drawing's reader has said one that is there and does not read.
        kxcomn::SayMissingPartDrawing(drawing, L"; the pit is not drawn");
        (void)host::ShowMessageBox(palette.Handle(), kNoPitMessage, kNoPitCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return -2;
    }
    // The pit is owned here until the drag has accepted it, so the early returns below delete it.
    // It is released only after success, or it would be deleted twice.
    std::unique_ptr<host::Entity> pit(made);
    if (auto* reference = dynamic_cast<host::BlockReference*>(pit.get())) {
        (void)reference->SetRotationRad(BoxPitAngleRad(palette));
        PutBoxPitOnEquipmentLayer(*reference, drawing);
    }
    // CommitBoxPoint cuts the size table's path out with substr(3), so the tag must be two
    // characters followed by one space: "KV " and then the path.
    const std::wstring text = host::Format(L"%s %s", tag, palette.PitSizeTable());
    if (index < 0) {
        if (drag.Append(pit.get(), text.c_str(), 1) == 0)
            return -2;
    } else {
        if (drag.Insert(index, pit.get()) == 0)
            return -2;
        // Insert takes no text, so the tag is set in a second step; without it neither the cursor
        // move nor the commit would recognise the pit.
        drag.SetEntAttributes(index, text.c_str());
    }
    (void)pit.release();
    return 0;
}

// Appends the route mark, when one can be made, and then the line, both under the same "RT " text.
// The mark starts disabled and the line enabled until a cursor move sets them by mode. The
// returned line belongs to the drag; null means that the drag refused it.
host::Line* AddBoxPipePreview(CBoxView& palette, CDrag& drag, const host::Point3d& start,
                              const host::Point3d& end)
{
    const std::wstring text = host::Format(L"RT %s", palette.kindTablePath);
    if (std::unique_ptr<host::BlockReference> mark = MakeBoxRouteMark(palette, start);
        mark && drag.Append(mark.get(), text.c_str(), 0) != 0)
        (void)mark.release();
    auto line = std::make_unique<host::Line>(start, end);
    if (drag.Append(line.get(), text.c_str(), 1) == 0)
        return nullptr;
    return line.release();
}

void RebuildBoxPreview(CBoxView& palette, int /*controlId*/)
{
    CDrag* drag = palette.m_pDrag;
    if (drag == nullptr)
        return;
    // The new previews are appended behind the old ones, which are then removed from the front.
    const int before = drag->Length();
    // The bound is the length before anything was appended, so the loop does not meet its own new
    // entries. With mark, line and pit at 0 to 2, the new ones land at 3 to 5 and move down to 0
    // to 2 once the old are removed.
    for (int i = 0; i < before; ++i) {
        std::wstring tag;
        host::Entity* entity = drag->At(i, nullptr, &tag);
        if (entity == nullptr || !entity->Id().IsNull())
            continue;
        // An old route mark matches neither branch, because its tag starts with "RT ". It needs no
        // copy: AddBoxPipePreview makes a new mark together with the line.
        if (auto* line = dynamic_cast<host::Line*>(entity)) {
            (void)AddBoxPipePreview(palette, *drag, line->Start(), line->End());
        } else if (auto* pit = dynamic_cast<host::BlockReference*>(entity);
                   pit != nullptr && (tag.starts_with(L"KV") || tag.starts_with(L"KF"))) {
            const host::Point3d position = pit->Position();
            // AddBoxPitPreview turns a new pit to the palette's angle, so the old rotation is kept
            // here and put back. This matters for a KF pit, which cursor moves do not turn.
            const double rotation = pit->RotationRad();
            if (AddBoxPitPreview(palette, *drag, position, tag.starts_with(L"KF") ? L"KF" : L"KV",
                                 -1) == 0)
                if (auto* made = dynamic_cast<host::BlockReference*>(drag->At(drag->Length() - 1)))
                    (void)made->SetRotationRad(rotation);
        }
    }
    // Each removal shifts the rest down by one, so index 0 is the next old entry each time.
    for (int i = 0; i < before; ++i)
        drag->Remove(0, 1);
}

// Returns false for messages outside the drag's range, which are left to the caller. For the
// others, result carries the answer to the drag.
bool HandleBoxDragMessage(CBoxView& palette, host::Message& m, host::LResult& result)
{
    if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_FREE)
        return false;
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            if (drag != nullptr && drag->drag != nullptr) {
                palette.m_pDrag = drag->drag;
                drag->drag->SetLocate(1, 1, kBoxDragPrompt, nullptr);
                // A located part goes to TakeLocatedBoxPart unless the drag is terminating;
                // otherwise the previews follow the cursor.
                if (!drag->locate.ids.empty() && drag->terminate == 0)
                    TakeLocatedBoxPart(palette, *drag);
                else
                    FollowBoxDragPoint(palette, *drag);
            }
            result = 1;
            return true;
        case DRAGMSG_ACCEPT:
            // CommitBoxPoint answers 1 when the next previews are ready or the pick had no length,
            // and 0 when nothing could be committed or the route ended on an existing part. A
            // status of -1 answers 0 without committing.
            result = drag != nullptr && drag->drag != nullptr && drag->status != -1
                         ? CommitBoxPoint(palette, *drag->drag)
                         : 0;
            return true;
        case DRAGMSG_LOCATE:
            result = drag != nullptr ? BoxLocateAnswer(drag->locate.id) : 1;
            return true;
        case DRAGMSG_FREE:
            PickBoxAngle(palette, drag != nullptr ? drag->drag : palette.m_pDrag);
            result = 0;
            return true;
        default:
            result = 0;
            return true;
    }
}

void MakeBoxCommand()
{
    if (BoxPaletteWindow() == nullptr)
        ShowBoxView();
    CBoxView* palette = BoxPaletteWindow();
    if (palette == nullptr)
        return;
    SyncBoxCurrentProperties();
    // CommitBoxPoint takes an empty m_ids as the sign of the route's first pit, which gets its
    // depth from the level combo. Ids left from an earlier route would make it start a pipe at an
    // old part.
    palette->m_ids.clear();
    palette->m_groupIds.clear();
    std::wstring groundDifference;
    (void)KxceComn_GetLevel(&groundDifference, nullptr, nullptr);
    palette->flGlDifference = groundDifference.empty() ? 0.0 : host::WtoF(groundDifference);
    palette->splitPipe = {};
    palette->endPart = {};
    // -1 stands for no end part; CommitBoxPoint tests for 0, a pit, and 1, a pipe.
    palette->endPartType = -1;

    CDrag drag(0);
    // The message handlers reach the drag through this field, and ignore a move or refuse a pick
    // when it is null.
    drag.Data().drag = &drag;
    palette->m_pDrag = &drag;
    // The origin is just a starting place, since the first cursor move puts a KV pit at the drag
    // point.
    if (AddBoxPitPreview(*palette, drag, host::Point3d(0, 0, 0), L"KV", -1) != 0) {
        palette->m_pDrag = nullptr;
        return;
    }
    const DrawingAids& aids = DrawingAidValues();
    // The font is a local of the whole function, so the pointer passed below stays valid while
    // Dynamic runs.
    const host::FontSpec font = drawing_aid::ToFontSpec(aids.font);
    drag.DistEnabled(1, aids.angles[0], aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 1, aids.font.faceName.empty() ? nullptr : &font, 1);
    drag.SetLocate(1, 1, kBoxDragPrompt, nullptr);
    SetCmdMenuHook(&BuildBoxDragMenu, &OnBoxDragMenuCommand, palette);
    (void)drag.Dynamic(palette, kBoxDragPrompt, true);
    // The hook holds the palette pointer, so it is taken off as soon as the drag returns.
    SetCmdMenuHook(nullptr, nullptr, nullptr);
    // The palette may have been closed during the drag, so the window is asked for again instead
    // of using the earlier pointer.
    if (CBoxView* still = BoxPaletteWindow())
        EndBoxRoute(*still);
}

void RootBoxCommand()
{
    // The page is switched only on a main bar that already exists with its window; none is created
    // for it.
    if (auto* bar = tarvo::bar::ExistingMainBar();
        bar != nullptr && bar->BarWindow().Exists())
        bar->ShowBoxRoutePage();
    ShowBoxView();
    MakeBoxCommand();
}

}  // namespace tarvo::rack::box

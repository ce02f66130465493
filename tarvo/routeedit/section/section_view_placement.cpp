// The placement of a section view made from section marks.
#include "tarvo/routeedit/section/section_view_placement.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/product_drawing.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_marks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Turns loose section pieces into one block reference that the user places by dragging.
// PlaceSectionView clones the pieces into a new anonymous block, has AddTitle set the title
// against their box, shifts the members to the base point and runs the drag, whose callbacks move
// the preview and report the point through a ViewPlacement. Only after a point is accepted and the
// reference is in model space are the plan links turned to the copies and the originals erased.
// Until then EraseBlock can undo the work by removing the block. PipeSections() supplies the piece
// lists, the mark texts and the placement mode.
constexpr wchar_t kTitleDrawing[] = L"%s\\断面生成\\断面表記.dwg";
constexpr wchar_t kPlaceViewPrompt[] = L"配置位置を指示";
constexpr double kTitleGap = 200.0;

std::filesystem::path TitleDrawingFile(const std::wstring& path)
{
    // Callers pass the ".dwg" name, but the ".dxf" of the same name is what gets read; the
    // extension test ignores case, and other extensions stay as they are.
    std::filesystem::path file = host::PathArg(path).Resolve();
    if (host::CompareCaseless(host::PathToText(file.extension()), L".dwg") == 0)
        file.replace_extension(L".dxf");
    return file;
}

std::optional<host::Extents3d> BestFitOf(const host::Entity& entity)
{
    // A missing box and an invalid one both come back as nullopt, so callers have a single case to
    // test before using the corners.
    auto box = host::GeomExtentsBestFit(entity);
    if (!box || !box->IsValid())
        return std::nullopt;
    return *box;
}

// The view's drag: the point accepted, if any.
struct ViewPlacement {
    // Stays empty unless SectionView_OnPoint runs, which is how PlaceSectionView tells a cancelled
    // drag from an accepted one.
    std::optional<host::Point3d> accepted;
};

host::BlockReference* ViewOf(dragdata* data)
{
    // The index follows the order of the Append calls in PlaceSectionView: the view is entity 0
    // and its frame entity 1. Swapping those calls would make both casts fail and freeze the
    // preview.
    return data->entities.empty() ? nullptr : host::Cast<host::BlockReference>(data->entities[0]);
}

void SectionView_OnMove(dragdata* data)
{
    host::BlockReference* view = ViewOf(data);
    if (view == nullptr)
        return;
    (void)view->SetPosition(data->point);
    auto* frame = data->entities.size() > 1 ? host::Cast<host::Polyline>(data->entities[1])
                                            : nullptr;
    // Measured after the position is set, so the frame is drawn around the view at its new place
    // and not one move behind.
    const std::optional<host::Extents3d> box = BestFitOf(*view);
    if (frame == nullptr || !box)
        return;
    const host::Point3d& a = box->Min();
    const host::Point3d& b = box->Max();
    // The first corner is repeated to close the rectangle. The five points match the five vertices
    // PlaceSectionView gives the frame, which SetPointAt overwrites in place.
    const host::Point2d corners[] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}};
    for (int i = 0; i < 5; ++i)
        (void)frame->SetPointAt(i, corners[i]);
}

int SectionView_OnPoint(dragdata* data)
{
    // userData is the ViewPlacement whose address PlaceSectionView passes to Dynamic; the cast
    // relies on that call passing this type.
    static_cast<ViewPlacement*>(data->userData)->accepted = data->point;
    return 0;
}

// The title made at the origin and moved above or below the view's box.
void AddTitle(host::BlockRecord& view, const host::Extents3d& pieces)
{
    const tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    const std::wstring path = host::Format(kTitleDrawing, tarvo::SystemFolder());
    // A title drawing that cannot be read has been said with its file: the view goes without.
    std::unique_ptr<host::BlockReference> title;
    // Entry 1 of the mark texts is the letter and entry 2 the scale, the same entry
    // PlaceSectionView reads for the mark scale.
    if (LoadSectionTitle(title, path, host::Point3d(), state.markTexts[1], state.markTexts[2]) !=
            0 ||
        !title)
        return;
    const std::optional<host::Extents3d> own = BestFitOf(*title);
    if (!own)
        return;
    const double centre = (own->Min().x + own->Max().x) / 2;
    const bool above = state.titlePosition == 0;
    // The base point is the middle of the title edge that faces the pieces, so the gap runs from
    // edge to edge whatever the title's height. For pieces from x 0 to 1000 with their top at 500,
    // the lower middle of a title above them lands on (500, 700).
    const host::Point3d base(centre, above ? own->Min().y : own->Max().y, 0);
    const host::Point3d at((pieces.Min().x + pieces.Max().x) / 2,
                           above ? pieces.Max().y + kTitleGap : pieces.Min().y - kTitleGap, 0);
    (void)title->TransformBy(host::Matrix3d::Translation(at - base));
    (void)view.AppendEntity(std::move(title));
}

// The placed copy takes the original piece's place in the links: the plan object its KX_PLANE
// names lists the copy's handle instead of the original's, and the plan-to-section map pairs the
// plan object with the copy. The copy's own record came with the clone.
void RelinkPlacedSectionPiece(host::ObjectId original, host::ObjectId copy)
{
    host::Database* db = host::WorkingDatabase();
    // The handle can be read from the copy because the clone carries the record. A piece that
    // names no plan object has no links to change and is left out.
    const std::wstring planHandle = tarvo::PlaneHandleOf(copy);
    if (db == nullptr || planHandle.empty())
        return;
    const host::ObjectId plan = tarvo::IdOfHandleText(*db, planHandle);
    const std::wstring was = KxceComn_GetHandleStringById(original);
    const std::wstring now = KxceComn_GetHandleStringById(copy);
    if (plan.IsNull() || was.empty() || now.empty())
        return;
    if (auto link = hostutil::XDataStrings(plan, tarvo::kPlaneLinkApp)) {
        bool changed = false;
        // Each entry equal to the old handle is replaced where it stands, so the order of the list
        // is kept; the record is written back only if something matched.
        for (std::wstring& handle : *link)
            if (host::CompareCaseless(handle, was) == 0) {
                handle = now;
                changed = true;
            }
        if (changed)
            (void)hostutil::WriteXDataStrings(plan, tarvo::kPlaneLinkApp, *link);
    }
    // The id is exchanged in its own slot, so the positions in the list do not shift.
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    for (std::size_t i = 0; i < state.sectionPieces.size(); ++i)
        if (state.sectionPieces[i] == original)
            state.sectionPieces[i] = copy;
}

// Erases the view block with its members and the title's block, which only the view used.
void EraseBlock(host::ObjectId block)
{
    // The block ids are collected while the references are still there to be asked; the blocks
    // themselves are looked at only after the view's members are erased.
    host::ObjectIdList nested;
    if (auto record = host::OpenForWrite<host::BlockRecord>(block)) {
        for (host::ObjectId member : record->EntityIds()) {
            if (auto reference = host::OpenForRead<host::BlockReference>(member))
                nested.push_back(reference->BlockRecordId());
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
        }
        (void)record->Erase();
    }
    for (host::ObjectId id : nested) {
        auto record = host::OpenForWrite<host::BlockRecord>(id);
        // A nested block goes only if it is anonymous and has no reference left. The cloned pieces
        // share their blocks with the originals, so after a cancel those blocks are still
        // referenced and must stay, while the title's block has lost its only reference.
        if (!record || !record->IsAnonymous() || !record->BlockReferenceIds().empty())
            continue;
        for (host::ObjectId member : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
        (void)record->Erase();
    }
}

}  // namespace

int LoadSectionTitle(std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                     const host::Point3d& point, const std::wstring& letter,
                     const std::wstring& scaleText)
{
    // Cleared first, so that each failing return leaves the caller with a null reference and not
    // with an earlier title.
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -2;
    const std::optional<host::Database> drawing = tarvo::ReadProductDrawing(
        host::PathToText(TitleDrawingFile(path)), L"; the section view has no title");
    if (!drawing)
        return -1;
    // The name "*U" asks the database for a new anonymous block, so repeated titles do not collide
    // by name.
    auto block = db->Insert(L"*U", *drawing);
    if (!block)
        return -2;
    {
        auto record = host::OpenForRead<host::BlockRecord>(*block);
        if (!record)
            return -3;
        for (host::ObjectId member : record->EntityIds()) {
            auto text = host::OpenForWrite<host::Text>(member);
            if (!text)
                continue;
            const std::wstring value = text->TextString();
            // The ratio is tested before the letter. With scaleText "50", a text "S=1:100" becomes
            // "S=1:50"; anything after the old ratio is replaced along with it.
            const std::size_t ratio = value.find(L"1:");
            if (ratio != std::wstring::npos)
                (void)text->SetTextString(value.substr(0, ratio) + L"1:" + scaleText);
            else if (value == L"A")
                (void)text->SetTextString(letter);
        }
    }
    // The layer has to exist before the reference is put on it by name.
    if (!host::FindOrAddLayer(*db, tarvo::section::kSectionMarkLayer))
        return -2;
    // The reference belongs to the caller until it is appended to a block; here only its block
    // definition has entered the drawing.
    reference = std::make_unique<host::BlockReference>(point, *block);
    (void)reference->SetLayer(tarvo::section::kSectionMarkLayer);
    (void)reference->SetLinetype(L"ByLayer");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    (void)reference->SetColorIndex(256);
    return 0;
}

host::ObjectId PlaceSectionView()
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    host::Database* db = host::WorkingDatabase();
    if (state.sectionWithPieces.empty() || db == nullptr)
        return {};
    host::ObjectId block;
    {
        // The inner scope closes the block table before the new record is opened and filled.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return {};
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return {};
        block = *added;
    }
    // Two lists are kept because they serve different steps: gathered holds the originals to erase
    // at the end, copies the pairs whose links must be turned over.
    host::ObjectIdList gathered;
    std::vector<std::pair<host::ObjectId, host::ObjectId>> copies;  // original, copy
    bool empty = false;
    {
        auto view = host::OpenForWrite<host::BlockRecord>(block);
        if (!view)
            return {};
        host::Extents3d pieces;
        for (host::ObjectId id : state.sectionWithPieces) {
            auto piece = host::OpenForWrite<host::Entity>(id);
            if (!piece)
                continue;
            // The box of the pieces alone is collected here, before the title exists, since the
            // title is placed against it. A piece without a box is still cloned but does not count
            // for the placement.
            if (const std::optional<host::Extents3d> box = BestFitOf(*piece))
                pieces.AddExtents(*box);
            auto copy = piece->Clone();
            // The cast is checked while copy still owns the clone, so a clone that is no entity is
            // freed by it. Ownership passes on only after the release below.
            auto* entity = host::Cast<host::Entity>(copy.get());
            if (entity == nullptr)
                continue;
            copy.release();
            auto added = view->AppendEntity(std::unique_ptr<host::Entity>(entity));
            gathered.push_back(id);
            if (added)
                copies.emplace_back(id, *added);
        }
        // Without a valid box there is nothing to set the title or the base point against, so this
        // counts as empty even when pieces were cloned.
        empty = gathered.empty() || !pieces.IsValid();
        if (!empty)
            AddTitle(*view, pieces);
    }
    if (empty) {
        EraseBlock(block);
        return {};
    }
    // The view's top centre becomes the block's base point; a view made from points takes its
    // section base point instead, so that placed there its pieces stand on their level lines.
    {
        // The probe is never added to the drawing. Standing at the origin without scale or
        // rotation, it gives the box in the block's own coordinates, title included.
        host::BlockReference probe(host::Point3d(), block);
        const std::optional<host::Extents3d> box = BestFitOf(probe);
        if (box) {
            // The members are shifted, not the block's origin. For a box from x 0 to 1000 with its
            // top at 700 the offset is (-500, -700), which brings the top centre to the origin;
            // with a view base, that point goes there instead.
            const host::Vector3d offset =
                state.viewBase
                    ? host::Point3d() - *state.viewBase
                    : host::Vector3d(-(box->Min().x + box->Max().x) / 2, -box->Max().y, 0);
            auto view = host::OpenForRead<host::BlockRecord>(block);
            for (host::ObjectId member : view->EntityIds())
                if (auto entity = host::OpenForWrite<host::Entity>(member))
                    (void)entity->TransformBy(host::Matrix3d::Translation(offset));
        }
    }
    // A view made from a mark carries its floor line and is drawn to the mark's scale; one made
    // from points stays at full size beside the level lines drawn for it in the drawing.
    double drawingScale = 1.0;
    (void)KxComn_GetScale(&drawingScale);
    // Zero stands for "no mark scale": without mark mode, or with a text that gives no positive
    // number, the drawing scale takes over and the factor becomes 1.
    double markScale = state.markMode ? host::WtoF(state.markTexts[2]) : 0.0;
    if (markScale <= 0.0)
        markScale = drawingScale;
    // A mark scale of 50 in a drawing at 100 gives 0.5. The test avoids a division by a drawing
    // scale of zero.
    const double factor = drawingScale > 0.0 ? markScale / drawingScale : 1.0;

    ViewPlacement placement;
    {
        auto preview = new host::BlockReference(host::Point3d(), block);
        (void)preview->SetScaleFactors(host::Scale3d(factor, factor, factor));
        auto frame = new host::Polyline();
        // The vertices must exist before the drag starts, because the move callback only sets
        // points and adds none; their place at the origin is provisional.
        for (int i = 0; i < 5; ++i)
            (void)frame->AddVertexAt(i, host::Point2d(0, 0));
        CDrag drag;
        drag.Data().drag = &drag;
        drag.DistEnabled(0, 15, 1, 10, 10, 1, nullptr, 1);
        drag.EnableBlkErase(0);  // the view block outlives its preview; erased here on cancel
        (void)drag.Append(preview, nullptr, 0);
        (void)drag.Append(frame, nullptr, 1);
        (void)drag.Dynamic(kPlaceViewPrompt, &SectionView_OnPoint, nullptr, &SectionView_OnMove,
                           nullptr, &placement, nullptr);
    }
    if (!placement.accepted) {
        // Cancelled: the pieces stay as drawn and the view block goes.
        EraseBlock(block);
        return {};
    }
    // The preview is not reused. A new reference to the same block gets the same factor, so the
    // view lands at the size shown while dragging.
    auto placed = std::make_unique<host::BlockReference>(*placement.accepted, block);
    (void)placed->SetScaleFactors(host::Scale3d(factor, factor, factor));
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return {};
        auto added = space->AppendEntity(std::move(placed));
        if (!added)
            return {};
        id = *added;
    }
    // Runs while the originals still exist, since their handles are looked up to find the entries
    // to replace. It also comes after the append, so a view that failed to enter model space
    // leaves the links untouched.
    for (const auto& [original, copy] : copies)
        RelinkPlacedSectionPiece(original, copy);
    for (host::ObjectId piece : gathered)
        if (auto entity = host::OpenForWrite<host::Entity>(piece))
            (void)entity->Erase();
    return id;
}

/*
 * Draws, finds and erases the marks that stand for linked entities during a pick. DrawLinkMarks
 * selects the entities by their link data, and DrawMark gives each a block with a circle and a
 * hatched disc, a reference to that block, and the entity's handle as extended data on the
 * reference. That data is the one tie between the two: EraseLinkMarks recognises marks by it, and
 * MarkedEntity follows the handle back to the entity.
 */
#include "AddIn/KxLinkFile/links/link_marks.h"

#include "AddIn/KxLinkFile/links/link_record.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/numeric_helpers.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"

#include <memory>
#include <numbers>

namespace kxlinkfile {

namespace {

constexpr wchar_t kSolid[] = L"SOLID";

// The marks of model space: read from the space itself, for a selection made while the
// reference's pick runs does not see the marks appended in that command.
host::ObjectIdList Marks(const host::Database& db)
{
    host::ObjectIdList marks;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return marks;
    // No text list is passed, as the presence of the mark data is the whole question; a result of
    // 0 means it is there.
    for (const host::ObjectId id : space->EntityIds())
        if (ApiComn_extractAttributesArrayID(id, kMarkApp, nullptr, false) == 0)
            marks.push_back(id);
    return marks;
}

// Makes a part of the block take its look from the block reference. The colour that DrawMark sets
// on the reference would not show through if the parts had colours of their own.
template <class T>
void ByBlock(T& entity)
{
    (void)entity.SetLayer(L"0");
    (void)entity.SetColorIndex(0);
    (void)entity.SetLinetype(L"ByBlock");
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
}

std::unique_ptr<host::Hatch> Disc(const host::Point3d& centre, double radius,
                                  const MarkStyle& style)
{
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal(host::Vector3d{0, 0, 1});
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetAssociative(false);
    (void)hatch->SetHatchStyle(0);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, style.pattern);
    // A solid fill has no pattern lines to scale or turn. The comparison is exact, so "solid" in
    // small letters goes through this branch.
    if (style.pattern != kSolid) {
        (void)hatch->SetPatternScale(host::WtoF(style.scale));
        (void)hatch->SetPatternAngleRad(MarkPatternAngleRad(style));
    }
    host::HatchEdge circle;
    circle.kind = host::HatchEdge::Kind::Arc;
    circle.center = host::Point2d{centre.x, centre.y};
    circle.radius = radius;
    // The boundary is one full turn, from 0 to 2 pi, so a single arc edge closes the loop by
    // itself.
    circle.startAngleRad = 0.0;
    circle.endAngleRad = 2.0 * std::numbers::pi;
    (void)hatch->AppendLoop(host::hatch_loop::kExternal, std::vector<host::HatchEdge>{circle});
    ByBlock(*hatch);
    return hatch;
}

// A new anonymous block holding the circle and the disc; null when it cannot be made.
host::ObjectId MarkBlock(host::Database& db, const host::Point3d& centre, const MarkStyle& style)
{
    host::ObjectId block;
    {
        // The inner scope closes the block table before the new record is opened for writing; just
        // the record's id is carried out.
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return {};
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return {};
        block = *added;
    }
    auto record = db.OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return {};
    const double radius = host::WtoF(style.radius);
    auto circle = std::make_unique<host::Circle>(centre, host::Vector3d{0, 0, 1}, radius);
    ByBlock(*circle);
    (void)record->AppendEntity(std::move(circle));
    (void)record->AppendEntity(Disc(centre, radius, style));
    return block;
}

void DrawMark(host::Database& db, host::ObjectId entity, const MarkStyle& style)
{
    // Makes the mark in three steps: centre and handle from the entity, the block, then the
    // reference with its data. A failure in an early step leaves the entity without a mark, and
    // DrawLinkMarks goes on with the next one.
    host::Point3d centre;
    std::wstring handle;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return;
        const auto extents = opened->GeomExtents();
        if (!extents)
            return;
        // The middle of the extents, flattened to z = 0: corners (0, 0) and (40, 20) give the
        // centre (20, 10).
        centre = host::Point3d{(extents->Min().x + extents->Max().x) / 2.0,
                               (extents->Min().y + extents->Max().y) / 2.0, 0.0};
        handle = entity.GetHandle().ToText();
    }
    const host::ObjectId block = MarkBlock(db, centre, style);
    if (block.IsNull())
        return;
    // The circle and disc already lie at world coordinates inside the block, so the reference goes
    // in at the origin; any other insertion point would shift the mark off its entity.
    auto reference = std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block);
    (void)reference->SetLayer(L"0");
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLineWeight(host::LineWeight::W000);
    (void)reference->SetColorIndex(host::WtoI(style.colour));
    host::ObjectId mark;
    // From release on, the raw pointer has no owner here until the call below has settled who
    // keeps the object.
    host::BlockReference* handed = reference.release();
    const int added = ApiComn_AddEntity(handed, &mark);
    // An error that still yields an id goes on, since the reference is then in the drawing and
    // needs its data. With no id, results 1 and 2 leave the object ours to delete; after another
    // result it must not be deleted here.
    if (added != 0 && mark.IsNull()) {
        if (added == 1 || added == 2)
            delete handed;  // refused before it was taken: still ours
        return;
    }
    // Without this record the reference could be neither erased as a mark nor traced to its
    // entity.
    const host::StringList record{handle};
    (void)ApiComn_appendAttributesArray(mark, kMarkApp, &record, true);
}

}  // namespace

double MarkPatternAngleRad(const MarkStyle& style)
{
    if (style.pattern == kSolid)
        return 0.0;
    // An angle of 450 folds to 90 degrees and gives about 1.571 radians.
    return KXComn_AngleAptitude(host::WtoF(style.angle)) * std::numbers::pi / 180.0;
}

bool DrawLinkMarks(const MarkStyle& style)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // Group -3 with the application name 1001 filters on extended data, so an entity whose link
    // record holds no link is selected and marked too.
    const host::CodedList filter{{-3, host::Value{}}, {1001, std::wstring(kLinkApp)}};
    auto selected = host::SelectionSet::Select(L"A", &filter);
    if (!selected)
        return true;  // the host answers a selection of nothing so: no entity is linked
    for (const host::ObjectId entity : selected->Ids())
        DrawMark(*db, entity, style);
    return true;
}

bool EraseLinkMarks()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return false;
    // The ids are gathered first, and model space is closed again when Marks returns, so the
    // erasing below does not change a list that is being walked.
    const host::ObjectIdList marks = Marks(doc->GetDatabase());
    // The dialogs that end a reference erase outside a command's own lock.
    const host::DocumentLock lock(*doc);
    for (const host::ObjectId mark : marks)
        if (auto entity = host::OpenForWrite<host::Entity>(mark))
            (void)entity->Erase();
    return !marks.empty();
}

host::ObjectId MarkedEntity(host::ObjectId mark)
{
    host::StringList texts;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || ApiComn_extractAttributesArrayID(mark, kMarkApp, &texts, false) != 0 ||
        texts.empty())
        return {};
    const auto handle = host::Handle::FromText(texts.front());
    if (!handle)
        return {};
    const auto id = db->IdFromHandle(*handle);
    // A handle can still resolve to an id after its entity was erased; opening the entity is what
    // shows that it is there.
    if (!id || !host::OpenForRead<host::Entity>(*id))
        return {};
    return *id;
}

}  // namespace kxlinkfile

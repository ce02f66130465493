/*
 * Keeps a one-line text inside the block definition of a piece of equipment, so that the text
 * moves with its inserts and appears in each insert of that definition. Placing first looks for an
 * existing note and rewrites it; otherwise it finds the upper right corner of the definition's
 * circles, lines and arcs and adds a new text beside it. Sizes come from a geometry worked out
 * from the scale, which callers obtain separately. Erasing uses the same search, so the note's
 * layer and entity class are what tie the operations together.
 */
#include "AddIn/KxKXDSR/notes/load_notes.h"

#include "AddIn/KxKXDSR/records/load_writing.h"
#include "AddIn/shared/layers.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/files.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace kxdsr {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Locks the current document for the scope when there is one.
struct CurrentLock {
    // Without a current document the lock stays empty and the caller's edit goes ahead unlocked.
    CurrentLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            lock.emplace(*doc);
    }
    std::optional<host::DocumentLock> lock;
};

// An id that cannot be opened as a block reference gives a null id, which the callers meet as a
// definition that does not open.
host::ObjectId DefinitionOf(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    return reference ? reference->BlockRecordId() : host::ObjectId();
}

// Adds both ends and the middle of the arc. An arc whose start angle exceeds its end angle passes
// through zero, so a full turn is added before halving: from 300° to 120° gives (420 + 360) / 2 =
// 390, brought back to 30°. From 270° to 90° gives exactly one turn, which the tolerance turns
// into 0.
void AddArcPoints(const host::Arc& arc, std::vector<host::Point3d>& points)
{
    const double start = arc.StartAngleRad();
    const double end = arc.EndAngleRad();
    double middle = (start + end + (start > end ? kTwoPi : 0.0)) / 2.0;
    if (std::abs(middle - kTwoPi) < 1e-5)
        middle = 0.0;
    else if (middle > kTwoPi)
        middle -= kTwoPi;
    for (double angle : {start, end, middle})
        points.push_back(arc.Center() + host::Vector3d{arc.Radius() * std::cos(angle),
                                                       arc.Radius() * std::sin(angle), 0.0});
}

}  // namespace

// Scale 50 gives height 100, width factor 80 / 100 = 0.8 and offset 80. A scale of zero or less
// gives factor 0, which PlaceOrUpdateNote takes as "leave the factor alone".
NoteGeometry NoteGeometryForScale(double scale)
{
    const double height = 2.0 * scale;
    return {height, height > 0.0 ? (1.6 * scale) / height : 0.0, 1.6 * scale};
}

double NoteScale()
{
    std::wstring text;
    // The configured scale comes first, and a missing entry counts as 0. Then the drawing's own
    // scale is used if it is read and positive, and 1.0 if not.
    const double configured =
        kxaddin::MainConfigData(L"環境設定", L"縮尺", text) ? ApiComn_atof(text.c_str()) : 0.0;
    if (configured != 0.0)
        return configured;
    double drawing = 0.0;
    return KxComn_GetScale(&drawing) == 0 && drawing > 0.0 ? drawing : 1.0;
}

host::ObjectId FindNote(host::ObjectId equipment)
{
    auto definition = host::OpenForRead<host::BlockRecord>(DefinitionOf(equipment));
    if (!definition)
        return {};
    // The ids are copied and the definition is closed before its entities are opened, so it is not
    // held open during the search or when the caller opens it for writing.
    const host::ObjectIdList ids = definition->EntityIds();
    definition.Close();
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // The class must be exactly Text, so a derived class does not count. The first match is
        // the note, and later ones are not looked at.
        if (entity && &entity->Class() == &host::Text::Type() &&
            host::Trim(entity->Layer()) == kNoteLayer)
            return id;
    }
    return {};
}

// The result is in the definition's own coordinates, without the insert's position, turn or scale,
// because the note is added to the definition too.
std::optional<host::Point3d> GetDefinitionCorner(host::ObjectId equipment)
{
    auto definition = host::OpenForRead<host::BlockRecord>(DefinitionOf(equipment));
    if (!definition)
        return std::nullopt;
    const host::ObjectIdList ids = definition->EntityIds();
    definition.Close();
    std::vector<host::Point3d> points;
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const host::ClassInfo& kind = entity->Class();
        if (&kind == &host::Circle::Type()) {
            const auto* circle = static_cast<const host::Circle*>(entity.get());
            // The four quarter points include the rightmost and topmost ones, which are those that
            // decide the corner.
            for (int quarter = 0; quarter < 4; ++quarter) {
                const double angle = quarter * std::numbers::pi / 2.0;
                points.push_back(circle->Center() +
                                 host::Vector3d{circle->Radius() * std::cos(angle),
                                                circle->Radius() * std::sin(angle), 0.0});
            }
        } else if (&kind == &host::Line::Type()) {
            const auto* line = static_cast<const host::Line*>(entity.get());
            points.push_back(line->Start());
            points.push_back(line->End());
        } else if (&kind == &host::Arc::Type()) {
            AddArcPoints(*static_cast<const host::Arc*>(entity.get()), points);
        }
    }
    // A definition without circles, lines or arcs has no corner, so no note can be placed in it.
    if (points.empty())
        return std::nullopt;
    host::Point3d corner = points.front();
    // x and y are raised separately, so the corner may be a point on no entity: (300, 50) and
    // (100, 200) give (300, 200).
    for (const host::Point3d& p : points) {
        corner.x = std::max(corner.x, p.x);
        corner.y = std::max(corner.y, p.y);
    }
    corner.z = 0.0;
    return corner;
}

bool PlaceOrUpdateNote(host::ObjectId equipment, std::wstring_view symbol,
                       const NoteGeometry& geometry, std::wstring_view layer)
{
    // An existing note gets new text, height and width factor, but keeps its position, layer and
    // colour.
    if (const host::ObjectId note = FindNote(equipment); !note.IsNull()) {
        CurrentLock lock;
        auto text = host::OpenForWrite<host::Text>(note);
        if (!text)
            return false;
        (void)text->SetTextString(symbol);
        (void)text->SetHeight(geometry.heightMm);
        if (geometry.widthFactor > 0.0)
            (void)text->SetWidthFactor(geometry.widthFactor);
        return true;
    }
    const auto corner = GetDefinitionCorner(equipment);
    if (!corner)
        return false;
    // The note takes the insert's colour. The inner scope closes the reference before the
    // definition is opened for writing.
    int colour = 0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return false;
        colour = reference->ColorIndex();
    }
    // One text height to the right of the corner and one offset below it: corner (300, 200) at
    // scale 50 puts the note at (400, 120).
    const host::Point3d at{corner->x + geometry.heightMm, corner->y - geometry.offsetMm, 0.0};
    auto text = std::make_unique<host::Text>(at, symbol, geometry.heightMm, 0.0);
    CurrentLock lock;
    // The layer is found in any case; the text takes the name the drawing has for it.
    if (auto noteLayer = host::OpenForRead<host::SymbolRecord>(kxaddin::FindOrCreateLayer(layer)))
        (void)text->SetLayer(noteLayer->Name());
    (void)text->SetAlignmentPoint(at);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    if (geometry.widthFactor > 0.0)
        (void)text->SetWidthFactor(geometry.widthFactor);
    (void)text->SetColorIndex(colour);
    // The text is handed over only if the definition opens; otherwise it is freed with its pointer
    // on return.
    auto definition = host::OpenForWrite<host::BlockRecord>(DefinitionOf(equipment));
    return definition && definition->AppendEntity(std::move(text));
}

int EraseNotes(const PartQueries& queries)
{
    host::ObjectIdList equipment;
    if (!FindEquipment(true, queries, equipment))
        return 0;
    int erased = 0;
    // A piece without a note is passed over. A failed open or erase ends the run, with the notes
    // erased so far staying erased and counted in the result.
    for (host::ObjectId piece : equipment) {
        const host::ObjectId note = FindNote(piece);
        if (note.IsNull())
            continue;
        CurrentLock lock;
        auto text = host::OpenForWrite<host::Text>(note);
        if (!text || text->Erase() != host::Status::Ok)
            return erased;
        ++erased;
    }
    return erased;
}

}  // namespace kxdsr

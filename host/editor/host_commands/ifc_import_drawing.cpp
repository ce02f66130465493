#include "host/editor/host_commands/ifc_import_drawing.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <cmath>

namespace host::commands {

namespace ifc_import_drawing_detail {

// Every imported object stands as a member at its placement, its entity name as its style, so
// that the reference drawing shows where the objects are and how they are turned, and keeps what
// they carry: a body swept from a rectangle as that box, any other object as a short member along
// its placement's x axis.
constexpr double kStandInLength = 100.0;

// The turn about the axis that puts a member's width along side: a member's unturned width lies
// level and square to its axis, or along x for an upright axis (the member's own rule).
double RollOfSide(const Vector3d& axis, const Vector3d& side)
{
    const Vector3d along = axis.Normal();
    const Vector3d level(-along.y, along.x, 0.0);
    const Vector3d width = level.IsZeroLength() ? Vector3d::kXAxis : level.Normal();
    const Vector3d up = along.CrossProduct(width).Normal();
    const double roll = std::atan2(side.DotProduct(up), side.DotProduct(width));
    return std::abs(roll) < 1e-12 ? 0.0 : roll;
}

Status AddStandIns(Database& db, const std::vector<IfcImportedObject>& objects,
                   std::wstring& reason)
{
    auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
    if (!space) {
        reason = L"model space cannot be opened";
        return space.status();
    }
    space->ReserveEntities(objects.size());
    for (const IfcImportedObject& object : objects) {
        auto member = std::make_unique<AecStructuralMember>();
        if (object.body) {
            const Point3d base = object.placement * (Point3d::kOrigin + object.body->centre);
            const Vector3d sweep = object.placement * object.body->sweep;
            (void)member->SetAxis(base, base + sweep);
            (void)member->SetSection(object.body->xDim, object.body->yDim);
            (void)member->SetJustification(AecMember::kMiddleCentre);  // the box about its axis
            (void)member->SetRoll(RollOfSide(sweep, object.placement * object.body->xSide));
        } else {
            const Vector3d along = object.placement * Vector3d::kXAxis;
            (void)member->SetAxis(object.location, object.location + along * kStandInLength);
            (void)member->SetSection(kStandInLength, kStandInLength);
        }
        (void)member->SetStyleName(object.entity);
        for (const AecPropertySet& set : object.propertySets)
            (void)member->AttachPropertySet(set);  // a set named twice keeps its first
        if (auto added = space->AppendEntity(std::move(member)); !added) {
            reason = L"an imported object cannot be added";
            return added.status();
        }
    }
    return Status::Ok;
}

Status AttachReference(Database& db, const std::filesystem::path& reference, std::wstring& reason)
{
    const std::wstring name = PathToText(reference.stem());
    ObjectId block;
    {
        auto table = OpenForWrite<SymbolTable>(db.BlockTableId());
        if (!table) {
            reason = L"the block table cannot be opened";
            return table.status();
        }
        auto record = std::make_unique<BlockRecord>(name);
        (void)record->SetPathName(PathToText(reference.filename()));
        (void)record->SetBlockFlags(block_flags::kExternalReference);
        auto added = table->Add(std::move(record));
        if (!added) {
            reason = L"the reference block cannot be added: " + name;
            return added.status();
        }
        block = *added;
    }
    auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    auto inserted = space->AppendEntity(std::make_unique<BlockReference>(Point3d(), block));
    return inserted.status();
}

}  // namespace ifc_import_drawing_detail

std::filesystem::path IfcImportReferencePath(const std::filesystem::path& target)
{
    std::filesystem::path reference = target;
    reference.replace_filename(ToPath(PathToText(target.stem()) + L"-ifc.dxf"));
    return reference;
}

Status WriteIfcImportDrawings(const std::vector<IfcImportedObject>& objects,
                              const std::filesystem::path& templatePath,
                              const std::filesystem::path& target, std::wstring& reason)
{
    using namespace ifc_import_drawing_detail;
    auto read = dxf::Read(templatePath);
    if (!read) {
        reason = read.error().message;
        return read.status();
    }
    Database drawing = std::move(read.value().db);
    Database objectsDrawing = Database::CreateDefault();
    if (const Status status = AddStandIns(objectsDrawing, objects, reason); status != Status::Ok)
        return status;
    const std::filesystem::path reference = IfcImportReferencePath(target);
    if (const Status status = AttachReference(drawing, reference, reason); status != Status::Ok)
        return status;
    if (auto written = dxf::Write(objectsDrawing, reference); !written) {
        reason = written.error().message;
        return written.status();
    }
    if (auto written = dxf::Write(drawing, target); !written) {
        reason = written.error().message;
        std::error_code ignored;
        std::filesystem::remove(reference, ignored);
        return written.status();
    }
    return Status::Ok;
}

}  // namespace host::commands

/*
 * Makes a flat copy of a drawing file without the editor. PrepareInSideDatabase reads the file
 * into its own database, lets FlattenModelSpace replace the references of model space, writes the
 * result under the name PreparedCopyPath gives and only then removes the source. ExplodeReference
 * does the work for one reference and hands back the parts worth keeping, so that dropped ones
 * never enter the drawing.
 */
#include "AddIn/KXJWTrans/app/side_preparation.h"

#include "AddIn/KXJWTrans/app/reference_properties.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;
using host::Database;
using host::Entity;

// The reference's parts, kept ones resolved; false when it is no reference or cannot explode.
bool ExplodeReference(const Database& db, host::ObjectId id,
                      const std::vector<std::wstring>& purgeLayers,
                      std::vector<std::unique_ptr<Entity>>& kept)
{
    auto reference = db.OpenForRead<host::BlockReference>(id);
    if (!reference)
        return false;
    // Taken once for all parts, while the reference is open.
    const ReferenceLook look = LookOf(*reference);
    std::vector<std::unique_ptr<Entity>> parts;
    if (reference->Explode(parts) != host::Status::Ok)
        return false;
    for (auto& part : parts) {
        // Parts without a layer name, points and purge-layer entities are left out here; being
        // owned by the parts vector, they are freed with it.
        if (part->Layer().empty() || host::Cast<host::PointEntity>(part.get()) != nullptr ||
            IsOnPurgeLayer(*part, purgeLayers))
            continue;
        // In the side database a ByLayer colour is the reference layer's.
        ResolveProperties(*part, look, look.layer, db);
        kept.push_back(std::move(part));
    }
    return true;
}

std::wstring VersionOf(const Database& db)
{
    // A missing version or one that is no text counts as AC1032, the newer side of the choice in
    // PreparedCopyVersion.
    const auto version = db.HeaderVar(L"ACADVER");
    return version ? host::TextOf(version->value).value_or(L"AC1032") : L"AC1032";
}

}  // namespace

std::wstring PreparedCopyVersion(const Database& db)
{
    return VersionOf(db) <= L"AC1018" ? L"AC1015" : L"AC1018";
}

fs::path PreparedCopyPath(const fs::path& workFile)
{
    // The native bytes, so that no locale decides how the name converts.
    const std::string text = workFile.native();
    const std::size_t point = text.rfind('.');
    const std::size_t slash = text.rfind('/');
    // The point must lie after the last slash, or a folder's point would cut the path: "/w.d/plan"
    // gives "/w.d/planT.dwg", and "/w/plan.v2.dxf" gives "/w/plan.v2T.dwg".
    const bool hasPoint = point != std::string::npos && (slash == std::string::npos || point > slash);
    return fs::path((hasPoint ? text.substr(0, point) : text) + "T.dwg");
}

void FlattenModelSpace(Database& db, const std::vector<std::wstring>& purgeLayers)
{
    // The ids are a copy taken before the loop, so appended parts are not visited and a nested
    // reference stays a reference.
    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (const host::ObjectId id : ids) {
        std::vector<std::unique_ptr<Entity>> kept;
        // Entities that are no references, and references that cannot explode, are left untouched.
        if (!ExplodeReference(db, id, purgeLayers, kept))
            continue;
        if (auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId()))
            for (auto& part : kept)
                (void)space->AppendEntity(std::move(part));
        // The reference goes even when none of its parts was worth keeping.
        if (auto reference = db.OpenForWrite<Entity>(id))
            (void)reference->Erase();
    }
}

host::Result<fs::path> PrepareInSideDatabase(const fs::path& workFile,
                                             const std::vector<std::wstring>& purgeLayers)
{
    const auto source = host::dxf::DrawingFileToRead(workFile);
    if (!source)
        return host::Error{host::Status::FileNotFound,
                           host::PathToText(workFile) + L": the work drawing is missing"};
    auto read = host::dxf::Read(*source);
    if (!read)
        return read.error();
    Database& db = read->db;
    FlattenModelSpace(db, purgeLayers);
    const fs::path copy = PreparedCopyPath(workFile);
    fs::path copyFile = copy;
    // The file written ends in "T.dxf", while the path returned ends in "T.dwg"; the ".dwg" name
    // stands for the ".dxf" beside it.
    copyFile.replace_extension(L".dxf");
    auto written = host::dxf::Write(db, copyFile, {.version = PreparedCopyVersion(db)});
    if (!written)
        return written.error();
    std::error_code error;
    // Reached only after the copy is written. A failed removal is ignored and the copy's path is
    // still returned.
    fs::remove(*source, error);
    return copy;
}

}  // namespace kxjwtrans

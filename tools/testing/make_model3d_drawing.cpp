// Writes data/Drawings/model3d.dxf and the drawing it refers to, xref_slab.dxf, from the sample
// plant drawing: the plant's square duct run (a straight piece, its elbow and the piece after it)
// with the plant's first straight pipe turned to cross the duct at x 3000, a second pipe
// insulated 25 thick (S458), a round sleeve (S120 150, SLV3 300) at 2500, a girder and a column
// as structural members (the test member module's style words), an external reference to the
// slab drawing (one 200 thick solid under the model), floor markers of 1F and 2F, and "GL"
// "0,0,0". Every other plan part of the plant is left out. Given a third folder, it also writes
// there kx3d.dxf, the template of the 3D document: an empty drawing of the host's defaults.
//   make_model3d_drawing PLANT.dxf OUT_FOLDER [TEMPLATE_FOLDER]
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/db/purge.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cstdio>
#include <filesystem>
#include <numbers>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kCrossingPipe[] = L"100";   // the plant's first pipe, 6000 long at 2800
constexpr wchar_t kInsulatedPipe[] = L"289";  // the pipe at (0, 6000), 2200 high
const std::set<std::wstring> kKeptParts = {kCrossingPipe, kInsulatedPipe, L"46C", L"4AB", L"519"};

bool Fail(const char* what)
{
    std::fprintf(stderr, "make_model3d_drawing: %s\n", what);
    return false;
}

host::ObjectId AddBlock(host::Database& db, const std::wstring& name, std::unique_ptr<host::Entity> shape)
{
    auto record = std::make_unique<host::BlockRecord>(name);
    if (shape)
        (void)record->AppendEntity(std::move(shape));
    auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
    auto id = table->Add(std::move(record));
    return id ? *id : host::ObjectId{};
}

host::ObjectId Append(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::move(entity));
    return id ? *id : host::ObjectId{};
}

// Keeps the kept parts, erases the others and the blocks no reference uses any more.
bool KeepParts(host::Database& db)
{
    host::ObjectIdList all;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        all = space->EntityIds();
    for (const host::ObjectId& id : all) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (entity && !kKeptParts.contains(entity->GetHandle().ToText()))
            (void)entity->Erase();
    }
    host::ObjectIdList blocks;
    if (auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId()))
        blocks = table->Records();
    for (const host::ObjectId& id : host::Unreferenced(db, blocks))
        if (auto block = host::OpenForWrite<host::BlockRecord>(id); block && block->IsAnonymous())
            (void)block->Erase();
    return true;
}

bool AppendAttribute(host::ObjectId part, const std::wstring& field)
{
    auto record = hostutil::XDataStrings(part, L"KX_ATTR");
    if (!record)
        return false;
    record->push_back(field);
    return hostutil::WriteXDataStrings(part, L"KX_ATTR", *record) == hostutil::XDataWrite::Written;
}

std::optional<host::ObjectId> ByHandle(host::Database& db, const std::wstring& text)
{
    const auto handle = host::Handle::FromText(text);
    if (!handle)
        return std::nullopt;
    auto id = db.IdFromHandle(*handle);
    return id ? std::optional(*id) : std::nullopt;
}

std::unique_ptr<host::AecStructuralMember> Member(const host::Point3d& start, const host::Point3d& end)
{
    auto member = std::make_unique<host::AecStructuralMember>();
    (void)member->SetAxis(start, end);
    (void)member->SetSection(300, 600);
    (void)member->SetStyleName(L"kind=1 grid");
    (void)member->SetLayer(L"S-BEAM");
    return member;
}

bool WriteSlab(const fs::path& file)
{
    host::Database slab = host::Database::CreateDefault();
    auto box = host::SolidModel::Box(12000, 16000, 200);
    if (!box)
        return Fail("no slab solid");
    auto placed = box->Transformed(host::Matrix3d::Translation({3000, -2000, -100}));
    if (!placed)
        return Fail("no slab solid");
    auto solid = std::make_unique<host::Solid3d>(std::move(*placed));
    (void)solid->SetLayer(L"SLAB");
    if (Append(slab, std::move(solid)).IsNull())
        return Fail("slab not added");
    return static_cast<bool>(host::dxf::Write(slab, file)) || Fail("slab not written");
}

bool Make(const fs::path& plant, const fs::path& folder)
{
    auto read = host::dxf::Read(plant);
    if (!read)
        return Fail("the plant drawing does not read");
    host::Database db = std::move(read->db);
    KeepParts(db);
    const auto crossing = ByHandle(db, kCrossingPipe);
    const auto insulated = ByHandle(db, kInsulatedPipe);
    if (!crossing || !insulated)
        return Fail("the plant's pipes are missing");
    {
        // Along y from (3000, -9000) through the duct, which runs along x at y -6000.
        auto pipe = host::OpenForWrite<host::BlockReference>(*crossing);
        if (!pipe || pipe->SetPosition({3000, -9000, 0}) != host::Status::Ok ||
            pipe->SetRotationRad(std::numbers::pi / 2) != host::Status::Ok)
            return Fail("the crossing pipe does not turn");
    }
    if (!AppendAttribute(*insulated, L"S458|25|0|0|12|1|"))
        return Fail("no insulation on the second pipe");

    const host::ObjectId sleeveBlock = AddBlock(
        db, L"KX_SLEEVE", std::make_unique<host::Circle>(host::Point3d::kOrigin, host::Vector3d::kZAxis, 150.0));
    auto sleeveReference = std::make_unique<host::BlockReference>(host::Point3d(1500, -3000, 0), sleeveBlock);
    (void)sleeveReference->SetLayer(L"SLEEVE");
    const host::ObjectId sleeve = Append(db, std::move(sleeveReference));
    if (hostutil::WriteXDataStrings(sleeve, L"KX_ATTR",
                                    {L"SLV1|1|", L"S120|150|", L"SLV3|300|", L"SLV4|0|", L"S401|2500|"}) !=
        hostutil::XDataWrite::Written)
        return Fail("no sleeve record");

    if (Append(db, Member({-1000, -8000, 3500}, {8000, -8000, 3500})).IsNull() ||
        Append(db, Member({-1000, -8000, 0}, {-1000, -8000, 3500})).IsNull())
        return Fail("no members");

    const host::ObjectId slab = AddBlock(db, L"xref_slab", nullptr);
    {
        auto record = host::OpenForWrite<host::BlockRecord>(slab);
        (void)record->SetPathName(L"xref_slab.dxf");
        (void)record->SetBlockFlags(host::block_flags::kExternalReference);
    }
    if (Append(db, std::make_unique<host::BlockReference>(host::Point3d::kOrigin, slab)).IsNull())
        return Fail("no slab reference");

    const host::ObjectId markBlock = AddBlock(
        db, L"KX_FLOORMARK", std::make_unique<host::Circle>(host::Point3d::kOrigin, host::Vector3d::kZAxis, 200.0));
    for (const auto& [floor, at] : {std::pair{L"1F", host::Point3d(-2000, -10000, 0)},
                                    std::pair{L"2F", host::Point3d(-2000, -10000, 0)}}) {
        const host::ObjectId mark = Append(db, std::make_unique<host::BlockReference>(at, markBlock));
        if (hostutil::WriteXDataStrings(mark, L"KX_FLOORLINK", {floor}) != hostutil::XDataWrite::Written)
            return Fail("no floor marker");
    }

    host::SummaryInfo info = db.GetSummaryInfo();
    info.custom.emplace_back(L"GL", L"0,0,0");
    if (db.SetSummaryInfo(info) != host::Status::Ok)
        return Fail("no GL");
    if (!WriteSlab(folder / "xref_slab.dxf"))
        return false;
    return static_cast<bool>(host::dxf::Write(db, folder / "model3d.dxf")) || Fail("not written");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_model3d_drawing PLANT.dxf OUT_FOLDER [TEMPLATE_FOLDER]\n");
        return 2;
    }
    if (argc == 4 && !host::dxf::Write(host::Database::CreateDefault(), fs::path(argv[3]) / "kx3d.dxf")) {
        Fail("the template not written");
        return 1;
    }
    return Make(argv[1], argv[2]) ? 0 : 1;
}

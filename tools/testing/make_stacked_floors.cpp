// Writes the floor drawings the stacked-floor model is built from, floor-B1F.dxf (floor height
// 3000) and floor-2F.dxf (3500), from the sample plant drawing: each keeps the plant's water
// pipe along x at 2800 (6000 long) and its riser symbol at (0, 6000), and gains the frame
// KX_WAKU (1:50, A3) with its floor record and the sample project P1 in KX_PROJECT "P1|0|0".
// Every other part of the plant is left out.
//   make_stacked_floors PLANT.dxf OUT_FOLDER
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/purge.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::wstring> kFloorParts = {L"100", L"289"};  // the pipe and the riser

bool FloorFail(const char* what)
{
    std::fprintf(stderr, "make_stacked_floors: %s\n", what);
    return false;
}

void KeepFloorParts(host::Database& db)
{
    host::ObjectIdList all;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        all = space->EntityIds();
    for (const host::ObjectId& id : all) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (entity && !kFloorParts.contains(entity->GetHandle().ToText()))
            (void)entity->Erase();
    }
    host::ObjectIdList blocks;
    if (auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId()))
        blocks = table->Records();
    for (const host::ObjectId& id : host::Unreferenced(db, blocks))
        if (auto block = host::OpenForWrite<host::BlockRecord>(id); block && block->IsAnonymous())
            (void)block->Erase();
}

bool FrameRecord(host::Entity& frame, const wchar_t* app, const std::vector<std::wstring>& fields)
{
    host::CodedList items = {{1001, std::wstring(app)}};
    for (const std::wstring& field : fields)
        items.push_back({1000, field});
    return frame.SetXData(items) == host::Status::Ok;
}

bool AddFrame(host::Database& db, const std::wstring& floor, const std::wstring& height)
{
    for (const wchar_t* app : {L"KX_WAKU", L"KX_FLOOR", L"KX_PROJECT"})
        (void)host::RegisterApp(db, app);
    // The plant already defines the frame's block; a reference to it is all it lacks.
    host::ObjectId block;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return false;
        if (const auto existing = table->GetId(L"KX_WAKU")) {
            block = *existing;
        } else {
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            if (!added)
                return false;
            block = *added;
        }
    }
    auto frame = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
    if (!FrameRecord(*frame, L"KX_WAKU", {L"50", L"A3"}) ||
        !FrameRecord(*frame, L"KX_FLOOR", {floor, height}) ||
        !FrameRecord(*frame, L"KX_PROJECT", {L"P1|0|0"}))
        return false;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space && static_cast<bool>(space->AppendEntity(std::move(frame)));
}

bool MakeFloor(const fs::path& plant, const fs::path& out, const std::wstring& floor,
               const std::wstring& height)
{
    auto read = host::dxf::Read(plant);
    if (!read)
        return FloorFail("the plant drawing cannot be read");
    host::Database& db = read->db;
    KeepFloorParts(db);
    if (!AddFrame(db, floor, height))
        return FloorFail("the frame not made");
    return static_cast<bool>(host::dxf::Write(db, out)) || FloorFail("not written");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_stacked_floors PLANT.dxf OUT_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[2];
    const bool made = MakeFloor(argv[1], folder / "floor-B1F.dxf", L"B1F", L"3000") &&
                      MakeFloor(argv[1], folder / "floor-2F.dxf", L"2F", L"3500");
    return made ? 0 : 1;
}

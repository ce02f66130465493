// What the sample floor drawings take from the sample plant drawing: its water pipe along x at
// 2800 (6000 long) and its riser symbol at (0, 6000), every other part left out; and the frame
// KX_WAKU with its scale, floor and project records.
#pragma once

#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace floor_parts {

// Copies the plant drawing's pipe and riser into the model space of db, with what they need
// (their blocks, layers and extended-data applications); false when the plant cannot be read.
inline bool AddPlantPipeAndRiser(host::Database& db, const std::filesystem::path& plant)
{
    auto read = host::dxf::Read(plant);
    if (!read)
        return false;
    const std::set<std::wstring> kept = {L"100", L"289"};
    host::ObjectIdList parts;
    if (auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId()))
        for (const host::ObjectId& id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && kept.contains(entity->GetHandle().ToText()))
                parts.push_back(id);
    host::IdMapping mapping;
    return parts.size() == kept.size() &&
           read->db.WblockCloneObjects(parts, db.ModelSpaceId(), mapping,
                                       host::DuplicateRecords::Ignore) == host::Status::Ok;
}

// The block of the name, made when the drawing has none.
inline host::ObjectId NamedBlock(host::Database& db, const wchar_t* name)
{
    auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return {};
    if (const auto existing = table->GetId(name))
        return *existing;
    auto added = table->Add(std::make_unique<host::BlockRecord>(name));
    return added ? *added : host::ObjectId{};
}

inline bool FrameRecord(host::Entity& frame, const wchar_t* app,
                        const std::vector<std::wstring>& fields)
{
    host::CodedList items = {{1001, std::wstring(app)}};
    for (const std::wstring& field : fields)
        items.push_back({1000, field});
    return frame.SetXData(items) == host::Status::Ok;
}

// The frame at the origin (1:50, A3) with the floor record and the sample project P1.
inline bool AddFrame(host::Database& db, const std::wstring& floor, const std::wstring& height)
{
    for (const wchar_t* app : {L"KX_WAKU", L"KX_FLOOR", L"KX_PROJECT"})
        (void)host::RegisterApp(db, app);
    const host::ObjectId block = NamedBlock(db, L"KX_WAKU");
    if (block.IsNull())
        return false;
    auto frame = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
    if (!FrameRecord(*frame, L"KX_WAKU", {L"50", L"A3"}) ||
        !FrameRecord(*frame, L"KX_FLOOR", {floor, height}) ||
        !FrameRecord(*frame, L"KX_PROJECT", {L"P1|0|0"}))
        return false;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space && static_cast<bool>(space->AppendEntity(std::move(frame)));
}

}  // namespace floor_parts

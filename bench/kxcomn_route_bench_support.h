// Route drawings for the route benchmarks: straight pieces, each a reference to its own
// anonymous block with two connection marks, KX_LINK, KX_ATTR and KX_ELEMENT records.
#pragma once

#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <memory>
#include <string>

namespace kxcomn_bench {

// An anonymous, unselectable group of the members.
inline host::ObjectId AddGroup(host::Database& db, const host::ObjectIdList& members)
{
    host::ObjectId id;
    {
        // The inner scope closes the dictionary before the new group is opened for writing.
        auto groups = db.OpenForWrite<host::Dictionary>(db.GroupDictionaryId());
        id = *groups->SetAt(L"*", std::make_unique<host::Group>(L"*", false));
    }
    auto group = db.OpenForWrite<host::Group>(id);
    for (host::ObjectId member : members)
        group->Append(member);
    return id;
}

// A database that is the working database for as long as the object lives, so only one should
// exist at a time. The destructor sets the working database to null and does not restore an
// earlier one.
class RouteBenchDrawing {
public:
    RouteBenchDrawing() : m_db(host::Database::CreateDefault())
    {
        host::SetWorkingDatabase(&m_db);
        auto layers = m_db.OpenForWrite<host::LayerTable>(m_db.LayerTableId());
        (void)layers->Add(std::make_unique<host::LayerRecord>(KXCONECT_LAYER));
    }
    ~RouteBenchDrawing() { host::SetWorkingDatabase(nullptr); }
    // Copying is ruled out because the working database pointer refers to this object's own m_db.
    RouteBenchDrawing(const RouteBenchDrawing&) = delete;
    RouteBenchDrawing& operator=(const RouteBenchDrawing&) = delete;

    host::Database& Db() { return m_db; }

    // A piece from (x0, y) to (x1, y) of the kind.
    host::ObjectId Piece(double x0, double x1, double y, int kind)
    {
        host::ObjectId block;
        {
            // The table and the definition are closed at the end of this scope, before the block
            // is reached again through its id to receive its record.
            auto table = m_db.OpenForWrite<host::BlockTable>(m_db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
            auto definition = m_db.OpenForWrite<host::BlockRecord>(block);
            // The marks are in block coordinates and the reference is inserted at (x0, y). For a
            // piece from 20 to 30 they lie at 0 and 10, which puts them at 20 and 30 in the
            // drawing. Neighbouring pieces touch because these points coincide.
            for (double x : {0.0, x1 - x0}) {
                auto mark = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
                mark->SetLayer(KXCONECT_LAYER);
                (void)definition->AppendEntity(std::move(mark));
            }
        }
        // The counter gives each piece its own element name, starting at RT-1. The same name goes
        // into the KX_ATTR record below, so the two records agree.
        const host::StringList element{L"RT-" + std::to_wstring(++m_count)};
        ApiComn_appendAttributesArray(block, L"KX_ELEMENT", &element, false);
        host::ObjectId id;
        {
            auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
            id = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d(x0, y, 0), block));
        }
        // The kind is the first field: kind 1 gives 1|P|0|.
        const host::StringList link{std::to_wstring(kind) + L"|P|0|"};
        ApiComn_appendAttributesArray(id, L"KX_LINK", &link, false);
        const host::StringList attributes{L"1|" + element.front() + L"|1|", L"S120|20|6|0|99|1|"};
        ApiComn_appendAttributesArray(id, L"KX_ATTR", &attributes, false);
        // Returns the reference in model space, not its block; this is the id that groups and
        // searches work with.
        return id;
    }

    host::ObjectId Group(const host::ObjectIdList& members) { return AddGroup(m_db, members); }

private:
    host::Database m_db;
    int m_count = 0;
};

}  // namespace kxcomn_bench

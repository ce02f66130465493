// The multiple-wiring code called in the test program on a host root of the case's own (the
// frame fixture's main settings file and system folder, with a document), over a wiring drawing
// built in code: RT- pieces with trunk numbers "-", "", "3" and none, an "RBT-" tee and an
// equipment part; both add-ins are unloaded after each case.
#pragma once

#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_items.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"

#include <optional>
#include <utility>
#include <vector>

namespace wirebundle_test {

namespace fs = std::filesystem;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The items a wiring piece of the part tables comes with.
inline Attributes WiringItems(std::optional<std::wstring> trunk)
{
    Attributes items{
        {L"S002", L"IV2.0"}, {L"S3B9", L"P-1"}, {L"S501", L"1"}, {L"S020", L"0"}, {L"S021", L"0"}};
    if (trunk)
        items.insert(items.begin(), {L"S004", *trunk});
    return items;
}

class WireBundleFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_builder.emplace(*host::WorkingDatabase());
    }
    void TearDown() override
    {
        m_builder.reset();
        for (const wchar_t* name : {L"WireBundle.arx", L"OWireBundle.arx"})
            if (host::FindPlugIn(name))
                (void)host::UnloadPlugIn(name);
        FrameFixture::TearDown();
    }

    host::Database& Db() { return m_builder->Db(); }
    // A wiring piece along x from x0 to x0 + 100 at y, its lines drawn by block as route blocks
    // are, so that the reference's colour shows.
    host::ObjectId Piece(const std::wstring& name, double x0, double y, const Attributes& items,
                         int kind = 3)
    {
        const host::ObjectId piece =
            m_builder->Piece(name, {x0, y, 0}, {x0 + 100, y, 0}, kind, items);
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        const host::ObjectIdList members = block->EntityIds();
        block.Close();
        reference.Close();
        for (host::ObjectId member : members)
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->SetColorIndex(0);
        return piece;
    }
    static host::StringList Items(host::ObjectId id) { return wirebundle::AttributeItemsOf(id); }
    static std::optional<std::wstring> Value(host::ObjectId id, const wchar_t* item)
    {
        return wirebundle::ItemValue(Items(id), item);
    }
    static int ColorOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->ColorIndex() : -1;
    }
    static void SetColor(host::ObjectId id, int colorIndex)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetColorIndex(colorIndex), host::Status::Ok);
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    // The first entity inside a piece's block, the one a nested pick names.
    static host::ObjectId InnerOf(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        return block->EntityIds().front();
    }
    static void QueuePick(host::ObjectId piece)
    {
        host::InputQueue::Get().Push(
            host::PickByHandle{{HandleOf(piece), HandleOf(InnerOf(piece))}});
    }
    void AddLayer(const std::wstring& name, bool locked)
    {
        auto table = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        if (!table->Has(name))
            ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(name)));
        table.Close();
        SetLocked(name, locked);
    }
    void SetLocked(const std::wstring& name, bool locked)
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        const host::ObjectId id = *table->GetId(name);
        table.Close();
        auto record = host::OpenForWrite<host::LayerRecord>(id);
        ASSERT_TRUE(record);
        (void)record->SetLocked(locked);
    }
    bool IsLocked(const std::wstring& name)
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        const host::ObjectId id = *table->GetId(name);
        table.Close();
        auto record = host::OpenForRead<host::LayerRecord>(id);
        return record && record->IsLocked();
    }
    void MoveToLayer(host::ObjectId id, const std::wstring& layer)
    {
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetLayer(layer), host::Status::Ok);
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace wirebundle_test

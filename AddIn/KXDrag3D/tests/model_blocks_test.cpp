// The 3D layer of a plan layer made once, and the block names of a route's pieces paired with
// the handles of their 3D blocks, each name once, pieces without a 3D block left as they are.
#include "AddIn/KXDrag3D/display/model_blocks.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks two functions against a live drawing: Make3dLayer, which adds the 3D counterpart of a
// plan layer, and PairBlockNamesWithHandles, which rewrites a list of block names in place. Each
// test starts from a reset process state with one new document, whose database the helpers fill
// through m_db. The helpers hold an opened table or block only in a local, so nothing stays open
// when the function under test runs.
class ModelBlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
    }
    void TearDown() override { host::ResetProcessState(); }

    host::ObjectId Block(const std::wstring& name)
    {
        // Finds before it adds, so a second call with the same name returns the same record
        // instead of adding a duplicate.
        auto table = host::OpenForWrite<host::BlockTable>(m_db->BlockTableId());
        if (const auto id = table->GetId(name))
            return *id;
        return table->Add(std::make_unique<host::BlockRecord>(name)).value();
    }
    host::ObjectId Reference(const std::wstring& block)
    {
        // The definition is found or made before model space is opened, because Block opens the
        // block table for writing itself.
        const host::ObjectId definition = Block(block);
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        return space
            ->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), definition))
            .value();
    }
    bool HasLayer(const wchar_t* name)
    {
        auto table = host::OpenForRead<host::LayerTable>(m_db->LayerTableId());
        return table->Has(name);
    }

    host::Database* m_db = nullptr;
};

TEST_F(ModelBlocksTest, The3dLayerOfAPlanLayerIsMadeOnce)
{
    host::ObjectId duct;
    {
        // The inner scope ends the write access to the layer table before HasLayer and Make3dLayer
        // need it.
        auto table = host::OpenForWrite<host::LayerTable>(m_db->LayerTableId());
        duct = table->Add(std::make_unique<host::LayerRecord>(L"_KX_ダクト")).value();
    }
    ASSERT_FALSE(HasLayer(L"_KX_3D_KX_ダクト"));
    EXPECT_TRUE(kxdrag3d::Make3dLayer(duct));
    EXPECT_TRUE(HasLayer(L"_KX_3D_KX_ダクト"));
    const auto count = [&] {
        auto table = host::OpenForRead<host::LayerTable>(m_db->LayerTableId());
        return table->Records().size();
    };
    const std::size_t layers = count();
    EXPECT_TRUE(kxdrag3d::Make3dLayer(duct)) << "there already";
    EXPECT_EQ(count(), layers);
    EXPECT_FALSE(kxdrag3d::Make3dLayer(host::ObjectId{})) << "no layer";
}

TEST_F(ModelBlocksTest, NamesArePairedWithTheHandlesOfTheir3dBlocks)
{
    const host::ObjectId first = Reference(L"*U1");
    const host::ObjectId second = Reference(L"*U2");
    const host::ObjectId without = Reference(L"*U3");
    const std::wstring firstHandle = first.GetHandle().ToText();
    const std::wstring secondHandle = second.GetHandle().ToText();
    // The 3D block is named "_KX_3D" plus the handle of the block reference, not the handle of the
    // definition it points to.
    const host::ObjectId firstModel = Block(L"_KX_3D" + firstHandle);
    const host::ObjectId secondModel = Block(L"_KX_3D" + secondHandle);
    (void)without;

    // "*u2" in small letters must still find "*U2", and the empty name must keep its place so that
    // positions in the list do not shift.
    host::StringList names = {L"*u2", L"", L"*U1", L"*U3", L"*U1"};
    EXPECT_EQ(kxdrag3d::PairBlockNamesWithHandles(names), 2);
    const host::StringList expected = {
        secondModel.GetHandle().ToText() + L"|" + secondHandle, L"",
        firstModel.GetHandle().ToText() + L"|" + firstHandle, L"*U3",
        L"*U1"};  // one name per piece: the second *U1 finds no second piece
    EXPECT_EQ(names, expected);
}

}  // namespace

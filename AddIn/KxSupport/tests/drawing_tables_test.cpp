// The supports' table look-ups and edits on the working drawing of a new document.
#include "AddIn/KxSupport/geom/drawing_tables.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using namespace kxsupport;

// Each test gets a new document and closes it again, so a layer or style added by one test cannot
// be found by the next.
class DrawingTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        m_db = host::WorkingDatabase();
        ASSERT_NE(m_db, nullptr);
        // Whatever opening the document wrote is dropped, so the transcript checks see only the
        // output of the test itself.
        host::Transcript::Get().Clear();
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    // Table and Record have to belong together. The opened table goes out of scope on return,
    // before the functions under test look into it. A failed ASSERT leaves only this helper, not
    // the calling test.
    template <class Table, class Record>
    void AddRecord(host::ObjectId tableId, const wchar_t* name)
    {
        auto table = m_db->OpenForWrite<Table>(tableId);
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->Add(std::make_unique<Record>(name)));
    }

    // False also comes back when the record cannot be opened, so the caller needs a valid layer id
    // for a "not off" result to mean anything.
    bool IsOff(host::ObjectId layer)
    {
        auto record = m_db->OpenForRead<host::LayerRecord>(layer);
        return record && record->IsOff();
    }

    // Borrowed from the working document; it must not be used after CloseAll.
    host::Database* m_db = nullptr;
};

TEST_F(DrawingTables, LayersAndTextStylesAreFoundWithoutRegardToCase)
{
    AddRecord<host::LayerTable, host::LayerRecord>(m_db->LayerTableId(), L"abc");
    AddRecord<host::TextStyleTable, host::TextStyleRecord>(m_db->TextStyleTableId(), L"kx_text");
    host::ObjectId id;
    EXPECT_TRUE(FindLayer(L"ABC", id));
    EXPECT_FALSE(id.IsNull());
    // The id still holds the layer found before, so the null check shows that a failed look-up
    // resets it.
    EXPECT_FALSE(FindLayer(L"KX_DUCTSUPPORT3D", id));
    EXPECT_TRUE(id.IsNull());
    EXPECT_TRUE(FindTextStyle(L"KX_TEXT", id));
    EXPECT_FALSE(id.IsNull());
    // The name exists, but as a layer: each look-up searches its own table.
    EXPECT_FALSE(FindTextStyle(L"abc", id));
    EXPECT_TRUE(id.IsNull());
}

TEST_F(DrawingTables, EnsureLayerFindsTheLayerOrAddsItOnce)
{
    host::ObjectId made;
    ASSERT_TRUE(EnsureLayer(L"KX_DUCTSUPPORT3D", made));
    EXPECT_FALSE(made.IsNull());
    host::ObjectId again;
    // Another spelling finds the same record, and the layer keeps the name it was first made with.
    ASSERT_TRUE(EnsureLayer(L"kx_ductsupport3d", again));
    EXPECT_EQ(again, made);
    auto layer = m_db->OpenForRead<host::LayerRecord>(made);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->Name(), L"KX_DUCTSUPPORT3D");
}

TEST_F(DrawingTables, LayersSwitchOffAndOnAndAMissingOneIsRefused)
{
    host::ObjectId layer;
    ASSERT_TRUE(EnsureLayer(L"KX_DUCTSUPPORT2D", layer));
    EXPECT_TRUE(LayerOff(L"kx_ductsupport2d"));
    EXPECT_TRUE(IsOff(layer));
    EXPECT_TRUE(LayerOn(L"KX_DUCTSUPPORT2D"));
    EXPECT_FALSE(IsOff(layer));
    // Switching does not make a missing layer as EnsureLayer does; the look-up at the end confirms
    // that none was left behind.
    EXPECT_FALSE(LayerOff(L"NO_SUCH_LAYER"));
    EXPECT_FALSE(LayerOn(L"NO_SUCH_LAYER"));
    host::ObjectId none;
    EXPECT_FALSE(FindLayer(L"NO_SUCH_LAYER", none));
}

TEST_F(DrawingTables, AnAppendedEntityIsInModelSpace)
{
    host::ObjectId id;
    // The entity is handed over with its ownership, and the id is the way back to it.
    ASSERT_TRUE(AppendToModelSpace(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}), id));
    ASSERT_FALSE(id.IsNull());
    auto line = m_db->OpenForRead<host::Line>(id);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->OwnerId(), m_db->ModelSpaceId());
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
}

TEST_F(DrawingTables, WithoutADrawingEveryTableOperationRefusesAndAppendingSaysSo)
{
    // This is done in the test itself, ahead of TearDown, to take the working database away.
    host::DocumentManager::Get().CloseAll();
    ASSERT_EQ(host::WorkingDatabase(), nullptr);
    host::ObjectId id;
    EXPECT_FALSE(FindLayer(L"0", id));
    EXPECT_FALSE(EnsureLayer(L"KX_DUCTSUPPORT3D", id));
    EXPECT_TRUE(id.IsNull());
    EXPECT_FALSE(LayerOff(L"0"));
    EXPECT_FALSE(FindTextStyle(L"Standard", id));
    // The entity is freed: the leak checker of the Debug tree would see it otherwise.
    EXPECT_FALSE(AppendToModelSpace(std::make_unique<host::Line>(), id));
    EXPECT_TRUE(id.IsNull());
    // The transcript keeps the message as one line.
    EXPECT_EQ(host::Transcript::Get().Text(), L"BlockTableRecordのｵｰﾌﾟﾝに失敗しました。\n");
}

}  // namespace

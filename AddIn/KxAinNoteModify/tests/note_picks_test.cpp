// The note pick: texts outside any block ask again, a nested pick names the outermost
// equipment, locked layers show message 118 with their name and ask again, and an accepted pick
// releases the program's layers.
#include "AddIn/KxAinNoteModify/picking/note_picks.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

namespace {

using kxnotemodify::PickedNote;
using kxnotemodify::PickNoteText;

class NotePicks : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        FrameFixture::TearDown();
    }
    static host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    static host::ObjectId Equipment(std::vector<kxcomn_test::PartSpec::TextSpec> texts)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-1";
        spec.at = {100, 100, 0};
        spec.texts = std::move(texts);
        kxcomn_test::RouteDrawingBuilder drawing(Db());
        return drawing.Place(spec);
    }
    static host::ObjectId FirstText(host::ObjectId equipment)
    {
        const host::ObjectId record =
            host::OpenForRead<host::BlockReference>(equipment)->BlockRecordId();
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(record)->EntityIds())
            if (host::OpenForRead<host::Text>(id))
                return id;
        return {};
    }
    static void SetLocked(const std::wstring& name, bool locked)
    {
        auto table = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        if (!table->Has(name))
            ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(name)));
        const host::ObjectId id = *table->GetId(name);
        table.Close();
        (void)host::OpenForWrite<host::LayerRecord>(id)->SetLocked(locked);
    }
    static bool IsLocked(const std::wstring& name)
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        const host::ObjectId id = *table->GetId(name);
        table.Close();
        return host::OpenForRead<host::LayerRecord>(id)->IsLocked();
    }
    static void QueuePick(std::vector<host::ObjectId> chain)
    {
        host::PickByHandle pick;
        for (host::ObjectId id : chain)
            pick.handles.push_back(id.GetHandle().ToText());
        host::InputQueue::Get().Push(pick);
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(NotePicks, ATextOutsideAnyBlockAsksAgain)
{
    const host::ObjectId equipment = Equipment({{L"0", {1, 0, 0}, L"A"}});
    std::unique_ptr<host::Entity> loose = std::make_unique<host::Text>();
    host::ObjectId looseId;
    ASSERT_EQ(hostutil::AddToModelSpace(loose, looseId), hostutil::EntityAdding::Added);
    QueuePick({looseId});
    QueuePick({equipment, FirstText(equipment)});
    PickedNote picked;
    ASSERT_EQ(PickNoteText(picked), host::Status::Normal);
    EXPECT_EQ(picked.note, FirstText(equipment));
    EXPECT_EQ(picked.equipment, equipment);

    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(PickNoteText(picked), host::Status::Cancel);
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(PickNoteText(picked), host::Status::Error);
}

TEST_F(NotePicks, ANestedTextNamesTheOutermostEquipment)
{
    const host::ObjectId equipment = Equipment({});
    auto inner = std::make_unique<host::BlockRecord>(L"INNER");
    auto text = std::make_unique<host::Text>();
    (void)text->SetTextString(L"N");
    (void)inner->AppendEntity(std::move(text));
    ASSERT_EQ(hostutil::AddBlockRecord(std::move(inner)), hostutil::BlockAdding::Added);
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(hostutil::MakeInsert(reference, L"INNER", {2, 2, 0}, 0.0, {1, 1, 1}),
              hostutil::InsertMaking::Made);
    const host::ObjectId definition =
        host::OpenForRead<host::BlockReference>(equipment)->BlockRecordId();
    const host::ObjectId nested =
        *host::OpenForWrite<host::BlockRecord>(definition)->AppendEntity(std::move(reference));
    const host::ObjectId innerDefinition =
        host::OpenForRead<host::BlockReference>(nested)->BlockRecordId();
    const host::ObjectId note =
        host::OpenForRead<host::BlockRecord>(innerDefinition)->EntityIds().front();
    QueuePick({equipment, nested, note});
    PickedNote picked;
    ASSERT_EQ(PickNoteText(picked), host::Status::Normal);
    EXPECT_EQ(picked.note, note);
    EXPECT_EQ(picked.equipment, equipment);
}

// The note's layer, then the current layer, each locked in turn; the third pick is accepted and
// releases the program's layers, leaving the user's locked.
TEST_F(NotePicks, LockedLayersAreNamedAndAskAgain)
{
    const host::ObjectId equipment = Equipment({{L"NOTES", {1, 0, 0}, L"A"}});
    const host::ObjectId note = FirstText(equipment);
    SetLocked(L"NOTES", true);
    SetLocked(L"WORK", false);
    SetLocked(KXHIDE_LAYER, true);
    SetLocked(L"3", true);
    SetLocked(L"USER", true);
    QueuePick({equipment, note});
    host::InputQueue::Get().Push(host::EscapeKey{});
    PickedNote picked;
    EXPECT_EQ(PickNoteText(picked), host::Status::Cancel);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"画層 NOTES がﾛｯｸされています、確認してください。"}));

    SetLocked(L"NOTES", false);
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        const host::ObjectId work = *table->GetId(L"WORK");
        table.Close();
        ASSERT_EQ(Db().SetCurrentLayer(work), host::Status::Ok);
    }
    SetLocked(L"WORK", true);
    host::Transcript::Get().Clear();
    QueuePick({equipment, note});
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(PickNoteText(picked), host::Status::Cancel);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"画層 WORK がﾛｯｸされています、確認してください。"}));

    SetLocked(L"WORK", false);
    QueuePick({equipment, note});
    ASSERT_EQ(PickNoteText(picked), host::Status::Normal);
    EXPECT_FALSE(IsLocked(KXHIDE_LAYER));
    EXPECT_FALSE(IsLocked(L"3"));
    EXPECT_TRUE(IsLocked(L"USER"));
}

}  // namespace

// KX_ARG_NOZZLELIST in a drawing: the list table of the nozzles in one block on its layer, its
// rows sorted into equipment groups, a second run replacing the first when the user says yes, a
// second corner left of the first asked again, and a drawing without nozzles left as it is.
#include "AddIn/KxArgNozzle/list/nozzle_list_command.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/table.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/table_style.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives each test a new drawing with one block that stands for the nozzle part. A test places
// nozzles, queues the user's answers, runs the command and then looks at model space and the
// transcript.
class NozzleListCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        // The document belongs to the document manager; this pointer is good until CloseAll in
        // TearDown.
        m_doc = *doc;
        host::Database& db = m_doc->GetDatabase();
        // AppendNozzle stores its items under this name. The registration is made in the drawing's
        // database, so each new drawing needs it again.
        ASSERT_EQ(host::RegisterApp(db, L"KX_ATTR"), host::Status::Ok);
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The block stays without geometry: the list gets its values from the items on the
        // reference, not from the shape.
        m_part = *table->Add(std::make_unique<host::BlockRecord>(L"NZ-50x50-01"));
        // Said searches the whole transcript, so texts from before the test must be gone.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetProcessState();
    }
    // A placed nozzle with the items the list reads.
    void AppendNozzle(const std::wstring& equipment, const std::wstring& number,
                      const std::wstring& port = L"P,S,,,50,0,D")
    {
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, m_part);
        // In extended data, group code 1001 names the application and the 1000 strings after it
        // belong to that application, so this entry has to come first.
        host::CodedList data{{1001, std::wstring(L"KX_ATTR")}};
        // Each item is one string of the form "ID|value|", for example "SSP1|50|" for the size 50.
        for (const std::wstring& item :
             {L"SNN1|" + number + L"|", std::wstring(L"SSP1|50|"), std::wstring(L"RATE|10K|"),
              std::wstring(L"CTYP|RF|"), std::wstring(L"S401|1200|"), L"SPP1|" + port + L"|",
              std::wstring(L"SNZ6|600|"), std::wstring(L"SNZ3|90|"), L"SNZ1|" + equipment + L"|",
              std::wstring(L"SNZ2|0|")})
            data.push_back({1000, item});
        ASSERT_EQ(reference->SetXData(data), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        // The move hands the reference over to model space; it must have its data before this.
        ASSERT_TRUE(space->AppendEntity(std::move(reference)));
    }
    // The answers are queued before the command runs, and it takes them in this order as it asks
    // for points.
    static void PushCorners(std::initializer_list<const wchar_t*> points)
    {
        for (const wchar_t* point : points)
            host::InputQueue::Get().Push(host::TypedText{point});
    }
    // The list blocks of model space.
    std::vector<host::ObjectId> Lists()
    {
        std::vector<host::ObjectId> lists;
        auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            // A list is known by its own extended data, not by layer or block name. The placed
            // nozzles carry KX_ATTR instead and are therefore not counted.
            if (reference && !reference->XData(L"KX_NOZZLE_LIST").empty())
                lists.push_back(id);
        }
        return lists;
    }
    // The texts of column 0 below the header of the list's table.
    std::vector<std::wstring> FirstColumn(host::ObjectId list)
    {
        std::vector<std::wstring> texts;
        auto reference = host::OpenForRead<host::BlockReference>(list);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds()) {
            if (auto table = host::OpenForRead<host::Table>(id)) {
                // These checks run in each test that reads the column; a failure is recorded and
                // the texts are still collected.
                EXPECT_EQ(table->TableStyleId(),
                          *host::StandardTableStyle(m_doc->GetDatabase(), false));
                EXPECT_FALSE(table->BlockId().IsNull());
                // Rows 0 to 4 are the header. Column 0 then holds an equipment number in a group
                // row and a nozzle number in the others, so both appear in the result.
                for (int r = 5; r < table->NumRows(); ++r)
                    texts.push_back(table->TextString(r, 0));
            }
        }
        return texts;
    }
    bool Said(const wchar_t* text) const
    {
        // Trimmed, so that a test can quote a message with its line breaks and still match on the
        // words.
        return host::Transcript::Get().Text().find(host::Trim(text)) != std::wstring::npos;
    }

    host::Document* m_doc = nullptr;
    host::ObjectId m_part;
};

}  // namespace

TEST_F(NozzleListCommand, ListsTheNozzlesInEquipmentGroupsInOneBlockOnItsLayer)
{
    // The nozzles are placed in neither equipment nor number order, so the expected column can
    // come only from sorting: E-0 with N1, then E-1 with N1 and N2.
    AppendNozzle(L"E-1", L"N2");
    AppendNozzle(L"E-1", L"N1");
    AppendNozzle(L"E-0", L"N1");
    PushCorners({L"1000,2000", L"21000,12000"});
    kxnozzle::NozzleListCommand();
    const auto lists = Lists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(FirstColumn(lists[0]),
              (std::vector<std::wstring>{L"E-0", L"N1", L"E-1", L"N1", L"N2"}));
    auto reference = host::OpenForRead<host::BlockReference>(lists[0]);
    EXPECT_EQ(reference->Layer(), L"KX_NOZZLELIST");
    // The first picked corner becomes the insertion point of the block.
    EXPECT_EQ(reference->Position().x, 1000);
    EXPECT_EQ(reference->Position().y, 2000);
    // The test fixes just the prefix of the name and leaves the rest open.
    EXPECT_TRUE(reference->BlockName().starts_with(L"NZLLIST-"))
        << host::ToUtf8(reference->BlockName());
    // Saved for the independent reader's audit of the tests' drawings.
    const auto folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "NozzleListCommand";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(host::dxf::Write(m_doc->GetDatabase(), folder / "nozzle_list.dxf"));
}

TEST_F(NozzleListCommand, ASecondRunAnsweredYesLeavesOneList)
{
    AppendNozzle(L"E-1", L"N1");
    PushCorners({L"0,0", L"20000,10000"});
    kxnozzle::NozzleListCommand();
    ASSERT_EQ(Lists().size(), 1u);
    // The question about the existing list comes before the corners, so its answer has to be
    // queued first.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
    PushCorners({L"0,0", L"20000,10000"});
    kxnozzle::NozzleListCommand();
    // Without the replacement there would be two lists now, the old one and the new one.
    EXPECT_EQ(Lists().size(), 1u);
    // Answered no, the list stays and nothing is asked.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    // No corners are queued for this run, because the command ends with the answer.
    kxnozzle::NozzleListCommand();
    EXPECT_EQ(Lists().size(), 1u);
}

TEST_F(NozzleListCommand, ASecondCornerLeftOfTheFirstIsAskedAgain)
{
    AppendNozzle(L"E-1", L"N1", L"P,S,,,50,300,E");
    // The second point has x 1000, left of the first point's 5000, and is refused. The third, with
    // x 25000, is then taken as the second corner.
    PushCorners({L"5000,0", L"1000,10000", L"25000,10000"});
    kxnozzle::NozzleListCommand();
    EXPECT_TRUE(Said(L"\n指示した位置は不正です。\n"));
    ASSERT_EQ(Lists().size(), 1u);
    // The first corner is kept through the repeated question: the block stands at x 5000, not at
    // the refused 1000.
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(Lists()[0])->Position().x, 5000);
}

TEST_F(NozzleListCommand, ADrawingWithoutNozzlesIsLeftAsItIs)
{
    PushCorners({L"0,0", L"20000,10000"});
    kxnozzle::NozzleListCommand();
    EXPECT_TRUE(Said(L"\n図面内にノズル要素が存在しません。\n"));
    EXPECT_TRUE(Lists().empty());
    // The command ended without needing the corners, and unread input must not be left for a later
    // reader.
    host::InputQueue::Get().Clear();
}

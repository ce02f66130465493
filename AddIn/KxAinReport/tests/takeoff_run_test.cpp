// A take-off run in this process beside the stand-in Tarvo.arx: its messages and results for a
// drawing with nothing to take off and for tables that cannot be read, the document unlocked on
// every way out, the tree filled and ordered, and the モルヴァン settings with their defaults.
#include "AddIn/KxAinReport/takeoff/takeoff_run.h"

#include "AddIn/KxAinReport/tests/items_fixture.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace kxreport {
namespace {

// Calls RunTakeOff directly and judges it by its return value, the message boxes in the
// transcript, the document lock and the shared record TakeOffWork(). Tests place parts with Part
// or change the fixture's files first, then run, then read the record. As the record and the
// transcript outlive a single call, a test that runs twice sees what the first run left. The
// fixture derived from this one moves the parts into an external reference, so that the document
// itself holds nothing to count.
class TakeOffRunTest : public testing::ItemsFixture {
protected:
    void SetUp() override
    {
        ItemsFixture::SetUp();
        // The transcript is shared by the whole process, so boxes from an earlier test would
        // otherwise show up in Boxes().
        host::Transcript::Get().Clear();
        TakeOffWork().firstRunMode = true;
        // Tests compare with the lock found here and not with a fixed mode, so they check that a
        // run puts back what it met.
        m_lockBefore = Doc().CurrentLock();
    }
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    host::LockMode m_lockBefore{};
};

TEST_F(TakeOffRunTest, NothingToTakeOffIsSaidAndTheDocumentIsUnlocked)
{
    EXPECT_EQ(RunTakeOff(), -1);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"集計対象の要素がありません"}));
    EXPECT_EQ(Doc().CurrentLock(), m_lockBefore);
    // A run that finds nothing leaves no tree behind, not even one of empty groups.
    EXPECT_EQ(TakeOffWork().root, nullptr);
}

TEST_F(TakeOffRunTest, ADrawingNeverSavedLogsNothingAndOneSavedLogsBesideIt)
{
    // The missing SNAM gives the run something to log, so the absence of a log below means
    // something.
    Part(L"PF-A", 0, {{L"S401", L"0"}, {L"S315", L"C1"}, {L"S502", L"E010"}});  // no SNAM
    ASSERT_TRUE(Doc().FileName().empty());
    const fs::path was = fs::current_path();
    // A log path built from an empty drawing name would be a bare ".log" in the current folder.
    // Moving that folder to m_root puts such a file where the check looks; the old folder is
    // restored before the checks.
    fs::current_path(m_root);
    EXPECT_EQ(RunTakeOff(), 0);
    fs::current_path(was);
    EXPECT_EQ(TakeOffWork().errorLogPath, L"");
    EXPECT_FALSE(fs::exists(m_root / ".log"));

    // Once the drawing has a name, the log takes its folder and stem: floor.dxf gives floor.log.
    Doc().GetDatabase().SetFileName(RootText("floor.dxf"));
    EXPECT_EQ(RunTakeOff(), 0);
    EXPECT_NE(FileText(m_root / "floor.log").find(L"属性コード:[SNAM]"), std::wstring::npos);
}

TEST_F(TakeOffRunTest, UnreadableTablesFailTheRunWithTheDocumentUnlocked)
{
    fs::remove(m_root / "items/System/拾い/電線種別.csv");
    // A part is placed so that the run has something to count. Both failures return -1, and only
    // the box text tells unreadable tables from an empty drawing.
    Part(L"PF-A", 0, {{L"S401", L"0"}, {L"S502", L"E010"}});
    EXPECT_EQ(RunTakeOff(), -1);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"System Error"}));
    EXPECT_EQ(Doc().CurrentLock(), m_lockBefore);
}

TEST_F(TakeOffRunTest, ATakenDrawingFillsAndOrdersTheTreeAndUnlocks)
{
    Part(L"PF-B", 0, {{L"S401", L"0"}, {L"S315", L"C1"}, {L"S502", L"E010"}, {L"SNAM", L"盤"}});
    Part(L"PF-A", 0, {{L"S401", L"0"}, {L"S315", L"C1"}, {L"S502", L"P010"}, {L"SNAM", L"継手"}});
    ASSERT_EQ(RunTakeOff(), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Doc().CurrentLock(), m_lockBefore);
    // Both parts share the groups down to 工事細目, whose common items are ordered by key.
    // Down to the 工事細目 group by the siblings that hold something (the parts have no S501,
    // so their discipline is the last one, その他).
    const TakeOffGroup* level = TakeOffWork().root;
    // Starts in the list at level 1 and goes down five times, each time through the first sibling
    // that has children, to reach level 6. The search after the loop picks the filled group there,
    // and its children are the level 7 items. A branch that ends early leaves null, which the
    // ASSERT reports.
    for (int depth = 1; depth < 6 && level != nullptr; ++depth) {
        while (level != nullptr && level->firstChild == nullptr)
            level = level->next;
        level = level != nullptr ? level->firstChild : nullptr;
    }
    while (level != nullptr && level->firstChild == nullptr)
        level = level->next;
    ASSERT_NE(level, nullptr);
    const TakeOffGroup* items = level->firstChild;
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->next, nullptr);
    EXPECT_EQ(items->key + L" " + items->next->key, L"E010 P010");
    EXPECT_EQ(TakeOffWork().recordedHandles.size(), 2u);
}

TEST_F(TakeOffRunTest, MorvanSettingsWithoutSealingSocketKeysTakeTheirDefaults)
{
    const fs::path mv = m_root / "items/System/Custom/MV.INI";
    fs::create_directories(mv.parent_path());
    ASSERT_TRUE(host::WriteProfileString(mv, L"拾い", L"水栓BOX", L"WB-1, WB-2"));
    TakeOffWork().morvanCustomer = true;
    // Old values are planted so that the defaults must be written over them; a run that left
    // missing keys alone would keep OLD and 99.
    TakeOffWork().routeEnds.excludedSockets = {L"OLD"};
    TakeOffWork().routeEnds.sealingSocketLength = 99;
    (void)RunTakeOff();
    // A reference into the live record, so the checks after the second run see its new values
    // without fetching the lists again.
    const RouteEndLists& lists = TakeOffWork().routeEnds;
    EXPECT_EQ(lists.excludedSockets, (host::StringList{L"VQX-28N", L"VQX-48N"}));
    EXPECT_DOUBLE_EQ(lists.sealingSocketLength, 150);
    // The value "WB-1, WB-2" is split at the comma and the blank after it is dropped.
    EXPECT_EQ(lists.waterTapBoxes, (host::StringList{L"WB-1", L"WB-2"}));

    ASSERT_TRUE(host::WriteProfileString(mv, L"シーリングソケット", L"長さ", L"120"));
    ASSERT_TRUE(host::WriteProfileString(mv, L"シーリングソケット", L"拾い対象外", L"SS-1"));
    ASSERT_TRUE(host::WriteProfileString(mv, L"拾い", L"水栓BOX", L""));
    (void)RunTakeOff();
    EXPECT_EQ(lists.excludedSockets, (host::StringList{L"SS-1"}));
    EXPECT_DOUBLE_EQ(lists.sealingSocketLength, 120);
    EXPECT_EQ(lists.waterTapBoxes, (host::StringList{L"WB-1", L"WB-2"}))
        << "an empty value keeps the earlier list";
}

}  // namespace
}  // namespace kxreport

namespace kxreport {
namespace {

// A floor whose only counted elements lie in its external reference.
class XrefTakeOffTest : public TakeOffRunTest {
protected:
    void SetUp() override
    {
        TakeOffRunTest::SetUp();
        {
            // The builder lives in an inner scope and is gone before the document's database
            // becomes the working one again.
            kxcomn_test::RouteDrawingBuilder reference;
            const testing::Attributes plain{{L"S401", L"0"}, {L"S315", L"C1"},
                                            {L"S502", L"E010"}};
            // Copies the plain attributes and sets one of them. S502 is already there, so E010 is
            // removed before Z999 is added; SNAM is not, so it is just added.
            auto with = [&](const wchar_t* id, const wchar_t* value) {
                testing::Attributes a = plain;
                std::erase_if(a, [&](const auto& x) { return x.first == id; });
                a.emplace_back(id, value);
                return a;
            };
            reference.PartAt(L"PF-1", {0, 0, 0}, {}, 0, with(L"SNAM", L"盤"));
            reference.PartAt(L"PF-2", {100, 0, 0}, {}, 0, with(L"S502", L"Z999"));
            const host::ObjectId report = reference.PartAt(L"PF-3", {200, 0, 0}, {}, 0, plain);
            host::StringList record{L"1"};
            // The KX_REPORT record is what sets PF-3 apart from the parts to be counted.
            ASSERT_EQ(ApiComn_appendAttributesArray(report, L"KX_REPORT", &record, false), 0);
            ASSERT_TRUE(host::dxf::Write(reference.Db(), m_root / "ref.dxf"));
        }
        host::Database& db = Doc().GetDatabase();
        host::SetWorkingDatabase(&db);  // the reference's builder took it
        // The block below names ref.dxf without a folder, so the drawing gets a name in m_root,
        // where ref.dxf was written.
        db.SetFileName(RootText("floor.dxf"));
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        ASSERT_TRUE(table);
        auto block = std::make_unique<host::BlockRecord>(L"REF");
        ASSERT_EQ(block->SetPathName(L"ref.dxf"), host::Status::Ok);
        ASSERT_EQ(block->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        ASSERT_TRUE(table->Add(std::move(block)));
    }
    // The names and drawing numbers of the tree's items.
    static void Items(const TakeOffGroup* list, std::vector<std::wstring>& out)
    {
        // Walks the siblings in a loop and the children by recursion, so items are found at
        // whatever level they hang. An entry reads name@number, such as 盤@1 for an item from the
        // first reference.
        for (; list != nullptr; list = list->next) {
            for (const TakeOffItem* i = list->firstItem; i != nullptr; i = i->next)
                out.push_back(i->name + L"@" + std::to_wstring(i->externalDrawing));
            Items(list->firstChild, out);
        }
    }
};

TEST_F(XrefTakeOffTest, WithTheOptionOnTheReferencedElementsAloneAreTakenZ999Included)
{
    EXPECT_EQ(RunTakeOff(), -1) << "the option off: nothing in the drawing itself";
    // The run above left its box in the transcript, which would spoil the check for no boxes after
    // the second run.
    host::Transcript::Get().Clear();
    TakeOffWork().externalReferences = 1;
    ASSERT_EQ(RunTakeOff(), 0);
    EXPECT_TRUE(Boxes().empty());
    std::vector<std::wstring> items;
    Items(TakeOffWork().root, items);
    std::sort(items.begin(), items.end());
    // PF-2 has no SNAM and is listed as その他, while PF-1 keeps its own name 盤.
    EXPECT_EQ(items, (std::vector<std::wstring>{L"その他@1", L"盤@1"}))
        << "PF-2 of S502 Z999 is taken; the KX_REPORT element is not";
    EXPECT_EQ(Doc().CurrentLock(), m_lockBefore);
}

}  // namespace
}  // namespace kxreport

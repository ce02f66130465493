// The block repair on drawings built here with program blocks (references carrying KX_LINK):
// the counted moves and their message, exact-case matching, locked entities left alone, a shared
// definition counted once, the delete and snap lists, and the failure without program blocks.
// The module's own command reads the shipped KXBLKREP.ini beside it; ezdxf reads the repaired
// definitions back.
#include "AddIn/1KXBlockRepair/app/block_repair.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;
using kxblockrepair::RepairList;
using kxblockrepair::RepairLists;
using kxblockrepair::RepairOutcome;

class BlockRepair : public kxaddin_test::FrameFixture {
protected:
    host::Database& Db() { return *host::WorkingDatabase(); }

    void Layer(const wchar_t* name, bool locked = false)
    {
        auto id = host::FindOrAddLayer(Db(), name);
        ASSERT_TRUE(id);
        auto layer = host::OpenForWrite<host::LayerRecord>(*id);
        ASSERT_TRUE(layer);
        (void)layer->SetLocked(locked);
    }
    // A block definition with one line on each layer given; its ids in m_members.
    host::ObjectId Definition(const wchar_t* name, const std::vector<const wchar_t*>& layers)
    {
        host::ObjectId id;
        {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            id = added ? *added : host::ObjectId();
        }
        auto record = host::OpenForWrite<host::BlockRecord>(id);
        double y = 0.0;
        for (const wchar_t* layer : layers) {
            Layer(layer);
            auto line = std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(10, y, 0));
            EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
            y += 1.0;
            auto appended = record->AppendEntity(std::move(line));
            EXPECT_TRUE(appended);
        }
        return id;
    }
    // A reference of the block in model space, a program block when program is set.
    host::ObjectId Reference(host::ObjectId block, bool program = true)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
        EXPECT_TRUE(id);
        space.Close();
        if (program)
            EXPECT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", {L"1"}), hostutil::XDataWrite::Written);
        return *id;
    }
    std::vector<std::wstring> LayersOf(host::ObjectId block)
    {
        std::vector<std::wstring> layers;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (host::ObjectId id : record->EntityIds())
            layers.push_back(host::OpenForRead<host::Entity>(id)->Layer());
        return layers;
    }
    // The lists from a settings file of the case's own: the cases run side by side.
    RepairLists Lists(const std::vector<std::pair<int, std::wstring>>& values)
    {
        const fs::path file = Folder() / "block_repair_lists.ini";
        fs::remove(file);
        const wchar_t* const keys[] = {L"HIDELAYER",  L"CONNECTLAYER", L"ANNOELEVLAYER",
                                       L"ANNOSIZELAYER", L"CENTERLAYER", L"DELETELAYER",
                                       L"SNAPLAYER"};
        for (const auto& [key, value] : values)
            EXPECT_TRUE(host::WriteProfileString(file, L"環境設定", keys[key], value));
        return kxblockrepair::ReadRepairLists(file);
    }
    static constexpr int kHide = 0, kCentre = 4, kDelete = 5, kSnap = 6;
};

TEST_F(BlockRepair, CountedMovesAreSaidAndANewCentreLineLayerIsRed)
{
    const host::ObjectId block = Definition(L"KXB1", {L"HID", L"HID", L"CL", L"0"});
    (void)Reference(block);
    const RepairOutcome outcome = kxblockrepair::RepairProgramBlocks(Lists({{kHide, L"HID"}, {kCentre, L"CL"}}));
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(kxblockrepair::RepairMessage(outcome), L"KXﾌﾞﾛｯｸ内の3個の要素が修復されました。");
    EXPECT_EQ(LayersOf(block),
              (std::vector<std::wstring>{L"_KX_HIDE", L"_KX_HIDE", L"_KX_中心線", L"0"}));
    auto centre = host::FindOrAddLayer(Db(), L"_KX_中心線");
    ASSERT_TRUE(centre);
    EXPECT_EQ(host::OpenForRead<host::LayerRecord>(*centre)->GetColor().Index(), 1);

    // ezdxf reads the repaired definition from the saved drawing.
    const fs::path drawing = Folder() / "repaired.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), drawing));
    const std::string command = "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                                "print(','.join(e.dxf.layer for e in d.blocks.get('KXB1')), "
                                "d.layers.get('_KX_中心線').color)\" '" + drawing.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[512] = {};
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line), "_KX_HIDE,_KX_HIDE,_KX_中心線,0 1\n");
}

TEST_F(BlockRepair, CaseCountsAndALockedEntityStaysAsItIs)
{
    const host::ObjectId block = Definition(L"KXB1", {L"HID", L"LOCKED"});
    (void)Reference(block);
    Layer(L"LOCKED", true);
    EXPECT_EQ(kxblockrepair::RepairProgramBlocks(Lists({{kHide, L"hid;LOCKED"}})).repaired, 0);
    EXPECT_EQ(LayersOf(block), (std::vector<std::wstring>{L"HID", L"LOCKED"}));
    // The same name in the drawing's case matches.
    EXPECT_EQ(kxblockrepair::RepairProgramBlocks(Lists({{kHide, L"HID;LOCKED"}})).repaired, 1);
    EXPECT_EQ(LayersOf(block), (std::vector<std::wstring>{L"_KX_HIDE", L"LOCKED"}));
}

TEST_F(BlockRepair, ASharedDefinitionIsCountedOnceAfterTheFirstPass)
{
    const host::ObjectId block = Definition(L"KXB1", {L"HID", L"HID"});
    (void)Reference(block);
    (void)Reference(block);
    EXPECT_EQ(kxblockrepair::RepairProgramBlocks(Lists({{kHide, L"HID"}})).repaired, 2);
    // A list naming the target layer itself counts its entities on every pass.
    EXPECT_EQ(kxblockrepair::RepairProgramBlocks(Lists({{kHide, L"_KX_HIDE"}})).repaired, 4);
}

TEST_F(BlockRepair, DeleteAndSnapListsMoveWithoutCountingTheSnapListWinning)
{
    const host::ObjectId block = Definition(L"KXB1", {L"BOTH", L"OLD", L"PT", L"b"});
    (void)Reference(block);
    const RepairOutcome outcome = kxblockrepair::RepairProgramBlocks(
        Lists({{kDelete, L"BOTH;OLD"}, {kSnap, L"BOTH;PT"}, {kCentre, L"a; b"}}));
    EXPECT_EQ(LayersOf(block), (std::vector<std::wstring>{L"_KX_SNAP", L"_KX_OTHERS", L"_KX_SNAP", L"b"}))
        << "\" b\" keeps its blank and matches nothing";
    EXPECT_EQ(kxblockrepair::RepairMessage(outcome), L"修復された要素はありません。");
}

TEST_F(BlockRepair, WithoutProgramBlocksTheRunFails)
{
    (void)Reference(Definition(L"PLAIN", {L"HID"}), false);
    const RepairOutcome outcome = kxblockrepair::RepairProgramBlocks(Lists({{kHide, L"HID"}}));
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(kxblockrepair::RepairMessage(outcome), L"KXﾌﾞﾛｯｸ要素の修復に失敗しました。");
}

TEST_F(BlockRepair, TheCommandReadsTheSettingsFileBesideTheModule)
{
    auto loaded = LoadAddIn(kxaddin_test::AddInModule("1KXBlockRepair"));
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    const host::ObjectId block = Definition(L"KXB1", {L"HID", L"CL", L"OTHERS"});
    (void)Reference(block);
    (void)Run(L"KXREPAIR");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"KXﾌﾞﾛｯｸ内の2個の要素が修復されました。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Information);
    EXPECT_EQ(LayersOf(block), (std::vector<std::wstring>{L"_KX_HIDE", L"_KX_中心線", L"_KX_OTHERS"}));
    ASSERT_EQ(host::UnloadPlugIn(L"1KXBlockRepair.arx"), host::Status::Ok);
}

}  // namespace

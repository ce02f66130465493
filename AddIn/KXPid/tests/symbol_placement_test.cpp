// Point symbols beside the real Tarvo.arx: the symbol block defined once from the symbol drawing,
// a placed symbol's reference and records with the palette's equipment and its angle as typed,
// a number typed that the list lacks, the locked symbol layer, the placement drag with its undo
// keyword offered from the second symbol on, cancel, and the undo of the run's last symbol.
#include "AddIn/KXPid/app/placement_drag.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "AddIn/KXPid/symbols/symbol_blocks.h"
#include "AddIn/KXPid/symbols/symbol_records.h"
#include "AddIn/KXPid/tests/pid_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <numbers>

namespace {

namespace fs = std::filesystem;
namespace ids = kxpid::dialog_ids;

class SymbolPlacement : public kxpid_test::PidFixture {
protected:
    void SetUp() override
    {
        PidFixture::SetUp();
        (void)RunPid({host::kIdYes});
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        host::StringList list;
        EXPECT_EQ(ApiComn_extractAttributesArrayID(id, app, &list, true), 0);
        return list;
    }
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        return kxcomn::AttributeValueInRecord(Record(id, kxcomn::kAttributeApp), attribute);
    }
    static host::ObjectIdList ModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        return space->EntityIds();
    }
    // Runs kx_PidInPSym with the input queued; what it printed.
    std::wstring Drag(std::vector<host::InputEvent> input)
    {
        for (auto& event : input)
            host::InputQueue::Get().Push(std::move(event));
        host::Transcript::Get().Clear();
        kxpid::PidInPSym_Command();
        return host::Transcript::Get().Text();
    }
    host::ObjectId Place(const host::Point3d& at)
    {
        EXPECT_EQ(Dialog().PlacePointSymbol(nullptr, at), 0);
        return Dialog().PlacedIds().empty() ? host::ObjectId{} : Dialog().PlacedIds().back();
    }
    fs::path SymbolDrawing() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "PID" / "PIDSYMBOL.dxf";
    }
};

TEST_F(SymbolPlacement, TheFirstPlacementDefinesTheSymbolBlockOnceWithItsEntitiesByBlock)
{
    const host::ObjectId first = Place({10, 20, 0});
    // The symbol drawing gone, later placements still find the block in the drawing.
    fs::remove(SymbolDrawing());
    const host::ObjectId second = Place({30, 20, 0});
    auto a = host::OpenForRead<host::BlockReference>(first);
    auto b = host::OpenForRead<host::BlockReference>(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->BlockRecordId(), b->BlockRecordId());
    EXPECT_EQ(a->BlockName(), L"PIDSYM_SW");
    auto block = host::OpenForRead<host::BlockRecord>(a->BlockRecordId());
    ASSERT_EQ(block->EntityIds().size(), 1u) << "the symbol drawing's circle, once";
    auto circle = host::OpenForRead<host::Entity>(block->EntityIds()[0]);
    EXPECT_EQ(circle->Layer(), L"0");
    EXPECT_EQ(circle->ColorIndex(), 0);
    EXPECT_EQ(circle->Linetype(), L"ByBlock");
    EXPECT_EQ(circle->GetLineWeight(), host::LineWeight::ByBlock);
}

TEST_F(SymbolPlacement, APlacedSymbolCarriesThePalettesEquipmentAndTheAngleAsTyped)
{
    Act(ids::kAngle, host::UiVerb::Set, std::wstring(L"450"));
    const host::ObjectId id = Place({10, 20, 0});
    auto symbol = host::OpenForRead<host::BlockReference>(id);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->Layer(), L"_kx_s");
    EXPECT_EQ(symbol->ColorIndex(), 256);
    EXPECT_EQ(symbol->Linetype(), L"ByLayer");
    EXPECT_DOUBLE_EQ(symbol->RotationRad(), 450.0 * std::numbers::pi / 180.0);
    EXPECT_TRUE(symbol->Position().IsEqualTo(host::Point3d{10, 20, 0}));
    EXPECT_EQ(Record(id, kxcomn::kLinkApp), host::StringList{L"0|0||01|\\SW\\|0|"});
    EXPECT_EQ(Value(id, L"SLV4"), L"450.0");
    EXPECT_EQ(Value(id, L"S001"), L"P-101");
    EXPECT_EQ(Value(id, L"SBNM"), L"ポンプ");
    const auto& rows = kxpid::PidState::Get().equipmentRows;
    EXPECT_EQ(Value(id, L"S002"), rows[Dialog().Lists().rowOfItem[0]].classCode);
    EXPECT_FALSE(Value(id, L"S002").empty());
    EXPECT_EQ(Record(id, kxcomn::kAttributeApp).back(), L"$P01|1.0|6|0|99|0|");
}

TEST_F(SymbolPlacement, ATypedNumberTheListLacksHasNoClassCodeAndIsListedAfterwards)
{
    Act(ids::kEquipNo, host::UiVerb::Set, std::wstring(L"X-900"));
    const host::ObjectId first = Place({0, 0, 0});
    EXPECT_EQ(Value(first, L"S001"), L"X-900");
    EXPECT_EQ(Value(first, L"S002"), L"");
    EXPECT_EQ(Dialog().Lists().numbers.entries.back(), L"X-900");
    EXPECT_EQ(Dialog().Lists().numbers.Selected(), L"X-900");
    const std::size_t listed = Dialog().Lists().numbers.entries.size();
    const host::ObjectId again = Place({10, 0, 0});
    EXPECT_EQ(Value(again, L"S002"), L"") << "found in the list, still without a row";
    EXPECT_EQ(Dialog().Lists().numbers.entries.size(), listed);
}

TEST_F(SymbolPlacement, ALockedSymbolLayerStaysLockedAndTheLayerStateTakesTheExactName)
{
    ASSERT_EQ(kxpid::PidSetCurrentLayer(L"_kx_s"), 0);
    ASSERT_EQ(kxpid::PidSetLayerState(L"_kx_s", false, true), 0);
    EXPECT_EQ(kxpid::PidSetLayerState(L"_KX_S", false, false), -1) << "the case differs";
    const host::ObjectId id = Place({0, 0, 0});
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(id));
    EXPECT_TRUE(kxpid::PidReadLayerStates(kxpid::PidGetLayerId(L"_kx_s")).locked);
    EXPECT_EQ(Record(id, kxcomn::kLinkApp).size(), 1u) << "the records went on before the lock";
}

TEST_F(SymbolPlacement, TheDragOffersUndoFromTheSecondSymbolAndCancelKeepsThePlacedOnes)
{
    const std::wstring first = Drag({host::CursorMove{{5, 5, 0}}, host::TypedText{L"10,20"}});
    EXPECT_EQ(first.find(L"元に戻す"), std::wstring::npos) << host::ToUtf8(first);
    EXPECT_NE(first.find(L"機器配置点を指示"), std::wstring::npos) << host::ToUtf8(first);
    ASSERT_EQ(Dialog().PlacedIds().size(), 1u);
    bool queued = false;
    for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
        queued = queued || pending.text.rfind(L"kx_PidInPSym", 0) == 0;
    EXPECT_TRUE(queued) << "the command sends itself again";

    const std::wstring second = Drag({host::TypedText{L"30,20"}});
    EXPECT_NE(second.find(L"元に戻す"), std::wstring::npos) << host::ToUtf8(second);
    ASSERT_EQ(Dialog().PlacedIds().size(), 2u);
    const host::ObjectId last = Dialog().PlacedIds().back();

    (void)Drag({host::TypedText{L"U"}, host::EscapeKey{}});
    EXPECT_EQ(Dialog().PlacedIds().size(), 1u);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(last)) << "undo erased the last symbol";
    (void)Drag({host::EscapeKey{}});
    EXPECT_EQ(Dialog().PlacedIds().size(), 1u) << "cancel keeps the placed symbol";
    int references = 0;
    for (const host::ObjectId id : ModelSpace())
        references += host::OpenForRead<host::BlockReference>(id) ? 1 : 0;
    EXPECT_EQ(references, 1) << "no preview is left in the drawing";
}

TEST_F(SymbolPlacement, UndoTakesBackTheLastSymbolOfTheRun)
{
    Dialog().UndoLastSymbol();  // an empty list: nothing
    const host::ObjectId a = Place({0, 0, 0});
    const host::ObjectId b = Place({10, 0, 0});
    const host::ObjectId c = Place({20, 0, 0});
    Dialog().UndoLastSymbol();
    EXPECT_EQ(Dialog().PlacedIds(), (host::ObjectIdList{a, b}));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(c));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(b));
    // Erased already (by the user): undo only drops it from the list.
    ASSERT_EQ(kxpid::PidEraseEntity(b), 0);
    Dialog().UndoLastSymbol();
    EXPECT_EQ(Dialog().PlacedIds(), host::ObjectIdList{a});
    EXPECT_TRUE(host::OpenForRead<host::Entity>(a));
}

TEST_F(SymbolPlacement, ErasingKeepsAFrozenAndLockedLayerSo)
{
    const host::ObjectId id = Place({0, 0, 0});
    ASSERT_EQ(kxpid::PidSetLayerState(L"_kx_s", true, true), 0);
    EXPECT_EQ(kxpid::PidEraseEntity(id), 0);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(id));
    const kxpid::LayerStates states = kxpid::PidReadLayerStates(kxpid::PidGetLayerId(L"_kx_s"));
    EXPECT_TRUE(states.frozen && states.locked);
    EXPECT_EQ(kxpid::PidEraseEntity(host::ObjectId{}), 0);
}

TEST_F(SymbolPlacement, TwoSymbolBlocksForLineSymbolsHaveTwoNames)
{
    std::unique_ptr<host::BlockReference> a, b;
    ASSERT_EQ(kxpid::PidCreateSymbolBlockRef(a, {1, 2, 0}), 0);
    ASSERT_EQ(kxpid::PidCreateSymbolBlockRef(b, {1, 2, 0}), 0);
    const std::wstring nameA = a->BlockName(), nameB = b->BlockName();
    EXPECT_NE(nameA, nameB);
    for (const std::wstring& name : {nameA, nameB}) {
        EXPECT_EQ(name.rfind(L"PIDSYM_SW-", 0), 0u) << host::ToUtf8(name);
        EXPECT_GT(host::WtoI(name.substr(10)), 0) << host::ToUtf8(name);
    }
    EXPECT_TRUE(a->Position().IsEqualTo(host::Point3d{1, 2, 0}));
    std::unique_ptr<host::BlockReference> none;
    EXPECT_EQ(kxpid::PidCreateBlockRef(none, L"NO_SUCH", {}, 0, 1, 1, 1), 2);
    EXPECT_EQ(none, nullptr);
}

TEST_F(SymbolPlacement, WithoutTheSymbolDrawingNothingIsPlacedAndNoDragRuns)
{
    fs::remove(SymbolDrawing());
    EXPECT_EQ(Dialog().PlacePointSymbol(nullptr, {0, 0, 0}), 1);
    host::InputQueue::Get().Push(host::TypedText{L"10,20"});
    (void)Drag({});
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_TRUE(Dialog().PlacedIds().empty());
    host::InputQueue::Get().Clear();
}

}  // namespace

// The check layer: confirmation copies of legend wiring drawn and erased, check labels, locked
// layers warned once and left alone, the program layers unlocked, and layer states.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/confirm_copies.h"
#include "AddIn/KXPlotImage/util/library_calls.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace kxplot {
namespace {

using kxcomn_test::PartSpec;

class CheckLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        host::Transcript::Get().Clear();
        {
            auto linetypes = Db().OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
            ASSERT_TRUE(linetypes->Add(std::make_unique<host::LinetypeRecord>(L"DASHED")));
        }
        AddLayer(L"WIRE");
    }
    void TearDown() override { ResetProcessState(); }

    host::Database& Db() { return m_builder.Db(); }
    void AddLayer(const std::wstring& name, bool locked = false)
    {
        auto table = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        if (!table->Has(name)) {
            auto record = std::make_unique<host::LayerRecord>(name);
            (void)record->SetLocked(locked);
            ASSERT_TRUE(table->Add(std::move(record)));
        }
    }
    // A wiring piece: a line on "WIRE", a connection mark, a wire-size line and a reserve line.
    host::ObjectId Wiring(const std::wstring& name = L"RT-001")
    {
        PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {10, 0, 0}};
        spec.codeLayerLines = {{L"WIRE", {10, 0, 0}},
                               {KXANNO_LAYER, {5, 5, 0}},
                               {KXUNDRAW_LAYER, {0, 5, 0}}};
        spec.at = {100, 50, 0};
        spec.rotationDeg = 90;
        spec.layer = L"WIRE";
        const host::ObjectId id = m_builder.Place(spec);
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        (void)reference->SetLinetype(L"DASHED");
        (void)reference->SetLineWeight(host::LineWeight::W050);
        (void)reference->SetScaleFactors(host::Scale3d(2, 2, 1));
        return id;
    }
    host::ObjectId Label()
    {
        auto text = std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"IV2.0", 3.0);
        AddLayer(kCheckLayerName);
        (void)text->SetLayer(kCheckLayerName);
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(text));
    }
    // The live entities of the check layer in model space.
    host::ObjectIdList OnCheckLayer(bool referencesOnly)
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity->Layer() != kCheckLayerName)
                continue;
            if (referencesOnly && !host::OpenForRead<host::BlockReference>(id))
                continue;
            found.push_back(id);
        }
        return found;
    }
    void SetLocked(const std::wstring& layer, bool locked)
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto record = host::OpenForWrite<host::LayerRecord>(*table->GetId(layer));
        (void)record->SetLocked(locked);
    }
    bool IsLocked(const std::wstring& layer)
    {
        bool frozen = false, locked = false;
        EXPECT_EQ(GetLayerFrozenLocked(layer, frozen, locked), 0) << host::ToUtf8(layer);
        return locked;
    }
    std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    kxcomn_test::RouteDrawingBuilder m_builder;
};

TEST_F(CheckLayerTest, ACopyRedrawsTheWiringInTheColourOnTheCheckLayer)
{
    const host::ObjectId piece = Wiring();
    const host::ObjectId board = Wiring(L"KK-BOARD");
    DrawLegendConfirmMarks({piece, board}, L"1");

    const host::ObjectIdList copies = OnCheckLayer(true);
    ASSERT_EQ(copies.size(), 1u) << "only parts named RT... get copies";
    EXPECT_TRUE(PartName(copies[0]).starts_with(L"TEMP"));
    auto copy = host::OpenForRead<host::BlockReference>(copies[0]);
    EXPECT_EQ(copy->ColorIndex(), 1);
    EXPECT_EQ(copy->Linetype(), L"DASHED");
    EXPECT_EQ(copy->GetLineWeight(), host::LineWeight::W050);
    EXPECT_NEAR(copy->Position().x, 100.0, 1e-9);
    EXPECT_NEAR(copy->Position().y, 50.0, 1e-9);
    EXPECT_NEAR(copy->RotationRad(), std::numbers::pi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(copy->ScaleFactors().sx, 2.0);

    auto definition = host::OpenForRead<host::BlockRecord>(copy->BlockRecordId());
    int wires = 0, marks = 0, sizes = 0, reserves = 0;
    for (host::ObjectId id : definition->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (member->Layer() == kCheckLayerName) {
            ++wires;
            EXPECT_EQ(member->ColorIndex(), 1);
        } else if (member->Layer() == KXCONECT_LAYER) {
            ++marks;
            EXPECT_NE(member->ColorIndex(), 1) << "auxiliary layers keep their colour";
        } else if (member->Layer() == KXANNO_LAYER) {
            ++sizes;
            EXPECT_EQ(member->ColorIndex(), 1) << "wire sizes take the colour, keep the layer";
        } else if (member->Layer() == KXUNDRAW_LAYER) {
            ++reserves;
            EXPECT_EQ(member->ColorIndex(), 1);
        }
    }
    EXPECT_EQ(wires, 1);
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(sizes, 1);
    EXPECT_EQ(reserves, 1);
    copy.Close();

    // The piece itself is untouched.
    auto original = host::OpenForRead<host::BlockReference>(piece);
    EXPECT_EQ(original->Layer(), L"WIRE");
    EXPECT_NE(original->ColorIndex(), 1);
    EXPECT_EQ(host::StatusProgress().IsShown(), false);
}

TEST_F(CheckLayerTest, ErasingBeforeEachDrawingLeavesOneSetAndTheLabels)
{
    const host::ObjectId piece = Wiring();
    const host::ObjectId label = Label();
    for (int run = 0; run < 2; ++run) {
        EraseConfirmMarks(false);
        DrawLegendConfirmMarks({piece}, L"3");
    }
    EXPECT_EQ(OnCheckLayer(true).size(), 1u);
    EraseConfirmMarks(true);
    EXPECT_EQ(OnCheckLayer(false), host::ObjectIdList{label}) << "check labels stay";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CheckLayerTest, ErasingTheCheckTextsErasesCopiesAndLabels)
{
    DrawLegendConfirmMarks({Wiring()}, L"3");
    (void)Label();
    ASSERT_EQ(OnCheckLayer(false).size(), 2u);
    EraseCheckTexts(true);
    EXPECT_TRUE(OnCheckLayer(false).empty());
}

TEST_F(CheckLayerTest, ALockedCheckLayerIsWarnedOnceAndNothingIsErased)
{
    const host::ObjectId piece = Wiring();
    DrawLegendConfirmMarks({piece}, L"1");
    DrawLegendConfirmMarks({piece}, L"1");
    SetLocked(kCheckLayerName, true);
    EraseConfirmMarks(true);
    EXPECT_EQ(OnCheckLayer(true).size(), 2u);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{
                           L"画層 _KX_REPORTCHECK がﾛｯｸされています、確認してください。"});
}

TEST_F(CheckLayerTest, ALockedCurrentLayerStopsTheErasingToo)
{
    DrawLegendConfirmMarks({Wiring()}, L"1");
    AddLayer(L"CURRENT", true);
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        ASSERT_EQ(Db().SetCurrentLayer(*table->GetId(L"CURRENT")), host::Status::Ok);
    }
    EraseConfirmMarks(false);
    EXPECT_EQ(OnCheckLayer(true).size(), 1u);
    EXPECT_EQ(Boxes(),
              std::vector<std::wstring>{L"画層 CURRENT がﾛｯｸされています、確認してください。"});
}

TEST_F(CheckLayerTest, AFreeCheckLayerUnlocksTheProgramLayersOnly)
{
    AddLayer(kCheckLayerName);
    for (const std::wstring& name : {KXCONECT_LAYER, std::wstring(L"5"), std::wstring(L"16"),
                                     std::wstring(L"17"), std::wstring(L"MINE")}) {
        AddLayer(name);
        SetLocked(name, true);
    }
    auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
    const host::ObjectId check = *table->GetId(kCheckLayerName);
    table.Close();
    EXPECT_EQ(CheckLayerUnlocked(check), 0);
    EXPECT_FALSE(IsLocked(KXCONECT_LAYER));
    EXPECT_FALSE(IsLocked(L"5"));
    EXPECT_FALSE(IsLocked(L"16"));
    EXPECT_TRUE(IsLocked(L"17"));
    EXPECT_TRUE(IsLocked(L"MINE"));
    EXPECT_EQ(CheckLayerUnlocked(host::ObjectId{}), -1);
}

TEST_F(CheckLayerTest, LayerStatesAreReadAndSetByName)
{
    AddLayer(L"STATE");
    bool frozen = true, locked = true;
    EXPECT_EQ(GetLayerFrozenLocked(L"state", frozen, locked), 0);
    EXPECT_FALSE(frozen);
    EXPECT_FALSE(locked);
    EXPECT_EQ(SetLayerFrozenLocked(L"STATE", true, true), 0);
    EXPECT_EQ(GetLayerFrozenLocked(L"STATE", frozen, locked), 0);
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(locked);
    EXPECT_EQ(GetLayerFrozenLocked(L"NONE", frozen, locked), -1);
    EXPECT_FALSE(frozen);
    EXPECT_FALSE(locked);
    EXPECT_EQ(SetLayerFrozenLocked(L"NONE", true, true), -1);
}

TEST_F(CheckLayerTest, NoCopyOfWhatIsNoBlockReference)
{
    host::ObjectId line;
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    }
    std::size_t blocksBefore = 0;
    {
        auto blocks = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        blocksBefore = blocks->RecordCount();
    }
    std::unique_ptr<host::BlockReference> copy;
    EXPECT_EQ(MakeConfirmCopy(copy, line), -1);
    EXPECT_EQ(copy, nullptr);
    auto blocks = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
    EXPECT_EQ(blocks->RecordCount(), blocksBefore) << "no TEMP block left behind";
    blocks.Close();
    EraseConfirmMarks(true);  // nothing on the check layer: ends at once
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace kxplot

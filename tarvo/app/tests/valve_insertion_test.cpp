// The valve index picks its row by valve kind and pipe diameter; KX_INSERT_VALVE opens the route
// part picker on the fitting table's family, in the pipe's line kind.
#include "tarvo/equipment/valve_insertion.h"

#include "scale_drawing_fixture.h"
#include "tarvo/equipment/paramparts/parts_select_dialog.h"
#include "tarvo/common/routines/route_part_selection.h"

#include "host/editor/document.h"
#include "host/ui/dialog.h"

namespace tarvo::testing {
namespace {

class ValveInsertionTest : public ScaleDrawingTest {
protected:
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        paramparts::ResetRoutePartSelection();
        ScaleDrawingTest::TearDown();
    }

public:
    // Runs the command; the first slot of the picker it opens (empty when none opened), which is
    // then cancelled.
    std::wstring InsertValveFirstSlot()
    {
        std::wstring slot;
        host::SetModalDialogWaitHook([&slot](host::Dialog& dialog) {
            if (auto* picker = dynamic_cast<CPartsSelect*>(&dialog))
                slot = picker->SlotPath(1);
            host::SetModalDialogWaitHook({});
        });
        InsertValve();
        host::SetModalDialogWaitHook({});
        return slot;
    }
    std::wstring Index() { return PipingPartsFolder() + L"SVLE.csv"; }
    // A pipe piece: a block reference with KX_LINK and KX_ATTR records.
    host::ObjectId Pipe(host::Database& db, const wchar_t* kind, const wchar_t* diameter)
    {
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"RT_PIPE"));
            block = added ? *added : table->GetId(L"RT_PIPE").ValueOr(host::ObjectId{});
        }
        host::ObjectId id;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{}, block));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"0|1|2|3|0|0"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                              {L"PIPE", std::wstring(L"SVLE|") + kind + L"|",
                                               std::wstring(L"S120|") + diameter + L"|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
};

TEST_F(ValveInsertionTest, TheRowIsPickedByKindAndDiameter)
{
    struct Case {
        const wchar_t* kind;
        int diameter;
        const wchar_t* table;  // null: no row fits
    };
    const Case cases[] = {
        {L"GATE", 50, L"GateLarge"},  // 0-40 misses, 40-"-" fits
        {L"gate", 40, L"GateSmall"},  // the upper bound counts, kinds ignore case
        {L"GATE", 41, L"GateLarge"},   {L"GATE", 0, nullptr},  // no lower bound is below 0
        {L"CHECK", 2000, L"CheckAll"}, {L"BALL", 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind) + " " + std::to_string(c.diameter));
        const auto table = FindValveTable(Index(), c.kind, c.diameter);
        ASSERT_EQ(table.has_value(), c.table != nullptr);
        if (c.table != nullptr) {
            EXPECT_EQ(*table, c.table);
        }
    }
    EXPECT_FALSE(FindValveTable(Index() + L".missing", L"GATE", 50));
}

TEST_F(ValveInsertionTest, InsertValveOpensThePickerOnTheTablesSingleLineFamily)
{
    host::Document& doc = NewDrawing(nullptr);
    const host::ObjectId pipe = Pipe(doc.GetDatabase(), L"GATE", L"50");
    doc.SetPickFirst({pipe});
    gblRoute_doubleLine = true;
    EXPECT_EQ(InsertValveFirstSlot(), PipingPartsFolder() + L"GateLarge" + L"S-01.dxf");
    EXPECT_TRUE(gblRoute_doubleLine) << "the line mode is back after the run";

    // A row whose table file is missing ends the command before the picker.
    const host::ObjectId check = Pipe(doc.GetDatabase(), L"CHECK", L"50");
    doc.SetPickFirst({check});
    EXPECT_EQ(InsertValveFirstSlot(), L"");
}

TEST_F(ValveInsertionTest, AThreeDimensionalStandInIsReadAsItsPlanPipe)
{
    host::Document& doc = NewDrawing(nullptr);
    host::Database& db = doc.GetDatabase();
    const host::ObjectId pipe = Pipe(db, L"GATE", L"50");
    // The 3D view's block "_KX_3D<handle>" of the pipe, itself a program object whose own
    // valve kind has no table file: only the plan pipe's kind leads to a placement.
    const host::ObjectId standIn = Pipe(db, L"CHECK", L"50");
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto block =
            table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + pipe.GetHandle().ToText()));
        ASSERT_TRUE(block);
        auto reference = db.OpenForWrite<host::BlockReference>(standIn);
        ASSERT_EQ(reference->SetBlockRecordId(*block), host::Status::Ok);
    }
    doc.SetPickFirst({standIn});
    EXPECT_EQ(InsertValveFirstSlot(), PipingPartsFolder() + L"GateLarge" + L"S-01.dxf");
}

}  // namespace
}  // namespace tarvo::testing

// A variable duct part drawn into a block by its shape-program code: the code's record rules and
// refusals, the messages and results, the size record filled from the size table and the groups
// turned into the block's entities.
#include "tarvo/duct/parts/fitting_block.h"

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Fake = tarvo_test::FakeFittingGenerators;

constexpr const char* kInvalid = "入力データが不正な値です\n";
constexpr const char* kSystemError = "System Errorが発生しました。\n直ちに作業を終了する事をお勧めします。\n";
constexpr const char* kRaised = "System Error\n直ちに作業を終了する事をお勧めします。\n";

class VarPartFittingBlockTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        fake = Fake::Install();
    }

    // A size table whose rows 1.. hold values (q0 ..), named S1 ...
    static void UseSizes(const std::vector<double>& values)
    {
        auto& table = duct::PartState().sizeTable;
        table = {{L"", L"P000", L"part"}};
        for (std::size_t i = 0; i < values.size(); ++i)
            table.push_back({L"S" + std::to_wstring(i + 1), host::Format(L"%g", values[i]), L"1"});
    }
    // A fresh block in the drawing, drawn into while open for write; the block's entity count
    // afterwards goes to entities.
    int Draw(const std::wstring& code, std::size_t& entities)
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(
            L"RBVAR" + std::to_wstring(++m_blocks)));
        EXPECT_TRUE(added);
        table.Close();
        auto block = host::OpenForWrite<host::BlockRecord>(*added);
        const int result = DuctParts_MakeFittingBlock(code, &*block);
        entities = block->EntityIds().size();
        return result;
    }
    static std::string Printed() { return host::ToUtf8(host::Transcript::Get().Text()); }

    std::shared_ptr<Fake> fake;

private:
    int m_blocks = 0;
};

struct BlockCase {
    const char* what;
    const wchar_t* code;
    int type;
    std::vector<double> sizes;
    std::function<void(Fake&)> arrange;  // scripts, state; may be empty
    int result;
    const char* printed;                 // the command line afterwards
    std::optional<std::string> called;   // the generator called, none for no call
    std::vector<std::pair<int, double>> received;  // members of the record it received
};

std::vector<double> ElbowSizes(double angleDeg)
{
    return {400, 300, 400, 300, 100, 100, 200, angleDeg, 0, -99999, 30, 30};
}

std::vector<double> Ljd127Sizes(double angleDeg, double ribs)
{
    // W1 H1 W2 H2 l1 l2 R2 A2 .. q10 q11 q12: l1 >= q10, l2 >= q11.
    return {400, 300, 400, 300, 100, 100, 200, angleDeg, 0, 0, 50, 50, ribs};
}

TEST_F(VarPartFittingBlockTest, CodeRulesRefuseRewriteAndCall)
{
    const std::vector<BlockCase> cases = {
        {"elbow bent below 0.1 degree", L"LJD120", 1, ElbowSizes(0.05), {}, 1, "", std::nullopt, {}},
        {"elbow at 0.1 degree", L"ljd120", 1, ElbowSizes(0.1), {}, 0, "", "LJD120", {{7, 0.1}}},
        {"round hopper collars", L"LJD410", 1, {125, 100, 0, 1, 2, 3, 4, 200}, {}, 0, "", "LJD410",
         {{2, 75}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 125}}},
        {"round hopper, large", L"LJD410", 1, {300.1, 100, 0, 0, 0, 0, 0, 400}, {}, 0, "",
         "LJD410", {{2, 115}, {7, 285}}},
        {"round hopper, equal ends", L"LJD410", 1, {300, 300}, {}, 1, kInvalid, std::nullopt, {}},
        {"silencer allowance", L"LJD421", 1, {200, 200},
         [](Fake&) { duct::PartState().silencerAllowance = 50.0; }, 0, "", "LJD421",
         {{0, 250}, {1, 250}}},
        {"silencer, unequal ends", L"LJD421", 1, {200, 150},
         [](Fake&) { duct::PartState().silencerAllowance = 50.0; }, 1, kInvalid, std::nullopt, {}},
        {"beam collar in type 7", L"LJD11C", 7, {400, 300}, {}, 1, kInvalid, std::nullopt, {}},
        {"reducer in type 7 passes", L"LJD110", 7, {600, 400, 400}, {}, 0, "", "LJD110",
         {{0, 600}, {1, 400}, {2, 400}}},
        {"three-piece elbow not quite square", L"LJD127", 1, Ljd127Sizes(89.9, 3), {}, 1, kInvalid,
         std::nullopt, {}},
        {"three-piece elbow, ribs truncated", L"LJD127", 1, Ljd127Sizes(90, 3.7), {}, 0, "",
         "LJD127", {{12, 3.7}}},
        {"three-piece elbow, 3.7 is not 4", L"LJD127", 1, Ljd127Sizes(90, 4.2), {}, 1, kInvalid,
         std::nullopt, {}},
        {"damper on a slope", L"LMDP001", 1, {400, 300, 100, 100, 1000, 450, 100},
         [](Fake&) { duct::PartState().placementSlope = 0.5; }, 0, "", "LMDP001",
         {{4, 894.427191}, {5, 450}}},
        {"bent elbow's second record", L"LJD12B", 5, {1, 2, 3, 4}, {}, 0, "", "LJD12B",
         {{0, 2}, {1, 3}, {2, 4}}},
        {"bent elbow's second record, no height", L"LJD12B", 5, {1, 2, 3, 0}, {}, 1, kInvalid,
         std::nullopt, {}},
        {"unknown code", L"LJD999", 1, {400}, {}, 1, "", std::nullopt, {}},
        {"code whose generator is not built", L"LJDF10", 1, {400},
         [](Fake& f) { f.recordLengths["LJDF10"] = 0; }, 1, "", std::nullopt, {}},
        {"generator refuses", L"LJD110", 1, {600},
         [](Fake& f) { f.fallback.answer = Fake::Answer::Refused; }, 1, kInvalid, "LJD110", {}},
        {"generator drew nothing", L"LJD110", 1, {600},
         [](Fake& f) { f.fallback.groups = [] { return static_cast<KXGroup*>(nullptr); }; }, -1,
         "", "LJD110", {}},
        {"generator raises an error", L"LJD110", 1, {600},
         [](Fake& f) { f.fallback.answer = Fake::Answer::Throws; }, -1, kRaised, "LJD110", {}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        tarvo::ResetProcessState();
        fake = Fake::Install();
        host::Transcript::Get().Clear();
        UseSizes(c.sizes);
        duct::PartState().representationType = c.type;
        if (c.arrange)
            c.arrange(*fake);
        std::size_t entities = 0;
        EXPECT_EQ(Draw(c.code, entities), c.result);
        EXPECT_EQ(Printed(), c.printed);
        // The block holds what was drawn only when the drawing succeeded.
        EXPECT_EQ(entities > 0, c.result == 0);
        if (!c.called) {
            EXPECT_TRUE(fake->calls.empty());
            continue;
        }
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(fake->LastName(), *c.called);
        EXPECT_EQ(fake->calls[0].type, c.type);
        for (const auto& [member, value] : c.received)
            EXPECT_NEAR(fake->calls[0].record[member], value, 1e-6) << "member " << member;
    }
}

// A generator that reports a fault of its own.
class FaultingGenerators final : public Fake {
public:
    int Run(std::string_view name, int type, double* record, KXGroup** groups) override
    {
        Fake::Run(name, type, record, groups);
        return -2;
    }
};

TEST_F(VarPartFittingBlockTest, AGeneratorFaultIsReportedAndItsGroupsFreed)
{
    auto faulting = std::make_shared<FaultingGenerators>();
    duct::SetFittingGenerators(faulting);
    UseSizes({600, 400});
    std::size_t entities = 1;
    EXPECT_EQ(Draw(L"LJD110", entities), -1);
    EXPECT_EQ(Printed(), kSystemError);
    EXPECT_EQ(entities, 0u);
    EXPECT_EQ(faulting->calls.size(), 1u);  // the group list it handed over is freed (LSan)
}

TEST_F(VarPartFittingBlockTest, TheCustomerVariantElbowWritesItsSizesBack)
{
    duct::DuctOptions().rvmVariant = true;
    std::vector<double> sizes = ElbowSizes(90);
    sizes.resize(15, 0.0);
    UseSizes(sizes);
    fake->fallback.writeBack = {{12, 300.0}, {13, 212.5}, {14, 1.0 / 3.0}};
    std::size_t entities = 0;
    ASSERT_EQ(Draw(L"LJD120", entities), 0);
    const auto& table = duct::PartState().sizeTable;
    EXPECT_EQ(table[13][1], L"300");
    EXPECT_EQ(table[14][1], L"212.5");
    EXPECT_EQ(table[15][1], L"0.333333333333333");

    // Outside the variant the table keeps its texts.
    duct::DuctOptions().rvmVariant = false;
    UseSizes(sizes);
    ASSERT_EQ(Draw(L"LJD120", entities), 0);
    EXPECT_EQ(duct::PartState().sizeTable[13][1], L"0");
}

TEST_F(VarPartFittingBlockTest, TheRecordTakesThirtyRowsAndShortRowsReadZero)
{
    std::vector<double> values;
    for (int i = 1; i <= 33; ++i)
        values.push_back(i);
    UseSizes(values);
    duct::PartState().sizeTable[2].resize(1);  // "S2" without a value
    duct::FittingSizeRecord record;
    record.fill(-1.0);
    EXPECT_EQ(DuctParts_FillSizeRecord(record), 0);
    EXPECT_EQ(record[0], 1.0);
    EXPECT_EQ(record[1], 0.0);
    EXPECT_EQ(record[29], 30.0);

    UseSizes({5});
    EXPECT_EQ(DuctParts_FillSizeRecord(record), 0);
    EXPECT_EQ(record[0], 5.0);
    EXPECT_EQ(record[1], 0.0);
    duct::PartState().sizeTable.clear();
    EXPECT_EQ(DuctParts_FillSizeRecord(record), 0);
    EXPECT_EQ(record[0], 0.0);
}

TEST_F(VarPartFittingBlockTest, ANullBlockIsRefusedBeforeAnyCall)
{
    UseSizes({600});
    EXPECT_EQ(DuctParts_MakeFittingBlock(L"LJD110", nullptr), -1);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(VarPartFittingBlockTest, TheSettersWriteNamedRows)
{
    auto& table = duct::PartState().sizeTable;
    table = {{L"", L"P120"}, {L"W1", L"0"}, {L"H1", L"0"}, {L"D2", L"0"}, {L"L3", L"0"}};
    EXPECT_EQ(DuctParts_SetWidthHeight(1, 400, 250.5), 0);
    EXPECT_EQ(DuctParts_SetDiameter(2, 150), 0);
    EXPECT_EQ(DuctParts_SetIndexedSize(L"L", 3, 12.25), 0);
    EXPECT_EQ(table[1][1], L"400.000000");
    EXPECT_EQ(table[2][1], L"250.500000");
    EXPECT_EQ(table[3][1], L"150.000000");
    EXPECT_EQ(table[4][1], L"12.250000");
    EXPECT_EQ(DuctParts_SetDiameter(1, 100), 1);
    EXPECT_EQ(DuctParts_SetWidthHeight(2, 1, 1), 1);
    EXPECT_EQ(DuctParts_SetTableSizeNumber(L"w1", 1), 1);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(VarPartFittingBlockTest, ABlockBuiltBeforeItIsAddedTakesTheDrawingOnlyOnSuccess)
{
    UseSizes({600, 400, 400});
    auto record = std::make_unique<host::BlockRecord>(L"RBVAR0001");
    ASSERT_EQ(DuctParts_MakeFittingBlock(L"LJD110", record.get()), 0);
    const std::size_t drawn = record->UnaddedEntityCount();
    EXPECT_GT(drawn, 0u);
    auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
    auto added = table->Add(std::move(record));
    ASSERT_TRUE(added);
    table.Close();
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(*added)->EntityIds().size(), drawn);

    // A failure leaves the record empty for the caller to drop.
    fake->fallback.answer = Fake::Answer::Throws;
    auto refused = std::make_unique<host::BlockRecord>(L"RBVAR0002");
    EXPECT_EQ(DuctParts_MakeFittingBlock(L"LJD110", refused.get()), -1);
    EXPECT_EQ(refused->UnaddedEntityCount(), 0u);
}

}  // namespace
}  // namespace tarvo::testing

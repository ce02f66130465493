// The style rules of a placed part and of its block's entities, duct and flexible-duct forms, on
// one block holding an entity on each layer whose rule differs, and a hatch.
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/parts/part_style.h"
#include "tarvo/duct/piece/piece_styles.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The colours and weights all differ, so a result shows where it came from: 3 and 0.50 are
// untouched, 5 and 0.25 come from the call, 0.35 from the route setting and 0.30 from the weight
// meant for the reference. Keep them distinct when changing one.
constexpr int kStartColour = 3;
constexpr int kColour = 5;
constexpr host::LineWeight kStartWeight = host::LineWeight::W050;
constexpr host::LineWeight kRouteWeight = host::LineWeight::W035;
constexpr host::LineWeight kWeight = host::LineWeight::W025;
constexpr host::LineWeight kReferenceWeight = host::LineWeight::W030;
constexpr host::LineWeight kByBlock = host::LineWeight::ByBlock;
const std::wstring kLayer = L"DUCT-SA";

// Serves both as a snapshot of an entity and as an expectation. In an expectation, an empty layer
// or linetype has a special meaning, given in the test's case table.
struct Style {
    std::wstring layer;
    std::wstring linetype;
    int colour = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
};

// The members in block order: plain, connection, hidden mark, route sign, fine line, "2", "16",
// and the hatch last (on layer "0").
constexpr std::size_t kMembers = 8;
// Position i here belongs to entry i of m_lines and of each case's members. The last name is only
// a label for the trace, because no layer is called "hatch".
const std::array<std::wstring, kMembers> kMemberNames = {
    L"0", KXCONECT_LAYER, KXHIDEMARK_LAYER, KXRTSIGN_LAYER, KXSLENDER_LAYER, L"2", L"16", L"hatch"};

// Each test styles parts made by NewPart, which also notes the ids of their members so that
// MemberStyle can read them back by position.
class PartsStyleTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        {
            // The tables are open for writing only within this block. The layers and linetypes
            // have to exist before a test assigns them to an entity.
            auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            for (const wchar_t* name : {L"DUCT-SA", L"DUCT-OLD"})
                ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
            auto linetypes = Db().OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
            for (const wchar_t* name : {L"DASHED", L"HIDDEN"})
                ASSERT_TRUE(linetypes->Add(std::make_unique<host::LinetypeRecord>(name)));
        }
        // The route weight is a global setting that the rule for layer "2" reads, so its old value
        // is kept and put back in TearDown; otherwise later tests would run with 0.35.
        m_savedRouteWeight = gblComn_lineWeight;
        gblComn_lineWeight = kRouteWeight;
    }
    // Runs after a failed test too, so the global is restored in every case, before the base
    // fixture takes its own state down.
    void TearDown() override
    {
        gblComn_lineWeight = m_savedRouteWeight;
        RouteDrawingTest::TearDown();
    }

    // A fresh part whose members all start colour 3, "DASHED", weight 0.50.
    host::ObjectId NewPart()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.layer = L"DUCT-OLD";
        // Stops one short of kMembers: the last member is the hatch, which is added by hand below.
        for (std::size_t i = 0; i + 1 < kMembers; ++i)
            spec.codeLayerLines.push_back({kMemberNames[i], {100, 0, 0}});
        const host::ObjectId part = builder->Place(spec);
        m_lines.clear();
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            // Collects the lines in block order and passes over everything else in the block. This
            // order is what ties m_lines to kMemberNames.
            for (const host::ObjectId id : record->EntityIds()) {
                auto entity = host::OpenForRead<host::Entity>(id);
                if (host::Cast<host::Line>(entity.get()) != nullptr)
                    m_lines.push_back(id);
            }
            // Appended after the lines, so its id becomes the last entry, as the name table
            // expects.
            auto hatch = std::make_unique<host::Hatch>();
            (void)hatch->SetLayer(L"0");
            auto added = record->AppendEntity(std::move(hatch));
            EXPECT_TRUE(added);
            if (added)
                m_lines.push_back(*added);
        }
        // A differing size would mean that the positions no longer match the names, and the style
        // checks would compare the wrong members.
        EXPECT_EQ(m_lines.size(), kMembers);
        for (const host::ObjectId id : m_lines) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            EXPECT_EQ(entity->SetColorIndex(kStartColour), host::Status::Ok);
            EXPECT_EQ(entity->SetLinetype(L"DASHED"), host::Status::Ok);
            EXPECT_EQ(entity->SetLineWeight(kStartWeight), host::Status::Ok);
        }
        {
            // The reference gets colour 4, unlike both the members' start colour and the new one,
            // so a change to it cannot be mistaken for a member's. Its linetype is not set here.
            auto reference = host::OpenForWrite<host::BlockReference>(part);
            EXPECT_EQ(reference->SetColorIndex(4), host::Status::Ok);
            EXPECT_EQ(reference->SetLineWeight(kStartWeight), host::Status::Ok);
        }
        return part;
    }

    Style MemberStyle(std::size_t i) const
    {
        // Reads the entity afresh from the drawing, so it shows the state after the operation.
        auto entity = host::OpenForRead<host::Entity>(m_lines[i]);
        return {entity->Layer(), entity->Linetype(), entity->ColorIndex(), entity->GetLineWeight()};
    }

    static Style ReferenceStyle(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return {reference->Layer(), reference->Linetype(), reference->ColorIndex(),
                reference->GetLineWeight()};
    }

    static void ExpectStyle(const Style& actual, const Style& expected)
    {
        // Layer and linetype names are compared without case, so "ByBlock" and "BYBLOCK" count as
        // equal; colour and weight must match exactly.
        EXPECT_TRUE(host::EqualCaseless(actual.layer, expected.layer)) << host::ToUtf8(actual.layer);
        EXPECT_TRUE(host::EqualCaseless(actual.linetype, expected.linetype))
            << host::ToUtf8(actual.linetype);
        EXPECT_EQ(actual.colour, expected.colour);
        EXPECT_EQ(actual.weight, expected.weight);
    }

private:
    host::ObjectIdList m_lines;
    host::LineWeight m_savedRouteWeight = host::LineWeight::ByLayer;
};

// The style functions take the weight as a plain int, so the enumerator has to be converted at
// each call.
constexpr int W(host::LineWeight weight)
{
    return static_cast<int>(weight);
}

// Every operation runs on the same set of members. In all of them the connection layer is left as
// it was, and the fine line keeps its layer. The forms differ mainly on the hidden mark and the
// route sign, which the flexible ones treat like a plain member.
TEST_F(PartsStyleTest, EveryOperationStylesEachLayerByItsRule)
{
    const Style kept{L"", L"DASHED", kStartColour, kStartWeight};  // layer filled per member
    // For operations that touch only the block's contents. The linetype is left empty because
    // NewPart never sets one on the reference.
    const Style referenceKept{L"DUCT-OLD", L"", 4, kStartWeight};
    struct Case {
        const char* what;
        std::function<void(host::ObjectId)> run;
        std::array<Style, kMembers> members;  // an empty layer: the member's own
        Style reference;                      // an empty linetype: not compared
    };
    // In the forms that set linetype and weight, layer "2" turns CONTINUOUS with the route weight
    // 0.35 whatever was asked, and "16" and the hatch keep their weight of 0.50. The by-block
    // forms move members to the reference's own layer, DUCT-OLD, and give them colour 0. In the
    // last case the empty texts and -1 leave layer, linetype and colour alone, yet "2" still gets
    // its fixed linetype.
    const Case cases[] = {
        {"duct block style",
         [](host::ObjectId p) {
             // The duct form spares more layers than the flexible one: the route sign is
             // untouched, the hidden mark takes the colour and the fine line the linetype.
             EXPECT_EQ(DuctParts_SetBlockEntitiesStyle(p, kLayer, L"HIDDEN", W(kWeight), kColour), 0);
         },
         {{{kLayer, L"HIDDEN", kColour, kWeight},
           kept,
           {L"", L"DASHED", kColour, kStartWeight},  // the hidden mark takes the colour only
           kept,
           {L"", L"HIDDEN", kStartColour, kStartWeight},  // fine line: the linetype only
           {kLayer, L"CONTINUOUS", kColour, kRouteWeight},
           {kLayer, L"HIDDEN", kColour, kStartWeight},
           {kLayer, L"HIDDEN", kColour, kStartWeight}}},
         referenceKept},
        {"flexible block style",
         [](host::ObjectId p) {
             // The same arguments as for the duct form, so the differences between the two tables
             // come from the family alone.
             EXPECT_EQ(KDuctParts_SetBlockEntitiesStyle(p, kLayer, L"HIDDEN", W(kWeight), kColour), 0);
         },
         {{{kLayer, L"HIDDEN", kColour, kWeight},
           kept,
           {kLayer, L"HIDDEN", kColour, kWeight},
           {kLayer, L"HIDDEN", kColour, kWeight},
           {L"", L"HIDDEN", kColour, kStartWeight},
           {kLayer, L"CONTINUOUS", kColour, kRouteWeight},
           {kLayer, L"HIDDEN", kColour, kStartWeight},
           {kLayer, L"HIDDEN", kColour, kStartWeight}}},
         referenceKept},
        {"duct layer and colour",
         [](host::ObjectId p) { EXPECT_EQ(DuctParts_SetPartLayerColor(p, kColour, kLayer), 0); },
         {{{kLayer, L"DASHED", kColour, kStartWeight},
           kept,
           {kLayer, L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight},
           {L"", L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight}}},
         {kLayer, L"", kColour, kStartWeight}},
        {"flexible layer and colour",
         [](host::ObjectId p) { EXPECT_EQ(KDuctParts_SetPartLayerColor(p, kColour, kLayer), 0); },
         {{{kLayer, L"DASHED", kColour, kStartWeight},
           kept,
           {kLayer, L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight},
           {L"", L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight},
           {kLayer, L"DASHED", kColour, kStartWeight}}},
         {kLayer, L"", kColour, kStartWeight}},
        {"part style with two weights",
         [](host::ObjectId p) {
             // The first weight, 0.30, goes to the reference and the second, 0.25, to the members;
             // swapping them would show in both columns.
             DuctParts_SetPartStyleWeights(p, kLayer, L"HIDDEN", W(kReferenceWeight), kColour,
                                           W(kWeight));
         },
         {{{kLayer, L"HIDDEN", kColour, kWeight},
           kept,
           {L"", L"DASHED", kColour, kStartWeight},
           kept,
           {L"", L"HIDDEN", kStartColour, kStartWeight},
           {kLayer, L"CONTINUOUS", kColour, kRouteWeight},
           {kLayer, L"HIDDEN", kColour, kStartWeight},
           {kLayer, L"HIDDEN", kColour, kStartWeight}}},
         {kLayer, L"HIDDEN", kColour, kReferenceWeight}},
        {"flexible part style",
         [](host::ObjectId p) {
             // The style itself goes onto the reference, while the members are set to ByBlock and
             // so take their look from it. That is why colour 5 and HIDDEN appear only in the
             // reference's expectation.
             KDuctParts_SetPartEntitiesStyle(p, kLayer, L"HIDDEN", W(kReferenceWeight), kColour);
         },
         {{{kLayer, L"ByBlock", 0, kByBlock},
           kept,
           {kLayer, L"ByBlock", 0, kByBlock},
           {kLayer, L"ByBlock", 0, kByBlock},
           {L"", L"ByBlock", 0, kStartWeight},
           {kLayer, L"CONTINUOUS", 0, kRouteWeight},
           {kLayer, L"ByBlock", 0, kStartWeight},
           {kLayer, L"ByBlock", 0, kStartWeight}}},
         {kLayer, L"HIDDEN", kColour, kReferenceWeight}},
        {"duct by-block style, flag ignored",
         [](host::ObjectId p) { DuctParts_SetBlockEntitiesByBlock(p, 1); },
         {{{L"DUCT-OLD", L"ByBlock", 0, kByBlock},
           kept,
           {L"", L"DASHED", 0, kStartWeight},
           kept,
           {L"", L"ByBlock", kStartColour, kStartWeight},
           {L"DUCT-OLD", L"CONTINUOUS", 0, kRouteWeight},
           {L"DUCT-OLD", L"ByBlock", 0, kStartWeight},
           {L"DUCT-OLD", L"ByBlock", 0, kStartWeight}}},
         referenceKept},
        {"flexible by-block style",
         [](host::ObjectId p) { KDuctParts_SetBlockEntitiesByBlock(p, 0); },
         {{{L"DUCT-OLD", L"ByBlock", 0, kByBlock},
           kept,
           {L"DUCT-OLD", L"ByBlock", 0, kByBlock},
           {L"DUCT-OLD", L"ByBlock", 0, kByBlock},
           {L"", L"ByBlock", 0, kStartWeight},
           {L"DUCT-OLD", L"CONTINUOUS", 0, kRouteWeight},
           {L"DUCT-OLD", L"ByBlock", 0, kStartWeight},
           {L"DUCT-OLD", L"ByBlock", 0, kStartWeight}}},
         referenceKept},
        {"empty texts and colour -1 change nothing of their kind",
         [](host::ObjectId p) { EXPECT_EQ(DuctParts_SetBlockEntitiesStyle(p, L"", L"", W(kWeight), -1), 0); },
         {{{L"", L"DASHED", kStartColour, kWeight},
           kept,
           kept,
           kept,
           kept,
           {L"", L"CONTINUOUS", kStartColour, kRouteWeight},
           kept,
           kept}},
         referenceKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new part for each case, because the operations change the members and the next case
        // counts on the start values.
        const host::ObjectId part = NewPart();
        c.run(part);
        for (std::size_t i = 0; i < kMembers; ++i) {
            SCOPED_TRACE(host::ToUtf8(kMemberNames[i]));
            Style expected = c.members[i];
            // Fills in the member's own layer where the case leaves it empty. The hatch needs its
            // own branch: it lies on "0", not on a layer named after its label.
            if (expected.layer.empty())
                expected.layer = i + 1 == kMembers ? L"0" : kMemberNames[i];
            ExpectStyle(MemberStyle(i), expected);
        }
        const Style reference = ReferenceStyle(part);
        EXPECT_EQ(reference.layer, c.reference.layer);
        EXPECT_EQ(reference.colour, c.reference.colour);
        EXPECT_EQ(reference.weight, c.reference.weight);
        // An empty expected linetype means that the case makes no statement about the reference's
        // linetype.
        if (!c.reference.linetype.empty()) {
            EXPECT_TRUE(host::EqualCaseless(reference.linetype, c.reference.linetype));
        }
    }
}

// Needs no drawing, as the rules work on names alone. The second argument decides whether the
// hidden-mark layer counts as a data layer; the connection layer counts with false as well, and an
// ordinary layer such as DUCT-SA not even with true.
TEST(PartsStyleLayers, LayerNamesCompareWithoutCase)
{
    EXPECT_TRUE(duct::OnPartDataLayer(L"_kx_connect", false));
    EXPECT_TRUE(duct::OnPartDataLayer(L"_kx_hidemark", true));
    EXPECT_FALSE(duct::OnPartDataLayer(L"_kx_hidemark", false));
    EXPECT_FALSE(duct::OnPartDataLayer(L"DUCT-SA", true));
    EXPECT_TRUE(duct::OnPartKeptLayer(L"_kx_temp"));
    EXPECT_FALSE(duct::OnPartKeptLayer(L"2"));
}

// A line from the block and a null id stand for the wrong kinds of object. The forms that return a
// status must give -1.
TEST_F(PartsStyleTest, ANonBlockReferenceIsRefusedByEveryForm)
{
    const host::ObjectId part = NewPart();
    // The first entity of the block is used. The id is copied out before the temporary readers
    // close at the end of the statement.
    const host::ObjectId member =
        host::OpenForRead<host::BlockRecord>(host::OpenForRead<host::BlockReference>(part)->BlockRecordId())
            ->EntityIds()
            .front();
    EXPECT_EQ(DuctParts_SetBlockEntitiesStyle(member, kLayer, L"", W(kWeight), kColour), -1);
    EXPECT_EQ(KDuctParts_SetBlockEntitiesStyle(host::ObjectId(), kLayer, L"", W(kWeight), kColour), -1);
    EXPECT_EQ(KDuctParts_SetPartLayerColor(member, kColour, kLayer), -1);
    // The last two forms return nothing to check, so an unchanged layer is the evidence that they
    // left the entity alone.
    const std::wstring layerBefore = host::OpenForRead<host::Entity>(member)->Layer();
    KDuctParts_SetPartEntitiesStyle(member, kLayer, L"HIDDEN", W(kWeight), kColour);
    DuctParts_SetPartStyleWeights(member, kLayer, L"HIDDEN", W(kWeight), kColour, W(kWeight));
    EXPECT_EQ(host::OpenForRead<host::Entity>(member)->Layer(), layerBefore);
}

}  // namespace
}  // namespace tarvo::testing

// The style of a part and of the entities of its block: the layers whose entities keep their
// style, the route-line layer, the fixed-weight layer and hatches, and the ByBlock style.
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

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Builds one part whose block holds a line on each listed layer plus a hatch, runs the style
// routines on it and reads the members back. SetUp gives every member the same starting colour,
// linetype and weight, so a changed value shows what a routine did and an unchanged one what it
// spared. Styles then takes a snapshot keyed by the layer a line was drawn on, because the
// routines may move the line to another layer. The tests compare such snapshots with the expected
// rules and check the block reference separately from its members.
constexpr int kPieceStartColour = 3;
// W050 and W035 differ from each other and from the W025 and W018 the tests pass in, so a weight
// read back tells by itself whether a member kept its own, took the global route weight or went
// ByBlock.
constexpr host::LineWeight kPieceStartWeight = host::LineWeight::W050;
constexpr host::LineWeight kPieceRouteWeight = host::LineWeight::W035;
// An int because the style routines take the weight as a plain number.
constexpr int kByBlockWeight = static_cast<int>(host::LineWeight::ByBlock);

// One member of the block: its layer before and its style after.
struct MemberStyle {
    // The layer at the time of the snapshot; the layer the line was drawn on is the key in Styles,
    // not this field.
    std::wstring layer;
    std::wstring linetype;
    int colour = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
};

// Each test gets a fresh part on DUCT-OLD. The members are reached through the block record's id,
// so a test can hand the reference to a routine and still look inside the block afterwards.
class PieceStylesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        {
            // The inner scope closes both tables before the part is built and its entities are
            // opened.
            auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            for (const wchar_t* name : {L"DUCT-SA", L"DUCT-OLD"}) {
                ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
            }
            auto linetypes = Db().OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
            ASSERT_TRUE(linetypes->Add(std::make_unique<host::LinetypeRecord>(L"DASHED")));
        }
        // The route weight is a global that outlives the test, so the old value is kept here and
        // put back in TearDown.
        m_savedRouteWeight = gblComn_lineWeight;
        gblComn_lineWeight = kPieceRouteWeight;
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.layer = L"DUCT-OLD";
        // One line per layer, in the order of MemberLayers; Styles counts on this order to tell
        // the lines apart later.
        for (const std::wstring& layer : MemberLayers())
            spec.codeLayerLines.push_back({layer, {100, 0, 0}});
        part = builder->Place(spec);
        // A hatch on a plain layer, and every member in a style of its own to start from.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        block = reference->BlockRecordId();
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            auto hatch = std::make_unique<host::Hatch>();
            (void)hatch->SetLayer(L"0");
            // Appended after the part's own entities, which makes the hatch the last member; the
            // ByBlock test fetches it with Members().back().
            ASSERT_TRUE(record->AppendEntity(std::move(hatch)));
        }
        // Colour 3, DASHED and W050 are none of the values a ByBlock member ends with, so a later
        // 0 or ByBlock can only come from the routine under test.
        for (const host::ObjectId id : Members()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            ASSERT_EQ(entity->SetColorIndex(kPieceStartColour), host::Status::Ok);
            ASSERT_EQ(entity->SetLinetype(L"DASHED"), host::Status::Ok);
            ASSERT_EQ(entity->SetLineWeight(kPieceStartWeight), host::Status::Ok);
        }
    }
    void TearDown() override
    {
        gblComn_lineWeight = m_savedRouteWeight;
        RouteDrawingTest::TearDown();
    }

    // Serves both as the drawing order in SetUp and as the key list in Styles. A name may stand
    // here only once: a second one would overwrite the first in the map and the count of members
    // would no longer match.
    static std::vector<std::wstring> MemberLayers()
    {
        return {L"0", KXHIDEMARK_LAYER, KXRTSIGN_LAYER, KXSLENDER_LAYER, KXANNO_LAYER, L"2",
                L"16", KXANNOSIZE_LAYER};
    }
    host::ObjectIdList Members() const
    {
        return host::OpenForRead<host::BlockRecord>(block)->EntityIds();
    }
    // The members' styles by their layer before the change ("hatch" for the hatch); the
    // layers keep the order of MemberLayers, so the n-th line is found by its place.
    std::map<std::wstring, MemberStyle> Styles() const
    {
        // Lines are matched by position, not by current layer: after a call the line drawn on "0"
        // may report DUCT-SA, yet as the first line found it still gets the key "0".
        std::map<std::wstring, MemberStyle> styles;
        const std::vector<std::wstring> layers = MemberLayers();
        std::size_t line = 0;
        for (const host::ObjectId id : Members()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            std::wstring key;
            if (host::Cast<host::Hatch>(entity.get()) != nullptr)
                key = L"hatch";
            else if (host::Cast<host::Line>(entity.get()) != nullptr && line < layers.size())
                key = layers[line++];
            else
                continue;  // the connection marks of the part
            styles[key] = {entity->Layer(), entity->Linetype(), entity->ColorIndex(),
                           entity->GetLineWeight()};
        }
        return styles;
    }

    host::ObjectId part;
    host::ObjectId block;

private:
    host::LineWeight m_savedRouteWeight = host::LineWeight::ByLayer;
};

// The layer, linetype, weight and colour passed in go to the reference as they are, while the
// members mostly get ByBlock values and so follow the reference.
TEST_F(PieceStylesTest, APartAndItsBlockTakeTheStyleByTheRulesOfTheLayers)
{
    DuctParts_SetPartEntitiesStyle(part, L"DUCT-SA", L"DASHED", static_cast<int>(host::LineWeight::W025), 5);

    const auto styles = Styles();
    ASSERT_EQ(styles.size(), MemberLayers().size() + 1);
    struct Row {
        std::wstring member;
        MemberStyle expected;
    };
    // Colour 0 is ByBlock. The sign and size layers keep everything, the hide-mark layer gives up
    // only its colour, the slender layer only its linetype, and the annotation layer keeps just
    // its layer. Line "2" turns CONTINUOUS with the global W035 instead of the W025 passed in,
    // while "16" and the hatch go ByBlock but keep their W050.
    const Row rows[] = {
        {L"0", {L"DUCT-SA", L"ByBlock", 0, host::LineWeight::ByBlock}},
        {KXHIDEMARK_LAYER, {KXHIDEMARK_LAYER, L"DASHED", 0, kPieceStartWeight}},
        {KXRTSIGN_LAYER, {KXRTSIGN_LAYER, L"DASHED", kPieceStartColour, kPieceStartWeight}},
        {KXANNOSIZE_LAYER, {KXANNOSIZE_LAYER, L"DASHED", kPieceStartColour, kPieceStartWeight}},
        {KXSLENDER_LAYER, {KXSLENDER_LAYER, L"ByBlock", kPieceStartColour, kPieceStartWeight}},
        {KXANNO_LAYER, {KXANNO_LAYER, L"ByBlock", 0, host::LineWeight::ByBlock}},
        {L"2", {L"DUCT-SA", L"CONTINUOUS", 0, kPieceRouteWeight}},
        {L"16", {L"DUCT-SA", L"ByBlock", 0, kPieceStartWeight}},
        {L"hatch", {L"DUCT-SA", L"ByBlock", 0, kPieceStartWeight}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.member));
        const auto found = styles.find(row.member);
        ASSERT_NE(found, styles.end());
        // Layer and linetype names are compared without regard to case, so a different spelling of
        // ByBlock or Continuous does not fail the row.
        EXPECT_TRUE(host::EqualCaseless(found->second.layer, row.expected.layer))
            << host::ToUtf8(found->second.layer);
        EXPECT_TRUE(host::EqualCaseless(found->second.linetype, row.expected.linetype))
            << host::ToUtf8(found->second.linetype);
        EXPECT_EQ(found->second.colour, row.expected.colour);
        EXPECT_EQ(found->second.weight, row.expected.weight);
    }
    auto reference = host::OpenForRead<host::BlockReference>(part);
    EXPECT_EQ(reference->Layer(), L"DUCT-SA");
    EXPECT_EQ(reference->ColorIndex(), 5);
    EXPECT_TRUE(host::EqualCaseless(reference->Linetype(), L"DASHED"));
    EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::W025);
}

// An empty name or -1 means "leave alone" for the reference's layer, linetype and colour. The
// weight is still written: W018 arrives although everything else stays.
TEST_F(PieceStylesTest, EmptyNamesAndColourMinusOneLeaveTheReferencesOwn)
{
    {
        // Colour 4 and DASHED are set first so that there is something recognisable to keep; the
        // scope closes the reference before the routine opens it.
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_EQ(reference->SetColorIndex(4), host::Status::Ok);
        ASSERT_EQ(reference->SetLinetype(L"DASHED"), host::Status::Ok);
    }
    DuctParts_SetPartEntitiesStyle(part, L"", L"", static_cast<int>(host::LineWeight::W018), -1);
    auto reference = host::OpenForRead<host::BlockReference>(part);
    EXPECT_EQ(reference->Layer(), L"DUCT-OLD");
    EXPECT_EQ(reference->ColorIndex(), 4);
    EXPECT_TRUE(host::EqualCaseless(reference->Linetype(), L"DASHED"));
    EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::W018);
    // The members are restyled even when the reference keeps its own values: the line from "0"
    // goes ByBlock in linetype and colour, and only its layer change is dropped.
    const auto styles = Styles();
    EXPECT_EQ(styles.at(L"0").layer, L"0") << "no layer given: the member keeps its own";
    EXPECT_TRUE(host::EqualCaseless(styles.at(L"0").linetype, L"ByBlock"));
    EXPECT_EQ(styles.at(L"0").colour, 0);
}

TEST_F(PieceStylesTest, TheByBlockStyleTakesTheReferencesLayerAndLeavesTheReference)
{
    struct Case {
        const char* what;
        int continuous;
        const wchar_t* linetype;
    };
    // Both cases run on the same part, so the second starts from what the first left. The lookup
    // by "0" still works, since Styles keys the lines by place and not by the DUCT-OLD they are on
    // by then.
    for (const Case c : {Case{"ByBlock", 0, L"ByBlock"}, Case{"continuous", 1, L"CONTINUOUS"}}) {
        SCOPED_TRACE(c.what);
        DuctParts_SetPieceStyleByBlock(part, c.continuous);
        const auto styles = Styles();
        // No layer is passed to this routine; the member takes the one the reference is on, unlike
        // the empty-name call above, which leaves it on "0".
        EXPECT_EQ(styles.at(L"0").layer, L"DUCT-OLD");
        EXPECT_TRUE(host::EqualCaseless(styles.at(L"0").linetype, c.linetype));
        EXPECT_EQ(styles.at(L"0").colour, 0);
        EXPECT_EQ(styles.at(L"0").weight, host::LineWeight::ByBlock);
        EXPECT_EQ(styles.at(KXHIDEMARK_LAYER).layer, KXHIDEMARK_LAYER);
        // The line from "2" is CONTINUOUS in both cases, whatever the flag says.
        EXPECT_TRUE(host::EqualCaseless(styles.at(L"2").linetype, L"CONTINUOUS"));
        auto reference = host::OpenForRead<host::BlockReference>(part);
        EXPECT_EQ(reference->Layer(), L"DUCT-OLD");
        EXPECT_NE(reference->ColorIndex(), 0) << "the reference is not changed";
    }
    // The fitting redraw's name is the same routine.
    {
        // The hatch is set back to colour 3 so that the 0 read below must come from the next call
        // and not from the loop above.
        auto hatch = host::OpenForWrite<host::Entity>(Members().back());
        ASSERT_EQ(hatch->SetColorIndex(kPieceStartColour), host::Status::Ok);
    }
    DuctParts_SetBlockEntitiesByBlock(part, 0);
    EXPECT_EQ(Styles().at(L"hatch").colour, 0);
}

// A member of the block and a null id both answer -1. The two DuctParts calls are judged by their
// effect instead: the block's line must keep its layer and its starting colour.
TEST_F(PieceStylesTest, AnObjectThatIsNoBlockReferenceIsRefused)
{
    const host::ObjectId member = Members().front();
    EXPECT_EQ(duct::SetBlockEntitiesStyle(member, L"DUCT-SA", L"ByBlock", kByBlockWeight, 0), -1);
    EXPECT_EQ(duct::SetBlockEntitiesStyle(host::ObjectId(), L"DUCT-SA", L"ByBlock", kByBlockWeight, 0),
              -1);
    const auto before = Styles();
    DuctParts_SetPartEntitiesStyle(member, L"DUCT-SA", L"DASHED", kByBlockWeight, 5);
    DuctParts_SetPieceStyleByBlock(member, 0);
    EXPECT_EQ(Styles().at(L"0").layer, before.at(L"0").layer);
    EXPECT_EQ(Styles().at(L"0").colour, kPieceStartColour);
}

}  // namespace
}  // namespace tarvo::testing

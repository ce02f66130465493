// The entity property rules of the fitting group styles as tables: line type and weight by the
// node's codes, colour by layer, the layer step, and the fine-line option read once.
#include "tarvo/duct/symbols/group_styles.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// Checks the line type, weight, colour and layer that the group style rules give to an entity, and
// the settings behind the fine-line option. The fixture opens a new drawing and loads the line
// types before a test uses them. The style tests put a known value on a line, apply the rule and
// read the line back; for line type and colour the flexible-duct twin of the rule must agree. The
// option tests feed settings text and depend on cached values, which last until the engine or
// process state is reset.
class GroupStyles : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up returns from that function alone; the wrapper
        // stops this one too, before the drawing is used.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        ASSERT_EQ(
            Db().LoadLinetypes(L"*", fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.lin"),
            host::Status::Ok);
    }
};

TEST_F(GroupStyles, LineTypeAndWeightFollowTheNodesCodes)
{
    struct Case {
        long long lineType;
        int widthClass;
        const wchar_t* linetype;
        host::LineWeight weight;
    };
    // The two codes work independently: line types 1, 2 and 7 give a dashed type and the rest
    // ByBlock, while width class 3 alone gives a weight of its own. Codes outside the known range,
    // such as -1 and 8, fall back to ByBlock.
    const Case cases[] = {
        {0, 0, L"ByBlock", host::LineWeight::ByBlock},         // "R", "M"
        {1, 1, L"DASH(01)", host::LineWeight::ByBlock},        // "D", "N"
        {2, 2, L"DASH-DOTX1(01)", host::LineWeight::ByBlock},  // "1D", "W"
        {3, 3, L"ByBlock", host::LineWeight::W015},            // "2D" is no dashed type; "IN"
        {4, 0, L"ByBlock", host::LineWeight::ByBlock},
        {5, 0, L"ByBlock", host::LineWeight::ByBlock},
        {6, 0, L"ByBlock", host::LineWeight::ByBlock},
        {7, 4, L"DOT(01)", host::LineWeight::ByBlock},  // "DOT"; no such class
        {8, -1, L"ByBlock", host::LineWeight::ByBlock},
        {-1, 3, L"ByBlock", host::LineWeight::W015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lineType) + "/" + std::to_string(c.widthClass));
        // The line starts as Continuous, which no case expects, so a ByBlock result has to have
        // been set by the call.
        host::Line line({0, 0, 0}, {10, 0, 0});
        (void)line.SetLinetype(L"Continuous");
        DuctCore_SetGroupLinetype(line, c.lineType, c.widthClass);
        EXPECT_EQ(line.Linetype(), c.linetype);
        EXPECT_EQ(line.GetLineWeight(), c.weight);
        // The flexible-duct engine styles its fittings' entities alike.
        host::Line flexible({0, 0, 0}, {10, 0, 0});
        (void)flexible.SetLinetype(L"Continuous");
        KDuctCore_SetGroupLinetype(flexible, c.lineType, c.widthClass);
        EXPECT_EQ(flexible.Linetype(), c.linetype);
        EXPECT_EQ(flexible.GetLineWeight(), c.weight);
    }
}

TEST_F(GroupStyles, HideAndCentreLineLayersColourByLayerAndEveryOtherByBlock)
{
    struct Case {
        std::wstring layer;
        int colour;
    };
    // 256 is the colour index for ByLayer and 0 the one for ByBlock. The spelling in small letters
    // also has to give 256.
    const Case cases[] = {
        {KXHIDE_LAYER, 256},  {KXCENTERLINE_LAYER, 256}, {L"_kx_hide", 256},
        {KXSLENDER_LAYER, 0}, {KXCONECT_LAYER, 0},       {L"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.layer));
        host::Line line({0, 0, 0}, {10, 0, 0});
        ASSERT_EQ(line.SetLayer(c.layer), host::Status::Ok);
        (void)line.SetColorIndex(7);
        DuctCore_SetGroupColor(line);
        EXPECT_EQ(line.ColorIndex(), c.colour);
        (void)line.SetColorIndex(7);
        // The line was put back to 7 just before, so the colour read next comes from this call and
        // not from the one above.
        EXPECT_EQ(0, KDuctCore_SetGroupColor(line));
        EXPECT_EQ(line.ColorIndex(), c.colour);
    }
}

TEST_F(GroupStyles, ALineOfNoWeightGoesToTheFineLineLayerUnlessItsGroupLayerIsTheEnginesOwn)
{
    // The fine-line weight is a process-wide setting; the expected W009 results below rest on this
    // value.
    gblComn_SlenderLineWeight = host::LineWeight::W009;
    struct Case {
        const char* name;
        // 0 takes the group's layer from name0. With -1 the group is unknown: name0 is ignored and
        // the entity stays on the layer it has.
        int kind;
        std::wstring name0;  // the group's layer name for kind 0
        host::LineWeight weight;
        std::wstring layer;
        host::LineWeight weightAfter;
    };
    // Weight W000 is what sends a line to the fine-line layer, where it gets W009: DUCT with W000
    // ends there, DUCT with W009 stays. The hide and arrange layers are exempt and keep both layer
    // and W000.
    const Case cases[] = {
        {"a hidden line keeps the hide layer", 0, KXHIDE_LAYER, host::LineWeight::W000,
         KXHIDE_LAYER, host::LineWeight::W000},
        {"a line of no weight on a layer of its own", 0, L"DUCT", host::LineWeight::W000,
         KXSLENDER_LAYER, host::LineWeight::W009},
        {"a line of some weight", 0, L"DUCT", host::LineWeight::ByBlock, L"DUCT",
         host::LineWeight::ByBlock},
        {"an unknown group keeps the entity's layer", -1, L"不明", host::LineWeight::ByBlock,
         L"START", host::LineWeight::ByBlock},
        {"an unknown group's line of no weight is a fine line", -1, L"不明", host::LineWeight::W000,
         KXSLENDER_LAYER, host::LineWeight::W009},
        {"a fine-line group's line of the fine-line weight stays one", 0, KXSLENDER_LAYER,
         host::LineWeight::W009, KXSLENDER_LAYER, host::LineWeight::W009},
        {"the fine-line weight elsewhere is an ordinary weight", 0, L"DUCT", host::LineWeight::W009,
         L"DUCT", host::LineWeight::W009},
        {"an origin point of no weight keeps its layer", 0, KXARRANGE_LAYER, host::LineWeight::W000,
         KXARRANGE_LAYER, host::LineWeight::W000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Line line({0, 0, 0}, {10, 0, 0});
        // START is no group's layer here, so finding it afterwards means that the rule left the
        // layer alone.
        ASSERT_EQ(line.SetLayer(L"START"), host::Status::Ok);
        (void)line.SetLineWeight(c.weight);
        DuctCore_SetGroupLayer(line, c.kind, c.name0, host::ObjectId());
        EXPECT_EQ(line.Layer(), c.layer);
        EXPECT_EQ(line.GetLineWeight(), c.weightAfter);
    }
}

TEST_F(GroupStyles, TheFineLineOptionIsOnOnlyWhenItBeginsWithCapitalOn)
{
    struct Case {
        const char* options;
        int colour;
    };
    // The option counts as on when its value begins with ON, so ONLY passes while on and XON do
    // not. The colour is the leading number of the list: 3,5,7 gives 3, 12x gives 12, and abc,5 or
    // an empty list gives 0.
    const Case cases[] = {
        {"DUCT_SAISEN=ON\nHIGE_LAYER=3,5,7", 3},
        {"DUCT_SAISEN=ONLY\nHIGE_LAYER=3,5,7", 3},
        {"DUCT_SAISEN=on\nHIGE_LAYER=3,5,7", 0},
        {"DUCT_SAISEN=\" ON\"\nHIGE_LAYER=3,5,7", 0},  // quoted, so the blank stays
        {"DUCT_SAISEN=XON\nHIGE_LAYER=3,5,7", 0},
        {"HIGE_LAYER=3,5,7", 0},  // the option missing: off
        {"DUCT_SAISEN=ON\nHIGE_LAYER=", 0},
        {"DUCT_SAISEN=ON", 0},
        {"DUCT_SAISEN=ON\nHIGE_LAYER=abc,5", 0},
        {"DUCT_SAISEN=ON\nHIGE_LAYER=12x", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        duct::ResetDuctEngineState();  // what the process reset does between tests
        // The new text has to follow the reset; values cached in the round before would otherwise
        // answer for it.
        UseSettingsText("", c.options);
        EXPECT_EQ(DuctCore_LoadLeaderLayerOption(), c.colour);
        // The comparison works because the option, where present, leads the text. With ON and no
        // layer list the option is on although the colour is 0.
        EXPECT_EQ(duct::FineLineOptionOn(), std::string(c.options).starts_with("DUCT_SAISEN=ON"));
    }
}

TEST_F(GroupStyles, BothOptionsAreReadOnceUntilTheProcessStateIsReset)
{
    UseSettingsText("", "DUCT_SAISEN=ON\nHIGE_LAYER=3,5,7");
    EXPECT_EQ(DuctCore_LoadLeaderLayerOption(), 3);
    UseSettingsText("", "DUCT_SAISEN=OFF\nHIGE_LAYER=6");
    // Still 3 although the settings now say OFF, which would give 0: the second text has not been
    // read.
    EXPECT_EQ(DuctCore_LoadLeaderLayerOption(), 3);
    EXPECT_TRUE(duct::FineLineOptionOn());
    tarvo::ResetProcessState();
    UseSettingsText("", "DUCT_SAISEN=OFF\nHIGE_LAYER=6");
    // After the reset OFF takes effect, and the 6 of the layer list is not used.
    EXPECT_EQ(DuctCore_LoadLeaderLayerOption(), 0);
    EXPECT_FALSE(duct::FineLineOptionOn());
}

}  // namespace
}  // namespace tarvo::testing

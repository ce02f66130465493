// The elevation items SELV, SFLN and SELD: kept only in the customer variant RVM or with
// EL_ROUTE on, derived from the palette's EL, FL and floor, a height or the recorded route
// elevation, always set in the order SELV, SFLN, SELD.
#include "tarvo/duct/core/elevation_attrs.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarvo::testing {
namespace {

const host::StringList kPiece = {L"3|RT-001|1.00|", L"S401|2700|6|1|99|1|"};

class ElevationAttrsTest : public DuctPaletteTest {
protected:
    // The main settings of a customer variant (CUSTOMNAME, empty for none) with EL_ROUTE on or
    // off, loaded as the palette loads its options.
    void UseVariant(const std::string& customer, bool elRoute)
    {
        UseSettingsText("", std::string("EL_ROUTE=") + (elRoute ? "ON" : "OFF") +
                                "\n[CUSTOM]\nCUSTOMNAME=" + customer);
        DuctView_LoadOptions();
    }
    // The palette's EL, FL and floor lists, each with the one item chosen.
    void ChoosePaletteLevels(const wchar_t* el, const wchar_t* fl, const wchar_t* floor)
    {
        for (const auto& [id, text] : {std::pair{ids::kELList, el}, std::pair{ids::kFLList, fl},
                                       std::pair{ids::kFloorList, floor}}) {
            Fill(id, {text});
            Choose(id, 0);
        }
    }
};

TEST_F(ElevationAttrsTest, ItemsOnlyInTheRvmVariantOrWithElRoute)
{
    struct Case {
        const char* customer;
        bool elRoute;
        bool kept;
    };
    const Case cases[] = {
        {"", false, false}, {"RVM", false, true},       {"オルムンド", false, false},
        {"", true, true},   {"オルムンド", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + (c.elRoute ? " with EL_ROUTE" : " without"));
        UseVariant(c.customer, c.elRoute);
        ChoosePaletteLevels(L"3000", L"500", L"2F");
        duct::DuctEngine().routeElevation = {4000.0, L"3F"};
        const std::function<void(host::StringList&)> operations[] = {
            [](host::StringList& l) { DuctCore_SetElevationAttrs(l); },
            [](host::StringList& l) { DuctCore_SetElevationFromRouteStart(l); },
            [](host::StringList& l) { DuctCore_SetElevationAttrsFromHeight(l, L"2700"); },
            [](host::StringList& l) { DuctCore_SetElevationAttrsFromValues(l, 2700, 5200); },
            [](host::StringList& l) { DuctCore_SetElevationAttrsMidLevel(l, 2700); },
        };
        for (const auto& operation : operations) {
            host::StringList list = kPiece;
            operation(list);
            EXPECT_EQ(list.size(), c.kept ? kPiece.size() + 3 : kPiece.size());
        }
    }
}

TEST_F(ElevationAttrsTest, PaletteLevelsGiveTheElevationAndTheFloorDatum)
{
    UseVariant("RVM", false);
    ChoosePaletteLevels(L"3000", L"500", L"2F");
    host::StringList list = kPiece;
    DuctCore_SetElevationAttrs(list);
    EXPECT_EQ(list, (host::StringList{kPiece[0], kPiece[1], L"SELV|5200|6|1|99|1|",
                                      L"SFLN|2F|2|1|99|1|", L"SELD|2500|6|1|99|1|"}));

    // An S401 row of one field has no value: the height counts 0.
    list = {kPiece[0], L"S401"};
    DuctCore_SetElevationAttrs(list);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2], L"SELV|2500|6|1|99|1|");
    EXPECT_EQ(list[4], L"SELD|2500|6|1|99|1|");

    // Existing items keep their fields; only the values change.
    list = {kPiece[0], L"S401|2700.5|6|1|99|1|", L"SELD|0|6|0|14|0|", L"SELV|0|6|0|14|0|",
            L"SFLN|1F|2|0|14|0|"};
    DuctCore_SetElevationAttrs(list);
    EXPECT_EQ(list, (host::StringList{kPiece[0], L"S401|2700.5|6|1|99|1|", L"SELD|2500|6|0|14|0|",
                                      L"SELV|5200.5|6|0|14|0|", L"SFLN|2F|2|0|14|0|"}));
}

TEST_F(ElevationAttrsTest, TheRouteStartTakesTheRecordedElevation)
{
    UseVariant("", true);
    struct Case {
        int decimals;
        double recorded;
        const wchar_t* elevation;
        const wchar_t* datum;
    };
    const Case cases[] = {
        {0, 1234.7, L"1234", L"234"},  // the whole part, cut
        {8, 1234.7, L"1234.7", L"234.7"},
        {1, 1234.75, L"1234.8", L"234.8"},  // rounded half away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        duct::DuctOptions().realDecimals = c.decimals;
        duct::DuctEngine().routeElevation = {c.recorded, L" 3F"};
        host::StringList list = {kPiece[0], L"S401|1000|6|1|99|1|"};
        DuctCore_SetElevationFromRouteStart(list);
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(list[2], L"SELV|" + std::wstring(c.elevation) + L"|6|1|99|1|");
        EXPECT_EQ(list[3], L"SFLN| 3F|2|1|99|1|");
        EXPECT_EQ(list[4], L"SELD|" + std::wstring(c.datum) + L"|6|1|99|1|");
    }
    // Needs no palette.
    duct::SetDuctPalette(nullptr);
    host::StringList list = kPiece;
    DuctCore_SetElevationFromRouteStart(list);
    EXPECT_EQ(list.size(), kPiece.size() + 3);
}

TEST_F(ElevationAttrsTest, AHeightTakesTheElevationThroughThePalettesFloorLevel)
{
    UseVariant("", true);
    ChoosePaletteLevels(L"3000", L"500", L"1F");
    Palette().m_dFloorLevel = 1000;
    host::StringList list = kPiece;
    DuctCore_SetElevationAttrsFromHeight(list, L"2000");
    EXPECT_EQ(list, (host::StringList{kPiece[0], kPiece[1], L"SELV|3000|6|1|99|1|",
                                      L"SFLN|1F|2|1|99|1|", L"SELD|1000|6|1|99|1|"}));

    // Halfway between the recorded elevation and the palette's EL, the datum below it.
    duct::DuctEngine().routeElevation = {2000.0, L"1F"};
    list = kPiece;
    DuctCore_SetElevationAttrsMidLevel(list, 400);
    EXPECT_EQ(list[2], L"SELV|2500|6|1|99|1|");
    EXPECT_EQ(list[4], L"SELD|2100|6|1|99|1|");

    duct::SetDuctPalette(nullptr);
    list = kPiece;
    DuctCore_SetElevationAttrsFromHeight(list, L"2000");
    DuctCore_SetElevationAttrsFromValues(list, 2000, 3000);
    DuctCore_SetElevationAttrsMidLevel(list, 400);
    DuctCore_SetElevationAttrs(list);
    EXPECT_EQ(list, kPiece) << "no palette: nothing";
}

TEST_F(ElevationAttrsTest, AnEntityIsUpdatedFromItsOwnHeight)
{
    UseVariant("RVM", false);
    ChoosePaletteLevels(L"3000", L"500", L"B1");
    Palette().m_dFloorLevel = -3000;
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId piece = builder.Place({.name = L"RT-001", .at = {0, 0, 0}});
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, kPiece),
              hostutil::XDataWrite::Written);
    DuctCore_UpdateElevationAttrs(piece);
    host::StringList record;
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record),
              hostutil::XDataRead::Found);
    EXPECT_EQ(record, (host::StringList{kPiece[0], kPiece[1], L"SELV|-300|6|1|99|1|",
                                        L"SFLN|B1|2|1|99|1|", L"SELD|-3000|6|1|99|1|"}));

    DuctCore_UpdateElevationAttrs(host::ObjectId());  // nothing to read: nothing happens

    // Without RVM or EL_ROUTE the record is not touched.
    UseVariant("", false);
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, kPiece),
              hostutil::XDataWrite::Written);
    DuctCore_UpdateElevationAttrs(piece);
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record),
              hostutil::XDataRead::Found);
    EXPECT_EQ(record, kPiece);
}

}  // namespace
}  // namespace tarvo::testing

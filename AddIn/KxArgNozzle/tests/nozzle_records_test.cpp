// The records of a placed nozzle: KX_LINK with ByLayer and explicit lineweights, the nozzle items
// set on a part definition's list (values replaced, missing ones appended in their forms, SSP1
// and S401 never appended), and KX_NOZZLE.
#include "AddIn/KxArgNozzle/records/nozzle_records.h"

#include <gtest/gtest.h>

namespace {

TEST(NozzleLink, NamesThePartCodeAndTheReferencesLineTwice)
{
    EXPECT_EQ(kxnozzle::NozzleLinkText(L"01", L"ByLayer", kxnozzle::LineweightText(-1, true)),
              L"1|||||01|ByLayer|256|ByLayer|256|1|");
    EXPECT_EQ(kxnozzle::NozzleLinkText(L"05", L"CENTER", kxnozzle::LineweightText(35, false)),
              L"1|||||05|CENTER|35|CENTER|35|1|");
}

TEST(NozzleItems, ReplaceTheValuesTheListHasAndAppendTheRest)
{
    kxnozzle::NozzleRow row;
    row.number = L"N1";
    row.size = L"50";
    row.projection = L"150";
    row.angle = L"90";
    row.mounting = L"1200";
    row.offset = L"";
    host::StringList attributes = {L"SSP1|0|0|0|4|1|", L"RATE|10K|1|0|5|1|",
                                   L"SNN1|old|1|1|32|1|1|"};
    kxnozzle::SetNozzleItems(attributes, row, {L"T-1", L"1200", L"P,S,,,50,0,D", L"2", 750.5});
    const host::StringList expected = {
        L"SSP1|50x50|0|0|4|1|",
        L"RATE|10K|1|0|5|1|",
        L"SNN1|N1|1|1|32|1|1|",
        L"SPP1|P,S,,,50,0,D|1|1|25|1|1|",
        L"B120|2|1|1|7|1|",
        L"SNZ1|T-1|1|1|26|1|1|",
        L"SNZ2|150|1|1|27|1|1|",
        L"SNZ3|90|1|1|28|1|1|",
        L"SNZ4|1200|1|1|29|0|1|",
        L"SNZ5||1|1|30|0|1|",
        L"SNZ6|750.500000|1|1|31|1|1|",
    };
    EXPECT_EQ(attributes, expected);
}

TEST(NozzleRecord, HoldsTheTargetHandleAndTheViewLetter)
{
    EXPECT_EQ(kxnozzle::NozzleRecord(L"2F", kxnozzle::kViewTop), (host::StringList{L"2F", L"U"}));
    EXPECT_EQ(kxnozzle::NozzleRecord(L"", kxnozzle::kViewSide), (host::StringList{L"", L""}));
}

}  // namespace

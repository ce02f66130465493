// The air-outlet and pipe property values, through their exports.
#include "value_exports.h"
#include "value_fixture.h"

namespace {

using IfcOutletPipeValues = kxifc_test::ValueFixture;

// The part code in SSNM decides which PM records a value comes from. A function asked about an
// outlet of another family answers with that outlet's code, as DiffuserAnemo_hb gives P362 for a
// nozzle, and a piece without a code gives an empty text.
TEST_F(IfcOutletPipeValues, OutletsByPartCode)
{
    const host::ObjectId p360 =
        Piece(L"KK-001", 0, {{L"SSNM", L"P360"}, {L"PM02", L"-250"}, {L"PM03", L"600"}});
    // PM03 is smaller than PM04 so that the sign matters: 100 - 160 = -60, and lb must come out as
    // 60.
    const host::ObjectId p361 =
        Piece(L"KK-001", 0,
              {{L"SSNM", L"P361"}, {L"PM03", L"100"}, {L"PM04", L"160"}, {L"PM02", L"450"}});
    const host::ObjectId p362 = Piece(L"KK-001", 0, {{L"SSNM", L"P362"}, {L"PM02", L"80"}});
    const host::ObjectId p363 = Piece(L"KK-001", 0, {{L"SSNM", L"P363"}, {L"PM06", L"-75.5"}});
    // The leading zero shows that PM01 is handed on as text, since a pass through a number would
    // give 300. PM06 is absent, so the value read from it is empty.
    const host::ObjectId other = Piece(L"KK-001", 0, {{L"SSNM", L"P999"}, {L"PM01", L"0300"}});
    struct Case {
        const char* what;
        PropertyValueFn member;
        host::ObjectId piece;
        const wchar_t* value;
    };
    const Case cases[] = {
        {"P360 hb: |PM02|", DiffuserAnemo_hb, p360, L"250"},
        {"P360 da: PM03", DiffuserAnemo_da, p360, L"600"},
        {"P361 lb: |PM03 - PM04|", DiffuserAnemo_lb, p361, L"60"},
        {"P361 da: PM02", DiffuserAnemo_da, p361, L"450"},
        {"a nozzle asked for an anemostat value", DiffuserAnemo_hb, p362, L"P362"},
        {"P362 hb: PM02", DiffuserNozzle_hb, p362, L"80"},
        {"P363 hb: |PM06|", DiffuserNozzle_hb, p363, L"75.5"},
        {"an anemostat asked for a nozzle value", DiffuserNozzle_hb, p360, L"P360"},
        {"other outlet without PM06", DiffuserEtc_la, other, L""},
        {"other outlet PM01 as stored", DiffuserEtc_wo_do, other, L"0300"},
        {"no code", DiffuserAnemo_hb, Piece(L"KK-001", 0, {}), L""},
    };
    // The functions return wide C strings, so the text is compared and not the pointers.
    for (const Case& c : cases)
        EXPECT_STREQ(c.member(c.piece), c.value) << c.what;
}

TEST_F(IfcOutletPipeValues, PipeSizesAndMaterials)
{
    // SSP1 holds one size per connection, split at the x: size 2 of 50x40x25 is 40, and size 4 is
    // empty. SDNM gives the material key TEE, without its folder and trailing hyphen.
    const host::ObjectId part =
        Piece(L"RBT-01", 1, {{L"SSP1", L"50x40x25"}, {L"SDNM", L"配管\\TEE-"}});
    // A straight pipe has no SSP1. Its size is S120 and $P40 joined by a comma, the same 50,T for
    // whichever size number is asked.
    const host::ObjectId straight = Piece(L"RT-001", 1, {{L"S120", L"50"}, {L"$P40", L"T"}});
    struct Case {
        PropertyValueFn member;
        host::ObjectId piece;
        const wchar_t* value;
    };
    const Case cases[] = {{PipeComn_nominal_outer_size_1, part, L"50"},
                          {PipeComn_nominal_outer_size_2, part, L"40"},
                          {PipeComn_nominal_outer_size_3, part, L"25"},
                          {PipeComn_nominal_outer_size_4, part, L""},
                          {PipeComn_nominal_outer_size_1, straight, L"50,T"},
                          {PipeComn_nominal_outer_size_4, straight, L"50,T"}};
    for (const Case& c : cases)
        EXPECT_STREQ(c.member(c.piece), c.value);

    // Columns are key, record id, record value and three materials. The hyphen row serves straight
    // pipes and the TEE row the part above.
    WriteFile(root / "System" / "IFC" / "PipeComnMaterial.csv",
              L"-|||SGP|SGP|SGP\nTEE|||CU|CU|CU\n");
    EXPECT_STREQ(PipeComn_large_material(part), L"CU");
    // Material data is kept until this reset, so it stands between two pieces. The size checks
    // above change pieces without it.
    kxifc::ResetExportPieceState();
    EXPECT_STREQ(PipeComn_large_material(straight), L"SGP");
}

}  // namespace

// The fitting parameter reader (part names, descriptive items, size items in record order, the
// diameter allowance, the record's capacity) and the layer-and-colour change of a placed part.
#include "duct_run_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/parts/fitting_para_parse.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tarvo::duct::FittingParaFields;

// Reads the whole list into default-constructed fields. Tests that need other defaults or another
// count call the parser directly.
FittingParaFields Parse(const host::StringList& list)
{
    FittingParaFields fields;
    DuctParts_ParseFittingPara(list.size(), list, fields);
    return fields;
}

// Cuts the fixed-size record down to its used part, so one comparison checks the number, order and
// content of the stored sizes.
std::vector<double> Values(const FittingParaFields& fields)
{
    return {fields.values.begin(), fields.values.begin() + static_cast<long>(fields.valueCount)};
}

TEST(ReworkFittingParaParse, ReadsTheDescriptiveItemsAndTheSizesInListOrder)
{
    // Sizes without a pattern between neighbours make a wrong order visible. SL: and EL: stand
    // between Z2: and S4: to show that skipped items leave no gap.
    const FittingParaFields fields =
        Parse({L"角ｴﾙﾎﾞｰ",      L"単線PG:SUElbow", L"複線PG:LJD120", L"VsNo:5", L"材質:1",
               L"Hatch:ANSI31", L"複線角度:90.5",  L"複線倍率:2",    L"REVE:1", L"W1:400",
               L"H1:300",       L"W2:250",         L"H2:200",        L"L1:25",  L"R2:150",
               L"Z2:-75.5",     L"SL:9",           L"EL:8",          L"S4:12",  L"QW2:7"});
    EXPECT_EQ(fields.shapeFlag, 1);
    EXPECT_EQ(fields.programCode, L"LJD120");
    EXPECT_EQ(fields.representation, 5);
    EXPECT_EQ(fields.material, 1);
    EXPECT_EQ(fields.hatch, L"ANSI31");
    EXPECT_DOUBLE_EQ(fields.doubleLineAngle, 90.5);
    EXPECT_DOUBLE_EQ(fields.doubleLineScale, 2.0);
    EXPECT_EQ(fields.reversed, 1);
    // SL: and EL: take no place in the record.
    EXPECT_EQ(Values(fields), (std::vector<double>{400, 300, 250, 200, 25, 150, -75.5, 12, 7}));
    // Besides the ordered record, each size is kept under its letter with an index one below its
    // number: H2: is h[1] and S4: is s[3].
    EXPECT_DOUBLE_EQ(fields.w[0], 400);
    EXPECT_DOUBLE_EQ(fields.h[1], 200);
    EXPECT_DOUBLE_EQ(fields.z[1], -75.5);
    EXPECT_DOUBLE_EQ(fields.s[3], 12);
    EXPECT_DOUBLE_EQ(fields.qw[1], 7);
}

TEST(ReworkFittingParaParse, PartNamesSetTheShapeAndTheirFlags)
{
    struct Case {
        const wchar_t* name;
        int shape, stand, joint;
    };
    // The last name begins with the same character as others of shape 1 and still keeps -1, so the
    // leading character alone does not decide the shape.
    const Case cases[] = {
        {L"丸ｴﾙﾎﾞｰ", 0, 0, 0},  {L"角ﾁｰｽﾞ", 1, 0, 0},     {L"角立ﾀﾞｸﾄ", 1, 1, 0},
        {L"丸立ﾀﾞｸﾄ", 0, 1, 0}, {L"角経路接続", 1, 0, 1}, {L"丸経路接続", 0, 0, 1},
        {L"丸S型", 0, 0, 0},    {L"角ﾚｼﾞｭｰｻｰ", -1, 0, 0},
    };
    for (const Case& c : cases) {
        // The trace gives the row's index, worked out from its address in the table, instead of
        // the wide-character name.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FittingParaFields fields;
        fields.shapeFlag = -1;  // the caller's default stays for names outside the table
        DuctParts_ParseFittingPara(1, {c.name}, fields);
        EXPECT_EQ(fields.shapeFlag, c.shape);
        EXPECT_EQ(fields.standDuct, c.stand);
        EXPECT_EQ(fields.routeJoint, c.joint);
    }
}

TEST(ReworkFittingParaParse, DefaultsStayWhereNoItemIsMet)
{
    FittingParaFields fields;
    // Values that no default-constructed field would be expected to hold show that the parser
    // leaves unmet items alone.
    fields.w = {-1, -1, -1, -1};
    fields.doubleLineScale = 1.0;
    // The count includes the part name: 2 covers the name and H1:, so W1: is not reached and one
    // value is stored.
    DuctParts_ParseFittingPara(2, {L"角ｴﾙﾎﾞｰ", L"H1:300", L"W1:400"}, fields);
    EXPECT_DOUBLE_EQ(fields.h[0], 300);
    EXPECT_DOUBLE_EQ(fields.w[0], -1) << "only the first count items are read";
    EXPECT_DOUBLE_EQ(fields.doubleLineScale, 1.0);
    EXPECT_EQ(fields.valueCount, 1u);

    FittingParaFields clamped;
    // A count beyond the end of the list is limited to the list's length, so 99 reads just the one
    // item.
    DuctParts_ParseFittingPara(99, {L"W1:5"}, clamped);
    EXPECT_EQ(Values(clamped), std::vector<double>{5});
}

TEST(ReworkFittingParaParse, SilencingFlexibleJointsAreDrawn50Wider)
{
    struct Case {
        const wchar_t* material;
        const wchar_t* code;
        double stored;
    };
    // The allowance needs material 2 together with the code LJD421, in either letter case and with
    // a trailing X or Y accepted: 200 + 50 = 250. Another material, or a further digit as in
    // LJD4210, leaves 200.
    const Case cases[] = {
        {L"材質:2", L"複線PG:ljd421x", 250},
        {L"材質:2", L"複線PG:LJD421Y", 250},
        {L"材質:1", L"複線PG:LJD421", 200},
        {L"材質:2", L"複線PG:LJD4210", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored);
        const FittingParaFields fields = Parse({L"丸ｴﾙﾎﾞｰ", c.material, c.code, L"D1:200"});
        // Only the ordered record carries the allowance, so code reading values and code reading d
        // see different diameters.
        EXPECT_EQ(Values(fields), std::vector<double>{c.stored});
        EXPECT_DOUBLE_EQ(fields.d[0], 200) << "the named copy keeps the stored value";
    }
}

TEST(ReworkFittingParaParse, SizesPastTheRecordAreNotStored)
{
    host::StringList list{L"角ｴﾙﾎﾞｰ"};
    // Each item carries its own index, so the last stored value tells where the record ended.
    for (int i = 0; i < 35; ++i)
        list.push_back(L"A1:" + std::to_wstring(i));
    // This item comes after the record is full. It must still reach its named field, since only
    // the ordered record is limited.
    list.push_back(L"W1:123");
    const FittingParaFields fields = Parse(list);
    EXPECT_EQ(fields.valueCount, FittingParaFields::kValueCapacity);
    // Values 0 to 29 fill the record's 30 places, and 30 to 34 are dropped without moving earlier
    // ones.
    EXPECT_DOUBLE_EQ(fields.values.back(), 29);
    EXPECT_DOUBLE_EQ(fields.w[0], 123);
}

class ReworkPartLayerColour : public tarvo::testing::DuctRunTest {
protected:
    // Adds the layer only when the table lacks it, so a name already in the drawing does no harm.
    void AddLayer(const std::wstring& name)
    {
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        if (!layers->Has(name)) {
            EXPECT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
        }
    }
    // Appends the line to the part's block definition, not to model space, because the styling has
    // to reach inside the block. A failed append is reported and gives a null id.
    host::ObjectId AddLine(host::ObjectId part, const std::wstring& layer, int colour)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto definition = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        EXPECT_TRUE(line->SetLayer(layer) == host::Status::Ok);
        EXPECT_TRUE(line->SetColorIndex(colour) == host::Status::Ok);
        auto id = definition->AppendEntity(std::move(line));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
    static std::pair<std::wstring, int> Style(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return {entity->Layer(), entity->ColorIndex()};
    }
};

TEST_F(ReworkPartLayerColour, StylesTheReferenceAndItsBlockButNotItsRecords)
{
    for (const std::wstring& layer : {std::wstring(L"DUCT"), std::wstring(L"OLD"), KXSLENDER_LAYER,
                                      KXRTSIGN_LAYER, KXANNOFL_LAYER}) {
        AddLayer(layer);
    }
    // All five lines start with colour 3 on different layers, so each result below shows
    // separately whether layer and colour were changed.
    const host::ObjectId drawn = AddLine(run.elbow, L"OLD", 3);
    const host::ObjectId fine = AddLine(run.elbow, KXSLENDER_LAYER, 3);
    const host::ObjectId sign = AddLine(run.elbow, KXRTSIGN_LAYER, 3);
    const host::ObjectId height = AddLine(run.elbow, KXANNOFL_LAYER, 3);
    const host::ObjectId connection = AddLine(run.elbow, KXCONECT_LAYER, 3);

    ASSERT_EQ(DuctParts_SetPartLayerColor(run.elbow, 5, L"DUCT"), 0);
    // Three outcomes are told apart: ordinary and sign lines take both layer and colour, the
    // slender line takes the colour only, and the height and connection lines take neither.
    EXPECT_EQ(Style(run.elbow), std::make_pair(std::wstring(L"DUCT"), 5));
    EXPECT_EQ(Style(drawn), std::make_pair(std::wstring(L"DUCT"), 5));
    EXPECT_EQ(Style(fine), std::make_pair(KXSLENDER_LAYER, 5)) << "kept layer, new colour";
    EXPECT_EQ(Style(sign), std::make_pair(std::wstring(L"DUCT"), 5));
    EXPECT_EQ(Style(height), std::make_pair(KXANNOFL_LAYER, 3)) << "data layer untouched";
    EXPECT_EQ(Style(connection), std::make_pair(KXCONECT_LAYER, 3));

    // -1 and an empty layer change nothing.
    ASSERT_EQ(DuctParts_SetPartLayerColor(run.elbow, -1, L""), 0);
    // The line still has the style of the first call, so -1 and the empty text were not written as
    // values.
    EXPECT_EQ(Style(drawn), std::make_pair(std::wstring(L"DUCT"), 5));
}

TEST_F(ReworkPartLayerColour, AnythingButABlockReferenceIsRefused)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto line = space->AppendEntity(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    // The id is dereferenced below, so a failed append has to end the test here.
    ASSERT_TRUE(line);
    // Closed by hand, since the handle would otherwise keep model space open for writing while the
    // part function runs.
    space.Close();
    EXPECT_EQ(DuctParts_SetPartLayerColor(*line, 1, L"0"), -1);
    // A null id gets the same -1 as an entity of the wrong kind, so callers cannot tell the two
    // apart by the result.
    EXPECT_EQ(DuctParts_SetPartLayerColor(host::ObjectId(), 1, L"0"), -1);
}

}  // namespace

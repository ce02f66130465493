// The support's KX_ATTR: the template rows filled from a definition, a route built here and the
// placement (one table of cases), the record's layout with the configured separator, and a
// support that refuses the record.
#include "AddIn/KxSupport/attributes/support_attributes.h"

#include "AddIn/KxSupport/geom/drawing_tables.h"
#include "AddIn/KxSupport/tests/support_job_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <fstream>
#include <map>

namespace {

using namespace kxsupport;

AttributeRow Row(const wchar_t* id, const wchar_t* value = L"tpl")
{
    return {id, value, L"0", L"1", L"0", L"1"};
}

std::map<std::wstring, std::wstring> Values(const std::vector<AttributeRow>& rows)
{
    std::map<std::wstring, std::wstring> values;
    for (const AttributeRow& row : rows)
        values[row[0]] = row[1];
    return values;
}

SupportDefinition Definition(int direction, std::vector<const wchar_t*> names)
{
    SupportDefinition d;
    d.direction = direction;
    d.kind = L"天井吊り";
    d.supportType = L"天井吊り";
    d.catalogueType = L"A01";
    d.supportNumber = L"A-1";
    d.creationLevel = 1200;
    d.floorHeight = 1150;
    for (const wchar_t* name : names)
        d.parameters.push_back({.name = name, .value = std::wstring(name) + L"v"});
    MemberSet set;
    set.name = L"L1";
    d.memberSets.push_back(set);
    return d;
}

PlacementRecord Facing(double dx, double dy)
{
    PlacementRecord placement;
    placement.points[PlacementRecord::kOrigin] = {100, 0, 0};
    placement.points[PlacementRecord::kDirection] = {100 + dx, dy, 0};
    return placement;
}

class SupportAttributes : public kxsupport_test::SupportJob {};

TEST_F(SupportAttributes, RowsAreFilledByTheirIds)
{
    const host::ObjectId duct = Duct();
    const host::ObjectId round = RoundDuct();
    const std::vector<AttributeRow> kTemplate = {
        Row(L" sdir "), Row(L"SPNO"), Row(L"KPAT"), Row(L"KYAX"), Row(L"KZAX"), Row(L"KP01"),
        Row(L"KV01"),   Row(L"KP02"), Row(L"KV02"), Row(L"KP03"), Row(L"KV03"), Row(L"KKND"),
        Row(L"KD01"),   Row(L"KDEL"), Row(L"SFLN"), Row(L"S031"), Row(L"KDIR"), Row(L"LEVL"),
        Row(L"S401"),   Row(L"XXXX")};
    const struct {
        const char* sentence;
        host::ObjectId route;
        SupportDefinition definition;
        PlacementRecord placement;
        std::map<std::wstring, std::wstring> expected;
    } cases[] = {
        {"a ceiling support on a duct facing +x, W and H only", duct, Definition(1, {L"W", L"H"}),
         Facing(10, 0),
         {{L" sdir ", L"天井"}, {L"SPNO", L"A-1"}, {L"KPAT", L"L1"}, {L"KYAX", L"1,0,0"},
          {L"KZAX", L"0,1,0"}, {L"KP01", L"W"}, {L"KV01", L"400"}, {L"KP02", L"H"},
          {L"KV02", L"200"}, {L"KP03", L"tpl"}, {L"KV03", L"tpl"}, {L"KKND", L"S"},
          {L"KD01", L""}, {L"KDEL", L"2800"}, {L"SFLN", L"FL1"}, {L"S031", L""},
          {L"KDIR", L"-1"}, {L"LEVL", L"tpl"}, {L"S401", L"tpl"}, {L"XXXX", L"tpl"}}},
        {"a wall support with a third parameter", duct, Definition(2, {L"W", L"H", L"L"}),
         Facing(10, 0),
         {{L" sdir ", L"壁"}, {L"KP03", L"L"}, {L"KV03", L"Lv"}, {L"LEVL", L"tpl"}}},
        {"a vertical-duct support writes its level and floor height", duct,
         Definition(4, {L"W", L"H"}), Facing(10, 0),
         {{L" sdir ", L"立てダクト"}, {L"LEVL", L"1200"}, {L"S401", L"1150"}}},
        {"a round duct names parameter 1 D and leaves row 2 alone", round,
         Definition(1, {L"W", L"H"}), Facing(10, 0),
         {{L"KP01", L"D"}, {L"KV01", L"250"}, {L"KP02", L"tpl"}, {L"KV02", L"tpl"}}},
        {"origin and direction point together give zero axes", duct, Definition(1, {L"W"}),
         Facing(0, 0), {{L"KYAX", L"0,0,0"}, {L"KZAX", L"0,0,0"}, {L"KP02", L"tpl"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        std::vector<AttributeRow> rows = kTemplate;
        SupportDefinition definition = c.definition;
        ASSERT_TRUE(FillAttributeValues(c.route, definition, rows, c.placement, -1));
        const auto values = Values(rows);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(values.at(id), value) << host::ToUtf8(id);
    }
}

TEST(SupportAttributeRecord, CountPartAndScaleThenEveryFieldFollowedByTheSeparator)
{
    EXPECT_EQ(AttributeRecord({}, L"ダクトサポート", L"|"),
              host::StringList{L"0|ダクトサポート|1.00|"});
    const host::StringList record =
        AttributeRecord({Row(L"SPNO", L"A-1")}, L"配管サポート", L";");
    EXPECT_EQ(record, (host::StringList{L"1;配管サポート;1.00;", L"SPNO;A-1;0;1;0;1;"}));
}

TEST_F(SupportAttributes, WritesTheTemplateWithTheConfiguredSeparator)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"区切り記号", L";"));
    {
        std::ofstream file(m_supportFolder / std::filesystem::u8path("ダクトサポート.csv"));
        file << "# 番号;名称;属性ID;値;型;入力;桁;表示\n";
        for (const char* id : {"SPNO", "SDIR", "KKND", "SPTY", "KDIR"})
            file << "1;x;" << id << ";;0;1;0;1\n";
    }
    const host::ObjectId duct = Duct();
    ASSERT_TRUE(WriteSupportAttributes(duct, duct, Definition(1, {L"W"}), Facing(10, 0), 0));
    const auto record = hostutil::XDataStrings(duct, kxcomn::kAttributeApp);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->size(), 6u);
    EXPECT_EQ((*record)[0], L"5;ダクトサポート;1.00;");
    EXPECT_EQ((*record)[1], L"SPNO;A-1;0;1;0;1;");
    EXPECT_EQ((*record)[2], L"SDIR;天井;0;1;0;1;");
}

TEST_F(SupportAttributes, ASupportThatRefusesTheRecordIsReported)
{
    const host::ObjectId duct = Duct();
    host::ObjectId layer;
    ASSERT_TRUE(EnsureLayer(L"LOCKED", layer));
    auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
    (void)line->SetLayer(L"LOCKED");
    host::ObjectId support;
    ASSERT_TRUE(AppendToModelSpace(std::move(line), support));
    ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(layer)->SetLocked(true), host::Status::Ok);
    host::Transcript::Get().Clear();
    EXPECT_FALSE(WriteSupportAttributes(support, duct, Definition(1, {}), Facing(10, 0), 0));
    EXPECT_NE(Printed().find("KX_ATTR拡張データの設定が失敗しました"), std::string::npos)
        << Printed();
    EXPECT_FALSE(hostutil::HasXData(support, kxcomn::kAttributeApp));
}

}  // namespace

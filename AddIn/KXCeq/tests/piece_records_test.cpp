#include "AddIn/KXCeq/import/part_csv_attributes.h"
#include "AddIn/KXCeq/import/piece_records.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace kxceq;
using kxceq_test::CeqFixture;
using kxceq_test::WriteCp932;
namespace fs = std::filesystem;

namespace {

bool Holds(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

// Attribute table rows: two leading fields, the item, a trailing field.
std::wstring Rows(std::initializer_list<const wchar_t*> items)
{
    std::wstring text = L"# 区分|名前|ID|値|型|入力|番号|表示|備考\n";
    for (const wchar_t* item : items)
        text += std::wstring(L"x|y| ") + item + L"|end\n";
    return text;
}

class PieceRecords : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        WriteCp932(root / "System/KXCeq/ダクト経路部品分類対応表(読込).csv",
                   L"# CEQキー|経路部品\n|6|2|ダクト\\角ダクト\\角ダクトダンパ\n"
                   L"|6|1|ダクト\\ダンパー\\角ダクトダンパー\n"
                   L"|7|2|ダクト\\ボックス\\ラインボックス\n"
                   L"|3|4|ダクト\\スリーブ\\スリーブ管（外フランジ）\n"
                   L"|5|2|ダクト\\角ダクト\\角ダクト片側分岐\n");
        WriteCp932(root / "System/KXCeq/配管経路部品分類対応表(読込).csv",
                   L"|B20|1|1|配管\\継手\\T\n|B30|1|1|配管\\継手\\レジューサ\n");
    }
    ImportElementRecord& Duct(const wchar_t* kind, const wchar_t* sub2)
    {
        state.importList.Free();
        state.importDxfText.clear();
        auto& e = CurrentImport(kDuctElement);
        e.kindCode = kind;
        e.subCode2 = sub2;
        e.elementKey = std::wstring(L"|") + kind + L"|" + sub2;
        e.shapeWord = host::WtoI(kind) > 8 ? L"丸ダクト" : L"角ダクト";
        return e;
    }
    ImportElementRecord& Pipe(const wchar_t* kind)
    {
        state.importList.Free();
        state.importDxfText.clear();
        auto& e = CurrentImport(kPipeElement);
        e.kindCode = kind;
        e.subCode = e.subCode2 = L"1";
        e.elementKey = std::wstring(L"|") + kind + L"|1|1";
        e.shapeWord = L"配管";
        return e;
    }
    // A part file of the system's part folder ("<system>\経路部品<path>"), one item naming it.
    void SystemPart(const std::wstring& path, const wchar_t* item)
    {
        std::wstring relative = L"System/経路部品" + path;
        host::ReplaceAll(relative, L"\\", L"/");
        WriteCp932(root / host::ToPath(relative), Rows({item}));
    }
    std::wstring Table(const char* name, std::initializer_list<const wchar_t*> items)
    {
        WriteCp932(root / name, Rows(items));
        return host::PathToText(root / name);
    }
    const std::wstring& Out() const { return state.importDxfText; }
};

TEST_F(PieceRecords, ElementNamesFromTheClassifiedPart)
{
    Duct(L"6", L"2");
    CeqImport_WriteElementName(state, L"|6|2", 3);
    EXPECT_EQ(state.importList.cursor->elementText, L"1001\nKX_ELEMENT\n1000\nKK-3\n");
    Pipe(L"B20");
    CeqImport_WriteElementName(state, L"|B20|1|1", 8);
    EXPECT_EQ(state.importList.cursor->elementText, L"1001\nKX_ELEMENT\n1000\nRBT9-8\n");
    EXPECT_TRUE(Out().empty());  // the rewriter writes the element text itself

    fs::remove(root / "System/KXCeq/配管経路部品分類対応表(読込).csv");
    state.importList.cursor->elementText = L"kept";
    CeqImport_WriteElementName(state, L"|B20|1|1", 8);
    EXPECT_EQ(state.importList.cursor->elementText, L"kept");
}

TEST_F(PieceRecords, FgLinesChooseTheSleeveDamperAndBoxFiles)
{
    SystemPart(L"\\ダクト\\スリーブ\\スリーブ管（内フランジ）.csv", L"SNAM|内|1|1|1|1");
    SystemPart(L"\\ダクト\\スリーブ\\スリーブ管（外フランジ）.csv", L"SNAM|外|1|1|1|1");
    SystemPart(L"\\ダクト\\ダンパー\\角ダクトダンパー(SFD).csv", L"SNAM|SFD|1|1|1|1");
    SystemPart(L"\\ダクト\\ダンパー\\角ダクトダンパー.csv", L"SNAM|VD|1|1|1|1");
    struct Case {
        const wchar_t *kind, *sub2, *sizes, *item;
    };
    const Case cases[] = {
        {L"3", L"4", L"WA=300;FG=1;", L"1000\nSNAM|内|1|1|1|1|\n"},
        {L"3", L"4", L"WA=300;FG=0;", L"1000\nSNAM|外|1|1|1|1|\n"},
        {L"6", L"1", L"FG=7;", L"1000\nSNAM|SFD|1|1|1|1|\n"},
        {L"6", L"1", L"FG=11;", L"1000\nSNAM|VD|1|1|1|1|\n"},
    };
    for (const Case& c : cases) {
        auto& e = Duct(c.kind, c.sub2);
        e.parameterList = c.sizes;
        CeqImport_WritePartAttributes(state, e.elementKey);
        EXPECT_TRUE(Holds(Out(), c.item)) << std::wstring(c.sizes).size();
        EXPECT_FALSE(Holds(Out(), L"KX_DUCTPARA"));
    }
    EXPECT_TRUE(Holds(Out(), L"1001\nKX_ATTR\n1000\n40|ダンパー|1.00|\n"));

    auto& box = Duct(L"7", L"2");
    box.parameterList = L"LA=1000;FG=2;";
    CeqImport_WritePartAttributes(state, L"|7|2");
    EXPECT_TRUE(box.linkText.starts_with(L"1000\n0|"));
    EXPECT_TRUE(box.linkText.ends_with(L"ダクト\\ボックス\\ラインボックス（内貼）.pat|0|01||1|\n"))
        << box.linkText.size();
    EXPECT_TRUE(Holds(Out(), L"1001\nKX_LINK\n" + box.linkText));
}

TEST_F(PieceRecords, WithoutAnAttributeFileDuctsGetTheFallbackAndTheirParameters)
{
    auto& e = Duct(L"5", L"2");
    e.variant = 2;
    e.insertRotation = std::numbers::pi / 2;
    e.armTexts[0] = L"90.000000";
    e.elevationText = L"2800";
    CeqImport_WritePartAttributes(state, L"|5|2");
    EXPECT_TRUE(Out().starts_with(L"1001\nKX_ATTR\n1000\n36|角ダクト片側分岐|1.00|\n"));
    EXPECT_TRUE(Holds(Out(), L"1000\nS401|2800|6|1|8|1|\n"));
    EXPECT_TRUE(Holds(Out(), L"1001\nKX_DUCTPARA\n"));
    EXPECT_TRUE(Holds(Out(), L"1000\nARM1:90.000000\n1000\nVsNo:2\n1000\n材質:0\n"
                             L"1000\n複線角度:90.000000\n1000\n複線倍率:1.0\n"));

    // A key the table does not know: the parameter record alone.
    auto& unknown = Duct(L"2", L"1");
    unknown.variant = 1;
    CeqImport_WritePartAttributes(state, L"|2|1");
    EXPECT_TRUE(Out().starts_with(L"1001\nKX_DUCTPARA\n"));
    EXPECT_FALSE(Holds(Out(), L"KX_ATTR"));

    // No table at all: nothing.
    fs::remove(root / "System/KXCeq/ダクト経路部品分類対応表(読込).csv");
    Duct(L"5", L"2");
    CeqImport_WritePartAttributes(state, L"|5|2");
    EXPECT_TRUE(Out().empty());
}

TEST_F(PieceRecords, PipeFallbackJoinsTheEndSizes)
{
    auto& e = Pipe(L"B30");
    e.parameterList = L"50;40;40;";
    e.pointCount = 3;
    e.elevationText.clear();
    CeqImport_WritePartAttributes(state, L"|B30|1|1");
    EXPECT_TRUE(Out().starts_with(L"1001\nKX_ATTR\n1000\n36|配管\\継手\\レジューサ|1.00|\n"))
        << std::string(host::Encode(Out(), host::TextEncoding::Utf8).value());
    EXPECT_TRUE(Holds(Out(), L"1000\nSSP1|50x40x40|1|1|5|1|\n"));
    EXPECT_TRUE(Holds(Out(), L"1000\nS401|-|6|1|7|1|\n"));  // no start height
}

TEST_F(PieceRecords, TheOtherSetTakesItsSizesFromTheSizeText)
{
    struct Case {
        const char* what;
        bool pipe;
        const wchar_t* sizes;
        std::initializer_list<const wchar_t*> items;
    };
    const Case cases[] = {
        {"a pipe with two numbers", true, L"25,34.0;",
         {L"S120|25|1|1|7|1|", L"$P40|34|6|0|99|0|", L"$P41|25|6|0|99|0|"}},
        {"a pipe with one", true, L"25;",
         {L"S120|25|1|1|7|1|", L"$P40|25|6|0|99|0|", L"$P41|25|6|0|99|0|"}},
        {"a pipe without a size", true, L"",
         {L"S120|-|1|1|7|1|", L"$P40|-|6|0|99|0|", L"$P41|-|6|0|99|0|"}},
        {"a rectangular duct", false, L"WA=300;HA=200;",
         {L"SNAM|その他|1|1|2|1|", L"S121|300|1|1|7|1|", L"S122|200|1|1|8|1|",
          L"SUNT|m2|1|1|7|0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& e = c.pipe ? Pipe(L"A10") : Duct(L"3", L"1");
        e.parameterList = c.sizes;
        CeqImport_WriteOtherRouteAttributes(state, L"その他");
        EXPECT_TRUE(Out().starts_with(L"1001\nKX_ATTR\n1000\n36|その他|1.00|\n"));
        for (const wchar_t* item : c.items)
            EXPECT_TRUE(Holds(Out(), std::wstring(L"1000\n") + item + L"\n")) << c.what;
    }
}

TEST_F(PieceRecords, AttributeItemsTakeTheCeqValues)
{
    struct Case {
        const char* what;
        bool pipe;
        const wchar_t *kind, *sub2, *sizes;
        const wchar_t* row;
        const wchar_t* item;
    };
    const Case cases[] = {
        {"a right-angled elbow", false, L"1", L"1", L"WA=300;RA=90.00005;",
         L"SBNM|エルボ|1|1|1|1", L"SBNM|エルボ９０゜|1|1|1|1|"},
        {"an elbow of 60 degrees", false, L"1", L"1", L"RA=60;", L"SNAM|エルボ|1|1|2|1",
         L"SNAM|エルボ|1|1|2|1|"},
        {"a pipe's shape code", true, L"B20", L"1", L"25;", L"S041|X|9|1|4|1", L"S041||9|1|4|1|"},
        {"a box without WA", false, L"7", L"1", L"HA=250;", L"SSW0|1|1|1|14|1",
         L"SSW0|400|1|1|14|1|"},
        {"a box's HA", false, L"7", L"1", L"HA=250.000;", L"SSH0|1|1|1|15|1",
         L"SSH0|250|1|1|15|1|"},
        {"a straight duct's width", false, L"3", L"1", L"WA=250.000;HA=12.50;",
         L"S121|0|1|1|7|1", L"S121|250|1|1|7|1|"},
        {"a straight duct's height", false, L"3", L"1", L"WA=250.000;HA=12.50;",
         L"S122|0|1|1|2|1", L"S122|12.5|1|1|2|1|"},
        {"a duct's use", false, L"1", L"1", L"", L"S303|?|1|1|3|1", L"S303|EA|1|1|3|1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& e = c.pipe ? Pipe(c.kind) : Duct(c.kind, c.sub2);
        e.parameterList = c.sizes;
        e.useCode = L"6";
        EXPECT_EQ(WriteImportAttributeItems(state, Table("part.csv", {c.row})), 0);
        EXPECT_TRUE(Out().starts_with(std::wstring(L"1000\n") + c.item + L"\n"))
            << Out().size();
    }

    auto& damper = Duct(L"6", L"2");
    damper.points[0] = {L"0", L"0", L"0", L"", L""};
    damper.points[1] = {L"300", L"400", L"0", L"", L""};
    EXPECT_EQ(WriteImportAttributeItems(state, Table("damper.csv", {L"SSW0|0|1|1|14|1"})), 0);
    EXPECT_TRUE(Out().starts_with(L"1000\nSSW0|500.0|1|1|14|1|\n"));

    EXPECT_EQ(WriteImportAttributeItems(state, host::PathToText(root / "none.csv")), -1);
}

TEST_F(PieceRecords, TheSizeTableGivesTheParameterBlock)
{
    auto& e = Duct(L"1", L"1");
    e.parameterList = L"WA=300;HA=200;";
    e.wa = L"300";
    e.wb = L"500";
    e.variant = 2;
    e.insertRotation = std::numbers::pi / 2;
    const std::wstring table = Table("elbow.csv", {L"SBNM|角ダクトエルボ|1|1|1|1"});
    WriteCp932(root / "elbow.siz", L"# 寸法\nID|値|\nW1|999|\nZ9|12.5|\nR2|100|\n");
    EXPECT_EQ(WriteImportAttributeItems(state, table), 0);
    EXPECT_TRUE(Holds(Out(), L"1001\nKX_DUCTPARA\n"));
    EXPECT_TRUE(Holds(Out(), L"1000\nVsNo:2\n1000\n材質:0\n1000\n複線角度:90.000000\n"));
    EXPECT_TRUE(Holds(Out(), L"1000\nZ9:12.500000\n"));   // no pair: the table's value
    EXPECT_TRUE(Holds(Out(), L"1000\nR2:200.000000\n"));  // derived from WA and WB
    EXPECT_FALSE(Holds(Out(), L"ID:"));                   // the header row writes nothing
}

}  // namespace

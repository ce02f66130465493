// Type and material names of placed duct parts, from their attributes or the sample library's
// old-material table.
#include "tarvo/duct/core/part_titles.h"

#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/palette/duct_palette_owner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// Places pieces that carry their titles in different places, then asks the two title functions for
// type and material separately. Part builds a piece, and each test compares the result code and
// the text handed back: 0 comes with a text, -1 with none found.
class PartTitlesTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        CopySampleLibrary();
    }
    // The attributes travel with the piece itself, while the material number goes into its duct
    // parameters as an item such as 材質:0. A case can therefore vary the number alone: the same
    // MARU and フレキ attributes give アルミ with 1 and nothing with 2.
    host::ObjectId Part(std::vector<std::pair<std::wstring, std::wstring>> attributes,
                        const std::wstring& materialNo)
    {
        const host::ObjectId id =
            duct->Equipment(L"RT-P", {0, 0, 0}, {{100, 0, 0}}, std::move(attributes));
        duct->SetDuctPara(id, {L"角ダクト", L"材質:" + materialNo});
        return id;
    }
};

TEST_F(PartTitlesTest, OwnAttributesComeFirstThenTheOldMaterialTable)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        const wchar_t* materialNo;
        int typeResult;
        const wchar_t* type;
        int materialResult;
        const wchar_t* material;
    };
    // A type of - gives way to the table's entry, here 低圧, but is returned as it stands with
    // result 0 when the table has none. For the material it is enough that the text begins with -,
    // as -旧 does.
    const Case cases[] = {
        {"own", {{L"STYP", L"高圧"}, {L"SZAI", L"SUS"}}, L"0", 0, L"高圧", 0, L"SUS"},
        {"old, rectangular", {{L"S016", L"KAKU"}, {L"SBNM", L"排気"}, {L"STYP", L"-"}}, L"0",
         0, L"低圧", 0, L"亜鉛鉄板"},
        {"old, round flexible", {{L"S016", L"MARU"}, {L"SBNM", L"フレキ"}}, L"1", 0, L"フレキ",
         0, L"アルミ"},
        {"no entry", {{L"S016", L"MARU"}, {L"SBNM", L"フレキ"}}, L"2", -1, L"", -1, L""},
        {"a - without an entry stays",
         {{L"S016", L"MARU"}, {L"SBNM", L"フレキ"}, {L"STYP", L"-"}, {L"SZAI", L"-"}}, L"2", 0,
         L"-", 0, L"-"},
        {"a material beginning - takes the table's",
         {{L"S016", L"KAKU"}, {L"SBNM", L"排気"}, {L"STYP", L"高圧"}, {L"SZAI", L"-旧"}}, L"0", 0,
         L"高圧", 0, L"亜鉛鉄板"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = Part(c.attributes, c.materialNo);
        // Both texts start out filled, so the row without an entry also shows that a failed lookup
        // empties the caller's string.
        std::wstring type = L"before";
        std::wstring material = L"before";
        EXPECT_EQ(DuctCore_GetPartTitle(part, type), c.typeResult);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(DuctCore_GetPartTitleWithMaterial(part, material), c.materialResult);
        EXPECT_EQ(material, c.material);
    }
}

TEST_F(PartTitlesTest, WithoutAPaletteOnlyTheOwnAttributesCount)
{
    const host::ObjectId own = Part({{L"STYP", L"高圧"}, {L"SZAI", L"SUS"}}, L"0");
    const host::ObjectId old = Part({{L"S016", L"KAKU"}, {L"SBNM", L"一般"}}, L"0");
    // The palette is taken away after both pieces are placed, so it is only the lookups that run
    // without it.
    duct::SetDuctPalette(nullptr);
    std::wstring text;
    EXPECT_EQ(DuctCore_GetPartTitle(own, text), 0);
    EXPECT_EQ(text, L"高圧");
    EXPECT_EQ(DuctCore_GetPartTitle(old, text), -1);
    EXPECT_EQ(DuctCore_GetPartTitleWithMaterial(old, text), -1);
}

}  // namespace
}  // namespace tarvo::testing

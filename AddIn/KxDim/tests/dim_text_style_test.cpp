// The text style "DimStyle": a new one with the shape fonts, an existing one changed only in its
// width factor, which follows the setting "文字縦横比".
#include "AddIn/KxDim/settings/dim_text_style.h"

#include "AddIn/KxDim/tests/dim_fixture.h"

#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"

#include <memory>

namespace {

using kxdim_test::DimFixture;
using DimTextStyle = DimFixture;

// Holds copies, so the values stay usable after the style record and its table are closed.
struct StyleFacts {
    double widthFactor;
    std::wstring font;
    std::wstring bigFont;
};

// Gives nullopt when the table does not open or has no "DimStyle", so the tests can assert that
// the style exists before comparing its values.
std::optional<StyleFacts> DimStyleOf(host::Database& db)
{
    auto table = db.OpenForRead<host::TextStyleTable>(db.TextStyleTableId());
    if (!table)
        return std::nullopt;
    const auto id = table->GetId(L"DimStyle");
    if (!id)
        return std::nullopt;
    auto style = db.OpenForRead<host::TextStyleRecord>(id.ValueOr(host::ObjectId{}));
    return StyleFacts{style->WidthFactor(), style->FileName(), style->BigFontFileName()};
}

TEST_F(DimTextStyle, ANewStyleGetsTheShapeFontsAndTheSettingsWidthFactor)
{
    struct Case {
        const wchar_t* stored;  // null: no key
        double widthFactor;
    };
    // A null entry has the key removed, and the style falls back to 0.8. The stored "0.6" differs
    // from that default and so proves that the setting is read.
    const Case cases[] = {{nullptr, 0.8}, {L"", 0.8}, {L"0.6", 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "no key" : host::ToUtf8(c.stored));
        // The explicit optional gives both branches of the conditional a common type; nullopt and
        // a bare wchar_t pointer have none.
        ASSERT_TRUE(host::WriteProfileString(
            ConfigFile(), L"寸法線", L"文字縦横比",
            c.stored == nullptr ? std::nullopt : std::optional<std::wstring_view>(c.stored)));
        // Each case needs a new database: a "DimStyle" left from the previous case would take the
        // path for an existing style.
        host::Database db = host::Database::CreateDefault();
        ASSERT_TRUE(kxdim::EnsureDimTextStyle(db));
        const auto style = DimStyleOf(db);
        ASSERT_TRUE(style);
        EXPECT_DOUBLE_EQ(style->widthFactor, c.widthFactor);
        EXPECT_EQ(style->font, L"simplex.shx");
        EXPECT_EQ(style->bigFont, L"extfont.shx");
    }
}

TEST_F(DimTextStyle, AnExistingStyleChangesOnlyItsWidthFactor)
{
    // 0.7 is not the default of 0.8, so finding it in the style shows that the setting was
    // applied.
    ASSERT_TRUE(Store(L"文字縦横比", L"0.7"));
    host::Database db = host::Database::CreateDefault();
    {
        // The inner block ends the write access to the table before EnsureDimTextStyle works on
        // the same database.
        auto table = db.OpenForWrite<host::TextStyleTable>(db.TextStyleTableId());
        ASSERT_TRUE(table);
        // The font and text size are chosen to differ from a new style: romans.shx would turn into
        // simplex.shx if the existing record were set up again.
        auto style = std::make_unique<host::TextStyleRecord>(L"DimStyle");
        ASSERT_EQ(style->SetFileName(L"romans.shx"), host::Status::Ok);
        ASSERT_EQ(style->SetTextSize(3.5), host::Status::Ok);
        ASSERT_TRUE(table->Add(std::move(style)));
    }
    ASSERT_TRUE(kxdim::EnsureDimTextStyle(db));
    const auto style = DimStyleOf(db);
    ASSERT_TRUE(style);
    EXPECT_DOUBLE_EQ(style->widthFactor, 0.7);
    EXPECT_EQ(style->font, L"romans.shx");
    EXPECT_EQ(style->bigFont, L"");
    auto table = db.OpenForRead<host::TextStyleTable>(db.TextStyleTableId());
    auto record =
        db.OpenForRead<host::TextStyleRecord>(table->GetId(L"DimStyle").ValueOr(host::ObjectId{}));
    // StyleFacts does not carry the text size, so the record is opened once more to see that 3.5
    // was kept.
    EXPECT_DOUBLE_EQ(record->TextSize(), 3.5);
}

}  // namespace

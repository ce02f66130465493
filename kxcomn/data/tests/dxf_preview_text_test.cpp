/*
 * Checks how preview texts are measured, decoded and drawn. The box tests call the box functions
 * directly and work in drawing units, the escape tests turn typed codes into characters, and the
 * drawing tests send whole TEXT records through Draw and look at the recorded operation or the
 * inked pixels. The last test covers the process-wide resource module, which has to be put back
 * before the test ends.
 */
#include "kxcomn/data/dxf/dxf_records.h"
#include "host/base/paths.h"
#include "kxcomn/data/dxf/preview_text.h"
#include "kxcomn/data/dxf/preview_text_escapes.h"
#include "kxcomn/data/tests/dxf_preview_fixture.h"
#include "kxcomn/data/tests/settings_fixture.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kxcomn::preview::DxfTextBox;
using kxcomn::preview::FigureTextBox;

// The first corner is the upper left of the level text and the second the lower right. Turning a
// text moves the two corners without sorting them again, so y1 is above y2 only for level texts.
void ExpectBox(const kxcomn::preview::TextBox& box, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(box.x1, x1, 1e-9);
    EXPECT_NEAR(box.y1, y1, 1e-9);
    EXPECT_NEAR(box.x2, x2, 1e-9);
    EXPECT_NEAR(box.y2, y2, 1e-9);
}

// The insertion point (100, 200) and the alignment point (50, 60) differ on purpose, so that a box
// shows which of the two it was built from.
CText Text(const wchar_t* s, double height, double widthFactor = 1.0, int hJust = 0, int vJust = 0)
{
    CText t;
    t.text = s;
    t.height = height;
    t.widthFactor = widthFactor;
    t.hJust = hJust;
    t.vJust = vJust;
    t.x = 100;
    t.y = 200;
    t.alignX = 50;
    t.alignY = 60;
    return t;
}

// A text is as wide as its byte count times 0.6 of its height times the width factor: 3 * 6 = 18
// for "ABC" at height 10, and 2 * 4.8 * 0.8 = 7.68 for "AB" at height 8 and factor 0.8. With both
// justifications 0 the box stands on the insertion point, otherwise on the alignment point.
TEST(PreviewTextBox, DxfTextsTakeTheBoxOfTheirLengthAndJustification)
{
    // Three single-byte characters, height 10: 18 wide, 10 high, from the insertion point.
    ExpectBox(DxfTextBox(Text(L"ABC", 10)), 100, 210, 118, 200);
    // Centred: -9 to 9 about the alignment point.
    ExpectBox(DxfTextBox(Text(L"ABC", 10, 1.0, 1)), 41, 70, 59, 60);
    // Right and top justified: the box ends at x = 50 and hangs down from y = 60.
    ExpectBox(DxfTextBox(Text(L"ABC", 10, 1.0, 2, 3)), 32, 60, 50, 50);
    // Two double-byte characters count 4 bytes.
    ExpectBox(DxfTextBox(Text(L"配管", 10)), 100, 210, 124, 200);
    // Narrow texts: width factor 0.8 keeps the height (1.25 x 0.8), 0.5 gives 0.625 of it.
    ExpectBox(DxfTextBox(Text(L"AB", 8, 0.8)), 100, 208, 107.68, 200);
    ExpectBox(DxfTextBox(Text(L"AB", 8, 0.5)), 100, 205, 104.8, 200);

    CText turned = Text(L"ABC", 10);
    // The box turns about the insertion point: the corner offsets (0, 10) and (18, 0) become (-10,
    // 0) and (0, 18).
    turned.rotation = 90;
    ExpectBox(DxfTextBox(turned), 90, 200, 100, 218);
}

TEST(PreviewTextBox, FigureTextsFollowTheirJustificationCode)
{
    // Codes 6-8 and 11 centre across, 1, 7 and 13 centre upright; code 5 hangs on the position.
    ExpectBox(FigureTextBox(10, 1, 0, 7, 0, 0, 50, 60, L"ABC"), 41, 65, 59, 55);
    // Code 12 puts the right end and the top of the text on the alignment point, which gives 50 -
    // 18 = 32 and 60 - 10 = 50.
    ExpectBox(FigureTextBox(10, 1, 0, 12, 0, 0, 50, 60, L"ABC"), 32, 60, 50, 50);
    ExpectBox(FigureTextBox(10, 1, 0, 5, 100, 200, 50, 60, L"ABC"), 100, 210, 118, 200);
    ExpectBox(FigureTextBox(10, 1, 90, 3, 0, 0, 50, 60, L"ABC"), 40, 60, 50, 78);
}

TEST(PreviewTextEscapes, UnicodeAndMultibyteEscapesDecode)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // The digit after \M+ picks the code page and the four hexadecimal digits after it are the
    // character's bytes. An escape that cannot be decoded stays in the text as typed, so nothing
    // the user wrote is lost.
    const Case cases[] = {
        {L"\\U+0041", L"A"},          {L"x\\u+00e9y", L"x\u00e9y"},
        {L"\\U+004G", L"\\U+004G"},                               // not hexadecimal: as typed
        {L"\\M+18140", L"\u3000"},                                // code page 1 = host 22 = 932
        {L"\\m+182A0", L"\u3042"},    {L"\\M+2A440", L"\u4E00"},  // 950
        {L"\\M+3B0A1", L"\uAC00"},                                // 949
        {L"\\M+48861", L"\uAC00"},                                // 1361
        {L"\\M+5B0A1", L"\u554A"},                                // 936
        {L"\\M+10041", L"A"},                                     // high byte 00: one byte
        {L"\\M+68140", L"\\M+68140"},                             // no such code page
        {L"\\M+18100", L"\\M+18100"},                             // no such character
        {L"\\U+00", L"\\U+00"},                                   // cut short
        {L"\\\\U+0041", L"\\A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(kxcomn::preview::DecodeTextEscapes(c.text), c.expected);
    }
    // The result is cut to 1023 characters, however long the input is.
    EXPECT_EQ(kxcomn::preview::DecodeTextEscapes(std::wstring(2000, L'x')).size(), 1023u);
    EXPECT_EQ(kxcomn::preview::EscapeCodePageId(L'4'), 26);
    // An id of 0 means that the digit names no code page.
    EXPECT_EQ(kxcomn::preview::EscapeCodePageId(L'0'), 0);
}

class PreviewTextDrawing : public kxcomn_test::SettingsFixture {};

TEST_F(PreviewTextDrawing, TextsAreDrawnLevelAndCentredInTheirBox)
{
    using kxcomn_test::DxfDrawing;
    using kxcomn_test::DxfLine;
    struct Case {
        const wchar_t* preview;  // null: no key
        unsigned flags;
        int fontHeightPx;
    };
    // The frame is 100 units in a 300-pixel square: 270 logical units per unit, 1/100 pixel
    // each. A text 0.1 high asks for a 27-unit font: less than a pixel. With NOCLIP no font is
    // smaller than 30000 / 125 = 240 units, 2 pixels.
    const Case cases[] = {{nullptr, 37u, -1}, {L"NOCLIP", 293u, -2}, {L"CLIP", 37u, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preview ? host::ToUtf8(c.preview) : "none");
        // The key is written before the drawing is loaded and drawn, so whichever step reads it
        // finds the value of this case.
        SetMainKey(L"ｵﾌﾟｼｮﾝ", L"PREVIEW", c.preview);
        auto drawing = kxcomn_test::LoadDxf(DxfDrawing(
            DxfLine(0, 0, 100, 100) + "0\nTEXT\n8\n0\n10\n10\n20\n10\n40\n0.1\n1\n\\U+0041B\n"));
        host::Canvas canvas(301, 301);
        drawing->Draw({0, 0, 301, 301}, &canvas, 0, 0x00FF00);
        const auto texts = kxcomn_test::OpsOf(canvas, host::DrawOpKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        // The escape takes exactly four digits, so the B after 0041 stays a letter of its own.
        EXPECT_EQ(texts[0].text, L"AB");
        EXPECT_EQ(texts[0].flags, c.flags);
        // Heights are recorded as negative pixels. 27 units are 0.27 of a pixel and become 1,
        // while the lower limit of 240 units is 2.4 pixels and becomes 2.
        EXPECT_EQ(texts[0].font.spec.height, c.fontHeightPx);
        EXPECT_EQ(texts[0].font.spec.escapement, 0);
        EXPECT_EQ(texts[0].font.spec.faceName, L"ＭＳ 明朝");
        EXPECT_EQ(texts[0].textRgb, (host::Rgb{0, 255, 0}));
        EXPECT_TRUE(texts[0].backTransparent);
    }
}

TEST_F(PreviewTextDrawing, TextInkStaysInsideTheTextsBox)
{
    // "PUMP" 10 high at (30, 20): a box 24 wide, from (30, 30) to (54, 20).
    auto drawing = kxcomn_test::LoadDxf(kxcomn_test::DxfDrawing(
        kxcomn_test::DxfLine(0, 0, 100, 0) + kxcomn_test::DxfLine(0, 50, 100, 50) +
        "0\nTEXT\n8\n0\n10\n30\n20\n20\n40\n10\n1\nPUMP\n"));
    host::Canvas canvas(401, 201);
    drawing->Draw({0, 0, 401, 201}, &canvas, 0, 0x000000);
    EXPECT_TRUE(canvas.SavePng(host::PathToText(Folder() / "preview_text.png")));

    // Drawing units to pixels: the logical mapping of the drawing, then 400 / 30000.
    const double toPx = 400.0 / 30000.0;
    double left = 0, top = 0, right = 0, bottom = 0;
    drawing->ConvertPoint(30, 30, left, top);
    drawing->ConvertPoint(54, 20, right, bottom);
    const host::Bitmap picture = canvas.RenderToBitmap();
    int ink = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // The long lines lie near pixel rows 10 and 190, and the text box runs from about row
            // 82 to row 118, so skipping 20 rows at each edge drops the lines and no text.
            const bool frame = y < 20 || y > picture.Height() - 20;  // the two long lines
            if (frame || picture.ColorAt(x, y) == host::Rgb{255, 255, 255})
                continue;
            ++ink;
            EXPECT_GE(x, left * toPx - 1);
            EXPECT_LE(x, right * toPx + 1);
            EXPECT_GE(y, top * toPx - 1);
            EXPECT_LE(y, bottom * toPx + 1);
        }
    // Without this the pixel checks would also pass on a picture with no text at all.
    EXPECT_GT(ink, 50) << "the text was drawn";
}

TEST(PreviewResources, RestoringPutsTheSavedModuleBackOnce)
{
    const host::ModuleHandle before = host::CurrentResourceModule();
    host::ModuleHandle slot = host::SetCurrentResourceModule(kxcomn::ResourceModule());
    // Restoring also empties the slot, which is why a second call with it is harmless.
    KxComn_RestoreResourceHandle(&slot);
    EXPECT_EQ(host::CurrentResourceModule(), before);
    EXPECT_FALSE(slot);
    host::SetCurrentResourceModule(kxcomn::ResourceModule());
    KxComn_RestoreResourceHandle(&slot);  // an empty slot changes nothing
    EXPECT_EQ(host::CurrentResourceModule(), kxcomn::ResourceModule());
    // The module is shared by the whole process, so it is put back for the tests that follow.
    host::SetCurrentResourceModule(before);
    KxComn_RestoreResourceHandle(nullptr);
}

}  // namespace

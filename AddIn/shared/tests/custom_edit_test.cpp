// The pit-list dialogs' numeric entry fields in a test dialog: the typed-character rules of the
// signed and the unsigned field, the shortcuts swallowed, and a picture of both.
#include "AddIn/KxKXMSL/ui/custom_edit.h"

#include "host/base/paths.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class NumericDialog : public host::Window {};

class NumericFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(
            {.text = L"桝リスト",
             .style = host::style::kPopup | host::style::kVisible | host::style::kCaption,
             .rect = {0, 0, 260, 110}}));
        ASSERT_TRUE(m_signed.Bind(Field(222, 20)));
        ASSERT_TRUE(m_unsigned.Bind(Field(206, 56)));
    }
    void TearDown() override
    {
        (void)m_dialog.Handle().Destroy();
        host::PumpUntilIdle();
    }
    host::WindowHandle Field(int id, int top)
    {
        return host::NewWindow(
            {.className = std::wstring(host::kEditClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kBorder,
             .rect = {20, top, 220, top + 24},
             .parent = m_dialog.Handle(),
             .id = id});
    }
    // Puts the text in the field with the caret at caret, then types keys one by one.
    static std::wstring Typed(host::EditBox& field, const wchar_t* text, int caret,
                              std::wstring_view keys)
    {
        (void)field.Handle().SetText(text);
        field.SetSel(caret, caret);
        for (wchar_t c : keys)
            (void)host::Send(field.Handle(), host::msg::kChar, static_cast<host::WParam>(c), 0);
        return field.Handle().Text();
    }

    NumericDialog m_dialog;
    cKXMSL_CustomEdit m_signed;
    cKXMSL_CustomEdit2 m_unsigned;
};

TEST_F(NumericFields, TheSignedFieldTakesOneLeadingMinusAndOnePoint)
{
    struct Case {
        const wchar_t* text;
        int caret;
        const wchar_t* keys;
        const wchar_t* result;
    };
    const Case cases[] = {
        {L"12", 0, L"-", L"-12"},   // a minus at the start
        {L"-12", 0, L"-", L"-12"},  // a second minus
        {L"12", 1, L"-", L"12"},    // a minus after a digit
        {L"", 0, L"-5", L"-5"},     // an empty field takes it
        {L"1.5", 3, L".", L"1.5"},  // a second point
        {L"1", 1, L".25", L"1.25"},       {L"7", 1, L"a +e", L"7"},
        {L"7", 1, L"\x03\x18\x16", L"7"},  // Ctrl+C, Ctrl+X, Ctrl+V
        {L"75", 2, L"\x08", L"7"},         // backspace
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed(m_signed, c.text, c.caret, c.keys), c.result)
            << "\"" << host::ToUtf8(c.text) << "\" + \"" << host::ToUtf8(c.keys) << "\"";
}

TEST_F(NumericFields, TheUnsignedFieldRefusesEveryMinus)
{
    EXPECT_EQ(Typed(m_unsigned, L"", 0, L"-1"), L"1");
    EXPECT_EQ(Typed(m_unsigned, L"12", 0, L"-"), L"12");
    EXPECT_EQ(Typed(m_unsigned, L"1.5", 3, L".0"), L"1.50");
    EXPECT_EQ(Typed(m_unsigned, L"4", 1, L"\x03\x18\x16x"), L"4");
}

TEST_F(NumericFields, FocusDropsTheSelectionAndThePictureShowsBothTexts)
{
    (void)m_signed.Handle().SetText(L"-12.5");
    m_signed.SetSel(0, -1);
    (void)host::Send(m_signed.Handle(), host::msg::kSetFocus, 0, 0);
    EXPECT_EQ(m_signed.Selection().start, m_signed.Selection().end) << "no text selected";
    (void)Typed(m_unsigned, L"", 0, L"900.0");
    const std::filesystem::path png =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "numeric_fields.png";
    std::filesystem::create_directories(png.parent_path());
    ASSERT_EQ(host::RenderWindowToPng(m_dialog.Handle(), host::PathToText(png)), host::Status::Ok);
    EXPECT_EQ(m_signed.Handle().Text(), L"-12.5");
    EXPECT_EQ(m_unsigned.Handle().Text(), L"900.0");
}

}  // namespace

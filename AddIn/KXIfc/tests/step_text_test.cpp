// STEP texts, number texts and GlobalIds of the IFC files the add-in writes and reads.
#include "AddIn/KXIfc/ifctext/global_id.h"
#include "AddIn/KXIfc/ifctext/step_text.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    const char* what;
    std::wstring text;     // as the drawing holds it
    std::wstring encoded;  // as the IFC string holds it
};

TEST(StepText, EncodesAndDecodesBackTheDrawingsTexts)
{
    // Characters outside ASCII are written as their code page 932 bytes, one escape per byte: あ is
    // 82 A0. An escape takes exactly two hex digits, so in the second case the A after A0 is again
    // a plain letter. In the mixed case the trail byte 7A is escaped too, although alone it would
    // be the letter z.
    const StepCase cases[] = {
        {"letters and digits unchanged", L"Duct01", L"Duct01"},
        {"a double-byte character is two escapes", L"あA", L"\\X\\82\\X\\A0A"},
        {"an apostrophe is doubled", L"4'", L"4''"},
        {"a backslash is doubled", L"a\\b", L"a\\\\b"},
        {"a backslash before X is no escape", L"a\\X\\b", L"a\\\\X\\\\b"},
        {"mixed", L"配管'A", L"\\X\\94\\X\\7A\\X\\8A\\X\\C7''A"},
    };
    // Both decoders must undo the encoder's output; they are told apart only by the irregular
    // texts of the next test.
    for (const StepCase& c : cases) {
        EXPECT_EQ(kxifc::EncodeStepText(c.text), c.encoded) << c.what;
        EXPECT_EQ(kxifc::DecodeStepText(c.encoded), c.text) << c.what;
        EXPECT_EQ(kxifc::DecodeImportedStepText(c.encoded), c.text) << c.what;
    }
}

TEST(StepText, DecodersDropWhatHasNoPartnerAndReadTrailBytesAsCharacters)
{
    EXPECT_EQ(kxifc::DecodeStepText(L"x\\X\\82"), L"x") << "a last escape without its partner";
    EXPECT_EQ(kxifc::DecodeStepText(L" \\X\\82\\X\\A0"), L"あ") << "a blank before an escape";
    EXPECT_EQ(kxifc::DecodeStepText(L"plain"), L"plain");
    // Some texts escape only the lead byte and leave the trail byte as a plain character. Here 83
    // is followed by the letter A, byte 41, and together they are ア.
    EXPECT_EQ(kxifc::DecodeImportedStepText(L"\\X\\83A\\X\\82\\X\\A0"), L"アあ");
    EXPECT_EQ(kxifc::DecodeImportedStepText(L"\\X\\82\\X\\A0\\X\\83"), L"あ")
        << "a last part no pair took, after a pair, is dropped";
    EXPECT_EQ(kxifc::DecodeImportedStepText(L"\\X\\83A\\X\\83A"), L"アア") << "single escapes";
}

TEST(StepText, HexTextsAndCodePageConversions)
{
    // Reading stops at the first character that is no hex digit, so "a0zz" gives A0. A text that
    // starts with such a character gives 0, the same as a real zero.
    EXPECT_EQ(kxifc::ParseHexText(L"a0zz"), 0xA0u);
    EXPECT_EQ(kxifc::ParseHexText(L"8F"), 0x8Fu);
    EXPECT_EQ(kxifc::ParseHexText(L"g1"), 0u);
    EXPECT_EQ(kxifc::WideToAnsi(L"あ"), std::string("\x82\xA0"));
    EXPECT_EQ(kxifc::AnsiToWide("\x82\xA0"), L"あ");
    EXPECT_EQ(kxifc::AnsiToWide(""), L"");
}

TEST(FormatFixedNumber, KeepsAtMostTheDecimalsAndNoTrailingZeros)
{
    // The last decimal kept is rounded, so 1234.5678 becomes 1234.57. When no decimals remain the
    // point goes too, as with 2.0.
    const struct {
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {{7.25, 0, L"7"}, {0.1, 3, L"0.1"}, {2.0, 2, L"2"}, {1234.5678, 2, L"1234.57"},
                 {-0.5, 1, L"-0.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(kxifc::FormatFixedNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(GlobalId, CompressesGuidsInTheIfcAlphabet)
{
    host::Guid ones{0xFFFFFFFFu, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    // A GUID has 128 bits and 22 digits of 6 bits hold 132, so the first digit carries only two
    // bits and cannot exceed 3. The size 23 includes the terminator.
    EXPECT_EQ(kxifc::CompressGuid(ones, 23), L"3" + std::wstring(21, L'$'));
    EXPECT_EQ(kxifc::CompressGuid(host::Guid{}, 23), std::wstring(22, L'0'));
    EXPECT_EQ(kxifc::CompressGuid(ones, 22), std::nullopt) << "a buffer below 23 characters";
    EXPECT_EQ(kxifc::MakeCompressedGuidFrom(host::Guid{}, 23), std::nullopt) << "the zero GUID";
    // The first two digits hold the top byte of the first field, here 01, which gives "01".
    host::Guid one{0x01000000u, 0, 0, {}};
    EXPECT_EQ(kxifc::CompressGuid(one, 23), L"01" + std::wstring(20, L'0'));

    const auto made = kxifc::MakeCompressedGuid(23);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), 22u);
    for (const wchar_t c : *made)
        EXPECT_NE(std::string_view(kxifc::kIfcBase64Alphabet).find(static_cast<char>(c)),
                  std::string_view::npos) << static_cast<int>(c);
    EXPECT_NE(kxifc::MakeCompressedGuid(23), made) << "a new GUID each time";
}

TEST(GlobalId, Base64DigitsRefuseNumbersThatDoNotFit)
{
    // The second argument is a buffer size including the terminator. 63 fits the single digit that
    // size 2 leaves, while 64 needs two digits, "10", and therefore size 3.
    EXPECT_EQ(kxifc::EncodeBase64Digits(63, 2), "$");
    EXPECT_EQ(kxifc::EncodeBase64Digits(64, 2), std::nullopt);
    EXPECT_EQ(kxifc::EncodeBase64Digits(64, 3), "10");
    EXPECT_EQ(kxifc::EncodeBase64Digits(1, 6), std::nullopt) << "at most four digits";
}

}  // namespace

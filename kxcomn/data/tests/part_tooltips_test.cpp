#include "kxcomn/data/part_tooltips.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/settings_fixture.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using kxcomn::ToolTipScaleText;

constexpr wchar_t kList[] = L"0.8,1.0,1.25,1.5,2.5,5.0";

TEST(PartToolTips, ScaleFactorFollowsTheDrawingScale)
{
    struct Case {
        const wchar_t* list;
        double drawingScale;
        int mode;
        bool unit;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {kList, 50, 0, false, L"1.25"},
        {kList, 100, 0, false, L"1.0"},
        {kList, 250, 0, false, L"0.8"},
        {kList, 5, 0, false, L"1.0"},
        {kList, 15, 0, false, L"5.0"},
        {kList, 25, 0, false, L"2.5"},
        {kList, 35, 0, false, L"1.5"},
        {kList, 0.5, 0, false, L"0.8"},
        {kList, 50, 0, true, L"1.0"},
        {kList, 50, 1, true, L"1.0"},  // unit scale
        {L"", 25, 0, false, L"1.0"},
        {L"", 25, 1, false, L"2.5"},                                  // no SSCL
        {L"1,2,3,4,5", 15, 0, false, L"1.0"},                         // four commas: absent
        {L"1,2,3,4,5", 15, 2, false, L"5.0"},                         // the defaults then
        {L"0.8,1.0,1.25,1.5,2.5,4.0/ABC DEF", 15, 0, false, L"4.0"},  // F6 ends at "/"
        {L"7,6,5,4,3,2", 150, 1, false, L"6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.list) + " at " + std::to_string(c.drawingScale));
        EXPECT_EQ(ToolTipScaleText(c.list, c.drawingScale, c.mode, c.unit), c.expected);
    }
}

TEST(PartToolTips, FieldIsTheTextAfterItsLabelUpToABlank)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* label;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"名称：ポンプ A   視方向：平面", L"名称：", L"ポンプ"},  // cut at the first blank
        {L"名称：X   視方向：正面", L"視方向：", L"正面"},         // to the end
        {L"名称：X", L"視方向：", L"unchanged"},                   // no label: output kept
        {L"", L"名称：", L"unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring out = L"unchanged";
        CAttributeData data;
        data.GettoolTipData(c.text, c.label, out);
        EXPECT_EQ(out, c.expected);
    }
}

class PartToolTipFiles : public kxcomn_test::SettingsFixture {
protected:
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        SettingsFixture::TearDown();
    }
    std::wstring WritePart(const std::wstring& attributeText)
    {
        const auto drawing = Folder() / host::ToUtf8(L"機器A-01.dxf");
        EXPECT_EQ(host::WriteTextFile(drawing, L"0\nEOF\n", host::TextEncoding::Utf8),
                  host::Status::Ok);
        if (!attributeText.empty()) {
            EXPECT_EQ(host::WriteTextFile(Folder() / host::ToUtf8(L"機器A.csv"), attributeText,
                                          host::TextEncoding::Cp932),
                      host::Status::Ok);
        }
        return host::PathToText(drawing);
    }
};

TEST_F(PartToolTipFiles, ToolTipShowsNameScaleHeightAndView)
{
    const std::wstring path = WritePart(
        L"機器A|1|高さ|S401|1200\n"
        L"機器A|1|縮尺|SSCL|0.8,1.0,1.25,1.5,2.5,5.0\n"
        L"機器A|1|高さ|S401|9999\n");
    KxComn_SetScale(50);
    std::wstring tip;
    KxComn_GetToolTip(path.c_str(), tip, 0, false, nullptr);
    EXPECT_EQ(tip, L"名称：機器A   倍率：1.25   高さ：1200   視方向：平面");
    KxComn_GetToolTip(path.c_str(), tip, 0, true, nullptr);
    EXPECT_EQ(tip, L"名称：機器A   倍率：1.0   高さ：1200   視方向：平面");
}

TEST_F(PartToolTipFiles, MissingValuesLeaveTheirFieldsEmpty)
{
    const std::wstring path = WritePart(L"");
    KxComn_SetScale(25);
    std::wstring tip;
    KxComn_GetToolTip(path.c_str(), tip, 0, false, nullptr);
    EXPECT_EQ(tip, L"名称：機器A   倍率：1.0   高さ：   視方向：平面");
    KxComn_GetToolTip(path.c_str(), tip, 1, false, nullptr);
    EXPECT_EQ(tip, L"名称：機器A   倍率：2.5   高さ：   視方向：平面");
}

TEST_F(PartToolTipFiles, AGivenAttributeFileReplacesTheOneBesideTheDrawing)
{
    const std::wstring path = WritePart(L"機器A|1|高さ|S401|1200\n");
    const auto other = Folder() / "other.csv";
    ASSERT_EQ(host::WriteTextFile(other, L"a|b|c|s401|450\n", host::TextEncoding::Utf8),
              host::Status::Ok);
    const std::wstring otherText = host::PathToText(other);
    std::wstring tip;
    KxComn_GetToolTip(path.c_str(), tip, 0, false, &otherText);
    EXPECT_EQ(tip, L"名称：機器A   倍率：1.0   高さ：450   視方向：平面");
}

TEST_F(PartToolTipFiles, UpdateReplacesScaleAndHeightKeepingNameAndView)
{
    std::wstring tip = L"名称：ポンプ A   倍率：1.0   高さ：100   視方向：正面";
    CAttributeData data;
    data.toolTipStrUpDate(tip, 2.5, 1234.9);
    EXPECT_EQ(tip, L"名称：ポンプ   倍率：2.50   高さ：1234   視方向：正面");
    data.toolTipStrUpDate(tip, 12.345, -7.8);
    EXPECT_EQ(tip, L"名称：ポンプ   倍率：12.35   高さ：-7   視方向：正面");
}

TEST_F(PartToolTipFiles, FileErrorMessageNamesOperationAndCause)
{
    EXPECT_EQ(kxcomn::FileErrorText(2, 13),
              L"ファイルの書込みが次の理由により失敗しました。\n  ...  ディスクフル");
    EXPECT_EQ(kxcomn::FileErrorText(1, 2),
              L"ファイルのオープンが次の理由により失敗しました。\n  ...  ファイル未定義");
    EXPECT_EQ(kxcomn::FileErrorText(9, 99),
              L"ファイルのが次の理由により失敗しました。\n  ...  未定義のエラー");

    host::Transcript::Get().Clear();
    KxComn_FileErrorMsg(3, 14);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(L"クローズ"), std::wstring::npos);
    EXPECT_NE(boxes[0].text.find(L"ファイルの終わりに到達"), std::wstring::npos);
    EXPECT_EQ(KxComn_ErrorBox(L"x", L"y", 0), 0);
}

}  // namespace

// Dialog 102 opened over the real Tarvo.arx with definitions built here: which rows it shows for
// a model and a picked route, the data sheet, the model refusal on a riser or a plain duct, what
// the user typed read back into the definition, and Enter doing nothing.
#include "AddIn/KxSupport/ui/support_dialog.h"

#include "AddIn/KxSupport/tests/support_job_fixture.h"
#include "AddIn/KxSupport/ui/support_dialog_template.h"

#include "host/ui/edit_box.h"
#include "host/ui/input_messages.h"
#include "host/ui/pump.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <fstream>

namespace {

using namespace kxsupport;
namespace ids = kxsupport::dialog_ids;

SupportDefinition Definition(const wchar_t* catalogue, int direction,
                             std::vector<SupportParameter> parameters = {})
{
    SupportDefinition definition;
    definition.catalogueType = catalogue;
    definition.direction = direction;
    definition.parameters = std::move(parameters);
    MemberSet set;
    set.name = L"L1";
    set.members = {L"", L"L-50x50x6", L"", L"", L"L-40x40x5"};
    definition.memberSets.push_back(set);
    return definition;
}

class SupportDialog : public kxsupport_test::SupportJob {
protected:
    cKXRVM_DuctSupportDlg& Open(const std::vector<SupportDefinition>& definitions)
    {
        cKXRVM_DuctSupportDlg* dialog = nullptr;
        EXPECT_TRUE(CreateSupportDialog(definitions, dialog));
        return *dialog;
    }
    static bool Visible(cKXRVM_DuctSupportDlg& d, int id) { return d.Item(id).IsVisible(); }
    static std::wstring Text(cKXRVM_DuctSupportDlg& d, int id) { return d.Item(id).Text(); }
    static bool ReadOnly(cKXRVM_DuctSupportDlg& d, int id)
    {
        return (d.Item(id).Style() & host::style::kEditReadOnly) != 0;
    }
    static const std::vector<SupportParameter> kFourParameters;
};

const std::vector<SupportParameter> SupportDialog::kFourParameters = {
    {.name = L"W", .value = L"0"},
    {.name = L"H", .value = L"0"},
    {.name = L"L", .value = L"100"},
    {.name = L"CA", .value = L"", .inputLimit = 1}};

TEST_F(SupportDialog, TypeRowShowsOnlyWithPipeSupportsExactlyOn)
{
    const struct {
        const wchar_t* option;
        bool shown;
    } cases[] = {{nullptr, false}, {L"on", false}, {L"ON", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option ? host::ToUtf8(c.option) : "missing");
        if (c.option)
            SetOption(c.option);
        cKXRVM_DuctSupportDlg& dialog = Open({Definition(L"A01", 1)});
        EXPECT_EQ(Visible(dialog, ids::kType), c.shown);
        EXPECT_EQ(Visible(dialog, ids::kTypeLabel), c.shown);
        EXPECT_EQ(dialog.Handle().Text(), L"可変部材");
    }
}

TEST_F(SupportDialog, DataSheetButtonOpensTheSheetBesideTheDefinition)
{
    SupportDefinition without = Definition(L"A01", 1);
    without.path = host::PathToText(m_supportFolder / "A01.dat");
    SupportDefinition with = Definition(L"T-1", 1);
    with.path = host::PathToText(m_supportFolder / "T-1.dat");
    cKXRVM_DuctSupportDlg& dialog = Open({without, with});
    EXPECT_FALSE(dialog.Item(ids::kDataSheet).IsEnabled());
    ASSERT_TRUE(dialog.ApplyAction(
        {.windowId = ids::kResource, .controlId = ids::kModel, .verb = host::UiVerb::Select, .value = 1}));
    EXPECT_TRUE(dialog.Item(ids::kDataSheet).IsEnabled());
    host::Transcript::Get().Clear();
    ASSERT_TRUE(dialog.ApplyAction({.windowId = ids::kResource, .controlId = ids::kDataSheet}));
    const auto lines = host::Transcript::Get().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(L"shell open: ", 0), 0u);
    EXPECT_NE(lines[0].find(L"T-1.PDF"), std::wstring::npos) << host::ToUtf8(lines[0]);
}

TEST_F(SupportDialog, ParameterRowsBeforeAndAfterARectangularRoute)
{
    cKXRVM_DuctSupportDlg& dialog = Open({Definition(L"A01", 1, kFourParameters)});
    EXPECT_FALSE(Visible(dialog, ids::kParameterFields[0]));
    EXPECT_FALSE(Visible(dialog, ids::kParameterFields[1]));
    EXPECT_EQ(Text(dialog, ids::kParameterLabels[2]), L"L：");
    EXPECT_EQ(Text(dialog, ids::kParameterFields[2]), L"100");
    EXPECT_FALSE(ReadOnly(dialog, ids::kParameterFields[2]));
    EXPECT_EQ(Text(dialog, ids::kParameterLabels[3]), L"CA：");
    EXPECT_EQ(Text(dialog, ids::kParameterFields[3]), L"0") << "a blank value shows 0";
    EXPECT_TRUE(ReadOnly(dialog, ids::kParameterFields[3]));
    EXPECT_FALSE(Visible(dialog, ids::kParameterFields[4]));

    ASSERT_TRUE(dialog.ShowRouteSize(Duct()));
    EXPECT_EQ(Text(dialog, ids::kParameterLabels[0]), L"W：");
    EXPECT_EQ(Text(dialog, ids::kParameterFields[0]), L"400");
    EXPECT_EQ(Text(dialog, ids::kParameterLabels[1]), L"H：");
    EXPECT_EQ(Text(dialog, ids::kParameterFields[1]), L"200");
    EXPECT_TRUE(ReadOnly(dialog, ids::kParameterFields[0]));
    EXPECT_FALSE(dialog.ShowRouteSize({}));
}

TEST_F(SupportDialog, RoundRouteShowsItsDiameterInRowOneAlone)
{
    cKXRVM_DuctSupportDlg& dialog = Open({Definition(L"A01", 1, kFourParameters)});
    ASSERT_TRUE(dialog.ShowRouteSize(RoundDuct()));
    EXPECT_EQ(Text(dialog, ids::kParameterLabels[0]), L"D：");
    EXPECT_EQ(Text(dialog, ids::kParameterFields[0]), L"250");
    EXPECT_TRUE(Visible(dialog, ids::kParameterFields[0]));
    EXPECT_FALSE(Visible(dialog, ids::kParameterFields[1]));
}

TEST_F(SupportDialog, MemberRowsListTheSetsNonBlankMembersInRoleOrder)
{
    cKXRVM_DuctSupportDlg& dialog = Open({Definition(L"A01", 1)});
    EXPECT_EQ(Text(dialog, ids::kMemberLabels[0]), L"主材：");
    EXPECT_EQ(Text(dialog, ids::kMemberFields[0]), L"L-50x50x6");
    EXPECT_EQ(Text(dialog, ids::kMemberLabels[1]), L"斜材：");
    EXPECT_EQ(Text(dialog, ids::kMemberFields[1]), L"L-40x40x5");
    EXPECT_TRUE(ReadOnly(dialog, ids::kMemberFields[1]));
    EXPECT_FALSE(Visible(dialog, ids::kMemberFields[2]));
}

TEST_F(SupportDialog, ReadsTypedValuesNumberLevelAndSet)
{
    SetCustomer(L"RVM");
    SupportDefinition vertical = Definition(L"V01", 4, kFourParameters);
    cKXRVM_DuctSupportDlg& dialog = Open({vertical});
    EXPECT_TRUE(Visible(dialog, ids::kLevel));
    EXPECT_TRUE(Visible(dialog, ids::kNonStandard));
    const auto set = [&dialog](int id, const wchar_t* text) {
        ASSERT_TRUE(dialog.ApplyAction({.windowId = ids::kResource, .controlId = id,
                                        .verb = host::UiVerb::Set, .value = std::wstring(text)}));
    };
    set(ids::kParameterFields[2], L"150");
    set(ids::kNumber, L"S-77");
    set(ids::kLevel, L"1200");
    ASSERT_TRUE(dialog.ApplyAction({.windowId = ids::kResource, .controlId = ids::kNonStandard,
                                    .verb = host::UiVerb::Check, .value = 1}));
    SupportDefinition read;
    ASSERT_TRUE(dialog.GetCurrentDefinition(read));
    EXPECT_EQ(read.parameters[2].value, L"150");
    EXPECT_EQ(read.supportNumber, L"S-77") << "a number not in the list is taken as typed";
    EXPECT_EQ(read.creationLevel, 1200.0);
    EXPECT_EQ(dialog.LevelText(), L"1200");
    EXPECT_TRUE(read.nonStandard);
    EXPECT_EQ(read.selectedSet, 0);
}

TEST_F(SupportDialog, RefusesAModelOfTheOtherOrientationAndKeepsTheFormer)
{
    cKXRVM_DuctSupportDlg& dialog = Open({Definition(L"A01", 1), Definition(L"V01", 4)});
    ASSERT_TRUE(dialog.ShowRouteSize(Duct()));
    host::Transcript::Get().Clear();
    ASSERT_TRUE(dialog.ApplyAction(
        {.windowId = ids::kResource, .controlId = ids::kModel, .verb = host::UiVerb::Select, .value = 1}));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"立てダクト用の型番は選択できません。");
    EXPECT_EQ(dialog.CurrentIndex(), 0);
    EXPECT_EQ(Text(dialog, ids::kModel), L"A01");
    EXPECT_EQ(dialog.GetCurrentDirection(), 1);
}

TEST_F(SupportDialog, ModeWithoutModelsAnswersNoDirectionNoDefinitionAndNoSheet)
{
    SetOption(L"ON");
    SupportDefinition sheet = Definition(L"T-1", 1);
    sheet.path = host::PathToText(m_supportFolder / "T-1.dat");
    cKXRVM_DuctSupportDlg& dialog = Open({sheet});
    ASSERT_TRUE(dialog.Item(ids::kDataSheet).IsEnabled());
    // The pipe folder does not exist: the pipe mode has no definitions.
    ASSERT_TRUE(dialog.ApplyAction(
        {.windowId = ids::kResource, .controlId = ids::kType, .verb = host::UiVerb::Select, .value = 1}));
    EXPECT_EQ(SupportMode(), kPipeMode);
    EXPECT_EQ(dialog.GetCurrentDirection(), 0);
    SupportDefinition read;
    EXPECT_FALSE(dialog.GetCurrentDefinition(read));
    EXPECT_FALSE(dialog.Item(ids::kDataSheet).IsEnabled());
}

TEST_F(SupportDialog, EnterInAParameterFieldDoesNothing)
{
    cKXRVM_DuctSupportDlg& dialog = Open({Definition(L"A01", 1, kFourParameters)});
    (void)dialog.Item(ids::kParameterFields[2]).TakeFocus();
    ASSERT_TRUE(host::PostKeyPress(host::KeyPress{0x0D, {}, {}}));
    host::PumpUntilIdle();
    EXPECT_TRUE(dialog.Handle().Exists());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 0u);
    EXPECT_EQ(Text(dialog, ids::kParameterFields[2]), L"100");
}

}  // namespace

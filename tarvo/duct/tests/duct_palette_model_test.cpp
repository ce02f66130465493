// The duct palette's state as the engine sees it: bound as the current palette state while the
// palette lives, answering from its members and lists with or without its window, the window's
// controls showing its lists once the window is made.
#include "tarvo/duct/state/duct_palette_model.h"

#include "duct_palette_window_fixture.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/controls.h"
#include "host/ui/message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

namespace ids = duct::duct_view;
namespace ctl = duct::controls;
using duct::CurrentDuctPalette;
using duct::DuctPaletteField;
using duct::DuctPaletteModel;

// Tests that the palette's state lives in DuctPaletteModel, a base of CDuctView, and that the
// window only displays it. SetDuctPalette binds a palette as the current state and unbinds it on
// replacement or removal. Window tests load the settings, open the palette, then act from both
// sides: a user message must change the model, and a model change must show in the control. The
// fixture adds nothing to its base; it only gives these tests their name.
class DuctPaletteModelTest : public DuctPaletteWindowTest {};

TEST_F(DuctPaletteModelTest, ThePaletteBindsItsStateWhileItLives)
{
    EXPECT_EQ(CurrentDuctPalette(), nullptr) << "no palette at load";

    // Made without a window; binding must not depend on one.
    CDuctView* first = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    ASSERT_NE(first, nullptr);
    // The cast gives the address of the base part inside the view, which is what the current-state
    // pointer holds.
    EXPECT_EQ(CurrentDuctPalette(), static_cast<DuctPaletteModel*>(first));
    EXPECT_EQ(first->m_pDisplay, static_cast<duct::DuctPaletteDisplay*>(first));

    // The first palette is gone after this call, so its pointer is not used again.
    CDuctView* second = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    EXPECT_EQ(CurrentDuctPalette(), static_cast<DuctPaletteModel*>(second)) << "replaced";

    (void)duct::SetDuctPalette(nullptr);
    EXPECT_EQ(CurrentDuctPalette(), nullptr);

    (void)duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    // The reset has to clear both the bound state and the owner, or one of them would still point
    // to a palette that no longer exists.
    ResetProcessState();
    EXPECT_EQ(CurrentDuctPalette(), nullptr) << "the process reset takes the palette away";
    EXPECT_EQ(duct::DuctPalette(), nullptr);
}

TEST_F(DuctPaletteModelTest, WithoutItsWindowThePaletteAnswersFromItsMembers)
{
    CDuctView* palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    const DuctPaletteModel& state = *palette;
    palette->m_strDivision = L"角ダクト";

    EXPECT_FALSE(state.m_pDisplay->HasWindow());
    EXPECT_EQ(state.FieldSelection(DuctPaletteField::Division), L"") << "an empty list";
    // With no row to read, the member set above answers.
    EXPECT_EQ(duct::ShownDivision(state), L"角ダクト");
}

TEST_F(DuctPaletteModelTest, TheElevationIsTheHeightAboveTheFloorAtTheSettingsDecimals)
{
    CDuctView* palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    palette->m_dFloorLevel = 1000.75;
    duct::DuctOptions().realDecimals = 0;
    // 1000.75 + 2500 is 3500.75; rounding would have given 3501.
    EXPECT_EQ(palette->GetElevationText(L"2500"), L"3500") << "the whole part, cut";
    // GetFloorLevel adds its argument to the floor level, with no cut to the decimals.
    EXPECT_DOUBLE_EQ(palette->GetFloorLevel(200.0), 1200.75);
    EXPECT_DOUBLE_EQ(palette->GetCurrentFloorLevel(), 1000.75);
}

TEST_F(DuctPaletteModelTest, WithItsWindowTheControlsShowTheModelsChoices)
{
    // The settings must be read before the palette opens, because its lists and start state are
    // made from them.
    UseDuctSettings("palette_plain");
    CDuctView& palette = OpenPalette();
    const DuctPaletteModel& state = palette;
    ASSERT_TRUE(state.m_pDisplay->HasWindow());

    const host::WindowHandle division = Control(ids::kDivisionList);
    // With an empty list ShownDivision would fall back to the member, and the comparison below
    // would test the wrong source.
    ASSERT_GT(ctl::Count(division), 0);
    // A text no row has, so the checks can tell which of the two sources answered.
    palette.m_strDivision = L"a division the list does not show";
    const std::wstring shown = ctl::SelectedText(division);
    EXPECT_EQ(state.FieldSelection(DuctPaletteField::Division), shown);
    EXPECT_EQ(duct::ShownDivision(state), shown) << "the list wins over the member";
    // The use and floor lists the window shows are the model's.
    EXPECT_EQ(state.FieldSelection(DuctPaletteField::Use),
              ctl::SelectedText(Control(ids::kUseList)));
    EXPECT_EQ(state.m_useList.Count(), ctl::Count(Control(ids::kUseList)));
    EXPECT_EQ(state.m_floorList.Count(), ctl::Count(Control(ids::kFloorList)));

}

TEST_F(DuctPaletteModelTest, AClickedReducerRadioReachesTheModelWithTheOneItUnchecks)
{
    UseDuctSettings("palette_plain");
    CDuctView& palette = OpenPalette();
    DuctPaletteModel& model = palette;
    EXPECT_TRUE(model.FieldChecked(DuctPaletteField::EnlargeRadio)) << "拡大 at the start";
    EXPECT_FALSE(model.FieldChecked(DuctPaletteField::ReduceRadio));
    const host::WindowHandle reduce = Control(ids::kReduceRadio);
    ctl::Enable(reduce, true);
    // A non-zero answer means the click was taken; otherwise the checks below would look at an
    // untouched model.
    ASSERT_NE(host::Send(reduce, host::msg::kUserCheck, 1), 0);
    EXPECT_TRUE(model.FieldChecked(DuctPaletteField::ReduceRadio));
    EXPECT_FALSE(model.FieldChecked(DuctPaletteField::EnlargeRadio))
        << "the radio the click unchecked, which hears nothing, is taken too";
}

TEST_F(DuctPaletteModelTest, TheHeightReferenceIsTheModelsAndTheWindowShowsIt)
{
    UseDuctSettings("palette_plain");
    CDuctView& palette = OpenPalette();
    DuctPaletteModel& model = palette;
    const host::WindowHandle reference = Control(ids::kHeightReferenceList);
    ASSERT_EQ(ctl::Count(reference), 3);
    EXPECT_EQ(model.GetHeightReference(), duct::kReferenceBottom) << "the palette starts at 下端";
    // Rows run top, centre, bottom, so the start value is the last row.
    EXPECT_EQ(ctl::Selection(reference), 2);

    // The user's choice reaches the model.
    const host::UserValue top = ctl::ItemText(reference, 0);
    ASSERT_NE(host::Send(reference, host::msg::kUserSelect, 0, host::LParamFromPointer(&top)), 0);
    EXPECT_EQ(model.GetHeightReference(), duct::kReferenceTop);

    // What the palette's engine side chooses is the model's, and the window shows it.
    palette.SetHeightReferenceMode(0);
    EXPECT_EQ(model.GetHeightReference(), duct::kReferenceCentre);
    EXPECT_EQ(ctl::Selection(reference), 1);
    EXPECT_FALSE(reference.IsEnabled()) << "mode 0 is the centre, fixed";
}

TEST_F(DuctPaletteModelTest, TheSingleDoubleLineCheckIsTheModelsAndTheWindowShowsIt)
{
    UseDuctSettings("palette_plain");
    CDuctView& palette = OpenPalette();
    DuctPaletteModel& model = palette;
    const host::WindowHandle check = Control(ids::kSingleDoubleCheck);
    ASSERT_TRUE(check.Exists());
    EXPECT_EQ(model.IsToolCheckOn(), 1) << "the palette starts double-line";
    EXPECT_TRUE(ctl::IsChecked(check));

    // The user's click reaches the model before the palette's handler reads it.
    ASSERT_NE(host::Send(check, host::msg::kUserCheck, 0), 0);
    // IsToolCheckOn and FieldChecked read the same state, one as 0 or 1, the other as a bool.
    EXPECT_EQ(model.IsToolCheckOn(), 0);
    EXPECT_FALSE(model.FieldChecked(DuctPaletteField::DoubleLine));

    // What the engine sets is the model's, and the window shows it.
    model.CheckField(DuctPaletteField::DoubleLine, true);
    EXPECT_EQ(model.IsToolCheckOn(), 1);
    EXPECT_TRUE(ctl::IsChecked(check));

    // A check box the window sets without a message is not what the engine reads.
    ctl::SetCheck(check, false);
    EXPECT_EQ(model.IsToolCheckOn(), 1);
}

}  // namespace
}  // namespace tarvo::testing

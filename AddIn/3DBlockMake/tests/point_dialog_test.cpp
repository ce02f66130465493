// The connection points' dialog on a copy of the store: the controls of a pipe, a rectangular and
// a round duct, a point chosen by number, the electrical form, no points, its end codes, and its
// pictures.
#include "AddIn/3DBlockMake/ui/point_dialog.h"

#include "AddIn/3DBlockMake/tests/block_fixture.h"

#include "host/db/entities/point_entity.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace block3d::test {
namespace {

namespace pids = point_dialog;
namespace field = point_field;

// The dialog gets its points through SetPointData and hands them back through GetPointData, so
// these tests need no scan. They choose list entries by message, report the change through
// ListChanged, and judge the result by the state of the controls and by CurrentValues.
class PointDialogTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        WriteSampleLibrary();
        ClearPoints();
    }
    void TearDown() override
    {
        // The window has to go before the dialog object that serves it is freed. A test that uses
        // a local dialog leaves m_dialog null and skips this.
        if (m_dialog && m_dialog->Handle().Exists())
            (void)m_dialog->Handle().Destroy();
        m_dialog.reset();
        ClearPoints();
        BlockMakeTest::TearDown();
    }
    // A store of points with the given values, the first current.
    PointStore Store(const std::vector<PointValues>& points)
    {
        // Builds the store by hand instead of scanning. The ids, positions and working values are
        // parallel lists, so each point adds one entry to all three, 100 apart in x.
        PointStore store;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d{100.0 * i, 0, 0});
            (void)point->SetLayer(kConnectLayer);
            store.ids.push_back(Append(std::move(point)));
            store.positions.push_back({100.0 * i, 0, 0});
            store.working.push_back(points[i]);
        }
        store.count = static_cast<int>(points.size());
        // front() on an empty vector is undefined, so a store without points keeps its initial
        // current values.
        if (!points.empty())
            store.currentValues = points.front();
        return store;
    }
    // The data goes in before the window is created, so the controls come up for the right point.
    // The returned reference lasts until the next Open or the tear-down.
    CPointCreateDlg& Open(const PointStore& store)
    {
        m_dialog = std::make_unique<CPointCreateDlg>();
        m_dialog->SetPointData(store);
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    // Leaves all other fields empty, so whatever else the dialog shows was settled by the cascade.
    static PointValues Kind(const wchar_t* kind, const wchar_t* division = L"")
    {
        PointValues values = EmptyPointValues();
        values[field::kKind] = kind;
        values[field::kDivision] = division;
        return values;
    }
    // Shown, Greyed and Hidden exclude one another: a hidden control counts as neither shown nor
    // greyed, whatever its enabled state. A failed Shown alone does not say which of the other two
    // applies.
    bool Shown(int id) const
    {
        return m_dialog->Item(id).IsVisible() && m_dialog->Item(id).IsEnabled();
    }
    bool Greyed(int id) const
    {
        return m_dialog->Item(id).IsVisible() && !m_dialog->Item(id).IsEnabled();
    }
    bool Hidden(int id) const { return !m_dialog->Item(id).IsVisible(); }
    // Checks that rendering succeeds, not what the picture looks like. The ASSERT leaves this
    // helper only; the calling test carries on.
    void Picture(const char* name)
    {
        const fs::path png = Folder() / name;
        ASSERT_EQ(host::RenderWindowToPng(m_dialog->Handle(), Text(png)), host::Status::Ok);
    }
    std::unique_ptr<CPointCreateDlg> m_dialog;
};

TEST_F(PointDialogTest, APipeGreysTheTypeHidesWAndHAndShowsDAndTheNozzles)
{
    CPointCreateDlg& dialog = Open(Store({Kind(L"配管")}));
    EXPECT_TRUE(Greyed(pids::kType));
    // The type list is emptied as well as greyed, so no entry of an earlier duct can remain in it.
    EXPECT_EQ(host::Send(dialog.Item(pids::kType), host::msg::kComboGetCount), 0);
    EXPECT_TRUE(Hidden(pids::kWidth) && Hidden(pids::kHeight));
    EXPECT_TRUE(Shown(pids::kDiameter));
    // The four diameters are the rows of the size table, 25A, 50A, 80A and 50A, with the repeated
    // one included.
    EXPECT_EQ(host::Send(dialog.Item(pids::kDiameter), host::msg::kComboGetCount), 4);
    EXPECT_TRUE(Shown(pids::kNozzle) && Shown(pids::kNozzleLabel));
    EXPECT_TRUE(Shown(pids::kRegister));
    // The height has no visible control in this form, yet its value is still settled.
    EXPECT_TRUE(Hidden(pids::kPointHeight));
    EXPECT_EQ(dialog.CurrentValues()[field::kPointHeight], L"0") << "a height never set is 0";
    Picture("point-dialog-pipe.png");
}

TEST_F(PointDialogTest, ARectangularDuctShowsWAndHAndAnotherDuctShowsD)
{
    CPointCreateDlg& dialog = Open(Store({Kind(L"ダクト", L"角ダクト")}));
    EXPECT_TRUE(Shown(pids::kWidth) && Shown(pids::kHeight));
    EXPECT_TRUE(Hidden(pids::kDiameter));
    EXPECT_TRUE(Shown(pids::kType));
    EXPECT_TRUE(Greyed(pids::kNozzle));
    EXPECT_EQ(dialog.CurrentValues()[field::kWidth], L"400");
    EXPECT_EQ(dialog.CurrentValues()[field::kType], L"高圧");
    Picture("point-dialog-duct.png");
    // Choosing the round duct shows D instead.
    (void)host::Send(dialog.Item(pids::kDivision), host::msg::kComboSetCurSel, 1);
    // Setting the selection changes the control alone; ListChanged makes the dialog read it and
    // rebuild the lists below. Entry 1 is the round duct, after the rectangular one.
    dialog.ListChanged(pids::kDivision);
    EXPECT_EQ(dialog.CurrentValues()[field::kDivision], L"丸ダクト");
    EXPECT_TRUE(Hidden(pids::kWidth));
    EXPECT_TRUE(Shown(pids::kDiameter));
}

TEST_F(PointDialogTest, AnotherPointNumberLoadsThatPointAndWritesItsSettledValuesBack)
{
    // The second point has just a kind, a division and a height, so its diameter and usage further
    // down can come from nowhere but the cascade.
    PointValues second = Kind(L"ダクト", L"丸ダクト");
    second[field::kPointHeight] = L"1200";
    CPointCreateDlg& dialog = Open(Store({Kind(L"配管"), second}));
    (void)host::Send(dialog.Item(pids::kNumber), host::msg::kComboSetCurSel, 1);
    // List entries count from 0, so entry 1 is point number two.
    dialog.ListChanged(pids::kNumber);
    EXPECT_EQ(dialog.CurrentIndex(), 1);
    EXPECT_EQ(dialog.CurrentValues()[field::kKind], L"ダクト");
    EXPECT_EQ(dialog.CurrentValues()[field::kPointHeight], L"1200");
    PointStore back;
    // Handing the data back includes the values settled for the point on display, not just those
    // the user chose.
    dialog.GetPointData(back);
    ASSERT_EQ(back.working.size(), 2u);
    EXPECT_EQ(back.working[1][field::kDiameter], L"150") << "the settled value is stored";
    EXPECT_EQ(back.working[1][field::kUsage], L"給気");
    EXPECT_EQ(back.current, 1);
}

TEST_F(PointDialogTest, ElectricalEquipmentGreysTheAttributesAndRegistration)
{
    // The flag is set before the dialog opens, as the form is decided from it.
    State().electrical = true;
    (void)Open(Store({Kind(L"配管")}));
    for (int id : {pids::kKind, pids::kDivision, pids::kMaterial, pids::kRiser, pids::kNozzle,
                   pids::kRegister, pids::kNumber})
        EXPECT_TRUE(Greyed(id)) << id;
    // Creating, deleting and checking concern the points themselves, not their attributes, and so
    // stay usable.
    for (int id : {pids::kCreate, pids::kDelete, pids::kCheck})
        EXPECT_TRUE(Shown(id)) << id;
    Picture("point-dialog-electrical.png");
}

TEST_F(PointDialogTest, WithoutPointsOnlyCreateAndCheckAreUsable)
{
    // With no points the number list is empty and there is nothing to delete or register, so those
    // controls are greyed but not hidden.
    CPointCreateDlg& dialog = Open(Store({}));
    EXPECT_TRUE(Shown(pids::kCreate) && Shown(pids::kCheck));
    EXPECT_TRUE(Greyed(pids::kDelete) && Greyed(pids::kRegister) && Greyed(pids::kKind));
    EXPECT_EQ(host::Send(dialog.Item(pids::kNumber), host::msg::kComboGetCount), 0);
}

TEST_F(PointDialogTest, EachButtonEndsTheDialogWithItsCode)
{
    // One store serves all five rounds, since pressing a button ends the dialog without changing
    // the points.
    const PointStore store = Store({Kind(L"配管")});
    const std::pair<int, int> cases[] = {{pids::kCreate, 5},
                                         {pids::kDelete, 6},
                                         {pids::kCheck, 7},
                                         {pids::kRegister, 8},
                                         {host::kIdCancel, 2}};
    for (const auto& [button, code] : cases) {
        CPointCreateDlg dialog;
        dialog.SetPointData(store);
        // DoModal does not return until the dialog ends, so the press has to be waiting in the
        // queue beforehand.
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = pids::kResource, .controlId = button});
        EXPECT_EQ(dialog.DoModal(0), code) << button;
    }
}

}  // namespace
}  // namespace block3d::test

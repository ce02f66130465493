// The point-element page: which controls can be used in the idle and connection-point states,
// for a new part, for electrical equipment and in the batch job; W and H for rectangular ducts
// and D otherwise; choosing a point and editing its values; the end codes and what it hands back.
#include "AddIn/KXUserParts/pages/point_page.h"

#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <functional>
#include <map>

namespace kxup_test {
namespace {

namespace ids = kxup::point_page;

// Piping 給水 (鋼管: SGP with 15, 20, 25); ducts 角ダクト (一般 with types B and A, materials
// GI and SUS below B) and 丸ダクト (給気).
class PointPageTest : public UpFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up goes first, since the tables below are written under its parts
        // and system folders.
        UpFixture::SetUp();
        const fs::path pipe = PartsFolder() / "経路" / "配管";
        WriteCp932(pipe / "配管.odr", L"給水|1\r\n");
        WriteCp932(pipe / "給水" / "給水.odr", L"鋼管|1\r\n");
        WriteCp932(pipe / "給水" / "鋼管" / "鋼管.csv", L"a|b\r\n");
        WriteCp932(pipe / "給水" / "鋼管" / "材質定義.mtl", L"SGP|\r\n");
        // The rows of ThreePoints use the sizes 20 and 25, so both have to be in this size table
        // for their material SGP.
        WriteCp932(SystemFolder() / "材質" / "SGP-RT.csv", L"15|SGP|\r\n20|SGP|\r\n25|SGP|\r\n");
        const fs::path duct = PartsFolder() / "経路" / "ダクト";
        WriteCp932(duct / "ダクト.odr", L"角ダクト|1\r\n丸ダクト|2\r\n");
        WriteCp932(duct / "角ダクト" / "一般" / "一般.csv", L"a|b\r\n");
        WriteCp932(duct / "角ダクト" / "一般" / "一般.odr", L"A|2\r\nB|1\r\n");
        // The materials of a duct type are folders, not table lines. They stand below B alone,
        // which is why the duct row in ThreePoints has type B and why SUS can be chosen for it
        // later.
        fs::create_directories(duct / "角ダクト" / "一般" / "B" / "GI");
        fs::create_directories(duct / "角ダクト" / "一般" / "B" / "SUS");
        WriteCp932(duct / "丸ダクト" / "給気" / "給気.csv", L"a|b\r\n");
    }
    void TearDown() override
    {
        // The hook set in Run refers to that function's locals. Clearing it here as well covers a
        // run that was left before its own clearing line.
        host::SetModalDialogWaitHook({});
        UpFixture::TearDown();
    }

    // Three points: a pipe, a rectangular duct and a pipe.
    kxup::PointPageData ThreePoints(int connectionSwitch = 1)
    {
        // The page needs positions, ids and rows that run in parallel: index i is the same point
        // in each of them. With i = 2 the point stands at (200,0,0) and has the third row.
        kxup::PointPageData data;
        data.attributeEditing = 1;
        data.connectionSwitch = connectionSwitch;
        data.pointCount = 3;
        for (int i = 0; i < 3; ++i) {
            data.positions.push_back(host::Point3d(100.0 * i, 0, 0));
            data.ids.push_back(AddPoint(data.positions.back(), L"11"));
        }
        // Columns 5, 6 and 7 are width, height and diameter. A pipe carries its size in column 7
        // and "0" in the other two, the rectangular duct the other way round. Column 4 is the
        // material and column 9 is 有 or 無.
        data.rows = {
            {L"配管", L"給水", L"鋼管", L"", L"SGP", L"0", L"0", L"20", L"100", L"無"},
            {L"ダクト", L"角ダクト", L"一般", L"B", L"GI", L"500", L"300", L"0", L"1200", L"有"},
            {L"配管", L"給水", L"鋼管", L"", L"SGP", L"0", L"0", L"25", L"300", L"無"},
        };
        // This is a copy of the first row, matching a current index of 0. A test that starts on
        // another point has to set both currentIndex and current.
        data.current = data.rows[0];
        return data;
    }

    // Runs the page; look is called once while it is up, then the inputs go in.
    int Run(const kxup::PointPageData& data, int job, std::vector<host::InputEvent> inputs,
            const std::function<void(CUserPartsDlg6&)>& look = {}, int view = 1)
    {
        // The page is a member, not a local, so that a test can still ask it for GetPointData
        // after DoModal has returned.
        m_page = std::make_unique<CUserPartsDlg6>();
        m_page->SetPointData(data);
        m_page->SetView(view);
        bool looked = false;
        // The hook runs while the dialog waits for input, which can happen several times in one
        // run. The flag lets the first call through and is set before look is called, so a wait
        // caused by look itself returns at once and the inputs aren't queued twice.
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (looked)
                return;
            looked = true;
            // The cast holds because the dialog shown here is m_page, a CUserPartsDlg6.
            if (look)
                look(static_cast<CUserPartsDlg6&>(dialog));
            // The inputs are queued after look has finished, so look sees the page as it opened,
            // before any click has changed it.
            for (const host::InputEvent& input : inputs)
                host::InputQueue::Get().Push(input);
        });
        const int code = m_page->DoModal(job);
        // The lambda holds references to locals of this call, so the hook must be gone before they
        // are.
        host::SetModalDialogWaitHook({});
        // An input left over means that the page ended too early or did not take it. The queue is
        // shared, so a leftover would also reach the next page that runs.
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        return code;
    }
    static host::UiAction Click(int id)
    {
        return host::UiAction{.windowId = ids::kResource, .controlId = id};
    }
    static host::UiAction Choose(int id, const wchar_t* text)
    {
        // The entry is chosen by its text, so a test does not depend on the order in which a list
        // was filled.
        return host::UiAction{.windowId = ids::kResource,
                              .controlId = id,
                              .verb = host::UiVerb::Select,
                              .value = std::wstring(text)};
    }
    // "E" usable, "D" shown greyed, "H" hidden, for each id.
    static std::string States(const host::Dialog& page, std::initializer_list<int> controls)
    {
        // One letter is added per id, in the order given, so the expected strings are read by
        // position. Visibility is asked first: a hidden control gives H whether or not it is
        // enabled.
        std::string states;
        for (const int id : controls) {
            const host::WindowHandle item = page.Item(id);
            states += !item.IsVisible() ? 'H' : item.IsEnabled() ? 'E' : 'D';
        }
        return states;
    }
    static host::StringList Items(const CUserPartsDlg6& page, int id)
    {
        // The texts are copied out because the window's list can be read while the page is up, but
        // the expectations are checked after the run.
        host::StringList items;
        const host::ComboBox& combo = page.Combo(id);
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
    std::unique_ptr<CUserPartsDlg6> m_page;
};

// The order of these lists is part of the expectations, since States gives its letters in the same
// order. Adding or moving an id means changing the strings compared below.
constexpr std::initializer_list<int> kButtons = {ids::kCreate, ids::kDelete, ids::kShow,
                                                 ids::kRegister};
constexpr std::initializer_list<int> kAttributeCombos = {
    ids::kKindCombo,   ids::kDivisionCombo, ids::kPurposeCombo,
    ids::kTypeCombo,   ids::kMaterialCombo, ids::kWidthCombo,
    ids::kHeightCombo, ids::kDiameterCombo, ids::kRiserCombo};
// Width, height, diameter: "EEH" is the rectangular case and "HHE" the one with a diameter.
constexpr std::initializer_list<int> kSizes = {ids::kWidthCombo, ids::kHeightCombo,
                                               ids::kDiameterCombo};

TEST_F(PointPageTest, ANewPartCanOnlyCreateAndShowPoints)
{
    // No points, ids or rows are set, only the switches, which is how the page starts for a part
    // that has no connection point yet.
    kxup::PointPageData data;
    data.attributeEditing = 1;
    data.connectionSwitch = 1;
    std::string buttons, attributes, sizes;
    const fs::path picture = Folder() / "point-page-new.png";
    EXPECT_EQ(Run(data, kxup::kJobIndividual, {Click(host::kIdOk)},
                  [&](CUserPartsDlg6& page) {
                      buttons = States(page, kButtons);
                      attributes = States(page, kAttributeCombos);
                      sizes = States(page, kSizes);
                      // The picture has to be taken inside look, as the window exists only while
                      // DoModal is running.
                      EXPECT_EQ(host::RenderWindowToPng(page.Handle(), host::PathToText(picture)),
                                host::Status::Ok);
                  }),
              ids::kEndNext);
    // Read by position: create E, delete D, show E, register D. Deleting and registering need a
    // point to work on, and there is none.
    EXPECT_EQ(buttons, "EDED") << "作成, 削除, 確認, 属性登録";
    EXPECT_EQ(attributes, "DDDDDDDDD");
    EXPECT_EQ(sizes, "DDD");
    const kxup::PointPageData back = m_page->GetPointData();
    // With no points the index comes back as 0, so 0 alone does not tell that a first point
    // exists. The empty rows do.
    EXPECT_EQ(back.currentIndex, 0);
    EXPECT_EQ(back.connectionSwitch, 1);
    EXPECT_TRUE(back.rows.empty());
}

TEST_F(PointPageTest, ElectricalEquipmentEditsNoAttributes)
{
    // The switch is in the module's state, not in the page data, so it has to be set before Run
    // builds the page.
    kxup::ModuleState().electricalEquipment = 1;
    std::string attributes;
    std::vector<std::size_t> counts;
    host::StringList numbers;
    EXPECT_EQ(Run(ThreePoints(), kxup::kJobIndividual, {Click(ids::kDelete)},
                  [&](CUserPartsDlg6& page) {
                      // Eleven letters come out: nine attribute combos, then the register button
                      // and the number combo.
                      attributes = States(page, kAttributeCombos) +
                                   States(page, {ids::kRegister, ids::kNumberCombo});
                      for (const int id : kAttributeCombos)
                          counts.push_back(Items(page, id).size());
                      numbers = Items(page, ids::kNumberCombo);
                  }),
              ids::kEndDelete)
        << "points can still be deleted";
    EXPECT_EQ(attributes, "DDDDDDDDDDD");
    // The attribute combos are left unfilled and not merely greyed, although the rows passed in do
    // hold values. The number combo is greyed too, yet it lists its three points.
    EXPECT_EQ(counts, std::vector<std::size_t>(9, 0));
    EXPECT_EQ(numbers, (host::StringList{L"1", L"2", L"3"}));
}

TEST_F(PointPageTest, ARectangularDuctShowsWidthAndHeightOtherDuctsTheDiameter)
{
    kxup::PointPageData data = ThreePoints();
    // Index and current columns are moved together to the second point, the rectangular duct, so
    // that the page opens on it.
    data.currentIndex = 1;
    data.current = data.rows[1];
    std::string square, round;
    host::StringList widths;
    const fs::path picture = Folder() / "point-page-duct.png";
    // The single input changes the division and nothing closes the page by a button, so the end
    // code is not looked at.
    Run(data, kxup::kJobIndividual, {Choose(ids::kDivisionCombo, L"丸ダクト")},
        [&](CUserPartsDlg6& page) {
            square = States(page, kSizes) + States(page, {ids::kTypeCombo});
            widths = Items(page, ids::kWidthCombo);
            EXPECT_EQ(host::RenderWindowToPng(page.Handle(), host::PathToText(picture)),
                      host::Status::Ok);
        });
    // The page is still up after the choice; a second look through GetPointData.
    EXPECT_EQ(square, "EEHE");
    EXPECT_FALSE(widths.empty());
    // The new division is in the point's row straight after the choice, without a click on the
    // register button.
    EXPECT_EQ(m_page->GetPointData().rows[1][1], L"丸ダクト");

    // The first run left this local data as it was, so the round duct is set by hand. Its purpose
    // changes too, because 一般 exists below 角ダクト and 給気 below 丸ダクト.
    data.rows[1][1] = L"丸ダクト";
    data.rows[1][2] = L"給気";
    data.current = data.rows[1];
    Run(data, kxup::kJobIndividual, {Click(host::kIdCancel)},
        [&](CUserPartsDlg6& page) { round = States(page, kSizes); });
    EXPECT_EQ(round, "HHE");
}

TEST_F(PointPageTest, ChoosingAPointLoadsItsValuesAndEditsWriteThemBack)
{
    std::wstring kind, level;
    // Choosing "2" moves the index from 0 to 1 and loads the second row. The material chosen next
    // therefore goes into rows[1], and rows[0] keeps its SGP.
    EXPECT_EQ(Run(ThreePoints(), kxup::kJobIndividual,
                  {Choose(ids::kNumberCombo, L"2"), Choose(ids::kMaterialCombo, L"SUS"),
                   Click(ids::kRegister)},
                  {}),
              ids::kEndRegister);
    const kxup::PointPageData back = m_page->GetPointData();
    EXPECT_EQ(back.currentIndex, 1);
    // The number shown counts from 1 and the index from 0, so index 1 reads "2".
    EXPECT_EQ(m_page->PointNumberText(), L"2");
    EXPECT_EQ(back.current[0], L"ダクト");
    EXPECT_EQ(back.current[4], L"SUS");
    EXPECT_EQ(back.rows[1], (kxup::PointColumns{L"ダクト", L"角ダクト", L"一般", L"B", L"SUS",
                                                L"500", L"300", L"0", L"1200", L"有"}));
    EXPECT_EQ(back.rows[0][4], L"SGP") << "the other points stay";
}

TEST_F(PointPageTest, CreateDoesNothingWhileTheConnectionBoxIsUnchecked)
{
    // Greyed in the idle state; its command, were it to come, leaves the page up.
    std::string create;
    // The command is sent straight to the window, since a greyed button takes no click. Had it
    // ended the page, the code would not be kEndCancel and the queued cancel click would be left
    // in the queue.
    EXPECT_EQ(Run(ThreePoints(0), kxup::kJobIndividual, {Click(host::kIdCancel)},
                  [&](CUserPartsDlg6& page) {
                      create = States(page, {ids::kCreate});
                      (void)host::Send(
                          page.Handle(), host::msg::kCommand,
                          host::MakeWParam(ids::kCreate, host::notify::kButtonClicked));
                  }),
              ids::kEndCancel);
    EXPECT_EQ(create, "D");
    // Checking the box moves the page from idle to the connection-point state while it is up, so
    // the create click that follows is taken.
    EXPECT_EQ(Run(ThreePoints(0), kxup::kJobIndividual,
                  {Click(ids::kConnectionBox), Click(ids::kCreate)}),
              ids::kEndCreate);
    EXPECT_EQ(m_page->GetPointData().connectionSwitch, 1);
}

TEST_F(PointPageTest, CheckingTheOriginEndsThePageAndTheNextRunIsIdle)
{
    // No closing click is queued: checking the origin box ends the page by itself.
    EXPECT_EQ(Run(ThreePoints(), kxup::kJobIndividual, {Click(ids::kOriginBox)}), ids::kEndOrigin);
    kxup::PointPageData back = m_page->GetPointData();
    EXPECT_EQ(back.originSwitch, 1);
    // The run started with the connection switch at 1. Choosing the origin turns it off, so the
    // two switches are not on together here.
    EXPECT_EQ(back.connectionSwitch, 0);
    std::string buttons;
    // The start value -1 is neither checked nor unchecked, so the expectation of 0 can't be met
    // unless look has run.
    int originBox = -1;
    // The data handed back is fed in unchanged, as from one run to the next. The page drops
    // originSwitch 1 on opening, and with connectionSwitch 0 the four buttons are greyed.
    Run(back, kxup::kJobIndividual, {Click(host::kIdCancel)}, [&](CUserPartsDlg6& page) {
        buttons = States(page, kButtons);
        originBox =
            static_cast<int>(host::Send(page.Item(ids::kOriginBox), host::msg::kButtonGetCheck));
    });
    EXPECT_EQ(buttons, "DDDD");
    EXPECT_EQ(originBox, 0);
    EXPECT_EQ(m_page->GetPointData().originSwitch, 0);
}

TEST_F(PointPageTest, TheBatchJobCannotGoBackAndTakesPurposesWhileEditing)
{
    std::string batch, batchIdle, individual;
    // Nothing is queued and the end code is ignored, since the states on opening are what counts.
    Run(ThreePoints(), kxup::kJobBatch, {}, [&](CUserPartsDlg6& page) {
        batch = States(page, {ids::kBack, ids::kTakePurpose});
    });
    Run(ThreePoints(0), kxup::kJobBatch, {}, [&](CUserPartsDlg6& page) {
        batchIdle = States(page, {ids::kBack, ids::kTakePurpose});
    });
    Run(ThreePoints(), kxup::kJobIndividual, {}, [&](CUserPartsDlg6& page) {
        individual = States(page, {ids::kBack, ids::kTakePurpose});
    });
    // Back comes first, then the purpose button. The batch job greys Back in both states and
    // enables the purpose button only with the connection switch on. The individual job has Back
    // and hides the purpose button.
    EXPECT_EQ(batch, "DE");
    EXPECT_EQ(batchIdle, "DD");
    EXPECT_EQ(individual, "EH");
}

TEST_F(PointPageTest, EveryButtonEndsWithItsCode)
{
    // The codes are written as plain numbers on purpose of the comparison: changing the value of a
    // constant in the page's header fails here, while a comparison with the constant would still
    // pass.
    const std::map<int, int> codes = {{host::kIdOk, 1},  {host::kIdCancel, 2}, {ids::kBack, 3},
                                      {ids::kDelete, 6}, {ids::kShow, 7},      {ids::kRegister, 8}};
    // Each pass builds a new page from new data, so no click is affected by the one before it.
    for (const auto& [id, code] : codes)
        EXPECT_EQ(Run(ThreePoints(), kxup::kJobIndividual, {Click(id)}), code) << id;
    // The purpose button is hidden in the individual job, so its code has to be tried in the batch
    // job.
    EXPECT_EQ(Run(ThreePoints(), kxup::kJobBatch, {Click(ids::kTakePurpose)}), 9);
    // 0x1B is the Escape key. It has to give the same code as the cancel button.
    EXPECT_EQ(Run(ThreePoints(), kxup::kJobIndividual, {host::KeyPress{.virtualKey = 0x1B}}), 2);
}

TEST_F(PointPageTest, WithoutIdsThePageHandsBackOnlyItsSwitches)
{
    kxup::PointPageData data = ThreePoints();
    // The positions, rows and current columns are still filled in. Clearing the ids alone is
    // enough for the page to hand back none of them, while the count 3 and the index 2 pass
    // through.
    data.ids.clear();
    data.currentIndex = 2;
    Run(data, kxup::kJobIndividual, {Click(host::kIdOk)});
    const kxup::PointPageData back = m_page->GetPointData();
    EXPECT_EQ(back.pointCount, 3);
    EXPECT_EQ(back.currentIndex, 2);
    EXPECT_TRUE(back.rows.empty());
    EXPECT_TRUE(back.positions.empty());
    EXPECT_EQ(back.current, kxup::PointColumns{});
}

}  // namespace
}  // namespace kxup_test

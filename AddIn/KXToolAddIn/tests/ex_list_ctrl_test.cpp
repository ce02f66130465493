// The cell-typed list: the parent defines a clicked cell when asked, and the list opens the
// drop-down list or edit box it defined; the editors write back and tell the parent; row and
// cell colours; Tab stops at the last editable row; row colours move with their rows.
#include "AddIn/KXToolAddIn/controls/ex_list_ctrl.h"

#include "AddIn/KXToolAddIn/tests/control_window.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/custom_draw.h"
#include "host/ui/message.h"

#include <functional>

namespace {

using kxtool_test::MakeChild;

// Records the list's messages; defines the asked cell through onMoved.
class ListParent : public kxtool_test::ControlParent {
public:
    ~ListParent() override;
    // The range test relies on the list's message ids lying together from kDoubleClick to kClick,
    // with kCellMoved among them. onMoved runs inside the list's own send, so the cell definitions
    // it makes are in place when the list goes on to open an editor. Other messages, custom draw
    // notices included, go to the base class.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id >= CExListCtrl::kDoubleClick && m.id <= CExListCtrl::kClick) {
            seen.push_back(m.id);
            if (m.id == CExListCtrl::kCellMoved && onMoved)
                onMoved(*host::PointerFromParam<const ExListCellMove>(m.lParam));
            return 0;
        }
        return ControlParent::OnMessage(m);
    }
    // Message ids in order of arrival. They pile up over a test, so a test that counts after
    // earlier clicks clears them first.
    std::vector<host::MessageId> seen;
    // Left empty, the parent records the question but defines no cell.
    std::function<void(const ExListCellMove&)> onMoved;
};
ListParent::~ListParent() = default;

class ExListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create({.text = L"list",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 400, 200}}));
        ASSERT_TRUE(m_list.Bind(MakeChild(m_parent, host::kListViewClass.data(), 2001,
                                          host::style::kListViewReport, {0, 0, 400, 200})));
        m_list.InsertColumnEx(0, L"名称", 100);
        m_list.InsertColumnEx(1, L"数量", 100);
        m_list.InsertColumnEx(2, L"材質", 100);
        // The texts feed later cases: "1,234,567" has separators to strip, "sg" is a lower-case
        // beginning of a choice, and "XYZ" matches no choice.
        const wchar_t* rows[][3] = {
            {L"管", L"1,234,567", L"sg"}, {L"継手", L"12", L"XYZ"}, {L"弁", L"3", L""}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                m_list.InsertItemText(row, column, rows[row][column]);
    }
    void TearDown() override
    {
        // Destroying the parent takes the list window with it; pending messages are then drained
        // while m_list and m_parent still exist.
        m_parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    // Aims at the middle of a column, which works only with the 100-pixel columns of SetUp: column
    // 2 gives x = 250. The row must exist, because its rectangle is used unchecked.
    void Click(int row, int column)
    {
        const host::RectPx rect = *m_list.ItemRect(row);
        const int x = column * 100 + 50;
        host::Send(m_list.Handle(), host::msg::kLeftButtonDown, 0,
                   static_cast<host::LParam>(host::MakeWParam(
                       static_cast<unsigned>(x), static_cast<unsigned>(rect.top + 3))));
        host::Send(m_list.Handle(), host::msg::kLeftButtonUp, 0,
                   static_cast<host::LParam>(host::MakeWParam(
                       static_cast<unsigned>(x), static_cast<unsigned>(rect.top + 3))));
    }
    // Pumps after the key so that work the handler posts is finished before the caller checks the
    // result.
    void Key(host::WindowHandle window, host::WParam key)
    {
        host::Send(window, host::msg::kKeyDown, key);
        host::PumpUntilIdle();
    }
    int Seen(host::MessageId id) const
    {
        return static_cast<int>(std::count(m_parent.seen.begin(), m_parent.seen.end(), id));
    }
    // Needs an open combo editor, so callers check ComboEditor() or click a combo cell first. The
    // buffer holds 63 characters and the terminator, enough for the short choices used here.
    std::wstring ComboText() const
    {
        const host::WindowHandle box = m_list.ComboEditor()->Handle();
        const auto index = host::Send(box, host::msg::kComboGetCurSel);
        wchar_t text[64] = {};
        host::Send(box, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                   host::LParamFromPointer(text));
        return text;
    }

    ListParent m_parent;
    CExListCtrl m_list;
};

TEST_F(ExListCtrlTest, AClickDropsTheCellDefinitionsBeforeAskingTheParent)
{
    // One definition is on the cell to be clicked and one is elsewhere; the click must drop both.
    m_list.SetEditCell(0, 1);
    m_list.SetComboCell(1, 2, {L"A"});
    // Starts as true so that the check below also fails if the parent is never asked.
    bool definedWhenAsked = true;
    m_parent.onMoved = [&](const ExListCellMove& move) {
        definedWhenAsked = m_list.IsEditCell(0, 1) || m_list.IsComboCell(1, 2);
        EXPECT_EQ(move.newRow, 0);
        EXPECT_EQ(move.newColumn, 1);
    };
    Click(0, 1);
    EXPECT_EQ(Seen(CExListCtrl::kCellMoved), 1);
    EXPECT_FALSE(definedWhenAsked);
    EXPECT_EQ(m_list.EditEditor(), nullptr);  // the parent stayed silent
    int row = -1, column = -1;
    // The clicked cell becomes the current one even though no editor opened.
    m_list.GetCurrentCell(row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
}

TEST_F(ExListCtrlTest, AComboForEveryRowOfAColumnSelectsTheChoiceTheTextBeginsOrAddsIt)
{
    // Row -1 applies the choices to the whole column. Every click drops them, so the callback has
    // to supply them anew each time.
    m_parent.onMoved = [&](const ExListCellMove&) {
        m_list.SetComboCell(-1, 2, {L"SUS", L"SGP", L"", L"VP"});
    };
    Click(0, 2);
    ASSERT_NE(m_list.ComboEditor(), nullptr);
    const host::WindowHandle box = m_list.ComboEditor()->Handle();
    EXPECT_EQ(host::Send(box, host::msg::kComboGetCount), 3);  // the empty part is skipped
    EXPECT_EQ(ComboText(), L"SGP");                            // "sg" begins SGP, case ignored

    Click(1, 2);  // "XYZ" begins no choice
    // The three usable choices plus the cell's own "XYZ" make 4; without the added entry the
    // editor could not show the present text.
    EXPECT_EQ(host::Send(m_list.ComboEditor()->Handle(), host::msg::kComboGetCount), 4);
    EXPECT_EQ(ComboText(), L"XYZ");
}

TEST_F(ExListCtrlTest, TheEditBoxWritesBackAndTellsTheParentOnlyOfAChange)
{
    m_parent.onMoved = [&](const ExListCellMove& move) { m_list.SetEditCell(move.newRow, 1); };
    struct Case {
        host::WParam key;
        const wchar_t* typed;  // null: left as it is
        const wchar_t* cell;
        int changed;
        int ended;
    };
    // The cases share one cell, so their order matters: Esc and the plain Enter must leave "12"
    // standing before the last case turns it into "15".
    const Case cases[] = {
        {0x1B, L"99", L"12", 0, 1},    // Esc: unchanged, no change notice
        {0x0D, nullptr, L"12", 0, 1},  // Enter without a change
        {0x0D, L"15", L"15", 1, 1},    // Enter after typing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Clears what the previous case left, so the counts below cover one click and one key.
        m_parent.seen.clear();
        Click(1, 1);
        ASSERT_NE(m_list.EditEditor(), nullptr);
        const host::WindowHandle box = m_list.EditEditor()->Handle();
        EXPECT_TRUE(box.IsVisible());
        if (c.typed != nullptr)
            box.SetText(c.typed);
        Key(box, c.key);
        // The editor is hidden, not destroyed, which is why its handle can still be queried after
        // the key.
        EXPECT_FALSE(box.IsVisible());
        EXPECT_EQ(m_list.ItemText(1, 1), c.cell);
        // A change notice comes only when the text differs, while the end of editing is reported
        // in all three cases, Esc included.
        EXPECT_EQ(Seen(CExListCtrl::kCellChanged), c.changed);
        EXPECT_EQ(Seen(CExListCtrl::kEditingEnded), c.ended);
    }
}

TEST_F(ExListCtrlTest, AThousandsFormatIsStrippedForEditingAndStaysStripped)
{
    m_list.EnableAutoFormat(true);
    // The third argument picks the format to strip; with 1, the cell's "1,234,567" reaches the
    // edit box as "1234567".
    m_parent.onMoved = [&](const ExListCellMove& move) { m_list.SetEditCell(move.newRow, 1, 1); };
    Click(0, 1);
    ASSERT_NE(m_list.EditEditor(), nullptr);
    EXPECT_EQ(m_list.EditEditor()->Handle().Text(), L"1234567");
    // Enter writes the stripped text back although nothing was typed, so the cell loses its
    // separators without a change notice.
    Key(m_list.EditEditor()->Handle(), 0x0D);
    EXPECT_EQ(m_list.ItemText(0, 1), L"1234567");
    EXPECT_EQ(Seen(CExListCtrl::kCellChanged), 0);  // compared with the stripped text
    // Format 6 removes both the leading currency mark and the comma, whereas format 3 leaves the
    // comma in place.
    EXPECT_EQ(CExEdit::StripFormat(L"\\1,200", 6), L"1200");
    EXPECT_EQ(CExEdit::StripFormat(L"1,200", 3), L"1,200");
}

TEST_F(ExListCtrlTest, WithACellColourTheOtherCellsOfAColouredRowAreBlackOnWhite)
{
    const host::Rgb red{255, 0, 0};
    const host::Rgb yellow{255, 255, 0};
    m_list.SetRowColor(1, red, yellow);
    m_list.SetRowColor(1, yellow, red);  // updates the row's entry
    // Restores the first pair, so the draws below would expose the swapped colours if the second
    // call's entry were still in force.
    m_list.SetRowColor(1, red, yellow);
    // Each stage's record comes with the colours the stage before left (the row's).
    auto drawn = [&](unsigned stage, int column) {
        host::NotifyCustomDraw draw;
        if (stage == host::custom_draw::kSubItemPrePaint) {
            draw.textRgb = red;
            draw.backRgb = yellow;
        }
        // The notice is sent to the parent, where a list view's notices normally go, and the
        // colours are read back from the same record once the send returns.
        draw.header = {m_list.Handle(), 2001, host::notify::kCustomDraw};
        draw.drawStage = stage;
        draw.item = 1;
        draw.subItem = column;
        host::Send(m_parent.Handle(), host::msg::kNotify, 2001, host::LParamFromPointer(&draw));
        return std::pair{draw.textRgb, draw.backRgb};
    };
    EXPECT_EQ(drawn(host::custom_draw::kItemPrePaint, 0), (std::pair{red, yellow}));
    EXPECT_EQ(drawn(host::custom_draw::kSubItemPrePaint, 2), (std::pair{red, yellow}));
    // One coloured cell changes the rest of its row: column 2, red on yellow just above, is
    // expected black on white afterwards.
    m_list.SetCellColor(1, 1, yellow, red);
    EXPECT_EQ(drawn(host::custom_draw::kSubItemPrePaint, 1), (std::pair{yellow, red}));
    EXPECT_EQ(drawn(host::custom_draw::kSubItemPrePaint, 2),
              (std::pair{host::Rgb{0, 0, 0}, host::Rgb{255, 255, 255}}));
}

TEST_F(ExListCtrlTest, TabMovesToTheNextEditableRowAndDoesNothingOnTheLastOne)
{
    m_parent.onMoved = [&](const ExListCellMove&) {};
    m_list.SetEditCell(-1, 1);
    Click(0, 1);  // the click dropped the definition: define the column again
    m_list.SetEditCell(-1, 1);
    Key(m_list.Handle(), 0x09);
    int row = -1, column = -1;
    m_list.GetCurrentCell(row, column);
    EXPECT_EQ(row, 1);
    // Row 2 is the last row. The messages are cleared after selecting it, so the final count
    // covers the second Tab alone.
    m_list.SelectRow(2);
    m_parent.seen.clear();
    Key(m_list.Handle(), 0x09);
    m_list.GetCurrentCell(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(Seen(CExListCtrl::kCellMoved), 0);
}

TEST_F(ExListCtrlTest, RowColoursMoveWithInsertedAndRemovedRows)
{
    const host::Rgb blue{0, 0, 255};
    m_list.SetRowColor(0, blue, blue);
    m_list.SetRowColor(2, blue, blue);
    // Inserting at 1 leaves the colour of row 0 alone and moves that of row 2 to row 3.
    m_list.InsertRowText(1, 0, L"新しい行");
    auto rows = [&] {
        std::vector<int> r;
        for (const SColoredRow& entry : m_list.ColoredRows())
            r.push_back(entry.row);
        return r;
    };
    EXPECT_EQ(rows(), (std::vector<int>{0, 3}));
    // Drops the entry of row 0 and moves the later one up from 3 to 2, as though the row itself
    // had gone.
    m_list.RemoveRowColor(0);
    EXPECT_EQ(rows(), (std::vector<int>{2}));
    std::vector<int> selected;
    m_list.SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    m_list.SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    EXPECT_EQ(m_list.GetSelectedRows(selected), 2);
    // The rows come highest first, so a caller can delete them in this order without shifting the
    // ones still to come.
    EXPECT_EQ(selected, (std::vector<int>{2, 0}));
}

}  // namespace

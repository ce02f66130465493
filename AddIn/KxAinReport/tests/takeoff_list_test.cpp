// The take-off list as the dialog builds it from a tree: the titles its filter combo boxes
// offer, rows with subtotals and their quantities, the numbers kept by route-end symbols, and
// the sort by a column.
#include "AddIn/KxAinReport/ui/takeoff_list.h"

#include "AddIn/KxAinReport/app/strings.h"

#include <gtest/gtest.h>

#include <deque>

namespace kxreport {
namespace {

// The entry that stands for no filter. The list functions get it as an argument, and a filter text
// equal to it lets every title pass.
const std::wstring kAll = L"すべて";

// A tree built by path: each item goes under the seven titles given, nodes made on first use.
class TreeBuilder {
public:
    // The reference stays valid while more items are added, so a test can set count, length or
    // handle after the call. Equal names are not merged; each call appends a new item.
    TakeOffItem& Add(const std::array<const wchar_t*, kTakeOffLevels>& titles,
                     const std::wstring& name)
    {
        TakeOffGroup** level = &m_root;
        TakeOffGroup* node = nullptr;
        for (const wchar_t* title : titles) {
            node = Child(level, title);
            level = &node->firstChild;
        }
        TakeOffItem& item = m_items.emplace_back();
        item.name = name;
        item.unit = L"個";
        item.count = 1;
        TakeOffItem** link = &node->firstItem;
        while (*link != nullptr)
            link = &(*link)->next;
        *link = &item;
        return item;
    }
    const TakeOffGroup* Root() const { return m_root; }

private:
    // Returns the sibling with this title or appends a new one at the end, which keeps the order
    // of first use that the expected lists rely on. It also works on a null first link.
    TakeOffGroup* Child(TakeOffGroup** first, const wchar_t* title)
    {
        TakeOffGroup** link = first;
        for (; *link != nullptr; link = &(*link)->next)
            if ((*link)->title == title)
                return *link;
        TakeOffGroup& node = m_groups.emplace_back();
        node.title = title;
        *link = &node;
        return &node;
    }
    TakeOffGroup* m_root = nullptr;
    // The tree is linked by raw pointers into these containers. A deque does not move its elements
    // when it grows at the end; a vector would, and would leave the links dangling.
    std::deque<TakeOffGroup> m_groups;
    std::deque<TakeOffItem> m_items;
};

class TakeOffListTest : public ::testing::Test {
protected:
    static FilterTexts AllFilters()
    {
        FilterTexts all;
        all.fill(kAll);
        return all;
    }
    static std::vector<std::wstring> Column(const std::vector<TakeOffListRow>& rows, int column)
    {
        std::vector<std::wstring> cells;
        for (const TakeOffListRow& row : rows)
            cells.push_back(row.cells[static_cast<std::size_t>(column)]);
        return cells;
    }
    // The test framework makes a new fixture object for each test, so every test starts with an
    // empty tree.
    TreeBuilder tree;
};

using Titles = std::vector<std::wstring>;

TEST_F(TakeOffListTest, ALevelThreeTitleRefillsTheComboBoxesBelowFromEveryNodeOfThatTitle)
{
    // 配管 appears at level 3 under two different level-1 titles.
    tree.Add({L"電気", L"幹線", L"配管", L"1F東", L"x", L"細目A", L"共通A"}, L"PF管");
    tree.Add({L"電気", L"幹線", L"配線", L"1F西", L"x", L"細目B", L"共通B"}, L"IV線");
    tree.Add({L"衛生", L"給水", L"配管", L"1F西", L"x", L"細目C", L"共通C"}, L"VP管");

    FilterTexts chosen = AllFilters();
    chosen[0] = L"電気";  // whatever 211 and 213 show, they do not narrow the refill
    chosen[1] = L"幹線";
    chosen[2] = L"配管";
    // The sender is counted from 1 while the arrays are indexed from 0: sender 3 is chosen[2], and
    // the refilled boxes are indexes 3 to 6.
    const auto titles = CollectFilterTitles(tree.Root(), 3, chosen, kAll);
    EXPECT_TRUE(titles[0].empty() && titles[1].empty() && titles[2].empty())
        << "the sender and the combo boxes above keep their items";
    EXPECT_EQ(titles[3], (Titles{L"1F東", L"1F西"}));
    // The indexes part from the tree levels here. Level 5, the "x" in these paths, has no box, so
    // index 4 holds level 6, index 5 holds level 7 and index 6 holds the item names.
    EXPECT_EQ(titles[4], (Titles{L"細目A", L"細目C"}));
    EXPECT_EQ(titles[5], (Titles{L"共通A", L"共通C"}));
    EXPECT_EQ(titles[6], (Titles{L"PF管", L"VP管"}));

    chosen[2] = kAll;
    const auto all = CollectFilterTitles(tree.Root(), 3, chosen, kAll);
    EXPECT_EQ(all[3], (Titles{L"1F東", L"1F西"}));
    EXPECT_EQ(all[6], (Titles{L"PF管", L"IV線", L"VP管"})) << "すべて: every name, once each";

    // Sender 0 is the first filling, when no box has been used yet, and gives titles for the top
    // boxes too.
    const auto start = CollectFilterTitles(tree.Root(), 0, AllFilters(), kAll);
    EXPECT_EQ(start[0], (Titles{L"電気", L"衛生"}));
    EXPECT_EQ(start[2], (Titles{L"配管", L"配線"}));
    EXPECT_TRUE(CollectFilterTitles(tree.Root(), 7, chosen, kAll)[6].empty()) << "no such level";
}

TEST_F(TakeOffListTest, EqualNeighboursShareOneSubtotalAndADifferentItemGetsItsOwn)
{
    const std::array<const wchar_t*, kTakeOffLevels> path{L"A", L"B", L"C", L"D", L"E", L"F",
                                                          L"G"};
    TakeOffItem& first = tree.Add(path, L"ボックス");
    first.count = 2;
    first.handleLow = 0x10;
    TakeOffItem& second = tree.Add(path, L"ボックス");
    // The subtotal adds magnitudes as well: 2 and -3 give 5, not -1.
    second.count = -3;  // counts are shown as magnitudes
    second.handleLow = 0x11;
    TakeOffItem& third = tree.Add(path, L"カバー");
    third.count = 1;
    third.handleLow = 0x12;
    third.handleHigh = 1;

    // With an empty callback no number is reused, so the items are numbered 1, 2, 3 straight
    // through and the subtotals between them are skipped.
    const auto rows = BuildTakeOffRows(tree.Root(), AllFilters(), kAll, {});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Column(rows, 0), (Titles{L"1", L"2", L"", L"3", L""}))
        << "subtotal rows take no number";
    EXPECT_EQ(Column(rows, 1), (Titles{L"ボックス", L"ボックス", L"小計", L"カバー", L"小計"}));
    EXPECT_EQ(Column(rows, 8), (Titles{L"2", L"3", L"5", L"1", L"1"}));
    EXPECT_EQ(Column(rows, 9), (Titles{L"個", L"個", L"個", L"個", L"個"}));
    EXPECT_EQ(rows[0].handle, L"16");
    // High half 1 and low half 0x12 make 4294967296 + 18. Leaving out the high half would give 18.
    EXPECT_EQ(rows[3].handle, L"4294967314") << "the whole handle, high half included";
    EXPECT_TRUE(rows[2].handle.empty() && rows[2].number.empty());
}

TEST_F(TakeOffListTest, LengthsShowInMetresRoundedUpFromAHundredthLessAHundredthOfAMillimetre)
{
    struct Case {
        // 1231 mm is 1.231 m and goes up to 1.24, while the 0.05 mm above 1230 is too little to
        // count and stays at 1.23. A negative length loses its sign.
        double millimetres;
        const wchar_t* shown;
    } cases[] = {{1231, L"1.24"}, {1230, L"1.23"}, {1230.05, L"1.23"}, {-2500, L"2.50"},
                 {0, L"0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millimetres);
        EXPECT_EQ(MetresText(c.millimetres), c.shown);
    }
    const std::array<const wchar_t*, kTakeOffLevels> path{L"A", L"B", L"C", L"D", L"E", L"F",
                                                          L"G"};
    for (const double length : {1231.0, 1230.0}) {
        TakeOffItem& pipe = tree.Add(path, L"VP管");
        // The flag makes the row show the length instead of the count and puts m in place of 個.
        // The two pipes differ in length and still share one subtotal, so length does not part
        // neighbours.
        pipe.lengthFlag = 1;
        pipe.length = length;
        pipe.mark = TakeOffMark::VerticalRoute;
    }
    const auto rows = BuildTakeOffRows(tree.Root(), AllFilters(), kAll, {});
    EXPECT_EQ(Column(rows, 8), (Titles{L"1.24", L"1.23", L"2.47"})) << "the shown values summed";
    EXPECT_EQ(Column(rows, 9), (Titles{L"m", L"m", L"m"}));
    EXPECT_EQ(Column(rows, 10), (Titles{L"○", L"○", L""}));
}

TEST_F(TakeOffListTest, FiltersPassOnlyTheirTitlesAndAKeptNumberIsReused)
{
    tree.Add({L"電気", L"幹線", L"配管", L"1F", L"x", L"細目", L"共通"}, L"PF管").handleLow = 5;
    tree.Add({L"電気", L"幹線", L"配管", L"2F", L"x", L"細目", L"共通"}, L"PF管").handleLow = 5;
    tree.Add({L"電気", L"幹線", L"配管", L"2F", L"y", L"細目", L"共通"}, L"CD管").handleLow = 6;

    // The second meeting of handle 5 keeps the first row's number.
    const KeptNumber kept = [](const TakeOffItem& item, const std::vector<TakeOffListRow>& rows) {
        // Looks for the handle among the rows built so far. Subtotal rows have an empty handle and
        // do not match, which matters because stoi would throw on their empty number. Returning 0
        // asks for a new number.
        for (const TakeOffListRow& row : rows)
            if (row.handle == ItemHandleText(item))
                return std::stoi(row.number);
        return 0;
    };
    auto rows = BuildTakeOffRows(tree.Root(), AllFilters(), kAll, kept);
    // A reused number does not use up the counter, so CD管 gets 2 and not 3. The two PF管 lie under
    // 1F and 2F, and each has its own subtotal despite the equal name and handle.
    EXPECT_EQ(Column(rows, 0), (Titles{L"1", L"", L"1", L"", L"2", L""}));

    FilterTexts upstairs = AllFilters();
    upstairs[3] = L"2F";
    rows = BuildTakeOffRows(tree.Root(), upstairs, kAll, {});
    EXPECT_EQ(Column(rows, 1), (Titles{L"PF管", L"小計", L"CD管", L"小計"}));
    // The last filter is compared with the item name and not with a tree title, and it works
    // together with the 2F filter still set.
    upstairs[6] = L"CD管";
    rows = BuildTakeOffRows(tree.Root(), upstairs, kAll, {});
    EXPECT_EQ(Column(rows, 1), (Titles{L"CD管", L"小計"}));
    EXPECT_TRUE(BuildTakeOffRows(nullptr, AllFilters(), kAll, {}).empty());
}

TEST_F(TakeOffListTest, SortingComparesTextsAndKeepsEachRowsHandleAndNumber)
{
    std::vector<TakeOffListRow> rows(3);
    const wchar_t* names[] = {L"B", L"C", L"A"};
    const wchar_t* quantities[] = {L"10", L"9", L"100"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].cells[1] = names[i];
        rows[i].cells[8] = quantities[i];
        // Handle and number are kept beside the cells, so they show whether whole rows are moved
        // or only the sorted column.
        rows[i].handle = std::to_wstring(100 + i);
        rows[i].number = std::to_wstring(i + 1);
    }
    // Direction -1 is descending and 1 ascending. C was the second row, so it must arrive first
    // with handle 101 and number 2.
    SortTakeOffRows(rows, 1, -1);
    EXPECT_EQ(Column(rows, 1), (Titles{L"C", L"B", L"A"}));
    EXPECT_EQ(rows[0].handle, L"101");
    EXPECT_EQ(rows[0].number, L"2");
    SortTakeOffRows(rows, 8, 1);
    // As text, 10 comes before 100 and both before 9, because the first characters decide. The row
    // with 9 is C again, hence handle 101 in the last place.
    EXPECT_EQ(Column(rows, 8), (Titles{L"10", L"100", L"9"})) << "numbers compare as text";
    EXPECT_EQ(rows[2].handle, L"101");
}

}  // namespace
}  // namespace kxreport

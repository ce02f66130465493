// Outlet and exposed boxes counted into take-off line items and filed under "ボックス類".
#include "tarvo/ui/takeoff/box_counting.h"

#include "route_drawing_fixture.h"

#include "host/base/text.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "host/base/text_file.h"

namespace tarvo::testing {
namespace {

// Box parts are drawn with chosen attributes, counted by Report_AddBoxItem into one line per kind,
// and the lines then moved by Report_MergeBoxGroup into a group of their own. The tests follow
// that path: counting, the trace it leaves in the log, the move into the groups of one entry, and
// Report_MergeBoxes, which does the same over whole areas but not for every category.
class BoxCountingTest : public RouteDrawingTest {
protected:
    // A null name or installation leaves the attribute out, which is a different case from an
    // attribute with an empty value.
    host::ObjectId Box(const wchar_t* name, const wchar_t* installation, const wchar_t* note)
    {
        std::vector<std::pair<std::wstring, std::wstring>> attributes{{L"S315", note}};
        if (name != nullptr)
            attributes.push_back({L"S453", name});
        if (installation != nullptr)
            attributes.push_back({L"S302", installation});
        return builder->PartAt(L"KK-BOX", {0, 0, 0}, {{0, 0, 0}}, 0, attributes);
    }
};

TEST_F(BoxCountingTest, BoxesBecomeOneItemPerKindInNameOrder)
{
    struct Expected {
        const wchar_t* name;
        int code;
        int count;
        const wchar_t* boxName;
        const wchar_t* note;
    };
    struct Case {
        const char* what;
        std::vector<host::ObjectId> parts;
        std::vector<Expected> items;
    };
    // The boxes are drawn while this table is filled, so they all stand in one drawing; a case
    // counts just the parts it hands over. A box without an installation value counts as an outlet
    // box, as B-2 shows.
    const Case cases[] = {
        {"two outlet boxes keep the first one's name and note",
         {Box(L"B-1", L"隠蔽", L"first"), Box(L"B-2", nullptr, L"second")},
         {{L"アウトレットボックス", 9001, 2, L"B-1", L"first"}}},
        {"an exposed box sorts after an outlet box",
         {Box(L"B-3", L"露出", L"open"), Box(L"B-4", L"隠蔽", L"hidden")},
         {{L"アウトレットボックス", 9001, 1, L"B-4", L"hidden"},
          {L"露出ボックス", 9002, 1, L"B-3", L"open"}}},
        {"boxes without a box name are not counted",
         {Box(L"-", nullptr, L""), Box(L"－", nullptr, L""), Box(nullptr, nullptr, L"")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuantityItems items;
        for (const host::ObjectId part : c.parts)
            (void)Report_AddBoxItem(items, part);
        // Checked fatally, because the loop below indexes the expected items by the same position.
        ASSERT_EQ(items.size(), c.items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->name, c.items[i].name);
            // The codes give the order: B-3 is added first but has 9002, so the outlet line with
            // 9001 stands before it.
            EXPECT_EQ(items[i]->sortOrder, c.items[i].code);
            EXPECT_EQ(items[i]->count, c.items[i].count);
            EXPECT_EQ(items[i]->columns[1][0], c.items[i].boxName);
            EXPECT_EQ(items[i]->remark, c.items[i].note);
            EXPECT_EQ(items[i]->unit, L"個");
            EXPECT_EQ(items[i]->quantityMode, 0);
            EXPECT_EQ(items[i]->quantity, 0);
            EXPECT_TRUE(items[i]->owner.IsNull());
        }
    }
}

TEST_F(BoxCountingTest, TraceShowsTheValuesReadInTheLog)
{
    // Tracing needs both a log file and a level above 0; with either one missing the log would
    // hold no trace lines.
    TakeOff().logFile = host::PathToText(Root() / "boxes.log");
    TakeOff().traceLevel = 1;
    // Put into the table directly, so no definition file is needed to turn B-9 into its display
    // text.
    TakeOff().attributeParameters = {{L"S453", L"B-9", L"中型四角"}};
    QuantityItems items;
    (void)Report_AddBoxItem(items, Box(L"B-9", L"露出", L""));
    host::TextFile file;
    ASSERT_EQ(file.Open(TakeOff().logFile, L"r"), host::Status::Ok);
    std::wstring text;
    // The line ends are kept, as the texts looked for below end in one.
    while (const auto line = file.ReadLine(true))
        text += *line;
    for (const wchar_t* line : {L"ボックス名称ID=[B-9]\n", L"名称=[中型四角]\n", L"接地区分=[露出]\n"})
        EXPECT_NE(text.find(line), std::wstring::npos) << host::ToUtf8(line);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->columns[1][0], L"中型四角") << "the display text of the box name";
}

TEST_F(BoxCountingTest, BoxLinesMoveIntoTheBoxGroupOfTheirCategoryEntry)
{
    QuantityItems boxes;
    (void)Report_AddBoxItem(boxes, Box(L"B-1", nullptr, L""));
    (void)Report_AddBoxItem(boxes, Box(L"B-2", L"露出", L""));

    MidGroups none;
    (void)Report_MergeBoxGroup(none, boxes);
    EXPECT_TRUE(none.empty()) << "an empty group list gets no box group";
    EXPECT_EQ(boxes.size(), 2u);

    MidGroups groups;
    groups.push_back(std::make_unique<StMidGroup>());
    groups[0]->code = L"E010";
    QuantityItems empty;
    (void)Report_MergeBoxGroup(groups, empty);
    EXPECT_EQ(groups.size(), 1u) << "no box lines, no group";
    (void)Report_MergeBoxGroup(groups, boxes);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1]->name, L"ボックス類");
    EXPECT_EQ(groups[1]->code, L"");
    EXPECT_EQ(groups[1]->items.size(), 2u);
    // The lines are moved, not copied, so the same list can be filled and merged again without
    // counting a box twice.
    EXPECT_TRUE(boxes.empty());
    (void)Report_AddBoxItem(boxes, Box(L"B-3", nullptr, L""));
    (void)Report_MergeBoxGroup(groups, boxes);
    ASSERT_EQ(groups.size(), 2u) << "the group exists: the lines join it";
    // B-3 is an outlet box like B-1 and still makes a third line: the merge appends lines and does
    // not add up their counts.
    EXPECT_EQ(groups[1]->items.size(), 3u);
}

TEST_F(BoxCountingTest, OnlyTheElectricalCategoriesReportTheirBoxes)
{
    ReportAreas areas;
    areas.push_back(std::make_unique<StReportArea>());
    for (std::size_t slot : {std::size_t{0}, std::size_t{2}}) {
        auto entry = std::make_unique<StWorkGroup>();
        // One group is needed in both entries, since an empty group list gets no box group; the
        // slot is then the one thing that differs.
        entry->groups.push_back(std::make_unique<StMidGroup>());
        (void)Report_AddBoxItem(entry->boxes, Box(L"B-5", nullptr, L""));
        areas[0]->categories[slot].push_back(std::move(entry));
    }
    (void)Report_MergeBoxes(areas);
    EXPECT_EQ(areas[0]->categories[0][0]->groups.size(), 2u);
    EXPECT_EQ(areas[0]->categories[2][0]->groups.size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing

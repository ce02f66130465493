// Outlet and exposed boxes counted into take-off line items and filed under "ボックス類".
#include "tarvo/common/box_counting.h"

#include "route_drawing_fixture.h"

#include "host/base/text.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

// Places box parts whose attributes decide whether and how AddBoxItem counts them.
class BoxCountingTest : public RouteDrawingTest {
protected:
    // S315 carries the note, S453 the box name and S302 the installation. A null name or
    // installation leaves the attribute out altogether, which differs from passing a placeholder
    // such as "-".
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
    // A box without an installation counts as an outlet box, like one marked 隠蔽. In the second
    // case the exposed box is added first yet comes second, because the items are ordered by name.
    // In the third, a half-width dash, a full-width dash and a missing attribute each mean no box
    // name.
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
            AddBoxItem(items, part);
        // The loop indexes both lists with one counter, so the sizes must agree before it starts.
        ASSERT_EQ(items.size(), c.items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->name, c.items[i].name);
            EXPECT_EQ(items[i]->code, c.items[i].code);
            EXPECT_EQ(items[i]->count, c.items[i].count);
            EXPECT_EQ(items[i]->columns[2][0], c.items[i].boxName);
            EXPECT_EQ(items[i]->note, c.items[i].note);
            // These four values are the same for both kinds: the number of boxes is kept in count,
            // while quantity stays 0.
            EXPECT_EQ(items[i]->unit, L"個");
            EXPECT_EQ(items[i]->flag, 0);
            EXPECT_EQ(items[i]->quantity, 0);
            EXPECT_EQ(items[i]->owner, nullptr);
        }
    }
}

TEST_F(BoxCountingTest, TraceShowsTheValuesRead)
{
    QuantityItems items;
    // The transcript is shared, so it is cleared to make sure that the text found below comes from
    // this call.
    host::Transcript::Get().Clear();
    // The last argument turns the trace on; the other calls leave it at its default.
    AddBoxItem(items, Box(L"B-9", L"露出", L""), true);
    const std::wstring text = host::Transcript::Get().Text();
    for (const wchar_t* line : {L"ボックス名称ID=[B-9]", L"名称=[B-9]", L"接地区分=[露出]"})
        EXPECT_NE(text.find(line), std::wstring::npos) << host::ToUtf8(line);
}

TEST_F(BoxCountingTest, BoxItemsAreFiledUnderTheirGroup)
{
    // The groups hold plain pointers to the items this list owns, so it has to outlive them.
    QuantityItems boxes;
    AddBoxItem(boxes, Box(L"B-1", nullptr, L""));
    AddBoxItem(boxes, Box(L"B-2", L"露出", L""));

    std::vector<QuantityGroup> none;
    FileBoxItems(none, boxes);
    EXPECT_TRUE(none.empty()) << "an empty group list is not filed";

    std::vector<QuantityGroup> groups{{L"配線", {}}};
    FileBoxItems(groups, QuantityItems{});
    EXPECT_EQ(groups.size(), 1u) << "no box items, nothing filed";
    FileBoxItems(groups, boxes);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1].name, L"ボックス類");
    EXPECT_EQ(groups[1].items, (std::vector<StQuantityItem*>{boxes[0].get(), boxes[1].get()}));
    // Filing does not look for items already present: the same two pointers are added once more,
    // making 2 + 2 = 4.
    FileBoxItems(groups, boxes);
    ASSERT_EQ(groups.size(), 2u) << "the group exists: the items join it";
    EXPECT_EQ(groups[1].items.size(), 4u);

    QuantityReport report;
    report.trace = true;
    // The first section has no floors, so the walk over the report must also cope with a section
    // that offers nothing to file.
    report.sections.resize(2);
    report.sections[1].floors.resize(1);
    // The floor needs a group beforehand, since an empty group list is left as it is.
    report.sections[1].floors[0].groups = {{L"配線", {}}};
    AddBoxItem(report.sections[1].floors[0].boxItems, Box(L"B-5", nullptr, L""));
    host::Transcript::Get().Clear();
    FileBoxItemsOfReport(report);
    ASSERT_EQ(report.sections[1].floors[0].groups.size(), 2u);
    EXPECT_EQ(report.sections[1].floors[0].groups[1].items.size(), 1u);
    EXPECT_NE(host::Transcript::Get().Text().find(L" iSize1=2"), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing

// The alike index finds, for each part, the line a scan of every line finds: parts whose values
// are written differently, by text, with entries missing, and the first part's type deciding.
#include "tarvo/ui/takeoff/part_reads.h"
#include "tarvo/ui/takeoff/report_tree.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "route_drawing_fixture.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A part's KX_ATTR elements after the header: "id|value|type|".
using Record = std::vector<std::wstring>;

// Sorts the same parts into take-off lines in two ways and expects one result. ScannedLines
// compares a part with the lines in turn and serves as the reference; MergedLines leaves the
// choice to Report_MergeIntoExisting. Part writes the attribute records straight into the drawing,
// so types, repeated ids and a missing record can be set at will. The merge runs once with the
// run's reads kept and once without, and must agree with the scan in order, owner and count.
class AlikeIndexTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        Report_FreeTree();
        RouteDrawingTest::TearDown();
    }
    // A part with the record (none when the record is null), its header counting the elements.
    host::ObjectId Part(const Record* record)
    {
        const host::ObjectId part = builder->PartAt(L"KK-P", {0, 0, 0}, {{0, 0, 0}}, 0, {});
        if (record == nullptr) {
            EXPECT_EQ(hostutil::RemoveXData(part, kxcomn::kAttributeApp),
                      hostutil::XDataWrite::Written);
            return part;
        }
        // Four entries give the header 4|KK-P|1|, so a case with one entry more differs in its
        // header as well.
        host::StringList elements{std::to_wstring(record->size()) + L"|KK-P|1|"};
        elements.insert(elements.end(), record->begin(), record->end());
        EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, elements),
                  hostutil::XDataWrite::Written);
        return part;
    }
};

// Copied out of the items, so a result outlives its item list; a null owner marks the line of no
// part.
struct Line {
    host::ObjectId owner;
    int count;
};

std::unique_ptr<StQuantityItem> LineOf(host::ObjectId owner)
{
    // The count keeps its default in both builders, so a difference in counts can only come from
    // the merging.
    auto line = std::make_unique<StQuantityItem>();
    line->owner = owner;
    return line;
}

// The lines the parts make, each part counted on the first line whose first part it is alike
// to, found by comparing it with every line in turn; a line of no part (a bend count) is put
// in at the head after the second part.
std::vector<Line> ScannedLines(const std::vector<host::ObjectId>& parts)
{
    QuantityItems items;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        CAttributeData attributes;
        host::StringList elements;
        StQuantityItem* found = nullptr;
        // A part whose record cannot be read is compared with nothing and starts a line of its
        // own, so two such parts make two lines.
        if (attributes.GetExtensionElementData(parts[i], elements) == 0)
            for (const auto& item : items)
                if (!item->owner.IsNull() && Report_SameAttributes(item->owner, elements)) {
                    // A part alike to two lines counts on the earlier one, so the search ends at
                    // the first match.
                    found = item.get();
                    break;
                }
        if (found != nullptr)
            ++found->count;
        else
            items.push_back(LineOf(parts[i]));
        // A line put in at the head moves the others one place back; a merge that relied on
        // remembered places would then count on the wrong line.
        if (i == 1)
            items.insert(items.begin(), LineOf({}));
    }
    std::vector<Line> lines;
    for (const auto& item : items)
        lines.push_back({item->owner, item->count});
    return lines;
}

// The same through Report_MergeIntoExisting.
std::vector<Line> MergedLines(const std::vector<host::ObjectId>& parts)
{
    QuantityItems items;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // 1 means counted on an existing line. The test itself pushes the new line, so the merge
        // has to notice lines added between its calls.
        if (Report_MergeIntoExisting(items, parts[i], 0) != 1)
            items.push_back(LineOf(parts[i]));
        if (i == 1)
            items.insert(items.begin(), LineOf({}));
    }
    std::vector<Line> lines;
    for (const auto& item : items)
        lines.push_back({item->owner, item->count});
    return lines;
}

TEST_F(AlikeIndexTest, EveryPartCountsOnTheLineAScanOfAllLinesFinds)
{
    struct Case { const char* what; Record record; bool unreadable = false; };
    // Order matters, since a part can join only a line begun before it. Among the parts with S130
    // c, 1 by type 4 is not the text 1.0 and begins a line; 1.0 typed 4 then fits both and belongs
    // to the text line, the earlier one.
    const Case cases[] = {
        {"a first part", {L"S120|1|4|", L"S121|50|6|", L"S130|a|0|", L"S304|100|1|"}},
        {"1.0 is 1 by type 4", {L"S120|1.0|4|", L"S121|50|6|", L"S130|a|0|", L"S304|7|1|"}},
        {"50.0 is 50 by type 6", {L"S120|1|4|", L"S121|50.0|6|", L"S130|a|0|", L"S304|0|1|"}},
        {"50.5 is not", {L"S120|1|4|", L"S121|50.5|6|", L"S130|a|0|", L"S304|0|1|"}},
        {"a text with a blank differs", {L"S120|1|4|", L"S121|50|6|", L"S130|a |0|", L"S304|0|1|"}},
        {"a missing entry puts no condition",
         {L"S120|1|4|", L"S121|50|6|", L"S999|x|0|", L"S304|0|1|"}},
        {"the owner's type decides: 1 by type 4 is 1.9",
         {L"S120|1.9|0|", L"S121|50|6|", L"S130|a|0|", L"S304|0|1|"}},
        {"one entry more", {L"S120|1|4|", L"S121|50|6|", L"S130|a|0|", L"S304|0|1|", L"S140|b|0|"}},
        {"a repeated id must agree each time",
         {L"S120|1|4|", L"S120|2|4|", L"S121|50|6|", L"S304|0|1|"}},
        {"text 1.5 first", {L"S120|1.5|0|", L"S121|50|6|", L"S130|b|0|", L"S304|0|1|"}},
        {"1.50 by the owner's text type is new",
         {L"S120|1.50|6|", L"S121|50|6|", L"S130|b|0|", L"S304|0|1|"}},
        {"1.5 typed 6 is the text line's",
         {L"S120|1.5|6|", L"S121|50|6|", L"S130|b|0|", L"S304|0|1|"}},
        {"7 by type 4", {L"S120|7|4|", L"S121|60|6|", L"S130|c|0|", L"S304|0|1|"}},
        {"text 1.0 of another shape", {L"S120|1.0|0|", L"S121|60|6|", L"S130|c|0|", L"S304|0|1|"}},
        {"1 by type 4 again, after it", {L"S120|1|4|", L"S121|60|6|", L"S130|c|0|", L"S304|0|1|"}},
        {"1.0 typed 4: the earlier line of the other shape",
         {L"S120|1.0|4|", L"S121|60|6|", L"S130|c|0|", L"S304|0|1|"}},
        {"0 is -0 by type 6", {L"S120|1|4|", L"S121|0|6|", L"S130|d|0|", L"S304|0|1|"}},
        {"-0.0", {L"S120|1|4|", L"S121|-0.0|6|", L"S130|d|0|", L"S304|0|1|"}},
        {"quantities never decide", {L"S120|1|4|", L"S121|50|6|", L"S130|a|0|", L"S304|9|1|"}},
        {"a part without a record", {}, true},
        {"a part without a record again", {}, true},
        {"the first part once more", {L"S120|1|4|", L"S121|50|6|", L"S130|a|0|", L"S304|1|1|"}},
    };
    std::vector<host::ObjectId> parts;
    for (const Case& c : cases)
        parts.push_back(Part(c.unreadable ? nullptr : &c.record));
    const std::vector<Line> scanned = ScannedLines(parts);
    ASSERT_LT(scanned.size(), parts.size()) << "some parts share a line";

    for (const bool caches : {true, false}) {
        SCOPED_TRACE(caches ? "the run keeps its reads: through the index" : "read afresh");
        // Set before kept is made, because reads are kept only while the caches are on; kept ends
        // with this pass of the loop.
        TakeOff().useCaches = caches;
        const TakeOffPartReadsKept kept;
        const std::vector<Line> merged = MergedLines(parts);
        ASSERT_EQ(merged.size(), scanned.size());
        for (std::size_t i = 0; i < merged.size(); ++i) {
            // The owner of a line is the part that began it, so its place in parts is also the
            // place of its title in cases.
            const auto at = std::find(parts.begin(), parts.end(), scanned[i].owner);
            SCOPED_TRACE(at == parts.end() ? "the line of no part"
                                           : cases[at - parts.begin()].what);
            EXPECT_EQ(merged[i].owner, scanned[i].owner);
            EXPECT_EQ(merged[i].count, scanned[i].count);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing

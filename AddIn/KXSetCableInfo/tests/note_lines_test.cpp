// The lines of a cable note from a piece's cable items and the note format.
#include "AddIn/KXSetCableInfo/notes/note_lines.h"

#include "AddIn/WireBundle/common/note/note_geometry.h"
#include "kxcomn/data/points_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cableinfo_test {
namespace {

using cableinfo::NoteFormat;

// A KX_ATTR list with its head and the cable items given.
host::StringList Items(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items)
{
    host::StringList list = {L"9|RT-1|1|"};
    for (const auto& [id, value] : items)
        list.push_back(std::wstring(id) + L"|" + value + L"|1|1|99|1|");
    return list;
}

const host::StringList kTwoCables = Items({{L"CB03", L"CV2sq,VVF2.0"},
                                           {L"CB04", L"KK-1,KK-4"},
                                           {L"CB06", L"KK-2,KK-5"},
                                           {L"CB08", L"C1,C4"},
                                           {L"CB09", L"1,"},
                                           {L"CB10", L"3,"}});

TEST(NoteLines, FollowTheFormatAndTheTickedFields)
{
    struct Case {
        const char* name;
        NoteFormat format;
        host::StringList items;
        host::StringList lines;
    };
    const Case cases[] = {
        {"every field", {}, kTwoCables, {L"KK-1 KK-2 C1 CV2sq", L"KK-4 KK-5 C4 VVF2.0"}},
        {"with the sub-numbers",
         {.subNo = true},
         kTwoCables,
         {L"KK-1-1 KK-2-3 C1 CV2sq", L"KK-4 KK-5 C4 VVF2.0"}},
        {"no cable number: its blank goes with it",
         {.cableNo = false},
         kTwoCables,
         {L"KK-1 KK-2 CV2sq", L"KK-4 KK-5 VVF2.0"}},
        {"no From To: the size alone",
         {.cableNo = false, .fromTo = false},
         kTwoCables,
         {L"CV2sq", L"VVF2.0"}},
        {"a format of its own",
         {.format = L"A:(B) C→D"},
         kTwoCables,
         {L"C1:(CV2sq) KK-1→KK-2", L"C4:(VVF2.0) KK-4→KK-5"}},
        {"a piece without cable data: the format's own characters", {}, Items({}), {L"   "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = cableinfo::NoteLines(c.items, c.format);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
    }
}

TEST(NoteLines, ItemsOfDifferentLengthsGiveNoLines)
{
    EXPECT_FALSE(cableinfo::NoteLines(Items({{L"CB03", L"a,b"}, {L"CB04", L"x"}}), {}));
    EXPECT_FALSE(cableinfo::NoteLines(Items({{L"CB08", L"C1,C2"}}), {}));
}

TEST(NoteLeader, SnapsToTheAngleStep)
{
    wirebundle::note::NoteSizes sizes;
    sizes.correctionAngleDeg = 15.0;
    struct Case {
        double cursorDeg, snappedDeg;
    };
    for (const Case c : {Case{52, 45}, Case{53, 60}, Case{7, 0}, Case{8, 15}}) {
        SCOPED_TRACE(c.cursorDeg);
        const double rad = c.cursorDeg * std::numbers::pi / 180.0;
        const host::Point3d end = wirebundle::note::LeaderEnd(
            {10, 10, 0}, {10 + 20 * std::cos(rad), 10 + 20 * std::sin(rad), 0}, sizes);
        EXPECT_NEAR(std::atan2(end.y - 10, end.x - 10) * 180.0 / std::numbers::pi, c.snappedDeg,
                    1e-6);
    }
}

}  // namespace
}  // namespace cableinfo_test

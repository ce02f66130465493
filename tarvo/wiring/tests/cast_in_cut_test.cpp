// A wiring piece cut at a cast-in conduit part: both new pieces work out their wire length,
// vertical length and summed value (S304, S390, S225) from what they now join, with equipment at
// neither, one or both ends of the wire, and with or without a link to equipment (KX_KKWIRING).
#include "tarvo/wiring/cast_in_cut.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "route_drawing_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr wchar_t kCutTestLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";

// How the wire's right end meets equipment.
enum class RightEnd {
    Free,         // nothing there
    Equipment,    // equipment joined at the end
    LinkedAhead,  // an end mark (no KX_LINK) at the end, equipment 300 beyond it named by the
                  // piece's KX_KKWIRING, as a wire drawn with end symbols gets it
    LinkedApart,  // no end mark: KX_KKWIRING names equipment 300 beyond the free end
};

struct CutCase {
    const char* what;
    bool leftEquipment;
    RightEnd right;
    // The left new piece (joined at 900) and the right one (joined at 1100); each is measured
    // to the part's insertion point, so its drawn length is 1000.
    const wchar_t* leftS304;
    const wchar_t* leftS390;
    const wchar_t* leftS225;
    const wchar_t* rightS304;
    const wchar_t* rightS390;
    const wchar_t* rightS225;
    bool rightKeepsLink;
};

void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.what;
}

// The wire: one piece from (0,0) to (2000,0) at 2500, stored S304 2000, S390 0, S225 0. The
// cast-in part at (1000,0) joins at (900,0) and (1100,0), at 2500 with S225 0.5. The left
// equipment at (0,0) stands at 3000 with S225 1.5; the right equipment at 2000 with S225 2. So a
// new piece joined to equipment rises 500 and sums the equipment's S225 with the part's 0.5; a
// piece joined only to the part (and an end mark at its own height) rises 0 and sums 0.5.
const CutCase kCutCases[] = {
    {"no equipment, no link", false, RightEnd::Free, L"1000", L"0", L"0.5", L"1000", L"0", L"0.5",
     false},
    {"no equipment joined, a link to equipment apart", false, RightEnd::LinkedApart, L"1000", L"0",
     L"0.5", L"1000", L"0", L"0.5", false},
    {"equipment on the left end, no link", true, RightEnd::Free, L"1000", L"500", L"2", L"1000",
     L"0", L"0.5", false},
    {"equipment ahead of the right end, linked", false, RightEnd::LinkedAhead, L"1000", L"0",
     L"0.5", L"1300", L"500", L"2.5", true},
    {"equipment on both ends, no link", true, RightEnd::Equipment, L"1000", L"500", L"2", L"1000",
     L"500", L"2.5", false},
    {"equipment on both ends, the right one linked ahead", true, RightEnd::LinkedAhead, L"1000",
     L"500", L"2", L"1300", L"500", L"2.5", true},
};

class CastInCutTest : public RouteDrawingTest, public ::testing::WithParamInterface<CutCase> {
protected:
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attribute);
    }
    static host::StringList LinkOf(host::ObjectId id)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, L"KX_KKWIRING", strings);
        return strings;
    }
    static void Write(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
    }
    static bool Gone(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }
    // The x of the piece's first connection mark.
    static double StartX(host::ObjectId piece)
    {
        std::vector<host::Point3d> marks;
        (void)KxComn_GetConnectPoint(piece, marks, KXCONECT_LAYER.c_str(), nullptr);
        return marks.empty() ? 0.0 : marks.front().x;
    }
};

TEST_P(CastInCutTest, BothNewPiecesTakeTheirAttributesFromWhatTheyJoin)
{
    const CutCase& c = GetParam();
    const host::ObjectId piece =
        builder->Piece(L"RT-W", {0, 0, 0}, {2000, 0, 0}, 3,
                       {{L"S401", L"2500"}, {L"S304", L"2000"}, {L"S390", L"0"}, {L"S225", L"0"}});
    Write(piece, L"KX_LINK", {kCutTestLink});
    const host::ObjectId part =
        builder->PartAt(L"KK-BOX", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}}, 0,
                        {{L"S401", L"2500"}, {L"S225", L"0.5"}});
    host::ObjectIdList members{piece};
    if (c.leftEquipment)
        members.push_back(builder->PartAt(L"KK-L", {0, 0, 0}, {{0, 0, 0}}, 0,
                                          {{L"S401", L"3000"}, {L"S225", L"1.5"}}));
    host::ObjectId rightEquipment;
    switch (c.right) {
        case RightEnd::Free:
            break;
        case RightEnd::Equipment:
            rightEquipment = builder->PartAt(L"KK-R", {2000, 0, 0}, {{2000, 0, 0}}, 0,
                                             {{L"S401", L"2000"}, {L"S225", L"2"}});
            members.push_back(rightEquipment);
            break;
        case RightEnd::LinkedAhead:
            members.push_back(builder->PartAt(L"RB-END", {2000, 0, 0}, {{2000, 0, 0}}, std::nullopt,
                                              {{L"S401", L"2500"}}));
            [[fallthrough]];
        case RightEnd::LinkedApart:
            rightEquipment = builder->PartAt(L"KK-R", {2300, 0, 0}, {{2300, 0, 0}}, 0,
                                             {{L"S401", L"2000"}, {L"S225", L"2"}});
            members.push_back(rightEquipment);
            Write(piece, L"KX_KKWIRING", {rightEquipment.GetHandle().ToText(), L"1"});
            Write(rightEquipment, L"KX_KKWIRING", {piece.GetHandle().ToText(), L"1"});
            break;
    }
    builder->Group(L"*", members);

    host::ObjectIdList candidates{piece};
    const host::ObjectIdList made = tarvo::wiring::CutWireAtCastInPart(piece, part, candidates);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(Gone(piece));
    EXPECT_EQ(candidates, made) << "the piece's place taken by the first, the second appended";
    const bool firstIsLeft = StartX(made[0]) < StartX(made[1]);
    const host::ObjectId left = firstIsLeft ? made[0] : made[1];
    const host::ObjectId right = firstIsLeft ? made[1] : made[0];

    EXPECT_EQ(Value(left, L"S304"), c.leftS304);
    EXPECT_EQ(Value(left, L"S390"), c.leftS390);
    EXPECT_EQ(Value(left, L"S225"), c.leftS225);
    EXPECT_EQ(Value(right, L"S304"), c.rightS304);
    EXPECT_EQ(Value(right, L"S390"), c.rightS390);
    EXPECT_EQ(Value(right, L"S225"), c.rightS225);
    EXPECT_TRUE(LinkOf(left).empty()) << "the piece away from the linked end keeps no link";
    if (c.rightKeepsLink) {
        const host::StringList link = LinkOf(right);
        ASSERT_EQ(link.size(), 2u);
        EXPECT_EQ(link[0], rightEquipment.GetHandle().ToText());
    } else {
        EXPECT_TRUE(LinkOf(right).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, CastInCutTest, ::testing::ValuesIn(kCutCases),
                         [](const ::testing::TestParamInfo<CutCase>& info) {
                             std::string name = info.param.what;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) {
                                     return !std::isalnum(static_cast<unsigned char>(ch));
                                 },
                                 '_');
                             return name;
                         });

}  // namespace
}  // namespace tarvo::testing

// Level and size at the port of a duct fitting that a new route leaves from.
#include "tarvo/duct/core/port_level_size.h"

#include "duct_run_fixture.h"
#include "fitting_ports.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Places a fitting at the origin, asks for the level and size at one port and compares the
// returned texts. The answer depends on the fitting's name, its VsNo, the program in its para
// list, the port and whether the duct is rectangular. Width, height and diameter start out as the
// letters w, h and d, so a text that was cleared can be told from one that was not touched. Where
// a fitting has no rule for a port, the level is empty too, while a fitting of an unknown kind
// gives back the level passed in.
struct Answer {
    std::wstring level, w, h, d;
};

class PortLevelSizeTest : public DuctRunTest {
protected:
    // Position and the sizes 400, 300 and 2000 are the same for each fitting, so the differences
    // between cases come from the name, the para list and the ports.
    host::ObjectId Make(const wchar_t* name, const host::StringList& para, bool four = false)
    {
        return duct->Fitting(name, {0, 0, 0}, four ? kFourPorts : kTwoPorts, para, 400, 300, 2000);
    }
    Answer At(host::ObjectId fitting, int rectangular, int port, const wchar_t* level = L"2000")
    {
        Answer a{L"", L"w", L"h", L"d"};
        a.level = DuctCore_GetPortLevelAndSize(fitting, rectangular, level, a.w, a.h, a.d,
                                               &kAtPort[port]);
        return a;
    }
};

// The elbow of the examples: H1 400, H2 300, Z2 50, W1 500, W2 350.
host::StringList Elbow(int vsNo)
{
    return {L"角エルボ",      host::Format(L"VsNo:%d", vsNo),
            L"複線PG:LJD120", L"W1:500",
            L"H1:400",        L"W2:350",
            L"H2:300",        L"Z2:50",
            L"S2:20",         L"D1:300",
            L"D2:250"};
}

TEST_F(PortLevelSizeTest, InlineFittingsByVsNoAndPort)
{
    struct Case {
        const char* what;
        int vsNo, rectangular, port;
        const wchar_t* level;
        double w, h, d;  // -1: empty text
    };
    // The second port adds half of H1 to the level, applies Z2 and takes off half of H2. VsNo 1
    // adds Z2, giving 2100, and VsNo 2 subtracts it, giving 2000. In the side views width and
    // height trade places: W1 500 and H1 400 come back as 400 and 500.
    const Case cases[] = {
        {"plan elbow, second port: 2000 + 200 + 50 - 150", 1, 1, 1, L"2100", 350, 300, 0},
        {"plan elbow, first port", 1, 1, 0, L"2000", 500, 400, 0},
        {"VsNo 2, second port: 2000 + 200 - 50 - 150", 2, 1, 1, L"2000", 350, 300, 0},
        {"side view VsNo 5, first port swaps W and H", 5, 1, 0, L"2000", 400, 500, 0},
        {"side view VsNo 3, first port: no rule", 3, 1, 0, L"", -1, -1, -1},
        {"side view VsNo 3, second port swaps", 3, 1, 1, L"2000", 300, 350, 0},
        {"VsNo 5 second port, variant 0: no rule", 5, 1, 1, L"", -1, -1, -1},
        {"round, VsNo 1 first port", 1, 0, 0, L"2000", 0, 0, 300},
        {"round, VsNo 1 second port", 1, 0, 1, L"2000", 0, 0, 250},
        {"round, VsNo 6 second port: no rule", 6, 0, 1, L"", -1, -1, -1},
        {"VsNo 7: no rule", 7, 1, 0, L"", -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer a = At(Make(L"RBL-E", Elbow(c.vsNo)), c.rectangular, c.port);
        EXPECT_EQ(a.level, c.level);
        // A negative value demands an empty text, so a leftover seed letter fails. Sizes are
        // compared as text with six decimals: 350 is 350.000000.
        const auto expect = [](const std::wstring& text, double value) {
            if (value < 0)
                EXPECT_TRUE(text.empty()) << host::ToUtf8(text);
            else
                EXPECT_EQ(text, host::Format(L"%f", value));
        };
        expect(a.w, c.w);
        expect(a.h, c.h);
        expect(a.d, c.d);
    }
}

TEST_F(PortLevelSizeTest, TheProgramChoosesTheVariant)
{
    // RBV with LJD111 is variant 3: a round second end, Z2 above the first end's centre.
    const host::StringList para = {L"x",      L"VsNo:1", L"複線PG:ljd111",
                                   L"H1:400", L"Z2:50",  L"D2:250"};
    // The level is 2000 + 200 + 50 = 2250; nothing is taken off for the second end, unlike in the
    // elbow cases above.
    Answer a = At(Make(L"RBV-1", para), 1, 1);
    EXPECT_EQ(a.level, L"2250") << "compared ignoring case";
    EXPECT_EQ(a.d, host::Format(L"%f", 250.0));
    // RB- with LJD113 is variant 2: Z2 counts as 0.
    const host::StringList para2 = {L"x",      L"VsNo:1", L"複線PG:LJD113", L"H1:400",
                                    L"H2:300", L"W2:350", L"Z2:50"};
    // Were Z2 counted, the level would be 2100, so 2050 shows that the 50 in the list is ignored.
    a = At(Make(L"RB-120", para2), 1, 1);
    EXPECT_EQ(a.level, L"2050") << "2000 + 200 - 150";
}

TEST_F(PortLevelSizeTest, TeesAndCrossesInTheirSideViews)
{
    const host::StringList tee = {L"T",      L"VsNo:3", L"複線PG:LJD140", L"W1:400", L"H1:300",
                                  L"W2:400", L"H2:300", L"W3:200",        L"H3:150", L"S3:30"};
    Answer a = At(Make(L"RBT-1", tee, true), 1, 0);
    EXPECT_EQ(a.level, L"");
    EXPECT_EQ(a.w, L"");
    EXPECT_EQ(a.h, L"") << "a tee in VsNo 3 from its first port gives nothing";
    a = At(Make(L"RBT-2", tee, true), 1, 1);
    // The level passes through unchanged, and the width comes back as 300, which is a height in
    // the list: the side view swaps the two.
    EXPECT_EQ(a.level, L"2000");
    EXPECT_EQ(a.w, host::Format(L"%f", 300.0));

    const host::StringList cross = {L"C",      L"VsNo:5", L"W1:400", L"H1:300",
                                    L"W3:200", L"H3:150", L"S3:30"};
    a = At(Make(L"RBC-1", cross, true), 1, 1);
    EXPECT_EQ(a.level, L"");
    EXPECT_EQ(a.w, L"");
    EXPECT_EQ(a.d, L"d") << "the cross never touches D";
    // The third port is the branch: 200 is half of W1, 30 is S3 and 100 is half of W3. H3 150 is
    // then given as the width and W3 200 as the height.
    a = At(Make(L"RBC-2", cross, true), 1, 2);
    EXPECT_EQ(a.level, L"2070") << "2000 + 200 - 30 - 100";
    EXPECT_EQ(a.w, host::Format(L"%f", 150.0));
    EXPECT_EQ(a.h, host::Format(L"%f", 200.0));
}

TEST_F(PortLevelSizeTest, AFullyConnectedReducerGivesItsSmallerEnd)
{
    const host::StringList para = {L"R", L"VsNo:1", L"複線PG:LJD410", L"D1:300", L"D2:250"};
    const host::ObjectId reducer = Make(L"RBRD-1", para);
    const host::ObjectId left =
        duct->DuctPiece(L"RT-L", {-1000, 0, 0}, {-200, 0, 0}, 400, 300, 2000);
    const host::ObjectId right =
        duct->DuctPiece(L"RT-R", {200, 0, 0}, {1000, 0, 0}, 400, 300, 2000);
    // The two pieces already stand beside the reducer here, yet it still counts as open, because
    // no group joins them. Port 1 then gives D2.
    Answer a = At(reducer, 0, 1);
    EXPECT_EQ(a.d, host::Format(L"%f", 250.0)) << "open: the port's own diameter";
    (void)duct->Group(L"RTGR00009", {left, reducer, right});
    // Asked at the first port, whose own diameter is D1 300. Getting 250 proves that the grouping
    // changed the answer.
    a = At(reducer, 0, 0);
    EXPECT_EQ(a.d, host::Format(L"%f", 250.0)) << "connected on both ports: the smaller D";
}

TEST_F(PortLevelSizeTest, WithoutAPointOrARuleTheLevelComesBack)
{
    const host::ObjectId elbow = Make(L"RBL-E", Elbow(1));
    std::wstring w = L"w", h = L"h", d = L"d";
    EXPECT_EQ(DuctCore_GetPortLevelAndSize(elbow, 1, L"2000", w, h, d, nullptr), L"2000");
    // Uses the same para list as the elbow, so the name alone makes the difference: the level
    // comes back as given, here 1500.
    const host::ObjectId other = Make(L"KK-1", Elbow(1));
    EXPECT_EQ(DuctCore_GetPortLevelAndSize(other, 1, L"1500", w, h, d, &kAtPort[1]), L"1500");
    // One check for both calls: joined, the three seeds still read whd.
    EXPECT_EQ(w + h + d, L"whd") << "texts untouched";
}

}  // namespace
}  // namespace tarvo::testing

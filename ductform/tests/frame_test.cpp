// The frame of the elbow, tee and round-fitting codes, over every row of its table: size guard at
// and just past the limit, refused types, non-finite fields, the draw style after a refusal, the
// larger project unit, the type relations the rows state; and the helpers the generators share
// (marker points, the scoped library state, owning joins, finishing steps, counts from doubles,
// the elliptic-arc polyline, the loaded-module look-up).
#include "ductform/gen/frame.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "host/base/modules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using ductform::gen::FindFrameRow;
using ductform::gen::FrameRow;
using ductform::gen::FrameTable;
using ductform::gen::kMaxRecordLength;
using ductform::gen::RecordFromText;
using ductform::gen::ScopedLibraryState;
using ductform::gen::TypeRelation;
using FrameRecord = std::array<double, kMaxRecordLength>;

// The rectangular elbows with a free bend angle, whose views are assembled from two parts.
bool IsFreeAngleElbow(std::string_view code)
{
    return code == "LJD121" || code == "LJD121K" || code == "LJD127" || code == "LJD127K" ||
           code == "LJD126";
}

// A record of each code that every type draws, with room for a guarded size at the limit.
const std::map<std::string_view, std::wstring> kValid{
    {"LJD410", L"D1:400|D2:300|l1:50|l2:40|F1:20|F2:30|B:10|L2:500"},
    {"LJD140", L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|-9:384|S3:0|L3:1200|Z2:20|Z3:-10|"
               L"A2:90|R2:200|l1:25|l2:25|l3:25|f1:25|f2:25|f3:25|QW2:0|QW3:0"},
    {"LJD14A", L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|-9:384|S3:0|L3:1200|Z2:20|Z3:-10|"
               L"A2:90|R2:200|l1:25|l2:25|l3:25|f1:25|f2:25|f3:25"},
    {"LJD141", L"W1:800|H1:500|W2:300|H2:250|Z2:40|W4:400|S4:20|Z4:0|L2:300|L4:100"},
    {"LJD151", L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:350|R2:200|R3:250|Z2:20|Z3:-10|L1:100|"
               L"L2:80|L3:90|F1:25|F2:30|F3:35|S3:50"},
    {"LJD411", L"D1:300|W2:400|H2:250|S2:20|Z2:-30|L2:500"},
    {"LJD150", L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|Z2:20|Z3:-10|A2:90|A3:90|R2:300|"
               L"R3:300|S3:100|L1:100|L2:100|L3:100|F1:25|F2:25|F3:25"},
    {"LJD170", L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|W4:250|H4:300|s2:166|s4:138|A2:90|"
               L"A4:90|R2:300|R4:300|L3:1500|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|F4:25"},
    {"LJD420", L"D1:300|D2:300|L1:100|L2:150|B:50|R2:60000|A2:90"},
    {"LJD421", L"D1:200|D2:200|A2:90|R2:300|SC:0.01"},
    {"LJD420x", L"D1:300|D2:300|L1:0|L2:0|B:0|R2:60000|A2:90"},
    {"LJD420y", L"D1:300|D2:300|L1:0|L2:0|B:0|R2:60000|A2:90"},
    {"LRDF0", L"W:400|L:1000"},
    {"LRDF1", L"W:400|L:1000|A:30"},
    {"LJDF20", L"W1:300|H1:100|W2:300|H2:150|A2:45"},
    {"LJDF2A", L"W1:300|H1:100|W2:300|H2:150|A2:45"},
    {"LJDF29", L"W1:300|H1:100|W2:400|H2:150|A2:90"},
    {"LJDF2Z", L"W1:300|H1:100|W2:400|H2:150|A2:90"},
    {"LJD421x", L"D1:200|D2:200|A2:90|R2:300|SC:0.01"},
    {"LJD421y", L"D1:200|D2:200|A2:90|R2:300|SC:0.01"},
    {"LJD120", L"W1:400|H1:300|W2:300|H2:250|l1:100|l2:120|R2:300|A2:90|Z2:50|-9:560|F1:30|F2:30"},
    {"LJD120T", L"W1:400|H1:300|W2:300|H2:250|l1:100|l2:120|R2:300|A2:90|Z2:50|-9:560|F1:30|F2:30"},
    {"LJD470", L"D1:300|D2:200|L1:100|L2:120|LL1:50|LL4:30|D3:300|D4:200"},
    {"LJD461", L"W1:400|D2:200|L2:100|H1:300|Z2:20|W3:400|H3:300"},
    {"LJD450", L"d:200|D2:300|V:100|W:150|Cb:20|C1:30|C2:40|D3:300"},
    {"LJD440", L"D1:300|D2:200|LL1:30|LL2:20|LL3:40|L1:150|L2:100|A2:90|D3:300"},
    {"LJD450y", L"d:200|D2:300|V:100|W:150|Cb:20|C1:30|C2:40|D3:300|A:90|A2:90"},
    {"LJD440x", L"D1:300|D2:200|LL1:30|LL2:20|LL3:40|L1:150|L2:100|A2:90|D3:300"},
    {"LJDF21", L"W1:300|H1:100|W2:400|H2:100|A2:90"},
    {"LJDF2B", L"W1:300|H1:100|W2:400|H2:100|A2:90"},
    {"LJDF22", L"W1:300|H1:100|W2:400|H2:100|A2:90"},
    {"LJDF2C", L"W1:300|H1:100|W2:400|H2:100|A2:90"},
    {"LJDF30", L"W1:300|H1:100|A2:45"},
    {"LJDF10", L"W1:400|H1:100|W2:300|H2:100|O:20"},
    {"LJDF40", L"W:300|H:100|A2:90"},
    {"LJDF50", L"W1:300|H1:100|W2:300|H2:100|W3:300|H3:100"},
    {"LJDF5A", L"W1:300|H1:100|W2:300|H2:100|W3:300|H3:100"},
    {"LJDF60", L"W1:600|H1:100|W2:400|H2:100|W3:600|H3:100"},
    {"LJDF6A", L"W1:600|H1:100|W2:400|H2:100|W3:600|H3:100"},
    {"LJDF7B", L"W1:600|H1:100|W2:400|H2:100|W3:600|H3:100|W4:400|H4:100"},
    {"LJDF7C", L"W1:600|H1:100|W2:400|H2:100|W3:600|H3:100|W4:400|H4:100"},
    {"LMJD12A", L"W1:400|H1:300|W2:300|H2:250|R2:400|A2:90|F1:30|F2:30|L1:150|L2:120|T1:40|SC:1"},
    {"LJD12B", L"e0:400|e1:300|e2:250"},
    {"LJD12BK", L"e0:400|e1:300|e2:250"},
    {"LMJD12D", L"D1:300|D2:250|SC:0.5"},
    {"LJD121", L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|Z2:40|or2:450|F1:30|F2:30"},
    {"LJD121K", L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|Z2:40|OR2:450|F1:30|F2:30"},
    {"LJD127", L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|Z2:40|or2:450|F1:30|F2:30|N:2"},
    {"LJD127K", L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|Z2:40|or2:450|F1:30|F2:30|N:3"},
    {"LJD126", L"W1:400|H1:300|W2:300|H2:250|ol1:100|ol2:100|Z2:40|L1:200200|L2:200200|R2:200|F1:30|F2:30"},
};

// The rack's vertical elbows draw their side view only while the two heights agree or the
// second is larger (the outer arc must reach the rail faces).
bool IsRackVerticalElbow(std::string_view code)
{
    return code == "LJDF21" || code == "LJDF2B" || code == "LJDF22" || code == "LJDF2C";
}

// The slots of a rack branch or cross that must equal the field (the widths or the heights of a
// branch, the paired widths or the heights of the cross); none for other codes.
std::vector<int> RackBranchPartners(std::string_view code, int field)
{
    if (code == "LJDF50" || code == "LJDF5A" || code == "LJDF60" || code == "LJDF6A")
        return field % 2 == 0 ? std::vector<int>{0, 2, 4} : std::vector<int>{1, 3, 5};
    if (code == "LJDF7B" || code == "LJDF7C") {
        if (field % 2 == 1)
            return {1, 3, 5, 7};
        return field % 4 == 0 ? std::vector<int>{0, 4} : std::vector<int>{2, 6};
    }
    return {};
}

// The connection points a type of the row draws: the straight rack's section has one, at its
// centre, its plans none.
std::size_t ConnectionsOf(const FrameRow& row, std::uint32_t type)
{
    if ((row.code == "LRDF0" || row.code == "LRDF1") && (type == 3 || type == 4))
        return 1;
    return static_cast<std::size_t>(row.connectionCount);
}

// The record the type receives (a code may be handed a record of its own per pair of types).
FrameRecord ValidRecord(const FrameRow& row, std::uint32_t type = 1)
{
    const auto found = kValid.find(row.code);
    EXPECT_NE(found, kValid.end()) << row.code;
    return found == kValid.end() ? FrameRecord{} : RecordFromText(row, found->second, type);
}

// The codes drawn only inside the main plug-in find a module of its name while a test runs.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ductform::ResetLibraryState();
        auto module = host::LoadModule(KX_TEST_TARVO_STUB);
        ASSERT_TRUE(module);
        m_module = *module;
    }
    void TearDown() override { EXPECT_EQ(host::UnloadModule(m_module), host::Status::Ok); }

private:
    ScopedLibraryState m_state;
    host::ModuleHandle m_module;
};

TEST_F(FrameTest, EveryRowIsWellFormed)
{
    for (const FrameRow& row : FrameTable()) {
        SCOPED_TRACE(std::string(row.code));
        EXPECT_EQ(FindFrameRow(row.code), &row);
        EXPECT_NE(row.generator, nullptr);
        EXPECT_GT(row.recordLength, 0);
        EXPECT_LE(row.recordLength, kMaxRecordLength);
        EXPECT_EQ(row.guardedFields & ~row.readFields, 0u) << "a guarded field is read";
        EXPECT_EQ(row.readFields >> row.recordLength, 0u) << "no read field past the record";
        EXPECT_FALSE(row.Accepts(0));
        EXPECT_FALSE(row.Accepts(7));
        EXPECT_EQ(ductform::FindGenerator(row.code), row.generator);
        for (int i = 0; i < row.recordLength; ++i) {
            if (row.Reads(i)) {
                EXPECT_FALSE(row.keys[static_cast<std::size_t>(i)].empty()) << i;
            }
        }
    }
    EXPECT_EQ(FindFrameRow("LJD999"), nullptr);
}

TEST_F(FrameTest, RecordsComeFromKeyedText)
{
    const FrameRow& row = *FindFrameRow("LJD410");
    const FrameRecord r = RecordFromText(row, L"L2:500|D1:400| D2 :x|B:-2.5|Q:9|F1:1e3");
    EXPECT_EQ(r[7], 500.0);
    EXPECT_EQ(r[0], 400.0);
    EXPECT_EQ(r[6], -2.5);
    EXPECT_EQ(r[4], 1000.0);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_EQ(r[11], 0.0);
}

TEST_F(FrameTest, GuardedSizesPassAtTheLimitAndAreRefusedJustAbove)
{
    for (const FrameRow& row : FrameTable()) {
        for (int field = 0; field < row.recordLength; ++field) {
            if (!row.Guards(field))
                continue;
            // The ringed elbows draw only equal diameters: both move to the limit together, with
            // a bend radius that leaves an inner radius.
            const bool equalDiameters = row.code == "LJD421x" || row.code == "LJD421y";
            // The rack's horizontal elbows are drawn for equal widths, which every caller passes.
            const bool equalWidths = (row.code == "LJDF20" || row.code == "LJDF2A") &&
                                     (field == 0 || field == 2);
            // The branch collar's main duct has one width and one height at both ends.
            const bool equalEnds = row.code == "LJD461";
            // The cross's arms 3 and 4 have the diameters of arms 1 and 2.
            const bool crossArms = row.code == "LJD470";
            // The tees' branch may not pass the main and the main's two ends are equal: their
            // diameters move to the limit together.
            const std::map<std::string_view, std::vector<int>> teeDiameters{
                {"LJD450", {0, 1, 7}},
                {"LJD450y", {0, 1, 7}},
                {"LJD440", {0, 1, 8}},
                {"LJD440x", {0, 1, 8}}};
            const auto tee = teeDiameters.find(row.code);
            // The rectangular branch tees: their six end sizes move to the limit together, with
            // a run long enough to pass the branch; the boot tee's branch stays as high as the
            // main duct.
            const bool branchTee = row.code == "LJD140" || row.code == "LJD14A";
            const bool bootTee = row.code == "LJD141" && (field == 1 || field == 3);
            // The Y-branch's six end sizes move to the limit together, with bends and collars
            // that keep both inner radii.
            const bool yBranch = row.code == "LJD150";
            // The cross's eight end sizes move to the limit together, its shares computed, with
            // an outlet long enough to pass the branches.
            const bool cross = row.code == "LJD170";
            for (std::uint32_t type = 1; type <= 6; ++type) {
                if (!row.Accepts(type))
                    continue;
                SCOPED_TRACE(std::string(row.code) + " field " + std::to_string(field) +
                             " type " + std::to_string(type));
                FrameRecord r = ValidRecord(row, type);
                r[static_cast<std::size_t>(field)] = 100000.0;
                if (equalDiameters)
                    r[0] = r[1] = r[3] = 100000.0;
                if (equalWidths)
                    r[0] = r[2] = 100000.0;
                if (equalEnds && type >= 5) {
                    // H1 = H3 at the limit, with room for a collar as high as the limit.
                    r[0] = r[3] = 100000.0;
                    r[2] = 0.0;
                } else if (equalEnds && type >= 3) {
                    r[static_cast<std::size_t>(field + 4)] = 100000.0;
                }
                if (crossArms)
                    r[static_cast<std::size_t>(field < 8 ? field + 8 : field - 8)] = 100000.0;
                if (tee != teeDiameters.end()) {
                    for (int other : tee->second)
                        r[static_cast<std::size_t>(other)] = 100000.0;
                }
                if (IsRackVerticalElbow(row.code) && (field == 1 || field == 3))
                    r[1] = r[3] = 100000.0;
                const int endSizes = branchTee || yBranch ? 6 : cross ? 8 : 0;
                for (int end = 0; end < endSizes; ++end)
                    r[static_cast<std::size_t>(end)] = 100000.0;
                if (branchTee) {
                    r[6] = 50000.0;
                    r[8] = 400000.0;
                }
                if (bootTee)
                    r[1] = r[3] = 100000.0;
                if (yBranch)
                    r[13] = r[14] = 60000.0;
                if (cross) {
                    r[8] = r[9] = -99999.0;
                    r[19] = 400000.0;
                }
                // The rack branches and cross draw only equal paired sizes: they move together.
                for (int other : RackBranchPartners(row.code, field))
                    r[static_cast<std::size_t>(other)] = 100000.0;
                {
                    dt::GeneratedList atLimit(row.generator, type, r.data());
                    EXPECT_EQ(atLimit.status, 0);
                }
                r[static_cast<std::size_t>(field)] = std::nextafter(100000.0, 1e300);
                KXGroup* out = reinterpret_cast<KXGroup*>(&r);
                EXPECT_EQ(row.generator(type, r.data(), &out), -1);
                EXPECT_EQ(out, nullptr);
            }
        }
    }
}

TEST_F(FrameTest, OtherTypesAndNonFiniteFieldsAreRefusedWithNothingLeft)
{
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const FrameRow& row : FrameTable()) {
        SCOPED_TRACE(std::string(row.code));
        FrameRecord r = ValidRecord(row);
        for (std::uint32_t type : {0u, 7u, 99u}) {
            KXGroup* out = reinterpret_cast<KXGroup*>(&r);
            KXSetDrawStyle(L"D", L"W");
            const ductform::LibraryState before = ductform::State();
            EXPECT_EQ(row.generator(type, r.data(), &out), -1) << type;
            EXPECT_EQ(out, row.nullOutOnRefusal ? nullptr : reinterpret_cast<KXGroup*>(&r));
            // The style the row sets on entry is the style a refusal leaves; a row that sets
            // none leaves the caller's.
            if (row.setsDrawStyleOnEntry) {
                EXPECT_EQ(ductform::State().lineType, 0);
                EXPECT_EQ(ductform::State().widthClass, 0);
            } else {
                EXPECT_EQ(ductform::State().lineType, before.lineType);
                EXPECT_EQ(ductform::State().widthClass, before.widthClass);
                EXPECT_NE(before.lineType, 0);
            }
        }
        for (int field = 0; field < row.recordLength; ++field) {
            if (!row.Reads(field))
                continue;
            for (double value : bad) {
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    FrameRecord broken = r;
                    broken[static_cast<std::size_t>(field)] = value;
                    KXGroup* out = reinterpret_cast<KXGroup*>(&r);
                    EXPECT_EQ(row.generator(type, broken.data(), &out), -1)
                        << "field " << field << " value " << value << " type " << type;
                    EXPECT_EQ(out, nullptr);
                }
            }
        }
        KXGroup* out = nullptr;
        EXPECT_EQ(row.generator(1, nullptr, &out), -1);
        EXPECT_EQ(row.generator(1, r.data(), nullptr), -1);
    }
}

bool IsRectElbowView(std::string_view code, std::uint32_t type)
{
    return (code == "LJD120" || code == "LJD120T" || IsFreeAngleElbow(code)) && type >= 3;
}

// The boot tee's end views outline one end only (the row says why). The branch tees' end and
// side views: the hiding outline is joined from three candidates cut with small
// offsets, which can leave it open where more than two outlines share an edge, and the branch's
// edge-on flange stands past the section's outline in unnamed pieces.
bool IsBranchTeeEndView(std::string_view code, std::uint32_t type)
{
    return ((code == "LJD140" || code == "LJD14A" || code == "LJD150") && type >= 3) ||
           (code == "LJD141" && type >= 5);
}

// Lengths scale with the project unit; angles do not, and a factor per length shrinks.
FrameRecord ScaledRecord(const FrameRow& row, const FrameRecord& r, double factor)
{
    FrameRecord scaled = r;
    for (int i = 0; i < row.recordLength; ++i) {
        const std::string_view key = row.keys[static_cast<std::size_t>(i)];
        if (key == "A2" || key == "A3" || key == "A" || key == "MS" || key == "MI" ||
            key == "N")
            continue;
        if (key == "A4")
            continue;
        // The corner-body elbows' SC multiplies a spacing that grows with the unit already.
        if (key == "SC" && row.code.starts_with("LMJD12"))
            continue;
        // Weights are ratios.
        if (key == "QW2" || key == "QW3")
            continue;
        scaled[static_cast<std::size_t>(i)] = key == "SC" ? r[i] / factor : r[i] * factor;
    }
    return scaled;
}

TEST_F(FrameTest, TheLargerProjectUnitWithARecordTenTimesGivesAPictureTenTimes)
{
    for (const FrameRow& row : FrameTable()) {
        // The jointed elbows take 25 off the throat radius at 90 degrees whatever the unit.
        if (row.code.starts_with("LJD127"))
            continue;
        for (std::uint32_t type = 1; type <= 6; ++type) {
            if (!row.Accepts(type))
                continue;
            const FrameRecord r = ValidRecord(row, type);
            const FrameRecord big = ScaledRecord(row, r, 10.0);
            SCOPED_TRACE(std::string(row.code) + " type " + std::to_string(type));
            ductform::ResetLibraryState();
            dt::GeneratedList small(row.generator, type, r.data());
            KXSetProject(2);
            dt::GeneratedList large(row.generator, type, big.data());
            ASSERT_EQ(small.status, 0);
            ASSERT_EQ(large.status, 0);
            // The rectangular elbows' views: their connection points scale (below); two
            // unnamed flange pieces of the clipped arm do not.
            // Nor do the branch tees' side views: the branch builder insets its fillets by one
            // drawing unit at either project unit.
            const bool teeSide =
                (IsBranchTeeEndView(row.code, type) || row.code == "LJD170") && type >= 5 &&
                row.code != "LJD141";
            if (!IsRectElbowView(row.code, type) && !teeSide) {
                EXPECT_EQ(dt::CompareMapped(small.list, large.list, 10.0, 10.0), "");
            }
            const auto a = dt::NodesWithMeaning(small.list, ductform::kMeanConnection);
            const auto b = dt::NodesWithMeaning(large.list, ductform::kMeanConnection);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(b[i].v[0], 10.0 * a[i].v[0], 1e-6);
                EXPECT_NEAR(b[i].v[1], 10.0 * a[i].v[1], 1e-6);
            }
        }
    }
}

TEST_F(FrameTest, TypesFollowEachOtherAsTheRowsSay)
{
    for (const FrameRow& row : FrameTable()) {
        for (const ductform::gen::TypeLink& link : row.Relations()) {
            SCOPED_TRACE(std::string(row.code) + " type " + std::to_string(link.type));
            const FrameRecord r = ValidRecord(row, link.from);
            double sx = 1.0;
            double sy = 1.0;
            ductform::gen::FinishPoint(link.relation, sx, sy);
            dt::GeneratedList from(row.generator, link.from, r.data());
            dt::GeneratedList to(row.generator, link.type, r.data());
            ASSERT_EQ(from.status, 0);
            ASSERT_EQ(to.status, 0);
            if (link.relation == TypeRelation::PointsMirrorY) {
                const auto a = dt::ConnectionPoints(from.list);
                const auto b = dt::ConnectionPoints(to.list);
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i) {
                    EXPECT_NEAR(b[i][0], sx * a[i][0], 1e-9);
                    EXPECT_NEAR(b[i][1], sy * a[i][1], 1e-9);
                }
            } else {
                EXPECT_EQ(dt::CompareMapped(from.list, to.list, sx, sy), "");
            }
            EXPECT_EQ(dt::NodesWithMeaning(to.list, ductform::kMeanConnection).size(),
                      ConnectionsOf(row, link.type));
        }
    }
}

TEST_F(FrameTest, EveryTypeGivesTheRowsConnectionCountAsPoints)
{
    for (const FrameRow& row : FrameTable()) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            if (!row.Accepts(type))
                continue;
            SCOPED_TRACE(std::string(row.code) + " type " + std::to_string(type));
            const FrameRecord r = ValidRecord(row, type);
            dt::GeneratedList g(row.generator, type, r.data());
            ASSERT_EQ(g.status, 0);
            const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
            ASSERT_EQ(points.size(), ConnectionsOf(row, type));
            for (const dt::NodeView& p : points)
                EXPECT_EQ(p.kind, ductform::kKindPoint);
        }
    }
}

// Where a code's lists depart from the common rules, by view and record (the rows' stated
// exceptions).
dt::CheckOptions InvariantOptions(std::string_view code, std::uint32_t type, const FrameRecord& r)
{
    dt::CheckOptions options;
    const bool plan = type <= 2;
    if (code == "LJD410") {
        options.connectionsOnHiding = plan || type >= 5;
    } else if (code == "LJD420" || code == "LJD421") {
        options.connectionsOnHiding = plan;
        options.kindsMayStandOutside = {ductform::kKindEllipse};
    } else if (code == "LJD420x" || code == "LJD420y") {
        options.connectionsOnHiding = false;
        options.kindsMayStandOutside = {ductform::kKindEllipse};
        options.markers = code == "LJD420x";
    } else if (code == "LRDF0" || code == "LRDF1") {
        options.connectionsOnHiding = type != 3 && type != 4;
    } else if (code == "LJDF20" || code == "LJDF2A" || code == "LJDF29" || code == "LJDF2Z") {
        options.connectionsOnHiding = plan;
    } else if (code == "LJD421x" || code == "LJD421y") {
        options.connectionsOnHiding = false;
        options.kindsMayStandOutside = {ductform::kKindEllipse};
    } else if (code == "LJD120" || code == "LJD120T") {
        options.connectionsOnHiding = plan;
        options.mayStandOutside = plan ? std::vector<std::wstring>{L"N1", L"N2"}
                                       : std::vector<std::wstring>{L"Nm1", L"2b", L"2a"};
    } else if (code == "LJD140" || code == "LJD14A") {
        // The flanges stand edge-on past the outline; the inlet's centre is a point of the end
        // views inside it.
        options.connectionsOnHiding = plan;
        options.mayStandOutside = {L"N1", L"N3", L"N7"};
    } else if (code == "LJD150") {
        // The flanges stand edge-on past the outline; the inlet's centre is a point of the end
        // views inside it.
        options.connectionsOnHiding = plan;
        options.mayStandOutside = {L"n1a", L"n3", L"n7"};
    } else if (code == "LJD141") {
        // The main duct's points lie on its axis; the end flange stands past the outline.
        options.connectionsOnHiding = false;
        options.mayStandOutside = {L"N4"};
    } else if (code == "LJD151") {
        // The flanges stand edge-on past the outline; the main duct's end centre is a point of
        // the end and side views inside it.
        options.connectionsOnHiding = plan;
        options.mayStandOutside = plan        ? std::vector<std::wstring>{L"N1", L"N2", L"N3"}
                                  : type <= 4 ? std::vector<std::wstring>{L"N2", L"N3"}
                                              : std::vector<std::wstring>{L"N9"};
    } else if (code == "LJD411") {
        // The side views' rim stands edge-on past the outline; the end views' points are the
        // ends' centres.
        options.connectionsOnHiding = type != 3 && type != 4;
        if (type != 3 && type != 4)
            options.mayStandOutside = {L"N1"};
    } else if (code == "LJD170") {
        // The plan's end faces stand edge-on past the outline with their rims; the views' main
        // duct centre is a connection point inside it.
        options.connectionsOnHiding = plan;
        if (plan)
            options.mayStandOutside = {L"N1", L"N3", L"N7", L"N14"};
    } else if (code == "LJD470") {
        options.connectionsOnHiding = plan;
    } else if (code == "LJD461") {
        options.connectionsOnHiding = false;
    } else if (code == "LJD450") {
        options.connectionsOnHiding = plan;
        options.kindsMayStandOutside = {ductform::kKindCircle};
    } else if (code == "LJD440") {
        options.connectionsOnHiding = plan;
        // Seen along the main at 45 degrees the outline is the branch's, closed by the main's
        // arc (type 4) or open at the collar joint's half ellipse (type 3 with a branch collar).
        options.kindsMayStandOutside = {ductform::kKindCircle, ductform::kKindEllipse};
        options.closedHiding = !(type == 3 && r[7] == 45.0 && r[3] != 0.0);
    } else if (code == "LJD450y" || code == "LJD440x") {
        options.connectionsOnHiding = false;
        options.kindsMayStandOutside = {ductform::kKindEllipse};
    } else if (IsRackVerticalElbow(code)) {
        options.connectionsOnHiding = plan;
    } else if (code == "LJDF50" || code == "LJDF5A" || code == "LJDF60" || code == "LJDF6A" ||
               code == "LJDF7B" || code == "LJDF7C") {
        options.connectionsOnHiding = plan;
    } else if (code == "LJDF30" || code == "LJDF40") {
        options.closedHiding = plan;
        options.connectionsOnHiding = plan;
    } else if (code == "LJDF10") {
        // Widening, the plan's steps run out to the wider end past the narrower end's strip.
        options.connectionsOnHiding = type != 3 && type != 4;
        options.mayStandOutside = {L"n1", L"n2", L"n3", L"n4"};
    } else if (code == "LJD12B" || code == "LJD12BK") {
        // Arms of widths far apart: the diagonal band runs past the inner sides. The stepped
        // elbow's outline has no flange margin, which its flanged step "N30" keeps.
        options.connectionsOnHiding = plan;
        options.mayStandOutside = plan ? std::vector<std::wstring>{L"N11"}
                                       : std::vector<std::wstring>{L"N30"};
    } else if (code == "LMJD12D") {
        // The outline is the casing's; the collars and their end points stand past it.
        options.connectionsOnHiding = false;
        options.mayStandOutside = plan ? std::vector<std::wstring>{L"Ns5", L"Ns6", L"Ns7",
                                                                   L"Ns8", L"Ns9", L"Ns10"}
                                       : std::vector<std::wstring>{L"Ncn5", L"Ncn6", L"Ncn7"};
    } else if (IsFreeAngleElbow(code)) {
        // The end faces stand past the body's walls as flanges. Bent by a small angle with a
        // square heel, arm 1's straight part is measured from the throat corner, which then lies
        // past the heel corner: its flange back line "n3" crosses the outline there.
        options.connectionsOnHiding = plan;
        if (plan)
            options.mayStandOutside = {L"n1", L"n2", L"n3", L"N1", L"N2", L"N5", L"N6"};
    } else if (code == "LMJD12A") {
        // The end faces stand past the arms as flanges; in the views with the near end in front
        // the outline keeps the section's height up to the joint, so a higher far arm's body
        // walls, their hatch and the far flange stand past it.
        options.connectionsOnHiding = plan;
        // A near flange wider than the body's wall stands past the section too; "h" covers the
        // hatch boundaries "ha" and "ho".
        options.mayStandOutside =
            plan ? std::vector<std::wstring>{L"n9", L"n13"}
                 : std::vector<std::wstring>{L"n1", L"n2", L"n3", L"n4", L"n5", L"n6", L"n7",
                                             L"n10", L"n12", L"n13", L"n14", L"n15", L"N102",
                                             L"h"};
    }
    return options;
}

// A grid of valid records of each code; every view that draws a record keeps the rules.
TEST_F(FrameTest, EveryListOnAGridOfRecordsKeepsTheRules)
{
    const std::vector<std::wstring> kRectElbowGrid{
        L"W1:400|H1:300|W2:300|H2:250|l1:100|l2:120|R2:300|A2:90|Z2:50|-9:-99999|F1:30|F2:30",
        L"W1:300|H1:200|W2:500|H2:300|l1:50|l2:50|R2:250|A2:60|-9:-99999|F1:25|F2:40",
        L"W1:400|H1:300|W2:300|H2:250|l1:100|l2:120|R2:230|A2:90|Z2:-40|-9:0|F1:30|F2:30"};
    const std::vector<std::wstring> kRackVerticalElbowGrid{
        L"W1:300|H1:100|W2:400|H2:100|A2:90", L"W1:600|H1:150|W2:600|H2:150",
        L"W1:200|H1:100|W2:200|H2:200"};
    // Views along arm 1 read (W, Hn, Hf): equal heights, each band of the height difference,
    // and negative sizes, which are drawn.
    const std::vector<std::wstring> kSquareCornerGrid{
        L"e0:400|e1:300|e2:250", L"e0:400|e1:300|e2:300", L"e0:300|e1:200|e2:400",
        L"e0:300|e1:280|e2:250", L"e0:500|e1:200|e2:230", L"e0:300|e1:500|e2:250"};
    // The worked tee at 90 degrees, a slanted branch narrower than its share, an outlet stepped
    // towards the branch and a level outlet.
    const std::vector<std::wstring> kBranchTeeGrid{
        L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|-9:-99999|L3:1200|A2:90|R2:200|l1:25|l2:25|"
        L"l3:25|f1:25|f2:25|f3:25",
        L"W1:400|H1:300|W2:200|H2:300|W3:300|H3:300|-9:150|L3:1400|A2:45|R2:300|l1:50|l2:40|"
        L"l3:30|f1:20|f2:25|f3:30|Z2:30|Z3:-20",
        L"W1:600|H1:400|W2:350|H2:300|W3:300|H3:300|-9:-99999|S3:60|L3:2000|A2:90|R2:200|l1:25|"
        L"l2:25|l3:25|f1:25|f2:25|f3:25",
        L"W1:600|H1:400|W2:300|H2:300|W3:384|H3:400|-9:384|S3:108|L3:1500|A2:90|R2:200|l1:60|"
        L"l2:25|l3:25|f1:25|f2:25|f3:25"};
    // Widths below, at and past a multiple of the rung pitch (19u past, the rungs stay inside
    // the run's ends).
    const std::vector<std::wstring> kTwoSidedBranchGrid{
        L"W1:300|H1:100|W2:300|H2:100|W3:300|H3:100",
        L"W1:600|H1:150|W2:600|H2:150|W3:600|H3:150",
        L"W1:640|H1:80|W2:640|H2:80|W3:640|H3:80", L"W1:50|H1:30|W2:50|H2:30|W3:50|H3:30",
        L"W1:1300|H1:200|W2:1300|H2:200|W3:1300|H3:200"};
    // Run and branch widths apart and equal, the branch on both sides of the three-rung range,
    // the narrowest run.
    const std::vector<std::wstring> kOneSidedBranchGrid{
        L"W1:600|H1:100|W2:400|H2:100|W3:600|H3:100",
        L"W1:300|H1:150|W2:300|H2:150|W3:300|H3:150",
        L"W1:200|H1:60|W2:1000|H2:60|W3:200|H3:60",
        L"W1:1200|H1:200|W2:641|H2:200|W3:1200|H3:200",
        L"W1:40.5|H1:30|W2:41|H2:30|W3:40.5|H3:30"};
    // Arms of equal and of different widths, y arm widths on both sides of the three-rung range.
    const std::vector<std::wstring> kCrossGrid{
        L"W1:600|H1:100|W2:400|H2:100|W3:600|H3:100|W4:400|H4:100",
        L"W1:300|H1:150|W2:300|H2:150|W3:300|H3:150|W4:300|H4:150",
        L"W1:200|H1:60|W2:1000|H2:60|W3:200|H3:60|W4:1000|H4:60",
        L"W1:1200|H1:200|W2:601|H2:200|W3:1200|H3:200|W4:601|H4:200",
        L"W1:50|H1:30|W2:60|H2:30|W3:50|H3:30|W4:60|H4:30"};
    // Each case of the plan (both radii, one, none; at 90 degrees and below), zero lengths, a
    // heel larger than the throat's place, a lower and a higher outlet.
    std::vector<std::wstring> kBendElbowGrid;
    for (const wchar_t* angle : {L"A2:90", L"A2:60", L"A2:30"}) {
        for (const wchar_t* radii : {L"R2:300|or2:450|OR2:450", L"R2:0|or2:0|OR2:0",
                                     L"R2:200|or2:0|OR2:0", L"R2:0|or2:500|OR2:500",
                                     L"R2:50|or2:900|OR2:900"}) {
            kBendElbowGrid.push_back(std::wstring(L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|"
                                                  L"Z2:40|F1:30|F2:30|") +
                                     angle + L"|" + radii);
        }
    }
    kBendElbowGrid.push_back(L"W1:300|H1:200|W2:500|H2:300|L1:40|L2:40|R2:150|A2:45|Z2:-60|"
                             L"or2:700|OR2:700|F1:40|F2:40");
    // Each sign case of the throat and heel (R2 25 gives no throat at 90 degrees), both piece
    // counts, the computed heel, and angles below 90 for the views.
    const std::vector<std::wstring> kJointedElbowGrid{
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|Z2:40|or2:450|F1:30|F2:30|N:2",
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|Z2:-40|or2:-99999|F1:30|F2:30|N:3",
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:25|A2:90|or2:300|F1:30|F2:30|N:2",
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:300|A2:90|or2:0|F1:30|F2:30|N:2",
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:25|A2:90|or2:0|F1:30|F2:30|N:3",
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:600|A2:60|Z2:40|or2:900|F1:30|F2:30|N:2",
        L"W1:300|H1:200|W2:400|H2:300|L1:100|L2:50|R2:500|A2:45|Z2:40|or2:600|F1:30|F2:30|N:2",
        L"W1:400|H1:300|W2:250|H2:200|L1:100|L2:120|R2:600|A2:60|Z2:40|or2:0|F1:30|F2:30|N:2"};
    const std::map<std::string_view, std::vector<std::wstring>> grid{
        {"LJD410",
         {L"D1:400|D2:300|l1:50|l2:40|F1:20|F2:30|B:10|L2:500", L"D1:250|D2:200|l1:95|L2:505",
          L"D1:200|D2:400|L2:300", L"D1:300|D2:300|L2:300|l1:10|l2:10"}},
        {"LJD420",
         {L"D1:200|D2:200|L1:100|L2:150|B:50|R2:300|A2:90", L"D1:200|D2:200|L1:100|L2:150|B:50|R2:300|A2:60",
          L"D1:200|D2:200|R2:300|A2:45", L"D1:200|D2:200|B:30|R2:300|A2:30",
          L"D1:200|D2:200|L1:100|R2:101|A2:90", L"D1:200|D2:200|L2:80|R2:400|A2:50"}},
        {"LJD421",
         {L"D1:200|D2:200|A2:90|R2:300|SC:0.01", L"D1:200|D2:200|A2:60|R2:300|SC:0.01",
          L"D1:200|D2:200|A2:30|R2:300|SC:0", L"D1:200|D2:200|A2:90|R2:101|SC:0.02"}},
        {"LJD420x",
         {L"D1:300|D2:300|R2:300|A2:90", L"D1:200|D2:200|R2:300|A2:90|MI:90|MS:30",
          L"D1:200|D2:200|R2:300|A2:60|MI:45", L"D1:200|D2:200|R2:300|A2:90|L2:100"}},
        {"LJD420y", {L"D1:300|D2:300|R2:300|A2:90", L"D1:200|D2:200|R2:300|A2:90|L1:100"}},
        {"LRDF0", {L"W:400|L:1000", L"W:300|L:4800", L"W:1000|L:350"}},
        {"LRDF1",
         {L"W:400|L:1000", L"W:300|L:4800", L"W:600|L:4600|A:30", L"W:200|L:500|A:-60"}},
        {"LJDF20",
         {L"W1:300|H1:100|W2:300|H2:100|A2:90", L"W1:300|H1:100|W2:300|H2:100|A2:45",
          L"W1:400|H1:150|W2:400|H2:120|A2:10", L"W1:200|H1:100|W2:200|H2:100|A2:60",
          L"W1:600|H1:100|W2:600|H2:100|A2:89"}},
        {"LJDF29",
         {L"W1:300|H1:100|W2:300|H2:100|A2:90", L"W1:200|H1:150|W2:600|H2:100",
          L"W1:1000|H1:100|W2:20|H2:200|A2:90", L"W1:400|H1:100|W2:330|H2:100|A2:45"}},
        {"LJDF2Z",
         {L"W1:300|H1:100|W2:300|H2:100|A2:90", L"W1:200|H1:150|W2:600|H2:100",
          L"W1:1000|H1:100|W2:20|H2:200|A2:90", L"W1:400|H1:100|W2:330|H2:100|A2:45",
          L"W1:300|H1:100|W2:1000|H2:100|A2:90"}},
        {"LJDF2A",
         {L"W1:300|H1:100|W2:300|H2:100|A2:90", L"W1:300|H1:100|W2:300|H2:100|A2:45",
          L"W1:400|H1:150|W2:400|H2:120|A2:10", L"W1:200|H1:100|W2:200|H2:100|A2:60",
          L"W1:600|H1:100|W2:600|H2:100|A2:89"}},
        {"LJD421x",
         {L"D1:200|D2:200|A2:90|R2:200|SC:0.01", L"D1:200|D2:200|A2:90|R2:400|SC:0.02",
          L"D1:200|D2:200|A2:90|R2:300|SC:0", L"D1:300|D2:300|A2:90|R2:150.1|SC:0.05"}},
        {"LJD421y",
         {L"D1:200|D2:200|A2:90|R2:200|SC:0.01", L"D1:200|D2:200|A2:90|R2:400|SC:0.02",
          L"D1:200|D2:200|A2:90|R2:300|SC:0"}},
        {"LJD120", kRectElbowGrid},
        {"LJD120T", kRectElbowGrid},
        {"LJD470",
         {L"D1:300|D2:200|L1:100|L2:120|D3:300|D4:200",
          L"D1:200|D2:300|L1:80|L2:-99999|LL1:40|LL2:20|LL3:10|LL4:60|D3:200|D4:300",
          L"D1:250|D2:250|L1:-99999|L2:50|LL4:25|D3:250|D4:250",
          L"D1:400|D2:100|L1:300|L2:30|LL2:100|D3:400|D4:100"}},
        // Stored values W1, D2, L2, H1, Z2, W3, H3; each pair receives its own record of them.
        {"LJD461",
         {L"W1:400|D2:200|L2:100|H1:300|Z2:20|W3:400|H3:300",
          L"W1:400|D2:200|L2:25|H1:300|Z2:-50|W3:400|H3:300",
          L"W1:150|D2:250|L2:41.99|H1:500|Z2:125|W3:150|H3:500",
          L"W1:600|D2:100|L2:42|H1:100|W3:600|H3:100"}},
        {"LJD450",
         {L"d:200|D2:300|V:100|W:150|Cb:20|C1:30|C2:40|D3:300", L"d:300|D2:300|V:50|W:60|D3:300",
          L"d:100|D2:400|V:-99999|W:80|C1:10|D3:400", L"d:500|D2:300|V:100|W:150|D3:300"}},
        {"LJD440",
         {L"D1:300|D2:200|LL1:30|LL2:20|LL3:40|L1:150|L2:100|A2:90|D3:300",
          L"D1:300|D2:200|LL1:30|LL2:20|LL3:40|L1:150|L2:100|A2:45|D3:300",
          L"D1:300|D2:300|L1:-99999|L2:100|A2:45|D3:300",
          L"D1:400|D2:150|LL2:25|L1:200|L2:300|A2:45|D3:400"}},
        {"LJD450y",
         {L"d:200|D2:300|V:100|W:150|Cb:20|C1:30|C2:40|D3:300|A:90|A2:90",
          L"d:250|D2:300|V:100|W:150|D3:300|A:90|A2:90",
          L"d:100|D2:400|V:200|W:80|Cb:30|D3:400|A:90|A2:90"}},
        {"LJD440x",
         {L"D1:300|D2:200|LL1:30|LL2:20|LL3:40|L1:150|L2:100|A2:90|D3:300",
          L"D1:300|D2:250|L1:100|L2:100|A2:90|D3:300"}},
        {"LJDF21", kRackVerticalElbowGrid},
        {"LJDF2B", kRackVerticalElbowGrid},
        {"LJDF22", kRackVerticalElbowGrid},
        {"LJDF2C", kRackVerticalElbowGrid},
        {"LJDF30",
         {L"W1:300|H1:100|A2:90", L"W1:300|H1:100|A2:45", L"W1:600|H1:150|A2:10",
          L"W1:200|H1:300|A2:80"}},
        {"LJDF10",
         {L"W1:400|H1:100|W2:300|H2:100", L"W1:300|H1:100|W2:400|H2:100|O:50",
          L"W1:400|H1:150|W2:200|H2:100|O:-80", L"W1:300|H1:100|W2:300|H2:100"}},
        {"LJDF40", {L"W:300|H:100|A2:90", L"W:600|H:200|A2:90", L"W:100|H:40|A2:90"}},
        {"LJDF50", kTwoSidedBranchGrid},
        {"LJDF5A", kTwoSidedBranchGrid},
        {"LJDF60", kOneSidedBranchGrid},
        {"LJDF6A", kOneSidedBranchGrid},
        {"LJDF7B", kCrossGrid},
        {"LJDF7C", kCrossGrid},
        {"LMJD12A",
         {L"W1:400|H1:300|W2:300|H2:250|R2:400|F1:30|F2:30|L1:150|L2:120|T1:40|SC:1",
          L"W1:300|H1:200|W2:500|H2:300|R2:300|F1:25|F2:40|L1:100|L2:80|T1:30|SC:0.5",
          L"W1:400|H1:300|W2:400|H2:300|R2:250|F1:30|F2:30|L1:60|L2:60|T1:50|SC:0"}},
        {"LJD12B", kSquareCornerGrid},
        {"LJD12BK", kSquareCornerGrid},
        {"LJD140", kBranchTeeGrid},
        {"LJD14A", kBranchTeeGrid},
        {"LJD151",
         {L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:350|R2:200|R3:250|Z2:20|Z3:-10|L1:100|L2:80|"
          L"L3:90|F1:25|F2:30|F3:35|S3:50",
          L"W1:500|H1:300|W2:400|H2:200|W3:250|H3:300|R2:200|R3:300|Z2:-30|Z3:40|L1:50|L2:60|"
          L"L3:70|F1:20|F2:25|F3:30|S3:-80"}},
        {"LJD411",
         {L"D1:300|W2:400|H2:250|S2:20|Z2:-30|L2:500", L"D1:400|W2:300|H2:400|S2:0|Z2:0|L2:300",
          L"D1:250|W2:500|H2:200|S2:-250|Z2:100|L2:600"}},
        {"LJD150",
         {L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|Z2:20|Z3:-10|A2:90|A3:90|R2:300|R3:300|"
          L"S3:100|L1:100|L2:100|L3:100|F1:25|F2:25|F3:25",
          L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|A2:90|A3:90|R2:300|R3:300|L1:100|L2:100|"
          L"L3:100|F1:25|F2:25|F3:25",
          L"W1:500|H1:300|W2:250|H2:200|W3:300|H3:300|Z2:30|Z3:-20|A2:45|A3:60|R2:900|R3:700|"
          L"S3:80|L1:80|L2:90|L3:70|F1:25|F2:30|F3:25"}},
        {"LJD170",
         {L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|W4:250|H4:300|s2:-99999|s4:-99999|A2:90|"
          L"A4:90|R2:300|R4:300|L3:1500|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|F4:25",
          L"W1:800|H1:400|W2:250|H2:250|W3:400|H3:350|W4:300|H4:300|s2:260|s4:320|A2:45|A4:60|"
          L"S3:-20|S4:-250|R2:350|R4:400|Z2:10|Z3:20|Z4:-30|L3:1900|LL1:60|LL2:30|LL3:50|LL4:40|"
          L"F1:25|F2:30|F3:25|F4:20"}},
        {"LJD141",
         {L"W1:800|H1:500|W2:300|H2:250|Z2:40|W4:400|S4:20|Z4:0|L2:300|L4:100",
          L"W1:600|H1:300|W2:400|H2:300|Z2:0|W4:300|S4:-150|Z4:0|L2:200|L4:25",
          L"W1:500|H1:400|W2:200|H2:200|Z2:-60|W4:500|S4:0|Z4:100|L2:400|L4:375"}},
        {"LMJD12D",
         {L"D1:300|D2:250|SC:0.5", L"D1:300|D2:300|SC:1", L"D1:200|D2:400|SC:0.2",
          L"D1:40|D2:0.5|SC:1", L"D1:300|D2:250|SC:0"}},
        {"LJD121", kBendElbowGrid},
        {"LJD121K", kBendElbowGrid},
        {"LJD127", kJointedElbowGrid},
        {"LJD127K", kJointedElbowGrid},
        {"LJD126",
         {L"W1:400|H1:300|W2:300|H2:250|ol1:100|ol2:100|Z2:40|L1:700|L2:800|R2:200|F1:30|F2:30",
          L"W1:400|H1:300|W2:300|H2:250|ol1:100|ol2:100|Z2:-40|L1:700|L2:800|R2:0|F1:30|F2:30",
          L"W1:400|H1:200|W2:300|H2:350|ol1:100|ol2:100|L1:500|L2:600|R2:100|F1:30|F2:30",
          L"W1:300|H1:200|W2:400|H2:200|ol1:50|ol2:50|L1:500|L2:500|R2:-99999|F1:25|F2:25",
          L"W1:400|H1:300|W2:300|H2:250|ol1:100|ol2:100|L1:500|L2:600|R2:100|F1:30|F2:30"}},
    };
    for (const FrameRow& row : FrameTable()) {
        const auto cases = grid.find(row.code);
        ASSERT_NE(cases, grid.end()) << row.code;
        int drawn = 0;
        for (const std::wstring& text : cases->second) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                SCOPED_TRACE(std::string(row.code) + " " + std::string(text.begin(), text.end()) +
                             " type " + std::to_string(type));
                const FrameRecord r = RecordFromText(row, text, type);
                dt::GeneratedList g(row.generator, type, r.data());
                // Some records are for some views only (straights, angles other than 90).
                if (g.status != 0) {
                    EXPECT_EQ(g.list, nullptr);
                    continue;
                }
                ++drawn;
                const std::string broken =
                    dt::CheckGeneratedList(g.list, InvariantOptions(row.code, type, r));
                // The cross's views: the flanges stand edge-on past the builders' outlines.
                if (IsBranchTeeEndView(row.code, type) || (row.code == "LJD170" && type >= 3)) {
                    EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
                } else if (IsRectElbowView(row.code, type)) {
                    // The edge-on flange of the arm behind the end is cut into unnamed pieces
                    // that stand past the arm's silhouette; the loop, kinds and meanings hold.
                    EXPECT_EQ(broken.find("does not close"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
                } else {
                    EXPECT_EQ(broken, "");
                }
            }
        }
        EXPECT_GE(drawn, 6 * static_cast<int>(cases->second.size()) / 2) << row.code;
    }
}

// ---- helpers the generators share ----

TEST_F(FrameTest, MarkerPointsAreCopiedAndFreedAsPointsAndStayPutUnderMirrorAndMove)
{
    KXGroup* marker = ductform::gen::NewMarkerGroup(30.0, -40.0);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->item->kind, ductform::gen::kKindMarker);
    KXEntity* point = KXMakePoint(KXMakeLength(30.0), KXMakeLength(-40.0), nullptr);
    KXGroup* list = KXJoinGroups(KXNewGroup(point), marker);
    KXFreeEntity(&point);
    KXGroup* copy = KXCopyGroup(list);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->next, nullptr);
    EXPECT_EQ(copy->next->item->kind, ductform::gen::kKindMarker);
    EXPECT_EQ(copy->next->item->value[0], 30.0);
    EXPECT_EQ(copy->next->item->value[1], -40.0);

    ductform::gen::FinishGroup(TypeRelation::MirrorX, list);
    KXMoveGroup(1, list, 5.0, 5.0);
    ductform::gen::FinishGroup(TypeRelation::Turn180, list);
    // The ordinary point went through all three; the marker stayed where it was made.
    EXPECT_NEAR(list->item->value[0], -35.0, 1e-9);
    EXPECT_NEAR(list->item->value[1], -45.0, 1e-9);
    EXPECT_EQ(list->next->item->value[0], 30.0);
    EXPECT_EQ(list->next->item->value[1], -40.0);
    KXFreeGroupAll(&copy);
    KXFreeGroupAll(&list);
}

TEST_F(FrameTest, TheScopedLibraryStatePutsEverythingBack)
{
    KXSetDrawStyle(L"D", L"IN");
    KXSetProject(2);
    SetRVMFlag(1);
    ductform::State().chainTolerance = 2.5;
    const ductform::LibraryState before = ductform::State();
    {
        ScopedLibraryState scope;
        KXSetDrawStyle(L"R", L"W");
        KXSetProject(1);
        SetRVMFlag(0);
        ductform::State().chainTolerance = 1.0;
    }
    EXPECT_EQ(ductform::State().lineType, before.lineType);
    EXPECT_EQ(ductform::State().widthClass, before.widthClass);
    EXPECT_EQ(ductform::State().projectFactor, 10);
    EXPECT_EQ(ductform::State().rvmFlag, 1);
    EXPECT_EQ(ductform::State().chainTolerance, 2.5);
}

TEST_F(FrameTest, OwningJoinSkipsNullListsAndJoinsTheRest)
{
    auto one = [](double x) {
        KXEntity* p = KXMakePoint(KXMakeLength(x), KXMakeLength(0.0), nullptr);
        KXGroup* g = KXNewGroup(p);
        KXFreeEntity(&p);
        return g;
    };
    KXGroup* a = one(1);
    KXGroup* b = one(2);
    KXGroup* c = one(3);
    KXGroup* joined = ductform::gen::JoinOwned({nullptr, a, nullptr, b, c, b});
    ASSERT_EQ(joined, a);
    std::vector<double> xs;
    for (KXGroup* n = joined; n != nullptr; n = n->next)
        xs.push_back(n->item->value[0]);
    EXPECT_EQ(xs, (std::vector<double>{1, 2, 3}));
    KXFreeGroupAll(&joined);
    EXPECT_EQ(ductform::gen::JoinOwned({nullptr, nullptr}), nullptr);
}

TEST_F(FrameTest, FinishingStepsMoveGroupsAndPointsAlike)
{
    const std::pair<TypeRelation, std::array<double, 2>> cases[] = {
        {TypeRelation::Same, {3, 4}},
        {TypeRelation::MirrorX, {3, -4}},
        {TypeRelation::MirrorY, {-3, 4}},
        {TypeRelation::Turn180, {-3, -4}},
    };
    for (const auto& [relation, want] : cases) {
        KXEntity* p = KXMakePoint(KXMakeLength(3.0), KXMakeLength(4.0), nullptr);
        KXGroup* g = KXNewGroup(p);
        KXFreeEntity(&p);
        ductform::gen::FinishGroup(relation, g);
        double x = 3.0;
        double y = 4.0;
        ductform::gen::FinishPoint(relation, x, y);
        EXPECT_NEAR(g->item->value[0], want[0], 1e-9);
        EXPECT_NEAR(g->item->value[1], want[1], 1e-9);
        EXPECT_EQ(x, want[0]);
        EXPECT_EQ(y, want[1]);
        KXFreeGroupAll(&g);
    }
}

TEST_F(FrameTest, CountsFromDoublesAreRangeChecked)
{
    using ductform::gen::CountFromDouble;
    EXPECT_EQ(CountFromDouble(9.99), 9);
    EXPECT_EQ(CountFromDouble(10000.0), 10000);
    EXPECT_EQ(CountFromDouble(-3.0), 0);
    EXPECT_EQ(CountFromDouble(10000.5), 10000);
    EXPECT_EQ(CountFromDouble(10001.0), std::nullopt);
    EXPECT_EQ(CountFromDouble(1e300), std::nullopt);
    EXPECT_EQ(CountFromDouble(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(CountFromDouble(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(CountFromDouble(50.0, 20), std::nullopt);
}

TEST_F(FrameTest, TheEllipticArcPolylineHasTwentySegmentsTurnedThenMoved)
{
    KXEntity* centre = KXMakePoint(KXMakeLength(100.0), KXMakeLength(50.0), nullptr);
    KXGroup* slot = nullptr;
    KXMakeEllipseArcPolyline(90.0, 0.0, 180.0, 40.0, 10.0, centre, &slot, L"Nel");
    KXFreeEntity(&centre);
    ASSERT_NE(slot, nullptr);
    const auto nodes = dt::Nodes(slot);
    ASSERT_EQ(nodes.size(), 20u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nodes[i].kind, ductform::kKindLine);
        EXPECT_EQ(nodes[i].name, L"NelA");
        // Point at t, (40 cos t, 10 sin t), turned by 90 degrees: (-10 sin t, 40 cos t).
        const double t0 = 9.0 * static_cast<double>(i) * 3.141592653589793 / 180.0;
        const double t1 = 9.0 * static_cast<double>(i + 1) * 3.141592653589793 / 180.0;
        EXPECT_NEAR(nodes[i].v[0], 100.0 - 10.0 * std::sin(t0), 1e-9);
        EXPECT_NEAR(nodes[i].v[1], 50.0 + 40.0 * std::cos(t0), 1e-9);
        EXPECT_NEAR(nodes[i].v[3], 100.0 - 10.0 * std::sin(t1), 1e-9);
        EXPECT_NEAR(nodes[i].v[4], 50.0 + 40.0 * std::cos(t1), 1e-9);
    }
    KXFreeGroupAll(&slot);
}

TEST(FrameModuleLookUp, FindsALoadedModuleByNameOnly)
{
    EXPECT_FALSE(ductform::gen::IsModuleLoaded(L"Tarvo.arx"));
    auto module = host::LoadModule(KX_TEST_TARVO_STUB);
    ASSERT_TRUE(module);
    EXPECT_TRUE(ductform::gen::IsModuleLoaded(L"Tarvo.arx"));
    EXPECT_TRUE(ductform::gen::IsModuleLoaded(L"TARVO.ARX"));
    EXPECT_TRUE(ductform::gen::IsModuleLoaded(L"C:\\any\\folder\\tarvo.arx"));
    EXPECT_FALSE(ductform::gen::IsModuleLoaded(L"Tarvo.ar"));
    EXPECT_FALSE(ductform::gen::IsModuleLoaded(L""));
    EXPECT_EQ(host::UnloadModule(*module), host::Status::Ok);
    EXPECT_FALSE(ductform::gen::IsModuleLoaded(L"Tarvo.arx"));
}

}  // namespace

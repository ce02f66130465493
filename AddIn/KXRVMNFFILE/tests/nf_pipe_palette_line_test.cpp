// A water run as the pipe palettes draw it (single-line SGP 50 with an elbow, a reducer to 40 and
// a tee from the pipe palette, a gate valve from the pipe-parts palette; the branch off the tee
// drawn as a line of its own), collected with the fittings' drawings of the sample library and
// converted: one line holding every piece and fitting in run order, the branch another.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_offsets.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace nf_pipe_palette_line_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;
using host::ObjectId;
using host::Point3d;

// The link records the palettes write: a piece, a single-line fitting (view 01, flag 0) and the
// valve the pipe-parts palette places (flag 1: named by its double-line drawing and size).
constexpr wchar_t kPieceLink[] = L"1|給水|鋼管|KX01|SGP|Continuous|25|CONTINUOUS|30|0|";
constexpr wchar_t kFittingLink[] = L"1|給水|鋼管|KX01|SGP|01|CONTINUOUS|25|CONTINUOUS|30|0|";
constexpr wchar_t kValveLink[] = L"1|給水|鋼管|KX01|SGP|01|Continuous|25|CONTINUOUS|30|1|";

class NfPipePaletteLine : public nf_test::NfMiscFixture {
protected:
    void SetUp() override
    {
        NfMiscFixture::SetUp();
        const fs::path parts = fs::path(KX_SAMPLE_DATA_DIR) / "Parts" / "経路部品" / "配管部品";
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引",
                                             host::PathToText(parts)));
        m_builder.emplace(drawing.Db());
    }
    void TearDown() override
    {
        m_builder.reset();
        NfMiscFixture::TearDown();
    }

    static Attributes Common(const wchar_t* line, Attributes extra)
    {
        Attributes attributes{{L"S008", L"SA1"}, {L"S037", line}, {L"NF02", L"PN"},
                              {L"S401", L"2500"}, {L"NF03", L"-"}};
        attributes.insert(attributes.end(), extra.begin(), extra.end());
        return attributes;
    }

    ObjectId Piece(Point3d a, Point3d b, const wchar_t* size, const wchar_t* line = L"1")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-" + std::to_wstring(++m_parts);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.at = a;
        spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
        spec.linkRecord = kPieceLink;
        spec.attributes = Common(line, {{L"$P41", size}, {L"S120", size}, {L"SSP1", size}});
        return m_builder->Place(spec);
    }

    ObjectId Fitting(const wchar_t* name, Point3d at, std::vector<Point3d> marks,
                     const wchar_t* link, Attributes names)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        for (const Point3d& p : marks)
            spec.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
        spec.at = at;
        spec.linkRecord = link;
        spec.attributes = Common(L"1", std::move(names));
        return m_builder->Place(spec);
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    int m_parts = 0;
};

TEST_F(NfPipePaletteLine, FittingsJoinTheRunIntoOneLine)
{
    const Attributes elbow = {{L"SSNM", L"単線/L"}, {L"SDNM", L"複線/L"}, {L"SSP1", L"50x50"},
                              {L"SSCL", L"/2"}, {L"SBNM", L"ELL"}, {L"$P03", L"L.csv"}};
    const Attributes reducer = {{L"SSNM", L"単線/RD"}, {L"SDNM", L"複線/S"}, {L"SSP1", L"50x40"},
                                {L"SSCL", L"/8"}, {L"SBNM", L"RD"}, {L"$P41", L"50x40"}};
    const Attributes tee = {{L"SSNM", L"単線/T"}, {L"SDNM", L"複線/T"}, {L"SSP1", L"50x50x50"},
                            {L"SSCL", L"/4"}, {L"SBNM", L"TEE"}};
    const Attributes valve = {{L"SSNM", L"GVS"}, {L"SDNM", L"GVD"}, {L"SSP1", L"50"},
                              {L"SSCL", L"/1"}, {L"SBNM", L"V"}};
    // East along y 1000 from x 0 to the elbow at x 7000, north to y 4000; the tee at x 2000,
    // the valve at x 4500, the reducer at y 2000.
    const std::vector<ObjectId> run = {
        Piece({0, 1000, 0}, {1700, 1000, 0}, L"50"),
        Fitting(L"RBT-1", {2000, 1000, 0}, {{1700, 1000, 0}, {2300, 1000, 0}, {2000, 1300, 0}},
                kFittingLink, tee),
        Piece({2300, 1000, 0}, {4450, 1000, 0}, L"50"),
        Fitting(L"GV-1", {4500, 1000, 0}, {{4450, 1000, 0}, {4550, 1000, 0}}, kValveLink, valve),
        Piece({4550, 1000, 0}, {6700, 1000, 0}, L"50"),
        Fitting(L"RBL-1", {7000, 1000, 0}, {{6700, 1000, 0}, {7000, 1300, 0}}, kFittingLink,
                elbow),
        Piece({7000, 1300, 0}, {7000, 1700, 0}, L"50"),
        Fitting(L"RBRD-1", {7000, 2000, 0}, {{7000, 1700, 0}, {7000, 2300, 0}}, kFittingLink,
                reducer),
        Piece({7000, 2300, 0}, {7000, 4000, 0}, L"40"),
    };
    const ObjectId branch = Piece({2000, 1300, 0}, {2000, 3500, 0}, L"50", L"2");

    CKXNFDlg& dialog = Dialog(3);
    std::vector<CNfPipe> pipes;
    ASSERT_EQ(kxrvmnf::CollectPipeElements(dialog, pipes), static_cast<int>(run.size() + 1));
    kxrvmnf::NfLineTable table;
    ASSERT_EQ(kxrvmnf::ConvertPipeLines(pipes, table, dialog), 0)
        << "duplicated line " << dialog.DuplicatedLineNumber();
    ASSERT_EQ(table.LineCount(), 2);
    std::vector<ObjectId> members;
    std::vector<std::wstring> types;
    for (const int m : table.Line(0)) {
        members.push_back(pipes[static_cast<std::size_t>(m)].GetObjectId());
        types.push_back(pipes[static_cast<std::size_t>(m)].element.type);
    }
    // Traced from either open end.
    if (members.front() != run.front())
        std::reverse(members.begin(), members.end()), std::reverse(types.begin(), types.end());
    EXPECT_EQ(members, run);
    const std::vector<std::wstring> expectedTypes = {L"PIPE", L"TEE ", L"PIPE", L"V   ", L"PIPE",
                                                     L"ELL ", L"PIPE", L"RD  ", L"PIPE"};
    EXPECT_EQ(types, expectedTypes);
    ASSERT_EQ(table.Line(1).size(), 1u);
    EXPECT_EQ(pipes[static_cast<std::size_t>(table.Line(1).front())].GetObjectId(), branch);
}

TEST_F(NfPipePaletteLine, SingleLineFittingsAreDrawnFromTheirSsnmAndTheValveByItsSize)
{
    struct Case {
        const wchar_t* link;
        const wchar_t* file;
    } cases[] = {{kFittingLink, L"単線/L-01.dxf"}, {kValveLink, L"複線/L50x50-01.dxf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.file));
        const ObjectId part = Fitting(
            L"RBL-1", {}, {{0, 0, 0}, {0, 300, 0}}, c.link,
            {{L"SSNM", L"単線/L"}, {L"SDNM", L"複線/L"}, {L"SSP1", L"50x50"}, {L"SSCL", L"/2"}});
        const std::wstring file = kxrvmnf::PartDrawingFile(part);
        EXPECT_TRUE(file.ends_with(std::wstring(L"\\") + c.file)) << host::ToUtf8(file);
    }
}

}  // namespace nf_pipe_palette_line_test

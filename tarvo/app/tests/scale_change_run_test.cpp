// The drawing-scale change, keeping the accessories' scale, on a pipe run drawn at 1:50 and
// changed to 1:100: P1, elbow E1, P2, elbow E2, P3 in one route group, two notes in the middle
// piece P2 (which the group walk meets at both elbows), a duct D that cut P3 and a duct D2 that
// cut P2 with the hidden-line cut.
#include "hide_fixture.h"
#include "queued_commands.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/scale_change.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/rebuild/run_outline.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "hostutil/commands.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/dictionary.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr wchar_t kRunGroup[] = L"SCALERUNTEST";
constexpr const wchar_t* kRunWaterLayer = L"_KX_配管_給水";
// Route kind 1 and display mode 0 (the field before the closing "|"), which the scale change
// redraws group by group.
constexpr const wchar_t* kRunPipeLink = L"1|給水|鋼管|0|01|0|";
constexpr const wchar_t* kRunDuctLink = L"2|0|0|0|01|0";

// A note written into P2: its layer, text and distance from the axis on its left side.
struct ScaleRunNote {
    const std::wstring* layer;
    const wchar_t* text;
    double distance;
};

// A duct over a piece of the run, which cut it at the crossing.
struct ScaleRunCrossing {
    const wchar_t* duct;
    host::Point3d from, to;  // the duct's ends
    const wchar_t* piece;
    host::Point3d pieceFrom, pieceTo;
    double at;  // the crossing's place along the piece's axis (x or y)
};
const ScaleRunCrossing kScaleRunCrossings[] = {
    {L"D", {4500, 1000, 0}, {4500, 3000, 0}, L"P3", {3000, 2000, 0}, {6000, 2000, 0}, 4500},
    {L"D2", {2000, 1400, 0}, {4000, 1400, 0}, L"P2", {3000, 0, 0}, {3000, 2000, 0}, 1400},
};

// The distance of p from the line through a and b, and its foot's place along it.
std::pair<double, double> RunOffsetAndStation(const host::Point3d& p, const host::Point3d& a,
                                              const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return {std::fabs(((p.x - a.x) * dy - (p.y - a.y) * dx) / length),
            ((p.x - a.x) * dx + (p.y - a.y) * dy) / length};
}

class ScaleChangeRunTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        host::RegisterHostCommands();
        ASSERT_EQ(host::SetVarInt(L"FILEDIA", 0), host::Status::Normal);
        ASSERT_EQ(host::CommandStack::Get().Add(kRunGroup, L"KX_SCALE_CHGE", L"KX_SCALE_CHGE",
                                                host::CommandFlags::Modal, &ScaleChangeCommand),
                  host::Status::Ok);
        // Gaps of 1 drawing millimetre either side of a crossing: 50 at 1:50, 100 at 1:100.
        Settings().hideWidth1 = 1;
        Settings().hideWidth2 = 2;
        ASSERT_NO_FATAL_FAILURE(BuildRun());
    }
    void TearDown() override
    {
        ResetScaleChange();
        ScaleChange() = {};
        routeedit::CarriedGapWidths().clear();
        routeedit::SavedNotes().clear();
        KxComn_SetScale(1.0);
        (void)host::CommandStack::Get().RemoveGroup(kRunGroup);
        HideDrawingTest::TearDown();
    }

    host::ObjectId RunPiece(const host::Point3d& a, const host::Point3d& b)
    {
        HidePartSpec spec;
        spec.name = L"RT-001";
        spec.at = a;  // a piece is based at its start
        spec.layer = kRunWaterLayer;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.link = kRunPipeLink;
        spec.attributes = {{L"S401", L"2500"}, {L"S120", L"50"}, {L"S040", L"SGP"},
                           {L"PMSK", L"1"}};
        return Part(spec);
    }
    host::ObjectId RunElbow(const host::Point3d& at)
    {
        HidePartSpec spec;
        spec.name = L"RBL9";
        spec.at = at;
        spec.layer = kRunWaterLayer;
        spec.connects = {at, at};
        spec.link = kRunPipeLink;
        spec.attributes = {{L"S401", L"2500"}, {L"S120", L"50"}};
        return Part(spec);
    }
    // A third of the way along P2, each note at its distance to the left of the axis.
    void WriteP2Notes()
    {
        const host::Point3d a = kP2From, b = kP2To;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        auto reference = host::OpenForRead<host::BlockReference>(m_parts.at(L"P2"));
        ASSERT_TRUE(reference);
        const host::Point3d origin = reference->Position();
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        for (const ScaleRunNote& n : kP2Notes) {
            const host::Point3d at(a.x + dx / 3 - dy / length * n.distance,
                                   a.y + dy / 3 + dx / length * n.distance, 0.0);
            auto note = std::make_unique<host::Text>();
            (void)note->SetTextString(n.text);
            (void)note->SetHeight(100.0);
            (void)note->SetLayer(*n.layer);
            (void)note->SetPosition(host::Point3d(at.x - origin.x, at.y - origin.y, 0.0));
            ASSERT_TRUE(block->AppendEntity(std::move(note)));
            m_p2Before.push_back(RunOffsetAndStation(at, a, b));
        }
    }
    // The frame (1:50), the run in one route group, P2's notes and the ducts, which cut P3 and
    // P2.
    void BuildRun()
    {
        for (const std::wstring* layer : {&KXANNOSIZE_LAYER, &KXANNOFL_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), *layer));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), kRunWaterLayer));
        const auto frameBlock = AddBlockTo(Db(), L"KX_WAKU");
        ASSERT_TRUE(frameBlock);
        host::ObjectId frame;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            frame = *space->AppendEntity(std::make_unique<host::BlockReference>(
                host::Point3d{-5000, -5000, 0}, *frameBlock));
        }
        ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_WAKU", {L"50", L"A1"}),
                  hostutil::XDataWrite::Written);
        KxComn_SetScale(50.0);

        m_parts[L"P1"] = RunPiece({0, 0, 0}, kP2From);
        m_parts[L"E1"] = RunElbow(kP2From);
        m_parts[L"P2"] = RunPiece(kP2From, kP2To);
        m_parts[L"E2"] = RunElbow(kP2To);
        m_parts[L"P3"] = RunPiece(kP2To, kP3To);
        ASSERT_NO_FATAL_FAILURE(WriteP2Notes());
        host::ObjectId group;
        {
            auto groups = Db().OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
            auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"*", true));
            ASSERT_TRUE(added);
            group = *added;
        }
        {
            auto opened = Db().OpenForWrite<host::Group>(group);
            for (const wchar_t* name : {L"P1", L"E1", L"P2", L"E2", L"P3"})
                ASSERT_EQ(opened->Append(m_parts.at(name)), host::Status::Ok);
        }
        for (const ScaleRunCrossing& c : kScaleRunCrossings) {
            HidePartSpec duct;
            duct.name = L"RT-D";
            duct.at = c.from;
            duct.layer = L"PIPE";
            duct.lines = {{c.from, c.to}};
            duct.connects = {c.from, c.to};
            duct.lengths = duct.connects;
            duct.link = kRunDuctLink;
            duct.attributes = {{L"S401", L"3200"}, {L"S120", L"300"}, {L"PMSK", L"1"}};
            m_parts[c.duct] = Part(duct);
            ASSERT_EQ(KxceComn_HideUnderObject(m_parts.at(c.duct), m_parts.at(c.piece), nullptr,
                                               false),
                      0);
            const auto gap = GapUnder(c);
            ASSERT_TRUE(gap) << host::ToUtf8(c.duct) << " cuts " << host::ToUtf8(c.piece);
            ASSERT_NEAR(gap->second - gap->first, 100, 1e-6) << "1 mm either side at 1:50";
        }
    }

    // The straight piece of the drawing running from a to b (by its connection points), if any.
    host::ObjectId PieceBetween(const host::Point3d& a, const host::Point3d& b)
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            std::vector<host::Point3d> ends;
            (void)KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr);
            if (ends.size() != 2 || PipeComn_PgetPartsType(id) != 1)
                continue;
            if ((ends[0].DistanceTo(a) < 1e-6 && ends[1].DistanceTo(b) < 1e-6) ||
                (ends[0].DistanceTo(b) < 1e-6 && ends[1].DistanceTo(a) < 1e-6))
                return id;
        }
        return {};
    }
    // The stretch of the crossed piece's axis no water line covers, as (from, to) along x for a
    // level piece or along y for an upright one.
    std::optional<std::pair<double, double>> GapUnder(const ScaleRunCrossing& c)
    {
        const host::ObjectId piece = PieceBetween(c.pieceFrom, c.pieceTo);
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return std::nullopt;
        const bool upright = std::fabs(c.pieceFrom.x - c.pieceTo.x) < 1e-9;
        const host::Point3d at = reference->Position();
        std::vector<std::pair<double, double>> ranges;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() == kRunWaterLayer) {
                const double s = upright ? at.y + line->Start().y : at.x + line->Start().x;
                const double e = upright ? at.y + line->End().y : at.x + line->End().x;
                ranges.emplace_back(std::min(s, e), std::max(s, e));
            }
        std::sort(ranges.begin(), ranges.end());
        if (ranges.size() != 2)
            return std::nullopt;
        return std::pair{ranges[0].second, ranges[1].first};
    }
    // The texts of a piece's block on a layer with that text, placed in the drawing.
    static std::vector<host::Point3d> TextsOf(host::ObjectId piece, const std::wstring& layer,
                                              const std::wstring& contents)
    {
        std::vector<host::Point3d> found;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return found;
        const host::Vector3d offset = reference->Position() - host::Point3d(0, 0, 0);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                if (text->Layer() == layer && text->TextString() == contents)
                    found.push_back(text->Position() + offset);
        return found;
    }
    static int TextCount(host::ObjectId piece)
    {
        int count = 0;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return 0;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            count += host::OpenForRead<host::Text>(id) ? 1 : 0;
        return count;
    }

    inline static const host::Point3d kP2From{3000, 0, 0};
    inline static const host::Point3d kP2To{3000, 2000, 0};
    inline static const host::Point3d kP3To{6000, 2000, 0};
    const std::vector<ScaleRunNote> kP2Notes{{&KXANNOSIZE_LAYER, L"50A 給水", 400.0},
                                       {&KXANNOFL_LAYER, L"FL+2500", 800.0}};
    std::map<std::wstring, host::ObjectId> m_parts;
    std::vector<std::pair<double, double>> m_p2Before;  // offset, station of each P2 note
};

// At 1:50 → 1:100 the middle piece's two notes come back once each, as written, at their place
// along it, their distances from the axis grown by the scale once (two notes twice as far apart
// across it, not four times); each duct's gap comes back around it twice as wide, P2's too,
// though the walk redraws P2 twice.
TEST_F(ScaleChangeRunTest, ThePieceBetweenTheElbowsGetsItsNotesRescaledOnceAndDsGapComesBackWider)
{
    Settings().leaveAccessoriesScale = true;
    KxComn_SetScale(100.0);
    ScaleChange() = {50, 100};
    ASSERT_TRUE(ApiComn_sendCommand(L"KX_SCALE_CHGE", false, true, false));
    RunQueuedCommandsUntilIdle();

    const host::ObjectId p2 = PieceBetween(kP2From, kP2To);
    ASSERT_FALSE(p2.IsNull()) << "a piece still runs between the elbows";
    EXPECT_EQ(TextCount(p2), static_cast<int>(kP2Notes.size())) << "no note added or lost";
    std::vector<double> offsets;
    for (std::size_t i = 0; i < kP2Notes.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(kP2Notes[i].text));
        const std::vector<host::Point3d> found =
            TextsOf(p2, *kP2Notes[i].layer, kP2Notes[i].text);
        EXPECT_EQ(found.size(), 1u) << "carried once, as written";
        if (found.size() != 1)
            continue;
        const auto [offset, station] = RunOffsetAndStation(found[0], kP2From, kP2To);
        EXPECT_NEAR(station, m_p2Before[i].second, 1e-6) << "at its place along the piece";
        EXPECT_GT(offset, m_p2Before[i].first) << "farther from the axis at 1:100";
        offsets.push_back(offset);
    }
    if (offsets.size() == 2) {
        const double apart = m_p2Before[1].first - m_p2Before[0].first;
        EXPECT_NEAR(offsets[1] - offsets[0], apart * 2.0, 1e-6) << "rescaled once";
    }

    // P3 is met once, P2 at both elbows: each gap is as wide as the new scale makes it once.
    for (const ScaleRunCrossing& c : kScaleRunCrossings) {
        SCOPED_TRACE(host::ToUtf8(c.piece));
        const auto gap = GapUnder(c);
        EXPECT_TRUE(gap) << "still cut under " << host::ToUtf8(c.duct);
        if (!gap)
            continue;
        EXPECT_NEAR((gap->first + gap->second) / 2, c.at, 1e-6) << "around the duct";
        EXPECT_NEAR(gap->second - gap->first, 200, 1e-6) << "1 mm either side at 1:100";
    }
    EXPECT_FALSE(PieceBetween({0, 0, 0}, kP2From).IsNull()) << "P1 is still there";
}

}  // namespace
}  // namespace tarvo::testing

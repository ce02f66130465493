// A drawing for the straight-piece drawing: the sample hatch patterns, drawing scale 100, known
// text settings (height 2.5 in every band, width factor 0.8, spacing 1), and readings of a drawn
// piece block: its lines with their style and hatch marker, and its texts.
#pragma once

#include "duct_hatch_patterns.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "placement_fixture.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

struct PieceLine {
    host::Point3d a, b;
    std::wstring layer;
    int colour = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring linetype;
    host::StringList hatchMarker;  // empty for a line that is no hatch line
};

struct PieceText {
    std::wstring contents;
    std::wstring layer;
    host::Point3d alignment;
    host::TextHorzMode horizontal = host::TextHorzMode::Left;
    host::TextVertMode vertical = host::TextVertMode::Base;
    double height = 0.0;
    double rotationDeg = 0.0;
    double widthFactor = 0.0;
};

class HatchDuctPieceTest : public PlacementTest {
protected:
    static constexpr double kTextHeight = 250.0;  // 2.5 at 1:100
    static constexpr double kCharacter = 200.0;   // 0.8 x the text height

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlacementTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        KxComn_SetScale(100.0);
        DuctNoteSettings& notes = DuctNote_Settings();
        notes.NoteTextHeight.fill(2.5);
        notes.NoteWidthFactor = 0.8;
        notes.NoteSpacing = 1.0;
        duct::DuctPaletteGlobals().ductHatch = 0;
    }
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        PlacementTest::TearDown();
    }

    // A rectangular piece 500 wide along the x axis from the origin, plain ends, no texts.
    static duct::DuctPieceRequest Rectangular(double length, double width = 500.0)
    {
        duct::DuctPieceRequest request;
        request.start = host::Point3d(0, 0, 0);
        request.end = host::Point3d(length, 0, 0);
        request.centreA = request.start;
        request.centreB = request.end;
        request.planWidth = width;
        request.hatchPattern = L"ANSI31";
        return request;
    }

    // The request drawn into a new piece block; the block is what Lines and Texts read next.
    int Draw(duct::DuctPieceRequest& request)
    {
        EXPECT_EQ(DuctCore_CreatePieceBlock(m_piece), 0);
        if (!m_piece)
            return -2;
        m_block = m_piece->BlockRecordId();
        return duct::DrawDuctPiece(*m_piece, request);
    }

    std::vector<PieceLine> Lines() const
    {
        std::vector<PieceLine> lines;
        auto block = host::OpenForRead<host::BlockRecord>(m_block);
        for (const host::ObjectId id : block->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (!line)
                continue;
            PieceLine read{line->Start(),
                           line->End(),
                           line->Layer(),
                           line->ColorIndex(),
                           line->GetLineWeight(),
                           line->Linetype(),
                           {}};
            (void)hostutil::ReadXDataStrings(id, duct::kDuctHatchingApp, read.hatchMarker);
            lines.push_back(read);
        }
        return lines;
    }

    std::vector<PieceText> Texts() const
    {
        std::vector<PieceText> texts;
        auto block = host::OpenForRead<host::BlockRecord>(m_block);
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back({text->TextString(), text->Layer(), text->AlignmentPoint(),
                                 text->HorizontalMode(), text->VerticalMode(), text->Height(),
                                 text->RotationRad() * 180.0 / 3.141592653589793,
                                 text->WidthFactor()});
        return texts;
    }

    static bool IsPieceStyle(const PieceLine& line)
    {
        return line.hatchMarker.empty() && line.layer == L"0" && line.colour == 0 &&
               line.weight == host::LineWeight::ByBlock && line.linetype == L"ByBlock";
    }
    static bool IsFineLine(const PieceLine& line)
    {
        return line.layer == KXSLENDER_LAYER && line.linetype == L"CONTINUOUS";
    }
    // A line between the two points in either direction.
    static bool Runs(const PieceLine& line, const host::Point3d& p, const host::Point3d& q)
    {
        return (Near(line.a, p) && Near(line.b, q)) || (Near(line.a, q) && Near(line.b, p));
    }
    static bool IsHidden(const PieceLine& line) { return line.layer == KXHIDE_LAYER; }
    static bool IsHatch(const PieceLine& line) { return !line.hatchMarker.empty(); }

    // The x of every line of the kind that runs straight across the piece (x constant) with that
    // span, sorted.
    template <typename Kind>
    static std::vector<double> AcrossAt(const std::vector<PieceLine>& lines, Kind kind, double span)
    {
        std::vector<double> xs;
        for (const PieceLine& line : lines)
            if (kind(line) && std::abs(line.a.x - line.b.x) < 1e-6 &&
                std::abs(std::abs(line.a.y - line.b.y) - span) < 1e-6)
                xs.push_back(line.a.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    template <typename Kind>
    static std::size_t CountOf(const std::vector<PieceLine>& lines, Kind kind)
    {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), kind));
    }

    static void ExpectPositions(const std::vector<double>& xs, const std::vector<double>& expected)
    {
        ASSERT_EQ(xs.size(), expected.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], expected[i], 0.01) << "position " << i;
    }

    std::unique_ptr<host::BlockReference> m_piece;
};

}  // namespace tarvo::testing

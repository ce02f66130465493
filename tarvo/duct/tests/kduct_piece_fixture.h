// Flexible-duct piece blocks in a route drawing: making and laying one out, placing it, and what
// its block holds by kind and layer. The pipe notes are on with their load defaults and the
// drawing scale is 10.
#pragma once

#include "duct_hatch_patterns.h"
#include "kduct_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

// Equality within 1e-9 drawing units, so that coordinates reached by different arithmetic still
// match without being bit-identical.
inline bool SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) < 1e-9;
}
// Order counts: the lists are compared index by index, so the same points listed the other way
// round are unequal. Two empty lists are equal.
inline bool SamePoints(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SamePoint(a[i], b[i]))
            return false;
    return true;
}

// A copy of what a line entity reports, still readable after the entity is closed. ContentOf fills
// it by position, so a field added or moved here must be matched in its braces there.
struct LineSeen {
    std::wstring layer;
    host::Point3d start, end;
    int colour = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring linetype;
};
// Filled by position in ContentOf as well. The rotation is converted there from radians, so a
// quarter turn reads as 90.
struct TextSeen {
    std::wstring layer, text;
    host::Point3d at;  // alignment point, block coordinates
    double rotationDeg = 0.0;
    host::TextHorzMode horizontal = host::TextHorzMode::Left;
    host::TextVertMode vertical = host::TextVertMode::Base;
};

// The entities of a piece block, sorted.
struct PieceContent {
    std::vector<LineSeen> lines;  // every line, in block order
    std::vector<host::Point3d> connectPoints;
    std::vector<host::Point3d> otherPoints;
    std::vector<TextSeen> texts;
    // Counts each entity that could be opened, also kinds that none of the lists takes. A test can
    // therefore notice an unexpected entity by comparing this number alone.
    std::size_t count = 0;

    // Layer names are compared without regard to case. The result keeps the block order and is
    // empty when nothing lies on the layer.
    std::vector<LineSeen> LinesOn(const std::wstring& layer) const
    {
        std::vector<LineSeen> on;
        for (const LineSeen& line : lines)
            if (host::EqualCaseless(line.layer, layer))
                on.push_back(line);
        return on;
    }
};

class KDuctPieceTest : public KDuctTest {
protected:
    static constexpr double kScale = 10.0;

    void SetUp() override
    {
        // The base fixture has to be ready first, since the patterns and settings below are
        // applied on top of it.
        KDuctTest::SetUp();
        LoadSamplePatterns();
        KxComn_SetScale(kScale);
        // Held by reference, so the assignments below change the shared settings themselves and
        // not a copy.
        AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
        pipe.sizeEntry = true;
        pipe.heightEntry = true;
        pipe.sizeSuffix = L"A";
        pipe.heightPrefix = L"FL";
        pipe.routeDistance = 0.5;
    }
    void TearDown() override
    {
        // The scale is set through a free function and outlives this fixture object; without this
        // line a later test would start with scale 10.
        KxComn_SetScale(1.0);
        KDuctTest::TearDown();
    }

    // A new piece block laid out from start to end and placed in model space.
    host::ObjectId PlacePiece(duct::flex::KDuctPieceLayout layout)
    {
        // The reference is owned here until it is laid out, then moved into the append call. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value; a
        // piece that was not created gives a null id instead.
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(KDuctCore_CreatePieceBlock(reference), 0);
        if (!reference)
            return {};
        EXPECT_EQ(duct::flex::LayoutPieceBlock(*reference, layout), 0);
        return AppendThroughRouteRules(std::move(reference));
    }

    // The length points are set equal to the drawn ends. A test that needs them apart has to
    // change the returned layout before placing it.
    static duct::flex::KDuctPieceLayout Round(double diameter, int material, host::Point3d start,
                                              host::Point3d end)
    {
        duct::flex::KDuctPieceLayout layout;
        layout.start = start;
        layout.end = end;
        layout.lengthA = start;
        layout.lengthB = end;
        layout.size = diameter;
        layout.material = material;
        return layout;
    }

    // Reads the placed piece through its block record, so coordinates are the block's own, not
    // model space. If the reference or the block cannot be opened, the content comes back empty
    // with a count of 0.
    static PieceContent ContentOf(host::ObjectId piece)
    {
        PieceContent content;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return content;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return content;
        // Entities are taken in block order, and tests rely on that when they address lines by
        // index.
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            ++content.count;
            if (const auto* line = host::Cast<host::Line>(entity.get()))
                content.lines.push_back({line->Layer(), line->Start(), line->End(),
                                         line->ColorIndex(), line->GetLineWeight(),
                                         line->Linetype()});
            else if (const auto* point = host::Cast<host::PointEntity>(entity.get()))
                (host::EqualCaseless(point->Layer(), KXCONECT_LAYER) ? content.connectPoints
                                                                     : content.otherPoints)
                    .push_back(point->Position());
            else if (const auto* text = host::Cast<host::Text>(entity.get()))
                content.texts.push_back({text->Layer(), text->TextString(), text->AlignmentPoint(),
                                         text->RotationRad() * 180.0 / 3.14159265358979323846,
                                         text->HorizontalMode(), text->VerticalMode()});
        }
        return content;
    }
};

}  // namespace tarvo::testing

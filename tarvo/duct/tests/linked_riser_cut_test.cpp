// The hidden lines cut at a riser mark of a flexible-duct route: over a falling slope symbol the
// mark covers the symbol and the part next to it; a rising slope symbol covers the mark. The cut
// part loses the lines under the cover's outline and keeps its originals for a later undo.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/flexduct/linked/riser_stack_labels.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

// A body line of a part, in drawing coordinates along y = 0.
struct CutSpan {
    double from, to;
};

class RiserMarkCutTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        for (const wchar_t* layer :
             {L"DUCT", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_HIDE", L"_KX_RECOVER"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        KxComn_SetScale(1.0);
    }

    // A part named name at (at, 0): body lines on DUCT along y = 0, connection points at the ends
    // of its first line and, with half > 0, a square cover outline of that half side around it.
    ObjectId Part(const std::wstring& name, double at, const std::vector<CutSpan>& body,
                  double half)
    {
        ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (const CutSpan& span : body) {
                auto line = std::make_unique<host::Line>(Point3d(span.from - at, 0, 0),
                                                         Point3d(span.to - at, 0, 0));
                (void)line->SetLayer(L"DUCT");
                EXPECT_TRUE(record->AppendEntity(std::move(line)));
            }
            for (double x : {body.front().from, body.front().to}) {
                auto point = std::make_unique<host::PointEntity>(Point3d(x - at, 0, 0));
                (void)point->SetLayer(L"_KX_CONNECT");
                EXPECT_TRUE(record->AppendEntity(std::move(point)));
            }
            if (half > 0.0) {
                auto outline = std::make_unique<host::Polyline>();
                const host::Point2d corners[] = {
                    {-half, -half}, {half, -half}, {half, half}, {-half, half}};
                for (int i = 0; i < 4; ++i)
                    (void)outline->AddVertexAt(i, corners[i]);
                (void)outline->SetClosed(true);
                (void)outline->SetLayer(L"_KX_HIDE");
                EXPECT_TRUE(record->AppendEntity(std::move(outline)));
            }
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {name}),
                  hostutil::XDataWrite::Written);
        auto reference = std::make_unique<host::BlockReference>(Point3d(at, 0, 0), block);
        (void)reference->SetLayer(L"DUCT");
        ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"2|0|0|0|01|0"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"PART", L"S401|2500|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }

    // The part's lines on layer as drawing spans along x (lowest end first), sorted.
    std::vector<CutSpan> Spans(ObjectId part, const wchar_t* layer)
    {
        std::vector<CutSpan> spans;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return spans;
        const double at = reference->Position().x;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return spans;
        for (ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && !line->IsErased() && line->Layer() == layer)
                spans.push_back({std::min(line->Start().x, line->End().x) + at,
                                 std::max(line->Start().x, line->End().x) + at});
        std::sort(spans.begin(), spans.end(),
                  [](const CutSpan& a, const CutSpan& b) { return a.from < b.from; });
        return spans;
    }

    // The part is cut under the cover outline [left, right]: its body keeps no line reaching into
    // it, keeps something outside it, and its uncut lines wait on the recover layer.
    void ExpectCutUnder(ObjectId part, const std::vector<CutSpan>& whole, double left, double right)
    {
        const std::vector<CutSpan> body = Spans(part, L"DUCT");
        EXPECT_FALSE(body.empty()) << "the lines outside the cover stay";
        for (const CutSpan& span : body)
            EXPECT_TRUE(span.to <= left + 1e-6 || span.from >= right - 1e-6)
                << span.from << " to " << span.to << " reaches under the cover";
        const std::vector<CutSpan> kept = Spans(part, L"_KX_RECOVER");
        ASSERT_EQ(kept.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_DOUBLE_EQ(kept[i].from, whole[i].from);
            EXPECT_DOUBLE_EQ(kept[i].to, whole[i].to);
        }
    }
    void ExpectUncut(ObjectId part, const std::vector<CutSpan>& whole)
    {
        const std::vector<CutSpan> body = Spans(part, L"DUCT");
        ASSERT_EQ(body.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_DOUBLE_EQ(body[i].from, whole[i].from);
            EXPECT_DOUBLE_EQ(body[i].to, whole[i].to);
        }
        EXPECT_TRUE(Spans(part, L"_KX_RECOVER").empty());
    }
};

TEST_F(RiserMarkCutTest, AMarkOnAFallingSlopeCutsTheSymbolAndThePartBesideIt)
{
    const std::vector<CutSpan> markBody{{450, 550}};
    const std::vector<CutSpan> symbolBody{{200, 800}};
    const std::vector<CutSpan> pieceBody{{500, 1500}};
    const ObjectId mark = Part(L"RBS-P01", 500, markBody, 100);
    const ObjectId symbol = Part(L"RBSLD-P01", 500, symbolBody, 0);
    const ObjectId piece = Part(L"RT-P01", 1000, pieceBody, 0);

    KDuctCore_HideAtRiserSymbol(0, 3, {mark, symbol, piece});

    ExpectCutUnder(symbol, symbolBody, 400, 600);
    ExpectCutUnder(piece, pieceBody, 400, 600);
    ExpectUncut(mark, markBody);
}

TEST_F(RiserMarkCutTest, ARisingSlopeSymbolCoversTheMark)
{
    const std::vector<CutSpan> markBody{{250, 750}};
    const std::vector<CutSpan> symbolBody{{450, 550}};
    const std::vector<CutSpan> pieceBody{{500, 1500}};
    const ObjectId mark = Part(L"RBS-P01", 500, markBody, 0);
    const ObjectId symbol = Part(L"RBSLU-P01", 500, symbolBody, 100);
    const ObjectId piece = Part(L"RT-P01", 1000, pieceBody, 0);

    KDuctCore_HideAtRiserSymbol(0, 3, {mark, symbol, piece});

    ExpectCutUnder(mark, markBody, 400, 600);
    ExpectUncut(symbol, symbolBody);
    ExpectUncut(piece, pieceBody);
}

TEST_F(RiserMarkCutTest, LookingBackFromTheIndexTheMarkBeforeIt)
{
    // Route: piece, mark, standpipe symbol; the mark covers the standpipe and the piece before.
    const std::vector<CutSpan> pieceBody{{-500, 500}};
    const std::vector<CutSpan> markBody{{450, 550}};
    const std::vector<CutSpan> standBody{{200, 800}};
    const ObjectId piece = Part(L"RT-P01", 0, pieceBody, 0);
    const ObjectId mark = Part(L"RBS-P01", 500, markBody, 100);
    const ObjectId stand = Part(L"RBST-P01", 500, standBody, 0);

    KDuctCore_HideAtRiserSymbol(1, 3, {piece, mark, stand});

    ExpectCutUnder(stand, standBody, 400, 600);
    ExpectCutUnder(piece, pieceBody, 400, 600);
    ExpectUncut(mark, markBody);
}

}  // namespace
}  // namespace tarvo::testing

// Tarvo.arx as it loads, with one test command more for the duct core's piece hand-over, which no
// command of the plug-in calls itself: KXTEST_OPEN_AROUND asks for a point on a route piece and
// the point of a placed part lying on it, hands both to DuctCore_SplitPieceForPart (whose route
// opening the plug-in's start-up registered) and prints "KXTEST_OPEN <ids>" with the number of
// ids the opening collected.
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/route_piece_links.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_OPENING";

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// Whether the point lies on the segment between the piece's first two connection points.
bool PieceRunsThrough(host::ObjectId piece, const host::Point3d& point)
{
    const std::vector<host::Point3d> ends = ConnectPointsOf(piece);
    return ends.size() >= 2 &&
           std::abs(ends[0].DistanceTo(point) + point.DistanceTo(ends[1]) -
                    ends[0].DistanceTo(ends[1])) < 0.1;
}

// The program parts of model space.
std::vector<host::ObjectId> ProgramParts(host::Database& db)
{
    std::vector<host::ObjectId> parts;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!model)
        return parts;
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id) && hostutil::HasXData(id, L"KX_LINK"))
            parts.push_back(id);
    return parts;
}

void OpenRouteAroundPickedPart()
{
    const auto onPiece = host::PromptPoint({.prompt = L"Point on the piece: "});
    const auto atPart = host::PromptPoint({.prompt = L"Part at: "});
    host::Document* document = host::DocumentManager::Get().Current();
    if (onPiece.status != host::Status::Normal || atPart.status != host::Status::Normal ||
        document == nullptr)
        return;
    host::ObjectId piece, part;
    double nearest = 1.0;
    for (const host::ObjectId id : ProgramParts(document->GetDatabase())) {
        const bool isPiece = host::StartsWithCaseless(tarvo::duct::PartNameOf(id), L"RT");
        if (isPiece && piece.IsNull() && PieceRunsThrough(id, onPiece.value))
            piece = id;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!isPiece && reference && reference->Position().DistanceTo(atPart.value) < nearest) {
            nearest = reference->Position().DistanceTo(atPart.value);
            part = id;
        }
    }
    if (piece.IsNull() || part.IsNull()) {
        host::Print(L"\nKXTEST_OPEN no piece or part\n");
        return;
    }
    host::ObjectIdList ids;
    (void)DuctCore_SplitPieceForPart(0, piece, part, ids, nullptr, 0);
    host::Print(L"\nKXTEST_OPEN " + std::to_wstring(ids.size()) + L"\n");
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_OPEN_AROUND", host::CommandFlags::Modal, OpenRouteAroundPickedPart}});
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)

// The straight-piece drawing: its checks, the steps in order, and the entry the route code calls.
#include "tarvo/duct/piece/hatch_duct_piece.h"

#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::duct {
namespace {

// The full drawing's own steps (3, 4, 5, 8 and 9) into the block open for write.
void DrawFullPiece(host::BlockRecord& block, const PieceFrame& frame,
                   const DuctPieceRequest& request, const PieceStyles& styles)
{
    if (request.rectangular)
        DrawRectangularEnds(block, frame, request, styles);
    else
        DrawRoundSeams(block, frame, request, styles);
    const EndCorners outline = DrawHiddenOutline(block, frame, request, styles);
    const PlacedPieceTexts texts = PlacePieceTexts(block, frame, request);
    HatchPiece(block, frame, outline, texts, request, styles);
}

}  // namespace

std::optional<std::wstring> TextOf(const wchar_t* text)
{
    if (text == nullptr)
        return std::nullopt;
    return std::wstring(text);
}

int DrawDuctPiece(host::BlockReference& piece, DuctPieceRequest& request)
{
    PieceMarkers markers;
    {
        auto block = host::OpenForRead<host::BlockRecord>(piece.BlockRecordId());
        if (!block || !FindPieceMarkers(*block, markers))
            return -1;
    }
    request.centreA = OntoAxis(request.centreA, request);
    request.centreB = OntoAxis(request.centreB, request);
    const PieceFrame frame =
        MakePieceFrame(request, DuctOptions().rvmEngineVariant, DuctEngine().BusDuctMode != 0);
    const PieceStyles styles = MakePieceStyles(request);
    if (!request.reposition) {
        if (auto block = host::OpenForWrite<host::BlockRecord>(piece.BlockRecordId()))
            DrawFullPiece(*block, frame, request, styles);
    }
    PlacePieceMarkers(markers, frame, request, styles);
    (void)piece.SetPosition(request.start);
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_HatchDuctPiece(const host::Line* axis, host::Point3d& centreA, host::Point3d& centreB,
                            host::BlockReference* piece, double planWidth, int reposition,
                            int rectangular, int material, int layerSwitch, const wchar_t* layer,
                            double sideOffset, const wchar_t* diameterText,
                            const wchar_t* widthText, const wchar_t* depthText,
                            const wchar_t* heightText, const wchar_t* useText,
                            const wchar_t* jointPitchText, int jointsFromEnd,
                            const wchar_t* hatchPattern, const double* slope, unsigned endFlags,
                            double startCutDeg, double endCutDeg)
{
    if (axis == nullptr || piece == nullptr)
        return -1;
    using tarvo::duct::TextOf;
    tarvo::duct::DuctPieceRequest request;
    request.start = axis->Start();
    request.end = axis->End();
    request.centreA = centreA;
    request.centreB = centreB;
    request.planWidth = planWidth;
    request.reposition = reposition != 0;
    request.rectangular = rectangular != 0;
    request.material = material;
    request.layerSwitch = layerSwitch != 0;
    request.layer = layer != nullptr ? layer : L"";
    request.sideOffset = sideOffset;
    request.diameterText = TextOf(diameterText);
    request.widthText = TextOf(widthText);
    request.depthText = TextOf(depthText);
    request.heightText = TextOf(heightText);
    request.useText = TextOf(useText);
    request.jointPitchText = TextOf(jointPitchText);
    request.jointsFromEnd = jointsFromEnd != 0;
    request.hatchPattern = hatchPattern != nullptr ? hatchPattern : L"";
    if (slope != nullptr)
        request.slope = *slope;
    request.endFlags = endFlags;
    request.startCutDeg = startCutDeg;
    request.endCutDeg = endCutDeg;
    const int result = tarvo::duct::DrawDuctPiece(*piece, request);
    if (result == 0) {
        centreA = request.centreA;
        centreB = request.centreB;
    }
    return result;
}

// The conduit piece maker the route rules call when a piece is rebuilt between new ends.
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/conduit/denro_view.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>

namespace tarvo::rack::conduit {
namespace {

// The rebuilt piece on the old piece's layer with its colour, linetype and line weight.
void TakeDenroDisplayOf(host::ObjectId oldPiece, host::Entity& made)
{
    made.SetDatabaseDefaults();
    if (auto old = host::OpenForRead<host::Entity>(oldPiece)) {
        (void)made.SetLayer(old->Layer());
        (void)made.SetColor(old->GetColor());
        (void)made.SetLinetype(old->Linetype());
        (void)made.SetLineWeight(old->GetLineWeight());
    }
}

// A route-mark piece of the size's drawing between a and b; null when the size has no drawing.
host::ObjectId MakeDenroRouteMarkPiece(host::ObjectId oldPiece, const host::Line& line,
                                       const host::Point3d& a, const host::Point3d& b,
                                       const std::wstring& size, double* length)
{
    const CDenroView* palette = DenroPaletteWindow();
    std::wstring drawing;
    if (palette == nullptr || palette->GetRouteMarkDrawing(drawing, size) != 0)
        return {};
    std::unique_ptr<host::BlockReference> reference;
    if (PipeComn_InsertRouteMarkFromDwg(reference, drawing, host::WtoF(size)) != 0 || !reference)
        return {};
    (void)reference->SetPosition(line.Start());
    TakeDenroDisplayOf(oldPiece, *reference);
    host::ObjectId piece;
    if (RuleComn_addEntity(reference.get(), &piece) != 0 || piece.IsNull())
        return {};
    (void)reference.release();
    if (auto open = host::OpenForWrite<host::BlockReference>(piece))
        (void)PipeComn_UpdateSizeHeightNotes({line.Start(), line.End(), a, b}, *open, 0, nullptr,
                                             nullptr, nullptr, -1, nullptr);
    PipeComn_RemoveXData(piece, L"T_ATT");
    if (length != nullptr)
        *length = std::floor(a.DistanceTo(b) + 0.5);
    return piece;
}

}  // namespace

int MakeDenroPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* newId, double* length)
{
    if (line == nullptr || newId == nullptr)
        return 0;
    CAttributeData attributes;
    const std::wstring size = attributes.GetValueAttID(oldPiece, L"S120");
    const std::wstring height = attributes.GetValueAttID(oldPiece, L"S401");
    (void)attributes.GetValueAttID(oldPiece, L"S040");
    host::ObjectId made;
    if (engine::DenroPartName(oldPiece).starts_with(engine::kDenroRouteMarkPrefix))
        made = MakeDenroRouteMarkPiece(oldPiece, *line, a, b, size, length);
    // A plain piece, or a route-mark piece whose size has no drawing any more: a route line, so
    // that the piece keeps its place in the route.
    if (made.IsNull()) {
        host::Line copy(line->Start(), line->End());
        if (RuleComn_rootBlock(&copy, a, b, &made, length) != 0)
            made = {};
        if (!made.IsNull())
            (void)PipeComn_MakeSizeHeightNote(made, line->Start(), line->End(), size.c_str(),
                                              height.c_str(), 1, nullptr, nullptr);
    }
    if (made.IsNull())
        return 0;
    (void)KxceComn_AutoHideEntity(made, height.c_str());
    *newId = made;
    return 0;
}

}  // namespace tarvo::rack::conduit

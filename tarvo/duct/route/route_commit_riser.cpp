// The riser symbol the duct route commit places after its walk when the route rises through
// riser symbols: sized from the engine's texts, the last piece's parameters or the palette, put
// at the route's ends and kept in the committed-part list.
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/last_straight_piece.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/preview/stand_symbol_records.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/route_commit_state.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tarvo::duct {

namespace {

// An empty size text takes the last piece's parameter, then the palette's text; with one riser
// symbol on a riser join, or while the riser-size flag is set, every text is the palette's.
void SizeTheSymbol(const RouteCommitRun& run)
{
    DuctEngineState& engine = DuctEngine();
    DuctSizeTexts& sizes = engine.sizeTexts;
    const tarvo::duct::DuctPaletteModel& palette = *run.palette;
    if (engine.route.SizeDiffers != 0) {
        sizes.diameter = palette.m_strSizeD;
        sizes.width = palette.m_strSizeW;
        sizes.height = palette.m_strSizeH;
        return;
    }
    const bool paletteOnly = run.atEntry.riserCount == 1 && engine.route.RiserJoin != 0;
    const host::StringList& para = engine.routeCommit.lastPiecePara;
    struct Size {
        std::wstring* text;
        const wchar_t* key;
        const std::wstring* fromPalette;
    };
    const Size each[] = {{&sizes.diameter, L"D1:", &palette.m_strSizeD},
                         {&sizes.width, L"W1:", &palette.m_strSizeW},
                         {&sizes.height, L"W2:", &palette.m_strSizeH}};
    for (const Size& size : each) {
        if (size.text->empty())
            (void)DuctCore_GetParaValue(para, size.key, *size.text);
        if (size.text->empty() || paletteOnly)
            *size.text = *size.fromPalette;
    }
}

}  // namespace

bool RiserRoute(const RouteCommitRun& run)
{
    const int risers = run.atEntry.riserCount;
    return risers >= 2 || (risers == 1 && (DuctEngine().route.RiserJoin != 0 ||
                                           DuctEngine().routeCommit.riseClose));
}

host::ObjectId PlaceRiserSymbol(RouteCommitRun& run)
{
    if (!RiserRoute(run))
        return {};
    DuctEngineState& engine = DuctEngine();
    RouteCommitState& state = engine.routeCommit;
    // While the riser-size flag is set the symbol is sized from the palette and the engine's
    // texts are put back once the symbol step is over, after the last piece's sizes would have
    // been taken: the route goes on with the texts it had.
    const std::optional<DuctSizeTexts> kept =
        engine.route.SizeDiffers != 0 ? std::optional<DuctSizeTexts>(engine.sizeTexts)
                                      : std::nullopt;
    const auto putBack = [&engine, &kept] {
        if (kept)
            engine.sizeTexts = *kept;
    };
    SizeTheSymbol(run);
    host::StringList attrs = engine.lastStraightPiece.attrRows;
    host::StringList para = state.lastPiecePara;
    host::ObjectId symbol;
    int doubleLine = state.endsDoubleLine;
    int rectangular = state.endsRectangular;
    (void)DuctCore_MakeSymbolAttributes(symbol, state.routeGroup, state.firstEnd, state.secondEnd,
                                        state.firstRiserPara, doubleLine, rectangular,
                                        state.lastPieceLinks, attrs, para, 0);
    if (symbol.IsNull()) {
        putBack();
        return {};
    }
    host::ObjectIdList& committed = CommittedParts(*run.palette);
    if (std::find(committed.begin(), committed.end(), symbol) == committed.end())
        committed.insert(committed.empty() ? committed.begin() : committed.end() - 1, symbol);
    DuctCore_Draw3DInPlan(symbol, k3DNewObject, 0);
    const LastStraightPiece& last = engine.lastStraightPiece;
    engine.sizeTexts.diameter = last.sizeTexts[0];
    engine.sizeTexts.width = last.sizeTexts[1];
    engine.sizeTexts.height = last.sizeTexts[2];
    putBack();
    return symbol;
}

}  // namespace tarvo::duct

// The route preview's fixture: the duct palette beside a drawing holding the sample duct run, the
// sample fitting tables copied into the installation's parts folder, the options REDUCER,
// SDUCT_SYMBOL and 3DRAISESPECIALLY, a drag whose preview list the preview fills, and readings
// of that list (tag, reference and enabled flag of every piece, in order).
#pragma once

#include "duct_palette_drawing_fixture.h"
#include "route_drag_scene.h"
#include "symbol_block_fixture.h"

#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace tarvo::testing {

inline std::string Utf8(const std::wstring& text)
{
    return host::ToUtf8(text);
}

// One piece of the preview list as the commit reads it back.
struct PreviewPiece {
    std::wstring tag;
    std::wstring reference;
    int enabled = 0;
};

class RoutePreviewTest : public DuctPaletteDrawingTest {
protected:
    // The standard-parts folder of the fixture's settings and the fitting folders below it.
    static constexpr const wchar_t* kRectFolder = L"C:\\kx\\Parts\\経路部品\\ダクト継手\\角ダクト継手\\";
    static constexpr const wchar_t* kRoundFolder = L"C:\\kx\\Parts\\経路部品\\ダクト継手\\丸ダクト継手\\";
    static constexpr const wchar_t* kFlexFolder =
        L"C:\\kx\\Parts\\経路部品\\ダクト継手\\フレキシブルダクト継手\\";
    static constexpr const wchar_t* kBusDuctFolder =
        L"C:\\kx\\Parts\\経路部品\\バスダクト継手\\角ダクト継手\\";
    static constexpr const wchar_t* kSizeTable = tarvo_test::kSampleSizeTable;
    static constexpr const wchar_t* kRoutePieceReference = tarvo_test::kSampleRoutePieceReference;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        UseOptions("REDUCER=ON");
        std::error_code copyError;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT, Installation() / "Parts",
                                                           copyError))
            << copyError.message();
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(Db()));
        run = tarvo_test::BuildSampleDuctRun(*duct);
        tarvo_test::UseSampleDragSizes(Palette());
        // Division row 0 (rectangular), heights from the bottom.
        Show(0, 2, L"2500");
        drag = std::make_unique<CDrag>();
    }
    void TearDown() override
    {
        drag.reset();
        DuctPaletteDrawingTest::TearDown();
    }

    // The [ｵﾌﾟｼｮﾝ] section of the settings file: the sample's three switches and these lines.
    void UseOptions(const std::string& lines)
    {
        UseSettingsText("", "SDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\n" + lines);
        host::ClearFileCache();
    }
    // The callback list holds only the route's continuation, run over the fixture's drag.
    void UseContinuationOnly()
    {
        duct::ClearRouteCallbacks();
        duct::AppendRouteCallback(&DuctCore_ContinueRoute);
        drag->Data().drag = drag.get();
    }
    // The route state as a start from equipment leaves it: the palette's shape and height (the
    // sample's rectangular duct at 2500) and the equipment's preview kind.
    static void ResetRouteForEquipmentStart()
    {
        duct::DuctRouteState& route = duct::DuctEngine().route;
        duct::ResetRouteStateForStart(route);
        route.PreviewKind = 16;
        route.RectangularShape = 1;
        route.CurrentHeight = 2500.0;
    }
    // Division row 0 rectangular, 1 round.
    void UseRound(bool round) { Choose(ids::kDivisionList, round ? 1 : 0); }
    void UseDoubleLine(bool on) { SetChecked(ids::kSingleDoubleCheck, on); }

    int Draw(int situation, host::Point3d a, host::Point3d b = {}, host::Point3d c = {},
             host::Point3d d = {}, host::Point3d e = {})
    {
        return DuctCore_DrawRoutePreview(situation, drag.get(), a, b, c, d, e, &Palette());
    }

    std::vector<PreviewPiece> Pieces() const
    {
        std::vector<PreviewPiece> pieces;
        for (int i = 0; i < drag->Length(); ++i) {
            PreviewPiece piece;
            std::wstring text;
            (void)drag->At(i, &piece.enabled, &text);
            const std::size_t blank = text.find(L' ');
            piece.tag = text.substr(0, blank);
            piece.reference = blank == std::wstring::npos ? L"" : text.substr(blank + 1);
            pieces.push_back(piece);
        }
        return pieces;
    }

    // Live block definitions of the drawing, leaving out the host's standard arrowhead blocks
    // ("_DatumBlank", ...) that the drag's readout dimensions make once per drawing.
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        std::size_t count = 0;
        for (const host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            count += record->Name().rfind(L"_", 0) == 0 ? 0 : 1;
        }
        return count;
    }

    // The names of the live block definitions, for a failure message.
    std::string BlockNames()
    {
        std::wstring names;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (const host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            names += record->Name() + L" ";
        }
        return Utf8(names);
    }

    tarvo_test::SampleDuctRun run;
    std::unique_ptr<CDrag> drag;
};

}  // namespace tarvo::testing

// The fitting library of the route connection tests: the sample material tables, the elbow
// tables with their single-line drawings beside them in the index, a palette object without a
// window (its inner radius and R button chosen by the test), single-line program parts drawn,
// and pipe route pieces of SGP 50.
#pragma once

#include "fitting_library_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/pipe/common/prog_part_block.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::testing {

// The palette's reads of a palette object without a window, with the radius and R chosen.
struct ConnectPaletteReads : ChosenPaletteReads {
    CPipeView* live = nullptr;
    std::wstring radius = L"100";
    bool specSwitch = false;  // the spec check box (289)
    CPipeView* LivePalette() const override { return live; }
    bool SpecSwitch(const CPipeView&) const override { return specSwitch; }
    std::wstring RadiusText(const CPipeView&) const override { return radius; }
    // Whether the palette draws heights from the project's floors.
    bool floorLevels = false;
    tarvo::pipe::PaletteRecordValues RecordValues(CPipeView& palette) const override
    {
        tarvo::pipe::PaletteRecordValues values = ChosenPaletteReads::RecordValues(palette);
        values.elevationRows = floorLevels;
        return values;
    }
};

class ConnectLibraryTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        UseLibrarySettings("PROG_PARTS_SINGLE=ON\n");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質", SystemDir() / "材質",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        // The fitting drawings of the sample take the place of the section drawings of the
        // same names the index folder holds.
        fs::copy(kSampleRouteParts / "配管継手" / "単線",
                 Installation() / "Parts" / "配管部品" / "単線",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        connectReads.live = palette.get();
        tarvo::pipe::SetPaletteReads(&connectReads);
        builder.emplace(Db());
        // The X elbows of views 7 to 12 draw only beside a module named as the plug-in.
        auto loaded = host::LoadModule(KX_TARVO_STUB_PATH);
        ASSERT_TRUE(loaded);
        stub = *loaded;
    }
    void TearDown() override
    {
        if (stub)
            (void)host::UnloadModule(*stub);
        builder.reset();
        FittingLibraryTest::TearDown();
    }
    // A straight SGP 50 piece (outer diameter 60.5) of the class at the height.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const std::wstring& height,
                         const std::wstring& series = L"SGP")
    {
        return builder->PieceWith(a, b, L"RT-001",
                                  {{L"S401", height}, {L"S330", series}, {L"$P40", L"60.5"}});
    }
    static std::optional<host::StringList> ProgParts(host::ObjectId elbow)
    {
        auto reference = host::OpenForRead<host::BlockReference>(elbow);
        if (!reference)
            return std::nullopt;
        return hostutil::XDataStrings(reference->BlockRecordId(), kProgPartsApp);
    }
    // The part name the block carries (its KX_ELEMENT name for an anonymous block).
    static std::wstring BlockName(host::ObjectId elbow)
    {
        std::array<wchar_t, 1024> name{};
        return KxComn_GetIDByBlockName(elbow, name.data()) == 0 ? std::wstring(name.data())
                                                                 : std::wstring();
    }
    static host::StringList Records(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{});
    }

    ConnectPaletteReads connectReads;
    std::optional<host::ModuleHandle> stub;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

}  // namespace tarvo::testing

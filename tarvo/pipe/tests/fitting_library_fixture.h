// The sample pipe fitting library (the route-parts index 配管部品 with its joint families and the
// joint drawings of 配管継手) copied into the installation, a settings file naming both, and a
// pipe palette object without a window whose reads the engine is given.
#pragma once

#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"

#include <memory>
#include <string>

namespace tarvo::testing {

inline const fs::path kSampleRouteParts = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品";

// The palette's reads with the values a test chooses where the palette keeps them in controls
// or not at all.
struct ChosenPaletteReads : tarvo::pipe::PipeViewReads {
    bool radiusBend = false;
    bool doubleLine = false;
    double nextHeight = 0.0;
    double lastHeight = 0.0;
    std::wstring slopeTable;
    std::wstring slopeSize;
    int heightReference = 1;
    int riser = 0;  // the equipment-riser box's selection
    bool RadiusBend(const CPipeView&) const override { return radiusBend; }
    bool DoubleLine(const CPipeView&) const override { return doubleLine; }
    double NextHeight3D(const CPipeView&) const override { return nextHeight; }
    double LastHeight3D(const CPipeView&) const override { return lastHeight; }
    std::wstring SlopeTable(const CPipeView&) const override { return slopeTable; }
    std::wstring SlopeSizeText(const CPipeView&) const override { return slopeSize; }
    int HeightReference(CPipeView&) const override { return heightReference; }
    int RiserSelection(const CPipeView&) const override { return riser; }
};

class FittingLibraryTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        host::SetWorkingDatabase(&Db());
        fs::copy(kSampleRouteParts / "配管部品", Installation() / "Parts" / "配管部品",
                 fs::copy_options::recursive);
        fs::copy(kSampleRouteParts / "配管継手", Installation() / "Parts" / "配管継手",
                 fs::copy_options::recursive);
        UseLibrarySettings("");
        palette = std::make_unique<CPipeView>();
        palette->m_strKind = L"配管";
        palette->m_strSize = L"50";
        palette->m_strMaterial = L"SGP";
        palette->m_strJointAbove = L"溶接";
        palette->m_strJointBelow = L"ねじ込み";
        palette->m_strJointBoundary = L"65";
        // As the palette takes them from the SGP row "50|SGP|60.5|3.8|...": the material column read
        // as a number, then the outer diameter.
        palette->m_dSizeValue1 = 0.0;
        palette->m_dSizeValue2 = 60.5;
        tarvo::pipe::SetPaletteReads(&reads);
    }
    void TearDown() override
    {
        tarvo::pipe::SetPaletteReads(nullptr);
        palette.reset();
        host::ClearFileCache();
        host::SetWorkingDatabase(nullptr);
        NewDrawingTest::TearDown();
    }
    // The settings naming the library's two folders, with these [ｵﾌﾟｼｮﾝ] lines.
    void UseLibrarySettings(const std::string& options)
    {
        UseSettingsText(
            "区切り記号=|\n経路部品索引=C:\\kx\\Parts\\配管部品\n"
            "継手=C:\\kx\\Parts\\配管継手",
            options);
        host::ClearFileCache();
    }
    static std::wstring Index(const std::wstring& rest)
    {
        return L"C:\\kx\\Parts\\配管部品\\" + rest;
    }
    static std::wstring Joints(const std::wstring& rest)
    {
        return L"C:\\kx\\Parts\\配管継手\\" + rest;
    }

    ChosenPaletteReads reads;
    std::unique_ptr<CPipeView> palette;
};

}  // namespace tarvo::testing

// A plug-in test with the main dialog bar made over a settings file with nothing set; the bar is
// destroyed after each test.
#pragma once

#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo_fixture.h"

namespace tarvo::testing {

class MainBarTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        m_bar = bar::MainDialogBar();
        ASSERT_NE(m_bar, nullptr);
    }
    // A fixture that also opens palettes destroys them all first; destroying the bar again is
    // harmless.
    void TearDown() override
    {
        DestroyPalette(PaletteKind::MainDialogBar);
        TarvoTest::TearDown();
    }

    CTarvoDlgBar* m_bar = nullptr;
};

}  // namespace tarvo::testing

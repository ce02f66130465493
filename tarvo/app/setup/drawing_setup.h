// KX_MAIN_AWAKU, the set-up of every drawing the host opens or creates, and its half for the
// add-ins (KXAddinMakeWaku): frame, template definitions, applications, scale, layers, version
// stamp and drawing aids.
#pragma once

#include "host/ui/framework.h"

#include <string>

namespace tarvo {


// The frame values of a new frame, read from [環境設定] of the main settings file with their
// defaults (paper "A1", scale "100", floor "1F", height "4000", levels "0", "100000", "1000").
struct SetupFrameValues {
    std::wstring paper;
    std::wstring scale;
    std::wstring floorName;
    std::wstring floorHeight;
    std::wstring groundDifference;
    std::wstring groundHeight;
    std::wstring seaLevelDifference;
};
SetupFrameValues ReadSetupFrameValues();

// The body of KX_MAIN_AWAKU for the current document.
void RunDrawingSetup();
// The body of KXAddinMakeWaku.
void MakeFrameForAddin();

}  // namespace tarvo

extern "C" {
// The frame-and-definitions half of the set-up for an add-in that made a drawing: frame, big
// font, template, linetype, applications, standard layers, version stamp, section controller.
[[gnu::visibility("default")]] void KXAddinMakeWaku() noexcept;
}

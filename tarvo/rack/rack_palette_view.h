// CCRackView: what the rack engine reads and writes of the cable-rack palette (dialog 600), kept
// as a record without a window of its own; only the level list (control 605) is a host combo
// box, for the height texts the engine selects in it. The window that shows these values comes
// with "The cable-rack palette and its commands"; until then the record is filled by whoever
// drives the rack drag. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/window_handle.h"

#include <memory>
#include <string>

namespace host {
class ComboBox;
}

class CCRackView {
public:
    // Control ids of the palette that the engine names.
    static constexpr int kGirderStyleList = 601;
    static constexpr int kBendStyleList = 602;
    static constexpr int kLevelList = 605;

    CCRackView();
    ~CCRackView();
    CCRackView(const CCRackView&) = delete;
    CCRackView& operator=(const CCRackView&) = delete;

    // The level list (605); made with the record, without a parent window.
    host::ComboBox& LevelList() { return *m_levelList; }
    const host::ComboBox& LevelList() const { return *m_levelList; }
    // Selects the level-list entry whose text is the height text; false when none matches (the
    // selection is then cleared).
    bool SelectLevelEntry(const std::wstring& heightText);

    // Selections of the girder-style list (601: 0 "親桁", 1 "子桁") and of the bend-style list
    // (602).
    int girderStyleChoice = 0;
    int bendStyleChoice = 0;
    // The selected texts of the wiring category and division lists, which name the riser folder.
    std::wstring categoryText;
    std::wstring divisionText;

    // The palette window that takes the level list's notifications as if the user had chosen an
    // entry; null while the palette has no window.
    host::WindowHandle window{};
    std::wstring currentHeightText;
    // The section direction shown in list 265 ("A" to "D", "F" free) and the reference-line
    // interval of control 269 ("基準線間隔").
    std::wstring sectionDirectionCode = L"A";
    double referenceLineInterval = 0.0;
    // The slope-direction state 0 to 3 and the caption of the up/down button 607 ("上" goes with
    // state 0, "下" with state 3).
    int slopeDirectionState = 0;
    std::wstring upDownCaption;
    std::wstring widthText;
    std::wstring heightText;
    host::ObjectId linkedObject;
    host::Point3d linkedPoint{};
    // Where the route drawn last ends in the plan.
    struct RouteEnd {
        host::ObjectId lastPlanPiece;
        host::Point3d lastPlanPoint{};
    } routeEnd;
    bool slopeFlag = false;
    int slopeDirection = 0;  // 1 up, 2 down
    int slopeStep = 0;
    std::wstring girderKindText;
    // Flipped by the "<<" button: which of the two shapes a tee or cross takes.
    bool teeCrossToggle = false;
    // The size change's offset mode 0-2, cycled by "<<" while the elbow-with-size-change mark is
    // set; the preview sets the mark.
    int sizeChangeOffsetMode = 0;
    bool sizeChangeElbowShown = false;
    int riseDropState = 0;  // 0 after "立上", 1 after "立下"
    // "%s\%s.csv" of the riser-style folder and the table name of the straight rack.
    std::wstring straightTablePath;

private:
    std::unique_ptr<host::ComboBox> m_levelList;
};

namespace tarvo::rack {

// The palette values the rack engine reads, in one go.
struct RackPaletteValues {
    int girderStyle = 0;
    // The bend-style selection, or 2 or 3 while slope drawing is armed.
    int bendStyle = 0;
    int width = 0;
    int height = 0;
    int levelChoice = -1;
};

// girderStyle from list 601, bendStyle from list 602 unless slope drawing is armed: then 2 on the
// rising half of an up-slope and the falling half of a down-slope (direction 1 before step 2, or
// direction 2 from step 2 on), 3 otherwise; W and H as whole numbers from their texts.
void GetRackPaletteValues(const CCRackView& palette, int& girderStyle, int& bendStyle, int& width,
                          int& height, int* levelChoice = nullptr);
RackPaletteValues GetRackPaletteValues(const CCRackView& palette);

// The selected texts of the category and division lists; both empty without a palette.
void GetRackComboTexts(const CCRackView* palette, std::wstring& first, std::wstring& second);

}  // namespace tarvo::rack

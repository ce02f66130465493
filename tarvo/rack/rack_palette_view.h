// CCRackView: the cable-rack palette (dialog 600, palette set "ｹｰﾌﾞﾙﾗｯｸ") and the values the rack
// engine reads and writes of it. Made without a window it is the bare record the engine's own
// tests drive, its level list (control 605) a combo box without a parent; the palette host makes
// the window from template 600, and the level list is then the palette's own control. The
// window's behaviour is in tarvo/rack/palette/. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/window_handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class ComboBox;
class Document;
class ToolTip;
}  // namespace host
class CJComboBox;
class CDrag;
class CMyListCtrl;

class CCRackView : public host::Dialog {
public:
    // Control ids of the palette that the engine names.
    static constexpr int kGirderStyleList = 601;
    static constexpr int kBendStyleList = 602;
    static constexpr int kLevelList = 605;

    // The record without a window.
    CCRackView();
    // The palette: its window is made later from the template; the size texts take the
    // palette's start values ("親桁", "外直角曲がり", "500", "100", "0").
    explicit CCRackView(host::DialogTemplate dialogTemplate, host::Window* parent = nullptr);
    ~CCRackView() override;
    CCRackView(const CCRackView&) = delete;
    CCRackView& operator=(const CCRackView&) = delete;

    // ---- the window (tarvo/rack/palette/rack_view_window.cpp) ----
    bool OnInit() override;
    // Enter and Escape never close the palette; Cancel hides it.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    // Lists 601 to 605 with their texts; towards the members the engine's choices and the
    // category and division texts follow.
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The level list (605): the palette's control, or a list without a parent for the record.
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
    // The section direction shown in list 265 ("A" to "D", "F" free).
    std::wstring sectionDirectionCode = L"A";
    // The slope-direction state 0 to 3 and the caption of the up/down button 607 ("上" goes with
    // state 0, "下" with state 3).
    int slopeDirectionState = 0;
    std::wstring upDownCaption;
    std::wstring widthText;
    std::wstring heightText;
    // The continuation target: the piece, and the point on it, the route goes on from after a
    // switch between plan and section. The rack engine sets it when a route is carried over to
    // the other drawing; null otherwise.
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

    // ---- the palette's own values ----
    std::wstring bendKindText;
    // The route pieces drawn so far (the last drawn last), the pieces grouped with them and a
    // third list the engine fills; emptied when a drawing command starts.
    host::ObjectIdList m_ids;
    host::ObjectIdList m_groupIds;
    host::ObjectIdList m_madeIds;
    // The part table of the chosen category, division and beam representation, and the one
    // before it (empty until the first refresh).
    std::wstring partTablePath;
    std::wstring previousPartTablePath;
    // The running drag; null between drags.
    CDrag* m_pDrag = nullptr;
    // The section panel: the palette's height, negative while the panel is collapsed.
    int panelHeight = 0;
    // "KX_RACK_CURSEC" while a drag was cancelled to make the current route's section.
    std::wstring pendingCommand;
    // On while the route is drawn on in the other drawing of a plan/section pair (button 236).
    bool planSectionSwitch = false;
    // The linked drawing the route goes on in once the drag has ended; null otherwise.
    host::Document* documentToActivate = nullptr;
    // Reposts of button 657 while the section drawing stays busy.
    int rebuildRetries = 0;
    // 種別・材質.csv in three parallel lists, and the S041 value/text pairs.
    host::StringList kindTexts;
    host::StringList materialTexts;
    host::StringList pairCodes;
    host::StringList s041Values;
    host::StringList s041Texts;
    int savedAutoRollup = -1;
    bool verticalPending = false;
    bool rightAngleConnection = false;
    int autoPlanSectionSwitch = 1;
    // 1, 2 or 3: what button 607 does during the drag, set by the rack engine.
    int shapeChangeMode = 0;

    // The category (609) and division (610) lists; null without a window.
    CJComboBox* CategoryList() const { return m_categoryList.get(); }
    CJComboBox* DivisionList() const { return m_divisionList.get(); }
    // The riser parts' picture list (2600) that button 607's pop-up shows; null without a window.
    CMyListCtrl* PartList() const { return m_partList.get(); }

private:
    // Window creation: the tooltips and the category and division lists.
    host::LResult OnCreateWindow(host::Message& m);

    std::unique_ptr<host::ComboBox> m_levelList;
    std::unique_ptr<host::ToolTip> m_toolTip;
    std::unique_ptr<CJComboBox> m_categoryList;
    std::unique_ptr<CJComboBox> m_divisionList;
    std::unique_ptr<CMyListCtrl> m_partList;
    std::vector<std::uintptr_t> m_buttonIcons;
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

// GetRackPanelValues (rack_route_queries.h) under the engine's name: girderStyle from list 601,
// bendStyle from list 602 unless slope drawing is armed: then 2 on the rising half of an
// up-slope and the falling half of a down-slope (direction 1 before step 2, or direction 2 from
// step 2 on), 3 otherwise; W and H as whole numbers from their texts.
void GetRackPaletteValues(const CCRackView& palette, int& girderStyle, int& bendStyle, int& width,
                          int& height, int* levelChoice = nullptr);
RackPaletteValues GetRackPaletteValues(const CCRackView& palette);

// The selected texts of the category and division lists; both empty without a palette.
void GetRackComboTexts(const CCRackView* palette, std::wstring& first, std::wstring& second);

}  // namespace tarvo::rack

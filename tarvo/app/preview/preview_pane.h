// CPreView: the right-hand pane of the parts-library browser frame (CKFrameWnd). It lists the
// parts of the folder the frame's tree chose, with a preview of each (icon view) or a text row
// each (report view), and hands the part the user uses over to the place command its palette
// names, or in the design manager to the route palette of the current tab row. The listing is in
// preview_listing.cpp, the hand-over in preview_handover.cpp. Main thread only.
#pragma once

#include "tarvo/app/preview/me_list_ctrl.h"

#include "host/base/text.h"
#include "host/ui/image_list.h"
#include "host/ui/view.h"

#include <memory>
#include <string>
#include <vector>

class CKFrameWnd;

namespace host {
class Button;
struct ListViewNotify;
}  // namespace host

namespace tarvo::pipe::preview {

// The private messages the pane answers.
inline constexpr host::MessageId kShowFolderMessage = 0x1400;  // lParam: folder or null
inline constexpr host::MessageId kFindPartMessage = 0x1402;    // lParam: path; wParam: use it
inline constexpr host::MessageId kUsePartMessage = 0x3400;
inline constexpr int kListId = 102;
// Commands: the view-direction entries and the two toggles.
inline constexpr int kFirstViewCommand = 32779;
inline constexpr int kLastViewCommand = 32788;
inline constexpr int kListStyleCommand = 4001;
// The design manager's buttons over the header band.
inline constexpr int kDoubleLineButton = 235;
inline constexpr int kPictureButton = 236;
inline constexpr int kHomeButton = 237;
inline constexpr int kSearchButton = 238;
inline constexpr int kDoubleLineCommand = 4002;
// The class name the frame makes the pane by.
inline constexpr wchar_t kPaneClassName[] = L"CPreView";

// Makes the pane's class known to the frames that make it by name.
void RegisterPreviewPaneClass();

// The files of a part used: its drawing (G), its attribute table (A), and whether the drawing or
// its figure is there.
struct PickedFiles {
    std::wstring drawing;
    std::wstring table;
    bool drawingThere = false;
};

// What a hand-over came to: nothing, a part with its view and line mode, or a parametric part.
enum class HandOverOutcome { Nothing, Part, ParametricPart };

// What SplitPartName gives for a drawing or table path.
struct PartName {
    std::wstring displayName;
    std::wstring tablePath;
    std::wstring fileTitle;
    int viewNumber = 0;
};

}  // namespace tarvo::pipe::preview

class CPreView : public host::View {
public:
    CPreView();
    ~CPreView() override;

    // ---- messages (preview_pane.cpp) ----
    host::LResult OnMessage(host::Message& m) override;
    void DrawContent(host::Canvas& canvas) override;
    // ---- the design manager's buttons (preview_buttons.cpp) ----
    // The caption of the host's title, and the toggles of the rows that have them.
    void OnFirstShow() override;
    void LayoutButtons();
    // The header band's boxes naming the toggles' states.
    void DrawButtonStates(host::Canvas& canvas);
    void OnButton(int id);
    // Whether the pictures beside parts are drawn: without the picture toggle, or with it on.
    bool PicturesShown() const;
    int OnCreate();
    void OnSize();
    void OnCommand(int id);
    void OnFindPart(const std::wstring& path, bool use);
    // The right click at the screen point: in the design manager's rows 0, 1 and 3 the menu of
    // the rows (each row's label and image, then the double-line and list-style toggles under
    // numbers of their own after the rows'); for equipment parts (and with Shift on row 0) the
    // view-direction menu, its entry at m_viewIndex checked.
    void OnContextMenu(host::PointPx at);
    // A row newly selected in the design manager: its attributes in the attribute grid and, with
    // ",PCT=ON", its label in the header band.
    void OnItemChanged(const host::ListViewNotify& change);
    void ToggleListStyle();
    void ToggleDoubleLine();
    void SetDoubleLine(bool state);
    // The row's label: its text, or with ",PCT=ON" in icon view its picture name.
    std::wstring GetItemLabel(int row) const;
    // Places the icons of the icon view in rows across the pane; the item count.
    int ArrangeIcons();

    // ---- listing (preview_listing.cpp) ----
    void OnShowFolder(const wchar_t* folder);
    std::wstring FindRoutePartPreview(const std::wstring& path, const std::wstring& suffix) const;
    tarvo::pipe::preview::PartName SplitPartName(const std::wstring& path) const;
    std::wstring GetViewSuffix(const std::wstring& viewName) const;
    // The view-direction menu's entry at position ("右側面" at 3); empty for a separator.
    static std::wstring ViewMenuEntry(int position);
    std::uint32_t GetPartColor(const std::wstring& table) const;

    // ---- hand-over (preview_handover.cpp) ----
    void OnUsePart();

    // The frame the pane sits in; null outside one.
    CKFrameWnd* Frame() const;
    bool IsTabbedHost() const;
    int HostNumber() const;
    CMeListCtrl& List() { return m_list; }
    bool IsIconView() const;

    // ---- the pane's state ----
    CMeListCtrl m_list;
    host::StringList m_partPaths;
    host::StringList m_attrFiles;
    int m_viewIndex = 0;
    host::StringList m_viewNames;
    std::wstring m_placeCommand;
    std::wstring m_currentFolder;
    bool m_doubleLine = true;
    int m_listKind = 0;
    bool m_ductVariable = false;
    std::vector<host::StringList> m_sortRows;
    std::vector<host::StringList> m_colorTable;
    std::wstring m_caption;
    host::StringList m_singleLineFolders;
    host::StringList m_singleLineExceptions;
    bool m_routeDoubleLine = false;
    host::StringList m_displayNames;
    int m_headerHeight = 24;
    int m_iconSize = 64;
    std::wstring m_managerOptions;
    host::StringList m_pictureNames;
    std::wstring m_shownAttrFile;
    bool m_singleLineOnly = false;  // the folder shown is a single-line-only folder
    std::unique_ptr<host::Button> m_doubleLineButton;
    std::unique_ptr<host::Button> m_pictureButton;
    std::unique_ptr<host::Button> m_homeButton;

private:
    void ReadSingleLineFolders();
    void ListRouteParts(const std::wstring& folder);
    void LoadEquipmentFolder(const std::wstring& folder);
    // The design manager's further items: pictures standing for sub-folders or for tables, and
    // with nothing listed the tables of parts shown with the generic picture.
    void AddManagerItems(const std::wstring& folder);
    void AddGenericPictureItems(const std::wstring& folder);
    static std::wstring PictureTitle(const std::wstring& path);
    // A folder item used in the design manager: its folder opened in the tree and listed.
    void OpenFolderItem(const std::wstring& picture);
    bool AddDrawingOrKxf(const std::wstring& path);
    void AddUnsortedParts(const host::StringList& tables);
    void RememberFolder(const std::wstring& folder) const;
    bool IsSingleLineOnly(const std::wstring& folder) const;
    void FillList();
    void AddIconRow(std::size_t item, int& rows);
    // The picture beside a part (its view read as view 1) drawn into the icon; false for none.
    bool DrawPicture(const std::wstring& path, const host::RectPx& rect, host::Canvas& canvas) const;
    void SelectFirstItem();
    std::wstring LabelOf(std::size_t item) const;
    // The line that says why the part label has no row: its drawing (or the figure file in its
    // place) not found or there but unreadable.
    static std::wstring UnlistedPartLine(const std::wstring& drawing, const std::wstring& label);
    // A folder chosen to use its family (the folder's table named like it) that lists no row of
    // that name is said with the family's drawing.
    void SayChosenFamilyUnlisted(const std::wstring& name) const;
    void HandOver(const std::wstring& selectedPath, int row);
    tarvo::pipe::preview::PickedFiles PickedPartFiles(const std::wstring& selectedPath,
                                                      int row) const;
    tarvo::pipe::preview::HandOverOutcome HandOverRoutePart(
        const tarvo::pipe::preview::PickedFiles& picked);
    tarvo::pipe::preview::HandOverOutcome HandOverEquipment(
        const tarvo::pipe::preview::PickedFiles& picked);
    // The design manager's routed picks by host number; false for the rows handed over as a
    // parts palette hands them (1, 3 and the rows of no route).
    bool RouteByHostNumber(const std::wstring& table);

    std::unique_ptr<host::ImageList> m_images;
};

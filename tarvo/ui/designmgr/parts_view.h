// CPartsView: the drawing list of one folder of the parts library, the middle pane of the design
// manager's drawing tabs and of the composite-drawing palette. Its rows are the folder's ".dwg"
// and ".dxf" files by base name, sorted; selecting a row shows it in the frame's preview and a
// double click places it. Per named context (the palette's modes) it remembers the last folder or
// file shown. Drops onto it are refused. Main thread only.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/drop_target.h"
#include "host/ui/view.h"

#include <string>
#include <vector>

struct DwgEnvFolder {
    std::wstring name;
    std::wstring location;  // the last folder shown, or the last file selected; empty when new
};

// The drop target of the list: registered, so the drag source hears a refusal.
class CMyDropTarget : public host::DropTarget {
public:
    ~CMyDropTarget() override;
};

class CPartsView : public host::View {
public:
    static constexpr int kListId = 102;
    // lParam: the folder path text.
    static constexpr host::MessageId kShowFolderMessage = 0x1400;
    // wParam: place flag; lParam: a file path text.
    static constexpr host::MessageId kSelectFileMessage = 0x1402;

    CPartsView();
    ~CPartsView() override;

    // Lists the drawings of the folder (with or without its closing "\").
    void ShowFolder(const std::wstring& folder);
    // Selects the row of the path's base name and scrolls it into view; false when none.
    bool SelectFile(const std::wstring& path);
    // Makes the named context current: the heading becomes the name and "名"; the context's
    // remembered location, empty for a new one.
    std::wstring SwitchContext(const std::wstring& name);
    // Places the selected row's drawing; nothing without a selection.
    void PlaceSelected();

    // The full path of a row; empty for none.
    std::wstring RowPath(int row) const;
    const std::wstring& Folder() const { return m_folder; }
    const std::vector<DwgEnvFolder>& Contexts() const { return m_contexts; }
    int ContextIndex() const { return m_contextIndex; }
    CListCtrlEx& List() { return m_list; }
    const CMyDropTarget& DropTarget() const { return m_dropTarget; }

    host::LResult OnMessage(host::Message& m) override;

private:
    int OnCreate();
    void OnSize();
    void ShowSelected(int row);
    void AddRow(const std::wstring& name, const std::wstring* extension);
    void SetLocation(const std::wstring& location);

    CListCtrlEx m_list;
    CMyDropTarget m_dropTarget;
    std::vector<DwgEnvFolder> m_contexts;
    int m_contextIndex = -1;
    std::wstring m_folder;
};

// CDuctParts ("ダクト部品配置"): the duct fitting parts dialog. The user chooses the view a variable
// duct part is drawn in and edits its sizes while a preview shows the part's drawing. In new-part
// mode (no fitting) it is closed with "単独" or "割込"; in edit mode (a placed fitting set before
// the run) with "OK". The sizes live in the variable duct part state's size table. Main thread
// only; the dialog exists during one command.
#pragma once

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <string>

class CDuctParts : public host::Dialog {
public:
    // How the dialog was closed.
    enum ResultKind : int {
        kSinglePlacement = 0,  // "単独"
        kEditAccepted = 1,     // "OK" (edit mode)
        kInsertIntoRoutes = 2  // "割込"
    };

    explicit CDuctParts(host::Window* parent = nullptr);
    ~CDuctParts() override;

    // Edit mode: the placed fitting whose sizes the dialog shows; set before DoModal. Null (the
    // default) is new-part mode.
    void SetFitting(host::ObjectId fitting) { m_fitting = fitting; }
    host::ObjectId Fitting() const { return m_fitting; }
    bool IsEditMode() const { return !m_fitting.IsNull(); }

    // Runs the dialog modally: kIdOk for "単独", "OK" and "割込", kIdCancel for "ｷｬﾝｾﾙ".
    int DoModal();

    // After kIdOk: how it was closed, the selected entry of the view list, and whether the
    // reduced three-entry view list was in use.
    int ResultKind() const { return m_resultKind; }
    int ViewIndex() const { return m_viewIndex; }
    bool ReducedViewList() const { return m_reducedViewList; }
    // The representation type (1 平面 .. 6 背面) the selected view stands for.
    int RepresentationType() const;
    // The number of size rows offered (0-20) and the preview drawing last shown (empty: none).
    int ShownSizeCount() const { return m_shownSizeCount; }
    const std::wstring& PreviewPath() const { return m_previewPath; }

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    friend int DuctParts_LoadSizeTable(CDuctParts& dialog, const std::wstring& partPath);
    friend int DuctParts_InitFromFitting(CDuctParts& dialog);

    void Accept(int resultKind);
    void OnSizeEditLeft(int editId);
    void OnViewChanged();
    void PaintPreview();

    int m_resultKind = kSinglePlacement;
    bool m_reducedViewList = false;
    int m_viewIndex = 0;
    int m_shownSizeCount = 0;
    std::wstring m_previewPath;
    host::ObjectId m_fitting;
};

// Reads the size file of partPath (the path with its extension replaced by ".siz") into the part
// state's size table and offers its rows in the dialog; 0 when the file gave rows, 1 otherwise.
int DuctParts_LoadSizeTable(CDuctParts& dialog, const std::wstring& partPath);
// Edit mode: loads the size file of the fitting's part and puts the fitting's KX_DUCTPARA sizes,
// code and view into the dialog and the state; 0 when loaded, 1 otherwise.
int DuctParts_InitFromFitting(CDuctParts& dialog);
// Writes the text of every offered size edit into the size-table row of its label.
void DuctParts_StoreShownSizes(CDuctParts& dialog);
// Sets the state's shape flag from the part table: the state's part table path in new-part mode,
// the table of the fitting's own part (its SPNM) in edit mode.
void DuctParts_AcceptSizes(CDuctParts& dialog);

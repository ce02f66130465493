// The riser-note dialogs: CAnnotation1Dlg chooses the style (3000, modal), CAnnotation2Dlg and
// CAnnotation4Dlg hold the sizes of round and rectangular risers and own the placing drag (3001,
// 3096, modeless), CAnnotation3Dlg edits the detail settings (3002, modal). Main thread only.
#pragma once

#include "tarvo/annotation/riser_note_dialog_templates.h"
#include "tarvo/annotation/riser_note_state.h"

#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"

#include <array>
#include <string>

class CAnnotation1Dlg final : public host::Dialog {
public:
    explicit CAnnotation1Dlg(host::Window* parent = nullptr);
    ~CAnnotation1Dlg() override;

    int Style() const { return m_style; }
    int ThreePointLeader() const { return m_threePointLeader; }
    // The 3-point leader check's last state, kept until the plug-in is unloaded.
    static int& LastThreePointLeader();

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Choose(int button);
    void DestroyPictures();

    int m_style = 1;
    int m_threePointLeader = 0;
    // The three buttons' pictures, made when the dialog opens and destroyed when it closes.
    std::array<host::IconHandle, 3> m_pictures{};
};

// The detail values a table dialog class last confirmed.
struct RiserDetailValues {
    double textSize = 2.5;
    double textGap = 0.5;
    double angleStep = 30.0;
    double notationLength = 18.0;
    int arrowLineOn = 1;
    double routePitch = 5.0;
    double arrowLineLength = 0.0;
    int routeSignOn = 1;
    double routeSignTextHeight = 1.0;
};

// What one table dialog class keeps between placements.
struct RiserTableClassValues {
    RiserDetailValues detail;
    host::Point3d lastVertex;
    int pointCount = 0;
    bool positionRecorded = false;
};

class RiserTableDialog : public host::Dialog {
public:
    ~RiserTableDialog() override;

    // Runs the placing drag from start and destroys the window when it ends. 1.
    int StartDrag(const host::Point3d& start);

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

protected:
    RiserTableDialog(host::DialogTemplate dialogTemplate,
                     const tarvo::riser_dialog::TableIds& ids, RiserTableClassValues& values,
                     host::Window* parent);
    void EnableColumn(std::size_t column);
    virtual void HandValuesOver() = 0;

    std::array<std::wstring, kRiserColumns> m_sizes;
    std::array<std::wstring, kRiserColumns> m_heights;
    std::array<int, kRiserColumns> m_reversed{};
    std::array<std::wstring, kRiserColumns> m_extras;

private:
    host::LResult OnDragMessage(host::Message& m);
    host::Point3d Snapped(const host::Point3d& point) const;
    void OpenDetails();

    const tarvo::riser_dialog::TableIds& m_ids;
    RiserTableClassValues& m_values;
    int m_stage = 0;
    int m_nextStage = 0;
};

class CAnnotation2Dlg final : public RiserTableDialog {
public:
    explicit CAnnotation2Dlg(host::Window* parent = nullptr);
    static RiserTableClassValues& ClassValues();

    // Empties the sizes and extra texts and clears the flags.
    void ResetColumns();
    // The riser's size in column (0-9) with its controls enabled; other columns change nothing.
    void SetColumn(int column, const std::wstring& size);

private:
    void HandValuesOver() override;
};

class CAnnotation4Dlg final : public RiserTableDialog {
public:
    explicit CAnnotation4Dlg(host::Window* parent = nullptr);
    static RiserTableClassValues& ClassValues();

    void SetColumn(int column, const std::wstring& width, const std::wstring& height);

private:
    void HandValuesOver() override;
};

class CAnnotation3Dlg final : public host::Dialog {
public:
    // showStyleControls: the riser-note menu's style, size-text and extra-text controls.
    CAnnotation3Dlg(host::Window* parent, int showStyleControls);
    ~CAnnotation3Dlg() override;

    void GetLayoutValues(double& textSize, double& textGap, double& angleStep,
                         double& notationLength, double& routePitch, int& arrowLineOn,
                         double& arrowLineLength, int* styleCode = nullptr,
                         int* drawSize = nullptr, std::wstring* extraText = nullptr) const;
    void GetRouteSignValues(int& routeSignOn, double& routeSignTextHeight) const;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void CompactLayout();
    void EnableSignHeight();
    // The chosen style's bitmap on the illustration; a bitmap that cannot be read leaves the
    // illustration as it is.
    void ShowStylePicture();
    void DestroyStylePicture();

    int m_showStyleControls;
    host::IconHandle m_stylePicture = host::kNoIcon;
    bool m_sizeByScale;
    RiserDetailValues m_values;
    int m_styleIndex = 0;
    int m_drawSize = 1;
    std::wstring m_extraText;
};

// The style code of a combo index of CAnnotation3Dlg (0 → 2, 1 → 1, 2 → 3) and back.
int RiserStyleCodeOfIndex(int index);
int RiserStyleIndexOfCode(int code);

// Back to the values at load: the 3-point leader check, both classes' values, the position.
void RiserNote_ResetDialogValues();

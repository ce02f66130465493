// The modeless number dialog AnnotationMark (3900 "番号記入") of KX_ANNO_MARK: the symbol kind
// and template (with their pictures), the number, prefix and notes, the text size, the symbol's
// scales and angle, and the count-up mode. Its buttons start the write drag (KX_ANNO_MARKWRITE)
// and the copy of a picked mark (KX_ANNO_MARKCOPY); it owns both drags, which place mark after
// mark. Enter does nothing; Esc closes it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"
#include "host/ui/image_list.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CDrag;
class CIconComboBox;
struct dragdata;
namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace mark_dialog {
inline constexpr int kResource = 3900;
inline constexpr int kKind = 3901;
inline constexpr int kHeight = 3902;
inline constexpr int kNote1 = 3903;
inline constexpr int kNote2 = 3904;
inline constexpr int kPrefix = 3905;
inline constexpr int kNumber = 3906;
inline constexpr int kScaleX = 3907;
inline constexpr int kScaleY = 3908;
inline constexpr int kAngle = 3909;
inline constexpr int kCopy = 3910;
inline constexpr int kWrite = 447;
inline constexpr int kWidthFactor = 399;
inline constexpr int kCountUpGroup = 482;
inline constexpr int kCountByNumber = 480;
inline constexpr int kCountByText = 481;
inline constexpr int kSymbols = 3333;
inline constexpr int kIconPx = 32;
}  // namespace mark_dialog

host::DialogTemplate AnnotationMarkTemplate();

// What the number marks keep while the plug-in is loaded.
struct MarkPlacementState {
    class AnnotationMark* dialog = nullptr;  // the dialog the commands work with
    double drawingScale = 1.0;               // s
    std::array<std::vector<std::wstring>, 3> templatePaths;
    std::wstring currentTemplate;  // the template the symbol preview was made from
    int textCount = 1;
    double top = 0.0, bottom = 0.0;  // of the scaled preview symbol's extents
    std::wstring currentNumber;
    double height = 2.0, widthFactor = 0.8;
    host::ObjectId sourceSymbol;  // the symbol of the mark picked for copying
    bool positionKept = false;
    host::PointPx position{};
};
MarkPlacementState& MarkState();
// Back to the state of a fresh load.
void ResetMarkState();

class AnnotationMark final : public host::Dialog {
public:
    explicit AnnotationMark(host::Window* parent = nullptr);
    ~AnnotationMark() override;

    // Texts to doubles (toDoubles) or doubles to texts (trimmed number texts).
    void ExchangeValues(bool toDoubles);
    void ReadSettings();
    void SaveSettings();
    // Refills the symbol combo with the pictures of the selected kind and selects the first.
    void RefreshSymbols();
    // The selected kind's template path and its text count; false when there is none.
    bool SelectedTemplate(std::wstring& path, int& textCount) const;

    // The drags: new marks from the template, copies of the picked mark.
    void WriteDrag();
    void CopyDrag(CDrag& drag);
    // Takes the mark of the group into the dialog and the drag; false when it is no mark.
    bool LoadMark(CDrag& drag, host::ObjectId group);
    // A block of textCount empty texts and a reference to it at the origin (not in the drawing).
    std::unique_ptr<host::BlockReference> MakeTextBlock(int textCount) const;
    // Fills and places the texts of a text block by the current values.
    void SetMarkTexts(host::BlockReference& texts) const;

    bool DragRunning() const { return m_dragRunning; }
    void SetDragRunning(bool on) { m_dragRunning = on; }
    const std::wstring& Number() const { return m_numberText; }
    int Kind() const { return m_kind; }
    bool CountUpOn() const { return m_countUp; }

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void LoadSymbolPictures();
    void SetUpCountUp();
    void OnSymbolChange();
    void TakeEdits();
    void OnButton(int id);
    void EnableDragControls(bool on, bool combos);
    host::LResult OnDragMessage(host::Message& m);
    void UpdatePreview(dragdata& drag);
    int PlaceMark(dragdata& drag);
    void CountUp();
    bool PrepareNextPreview(CDrag& drag);
    bool SymbolPreview(CDrag& drag, std::unique_ptr<host::Entity> symbol);
    void AppendTextPreview(CDrag& drag, int textCount);

    std::wstring m_note1, m_note2, m_prefix;
    int m_kind = 1;
    std::wstring m_angleText = L"0.0", m_numberText = L"1", m_scaleXText = L"1.0",
                 m_scaleYText = L"1.0", m_heightText = L"2.0", m_widthText = L"0.8";
    double m_scaleX = 1.0, m_scaleY = 1.0, m_height = 2.0, m_angle = 0.0, m_widthFactor = 0.8;
    std::array<host::ImageList, 3> m_images;
    std::vector<host::IconHandle> m_icons;
    std::unique_ptr<CIconComboBox> m_symbols;
    bool m_rebuild = false, m_copyMode = false, m_dragRunning = false, m_countUp = false;
    std::vector<std::wstring> m_countUpTable;
};

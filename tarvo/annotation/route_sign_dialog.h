// The modeless route-sign dialog AnnotationSign (3700 "線記号") of KX_ANNO_SIGN and
// KX_SIGN_AUTOMODIFY: one column per route piece with its sign text, reverse box and symbol
// scale, the text size and the axis alignment. It owns the drag that slides the signs along
// their pieces and draws them, as a preview and for good. Enter and Esc do not close it; it
// reopens where its last window was. Main thread only.
#pragma once

#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <array>
#include <string>

struct RouteSignItem;
namespace host {
class BlockReference;
}

namespace sign_dialog {
inline constexpr int kResource = 3700;
inline constexpr int kFirstText = 3701;     // 3701 to 3710
inline constexpr int kTextSize = 3711;
inline constexpr int kFirstReverse = 3712;  // 3712 to 3721
inline constexpr int kAxisAlign = 3722;
inline constexpr int kAxisX = 3723;
inline constexpr int kAxisY = 3724;
inline constexpr int kFirstScale = 442;     // 442 to 451
}  // namespace sign_dialog

host::DialogTemplate AnnotationSignTemplate();

// What the dialog's controls hold.
struct SignDialogValues {
    std::array<std::wstring, 10> texts;
    double textSize = 2.5;
    std::array<int, 10> reversed{};
    int axisAlign = 0;
    int axis = 0;  // 0 X軸, 1 Y軸
    std::array<std::wstring, 10> scales;
};

class AnnotationSign final : public host::Dialog {
public:
    explicit AnnotationSign(host::Window* parent = nullptr);
    ~AnnotationSign() override;

    const SignDialogValues& Values() const { return m_values; }

    void ResetSignRows();
    void SetSignRow(int row, const RouteSignItem& item);
    // Runs the drag with a new preview block, erased afterwards. 1.
    int SignPlace_StartDrag();
    // Draws every item's sign at point: into the preview's block, or for good into the pieces.
    virtual void DrawSigns(host::BlockReference& preview, const host::Point3d& point, bool final);

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Forgets the remembered position.
    static void ForgetPosition();

private:
    host::LResult OnDragMessage(host::Message& m);
    void TakeSignScales();
    void StoreSignScales();
    void ReferToScale();
    void AddLocatedRoute(const struct dragdata& drag);
    bool RefuseLocated(const struct dragdata& drag) const;

    SignDialogValues m_values;
};

// The dialog the drag handlers use while the placement runs, or null.
AnnotationSign*& ActiveSignDialog();

// The modeless count dialog AnnotationJosu (3800 "条数記入") of KX_ANNO_JOSU: the wire count and
// the earth switch of the next mark. It owns the drag that slides the mark along the chosen
// wiring route and places it as an anonymous block. Enter does nothing; Esc and the close box
// close it, except while its drag runs. It reopens where its last window was. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

#include <string>

namespace host {
class BlockReference;
}

namespace count_dialog {
inline constexpr int kResource = 3800;
inline constexpr int kCount = 3801;  // editable drop-down "0" to "15"
inline constexpr int kEarth = 3802;  // "アース"
}  // namespace count_dialog

host::DialogTemplate AnnotationJosuTemplate();

class AnnotationJosu : public host::Dialog {
public:
    explicit AnnotationJosu(host::Window* parent = nullptr);
    ~AnnotationJosu() override;

    const std::wstring& CountText() const { return m_countText; }
    bool Earth() const { return m_earth != 0; }

    // Runs the drag for the chosen route with a new empty preview block, erased afterwards. 1.
    int StartDrag();
    // Draws the mark at the route point nearest to point: into the preview's block (final clear)
    // or as a new "JOSU" block referenced in model space (final set).
    virtual void DrawCountMark(host::BlockReference& preview, const host::Point3d& point, bool final);

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Forgets the remembered position.
    static void ForgetPosition();

private:
    host::LResult OnDragMessage(host::Message& m);

    std::wstring m_countText = L"0";
    int m_earth = 0;
};

// The members of the route group picked last, filled for one drag.
host::ObjectIdList& CountRoute();
// Set while the count drag runs: the dialog's Cancel is refused then.
bool& CountDragRunning();

// The equipment-placement palette's message slot for placements on a pipe.
#include "tarvo/equipment/kiki_dialog.h"

#include "host/ui/message.h"

CKikiDlg::CKikiDlg() = default;
CKikiDlg::~CKikiDlg() = default;

host::LResult CKikiDlg::OnMessage(host::Message& m)
{
    if (m.id != kKikiPlaceOnPipe)
        return Default(m);
    const auto* record = reinterpret_cast<const ValvePlacementRecord*>(m.lParam);
    if (record == nullptr)
        return 0;
    PlacementRequest request;
    request.pipe = record->pipe;
    if (!record->points.empty())
        request.point = record->points.back();
    m_placements.push_back(request);
    return m_engine ? m_engine(*record) : 0;
}

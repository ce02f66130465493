// The part list of the route palettes and its filler.
#include "tarvo/flexduct/flex_part_list.h"

CMyListCtrl::~CMyListCtrl() = default;

void CMyListCtrl::SetPopupHandler(PopupHandler handler, void* owner)
{
    m_handler = handler;
    m_owner = owner;
}

bool CMyListCtrl::ShowPopup()
{
    // No rows, no choice to report: the handler is not called.
    return !m_rows.empty() && m_handler != nullptr;
}

int FillPartImageList(CMyListCtrl& /*list*/, CKDuctView& /*palette*/,
                      const std::wstring& /*folder*/, int /*mode*/)
{
    return 0;
}

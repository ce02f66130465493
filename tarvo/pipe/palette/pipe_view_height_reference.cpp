// The height reference of the pipe (389: top, centre or bottom): a change while a route is drawn
// converts the height text so that the pipe keeps its place.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document_manager.h"

#include <cmath>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

constexpr int kTop = 0;
constexpr int kCentre = 1;
// The part kind of a reducer, whose two sizes are in its SSP1.
constexpr int kReferenceReducerKind = 8;

// The value of an attribute of the part's KX_ATTR record; empty when it has none.
std::wstring AttributeOfPart(host::ObjectId part, const std::wstring& id)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return {};
    const std::wstring prefix = id + L"|";
    for (const std::wstring& entry : record)
        if (entry.starts_with(prefix)) {
            const std::wstring rest = entry.substr(prefix.size());
            return rest.substr(0, rest.find(L'|'));
        }
    return {};
}

// The offset of the height reference for an outside size: minus half for the top, plus half for
// the bottom.
double OffsetOf(int mode, double size)
{
    return mode == kTop ? -size / 2.0 : mode == kCentre ? 0.0 : size / 2.0;
}

}  // namespace

double CPipeView::SecondSizeValueOf(const std::wstring& size)
{
    const double value1 = m_dSizeValue1;
    const double value2 = m_dSizeValue2;
    const std::wstring text2 = m_strSizeValue2;
    const std::wstring drawing = m_strMaterialDrawing;
    std::wstring found;
    const double width = CPipeView_SelectListEntry(*this, found, size) == 0 ? m_dSizeValue2 : 0.0;
    m_dSizeValue1 = value1;
    m_dSizeValue2 = value2;
    m_strSizeValue2 = text2;
    m_strMaterialDrawing = drawing;
    return width;
}

void CPipeView::OnHeightReferenceChanged()
{
    const int old = m_nHeightReference;
    const int now = GetTcbMode();
    const double height = host::WtoF(m_strHeight);
    const double offset = m_dHeightOffset;
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()) ||
        (CDrag::Running() == nullptr && m_pDrag == nullptr) || m_routeParts.empty())
        return;
    const host::ObjectId last = m_routeParts.back();
    double width = std::fabs(host::WtoF(AttributeOfPart(last, L"$P40")));
    if (width == 0.0) {
        if (!tarvo::Contains(m_strTcbOption, L",EN"))
            return;
        width = m_dSizeValue2;
        if (PipeComn_PgetPartsType(last) == kReferenceReducerKind) {
            const host::StringList sizes = host::Split(AttributeOfPart(last, L"SSP1"), L"x");
            if (sizes.size() != 2)
                return;
            width = SecondSizeValueOf(sizes[0] == m_strSize ? sizes[1] : sizes[0]);
        }
    }
    if (width == 0.0 || now == old)
        return;
    std::wstring partHeight;
    PipeComn_FormatSizeText(partHeight, last, nullptr);
    // The shown height is the centre less the offset: the centre is the height plus it.
    double centre = height + offset;
    if (std::fabs(height - host::WtoF(partHeight)) <= 1.0)
        centre = old == kTop      ? height - std::fabs(offset)
                 : old == kCentre ? height
                                  : height + std::fabs(offset);
    m_dHeightOffset = OffsetOf(now, width);
    m_strHeight = host::Format(L"%.2f", centre - m_dHeightOffset);
    while (m_strHeight.ends_with(L'0') && m_strHeight.find(L'.') != std::wstring::npos)
        m_strHeight.pop_back();
    if (m_strHeight.ends_with(L'.'))
        m_strHeight.pop_back();
    (void)TransferData(false);
    SelectHeightItem();
}

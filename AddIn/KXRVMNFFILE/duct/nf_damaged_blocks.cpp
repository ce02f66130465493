// The damage check of duct blocks and its report.
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"

#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <vector>

namespace nf_damaged_blocks_detail {

constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";

// A size text that is there but is no number ("12O0", "abc").
bool IsBadNumber(const std::wstring& text)
{
    // An empty text is not damage: a size that is not filled in passes this check.
    return !text.empty() && !NfRec_IsNumberText(text);
}

std::wstring FittingDamage(host::ObjectId entity, std::wstring_view code)
{
    const auto items = hostutil::XDataStrings(entity, kDuctParaApp);
    // A block without any KX_DUCTPARA is not reported as damaged; the capture that follows deals
    // with it.
    if (!items)
        return {};
    const std::wstring start = kxrvmnf::Text(kxrvmnf::text_id::kParameterStartKey);
    // The search starts from "not found". If the start item is missing or is the last one, first
    // is not below the size, and both cases give the same message.
    std::size_t first = items->size();
    for (std::size_t i = 0; i < items->size(); ++i)
        if ((*items)[i].starts_with(start)) {
            first = i + 1;
            break;
        }
    if (first >= items->size())
        return L"KX_DUCTPARA ends before its parameters";
    for (std::size_t i = first; i < items->size(); ++i) {
        const std::wstring& item = (*items)[i];
        const std::size_t colon = item.find(L':');
        // Items without a colon carry no value and are passed over. The text after the first colon
        // is checked, so "L2:12O0" is damage and "L2:" is not.
        if (colon == std::wstring::npos)
            continue;
        if (IsBadNumber(item.substr(colon + 1)))
            return host::Format(L"KX_DUCTPARA item \"%s\" is not a number", item.c_str());
    }
    std::vector<host::Point3d> points;
    host::ObjectId part = entity;
    KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    const int needed = NfDuct_ConnectionsRead(code);
    // A block with no connection points at all is not reported here; NfDuct_PlaceFittingPlan
    // refuses it without a report. An LJD440 with two points is reported, because its code reads
    // three.
    if (!points.empty() && static_cast<int>(points.size()) < needed)
        return host::Format(L"%d connection points where %s reads %d",
                            static_cast<int>(points.size()), std::wstring(code).c_str(), needed);
    return {};
}

}  // namespace nf_damaged_blocks_detail

std::wstring NfDuct_DamageOf(host::ObjectId entity, std::wstring_view code, bool fitting,
                             int shape)
{
    using namespace nf_damaged_blocks_detail;
    // Fittings are judged by their parameter items and connection points, so shape has no effect
    // on them.
    if (fitting)
        return FittingDamage(entity, code);
    CAttributeData attributes;
    const auto check = [&](const wchar_t* id) -> std::wstring {
        const std::wstring text = attributes.GetValueAttID(entity, id);
        return IsBadNumber(text) ? host::Format(L"size %s \"%s\" is not a number", id, text.c_str())
                                 : std::wstring();
    };
    if (shape == 1) {
        std::wstring damage = check(L"S121");
        // The first bad size is the one reported; S122 is read only when S121 is in order.
        return damage.empty() ? check(L"S122") : damage;
    }
    if (shape == 0)
        return check(L"S120");
    // A straight piece of any other shape has no size to check and passes.
    return {};
}

void NfDuct_ReportDamage(host::ObjectId entity, const std::wstring& damage,
                         NfProblemList& problems)
{
    // The list carries just the block and the code; what exactly is damaged goes to the log and
    // the command line.
    problems.push_back({entity, kxrvmnf::kDamagedRecord});
    // An invalid id is shown as "-" and not asked for its handle.
    const std::wstring handle = entity.IsValid() ? entity.GetHandle().ToText() : L"-";
    host::LogLine(host::Format(L"NF export: block %s left out (problem %d): %s", handle.c_str(),
                               kxrvmnf::kDamagedRecord, damage.c_str()));
    // The user is told too: which drawing, which block and why, since the export goes on without
    // it and its line may come out broken.
    const host::Document* document = host::DocumentManager::Get().Current();
    const std::wstring path = document != nullptr ? document->FileName() : std::wstring();
    const std::size_t folderEnd = path.find_last_of(L"\\/");
    // Either kind of slash ends the folder, so "a\b.dwg" gives "b.dwg". A name without a folder is
    // used whole, and without a current document the message is printed with an empty name.
    const std::wstring drawing = folderEnd == std::wstring::npos ? path : path.substr(folderEnd + 1);
    host::Print(host::Format(L"\n%s: ブロック（ハンドル %s）のデータが壊れているため出力しません"
                             L"（問題コード %d：%s）。",
                             drawing.c_str(), handle.c_str(), kxrvmnf::kDamagedRecord,
                             damage.c_str()));
}

bool NfDuct_CaptureFitting(host::ObjectId entity, std::wstring_view code, NfDuctElement& element,
                           NfDuctLink& link, NfProblemList& problems)
{
    // The check comes before the capture, so a damaged block leaves element and link untouched and
    // its bad texts are never turned into sizes.
    const std::wstring damage = NfDuct_DamageOf(entity, code, true, element.shape);
    if (!damage.empty()) {
        NfDuct_ReportDamage(entity, damage, problems);
        return false;
    }
    // Heights are set only once the fitting itself is captured. When this returns false the
    // element may already be partly filled, so the caller should not use it.
    return NfDuct_SetFitting(entity, code, element) && element.SetFittingHeights(link);
}

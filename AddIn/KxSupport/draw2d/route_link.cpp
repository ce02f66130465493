/*
 * Ties a support symbol to its route through extended data. The route's link text is read, rebuilt
 * with the support's part name, and written to the target; the support's attributes follow only if
 * that worked. Reading comes before the write lock is taken, so a route without a link never locks
 * the document.
 */
#include "AddIn/KxSupport/draw2d/route_link.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/attributes/support_attributes.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/editor/command_line.h"

#include <vector>

namespace kxsupport {

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";
constexpr wchar_t kLinkFailed[] = L"\nKX_LINK拡張データの設定が失敗しました";

}  // namespace

std::wstring SupportLinkText(const std::wstring& routeLink, const std::wstring& separator,
                             const std::wstring& partName)
{
    std::vector<std::wstring> fields;
    (void)SplitFields(routeLink, separator, fields);
    std::wstring text;
    // With "|" and part name P, the link A|B|C|D becomes A|P|P|D|. A link with a single field gets
    // no part name, since indexes 1 and 2 do not exist.
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i == 1 || i == 2 ? partName : fields[i]) + separator;
    return text;
}

bool CopyRouteLink(host::ObjectId target, host::ObjectId route)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(route, kLinkApp, link) == hostutil::XDataRead::Unreadable) {
        host::Print(kLinkFailed);
        return false;
    }
    // A route without a link is not reported on the command line, unlike one that cannot be read.
    if (link.empty())
        return false;
    const std::wstring text = SupportLinkText(link.front(), GetSeparator(), CurrentTexts().partName);
    // The lock is held until the function returns, so it covers the write below.
    const kxcomn::CurrentDocumentWriteLock lock;
    if (hostutil::WriteXDataStrings(target, kLinkApp, {text}) != hostutil::XDataWrite::Written) {
        host::Print(kLinkFailed);
        return false;
    }
    return true;
}

bool LinkToRoute(host::ObjectId symbol, host::ObjectId route, const SupportDefinition& definition,
                 const PlacementRecord& placement, int symbolDirection)
{
    // The order matters: a failed link skips the attributes, but a link already written stays on
    // the symbol when the attributes fail.
    return CopyRouteLink(symbol, route) &&
           WriteSupportAttributes(symbol, route, definition, placement, symbolDirection);
}

}  // namespace kxsupport

/*
 * Answers the supports' questions about a route piece by calling functions of the main plug-in.
 * The size query builds on the attribute reads and on a check of the piece's kind against the
 * current support mode, and the height query builds on the size. No answer is kept here, so a
 * change of mode shows in the next call.
 */
#include "AddIn/KxSupport/route/route_queries.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include <array>

namespace kxsupport {

namespace {

// The export is called only for a piece that opens for reading.
bool Readable(host::ObjectId piece)
{
    return static_cast<bool>(host::OpenForRead<host::DbObject>(piece));
}

bool StartsWith(const std::wstring& text, std::wstring_view prefix)
{
    // A text shorter than the prefix simply compares unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool RouteAttribute(host::ObjectId piece, const wchar_t* attributeId, std::wstring& value)
{
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetAttDataFn>(L"KXAddinGetAttData");
    if (get == nullptr || !Readable(piece))
        return false;
    get(piece, attributeId, value);
    // True says that the export was called, not that the attribute holds anything; RouteSize tests
    // the text itself for empty.
    return true;
}

int RouteKind(host::ObjectId piece)
{
    // Checked before the export is looked up, so an unreadable piece answers 0 even when the
    // export is missing too.
    if (!Readable(piece))
        return 0;
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetRootKindFn>(L"KXAddinGetRootKind");
    return get == nullptr ? -1 : get(piece);
}

bool IsSupportKind(host::ObjectId piece)
{
    return RouteKind(piece) == SupportMode();
}

int SymbolClass(host::ObjectId piece)
{
    if (!IsSupportKind(piece))
        return -1;
    std::wstring name;
    (void)kxaddin::MainRtKind(piece, name);
    // The hyphen keeps the longer names apart: "RBSLU-" does not start with "RBS-". A name that
    // matches no prefix, an empty one included, counts as a plain piece.
    if (StartsWith(name, L"RBS-"))
        return 2;
    constexpr std::array<std::wstring_view, 6> kBranches = {L"RBL-",   L"RBT-",   L"RBSLU-",
                                                            L"RBSLD-", L"RBSTU-", L"RBSTD-"};
    for (std::wstring_view prefix : kBranches)
        if (StartsWith(name, prefix))
            return 3;
    return 1;
}

int RouteSize(host::ObjectId piece, double& width, double& height)
{
    width = 0.0;
    height = 0.0;
    if (!IsSupportKind(piece))
        return -1;
    auto read = [piece](const wchar_t* id) {
        // A fresh string for each read, so an attribute that cannot be read comes back empty.
        std::wstring value;
        (void)RouteAttribute(piece, id, value);
        return Trimmed(value);
    };
    const std::wstring shape = read(L"S016");
    if (shape == L"KAKU") {
        const std::wstring w = read(L"S121");
        if (w.empty())
            return -1;
        width = ToNumber(w);
        // A missing height answers -1 with the width already filled in, so the outputs count only
        // when the answer is 1 or 2.
        const std::wstring h = read(L"S122");
        if (h.empty())
            return -1;
        height = ToNumber(h);
        return 1;
    }
    // A MARU piece is sized by S120 alone; other shapes try $P40 first and fall back to S120.
    std::wstring size = shape == L"MARU" ? read(L"S120") : read(L"$P40");
    if (size.empty() && shape != L"MARU")
        size = read(L"S120");
    if (size.empty())
        return -1;
    width = ToNumber(size);
    return 2;
}

double RouteHeight(host::ObjectId piece, bool top)
{
    std::wstring text;
    (void)RouteAttribute(piece, top ? L"SELV" : L"S401", text);
    double value = ToNumber(text);
    double width = 0.0;
    double height = 0.0;
    // S401 at 2500 with a height of 200 gives 2600. A piece of the other kind, or one without a
    // usable size, keeps the bare level.
    if (RouteSize(piece, width, height) == 1)
        value += height / 2.0;
    return value;
}

double FloorFromLevel(double height)
{
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetFLHeightFromELHeightFn>(
        L"KXAddinGetFLHeightFromELHeight");
    return get == nullptr ? -1.0 : get(height);
}

double DrawingScale()
{
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetScaleFn>(L"KXAddinGetScale");
    // A caller that divides by the scale has to rule out 0.0 first.
    return get == nullptr ? 0.0 : get();
}

}  // namespace kxsupport

// The add-in interface's duct routes.
#include "tarvo/addin/duct_route_create_exports.h"

#include "tarvo/addin/duct_route_create.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"

#include <memory>

namespace {

// Puts a C interface in front of the duct route functions. Raw texts, integers and pointers are
// checked or converted here, and the work itself runs inside host::Guarded, whose first argument
// stands in as the result when the work throws. That value differs by function, so it must agree
// with what the function's callers read as failure. For a straight piece, null texts become empty
// ones through this helper before they are parsed or stored.
std::wstring DuctTextOf(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring();
}

}  // namespace

int KXAddinMakeDuctAtt(const wchar_t* systemCode, int rectangular, int drawingMode,
                       host::Point3d start, host::Point3d end, double rotationDeg,
                       const wchar_t* width, const wchar_t* height, const wchar_t* diameter,
                       const void* /*unused*/, const wchar_t* material, host::ObjectId* id) noexcept
{
    // The result is 0 whether or not a piece was made, so the id is the only sign of success. A
    // caller that needs to know sets it to null beforehand.
    return host::Guarded(0, [&] {
        tarvo::addin::DuctPieceOrder order;
        order.systemCode = host::WtoI(DuctTextOf(systemCode));
        order.rectangular = rectangular != 0;
        order.drawingMode = drawingMode;
        order.start = start;
        order.end = end;
        order.rotationDeg = rotationDeg;
        order.width = DuctTextOf(width);
        order.height = DuctTextOf(height);
        order.diameter = DuctTextOf(diameter);
        order.material = host::WtoI(DuctTextOf(material));
        const std::optional<host::ObjectId> piece = tarvo::addin::MakeDuctPiece(order);
        if (piece && id != nullptr)
            *id = *piece;
        return 0;
    });
}

int KXAddinMakeDuct(host::BlockReference** reference, host::Point3d point,
                    host::ObjectId fitting) noexcept
{
    if (reference == nullptr)
        return tarvo::addin::kNoBlockTable;
    *reference = nullptr;
    return host::Guarded(tarvo::addin::kNoBlockTable, [&] {
        std::unique_ptr<host::BlockReference> made;
        // On failure made stays empty and release() gives null, so the caller never gets a pointer
        // along with a failure result. Until the release, an exception still deletes the
        // reference.
        const int result = tarvo::addin::RebuildDuctFitting(fitting, point, made);
        // The caller owns the reference from here: it adds it to the drawing or deletes it.
        *reference = made.release();
        return result;
    });
}

double KXAddinGetConnectPointFromOriginLength(const wchar_t* code, int index, double a3, double a4,
                                              double a5, double a6, double a7, double a8, double a9,
                                              double a10, double a11, double a12,
                                              double a13) noexcept
{
    // Has to come before the call below, which builds a std::wstring from code; doing that from a
    // null pointer is undefined.
    if (code == nullptr)
        return -1.0;
    // An exception gives 0, the same answer as a shape that cannot be generated; -1 is kept for a
    // null or unknown code.
    return host::Guarded(0.0, [&] {
        return tarvo::addin::ConnectPointDistance(code, index,
                                                  {a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13});
    });
}

int KXAddinMakeProgamPartsBtr(host::BlockRecord* record, host::StringList* parameters, int count,
                              int view, int flag) noexcept
{
    // Both pointers are dereferenced into references below, so neither may be null past this
    // point.
    if (record == nullptr || parameters == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        return tarvo::addin::BuildElbowProgPart(*record, *parameters, count, view, flag);
    });
}

int KXAddinMakeProgamPartsEntity(host::ObjectId reference, host::StringList* parameters, int count,
                                 int view, int flag) noexcept
{
    // Only the list needs a test here; an id that is no block reference is answered by the
    // rebuild's own status.
    if (parameters == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        return tarvo::addin::RebuildElbowProgPart(reference, *parameters, count, view, flag);
    });
}

// Multileader annotations placed clear of what the caller names: a leader with an arrow, an
// optional dogleg and a multiline-text or block content, turned to the mirror-image directions
// of the view's quarters and lengthened until its content overlaps nothing, else put back where
// it was asked for. Angles are degrees, lengths drawing units.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// What the annotation shows and how it is placed; KxComn_InitStMleaderInfo gives the defaults.
struct st_mleaderinfo {
    std::wstring strLayer;     // created when missing
    host::Point3d ptBase;      // the point the arrow touches
    double dAngle = 0;         // requested leader direction; outside -360..360 taken as 0
    double dLength = 0;        // 0 or less: 100
    double dLengthStep = 0;    // lengthening per cycle of four tries; 0 or less: 3 x content height
    std::int32_t nColor = 0;   // colour index
    double dMirrorAngle = 0;   // turns the quarter boundaries; outside -360..360 taken as 0
    double dRotation = 0;      // turns the whole annotation about ptBase once built
    double dTextHeight = 0;    // 0 or less: 10
    double dTextRotation = 0;  // outside -360..360 taken as 0
    double dBlockRotation = 0;  // outside -360..360 taken as 0
    double dTextMargin = 0;     // added on every side of the text box for the overlap tests
    std::wstring strText;       // multiline-text contents
    std::wstring strArrow;      // arrowhead name; "ユーザ矢印": the block idArrow
    double dArrowSize = 0;
    std::wstring strDoglegDir;    // "垂直" vertical, else horizontal ("水平": landing-gap rule)
    std::wstring strAttachLeft;   // text attachment for leaders from the left, by name
    std::wstring strAttachRight;  // the same from the right
    host::ObjectId idBlock;       // block content
    host::ObjectId idArrow;       // user arrowhead block
    bool bDogleg = false;
    double dDoglegLength = 0;
    std::int32_t nContent = 0;  // 0 block; 1 text with attachment and alignment; else plain text
    bool bCheckLeaderLine = false;  // the leader line must not cross other contents either
    std::array<std::wstring, 10> strReserve;
    std::array<double, 10> dReserve{};        // [0]: landing gap, 99999.99 the multileader's own
    std::array<std::int32_t, 10> nReserve{};  // [0] = 1: leader lines must not cross
};

extern "C" {
// Sets every field to its default (dReserve[0] 99999.99, everything else empty, 0 or null).
KXCOMN_API void KxComn_InitStMleaderInfo(st_mleaderinfo& info) noexcept;
// Draws the multileader into the current space of db (null: the working drawing) on layer
// strLayer, clear of the entities of ids when a placement among the tries is; its id, or the
// null id when nothing was drawn (no content, no current viewport to open, the append failed).
// The current layout viewport's twist is 0 during the call and restored afterwards.
KXCOMN_API host::ObjectId KxComn_drawMLeader(host::ObjectIdList ids, st_mleaderinfo info,
                                             host::Database* db) noexcept;
}  // extern "C"

namespace kxcomn::mleader {

// The quarters of the view: boundary angles B0..B7 for a view twist, the index where they wrap
// past 360, and which sector (1-8; 0 none) an angle lies in.
struct ViewQuarters {
    std::array<double, 8> bounds{};
    int wrapIndex = 7;
};
// An angle of 0..360 folded into the first quarter: a, 180 - a, a - 180 or 360 - a.
KXCOMN_API double FoldToFirstQuarter(double angleDeg);
KXCOMN_API ViewQuarters QuartersOfView(double twistDeg);
KXCOMN_API int SectorOf(double angleDeg, const ViewQuarters& quarters);
// Sectors 1, 2, 7, 8 point right; 1 to 4 up.
inline bool IsRightSector(int sector)
{
    return sector == 1 || sector == 2 || sector == 7 || sector == 8;
}
inline bool IsUpSector(int sector)
{
    return sector >= 1 && sector <= 4;
}
// The text-attachment type of an attachment name (middle of the text, 2, for unknown names).
KXCOMN_API int AttachmentOfName(const std::wstring& name);
// How far the leader grows after a cycle of four tries: step / sin(v), or the plain step when v
// lies so near a quarter boundary that the sine is about 0.
KXCOMN_API double LengtheningStep(double step, double mirrorFreeDeg);

// One placement tried: the absolute leader direction and length.
struct Placement {
    double angleDeg = 0;
    double length = 0;
};
// KxComn_drawMLeader with an observer that hears every placement tested, in order.
KXCOMN_API host::ObjectId DrawMLeader(const host::ObjectIdList& ids, st_mleaderinfo info,
                                      host::Database* db,
                                      const std::function<void(const Placement&)>& onTry);

}  // namespace kxcomn::mleader

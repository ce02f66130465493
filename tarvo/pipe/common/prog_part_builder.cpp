// The generator and view a program part's block is built with.
#include "tarvo/pipe/common/prog_part_builder.h"

#include "tarvo/pipe/common/prog_part_view.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/settings_access.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <numbers>

namespace tarvo::progparts {
namespace {

constexpr wchar_t kXCode[] = L"複線PG:LJD420X";
constexpr wchar_t kYCode[] = L"複線PG:LJD420Y";

// How one view is drawn.
struct ViewDrawing {
    KXFittingGenerator generator;
    int view;
    double turnDeg;  // about the Z axis through the world origin, after drawing
};

// The Y views: 13 to 16 are X views turned, 17 and 18 the Y variant itself.
struct YView {
    int view;
    int drawnView;
    double turnDeg;
};
constexpr YView kYViews[] = {
    {13, 8, 90.0}, {14, 7, 270.0}, {15, 12, 180.0}, {16, 11, 180.0},
};

void SetDoubleLineCode(host::StringList& strings, const wchar_t* code)
{
    for (std::wstring& s : strings)
        if (BeginsWith(s, kDoubleLineCodeKey))
            s = code;
}

ViewDrawing ChooseDrawing(KXFittingGenerator generator, host::StringList& strings, int view)
{
    if (view >= 7 && view <= 12) {
        SetDoubleLineCode(strings, kXCode);
        return {&LJD420x, view, 0.0};
    }
    if (view >= 13 && view <= 18) {
        SetDoubleLineCode(strings, kYCode);
        for (const YView& y : kYViews)
            if (y.view == view)
                return {&LJD420x, y.drawnView, y.turnDeg};
        return {&LJD420y, view, 0.0};
    }
    return {generator, view, 0.0};
}

int Build(host::BlockRecord& record, KXFittingGenerator generator, host::StringList& strings,
          int count, int view, bool doubleLine, bool eraseFirst,
          std::vector<host::Point3d>* connectPoints)
{
    const ViewDrawing drawing = ChooseDrawing(generator, strings, view);
    const int status =
        connectPoints == nullptr
            ? KxceComn_DrawProgPartView(record, drawing.generator, strings, count, drawing.view,
                                        doubleLine, eraseFirst)
            : KxceComn_DrawProgPartViewEx(record, drawing.generator, strings, count,
                                          drawing.view, doubleLine, eraseFirst, *connectPoints);
    if (status != 0)
        return -1;
    if (drawing.generator == &LJD420x && drawing.turnDeg != 0.0)
        TurnEntitiesAboutZ(record, drawing.turnDeg * std::numbers::pi / 180.0,
                           host::Point3d::kOrigin);
    return 0;
}

int Rebuild(host::ObjectId reference, KXFittingGenerator generator, host::StringList& strings,
            int count, int view, bool doubleLine, bool eraseFirst,
            std::vector<host::Point3d>* connectPoints)
{
    host::ObjectId definition;
    {
        auto part = host::OpenForRead<host::BlockReference>(reference);
        if (!part)
            return -1;
        definition = part->BlockRecordId();
    }
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return -1;
    return Build(*record, generator, strings, count, view, doubleLine, eraseFirst, connectPoints);
}

}  // namespace

bool DrawRoundElbow(host::ObjectId definition, host::StringList& record, int view,
                    bool doubleLine)
{
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    return block && Build(*block, &LJD420, record, kElbowParameterCount, view, doubleLine, true,
                          nullptr) == 0;
}

}  // namespace tarvo::progparts

int KxceComn_BuildProgPartBtr(host::BlockRecord& record, KXFittingGenerator generator,
                              host::StringList& strings, int count, int view, bool doubleLine,
                              bool eraseFirst)
{
    return tarvo::progparts::Build(record, generator, strings, count, view, doubleLine,
                                   eraseFirst, nullptr);
}

int KxceComn_BuildProgPartBtrEx(host::BlockRecord& record, KXFittingGenerator generator,
                                host::StringList& strings, int count, int view, bool doubleLine,
                                bool eraseFirst, std::vector<host::Point3d>& connectPoints)
{
    return tarvo::progparts::Build(record, generator, strings, count, view, doubleLine,
                                   eraseFirst, &connectPoints);
}

int KxceComn_RebuildProgPartBlock(host::ObjectId reference, KXFittingGenerator generator,
                                  host::StringList& strings, int count, int view, bool doubleLine,
                                  bool eraseFirst)
{
    return tarvo::progparts::Rebuild(reference, generator, strings, count, view, doubleLine,
                                     eraseFirst, nullptr);
}

int KxceComn_RebuildProgPartBlockEx(host::ObjectId reference, KXFittingGenerator generator,
                                    host::StringList& strings, int count, int view,
                                    bool doubleLine, bool eraseFirst,
                                    std::vector<host::Point3d>& connectPoints)
{
    return tarvo::progparts::Rebuild(reference, generator, strings, count, view, doubleLine,
                                     eraseFirst, &connectPoints);
}

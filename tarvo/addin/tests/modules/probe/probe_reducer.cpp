// The probe's duct reducer: probe_duct_create_hopper hands the test program what
// KXAddinDuctCreateHopper gave (1 done, 0 not done: the export is not bound); PROBE_REDUCER
// draws a level rectangular duct piece from the point asked for, puts it in a route group of its
// own (with the host's groups, as an add-in can) and puts a reducer on it beside its middle,
// moved onto the piece, reporting what was made and the link records read back.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace {

using probe::Bind;

// The types of the exports these calls bind, as the interface declares them.
using CreateHopperFn = void (*)(host::ObjectId, host::Point3d, int, int, int, int, int, int, int,
                                host::ObjectId*, host::ObjectId*, host::ObjectId*) noexcept;
using MakeDuctAttFn = int (*)(const wchar_t*, int, int, host::Point3d, host::Point3d, double,
                              const wchar_t*, const wchar_t*, const wchar_t*, const void*,
                              const wchar_t*, host::ObjectId*) noexcept;

// The piece PROBE_REDUCER draws from the point and the sizes on either side of the reducer.
constexpr double kPieceLength = 4000.0;
constexpr double kPieceHeight = 2700.0;
constexpr double kBesidePiece = 300.0;
constexpr int kFirst[3] = {600, 400, 0};
constexpr int kSecond[3] = {400, 300, 0};

// An anonymous group of the piece, as the route palettes group a route.
bool GroupAsRoute(host::ObjectId piece)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto dictionary = host::OpenForWrite<host::Dictionary>(db->GroupDictionaryId());
    if (!dictionary)
        return false;
    auto added = dictionary->SetAt(L"*", std::make_unique<host::Group>(L"*", true));
    dictionary.Close();
    if (!added)
        return false;
    auto group = host::OpenForWrite<host::Group>(*added);
    return group && group->Append(piece) == host::Status::Ok;
}

}  // namespace

namespace probe {

void Reducer()
{
    Report report;
    const auto make = Bind<MakeDuctAttFn>("KXAddinMakeDuctAtt");
    const auto hopper = Bind<CreateHopperFn>("KXAddinDuctCreateHopper");
    const auto at = host::PromptPoint({.prompt = L"\nStart of the duct piece: "});
    if (make == nullptr || hopper == nullptr || at.status != host::Status::Normal) {
        report.Line(L"KXAddinDuctCreateHopper", kNotDone);
        return;
    }
    const host::Point3d start(at.value.x, at.value.y, kPieceHeight);
    const host::Point3d end(at.value.x + kPieceLength, at.value.y, kPieceHeight);
    host::ObjectId piece;
    (void)make(L"1", 1, 1, start, end, 0.0, L"600", L"400", L"0", nullptr, L"0", &piece);
    if (piece.IsNull() || !GroupAsRoute(piece)) {
        report.Line(L"KXAddinDuctCreateHopper", L"no piece");
        return;
    }
    host::ObjectId first, reducer, second;
    const host::Point3d beside(at.value.x + kPieceLength / 2.0, at.value.y + kBesidePiece, 0.0);
    hopper(piece, beside, 1, kFirst[0], kFirst[1], kFirst[2], kSecond[0], kSecond[1], kSecond[2],
           &first, &reducer, &second);
    const int made =
        (first.IsNull() ? 0 : 1) + (reducer.IsNull() ? 0 : 1) + (second.IsNull() ? 0 : 1);
    report.Line(L"KXAddinDuctCreateHopper", Text(made));
    ReportLink(report, L"reducer", reducer);
    ReportLink(report, L"reducer-first", first);
    ReportLink(report, L"reducer-second", second);
}

}  // namespace probe

extern "C" {

// 1 with the out ids as KXAddinDuctCreateHopper leaves them (sizes: first width, height and
// diameter, then the second three); 0 when it is not bound.
[[gnu::visibility("default")]] int probe_duct_create_hopper(host::ObjectId piece,
                                                            host::Point3d point, int project,
                                                            const int* sizes, host::ObjectId* first,
                                                            host::ObjectId* reducer,
                                                            host::ObjectId* second)
{
    const auto create = Bind<CreateHopperFn>("KXAddinDuctCreateHopper");
    if (create == nullptr || sizes == nullptr)
        return 0;
    create(piece, point, project, sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], first,
           reducer, second);
    return 1;
}
}

// KXCustomOBJ.dbx for the tests: a few of the custom-object module's functions, each recording
// its arguments (customObjTest_LastCall reads them) and answering a fixed result, so a test sees
// what the main plug-in's forwarders handed over. The girder functions answer from the drawing's
// stand-in girders, the room functions at the end from its stand-in rooms. The other functions
// are left out on purpose: a forwarder to one of them must answer that it is missing.
#include "tarvo/app/tests/modules/custom_object_calls.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/plugin.h"

#include <cstdint>
#include <cwchar>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

CustomObjectCall& LastCall()
{
    static CustomObjectCall call;
    return call;
}

// Starts the record of a new call.
CustomObjectCall& Recorded(const char* function)
{
    CustomObjectCall& call = LastCall();
    call = CustomObjectCall{};
    call.function = function;
    return call;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const CustomObjectCall* customObjTest_LastCall()
{
    return &LastCall();
}

namespace {

// Girders: a lightweight polyline, the girder's body, carrying the test data KXTEST_GIRDER
// (width, depth, level, floor height, material), so the drawings that hold them stay ordinary
// DXF. The body is the polyline itself, in its own drawing's coordinates.
constexpr wchar_t kTestGirderApp[] = L"KXTEST_GIRDER";
constexpr int kGirderKind = 1;
constexpr std::size_t kGirderTexts = 5;

struct TestGirder {
    double width = 0, depth = 0, level = 0, floorHeight = 0;
    int material = 0;
};

// The girder's data; nullopt for anything that is no stand-in girder.
std::optional<TestGirder> TestGirderOf(host::ObjectId id)
{
    auto polyline = host::OpenForRead<host::Polyline>(id);
    if (!polyline)
        return std::nullopt;
    std::vector<std::wstring> texts;
    for (const host::CodedValue& value : polyline->XData(kTestGirderApp))
        if (value.code == 1000)
            if (auto text = host::TextOf(value.value))
                texts.push_back(*text);
    if (texts.size() < kGirderTexts)
        return std::nullopt;
    return TestGirder{std::wcstod(texts[0].c_str(), nullptr), std::wcstod(texts[1].c_str(), nullptr),
                      std::wcstod(texts[2].c_str(), nullptr), std::wcstod(texts[3].c_str(), nullptr),
                      static_cast<int>(std::wcstol(texts[4].c_str(), nullptr, 10))};
}

}  // namespace

// A girder: type 1 with its material (an int) in value; anything else is taken as a room:
// type 5.
extern "C" [[gnu::visibility("default")]] int customObjApi_Check(host::ObjectId id, int* type,
                                                                 void* value)
{
    CustomObjectCall& call = Recorded("customObjApi_Check");
    call.id = id;
    call.pointers = {type, value};
    if (const auto girder = TestGirderOf(id)) {
        *type = kGirderKind;
        if (value != nullptr)
            *static_cast<int*>(value) = girder->material;
        return 0;
    }
    *type = 5;
    return 0;
}

// The six attribute outputs are doubles: width, depth, two unused, level, one unused.
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderAttribute(
    host::ObjectId girder, void* out1, void* out2, void* out3, void* out4, void* out5, void* out6)
{
    const auto found = TestGirderOf(girder);
    if (!found)
        return -1;
    const double values[] = {found->width, found->depth, 0.0, 0.0, found->level, 0.0};
    void* outs[] = {out1, out2, out3, out4, out5, out6};
    for (std::size_t i = 0; i < std::size(outs); ++i)
        if (outs[i] != nullptr)
            *static_cast<double*>(outs[i]) = values[i];
    return 0;
}

// further: a double.
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderFloorHeight(
    host::ObjectId girder, void* further)
{
    const auto found = TestGirderOf(girder);
    if (!found || further == nullptr)
        return -1;
    *static_cast<double*>(further) = found->floorHeight;
    return 0;
}

// first: the body's vertices (a std::vector<host::Point3d>), second: the bulge of the segment
// after each (a std::vector<double>); both replaced.
extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderBodyPolyline1(
    host::ObjectId girder, void* first, void* second)
{
    if (!TestGirderOf(girder) || first == nullptr || second == nullptr)
        return -1;
    auto polyline = host::OpenForRead<host::Polyline>(girder);
    auto& points = *static_cast<std::vector<host::Point3d>*>(first);
    auto& bulges = *static_cast<std::vector<double>*>(second);
    points.clear();
    bulges.clear();
    for (int i = 0; i < polyline->NumVerts(); ++i) {
        const host::Point2d p = polyline->Point2dAt(i).value();
        points.emplace_back(p.x, p.y, polyline->Elevation());
        bulges.push_back(polyline->BulgeAt(i).value());
    }
    return 0;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_Explode2(host::ObjectId* id,
                                                                    void* further)
{
    CustomObjectCall& call = Recorded("customObjApi_Explode2");
    call.idAddress = id;
    call.id = *id;
    call.pointers = {further};
    return 12;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetCeilingLevelFromPoint(
    host::ObjectIdList ids, host::Point3d point, void* first, void* second)
{
    CustomObjectCall& call = Recorded("customObjApi_GetCeilingLevelFromPoint");
    call.ids = ids;
    call.points = {point};
    call.pointers = {first, second};
    return 3;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetIntersectPointT(
    host::ObjectId id, host::Matrix3d matrix, host::Point3d from, host::Point3d to, void* first,
    void* second, void* third)
{
    CustomObjectCall& call = Recorded("customObjApi_GetIntersectPointT");
    call.id = id;
    call.matrix = matrix;
    call.points = {from, to};
    call.pointers = {first, second, third};
    return -7;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetGirderHaunchAttribute(
    host::ObjectId girder, void* out1, void* out2, void* out3, void* out4, void* out5, void* out6,
    void* out7, void* out8, void* out9, void* out10, void* out11, void* out12, void* out13,
    void* out14, void* out15)
{
    CustomObjectCall& call = Recorded("customObjApi_GetGirderHaunchAttribute");
    call.id = girder;
    call.pointers = {out1, out2,  out3,  out4,  out5,  out6,  out7, out8,
                     out9, out10, out11, out12, out13, out14, out15};
    return 15;
}

// Rooms of the unit-rate add-in: a room object here is a closed lightweight polyline carrying
// the test data KXTEST_ROOM (room name, ceiling level), so the drawings that hold them stay
// ordinary DXF. The kind function is the one a GKD row of the proxy table names.
namespace {

constexpr wchar_t kTestRoomApp[] = L"KXTEST_ROOM";
constexpr std::int32_t kRoomKind = 5;

// The texts of the room's KXTEST_ROOM data; empty for anything that is no stand-in room.
std::vector<std::wstring> TestRoomTexts(host::ObjectId id)
{
    std::vector<std::wstring> texts;
    auto polyline = host::OpenForRead<host::Polyline>(id);
    if (!polyline)
        return texts;
    for (const host::CodedValue& value : polyline->XData(kTestRoomApp))
        if (value.code == 1000)
            if (auto text = host::TextOf(value.value))
                texts.push_back(*text);
    return texts;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int customObjApi_GetObjectKind(host::ObjectId id,
                                                                         std::int32_t* kind,
                                                                         std::int32_t* value)
{
    if (kind == nullptr)
        return -1;
    *kind = TestRoomTexts(id).empty() ? 0 : kRoomKind;
    if (value != nullptr)
        *value = 0;
    return 0;
}

namespace {

// The calls of customObjApi_kkRevit since the module was loaded, the last one's arguments kept.
struct KkRevitCalls {
    int count = 0;
    host::ObjectId picked;
    host::ObjectId container;
};

KkRevitCalls& KkRevitRecord()
{
    static KkRevitCalls calls;
    return calls;
}

}  // namespace

// The picked entity (in-out) and its first container, or the null id: non-zero when the module
// takes the pick as a room. The stand-in's rooms are taken as they are; the id stays.
extern "C" [[gnu::visibility("default")]] int customObjApi_kkRevit(host::ObjectId* id,
                                                                   host::ObjectId container)
{
    CustomObjectCall& call = Recorded("customObjApi_kkRevit");
    call.idAddress = id;
    if (id == nullptr)
        return 0;
    call.id = *id;
    call.ids = {container};
    KkRevitCalls& calls = KkRevitRecord();
    ++calls.count;
    calls.picked = *id;
    calls.container = container;
    return TestRoomTexts(*id).empty() ? 0 : 1;
}

// How many times customObjApi_kkRevit was called, with the last call's picked id and container.
extern "C" [[gnu::visibility("default")]] int customObjTest_kkRevitCalls(host::ObjectId* picked,
                                                                          host::ObjectId* container)
{
    const KkRevitCalls& calls = KkRevitRecord();
    if (picked != nullptr)
        *picked = calls.picked;
    if (container != nullptr)
        *container = calls.container;
    return calls.count;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetRoomName(host::ObjectId id,
                                                                       std::wstring* name)
{
    const std::vector<std::wstring> texts = TestRoomTexts(id);
    if (texts.empty() || name == nullptr)
        return -1;
    *name = texts[0];
    return 0;
}

// Entry 0: a copy of the room's outline outside any drawing, the caller's to delete. The
// stand-in's rooms have one outline, given for both modes its callers ask (3 and 4).
extern "C" [[gnu::visibility("default")]] int customObjApi_GetDivisionLine(
    host::ObjectId id, int kind, std::vector<host::Entity*>* lines)
{
    if (lines == nullptr || (kind != 3 && kind != 4) || TestRoomTexts(id).empty())
        return -1;
    auto polyline = host::OpenForRead<host::Polyline>(id);
    auto copy = std::make_unique<host::Polyline>();
    for (int i = 0; i < polyline->NumVerts(); ++i)
        (void)copy->AddVertexAt(i, polyline->Point2dAt(i).value(), polyline->BulgeAt(i).value());
    (void)copy->SetClosed(true);
    lines->push_back(copy.release());
    return 0;
}

extern "C" [[gnu::visibility("default")]] int customObjApi_GetCeilingLevel(host::ObjectId id,
                                                                           double* level,
                                                                           void* /*unused*/)
{
    const std::vector<std::wstring> texts = TestRoomTexts(id);
    if (texts.size() < 2 || level == nullptr || texts[1].empty())
        return -1;
    *level = std::wcstod(texts[1].c_str(), nullptr);
    return 0;
}

extern "C" [[gnu::visibility("default")]] bool customObjApi_isInsideCurve(
    const host::Polyline* outline, host::Point3d point)
{
    if (outline == nullptr)
        return false;
    const host::Result<int> inside = outline->PointContainment(point, 1e-6);
    return inside && *inside >= 0;
}

// Writes the texts onto the entity under the application name, replacing what it had there.
extern "C" [[gnu::visibility("default")]] int customObjApi_appendAttributes(
    host::ObjectId id, const wchar_t* app, const std::vector<std::wstring>* texts)
{
    host::Database* db = id.GetDatabase();
    if (db == nullptr || app == nullptr || texts == nullptr ||
        host::RegisterApp(*db, app) != host::Status::Ok)
        return -1;
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return -1;
    host::CodedList list{{1001, std::wstring(app)}};
    for (const std::wstring& text : *texts)
        list.push_back({1000, text});
    return entity->SetXData(list) == host::Status::Ok ? 0 : -1;
}

// A job loads the stand-in as the host loads an object enabler: an entry that registers nothing.
namespace {

class CustomObjectStandIn : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        return host::EntryResult::Ok;
    }
};

CustomObjectStandIn& StandInApp()
{
    static CustomObjectStandIn app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(StandInApp(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

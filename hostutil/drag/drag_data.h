// The record a drag shares with the command that runs it, the messages that carry it to the
// owner window and the notify window, and the callback shapes that stand in for the messages
// when no window owns the drag. Every module that handles drag messages uses this declaration.
#pragma once

#include "hostutil/export.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class Document;
struct Message;
class WorldDraw;
class ViewportDraw;
class SubEntityTraits;
}  // namespace host

class CDrag;
struct dragdata;

// Drag messages; lParam is the dragdata address (DRAGMSG_FOCUS: 0).
inline constexpr host::MessageId DRAGMSG_MOVE = 0x1400;
inline constexpr host::MessageId DRAGMSG_CANCEL = 0x1401;
inline constexpr host::MessageId DRAGMSG_ACCEPT = 0x1402;
inline constexpr host::MessageId DRAGMSG_LOCATE = 0x1403;
inline constexpr host::MessageId DRAGMSG_FOCUS = 0x1404;  // posted by the window hook only
inline constexpr host::MessageId DRAGMSG_UNDO = 0x1405;
inline constexpr host::MessageId DRAGMSG_START = 0x1406;
inline constexpr host::MessageId DRAGMSG_FREE = 0x1407;
inline constexpr host::MessageId DRAGMSG_OPTION = 0x1408;
inline constexpr host::MessageId DRAGMSG_WINMSG = 0x1409;
inline constexpr host::MessageId DRAGMSG_DRAW = 0x140A;
inline constexpr host::MessageId DRAGMSG_END = 0x140B;
inline constexpr host::MessageId DRAGMSG_SAMPLE = 0x140C;

// Callback shapes; all take the drag's record.
using DragIntFunc = int (*)(dragdata*);    // accept, cancel, option: the reply
using DragVoidFunc = void (*)(dragdata*);  // move, undo, free, start, window message, sampler, draw
using DragAttributesFunc = unsigned (*)(dragdata*, host::SubEntityTraits*);  // result unused
using DragLocateTest = int (*)(void*);  // takes the dragdata; 0 accepts the candidate

// Picking state of a drag.
struct dragLocate {
    int maxCount = 0;                   // picks after which the list starts again; 0: no limit
    std::wstring prompt;                // prompt while picking
    host::ObjectId id;                  // candidate being offered, then the last picked object
    host::ObjectIdList ids;             // picked objects, in order
    std::vector<host::Point3d> points;  // where each was picked
    DragLocateTest test = nullptr;      // asked when the drag has no owner window
};

// The record of one drag. It lives inside the drag's preview entity; its address is the lParam
// of every drag message and the argument of every callback.
struct dragdata {
    std::uint64_t reserved = 0;
    host::Point3d point;        // after locks and snaps: where the owner places its preview
    host::Point3d samplePoint;  // last point taken from the cursor, before locks
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scaleZ = 1.0;
    int mirror = 0;
    void* userData = nullptr;  // the caller's pointer of the callback form of Dynamic
    std::wstring prompt;
    int cursorType = 0;  // 11 window form, 0 callback form, 8 picking, -1 keyword-only
    std::vector<host::Entity*> entities;  // preview entities, owned
    std::vector<unsigned> entityEnabled;  // nonzero: drawn
    host::StringList entityTexts;         // the caller's tag per entity
    CDrag* drag = nullptr;
    int locateMode = 0;  // 0 off, 1 and 2 pick at accepted points, 3 pick only
    dragLocate locate;
    int terminate = 0;
    host::Point3d terminatePoint;
    int status = 0;  // the host jig's last status
    double angle = 0.0;
    std::wstring optionKeyword;
    host::Message* message = nullptr;           // during DRAGMSG_WINMSG
    host::Document* messageDocument = nullptr;  // during DRAGMSG_WINMSG
    int drawMode = 0;  // 0 world, 1 viewport, 2 world with the ByBlock colour fix
    host::WorldDraw* worldDraw = nullptr;        // during DRAGMSG_DRAW
    host::ViewportDraw* viewportDraw = nullptr;  // during DRAGMSG_DRAW
};

// A caller option of a drag: what the prompt shows, and the keyword the host returns.
struct DragOption {
    std::wstring text;
    std::wstring keyword;
};

// The main plug-in's piece and drawing queries as the checks use them: each export of Tarvo.arx
// looked up by name at every call (the plug-in may come and go between two calls), with the
// answer the checks take when it is missing. The types are written here as the add-in interface
// declares them; the add-in includes no header of the main plug-in.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxta {

// Which of the queries the gathering needs are there.
bool HasAttributeQuery();
bool HasRootKindQuery();
bool HasLinkQueries();  // KXAddinGetLinkRoot and KXAddinGetLinkRootEX
bool HasConfigQuery();

// KXAddinGetAttData: false (text empty) when the export is missing.
bool GetAttData(host::ObjectId id, std::wstring_view code, std::wstring& text);
// KXAddinGetAttData as a number (an empty or non-numeric text reads as 0).
double AttNumber(host::ObjectId id, std::wstring_view code);
// KXAddinGetScale; 100 when the export is missing or answers a value not above 0.
double GetScale();
// KXAddinGetRootKind: the first field of the piece's KX_LINK; -1 without the export.
int GetRootKind(host::ObjectId id);
// KXAddinGetLinkRoot with the mode; empty without the export or an answer.
host::ObjectIdList GetLinkRoot(int mode, host::ObjectId id);
// KXAddinGetLinkRootEX; empty without the export or an answer.
host::ObjectIdList GetLinkRootEx(host::ObjectId id);

// While one lives, GetLinkRoot and GetLinkRootEx answer a piece asked about before from the first
// answer: a check gathers every piece of the drawing and asks about each one's neighbours as often
// as it has neighbours, each answer reading the route's parts. Live only around a loop that leaves
// the drawing as it is; a memo made while another lives adds nothing. Main thread only.
class LinkQueryMemo {
public:
    LinkQueryMemo();
    ~LinkQueryMemo();
    LinkQueryMemo(const LinkQueryMemo&) = delete;
    LinkQueryMemo& operator=(const LinkQueryMemo&) = delete;

    struct Answers;

private:
    bool m_owner = false;
};

struct FloorInfo {
    std::wstring name;
    double height = 0.0;  // the floor level; 4000 when the frame gives an empty text
};
// KXAddinGetFloor: false without the export.
bool GetFloorInfo(FloorInfo& floor);

}  // namespace kxta

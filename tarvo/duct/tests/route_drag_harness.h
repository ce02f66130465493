// Drives the duct route callback list as the duct palette does: each scripted step puts the
// cursor point (and, for a pick, the located objects) into the drag record and runs one round of
// the list, a drag update (accepted flag 0) or an accepted point (1), reading the results by the
// palette's rules. A round that ends the route (1 to 4 at an accepted point) stops the script.
// The undo keyword "U" runs the palette's undo of the last step on its own lists, so a script
// with undo steps hands the harness the palette's route-object list. With FinishRoutes() a round
// that ends the route also ends it as the palette does (DuctView_FinishRoute).
#pragma once

#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/palette/duct_route_finish.h"
#include "tarvo/duct/route/route_undo.h"

#include "hostutil/drag/drag.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CDuctView;

namespace tarvo::testing {

struct RouteDragStep {
    int accepted = 0;                  // 0 a cursor move, 1 an accepted point
    host::Point3d point;               // the drag's current point
    host::ObjectIdList located;        // objects located at the pick (none: the list is kept)
    bool undo = false;                 // the keyword "U" instead of a point
};

inline RouteDragStep MoveTo(const host::Point3d& point)
{
    return {0, point, {}};
}
inline RouteDragStep AcceptAt(const host::Point3d& point)
{
    return {1, point, {}};
}
// A pick of object at point: the drag update that carries the located object.
inline RouteDragStep PickAt(host::ObjectId object, const host::Point3d& point)
{
    return {0, point, {object}};
}
// The keyword "U": no callback is asked, the palette undoes the last step.
inline RouteDragStep UndoStep()
{
    return {0, {}, {}, true};
}

class RouteDragHarness {
public:
    RouteDragHarness(CDrag& drag, CDuctView& palette, host::ObjectIdList& routeObjects)
        : m_drag(drag), m_palette(palette), m_routeObjects(routeObjects)
    {
    }

    duct::RouteCallbackRound Run(const RouteDragStep& step)
    {
        dragdata& data = m_drag.Data();
        data.drag = &m_drag;
        if (step.undo) {
            DuctCore_UndoRouteStep(&data, &m_palette);
            m_rounds.push_back({});
            return m_rounds.back();
        }
        data.point = step.point;
        data.samplePoint = step.point;
        if (!step.located.empty()) {
            data.locate.ids = step.located;
            data.locate.points.assign(step.located.size(), step.point);
            data.locate.id = step.located.back();
        }
        duct::RouteCallbackRound round =
            duct::RunRouteCallbacks(&data, m_routeObjects, &m_palette, step.accepted);
        m_rounds.push_back(round);
        if (round.routeEnd != 0) {
            m_routeEnd = round.routeEnd;
            if (m_finishRoutes) {
                m_finishedObjects = m_routeObjects;
                (void)DuctView_FinishRoute(m_palette, m_routeObjects, round.routeEnd);
            }
        }
        return round;
    }

    // Runs the steps until one ends the route; the rounds run, in order.
    std::vector<duct::RouteCallbackRound> RunAll(const std::vector<RouteDragStep>& steps)
    {
        std::vector<duct::RouteCallbackRound> rounds;
        for (const RouteDragStep& step : steps) {
            rounds.push_back(Run(step));
            if (m_routeEnd != 0)
                break;
        }
        return rounds;
    }

    // From now on a route end runs the palette's end of the route on the harness's lists.
    void FinishRoutes() { m_finishRoutes = true; }
    // The route objects as they stood when the palette last ended a route.
    const host::ObjectIdList& FinishedObjects() const { return m_finishedObjects; }

    // The result with which the route ended (1 to 4), 0 while it goes on.
    int RouteEnd() const { return m_routeEnd; }
    const std::vector<duct::RouteCallbackRound>& Rounds() const { return m_rounds; }

private:
    CDrag& m_drag;
    CDuctView& m_palette;
    host::ObjectIdList& m_routeObjects;
    std::vector<duct::RouteCallbackRound> m_rounds;
    int m_routeEnd = 0;
    bool m_finishRoutes = false;
    host::ObjectIdList m_finishedObjects;
};

}  // namespace tarvo::testing

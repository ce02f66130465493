// The joint the route drag needs where the duct being drawn reaches a part of an existing route:
// none, a size or shape change, or a rise or drop of one of three forms, from what the drag
// found out about the target. Levels and sizes in millimetres.
#pragma once

namespace tarvo::duct {

// Joint codes handed to the drag.
enum RouteJoinCode {
    kJoinOpenNone = 0,         // open target, same height and size
    kJoinClosedNone = 1,       // closed target, same height and size
    kJoinOpenRise = 4,         // open target, different height: two elbows
    kJoinClosedRise = 5,       // closed target, different height
    kJoinOpenResize = 6,       // open target, same height, different size
    kJoinClosedResize = 7,     // closed target, same height, different size (or the RVM rise)
    kJoinOpenReshape = 9,      // open target, same height, change of shape only
    kJoinClosedReshape = 10,   // closed target, same height, change of shape only
    kJoinOpenOverlap = 19,     // open target, the vertical ranges overlap
    kJoinOpenShortRise = 20,   // open target, too little height for two elbows
    kJoinClosedRiseReshape = 23,  // closed target, different height and a change of shape
};

struct RouteJoinFacts {
    bool open = true;             // the target passes the route-part test and has not two blocks
    bool heightDiffers = false;
    bool rectangularDuct = true;  // the drag's route kind
    bool rectangularTarget = true;
    bool shapeChanged = false;
    bool sizeChanged = false;
    bool customerRvm = false;
    bool sectionDrawing = false;
    bool sectionLevelFlag = false;  // F of the section direction
    double startLevel = 0.0;
    double targetLevel = 0.0;
    double secondLevel = 0.0;  // the drag's second recorded level O
    double h1 = 0.0, h2 = 0.0;  // the current duct heights
    int paletteSecondIndex = 0;
    double bottomLevel1 = 0.0, bottomLevel2 = 0.0;
    double topLevel1 = 0.0, topLevel2 = 0.0;
    // The elbow radius of a rise is taken from the heights cut to whole millimetres.
    bool wholeMillimetreRadius = true;
};

struct RouteJoinDecision {
    int code = kJoinOpenNone;
    bool levelRelation = false;
    bool joinedRoute = false;  // a joint is needed
};

RouteJoinDecision DecideRouteJoin(const RouteJoinFacts& facts);

// The rise or drop to an open rectangular target without the RVM rules: the overlap joint (19)
// while the duct height is above the level difference, the short rise (20) below twice
// (elbow radius + half the height), else two elbows (4).
int PlainOpenRiseCode(double levelDifference, double height, double elbowRadius);

}  // namespace tarvo::duct

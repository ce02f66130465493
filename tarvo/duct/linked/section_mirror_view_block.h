// The view block of a plan symbol made for a section fitting: the fitting's parameter list
// rewritten for the view it is seen in (the hopper, elbow and tee writers), and the symbol block
// drawn from that list by the fitting's shape generator. Installed as the linked-drawing code's
// view-block routine when the plug-in loads. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::duct {

struct ViewBlockRequest;

// Rewrites request.ductPara for request.view (DuctCore_RewriteParaForView) and defines the block
// request.blockName from the rewritten list (MakeFittingViewBlock); false, with the list as it
// came and no block, when the list or the block cannot be made.
bool MakePlanSymbolViewBlock(ViewBlockRequest& request);

// Builds the block name from list: the shape generator of its "複線PG:" code draws the sizes of
// the list in the view's representation. False when the name is taken or empty, the list names
// no code or the generator draws nothing.
bool MakeFittingViewBlock(const std::wstring& blockName, const host::StringList& list,
                          double angleDeg, int view, bool swapped);

// Puts MakePlanSymbolViewBlock in the linked-drawing code's view-block slot.
void InstallPlanSymbolViewBlock();

}  // namespace tarvo::duct

// The writers of a fitting's list for a new view. Each empties out and fills it with the items of
// para, the representation "VsNo:" becoming the view number and the double-line angle
// "複線角度:" the insertion angle (a list without one of them gets it appended), so that a redraw
// of the symbol from its own list draws the same view at the same turn. family is 1 for the
// LJD1xx codes and 0 for the LJD4xx codes; side and the end slopes are the caller's.
void DuctCore_MakeViewParaHopper(int fittingNo, int family, int side, int vsNo, double angleDeg,
                                 int view, double insertAngleDeg, double firstSlope,
                                 double secondSlope, const host::StringList& para,
                                 host::StringList& out);
void DuctCore_MakeViewParaElbow(int fittingNo, int family, int side, int vsNo, double angleDeg,
                                int view, double insertAngleDeg, double firstSlope,
                                double secondSlope, const host::StringList& para,
                                host::StringList& out);
void DuctCore_MakeViewParaTee(int fittingNo, int family, int side, int vsNo, double angleDeg,
                              int view, double insertAngleDeg, double firstSlope,
                              double secondSlope, const host::StringList& para,
                              host::StringList& out);

// Hands the list to the writer of the fitting number's family (1, 40 hopper; 15, 30, 33, 42, 43
// elbow; 20, 21, 23, 44, 46 tee; family flag 1 for the numbers below 40); any other number leaves
// out unchanged. Adds nothing itself.
void DuctCore_RewriteParaForView(int side, int fittingNo, int vsNo, double angleDeg, int view,
                                 double insertAngleDeg, double firstSlope, double secondSlope,
                                 const host::StringList& para, host::StringList& out);

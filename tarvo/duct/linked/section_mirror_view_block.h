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

// While one lives, plan symbol view blocks are the flexible-duct engine's: its section-view list
// writers (RewriteFlexParaForView) and its shape dispatch. The state it found comes back.
class FlexibleViewBlocks {
public:
    FlexibleViewBlocks();
    ~FlexibleViewBlocks();
    FlexibleViewBlocks(const FlexibleViewBlocks&) = delete;
    FlexibleViewBlocks& operator=(const FlexibleViewBlocks&) = delete;

private:
    bool m_previous;
};

// The flexible-duct engine's rewrite of a fitting's list for a view, by the same families as
// DuctCore_RewriteParaForView (rectangular below 40): KDuctCore_RewriteHopperParaForView,
// KDuctCore_RewriteElbowParaForView (the source's VsNo as the elbow kind) and
// KDuctCore_RewriteTeeParaForView (the fitting number as the part kind code), with the view as
// the representation and the insertion angle as the new double-line angle. Any other number
// leaves out unchanged.
void RewriteFlexParaForView(int side, int fittingNo, int vsNo, int view, double insertAngleDeg,
                            double firstSlope, double secondSlope, const host::StringList& para,
                            host::StringList& out);

}  // namespace tarvo::duct

// The writers of a fitting's list for a new view: the fitting seen there is its own riser
// counterpart, so each is the riser list builder of its family (DuctCore_MakeHopperPara,
// DuctCore_MakeStandElbowPara, DuctCore_MakeStandTeePara) with the family flag as the
// rectangular flag (1 for the LJD1xx codes, 0 for the LJD4xx codes), vsNo as the old and view as
// the new representation, and the insertion angle as the new double-line angle "複線角度:". The
// tee builder takes the fitting number as its kind number; the end slopes choose a bent elbow's
// arms. Each empties out first; angleDeg is not read.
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

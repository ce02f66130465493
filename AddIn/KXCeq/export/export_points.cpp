/*
 * Turns each part's connection points from block coordinates into world coordinate texts and gives
 * every point its size. The preparation walks the export list with the cursor on the current
 * record, because several steps work through the cursor, and runs the steps in a fixed order since
 * later ones use what earlier ones leave. Steps that need neighbouring parts run only after the
 * whole list has been walked.
 */
#include "AddIn/KXCeq/export/export_points.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/fitting_parameters.h"
#include "AddIn/KXCeq/export/own_sizes.h"
#include "AddIn/KXCeq/export/part_directions.h"
#include "AddIn/KXCeq/records/number_texts.h"
#include "AddIn/KXCeq/records/port_linking.h"
#include "AddIn/KXCeq/tables/part_class_tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace kxceq {
namespace {

constexpr double kPointPi = 3.141592653589793;

std::wstring CoordinateText(const wchar_t* format, double value)
{
    std::wstring text = host::Format(format, value);
    CleanNumberText(text, 0);
    return text;
}

// The next size of the record's size text for a point: "300," from "300x200", which keeps "200".
void TakeSize(ExportElementRecord& record, ExportPort& port)
{
    // The size text is used up from the front, so points must be served in order. From "300x200"
    // point 1 takes "300," and point 2 "200,". The last size is not removed, so a further point
    // gets "200," again, and a lone "50" serves every point.
    if (record.sizeText.empty())
        return;
    const std::size_t x = record.sizeText.find(L'x');
    port.partnerText = record.sizeText.substr(0, x) + L",";
    if (x != std::wstring::npos)
        record.sizeText.erase(0, x + 1);
}

}  // namespace

std::wstring ExportPointText(ExportElementRecord& record, int i)
{
    // For points 1 and 2 the port's block position is replaced by its world position below, so a
    // second call for the same record would scale, turn and move them twice.
    ExportPort& port = record.ports[static_cast<std::size_t>(i - 1)];
    const double xs = port.x * record.xScale;
    const double ys = port.y * record.xScale;
    double x = record.x, y = record.y;
    // Polar form adds the rotation to the point's own angle. Offset (100,0), scale 2, rotation 90
    // and insertion (10,20) give r 200 and the world point (10,220). A point at the block origin
    // is simply the insertion point.
    if (xs != 0.0 || ys != 0.0) {
        const double r = std::hypot(xs, ys);
        const double phi = std::atan2(ys, xs);
        const double theta = record.rotation * kPointPi / 180.0;
        x = r * std::cos(theta + phi) + record.x;
        y = r * std::sin(theta + phi) + record.y;
    }
    double z = record.z;
    if (i == 2 && record.verticalDuct != 0)
        z += host::WtoF(record.lengthText);
    // The computed numbers go back unrounded: a straight piece's midpoint is printed from them
    // with all its decimals, the texts alone are rounded.
    if (i <= 2) {
        port.x = x;
        port.y = y;
        port.z = z;
    }
    return CoordinateText(L"%0.4lf", x) + L"," + CoordinateText(L"%0.4lf", y) + L"," +
           CoordinateText(L"%lf", z);
}

void PrepareRecordPoints(ExportElementRecord& record)
{
    // Expects the size text to be final, as it is consumed here, and point 1 to be done first, as
    // the second end of a straight piece may be built from its text.
    auto& ports = record.ports;
    if (ports[0].present != 0) {
        ports[0].pointText = ExportPointText(record, 1);
        TakeSize(record, ports[0]);
    }
    if (ports[1].present != 0) {
        ports[1].pointText = ExportPointText(record, 2);
        TakeSize(record, ports[1]);
    } else if (IsStraightPiece(record) && ports[0].present != 0) {
        // A straight piece with only its first point drawn gets its second above it: "x,y," is
        // kept and the last field becomes height plus length, so height 500 and length 3000 give z
        // 3500. The port itself stays marked not present.
        const std::wstring& first = ports[0].pointText;
        const double top = host::WtoF(record.heightText) + host::WtoF(record.lengthText);
        ports[1].pointText =
            first.substr(0, first.rfind(L',') + 1) + CoordinateText(L"%lf", top);
        TakeSize(record, ports[1]);
    }
    for (int i = 3; i <= 4; ++i) {
        if (ports[i - 1].present != 0) {
            ports[i - 1].pointText = ExportPointText(record, i);
            TakeSize(record, ports[i - 1]);
        }
    }
    if (!IsStraightPiece(record))
        return;
    // Both ports hold world numbers by now. With no second port the insertion point and the height
    // text stand in for the middle.
    if (ports[1].present != 0) {
        record.midpointText = CoordinateText(L"%lf", (ports[0].x + ports[1].x) / 2) + L"," +
                              CoordinateText(L"%lf", (ports[0].y + ports[1].y) / 2) + L"," +
                              CoordinateText(L"%lf", (ports[0].z + ports[1].z) / 2);
    } else {
        record.midpointText = CoordinateText(L"%lf", record.x) + L"," +
                              CoordinateText(L"%lf", record.y) + L"," +
                              CoordinateText(L"%lf", host::WtoF(record.heightText));
    }
}

void CeqExport_PrepareRecords(ExchangeState& state)
{
    // Fitting parameters come before the own duct sizes, which skip keys already there. A pipe's
    // own sizes come before the points, which consume the size text. Directions come last, as a
    // straight duct takes its angle from the world end points.
    ExportList& list = state.exportList;
    for (ExportElementRecord* record = list.Head(); record != nullptr; record = record->next) {
        list.cursor = record;
        CeqExport_LookupOutputClass(state);
        CeqExport_SetFittingParameters(state);
        AddOwnDuctSizes(*record);
        CeqExport_LookupPipeMaterial(state);
        CeqExport_SetBasePointText(state);
        UseOwnPipeSizes(*record);
        PrepareRecordPoints(*record);
        // A straight pipe hands its material size to the fittings its ends are linked to.
        if (record->kind == kPipeElement && IsStraightPiece(*record))
            record->sizeLines = record->sizeParameterText;
        CeqExport_SetPartDirections(state);
    }
    list.cursor = nullptr;
    CeqExport_LinkAllEnds(state);
    CeqExport_AdjustEndHeights(state);
}

}  // namespace kxceq

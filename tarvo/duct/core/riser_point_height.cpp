// The height of a riser mark at a connection point, through its counterpart.
#include "tarvo/duct/core/riser_point_height.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/linked_doc_ops.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace {

constexpr int kLinkedDocument = 1;

// The level of mark's counterpart in document at its connection point number (1-based); none
// without a counterpart or a point of that number.
std::optional<double> CounterpartHeight(host::Document& document, host::ObjectId mark,
                                        int number)
{
    const host::DocumentLock lock(document);
    host::ObjectId counterpart;
    if (DuctCore_GetPlaneLinkPoint(mark, document, nullptr, &counterpart, nullptr, 0, 0) != 0 ||
        counterpart.IsNull())
        return std::nullopt;
    const std::vector<host::Point3d> points = tarvo::MarksOn(counterpart, KXCONECT_LAYER);
    const std::size_t index = static_cast<std::size_t>(number - 1);
    if (number < 1 || index >= points.size())
        return std::nullopt;
    return DuctCore_GetPortLevel(counterpart, points[index]);
}

}  // namespace

double KDuctCore_GetRiserPointHeight(int mode, host::ObjectId mark, const host::Point3d& point)
{
    host::Document* document = mode == kLinkedDocument ? tarvo::duct::LinkedDocumentOfCurrent()
                                                       : host::DocumentManager::Get().Current();
    if (document != nullptr) {
        if (const auto nearest = tarvo::NearestConnection(mark, point)) {
            if (const auto height = CounterpartHeight(*document, mark, nearest->number))
                return *height;
        }
    }
    return DuctCore_GetPortLevel(mark, point);
}

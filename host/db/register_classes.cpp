// Registers the host's own database classes in the class dictionary, parents first. A new
// entity kind adds its Type() call here.
#include "host/db/aec_member_styles.h"
#include "host/db/annotation_scale.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/curve.h"
#include "host/db/dictionary.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/face.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/spline.h"
#include "host/db/entities/table.h"
#include "host/db/entities/text.h"
#include "host/db/entities/viewport.h"
#include "host/db/entities/xline.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"
#include "host/db/linetype_record.h"
#include "host/db/material.h"
#include "host/db/regapp_record.h"
#include "host/db/table_style.h"
#include "host/db/text_style_record.h"
#include "host/db/view_records.h"

namespace host::detail {

void EnsureHostClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const ClassInfo* const classes[] = {
        // The object model.
        &TypedObject::Type(), &DbObject::Type(), &Entity::Type(), &Curve::Type(),
        // Tables and records.
        &SymbolTable::Type(), &SymbolRecord::Type(), &BlockTable::Type(), &LayerTable::Type(),
        &LinetypeTable::Type(), &TextStyleTable::Type(), &DimStyleTable::Type(),
        &RegAppTable::Type(), &ViewTable::Type(), &UcsTable::Type(), &ViewportTable::Type(),
        &BlockRecord::Type(), &LayerRecord::Type(), &LinetypeRecord::Type(),
        &TextStyleRecord::Type(), &DimStyleRecord::Type(), &RegAppRecord::Type(),
        &ViewRecord::Type(), &UcsRecord::Type(), &ViewportRecord::Type(),
        // Objects.
        &Dictionary::Type(), &XRecord::Type(), &Group::Type(), &Layout::Type(),
        &AnnotationScale::Type(), &Material::Type(), &AecDictRecord::Type(),
        &AecMemberStyle::Type(), &TableStyle::Type(),
        // Entity kinds.
        &Line::Type(), &Circle::Type(), &PointEntity::Type(), &Arc::Type(), &Ellipse::Type(),
        &Xline::Type(), &Ray::Type(), &Polyline::Type(), &Polyline2d::Type(), &Text::Type(),
        &MText::Type(), &AttributeDefinition::Type(), &Attribute::Type(), &Spline::Type(),
        &Polyline3d::Type(), &Solid::Type(), &Face::Type(), &PolygonMesh::Type(),
        &PolyfaceMesh::Type(), &Hatch::Type(), &BlockReference::Type(), &Dimension::Type(),
        &RotatedDimension::Type(), &AlignedDimension::Type(), &RadialDimension::Type(),
        &DiametricDimension::Type(), &Angular2LineDimension::Type(),
        &Angular3PointDimension::Type(), &OrdinateDimension::Type(),
        &Leader::Type(), &MLeader::Type(), &Table::Type(), &Viewport::Type(),
        &KeptGroupsEntity::Type(), &Solid3d::Type(), &RasterImage::Type(), &OpaqueEntity::Type(),
        &AecMember::Type(), &AecStructuralMember::Type(), &AecFrameMember::Type(),
        &AecPanelMember::Type(),
    };
    (void)classes;
}

}  // namespace host::detail

// Entity records of the ENTITIES section and of blocks, and the extents the finished records give.
#include "kxcomn/data/dxf/dxf_reader.h"

#include "host/base/text.h"

#include <cmath>
#include <numbers>

namespace kxcomn {

namespace {

constexpr double kMaxMagnitude = 1e15;

std::unique_ptr<CEnt> NewRecord(std::string_view name)
{
    if (name == "LINE")
        return std::make_unique<CLine>();
    if (name == "LWPOLYLINE")
        return std::make_unique<CLwPline>();
    if (name == "CIRCLE")
        return std::make_unique<CCircle>();
    if (name == "ELLIPSE")
        return std::make_unique<CEllipse>();
    if (name == "ARC")
        return std::make_unique<CArc>();
    if (name == "PLINE" || name == "POLYLINE")
        return std::make_unique<CPline>();
    if (name == "INSERT")
        return std::make_unique<CInsert>();
    if (name == "TEXT")
        return std::make_unique<CText>();
    if (name == "MTEXT")
        return std::make_unique<CMtext>();
    if (name == "DIMENSION")
        return std::make_unique<CDim>();
    if (name == "POINT")
        return std::make_unique<CAcPoint>();
    return nullptr;
}

// Whether the counter-clockwise arc from start to end (degrees) passes the direction angle.
bool ArcPasses(double start, double end, double angle)
{
    auto norm = [](double a) {
        a = std::fmod(a, 360.0);
        return a < 0 ? a + 360.0 : a;
    };
    const double sweep = norm(end - start);
    return norm(angle - start) <= sweep;
}

}  // namespace

bool DxfFileReader::EntityReal(double& out)
{
    const double v = RealValue();
    if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) {
        Fail(L"group code " + std::to_wstring(m_code) + L": number out of range \"" + TextValue() +
             L"\"");
        return false;
    }
    out = v;
    return true;
}

bool DxfFileReader::CheckEntities(std::wstring_view layer) const
{
    if (m_layer13 == 0 && host::EqualCaseless(layer, L"13"))
        return false;
    if (m_layer15 != 0 && host::EqualCaseless(layer, L"15"))
        return false;
    return true;
}

void DxfFileReader::UpDateObjExtX(double x)
{
    if (m_extentsState == 0 || !std::isfinite(x))
        return;
    if ((m_extentsState & 2) == 0) {
        m_minX = m_maxX = x;
        m_extentsState |= 2;
    } else if (x < m_minX) {
        m_minX = x;
    } else if (x > m_maxX) {
        m_maxX = x;
    }
}

void DxfFileReader::UpDateObjExtY(double y)
{
    if (m_extentsState == 0 || !std::isfinite(y))
        return;
    if ((m_extentsState & 4) == 0) {
        m_minY = m_maxY = y;
        m_extentsState |= 4;
    } else if (y < m_minY) {
        m_minY = y;
    } else if (y > m_maxY) {
        m_maxY = y;
    }
}

void DxfFileReader::FinishRecord(CTable<CEnt>* list, int type)
{
    CEnt* record = list->GetTail();
    if (m_extentsState == 0 || type == DXF_NONE || record == nullptr || record->space != 0 ||
        !CheckEntities(record->layer))
        return;
    switch (type) {
        case DXF_LINE: {
            const auto* line = static_cast<const CLine*>(record);
            UpDateObjExtX(line->x);
            UpDateObjExtY(line->y);
            UpDateObjExtX(line->endX);
            UpDateObjExtY(line->endY);
            break;
        }
        case DXF_LWPOLYLINE:
            for (const auto& p : static_cast<const CLwPline*>(record)->vertices) {
                UpDateObjExtX(p->x);
                UpDateObjExtY(p->y);
            }
            break;
        case DXF_CIRCLE: {
            const auto* c = static_cast<const CCircle*>(record);
            UpDateObjExtX(c->x - c->radius);
            UpDateObjExtX(c->x + c->radius);
            UpDateObjExtY(c->y - c->radius);
            UpDateObjExtY(c->y + c->radius);
            break;
        }
        case DXF_ARC: {
            const auto* a = static_cast<const CArc*>(record);
            const double k = std::numbers::pi / 180.0;
            UpDateObjExtX(a->x + a->radius * std::cos(a->startAngle * k));
            UpDateObjExtY(a->y + a->radius * std::sin(a->startAngle * k));
            UpDateObjExtX(a->x + a->radius * std::cos(a->endAngle * k));
            UpDateObjExtY(a->y + a->radius * std::sin(a->endAngle * k));
            if (ArcPasses(a->startAngle, a->endAngle, 0))
                UpDateObjExtX(a->x + a->radius);
            if (ArcPasses(a->startAngle, a->endAngle, 180))
                UpDateObjExtX(a->x - a->radius);
            if (ArcPasses(a->startAngle, a->endAngle, 90))
                UpDateObjExtY(a->y + a->radius);
            if (ArcPasses(a->startAngle, a->endAngle, 270))
                UpDateObjExtY(a->y - a->radius);
            break;
        }
        case DXF_VERTEX: {
            const CVertex* v = static_cast<const CPline*>(record)->vertices.GetTail();
            if (v != nullptr) {
                UpDateObjExtX(v->x);
                UpDateObjExtY(v->y);
            }
            break;
        }
        case DXF_TEXT: {
            const auto* t = static_cast<const CText*>(record);
            UpDateObjExtX(t->x + t->widthFactor * t->height);
            UpDateObjExtY(t->y);
            break;
        }
        default:
            break;
    }
}

void DxfFileReader::LoadEnt(CTable<CEnt>* list)
{
    int type = DXF_NONE;
    do {
        if (m_code == 0) {
            FinishRecord(list, type);
            if (IsValue("ENDBLK") || IsValue("ENDSEC"))
                return;
            if (IsValue("VERTEX")) {
                // A vertex belongs to the polyline just before it; without one it is skipped.
                CEnt* last = list->GetTail();
                if (last != nullptr && last->type == DXF_POLYLINE) {
                    static_cast<CPline*>(last)->vertices.Add(std::make_unique<CVertex>());
                    type = DXF_VERTEX;
                } else {
                    type = DXF_NONE;
                }
                continue;
            }
            auto record = NewRecord(m_text);
            type = record ? record->type : DXF_NONE;
            if (record)
                list->Add(std::move(record));
        } else if (type != DXF_NONE) {
            FillField(list, type);
        }
    } while (GetRecord());
}

void DxfFileReader::FillField(CTable<CEnt>* list, int type)
{
    CEnt* record = list->GetTail();
    // A vertex's own fields go to the polyline's last vertex, its common fields to the polyline.
    CVertex* vertex =
        type == DXF_VERTEX ? static_cast<CPline*>(record)->vertices.GetTail() : nullptr;
    double v = 0;
    switch (m_code) {
        case 1:
            if (type == DXF_TEXT)
                static_cast<CText*>(record)->text = TextValue();
            else if (type == DXF_MTEXT)
                static_cast<CMtext*>(record)->text = TextValue();
            break;
        case 2:
            if (type == DXF_INSERT)
                static_cast<CInsert*>(record)->blockName = TextValue();
            else if (type == DXF_DIMENSION)
                static_cast<CDim*>(record)->blockName = TextValue();
            break;
        case 8:
            record->layer = TextValue();
            break;
        case 10:
            if (!EntityReal(v))
                return;
            if (type == DXF_LWPOLYLINE)
                static_cast<CLwPline*>(record)->vertices.Add(std::make_unique<CDblPoint>())->x = v;
            else if (type == DXF_VERTEX)
                vertex->x = v;
            else
                record->x = v;
            break;
        case 20:
            if (!EntityReal(v))
                return;
            if (type == DXF_LWPOLYLINE) {
                if (CDblPoint* p = static_cast<CLwPline*>(record)->vertices.GetTail())
                    p->y = v;
            } else if (type == DXF_VERTEX) {
                vertex->y = v;
            } else {
                record->y = v;
            }
            break;
        case 11:
        case 21: {
            if (!EntityReal(v))
                return;
            const bool isX = m_code == 11;
            if (type == DXF_LINE)
                (isX ? static_cast<CLine*>(record)->endX : static_cast<CLine*>(record)->endY) = v;
            else if (type == DXF_ELLIPSE)
                (isX ? static_cast<CEllipse*>(record)->majorX
                     : static_cast<CEllipse*>(record)->majorY) = v;
            else if (type == DXF_TEXT)
                (isX ? static_cast<CText*>(record)->alignX : static_cast<CText*>(record)->alignY) =
                    v;
            else if (type == DXF_MTEXT)
                (isX ? static_cast<CMtext*>(record)->dirX : static_cast<CMtext*>(record)->dirY) = v;
            break;
        }
        case 40:
            if (!EntityReal(v))
                return;
            if (type == DXF_CIRCLE || type == DXF_ARC)
                static_cast<CCircle*>(record)->radius = v;
            else if (type == DXF_TEXT)
                static_cast<CText*>(record)->height = v;
            else if (type == DXF_MTEXT)
                static_cast<CMtext*>(record)->height = v;
            else if (type == DXF_ELLIPSE)
                static_cast<CEllipse*>(record)->ratio = v;
            break;
        case 41:
            if (!EntityReal(v))
                return;
            if (type == DXF_ELLIPSE)
                static_cast<CEllipse*>(record)->startParam = v;
            else if (type == DXF_INSERT)
                static_cast<CInsert*>(record)->scaleX = v;
            else if (type == DXF_TEXT)
                static_cast<CText*>(record)->widthFactor = v;
            break;
        case 42:
            if (!EntityReal(v))
                return;
            if (type == DXF_ELLIPSE)
                static_cast<CEllipse*>(record)->endParam = v;
            else if (type == DXF_VERTEX)
                vertex->bulge = v;
            else if (type == DXF_INSERT)
                static_cast<CInsert*>(record)->scaleY = v;
            break;
        case 50:
            if (!EntityReal(v))
                return;
            if (type == DXF_ARC)
                static_cast<CArc*>(record)->startAngle = v;
            else if (type == DXF_INSERT)
                static_cast<CInsert*>(record)->rotation = v;
            else if (type == DXF_TEXT)
                static_cast<CText*>(record)->rotation = v;
            break;
        case 51:
            if (!EntityReal(v))
                return;
            if (type == DXF_ARC)
                static_cast<CArc*>(record)->endAngle = v;
            break;
        case 62:
            record->colour = IntValue();
            break;
        case 67:
            record->space = IntValue();
            break;
        case 70:
            if (type == DXF_LWPOLYLINE)
                static_cast<CLwPline*>(record)->flags = IntValue();
            else if (type == DXF_POLYLINE)
                static_cast<CPline*>(record)->flags = IntValue();
            else if (type == DXF_VERTEX)
                vertex->flags = IntValue();
            break;
        case 71:
            if (type == DXF_MTEXT)
                static_cast<CMtext*>(record)->attachment = IntValue();
            break;
        case 72:
            if (type == DXF_TEXT)
                static_cast<CText*>(record)->hJust = IntValue();
            break;
        case 73:
            if (type == DXF_TEXT)
                static_cast<CText*>(record)->vJust = IntValue();
            break;
        case 370:
            record->lineWeight = IntValue();
            break;
        default:
            break;
    }
}

}  // namespace kxcomn

// Small builders for the tests of the inside test and the clipping: items by kind and values, and
// lists made of them that free themselves.
#pragma once

#include "ductform/model/entity_model.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace ductform::test {

inline KXEntity Item(int kind, std::initializer_list<double> values)
{
    KXEntity item{};
    item.kind = kind;
    int i = 0;
    for (double v : values)
        item.value[i++] = v;
    return item;
}

inline KXEntity LineItem(double x1, double y1, double x2, double y2)
{
    return Item(kKindLine, {x1, y1, 0, x2, y2, 0});
}

// A list owned by the test; null until the first item.
class List {
public:
    List() = default;
    List(std::initializer_list<KXEntity> items)
    {
        for (const KXEntity& item : items)
            Add(item);
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    List(List&& other) noexcept : m_last(std::exchange(other.m_last, nullptr)) {}
    ~List() { KXFreeGroupAll(&m_last); }

    KXGroup* Add(const KXEntity& item)
    {
        m_last = KXGrpAppendEntity(m_last, &item);
        return m_last;
    }
    KXGroup* group() const { return m_last; }

private:
    KXGroup* m_last = nullptr;
};

// The closed polygon through the corners, as line items.
inline List Polygon(const std::vector<std::pair<double, double>>& corners)
{
    List list;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        list.Add(LineItem(a.first, a.second, b.first, b.second));
    }
    return list;
}

// The square of side 100 around the origin.
inline List Square()
{
    return Polygon({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
}

}  // namespace ductform::test

/*
 * Keeps the points as given and derives two arrays from them for the painter: the points moved by
 * the offset, and triangle indices into those. A change of points or offset goes through rebuild,
 * which refreshes both together, so drawing does no geometry work. Colour plays no part in them
 * and is simply stored.
 */
#include "engine/render/polygon_2d.h"

#include "engine/core/log.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/triangulate.h"

namespace lk {

void Polygon2D::set_polygon(std::vector<Vector2> points) {
    polygon_ = std::move(points);
    rebuild();
}

void Polygon2D::set_offset(Vector2 offset) {
    offset_ = offset;
    rebuild();
}

void Polygon2D::rebuild() {
    placed_.clear();
    for (Vector2 p : polygon_)
        placed_.push_back(p + offset_);
    triangles_.clear();
    // Fewer than three points is no error: the triangle list just stays empty.
    if (placed_.size() >= 3 && !triangulate_polygon(placed_, triangles_))
        print_error("the polygon of " + name() + " has crossing edges and is not drawn");
}

void Polygon2D::_draw(CanvasPainter& painter) const {
    painter.draw_triangles(placed_, triangles_, color_);
}

bool Polygon2D::set_property(std::string_view name, const Variant& value) {
    if (name == "color" && value.get_color()) {
        color_ = *value.get_color();
    } else if (name == "offset" && value.get_vector2()) {
        set_offset(*value.get_vector2());
    } else if (name == "polygon" && value.get_list()) {
        std::vector<Vector2> points;
        for (const Variant& p : *value.get_list()) {
            // One wrong item rejects the whole list before set_polygon runs, so the old polygon
            // stays.
            if (!p.get_vector2())
                return false;
            points.push_back(*p.get_vector2());
        }
        set_polygon(std::move(points));
    } else {
        return Node2D::set_property(name, value);
    }
    return true;
}

Variant Polygon2D::get_property(std::string_view name) const {
    if (name == "color")
        return color_;
    if (name == "offset")
        return offset_;
    // Gives the points without the offset, so setting the result again does not move the polygon
    // twice.
    if (name == "polygon") {
        VariantList points;
        for (Vector2 p : polygon_)
            points.emplace_back(p);
        return points;
    }
    return Node2D::get_property(name);
}

}  // namespace lk

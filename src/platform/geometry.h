// Points, rectangles and colours. The canvas has its origin at the centre and y pointing up.
#pragma once

#include <cmath>
#include <cstdint>

namespace clicker {

// Arithmetic goes component by component, also between two vectors, so a product with another Vec2
// scales each axis by its own factor. Equality is exact, with no tolerance for rounding.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 All(float value) { return {value, value, value}; }

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec2 Flat() const { return {x, y}; }
};

// Holds the full size, not half of it: a size of 10 by 4 around the origin runs from (-5, -2) to
// (5, 2).
struct Rect {
    Vec2 center;
    Vec2 size;

    bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return center - size * 0.5F; }
    constexpr Vec2 Max() const { return center + size * 0.5F; }

    // Compares twice the distance between the centres with the sum of the sizes, on both axes.
    // Touching edges count: widths 4 and 6 with centres 5 apart give 10 <= 10.
    bool Overlaps(const Rect& other) const {
        return 2 * std::abs(other.center.x - center.x) <= size.x + other.size.x &&
               2 * std::abs(other.center.y - center.y) <= size.y + other.size.y;
    }
    // Treats the point as a rectangle of zero size, so a point on the edge is inside.
    bool Contains(Vec2 point) const { return Overlaps({point, {}}); }
};

constexpr Vec2 CANVAS_SIZE{1080, 1920};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads red from the highest of the three low bytes: 0xFF8000 gives r = 1, g = 128 / 255 and b
    // = 0. Bits above those 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    bool operator==(const Color&) const = default;
};

}  // namespace clicker

#pragma once

// Plain points, sizes and rectangles for the drawing of the cycles, in
// pixels, y growing downwards. The arithmetic is done in the same order as
// Qt's QPointF, QSizeF and QRectF, so that a drawing laid out here and one
// laid out with Qt's types agree to the bit.

namespace diagram {

struct Point {
    double X = 0;
    double Y = 0;

    bool operator==(const Point&) const = default;
};

inline Point operator+(const Point& a, const Point& b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline Point operator-(const Point& a, const Point& b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline Point operator-(const Point& a)
{
    return {-a.X, -a.Y};
}
inline Point operator*(const Point& a, double factor)
{
    return {a.X * factor, a.Y * factor};
}
inline Point operator/(const Point& a, double divisor)
{
    return {a.X / divisor, a.Y / divisor};
}

struct Size {
    double Width = 0;
    double Height = 0;

    // True when either side is not positive: nothing fits in it.
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const Size&) const = default;
};

inline Size operator+(const Size& a, const Size& b)
{
    return {a.Width + b.Width, a.Height + b.Height};
}
inline Size operator*(const Size& a, double factor)
{
    return {a.Width * factor, a.Height * factor};
}

struct Rect {
    Point Origin;  // the top left corner
    diagram::Size Size;

    Point Centre() const { return {Origin.X + Size.Width / 2, Origin.Y + Size.Height / 2}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace diagram

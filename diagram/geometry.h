#pragma once

// Plain points, sizes and rectangles for the drawing of the cycles, in
// pixels, y growing downwards. The arithmetic is done in the same order as
// Qt's QPointF, QSizeF and QRectF, so that a drawing laid out here and one
// laid out with Qt's types agree to the bit.

namespace diagram {

struct TPoint {
    double X = 0;
    double Y = 0;

    bool operator==(const TPoint&) const = default;
};

inline TPoint operator+(const TPoint& a, const TPoint& b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline TPoint operator-(const TPoint& a, const TPoint& b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline TPoint operator-(const TPoint& a)
{
    return {-a.X, -a.Y};
}
inline TPoint operator*(const TPoint& a, double factor)
{
    return {a.X * factor, a.Y * factor};
}
inline TPoint operator/(const TPoint& a, double divisor)
{
    return {a.X / divisor, a.Y / divisor};
}

struct TSize {
    double Width = 0;
    double Height = 0;

    // True when either side is not positive: nothing fits in it.
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const TSize&) const = default;
};

inline TSize operator+(const TSize& a, const TSize& b)
{
    return {a.Width + b.Width, a.Height + b.Height};
}
inline TSize operator*(const TSize& a, double factor)
{
    return {a.Width * factor, a.Height * factor};
}

struct TRect {
    TPoint Origin;  // the top left corner
    TSize Size;

    TPoint Centre() const { return {Origin.X + Size.Width / 2, Origin.Y + Size.Height / 2}; }
    bool operator==(const TRect&) const = default;
};

}  // namespace diagram

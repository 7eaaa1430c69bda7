#!/usr/bin/env python3
"""Draws the window's picture and the program icon.

picture.bmp  300 x 253, 24 bits per pixel, uncompressed: the permutation
             (1 2 3)(4 5)(6) as arrows between six points on a circle.
mainicon.bmp 32 x 32, 16 colours: three points joined by a cycle of arrows.
../../packaging/icons/ciclomastro-32.png and ciclomastro-256.png: the same
             icon for the desktop's menus, at 32 and 256 pixels.

Run it from any folder; it writes beside itself. Only the standard library.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def dot(self, x, y, radius, colour):
        for py in range(int(y - radius) - 1, int(y + radius) + 2):
            for px in range(int(x - radius) - 1, int(x + radius) + 2):
                if 0 <= px < self.width and 0 <= py < self.height:
                    if (px - x) ** 2 + (py - y) ** 2 <= radius * radius:
                        self.pixels[py][px] = colour

    def line(self, x0, y0, x1, y1, thickness, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, thickness / 2, colour)

    def arrow(self, x0, y0, x1, y1, thickness, head, colour):
        self.line(x0, y0, x1, y1, thickness, colour)
        angle = math.atan2(y1 - y0, x1 - x0)
        for side in (-0.45, 0.45):
            self.line(x1, y1, x1 - head * math.cos(angle + side), y1 - head * math.sin(angle + side),
                      thickness, colour)

    def arc_arrow(self, centre, start, end, radius, thickness, head, colour):
        """An arrow bent outwards from point start to point end."""
        (sx, sy), (ex, ey) = start, end
        mx, my = (sx + ex) / 2, (sy + ey) / 2
        ox, oy = mx - centre[0], my - centre[1]
        length = math.hypot(ox, oy) or 1
        cx, cy = mx + ox / length * radius, my + oy / length * radius
        points = []
        for i in range(21):
            t = i / 20
            points.append(((1 - t) ** 2 * sx + 2 * (1 - t) * t * cx + t * t * ex,
                           (1 - t) ** 2 * sy + 2 * (1 - t) * t * cy + t * t * ey))
        for (ax, ay), (bx, by) in zip(points, points[1:-1]):
            self.line(ax, ay, bx, by, thickness, colour)
        (ax, ay), (bx, by) = points[-2], points[-1]
        self.arrow(ax, ay, bx, by, thickness, head, colour)


def shorten(a, b, by):
    """The segment from a to b with by pixels taken off both ends."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    return (a[0] + ux * by, a[1] + uy * by), (b[0] - ux * by, b[1] - uy * by)


def write_bmp24(path, canvas):
    row_size = (canvas.width * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        data += line + bytes(row_size - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, 'wb') as out:
        out.write(header + info + data)


VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def write_bmp4(path, canvas):
    row_size = (canvas.width // 2 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(canvas.pixels):
        indices = [VGA.index(colour) for colour in row]
        line = bytearray((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2))
        data += line + bytes(row_size - len(line))
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in VGA)
    offset = 54 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 4, 0, len(data), 3780, 3780, 16, 16)
    with open(path, 'wb') as out:
        out.write(header + info + palette + data)


def draw_picture():
    canvas = Canvas(300, 253, (250, 248, 240))
    centre = (150, 126)
    points = [(centre[0] + 95 * math.cos(math.radians(-90 + 60 * i)),
               centre[1] + 95 * math.sin(math.radians(-90 + 60 * i))) for i in range(6)]
    blue, red, green, ink = (40, 80, 190), (200, 50, 40), (30, 140, 70), (40, 40, 40)
    for a, b in ((0, 1), (1, 2), (2, 0)):  # the 3-cycle
        start, end = shorten(points[a], points[b], 16)
        canvas.arrow(*start, *end, 4, 14, blue)
    for a, b in ((3, 4), (4, 3)):  # the transposition, as two bent arrows
        start, end = shorten(points[a], points[b], 16)
        canvas.arc_arrow(centre, start, end, 18 if a == 3 else -18, 4, 14, red)
    # The fixed point, with a loop that leaves it and comes back to it.
    fx, fy = points[5]
    ox, oy = fx - centre[0], fy - centre[1]
    length = math.hypot(ox, oy)
    lx, ly = fx + ox / length * 24, fy + oy / length * 24
    loop = [(lx + 14 * math.cos(math.radians(a)), ly + 14 * math.sin(math.radians(a))) for a in range(0, 361, 6)]
    for (ax, ay), (bx, by) in zip(loop, loop[1:]):
        canvas.line(ax, ay, bx, by, 4, green)
    # The arrowhead where the loop meets the point again.
    tangent = math.atan2(fy - ly, fx - lx) + math.radians(75)
    hx, hy = lx + 14 * math.cos(tangent), ly + 14 * math.sin(tangent)
    canvas.arrow(hx + 8 * math.cos(tangent + 1.6), hy + 8 * math.sin(tangent + 1.6), hx, hy, 4, 12, green)
    for x, y in points:
        canvas.dot(x, y, 11, ink)
        canvas.dot(x, y, 7, (255, 255, 255))
    write_bmp24(os.path.join(HERE, 'picture.bmp'), canvas)


def write_png(path, canvas, transparent):
    """An RGBA PNG in which the colour transparent is left see-through."""
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)
        for colour in row:
            raw += bytes(colour) + (b'\x00' if colour == transparent else b'\xff')

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, 6, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                  chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def draw_icon(size):
    """Three points joined by a cycle of arrows, drawn for size pixels."""
    scale = size / 32
    canvas = Canvas(size, size, (255, 255, 255))
    points = [(16 * scale, 5 * scale), (27 * scale, 24 * scale), (5 * scale, 24 * scale)]
    for a, b in ((0, 1), (1, 2), (2, 0)):
        start, end = shorten(points[a], points[b], 5 * scale)
        canvas.arrow(*start, *end, 2 * scale, 5 * scale, (0, 0, 128))
    for x, y in points:
        canvas.dot(x, y, 3.5 * scale, (255, 0, 0))
    return canvas


def draw_icons():
    write_bmp4(os.path.join(HERE, 'mainicon.bmp'), draw_icon(32))
    icons = os.path.join(HERE, '..', '..', 'packaging', 'icons')
    os.makedirs(icons, exist_ok=True)
    for size in (32, 256):
        write_png(os.path.join(icons, f'ciclomastro-{size}.png'), draw_icon(size), (255, 255, 255))


if __name__ == '__main__':
    draw_picture()
    draw_icons()

#!/usr/bin/env python3
"""Draws the Quillet program icon and writes it as a Windows .ico file.

The picture is a small digital clock: a near-black rounded panel showing a
green seven-segment "8:8". Each size is drawn on its own pixel grid rather than
scaled from a large master, so that the small sizes stay crisp; edges are
anti-aliased from signed distances, and the larger sizes get a soft glow.

Standard library only (struct, zlib). Usage:

    make-icon.py [OUTPUT.ico] [--png-dir DIR]

OUTPUT defaults to resources/Quillet.ico beside this tools/ folder. With
--png-dir every size is also written there as icon-<size>.png for a look.
Sizes below 32 are stored as 32-bit BMP entries (readable everywhere),
the larger ones as PNG entries (read since Windows Vista): far smaller
in the programs than the same pixels uncompressed.
"""

import math
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
# From this size on an entry is a PNG; the small ones stay BMP.
PNG_FROM = 32

# Colours, as (r, g, b) in 0..255.
PANEL_TOP = (0x26, 0x2B, 0x27)
PANEL_BOTTOM = (0x08, 0x0A, 0x09)
RIM = (0x48, 0x50, 0x4A)
SEGMENT = (0x00, 0xFF, 0x00)
SEGMENT_HIGHLIGHT = (0xB0, 0xFF, 0xB0)


# --------------------------------------------------------------------------
# Shapes as signed distance functions (negative inside, in pixels).

def sdf_round_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r

    def f(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        ox, oy = max(qx, 0.0), max(qy, 0.0)
        return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r
    return f, (x0, y0, x1, y1)


def sdf_convex(points):
    """Convex polygon, points in either winding order."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] -
               points[(i + 1) % n][0] * points[i][1] for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    edges = []
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        # Outward normal for this winding.
        nx, ny = sign * dy / length, -sign * dx / length
        edges.append((nx, ny, nx * ax + ny * ay))

    def f(x, y):
        return max(nx * x + ny * y - c for nx, ny, c in edges)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return f, (min(xs), min(ys), max(xs), max(ys))


def sdf_rect(x0, y0, x1, y1):
    return sdf_convex([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


# --------------------------------------------------------------------------
# A tiny RGBA canvas with straight (non-premultiplied) float channels.

class Canvas:
    def __init__(self, size):
        self.size = size
        self.rgba = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def mask(self, shapes):
        """Coverage (0..1) of the union of shapes, per pixel."""
        n = self.size
        cov = [0.0] * (n * n)
        for f, (bx0, by0, bx1, by1) in shapes:
            for py in range(max(0, int(by0) - 1), min(n, int(by1) + 2)):
                for px in range(max(0, int(bx0) - 1), min(n, int(bx1) + 2)):
                    c = 0.5 - f(px + 0.5, py + 0.5)
                    if c > 0.0:
                        i = py * n + px
                        cov[i] = max(cov[i], min(c, 1.0))
        return cov

    def paint(self, cov, colour, alpha=1.0):
        """Composites colour (a constant or a function of x, y) over the canvas."""
        n = self.size
        for i, c in enumerate(cov):
            a = c * alpha
            if a <= 0.0:
                continue
            rgb = colour(i % n, i // n) if callable(colour) else colour
            dst = self.rgba[i]
            da = dst[3]
            out_a = a + da * (1.0 - a)
            for k in range(3):
                src = rgb[k] / 255.0
                dst[k] = (src * a + dst[k] * da * (1.0 - a)) / out_a
            dst[3] = out_a

    def to_bytes_rgba(self):
        out = bytearray()
        for r, g, b, a in self.rgba:
            out += bytes((to8(r), to8(g), to8(b), to8(a)))
        return bytes(out)


def to8(v):
    return max(0, min(255, int(round(v * 255.0))))


def blur(cov, n, radius):
    """Three passes of a separable box blur: close to a Gaussian."""
    if radius < 1:
        return cov[:]
    cur = cov[:]
    for _ in range(3):
        for horizontal in (True, False):
            nxt = [0.0] * (n * n)
            for line in range(n):
                vals = [cur[line * n + k] if horizontal else cur[k * n + line]
                        for k in range(n)]
                acc = 0.0
                width = 2 * radius + 1
                prefix = [0.0]
                for v in vals:
                    acc += v
                    prefix.append(acc)
                for k in range(n):
                    lo, hi = max(0, k - radius), min(n, k + radius + 1)
                    s = (prefix[hi] - prefix[lo]) / width
                    if horizontal:
                        nxt[line * n + k] = s
                    else:
                        nxt[k * n + line] = s
            cur = nxt
    return cur


def lerp(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


# --------------------------------------------------------------------------
# Seven-segment digits.

def digit_segments(x0, y0, w, h, t, style, slant=0.0, gap=0.0):
    """The seven segments of one digit cell as shapes.

    style "block": axis-aligned bars between the corners, corners left open
    (crisp on a pixel grid). style "hex": bars with pointed ends and small
    gaps at the joints, optionally slanted (slant = x shift per pixel of
    height, the top leaning right).
    """
    shapes = []
    ybase = y0 + h

    def skew(pts):
        return [(x + (ybase - y) * slant, y) for x, y in pts]

    if style == "block":
        xl0, xl1 = x0, x0 + t
        xr0, xr1 = x0 + w - t, x0 + w
        ym0 = y0 + (h - t) / 2.0
        for yy in (y0, ym0, y0 + h - t):                    # a, g, d
            shapes.append(sdf_rect(xl1, yy, xr0, yy + t))
        for xa, xb in ((xl0, xl1), (xr0, xr1)):             # f/e, b/c
            shapes.append(sdf_rect(xa, y0 + t, xb, ym0))
            shapes.append(sdf_rect(xa, ym0 + t, xb, y0 + h - t))
        return shapes

    half = t / 2.0
    xl, xr = x0 + half, x0 + w - half
    yt, ym, yb = y0 + half, y0 + h / 2.0, y0 + h - half

    def hbar(xa, xb, yc):
        return sdf_convex(skew([
            (xa + gap, yc), (xa + half + gap, yc - half),
            (xb - half - gap, yc - half), (xb - gap, yc),
            (xb - half - gap, yc + half), (xa + half + gap, yc + half)]))

    def vbar(xc, ya, yb_):
        return sdf_convex(skew([
            (xc, ya + gap), (xc + half, ya + half + gap),
            (xc + half, yb_ - half - gap), (xc, yb_ - gap),
            (xc - half, yb_ - half - gap), (xc - half, ya + half + gap)]))

    for yc in (yt, ym, yb):
        shapes.append(hbar(xl, xr, yc))
    for xc in (xl, xr):
        shapes.append(vbar(xc, yt, ym))
        shapes.append(vbar(xc, ym, yb))
    return shapes


# Per-size design, in pixels of that size:
#   m        panel margin           r      panel corner radius
#   rim      rim width (0: none)    style  "block" or "hex"
#   dw, dh   digit cell size        t      segment thickness
#   cw       space for the colon    dot    colon dot size
#   slant    lean of the digits     gap    joint gap (hex only)
#   glow     glow blur radius (0: no glow)
DESIGNS = {
    16: dict(m=0, r=2.5, rim=0, style="block", dw=5, dh=9, t=1,
             cw=3, dot=1, slant=0.0, gap=0.0, glow=0),
    24: dict(m=0, r=4, rim=1, style="hex", dw=7, dh=14, t=2,
             cw=4, dot=2, slant=0.0, gap=0.3, glow=0),
    32: dict(m=0, r=5, rim=1, style="hex", dw=10, dh=19, t=3,
             cw=6, dot=3, slant=0.0, gap=0.4, glow=0),
    48: dict(m=1, r=8, rim=1, style="hex", dw=15, dh=28, t=4,
             cw=8, dot=4, slant=0.0, gap=0.6, glow=2),
    64: dict(m=2, r=10, rim=1.5, style="hex", dw=20, dh=36, t=5,
             cw=10, dot=5, slant=0.06, gap=0.8, glow=3),
    256: dict(m=8, r=40, rim=5, style="hex", dw=78, dh=128, t=20,
              cw=44, dot=18, slant=0.08, gap=2.6, glow=10),
}


def draw(size):
    d = DESIGNS[size]
    cv = Canvas(size)
    m = d["m"]

    # Panel: a rim, then the dark face with a vertical gradient.
    top, bottom = m, size - m
    if d["rim"]:
        rim = cv.mask([sdf_round_rect(m, m, size - m, size - m, d["r"])])
        cv.paint(rim, RIM)
        inset = d["rim"]
        face = cv.mask([sdf_round_rect(m + inset, m + inset, size - m - inset,
                                       size - m - inset, d["r"] - inset)])
    else:
        face = cv.mask([sdf_round_rect(m, m, size - m, size - m, d["r"])])
    cv.paint(face, lambda x, y: lerp(PANEL_TOP, PANEL_BOTTOM,
                                     (y + 0.5 - top) / float(bottom - top)))

    # Digits "8:8", centred (the slant is centred out as well).
    dw, dh, cw = d["dw"], d["dh"], d["cw"]
    total = 2 * dw + cw
    x0 = (size - total) / 2.0 - d["slant"] * dh / 2.0
    y0 = (size - dh) / 2.0
    snap = d["slant"] == 0.0   # upright digits sit on the pixel grid
    if snap:
        x0, y0 = math.floor(x0 + 0.5), math.floor(y0)
    digits = []
    for k in range(2):
        digits += digit_segments(x0 + k * (dw + cw), y0, dw, dh, d["t"],
                                 d["style"], d["slant"], d["gap"])

    # Colon dots, a third of the height from the top and the bottom.
    dot = d["dot"]
    cx = x0 + dw + cw / 2.0
    colon = []
    for fy in (1.0 / 3.0, 2.0 / 3.0):
        cy = y0 + dh * fy
        sx = cx + (y0 + dh - cy) * d["slant"]
        if snap:
            lx = math.floor(sx - dot / 2.0 + 0.5)
            ly = math.floor(cy - dot / 2.0 + 0.5)
            colon.append(sdf_rect(lx, ly, lx + dot, ly + dot))
        else:
            colon.append(sdf_round_rect(sx - dot / 2.0, cy - dot / 2.0,
                                        sx + dot / 2.0, cy + dot / 2.0,
                                        dot * 0.2))

    lit = cv.mask(digits + colon)

    # Glow under the segments on the larger sizes.
    if d["glow"]:
        halo = blur(lit, size, d["glow"])
        cv.paint([min(1.0, h * 1.6) * f for h, f in zip(halo, face)],
                 SEGMENT, alpha=0.45)

    # The segments, a touch lighter towards the top on the larger sizes.
    if d["style"] == "hex":
        cv.paint(lit, lambda x, y: lerp(SEGMENT_HIGHLIGHT, SEGMENT,
                                        0.55 + (y - y0) / dh))
    else:
        cv.paint(lit, SEGMENT)
    return cv


# --------------------------------------------------------------------------
# File formats.

def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered_rows(size, rgba):
    """Each row with the PNG filter that suits it best (the smallest sum of
    the filtered bytes taken as signed), as encoders commonly choose: the
    panel's gradients and the glow then compress to a fraction."""
    stride = size * 4
    prev = bytes(stride)
    for y in range(size):
        row = rgba[y * stride:(y + 1) * stride]
        candidates = []
        for kind in range(5):
            out = bytearray(stride)
            for i in range(stride):
                a = row[i - 4] if i >= 4 else 0
                b = prev[i]
                c = prev[i - 4] if i >= 4 else 0
                pred = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
                out[i] = (row[i] - pred) & 0xFF
            cost = sum(v if v < 128 else 256 - v for v in out)
            candidates.append((cost, kind, out))
        _, kind, out = min(candidates)
        yield bytes((kind,)) + bytes(out)
        prev = row


def png_bytes(size, rgba):
    def chunk(kind, data):
        body = kind + data
        return (struct.pack(">I", len(data)) + body +
                struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))
    stride = size * 4
    raw = b"".join(filtered_rows(size, rgba))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def bmp_icon_bytes(size, rgba):
    """A 32-bit icon image: header, bottom-up BGRA, then the 1-bit AND mask."""
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            i = (y * size + x) * 4
            r, g, b, a = rgba[i:i + 4]
            xor += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(size):
            if rgba[(y * size + x) * 4 + 3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def ico_bytes(images):
    """images: list of (size, encoded entry bytes)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    output = os.path.join(here, os.pardir, "resources", "Quillet.ico")
    png_dir = None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--png-dir" and args:
            png_dir = args.pop(0)
        elif a.startswith("-"):
            sys.stderr.write(__doc__)
            return 2
        else:
            output = a

    images = []
    for size in SIZES:
        rgba = draw(size).to_bytes_rgba()
        if size >= PNG_FROM:
            images.append((size, png_bytes(size, rgba)))
        else:
            images.append((size, bmp_icon_bytes(size, rgba)))
        if png_dir:
            os.makedirs(png_dir, exist_ok=True)
            with open(os.path.join(png_dir, "icon-%d.png" % size), "wb") as f:
                f.write(png_bytes(size, rgba))

    with open(output, "wb") as f:
        f.write(ico_bytes(images))
    print("wrote %s (%s)" % (os.path.normpath(output),
                             ", ".join(str(s) for s in SIZES)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

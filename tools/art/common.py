"""Shared SVG building blocks for Zaridid's sprites (nanosvg-safe: shapes, paths, solid
fills/strokes, linear/radial gradients, opacity, transform; no filters, masks, clips,
text, <use> or CSS)."""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Sprites")

# Palette (data/Sprites/palette.json) plus the art shades derived from it.
LIME = "#7CFF4F"
MAGENTA = "#FF3FA4"
CYAN = "#3FE0FF"
AMBER = "#FFB547"
VIOLET = "#B48CFF"
GOLD = "#FFD23F"
RED = "#FF4D6A"
GREEN = "#3DE08A"
CONTAGION_DARK = "#2A9E45"
INK = "#140F3C"      # outlines: the deep indigo of the panels, nearly black
PANEL = "#1A1646"
WHITE = "#FFFFFF"


def hex2rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = hex2rgb(a), hex2rgb(b)
    return rgb2hex([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def light(c, t=0.45):
    return mix(c, WHITE, t)


def dark(c, t=0.35):
    return mix(c, "#0A0630", t)


def grey(c):
    r, g, b = hex2rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return rgb2hex((y * 0.92 + 10, y * 0.92 + 8, y * 0.92 + 22))


def f(v):
    """A number written short: 2 decimals at most, no trailing zeros."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("__", ":").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


class Svg:
    """One sprite. Shapes are added in paint order; `sil` collects the silhouette
    (geometry without paint) that the outlined variant strokes underneath."""

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.sil = []
        self.n = 0
        self.prefix = prefix
        self.grads = {}

    # ---- gradients ----
    def _gid(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            a = 'offset="%s" stop-color="%s"' % (f(off), col)
            if op is not None:
                a += ' stop-opacity="%s"' % f(op)
            out.append("<stop %s/>" % a)
        return "".join(out)

    def radial(self, stops, cx="38%", cy="32%", r="72%", fx=None, fy=None):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        if key in self.grads:
            return "url(#%s)" % self.grads[key]
        gid = self._gid()
        extra = ""
        if fx is not None:
            extra = ' fx="%s" fy="%s"' % (fx, fy)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, cx, cy, r, extra, self._stops(stops)))
        self.grads[key] = gid
        return "url(#%s)" % gid

    def radial_abs(self, stops, cx, cy, r):
        key = ("ra", tuple(map(tuple, stops)), cx, cy, r)
        if key in self.grads:
            return "url(#%s)" % self.grads[key]
        gid = self._gid()
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), self._stops(stops)))
        self.grads[key] = gid
        return "url(#%s)" % gid

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2)
        if key in self.grads:
            return "url(#%s)" % self.grads[key]
        gid = self._gid()
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, self._stops(stops)))
        self.grads[key] = gid
        return "url(#%s)" % gid

    def linear_abs(self, stops, x1, y1, x2, y2):
        key = ("la", tuple(map(tuple, stops)), x1, y1, x2, y2)
        if key in self.grads:
            return "url(#%s)" % self.grads[key]
        gid = self._gid()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        self.grads[key] = gid
        return "url(#%s)" % gid

    # Shading of a body colour: light top-left, the colour, a darker bottom-right.
    def body_fill(self, c, hi=0.5, lo=0.3, cx="36%", cy="30%", r="78%"):
        return self.radial([(0, light(c, hi)), (0.55, c), (1, dark(c, lo))], cx=cx, cy=cy, r=r)

    def vfill(self, c, hi=0.35, lo=0.3):
        return self.linear([(0, light(c, hi)), (0.5, c), (1, dark(c, lo))])

    def glow(self, c, op=0.55):
        return self.radial([(0, c, op), (0.5, c, op * 0.45), (1, c, 0)], cx="50%", cy="50%", r="50%")

    # ---- shapes ----
    def raw(self, s, sil=True):
        """Markup as it stands (group open/close); repeated around the silhouette too."""
        self.body.append(s)
        if sil:
            self.sil.append(("raw", s))

    def el(self, tag, geo, paint, sil=True, transform=None):
        g = dict(geo)
        if transform:
            g["transform"] = transform
        ga = attrs(**g)
        self.body.append("<%s %s %s/>" % (tag, ga, attrs(**paint)))
        if sil == "ring":
            # see-through shapes (glass, bubbles) get an outline but no dark fill behind them
            self.sil.append(("ring", "<%s %s" % (tag, ga)))
        elif sil:
            self.sil.append("<%s %s" % (tag, ga))

    def circle(self, cx, cy, r, fill, sil=True, transform=None, **paint):
        self.el("circle", dict(cx=float(cx), cy=float(cy), r=float(r)), dict(fill=fill, **paint), sil, transform)

    def ellipse(self, cx, cy, rx, ry, fill, sil=True, transform=None, **paint):
        self.el("ellipse", dict(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry)), dict(fill=fill, **paint), sil, transform)

    def rect(self, x, y, w, h, fill, rx=0, sil=True, transform=None, **paint):
        g = dict(x=float(x), y=float(y), width=float(w), height=float(h))
        if rx:
            g["rx"] = float(rx)
        self.el("rect", g, dict(fill=fill, **paint), sil, transform)

    def path(self, d, fill, sil=True, transform=None, **paint):
        self.el("path", dict(d=d), dict(fill=fill, **paint), sil, transform)

    def stroke(self, d, color, width, sil=True, transform=None, cap="round", **paint):
        """A stroked open path (lines, arcs, glyphs)."""
        g = dict(d=d)
        if transform:
            g["transform"] = transform
        ga = attrs(**g)
        p = dict(fill="none", stroke=color, stroke_width=float(width), stroke_linecap=cap, stroke_linejoin="round")
        p.update(paint)
        self.body.append("<path %s %s/>" % (ga, attrs(**p)))
        if sil:
            self.sil.append(("stroke", ga, float(width)))

    def polygon(self, pts, fill, sil=True, transform=None, **paint):
        self.path("M" + "L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z", fill, sil, transform, **paint)

    # Highlights that every glossy shape carries.
    def shine(self, cx, cy, rx, ry, rot=-30, op=0.55):
        self.ellipse(cx, cy, rx, ry, WHITE, sil=False, transform="rotate(%s %s %s)" % (f(rot), f(cx), f(cy)), opacity=op)

    # ---- output ----
    def render(self, outline=None):
        """outline = (colour, width): the silhouette stroked underneath the art."""
        parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                 % (self.w, self.h, self.w, self.h)]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        if outline:
            col, wd = outline
            for s in self.sil:
                if isinstance(s, tuple) and s[0] == "raw":
                    parts.append(s[1])
                elif isinstance(s, tuple) and s[0] == "ring":
                    parts.append('%s fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                                 % (s[1], col, f(2 * wd)))
                elif isinstance(s, tuple):
                    _, ga, sw = s
                    parts.append('<path %s fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                                 % (ga, col, f(sw + 2 * wd)))
                else:
                    parts.append('%s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                                 % (s, col, col, f(2 * wd)))
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def save(rel, svg_text):
    path = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(svg_text)
    return path


# ---- shared motifs ----

def face(s, cx, cy, k=1.0, mood="happy", eye_gap=None, look=(0.0, 0.0), blush=True, sil=False):
    """Cute cartoon face: two glossy eyes and a mouth, sized by k (1 = for a body of r~30)."""
    g = (eye_gap if eye_gap is not None else 10.5) * k
    er = 5.2 * k
    lx, ly = look
    for sx in (-1, 1):
        ex = cx + sx * g / 2 * 1.0
        if mood == "closed":
            s.stroke("M%s %sq%s %s %s 0" % (f(ex - er), f(cy), f(er), f(-er * 0.9), f(2 * er)), INK, 1.9 * k, sil=sil)
            continue
        if mood == "wink" and sx == 1:
            s.stroke("M%s %sq%s %s %s 0" % (f(ex - er), f(cy), f(er), f(-er * 0.9), f(2 * er)), INK, 1.9 * k, sil=sil)
            continue
        s.ellipse(ex, cy, er, er * 1.18, WHITE, sil=sil)
        s.ellipse(ex + lx * er * 0.35, cy + ly * er * 0.3 + 0.6 * k, er * 0.68, er * 0.82, INK, sil=False)
        s.circle(ex + lx * er * 0.35 - er * 0.25, cy + ly * er * 0.3 - er * 0.2, er * 0.28, WHITE, sil=False)
    my = cy + 8.5 * k
    if mood in ("happy", "wink", "closed"):
        s.path("M%s %sq%s %s %s 0q%s %s %s 0z" % (f(cx - 5.5 * k), f(my - 1.2 * k), f(5.5 * k), f(7.5 * k), f(11 * k),
                                                 f(-5.5 * k), f(1.6 * k), f(-11 * k)), "#5A1238", sil=False)
        s.path("M%s %sq%s %s %s 0z" % (f(cx - 3 * k), f(my + 3 * k), f(3 * k), f(2.6 * k), f(6 * k)), "#FF7BA8", sil=False)
    elif mood == "o":
        s.ellipse(cx, my + 0.5 * k, 3.2 * k, 3.8 * k, "#5A1238", sil=False)
    elif mood == "grin":
        s.path("M%s %sq%s %s %s 0z" % (f(cx - 7 * k), f(my - 1.5 * k), f(7 * k), f(9 * k), f(14 * k)), "#5A1238", sil=False)
        s.path("M%s %sh%sv%sq%s %s %s 0z" % (f(cx - 5.5 * k), f(my - 1.2 * k), f(11 * k), f(1.6 * k), f(-5.5 * k), f(1.6 * k), f(-11 * k)), WHITE, sil=False)
    elif mood == "smirk":
        s.stroke("M%s %sq%s %s %s %s" % (f(cx - 4.5 * k), f(my), f(5 * k), f(3.5 * k), f(9.5 * k), f(-2 * k)), "#5A1238", 2.2 * k, sil=False)
    elif mood == "grumpy":
        s.stroke("M%s %sq%s %s %s 0" % (f(cx - 4.5 * k), f(my + 2 * k), f(4.5 * k), f(-3.5 * k), f(9 * k)), "#5A1238", 2.2 * k, sil=False)
        for sx in (-1, 1):
            ex = cx + sx * g / 2
            s.stroke("M%s %sL%s %s" % (f(ex - sx * er * 1.1), f(cy - er * 1.6), f(ex + sx * er * 0.9), f(cy - er * 1.0)), INK, 2.0 * k, sil=False)
    if blush:
        for sx in (-1, 1):
            s.ellipse(cx + sx * (g / 2 + er * 1.1), cy + 5.5 * k, 3.2 * k, 2 * k, "#FF6FA8", sil=False, opacity=0.45)


def sparkle(s, cx, cy, r, color=WHITE, op=1.0, sil=False):
    """A four-point star."""
    q = r * 0.22
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(cx), f(cy - r), f(cx + q), f(cy - q), f(cx + r), f(cy),
        f(cx + q), f(cy + q), f(cx), f(cy + r),
        f(cx - q), f(cy + q), f(cx - r), f(cy),
        f(cx - q), f(cy - q), f(cx), f(cy - r))
    s.path(d, color, sil=sil, opacity=op)


def star5(cx, cy, r, inner=0.45, rot=-90):
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def blob_path(cx, cy, r, n=9, amp=0.12, phase=0.0, squash=1.0):
    """A soft round blob: a closed cubic spline through wobbling points."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        rr = r * (1 + amp * math.sin(3 * a + phase * 2) * (1 if i % 2 else -0.6))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return smooth_closed(pts)


def smooth_closed(pts, t=0.5):
    """Catmull-Rom through the points as cubic Beziers."""
    n = len(pts)
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += "C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + "Z"


def cloud_path(cx, cy, w, h, bumps=4):
    """A puffy cloud: flat-ish bottom, round bumps on top, built from arcs."""
    left, right = cx - w / 2, cx + w / 2
    base = cy + h / 2
    top = cy - h / 2
    d = "M%s %s" % (f(left + h * 0.3), f(base))
    # left end
    d += "A%s %s 0 0 1 %s %s" % (f(h * 0.32), f(h * 0.32), f(left + h * 0.25), f(base - h * 0.6))
    step = (w - h * 0.5) / bumps
    x = left + h * 0.25
    for i in range(bumps):
        nx = x + step
        rr = step * 0.62 + (h * 0.12 if i in (1, 2) else 0)
        d += "A%s %s 0 0 1 %s %s" % (f(rr), f(rr), f(nx), f(base - h * 0.6 + (0 if i < bumps - 1 else 0)))
        x = nx
    d += "A%s %s 0 0 1 %s %s" % (f(h * 0.32), f(h * 0.32), f(right - h * 0.3), f(base))
    d += "Z"
    return d


def arc_arrow(s, cx, cy, r, a0, a1, color, width, head=1.0, sil=True):
    """An arc from angle a0 to a1 (degrees, clockwise on screen) ending in an arrow head."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    s.stroke("M%s %sA%s %s 0 %d %d %s %s" % (f(x0), f(y0), f(r), f(r), large, sweep, f(x1), f(y1)), color, width, sil=sil)
    # head: a triangle tangent to the arc at its end
    t = math.radians(a1)
    dirx, diry = (-math.sin(t), math.cos(t)) if sweep else (math.sin(t), -math.cos(t))
    nx, ny = math.cos(t), math.sin(t)
    hl = width * 1.7 * head
    hw = width * 1.35 * head
    tip = (x1 + dirx * hl, y1 + diry * hl)
    b1 = (x1 + nx * hw, y1 + ny * hw)
    b2 = (x1 - nx * hw, y1 - ny * hw)
    s.polygon([tip, b1, b2], color, sil=sil, stroke=color, stroke_width=width * 0.3, stroke_linejoin="round")


# ---- glyphs drawn as strokes (no <text> in nanosvg) ----

GLYPHS = {
    "x": ["M0 2L6 10", "M6 2L0 10"],
    "2": ["M0.6 2.4C1 0.2 5.6 0 5.6 2.8C5.6 5 2.2 6.4 0.4 10H6"],
    "4": ["M4.6 10V0L0 7H6.4"],
    "%": ["M6 0L0.6 10"],
    "?": ["M0.6 2.6C0.8 -0.4 6 -0.6 6 2.6C6 4.8 3.3 4.9 3.3 7.2"],
    "+": ["M3 1V9", "M-1 5H7"],
    "-": ["M0 5H6"],
}


def glyph(s, ch, x, y, size, color, width, sil=True):
    """Draws one glyph whose 0..10 box is scaled to `size` units tall at (x, y) top-left."""
    k = size / 10.0
    for d in GLYPHS[ch]:
        # scale the path numbers
        out = []
        num = ""
        cmdbuf = []
        import re
        tokens = re.findall(r"[A-Za-z]|-?[0-9.]+", d)
        idx = 0
        cmd = None
        coord = 0
        res = []
        for tkn in tokens:
            if tkn.isalpha():
                cmd = tkn
                res.append(cmd)
                coord = 0
                continue
            v = float(tkn)
            if cmd in ("H",):
                res.append(f(x + v * k))
            elif cmd in ("V",):
                res.append(f(y + v * k))
            else:
                res.append(f((x if coord % 2 == 0 else y) + v * k))
                coord += 1
        s.stroke(" ".join(res).replace(" M", "M"), color, width, sil=sil)
    if ch == "%":
        s.circle(x + 1.2 * k, y + 1.8 * k, 1.5 * k, "none", sil=sil, stroke=color, stroke_width=width * 0.8)
        s.circle(x + 5.2 * k, y + 8.2 * k, 1.5 * k, "none", sil=sil, stroke=color, stroke_width=width * 0.8)
    if ch == "?":
        s.circle(x + 3.3 * k, y + 10 * k, width * 0.62, color, sil=sil)


def text_width(txt, size):
    adv = {"x": 7.6, "2": 7.6, "4": 7.8, "%": 7.6, "?": 7.6, "+": 8.0, "-": 7.0}
    return sum(adv[c] for c in txt) * size / 10.0


def draw_text(s, txt, cx, y, size, color, width, outline=None, sil=True):
    """A centred run of glyphs; `outline` = (colour, extra) draws a fatter copy underneath."""
    w = text_width(txt, size)
    x = cx - w / 2
    layers = []
    if outline:
        layers.append((outline[0], width + 2 * outline[1]))
    layers.append((color, width))
    for col, wd in layers:
        xx = x
        for c in txt:
            glyph(s, c, xx + 0.4 * size / 10, y, size, col, wd, sil=sil)
            xx += {"x": 7.6, "2": 7.6, "4": 7.8, "%": 7.6, "?": 7.6, "+": 8.0, "-": 7.0}[c] * size / 10.0


def rrect_path(x, y, w, h, r):
    """A rounded rectangle as a path (for even-odd rings)."""
    return ("M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ" % (
        f(x + r), f(y), f(x + w - r), f(x + w), f(y), f(x + w), f(y + r),
        f(y + h - r), f(x + w), f(y + h), f(x + w - r), f(y + h),
        f(x + r), f(x), f(y + h), f(x), f(y + h - r),
        f(y + r), f(x), f(y), f(x + r), f(y)))

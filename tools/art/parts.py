"""Building parts for manufactures, resources and creatures."""
import math
from common import *
from motifs import *


def shadow(s, cx, cy, rx, ry=None, op=0.35):
    s.ellipse(cx, cy, rx, ry or rx * 0.22, "#05041A", sil=False, opacity=op)


def ball(s, cx, cy, r, col, hi=0.5, lo=0.3, shine=True, sil=True):
    s.circle(cx, cy, r, s.body_fill(col, hi, lo), sil=sil)
    if shine:
        s.ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.32, r * 0.17, WHITE, sil=False, opacity=0.55,
                  transform="rotate(-35 %s %s)" % (f(cx - r * 0.38), f(cy - r * 0.42)))


def bubble(s, cx, cy, r, col=CYAN, sil=True):
    s.circle(cx, cy, r, s.radial([(0, light(col, 0.8), 0.25), (0.75, col, 0.35), (1, light(col, 0.4), 0.9)], cx="42%", cy="40%", r="62%"),
             sil="ring" if sil else False)
    s.circle(cx, cy, r, "none", sil=False, stroke=light(col, 0.55), stroke_width=max(1.2, r * 0.09), stroke_opacity=0.9)
    s.ellipse(cx - r * 0.38, cy - r * 0.4, r * 0.3, r * 0.16, WHITE, sil=False, opacity=0.85,
              transform="rotate(-40 %s %s)" % (f(cx - r * 0.38), f(cy - r * 0.4)))
    s.circle(cx + r * 0.45, cy + r * 0.4, r * 0.08, WHITE, sil=False, opacity=0.7)


def mushroom(s, x, base, stem_h, cap_r, col=LIME, spots=True, stem_col="#F3EBD8", cap_h=None):
    cap_h = cap_h or cap_r * 0.72
    sw = cap_r * 0.42
    top = base - stem_h
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        f(x - sw * 0.55), f(top), f(x - sw * 0.75), f(base - stem_h * 0.4), f(x - sw * 0.7), f(base),
        f(x + sw * 0.7), f(base), f(x + sw * 0.75), f(base - stem_h * 0.4), f(x + sw * 0.55), f(top)),
        s.linear([(0, stem_col), (1, dark(stem_col, 0.25))], x2="100%", y2="0%"))
    cap = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(x - cap_r), f(top + cap_h * 0.18), f(x - cap_r), f(top - cap_h), f(x), f(top - cap_h),
        f(x + cap_r), f(top - cap_h), f(x + cap_r), f(top + cap_h * 0.18),
        f(x), f(top + cap_h * 0.42), f(x - cap_r), f(top + cap_h * 0.18))
    s.path(cap, s.radial([(0, light(col, 0.55)), (0.55, col), (1, dark(col, 0.3))], cx="38%", cy="25%", r="85%"))
    s.path("M%s %sQ%s %s %s %s" % (f(x - cap_r * 0.96), f(top + cap_h * 0.16), f(x), f(top + cap_h * 0.44), f(x + cap_r * 0.96), f(top + cap_h * 0.16)),
           "none", sil=False, stroke=dark(col, 0.35), stroke_width=cap_r * 0.08, stroke_opacity=0.6)
    if spots:
        for dx, dy, rr in ((-0.45, -0.45, 0.16), (0.2, -0.7, 0.12), (0.55, -0.25, 0.13), (-0.05, -0.2, 0.09)):
            s.ellipse(x + dx * cap_r, top + dy * cap_h, rr * cap_r, rr * cap_r * 0.8, light(col, 0.75), sil=False, opacity=0.9)
    s.ellipse(x - cap_r * 0.45, top - cap_h * 0.6, cap_r * 0.26, cap_h * 0.14, WHITE, sil=False, opacity=0.5,
              transform="rotate(-25 %s %s)" % (f(x - cap_r * 0.45), f(top - cap_h * 0.6)))


def puff(s, cx, cy, r, col, n=5, sil=True, op=1.0):
    """A little cloud made of overlapping balls."""
    offs = [(-0.55, 0.15, 0.6), (0.55, 0.15, 0.62), (0, -0.25, 0.78), (-0.25, 0.3, 0.55), (0.3, 0.32, 0.55)][:n]
    for dx, dy, rr in offs:
        s.circle(cx + dx * r, cy + dy * r, rr * r, dark(col, 0.18), sil=sil, opacity=op)
    for dx, dy, rr in offs:
        s.circle(cx + dx * r, cy + dy * r - rr * r * 0.08, rr * r * 0.92, s.radial([(0, light(col, 0.6)), (0.7, col), (1, dark(col, 0.1))], cx="40%", cy="30%", r="75%"), sil=False, opacity=op)


def pipe(s, d, col, width, sil=True):
    s.stroke(d, dark(col, 0.45), width + 3, sil=sil)
    s.stroke(d, col, width, sil=False)
    s.stroke(d, light(col, 0.45), width * 0.28, sil=False, stroke_opacity=0.8, transform="translate(%s %s)" % (f(-width * 0.18), f(-width * 0.18)))


def glass_dome(s, cx, base, r, tint="#DDF6FF"):
    d = "M%s %sA%s %s 0 0 1 %s %sZ" % (f(cx - r), f(base), f(r), f(r), f(cx + r), f(base))
    s.path(d, tint, sil="ring", fill_opacity=0.18, stroke="#EAF8FF", stroke_width=2.6, stroke_opacity=0.9)
    s.stroke("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - r * 0.78), f(base - r * 0.2), f(r * 0.8), f(r * 0.8), f(cx - r * 0.3), f(base - r * 0.76)),
             WHITE, r * 0.07, sil=False, stroke_opacity=0.7)


def window(s, x, y, w, h, col=GOLD, round_top=True):
    if round_top:
        d = "M%s %sV%sA%s %s 0 0 1 %s %sV%sZ" % (f(x), f(y + h), f(y + w / 2), f(w / 2), f(w / 2), f(x + w), f(y + w / 2), f(y + h))
        s.path(d, s.radial([(0, light(col, 0.6)), (1, col)], cx="50%", cy="40%", r="60%"), sil=False)
    else:
        s.rect(x, y, w, h, s.radial([(0, light(col, 0.6)), (1, col)], cx="50%", cy="40%", r="60%"), rx=min(w, h) * 0.2, sil=False)


def round_window(s, cx, cy, r, col=GOLD, frame=None):
    if frame:
        s.circle(cx, cy, r * 1.25, frame, sil=False)
    s.circle(cx, cy, r, s.radial([(0, light(col, 0.65)), (1, col)], cx="45%", cy="40%", r="60%"), sil=False)
    s.circle(cx - r * 0.3, cy - r * 0.3, r * 0.25, WHITE, sil=False, opacity=0.6)


def microbe(s, cx, cy, rx, ry=None, col=AMBER, mood="happy", cilia=True, k=None, rot=0, sil=True, look=(0, 0)):
    ry = ry or rx * 0.82
    k = k or rx / 30.0
    tr = "rotate(%s %s %s)" % (f(rot), f(cx), f(cy)) if rot else None
    if cilia:
        n = 14
        for i in range(n):
            a = 2 * math.pi * i / n
            x0, y0 = cx + math.cos(a) * rx * 0.92, cy + math.sin(a) * ry * 0.92
            x1, y1 = cx + math.cos(a) * (rx + 7 * k), cy + math.sin(a) * (ry + 7 * k)
            qx, qy = cx + math.cos(a + 0.18) * (rx + 4 * k), cy + math.sin(a + 0.18) * (ry + 4 * k)
            s.stroke("M%s %sQ%s %s %s %s" % (f(x0), f(y0), f(qx), f(qy), f(x1), f(y1)), dark(col, 0.2), 2.6 * k, sil=sil, transform=tr)
    s.ellipse(cx, cy, rx, ry, s.body_fill(col, 0.5, 0.3), sil=sil, transform=tr)
    s.ellipse(cx + rx * 0.35, cy + ry * 0.45, rx * 0.18, ry * 0.12, dark(col, 0.2), sil=False, opacity=0.5, transform=tr)
    s.ellipse(cx - rx * 0.5, cy + ry * 0.35, rx * 0.1, ry * 0.08, dark(col, 0.2), sil=False, opacity=0.5, transform=tr)
    if mood:
        face(s, cx, cy - ry * 0.12, k * 1.05, mood=mood, look=look)
    s.ellipse(cx - rx * 0.42, cy - ry * 0.55, rx * 0.28, ry * 0.13, WHITE, sil=False, opacity=0.5,
              transform="rotate(-25 %s %s)" % (f(cx - rx * 0.42), f(cy - ry * 0.55)))


def cloud(s, cx, cy, w, h, col=VIOLET, sil=True, rim=True):
    # bumps: circles along the top, a flat rounded base
    r = h * 0.5
    pts = [(-0.34, 0.12, 0.52), (-0.08, -0.12, 0.72), (0.24, -0.02, 0.62), (0.4, 0.18, 0.46), (-0.42, 0.24, 0.4)]
    if rim:
        for dx, dy, rr in pts:
            s.circle(cx + dx * w, cy + dy * h, rr * h + 1.8, dark(col, 0.35), sil=sil)
        s.rect(cx - w * 0.45 - 1.8, cy + 0.02 * h - 1.8, w * 0.9 + 3.6, h * 0.46 + 3.6, dark(col, 0.35), rx=h * 0.23 + 1.8, sil=sil)
    # one gradient across the whole cloud, so its balls and base show no seams
    fill = s.linear_abs([(0, light(col, 0.6)), (0.7, light(col, 0.15)), (1, col)], cx, cy - h * 0.85, cx, cy + h * 0.5)
    for dx, dy, rr in pts:
        s.circle(cx + dx * w, cy + dy * h, rr * h, fill, sil=False)
    s.rect(cx - w * 0.45, cy + 0.02 * h, w * 0.9, h * 0.46, fill, rx=h * 0.23, sil=False)
    s.ellipse(cx - w * 0.12, cy - h * 0.42, w * 0.14, h * 0.1, WHITE, sil=False, opacity=0.6,
              transform="rotate(-15 %s %s)" % (f(cx - w * 0.12), f(cy - h * 0.42)))


def goo_drop(s, cx, cy, r, col=MAGENTA, sil=True, face_mood=None, k=None):
    d = "M%s %sC%s %s %s %s %s %sA%s %s 0 1 1 %s %sC%s %s %s %s %s %sZ" % (
        f(cx), f(cy - r * 1.6),
        f(cx + r * 0.3), f(cy - r * 1.0), f(cx + r), f(cy - r * 0.55), f(cx + r), f(cy),
        f(r), f(r), f(cx - r), f(cy),
        f(cx - r), f(cy - r * 0.55), f(cx - r * 0.3), f(cy - r * 1.0), f(cx), f(cy - r * 1.6))
    s.path(d, s.radial([(0, light(col, 0.6)), (0.55, col), (1, dark(col, 0.3))], cx="38%", cy="45%", r="70%"), sil=sil,
           stroke=dark(col, 0.3), stroke_width=max(1.0, r * 0.06))
    s.ellipse(cx - r * 0.42, cy - r * 0.3, r * 0.18, r * 0.34, WHITE, sil=False, opacity=0.6,
              transform="rotate(25 %s %s)" % (f(cx - r * 0.42), f(cy - r * 0.3)))
    if face_mood:
        face(s, cx, cy + r * 0.05, k or r / 22.0, mood=face_mood)


def spore_ball(s, cx, cy, r, col=LIME, mood="happy", k=None, sil=True):
    """The spore: a round ball with soft knobs around it."""
    for i in range(10):
        a = 2 * math.pi * i / 10
        s.circle(cx + math.cos(a) * r * 0.98, cy + math.sin(a) * r * 0.98, r * 0.16, dark(col, 0.18), sil=sil)
    ball(s, cx, cy, r, col, sil=sil)
    if mood:
        face(s, cx, cy - r * 0.08, k or r / 28.0, mood=mood)


def sparkles_around(s, pts):
    for x, y, r in pts:
        sparkle(s, x, y, r)


def nose(s, cx, cy, r, col="#FF8FB8", bridge=True):
    """A cartoon nose seen from the front: a round tip, two wings, two nostrils."""
    skin = s.radial_abs([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.3))], cx - r * 0.4, cy - r * 0.5, r * 2.2)
    rim = dark(col, 0.4)
    if bridge:
        s.rect(cx - r * 0.38, cy - r * 1.25, r * 0.76, r * 1.3, rim, rx=r * 0.38)
    for sx in (-1, 1):
        s.circle(cx + sx * r * 0.78, cy + r * 0.32, r * 0.55 + 1.5, rim)
    s.circle(cx, cy, r + 1.5, rim)
    if bridge:
        s.rect(cx - r * 0.32, cy - r * 1.2, r * 0.64, r * 1.2, skin, rx=r * 0.32, sil=False)
    for sx in (-1, 1):
        s.circle(cx + sx * r * 0.78, cy + r * 0.32, r * 0.55, skin, sil=False)
    s.circle(cx, cy, r, skin, sil=False)
    for sx in (-1, 1):
        s.ellipse(cx + sx * r * 0.38, cy + r * 0.62, r * 0.2, r * 0.13, dark(col, 0.6), sil=False)
    s.ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.32, r * 0.2, WHITE, sil=False, opacity=0.6,
              transform="rotate(-30 %s %s)" % (f(cx - r * 0.35), f(cy - r * 0.35)))

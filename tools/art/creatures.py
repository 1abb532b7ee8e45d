"""The card creatures: five body kinds (one per stage) and the props they carry."""
import math
from common import *
from motifs import *
from parts import *


PROP_SCALE = 1.3  # held props relative to the hands that hold them


class Anchors:
    def __init__(self, cx, cy, R, top, face_y, k, lhand, rhand):
        self.cx, self.cy, self.R = cx, cy, R
        self.top = top          # where a hat sits (x, y)
        self.face_y = face_y
        self.k = k              # face scale
        self.lhand, self.rhand = lhand, rhand


def goo_body_path(cx, cy, R):
    # a jelly drop: a soft curl on top, wide round bottom with two little drips
    return ("M%s %sC%s %s %s %s %s %s"
            "C%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %s"
            "C%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ") % (
        f(cx), f(cy - R * 1.22),
        f(cx + R * 0.35), f(cy - R * 1.0), f(cx + R * 1.05), f(cy - R * 0.55), f(cx + R * 1.02), f(cy + R * 0.2),
        f(cx + R * 1.0), f(cy + R * 0.75), f(cx + R * 0.78), f(cy + R * 0.9), f(cx + R * 0.62), f(cy + R * 0.88),
        f(cx + R * 0.55), f(cy + R * 1.15), f(cx + R * 0.3), f(cy + R * 1.15), f(cx + R * 0.3), f(cy + R * 0.9),
        f(cx + R * 0.1), f(cy + R * 0.95), f(cx - R * 0.3), f(cy + R * 0.96), f(cx - R * 0.45), f(cy + R * 0.92),
        f(cx - R * 0.5), f(cy + R * 1.08), f(cx - R * 0.72), f(cy + R * 1.08), f(cx - R * 0.72), f(cy + R * 0.86),
        f(cx - R * 0.95), f(cy + R * 0.7), f(cx - R * 1.04), f(cy + R * 0.45), f(cx - R * 1.02), f(cy + R * 0.15),
        f(cx - R * 1.0), f(cy - R * 0.5), f(cx - R * 0.45), f(cy - R * 0.75), f(cx), f(cy - R * 1.22))


def creature(s, kind, cx, cy, R, col, mood="happy", face_on=True, eyes=None):
    """Draws the body and face; returns anchors for hats and hands."""
    k = R / 30.0 * 1.2
    if kind == "spore":
        spore_ball(s, cx, cy, R, col=col, mood=None)
        a = Anchors(cx, cy, R, (cx, cy - R * 1.05), cy - R * 0.12, k, (cx - R * 1.02, cy + R * 0.3), (cx + R * 1.02, cy + R * 0.3))
    elif kind == "bubble":
        s.circle(cx, cy, R * 1.08, s.glow(col, 0.35), sil=False)
        bubble(s, cx, cy, R, col=col)
        a = Anchors(cx, cy, R, (cx, cy - R * 0.98), cy - R * 0.1, k, (cx - R * 1.0, cy + R * 0.3), (cx + R * 1.0, cy + R * 0.3))
    elif kind == "goo":
        s.path(goo_body_path(cx, cy, R), s.radial([(0, light(col, 0.6)), (0.55, col), (1, dark(col, 0.3))], cx="38%", cy="35%", r="75%"),
               stroke=dark(col, 0.35), stroke_width=R * 0.05)
        s.ellipse(cx - R * 0.5, cy - R * 0.35, R * 0.16, R * 0.32, WHITE, sil=False, opacity=0.5, transform="rotate(30 %s %s)" % (f(cx - R * 0.5), f(cy - R * 0.35)))
        s.circle(cx + R * 0.55, cy + R * 0.5, R * 0.07, light(col, 0.6), sil=False, opacity=0.8)
        a = Anchors(cx, cy, R, (cx, cy - R * 1.12), cy - R * 0.02, k, (cx - R * 1.02, cy + R * 0.35), (cx + R * 1.02, cy + R * 0.35))
    elif kind == "microbe":
        microbe(s, cx, cy, R, R * 0.86, col=col, mood=None, k=R / 30.0)
        a = Anchors(cx, cy, R, (cx, cy - R * 0.9), cy - R * 0.12, k, (cx - R * 1.05, cy + R * 0.25), (cx + R * 1.05, cy + R * 0.25))
    elif kind == "cloud":
        cloud(s, cx, cy + R * 0.1, R * 2.25, R * 1.45, col=col)
        a = Anchors(cx, cy, R, (cx - R * 0.1, cy - R * 0.9), cy + R * 0.05, k, (cx - R * 1.12, cy + R * 0.5), (cx + R * 1.12, cy + R * 0.5))
    else:
        raise ValueError(kind)
    if face_on:
        if eyes == "stars":
            for sx in (-1, 1):
                ex = cx + sx * 5.25 * k
                s.polygon(star5(ex, a.face_y, 7 * k, inner=0.5), s.vfill(GOLD, 0.5, 0.2), sil=False)
            s.path("M%s %sq%s %s %s 0z" % (f(cx - 5 * k), f(a.face_y + 8 * k), f(5 * k), f(6 * k), f(10 * k)), "#5A1238", sil=False)
        elif eyes == "coins":
            for sx in (-1, 1):
                ex = cx + sx * 6 * k
                s.circle(ex, a.face_y, 6 * k, s.radial([(0, "#FFF3B0"), (1, "#E88A1C")]), sil=False, stroke="#B8620F", stroke_width=k)
                s.circle(ex, a.face_y, 3 * k, "none", sil=False, stroke="#B8620F", stroke_width=0.9 * k)
            s.path("M%s %sq%s %s %s 0z" % (f(cx - 6 * k), f(a.face_y + 8 * k), f(6 * k), f(7 * k), f(12 * k)), "#5A1238", sil=False)
        else:
            face(s, cx, a.face_y, k, mood=mood)
    return a


def hand(s, x, y, col, r=None, a=None):
    r = r or (a.R * 0.2 if a else 10)
    s.circle(x, y, r, s.body_fill(col, 0.45, 0.3), stroke=dark(col, 0.35), stroke_width=r * 0.18)


def hands(s, a, col, which=("l", "r"), lpos=None, rpos=None):
    if "l" in which:
        hand(s, *(lpos or a.lhand), col, a=a)
    if "r" in which:
        hand(s, *(rpos or a.rhand), col, a=a)


# ---------------------------------------------------------------- hats and wearables

def hat_leaf(s, x, y, w):
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(x - w * 0.6), f(y + w * 0.1), f(x - w * 0.2), f(y - w * 0.7), f(x + w * 0.6), f(y - w * 0.3),
                                            f(x + w * 0.1), f(y + w * 0.25), f(x - w * 0.6), f(y + w * 0.1)), s.vfill(GREEN, 0.4, 0.3), stroke=dark(GREEN, 0.45), stroke_width=w * 0.05)
    s.stroke("M%s %sQ%s %s %s %s" % (f(x - w * 0.5), f(y + w * 0.08), f(x), f(y - w * 0.2), f(x + w * 0.5), f(y - w * 0.28)), dark(GREEN, 0.35), w * 0.04)
    s.stroke("M%s %sq%s %s %s %s" % (f(x - w * 0.05), f(y - w * 0.1), f(-w * 0.05), f(-w * 0.25), f(w * 0.1), f(-w * 0.35)), dark(GREEN, 0.35), w * 0.05)


def hat_hard(s, x, y, w, col=GOLD):
    s.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(x - w * 0.42), f(y + w * 0.05), f(w * 0.42), f(w * 0.4), f(x + w * 0.42), f(y + w * 0.05)), s.vfill(col, 0.45, 0.25), stroke=dark(col, 0.45), stroke_width=w * 0.04)
    s.rect(x - w * 0.56, y, w * 1.12, w * 0.12, s.vfill(col, 0.3, 0.3), rx=w * 0.06, stroke=dark(col, 0.45), stroke_width=w * 0.03)
    s.rect(x - w * 0.06, y - w * 0.34, w * 0.12, w * 0.34, dark(col, 0.15), sil=False)
    s.ellipse(x - w * 0.2, y - w * 0.22, w * 0.1, w * 0.05, WHITE, sil=False, opacity=0.55, transform="rotate(-30 %s %s)" % (f(x - w * 0.2), f(y - w * 0.22)))


def hat_cap(s, x, y, w, col=RED, brim=1):
    s.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(x - w * 0.4), f(y + w * 0.05), f(w * 0.4), f(w * 0.36), f(x + w * 0.4), f(y + w * 0.05)), s.vfill(col, 0.4, 0.25), stroke=dark(col, 0.45), stroke_width=w * 0.04)
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(x + brim * w * 0.3), f(y), f(x + brim * w * 0.75), f(y - w * 0.02), f(x + brim * w * 0.8), f(y + w * 0.1),
                                            f(x + brim * w * 0.5), f(y + w * 0.14), f(x + brim * w * 0.3), f(y + w * 0.06)), s.vfill(dark(col, 0.1), 0.3, 0.3), stroke=dark(col, 0.45), stroke_width=w * 0.03)
    s.circle(x, y - w * 0.3, w * 0.05, light(col, 0.5), sil=False)


def hat_top(s, x, y, w, col="#2A2466"):
    s.rect(x - w * 0.55, y - w * 0.06, w * 1.1, w * 0.12, s.vfill(col, 0.3, 0.3), rx=w * 0.06)
    s.rect(x - w * 0.36, y - w * 0.62, w * 0.72, w * 0.6, s.vfill(col, 0.3, 0.3), rx=w * 0.05)
    s.rect(x - w * 0.36, y - w * 0.2, w * 0.72, w * 0.1, RED, sil=False)
    s.rect(x - w * 0.3, y - w * 0.56, w * 0.1, w * 0.3, WHITE, rx=w * 0.03, sil=False, opacity=0.25)


def hat_mortarboard(s, x, y, w):
    s.path("M%s %sQ%s %s %s %sV%sH%sZ" % (f(x - w * 0.32), f(y), f(x), f(y + w * 0.1), f(x + w * 0.32), f(y), f(y - w * 0.2), f(x - w * 0.32)), s.vfill("#2A2466", 0.3, 0.3))
    s.polygon([(x - w * 0.62, y - w * 0.26), (x, y - w * 0.5), (x + w * 0.62, y - w * 0.26), (x, y - w * 0.04)], s.vfill("#3A3290", 0.35, 0.3), stroke="#1A1452", stroke_width=w * 0.03)
    s.stroke("M%s %sL%s %sV%s" % (f(x), f(y - w * 0.27), f(x + w * 0.45), f(y - w * 0.2), f(y + w * 0.12)), GOLD, w * 0.035)
    s.circle(x + w * 0.45, y + w * 0.15, w * 0.06, GOLD)


def hat_scout(s, x, y, w, col="#C98A4B"):
    s.ellipse(x, y, w * 0.66, w * 0.14, s.vfill(col, 0.3, 0.3), stroke=dark(col, 0.45), stroke_width=w * 0.03)
    s.path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(x - w * 0.36), f(y), f(x - w * 0.16), f(y - w * 0.46), f(x), f(y - w * 0.56), f(x + w * 0.16), f(y - w * 0.46), f(x + w * 0.36), f(y)),
           s.vfill(col, 0.4, 0.25), stroke=dark(col, 0.45), stroke_width=w * 0.03)
    s.stroke("M%s %sL%s %s" % (f(x), f(y - w * 0.5), f(x), f(y - w * 0.1)), dark(col, 0.3), w * 0.04)
    s.rect(x - w * 0.36, y - w * 0.12, w * 0.72, w * 0.09, GREEN, sil=False)


def hat_bonnet(s, x, y, w, col="#FFC2E1"):
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(x - w * 0.62), f(y + w * 0.35), f(x - w * 0.7), f(y - w * 0.45), f(x), f(y - w * 0.5),
                                                     f(x + w * 0.7), f(y - w * 0.45), f(x + w * 0.62), f(y + w * 0.35),
                                                     f(x), f(y - w * 0.15), f(x - w * 0.62), f(y + w * 0.35)), s.vfill(col, 0.3, 0.25), stroke=dark(col, 0.4), stroke_width=w * 0.04)
    for sx in (-1, 1):
        s.stroke("M%s %sq%s %s %s %s" % (f(x + sx * w * 0.58), f(y + w * 0.3), f(sx * w * 0.05), f(w * 0.25), f(-sx * w * 0.1), f(w * 0.45)), dark(col, 0.1), w * 0.06)
    s.circle(x - w * 0.55, y + w * 0.3, w * 0.08, MAGENTA)


def crown_of_bubbles(s, x, y, w):
    for dx, dy, r in ((-0.42, 0.02, 0.13), (-0.22, -0.14, 0.16), (0, -0.22, 0.19), (0.22, -0.14, 0.16), (0.42, 0.02, 0.13)):
        bubble(s, x + dx * w, y + dy * w, r * w, col=light(MAGENTA, 0.5))


def volcano_hat(s, x, y, w):
    s.path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(x - w * 0.5), f(y + w * 0.05), f(x - w * 0.14), f(y - w * 0.42), f(x), f(y - w * 0.46), f(x + w * 0.14), f(y - w * 0.42), f(x + w * 0.5), f(y + w * 0.05)),
           s.linear([(0, "#8B6AB0"), (1, "#3D2A6B")]), stroke="#2A1A52", stroke_width=w * 0.03)
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (f(x - w * 0.16), f(y - w * 0.42), f(x), f(y - w * 0.52), f(x + w * 0.16), f(y - w * 0.42),
                                                f(x + w * 0.1), f(y - w * 0.2), f(x), f(y - w * 0.3), f(x - w * 0.12), f(y - w * 0.22)), s.vfill(MAGENTA, 0.4, 0.2))
    goo_drop(s, x + w * 0.1, y - w * 0.62, w * 0.07)
    goo_drop(s, x - w * 0.14, y - w * 0.7, w * 0.05)


def astronaut_helmet(s, a):
    s.circle(a.cx, a.cy - a.R * 0.05, a.R * 1.22, "#DDF6FF", sil=False, fill_opacity=0.16, stroke="#EAF8FF", stroke_width=a.R * 0.06)
    s.stroke("M%s %sA%s %s 0 0 1 %s %s" % (f(a.cx - a.R * 0.95), f(a.cy - a.R * 0.3), f(a.R), f(a.R), f(a.cx - a.R * 0.35), f(a.cy - a.R * 1.05)), WHITE, a.R * 0.08, sil=False, stroke_opacity=0.7)
    s.rect(a.cx - a.R * 0.9, a.cy + a.R * 0.95, a.R * 1.8, a.R * 0.22, s.vfill(METAL_C, 0.35, 0.3), rx=a.R * 0.1)


METAL_C = "#A9B4D8"


def glasses(s, a, round_=True, col="#2A2466"):
    y = a.face_y
    g = 5.25 * a.k
    for sx in (-1, 1):
        s.circle(a.cx + sx * g, y, 7.4 * a.k, "#FFFFFF", sil=False, fill_opacity=0.25, stroke=col, stroke_width=1.8 * a.k)
    s.stroke("M%s %sH%s" % (f(a.cx - g + 7.4 * a.k), f(y), f(a.cx + g - 7.4 * a.k)), col, 1.8 * a.k)


def monocle(s, a):
    x, y = a.cx + 5.25 * a.k, a.face_y
    s.circle(x, y, 7.6 * a.k, "#FFFFFF", sil=False, fill_opacity=0.25, stroke=GOLD, stroke_width=2 * a.k)
    s.stroke("M%s %sQ%s %s %s %s" % (f(x + 5 * a.k), f(y + 6 * a.k), f(x + 12 * a.k), f(y + 20 * a.k), f(x + 4 * a.k), f(y + 34 * a.k)), GOLD, 1.2 * a.k, sil=False)


def goggles(s, a, col=LIME):
    y = a.face_y
    g = 5.25 * a.k
    s.rect(a.cx - a.R * 0.95, y - 2 * a.k, a.R * 1.9, 4 * a.k, "#3D3570", sil=False)
    for sx in (-1, 1):
        s.circle(a.cx + sx * g, y, 7.6 * a.k, "#3D3570", sil=False)
        s.circle(a.cx + sx * g, y, 6 * a.k, s.radial([(0, light(col, 0.6), 0.7), (1, col, 0.5)]), sil=False)
        s.circle(a.cx + sx * g, y, 2.5 * a.k, INK, sil=False)
        s.circle(a.cx + sx * g - 2 * a.k, y - 2 * a.k, 1.3 * a.k, WHITE, sil=False)


def sunglasses(s, a):
    y = a.face_y
    g = 5.25 * a.k
    for sx in (-1, 1):
        s.path("M%s %sH%sQ%s %s %s %sQ%s %s %s %sZ" % (f(a.cx + sx * g - 6.5 * a.k), f(y - 4 * a.k), f(a.cx + sx * g + 6.5 * a.k),
                                                     f(a.cx + sx * g + 6.5 * a.k), f(y + 6 * a.k), f(a.cx + sx * g), f(y + 6 * a.k),
                                                     f(a.cx + sx * g - 6.5 * a.k), f(y + 6 * a.k), f(a.cx + sx * g - 6.5 * a.k), f(y - 4 * a.k)),
               s.linear([(0, "#3D3570"), (1, "#120E40")]), sil=False)
        s.rect(a.cx + sx * g - 4.5 * a.k, y - 2.5 * a.k, 4 * a.k, 1.6 * a.k, WHITE, sil=False, opacity=0.6)
    s.stroke("M%s %sH%s" % (f(a.cx - g + 6 * a.k), f(y - 3 * a.k), f(a.cx + g - 6 * a.k)), "#120E40", 1.8 * a.k)


def mask(s, a, col=RED):
    y = a.face_y
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(a.cx - 14 * a.k), f(y - 2 * a.k), f(a.cx - 8 * a.k), f(y - 8 * a.k), f(a.cx), f(y - 4 * a.k),
        f(a.cx + 8 * a.k), f(y - 8 * a.k), f(a.cx + 14 * a.k), f(y - 2 * a.k),
        f(a.cx + 10 * a.k), f(y + 7 * a.k), f(a.cx), f(y + 3 * a.k),
        f(a.cx - 10 * a.k), f(y + 7 * a.k), f(a.cx - 14 * a.k), f(y - 2 * a.k)), s.vfill(col, 0.3, 0.3), sil=False)
    for sx in (-1, 1):
        s.ellipse(a.cx + sx * 5.25 * a.k, y, 3.2 * a.k, 3.6 * a.k, WHITE, sil=False)
        s.circle(a.cx + sx * 5.25 * a.k, y + 0.5 * a.k, 2 * a.k, INK, sil=False)


def bow_tie(s, x, y, w, col=RED):
    s.path("M%s %sL%s %sL%s %sZM%s %sL%s %sL%s %sZ" % (f(x), f(y), f(x - w * 0.5), f(y - w * 0.3), f(x - w * 0.5), f(y + w * 0.3),
                                                    f(x), f(y), f(x + w * 0.5), f(y - w * 0.3), f(x + w * 0.5), f(y + w * 0.3)),
           s.vfill(col, 0.35, 0.3), stroke=dark(col, 0.45), stroke_width=w * 0.05)
    s.circle(x, y, w * 0.12, dark(col, 0.15), stroke=dark(col, 0.45), stroke_width=w * 0.04)


def gold_chain(s, a):
    y = a.cy + a.R * 0.35
    s.path("M%s %sQ%s %s %s %s" % (f(a.cx - a.R * 0.7), f(a.cy - a.R * 0.05), f(a.cx), f(y + a.R * 0.35), f(a.cx + a.R * 0.7), f(a.cy - a.R * 0.05)),
           "none", sil=False, stroke=GOLD, stroke_width=a.R * 0.07, stroke_dasharray=None)
    coin(s, a.cx, y + a.R * 0.2, a.R * 0.2, emblem=False)


def beard(s, a, col="#F4F1FF"):
    y = a.face_y + 10 * a.k
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(a.cx - 14 * a.k), f(y), f(a.cx - 16 * a.k), f(y + 18 * a.k), f(a.cx - 4 * a.k), f(y + 28 * a.k),
                                                     f(a.cx), f(y + 36 * a.k), f(a.cx + 4 * a.k), f(y + 28 * a.k),
                                                     f(a.cx + 16 * a.k), f(y + 18 * a.k), f(a.cx + 14 * a.k), f(y)), s.vfill(col, 0.2, 0.2), stroke=dark(col, 0.25), stroke_width=a.k)
    for dx in (-6, 0, 6):
        s.stroke("M%s %sq%s %s 0 %s" % (f(a.cx + dx * a.k), f(y + 6 * a.k), f(2 * a.k), f(8 * a.k), f(16 * a.k)), dark(col, 0.2), 0.9 * a.k, sil=False)
    # a moustache over it
    for sx in (-1, 1):
        s.path("M%s %sq%s %s %s %sq%s %s %s %sz" % (f(a.cx), f(y - 1 * a.k), f(sx * 5 * a.k), f(-4 * a.k), f(sx * 11 * a.k), f(1 * a.k),
                                                   f(-sx * 5 * a.k), f(3 * a.k), f(-sx * 11 * a.k), f(-1 * a.k)), col, sil=False, stroke=dark(col, 0.25), stroke_width=0.8 * a.k)


def cape(s, a, col=RED, clocks=False):
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(a.cx - a.R * 0.6), f(a.cy - a.R * 0.3), f(a.cx - a.R * 1.5), f(a.cy + a.R * 0.6), f(a.cx - a.R * 1.2), f(a.cy + a.R * 1.35),
        f(a.cx), f(a.cy + a.R * 1.2), f(a.cx + a.R * 1.2), f(a.cy + a.R * 1.35),
        f(a.cx + a.R * 1.5), f(a.cy + a.R * 0.6), f(a.cx + a.R * 0.6), f(a.cy - a.R * 0.3)),
        s.linear([(0, light(col, 0.25)), (1, dark(col, 0.35))]), stroke=dark(col, 0.5), stroke_width=a.R * 0.04)
    if clocks:
        for dx, dy in ((-1.1, 1.0), (-0.7, 0.7), (0.7, 0.7), (1.1, 1.0), (0, 1.05)):
            x, y = a.cx + dx * a.R, a.cy + dy * a.R
            s.circle(x, y, a.R * 0.1, "#F7F5FF", sil=False, stroke=GOLD, stroke_width=a.R * 0.025)
            s.stroke("M%s %sV%sH%s" % (f(x), f(y - a.R * 0.06), f(y), f(x + a.R * 0.05)), INK, a.R * 0.02, sil=False)


# ---------------------------------------------------------------- held props

def trowel(s, x, y, k):
    k *= PROP_SCALE
    s.rect(x - 2 * k, y - 2 * k, 4 * k, 18 * k, s.vfill("#C98A4B"), rx=2 * k)
    s.path("M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sL%s %sZ" % (f(x - 7 * k), f(y - 2 * k), f(x + 7 * k), f(y - 2 * k), f(x + 8 * k), f(y - 16 * k), f(x), f(y - 26 * k),
                                                      f(x - 8 * k), f(y - 16 * k), f(x - 7 * k), f(y - 2 * k), f(x - 7 * k), f(y - 2 * k)), s.linear([(0, "#E6ECFF"), (1, "#8E9AC8")], x2="100%", y2="0%"), stroke="#5A6494", stroke_width=k)


def lantern(s, x, y, k):
    k *= PROP_SCALE
    s.stroke("M%s %sQ%s %s %s %s" % (f(x - 5 * k), f(y - 14 * k), f(x), f(y - 22 * k), f(x + 5 * k), f(y - 14 * k)), "#5A4A8E", 1.6 * k)
    s.circle(x, y, 14 * k, s.glow(GOLD, 0.8), sil=False)
    s.rect(x - 7 * k, y - 14 * k, 14 * k, 4 * k, "#5A4A8E", rx=1.5 * k)
    s.rect(x - 6 * k, y - 10 * k, 12 * k, 18 * k, s.radial([(0, "#FFFBE0"), (0.6, GOLD), (1, "#E88A1C")], cx="50%", cy="50%", r="60%"), rx=3 * k, stroke="#5A4A8E", stroke_width=1.4 * k)
    s.rect(x - 7 * k, y + 8 * k, 14 * k, 4 * k, "#5A4A8E", rx=1.5 * k)


def hymn_sheet(s, x, y, k):
    k *= PROP_SCALE
    s.rect(x - 16 * k, y - 12 * k, 32 * k, 24 * k, "#F7F2FF", rx=2 * k, stroke="#9C95C6", stroke_width=1.2 * k, transform="rotate(-6 %s %s)" % (f(x), f(y)))
    for i in range(4):
        s.stroke("M%s %sH%s" % (f(x - 12 * k), f(y - 7 * k + i * 4.5 * k), f(x + 12 * k)), "#9C95C6", 1 * k, sil=False, transform="rotate(-6 %s %s)" % (f(x), f(y)))
    s.circle(x - 4 * k, y + 2 * k, 2 * k, INK, sil=False)
    s.stroke("M%s %sV%s" % (f(x - 2.2 * k), f(y + 2 * k), f(y - 6 * k)), INK, 1 * k, sil=False)


def music_note(s, x, y, k, col=WHITE):
    k *= PROP_SCALE
    s.ellipse(x, y, 4 * k, 3 * k, col, transform="rotate(-20 %s %s)" % (f(x), f(y)))
    s.stroke("M%s %sV%sL%s %s" % (f(x + 3.6 * k), f(y), f(y - 14 * k), f(x + 9 * k), f(y - 11 * k)), col, 1.6 * k)


def watering_can(s, x, y, k, col="#5AA9E8"):
    k *= PROP_SCALE
    s.path("M%s %sL%s %sL%s %s" % (f(x + 10 * k), f(y - 2 * k), f(x + 24 * k), f(y - 14 * k), f(x + 27 * k), f(y - 12 * k)), "none", stroke=dark(col, 0.3), stroke_width=3.6 * k, stroke_linecap="round")
    s.rect(x - 12 * k, y - 10 * k, 24 * k, 20 * k, s.vfill(col, 0.35, 0.3), rx=4 * k, stroke=dark(col, 0.45), stroke_width=1.2 * k)
    s.path("M%s %sQ%s %s %s %s" % (f(x - 8 * k), f(y - 10 * k), f(x), f(y - 22 * k), f(x + 8 * k), f(y - 10 * k)), "none", stroke=dark(col, 0.3), stroke_width=2.4 * k)
    for i in range(3):
        s.circle(x + 30 * k + i * 2 * k, y - 6 * k + i * 6 * k, 1.6 * k, light(CYAN, 0.4), sil=False)


def clipboard(s, x, y, k):
    k *= PROP_SCALE
    s.rect(x - 12 * k, y - 16 * k, 24 * k, 32 * k, s.vfill("#C98A4B", 0.2, 0.3), rx=3 * k)
    s.rect(x - 9 * k, y - 12 * k, 18 * k, 26 * k, "#F7F2FF", rx=1.5 * k, sil=False)
    s.rect(x - 5 * k, y - 18 * k, 10 * k, 5 * k, "#A9B4D8", rx=1.5 * k)
    for i in range(4):
        s.stroke("M%s %sH%s" % (f(x - 6 * k), f(y - 6 * k + i * 5 * k), f(x + 6 * k)), "#9C95C6", 1.1 * k, sil=False)
    s.stroke("M%s %sl2 2 4-4" % (f(x - 6 * k), f(y - 9 * k)), GREEN, 1.4 * k, sil=False)


def wrench(s, x, y, k, rot=-40):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.rect(x - 2.6 * k, y - 4 * k, 5.2 * k, 26 * k, s.linear([(0, "#E6ECFF"), (1, "#8E9AC8")], x2="100%", y2="0%"), rx=2.6 * k, transform=tr, stroke="#5A6494", stroke_width=k)
    s.path("M%s %sA%s %s 0 1 1 %s %sL%s %sL%s %sL%s %sZ" % (f(x - 3 * k), f(y - 2 * k), f(8 * k), f(8 * k), f(x + 3 * k), f(y - 2 * k),
                                                     f(x + 3 * k), f(y - 9 * k), f(x), f(y - 12 * k), f(x - 3 * k), f(y - 9 * k)),
           s.linear([(0, "#E6ECFF"), (1, "#8E9AC8")]), transform=tr, stroke="#5A6494", stroke_width=k)


def spoon(s, x, y, k, rot=25):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.rect(x - 2.4 * k, y - 40 * k, 4.8 * k, 50 * k, s.vfill("#C98A4B", 0.3, 0.3), rx=2.4 * k, transform=tr)
    s.ellipse(x, y + 14 * k, 7 * k, 10 * k, s.vfill("#C98A4B", 0.3, 0.3), transform=tr)


def pointer_stick(s, x, y, k, rot=-35):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.rect(x - 1.8 * k, y - 40 * k, 3.6 * k, 44 * k, s.vfill("#C98A4B", 0.3, 0.3), rx=1.8 * k, transform=tr)
    s.circle(x, y - 40 * k, 3 * k, RED, transform=tr)


def feather(s, x, y, k, rot=-30, col=VIOLET):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (f(x), f(y - 40 * k), f(x + 12 * k), f(y - 30 * k), f(x + 12 * k), f(y - 6 * k), f(x + 1 * k), f(y + 4 * k),
                                                      f(x - 10 * k), f(y - 6 * k), f(x - 12 * k), f(y - 30 * k), f(x), f(y - 40 * k)),
           s.linear([(0, light(col, 0.6)), (1, dark(col, 0.15))], x2="100%", y2="0%"), transform=tr, stroke=dark(col, 0.4), stroke_width=k)
    s.stroke("M%s %sV%s" % (f(x), f(y - 36 * k), f(y + 10 * k)), light(col, 0.8), 1.4 * k, transform=tr)


def paper_fan(s, x, y, k, col=MAGENTA):
    k *= PROP_SCALE
    for i in range(7):
        a0 = math.radians(-160 + i * 20)
        a1 = math.radians(-140 + i * 20)
        s.path("M%s %sL%s %sL%s %sZ" % (f(x), f(y), f(x + 28 * k * math.cos(a0)), f(y + 28 * k * math.sin(a0)), f(x + 28 * k * math.cos(a1)), f(y + 28 * k * math.sin(a1))),
               light(col, 0.5) if i % 2 else col, stroke=dark(col, 0.4), stroke_width=0.8 * k)
    s.circle(x, y, 3 * k, "#5A4A8E")


def dumbbell(s, x, y, k):
    k *= PROP_SCALE
    s.rect(x - 26 * k, y - 2.5 * k, 52 * k, 5 * k, s.vfill("#A9B4D8"), rx=2.5 * k)
    for sx in (-1, 1):
        s.rect(x + sx * 26 * k - 5 * k, y - 14 * k, 10 * k, 28 * k, s.vfill("#4A3F8E", 0.3, 0.3), rx=3 * k)
        s.rect(x + sx * 34 * k - 3 * k, y - 10 * k, 6 * k, 20 * k, s.vfill("#4A3F8E", 0.3, 0.3), rx=2.5 * k)


def ticker_tape(s, x, y, k):
    k *= PROP_SCALE
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (f(x), f(y), f(x + 16 * k), f(y - 8 * k), f(x + 26 * k), f(y + 8 * k), f(x + 36 * k), f(y + 24 * k), f(x + 30 * k), f(y + 36 * k)),
           "none", stroke="#F7F2FF", stroke_width=8 * k, stroke_linecap="round")
    for i, (dx, dy) in enumerate(((8, -2), (18, 0), (27, 10), (33, 22))):
        s.stroke("M%s %sl%s %s" % (f(x + dx * k), f(y + dy * k), f(3 * k), f(-3 * k if i % 2 else 3 * k)), GREEN if i % 2 else RED, 1.4 * k, sil=False)


def jars_backpack(s, a, col):
    # a brown pack behind the body with jars sticking out of it
    x, y = a.cx + a.R * 0.9, a.cy - a.R * 0.2
    for i, (dx, jc) in enumerate(((-8, MAGENTA), (2, CYAN), (12, LIME))):
        s.rect(x + dx * a.k - 4 * a.k, y - 18 * a.k - i % 2 * 4 * a.k, 8 * a.k, 14 * a.k, s.vfill(jc, 0.4, 0.2), rx=2 * a.k, stroke="#EAF8FF", stroke_width=0.8 * a.k)
        s.rect(x + dx * a.k - 4.5 * a.k, y - 20 * a.k - i % 2 * 4 * a.k, 9 * a.k, 3 * a.k, "#C98A4B", rx=a.k)
    s.rect(x - 14 * a.k, y - 8 * a.k, 30 * a.k, 30 * a.k, s.vfill("#C98A4B", 0.3, 0.3), rx=6 * a.k, stroke="#6E3F1C", stroke_width=a.k)


def scale_of_coins(s, x, y, k):
    k *= PROP_SCALE
    s.rect(x - 2 * k, y - 30 * k, 4 * k, 34 * k, s.vfill(GOLD, 0.3, 0.3))
    s.rect(x - 10 * k, y + 2 * k, 20 * k, 5 * k, s.vfill(GOLD, 0.3, 0.3), rx=2 * k)
    s.stroke("M%s %sH%s" % (f(x - 24 * k), f(y - 28 * k), f(x + 24 * k)), dark(GOLD, 0.2), 2.4 * k)
    for sx in (-1, 1):
        bx = x + sx * 22 * k
        s.stroke("M%s %sL%s %sL%s %s" % (f(bx - 9 * k), f(y - 14 * k), f(bx), f(y - 28 * k), f(bx + 9 * k), f(y - 14 * k)), dark(GOLD, 0.3), 1 * k, sil=False)
        s.path("M%s %sQ%s %s %s %sZ" % (f(bx - 10 * k), f(y - 14 * k), f(bx), f(y - 6 * k), f(bx + 10 * k), f(y - 14 * k)), s.vfill(GOLD, 0.3, 0.3))
    coin(s, x - 22 * k, y - 18 * k, 5 * k, emblem=False)
    s.circle(x + 22 * k, y - 18 * k, 5 * k, s.body_fill(LIME))


def ticket(s, x, y, k, rot=-15, col=GOLD):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.rect(x - 14 * k, y - 8 * k, 28 * k, 16 * k, s.vfill(col, 0.35, 0.25), rx=2.5 * k, transform=tr, stroke=dark(col, 0.45), stroke_width=k)
    s.stroke("M%s %sV%s" % (f(x + 6 * k), f(y - 7 * k), f(y + 7 * k)), dark(col, 0.4), 1 * k, sil=False, transform=tr)
    s.polygon(star5(x - 3 * k, y, 4.5 * k), WHITE, sil=False, transform=tr)


def shopping_bag(s, x, y, k, col=MAGENTA):
    k *= PROP_SCALE
    s.path("M%s %sQ%s %s %s %s" % (f(x - 7 * k), f(y - 12 * k), f(x), f(y - 24 * k), f(x + 7 * k), f(y - 12 * k)), "none", stroke=dark(col, 0.35), stroke_width=2.4 * k)
    s.path("M%s %sH%sL%s %sH%sZ" % (f(x - 13 * k), f(y - 12 * k), f(x + 13 * k), f(x + 15 * k), f(y + 14 * k), f(x - 15 * k)), s.vfill(col, 0.35, 0.3), stroke=dark(col, 0.45), stroke_width=1.2 * k)
    s.polygon(star5(x, y + 1 * k, 6 * k), WHITE, sil=False, opacity=0.85)


def coupon(s, x, y, k, rot=10, col=LIME):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.rect(x - 16 * k, y - 10 * k, 32 * k, 20 * k, s.vfill(col, 0.45, 0.2), rx=2 * k, transform=tr, stroke=dark(col, 0.45), stroke_width=1 * k)
    s.rect(x - 13 * k, y - 7 * k, 26 * k, 14 * k, "none", rx=1.5 * k, sil=False, transform=tr, stroke=dark(col, 0.35), stroke_width=0.8 * k, stroke_dasharray="2 1.5")
    s.raw('<g transform="%s">' % tr, sil=False)
    draw_text(s, "%", x, y - 6 * k, 12 * k, dark(col, 0.5), 2.2 * k, sil=False)
    s.raw("</g>", sil=False)


def scissors(s, x, y, k, rot=20):
    k *= PROP_SCALE
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    s.path("M%s %sL%s %sL%s %sZ" % (f(x), f(y), f(x + 26 * k), f(y - 5 * k), f(x + 26 * k), f(y - 1 * k)), "#DDE3F7", transform=tr, stroke="#5A6494", stroke_width=0.8 * k)
    s.path("M%s %sL%s %sL%s %sZ" % (f(x), f(y), f(x + 26 * k), f(y + 5 * k), f(x + 26 * k), f(y + 1 * k)), "#C3CBE8", transform=tr, stroke="#5A6494", stroke_width=0.8 * k)
    for sy in (-1, 1):
        s.circle(x - 7 * k, y + sy * 6 * k, 5 * k, "none", transform=tr, stroke=RED, stroke_width=2.6 * k)


def big_coin_on_head(s, a):
    coin(s, a.top[0], a.top[1] - a.R * 0.32, a.R * 0.42, emblem=True)


def percent_sign(s, x, y, k, col=RED):
    k *= PROP_SCALE
    s.rect(x - 2 * k, y, 4 * k, 30 * k, s.vfill("#C98A4B"), rx=2 * k)
    s.rect(x - 20 * k, y - 26 * k, 40 * k, 28 * k, s.vfill(col, 0.3, 0.3), rx=5 * k, stroke=dark(col, 0.45), stroke_width=1.3 * k)
    draw_text(s, "%", x, y - 23 * k, 22 * k, WHITE, 3.6 * k, sil=False)


def abacus(s, x, y, k):
    k *= PROP_SCALE
    s.rect(x - 18 * k, y - 14 * k, 36 * k, 28 * k, "none", rx=2 * k, stroke="#8A5226", stroke_width=3 * k)
    for i in range(3):
        yy = y - 7 * k + i * 7 * k
        s.stroke("M%s %sH%s" % (f(x - 17 * k), f(yy), f(x + 17 * k)), "#D9C7A8", 1 * k, sil=False)
        for j in range(4):
            xx = x - 12 * k + j * 5 * k + (6 * k if j > 1 and i % 2 else 0)
            s.ellipse(xx, yy, 2.4 * k, 2.8 * k, (RED, GOLD, CYAN)[i], sil=False)


def stopwatch_held(s, x, y, k):
    k *= PROP_SCALE
    stopwatch(s, x, y, 12 * k, col=CYAN)

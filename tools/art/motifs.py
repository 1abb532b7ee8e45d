"""Reusable motifs: money, gems, mutagen, cards, badges, arrows, hourglasses, planets."""
import math
from common import *


# ---- soft money: a gold coin stamped with a lime germ ----

def germ(s, cx, cy, r, col=LIME, eyes=True, sil=False):
    for i in range(7):
        a = math.radians(-90 + i * 360 / 7)
        s.circle(cx + math.cos(a) * r * 1.08, cy + math.sin(a) * r * 1.08, r * 0.2, dark(col, 0.25), sil=sil)
    s.path(blob_path(cx, cy, r, n=7, amp=0.07), s.body_fill(col, 0.45, 0.3), sil=sil)
    if eyes:
        s.ellipse(cx - r * 0.3, cy - r * 0.05, r * 0.14, r * 0.2, INK, sil=False)
        s.ellipse(cx + r * 0.3, cy - r * 0.05, r * 0.14, r * 0.2, INK, sil=False)
        s.stroke("M%s %sq%s %s %s 0" % (f(cx - r * 0.22), f(cy + r * 0.3), f(r * 0.22), f(r * 0.2), f(r * 0.44)), INK, r * 0.1, sil=False)
    s.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, WHITE, sil=False, opacity=0.5,
              transform="rotate(-30 %s %s)" % (f(cx - r * 0.35), f(cy - r * 0.45)))


def coin(s, cx, cy, r, disabled=False, tilt=1.0, emblem=True):
    """A thick coin seen slightly from above; tilt < 1 squashes it into a lying coin."""
    face_c = [(0, "#FFF3B0"), (0.45, "#FFCE45"), (1, "#E88A1C")]
    edge_c = "#B8620F"
    ring_c = "#D9861A"
    if disabled:
        face_c = [(0, "#D9D6EA"), (0.45, "#A7A3C2"), (1, "#6E6990")]
        edge_c = "#4D4870"
        ring_c = "#7D789E"
    ry = r * tilt
    th = r * 0.16
    s.ellipse(cx, cy + th, r, ry, s.linear([(0, dark(edge_c, 0.0)), (1, dark(edge_c, 0.35))]))
    s.rect(cx - r, cy, 2 * r, th, edge_c, sil=True)
    s.ellipse(cx, cy, r, ry, s.radial(face_c, cx="35%", cy="28%", r="80%"))
    s.ellipse(cx, cy, r * 0.8, ry * 0.8, "none", sil=False, stroke=ring_c, stroke_width=r * 0.07, stroke_opacity=0.8)
    if emblem:
        if tilt >= 0.9:
            germ(s, cx, cy + r * 0.02, r * 0.4, col=("#B9B5D3" if disabled else LIME), eyes=True)
        else:
            s.ellipse(cx, cy, r * 0.4, ry * 0.4, dark(ring_c, 0.1), sil=False, opacity=0.55)
    s.ellipse(cx - r * 0.42, cy - ry * 0.5, r * 0.3, ry * 0.14, WHITE, sil=False, opacity=0.6,
              transform="rotate(-35 %s %s)" % (f(cx - r * 0.42), f(cy - ry * 0.5)))


def coin_pile(s, cx, cy, k=1.0, disabled=False):
    # lying coins at the back, two standing coins in front
    for dx, dy in ((-24, 16), (22, 18), (0, 22)):
        coin(s, cx + dx * k, cy + dy * k, 22 * k, disabled, tilt=0.45, emblem=False)
    for dx, dy in ((-8, 8), (6, 12)):
        coin(s, cx + dx * k, cy + dy * k, 22 * k, disabled, tilt=0.45, emblem=False)
    coin(s, cx - 14 * k, cy - 12 * k, 24 * k, disabled)
    coin(s, cx + 16 * k, cy - 4 * k, 22 * k, disabled)


# ---- hard money: a faceted magenta gem ----

def gem(s, cx, cy, w, col=MAGENTA, h=None):
    h = h or w * 0.86
    t, g, tip = cy - 0.42 * h, cy - 0.1 * h, cy + 0.5 * h
    X = lambda u: cx + u * w
    outline = [(X(-0.3), t), (X(0.3), t), (X(0.5), g), (X(0), tip), (X(-0.5), g)]
    s.polygon(outline, dark(col, 0.45), stroke=dark(col, 0.45), stroke_width=w * 0.07)
    lite, mid, deep = light(col, 0.55), col, dark(col, 0.25)
    s.polygon([(X(-0.3), t), (X(-0.1), t), (X(-0.15), g), (X(-0.5), g)], s.linear([(0, light(col, 0.35)), (1, mid)]), sil=False)
    s.polygon([(X(-0.1), t), (X(0.1), t), (X(0.15), g), (X(-0.15), g)], s.linear([(0, light(col, 0.75)), (1, lite)]), sil=False)
    s.polygon([(X(0.1), t), (X(0.3), t), (X(0.5), g), (X(0.15), g)], s.linear([(0, mid), (1, light(col, 0.1))]), sil=False)
    s.polygon([(X(-0.5), g), (X(-0.15), g), (X(0), tip)], s.linear([(0, mid), (1, deep)]), sil=False)
    s.polygon([(X(-0.15), g), (X(0.15), g), (X(0), tip)], s.linear([(0, light(col, 0.4)), (1, mid)]), sil=False)
    s.polygon([(X(0.15), g), (X(0.5), g), (X(0), tip)], s.linear([(0, deep), (1, dark(col, 0.45))]), sil=False)
    s.path("M%s %sL%s %s" % (f(X(-0.5)), f(g), f(X(0.5)), f(g)), "none", sil=False, stroke=light(col, 0.6), stroke_width=w * 0.025, stroke_opacity=0.8)
    s.polygon([(X(-0.24), t + h * 0.04), (X(-0.13), t + h * 0.04), (X(-0.2), g - h * 0.03), (X(-0.36), g - h * 0.03)], WHITE, sil=False, opacity=0.45)
    sparkle(s, X(0.22), t + h * 0.02, w * 0.13)


def gem_cluster(s, cx, cy, k=1.0):
    gem(s, cx - 24 * k, cy + 14 * k, 40 * k, col="#C455FF")
    gem(s, cx + 24 * k, cy + 16 * k, 38 * k, col="#3FB8FF")
    gem(s, cx, cy - 4 * k, 54 * k)


# ---- experience: a mutagen flask ----

def flask(s, cx, cy, k=1.0, liquid=CYAN, sparkles=True):
    R = 30 * k
    by = cy + 12 * k
    # glow behind
    s.circle(cx, by, R * 1.45, s.glow(liquid, 0.45), sil=False)
    neck_w = 18 * k
    top = cy - 38 * k
    # glass body
    body = ("M%s %sL%s %sA%s %s 0 1 0 %s %sL%s %sZ" %
            (f(cx - neck_w / 2), f(top + 8 * k), f(cx - neck_w / 2), f(by - R * 0.8),
             f(R), f(R), f(cx + neck_w / 2), f(by - R * 0.8), f(cx + neck_w / 2), f(top + 8 * k)))
    s.path(body, "#DDF6FF", sil="ring", fill_opacity=0.22, stroke="#E8FBFF", stroke_width=3.2 * k)
    # liquid: the bulb below the level line
    lvl = by - R * 0.22
    dx = math.sqrt(R * R - (by - lvl) ** 2) - 1.6 * k
    liq = "M%s %sA%s %s 0 1 0 %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(cx - dx), f(lvl), f(R - 1.6 * k), f(R - 1.6 * k), f(cx + dx), f(lvl),
        f(cx + dx / 2), f(lvl - 4 * k), f(cx), f(lvl), f(cx - dx / 2), f(lvl + 4 * k), f(cx - dx), f(lvl))
    s.path(liq, s.radial([(0, light(liquid, 0.6)), (0.5, liquid), (1, dark(liquid, 0.35))], cx="40%", cy="30%", r="80%"), sil=False)
    # helix inside the liquid
    for i, op in ((0, 0.9), (1, 0.6)):
        ph = math.pi * i
        pts = []
        for j in range(9):
            tt = j / 8.0
            yy = lvl + 4 * k + tt * (R * 1.05)
            xx = cx + math.sin(tt * 2 * math.pi + ph) * 9 * k
            pts.append((xx, yy))
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1])) + "".join("L%s %s" % (f(x), f(y)) for x, y in pts[1:])
        s.stroke(d, WHITE, 2.6 * k, sil=False, stroke_opacity=op)
    s.circle(cx + 11 * k, lvl + 10 * k, 3 * k, WHITE, sil=False, opacity=0.7)
    s.circle(cx - 13 * k, lvl + 16 * k, 2.2 * k, WHITE, sil=False, opacity=0.6)
    # cork
    s.rect(cx - neck_w / 2 - 3 * k, top - 2 * k, neck_w + 6 * k, 12 * k, s.vfill("#C98A4B"), rx=4 * k)
    s.rect(cx - neck_w / 2 - 1 * k, top, neck_w * 0.5, 3 * k, WHITE, rx=1.5 * k, sil=False, opacity=0.45)
    # glass highlight
    s.stroke("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - R * 0.78), f(by + R * 0.05), f(R * 0.8), f(R * 0.8), f(cx - R * 0.35), f(by - R * 0.7)),
             WHITE, 3.4 * k, sil=False, stroke_opacity=0.7)
    if sparkles:
        sparkle(s, cx + R * 0.95, by - R * 1.1, 7 * k)
        sparkle(s, cx - R * 1.05, by - R * 0.3, 4.5 * k, op=0.8)


# ---- badges and symbols ----

def badge(s, cx, cy, r, col, rim=None):
    rim = rim or dark(col, 0.5)
    s.circle(cx, cy + r * 0.05, r * 1.08, rim)
    s.circle(cx, cy, r, s.radial([(0, light(col, 0.45)), (0.6, col), (1, dark(col, 0.25))], cx="40%", cy="28%", r="80%"))
    s.ellipse(cx, cy - r * 0.52, r * 0.62, r * 0.3, WHITE, sil=False, opacity=0.28)


def lightning(s, cx, cy, k=1.0, col=GOLD):
    pts = [(6, -34), (-18, 4), (-2, 4), (-8, 34), (18, -6), (2, -6), (10, -34)]
    P = [(cx + x * k, cy + y * k) for x, y in pts]
    s.polygon(P, dark(col, 0.5), stroke=dark(col, 0.5), stroke_width=5 * k)
    s.polygon(P, s.linear([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.15))]), sil=False)
    s.polygon([(cx + 4 * k, cy - 30 * k), (cx - 12 * k, cy), (cx - 7 * k, cy), (cx + 6 * k, cy - 30 * k)], WHITE, sil=False, opacity=0.5)


def stopwatch(s, cx, cy, r, col=CYAN, hand=-50):
    s.rect(cx - r * 0.18, cy - r * 1.32, r * 0.36, r * 0.3, s.vfill("#E8E4FF"), rx=r * 0.08)
    s.rect(cx - r * 0.3, cy - r * 1.42, r * 0.6, r * 0.16, s.vfill(col), rx=r * 0.08)
    s.rect(cx + r * 0.62, cy - r * 0.98, r * 0.28, r * 0.2, s.vfill(col), rx=r * 0.08, transform="rotate(40 %s %s)" % (f(cx + r * 0.76), f(cy - r * 0.88)))
    s.circle(cx, cy, r * 1.04, dark(col, 0.45))
    s.circle(cx, cy, r, s.body_fill(col, 0.4, 0.25))
    s.circle(cx, cy, r * 0.78, s.radial([(0, WHITE), (1, "#DCD8F5")], cx="40%", cy="35%", r="75%"), sil=False)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = r * (0.62 if i % 3 == 0 else 0.68)
        s.stroke("M%s %sL%s %s" % (f(cx + math.cos(a) * r0), f(cy + math.sin(a) * r0), f(cx + math.cos(a) * r * 0.72), f(cy + math.sin(a) * r * 0.72)),
                 "#6D66A8", r * (0.06 if i % 3 == 0 else 0.035), sil=False)
    a = math.radians(hand)
    s.stroke("M%s %sL%s %s" % (f(cx), f(cy), f(cx + math.cos(a) * r * 0.55), f(cy + math.sin(a) * r * 0.55)), RED, r * 0.09, sil=False)
    s.stroke("M%s %sL%s %s" % (f(cx), f(cy), f(cx + r * 0.0), f(cy - r * 0.0 + r * 0.36)), INK, r * 0.08, sil=False)
    s.circle(cx, cy, r * 0.09, INK, sil=False)
    s.ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.3, r * 0.14, WHITE, sil=False, opacity=0.6, transform="rotate(-40 %s %s)" % (f(cx - r * 0.4), f(cy - r * 0.45)))


def gear(s, cx, cy, r, col, teeth=8, hole=0.36):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z"
    # hole as a second sub-path, evenodd
    hr = r * hole
    d += "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (f(cx + hr), f(cy), f(hr), f(hr), f(cx - hr), f(cy), f(hr), f(hr), f(cx + hr), f(cy))
    s.path(d, dark(col, 0.5), fill_rule="evenodd", stroke=dark(col, 0.5), stroke_width=r * 0.14, stroke_linejoin="round")
    s.path(d, s.radial([(0, light(col, 0.5)), (0.6, col), (1, dark(col, 0.2))], cx="38%", cy="30%", r="80%"), sil=False, fill_rule="evenodd")


def price_tag(s, cx, cy, k=1.0, col=LIME, rot=-20, glyph_txt="%"):
    # a tag pointing left: rounded body with a hole
    w, h = 62 * k, 44 * k
    x0, y0 = cx - w / 2 + 8 * k, cy - h / 2
    d = "M%s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sL%s %sZ" % (
        f(x0), f(y0), f(x0 + w - 8 * k), f(y0), f(x0 + w), f(y0), f(x0 + w), f(y0 + 8 * k),
        f(x0 + w), f(y0 + h - 8 * k), f(x0 + w), f(y0 + h), f(x0 + w - 8 * k), f(y0 + h),
        f(x0), f(y0 + h), f(x0 - 16 * k), f(cy))
    tr = "rotate(%s %s %s)" % (f(rot), f(cx), f(cy))
    s.path(d, dark(col, 0.5), transform=tr, stroke=dark(col, 0.5), stroke_width=6 * k, stroke_linejoin="round")
    s.path(d, s.linear([(0, light(col, 0.4)), (0.55, col), (1, dark(col, 0.2))]), sil=False, transform=tr)
    s.circle(x0 - 2 * k, cy, 4.5 * k, dark(col, 0.55), sil=False, transform=tr)
    s.path("M%s %sL%s %sL%s %sL%s %sZ" % (f(x0 + 2 * k), f(y0 + 4 * k), f(x0 + w - 10 * k), f(y0 + 4 * k), f(x0 + w - 12 * k), f(y0 + 11 * k), f(x0 + 2 * k), f(y0 + 11 * k)),
           WHITE, sil=False, opacity=0.35, transform=tr)
    if glyph_txt:
        # glyphs are drawn unrotated but centred on the tag body
        bx = cx + 6 * k * math.cos(math.radians(rot))
        by = cy + 6 * k * math.sin(math.radians(rot))
        draw_text(s, glyph_txt, bx, by - 13 * k, 26 * k, WHITE, 4.6 * k, outline=(dark(col, 0.55), 2.2 * k), sil=False)


def exchange_arrows(s, cx, cy, r, col=AMBER, width=None):
    width = width or r * 0.22
    arc_arrow(s, cx, cy, r, 200, 330, dark(col, 0.45), width * 1.6, head=0.8)
    arc_arrow(s, cx, cy, r, 20, 150, dark(col, 0.45), width * 1.6, head=0.8)
    arc_arrow(s, cx, cy, r, 200, 330, col, width, sil=False)
    arc_arrow(s, cx, cy, r, 20, 150, col, width, sil=False)


def up_arrow(s, cx, cy, k=1.0, col=MAGENTA):
    pts = [(0, -36), (28, -6), (12, -6), (12, 32), (-12, 32), (-12, -6), (-28, -6)]
    P = [(cx + x * k, cy + y * k) for x, y in pts]
    s.polygon(P, dark(col, 0.5), stroke=dark(col, 0.5), stroke_width=6 * k)
    s.polygon(P, s.linear([(0, light(col, 0.5)), (0.6, col), (1, dark(col, 0.2))]), sil=False)
    s.polygon([(cx, cy - 30 * k), (cx - 20 * k, cy - 9 * k), (cx - 8 * k, cy - 9 * k), (cx - 8 * k, cy + 26 * k), (cx - 3 * k, cy + 26 * k), (cx - 3 * k, cy - 14 * k), (cx + 2 * k, cy - 28 * k)],
              WHITE, sil=False, opacity=0.4)


def mini_planet(s, cx, cy, r, col=LIME, ring=True):
    if ring:
        s.ellipse(cx, cy, r * 1.65, r * 0.5, "none", sil=False, stroke=dark(AMBER, 0.1), stroke_width=r * 0.16,
                  transform="rotate(-18 %s %s)" % (f(cx), f(cy)))
    s.circle(cx, cy, r, s.body_fill(col, 0.45, 0.35))
    s.ellipse(cx - r * 0.2, cy + r * 0.25, r * 0.45, r * 0.22, dark(col, 0.25), sil=False, opacity=0.6)
    s.circle(cx + r * 0.35, cy - r * 0.3, r * 0.18, dark(col, 0.25), sil=False, opacity=0.6)
    s.ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.3, r * 0.16, WHITE, sil=False, opacity=0.5, transform="rotate(-35 %s %s)" % (f(cx - r * 0.4), f(cy - r * 0.45)))
    if ring:
        # front half of the ring
        rr = r * 1.65
        s.path("M%s %sA%s %s 0 0 0 %s %s" % (f(cx - rr), f(cy), f(rr), f(r * 0.5), f(cx + rr), f(cy)), "none", sil=False,
               stroke=light(AMBER, 0.2), stroke_width=r * 0.16, transform="rotate(-18 %s %s)" % (f(cx), f(cy)))


def crown(s, cx, cy, w, col=GOLD):
    h = w * 0.62
    pts = [(-0.5, 0.5), (-0.5, -0.25), (-0.25, 0.1), (0, -0.5), (0.25, 0.1), (0.5, -0.25), (0.5, 0.5)]
    P = [(cx + x * w, cy + y * h) for x, y in pts]
    s.polygon(P, dark(col, 0.5), stroke=dark(col, 0.5), stroke_width=w * 0.1)
    s.polygon(P, s.linear([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.2))]), sil=False)
    for x, y in ((-0.5, -0.25), (0, -0.5), (0.5, -0.25)):
        s.circle(cx + x * w, cy + y * h, w * 0.08, light(col, 0.3))
    s.rect(cx - w * 0.5, cy + h * 0.3, w, h * 0.2, dark(col, 0.15), sil=False)
    s.circle(cx, cy + h * 0.1, w * 0.08, MAGENTA, sil=False)


# ---- cards ----

def card_shape(s, cx, cy, w, h, rot, col, back=True):
    tr = "rotate(%s %s %s)" % (f(rot), f(cx), f(cy))
    s.rect(cx - w / 2, cy - h / 2, w, h, dark(col, 0.55), rx=w * 0.14, transform=tr, stroke=dark(col, 0.55), stroke_width=w * 0.07)
    s.rect(cx - w / 2, cy - h / 2, w, h, s.linear([(0, light(col, 0.35)), (1, dark(col, 0.15))]), rx=w * 0.14, sil=False, transform=tr)
    s.rect(cx - w / 2 + w * 0.1, cy - h / 2 + w * 0.1, w * 0.8, h - w * 0.2, s.linear([(0, "#2C2370"), (1, "#15104A")]), rx=w * 0.08, sil=False, transform=tr)
    if back:
        # a lime spore emblem on the card back, placed in the card's own frame
        ex, ey = cx, cy
        germ(s, ex, ey, w * 0.2, eyes=False)
    s.rect(cx - w / 2 + w * 0.14, cy - h / 2 + w * 0.12, w * 0.5, h * 0.06, WHITE, rx=h * 0.03, sil=False, opacity=0.35, transform=tr)


def card_fan(s, cx, cy, k=1.0, cols=(CYAN, LIME, MAGENTA)):
    card_shape(s, cx - 20 * k, cy + 4 * k, 42 * k, 60 * k, -18, cols[0])
    card_shape(s, cx + 20 * k, cy + 4 * k, 42 * k, 60 * k, 18, cols[2])
    card_shape(s, cx, cy - 2 * k, 44 * k, 62 * k, 0, cols[1])


# ---- hourglass for the time rewind items ----

def hourglass(s, cx, cy, k, metal, sand, arrows=1, sparkles=False):
    mlight, mdark = light(metal, 0.45), dark(metal, 0.4)
    # circular arrows behind (1, 2 or 3 of them)
    # clockwise: a time warp skips the planet ahead
    spans = {1: [(150, 330)], 2: [(160, 300), (340, 480)], 3: [(195, 295), (315, 415), (75, 175)]}[arrows]
    for a0, a1 in spans:
        arc_arrow(s, cx, cy, 52 * k, a0, a1, dark(sand, 0.45), 10 * k, head=0.75)
    for a0, a1 in spans:
        arc_arrow(s, cx, cy, 52 * k, a0, a1, sand, 5.6 * k, head=0.75, sil=False)
    gw, gh = 24 * k, 36 * k
    glass = "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sL%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(cx - gw), f(cy - gh),
        f(cx - gw), f(cy - gh * 0.35), f(cx - 5 * k), f(cy - 8 * k), f(cx - 5 * k), f(cy),
        f(cx - 5 * k), f(cy + 8 * k), f(cx - gw), f(cy + gh * 0.35), f(cx - gw), f(cy + gh),
        f(cx + gw), f(cy + gh),
        f(cx + gw), f(cy + gh * 0.35), f(cx + 5 * k), f(cy + 8 * k), f(cx + 5 * k), f(cy),
        f(cx + 5 * k), f(cy - 8 * k), f(cx + gw), f(cy - gh * 0.35), f(cx + gw), f(cy - gh))
    s.path(glass, "#E6F4FF", sil="ring", fill_opacity=0.25, stroke="#EAF6FF", stroke_width=3 * k, stroke_opacity=0.9)
    # sand: a heap at the bottom, a little left on top, a thin stream
    sg = s.linear([(0, light(sand, 0.4)), (1, dark(sand, 0.2))])
    s.path("M%s %sQ%s %s %s %sL%s %sZ" % (f(cx - gw + 5 * k), f(cy + gh - 2 * k), f(cx), f(cy + 8 * k), f(cx + gw - 5 * k), f(cy + gh - 2 * k), f(cx - gw + 5 * k), f(cy + gh - 2 * k)), sg, sil=False)
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(cx - 17 * k), f(cy - 14 * k), f(cx), f(cy - 17 * k), f(cx + 17 * k), f(cy - 14 * k), f(cx + 6 * k), f(cy - 6 * k), f(cx), f(cy - 4 * k)), sg, sil=False)
    s.rect(cx - 1.3 * k, cy - 4 * k, 2.6 * k, 22 * k, sand, sil=False)
    # glass shine
    s.stroke("M%s %sC%s %s %s %s %s %s" % (f(cx - gw + 7 * k), f(cy - gh + 6 * k), f(cx - gw + 7 * k), f(cy - gh * 0.45), f(cx - 12 * k), f(cy - 12 * k), f(cx - 10 * k), f(cy - 8 * k)),
             WHITE, 3 * k, sil=False, stroke_opacity=0.6)
    # metal caps and posts
    for yy in (cy - gh - 8 * k, cy + gh):
        s.rect(cx - gw - 8 * k, yy, 2 * gw + 16 * k, 9 * k, s.linear([(0, mlight), (0.5, metal), (1, mdark)]), rx=4 * k, stroke=mdark, stroke_width=1.5 * k)
    for xx in (cx - gw - 3 * k, cx + gw - 2 * k):
        s.rect(xx, cy - gh, 5 * k, 2 * gh, s.linear([(0, mlight), (1, metal)], x2="100%", y2="0%"), rx=2.5 * k, stroke=mdark, stroke_width=1.2 * k)
    s.rect(cx - gw - 4 * k, cy - gh - 6.5 * k, gw, 2.4 * k, WHITE, rx=1.2 * k, sil=False, opacity=0.55)
    if sparkles:
        sparkle(s, cx + 40 * k, cy - 38 * k, 9 * k)
        sparkle(s, cx - 44 * k, cy + 30 * k, 6 * k)
        sparkle(s, cx + 44 * k, cy + 26 * k, 5 * k, op=0.8)

"""One icon per manufacture (128 x 128), plus the outlined variant."""
import math
from common import *
from motifs import *
from parts import *

SOIL = "#6B4A3A"
STONE = "#7E76B8"
METAL = "#A9B4D8"
WOOD = "#C98A4B"
GLASS = "#DDF6FF"


# ---------------------------------------------------------------- stage 1: spores (lime)

def m1(s):  # Spore Puffer
    shadow(s, 64, 112, 38)
    s.path("M34 110Q30 96 40 92H88Q98 96 94 110Z", s.vfill("#F0E6CC", 0.2, 0.3))
    ball(s, 64, 76, 34, LIME)
    for dx, dy in ((-18, 70), (14, 84), (2, 62), (20, 66), (-10, 90)):
        s.circle(64 + dx * 0.9, dy, 3.2, light(LIME, 0.7), sil=False, opacity=0.9)
    s.ellipse(64, 44, 9, 4, dark(LIME, 0.45))
    puff(s, 62, 24, 14, light(LIME, 0.45))
    puff(s, 86, 14, 7, light(LIME, 0.55), n=3)
    s.circle(40, 20, 3.5, light(LIME, 0.4))
    s.circle(96, 34, 2.6, light(LIME, 0.4))


def m2(s):  # Puffer Patch
    shadow(s, 64, 112, 50)
    s.path("M10 110Q16 78 64 76Q112 78 118 110Z", s.linear([(0, "#8A6250"), (1, "#4E3328")]))
    for x, y, r in ((30, 96, 3), (52, 90, 2.4), (86, 94, 3), (100, 104, 2.2), (68, 102, 2.6)):
        s.circle(x, y, r, "#3A251D", sil=False, opacity=0.8)
    for x, base, h, r in ((36, 90, 14, 14), (90, 90, 12, 13), (62, 84, 22, 19)):
        s.rect(x - r * 0.3, base - h, r * 0.6, h, s.vfill("#F0E6CC", 0.2, 0.3), rx=r * 0.2)
        ball(s, x, base - h - r * 0.7, r, LIME)
    s.path("M16 104Q20 96 26 100", "none", sil=False, stroke=LIME, stroke_width=3, stroke_linecap="round")
    s.path("M106 100Q110 92 114 98", "none", sil=False, stroke=LIME, stroke_width=3, stroke_linecap="round")


def m3(s):  # Mushroom Grove
    shadow(s, 64, 113, 50)
    s.path("M14 112Q20 100 64 100Q108 100 114 112Z", s.linear([(0, "#3FA64A"), (1, "#22703A")]))
    mushroom(s, 30, 108, 34, 17, col=light(LIME, 0.1))
    mushroom(s, 98, 108, 40, 18, col=LIME)
    mushroom(s, 62, 106, 64, 26, col=LIME)
    mushroom(s, 82, 110, 14, 10, col=light(LIME, 0.2), spots=False)


def m4(s):  # Mycelium Web
    s.circle(64, 64, 58, s.glow(LIME, 0.35), sil=False)
    nodes = [(64, 20), (104, 40), (108, 86), (64, 108), (22, 86), (20, 40), (64, 64)]
    edges = [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 0), (6, 0), (6, 1), (6, 2), (6, 3), (6, 4), (6, 5)]
    for a, b in edges:
        (x0, y0), (x1, y1) = nodes[a], nodes[b]
        mx, my = (x0 + x1) / 2 + (y1 - y0) * 0.12, (y0 + y1) / 2 - (x1 - x0) * 0.12
        s.stroke("M%s %sQ%s %s %s %s" % (f(x0), f(y0), f(mx), f(my), f(x1), f(y1)), dark(LIME, 0.45), 6)
    for a, b in edges:
        (x0, y0), (x1, y1) = nodes[a], nodes[b]
        mx, my = (x0 + x1) / 2 + (y1 - y0) * 0.12, (y0 + y1) / 2 - (x1 - x0) * 0.12
        s.stroke("M%s %sQ%s %s %s %s" % (f(x0), f(y0), f(mx), f(my), f(x1), f(y1)), light(LIME, 0.35), 3, sil=False)
    for i, (x, y) in enumerate(nodes):
        if i == 6:
            mushroom(s, x, y + 14, 12, 15, col=LIME)
        else:
            mushroom(s, x, y + 7, 5, 8, col=LIME, spots=False)


def m5(s):  # Spore Cathedral
    shadow(s, 64, 114, 44)
    # tower body: a tall stem with round windows
    s.path("M42 112Q40 70 50 50H78Q88 70 86 112Z", s.linear([(0, "#FFF6E2"), (1, "#CDBF9E")], x2="100%", y2="0%"))
    for y in (62, 80, 98):
        round_window(s, 64, y, 6.5, col=LIME, frame=dark("#CDBF9E", 0.2))
    s.path("M56 112V102A8 8 0 0 1 72 102V112Z", dark(WOOD, 0.3), sil=False)
    # side buttresses: little mushrooms
    mushroom(s, 30, 112, 22, 14, col=LIME, spots=False)
    mushroom(s, 98, 112, 22, 14, col=LIME, spots=False)
    # the big cap and spire
    s.path("M20 54Q22 28 64 26Q106 28 108 54Q64 64 20 54Z", s.radial([(0, light(LIME, 0.55)), (0.55, LIME), (1, dark(LIME, 0.3))], cx="38%", cy="25%", r="85%"))
    for x, y, r in ((44, 42, 4), (78, 36, 3.5), (92, 48, 3)):
        s.circle(x, y, r, light(LIME, 0.7), sil=False)
    s.path("M58 28L64 8L70 28Z", s.vfill(dark(LIME, 0.1)))
    puff(s, 64, 8, 6, light(LIME, 0.5), n=3)
    s.circle(80, 6, 2.4, light(LIME, 0.5))
    s.circle(48, 10, 2, light(LIME, 0.5))


def m6(s):  # Moon Mushroom Garden
    # dotted orbit
    for i in range(18):
        a = 2 * math.pi * i / 18
        x, y = 64 + 56 * math.cos(a), 70 + 18 * math.sin(a)
        if not (0.2 < a < 2.9):
            s.circle(x, y, 2, light(LIME, 0.4), sil=False, opacity=0.8)
    ball(s, 64, 70, 36, "#BFB8E8", hi=0.5, lo=0.45)
    for x, y, r in ((48, 84, 6), (78, 86, 4.5), (86, 66, 3.5), (58, 98, 3.5)):
        s.circle(x, y, r, dark("#BFB8E8", 0.25), sil=False, opacity=0.7)
    for x, base, h, r in ((42, 46, 12, 10), (62, 38, 16, 13), (84, 44, 12, 10), (100, 60, 8, 7), (28, 60, 8, 7)):
        mushroom(s, x, base, h, r, col=LIME, spots=r > 9)
    for i in range(18):
        a = 2 * math.pi * i / 18
        x, y = 64 + 56 * math.cos(a), 70 + 18 * math.sin(a)
        if 0.2 < a < 2.9:
            s.circle(x, y, 2.2, light(LIME, 0.4), sil=False)
    sparkle(s, 110, 26, 7)


# ---------------------------------------------------------------- stage 2: fizz bubbles (cyan)

def m11(s):  # Bubble Blower
    bubble(s, 80, 44, 30)
    bubble(s, 110, 18, 9)
    bubble(s, 104, 88, 7)
    # the wand: a ring with a stick
    s.stroke("M44 74L16 112", dark(VIOLET, 0.45), 11)
    s.stroke("M44 74L16 112", s.linear([(0, light(VIOLET, 0.4)), (1, VIOLET)]), 7, sil=False)
    s.circle(58, 58, 20, "none", stroke=dark(MAGENTA, 0.4), stroke_width=10)
    s.circle(58, 58, 20, "none", sil=False, stroke=s.linear([(0, light(MAGENTA, 0.4)), (1, MAGENTA)]), stroke_width=6)
    s.circle(58, 58, 16, CYAN, sil=False, opacity=0.25)
    s.ellipse(51, 50, 5, 2.5, WHITE, sil=False, opacity=0.7, transform="rotate(-40 51 50)")


def m12(s):  # Soap Fountain
    shadow(s, 64, 114, 44)
    s.path("M48 112L54 86H74L80 112Z", s.vfill(STONE, 0.3, 0.3))
    s.path("M18 78Q18 96 64 98Q110 96 110 78Z", s.linear([(0, light(STONE, 0.3)), (1, dark(STONE, 0.25))]))
    s.ellipse(64, 78, 46, 10, s.vfill(light(CYAN, 0.5), 0.3, 0.1))
    # foam spilling over the rim
    for x, y, r in ((24, 80, 9), (38, 74, 11), (56, 70, 12), (74, 71, 12), (92, 74, 11), (104, 80, 9), (30, 90, 6), (100, 90, 6)):
        ball(s, x, y, r, "#F4FDFF", hi=0.3, lo=0.12, shine=False)
    s.rect(59, 36, 10, 36, s.vfill(light(STONE, 0.2)), rx=5)
    s.ellipse(64, 36, 14, 6, s.vfill(STONE))
    for x, y, r in ((64, 20, 10), (42, 34, 7), (88, 30, 8), (100, 52, 5), (28, 54, 5)):
        bubble(s, x, y, r)


def m13(s):  # Foam Factory
    shadow(s, 64, 114, 50)
    for x, y, r in ((36, 22, 10), (52, 8, 6), (88, 16, 11), (104, 4, 5)):
        bubble(s, x, y, r)
    for x in (36, 88):
        s.rect(x - 8, 30, 16, 40, s.vfill(METAL, 0.3, 0.35), rx=8)
        s.ellipse(x, 31, 8, 3.5, dark(METAL, 0.5), sil=False)
    s.rect(14, 60, 100, 52, s.linear([(0, light("#5AA9E8", 0.35)), (1, dark("#3A7FC4", 0.2))]), rx=10)
    s.path("M14 70Q14 56 28 56H100Q114 56 114 70Z", s.vfill(CYAN, 0.3, 0.2))
    for x in (26, 54, 82):
        round_window(s, x + 10, 84, 8, col=light(CYAN, 0.3), frame=dark("#3A7FC4", 0.3))
    s.rect(52, 96, 24, 16, dark("#3A7FC4", 0.45), rx=4, sil=False)
    s.rect(18, 62, 60, 4, WHITE, rx=2, sil=False, opacity=0.4)


def m14(s):  # Fizz Geyser
    shadow(s, 64, 114, 48)
    # rising column of bubbles
    for x, y, r in ((64, 66, 12), (58, 46, 10), (70, 30, 9), (60, 16, 7), (76, 10, 5), (48, 26, 6), (82, 48, 6)):
        bubble(s, x, y, r)
    s.path("M46 82Q56 58 64 56Q72 58 82 82Z", s.linear([(0, CYAN, 0.9), (1, light(CYAN, 0.4), 0.5)]), sil=False)
    # the rocky vent
    s.path("M14 112Q18 92 34 86Q44 76 54 80L64 86L74 80Q84 76 94 86Q110 92 114 112Z", s.linear([(0, light(STONE, 0.2)), (1, dark(STONE, 0.35))]))
    s.ellipse(64, 84, 14, 5, dark(STONE, 0.6), sil=False)
    for x, y, r in ((30, 100, 5), (94, 98, 6), (64, 104, 4)):
        s.circle(x, y, r, dark(STONE, 0.2), sil=False, opacity=0.8)
    s.path("M24 96Q30 88 40 88", "none", sil=False, stroke=WHITE, stroke_width=2.5, stroke_opacity=0.35, stroke_linecap="round")


def m15(s):  # Bubble Reactor
    shadow(s, 64, 114, 40)
    s.path("M30 112L38 90H90L98 112Z", s.vfill(METAL, 0.3, 0.35))
    s.rect(26, 104, 76, 10, dark(METAL, 0.3), rx=4)
    s.circle(64, 56, 42, s.glow(CYAN, 0.5), sil=False)
    s.circle(64, 54, 34, GLASS, sil="ring", fill_opacity=0.2, stroke="#EAF8FF", stroke_width=3)
    s.circle(64, 56, 13, s.radial([(0, WHITE), (0.4, light(CYAN, 0.5)), (1, CYAN, 0.2)], cx="50%", cy="50%", r="50%"), sil=False)
    arc_arrow(s, 64, 55, 22, -160, 40, light(CYAN, 0.4), 3.2, head=0.9, sil=False)
    for x, y, r in ((46, 44, 5), (82, 64, 6), (76, 36, 4), (48, 70, 4)):
        bubble(s, x, y, r, sil=False)
    s.stroke("M38 44A28 28 0 0 1 54 26", WHITE, 3.4, sil=False, stroke_opacity=0.7)
    s.rect(54, 86, 20, 6, dark(METAL, 0.5), rx=3, sil=False)
    s.circle(42, 104, 3, LIME, sil=False)
    s.circle(86, 104, 3, MAGENTA, sil=False)


def m16(s):  # Froth Nebula
    s.circle(64, 64, 60, s.glow(CYAN, 0.45), sil=False)
    # three spiral arms, each a chain of froth balls that thins toward its tip
    for arm in range(3):
        pts = []
        for i in range(12):
            t = i / 11.0
            a = arm * 2 * math.pi / 3 + t * 3.6
            rr = 6 + t * 48
            pts.append((64 + rr * math.cos(a), 64 + rr * math.sin(a) * 0.8, 11 - t * 8))
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1])) + "".join("L%s %s" % (f(x), f(y)) for x, y, _ in pts[1:])
        s.stroke(d, light(CYAN, 0.2), 9, sil=False, stroke_opacity=0.45)
        for i, (x, y, r) in enumerate(pts):
            ball(s, x, y, r, "#F4FDFF" if i % 3 else light(CYAN, 0.35), hi=0.35, lo=0.18, shine=False)
    s.circle(64, 64, 16, s.radial([(0, WHITE), (0.5, light(CYAN, 0.6)), (1, CYAN, 0)], cx="50%", cy="50%", r="50%"), sil=False)
    ball(s, 64, 64, 9, WHITE, hi=0.2, lo=0.1)
    for x, y, r in ((18, 22, 6), (110, 106, 7), (108, 24, 4.5), (20, 100, 4)):
        sparkle(s, x, y, r)


# ---------------------------------------------------------------- stage 3: glow goo (magenta)

def m21(s):  # Goo Dripper
    shadow(s, 64, 114, 22)
    pipe(s, "M18 26H58Q70 26 70 38V48", METAL, 14)
    s.rect(8, 12, 12, 28, s.vfill(dark(METAL, 0.1), 0.3, 0.3), rx=3)
    s.rect(58, 46, 24, 10, s.vfill(dark(METAL, 0.1), 0.3, 0.3), rx=3)
    s.circle(34, 26, 7, dark(METAL, 0.35), sil=False)
    s.circle(34, 26, 3.5, RED, sil=False)
    goo_drop(s, 70, 84, 16)
    s.ellipse(70, 112, 18, 4.5, s.vfill(MAGENTA, 0.4, 0.2))
    s.circle(58, 108, 3, MAGENTA)
    s.circle(84, 110, 2.4, MAGENTA)


def m22(s):  # Slime Vat
    shadow(s, 64, 114, 46)
    s.circle(64, 40, 50, s.glow(MAGENTA, 0.35), sil=False)
    s.path("M18 52Q16 108 64 110Q112 108 110 52Z", s.linear([(0, light(METAL, 0.2)), (1, dark(METAL, 0.4))], x2="100%", y2="0%"))
    for y in (66, 92):
        s.path("M18 %dQ64 %d 110 %d" % (y, y + 10, y), "none", sil=False, stroke=dark(METAL, 0.45), stroke_width=4)
    s.ellipse(64, 52, 46, 12, dark(METAL, 0.45))
    s.ellipse(64, 53, 42, 9.5, s.radial([(0, light(MAGENTA, 0.6)), (1, MAGENTA)], cx="50%", cy="50%", r="50%"), sil=False)
    for x, y, r in ((48, 44, 8), (76, 40, 10), (62, 30, 6), (88, 26, 4)):
        ball(s, x, y, r, MAGENTA)
    s.rect(24, 56, 6, 40, WHITE, rx=3, sil=False, opacity=0.3)


def m23(s):  # Ooze Pipeline
    shadow(s, 64, 114, 50)
    pipe(s, "M10 98H36Q46 98 46 88V44Q46 34 56 34H82Q92 34 92 44V98H118", METAL, 14)
    # glass section with goo
    s.rect(80, 56, 24, 34, s.linear([(0, light(MAGENTA, 0.3)), (1, MAGENTA)]), rx=4, stroke=dark(METAL, 0.45), stroke_width=3)
    s.rect(80, 56, 24, 12, GLASS, rx=4, sil=False, opacity=0.5)
    s.circle(88, 76, 3, light(MAGENTA, 0.6), sil=False)
    s.circle(96, 84, 2, light(MAGENTA, 0.6), sil=False)
    # gauges
    for x, y in ((46, 62), (22, 98)):
        s.circle(x, y, 11, dark(METAL, 0.45))
        s.circle(x, y, 8.5, "#F7F5FF", sil=False)
        s.stroke("M%d %dL%d %d" % (x, y, x + 5, y - 4), RED, 2, sil=False)
        s.circle(x, y, 1.6, INK, sil=False)
    for x in (60, 70):
        s.rect(x, 28, 6, 12, dark(METAL, 0.3), rx=2, sil=False)


def m24(s):  # Gloop Refinery
    shadow(s, 64, 114, 52)
    # tall column
    s.rect(52, 14, 24, 98, s.linear([(0, light(METAL, 0.3)), (1, dark(METAL, 0.35))], x2="100%", y2="0%"), rx=10)
    for y in (30, 54, 78):
        s.rect(50, y, 28, 5, dark(METAL, 0.4), rx=2.5, sil=False)
    s.rect(58, 60, 12, 18, s.vfill(MAGENTA, 0.4, 0.2), rx=3, sil=False)
    s.circle(64, 14, 8, s.glow(MAGENTA, 0.8), sil=False)
    # two tanks with goo levels
    for x, w, lvl in ((10, 38, 70), (82, 36, 80)):
        s.rect(x, 50, w, 62, s.linear([(0, light(METAL, 0.3)), (1, dark(METAL, 0.35))], x2="100%", y2="0%"), rx=12)
        s.rect(x + 6, lvl, w - 12, 104 - lvl, s.vfill(MAGENTA, 0.4, 0.25), rx=5, sil=False)
        s.rect(x + 6, 58, w - 12, lvl - 58, GLASS, rx=5, sil=False, opacity=0.22)
        s.rect(x + 8, 60, 4, 40, WHITE, rx=2, sil=False, opacity=0.45)
    # pink glow at the joints
    for x, y in ((50, 66), (78, 74)):
        s.circle(x, y, 7, s.glow(MAGENTA, 0.9), sil=False)
        s.circle(x, y, 3, light(MAGENTA, 0.5), sil=False)


def m25(s):  # Goo Volcano
    shadow(s, 64, 114, 54)
    s.circle(64, 30, 34, s.glow(MAGENTA, 0.5), sil=False)
    s.path("M8 112L44 40Q64 32 84 40L120 112Z", s.linear([(0, "#8B6AB0"), (1, "#3D2A6B")]))
    # goo flowing from the crater
    s.path("M44 42Q64 30 84 42L88 56Q80 50 78 62Q76 76 70 62Q66 52 60 66Q56 82 52 62Q48 52 42 58Z", s.vfill(MAGENTA, 0.45, 0.2))
    s.path("M74 64Q72 86 66 90Q62 92 62 84", "none", sil=False, stroke=MAGENTA, stroke_width=5, stroke_linecap="round")
    for x, y, r in ((64, 22, 9), (48, 14, 6), (82, 10, 5), (62, 4, 3.5)):
        goo_drop(s, x, y + r, r * 0.7)
    s.path("M26 96L40 70", "none", sil=False, stroke=WHITE, stroke_width=3, stroke_opacity=0.25, stroke_linecap="round")


def m26(s):  # Jelly Ocean
    shadow(s, 64, 114, 52)
    d = "M10 108Q10 40 64 34Q118 40 118 108Q104 100 92 108Q78 116 64 108Q50 100 36 108Q22 116 10 108Z"
    s.path(d, s.radial([(0, light(MAGENTA, 0.6), 0.95), (0.6, MAGENTA, 0.85), (1, dark(MAGENTA, 0.3), 0.95)], cx="40%", cy="30%", r="80%"))
    s.path("M20 70Q40 60 64 70Q88 80 108 70", "none", sil=False, stroke=light(MAGENTA, 0.6), stroke_width=3, stroke_opacity=0.7)
    s.path("M22 90Q42 80 64 90Q86 100 106 90", "none", sil=False, stroke=light(MAGENTA, 0.5), stroke_width=3, stroke_opacity=0.5)
    for x, y, r in ((40, 56, 6), (78, 52, 4), (56, 80, 5), (90, 84, 6), (30, 84, 3.5)):
        bubble(s, x, y, r, col=light(MAGENTA, 0.6), sil=False)
    s.ellipse(40, 46, 14, 6, WHITE, sil=False, opacity=0.5, transform="rotate(-25 40 46)")


# ---------------------------------------------------------------- stage 4: giggle microbes (amber)

def m31(s):  # Petri Dish
    shadow(s, 64, 108, 56, 14)
    s.ellipse(64, 90, 56, 18, dark(GLASS, 0.45))
    s.ellipse(64, 86, 56, 18, s.linear([(0, WHITE, 0.5), (1, GLASS, 0.25)]))
    s.ellipse(64, 86, 49, 14, s.radial([(0, light(AMBER, 0.6), 0.6), (1, AMBER, 0.35)], cx="50%", cy="50%", r="50%"), sil=False)
    microbe(s, 44, 76, 15, col=AMBER, mood="happy", rot=-10)
    microbe(s, 82, 72, 13, col=light(AMBER, 0.15), mood="grin", rot=12)
    microbe(s, 64, 92, 9, col=AMBER, mood="wink", cilia=False)
    s.ellipse(64, 86, 56, 18, "none", sil=False, stroke=WHITE, stroke_width=2.5, stroke_opacity=0.7)
    s.path("M18 80Q26 72 44 70", "none", sil=False, stroke=WHITE, stroke_width=3, stroke_opacity=0.6, stroke_linecap="round")


def m32(s):  # Microbe Nursery
    shadow(s, 64, 114, 52)
    s.rect(12, 60, 104, 8, s.vfill(WOOD), rx=3)
    s.rect(12, 100, 104, 8, s.vfill(WOOD), rx=3)
    for x in (14, 110):
        s.rect(x, 40, 6, 74, s.vfill(dark(WOOD, 0.1)), rx=3)
    for row, y in ((0, 58), (1, 98)):
        for i, x in enumerate((34, 64, 94)):
            # a tiny glass cradle with a sleeping microbe
            s.path("M%d %dQ%d %d %d %dZ" % (x - 13, y - 10, x, y + 8, x + 13, y - 10), GLASS, sil="ring", fill_opacity=0.3, stroke="#EAF8FF", stroke_width=2)
            microbe(s, x, y - 11, 9, col=AMBER if (i + row) % 2 == 0 else light(AMBER, 0.2), mood="closed", cilia=False, sil=False)
    for x, y in ((100, 30), (108, 22), (114, 16)):
        pass
    s.stroke("M96 28h6l-6 7h6", "#EAF8FF", 2, sil=False)
    s.stroke("M106 18h5l-5 6h5", "#EAF8FF", 1.8, sil=False)


def m33(s):  # Germ Academy
    s.raw('<g transform="translate(0 8) scale(1 0.94)">')
    shadow(s, 64, 114, 52)
    s.rect(14, 58, 100, 54, s.vfill("#F0D9B5", 0.3, 0.25), rx=4)
    s.path("M8 60L64 30L120 60Z", s.vfill(RED, 0.25, 0.25), stroke=dark(RED, 0.45), stroke_width=3)
    s.rect(54, 14, 20, 26, s.vfill("#F0D9B5", 0.3, 0.25))
    s.path("M50 16L64 4L78 16Z", s.vfill(RED, 0.25, 0.25))
    s.circle(64, 28, 6, s.vfill(GOLD), sil=False)
    # flag with a microbe
    s.stroke("M78 16V-2", dark(WOOD, 0.3), 2.5)
    s.path("M78 -1H98L94 6L98 13H78Z", AMBER)
    s.circle(87, 6, 4, dark(AMBER, 0.3), sil=False)
    for x in (24, 88):
        window(s, x, 70, 16, 20, col=light(CYAN, 0.4))
    s.path("M52 112V88A12 12 0 0 1 76 88V112Z", s.vfill(dark(WOOD, 0.1)))
    s.circle(64, 48, 7, s.body_fill(AMBER))
    s.rect(10, 108, 108, 6, dark("#F0D9B5", 0.35), rx=3)
    s.raw("</g>")


def m34(s):  # Cloning Lab
    shadow(s, 64, 114, 54)
    s.rect(8, 92, 112, 10, s.vfill(METAL, 0.35, 0.35), rx=4)
    s.rect(16, 100, 8, 14, dark(METAL, 0.35))
    s.rect(104, 100, 8, 14, dark(METAL, 0.35))
    for x in (38, 90):
        s.rect(x - 20, 84, 40, 10, s.vfill(dark(METAL, 0.1)), rx=3)
        s.path("M%d 84V46A20 20 0 0 1 %d 46V84Z" % (x - 18, x + 18), s.linear([(0, light(CYAN, 0.7), 0.35), (1, CYAN, 0.35)]), sil="ring", stroke="#EAF8FF", stroke_width=2.5)
        microbe(s, x, 62, 12, col=AMBER, mood="happy", cilia=True, sil=False)
        s.rect(x - 12, 36, 24, 8, s.vfill(METAL), rx=3)
        s.stroke("M%d 50V78" % (x - 12), WHITE, 2.5, sil=False, stroke_opacity=0.6)
    pipe(s, "M56 40Q64 28 72 40", METAL, 5, sil=False)
    sparkle(s, 64, 62, 7, color=light(AMBER, 0.5))


def m35(s):  # Bio Dome
    shadow(s, 64, 114, 54)
    s.rect(8, 98, 112, 14, s.vfill(METAL, 0.35, 0.35), rx=6)
    s.path("M14 100Q20 80 64 80Q108 80 114 100Z", s.linear([(0, "#5BD66A"), (1, "#2E9E48")]), sil=False)
    for x, h in ((30, 16), (96, 20)):
        s.rect(x - 2, 100 - h, 4, h, dark(WOOD, 0.3), sil=False)
        ball(s, x, 100 - h - 6, 9, GREEN, shine=False, sil=False)
    microbe(s, 54, 88, 9, col=AMBER, mood="happy", cilia=False, sil=False)
    microbe(s, 76, 90, 7, col=light(AMBER, 0.2), mood="wink", cilia=False, sil=False)
    glass_dome(s, 64, 100, 52)
    s.circle(64, 48, 3, WHITE, sil=False, opacity=0.5)


def m36(s):  # Microbe Metropolis
    shadow(s, 64, 114, 56)
    towers = [(16, 60, 20, "#8E84D8"), (36, 30, 22, "#A89EF0"), (60, 44, 20, "#7C70CF"), (82, 20, 24, "#9A8FE6"), (106, 56, 18, "#8E84D8")]
    for x, top, w, col in towers:
        s.rect(x - w / 2, top, w, 112 - top, s.linear([(0, light(col, 0.25)), (1, dark(col, 0.25))], x2="100%", y2="0%"), rx=w / 2)
        for yy in range(int(top) + 12, 104, 14):
            round_window(s, x, yy, w * 0.16, col=GOLD)
    # microbe-shaped roofs
    microbe(s, 82, 18, 11, col=AMBER, mood="happy", cilia=True, sil=True)
    microbe(s, 36, 30, 9, col=light(AMBER, 0.15), mood=None, cilia=True)
    s.rect(4, 108, 120, 6, dark("#7C70CF", 0.35), rx=3)


# ---------------------------------------------------------------- stage 5: sneeze clouds (violet)

def m41(s):  # Tickle Feather
    # motion lines
    for d in ("M18 30Q10 40 16 52", "M26 20Q14 34 22 48", "M104 96Q116 86 112 72"):
        s.stroke(d, light(VIOLET, 0.5), 3.5, sil=False, stroke_opacity=0.8)
    tr = "rotate(35 64 64)"
    d = "M64 8C86 24 88 62 66 110C40 64 42 26 64 8Z"
    s.path(d, s.linear([(0, light(VIOLET, 0.6)), (0.5, VIOLET), (1, dark(VIOLET, 0.3))], x2="100%", y2="0%"), transform=tr)
    for i in range(6):
        y = 28 + i * 12
        s.stroke("M64 %dL%d %d" % (y, 50 + i * 0.5, y - 8), light(VIOLET, 0.75), 2.2, sil=False, transform=tr)
        s.stroke("M64 %dL%d %d" % (y + 4, 79 - i * 0.5, y - 4), dark(VIOLET, 0.15), 2.2, sil=False, transform=tr)
    s.stroke("M64 14V118", light(VIOLET, 0.85), 3, transform=tr)
    s.ellipse(58, 36, 4, 12, WHITE, sil=False, opacity=0.4, transform="rotate(35 64 64) rotate(-8 58 36)")


def m42(s):  # Pollen Fan
    shadow(s, 44, 114, 26)
    # pollen swirl
    s.path("M70 44Q100 28 116 48Q124 64 106 70Q92 74 94 60", "none", sil=False, stroke=GOLD, stroke_width=4, stroke_opacity=0.6, stroke_linecap="round")
    for x, y, r in ((84, 32, 4), (100, 28, 3), (116, 44, 3.5), (112, 66, 4), (96, 62, 3), (90, 48, 2.5)):
        s.circle(x, y, r, s.body_fill(GOLD, 0.5, 0.2))
    s.rect(40, 64, 8, 40, s.vfill(METAL, 0.3, 0.3), rx=4)
    s.path("M22 112Q24 100 44 100Q64 100 66 112Z", s.vfill(dark(VIOLET, 0.2)))
    s.circle(44, 48, 32, dark(VIOLET, 0.4))
    s.circle(44, 48, 29, s.radial([(0, "#EDE6FF"), (1, "#C7B8F0")], cx="40%", cy="35%", r="70%"), sil=False)
    for a in (0, 90, 180, 270):
        s.path("M44 48Q%s %s %s %sQ%s %s 44 48Z" % (
            f(44 + 26 * math.cos(math.radians(a - 25))), f(48 + 26 * math.sin(math.radians(a - 25))),
            f(44 + 26 * math.cos(math.radians(a + 10))), f(48 + 26 * math.sin(math.radians(a + 10))),
            f(44 + 14 * math.cos(math.radians(a + 30))), f(48 + 14 * math.sin(math.radians(a + 30)))),
            s.vfill(VIOLET, 0.4, 0.2), sil=False)
    s.circle(44, 48, 6, s.body_fill(GOLD))
    for r in (18, 24):
        s.circle(44, 48, r, "none", sil=False, stroke=dark(VIOLET, 0.3), stroke_width=1.2, stroke_opacity=0.5)


def m43(s):  # Sniffle Tower
    shadow(s, 64, 114, 34)
    s.path("M44 112L50 56H78L84 112Z", s.linear([(0, "#E9E2FF"), (1, "#9C8FD6")], x2="100%", y2="0%"))
    for y in (68, 84, 100):
        s.rect(49, y, 30, 4, dark("#9C8FD6", 0.2), sil=False, opacity=0.8)
    window(s, 58, 88, 12, 16, col=GOLD)
    s.rect(38, 48, 52, 12, s.vfill(VIOLET, 0.3, 0.3), rx=5)
    # the tower's head: a dome with sleepy eyes and a giant nose
    s.path("M40 50Q40 14 64 12Q88 14 88 50Z", s.body_fill("#E9E2FF", 0.4, 0.3))
    for sx in (-1, 1):
        s.stroke("M%s 26q5 4 10 0" % f(64 + sx * 11 - 5), INK, 2.4, sil=False)
    nose(s, 64, 40, 10, bridge=True)
    goo_drop(s, 72, 60, 3.5, col=light(CYAN, 0.3))
    puff(s, 106, 30, 9, light(VIOLET, 0.5), n=3)
    puff(s, 20, 36, 7, light(VIOLET, 0.5), n=3)


def m44(s):  # Achoo Cannon
    shadow(s, 56, 114, 44)
    puff(s, 100, 30, 18, light(VIOLET, 0.55))
    for x, y in ((86, 14), (118, 20), (114, 52)):
        sparkle(s, x, y, 5)
    tr = "rotate(-30 56 74)"
    s.rect(28, 60, 64, 28, s.linear([(0, light("#6A5CA8", 0.35)), (1, dark("#4A3F8E", 0.3))]), rx=12, transform=tr)
    s.rect(84, 56, 14, 36, s.vfill("#4A3F8E", 0.3, 0.4), rx=6, transform=tr)
    s.rect(34, 64, 44, 5, WHITE, rx=2.5, sil=False, opacity=0.35, transform=tr)
    for x in (40, 74):
        s.circle(x, 98, 14, dark(WOOD, 0.35))
        s.circle(x, 98, 11, s.body_fill(WOOD, 0.4, 0.25), sil=False)
        s.circle(x, 98, 3.5, dark(WOOD, 0.5), sil=False)


def m45(s):  # Storm Nose
    for x0, y0, pts in ((36, 84, [(32, 96), (40, 100), (34, 116)]), (90, 86, [(86, 98), (94, 100), (88, 118)])):
        P = [(x0, y0)] + pts
        s.stroke("M" + "L".join("%s %s" % (f(x), f(y)) for x, y in P), dark(GOLD, 0.4), 6)
        s.stroke("M" + "L".join("%s %s" % (f(x), f(y)) for x, y in P), GOLD, 3, sil=False)
    cloud(s, 64, 58, 90, 52, col="#6E5FB0")
    for sx in (-1, 1):
        s.ellipse(64 + sx * 17, 50, 4.5, 5.5, WHITE, sil=False)
        s.circle(64 + sx * 17, 51.5, 2.8, INK, sil=False)
        s.stroke("M%s 41L%s 45" % (f(64 + sx * 23), f(64 + sx * 11)), INK, 2.6, sil=False)
    nose(s, 64, 68, 11, col="#FF6F9B", bridge=False)


def m46(s):  # Sneeze Comet
    # fluffy tail
    for i, (x, y, r) in enumerate(((30, 92, 12), (44, 80, 15), (58, 68, 17), (18, 104, 8), (10, 114, 5))):
        puff(s, x, y, r, light(VIOLET, 0.35 - i * 0.02), n=4 if r > 9 else 3)
    s.circle(84, 44, 30, s.glow(light(VIOLET, 0.5), 0.6), sil=False)
    ball(s, 84, 44, 20, "#EDE6FF", hi=0.4, lo=0.25)
    for x, y, r in ((78, 38, 4), (92, 50, 3), (88, 34, 2.5)):
        s.circle(x, y, r, dark("#EDE6FF", 0.25), sil=False, opacity=0.7)
    for x, y, r in ((112, 14, 7), (116, 70, 5), (60, 18, 4)):
        sparkle(s, x, y, r)


MANUFACTURES = {1: m1, 2: m2, 3: m3, 4: m4, 5: m5, 6: m6,
                11: m11, 12: m12, 13: m13, 14: m14, 15: m15, 16: m16,
                21: m21, 22: m22, 23: m23, 24: m24, 25: m25, 26: m26,
                31: m31, 32: m32, 33: m33, 34: m34, 35: m35, 36: m36,
                41: m41, 42: m42, 43: m43, 44: m44, 45: m45, 46: m46}

OUTLINE = (INK, 4.5)


def build(ids=None):
    out = {}
    for mid, fn in MANUFACTURES.items():
        if ids is not None and mid not in ids:
            continue
        s = Svg(128, 128)
        fn(s)
        out["Manufactures/m_%d" % mid] = s.render()
        out["Manufactures/m_%d_stroke" % mid] = s.render(OUTLINE)
    return out


if __name__ == "__main__":
    out = build()
    for name, text in out.items():
        save(name, text)
    print(len(out), "sprites")

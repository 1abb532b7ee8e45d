"""Stage resources (128 x 128, plain and outlined) and chests (256 x 256)."""
import math
from common import *
from motifs import *
from parts import *

OUTLINE = (INK, 4.5)
GLASS = "#DDF6FF"
METAL = "#A9B4D8"


# ---------------------------------------------------------------- stage resources

def r1(s):  # Spores
    spore_ball(s, 40, 78, 24, col=light(LIME, 0.05), mood="happy")
    spore_ball(s, 88, 80, 22, col=LIME, mood="wink")
    spore_ball(s, 64, 40, 26, col=light(LIME, 0.15), mood="grin")


def r2(s):  # Fizz Bubbles
    bubble(s, 54, 70, 40)
    bubble(s, 100, 30, 18)
    bubble(s, 104, 92, 9)


def r3(s):  # Glow Goo
    s.circle(64, 72, 56, s.glow(MAGENTA, 0.45), sil=False)
    d = ("M64 10C72 30 100 46 102 76C104 100 86 116 64 116C40 116 24 100 26 78"
         "C27 64 34 58 40 50C46 42 58 30 64 10Z")
    s.path(d, s.radial([(0, light(MAGENTA, 0.65)), (0.5, MAGENTA), (1, dark(MAGENTA, 0.35))], cx="40%", cy="50%", r="65%"),
           stroke=dark(MAGENTA, 0.35), stroke_width=3)
    s.ellipse(46, 72, 8, 16, WHITE, sil=False, opacity=0.6, transform="rotate(20 46 72)")
    s.circle(52, 50, 4, WHITE, sil=False, opacity=0.6)
    for x, y, r in ((80, 92, 5), (72, 66, 3.5), (88, 74, 2.5)):
        s.circle(x, y, r, light(MAGENTA, 0.6), sil=False, opacity=0.8)


def r4(s):  # Giggle Microbes
    microbe(s, 64, 66, 40, 34, col=AMBER, mood="grin")


def r5(s):  # Sneeze Clouds
    cloud(s, 56, 70, 78, 50, col="#C7B0FF")
    for sx in (-1, 1):
        s.stroke("M%s 64q4.5 -5 9 0" % f(54 + sx * 13 - 4.5), INK, 2.6, sil=False)
    s.ellipse(56, 79, 5.5, 4.5, "#5A1238", sil=False)
    # the sneeze
    for x, y, r in ((102, 78, 6), (112, 68, 4), (110, 90, 3.5)):
        s.circle(x, y, r, light(CYAN, 0.55), sil=False, opacity=0.9)
    s.stroke("M88 76Q96 72 102 66", light(CYAN, 0.4), 3, sil=False)
    s.stroke("M88 82Q98 84 106 88", light(CYAN, 0.4), 3, sil=False)
    for x, y, r in ((20, 26, 7), (100, 26, 8), (62, 16, 5)):
        sparkle(s, x, y, r)


RESOURCES = {1: r1, 2: r2, 3: r3, 4: r4, 5: r5}


# ---------------------------------------------------------------- chests (drawn on 128 units, scaled x2)

def c1(s):  # Petri Box
    shadow(s, 64, 112, 50, 10)
    # the lime lid, tipped open against the back of the dish
    s.raw('<g transform="rotate(-24 40 52)">')
    s.ellipse(44, 46, 46, 13, dark(LIME, 0.45))
    s.ellipse(44, 43, 46, 13, s.linear([(0, light(LIME, 0.5)), (1, LIME)]))
    s.ellipse(40, 41, 30, 6, light(LIME, 0.65), sil=False, opacity=0.6)
    s.raw("</g>")
    # inside of the dish
    s.ellipse(64, 74, 50, 14, s.radial([(0, light(AMBER, 0.5)), (1, dark(AMBER, 0.2))], cx="50%", cy="50%", r="50%"))
    # cards peeking out of it
    card_shape(s, 48, 60, 26, 38, -16, CYAN)
    card_shape(s, 82, 58, 26, 38, 14, MAGENTA)
    card_shape(s, 65, 54, 28, 40, 0, LIME)
    # the front glass wall and rim
    s.path("M14 74V94A50 14 0 0 0 114 94V74A50 14 0 0 1 14 74Z", s.linear([(0, WHITE, 0.5), (1, GLASS, 0.3)]), sil="ring",
           stroke="#EAF8FF", stroke_width=2.5)
    microbe(s, 36, 92, 7, col=AMBER, mood="happy", cilia=False, sil=False)
    microbe(s, 92, 94, 6, col=AMBER, mood="wink", cilia=False, sil=False)
    s.path("M14 74A50 14 0 0 0 114 74", "none", sil=False, stroke=WHITE, stroke_width=3, stroke_opacity=0.8)
    s.stroke("M20 80V94", WHITE, 3, sil=False, stroke_opacity=0.6)


def c2(s):  # Culture Crate
    shadow(s, 64, 114, 54, 10)
    s.rect(14, 40, 100, 72, s.linear([(0, "#E0A665"), (1, "#9A5E2E")]), rx=8, stroke="#6E3F1C", stroke_width=3)
    for y in (56, 74, 92):
        s.stroke("M16 %dH112" % y, "#8A5226", 2, sil=False, stroke_opacity=0.6)
    for x in (24, 96):
        s.rect(x, 40, 8, 72, s.vfill(CYAN, 0.35, 0.3), sil=False)
    s.rect(10, 32, 108, 14, s.linear([(0, "#F0B978"), (1, "#C98A4B")]), rx=5, stroke="#6E3F1C", stroke_width=3)
    s.rect(20, 34, 30, 3, WHITE, rx=1.5, sil=False, opacity=0.45)
    # flask emblem
    s.circle(64, 76, 20, "#F6EEDD", sil=False, stroke="#6E3F1C", stroke_width=2.5)
    s.path("M59 62H69V70L76 84Q78 90 72 90H56Q50 90 52 84L59 70Z", s.vfill(CYAN, 0.4, 0.2), sil=False, stroke="#2C5E7A", stroke_width=2)
    for x, y, r in ((62, 80, 2.5), (68, 84, 2), (66, 56, 2.5), (72, 50, 2)):
        s.circle(x, y, r, WHITE, sil=False, opacity=0.8)


def c3(s):  # Bio Vault
    shadow(s, 64, 114, 54, 10)
    s.rect(14, 28, 100, 84, s.linear([(0, light(MAGENTA, 0.3)), (1, dark(MAGENTA, 0.35))]), rx=16, stroke=dark(MAGENTA, 0.55), stroke_width=3.5)
    s.rect(20, 34, 88, 72, "none", rx=12, sil=False, stroke=light(MAGENTA, 0.45), stroke_width=2, stroke_opacity=0.6)
    for x, y in ((24, 38), (104, 38), (24, 102), (104, 102)):
        s.circle(x, y, 6, s.glow(LIME, 0.9), sil=False)
        s.circle(x, y, 3, light(LIME, 0.4), sil=False)
    s.circle(64, 70, 28, dark(MAGENTA, 0.5))
    s.circle(64, 70, 24, s.linear([(0, "#CBD3EE"), (1, "#6E76A0")]), sil=False)
    s.circle(64, 70, 18, s.radial([(0, light(LIME, 0.4)), (0.6, LIME, 0.8), (1, CONTAGION_DARK)], cx="45%", cy="40%", r="60%"), sil=False)
    germ(s, 64, 70, 9, eyes=True)
    s.ellipse(56, 62, 6, 3, WHITE, sil=False, opacity=0.6, transform="rotate(-35 56 62)")
    for a in range(0, 360, 45):
        x, y = 64 + 26 * math.cos(math.radians(a)), 70 + 26 * math.sin(math.radians(a))
        s.circle(x, y, 1.8, light(MAGENTA, 0.6), sil=False)
    s.rect(104, 58, 12, 24, s.vfill(GOLD), rx=4)
    s.rect(22, 30, 40, 4, WHITE, rx=2, sil=False, opacity=0.35)


def c4(s):  # Legend Capsule
    s.circle(64, 64, 62, s.glow(GOLD, 0.55), sil=False)
    for i in range(12):
        a = math.radians(i * 30)
        s.path("M64 64L%s %sL%s %sZ" % (f(64 + 64 * math.cos(a - 0.08)), f(64 + 64 * math.sin(a - 0.08)), f(64 + 64 * math.cos(a + 0.08)), f(64 + 64 * math.sin(a + 0.08))),
               light(GOLD, 0.4), sil=False, opacity=0.35)
    tr = "rotate(-25 64 64)"
    s.raw('<g transform="%s">' % tr)
    s.rect(20, 42, 88, 44, dark(VIOLET, 0.5), rx=22)
    s.path("M64 42H42A22 22 0 0 0 42 86H64Z", s.linear([(0, light(VIOLET, 0.45)), (1, dark(VIOLET, 0.25))]), sil=False)
    s.path("M64 42H86A22 22 0 0 1 86 86H64Z", s.linear([(0, light(GOLD, 0.5)), (1, dark(GOLD, 0.25))]), sil=False)
    s.rect(60, 40, 8, 48, s.vfill("#F7F2FF", 0.2, 0.3), rx=2)
    s.rect(30, 48, 60, 6, WHITE, rx=3, sil=False, opacity=0.45)
    s.raw("</g>")
    sparkle(s, 26, 26, 10)
    sparkle(s, 104, 100, 8)
    sparkle(s, 108, 30, 6)


def c5(s):  # Free Sample
    shadow(s, 64, 114, 40, 8)
    s.rect(36, 22, 56, 14, s.vfill(LIME, 0.35, 0.3), rx=6)
    s.path("M38 38Q28 40 28 54V98Q28 112 44 112H84Q100 112 100 98V54Q100 40 90 38Z", GLASS, sil="ring", fill_opacity=0.25, stroke="#EAF8FF", stroke_width=3)
    s.path("M32 74Q64 66 96 74V98Q96 108 84 108H44Q32 108 32 98Z", s.vfill(LIME, 0.4, 0.25), sil=False, opacity=0.9)
    for x, y, r in ((48, 88, 6), (70, 92, 5), (84, 82, 4)):
        s.circle(x, y, r, light(LIME, 0.5), sil=False)
    # ribbon with a bow
    s.rect(28, 42, 72, 10, s.vfill(MAGENTA, 0.3, 0.3), sil=False)
    for sx in (-1, 1):
        s.path("M64 30Q%s 14 %s 26Q%s 36 64 32Z" % (f(64 + sx * 20), f(64 + sx * 26), f(64 + sx * 18)), s.vfill(MAGENTA, 0.35, 0.25))
    s.circle(64, 31, 5, s.body_fill(MAGENTA))
    # a tag
    s.stroke("M92 48L104 60", "#EAF8FF", 1.6, sil=False)
    s.path("M98 58L116 56L118 76L100 78Z", s.vfill(LIME, 0.4, 0.2), stroke=dark(LIME, 0.45), stroke_width=2)
    s.circle(102, 62, 2, dark(LIME, 0.5), sil=False)
    s.stroke("M36 58V96", WHITE, 3.5, sil=False, stroke_opacity=0.5)


def c6(s):  # Level Prize Pod
    s.circle(64, 62, 56, s.glow(GOLD, 0.6), sil=False)
    shadow(s, 64, 114, 42, 8)
    # two halves of a seed pod opened like a shell
    s.path("M16 70Q14 110 64 110Q114 110 112 70Q64 84 16 70Z", s.linear([(0, "#5BD66A"), (1, "#23703A")]), stroke="#1A5A2C", stroke_width=3)
    s.circle(64, 66, 22, s.radial([(0, WHITE), (0.4, "#FFF2A8"), (1, GOLD)], cx="45%", cy="40%", r="60%"), sil=False)
    s.path("M18 68Q16 24 60 20Q40 44 18 68Z", s.linear([(0, "#7FEA7A"), (1, "#2E9E48")]), stroke="#1A5A2C", stroke_width=3)
    s.path("M110 68Q114 28 70 18Q90 44 110 68Z", s.linear([(0, "#7FEA7A"), (1, "#2E9E48")]), stroke="#1A5A2C", stroke_width=3)
    for x, y in ((40, 90), (64, 96), (88, 90)):
        s.circle(x, y, 3, "#9BF29B", sil=False, opacity=0.7)
    for x, y, r in ((64, 34, 9), (38, 48, 6), (92, 46, 7), (64, 64, 5)):
        s.polygon(star5(x, y, r), s.vfill(GOLD, 0.5, 0.2), sil=False)


def c7(s):  # Starter Kit
    shadow(s, 64, 114, 54, 10)
    s.path("M44 38V26Q44 20 50 20H78Q84 20 84 26V38", "none", stroke="#4A3F8E", stroke_width=7)
    s.rect(12, 36, 104, 76, s.linear([(0, light(CYAN, 0.35)), (1, dark("#2F8FD0", 0.2))]), rx=14, stroke=dark("#2F8FD0", 0.5), stroke_width=3)
    s.rect(12, 58, 104, 8, dark("#2F8FD0", 0.35), sil=False)
    s.rect(56, 54, 16, 16, s.vfill(GOLD), rx=3, stroke=dark(GOLD, 0.5), stroke_width=2)
    s.rect(20, 40, 50, 5, WHITE, rx=2.5, sil=False, opacity=0.45)
    # the spore sticker
    s.circle(44, 90, 15, WHITE, sil=False)
    germ(s, 44, 90, 10)
    s.rect(76, 80, 28, 20, "#F7F2FF", rx=3, sil=False, transform="rotate(8 90 90)")
    s.stroke("M80 87H100M80 93H94", "#9C95C6", 2, sil=False, transform="rotate(8 90 90)")


def c8(s):  # Mission Parcel
    shadow(s, 64, 114, 54, 10)
    s.path("M12 46L64 30L116 46L64 62Z", s.linear([(0, "#F0C58A"), (1, "#D9A060")]))
    s.path("M12 46L64 62V112L12 94Z", s.linear([(0, "#E3AE6A"), (1, "#A8702E")]))
    s.path("M116 46L64 62V112L116 94Z", s.linear([(0, "#C98A4B"), (1, "#8A5226")]))
    # lab tape
    s.path("M38 38L90 54V104L84 106V56L32 40Z", s.vfill(LIME, 0.35, 0.25), sil=False, opacity=0.9)
    s.path("M90 38L38 54V104L44 106V56L96 40Z", s.vfill(LIME, 0.35, 0.25), sil=False, opacity=0.9)
    # checkmark stamp
    s.circle(96, 80, 16, "none", sil=False, stroke=RED, stroke_width=3, stroke_opacity=0.9)
    s.stroke("M88 80L94 86L104 74", RED, 4, sil=False)
    s.stroke("M12 46L64 62L116 46", "#7A4520", 2, sil=False, stroke_opacity=0.7)


def c9(s):  # Planet Trophy Pod
    s.circle(64, 50, 50, s.glow(LIME, 0.4), sil=False)
    shadow(s, 64, 116, 36, 7)
    s.path("M40 114L46 100H82L88 114Z", s.vfill(GOLD, 0.4, 0.3))
    s.rect(54, 84, 20, 18, s.vfill(GOLD, 0.4, 0.3))
    s.path("M36 84Q64 96 92 84L88 78H40Z", s.vfill(GOLD, 0.4, 0.3))
    for sx in (-1, 1):
        s.path("M%s 52Q%s 54 %s 70Q%s 80 %s 80" % (f(64 + sx * 36), f(64 + sx * 52), f(64 + sx * 48), f(64 + sx * 42), f(64 + sx * 30)), "none",
               stroke=dark(GOLD, 0.2), stroke_width=5)
    mini_planet(s, 64, 50, 30, col=LIME)
    s.rect(50, 104, 28, 6, dark(GOLD, 0.35), rx=2, sil=False)
    sparkle(s, 100, 22, 7)


def c10(s):  # Explorer Kit
    shadow(s, 64, 114, 46, 9)
    s.path("M40 40Q40 18 64 18Q88 18 88 40", "none", stroke="#6E3F1C", stroke_width=6)
    s.rect(22, 34, 84, 78, s.linear([(0, "#E08A3D"), (1, "#9A4E1C")]), rx=22, stroke="#6E3F1C", stroke_width=3)
    s.rect(30, 70, 68, 36, s.linear([(0, "#F0A55A"), (1, "#B8642A")]), rx=12, sil=False, stroke="#6E3F1C", stroke_width=2)
    s.rect(22, 56, 84, 8, "#6E3F1C", sil=False, opacity=0.6)
    s.rect(28, 38, 36, 5, WHITE, rx=2.5, sil=False, opacity=0.35)
    # compass
    s.circle(64, 88, 12, s.vfill(METAL, 0.4, 0.3), stroke="#3D3570", stroke_width=2)
    s.circle(64, 88, 8.5, "#F7F5FF", sil=False)
    s.path("M64 80L67 88L64 96L61 88Z", RED, sil=False)
    s.path("M64 88L67 88L64 96L61 88Z", "#3D3570", sil=False)
    # bubble flask in a side pocket
    s.path("M100 52H110V60L116 70Q118 80 108 80H102Q92 80 94 70L100 60Z", s.vfill(CYAN, 0.4, 0.2), stroke="#2C5E7A", stroke_width=2)
    bubble(s, 106, 42, 5)
    bubble(s, 114, 32, 3.5)


CHESTS = {1: c1, 2: c2, 3: c3, 4: c4, 5: c5, 6: c6, 7: c7, 8: c8, 9: c9, 10: c10}


def build(resource_ids=None, chest_ids=None):
    out = {}
    for rid, fn in RESOURCES.items():
        if resource_ids is not None and rid not in resource_ids:
            continue
        s = Svg(128, 128)
        fn(s)
        out["Resources/r_%d" % rid] = s.render()
        out["Resources/r_%d_stroke" % rid] = s.render(OUTLINE)
    for cid, fn in CHESTS.items():
        if chest_ids is not None and cid not in chest_ids:
            continue
        s = Svg(256, 256)
        s.raw('<g transform="scale(2)">')
        fn(s)
        s.raw("</g>")
        out["Chests/chest_%d" % cid] = s.render()
    return out


if __name__ == "__main__":
    out = build()
    for name, text in out.items():
        save(name, text)
    print(len(out), "sprites")

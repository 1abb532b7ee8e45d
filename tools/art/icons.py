"""Sprites that do not depend on the content: UI icons, rewards, rewind items, card upgrade
kinds, rarity frames, slot symbols, price buttons and flying effects."""
from common import *
from motifs import *
from parts import bubble

OUT = {}


def icon(name, fn, size=128, outline=None):
    s = Svg(size, size)
    fn(s)
    OUT[name] = s.render(outline)


# ---------------------------------------------------------------- money & experience

def soft_small(s):
    coin(s, 64, 58, 44)


def soft_disabled(s):
    coin(s, 64, 58, 44, disabled=True)


def soft_big(s):
    s.circle(64, 70, 60, s.glow(GOLD, 0.35), sil=False)
    coin_pile(s, 64, 66, 1.15)


def hard_small(s):
    gem(s, 64, 66, 92)


def hard_big(s):
    s.circle(64, 68, 60, s.glow(MAGENTA, 0.35), sil=False)
    gem_cluster(s, 64, 62, 1.2)


def experience(s):
    flask(s, 64, 66, 1.25)


def experience_random(s):
    flask(s, 58, 68, 1.15, sparkles=False)
    badge(s, 96, 32, 20, VIOLET)
    draw_text(s, "?", 96, 20, 24, WHITE, 5, outline=(dark(VIOLET, 0.5), 2))


# ---------------------------------------------------------------- UI icons

def ads(s):
    # a rounded screen with a play triangle
    s.rect(14, 26, 100, 74, dark(VIOLET, 0.55), rx=20)
    s.rect(18, 29, 92, 66, s.linear([(0, light(VIOLET, 0.35)), (1, dark(VIOLET, 0.15))]), rx=17)
    s.rect(26, 37, 76, 50, s.linear([(0, "#2E2775"), (1, "#120E40")]), rx=10, sil=False)
    s.path("M54 48L78 62L54 76Z", WHITE, sil=False, stroke=WHITE, stroke_width=6, stroke_linejoin="round")
    s.rect(44, 100, 40, 10, dark(VIOLET, 0.3), rx=5)
    s.rect(30, 33, 40, 5, WHITE, rx=2.5, sil=False, opacity=0.35)
    sparkle(s, 104, 26, 9)


def cards_small(s):
    card_shape(s, 52, 66, 50, 72, -12, CYAN)
    card_shape(s, 76, 62, 50, 72, 10, LIME)


def card_reward(s):
    s.circle(64, 66, 58, s.glow(LIME, 0.3), sil=False)
    card_fan(s, 64, 66, 1.15)


def creature_box(s):
    # an open crate with a spore creature peeking over the rim
    s.path("M22 58L64 44L106 58L64 72Z", dark("#8A5A2B", 0.3))
    s.circle(64, 50, 22, s.body_fill(LIME))
    face(s, 64, 48, 0.8, mood="happy")
    for x in (-1, 1):
        s.ellipse(64 + x * 24, 54, 7, 5, s.body_fill(LIME), transform="rotate(%d %d 54)" % (x * 30, 64 + x * 24))
    s.path("M22 58L64 72L64 112L22 96Z", s.linear([(0, "#E3A35C"), (1, "#A8682E")]))
    s.path("M106 58L64 72L64 112L106 96Z", s.linear([(0, "#C98A4B"), (1, "#8A5226")]))
    for d in ("M22 74L64 88", "M64 88L106 74"):
        s.stroke(d, "#7A4520", 3, sil=False, stroke_opacity=0.7)
    s.path("M22 58L4 66L46 82L64 72Z", s.linear([(0, "#F0B978"), (1, "#C98A4B")]))
    s.path("M106 58L124 66L82 82L64 72Z", s.linear([(0, "#E8AE6A"), (1, "#B57436")]))
    s.stroke("M22 58L64 72L106 58", "#7A4520", 2.5, sil=False)
    germ(s, 64, 92, 7, eyes=False)


def question(s):
    badge(s, 64, 64, 50, VIOLET)
    draw_text(s, "?", 64, 28, 62, WHITE, 11, outline=(dark(VIOLET, 0.55), 4))


def income(s, mult, col):
    # a starburst medal with the multiplier
    s.circle(64, 64, 62, s.glow(col, 0.45), sil=False)
    s.polygon([(64 + (58 if i % 2 == 0 else 48) * math.cos(math.radians(-90 + i * 15)),
                64 + (58 if i % 2 == 0 else 48) * math.sin(math.radians(-90 + i * 15))) for i in range(24)],
              dark(col, 0.45), stroke=dark(col, 0.45), stroke_width=5)
    s.polygon([(64 + (54 if i % 2 == 0 else 45) * math.cos(math.radians(-90 + i * 15)),
                64 + (54 if i % 2 == 0 else 45) * math.sin(math.radians(-90 + i * 15))) for i in range(24)],
              s.radial([(0, light(col, 0.5)), (0.6, col), (1, dark(col, 0.2))], cx="40%", cy="30%", r="75%"), sil=False)
    s.circle(64, 64, 38, dark(col, 0.3), sil=False, opacity=0.5)
    draw_text(s, "x" + mult, 64, 46, 36, WHITE, 8, outline=(dark(col, 0.6), 3))
    s.ellipse(46, 32, 16, 7, WHITE, sil=False, opacity=0.35, transform="rotate(-30 46 32)")


def speed(s):
    for i, y in enumerate((50, 66, 82)):
        s.stroke("M%d %dH%d" % (6 + i * 4, y, 26 + i * 2), light(CYAN, 0.3), 6, sil=False, stroke_opacity=0.8)
    stopwatch(s, 72, 70, 40, col=CYAN)


def power(s):
    s.circle(64, 64, 58, s.glow(GOLD, 0.4), sil=False)
    lightning(s, 64, 64, 1.55, col=GOLD)


def discount(s):
    price_tag(s, 62, 64, 1.25, col=LIME)


def card_global_bonus(s):
    s.circle(64, 70, 60, s.glow(LIME, 0.35), sil=False)
    mini_planet(s, 64, 74, 32, col=LIME)
    crown(s, 64, 28, 46)
    sparkle(s, 110, 60, 8)
    sparkle(s, 18, 44, 6)


# ---------------------------------------------------------------- reward pictures

def reward_manufacture(s):
    # a little factory puffing lime spores
    for cx, cy, r in ((88, 28, 12), (100, 14, 8), (74, 14, 7)):
        s.circle(cx, cy, r, s.body_fill(LIME, 0.5, 0.2))
    s.rect(80, 34, 16, 40, s.vfill("#8E84D8"), rx=3)
    s.path("M14 112V62L42 46V62L70 46V62L98 46V112Z", s.linear([(0, "#A89EF0"), (1, "#4C3F9E")]))
    s.rect(10, 104, 108, 12, dark("#4A3F9E", 0.3), rx=6)
    for i, x in enumerate((24, 52, 80)):
        s.rect(x, 74, 18, 18, s.vfill(LIME if i != 1 else CYAN, 0.4, 0.2), rx=4, sil=False)
        s.rect(x + 2, 76, 8, 4, WHITE, rx=2, sil=False, opacity=0.5)
    s.rect(82, 38, 4, 30, WHITE, rx=2, sil=False, opacity=0.35)


def reward_resource(s):
    # a clear jar filled with lime spores
    s.rect(30, 22, 68, 14, s.vfill("#B5ACEF"), rx=6)
    s.path("M30 40Q24 40 24 52V100Q24 114 40 114H88Q104 114 104 100V52Q104 40 98 40Z", "#DDF6FF", fill_opacity=0.2, stroke="#E8FBFF", stroke_width=3.5)
    for cx, cy, r, c in ((48, 92, 14, LIME), (76, 94, 13, LIME), (62, 72, 14, LIME), (42, 66, 9, CYAN), (84, 68, 10, MAGENTA)):
        s.circle(cx, cy, r, s.body_fill(c, 0.5, 0.3), sil=False)
        s.circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, WHITE, sil=False, opacity=0.6)
    s.stroke("M34 54V98", WHITE, 4, sil=False, stroke_opacity=0.55)
    sparkle(s, 104, 28, 8)


def reward_soft(s):
    s.circle(64, 70, 60, s.glow(GOLD, 0.35), sil=False)
    coin_pile(s, 64, 66, 1.15)


def reward_hard(s):
    hard_big(s)


def reward_exchange(s):
    s.circle(64, 64, 60, s.glow(AMBER, 0.3), sil=False)
    exchange_arrows(s, 64, 64, 46, col=AMBER, width=9)
    coin(s, 46, 60, 20, emblem=True)
    s.circle(84, 70, 17, s.body_fill(LIME))
    face(s, 84, 68, 0.6)


def reward_cards_by_rarity(s):
    s.circle(64, 66, 58, s.glow(VIOLET, 0.35), sil=False)
    card_fan(s, 64, 66, 1.15, cols=("#E6E2FF", GOLD, MAGENTA))


def reward_chest(s):
    chest_generic(s, 64, 70, 1.0)


def chest_generic(s, cx, cy, k):
    # a rounded treasure box with lime bands and a glowing lock
    s.circle(cx, cy - 4 * k, 60 * k, s.glow(LIME, 0.35), sil=False)
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(cx - 48 * k), f(cy - 10 * k), f(cx - 48 * k), f(cy - 44 * k), f(cx), f(cy - 44 * k), f(cx + 48 * k), f(cy - 44 * k), f(cx + 48 * k), f(cy - 10 * k)),
           s.linear([(0, light(VIOLET, 0.3)), (1, dark(VIOLET, 0.25))]), stroke=dark(VIOLET, 0.55), stroke_width=4 * k)
    s.rect(cx - 48 * k, cy - 10 * k, 96 * k, 52 * k, s.linear([(0, VIOLET), (1, dark(VIOLET, 0.35))]), rx=8 * k, stroke=dark(VIOLET, 0.55), stroke_width=4 * k)
    for x in (-30, 22):
        s.rect(cx + x * k, cy - 42 * k, 8 * k, 84 * k, s.vfill(LIME, 0.35, 0.3), rx=2 * k, sil=False)
    s.rect(cx - 48 * k, cy - 14 * k, 96 * k, 9 * k, s.vfill(LIME, 0.35, 0.3), rx=3 * k, sil=False)
    s.rect(cx - 11 * k, cy - 16 * k, 22 * k, 26 * k, s.vfill(GOLD), rx=6 * k, stroke=dark(GOLD, 0.5), stroke_width=2.5 * k)
    s.circle(cx, cy - 6 * k, 4 * k, dark(GOLD, 0.6), sil=False)
    s.rect(cx - 1.6 * k, cy - 6 * k, 3.2 * k, 9 * k, dark(GOLD, 0.6), sil=False)
    s.ellipse(cx - 24 * k, cy - 34 * k, 16 * k, 5 * k, WHITE, sil=False, opacity=0.35, transform="rotate(-12 %s %s)" % (f(cx - 24 * k), f(cy - 34 * k)))


def reward_experience(s):
    flask(s, 64, 66, 1.25)


def reward_card(s):
    s.circle(64, 66, 58, s.glow(LIME, 0.3), sil=False)
    s.rect(34, 20, 60, 86, dark(LIME, 0.55), rx=10, transform="rotate(6 64 63)", stroke=dark(LIME, 0.55), stroke_width=4)
    s.rect(34, 20, 60, 86, s.linear([(0, light(LIME, 0.45)), (1, dark(LIME, 0.1))]), rx=10, sil=False, transform="rotate(6 64 63)")
    s.rect(40, 26, 48, 74, s.linear([(0, "#3A2F8F"), (1, "#1A1452")]), rx=6, sil=False, transform="rotate(6 64 63)")
    s.circle(64, 60, 17, s.body_fill(LIME), sil=False)
    face(s, 64, 58, 0.62)
    sparkle(s, 98, 24, 9)
    sparkle(s, 26, 96, 6)


# ---------------------------------------------------------------- rewind items (ids 1..3)

def rewind(metal, sand, arrows, sparkles):
    def draw(s):
        s.circle(64, 64, 62, s.glow(sand, 0.3), sil=False)
        hourglass(s, 64, 66, 1.0, metal, sand, arrows, sparkles)
    return draw


# ---------------------------------------------------------------- card upgrade kinds (1..7)

def upgrade_badge(col, symbol, everyone=False):
    def draw(s):
        if everyone:
            # every industry: the badge sits on a gold ring with little planets around it
            s.circle(64, 64, 60, dark(GOLD, 0.45))
            s.circle(64, 64, 57, s.linear([(0, light(GOLD, 0.45)), (1, dark(GOLD, 0.2))]))
            for a in (-150, -30, 90):
                x, y = 64 + 56 * math.cos(math.radians(a)), 64 + 56 * math.sin(math.radians(a))
                s.circle(x, y, 9, dark(GOLD, 0.5))
                s.circle(x, y, 7, s.body_fill(LIME, 0.45, 0.3), sil=False)
            s.circle(64, 64, 46, s.radial([(0, light(col, 0.45)), (0.6, col), (1, dark(col, 0.3))], cx="40%", cy="30%", r="80%"), sil=False)
        else:
            badge(s, 64, 64, 52, col)
        symbol(s)
    return draw


def sym_automation(s):
    gear(s, 64, 64, 30, "#E8E4FF", teeth=9, hole=0.0001)
    arc_arrow(s, 64, 64, 15, -200, 60, CYAN, 5.5, head=0.9, sil=False)


def sym_exchange(s):
    exchange_arrows(s, 64, 64, 30, col=WHITE, width=7)
    coin(s, 64, 62, 14, emblem=False)


def sym_income(s):
    up_arrow(s, 64, 66, 1.0, col=WHITE)
    sparkle(s, 94, 38, 7)


def sym_discount(s):
    price_tag(s, 66, 64, 0.95, col=WHITE, glyph_txt=None)
    draw_text(s, "%", 70, 52, 24, dark(LIME, 0.45), 5)


# ---------------------------------------------------------------- rarity frames (256 x 320)

def flame(s, x, y, ang, L, r, cols):
    """A tongue of light from (x, y) toward angle `ang` (degrees), L long, r wide."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (x + ux * L, y + uy * L)
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sA%s %s 0 0 1 %s %sZ" % (
        f(x + px * r), f(y + py * r),
        f(x + px * r + ux * L * 0.55), f(y + py * r + uy * L * 0.55), f(tip[0]), f(tip[1]),
        f(x - px * r + ux * L * 0.55), f(y - py * r + uy * L * 0.55), f(x - px * r), f(y - py * r),
        f(r), f(r), f(x + px * r), f(y + py * r))
    s.path(d, s.linear_abs(cols, x, y, tip[0], tip[1]), sil=False)


def rarity_frame(level):
    # ring colours (light, mid, deep), gem colour
    looks = {1: ("#FFFFFF", "#E4E0F7", "#9C95C6", None),
             2: ("#FFF1A6", GOLD, "#C27C12", CYAN),
             3: ("#FFB3DA", MAGENTA, "#9C1C63", VIOLET),
             4: ("#FFF2A8", "#FFA23D", "#D9362B", RED)}
    c1, c2, c3, gemc = looks[level]

    def draw(s):
        W, H, R = 256, 320, 26
        T = 14 if level < 4 else 16
        ir = R - T + 6
        ring = rrect_path(0, 0, W, H, R)
        inner = rrect_path(T, T, W - 2 * T, H - 2 * T, ir)
        if level >= 3:
            # light spilling inward from the frame
            s.rect(T + 4, T + 4, W - 2 * T - 8, H - 2 * T - 8, "none", rx=ir, sil=False, stroke=c2, stroke_width=10, stroke_opacity=0.22)
            s.rect(T + 2, T + 2, W - 2 * T - 4, H - 2 * T - 4, "none", rx=ir, sil=False, stroke=c2, stroke_width=4, stroke_opacity=0.35)
        s.path(ring + inner, s.linear([(0, c1), (0.35, c2), (0.7, c2), (1, c3)], x1="0%", y1="0%", x2="100%", y2="100%"), fill_rule="evenodd")
        s.path(ring + inner, "none", sil=False, stroke=dark(c3, 0.45), stroke_width=2)
        # a bright bevel line along the top-left of the ring
        s.rect(3.5, 3.5, W - 7, H - 7, "none", rx=R - 3.5, sil=False, stroke=WHITE, stroke_width=2, stroke_opacity=0.5)
        s.rect(T - 1, T - 1, W - 2 * T + 2, H - 2 * T + 2, "none", rx=ir + 1, sil=False, stroke=dark(c3, 0.5), stroke_width=2.5)
        corners = ((T + 4, T + 4, -135), (W - T - 4, T + 4, -45), (T + 4, H - T - 4, 135), (W - T - 4, H - T - 4, 45))
        if level == 1:
            for x, y, _ in corners:
                s.circle(x, y, 5, s.radial([(0, WHITE), (1, c3)]), sil=False)
        elif level == 2:
            for x, y, _ in corners:
                gem(s, x, y, 26, col=gemc)
            gem(s, W / 2, 8, 24, col=gemc)
        elif level == 3:
            for x, y, _ in corners:
                s.circle(x, y, 20, s.glow(WHITE, 0.55), sil=False)
                gem(s, x, y, 28, col=gemc)
            for x, y, r in ((W / 2, 7, 9), (W / 2, H - 7, 9), (7, H / 2, 8), (W - 7, H / 2, 8)):
                sparkle(s, x, y, r)
        else:
            for x, y, ang in corners:
                # tongues of light licking along both edges from the corner
                for da, L, r in ((-45, 46, 6.5), (45, 46, 6.5), (-22, 30, 5), (22, 30, 5)):
                    flame(s, x, y, ang + 180 + da, L, r, [(0, "#FFF6C8", 1), (0.45, GOLD, 0.95), (1, "#FF4D6A", 0)])
                s.circle(x, y, 15, dark(GOLD, 0.45))
                s.circle(x, y, 13, s.radial([(0, "#FFF6C8"), (0.6, GOLD), (1, "#D98A14")]), sil=False)
                gem(s, x, y + 1, 18, col=gemc)
            crown(s, W / 2, 18, 44)
            for x, y, r in ((W / 2, H - 8, 11), (8, H / 2, 9), (W - 8, H / 2, 9)):
                sparkle(s, x, y, r)
    return draw


# ---------------------------------------------------------------- slot symbols (SlotItem 0..5)

def slot_soft_1(s):
    coin(s, 64, 62, 42)


def slot_soft_2(s):
    # two towers of coins with a standing coin in front: the bigger soft prize
    s.circle(64, 66, 60, s.glow(GOLD, 0.3), sil=False)
    for i in range(5):
        coin(s, 42, 100 - i * 11, 24, tilt=0.42, emblem=False)
    for i in range(3):
        coin(s, 88, 102 - i * 11, 22, tilt=0.42, emblem=False)
    coin(s, 70, 84, 26)


def slot_spin(s):
    badge(s, 64, 64, 50, CYAN)
    arc_arrow(s, 64, 64, 28, -160, 110, dark(CYAN, 0.55), 13, head=0.8)
    arc_arrow(s, 64, 64, 28, -160, 110, WHITE, 8, head=0.8, sil=False)


def slot_hard(s):
    gem(s, 64, 66, 92)


def slot_creature(col, mood):
    def draw(s):
        s.circle(64, 64, 60, s.glow(col, 0.35), sil=False)
        if col == LIME:
            germ(s, 64, 66, 34, eyes=False)
        else:
            s.circle(64, 66, 38, s.radial([(0, light(col, 0.7), 0.9), (0.7, col, 0.55), (1, light(col, 0.3), 0.95)], cx="40%", cy="35%", r="70%"))
            s.circle(64, 66, 38, "none", sil=False, stroke=light(col, 0.5), stroke_width=3)
        face(s, 64, 62, 1.7, mood=mood)
        s.ellipse(46, 44, 12, 6, WHITE, sil=False, opacity=0.55, transform="rotate(-35 46 44)")
    return draw


# ---------------------------------------------------------------- price buttons (320 x 120)

BUTTONS = {
    1: ("manufacture", "#8E84D8"),
    2: ("stage_resource", LIME),
    3: ("soft_money", AMBER),
    4: ("experience", CYAN),
    5: ("hard_money", MAGENTA),
    6: ("exchange", "#FF8A3D"),
    7: ("card", VIOLET),
    8: ("chest", "#6A5CFF"),
    9: ("real_money", GREEN),
    10: ("ads", "#9B6BFF"),
}


def price_button(col):
    def draw(s):
        W, H = 320, 120
        s.rect(4, 12, W - 8, H - 14, dark(col, 0.55), rx=50)
        s.rect(4, 4, W - 8, H - 18, s.linear([(0, light(col, 0.4)), (0.55, col), (1, dark(col, 0.15))]), rx=46)
        s.rect(22, 12, W - 44, 34, s.linear([(0, WHITE, 0.55), (1, WHITE, 0.08)]), rx=17, sil=False)
        s.rect(34, 17, 48, 8, WHITE, rx=4, sil=False, opacity=0.6)
        s.rect(5.5, 5.5, W - 11, H - 21, "none", rx=44.5, sil=False, stroke=light(col, 0.55), stroke_width=3, stroke_opacity=0.6)
    return draw


# ---------------------------------------------------------------- flying effects (64 x 64)

def fx(kind):
    def draw(s):
        if kind == "soft":
            s.circle(32, 32, 32, s.glow(GOLD, 0.6), sil=False)
            coin(s, 32, 29, 20)
        elif kind == "hard":
            s.circle(32, 32, 32, s.glow(MAGENTA, 0.6), sil=False)
            gem(s, 32, 33, 40)
        elif kind == "experience":
            s.circle(32, 32, 32, s.glow(CYAN, 0.7), sil=False)
            # a glowing mutagen drop
            s.path("M32 10C40 22 48 30 48 39A16 16 0 0 1 16 39C16 30 24 22 32 10Z", s.body_fill(CYAN, 0.55, 0.25), stroke=dark(CYAN, 0.45), stroke_width=2.5)
            s.ellipse(26, 36, 4, 7, WHITE, sil=False, opacity=0.6, transform="rotate(20 26 36)")
            sparkle(s, 46, 16, 6)
        elif kind == "bubble":
            # a popping bubble: a burst of little lime bubbles around a spark
            s.circle(32, 32, 30, s.glow(light(LIME, 0.3), 0.35), sil=False)
            for i in range(8):
                a = math.radians(i * 45 + 10)
                r = 5.5 if i % 2 else 3.8
                d = 22 if i % 2 else 18
                bubble(s, 32 + d * math.cos(a), 32 + d * math.sin(a), r, col=LIME)
            for i in range(8):
                a = math.radians(i * 45 + 32)
                s.stroke("M%s %sL%s %s" % (f(32 + 8 * math.cos(a)), f(32 + 8 * math.sin(a)), f(32 + 13 * math.cos(a)), f(32 + 13 * math.sin(a))),
                         light(LIME, 0.6), 2.2, sil=False)
            sparkle(s, 32, 32, 9)
    return draw


def build():
    icon("Icons/soft_small", soft_small)
    icon("Icons/soft_big", soft_big)
    icon("Icons/soft_disabled", soft_disabled)
    icon("Icons/hard_small", hard_small)
    icon("Icons/hard_big", hard_big)
    icon("Icons/experience", experience)
    icon("Icons/ads", ads)
    icon("Icons/cards_small", cards_small)
    icon("Icons/creature_box", creature_box)
    icon("Icons/question", question)
    icon("Icons/income_x4", lambda s: income(s, "4", "#FF4D6A"))
    icon("Icons/income_x2", lambda s: income(s, "2", AMBER))
    icon("Icons/speed", speed)
    icon("Icons/power", power)
    icon("Icons/discount", discount)
    icon("Icons/card_global_bonus", card_global_bonus)
    icon("Icons/card_reward", card_reward)

    icon("Rewards/manufacture", reward_manufacture)
    icon("Rewards/resource", reward_resource)
    icon("Rewards/soft_money", reward_soft)
    icon("Rewards/experience_random", experience_random)
    icon("Rewards/hard_money", reward_hard)
    icon("Rewards/exchange", reward_exchange)
    icon("Rewards/cards_by_rarity", reward_cards_by_rarity)
    icon("Rewards/chest", reward_chest)
    icon("Rewards/experience", reward_experience)
    icon("Rewards/card", reward_card)

    icon("Rewind/rewind_1_bronze", rewind("#CD7F45", LIME, 1, False))
    icon("Rewind/rewind_2_silver", rewind("#C9D2E8", CYAN, 2, False))
    icon("Rewind/rewind_3_gold", rewind(GOLD, MAGENTA, 3, True))

    icon("Icons/Upgrades/upgrade_1_automatization", upgrade_badge(CYAN, sym_automation))
    icon("Icons/Upgrades/upgrade_2_exchange_boost", upgrade_badge(AMBER, sym_exchange))
    icon("Icons/Upgrades/upgrade_3_income", upgrade_badge(MAGENTA, sym_income))
    icon("Icons/Upgrades/upgrade_4_discount", upgrade_badge(LIME, sym_discount))
    icon("Icons/Upgrades/upgrade_5_all_automatization", upgrade_badge(CYAN, sym_automation, True))
    icon("Icons/Upgrades/upgrade_6_all_exchange_boost", upgrade_badge(AMBER, sym_exchange, True))
    icon("Icons/Upgrades/upgrade_7_all_discount", upgrade_badge(LIME, sym_discount, True))

    for lvl, name in ((1, "common"), (2, "rare"), (3, "epic"), (4, "legendary")):
        s = Svg(256, 320)
        rarity_frame(lvl)(s)
        OUT["Cards/Frames/rarity_%d_%s" % (lvl, name)] = s.render()

    icon("Icons/Slots/slot_0_soft_1", slot_soft_1)
    icon("Icons/Slots/slot_1_soft_2", slot_soft_2)
    icon("Icons/Slots/slot_2_spin", slot_spin)
    icon("Icons/Slots/slot_3_hard", slot_hard)
    icon("Icons/Slots/slot_4_creature_1", slot_creature(LIME, "happy"))
    icon("Icons/Slots/slot_5_creature_2", slot_creature(CYAN, "wink"))

    for t, (name, col) in BUTTONS.items():
        s = Svg(320, 120)
        price_button(col)(s)
        OUT["Resources/Buttons/button_%d_%s" % (t, name)] = s.render()

    for kind in ("soft", "hard", "experience", "bubble"):
        icon("Effects/fx_%s" % kind, fx(kind), size=64)
    return OUT


if __name__ == "__main__":
    for name, text in build().items():
        save(name, text)
    print(len(OUT), "sprites")

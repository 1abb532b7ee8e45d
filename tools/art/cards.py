"""Card portraits (256 x 320): a creature per card on a background coloured by the card's
upgrade kind, with a badge naming what it boosts. The rarity frame is drawn over it by the
screens."""
import math
from common import *
from motifs import *
from parts import *
from creatures import *
import manufactures
import resources_chests

W, H = 256, 320
CX, CY, R = 128, 164, 64

STAGE_BODY = {1: "spore", 2: "bubble", 3: "goo", 4: "microbe", 5: "cloud"}
STAGE_COLS = {
    1: [LIME, "#9DF25A", "#5EE07A", "#B7F03C", "#52E8A0", "#C8FF8A"],
    2: [CYAN, "#7FE8FF", "#3FB8FF", "#5FF0E0", "#8FC8FF", "#B0F4FF"],
    3: [MAGENTA, "#FF6FC0", "#E83F8F", "#FF7FA0", "#D04FC8", "#FF9FD0"],
    4: [AMBER, "#FFCB6B", "#FF9F3F", "#FFD23F", "#F0A050", "#FFC890"],
    5: [VIOLET, "#C7B0FF", "#9B7BF0", "#D0A0FF", "#6E5FB0", "#E0D0FF"],
}
# background top, bottom and pattern colour by CardUpgradeType
KIND_BG = {
    1: ("#2A7FC0", "#101A52", CYAN),
    2: ("#C9762A", "#4A1C12", GOLD),
    3: ("#B0307E", "#3A0E3E", MAGENTA),
    4: ("#2FA050", "#0E3A2A", LIME),
    5: ("#7A4AD8", "#1E0F4A", GOLD),
    6: ("#7A4AD8", "#1E0F4A", GOLD),
    7: ("#7A4AD8", "#1E0F4A", GOLD),
}


def background(s, kind):
    top, bottom, pat = KIND_BG[kind]
    s.rect(0, 0, W, H, s.linear([(0, top), (1, bottom)]), rx=26)
    # a soft spotlight behind the creature
    s.circle(CX, CY - 10, 130, s.radial([(0, light(top, 0.5), 0.8), (0.55, top, 0.35), (1, top, 0)], cx="50%", cy="50%", r="50%"), sil=False)
    if kind == 1:
        for r in (70, 96, 122):
            s.circle(CX, CY - 10, r, "none", sil=False, stroke=pat, stroke_width=2, stroke_opacity=0.16)
        for i in range(12):
            a = math.radians(i * 30)
            s.stroke("M%s %sL%s %s" % (f(CX + 104 * math.cos(a)), f(CY - 10 + 104 * math.sin(a)), f(CX + 114 * math.cos(a)), f(CY - 10 + 114 * math.sin(a))),
                     pat, 4, sil=False, stroke_opacity=0.25)
    elif kind == 2:
        for x, y, r in ((34, 52, 10), (220, 80, 8), (206, 36, 6), (40, 250, 7), (224, 230, 9), (60, 110, 5), (200, 150, 5)):
            s.circle(x, y, r, "none", sil=False, stroke=pat, stroke_width=2.5, stroke_opacity=0.3)
    elif kind == 3:
        for x, y in ((40, 80), (214, 60), (220, 200), (36, 210), (128, 36)):
            s.path("M%d %dl12 -12l12 12" % (x - 12, y), "none", sil=False, stroke=pat, stroke_width=4, stroke_opacity=0.3, stroke_linecap="round", stroke_linejoin="round")
            s.path("M%d %dl12 -12l12 12" % (x - 12, y + 12), "none", sil=False, stroke=pat, stroke_width=4, stroke_opacity=0.2, stroke_linecap="round", stroke_linejoin="round")
    elif kind == 4:
        for i in range(-4, 8):
            s.stroke("M%d 0L%d %d" % (i * 40, i * 40 + 200, H), pat, 10, sil=False, stroke_opacity=0.07, cap="butt")
    else:
        for i in range(16):
            a = math.radians(i * 22.5)
            s.path("M%s %sL%s %sL%s %sZ" % (f(CX), f(CY - 10), f(CX + 260 * math.cos(a - 0.07)), f(CY - 10 + 260 * math.sin(a - 0.07)),
                                             f(CX + 260 * math.cos(a + 0.07)), f(CY - 10 + 260 * math.sin(a + 0.07))), light(GOLD, 0.4), sil=False, opacity=0.22)
    # the floor the creature stands on
    s.ellipse(CX, CY + 74, 78, 14, "#05041A", sil=False, opacity=0.3)
    for x, y, r in ((30, 30, 3), (226, 110, 2.5), (44, 150, 2), (216, 270, 3), (64, 290, 2)):
        s.circle(x, y, r, WHITE, sil=False, opacity=0.5)


def badge_with(s, draw_icon, ring=WHITE):
    """A round badge at the bottom right with a 128-unit icon scaled into it."""
    bx, by, br = 198, 260, 32
    s.circle(bx, by, br + 4, "#05041A", sil=False, opacity=0.35)
    s.circle(bx, by, br + 2, ring, sil=False)
    s.circle(bx, by, br, s.radial([(0, "#2E2775"), (1, "#120E40")], cx="40%", cy="35%", r="70%"), sil=False)
    sc = br * 1.8 / 128
    s.raw('<g transform="translate(%s %s) scale(%s)">' % (f(bx - 64 * sc), f(by - 64 * sc), f(sc)), sil=False)
    draw_icon(s)
    s.raw("</g>", sil=False)


# ---------------------------------------------------------------- per-card decoration
# before(s, a, col) draws behind the creature, after(s, a, col) in front of it.

def anchors_only(kind):
    k = R / 30.0 * 1.2
    return Anchors(CX, CY, R, (CX, CY - R), CY - R * 0.1, k, (CX - R, CY + R * 0.3), (CX + R, CY + R * 0.3))


def card_101(s, a, col):  # stopwatch
    stopwatch_held(s, a.rhand[0] + 6, a.rhand[1] - 14, 1.7)
    hands(s, a, col)


def card_102(s, a, col):  # leaf cap, trowel
    hat_leaf(s, a.top[0], a.top[1] + 4, 58)
    trowel(s, a.rhand[0] + 2, a.rhand[1] - 6, 1.6)
    hands(s, a, col)


def card_103(s, a, col):  # old mushroom: cap hat, thread beard, lantern
    mushroom(s, a.top[0], a.top[1] + 22, 8, 46, col=dark(LIME, 0.15))
    beard(s, a)
    lantern(s, a.lhand[0] - 4, a.lhand[1] + 4, 1.5)
    hands(s, a, col)


def card_104_before(s, a, col):
    for sx in (-1, 1):
        for i in range(3):
            y = a.cy + 10 + i * 16
            s.stroke("M%s %sq%s %s %s %s" % (f(a.cx + sx * a.R * 0.7), f(y), f(sx * 24), f(-14), f(sx * 40), f(10)), dark(col, 0.35), 6)


def card_104(s, a, col):  # knitting glowing threads
    s.circle(a.cx, a.cy + a.R * 0.95, 18, s.glow(light(LIME, 0.3), 0.9), sil=False)
    s.circle(a.cx, a.cy + a.R * 0.95, 12, s.body_fill(light(LIME, 0.35)))
    for i in range(3):
        s.stroke("M%s %sq8 %s 16 0" % (f(a.cx - 11), f(a.cy + a.R * 0.95 - 6 + i * 6), f(-5 + i * 2)), dark(LIME, 0.2), 1.4, sil=False)
    for sx in (-1, 1):
        s.stroke("M%s %sL%s %s" % (f(a.cx + sx * 40), f(a.cy + 20), f(a.cx + sx * 8), f(a.cy + a.R * 0.9)), "#DDE3F7", 3)
    s.path("M%s %sQ%s %s %s %s" % (f(a.cx - 40), f(a.cy + 16), f(a.cx - 70), f(a.cy - 40), f(a.cx - 30), f(a.cy - 80)), "none", sil=False, stroke=light(LIME, 0.3), stroke_width=2.5, stroke_opacity=0.8)
    hands(s, a, col, lpos=(a.cx - 44, a.cy + 18), rpos=(a.cx + 44, a.cy + 18))


def card_105(s, a, col):  # choir: hymn sheet, notes
    hymn_sheet(s, a.cx, a.cy + a.R * 0.75, 1.6)
    music_note(s, a.cx + 78, a.cy - 60, 1.6)
    music_note(s, a.cx - 84, a.cy - 40, 1.3, col=light(LIME, 0.4))
    hands(s, a, col, lpos=(a.cx - 26, a.cy + a.R * 0.78), rpos=(a.cx + 26, a.cy + a.R * 0.78))


def card_106(s, a, col):  # astronaut gardener
    astronaut_helmet(s, a)
    watering_can(s, a.rhand[0] + 10, a.rhand[1] + 8, 1.3)
    hands(s, a, col)


def card_111(s, a, col):  # blowing bubbles
    for x, y, r in ((a.cx + 36, a.cy + 4, 9), (a.cx + 62, a.cy - 16, 14), (a.cx + 88, a.cy - 50, 18), (a.cx + 70, a.cy - 90, 10)):
        bubble(s, x, y, r)
    hands(s, a, col)


def card_112_before(s, a, col):
    # the fountain rim the sprite sits on
    s.path("M%s %sQ%s %s %s %sV%sH%sZ" % (f(a.cx - 100), f(a.cy + 60), f(a.cx), f(a.cy + 44), f(a.cx + 100), f(a.cy + 60), f(a.cy + 96), f(a.cx - 100)),
           s.linear([(0, "#B5ACEF"), (1, "#5A4FA8")]))
    s.ellipse(a.cx, a.cy + 56, 100, 12, s.vfill(light(CYAN, 0.4), 0.3, 0.1), sil=False)


def card_112(s, a, col):
    # water-drop hair
    goo_drop(s, a.top[0], a.top[1] + 8, 14, col=light(CYAN, 0.2))
    for x, y in ((a.cx - 80, a.cy - 30), (a.cx + 84, a.cy - 50)):
        goo_drop(s, x, y, 6, col=light(CYAN, 0.3))
    hands(s, a, col, lpos=(a.cx - 58, a.cy + 44), rpos=(a.cx + 58, a.cy + 44))


def card_113(s, a, col):  # hard hat, clipboard
    hat_hard(s, a.top[0], a.top[1] + 12, 70)
    clipboard(s, a.lhand[0] + 2, a.lhand[1] - 8, 1.7)
    hands(s, a, col)


def card_114_before(s, a, col):
    for x, y, r in ((a.cx - 50, a.cy + 92, 14), (a.cx - 16, a.cy + 100, 12), (a.cx + 20, a.cy + 98, 14), (a.cx + 56, a.cy + 92, 12), (a.cx - 86, a.cy + 82, 9), (a.cx - 4, a.cy + 118, 10), (a.cx + 40, a.cy + 116, 8)):
        bubble(s, x, y, r)


def card_114(s, a, col):  # surfing a fizz jet
    by = a.cy + a.R * 0.98
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(a.cx - 92), f(by + 4), f(a.cx - 60), f(by - 16), f(a.cx), f(by - 14),
                                                      f(a.cx + 80), f(by - 14), f(a.cx + 98), f(by - 2), f(a.cx), f(by + 18), f(a.cx - 92), f(by + 4)),
           s.linear([(0, GOLD), (1, "#FF8A3D")], x2="100%", y2="0%"), stroke=dark("#FF8A3D", 0.45), stroke_width=3)
    s.stroke("M%s %sQ%s %s %s %s" % (f(a.cx - 70), f(by - 2), f(a.cx), f(by - 10), f(a.cx + 76), f(by - 6)), WHITE, 3, sil=False, stroke_opacity=0.6)
    s.stroke("M%s %sH%s" % (f(a.cx - 40), f(by + 4), f(a.cx + 40)), RED, 5, sil=False, stroke_opacity=0.8)
    hands(s, a, col, lpos=(a.cx - 70, a.cy - 10), rpos=(a.cx + 70, a.cy + 6))


def card_115_before(s, a, col):
    s.path("M%s %sL%s %sH%sL%s %sZ" % (f(a.cx - 50), f(a.cy + 96), f(a.cx - 36), f(a.cy + 72), f(a.cx + 36), f(a.cx + 50), f(a.cy + 96)), s.vfill("#A9B4D8", 0.3, 0.35))


def card_115(s, a, col):  # dino bubble in an orb
    for i, (dx, dy) in enumerate(((-22, -54), (0, -62), (22, -54))):
        s.polygon([(a.cx + dx - 9, a.cy + dy + 8), (a.cx + dx, a.cy + dy - 10), (a.cx + dx + 9, a.cy + dy + 8)], s.vfill(GREEN, 0.4, 0.3))
    s.circle(a.cx, a.cy, a.R * 1.3, "#DDF6FF", sil=False, fill_opacity=0.14, stroke="#EAF8FF", stroke_width=4)
    s.stroke("M%s %sA%s %s 0 0 1 %s %s" % (f(a.cx - a.R * 1.05), f(a.cy - a.R * 0.4), f(a.R * 1.2), f(a.R * 1.2), f(a.cx - a.R * 0.4), f(a.cy - a.R * 1.15)), WHITE, 5, sil=False, stroke_opacity=0.7)


def card_116(s, a, col):  # swirly, starry eyes
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (f(a.cx - 30), f(a.cy + 30), f(a.cx), f(a.cy + 50), f(a.cx + 30), f(a.cy + 26), f(a.cx + 44), f(a.cy + 6), f(a.cx + 30), f(a.cy - 6)),
           "none", sil=False, stroke=WHITE, stroke_width=4, stroke_opacity=0.6, stroke_linecap="round")
    for x, y, r in ((a.cx - 86, a.cy - 70, 9), (a.cx + 90, a.cy - 80, 7), (a.cx + 84, a.cy + 30, 6), (a.cx - 80, a.cy + 40, 5)):
        s.polygon(star5(x, y, r), s.vfill(GOLD, 0.5, 0.2), sil=False)
    hands(s, a, col)


def card_121(s, a, col):  # drippy goolet
    for x, y, r in ((a.cx - 86, a.cy + 40, 8), (a.cx + 84, a.cy + 20, 10), (a.cx + 70, a.cy - 80, 6)):
        goo_drop(s, x, y, r, col=col)


def card_122_before(s, a, col):
    spoon(s, a.cx + 40, a.cy + 10, 1.6, rot=28)


def card_122(s, a, col):  # stirring a vat
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(a.cx - 84), f(a.cy + 40), f(a.cx - 80), f(a.cy + 104), f(a.cx), f(a.cy + 106),
                                            f(a.cx + 80), f(a.cy + 104), f(a.cx + 84), f(a.cy + 40)), s.linear([(0, "#C3CBE8"), (1, "#5A6494")], x2="100%", y2="0%"))
    s.ellipse(a.cx, a.cy + 42, 84, 14, "#5A6494")
    s.ellipse(a.cx, a.cy + 43, 78, 10, s.radial([(0, light(MAGENTA, 0.5)), (1, MAGENTA)], cx="50%", cy="50%", r="50%"), sil=False)
    for x, y, r in ((a.cx - 40, a.cy + 36, 7), (a.cx + 50, a.cy + 34, 5)):
        ball(s, x, y, r, MAGENTA)
    hands(s, a, col, lpos=(a.cx + 30, a.cy + 24), rpos=(a.cx + 58, a.cy - 6))


def card_123(s, a, col):  # plumber: cap, wrench
    hat_cap(s, a.top[0], a.top[1] + 14, 76, col=RED)
    wrench(s, a.rhand[0] + 8, a.rhand[1] - 10, 1.8)
    hands(s, a, col)


def card_124(s, a, col):  # goggles, pink glow
    s.circle(a.cx, a.cy, a.R * 1.5, s.glow(MAGENTA, 0.35), sil=False)
    goggles(s, a, col=LIME)
    hands(s, a, col)


def card_125(s, a, col):
    volcano_hat(s, a.top[0], a.top[1] + 10, 76)
    hands(s, a, col)


def card_126(s, a, col):
    crown_of_bubbles(s, a.top[0], a.top[1] + 4, 78)
    hands(s, a, col)


def card_131(s, a, col):  # running with a petri dish shield
    for i, y in enumerate((a.cy - 20, a.cy + 6, a.cy + 32)):
        s.stroke("M%s %sH%s" % (f(a.cx - 112 + i * 6), f(y), f(a.cx - 82)), WHITE, 5, sil=False, stroke_opacity=0.5)
    s.ellipse(a.cx + 62, a.cy + 18, 22, 44, "#DDF6FF", fill_opacity=0.35, stroke="#EAF8FF", stroke_width=4)
    s.ellipse(a.cx + 62, a.cy + 18, 15, 34, AMBER, sil=False, opacity=0.35)
    hands(s, a, col, rpos=(a.cx + 56, a.cy + 26))


def card_132(s, a, col):  # bonnet, pram
    hat_bonnet(s, a.top[0], a.top[1] + 18, 86)
    px, py = a.cx + 80, a.cy + 58
    s.path("M%s %sA%s %s 0 0 0 %s %sZ" % (f(px - 26), f(py - 10), f(26), f(22), f(px + 26), f(py - 10)), s.vfill("#FFC2E1", 0.3, 0.3), stroke=dark("#FFC2E1", 0.4), stroke_width=2)
    s.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(px - 26), f(py - 10), f(20), f(22), f(px + 6), f(py - 30)), s.vfill(MAGENTA, 0.3, 0.3))
    for dx in (-16, 16):
        s.circle(px + dx, py + 14, 7, "#3D3570", stroke=WHITE, stroke_width=2)
    s.stroke("M%s %sL%s %s" % (f(px - 26), f(py - 10), f(px - 40), f(py - 26)), "#3D3570", 3)
    hands(s, a, col, rpos=(px - 40, py - 26))


def card_133(s, a, col):  # professor
    hat_mortarboard(s, a.top[0], a.top[1] + 18, 80)
    glasses(s, a)
    pointer_stick(s, a.rhand[0] + 4, a.rhand[1] + 4, 1.5, rot=30)
    hands(s, a, col)


def card_134_pair(s, col):
    # two identical microbes high-fiving
    for sx in (-1, 1):
        x = CX + sx * 48
        microbe(s, x, CY + 10, 40, 34, col=col, mood=None, k=40 / 30.0)
        face(s, x, CY + 4, 1.25, mood="happy", look=(sx * -0.8, 0))
    s.circle(CX, CY - 46, 11, s.body_fill(col), stroke=dark(col, 0.35), stroke_width=2)
    s.circle(CX + 2, CY - 50, 11, s.body_fill(col), stroke=dark(col, 0.35), stroke_width=2)
    for x, y, r in ((CX - 22, CY - 72, 6), (CX + 24, CY - 74, 7), (CX, CY - 84, 5)):
        sparkle(s, x, y, r)


def card_135(s, a, col):  # dome keeper
    watering_can(s, a.rhand[0] + 10, a.rhand[1] + 6, 1.3)
    hands(s, a, col)
    for x, h in ((a.cx - 70, 30), (a.cx + 96, 22)):
        s.rect(x - 2, a.cy + 70 - h, 4, h, "#6E3F1C", sil=False)
        ball(s, x, a.cy + 62 - h, 12, GREEN, shine=False, sil=False)
    glass_dome(s, a.cx, a.cy + 72, 116)


def card_136(s, a, col):  # mayor
    hat_top(s, a.top[0], a.top[1] + 10, 70)
    gold_chain(s, a)
    hands(s, a, col)


def card_141(s, a, col):  # waving a feather
    feather(s, a.rhand[0] + 10, a.rhand[1] - 6, 1.6, rot=25, col=light(VIOLET, 0.2))
    for d in ("M206 90q10 10 4 24", "M216 80q14 14 6 32"):
        s.stroke(d, WHITE, 3, sil=False, stroke_opacity=0.6)
    hands(s, a, col)


def card_142(s, a, col):
    paper_fan(s, a.rhand[0] + 4, a.rhand[1] - 4, 1.6, col=MAGENTA)
    hands(s, a, col)


def card_143(s, a, col):  # scout hat, big nose
    hat_scout(s, a.top[0] + 6, a.top[1] + 16, 92)
    nose(s, a.cx, a.face_y + 10 * a.k, 12, bridge=False)
    hands(s, a, col)


def card_144_before(s, a, col):
    # the cannon the creature sits in
    tr = "rotate(-20 %s %s)" % (f(a.cx), f(a.cy + 60))
    s.rect(a.cx - 86, a.cy + 20, 172, 70, s.linear([(0, "#6A5CA8"), (1, "#2A2466")]), rx=30, transform=tr)


def card_144(s, a, col):
    tr = "rotate(-20 %s %s)" % (f(a.cx), f(a.cy + 60))
    s.rect(a.cx - 90, a.cy + 38, 180, 56, s.linear([(0, "#7A6CC0"), (1, "#2A2466")]), rx=24, transform=tr)
    s.rect(a.cx - 80, a.cy + 44, 140, 8, WHITE, rx=4, sil=False, opacity=0.3, transform=tr)
    for x in (a.cx - 50, a.cx + 40):
        s.circle(x, a.cy + 100, 20, "#6E3F1C")
        s.circle(x, a.cy + 100, 16, s.body_fill("#C98A4B", 0.4, 0.25), sil=False)
        s.circle(x, a.cy + 100, 5, "#6E3F1C", sil=False)
    hands(s, a, col, lpos=(a.cx - 52, a.cy + 26), rpos=(a.cx + 50, a.cy + 2))


def card_145(s, a, col):  # grumpy storm cloud, red nose
    nose(s, a.cx, a.face_y + 12 * a.k, 13, col=RED, bridge=False)
    for x0 in (a.cx - 50, a.cx + 40):
        P = [(x0, a.cy + 70), (x0 - 8, a.cy + 90), (x0 + 6, a.cy + 92), (x0 - 4, a.cy + 116)]
        s.stroke("M" + "L".join("%s %s" % (f(x), f(y)) for x, y in P), dark(GOLD, 0.4), 8)
        s.stroke("M" + "L".join("%s %s" % (f(x), f(y)) for x, y in P), GOLD, 4, sil=False)


def card_146_before(s, a, col):
    for x, y, r in ((a.cx - 96, a.cy + 96, 16), (a.cx - 60, a.cy + 84, 22), (a.cx - 16, a.cy + 80, 26), (a.cx + 30, a.cy + 84, 22), (a.cx + 74, a.cy + 90, 18)):
        puff(s, x, y, r, light(VIOLET, 0.35), n=4)
    s.circle(a.cx + 96, a.cy + 84, 16, s.glow(WHITE, 0.8), sil=False)
    ball(s, a.cx + 96, a.cy + 84, 12, "#EDE6FF")


def card_146(s, a, col):
    hands(s, a, col)
    for x, y, r in ((40, 60, 8), (216, 64, 6), (200, 124, 5)):
        sparkle(s, x, y, r)


def card_21_before(s, a, col):
    # a market stall: awning and counter
    for i in range(6):
        s.path("M%s 44H%sV%sQ%s %s %s %sZ" % (f(20 + i * 36), f(56 + i * 36), f(74), f(38 + i * 36), f(92), f(20 + i * 36), f(74)),
               (RED if i % 2 == 0 else "#F7F2FF"), sil=False)
    s.rect(16, 36, 224, 12, "#8A5226", rx=6, sil=False)


def card_21(s, a, col):
    s.rect(20, a.cy + 54, 216, 44, s.vfill("#C98A4B", 0.3, 0.35), rx=6)
    s.rect(20, a.cy + 54, 216, 8, "#E0A665", rx=4, sil=False)
    scale_of_coins(s, a.cx + 70, a.cy + 52, 1.4)
    hands(s, a, col, lpos=(a.cx - 50, a.cy + 50), rpos=(a.cx + 40, a.cy + 50))


def card_22(s, a, col):  # bow tie, ticker tape
    bow_tie(s, a.cx, a.cy + a.R * 0.62, 34)
    ticker_tape(s, a.rhand[0] - 4, a.rhand[1] - 6, 1.5)
    hands(s, a, col)


def card_23_before(s, a, col):
    jars_backpack(s, a, col)


def card_23(s, a, col):
    s.stroke("M%s %sQ%s %s %s %s" % (f(a.cx + 20), f(a.cy - 56), f(a.cx + 40), f(a.cy - 10), f(a.cx + 40), f(a.cy + 30)), "#6E3F1C", 6)
    hands(s, a, col)


def card_24_before(s, a, col):
    for dx, dy in ((-50, 86), (44, 90), (0, 96), (-20, 78), (24, 80), (0, 66)):
        coin(s, a.cx + dx, a.cy + dy, 26, tilt=0.42, emblem=False)


def card_24(s, a, col):
    monocle(s, a)
    hat_top(s, a.top[0], a.top[1] + 12, 60, col="#1A1452")
    hands(s, a, col)


def card_25(s, a, col):
    sunglasses(s, a)
    ticket(s, a.rhand[0] + 20, a.rhand[1] - 14, 1.6, rot=-20)
    ticket(s, a.rhand[0] + 34, a.rhand[1] + 6, 1.4, rot=10, col=CYAN)
    hands(s, a, col)


def card_31(s, a, col):  # lifting a dumbbell over its head
    dumbbell(s, a.cx, a.top[0] * 0 + a.cy - a.R * 1.35, 1.7)
    for sx in (-1, 1):
        s.stroke("M%s %sQ%s %s %s %s" % (f(a.cx + sx * a.R * 0.8), f(a.cy - 10), f(a.cx + sx * a.R * 1.15), f(a.cy - 40), f(a.cx + sx * 40), f(a.cy - a.R * 1.3)),
                 dark(col, 0.35), 14)
        s.stroke("M%s %sQ%s %s %s %s" % (f(a.cx + sx * a.R * 0.8), f(a.cy - 10), f(a.cx + sx * a.R * 1.15), f(a.cy - 40), f(a.cx + sx * 40), f(a.cy - a.R * 1.3)),
                 col, 9, sil=False)
    hands(s, a, col, lpos=(a.cx - 40, a.cy - a.R * 1.35), rpos=(a.cx + 40, a.cy - a.R * 1.35))


def flex_arms(s, a, col, big=1.0):
    for sx in (-1, 1):
        bx, by = a.cx + sx * a.R * 1.15, a.cy - a.R * 0.15
        s.ellipse(bx, by + 16, 16 * big, 22 * big, s.body_fill(col, 0.45, 0.3), stroke=dark(col, 0.35), stroke_width=2.4, transform="rotate(%d %s %s)" % (sx * 20, f(bx), f(by + 16)))
        s.ellipse(bx + sx * 2, by - 14 * big, 14 * big, 17 * big, s.body_fill(col, 0.45, 0.3), stroke=dark(col, 0.35), stroke_width=2.4)
        s.ellipse(bx - sx * 3, by - 20 * big, 5 * big, 3 * big, WHITE, sil=False, opacity=0.5)


def card_32(s, a, col):
    flex_arms(s, a, light(col, 0.3))
    for x, y, r in ((a.cx + 86, a.cy - 84, 12), (a.cx - 90, a.cy - 70, 8)):
        sparkle(s, x, y, r)


def card_33_before(s, a, col):
    cape(s, a, col=RED)


def card_33(s, a, col):
    mask(s, a, col=VIOLET)
    hands(s, a, col, lpos=(a.cx - 66, a.cy + 6), rpos=(a.cx + 66, a.cy + 6))


def card_34(s, a, col):
    flex_arms(s, a, col, big=1.3)


def card_35(s, a, col):  # sneezing a lightning bolt
    lightning(s, a.cx + 78, a.cy + 10, 1.2, col=GOLD)
    for x, y, r in ((a.cx + 56, a.cy + 30, 4), (a.cx + 64, a.cy - 10, 3)):
        s.circle(x, y, r, light(CYAN, 0.5), sil=False)


def card_41(s, a, col):
    price_tag(s, a.rhand[0] + 16, a.rhand[1] - 16, 0.9, col=GOLD, rot=-15, glyph_txt="-")
    hands(s, a, col)


def card_42(s, a, col):
    shopping_bag(s, a.lhand[0] - 6, a.lhand[1] + 8, 1.8)
    coupon(s, a.rhand[0] + 12, a.rhand[1] - 12, 1.4)
    hands(s, a, col)


def card_43(s, a, col):
    coupon(s, a.cx + 4, a.cy + a.R * 0.9, 1.8, rot=-6)
    scissors(s, a.rhand[0] - 10, a.rhand[1] + 24, 1.5, rot=160)
    hands(s, a, col, rpos=(a.rhand[0] - 12, a.rhand[1] + 24))


def card_44(s, a, col):
    s.raw('<g transform="rotate(-8 %s %s)">' % (f(a.top[0]), f(a.top[1])), sil=False)
    coin(s, a.top[0], a.top[1] - 22, 30, emblem=False)
    s.raw("</g>", sil=False)
    hands(s, a, col, lpos=(a.cx - 74, a.cy - 20), rpos=(a.cx + 74, a.cy - 30))


def card_45(s, a, col):
    percent_sign(s, a.rhand[0] + 14, a.rhand[1] - 22, 1.8)
    hands(s, a, col)


def card_51_before(s, a, col):
    s.circle(a.cx, a.cy, a.R * 1.7, s.glow(GOLD, 0.6), sil=False)
    cape(s, a, col="#9B2FB0", clocks=True)


def card_51(s, a, col):
    crown(s, a.top[0], a.top[1] - 10, 62)
    hands(s, a, col)
    for x, y, r in ((40, 70, 10), (214, 60, 8), (220, 180, 6)):
        sparkle(s, x, y, r)


def card_61(s, a, col):
    for x, y, r in ((a.cx - 80, a.cy - 70, 12), (a.cx + 82, a.cy - 60, 9), (a.cx + 76, a.cy + 40, 7), (a.cx - 84, a.cy + 30, 6)):
        sparkle(s, x, y, r)
    hands(s, a, col)


def card_71(s, a, col):
    beard(s, a, col="#F4F1FF")
    abacus(s, a.lhand[0] + 12, a.lhand[1] + 14, 1.5)
    price_tag(s, a.rhand[0] + 14, a.rhand[1] - 10, 0.75, col=LIME, rot=20, glyph_txt="%")
    hands(s, a, col)


# id: (upgrade kind, stage, tier or None, body override, colour override, mood, eyes, before, after)
def card_table():
    t = {}
    auto_after = {101: card_101, 102: card_102, 103: card_103, 104: card_104, 105: card_105, 106: card_106,
                  111: card_111, 112: card_112, 113: card_113, 114: card_114, 115: card_115, 116: card_116,
                  121: card_121, 122: card_122, 123: card_123, 124: card_124, 125: card_125, 126: card_126,
                  131: card_131, 132: card_132, 133: card_133, 134: None, 135: card_135, 136: card_136,
                  141: card_141, 142: card_142, 143: card_143, 144: card_144, 145: card_145, 146: card_146}
    befores = {104: card_104_before, 112: card_112_before, 114: card_114_before, 115: card_115_before, 122: card_122_before,
               144: card_144_before, 146: card_146_before, 21: card_21_before, 23: card_23_before, 24: card_24_before,
               33: card_33_before, 51: card_51_before}
    moods = {105: "o", 111: "o", 114: "grin", 116: None, 121: "happy", 124: "smirk", 131: "grin", 132: "closed", 133: "smirk",
             141: "wink", 143: "o", 145: "grumpy", 24: "smirk", 25: "grin", 31: "grin", 32: "wink", 33: "grin", 34: "grin",
             35: "o", 43: "smirk", 44: "o", 51: "closed", 61: None, 71: "smirk", 103: "closed", 122: "happy", 144: "grin"}
    eyes = {116: "stars", 61: "coins"}
    for cid, fn in auto_after.items():
        m = cid - 100
        stage, tier = (m - 1) // 10 + 1, (m - 1) % 10 + 1
        col = STAGE_COLS[stage][tier - 1]
        if cid == 145:
            col = "#6E5FB0"
        t[cid] = dict(kind=1, stage=stage, manufacture=m, body=STAGE_BODY[stage], col=col, mood=moods.get(cid, "happy"),
                      eyes=eyes.get(cid), before=befores.get(cid), after=fn)
    stage_after = {21: card_21, 22: card_22, 23: card_23, 24: card_24, 25: card_25,
                   31: card_31, 32: card_32, 33: card_33, 34: card_34, 35: card_35,
                   41: card_41, 42: card_42, 43: card_43, 44: card_44, 45: card_45}
    for cid, fn in stage_after.items():
        kind, stage = cid // 10, cid % 10
        t[cid] = dict(kind=kind, stage=stage, manufacture=None, body=STAGE_BODY[stage], col=STAGE_COLS[stage][0],
                      mood=moods.get(cid, "happy"), eyes=eyes.get(cid), before=befores.get(cid), after=fn)
    t[51] = dict(kind=5, stage=None, manufacture=None, body="spore", col="#C8FF6A", mood=moods[51], eyes=None, before=befores[51], after=card_51)
    t[61] = dict(kind=6, stage=None, manufacture=None, body="microbe", col=GOLD, mood=None, eyes="coins", before=None, after=card_61)
    t[71] = dict(kind=7, stage=None, manufacture=None, body="cloud", col="#D8C8FF", mood=moods[71], eyes=None, before=None, after=card_71)
    return t


def draw_card(cid, row):
    s = Svg(W, H)
    background(s, row["kind"])
    if cid == 134:
        card_134_pair(s, row["col"])
    else:
        pre = anchors_only(row["body"])
        if row["before"]:
            row["before"](s, pre, row["col"])
        a = creature(s, row["body"], CX, CY, R, row["col"], mood=row["mood"] or "happy", eyes=row["eyes"],
                     face_on=True)
        if row["after"]:
            row["after"](s, a, row["col"])
    # what the card boosts
    if row["manufacture"]:
        badge_with(s, manufactures.MANUFACTURES[row["manufacture"]])
    elif row["stage"]:
        badge_with(s, resources_chests.RESOURCES[row["stage"]])
    else:
        badge_with(s, lambda s2: (mini_planet(s2, 64, 66, 30, col=LIME), crown(s2, 64, 26, 40)), ring=GOLD)
    return s.render()


def build(ids=None):
    out = {}
    for cid, row in card_table().items():
        if ids is not None and cid not in ids:
            continue
        out["Cards/card_%d" % cid] = draw_card(cid, row)
    return out


if __name__ == "__main__":
    out = build()
    for name, text in out.items():
        save(name, text)
    print(len(out), "sprites")

"""Preview only (not shipped): each card with its rarity frame on top, into /tmp/composite."""
import json, os
import cards, icons
from common import Svg
os.makedirs("/tmp/composite", exist_ok=True)
rar = {c["id"]: c["rarity"] for c in json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Data", "Cards.json")))["cards"]}
table = cards.card_table()
for cid, row in table.items():
    s = Svg(256, 320)
    text = cards.draw_card(cid, row)
    f = Svg(256, 320, prefix="fr")
    icons.rarity_frame(rar[cid])(f)
    body = text.replace("</svg>\n", "")
    fr = f.render().split("\n", 1)[1]  # drop the frame's <svg> line
    open("/tmp/composite/card_%d.svg" % cid, "w").write(body + fr)

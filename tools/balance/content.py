"""Names, themes and sprite notes of the game's content (developer aid for generate.py).

Theme: a friendly contagion spreads over cartoon planets. Every manufacture, stage resource,
card, chest, offer and planet has a localization key (lowercase snake_case, prefixed by its
kind and numbered by its id) with an English text and a one-line picture description.
"""

# Planets are chapters of planet levels: one planet save climbs levels 1 to 99 and the map
# shows the planet of the current level.
PLANETS = [
    # id, first level, last level, English name, look
    (1, 1, 10, "Blubbo", "a round ocean world in bright blues, puddles and wave swirls, a few bubbly islands"),
    (2, 11, 20, "Crumbleon", "a warm amber desert world with biscuit-like canyons and soft dunes"),
    (3, 21, 99, "Lavendrix", "a violet crystal world with glowing lilac spires and a thin ring"),
]

# Stage resources 1..5: what each stage of a planet level produces.
STAGE_RESOURCES = [
    (1, "Spores", "a little cluster of three round lime-green spores with tiny happy faces"),
    (2, "Fizz Bubbles", "two shiny cyan soap bubbles, one big and one small, with highlights"),
    (3, "Glow Goo", "a wobbly drop of glowing magenta goo with a shine spot"),
    (4, "Giggle Microbes", "a cheerful amber microbe with little cilia and a wide grin"),
    (5, "Sneeze Clouds", "a puffy pale-violet cloud with sparkles, mid-sneeze"),
]

# Manufactures: id = 10 x (stage - 1) + tier. Tier 1 produces the stage resource, every
# higher tier produces the tier below it.
MANUFACTURES = {
    1: ("Spore Puffer", "a round lime puffball mushroom puffing a little spore cloud from its top"),
    2: ("Puffer Patch", "a mound of dark soil with three small puffballs sprouting"),
    3: ("Mushroom Grove", "a cluster of tall spotted mushrooms with lime caps"),
    4: ("Mycelium Web", "a glowing lime net of threads with mushroom knots at the crossings"),
    5: ("Spore Cathedral", "a tall mushroom tower with round windows and a spore-puffing spire"),
    6: ("Moon Mushroom Garden", "a tiny moon covered in lime mushrooms, drifting on a dotted orbit"),
    11: ("Bubble Blower", "a cute bubble wand with a cyan bubble forming in its ring"),
    12: ("Soap Fountain", "a little fountain bowl overflowing with cyan foam and bubbles"),
    13: ("Foam Factory", "a small factory with round chimneys puffing bubbles instead of smoke"),
    14: ("Fizz Geyser", "a rocky vent shooting a column of fizzy cyan bubbles"),
    15: ("Bubble Reactor", "a glass sphere on a base, full of swirling bubbles and a glowing core"),
    16: ("Froth Nebula", "a swirl of cyan and white froth shaped like a small galaxy"),
    21: ("Goo Dripper", "a drip pipe with a fat magenta goo drop hanging from it"),
    22: ("Slime Vat", "a round vat bubbling with glowing magenta slime"),
    23: ("Ooze Pipeline", "bent pipes with gauges, goo visible in a glass section"),
    24: ("Gloop Refinery", "tanks and a tall column with goo levels, a pink glow at the joints"),
    25: ("Goo Volcano", "a cone-shaped volcano erupting glowing magenta goo"),
    26: ("Jelly Ocean", "a wavy dome of wobbly magenta jelly with little bubbles inside"),
    31: ("Petri Dish", "a flat glass dish with a few amber microbes wriggling in it"),
    32: ("Microbe Nursery", "a rack of tiny glass cradles, each with a sleeping amber microbe"),
    33: ("Germ Academy", "a small school building with a microbe-shaped flag and a bell"),
    34: ("Cloning Lab", "a lab bench with two glass pods holding identical microbes"),
    35: ("Bio Dome", "a glass dome over a little green park full of microbes"),
    36: ("Microbe Metropolis", "a skyline of round towers with microbe windows and lights"),
    41: ("Tickle Feather", "a fluffy violet feather with motion lines, ready to tickle"),
    42: ("Pollen Fan", "a spinning fan blowing a golden pollen swirl"),
    43: ("Sniffle Tower", "a tall tower topped with a giant cartoon nose"),
    44: ("Achoo Cannon", "a small cannon shooting a puff of sneeze cloud"),
    45: ("Storm Nose", "a dark cloud with a big nose and little lightning sparks"),
    46: ("Sneeze Comet", "a comet with a fluffy violet cloud tail"),
}

# Cards are the little creatures that help the contagion. Automation card of manufacture m:
# id 100 + m. Stage cards: id = 10 x upgrade type + stage. All-items cards: 51, 61, 71.
CARD_NAMES = {
    101: ("Puffy the Sporeling", "a tiny lime spore creature with a stopwatch"),
    102: ("Patch Sprout", "a sprout creature with a leaf cap, holding a little trowel"),
    103: ("Grove Keeper", "an old mushroom creature with a beard of threads and a lantern"),
    104: ("Web Weaver", "a lime spider-like fungus creature knitting glowing threads"),
    105: ("Choir Cap", "a mushroom singer with its mouth open in an O, holding a hymn sheet"),
    106: ("Moon Gardener", "a mushroom astronaut with a watering can and a helmet"),
    111: ("Blowy Bubblet", "a round cyan bubble creature blowing more bubbles"),
    112: ("Fountain Sprite", "a water-drop sprite sitting on a fountain rim"),
    113: ("Foam Foreman", "a foam creature with a hard hat and a clipboard"),
    114: ("Geyser Gus", "a bubbly creature riding a jet of fizz like a surfer"),
    115: ("Reactor Rex", "a small cyan dinosaur-shaped bubble inside a glass orb"),
    116: ("Nebula Nell", "a swirly froth creature with starry eyes"),
    121: ("Drippy Goolet", "a small magenta goo drop creature with a happy face"),
    122: ("Vat Stirrer", "a goo creature stirring a vat with a long spoon"),
    123: ("Pipe Plumber", "a goo creature with a wrench and a cap"),
    124: ("Refinery Rita", "a tall goo creature with goggles and a pink glow"),
    125: ("Volcano Vic", "a goo creature wearing a tiny volcano as a hat"),
    126: ("Jelly Jules", "a wobbly jelly creature with a crown of bubbles"),
    131: ("Dish Dasher", "an amber microbe running with a petri dish like a shield"),
    132: ("Nursery Nanny", "a microbe with a bonnet pushing a tiny pram"),
    133: ("Professor Germ", "a microbe with glasses, a mortarboard and a pointer"),
    134: ("Clone Twins", "two identical amber microbes high-fiving"),
    135: ("Dome Keeper", "a microbe gardener with a watering can under a glass dome"),
    136: ("Mayor Microbe", "a microbe with a top hat and a golden chain"),
    141: ("Feather Flick", "a violet cloud creature waving a feather"),
    142: ("Fan Fanny", "a cloud creature holding a paper fan"),
    143: ("Sniffle Scout", "a cloud creature with a scout hat and a big nose"),
    144: ("Cannon Kid", "a small cloud creature inside a cannon, ready to launch"),
    145: ("Storm Snoot", "a grumpy-cute storm cloud with a big red nose"),
    146: ("Comet Chaser", "a cloud creature surfing a comet tail"),
    21: ("Spore Trader", "a spore creature behind a market stall with a coin scale"),
    22: ("Bubble Broker", "a bubble creature with a bow tie and a ticker tape"),
    23: ("Goo Merchant", "a goo creature with a backpack full of jars"),
    24: ("Microbe Banker", "a microbe with a monocle sitting on a coin pile"),
    25: ("Cloud Dealer", "a cloud creature with sunglasses handing out tickets"),
    31: ("Mighty Spore", "a muscular spore creature lifting a dumbbell"),
    32: ("Mega Bubble", "a huge bubble creature flexing, with a star sparkle"),
    33: ("Super Goo", "a goo creature with a cape and a mask"),
    34: ("Muscle Microbe", "a microbe with big arms doing a pose"),
    35: ("Thunder Sneeze", "a cloud creature sneezing a lightning bolt"),
    41: ("Thrifty Spore", "a spore creature holding a price tag with a minus sign"),
    42: ("Bargain Bubble", "a bubble creature with a shopping bag and a coupon"),
    43: ("Coupon Goo", "a goo creature cutting a coupon with scissors"),
    44: ("Penny Microbe", "a microbe balancing a big copper coin"),
    45: ("Sale Cloud", "a cloud creature with a SALE-style sign made of a percent symbol"),
    51: ("Queen Contagion", "a regal creature with a crown and a cape of tiny clocks, glowing gold"),
    61: ("Golden Germ", "a shiny golden microbe with coin eyes and sparkles"),
    71: ("Grand Haggler", "a wise old creature with a long beard, an abacus and a price tag"),
}

CHESTS = {
    1: ("Petri Box", "a small round glass petri box with a lime lid and a few cards peeking out"),
    2: ("Culture Crate", "a wooden lab crate with cyan bands and a bubbling flask emblem"),
    3: ("Bio Vault", "a sturdy magenta vault with a round porthole and glowing rivets"),
    4: ("Legend Capsule", "a gold and violet capsule with a starburst glow"),
    5: ("Free Sample", "a little gift jar with a ribbon and a lime sample tag"),
    6: ("Level Prize Pod", "a seed pod split open with a golden glow and stars"),
    7: ("Starter Kit", "a lunchbox-style lab kit with a spore sticker"),
    8: ("Mission Parcel", "a parcel wrapped in lab tape with a checkmark stamp"),
    9: ("Planet Trophy Pod", "a pod shaped like a small planet on a trophy base"),
    10: ("Explorer Kit", "a backpack kit with a compass and a bubble flask"),
}

RARITIES = [
    (1, "Common", "a plain white rounded card frame"),
    (2, "Rare", "a yellow card frame with small corner gems"),
    (3, "Epic", "a magenta card frame with a glowing edge"),
    (4, "Legendary", "a red-gold card frame with flames of light at the corners"),
]

# Reward kinds (RewardType) that need a reward picture, and the rewind items (ids 1..3).
REWARD_TYPES = [
    (1, "Manufacture", "uses the manufacture's own picture"),
    (2, "Resource", "uses the stage resource's own picture"),
    (3, "Soft money (Germs)", "the small soft-money icon"),
    (4, "Random experience (Mutagen)", "the experience icon"),
    (5, "Hard money (Gems)", "the small hard-money icon"),
    (6, "Exchange", "a set of two arrows circling a coin and a spore: the exchange reward picture (reward icon 6)"),
    (7, "Cards by rarity", "the card reward icon: a fan of three small cards"),
    (8, "Chest", "uses the chest's own picture"),
    (9, "Experience (Mutagen)", "the experience icon"),
    (10, "Card", "the card reward icon"),
    (11, "Bronze time warp", "uses rewind picture 1"),
    (12, "Silver time warp", "uses rewind picture 2"),
    (13, "Gold time warp", "uses rewind picture 3"),
]
REWIND_ITEMS = [
    (1, "Bronze Time Warp", "a bronze hourglass with lime sand and a small clockwise arrow"),
    (2, "Silver Time Warp", "a silver hourglass with cyan sand and a double arrow"),
    (3, "Gold Time Warp", "a gold hourglass with magenta sand, a triple arrow and sparkles"),
]

OFFERS = [
    # uid, name, description
    ("zaridid.offer_starter", "Starter Outbreak", "A head start for a fresh contagion: a Bio Vault, two bronze time warps and XP."),
    ("zaridid.offer_warp", "Time Warp Bundle", "Skip ahead: silver and gold time warps to fast-forward your planet."),
    ("zaridid.offer_mutagen", "Mutagen Barrel", "A barrel full of XP and a Culture Crate to level up your cards."),
    ("zaridid.offer_legend", "Legend Hunt", "A Legend Capsule and a pile of XP for your rarest cards."),
]

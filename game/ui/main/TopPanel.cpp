/*
 * Builds the counters at the top of the main screen and keeps them in step with the player data.
 * Build creates the widgets once and stores them in the panel; Update then polls the player and
 * rewrites a text only when it differs from the remembered one. Hard money also listens to the
 * player's change event so that a gain can fly in first: while hardFlights_ is above zero, Update
 * leaves that counter alone and the landing callback writes it. Follow subscribes again when the
 * player object is replaced.
 */
#include "game/ui/main/TopPanel.h"

#include <unordered_map>

#include "engine/core/Input.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/numbers/NUtils.h"
#include "game/services/Localization.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/UICore.h"
#include "game/ui/Palette.h"
#include "game/ui/UIGame.h"
#include "game/ui/Widgets.h"
#include "game/ui/store/UIStore.h"
#include "game/ui/main/TabBar.h"

namespace zaridid {

using engine::GameObject;
using engine::Text;

namespace {

// The field is a pointer to a member of UIIcons, so one helper serves each icon; the fallback is
// used when the settings are absent or leave that icon empty.
std::string SettingsIcon(const std::string UIIcons::*field, const char* fallback) {
    GameSettings* s = Core::GameSettings();
    return s && !(s->Icons.*field).empty() ? s->Icons.*field : fallback;
}

// A framed counter: an icon at the left and a text filling the rest.
Text& Counter(GameObject& parent, std::string name, const std::string& icon, engine::Rect box) {
    GameObject& frame = Widgets::Panel(parent, std::move(name), Skin::PanelInner);
    // Pins both anchors to the parent's top left corner, so the offsets below are plain box edges
    // in the parent's coordinates.
    frame.rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    frame.rect.offsetMin = {box.x, box.y};
    frame.rect.offsetMax = {box.x + box.w, box.y + box.h};
    GameObject& i = frame.CreateChild("Icon");
    // For a box 92 high the icon is 72 wide and centred at x = 50, so it ends at 86, and the text
    // below starts at 100.
    i.rect.SetFixed({0, 0.5f}, {box.h / 2 + 4, 0}, {box.h - 20, box.h - 20});
    auto& image = i.AddComponent<engine::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    image.raycastTarget = false;
    Text& t = Widgets::Label(frame, "Text", "0", 50, "text_primary", engine::TextAlign::Left);
    t.bold = true;
    t.autoSize = true;
    t.minFontSize = 26;
    t.maxFontSize = 50;
    t.gameObject().rect.Stretch(box.h + 8, 6, 18, 6);
    return t;
}

// A lookup that gives back the key itself counts as untranslated; then the built-in English text
// is used, and for other keys the key is shown.
std::string Localized(const std::string& key) {
    static const std::unordered_map<std::string, std::string> kEnglish = {
        {"levelup_popup_level", "Level"}, {"format_income_per_sec", "+{0}/<size={1}>sec</size>"}};
    Localization* loc = Core::Localizator();
    std::string text = loc ? loc->Get(key) : key;
    if (text != key) return text;
    auto it = kEnglish.find(key);
    return it != kEnglish.end() ? it->second : key;
}

// Goes through TabBar::Select, so a blocked Map tab stays closed from here too, and nothing
// happens while the UI is not there yet.
void OpenMap() {
    UICore* ui = Core::UI();
    if (UIGame* game = ui ? ui->game.Get() : nullptr)
        if (TabBar* tabs = game->GetTabBar()) tabs->Select("Map");
}

void OpenSettings() {
    if (UICore* ui = Core::UI())
        if (UIBase* w = ui->settings.Window()) w->Show();
}
}  // namespace

// Switches each store button of this type, and does nothing when none matches.
void TopPanel::SetGoToStoreButtonActive(ProductType type, bool active) {
    for (const auto& handle : goToStore_)
        if (UIGoToStoreButton* b = handle.Get(); b && b->Type() == type) b->gameObject().SetActive(active);
}

TopPanel& TopPanel::Build(GameObject& parent) {
    GameObject& top = Widgets::Panel(parent, "TopPanel");
    top.rect.anchorMin = {0, 0};
    top.rect.anchorMax = {1, 0};
    top.rect.offsetMin = {16, 16};
    top.rect.offsetMax = {-16, 268};
    auto& p = top.AddComponent<TopPanel>();

    // Row 1: the level badge, soft money with its income bar, hard money, settings.
    // The badge: the level, and the missions it takes to reach the next one; it opens the map.
    engine::Button& level = Widgets::TextButton(top, "Level", "", ButtonStyle::Secondary, 64);
    // The centre (104, 126) and size 160 x 204 make the badge span y = 24 to 228, the height of
    // both rows together.
    level.gameObject().rect.SetFixed({0, 0}, {24 + 80, 24 + 102}, {160, 204});
    p.levelButton_ = &level;
    // Relies on TextButton naming its text child "Label".
    p.level_ = level.gameObject().Find("Label")->GetComponent<Text>();
    p.level_->bold = true;
    // The insets leave the top for the caption, which ends at 48, and the bottom for the progress
    // bar, which starts 58 above the edge.
    p.level_->gameObject().rect.Stretch(6, 44, 6, 60);
    level.onClick.Add(OpenMap);
    Text& levelCaption = Widgets::Label(level.gameObject(), "Caption", Localized("levelup_popup_level"), 28,
                                        "text_primary");
    levelCaption.autoSize = true;
    levelCaption.minFontSize = 18;
    levelCaption.maxFontSize = 28;
    levelCaption.raycastTarget = false;
    levelCaption.gameObject().rect.anchorMin = {0, 0};
    levelCaption.gameObject().rect.anchorMax = {1, 0};
    levelCaption.gameObject().rect.offsetMin = {8, 10};
    levelCaption.gameObject().rect.offsetMax = {-8, 48};
    auto next = Widgets::ProgressBar(level.gameObject(), "Next", false, Skin::BarFill);
    next.root->rect.anchorMin = {0, 1};
    next.root->rect.anchorMax = {1, 1};
    next.root->rect.offsetMin = {16, -58};
    next.root->rect.offsetMax = {-16, -20};
    // The bar and the texts on the badge ignore raycasts so that a tap on them reaches the level
    // button.
    next.root->GetComponent<engine::Image>()->raycastTarget = false;
    p.nextFill_ = next.fill;
    Text& nextText = Widgets::Label(*next.root, "Text", "0/0", 26, "text_primary");
    nextText.bold = true;
    nextText.raycastTarget = false;
    p.next_ = &nextText;

    // The coins, with the income per payment beside them and the bar to the next payment
    // under them: no number sits over the fill.
    GameObject& softFrame = Widgets::Panel(top, "SoftMoney", Skin::PanelInner);
    softFrame.rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    softFrame.rect.offsetMin = {212, 24};
    softFrame.rect.offsetMax = {640, 116};
    Text& softText = Widgets::Label(softFrame, "Caption", "0", 50, "text_primary", engine::TextAlign::Left);
    softText.bold = true;
    softText.autoSize = true;
    softText.minFontSize = 26;
    softText.maxFontSize = 50;
    // The right inset of 150 leaves room for the income text, and the bottom one of 22 for the
    // bar.
    softText.gameObject().rect.Stretch(96, 4, 150, 22);
    p.soft_ = &softText;
    Text& income = Widgets::Label(softFrame, "Income", "", 30, "accent_amber", engine::TextAlign::Right);
    income.bold = true;
    income.autoSize = true;
    income.minFontSize = 18;
    income.maxFontSize = 30;
    income.gameObject().rect.Stretch(260, 8, 18, 24);
    p.income_ = &income;
    auto bar = Widgets::ProgressBar(softFrame, "Bar", false, Skin::BarFillAmber);
    bar.root->rect.anchorMin = {0, 1};
    bar.root->rect.anchorMax = {1, 1};
    bar.root->rect.offsetMin = {92, -24};
    bar.root->rect.offsetMax = {-18, -8};
    bar.fill->gameObject().rect.Stretch(2, 2, 2, 2);
    p.softFill_ = bar.fill;
    GameObject& softIcon = softFrame.CreateChild("Icon");
    softIcon.rect.SetFixed({0, 0.5f}, {46, 0}, {100, 100});
    auto& si = softIcon.AddComponent<engine::Image>();
    si.sprite = SettingsIcon(&UIIcons::SoftMoneySmall, "Sprites/Icons/soft_small");
    si.preserveAspect = true;
    si.raycastTarget = false;

    p.hard_ = &Counter(top, "HardMoney", SettingsIcon(&UIIcons::HardMoneySmall, "Sprites/Icons/hard_small"),
                       {660, 24, 236, 92});
    // Finds the frame by the name given to Counter just above; the two strings have to stay the
    // same.
    p.goToStore_.push_back(&UIGoToStoreButton::Attach(*top.Find("HardMoney"), ProductType::MoneyHard));

    engine::Button& settings = Widgets::IconButton(top, "Settings", Skin::IconSettings.path);
    settings.gameObject().rect.SetFixed({1, 0}, {-24 - 66, 24 + 66}, {132, 132});
    p.settings_ = &settings;
    settings.onClick.Add(OpenSettings);

    // Row 2: experience and the missions of this level.
    p.experience_ = &Counter(top, "Experience", SettingsIcon(&UIIcons::ExperienceIcon, "Sprites/Icons/experience"),
                             {212, 132, 428, 96});
    p.goToStore_.push_back(&UIGoToStoreButton::Attach(*top.Find("Experience"), ProductType::MoneyExperience));
    // The "+" marks sit at the counters' right ends.
    for (Text* t : {p.hard_.Get(), p.experience_.Get()}) t->gameObject().rect.offsetMax.x = -76;
    GameObject& missions = Widgets::Panel(top, "Missions", Skin::PanelInner);
    missions.rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    missions.rect.offsetMin = {660, 132};
    // 1048 is the panel's width on a 1080 wide screen after its 16 margins on both sides, so the
    // box ends 24 before the panel's right edge.
    missions.rect.offsetMax = {1048 - 24, 228};
    Text& caption = Widgets::Label(missions, "Caption", "", 30, "text_secondary", engine::TextAlign::Left);
    caption.gameObject().rect.Stretch(24, 4, 150, 46);
    caption.autoSize = true;
    caption.minFontSize = 20;
    caption.maxFontSize = 30;
    for (int i = 0; i < kIndicators; ++i) {
        GameObject& dot = missions.CreateChild("Indicator_" + std::to_string(i + 1));
        // Dots are 22 wide at a step of 27, which leaves gaps of 5; the third is centred at x = 24
        // + 13 + 54 = 91.
        dot.rect.SetFixed({0, 0}, {24 + 13 + i * 27.0f, 68}, {22, 22});
        auto& image = dot.AddComponent<engine::Image>();
        image.cornerRadius = 11;
        image.color = Palette::Get("bar_track");
        image.raycastTarget = false;
        // Hidden until Update knows how many missions the level has.
        dot.SetActive(false);
        p.indicators_[size_t(i)] = &image;
    }
    // The missions open the map.
    missions.AddComponent<engine::Button>().onClick.Add(OpenMap);
    if (Localization* loc = Core::Localizator()) caption.SetText(loc->Get("map_missions_title"));
    else caption.SetText("map_missions_title");
    Text& count = Widgets::Label(missions, "Text", "0/0", 50, "accent_lime", engine::TextAlign::Right);
    count.bold = true;
    count.gameObject().rect.Stretch(150, 6, 24, 6);
    p.missions_ = &count;
    return p;
}

GameObject* TopPanel::ExperienceTarget() const { return experience_ ? &experience_->gameObject() : nullptr; }
GameObject* TopPanel::SoftTarget() const { return soft_ ? &soft_->gameObject() : nullptr; }

// Gives an empty text for zero or negative income, which blanks the label. Otherwise the format's
// first {0} becomes the amount and its first {1} the font size of the unit, as in
// "+X/<size=24>sec</size>" with X the formatted amount. A translation without one of the marks is
// left as it is there.
std::string TopPanel::IncomeText(int64_t perPayment) {
    if (perPayment <= 0) return "";
    std::string format = Localized("format_income_per_sec");
    auto replace = [&format](const std::string& what, const std::string& with) {
        const size_t at = format.find(what);
        if (at != std::string::npos) format.replace(at, what.size(), with);
    };
    replace("{0}", NUtils::FormatMoney(BigInt(perPayment)));
    replace("{1}", "24");
    return format;
}

// The shown string is the caller's memory of what the label holds, so SetText runs only on a
// change. With no label the memory stays untouched, so a later call can still write.
void TopPanel::Write(Text* text, std::string& shown, const std::string& value) {
    if (!text || shown == value) return;
    shown = value;
    text->SetText(value);
}

void TopPanel::Follow(PlayerData* player) {
    if (player == followed_) return;
    // The previous player data is gone with its event (the registry replaced it).
    followed_ = player;
    // Flights begun for the previous player must not hold back the new player's counter.
    hardFlights_ = 0;
    // Impossible values make the next Update differ from them and write the new player's numbers
    // even if they equal the old ones.
    shownLevelNumber_ = shownFinished_ = -1;
    shownHardValue_ = BigInt(-1);
    shownExperienceValue_ = BigInt(-1);
    if (player)
        moneyToken_ = player->ConsumableChanged.Add(
            [this](const EventArgsGeneric<MoneyData>& e) { OnHardMoneyChanged(e.Object1); });
}

void TopPanel::OnDestroy() {
    // Unsubscribes only while the followed player is still the registered one; after a replacement
    // the pointer is stale and must not be dereferenced.
    if (followed_ && followed_ == Core::Player()) followed_->ConsumableChanged.Remove(moneyToken_);
    followed_ = nullptr;
}

// Decides whether a change of gems is animated or written at once. From 10 to 15 it tries to fly;
// from 15 to 12 it writes immediately. The order of the conditions matters, since FlyEffect is
// called only for an unforced gain, and when it returns false the amount is written directly.
void TopPanel::OnHardMoneyChanged(const MoneyData& change) {
    if (change.moneyType != MoneyType::Hard) return;
    Text* text = hard_.Get();
    if (!text) return;
    GameObject& label = text->gameObject();
    // A gain flies in from where the player tapped and the counter keeps its old amount
    // until it lands; spent or forced gems show at once, also while another gain flies.
    bool flies = !change.isForceApply && change.currentValue > change.lastValue &&
                 FlyEffect(GameManager::HardEffect, label, engine::Input::Get().Pointer().position, PixelCentre(label),
                           0.5f, [this] { HardMoneyLanded(); }, 0, 1.0f);
    if (flies) {
        // While this is above zero Update skips the hard counter, which would otherwise show the
        // new amount before the gems arrive.
        ++hardFlights_;
        return;
    }
    Write(text, shownHard_, followed_->MoneyHard().ToString());
}

// Writes the whole current balance, not the part that landed: with 10 gems and two gains of 5 in
// flight, the first landing already shows 20.
void TopPanel::HardMoneyLanded() {
    // The count may have been reset by Follow while this flight was under way, so it is kept from
    // going below zero.
    if (hardFlights_ > 0) --hardFlights_;
    Text* text = hard_.Get();
    if (!text || !followed_) return;
    PulseOnce(text->gameObject(), 1.2f, 0.1f);
    Write(text, shownHard_, followed_->MoneyHard().ToString());
}

void TopPanel::Update(float) {
    PlayerData* player = Core::Player();
    // Runs before the Initialized check, so the panel subscribes as soon as a player object exists
    // and drops its pointer when there is none.
    Follow(player);
    if (!player || !player->Initialized()) return;
    PlanetSave* planet = player->PlanetsSave.CurrentPlanet();
    if (!planet) return;
    // This amount is formatted anew on each update, into a buffer kept between frames; Write then
    // skips an unchanged text.
    NUtils::FormatMoney(player->TempMoneySoft(), scratch_);
    Write(soft_.Get(), shownSoft_, scratch_);
    if (softFill_) softFill_->fillAmount = player->ProgressToNextIncome();
    if (planet->currentSoftPerSecond != shownIncome_) {
        shownIncome_ = planet->currentSoftPerSecond;
        Write(income_.Get(), shownIncomeText_, IncomeText(shownIncome_));
    }
    // The number is compared before it is turned into text, which spares the conversion while
    // nothing changes.
    if (player->TempMoneyExperience() != shownExperienceValue_) {
        shownExperienceValue_ = player->TempMoneyExperience();
        Write(experience_.Get(), shownExperience_, shownExperienceValue_.ToString());
    }
    // Also catches changes that came without an event, and the first amount after Follow has reset
    // the shown value.
    if (hardFlights_ == 0 && player->MoneyHard() != shownHardValue_) {
        shownHardValue_ = player->MoneyHard();
        Write(hard_.Get(), shownHard_, shownHardValue_.ToString());
    }
    // The level and the missions change seldom: their texts are made only then.
    const int finished = int(planet->missions.finishedMissions.size());
    const int rewarding = planet->missions.ComplitedButActiveMisssionCount();
    // Everything below depends on these three values, so anything new shown there from another
    // source needs its own check here.
    if (planet->currentLevel == shownLevelNumber_ && finished == shownFinished_ && rewarding == shownRewarding_) return;
    // Has to be worked out before shownRewarding_ is overwritten. A negative old count means
    // nothing was shown before, so it gives no pulse.
    const bool newlyRewarding = rewarding > shownRewarding_ && shownRewarding_ >= 0;
    shownLevelNumber_ = planet->currentLevel;
    shownFinished_ = finished;
    shownRewarding_ = rewarding;
    Write(level_.Get(), shownLevel_, std::to_string(planet->currentLevel));
    // Stays 0 without a configuration, which gives "0/0", an empty bar and no dots.
    size_t total = 0;
    if (const GameData* config = Core::GameData()) total = size_t(config->Missions.CountForLevel(planet->currentLevel));
    const std::string progress = std::to_string(finished) + "/" + std::to_string(total);
    Write(missions_.Get(), shownMissions_, progress);
    Write(next_.Get(), shownNext_, progress);
    // Three of four missions fill the bar to 0.75; the cap holds it at full should the finished
    // ones outnumber the level's total.
    if (nextFill_) nextFill_->fillAmount = total > 0 ? std::min(1.0f, float(finished) / float(total)) : 0.0f;
    // Finished first, then the ones waiting to be claimed, then those still running.
    int n = finished, c = rewarding;
    for (int i = 0; i < kIndicators; ++i) {
        engine::Image* dot = indicators_[size_t(i)];
        if (!dot) continue;
        // Dots beyond the level's total are hidden, and a total above kIndicators shows
        // kIndicators dots.
        dot->gameObject().SetActive(i < int(total));
        // Each dot uses up one finished mission first, then one waiting. With 2 finished, 1
        // waiting and 4 in total the dots are lime, lime, amber and faint grey.
        const char* color = n > 0 ? (--n, "accent_lime") : c > 0 ? (--c, "accent_amber") : nullptr;
        dot->color = color ? Palette::Get(color) : Palette::Get("text_secondary").WithAlpha(0.35f);
    }
    if (newlyRewarding)
        if (Text* text = missions_.Get()) PulseOnce(*text->gameObject().Parent(), 1.1f, 0.12f);
}

}  // namespace zaridid

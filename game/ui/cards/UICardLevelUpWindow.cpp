/*
 * Presents an upgrade that has already happened and changes neither the card nor the player. Build
 * creates the widgets once and leaves handles to them in the window. Show then fills them from the
 * row and the save, opens the window and plays the entrance of the new multiplier with a burst of
 * sparks. The save has to hold the new level by then, because the old multiplier is worked back
 * from the current one.
 */
#include "game/ui/cards/UICardLevelUpWindow.h"

#include <fmt/format.h>

#include "engine/ui/Tween.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/config/ManufacturesData.h"
#include "game/config/StageResourcesData.h"
#include "game/model/CardSave.h"
#include "game/rules/cards/CardCollection.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/cards/UICardCell.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/RewardLook.h"

namespace zaridid {

using engine::GameObject;
using engine::Image;
using engine::Text;

namespace {
// Centre heights from the content's top. The rows between them are placed by hand to fit: the card
// ends at 430, the target covers 485 to 635, the description 650 to 730 and the kind row 740 to
// 820, where the New value's box begins.
constexpr float kCardY = 250, kValuesY = 900;

Image& Picture(GameObject& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
    return Widgets::Picture(parent, name, "", {0.5f, 0}, at, size);
}

// All-items cards are answered first, since they need no lookup by item id. Anything that is not a
// stage resource is looked up as a manufacture. An unknown stage leaves the label with an empty
// name after it, and an unknown manufacture gives an empty text.
std::string Reach(const CardData& card) {
    if (CardCollection::IsAllItems(card)) return popups::Localized("card_upgrade_all");
    const GameData* data = Core::GameData();
    if (!data) return "";
    const int id = card.upgrade.upgradableItemId;
    if (card.upgrade.upgradableItemType == ProductType::StageResource) {
        const StageResourceData* stage = data->StageResources.GetStageResourceById(id);
        return fmt::format("{0} <color=#3dff33>{1}</color>", popups::Localized("card_upgrade_one"),
                           stage ? popups::Localized(stage->name) : std::string());
    }
    const ManufactureData* m = data->Manufactures.GetManufactureById(id);
    return m ? popups::Localized(m->name) : "";
}

// The single-item and all-items variants of a kind share one text. Both automatization kinds leave
// the switch and take the final return, which also serves any value the switch does not list.
const char* KindKey(CardUpgradeType type) {
    switch (type) {
        case CardUpgradeType::ExchangeBoost:
        case CardUpgradeType::AllExchangeBoost: return "card_upgrade_type_exacerbation";
        case CardUpgradeType::IncreasedProductIncome: return "card_upgrade_type_power";
        case CardUpgradeType::PriceDiscount:
        case CardUpgradeType::AllIndustriesDiscount: return "card_upgrade_type_discount";
        case CardUpgradeType::Automatization:
        case CardUpgradeType::AllIndustriesAutomatization: break;
    }
    return "card_upgrade_type_automatization";
}
}  // namespace

void UICardLevelUpWindow::BindTo(UICore& ui) { ui.cardLevelUpWindow.Set(this); }

// Neither reference is kept, so both need to live just for the call. The widget handles are used
// unchecked here, which requires that Build has set them.
void UICardLevelUpWindow::Show(const CardData& cardData, const CardSave& cardSave) {
    card_->sprite = cardlook::Portrait(cardData);
    frame_->sprite = rewards::RarityFrame(cardData.rarity);
    target_->sprite = cardlook::TargetPicture(cardData);
    description_->SetText(Reach(cardData));
    kind_->SetText(popups::Localized(KindKey(cardData.upgrade.upgradeType)));
    kindIcon_->sprite = cardlook::KindIcon(cardData);
    // The effect now, and what it was one level down.
    const CardEffect effect = CardCollection::EffectOf(cardData, cardSave);
    // One level multiplies a discount's effect by 10 and the other kinds' by 2, so dividing undoes
    // the last step: x100 becomes x10 for a discount, x4 becomes x2 otherwise.
    const BigInt before = effect.current / BigInt(effect.discount ? 10 : 2);
    old_->SetText("x" + before.ToString());
    new_->SetText("x" + effect.current.ToString());
    UIBase::Show();

    GameObject& shown = new_->gameObject();
    // Showing the window again during the animation would leave two tweens writing the same scale,
    // so the running one is stopped first.
    engine::Tween::Kill(shown);
    // Set by hand so the number waits small through the 0.15 s delay. The tween then takes 0.5 s,
    // and OutBack carries it slightly past full size before it settles at 1.
    shown.rect.scale = {0.4f, 0.4f};
    engine::Tween::Scale(shown, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.15f);
    if (engine::ParticleBurst* fx = sparks_.Get()) {
        // Drops sparks left from an earlier showing, so the burst starts from none.
        fx->Clear();
        fx->Burst(40);
    }
}

UICardLevelUpWindow& UICardLevelUpWindow::Build(GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "CardLevelUp", popups::Localized("card_levelup_title"), {940, 1500});
    // Continue takes the place of the frame's close button here.
    popup.close->gameObject().SetActive(false);
    popup.title->color = Palette::Get("accent_amber");
    popup.title->autoSize = true;
    popup.title->minFontSize = 40;
    GameObject& content = *popup.content;

    Image& glow = Picture(content, "Glow", {0, kCardY}, {620, 620});
    glow.sprite = Skin::Glow.path;
    glow.color = Palette::Get("accent_lime").WithAlpha(0.5f);
    Image& card = Picture(content, "Card", {0, kCardY}, {288, 360});
    // The portrait's 256 × 320 and the 288 × 360 box are both 4:5, so it fills the box
    // undistorted. The frame, a child stretched over the card with the same sprite size, therefore
    // lines up with it.
    card.spriteSize = {256, 320};
    GameObject& frameObj = card.gameObject().CreateChild("Frame");
    frameObj.rect.Stretch();
    auto& frame = frameObj.AddComponent<Image>();
    frame.preserveAspect = true;
    frame.spriteSize = {256, 320};
    frame.raycastTarget = false;

    GameObject& sparksObj = content.CreateChild("Sparks");
    sparksObj.rect.SetFixed({0.5f, 0}, {0, kCardY}, {10, 10});
    auto& sparks = sparksObj.AddComponent<engine::ParticleBurst>();
    sparks.settings.sprite = Skin::Spark.path;
    sparks.settings.startColor = Palette::Get("accent_lime");
    // Zero alpha at the end makes the sparks fade out while they shrink from 44 to 8.
    sparks.settings.endColor = Palette::Get("accent_amber").WithAlpha(0);
    sparks.settings.gravity = 900;
    sparks.settings.speedMin = 450;
    sparks.settings.speedMax = 1200;
    sparks.settings.lifetime = 1.1f;
    sparks.settings.sizeStart = 44;
    sparks.settings.sizeEnd = 8;

    GameObject& targetBack = Widgets::Panel(content, "Target", Skin::ButtonRound);
    targetBack.rect.SetFixed({0.5f, 0}, {0, 560}, {150, 150});
    targetBack.GetComponent<Image>()->raycastTarget = false;
    GameObject& targetIcon = targetBack.CreateChild("Icon");
    targetIcon.rect.Stretch(22, 22, 22, 22);
    auto& target = targetIcon.AddComponent<Image>();
    target.preserveAspect = true;
    target.raycastTarget = false;

    Text& description = Widgets::Label(content, "Description", "", 50);
    description.bold = true;
    description.autoSize = true;
    description.minFontSize = 30;
    description.gameObject().rect.SetFixed({0.5f, 0}, {0, 690}, {800, 80});

    // In the 600-wide row the icon is centred at 150 and ends at 188, so the text's left inset of
    // 205 keeps clear of it.
    GameObject& kind = content.CreateChild("Kind");
    kind.rect.SetFixed({0.5f, 0}, {0, 780}, {600, 80});
    GameObject& kindIconObj = kind.CreateChild("Icon");
    kindIconObj.rect.SetFixed({0.5f, 0.5f}, {-150, 0}, {76, 76});
    auto& kindIcon = kindIconObj.AddComponent<Image>();
    kindIcon.preserveAspect = true;
    kindIcon.raycastTarget = false;
    Text& kindText = Widgets::Label(kind, "Text", "", 48, "accent_cyan", engine::TextAlign::Left);
    kindText.autoSize = true;
    kindText.minFontSize = 30;
    kindText.gameObject().rect.Stretch(205, 0, 0, 0);

    Text& before = Widgets::Label(content, "Old", "", 84, "text_secondary");
    before.bold = true;
    // Multipliers are BigInt values with no fixed length, so both numbers may shrink to stay
    // within their boxes.
    before.autoSize = true;
    before.minFontSize = 44;
    before.gameObject().rect.SetFixed({0.5f, 0}, {-230, kValuesY}, {320, 140});
    Text& arrow = Widgets::Label(content, "Arrow", "\xE2\x9E\x9C", 90, "accent_cyan");  // ➜
    arrow.gameObject().rect.SetFixed({0.5f, 0}, {0, kValuesY - 4}, {130, 130});
    Text& after = Widgets::Label(content, "New", "", 110, "accent_lime");
    after.bold = true;
    after.autoSize = true;
    after.minFontSize = 54;
    after.gameObject().rect.SetFixed({0.5f, 0}, {230, kValuesY}, {340, 160});

    engine::Button& next = Widgets::TextButton(content, "Continue", popups::Localized("ui_continue"), ButtonStyle::Primary, 58);
    // Anchored to the bottom edge while the rows above hang from the top, so a change of the
    // popup's height moves the button but not the rows.
    next.gameObject().rect.SetFixed({0.5f, 1}, {0, -95}, {560, Widgets::kButtonHeight});

    auto& w = Widgets::AttachPopup<UICardLevelUpWindow>(popup);
    w.card_ = &card;
    w.frame_ = &frame;
    w.target_ = &target;
    w.kindIcon_ = &kindIcon;
    w.description_ = &description;
    w.kind_ = &kindText;
    w.old_ = &before;
    w.new_ = &after;
    w.sparks_ = &sparks;
    // A plain pointer is captured, which relies on the window living as long as its own button.
    next.onClick.Add([ptr = &w] { ptr->Hide(); });
    return w;
}

}  // namespace zaridid

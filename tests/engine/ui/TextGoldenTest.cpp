// A sample window (panel, title, a wrapped paragraph with a colour tag, an amount in the
// money notation, a button label) in each script the game writes, compared with goldens.
// The fonts are the Debian packages scripts/deps installs, so the pixels are the same on
// every machine with those packages; ZARIDID_UPDATE_GOLDENS=1 rewrites the goldens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/NUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Golden.h"

namespace engine {
namespace {

// Draws a sample window for each script and compares its pixels with a stored golden, after
// checking that the labels found their glyphs and lost no text. GoogleTest runs SampleWindow once
// per row of kSamples. The row sets the default text language and the decimal separator,
// BuildWindow turns it into a tree of Image and Text objects, and Canvas::DrawAll paints that tree
// on an offscreen SDL surface. The settings come before the build and the draw, and the layouts
// are read after the draw. Both settings are global, so TearDown puts them back.
struct Sample {
    const char* code;
    TextLanguage language;
    // Russian is the one row with a comma; it shows up in the formatted amount.
    char decimalSeparator;
    const char* title;
    const char* body;
    const char* earned;
    const char* per;  // after the amount, in a smaller size and another colour
    const char* button;
};

// Thai writes no spaces between words: zero-width spaces (U+200B) mark where lines may break.
const Sample kSamples[] = {
    {"en", TextLanguage::Other, '.', "Daily reward",
     "While you were away, your contagion kept spreading. Collect <color=#7CFF6B>all the spores</color> before the "
     "next wave reaches the outer planets.",
     "You earned", "/ 10 min", "Collect"},
    {"ru", TextLanguage::Other, ',', "Ежедневная награда",
     "Пока вас не было, зараза продолжала распространяться. Соберите <color=#7CFF6B>все споры</color>, пока следующая "
     "волна не достигла внешних планет.",
     "Вы заработали", "/ 10 мин", "Собрать награду"},
    {"ja", TextLanguage::Japanese, '.', "デイリー報酬",
     "留守の間も感染は広がり続けました。次の波が外側の惑星に届く前に、<color=#7CFF6B>すべての胞子</color>を集めましょう。",
     "獲得した報酬", "/ 10分", "受け取る"},
    {"ko", TextLanguage::Korean, '.', "일일 보상",
     "자리를 비운 사이에도 감염은 계속 퍼졌습니다. 다음 파도가 바깥 행성에 닿기 전에 <color=#7CFF6B>모든 포자</color>를 "
     "모으세요.",
     "획득한 보상", "/ 10분", "받기"},
    {"zh-s", TextLanguage::ChineseSimplified, '.', "每日奖励",
     "你离开期间，感染仍在继续蔓延。在下一波到达外围行星之前，收集<color=#7CFF6B>所有孢子</color>吧。", "你获得了", "/ 10分钟", "领取"},
    {"th", TextLanguage::Other, '.', "รางวัลประจำวัน",
     "ระหว่าง\u200Bที่\u200Bคุณ\u200Bไม่\u200Bอยู่ การ\u200Bติด\u200Bเชื้อ\u200Bยัง\u200Bคง\u200Bแพร่\u200Bกระจาย "
     "เก็บ\u200B<color=#7CFF6B>สปอร์\u200Bทั้งหมด</color>\u200Bก่อน\u200Bที่\u200Bคลื่น\u200Bลูก\u200Bถัด\u200Bไป\u200Bจะ"
     "\u200Bไป\u200Bถึง\u200Bดาว\u200Bเคราะห์\u200Bรอบ\u200Bนอก",
     "คุณได้รับ", "/ 10 นาที", "รับรางวัล"},
};

class TextGoldenTest : public testing_support::EngineTest, public testing::WithParamInterface<Sample> {
protected:
    // The language and the separator are static state that outlives the fixture. Without this
    // reset the last row's values would leak into whichever test runs next in the same process.
    void TearDown() override {
        Text::SetDefaultLanguage(TextLanguage::Other);
        zaridid::NUtils::SetDecimalSeparator('.');
        EngineTest::TearDown();
    }

    // Returns the component so that the caller can set wrapping, alignment or auto-sizing on it
    // before the first draw lays it out.
    static Text& AddText(GameObject& obj, const std::string& text, float size, Color color) {
        auto& t = obj.AddComponent<Text>();
        t.SetText(text);
        t.fontSize = size;
        t.color = color;
        return t;
    }

    // Builds the tree under a root named "UI". The child names matter: SampleWindow finds the
    // labels again by paths such as "Panel/TitleBar/Title", so a rename here has to be made there
    // too.
    void BuildWindow(const Sample& s) {
        GameObject& root = ActiveScene().CreateObject("UI");
        root.AddComponent<Canvas>();

        GameObject& panel = root.CreateChild("Panel");
        // Both anchors sit at the centre, so the offsets alone give the size: 460 + 460 = 920 wide
        // and 640 + 640 = 1280 tall.
        panel.rect.anchorMin = panel.rect.anchorMax = {0.5f, 0.5f};
        panel.rect.offsetMin = {-460, -640};
        panel.rect.offsetMax = {460, 640};
        auto& panelImage = panel.AddComponent<Image>();
        panelImage.color = Color::Hex(0x1E2250);
        panelImage.cornerRadius = 48;

        GameObject& bar = panel.CreateChild("TitleBar");
        bar.rect.anchorMin = {0, 0};
        bar.rect.anchorMax = {1, 0};
        bar.rect.offsetMax = {0, 170};
        auto& barImage = bar.AddComponent<Image>();
        barImage.color = Color::Hex(0x2D3580);
        barImage.cornerRadius = 48;
        GameObject& title = bar.CreateChild("Title");
        title.rect.Stretch(40, 0, 40, 0);
        AddText(title, s.title, 66, Color::Hex(0xFFFFFF)).bold = true;

        GameObject& body = panel.CreateChild("Body");
        body.rect.anchorMin = {0, 0};
        body.rect.anchorMax = {1, 0};
        // With anchors on the panel's top edge, the box is 920 - 64 - 64 = 792 wide and 720 - 220
        // = 500 tall.
        body.rect.offsetMin = {64, 220};
        body.rect.offsetMax = {-64, 720};
        Text& bodyText = AddText(body, s.body, 46, Color::Hex(0xD6DAF2));
        bodyText.wrap = true;
        bodyText.alignment = TextAlign::Left;
        bodyText.verticalAlignment = TextVerticalAlign::Top;
        bodyText.lineSpacing = 1.1f;
        // A paragraph too tall for its box would end in "…" and be marked truncated, which
        // SampleWindow reports as a failure.
        bodyText.overflow = TextOverflow::Ellipsis;

        GameObject& earned = panel.CreateChild("Earned");
        earned.rect.anchorMin = {0, 0};
        earned.rect.anchorMax = {1, 0};
        earned.rect.offsetMin = {64, 740};
        earned.rect.offsetMax = {-64, 810};
        AddText(earned, s.earned, 42, Color::Hex(0x9AA3D8));

        GameObject& amount = panel.CreateChild("Amount");
        amount.rect.anchorMin = {0, 0};
        amount.rect.anchorMax = {1, 0};
        amount.rect.offsetMin = {64, 810};
        amount.rect.offsetMax = {-64, 960};
        // The separator is read while the string is made, so it must be set before BuildWindow
        // runs; a later change would not reach this label.
        std::string money = "+" + zaridid::NUtils::FormatMoney(zaridid::BigInt::Parse("1234567"));
        // The tags override the component's own size and colour for the suffix only: 60 instead of
        // 112, and the grey-blue of the "Earned" label instead of yellow.
        AddText(amount, "<b>" + money + "</b> <size=60><color=#9AA3D8>" + s.per + "</color></size>", 112,
                Color::Hex(0xFFD54A));

        GameObject& button = panel.CreateChild("Button");
        // Anchored to the bottom centre, so the vertical offsets are negative: the button is 600 x
        // 170 and ends 80 above the panel's edge.
        button.rect.anchorMin = button.rect.anchorMax = {0.5f, 1};
        button.rect.offsetMin = {-300, -250};
        button.rect.offsetMax = {300, -80};
        auto& buttonImage = button.AddComponent<Image>();
        buttonImage.color = Color::Hex(0x3FAE5A);
        buttonImage.cornerRadius = 84;
        GameObject& label = button.CreateChild("Label");
        label.rect.Stretch(40, 10, 40, 10);
        Text& labelText = AddText(label, s.button, 64, Color::Hex(0xFFFFFF));
        labelText.bold = true;
        // The label takes the largest size from 64 down to 32 that fits, so a long translation
        // shrinks instead of overflowing the button.
        labelText.autoSize = true;
        labelText.minFontSize = 32;
    }
};

TEST_P(TextGoldenTest, SampleWindow) {
    const Sample& s = GetParam();
    Text::SetDefaultLanguage(s.language);
    zaridid::NUtils::SetDecimalSeparator(s.decimalSeparator);
    BuildWindow(s);
    // Half of 1080 x 1920 in each direction. The goldens hold this size, so changing it means
    // rewriting them.
    auto renderer = SdlRenderer::Offscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    Canvas::DrawAll(*renderer, Color::Hex(0x0B0D26));

    // Everything found a face, and nothing the window shows was cut.
    for (const char* path : {"Panel/TitleBar/Title", "Panel/Body", "Panel/Earned", "Panel/Amount", "Panel/Button/Label"}) {
        SCOPED_TRACE(path);
        // The paths are relative to the scene's first root, which has to be the "UI" object made
        // by BuildWindow.
        GameObject* obj = ActiveScene().Roots().front()->Find(path);
        ASSERT_NE(obj, nullptr);
        const Text* t = obj->GetComponent<Text>();
        ASSERT_NE(t, nullptr);
        // The two flags differ: text that overflows without being cut has fits false but truncated
        // false as well, so both are checked.
        EXPECT_TRUE(t->Layout().fits);
        EXPECT_FALSE(t->Layout().truncated);
        // A piece is text in one style; the rasterizer splits it further into runs. The run's
        // begin and end index into the piece's text, so a failure prints just the characters
        // without a face.
        for (const auto& piece : t->Layout().pieces)
            for (const auto& run : renderer->Rasterizer().Itemize(piece.text, piece.style))
                EXPECT_FALSE(run.missing) << piece.text.substr(run.begin, run.end - run.begin);
    }
    // The checks above that use EXPECT do not stop the test, so the image is still compared when a
    // glyph is missing.
    EXPECT_TRUE(testing_support::MatchesGolden(renderer->Surface(), std::string("text/") + s.code));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextGoldenTest, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "zh-s" becomes "zh_s". The golden's name keeps the
                             // hyphen.
                             std::string name = info.param.code;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace engine

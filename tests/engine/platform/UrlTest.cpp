// Only plain https addresses reach the opener; everything else is refused before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Url.h"

// Both sides of a refusal are checked: Open must return false and the recording opener must have
// been left uncalled. One of the cases is 14 characters longer than kMaxLength, another carries a
// zero byte, kept in the string by its explicit length of 16.
TEST(UrlTest, OnlyPlainHttpsAddressesAreHandedToTheOpener) {
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://www.instagram.com/zaridid", true},
        {"https://play.google.com/store/apps/details?id=app.zaridid.game", true},
        {"http://www.instagram.com/zaridid", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://a.com/ --new-window", false},
        {"https://a.com/\"$(rm -rf ~)\"", false},
        {"https://a.com/'x'", false},
        {"https://a.com/;`id`", false},
        {"https://a.com/\nhttps://b.com", false},
        {"-https://a.com", false},
        {"https://a.com/" + std::string(engine::Url::kMaxLength, 'a'), false},
        {std::string("https://a.com/\0x", 16), false},
    };
    std::vector<std::string> opened;
    engine::Url::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const auto& c : cases) {
        // Cut to 80 characters so the overlong address does not flood a failure message.
        SCOPED_TRACE(c.url.substr(0, 80));
        opened.clear();
        EXPECT_EQ(engine::Url::Open(c.url), c.opened);
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
    // The opener holds a reference to the local list, so it is taken out before that list dies.
    engine::Url::SetOpener({});
}

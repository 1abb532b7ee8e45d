// TranslateByKey.h — fills the Text on its own object from a localization key, once.
//
//   obj.AddComponent<TranslateByKey>().key = "loading";
//
// It waits frame by frame until the localization service exists, then writes the text;
// it does not follow later language changes (the language never changes while playing).
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace zaridid {

class TranslateByKey : public engine::Component {
public:
    std::string key;
    bool Done() const { return done_; }

protected:
    void Update(float dt) override;

private:
    bool done_ = false;
};

}  // namespace zaridid

// Ease.h — easing curves for tweens and animation keys: progress 0..1 in, eased value out.
//
//   float k = Evaluate(Ease::OutBack, t);   // 0 at t = 0, 1 at t = 1, overshoots on the way
//
// The usual set of UI motion curves (Penner's equations). Every curve starts at 0 and
// ends at 1; Back and Elastic overshoot in between.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic,
    InBounce, OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine

// MathExtension.h — small numeric helpers missing from the standard library's shape.
//
// Clamp(val, min, max) keeps val inside [min, max]. Unlike std::clamp it accepts
// min > max: the lower bound is tested first, so such a call yields min for values
// below it and max otherwise, where std::clamp would be undefined. It works for any
// type with operator<, including BigInt. Nothing here rounds or interpolates.
#pragma once

namespace zaridid {

struct MathExtension {
    template <class T>
    static T Clamp(T val, T min, T max) {
        if (val < min) return min;
        if (max < val) return max;
        return val;
    }
};

}  // namespace zaridid

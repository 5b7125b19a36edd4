/*
 * Computes the easing curves in double precision and hands the result back as a float. Evaluate()
 * passes to EvaluateCurve(), which picks the formula by type; simple curves are written in place,
 * while back, elastic, bounce and flash curves have helpers. The overshoot and period arguments
 * change meaning with the type: Back reads overshoot as its strength, Elastic takes the pair as
 * amplitude and period, Flash as segment count and decay, and the other curves ignore them. There
 * is no shared state.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace vyr {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

// The circular curves can hand in a value below zero through rounding or a t outside [0, 1], which
// would give NaN. InCirc at t = 1.1 asks for the root of -0.21 and gets 0.
double SafeSqrt(double x) {
    return std::sqrt(std::max(0.0, x));
}

double OutBounce(double t) {
    constexpr double K = 7.5625;
    constexpr double D = 2.75;
    if (t < 1.0 / D) return K * t * t;
    if (t < 2.0 / D) {
        t -= 1.5 / D;
        return K * t * t + 0.75;
    }
    if (t < 2.5 / D) {
        t -= 2.25 / D;
        return K * t * t + 0.9375;
    }
    t -= 2.625 / D;
    return K * t * t + 0.984375;
}

double InBounce(double t) {
    return 1.0 - OutBounce(1.0 - t);
}

/// The shift of the elastic sine so that the curve still meets 0 and 1 with an amplitude above 1.
double ElasticShift(double& amplitude, double period) {
    // Below 1 the sine could not reach 1 and asin would get an argument above 1. The amplitude is
    // raised for the caller too, through the reference. Amplitude 2 with period 0.3 gives
    // asin(0.5), a twelfth of a turn, so a shift of 0.025.
    if (amplitude < 1.0) {
        amplitude = 1.0;
        return period / 4.0;
    }
    return period / TWO_PI * std::asin(1.0 / amplitude);
}

double InElastic(double t, double amplitude, double period) {
    // The ends are returned exactly: near t = 0 the power term is still about 2^-10, not 0, and at
    // t = 1 the sine may round.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (period == 0.0) period = 0.3;
    const double s = ElasticShift(amplitude, period);
    t -= 1.0;
    return -(amplitude * std::pow(2.0, 10.0 * t) * std::sin((t - s) * TWO_PI / period));
}

double OutElastic(double t, double amplitude, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (period == 0.0) period = 0.3;
    const double s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - s) * TWO_PI / period) + 1.0;
}

double InOutElastic(double t, double amplitude, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (period == 0.0) period = 0.3 * 1.5;
    const double s = ElasticShift(amplitude, period);
    t = t * 2.0 - 1.0;
    if (t < 0.0) {
        return -0.5 * amplitude * std::pow(2.0, 10.0 * t) * std::sin((t - s) * TWO_PI / period);
    }
    return amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - s) * TWO_PI / period) * 0.5 + 1.0;
}

double InBack(double t, double s) {
    return t * t * ((s + 1.0) * t - s);
}

double OutBack(double t, double s) {
    t -= 1.0;
    return t * t * ((s + 1.0) * t + s) + 1.0;
}

double InOutBack(double t, double s) {
    // Each half is drawn at half height, so s is enlarged to keep the swing. For 1.70158 it
    // becomes about 2.595, whose dip of about 0.2 is halved to 0.1, the same as InBack has.
    s *= 1.525;
    t *= 2.0;
    if (t < 1.0) return 0.5 * (t * t * ((s + 1.0) * t - s));
    t -= 2.0;
    return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
}

double InOutPower(double t, double power) {
    if (t < 0.5) return 0.5 * std::pow(2.0 * t, power);
    return 1.0 - 0.5 * std::pow(2.0 * (1.0 - t), power);
}

/// Flashes: the value swings between 0 and 1 in `count` equal segments (up, down, up, ...),
/// always an odd count so that it ends on 1. `shape` gives the curve of each segment; `decay`
/// in [-1, 1] makes the dips shallower as the flash goes on (positive) or at its start
/// (negative).
double FlashCurve(double t, double count, double decay, double (*shape)(double)) {
    // A count of 1.70158 rounds to 2 and is raised to 3 segments: up, down, up.
    int n = std::max(1, static_cast<int>(std::lround(count)));
    if (n % 2 == 0) ++n;
    decay = std::clamp(decay, -1.0, 1.0);
    const double scaled = std::clamp(t, 0.0, 1.0) * n;
    // At t = 1 scaled equals n, so the index is held at the last segment and u becomes 1.
    const int index = std::min(n - 1, static_cast<int>(scaled));
    const double u = shape(scaled - index);
    // With n = 5 and decay 0.5, segments 1 and 3 get depths 0.9 and 0.7, so the dips reach 0.1 and
    // 0.3; with decay -0.5 the depths are 0.6 and 0.8.
    auto dipDepth = [n, decay](int segment) {
        return decay >= 0.0 ? 1.0 - decay * segment / n : 1.0 + decay * (n - segment) / n;
    };
    if (index % 2 == 1) return 1.0 - dipDepth(index) * u;
    // A rising segment starts where the dip before it ended, which keeps the curve continuous.
    const double from = index == 0 ? 0.0 : 1.0 - dipDepth(index - 1);
    return from + (1.0 - from) * u;
}

double ShapeLinear(double u) {
    return u;
}
double ShapeIn(double u) {
    return u * u;
}
double ShapeOut(double u) {
    return 1.0 - (1.0 - u) * (1.0 - u);
}
double ShapeInOut(double u) {
    return InOutPower(u, 2.0);
}

double EvaluateCurve(EaseType type, double t, double overshoot, double period) {
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::InSine:
            return 1.0 - std::cos(t * PI / 2.0);
        case EaseType::OutSine:
            return std::sin(t * PI / 2.0);
        case EaseType::InOutSine:
            return -0.5 * (std::cos(PI * t) - 1.0);
        case EaseType::InQuad:
            return t * t;
        case EaseType::OutQuad:
            return t * (2.0 - t);
        case EaseType::InOutQuad:
            return InOutPower(t, 2.0);
        case EaseType::InCubic:
            return t * t * t;
        case EaseType::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case EaseType::InOutCubic:
            return InOutPower(t, 3.0);
        case EaseType::InQuart:
            return std::pow(t, 4.0);
        case EaseType::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case EaseType::InOutQuart:
            return InOutPower(t, 4.0);
        case EaseType::InQuint:
            return std::pow(t, 5.0);
        case EaseType::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case EaseType::InOutQuint:
            return InOutPower(t, 5.0);
        case EaseType::InExpo:
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case EaseType::OutExpo:
            return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case EaseType::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            if (t < 0.5) return 0.5 * std::pow(2.0, 10.0 * (2.0 * t - 1.0));
            return 0.5 * (2.0 - std::pow(2.0, -10.0 * (2.0 * t - 1.0)));
        case EaseType::InCirc:
            return 1.0 - SafeSqrt(1.0 - t * t);
        case EaseType::OutCirc:
            return SafeSqrt(1.0 - (t - 1.0) * (t - 1.0));
        case EaseType::InOutCirc:
            if (t < 0.5) return 0.5 * (1.0 - SafeSqrt(1.0 - 4.0 * t * t));
            return 0.5 * (SafeSqrt(1.0 - (2.0 * t - 2.0) * (2.0 * t - 2.0)) + 1.0);
        case EaseType::InElastic:
            return InElastic(t, overshoot, period);
        case EaseType::OutElastic:
            return OutElastic(t, overshoot, period);
        case EaseType::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case EaseType::InBack:
            return InBack(t, overshoot);
        case EaseType::OutBack:
            return OutBack(t, overshoot);
        case EaseType::InOutBack:
            return InOutBack(t, overshoot);
        case EaseType::InBounce:
            return InBounce(t);
        case EaseType::OutBounce:
            return OutBounce(t);
        case EaseType::InOutBounce:
            return t < 0.5 ? 0.5 * InBounce(2.0 * t) : 0.5 * OutBounce(2.0 * t - 1.0) + 0.5;
        case EaseType::Flash:
            return FlashCurve(t, overshoot, period, ShapeLinear);
        case EaseType::InFlash:
            return FlashCurve(t, overshoot, period, ShapeIn);
        case EaseType::OutFlash:
            return FlashCurve(t, overshoot, period, ShapeOut);
        case EaseType::InOutFlash:
            return FlashCurve(t, overshoot, period, ShapeInOut);
        case EaseType::Unset:
            break;
    }
    // The recursion ends after one step because DEFAULT is a type the switch handles; setting it
    // to Unset would make this call itself without end.
    return EvaluateCurve(Ease::DEFAULT, t, overshoot, period);
}

}  // namespace

float Ease::Evaluate(EaseType type, float t, float overshoot, float period) {
    return static_cast<float>(EvaluateCurve(type, t, overshoot, period));
}

}  // namespace vyr

#pragma once

namespace engine {

enum class Ease {
  // clang-format off
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  Linear,
  Spring,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  Punch,  // swings about the start and comes back to it
  // clang-format on
};

// How far along a tween is when the share `t` of its time has gone.
float Eased(Ease ease, float t);

}  // namespace engine

#pragma once

#include "shell/fader.h"

namespace dentist {

// Each of the clinic's scenes has its own.
class Fade_Dentist final : public shell::Fader {
 public:
  static inline Ref<Fade_Dentist> _instance;

  Fade_Dentist() : Fader(1, 1.2f) {}

 private:
  void OnStart() override {
    _instance = *this;
    Fader::OnStart();
  }
};

}  // namespace dentist

/*
 * Drives the check-up displays. A verdict picture is drawn at random on creation and shown later,
 * on the heart monitor once its trace has run. The thermometer counts up instead, and each reading
 * goes through Show, which keeps the text and the column in step.
 */
#include "eye/check_up/readouts.h"

namespace eye {

void ResultDisplay::OnCreate() {
  constexpr std::array kResults{"normal", "high", "low"};
  resultGO->image().picture = pictureStem_ + kResults[RandomInt(0, kResults.size())];
}

Routine ResultDisplay::BlinkResult() {
  resultGO->SetActive(true);
  // The result starts shown, so an even number of flips leaves it shown.
  for (int change = 0; change < 6; ++change) {
    co_await Seconds(blinkDelay);
    resultGO->SetActive(!resultGO->IsSwitchedOn());
  }
}

void QuadHeartbeatAnimation_Eye::OnCreate() {
  ResultDisplay::OnCreate();
  StartRoutine(&QuadHeartbeatAnimation_Eye::ParallaxAnimationDurationE);
}

void QuadHeartbeatAnimation_Eye::OnUpdate() {
  if (animateParallax) rend->textureOffset = {Now(Clock::Scaled) * scrollSpeed, 0};
}

Routine QuadHeartbeatAnimation_Eye::ParallaxAnimationDurationE() {
  co_await Seconds(3);
  animateParallax = false;
  co_await BlinkResult();
}

float TempratureValue::ColumnFor(int reading) {
  constexpr float kBulb = 0.22f, kFirst = 50, kFull = 110;
  if (reading <= 0) return 0;
  // A reading of 80 is halfway from 50 to 110, which gives 0.22 + 0.78 * 0.5 = 0.61.
  return kBulb + (1 - kBulb) * std::clamp((reading - kFirst) / (kFull - kFirst), 0.f, 1.f);
}

// Until the count begins, the text reads 0, unseen, and the column is empty.
void TempratureValue::OnCreate() { Show(0); }

void TempratureValue::Show(int reading) {
  Text& figures = node().Require<Text>();
  figures.text = fmt::format("{}", reading);
  // A nought is no reading: the card waits empty.
  figures.color.a = figuresShown && reading > 0 ? 1.f : 0.f;
  if (column) column->SetFillAmount(ColumnFor(reading));
}

Routine TempratureValue::ThermometerValueE() {
  // Draws 98 to 102, and the loop stops one short: 98 counts from 50 to 97, in 48 steps of 0.1 s.
  const int random = RandomInt(98, 103);
  for (int reading = value; reading < random; ++reading) {
    co_await Seconds(0.1f);
    Show(reading);
  }
}

}  // namespace eye

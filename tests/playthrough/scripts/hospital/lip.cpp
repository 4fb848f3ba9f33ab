#include "hospital/clinic.h"

namespace playthrough {
namespace {

// `around`: first to that side of the boil, so that the syringe's cup goes round her lips, not
// across them, on its way.
void Drain(Player& player, const std::string& boil, Vec2 around = {0, 0}) {
  player.Step("drain " + boil, !TriggerLive(boil), [&] {
    if (!Tagged("LipInjection", "NotMove").holds()) {
      player.Grab("LipInjection");
      if (around != Vec2{0, 0}) player.Carry(boil, {.offset = around});
      player.Carry(boil);
      player.Release();
    }
    player.Grab("Plunger");
    for (int pull = 0; pull < 80 && TriggerLive(boil).holds(); ++pull) {
      player.MoveFinger({pull % 2 == 0 ? 30.f : -30.f, -8}, 600);
    }
    player.Release();
    player.WaitUntil(!Tagged("LipInjection", "NotMove"), 3);
  });
}

// Short strokes, so that the wipe stays on what it wipes: just far enough for the wipe to leave it.
constexpr Vec2 kShortStroke{60, 0};

void PlayLip(Player& player) {
  Listen(player);
  Wipe(player, "LipCotton", "RedBlood", !Active("LipCotton") || Tagged("LipCotton", "NotMove"),
       kShortStroke);
  player.AwaitTurn(Pulsing("LipTissue"));
  Wipe(player, "LipTissue", "DryBlood", !Active("LipTissue") || Tagged("LipTissue", "NotMove"),
       kShortStroke);
  player.AwaitTurn(Pulsing("LipInjection"));
  // In the order their rings show, round her lips.
  const std::array<std::pair<std::string, Vec2>, 3> boils{
      {{"Phora1", {0, 0}}, {"Phora3", {90, -60}}, {"Phora2", {-90, -60}}}};
  for (const auto& [boil, around] : boils) {
    player.WaitUntil(Pulsing("LipInjection"));
    Drain(player, boil, around);
  }
  player.AwaitTurn(Pulsing("LipSpray"));
  for (const std::string sore : {"Chala1", "Chala2", "Chala3"}) {
    // A sore fades once it is sprayed; a fumble may have sprayed it already.
    const Condition sprayed{sore + " is sprayed", [sore] { return Thing(sore).Alpha() < 0.99f; }};
    player.Step("spray " + sore, sprayed, [&] {
      player.WaitUntil(!Tagged("LipSpray", "NotMove"), 4);
      player.Grab("LipSpray");
      // To the upper sore from beside it, the bottle passing outside her lips' corner.
      if (sore == "Chala2") player.Carry(sore, {.offset = {90, -60}});
      player.Carry(sore);
      player.WaitUntil(sprayed, 3);
    });
  }
  player.AwaitTurn(Pulsing("LipTube"));
  player.Apply("LipTube", "Cut", Tagged("LipTube", "NotMove"));
  player.Wait(1.5f);
  player.Shot("ointment");
  player.AwaitTurn(Pulsing("LipNeedle"));
  // Each strip comes up from the box below her chin, and only then onto the cut.
  player.Step("wipe Cut", !TriggerLive("Cut"), [&] {
    player.WaitUntil(Pulsing("LipNeedle"));
    player.Grab("LipNeedle");
    // One at a time: each laid before the next comes up.
    for (int strip = 0; strip < 3 && TriggerLive("Cut").holds(); ++strip) {
      player.Carry("Cut", {.offset = {0, -200}});
      player.Carry("Cut");
      player.Wait(0.6f);
    }
    player.Release();
  });
}

const Level kLip(HospitalClinic(), 3, PlayLip);

}  // namespace
}  // namespace playthrough

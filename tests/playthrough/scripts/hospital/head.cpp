#include "hospital/clinic.h"

namespace playthrough {
namespace {

constexpr float kHandSpeed = 900;

// Up beside her face, level with the target, so that the tool then comes in from her temple and
// crosses neither eye; a big one, far enough in that it stays whole on the screen. The way round
// is no step's picture: the tool is at work only once it is on the target.
void ByHerTemple(Player& player, const Thing& tool, const Thing& target, float in = 70) {
  player.MoveFinger({0, 30}, kHandSpeed);  // it grows to its size in the hand as it is lifted
  const Vec2 beside{in, target.Spot().y - (in > 70 ? 10 : 40)};
  player.MoveFinger(beside - Thing(tool).Spot(), kHandSpeed);
}

void PlayHead(Player& player) {
  Listen(player);
  player.Step("wipe DirtyWound", !Active("Cotton1") || Tagged("Cotton1", "NotMove"), [&] {
    player.WaitUntil(Pulsing("Cotton1"));
    player.Grab("Cotton1");
    ByHerTemple(player, "Cotton1", Thing("DirtyWound"), 125);
    player.Carry("DirtyWound");
    // To and fro along her hairline, on the wound and not out over her hair.
    player.Rub("DirtyWound", {62, 28}, 30);
  });
  player.AwaitTurn(Pulsing("Spray1"));
  player.Step("spray DirtyWound", !TriggerLive("DirtyWound"), [&] {
    player.Grab("Spray1");
    ByHerTemple(player, "Spray1", Thing("DirtyWound"), 110);
    player.Carry("DirtyWound");
    player.WaitUntil(!TriggerLive("DirtyWound"), 2);
  });
  player.Wait(3);
  player.Shot("spraying");
  player.AwaitTurn(Pulsing("Plier"));
  player.Step("pull the nail", ChildOf("Nail", "Plier"), [&] {
    player.Grab("Plier");
    ByHerTemple(player, "Plier", Thing("Nail"));
    player.Carry("Nail");
    player.WaitUntil(ChildOf("Nail", "Plier"), 2);
  });
  player.Wait(1);
  player.Shot("nail out");
  player.AwaitTurn(Pulsing("Tissue1"));
  // In short strokes, a little towards her nose, so that the wipe stays on her cheek.
  player.Step("wipe InjuryBold", !Active("Tissue1") || Tagged("Tissue1", "NotMove"), [&] {
    player.WaitUntil(Pulsing("Tissue1"));
    player.Grab("Tissue1");
    player.Carry("InjuryBold");
    player.Rub("InjuryBold", {33, 0}, 30, {.offset = {-5, 0}});
  });
  player.AwaitTurn(Pulsing("Bandage"));
  player.Step("stick the plaster on", ChildOf("Bandage", "InjurySmall"), [&] {
    player.Grab("Bandage");
    ByHerTemple(player, "Bandage", Thing("InjurySmall"), 110);
    player.Carry("InjurySmall");
    player.WaitUntil(ChildOf("Bandage", "InjurySmall"), 2);
  });
}

const Level kHead(HospitalClinic(), 1, PlayHead);

// The popup's video pays 100 coins once: its button is gone once the coins are counted.
void WatchThePopupsVideo(Player& player) {
  EnterHub(player);
  EnterClinic(player, HospitalClinic());
  player.Tap("Level1");
  player.WaitUntil(InScene("Hospital_Head"));
  PlayHead(player);
  player.WaitUntil(Reachable("LevelEnd/Done"), 12);
  const int coins = Coins();
  player.WatchVideo("LevelEnd/Video");
  player.WaitUntil(!Active("LevelEnd/Video"), 3);
  player.Wait(2);
  player.Shot("after the video");
  player.Expect({"the video paid 100", [=] { return Coins() == coins + 100; }});
  player.TapUntil("LevelEnd/Done", InScene("SelectionScene_GenralHospital"));
}

const Script kVideoOnce("hospital/video-once", {WatchThePopupsVideo}, {{"MODE_8_unlock", 1}});

}  // namespace
}  // namespace playthrough

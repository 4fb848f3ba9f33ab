#include "hospital/clinic.h"

namespace playthrough {
namespace {

void Drain(Player& player, const std::string& boil) {
  player.Step("drain " + boil, !TriggerLive(boil), [&] {
    // A fumble may have left the syringe in this boil or another: it is drained first.
    if (!Tagged("Injection", "NotMove").holds()) {
      // Once it is back in its tray, not while it still slides in.
      player.WaitUntil(Pulsing("Injection") && TriggerLive("Injection"));
      player.Wait(0.6f);
      player.Grab("Injection");
      player.Carry(boil);
      player.Release();
    }
    player.Grab("Plunger");
    for (int pull = 0; pull < 80 && TriggerLive(boil).holds(); ++pull) {
      player.MoveFinger({pull % 2 == 0 ? 30.f : -30.f, -8}, 600);
    }
    player.Release();
    player.WaitUntil(!Tagged("Injection", "NotMove"), 3);
  });
}

void TakeOut(Player& player, int piece) {
  const std::string steel = "Steel" + std::to_string(piece);
  const Condition laid{"piece " + std::to_string(piece) + " lies on the side tray", [piece] {
                         return Thing("SideTray/OnTray" + std::to_string(piece)).IsShown();
                       }};
  player.Step("take out " + steel, laid, [&] {
    player.Grab("ArmTweezer");
    if (Active(steel).holds()) player.Carry(steel);
    player.Carry("SideTray");
    player.WaitUntil(laid, 2);
  });
}

void PlayArm(Player& player) {
  Listen(player);
  for (int boil = 1; boil <= 5; ++boil) Drain(player, "Phora" + std::to_string(boil));
  player.AwaitTurn(Pulsing("ArmTweezer"));
  for (int piece = 1; piece <= 5; ++piece) TakeOut(player, piece);
  player.AwaitTurn(Pulsing("ArmCotton"));
  player.Step("clean the wounds", Tagged("ArmCotton", "NotMove"), [&] {
    player.WaitUntil(Pulsing("ArmCotton"));
    player.Grab("ArmCotton");
    if (Active("SteelInjury1").holds()) player.Carry("SteelInjury1");  // onto the first
    // Round the pricks again and again, without putting the cotton down between.
    for (int round = 0; round < 4; ++round) {
      for (int wound = 1; wound <= 5; ++wound) {
        const std::string name = "SteelInjury" + std::to_string(wound);
        if (Active(name).holds()) player.Rub(name, {50, 50}, 12);  // along the arm
      }
    }
    player.Release();
  });
  player.AwaitTurn(Pulsing("Tissue1"));
  Wipe(player, "Tissue1", "Blood", Tagged("Tissue1", "NotMove"), {70, 70});  // along the arm
  player.AwaitTurn(Pulsing("ArmBottle"));
  player.Apply("ArmBottle", "Cut", Tagged("ArmBottle", "NotMove"));
  player.Wait(2.5f);
  player.Shot("pouring");
  player.AwaitTurn(Pulsing("Bandage"));
  player.Apply("Bandage", "Cut", Tagged("Bandage", "NotMove"));
  player.Wait(1.2f);
  player.Shot("bandaged");
}

const Level kArm(HospitalClinic(), 5, PlayArm);

}  // namespace
}  // namespace playthrough

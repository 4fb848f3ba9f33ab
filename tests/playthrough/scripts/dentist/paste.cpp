#include "dentist/paste.h"

namespace playthrough {

void MixPaste(Player& player) {
  const Condition gone = !Active("ToothPastePanel");
  player.WaitUntil(Active("ToothPastePanel"));
  player.Wait(1.5f);  // for the recipe to slide up
  player.Apply("Honey_Shelf", "Bowl", !TriggerLive("Honey_Stick"), {.tip = "Honey_Stick"});
  for (const char* name : {"Tomato_Shelf", "Cucumber_shelf", "Carrot_Shelf"}) {
    if (!Thing(name).HasLiveTrigger()) continue;
    player.Step(std::string("add ") + name, !TriggerLive(name), [&] {
      player.Wait(3);  // the bowl takes one thing at a time
      player.Grab(name);
      player.Carry("Bowl");
      player.Wait(0.2f);
    });
  }
  player.Step("stir the paste", Shown("Bowl/Paste") || gone, [&] { player.Tap("BowlStick"); });
  player.WaitUntil(gone);
}

}  // namespace playthrough

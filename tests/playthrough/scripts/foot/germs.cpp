/*
 * Plays the leg levels, 5 to 12, each in two ways: straight in its own scene, and by way of the
 * foot selection. A play goes from the left leg to the right, and calls AwaitLeg before it uses a
 * tool on the right one. The table kDirect ties each play to its scene and number, and both kinds
 * of run wrap the same play.
 */
#include "foot/clinic.h"
#include "foot/tool_dirt.h"

namespace playthrough::tool_dirt {

void PlayGerms(Player& player) {
  RubAll(player, "Shower", "LeftLeg/Mud");
  for (const char* germ : {"Ant", "Beetle", "Worm", "PathGerm"}) {
    const Thing target = Thing(germ).Pinned();
    // A germ whose trigger is already dead is passed over, or the script would wait for a turn of
    // the laser that may not come.
    if (!target.HasLiveTrigger()) continue;
    player.AwaitTurn(Pulsing("Laser"));
    player.Apply("Laser", target, !TriggerLive(target));
  }
  AwaitLeg(player, "RightLeg");
  TreatEach(player, "Laser", "RightLeg/Germs/Germ");
  RubAll(player, "Cotton", "RightLeg/Sore");
  player.AwaitTurn(Pulsing("Spray"));
  player.Apply("Spray", "RightLeg/Skin", !TriggerLive("RightLeg/Skin"));
}

void PlayFingerBreak(Player& player) {
  TreatEach(player, "IceBag", "LeftLeg/Bruise");
  AwaitLeg(player, "RightLeg");
  // The three bone levels differ in these flags: level 6 sets only the second, level 9 only the
  // first, and level 12 both.
  MendBone(player, false, true);
}

void PlayBoils(Player& player) {
  DrawEach(player, "LeftLeg/Boil");
  RubAll(player, "Cotton", "LeftLeg/Sore");
  AwaitLeg(player, "RightLeg");
  TreatEach(player, "Suction", "RightLeg/Pus");
  TreatEach(player, "Laser", "RightLeg/Lump");
  TreatEach(player, "Bandage", "RightLeg/Wound");
}

void PlayGlass(Player& player) {
  TreatEach(player, "Tweezer", "LeftLeg/Splinter");
  RubAll(player, "Cotton", "LeftLeg/Blood");
  AwaitLeg(player, "RightLeg");
  TreatEach(player, "Tweezer", "RightLeg/Splinter");
  TreatEach(player, "Gel", "RightLeg/Cut");
  TreatEach(player, "Bandage", "RightLeg/Wound");
}

void PlayThumbBreak(Player& player) {
  RubAll(player, "Cotton", "LeftLeg/Sore");
  TreatEach(player, "IceBag", "LeftLeg/Bruise");
  AwaitLeg(player, "RightLeg");
  MendBone(player, true, false);
}

void PlayPedicure(Player& player) {
  // A std::string rather than a char pointer, so that adding "/Mud" joins the two and the
  // comparison below looks at the text.
  for (const std::string leg : {"LeftLeg", "RightLeg"}) {
    AwaitLeg(player, leg);
    RubAll(player, "Soap", leg + "/Mud");
    RubAll(player, "Shower", leg + "/Foam");
    if (leg == "LeftLeg") RubAll(player, "Tissue", leg + "/Smudge");
    RubAll(player, "Cracker", leg + "/HardSkin");
  }
  TreatEach(player, "Massager", "RightLeg/Tired");
}

void PlayPin(Player& player) {
  TreatEach(player, "Tweezer", "LeftLeg/Splinter");
  TreatEach(player, "Suction", "LeftLeg/Pus");
  TreatEach(player, "Gel", "LeftLeg/Cut");
  AwaitLeg(player, "RightLeg");
  TreatEach(player, "Tweezer", "RightLeg/Splinter");
  RubAll(player, "Cotton", "RightLeg/Sore");
  TreatEach(player, "IceBag", "RightLeg/Bruise");
}

void PlayBoneBreak(Player& player) {
  DrawEach(player, "LeftLeg/Boil");
  TreatEach(player, "IceBag", "LeftLeg/Bruise");
  AwaitLeg(player, "RightLeg");
  MendBone(player, true, true);
}

namespace {

// A bare function pointer and char pointer keep this a literal type, which the constexpr table
// below needs.
struct LegLevel {
  const char* scene;
  int level;
  void (*play)(Player&);
};

// Kept in order of level, so index i holds level i + 5: index 0 is level 5 and index 7 is level
// 12. The registrations at the end pick rows by index, so a row moved here would put a play under
// the wrong level.
constexpr std::array<LegLevel, 8> kDirect{{{"1-GermsGameplay", 5, PlayGerms},
                                           {"2-FingerBreakGameplay", 6, PlayFingerBreak},
                                           {"3-PhoraGameplay", 7, PlayBoils},
                                           {"4-KanchGameplay", 8, PlayGlass},
                                           {"5-ThumbBreakGameplay", 9, PlayThumbBreak},
                                           {"6-PedicureGameplay", 10, PlayPedicure},
                                           {"7-PinGameplay", 11, PlayPin},
                                           {"8-BoneBreakGameplay", 12, PlayBoneBreak}}};

// Each level loaded straight into its scene, played to its popup.
Play FromItsScene(const LegLevel& direct) {
  return [direct](Player& player) {
    player.WaitUntil(InScene(direct.scene));
    player.Wait(2.5f);
    player.Shot("the leg");
    direct.play(player);
    const std::string key = "Surgery" + std::to_string(direct.level);
    // The mark goes by the level's own number, so level 5 must leave 1 under Surgery5. The key is
    // captured by value, which lets the condition keep its own copy.
    player.WaitUntil({"the level's mark is stored", [key] { return StoredInt(key) == 1; }}, 20);
    player.WaitUntil(Reachable("Done"), 10);
    player.Shot("popup");
  };
}

Script StraightIn(int index) {
  const auto& direct = kDirect[index];
  // The starting save is empty, since opening the scene directly passes no locked card. Level 5
  // becomes the script "foot/5-scene".
  return Script("foot/" + std::to_string(direct.level) + "-scene", {FromItsScene(direct)}, {},
                direct.scene);
}

// From the foot selection to the popup.
Play FromTheSelection(const LegLevel& direct) {
  // Unlike the direct run, this adds no wait of its own for the stored mark or the popup after the
  // play.
  return [direct](Player& player) {
    player.WaitUntil(InScene(direct.scene));
    player.Wait(2.5f);
    player.Shot("the leg");
    direct.play(player);
  };
}

// These objects are built at program start. FootClinic makes its object on first call and kDirect
// is constexpr, so both are ready whatever order the files are initialised in.
const Level kLevel5(FootClinic(), 5, FromTheSelection(kDirect[0]));
const Level kLevel6(FootClinic(), 6, FromTheSelection(kDirect[1]));
const Level kLevel7(FootClinic(), 7, FromTheSelection(kDirect[2]));
const Level kLevel8(FootClinic(), 8, FromTheSelection(kDirect[3]));
const Level kLevel9(FootClinic(), 9, FromTheSelection(kDirect[4]));
const Level kLevel10(FootClinic(), 10, FromTheSelection(kDirect[5]));
const Level kLevel11(FootClinic(), 11, FromTheSelection(kDirect[6]));
const Level kLevel12(FootClinic(), 12, FromTheSelection(kDirect[7]));

const Script kGerms = StraightIn(0), kFingerBreak = StraightIn(1), kBoils = StraightIn(2),
             kGlass = StraightIn(3), kThumbBreak = StraightIn(4), kPedicure = StraightIn(5),
             kPin = StraightIn(6), kBoneBreak = StraightIn(7);

}  // namespace
}  // namespace playthrough::tool_dirt

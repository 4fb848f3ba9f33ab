#pragma once

#include "foot/shell/last_popup.h"
#include "foot/shell/surgery_tool.h"
#include "foot/surgeries/surgery4/toe_hop.h"
#include "foot/surgeries/surgery4/vein_hearts.h"
#include "kit/patient_face.h"

namespace foot {

// The toe, lying in its dish, put back in its place on the foot.
class G4FingerScript final : public SurgeryTool {
 public:
  Ref<Node> foot;
  Picture footCutFinger;
  Ref<Node> fingerDish;
  Ref<Node> magnifyingGlass;  // the next tool
  Ref<PlastersOff> plasters;  // come off the join as the toe goes back on
  Ref<Particles> welcome;     // twinkles over the toe as it is back in its place
  Ref<Node> crackGlow;        // hidden; glows on the crack, still to mend, until the magnifier
  float sizeInTheDish = 1;    // its scale lying in the dish

 private:
  void OnBeginDrag() override {}
  void OnEndDrag() override { node().SetLocalRotation({0, 0, 90}); }
  void OnContact(Node& other) override;
  void OnUpdate() override;
  Routine FinishTool();
  Routine ShowTheCrack();
};

// Held over the cut, it opens the close-up of the veins. Its lens shows plain skin, and the crack
// only as it comes over the toe's join. Once the veins are mended, the close-up shrinks back into
// it over the join, now sewn, and it goes home into the basin.
class G4MagnifyingGlassScript final : public SurgeryTool {
 public:
  Ref<Node>& glassInHand = inHand;
  Ref<Node> crackInLens;  // over the held look's lens
  Picture sewnInLens;     // what that shows over the join once it is sewn
  Ref<Node> join;         // where the crack is
  Ref<Node> zoomPanel;    // opened by its scale tweener
  Ref<Node> zoomPanelBG;
  Ref<Node> muscleClipper;  // the next tool
  Hints veinRings;          // its first targets', shown as the close-up opens
  Vec3 besideTheLaser;      // where it lies in the basin at the end, in its slot's frame

  // Seen again over the join as the close-up shrinks into it, in the look it had there.
  void ShowOverTheJoin();
  // Then down into the basin, to lie there in its own look.
  void GoHome();

 private:
  void OnLateUpdate() override;
  void OnContact(Node& other) override;
  Routine FinishTool();
};

inline constexpr int kVeins = 5;

// Takes a torn vein's loose end, to carry it to the other end.
class G4MuscleClipperScript final : public SurgeryTool {
 public:
  Ref<Node>& muscleClipperInHand = inHand;
  int veinNo = 0;
  bool isCollidedWith = false;
  Ref<Node> tempCollider;
  std::array<Ref<Node>, kVeins + 1> upperVeinsColliders;  // by vein number
  Ref<Particles> veinParticle;
  Hints hintsTop;

  void ResetBools() { isCollidedWith = false; }
  // Locked, its tips brought onto the other end's mouth, at a point in the world, the held end
  // still in them.
  void BringOnto(Vec3 mouth);
  static constexpr float kOntoTheEnd = 0.12f;
  // Joined: put down, and home.
  void PutDown();

 private:
  void OnEndDrag() override;
  void OnContact(Node& other) override;
};

// The loose end that the clipper holds, drawn as a vein stretching from its mouth to the clipper's
// jaws, until it is joined or let go.
class VeinStretch final : public Component {
 public:
  Ref<G4MuscleClipperScript> clipper;
  Ref<Node> jaws;  // the held clipper's picture, whose origin is where its jaws meet

 private:
  void OnLateUpdate() override;
};

// The other end of a vein, which joins the end the clipper brings.
class G4VeinjointScript final : public Component {
 public:
  Ref<G4MuscleClipperScript> muscleClipperScript;
  Ref<Node> parentClipper;
  std::array<Ref<Node>, kVeins> veins;
  Ref<Particles> veinParticle;
  Picture joinedEnd;  // the pulled end's look once it is joined
  Ref<Node> laser;    // the next tool
  Ref<ToolControllerScript> toolController;
  Ref<Particles> cheers;  // hearts from the patient's frame
  Ref<VeinHearts> hearts;
  float joinedLength = 1;  // how much of its picture's length a joined vein shows

 private:
  void OnTriggerBegin(Node& other) override;
  Routine ToolBackPause();
};

// Held on a joined vein until its time runs out, it seals it.
class G4LaserScript final : public SurgeryTool {
 public:
  // Lying in the basin, clear of the close-up above it.
  G4LaserScript() { FinalPos = {0, 151, 0}; }

  Ref<Node>& laserInHand = inHand;
  std::array<Picture, 2> lasers;
  bool isEnter = false;
  float time = 1.5f;
  int count = 4;
  Ref<Node> tempCollider;
  Ref<Node> muscleClipper, spray;
  Ref<Node> zoomPanel, zoomPanelBG;
  Hints veinMarks;  // their pictures show while the laser is held
  Ref<Node> weld;   // a child of the held look: its beam and spark on the join, while it burns
  Ref<Node> foot;
  Picture footSewn;  // the toe's join sewn and its hurt gone, once the close-up is done
  Ref<G4MagnifyingGlassScript> magnifier;  // into which the close-up closes
  Vec3 besideTheMagnifier;                 // where it lies in the basin after the last vein
  Ref<Particles> cheers;                   // hearts from the patient's frame
  Ref<VeinHearts> hearts;

 private:
  void OnBeginDrag() override;
  void OnLateUpdate() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  Routine LaserAnimation(Ref<Node> target);
  Routine Timer(Ref<Node> target);
  Routine FinishTool();
  void GoHomeUnlit();

  bool done_ = false;
};

// The spray that ends level 4.
class G4SprayScript final : public SurgeryTool {
 public:
  Ref<Node>& sprayInHand = inHand;
  Ref<Node> cap;
  Ref<Particles> sprayParticle;
  Ref<LastPopup> levelCompletePopUp;
  Ref<Node> plaster;           // put on the mended join by the mist
  Vec2 join;                   // where the finish sparkles play
  Vec3 besideTheToe;           // where it is held to mist the join, in its slot's frame
  Ref<kit::PatientFace> face;  // the patient, who smiles once the plaster is on

 private:
  void OnContact(Node& other) override;
  Routine SprayAnimation();
  Routine NozzleAnimation();
  Routine FinishTool();
};

}  // namespace foot

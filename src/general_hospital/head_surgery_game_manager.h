#pragma once

#include "engine/engine.h"

namespace general_hospital {

// One level's manager, whatever the body part: it hands the tray over from one tool to the next,
// holds the scene's hints by number, and keeps what the steps of a level share.
class HeadSurgeryGameManager final : public Component {
 public:
  // What the steps of the level being played share. Every way out of a level clears them.
  static inline int dirtNo = 0;
  static inline bool isCollide = false;
  static inline bool pimp1Comp = false, pimp2Comp = false, pimp3Comp = false, pimp4Comp = false;
  static inline int earPhoraCount = 0;
  static inline int nailNo = 0;
  static void Reset();

  std::vector<Ref<Node>> hints;
  // Its position tweener has the tray in view at the forward end.
  Ref<Node> tray;
  // At a hand-over the used tool goes home into its tile, which has stayed in view, and the tray
  // is seen to slide away with it; otherwise the used tool is retired and the tray goes unseen.
  bool trayLeavesInView = false;
  // The tray's picture, where it is a child of the tray; or else the tray's own image.
  Ref<Node> trayLook;
  // Where the tray leaves in view and the steps do not send their tools home, the hand-over takes
  // the used tool home into its slot itself, from where it was used, whatever its step still does
  // with it, so that nothing used is left on the patient and the tray leaves with it inside.
  bool takesToolsHome = false;
  // Where the tray leaves in view: a still picture of the tray with the next tool in it, which
  // comes up as the used tool's tray goes down, so that the tray is never long away. The tray
  // itself comes back under it with the tool, and then the picture goes. It has the tray's slide.
  Ref<Node> nextTray;
  // What is left of the last tool once its step has used it up (its picture gone), a plaster's
  // backing or the end of a roll: a hidden picture in its tile, which at the end goes from
  // `leftFrom`, where the tool was used, into the tile, so that the tray never leaves empty.
  Ref<Node> leftInTile, leftFrom;
  // The tools' roles; which tool plays which is the scene's choice.
  Ref<Node> spray, cotton, plier, tissue, bandage, tweezer, laser, dropper, pyodine, fingerCotton,
      injection, ice, tube, stitch, cottonBud, zit, tissue1;
  // The head's targets, whose triggers wake with their step.
  Ref<Node> nail, boldInjury, minorInjury;

  void ShowHint(int index, bool shown);
  // Of the hints that the steps have on at once, only the first by number shows: a child looks
  // for one place at a time. The others wait, unseen, until those before them have gone, and a
  // moment more, so that the next does not light up while the tool is still at the last.
  void OnLateUpdate() override;
  // The tray's picture: it stays where it is, empty, while its tool is in the hand, and leaves only
  // by its slide, with its tool in it.
  void ShowTray(bool shown);
  // A used tool shrinks away where it is and stays gone: nothing used comes back to the tray.
  void Retire(Ref<Node> tool);
  // Retired, or on its way home at its hand-over: no longer the player's.
  bool IsHandedOver(const Node& tool) const;
  // Taken home at its hand-over, the tool passes `via` (in the tray's frame) on its way, where the
  // straight way would take it over what is being treated.
  void HomeVia(Ref<Node> tool, Vec3 via) { homeVia_.push_back({std::move(tool), via}); }
  // At the end of every step but the last, for the patient's portrait.
  Event onStepDone;
  // As a step that treats several things in turn finishes one of them, a boil or a thorn.
  Event onPieceDone;

  // Each ends a step: hides its hint, if any, and starts a hand-over to the next tool.
  void ActiveSpray() { HandOver(0, spray, cotton); }
  void ActivePlier();
  void ActiveTissue();
  void ActiveBandage();
  void ActiveTweezer() { HandOver(5, tweezer, tissue); }
  void ActiveLaser() { HandOver({}, laser, tweezer); }
  void ActiveCotton() { HandOver({}, cotton, laser); }
  void ActiveDropper() { HandOver(13, dropper, cotton); }
  void ActivePyodine() { HandOver(15, pyodine, cotton); }
  void ActiveTissueFinger(Ref<Collider> collider);
  void ActiveFingerTweezer() { HandOver(17, tweezer, tissue); }
  void ActiveFingerCotton() { HandOver({}, fingerCotton, tweezer); }
  void ActiveFingerBandage() { HandOver({}, bandage, fingerCotton); }
  void ActiveArmTweezer() { HandOver({}, tweezer, injection); }
  void ActiveArmTissue() { HandOver({}, tissue, cotton); }
  void ActiveArmPyodine() { HandOver(36, pyodine, tissue); }
  void ActiveArmBandage() { HandOver({}, bandage, pyodine); }
  void ActiveKneeIce() { HandOver(0, ice, cotton); }
  void ActiveKneeSpray() { HandOver(1, spray, ice); }
  void ActiveKneeTube() { HandOver({}, tube, spray); }
  void ActiveKneeStitch() { HandOver({}, stitch, tube); }
  void ActiveKneeBandage() { HandOver({}, bandage, stitch); }
  void ActiveEarCottonBud() { HandOver({}, cottonBud, injection); }
  void ActiveEarLaser() { HandOver({}, laser, cottonBud); }
  void ActiveEarTube(int hint) { HandOver(hint, tube, laser); }
  void ActiveEarSpray() { HandOver({}, spray, tube); }
  void ActiveEarTissue() { HandOver({}, tissue, spray); }
  void ActiveEarNeedle() { HandOver({}, stitch, tissue); }
  void ActiveEarIce() { HandOver({}, ice, stitch); }
  void ActiveLipInjection() { HandOver({}, injection, tissue); }
  void ActiveLipSpray() { HandOver({}, spray, injection); }
  void ActiveLipTube() { HandOver({}, tube, spray); }
  void ActiveShoulderTissue() { HandOver({}, tissue, zit); }
  void ActiveShoulderTube() { HandOver({}, tube, tissue); }
  void ActiveShoulderIce() { HandOver({}, ice, tube); }
  void ActiveShoulderPyodine() { HandOver({}, pyodine, ice); }
  void ActiveShoulderTissue1() { HandOver({}, tissue1, pyodine); }
  void ActiveShoulderSpray() { HandOver({}, spray, tissue1); }

  // The end of a level: hides that hint, retires the tool in the tray (or, where the tray leaves
  // in view, takes it home into the tray), and sends the tray away for good.
  void TrayAnim(int hint);

 private:
  void HandOver(std::optional<int> hint, Ref<Node> next, Ref<Node> previous);
  Routine TrayBackForth(Ref<Node> tray, Ref<Node> next, Ref<Node> previous);
  Routine TrayAnimReverse(int hint);
  Routine BringNextTray(Ref<Node> next);
  void SwitchTrigger(const Ref<Node>& target);
  void TakeHome(const Ref<Node>& tool);
  // `leftInTile` goes home from `leftFrom`.
  void BringLeftHome();
  void LeadHome();

  struct Retired {
    Ref<Node> tool;
    int framesToGo;  // of its shrinking, after which it is held at no size
    Vec3 place;      // where it shrinks, whatever its step still does with it
  };
  std::vector<Retired> retired_;
  // Where each of the tray's tools stood at the end of the last frame: a tool parked in its slot
  // in the frame it is retired goes where it was used instead.
  struct Place {
    Ref<Node> tool;
    Vec3 position, scale;
    float turn;
  };
  std::vector<Place> lastPlaces_;
  // Each tray tool's place and size in its slot, as the level laid it out.
  struct Rest {
    Ref<Node> tool;
    Vec3 position, scale;
  };
  std::vector<Rest> rests_;
  struct Homeward {
    Ref<Node> tool;
    Vec3 from, to, fromScale, toScale;
    float fromTurn;
    std::optional<Vec3> via;
    float seconds = 0;
  };
  std::vector<Homeward> homeward_;
  std::vector<std::pair<Ref<Node>, Vec3>> homeVia_;

  // The size each hint was built at, kept while it waits unseen.
  std::vector<std::optional<Vec3>> waitingScale_;
  std::optional<std::size_t> lastShown_;
  float untilNextShown_ = 0;  // seconds
};

}  // namespace general_hospital

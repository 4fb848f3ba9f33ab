/*
 * Checks changes of scene, what survives them, and how the game suspends and quits. The fixture
 * registers hall at index 0 and ward at 1, whose probes write their creation, start and
 * destruction to the journal. A load is a request carried out at the end of a frame, so tests run
 * frames before looking at the result. Persistent nodes and the assets they use must come through
 * a change. The last test checks the order of a scene catalogue by itself.
 */
#include "engine_test.h"

namespace {

class Scenes : public EngineTest {
 protected:
  Scenes() {
    GameConfig config = Config();
    for (const char* name : {"hall", "ward"}) {
      config.scenes.Add(name, [this, name](Scene& scene) {
        scene.Child(name).Add<Probe>().Reports(journal, {"create", "start", "destroy"});
      });
    }
    Reset(config);
  }

  // Empties the journal after the change, so a test sees just what happens from there on.
  void GoTo(const char* name) {
    LoadScene(name);
    RunFrames(1);
    journal.Take();
  }
};

TEST_F(Scenes, TheLastRequestOfAFrameReplacesTheSceneAtItsEnd) {
  GoTo("hall");
  const Ref<Node> hall = FindNode("hall");
  SceneLoaded().Add(journal.Noting("loaded"));
  // Both requests fall in one frame and the later wins: index 1 is the ward. Until the frame ends
  // the hall stays current.
  LoadScene("hall");
  LoadScene(1);
  EXPECT_EQ(CurrentSceneName(), "hall");
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("hall destroy", "ward create", "loaded", "ward start"));
  EXPECT_FALSE(hall);
  EXPECT_EQ(CurrentSceneName(), "ward");
  EXPECT_EQ(CurrentSceneIndex(), 1);
}

TEST_F(Scenes, AnUnknownSceneIsAnErrorAndChangesNothing) {
  GoTo("hall");
  LoadScene("attic");
  // With two scenes the valid indexes are 0 and 1, so 2 is one past the end.
  LoadScene(2);
  LoadScene(-1);
  const auto load = LoadSceneInBackground("cellar");
  RunFrames(5);
  EXPECT_THAT(journal.Take(), IsEmpty());
  // An unknown name still gives a load to look at, but one that does not get done.
  EXPECT_FALSE(load->done);
  EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(4));
}

TEST_F(Scenes, ABackgroundLoadWaitsToBeAllowedAndYieldsToAnyOtherChange) {
  auto load = LoadSceneInBackground("ward");
  load->allowActivation = false;
  RunFrames(10);
  // Progress stops at 0.9 until activation is allowed.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_THAT(journal.Take(), IsEmpty());
  load->allowActivation = true;
  RunFrames(1);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(CurrentSceneName(), "ward");

  load = LoadSceneInBackground("ward");
  // This ordinary load overtakes the one in the background, which must not bring the ward back
  // later.
  GoTo("hall");
  RunFrames(10);
  EXPECT_EQ(CurrentSceneName(), "hall");
}

TEST_F(Scenes, OnlyPersistentNodesKeepTheirChildrenRoutinesAndSound) {
  for (const auto& [name, clip] : {std::pair{"kept", "hum"}, {"lost", "gong"}}) {
    Node& child = SceneRoot().Child(name).Child(name);
    Probe& probe = child.Add<Probe>();
    child.Add<AudioSource>(Clip(clip)).playOnEnable = true;
    Settle();
    probe.StartRoutine(&Probe::After, Seconds(0.5f), journal.Noting(name));
  }
  FindNode("kept")->Persist();
  GoTo("ward");
  RunSeconds(1);
  EXPECT_THAT(journal.Take(), ElementsAre("kept"));
  EXPECT_THAT(speaker.Heard(), ElementsAre("hum"));
}

TEST_F(Scenes, PersistentNodesLieAboveTheSceneByLayer) {
  const auto add = [this](const char* name) -> Node& {
    Node& node = Scene(SceneRoot()).Canvas(kScreenSize, name);
    node.WithHitArea(kScreenSize).Pointer().onDown.Add(journal.Noting(name));
    return node;
  };
  add("advert").Persist(2);
  add("fader").Persist(1);
  GoTo("ward");
  // The level is added last yet lies lowest, beneath both persistent layers. Hiding each node
  // after its tap uncovers the next.
  add("level");
  for (const char* name : {"advert", "fader", "level"}) {
    Tap(Pixel(0, 0));
    EXPECT_THAT(journal.Take(), ElementsAre(name));
    FindNode(name)->SetActive(false);
  }
}

TEST_F(Scenes, ASceneChangeLetsGoOfTheAssetsThatNothingUses) {
  Node& kept = canvas->Sprite("kept", "flag");
  kept.Add<AudioSource>(Clip("hum")).playOnEnable = true;
  kept.Persist();
  canvas->Sprite("lost", "square").Add<AudioSource>(Clip("gong")).playOnEnable = true;
  Settle();
  EXPECT_THAT(speaker.loaded, ElementsAre("gong", "hum"));
  GoTo("ward");
  EXPECT_THAT(speaker.loaded, ElementsAre("hum"));
  // One use is left, the collection's own, now that the node showing the square is gone.
  EXPECT_EQ(game->assets.pictures().at("square").use_count(), 1);
  EXPECT_GT(game->assets.pictures().at("flag").use_count(), 1);
}

// A mode's sound controller lives from scene to scene; what it no longer plays is let go.
TEST_F(Scenes, AHeldClipIsLetGoOnlyOnceItIsSilentAndAScenePassesWithoutIt) {
  Node& controller = canvas->Sprite("controller", "flag");
  controller.Persist();
  auto& music = controller.Add<AudioSource>(Clip("hum"));
  auto& effects = controller.Add<AudioSource>(Clip("gong"));
  music.Play();
  effects.Play();
  // Gong has now been played and stopped in this scene. The first change keeps it and the second
  // drops it, as it was not played in between.
  effects.Stop();
  GoTo("ward");
  EXPECT_THAT(speaker.loaded, ElementsAre("gong", "hum")) << "played in the scene just left";
  GoTo("hall");
  EXPECT_THAT(speaker.loaded, ElementsAre("hum")) << "still sounding";
  music.Pause();
  GoTo("ward");
  EXPECT_THAT(speaker.loaded, ElementsAre("hum")) << "paused, to be resumed";
  music.Stop();
  GoTo("hall");
  EXPECT_THAT(speaker.loaded, IsEmpty());
  effects.Play();
  EXPECT_THAT(speaker.loaded, ElementsAre("gong")) << "loaded again when it is played";
}

TEST_F(Scenes, SuspensionFreezesEverythingButTheModalNode) {
  Probe& level = AddProbe("level");
  level.node().WithHitArea(kScreenSize).Pointer().onUp.Add(journal.Noting("level up"));
  level.node().Add<AudioSource>(Clip("hum")).playOnEnable = true;
  Press(Pixel(0, 0));
  // Reporting starts after the press, so a physics or update line would come from a frame run
  // under suspension.
  level.Reports(journal, {"physics", "update"});
  level.StartRoutine(&Probe::After, RealSeconds(0.1f), journal.Noting("routine"));
  // The routine and this tween both use the real clock, so that clock has to stop too.
  ScaleTo(level.node(), Uniform(2), {.clock = Clock::Real, .onUpdate = journal.Noting("tween")});
  LoadScene("ward");

  Node& modal = canvas->Child("modal").WithHitArea({100, 100});
  modal.Pointer().onClick.Add(journal.Noting("modal click"));
  modal.Add<Probe>().Reports(journal, {"start"});
  SuspendGame(modal);
  const float before = Now(Clock::Real);
  RunSeconds(1);
  // (200, 0) is outside the modal node's 100 by 100 area and lands on the level, which must not
  // hear it.
  Tap(Pixel(200, 0));
  Tap(Pixel(0, 0));
  EXPECT_THAT(journal.Take(), ElementsAre("level up", "modal start", "modal click"));
  EXPECT_EQ(Now(Clock::Real), before);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_THAT(speaker.Heard(), IsEmpty());

  modal.Destroy();
  RunFrames(2);
  EXPECT_FALSE(IsGameSuspended() || speaker.suspended);
  // The load requested before the suspension was held back, not lost: the ward starts once the
  // modal node is gone.
  EXPECT_THAT(journal.Take(), testing::IsSupersetOf({"level update", "tween", "ward start"}));
}

TEST_F(Scenes, QuittingFinishesTheFrameAndIsAnnouncedOnce) {
  AddProbe().Reports(journal, {"late", "quit"}).on["update"] = Quit;
  RunFrames(3);
  // Quit is called in update, yet late still runs in that frame; the further frames asked for
  // bring no second late or quit.
  EXPECT_THAT(journal.Take(), ElementsAre("probe late", "probe quit"));
  EXPECT_TRUE(game->HasQuit());
}

}  // namespace

TEST(SceneCatalogueOrder, NamedScenesTakeTheFirstPositionsAndTheRestKeepTheirOrder) {
  const auto names = [](const SceneCatalogue& catalogue) {
    std::vector<std::string> names;
    for (const auto& entry : catalogue.entries()) names.push_back(entry.name);
    return names;
  };
  SceneCatalogue catalogue;
  for (const char* name : {"splash", "menu", "hub", "heart", "hospital", "foot"}) {
    catalogue.Add(name, [](Scene&) {});
  }
  // The absent name is skipped. Hospital moves from fifth to third, and menu, heart and foot
  // follow in their old order.
  catalogue.PutFirst({"splash", "hub", "absent", "hospital"});
  EXPECT_THAT(names(catalogue), ElementsAre("splash", "hub", "hospital", "menu", "heart", "foot"));
  // Names already in front stay as they are, so this call changes nothing.
  catalogue.PutFirst({"splash", "hub", "hospital"});
  EXPECT_THAT(names(catalogue), ElementsAre("splash", "hub", "hospital", "menu", "heart", "foot"));
}

#include "runner/repertoire.h"

namespace playthrough {
namespace {

// What a child has left after every level, having bought each clinic and game on the way.
constexpr int kCampaignPurse = 2100;

template <class T>
std::vector<const T*>& Registered() {
  static std::vector<const T*> all;
  return all;
}

// The level being played, and how things stood before it.
struct {
  const Level* level = nullptr;
  int completions = 0;
} playing;

bool SendsEvents(const Clinic& clinic) { return !clinic.event.empty(); }

int EventsOf(const Level& level, const char* status) {
  if (!SendsEvents(level.clinic)) return 0;
  return EventCount(level.clinic.event, status, level.clinic.eventLevel(level.number));
}

void ExpectEqual(int actual, int wanted, const std::string& what) {
  if (actual != wanted) throw Failure(fmt::format("{} is {}, not {}", what, actual, wanted));
}

std::string NameOf(const Level& level) {
  return fmt::format("{}/{}{}{}", level.clinic.name, level.number,
                     level.variant.name.empty() ? "" : "-", level.variant.name);
}

Save SaveBefore(const Level& level) {
  Save save{{level.clinic.modeKey, 1}};
  for (int earlier = 1; earlier < level.number; ++earlier) {
    for (const auto& [key, value] : level.clinic.keysAfter(earlier)) save[key] = value;
  }
  for (const auto& [key, value] : level.variant.save) save[key] = value;
  return save;
}

// The care game and the arcade games have no selection screen: their card in the hub opens the
// level that is next.
bool ChosenInHub(const Clinic& clinic) { return clinic.selectionScene == "ModeSelection"; }

// Its card, which is on the hub or on a panel of it.
void TapCard(Player& player, const Clinic& clinic) {
  if (!clinic.panelCard.empty() && !Reachable(clinic.card).holds()) {
    player.TapUntil(clinic.panelCard, Reachable(clinic.card));
  }
  player.Tap(clinic.card);
}

void Choose(Player& player, const Level& level) {
  if (level.variant.beforeChoosing) level.variant.beforeChoosing(player);
  const Clinic& clinic = level.clinic;
  ChosenInHub(clinic) ? TapCard(player, clinic) : clinic.choose(player, level.number);
  player.WaitUntil(!InScene(clinic.selectionScene));
}

void ExpectNothingLeftOver(Player& player) {
  player.Wait(1);
  if (TimeScale() != 1) throw Failure("the time scale was not put back");
  for (const auto& source : AllAudioSources()) {
    if (source->loop && source->IsPlaying() && !source->clip.IsMusic()) {
      throw Failure(fmt::format("{} sounds on after the level", source->clip.Name()));
    }
  }
}

// From the hub to the clinic's selection screen. A game chosen in the hub stays there: its card
// buys it when it is chosen.
void OpenClinic(Player& player, const Clinic& clinic) {
  if (ChosenInHub(clinic)) return;
  TapCard(player, clinic);
  player.WaitUntil(InScene(clinic.selectionScene));
  player.Wait(2);
  player.Shot("selection");
}

// From the selection screen and back to it.
void PlayLevel(Player& player, const Level& level) {
  const int starts = EventsOf(level, "Started"), failures = EventsOf(level, "Failed");
  playing = {&level, EventsOf(level, "Completed")};
  if (currentFumbler) currentFumbler->inArcade = level.clinic.isArcade;
  Choose(player, level);
  const int coins = Coins();  // after a game chosen in the hub is bought

  currentStage->SetInLevel(true);
  level.play(player);
  player.WaitUntil(LevelComplete());
  if (currentFumbler) currentFumbler->AtTheEnd();
  player.WaitUntil(Reachable(level.clinic.doneButton));
  player.Wait(0.6f);
  player.Shot("popup");
  currentStage->SetInLevel(false);
  player.Tap(level.clinic.doneButton);
  player.WaitUntil(InScene(level.clinic.selectionScene));
  ExpectNothingLeftOver(player);

  ExpectEqual(Coins() - coins, level.clinic.reward, "the pay");
  for (const auto& [key, value] : level.clinic.keysAfter(level.number)) {
    ExpectEqual(StoredInt(key), value, "\"" + key + "\"");
  }
  if (!SendsEvents(level.clinic)) return;
  // A run that is lost is begun again. An endless run ends every run, lost or not, in
  // "Completed"; any other level sends it once and a lost run "Failed".
  const int completions = EventsOf(level, "Completed") - playing.completions;
  if (level.clinic.everyRunCompletes && completions < 1) {
    throw Failure("no run sent \"Completed\"");
  }
  const int lost =
      level.clinic.everyRunCompletes ? completions - 1 : EventsOf(level, "Failed") - failures;
  ExpectEqual(EventsOf(level, "Started") - starts, level.clinic.announcesStart(level.number) + lost,
              "the count of \"Started\" events");
  if (!level.clinic.everyRunCompletes) {
    ExpectEqual(completions, 1, "the count of \"Completed\" events");
  }
}

// The selection screen shows no level past the last one played.
void ExpectEveryLevelPlayed(const Clinic& clinic, int levelsPlayed) {
  if (ChosenInHub(clinic) || clinic.campaignLevels > 0) return;
  if (Thing("Level" + std::to_string(levelsPlayed + 1)).node()) {
    throw Failure(
        fmt::format("the {} clinic has a level {} with no script", clinic.name, levelsPlayed + 1));
  }
}

bool InCampaign(const Level& level) {
  const Clinic& clinic = level.clinic;
  return level.variant.name.empty() &&
         (clinic.campaignLevels == 0 || level.number <= clinic.campaignLevels);
}

// In the hub, once what the mode left has had a few seconds to be let go.
void NoteMemory(Player& player, const std::string& label) {
  player.Wait(3);
  currentStage->NoteMemory(label);
}

void PlayCampaign(Player& player) {
  EnterHub(player);
  int purse = 0;
  const Clinic* open = nullptr;
  int levelsPlayed = 0;
  Save opened;
  for (const Level* level : Levels()) {
    if (!InCampaign(*level)) continue;
    if (!open || open->name != level->clinic.name) {
      if (open) {
        ExpectEveryLevelPlayed(*open, levelsPlayed);
        if (!ChosenInHub(*open)) player.Tap("Hub");
      }
      player.WaitUntil(InScene("ModeSelection"));
      if (open) NoteMemory(player, open->name);
      open = &level->clinic;
      levelsPlayed = 0;
      OpenClinic(player, *open);
      purse -= open->price;
      opened[open->modeKey] = 1;
    }
    ExpectEqual(level->number, levelsPlayed + 1, "the " + open->name + " clinic's next level");
    fmt::print(stderr, "{}\n", NameOf(*level));
    PlayLevel(player, *level);
    levelsPlayed = level->number;
    purse += level->clinic.reward;
    ExpectEqual(Coins(), purse, "the wallet");
    for (const auto& [key, value] : level->clinic.keysAfter(level->number)) opened[key] = value;
  }
  if (open) {
    ExpectEveryLevelPlayed(*open, levelsPlayed);
    if (!ChosenInHub(*open)) player.Tap("Hub");
  }
  player.WaitUntil(InScene("ModeSelection"));
  NoteMemory(player, "end");
  ExpectEqual(Coins(), kCampaignPurse, "the wallet at the end");
  for (const auto& [key, value] : opened) {
    ExpectEqual(StoredInt(key), value, "\"" + key + "\" at the end");
  }
  fmt::print(stderr, "{} coins\n", Coins());
}

}  // namespace

Level::Level(const Clinic& clinic, int number, Play play, Variant variant)
    : clinic(clinic), number(number), play(std::move(play)), variant(std::move(variant)) {
  Registered<Level>().push_back(this);
}

Script::Script(std::string name, std::vector<Play> runs, Save save, std::string firstScene)
    : Journey{std::move(name), std::move(runs), std::move(save), std::move(firstScene)} {
  Registered<Script>().push_back(this);
}

Condition LevelComplete() {
  return {"the level is complete", [] {
            if (!playing.level) return false;
            const Clinic& clinic = playing.level->clinic;
            if (!SendsEvents(clinic)) return clinic.isComplete && clinic.isComplete();
            return EventsOf(*playing.level, "Completed") > playing.completions;
          }};
}

void EnterHub(Player& player) {
  player.WaitUntil(InScene("MainMenu"));
  player.Tap("Play");
  player.WaitUntil(InScene("ModeSelection"));
}

void EnterClinic(Player& player, const Clinic& clinic) {
  if (!ChosenInHub(clinic)) return OpenClinic(player, clinic);
  TapCard(player, clinic);
  player.WaitUntil(!InScene(clinic.selectionScene));
}

std::vector<const Level*> Levels() {
  std::vector<const Level*> levels = Registered<Level>();
  std::ranges::sort(levels, {}, [](const Level* level) {
    return std::tie(level->clinic.order, level->number, level->variant.name);
  });
  return levels;
}

std::vector<Journey> Journeys() {
  std::vector<Journey> journeys;
  for (const Script* script : Registered<Script>()) journeys.push_back(*script);
  for (const Level* level : Levels()) {
    const auto play = [level](Player& player) {
      currentStage->SetInLevel(false);  // pictured and timed within the level alone
      EnterHub(player);
      OpenClinic(player, level->clinic);
      PlayLevel(player, *level);
    };
    journeys.push_back({NameOf(*level), {play}, SaveBefore(*level)});
  }
  if (!Levels().empty()) journeys.push_back({"campaign", {PlayCampaign}});
  return journeys;
}

int PriceOfEverything() {
  std::map<std::string, int> prices;
  for (const Level* level : Levels()) prices[level->clinic.modeKey] = level->clinic.price;
  int total = 0;
  for (const auto& [mode, price] : prices) total += price;
  return total;
}

std::optional<Journey> RoadTo(const std::string& levelName) {
  for (const Level* level : Levels()) {
    if (NameOf(*level) != levelName) continue;
    const auto enter = [level](Player& player) {
      EnterHub(player);
      OpenClinic(player, level->clinic);
      Choose(player, *level);
    };
    return Journey{levelName, {enter}, SaveBefore(*level)};
  }
  return std::nullopt;
}

}  // namespace playthrough

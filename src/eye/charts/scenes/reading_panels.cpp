#include "eye/charts/answer_buttons.h"
#include "eye/charts/scenes/panels.h"
#include "eye/charts/watching_eye.h"
#include "eye/common/keys.h"
#include "eye/common/scenes/test_room.h"

namespace eye {
namespace {

constexpr Vec2 kLightBox{0, 322};

// Row by row, from the largest letters to the smallest.
const std::vector<std::string> kCharts[] = {
    {"A", "BD", "UVB", "ABCZ", "MBVZU", "ABCZDW"},
    {"Z", "VU", "LQB", "BAZC", "BVMAU"},
    {"XS", "KRY", "ZCBV", "AVBAZ"},
};

// The magnifier is faint while it travels, so that it points at a letter only once it is there
// and the old answer has gone.
class FaintWhileMoving final : public Component {
  void OnLateUpdate() override {
    const Vec3 now = node().LocalPosition();
    const bool moving = glm::distance(glm::vec3(now), glm::vec3(last_)) > 0.5f;
    last_ = now;
    float& alpha = node().image().color.a;
    alpha =
        moving ? std::max(0.25f, alpha - 6 * DeltaTime()) : std::min(1.f, alpha + 4 * DeltaTime());
  }

  Vec3 last_;
};

// A patient with one eye covered, who reads the light box from behind the desk.
struct ReadingRoom {
  Node& panel;
  Node& lightBox;
  kit::PatientFace& face;
  StarRow& stars;
};

ReadingRoom AddReadingRoom(Node& canvas, const char* name, const Picture& lightBox, int questions) {
  Node& panel = canvas.Child(name).Hidden();
  Node& patient =
      SeatedPatient(panel, KitPatientFor(SelectedCharacter())).At(0, -250).Scaled(1.15f);
  Node& patch = patient.Sprite("Patch", "eye/sight/patch");
  panel.Sprite("Desk", "eye/sight/desk").At(0, -540);
  // Behind her chair: the light box stands on it.
  panel.Sprite("Shelf", "eye/sight/light_box_shelf").At(kLightBox).SetSiblingIndex(0);
  const ReadingRoom room{panel, panel.Sprite("LightBox", lightBox).At(kLightBox),
                         patient.Require<kit::PatientFace>(), AddStarRow(panel, questions, -610)};
  // Half way, the patch swings over to the other eye, which is tested next.
  room.stars.onHalfway.Add([patch = Ref(patch)] {
    ScaleTo(*patch, {-1, 1, 1}, {.time = 0.4f, .ease = Ease::InOutQuad});
  });
  // Every star earned, the patch comes off and she beams with both eyes open.
  room.stars.onFull.Add(
      [patch = Ref(patch)] { ScaleTo(*patch, Uniform(0), {.time = 0.35f, .ease = Ease::InBack}); });
  room.stars.onFull.Add(room.face, &kit::PatientFace::SetMood, kit::Mood::Happy);
  room.stars.onFull.Add(AddSparkles(patient, {0, 0}), &Particles::Play);
  return room;
}

template <class Answer>
GamePlay3Manager::Buttons AddAnswers(const ReadingRoom& room, GamePlay3Manager& manager) {
  GamePlay3Manager::Buttons buttons;
  for (int i = 0; i < std::ssize(buttons); ++i) {
    const Vec2 place{(i - 1) * 320, -780};
    // Drawn smaller, so that a card swelling as it pops in stays clear of the stars above and
    // of the screen's foot; it is still well over a finger wide.
    Node& slot = room.panel.Child("Slot").At(place).Scaled(0.78f);
    // Under each card, one lying face down: it shows while the card is away between questions,
    // so that the desk is never bare.
    Node& back = slot.Sprite("CardBack", "eye/numbers/card_back");
    // Out of sight until the first question is asked.
    Node& button = slot.Child("Answer").Scaled(0);
    back.Add<ShownWhileAway>().away = button;

    button.Add<Image>();
    auto& answer = button.Add<Answer>();
    button.Add<Button>().onClick.Add(answer, &Answer::ButtonClicked);
    answer._gamePlay3Manager = manager;
    answer.onRight.Add(room.stars, &StarRow::EarnOne);
    answer.onRight.Add(room.face, &kit::PatientFace::React, kit::Mood::Happy, 1.2f);
    answer.onRight.Add(AddSparkles(room.panel, place), &Particles::Play);
    answer.onWrong.Add(room.face, &kit::PatientFace::React, kit::Mood::Worried, 1.2f);
    buttons[i] = button;
  }
  // Late enough that the child looks first. The cards lie at the foot of the screen, so the hand
  // reaches down to them from above.
  GuideHand& guide = AddIdleHint(
      room.panel, 2.5f, [ref = Ref(manager)] { return GuideHand::Move{ref->RightButton()}; });
  guide.node().Descendant("Hand")->At(34, 56).Turned(204);  // the sign still shows
  return buttons;
}

// The stick goes to the very places at which the letters are printed.
BoardAbcParent::Chart PrintChart(Node& lightBox, const std::vector<std::string>& rows) {
  BoardAbcParent::Chart chart{lightBox.Child("Chart").Hidden(), "", {}};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const float down = row / (rows.size() - 1.f);
    const std::string& letters = rows[row];
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const Vec2 place{(i - (letters.size() - 1) / 2.f) * Lerp(140.f, 102.f, down),
                       Lerp(204.f, -208.f, down)};
      kit::Label(*chart.sheet, {letters[i]}, Lerp(96.f, 58.f, down), kit::kInk).At(place).name =
          "Letter";
      chart.letters += letters[i];
      chart.stickPositions.push_back(place);
    }
  }
  return chart;
}

}  // namespace

void AddNumberPanel(Node& canvas, GamePlay3Manager& manager) {
  const ReadingRoom room =
      AddReadingRoom(canvas, "Numbers", "eye/numbers/box", GamePlay3Manager::kNumbersToRead);
  manager.parentNumber = room.panel;
  manager.board123GO = room.lightBox.Sprite("Board", "eye/numbers/board_1").Scaled(0);
  // While one number has gone and the next is still to come, the light box shows a wide-open eye
  // that looks out for it.
  Node& watching = room.lightBox.Sprite("Watching", "eye/numbers/watching");
  watching.SetSiblingIndex(manager.board123GO->SiblingIndex());
  watching.Add<ShownWhileAway>().away = manager.board123GO;
  manager.buttons123 = AddAnswers<NumberButton>(room, manager);
}

void AddLetterPanel(Node& canvas, GamePlay3Manager& manager) {
  const ReadingRoom room =
      AddReadingRoom(canvas, "Letters", "eye/letters/box", BoardAbcParent::kLettersToRead);
  auto& board = room.lightBox.Add<BoardAbcParent>();
  board._gamePlay3Manager = manager;
  for (const auto& rows : kCharts) board.charts.push_back(PrintChart(room.lightBox, rows));
  board.stickGO = room.lightBox.Sprite("Stick", "eye/letters/stick").At(400, -260);
  board.stickGO->Add<FaintWhileMoving>();
  manager.parentAbc = room.panel;
  manager.buttonsAbc = AddAnswers<AbcButton>(room, manager);
  for (const Ref<Node>& button : manager.buttonsAbc) {
    button->Require<AbcButton>()._boardAbcParent = board;
  }
}

}  // namespace eye

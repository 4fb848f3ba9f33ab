/*
 * Builds the popups for a missing video, cross-promotion, rating and a lost connection. All four
 * get their look from Notice, and their buttons are then wired to the component that runs the
 * popup. The first two have a canvas each and are held by their own components, while the last two
 * share a canvas and are handed to the facade.
 */
#include "kit/kit.h"
#include "services/dialogs.h"
#include "services/promotion/cross_promotion.h"
#include "services/providers/config.h"
#include "services/scenes/overlays.h"
#include "services/tallyvane.h"

namespace services {
namespace {

using kit::Hue;

constexpr Vec2 kPanelSize{580, 510};
// Half of the panel's height of 510, downwards from its middle, which puts the buttons on the
// lower edge. Change it together with kPanelSize.
constexpr float kButtonRowY = -255;

// A picture over a line of text, on a panel between the banner and the medium rectangle.
kit::PopupParts Notice(Node& parent, std::string name, std::string title, const Picture& picture,
                       std::string text, Hue hue) {
  const kit::PopupParts popup =
      kit::Popup(parent, std::move(name), std::move(title), kPanelSize, hue);
  popup.panel.At(0, 195);
  // Promotion finds this node by the name "Picture", so renaming it here breaks the lookup there.
  popup.panel.Sprite("Picture", picture).At(0, 32).Scaled(0.82f);
  kit::Label(popup.panel, std::move(text), 38).At(0, -135);
  return popup;
}

// Returns the click event rather than the button, so the caller can attach its handler in the same
// statement.
Event& RoundChoice(Node& panel, std::string name, const Picture& icon, Hue hue, float x) {
  return kit::OnClick(kit::RoundButton(panel, std::move(name), icon, hue).At(x, kButtonRowY));
}

Event& MainChoice(Node& panel, std::string name, const Picture& icon, float x) {
  // The label is empty: the icon alone tells what the button does.
  return kit::OnClick(
      kit::WideButton(panel, std::move(name), icon, Hue::Green, "", 240).At(x, kButtonRowY));
}

void VideoUnavailable(Scene& scene) {
  Node& canvas = scene.Canvas(kScreenSize, "VideoUnavailable");
  const auto popup = Notice(canvas, "VideoUnavailablePopup", "No video", "services/no_video",
                            "Please try again later.", Hue::Purple);
  // Closing only hides the root, so the popup can be shown again without being rebuilt.
  MainChoice(popup.panel, "VideoUnavailableClose", kit::icon::kTick, 0)
      .Add(popup.root, &Node::SetActive, false);

  // Sits on the canvas and not on the popup, so hiding the popup does not hide the node that
  // carries it.
  auto& enabler = canvas.Add<VideoUnavailableEnabler>();
  enabler.videoUnavailablePopup = popup.root;
  enabler.layer = kDialogLayer;
}

void Promotion(Scene& scene) {
  Node& canvas = scene.Canvas(kScreenSize, "CrossPromotion");
  const auto popup = Notice(canvas, "PromotionPanel", "More fun!", "services/promotion_frame",
                            "Try another of our games.", Hue::Teal);

  auto& promotion = canvas.Add<CrossPromotion>();
  // Configuration() creates the providers if nothing has yet, so this needs no setup beforehand.
  promotion.url = Configuration().promotionFeed;
  promotion.layer = kDialogLayer;
  promotion.PromotionObj = popup.root;
  // Starts empty, to be filled with the promoted game's image. It is a child of the frame, so it
  // shares the frame's scale: 244 at 0.82 is about 200 units.
  promotion.imgSprite =
      popup.panel.Descendant("Picture")->Sprite("Icon", Picture()).image().SetSize({244, 244});
  RoundChoice(popup.panel, "PromotionClose", kit::icon::kCross, Hue::Red, -150)
      .Add(promotion, &CrossPromotion::ClosePanel);
  MainChoice(popup.panel, "PromotionOpen", kit::icon::kPlay, 84)
      .Add(promotion, &CrossPromotion::OpenLink);
}

Node& RateUs(Node& canvas, Tallyvane& facade) {
  // The hidden node is this outer root, which also carries the dialog component; the popup inside
  // is only its portrait layout.
  Node& root = canvas.Child("RateUsDialog").Hidden();
  const auto popup = Notice(root, "Portrait", "Having fun?", "services/rate_stars",
                            "Give us some stars!", Hue::Gold);

  auto& dialog = root.Add<RateUsOrientationManager>();
  dialog.portrait = popup.root;
  RoundChoice(popup.panel, "RateUsClose", kit::icon::kCross, Hue::Red, -150)
      .Add(dialog, &OrientedDialog::Close);
  // Three handlers share this click. The review value of 1 is added ahead of the call that opens
  // the review, and closing the dialog comes last.
  Event& rate = MainChoice(popup.panel, "RateUsRate", kit::icon::kStar, 84);
  rate.Add(facade, &Tallyvane::setUserReviewValue, 1);
  rate.Add(facade, &Tallyvane::openReviewDialogByGoogle);
  rate.Add(dialog, &OrientedDialog::Close);
  return root;
}

Node& NoInternet(Node& canvas) {
  Node& root = canvas.Child("NoInternetDialog").Hidden();
  const auto popup = Notice(root, "Portrait", "No internet", "services/no_internet",
                            "You can still play!", Hue::Blue);

  auto& dialog = root.Add<NoInternetDialog>();
  dialog.portrait = popup.root;
  RoundChoice(popup.panel, "NoInternetQuit", kit::icon::kPower, Hue::Red, -196)
      .Add(dialog, &NoInternetDialog::quite);
  // Close comes from OrientedDialog, as in the rating dialog, while the buttons on either side
  // call methods of NoInternetDialog.
  MainChoice(popup.panel, "NoInternetClose", kit::icon::kPlay, 0)
      .Add(dialog, &OrientedDialog::Close);
  RoundChoice(popup.panel, "NoInternetRetry", kit::icon::kRetry, Hue::Blue, 196)
      .Add(dialog, &NoInternetDialog::retry);
  return root;
}

}  // namespace

void BuildDialogs(Scene& scene, Tallyvane& facade) {
  VideoUnavailable(scene);
  Promotion(scene);

  Node& canvas = scene.Canvas(kScreenSize, "ServiceDialogs");
  // One layer above the kDialogLayer that the other two popups are given, so these dialogs are not
  // covered by them.
  canvas.Persist(kDialogLayer + 1);
  // The facade gets the hidden roots, which are what it has to activate to show a dialog.
  facade.RateUsDialog = RateUs(canvas, facade);
  facade.NoInternetDialog = NoInternet(canvas);
}

}  // namespace services

/*
 * Chooses a popup's layout as it opens, and handles the buttons of the notices.
 */
#include "services/dialogs.h"

#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {

void VideoUnavailableEnabler::OnCreate() {
  if (instance) return node().Destroy();
  instance = this;
  node().Persist(layer);
}

void OrientedDialog::OnEnable() {
  // Without a landscape layout this is false, so portrait shows on a wide screen too.
  const bool wide = landscape && IsLandscape(Outside().device.ScreenOrientation());
  portrait->SetActive(!wide);
  if (landscape) landscape->SetActive(wide);
}

void NoInternetDialog::retry() {
  // While the network is unreachable the dialog stays open, so the player can try again.
  if (Outside().device.IsInternetReachable()) return Close();
  Facade().logEvent("RetryInternetCheck");
  AdLog("There is No Network Connection.");
}

void NoInternetDialog::quite() {
  Facade().logEvent("AppQuitNoInternet");
  Quit();
}

void ATTDialog::OKClicked() { AdLog("Showing ATT Dialog."); }

}  // namespace services

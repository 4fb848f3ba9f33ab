/*
 * Creates the local providers once, hands them out as interfaces, and pumps their answers. Any of
 * the three functions at the end creates the whole set on its first call.
 */
#include "services/providers/providers.h"

#include "services/providers/local/local_admob_network.h"
#include "services/providers/local/local_max_network.h"
#include "services/providers/local/local_remote_config.h"
#include "services/providers/local/small_stand_ins.h"

namespace services {
namespace {

// Owns the stand-ins and delivers their answers.
class LocalProviders : public Component {
 public:
  // Made on first use, with or without the facade, and kept for the run.
  static LocalProviders& Get() {
    static Ref<LocalProviders> instance;
    if (!instance) {
      Node& holder = SceneRoot().Child("Providers");
      instance = holder.Add<LocalProviders>();
      holder.Persist();
    }
    return *instance;
  }

  // Must stay first: members are built in order of declaration, and those below take a reference
  // to it. It is also destroyed last.
  Backend backend{DataFolder()};
  LocalMaxNetwork max{backend};
  LocalAdmobNetwork admob{backend};
  LocalConsent consent{backend};
  LocalRemoteConfig remoteConfig{backend};
  LocalAnalytics analytics{backend};
  LocalAttribution attribution{backend};
  LocalStore store{backend};
  LocalNotifications notifications{backend};
  LocalDevice device{backend};
  // Only references, matched by position to the fields of Providers, so both lists must keep the
  // same order.
  const Providers all{max,         admob, consent,       remoteConfig, analytics,
                      attribution, store, notifications, device};

 private:
  // Queued answers are delivered from here, so callbacks depend on this component being updated.
  void OnUpdate() override { backend.Deliver(); }
};

}  // namespace

const Providers& Outside() { return LocalProviders::Get().all; }
ServicesConfig& Configuration() { return LocalProviders::Get().backend.config; }
const Journal& RunJournal() { return LocalProviders::Get().backend.journal; }

}  // namespace services

#pragma once

#include "services/providers/admob_network.h"
#include "services/providers/analytics.h"
#include "services/providers/attribution.h"
#include "services/providers/consent.h"
#include "services/providers/device.h"
#include "services/providers/max_network.h"
#include "services/providers/notifications.h"
#include "services/providers/remote_config.h"
#include "services/providers/store.h"

namespace services {

// Everything outside the game, as the managers see it.
struct Providers {
  MaxNetwork& max;
  AdmobNetwork& admob;
  Consent& consent;
  RemoteConfig& remoteConfig;
  Analytics& analytics;
  Attribution& attribution;
  Store& store;
  Notifications& notifications;
  Device& device;
};

// The one place that decides who serves each interface.
const Providers& Outside();

}  // namespace services

#pragma once

#include <functional>
#include <optional>

#include "services/providers/callback.h"

namespace services {

struct UpdateInfo {
  std::optional<int> stalenessDays;  // Since the store first offered the update.
  int priority = 0;
};

// The store's in-app review and in-app update flows.
class Store {
 public:
  virtual ~Store() = default;

  // A request that succeeds is good for one launch.
  virtual void RequestReview(Completion done) = 0;
  virtual void LaunchReview(Completion done) = 0;

  virtual void GetUpdateInfo(std::function<void(const Error&, const UpdateInfo&)> done) = 0;
  virtual void StartFlexibleUpdate(bool allowAssetPackDeletion, Action done) = 0;
  virtual void CompleteUpdate(Completion done) = 0;
};

}  // namespace services

/*
 * Describes channels and timed notifications, and the service that schedules them.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace services {

struct NotificationChannel {
  // The numbers matter beyond this type: the local service casts them to integers, so High is
  // recorded as 4.
  enum class Importance { Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance;
};

struct Notification {
  std::string title;
  std::string text;
  std::string icon = {};
  // A point in time, not a delay: callers add the delay to the current time.
  std::chrono::system_clock::time_point fireTime;
  // Whole hours, so one hour is the shortest repeat above zero.
  std::chrono::hours repeatInterval;
  std::optional<int> id = {};  // The service chooses one when this is empty.
};

// Any of these may throw std::exception.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RequestPermission(const std::string& permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace services

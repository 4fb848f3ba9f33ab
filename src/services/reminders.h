#pragma once

#include <string>

#include "engine/engine.h"

// Each of these cancels every pending notification before it schedules its own.
namespace services {

// Keeps one daily reminder, renewed with a random text whenever the game is left or comes back.
class LOcalNotification : public Component {
 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;

  static inline Ref<LOcalNotification> instanceNotification;
};

// Asks for the permission and schedules one repeating reminder, once a run.
class DailyNotification : public Component {
 public:
  void ScheduleCustom();

  std::string channelID = "DailyNotification";
  std::string channelName = "DailyNotificationCH";
  int NotificationID = 1234;
  int Hours = 24;  // Until the first reminder, and between them.
  std::string MessageText;

 private:
  void OnStart() override;

  // The first one of the run, which lives as long as the run on its persistent node.
  static inline Ref<DailyNotification> isOnceDone;
};

}  // namespace services

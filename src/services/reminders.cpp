/*
 * Schedules repeating reminders through the Notifications provider. One component renews a random
 * text at every focus change, and the other sends a configured text once a run. Both build the
 * notification with the same helper, and both clear what is pending and register their channel
 * before they send.
 */
#include "services/reminders.h"

#include "services/providers/providers.h"

namespace services {
namespace {

constexpr const char* kProductName = "Patchwell Hospital";
constexpr const char* kChannelDescription = "Generic notifications";
using Importance = NotificationChannel::Importance;

namespace EmojiList {
const std::string _maskFace = "\U0001F637";
const std::string _tempFace = "\U0001F915";
const std::string _manDoc = "\U0001F468";
const std::string _pill = "\U0001F48A";
const std::string _amblunce = "\U0001F691";
const std::string _injection = "\U0001F489";
const std::string _blood = "\U0001FA78";
const std::string _hospital = "\U0001F3E5";
}  // namespace EmojiList

std::string RandomReminderText() {
  using namespace EmojiList;
  const std::array contents = {
      _hospital + " Hurry up Doctor! It's an emergency" + _maskFace,
      _injection + _injection + " Doctor! Your patients are waiting!" + _tempFace + _hospital,
      _blood + _blood + _blood + " Doctor! Your patients need Help!" + _injection + _blood,
      _manDoc + " Do you know your heart beats about 35 million times in a year" + _pill,
      _pill + " It's an Emergency, Patient is in critical condition" + _amblunce,
  };
  // The bound follows the array, so a text can be added above without a change here.
  return contents[RandomInt(0, static_cast<int>(contents.size()))];
}

Notification Repeating(std::string text, std::chrono::hours period) {
  // The first reminder comes one full period from now, not at once: with 24 hours, one made at
  // 18:00 fires at 18:00 the next day. The icon and the id keep their empty defaults unless the
  // caller sets them.
  return {.title = kProductName,
          .text = std::move(text),
          .fireTime = CalendarNow() + period,
          .repeatInterval = period};
}

}  // namespace

void LOcalNotification::OnCreate() {
  // A second copy removes itself before it can touch the shared reference, so the first one stays
  // in charge.
  if (instanceNotification) return Destroy();
  instanceNotification = this;
  node().Persist();
}

// The flag is ignored, so losing and gaining focus both move the reminder to 24 hours ahead. A
// player who returns within a day therefore pushes it back before it is due.
void LOcalNotification::OnFocus(bool) {
  Notification reminder = Repeating(RandomReminderText(), std::chrono::hours(24));
  reminder.icon = "icon";

  Notifications& service = Outside().notifications;
  service.CancelAllScheduled();
  // Android needs the channel to exist before a notification is posted to it, so this comes before
  // Send.
  service.RegisterChannel({"channel_id", "Default Channel", kChannelDescription, Importance::High});
  service.Send(reminder, "channel_id");
}

void DailyNotification::OnStart() {
  // The reference is static, so later components of this type stop here, whichever node they are
  // on.
  if (isOnceDone) return;
  isOnceDone = this;

  Notifications& service = Outside().notifications;
  service.RequestPermission("android.permission.POST_NOTIFICATIONS");
  service.RegisterChannel({channelID, channelName, kChannelDescription, Importance::Default});
  // A failure to cancel is only logged, so the new reminder is still scheduled.
  try {
    service.CancelAllScheduled();
    LogDebug("Notification: Daily Notification Canceled.");
  } catch (const std::exception& failure) {
    LogDebug("Notification: Exception in Scheduling...{}", failure.what());
  }
  ScheduleCustom();
}

// Cancels nothing itself; OnStart does that first. The fields are read at each call, so a changed
// text or period counts from the next call on. A std::exception is logged here and does not reach
// the caller.
void DailyNotification::ScheduleCustom() {
  try {
    Notification reminder = Repeating(MessageText, std::chrono::hours(Hours));
    reminder.id = NotificationID;
    Outside().notifications.Send(reminder, channelID);
    LogDebug("Notification: Scheduled Success.");
  } catch (const std::exception& failure) {
    LogDebug("Notification: Exception in Creating...{}", failure.what());
  }
}

}  // namespace services

#include "minigames/jump/app_info.h"

#include "shell/singleton.h"

namespace jump {

void AppInfo::OnCreate() { shell::KeepFirst(*this, instance_); }

void AppInfo::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

// Only the one that is kept gets here, so the ids are appended once in a run.
void AppInfo::OnStart() {
  FACEBOOK_LINK += FACEBOOK_ID;
  TWITTER_LINK += TWITTER_NAME;
}

void Utilities::OpenFacebookPage() {
  if (const AppInfo* info = AppInfo::Instance()) OpenLink(info->FACEBOOK_LINK);
}

void Utilities::OpenTwitterPage() {
  if (const AppInfo* info = AppInfo::Instance()) OpenLink(info->TWITTER_LINK);
}

}  // namespace jump

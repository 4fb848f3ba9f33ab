#pragma once

#include <functional>
#include <string>

#include "services/providers/analytics_event.h"

namespace services {

// What the attribution service finds out about how the game was installed or opened.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;

  virtual void onConversionDataSuccess(const std::string& data) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& data) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class Mediation { Admob = 1, Max = 3 };

struct AdRevenue {
  std::string network;
  Mediation mediation;
  double revenue = 0;
  std::string currency;
  Parameters extras = {};
};

class Attribution {
 public:
  // Gives the listener, or null once it is gone.
  using FindListener = std::function<ConversionListener*()>;

  virtual ~Attribution() = default;

  virtual void OnRequestResponse(std::function<void(int statusCode)> handler) = 0;
  virtual void Start(const std::string& developerKey, const std::string& appId, bool debug,
                     FindListener listener) = 0;
  virtual void StartAdRevenue(bool debug) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SetUninstallToken(const std::string& token) = 0;
  // Writes to the service's own log.
  virtual void Log(const std::string& topic, const std::string& text) = 0;
};

}  // namespace services

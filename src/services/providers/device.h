/*
 * Abstracts the device: two queries answer at once, a plug-in call names its class and method as
 * strings, and a handler receives the messaging token.
 */
#pragma once

#include <functional>
#include <string>

namespace services {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Device {
 public:
  virtual ~Device() = default;

  virtual bool IsInternetReachable() const = 0;
  virtual Orientation ScreenOrientation() const = 0;
  virtual void CallPlugin(const std::string& pluginClass, const std::string& method) = 0;
  virtual void OnMessagingToken(std::function<void(const std::string& token)> handler) = 0;
};

}  // namespace services

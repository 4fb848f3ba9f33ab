#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HttpOptions {
  std::size_t maxBytes = 1 << 20;  // A longer answer is an error.
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
  bool postEmptyForm = false;
};

struct HttpResponse {
  std::string body;
  std::string error;  // Empty on success.

  bool Ok() const { return error.empty(); }
};

// One download over http or https; any other scheme fails, in a redirect too.
// Destroying the request abandons it.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, HttpOptions options = {});
  ~HttpRequest();

  // Does whatever work is possible without waiting. Gives the response once there is one.
  const std::optional<HttpResponse>& Poll();

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
  std::optional<HttpResponse> response_;
};

// Whether the address starts with http:// or https://, in any letter case.
bool IsWebAddress(std::string_view url);

// Makes any text safe as one component of an address.
std::string PercentEncode(std::string_view text);

}  // namespace platform

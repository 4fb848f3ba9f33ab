/*
 * Runs one curl transfer without blocking. The constructor configures an easy handle on a multi
 * handle of its own, and each Poll pushes the transfer forward and looks for its outcome.
 * response_ is the state that counts: while it is empty the transfer is under way, and once it is
 * set Poll returns it without touching curl again.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <utility>

namespace platform {
namespace {

constexpr const char* kWebSchemes = "http,https";
constexpr long kMaxRedirects = 5;

// A static local is initialised once, even with several threads arriving together. The constructor
// calls this before it makes a handle.
void StartCurlOnce() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

}  // namespace

// Curl holds this object's address as its write data, so it lives behind a pointer and must not
// move.
struct HttpRequest::Transfer {
  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  std::string body;
  std::size_t maxBytes = 0;

  // The easy handle has to leave the multi handle before either is freed.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // body never outgrows maxBytes, so the subtraction cannot wrap. With a limit of 1000 and 900
    // bytes held, a chunk of 101 is refused.
    if (size > transfer.maxBytes - transfer.body.size()) return 0;  // Aborts the transfer.
    transfer.body.append(data, size);
    return size;
  }
};

HttpRequest::HttpRequest(const std::string& url, HttpOptions options) {
  // With a response already set, Poll returns early and never reaches the null transfer_.
  if (!IsWebAddress(url)) {
    response_ = {.body = {}, .error = "not an http or https address"};
    return;
  }
  StartCurlOnce();
  transfer_ = std::make_unique<Transfer>();
  transfer_->maxBytes = options.maxBytes;

  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebSchemes);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A status of 400 or more becomes an error instead of passing the server's error page off as the
  // body.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise abandoning a request waits for its name look-up.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // The limit is on the whole transfer, connecting included.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
  if (options.postEmptyForm) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");

  if (const CURLMcode code = curl_multi_add_handle(transfer_->multi, easy); code != CURLM_OK) {
    response_ = {.body = {}, .error = curl_multi_strerror(code)};
  }
}

HttpRequest::~HttpRequest() = default;

const std::optional<HttpResponse>& HttpRequest::Poll() {
  if (response_) return response_;

  int count = 0;
  if (const CURLMcode code = curl_multi_perform(transfer_->multi, &count); code != CURLM_OK) {
    response_ = {.body = {}, .error = curl_multi_strerror(code)};
  } else if (const CURLMsg* done = curl_multi_info_read(transfer_->multi, &count)) {
    if (done->data.result == CURLE_OK) {
      response_ = {.body = std::move(transfer_->body), .error = {}};
    } else {
      response_ = {.body = {}, .error = curl_easy_strerror(done->data.result)};
    }
  }
  // Freed only now, because done points into memory that belongs to the multi handle.
  if (response_) transfer_.reset();
  return response_;
}

bool IsWebAddress(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() && curl_strnequal(url.data(), scheme.data(), scheme.size());
  };
  return startsWith("http://") || startsWith("https://");
}

std::string PercentEncode(std::string_view text) {
  // Given a length of 0, curl would measure the text with strlen, and a view need not be
  // terminated.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace platform

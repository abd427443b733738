/*
 * Fetches addresses over HTTPS away from the main thread and brings each response back to it.
 * HttpGet starts a job that runs Fetch, which sets up a curl handle, drives it in short waits and
 * turns curl errors and statuses outside 2xx into the response's error text. An atomic flag,
 * raised at exit, makes the waiting loops stop early.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <future>
#include <list>

#include "engine/core/jobs.h"

namespace engine {
namespace {

constexpr size_t kLongestBody = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 50;

size_t CollectBody(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // Returning less than was offered makes curl end the transfer with a write error, so a body over
  // 4 MiB fails instead of being cut short.
  if (body.size() + count > kLongestBody) return 0;
  body.append(bytes, count);
  return count;
}

void Configure(CURL* curl, const HttpRequest& request, std::string& body) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  // At least 1, since curl reads 0 as no time limit: 0.0004 seconds would round to that.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name lookup
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  if (request.trustedCertificates.empty()) return;
  curl_easy_setopt(curl, CURLOPT_CAINFO, request.trustedCertificates.c_str());
  // Unsets the default certificate folder, which curl could otherwise consult beside the given
  // file.
  curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
}

/// In short waits rather than one blocking call, so that quitting never waits for a slow server.
CURLcode Perform(CURL* curl, const std::atomic<bool>& isAbandoned) {
  CURLM* multi = curl_multi_init();
  curl_multi_add_handle(multi, curl);
  int count = 0;
  while (curl_multi_perform(multi, &count) == CURLM_OK && count > 0 && !isAbandoned) {
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  const CURLMsg* message = curl_multi_info_read(multi, &count);
  // No message means the transfer had not finished, as when it was abandoned. The result is copied
  // now because the message does not survive removing the handle.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return result;
}

HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>& isAbandoned) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {.error = "Could not start the request"};
  HttpResponse response;
  Configure(curl.get(), request, response.body);
  const CURLcode result = Perform(curl.get(), isAbandoned);
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  } else if (status / 100 != 2) {
    response.error = fmt::format("HTTP status {}", status);
  }
  return response;
}

/// The requests under way. They are given up and waited for at exit, before the TLS library tears itself down.
struct Transfers {
  Transfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~Transfers() { isAbandoned = true; }

  // Declared before `running`, so it is destroyed after it, and requests still being waited for
  // can read it.
  std::atomic<bool> isAbandoned = false;
  std::list<std::future<void>> running;
};

}  // namespace

void HttpGet(const Tracked& owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
  static Transfers transfers;
  transfers.running.remove_if(
      [](const auto& transfer) { return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  transfers.running.push_back(
      Meanwhile([owner = owner.GetLifeline(), request = std::move(request), done = std::move(done)]() mutable {
        PostToMainThread([owner, response = Fetch(request, transfers.isAbandoned), done = std::move(done)] {
          // Checked on the main thread right before the call, as the owner may have gone while the
          // request ran; the response is then dropped.
          if (owner.IsAlive()) done(response);
        });
      }));
}

}  // namespace engine

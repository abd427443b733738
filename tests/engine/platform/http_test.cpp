/*
 * Sends requests to a TLS server owned by the fixture and checks delivery, refusals and timeouts.
 * Get turns the callback into a return value by running the engine until the answer arrives, and
 * checks on the way that it comes later and on the calling thread.
 */
#include "engine/platform/http.h"

#include "tests/support/engine_test.h"
#include "tests/support/tls_server.h"

namespace engine {
namespace {

using testing_support::TlsServer;

class HttpThreadTest : public testing_support::EngineTest {
 protected:
  HttpRequest Trusted() const { return {.url = _server.Url("/where"), .trustedCertificates = _server.Certificate()}; }

  HttpResponse Get(const HttpRequest& request) {
    std::optional<HttpResponse> result;
    // Declared after the result, so it dies first: should the wait run out, no late answer can
    // write to a result that is gone.
    const Tracked owner;
    HttpGet(owner, request, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      result = response;
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(RunUntilInRealTime([&] { return result.has_value(); }));
    return result.value_or(HttpResponse{});
  }

  TlsServer _server{_options.dataFolder, {.body = "FR"}};
};

TEST_F(HttpThreadTest, DeliversTheAnswerOnlyToALivingOwner) {
  // The temporary owner dies at the end of this statement, before any answer. The Get further down
  // keeps the engine running, which gives a wrong delivery its chance to fail the test.
  HttpGet(Tracked(), Trusted(), [](const HttpResponse&) { FAIL() << "Its owner was gone"; });
  ASSERT_TRUE(RunUntilInRealTime([&] { return !_server.Requests().empty(); }));

  const HttpResponse response = Get(Trusted());
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "FR");
  EXPECT_EQ(_server.Requests().back(), "GET /where HTTP/1.1");
}

TEST_F(HttpThreadTest, RefusesAnUnknownCertificateAndOtherProtocols) {
  EXPECT_FALSE(Get({.url = _server.Url()}).Succeeded());
  EXPECT_TRUE(_server.Requests().empty());

  // Names a file that exists, so the failure comes from the protocol and not from a missing file.
  const HttpResponse localFile = Get({.url = "file://" + _server.Certificate().string()});
  EXPECT_FALSE(localFile.Succeeded());
  EXPECT_EQ(localFile.body, "");
}

TEST_F(HttpThreadTest, ReportsAnErrorStatusAndASilentServer) {
  _server.SetReply({.status = 503, .body = "busy"});
  const HttpResponse busy = Get(Trusted());
  EXPECT_FALSE(busy.Succeeded());
  EXPECT_EQ(busy.status, 503);

  _server.SetReply({.isSilent = true});
  HttpRequest impatient = Trusted();
  impatient.timeoutSeconds = .2f;
  EXPECT_FALSE(Get(impatient).Succeeded());
}

}  // namespace
}  // namespace engine

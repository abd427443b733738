#include <thread>

#include "sdk/clients/clients.h"
#include "tests/sdk/services/services_test.h"
#include "tests/support/tls_server.h"

namespace testing_support {
namespace {

/// The real client against a server on loopback, which stands where the settings would name a host.
class Country : public ServicesTest, CountryClient {
 protected:
  std::string LookUp(TlsServer::Reply reply, bool isTrusted = true) {
    TlsServer server(_options.dataFolder, std::move(reply));
    const std::string url = server.Url("");
    const size_t hostStart = url.find("//") + 2;
    _host = url.substr(hostStart, url.rfind(':') - hostStart);
    Local().country._port = std::stoi(url.substr(url.rfind(':') + 1));
    if (isTrusted) Local().country._trustedCertificates = server.Certificate();
    Installed().country = this;
    Start();
    for (int tries = 0; tries < 3000 && !ZembrixSDK::IsEventEmitted("IPLocation_OnObtained"); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      RunFrames();
    }
    EXPECT_TRUE(ZembrixSDK::IsEventEmitted("IPLocation_OnObtained"));
    EXPECT_EQ(UserData::Load("IPLocation_UserLocation", ""), ZembrixSDK::GetCountry());
    return ZembrixSDK::GetCountry();
  }

 private:
  void Lookup(const std::string&, Callback done) override { Local().country.Lookup(_host, std::move(done)); }

  std::string _host;
};

TEST_F(Country, IsAskedAgainWhenTheServiceCouldNotTell) {
  _stored = {{"IPLocation_UserLocation", "none"}};
  EXPECT_EQ(LookUp({.body = "FR"}), "FR");
}

TEST_F(Country, AnEmptyReplyIsAFailure) { EXPECT_EQ(LookUp({.body = ""}), "NOT-SET"); }

TEST_F(Country, AnUnknownCertificateIsAFailure) { EXPECT_EQ(LookUp({.body = "FR"}, false), "NOT-SET"); }

TEST_F(Country, ASilentServerTimesOut) {
  Local().country._timeoutSeconds = .3f;
  EXPECT_EQ(LookUp({.isSilent = true}), "NOT-SET");
}

TEST_F(Country, AStoredOneIsNotAskedFor) {
  _stored = {{"IPLocation_UserLocation", "DE"}};
  Start();
  EXPECT_EQ(ZembrixSDK::GetCountry(), "DE");
  EXPECT_FALSE(ZembrixSDK::IsEventEmitted("IPLocation_OnObtained"));
}

TEST_F(Country, AsShippedItFailsWithoutTheNetwork) {
  Start();
  EXPECT_THAT(TakeLogged(LogType::Error), Contains("[ZembrixSDK] -> No country service is set"));
}

}  // namespace
}  // namespace testing_support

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

// Every analytics event carries the country: a reply is kept only when it is a code, or says that none is known.
struct Reply {
  const char* name;
  std::string body;
  std::string kept;
};

void PrintTo(const Reply& reply, std::ostream* out) { *out << reply.name; }

class CountryReply : public Country, public testing::WithParamInterface<Reply> {};

TEST_P(CountryReply, IsKeptOnlyWhenItIsACode) { EXPECT_EQ(LookUp({.body = GetParam().body}), GetParam().kept); }

INSTANTIATE_TEST_SUITE_P(Country, CountryReply,
                         testing::Values(Reply{"Code", "FR", "FR"}, Reply{"OnALine", "fr\r\n", "FR"},
                                         Reply{"CannotTell", "none", "none"}, Reply{"Empty", "", "NOT-SET"},
                                         Reply{"ThreeLetters", "FRA", "NOT-SET"}, Reply{"Digit", "F1", "NOT-SET"},
                                         Reply{"Page", "<p>FR</p>", "NOT-SET"},
                                         Reply{"AMegabyte", std::string(1 << 20, 'F'), "NOT-SET"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Country, AnUnknownCertificateIsAFailure) { EXPECT_EQ(LookUp({.body = "FR"}, false), "NOT-SET"); }

TEST_F(Country, ASilentServerTimesOut) {
  Local().country._timeoutSeconds = .3f;
  EXPECT_EQ(LookUp({.isSilent = true}), "NOT-SET");
}

// A stored code is served without a request; anything else stored is damaged, and asked for again.
struct Stored {
  const char* name;
  Value stored;
  std::string served;
};

void PrintTo(const Stored& stored, std::ostream* out) { *out << stored.name; }

class StoredCountry : public Country, public testing::WithParamInterface<Stored> {};

TEST_P(StoredCountry, IsServedOnlyWhenItIsACode) {
  _stored = {{"IPLocation_UserLocation", GetParam().stored}};
  Start();
  EXPECT_EQ(ZembrixSDK::GetCountry(), GetParam().served);
  const bool isCode = GetParam().served != "NOT-SET";
  EXPECT_EQ(ZembrixSDK::IsEventEmitted("IPLocation_OnObtained"), !isCode);
  EXPECT_EQ(UserData::Load("IPLocation_UserLocation", ""), GetParam().served);
  if (!isCode) {
    EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("IPLocation_UserLocation is damaged")));
  }
}

INSTANTIATE_TEST_SUITE_P(Country, StoredCountry,
                         testing::Values(Stored{"Code", "DE", "DE"}, Stored{"Empty", "", "NOT-SET"},
                                         Stored{"Number", 49, "NOT-SET"},
                                         Stored{"AMegabyte", std::string(1 << 20, 'D'), "NOT-SET"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Country, AsShippedItFailsWithoutTheNetwork) {
  Start();
  EXPECT_THAT(TakeLogged(LogType::Error), Contains("[ZembrixSDK] -> No country service is set"));
}

}  // namespace
}  // namespace testing_support

#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace testing_support {

/// An HTTPS server on loopback, with a certificate made for the occasion. It answers in real time.
///
///     TlsServer server(_options.dataFolder, {.body = "FR"});
///     HttpGet(owner, {.url = server.Url(), .trustedCertificates = server.Certificate()}, done);
class TlsServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string headers;    ///< Whole lines, each with its "\r\n".
    bool isSilent = false;  ///< Takes the request and never answers.
  };

  /// Writes its certificate into `folder`.
  TlsServer(const std::filesystem::path& folder, Reply reply);
  ~TlsServer();

  std::string Url(std::string_view path = "/") const;
  const std::filesystem::path& Certificate() const { return _certificate; }
  /// For the requests to come.
  void SetReply(Reply reply);
  /// The first line of each request so far.
  std::vector<std::string> Requests() const;

 private:
  void Listen();
  void MakeCertificate();
  void Serve();
  void Answer(int connection);

  std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _context;
  std::filesystem::path _certificate;
  int _socket = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  Reply _reply;
  std::vector<std::string> _requests;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

}  // namespace testing_support

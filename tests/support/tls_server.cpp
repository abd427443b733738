/*
 * Serves canned HTTPS replies to a test from a background thread, one connection at a time. The
 * constructor binds a port, writes a self-signed certificate and only then starts the thread,
 * which polls, accepts, reads one request, answers and closes. The test and the thread share the
 * reply and the request list under `_mutex`, and the stop flag is atomic.
 */
#include "tests/support/tls_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Bounds each wait, so that the loops get to look at `_isStopping` again even when no client
// comes.
constexpr int kPollMilliseconds = 10;

// Pairs an OpenSSL object with its release function, so that early returns and exceptions free it
// too.
template <class T>
auto Own(T* resource, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(resource, release);
}

bool IsReadable(int socket) {
  pollfd request{socket, POLLIN};
  return poll(&request, 1, kPollMilliseconds) > 0;
}

}  // namespace

TlsServer::TlsServer(const std::filesystem::path& folder, Reply reply)
    : _context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free), _reply(std::move(reply)) {
  setenv("no_proxy", "127.0.0.1", 1);  // the machine may have a proxy set for everything else
  Listen();
  // The port is known only after `Listen`, and it keeps the certificate files of several servers
  // in one folder apart.
  _certificate = folder / fmt::format("server-{}.pem", _port);
  MakeCertificate();
  _thread = std::thread(&TlsServer::Serve, this);
}

// The thread polls `_socket` until it ends, so the join comes before the close.
TlsServer::~TlsServer() {
  _isStopping = true;
  _thread.join();
  close(_socket);
}

std::string TlsServer::Url(std::string_view path) const { return fmt::format("https://127.0.0.1:{}{}", _port, path); }

void TlsServer::SetReply(Reply reply) {
  const std::lock_guard lock(_mutex);
  _reply = std::move(reply);
}

std::vector<std::string> TlsServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

// The address leaves the port at 0, which has the system pick a free one; `getsockname` then reads
// back which.
void TlsServer::Listen() {
  _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
      getsockname(_socket, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "Could not listen on loopback");
  }
  _port = ntohs(address.sin_port);
}

void TlsServer::MakeCertificate() {
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  // Valid from an hour ago to an hour ahead.
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, key.get());
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
  // Issuer and subject are the same, so a client that is given this file as its trusted
  // certificate can verify the server with it alone.
  X509_set_issuer_name(x509, name);
  const auto address =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  X509_add_ext(x509, address.get(), -1);
  X509_sign(x509, key.get(), EVP_sha256());

  const auto file = Own(BIO_new_file(_certificate.c_str(), "w"), BIO_free_all);
  // The context takes its own references to the certificate and key, so the local owners may
  // release theirs on return.
  if (!file || !PEM_write_bio_X509(file.get(), x509) || !SSL_CTX_use_certificate(_context.get(), x509) ||
      !SSL_CTX_use_PrivateKey(_context.get(), key.get())) {
    throw std::runtime_error("Could not make the server's certificate");
  }
}

void TlsServer::Serve() {
  while (!_isStopping) {
    if (!IsReadable(_socket)) continue;
    const int connection = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
    Answer(connection);
    close(connection);
  }
}

void TlsServer::Answer(int connection) {
  const auto tls = Own(SSL_new(_context.get()), SSL_free);
  SSL_set_fd(tls.get(), connection);
  if (SSL_accept(tls.get()) <= 0) return;
  std::string request;
  // Reads up to the blank line that ends the headers; a request body is not read. A client that
  // leaves earlier is not recorded.
  for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
    if (SSL_read(tls.get(), &byte, 1) <= 0) return;
  }

  // Records the request and copies the reply in one step, then unlocks, so that `SetReply` and
  // `Requests` never wait for a slow or silent exchange.
  std::unique_lock lock(_mutex);
  // Keeps a line such as "GET / HTTP/1.1".
  _requests.push_back(request.substr(0, request.find('\r')));
  const Reply reply = _reply;
  lock.unlock();

  if (reply.isSilent) {
    while (!_isStopping && !IsReadable(connection)) continue;  // until the client hangs up
    return;
  }
  // The extra headers bring their own line ends, so the "\r\n" after them is the blank line before
  // the body, even when there are none.
  const std::string answer = fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                                         reply.status, reply.body.size(), reply.headers, reply.body);
  SSL_write(tls.get(), answer.data(), static_cast<int>(answer.size()));
  SSL_shutdown(tls.get());
}

}  // namespace testing_support

/*
 * Answers HTTP requests with stored replies from a thread of its own. The constructor binds the
 * socket, learns its port and starts the thread, which takes one connection at a time and looks up
 * the reply for its path. The replies and the list of connections are shared with the test's
 * thread under one mutex.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

std::string ReadPath(int connection) {
  std::string head;
  // Reads up to the blank line that ends the request head, or stops early if the peer closes or
  // the read fails.
  for (char byte; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
  std::string method, path;
  std::istringstream(head) >> method >> path;
  return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Keeps a proxy set in the environment from taking requests meant for this server.
  setenv("no_proxy", "127.0.0.1", 1);
  // The port stays 0, so the system picks a free one, and getsockname then writes it back here.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, generic, size) || listen(listener_, 8) ||
      getsockname(listener_, generic, &size)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // The shutdown makes the waiting accept fail, which ends Serve. The sockets are closed only
  // after the join, because the thread uses them until then.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  for (const int connection : connections_) close(connection);
  close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Reply(const std::string& path, const std::string& body,
                           const std::string& head) {
  const std::lock_guard lock(mutex_);
  replies_[path] = "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body;
}

int LoopbackServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(connections_.size());
}

void LoopbackServer::Serve() {
  for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
    const std::string path = ReadPath(connection);
    std::unique_lock lock(mutex_);
    // Connections stay open until the destructor, so a path with no reply keeps its client
    // waiting. The list also gives Requests its count.
    connections_.push_back(connection);
    const std::string reply = replies_[path];
    // Sending happens outside the lock, so a slow client cannot hold up Reply or Requests.
    lock.unlock();
    if (reply.empty()) continue;
    // Without MSG_NOSIGNAL, a client that has already gone would end the test program with
    // SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
  }
}

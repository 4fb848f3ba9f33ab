#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny web server on a free loopback port. A path with no reply is left waiting for ever.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path) const;
  void Reply(const std::string& path, const std::string& body, const std::string& head = "200 OK");
  void Redirect(const std::string& path, const std::string& to) {
    Reply(path, "", "302 Found\r\nLocation: " + to);
  }
  int Requests() const;

 private:
  void Serve();

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  std::vector<int> connections_;
  std::thread thread_;
};
